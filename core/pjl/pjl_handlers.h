#pragma once
// Every handler of the job ticket: the generic templates and, declared together here, the
// handlers written for single features (one explicit specialisation per special slot of
// pjl_feature_order.def, defined in pjl_special_handlers_<group>.cpp). Include this header, not
// the generic one, wherever a handler is called.

#include <string>

#include "core/pjl/pjl_generic_handlers.h"

#define PD_PJL_HANDLER_PARAMS                                                                  \
    const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source, \
        PdJobTicketLanguage_e language, PdSetupCodeMode_e mode

#define PD_PJL_DECLARE_SPECIAL_Single(Name) \
    template <>                             \
    void HandlePjlCodeSingle<Dt##Name>(PD_PJL_HANDLER_PARAMS);
#define PD_PJL_DECLARE_SPECIAL_Range(Name) \
    template <>                            \
    void HandlePjlCodeRange<Dt##Name>(PD_PJL_HANDLER_PARAMS);
#define PD_PJL_DECLARE_SPECIAL_Array(Name) \
    template <>                            \
    void HandlePjlCodeArray<Dt##Name>(const Dt##Name::Definition_t& definition, PD_PJL_HANDLER_PARAMS);

#define PD_PJL_SPECIAL_SLOT(Handler, Name, Group) PD_PJL_DECLARE_SPECIAL_##Handler(Name)
#include "core/pjl/pjl_feature_order.def"
#undef PD_PJL_SPECIAL_SLOT
#undef PD_PJL_DECLARE_SPECIAL_Array
#undef PD_PJL_DECLARE_SPECIAL_Range
#undef PD_PJL_DECLARE_SPECIAL_Single
#undef PD_PJL_HANDLER_PARAMS

// The authentication lines after the last feature slot; writes only, with the user name given to
// the ticket.
void HandlePjlCodeUserAuthentication(std::string* output, const PdCoreData* source, const char* userName);
