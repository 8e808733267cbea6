// The date stamp, page and set numbering and copy-protection lines.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeSingle<DtDateStamp>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                      const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                      PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtPageNumberingMode>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                              std::string* /*output*/, const PdCoreData* /*source*/,
                                              PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtSetNumberingMode>(const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeSingle<DtCopyProtection>(const PjlParser* /*parser*/, PdCoreData* /*target*/, std::string* /*output*/,
                                           const PdCoreData* /*source*/, PdJobTicketLanguage_e /*language*/,
                                           PdSetupCodeMode_e /*mode*/)
{
}
