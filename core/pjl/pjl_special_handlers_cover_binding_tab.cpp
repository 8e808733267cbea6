// The header-page, cover, perfect-binding, chapter and tab lines.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeSingle<DtHeaderPage>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                       const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                       PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPIFrontCoverTray>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtFrontCoverTray>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtBackCoverTray>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPIBackCoverTray>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPerfectBindTray>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPerfectBindPaperSize>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                 std::string* /*output*/, const PdCoreData* /*source*/,
                                                 PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPerfectBindPaperProfileIndex>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                         std::string* /*output*/, const PdCoreData* /*source*/,
                                                         PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtChapterMode>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                        const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                        PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtTabImageShift>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}
