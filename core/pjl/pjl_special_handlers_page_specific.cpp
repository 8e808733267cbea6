// The page-specific tray and forms lines.
// Not written yet: each of these slots keeps its place in the ticket and does nothing.

#include "core/pjl/pjl_handlers.h"

template <>
void HandlePjlCodeArray<DtPageSpecificTrays>(const DtPageSpecificTrays::Definition_t& /*definition*/,
                                             const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}

template <>
void HandlePjlCodeArray<DtPageSpecificForms>(const DtPageSpecificForms::Definition_t& /*definition*/,
                                             const PjlParser* /*parser*/, PdCoreData* /*target*/,
                                             std::string* /*output*/, const PdCoreData* /*source*/,
                                             PdJobTicketLanguage_e /*language*/, PdSetupCodeMode_e /*mode*/)
{
}
