// The paper, layout and finishing lines that depend on more than one feature.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeSingle<DtTargetPaperSize>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtScaleToFit>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                       const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                       PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtFullBleed>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                      const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtTrimUnitProfileId>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                              std::string* /*output*/, const PdCoreData* /*source*/,
                                              PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtTrimUnitCoverProfileId>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                   std::string* /*output*/, const PdCoreData* /*source*/,
                                                   PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtStaple>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                   const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                   PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPunch>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                  const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                  PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtOffsetCopies>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                         const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                         PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtFold>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                 const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                 PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtSlit>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                 const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                 PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtCrease>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                   const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                   PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtMediaTypeAuto>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                          const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                          PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtMediaWeightAuto>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                            std::string* /*output*/, const PdCoreData* /*source*/,
                                            PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtMediaColorAuto>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtMediaPrepunchedAuto>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                                std::string* /*output*/, const PdCoreData* /*source*/,
                                                PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtWeightUnitAuto>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}
