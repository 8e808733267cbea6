#include "core/pjl/pjl_ticket_reader.h"

#include "core/pjl/pjl_feature_order.h"
#include "core/pjl/pjl_parser.h"

void PdSetCoreDataFromPjl(const std::string& pjl, PdCoreData& record, PdSetupCodeMode_e mode)
{
    if (pjl.empty())
        return;
    const PjlParser parser(pjl, true, PjlParser::JobType_Unknown);
    // Every feature is read whatever kind of job its line is written for; the authentication
    // lines are write-only and have no reading call.
    PdCallPjlSlotHandlers(&parser, &record, nullptr, nullptr, PdJobTicketLanguage_Other, mode);
}
