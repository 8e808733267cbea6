// The handlers of texts, profile names and page-range values that need more than the generic line.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeRange<DtBookletSplittingPages>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                 std::string* /*output*/, const PdCoreData* /*source*/,
                                                 PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtHorizontalOverlap>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtVerticalOverlap>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtCustomTargetPaperSizeWidth>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                      std::string* /*output*/, const PdCoreData* /*source*/,
                                                      PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtCustomTargetPaperSizeHeight>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                       std::string* /*output*/, const PdCoreData* /*source*/,
                                                       PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtZoom>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtNumCopies>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                     const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                     PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtDivideOutputPages>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtCustomMediaColorNameAuto>(const DtCustomMediaColorNameAuto::Definition_t& /*definition*/,
                                                    const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                    std::string* /*output*/, const PdCoreData* /*source*/,
                                                    PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtPageSpecificRepeatToPage>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                    std::string* /*output*/, const PdCoreData* /*source*/,
                                                    PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtPIComment>(const DtPIComment::Definition_t& /*definition*/, const PjlParser* /*parser*/,
                                     PdCoreData* /*target*/, std::string* /*output*/, const PdCoreData* /*source*/,
                                     PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtToneCurveImage>(const DtToneCurveImage::Definition_t& /*definition*/,
                                          const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtToneCurveTextGraphics>(const DtToneCurveTextGraphics::Definition_t& /*definition*/,
                                                 const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                 std::string* /*output*/, const PdCoreData* /*source*/,
                                                 PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtTargetSettings>(const DtTargetSettings::Definition_t& /*definition*/,
                                          const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeRange<DtFormRepeatToPage>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtAccountTrackDepartmentName>(const DtAccountTrackDepartmentName::Definition_t& /*definition*/,
                                                      const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                      std::string* /*output*/, const PdCoreData* /*source*/,
                                                      PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtAccountTrackPassword>(const DtAccountTrackPassword::Definition_t& /*definition*/,
                                                const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                std::string* /*output*/, const PdCoreData* /*source*/,
                                                PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtPdfVt2FilePath>(const DtPdfVt2FilePath::Definition_t& /*definition*/,
                                          const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtPdfPassword>(const DtPdfPassword::Definition_t& /*definition*/, const PjlParser* /*parser*/,
                                       PdCoreData* /*target*/, std::string* /*output*/, const PdCoreData* /*source*/,
                                       PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}
