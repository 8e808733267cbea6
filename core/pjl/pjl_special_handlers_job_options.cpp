// The job-information, forms, image-shift, trim-line, e-mail and output-method lines.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeSingle<DtJobInfo>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                    const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                    PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtJobForm>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                    const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                    PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPrepend>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                    const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                    PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtAppend>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                   const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                   PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtImageShiftType>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtTrimLine>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                     const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                     PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtSendEMail>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                      const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtOutputMethod>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                         const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                         PdSetupCodeMode_e /*mode*/)
{
}
