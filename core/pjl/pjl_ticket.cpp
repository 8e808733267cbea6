#include "core/pjl/pjl_ticket.h"

#include <cstring>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_feature_order.h"
#include "core/pjl/pjl_handlers.h"
#include "util/text/utf8_text.h"

namespace {

// The job name is cut to this many bytes, never inside a character.
constexpr unsigned long sc_maxJobNameBytes = 240;

// The text as UTF-8 of at most maxBytes bytes; invalid UTF-8 has every byte from 128 up as '?'.
std::string Utf8Copy(const char* text, unsigned long maxBytes)
{
    const unsigned long length = static_cast<unsigned long>(std::strlen(text));
    std::vector<char> buffer((length < maxBytes ? length : maxBytes) + 1);
    TlUtf8Copy(buffer.data(), text, static_cast<unsigned long>(buffer.size()));
    return std::string(buffer.data());
}

template <class Dt>
std::string PageNumberForPjl(const PdCoreData& record)
{
    const auto& definition = Dt::GetFeatureData();
    return TlConvertToString(TlConvertFactor(record.Member<Dt>().Val(), definition.unitValue, definition.factors.pjl));
}

std::string Header(const PdCoreData& record, const char* jobName, const char* userName, const char* driverJobId,
                   PdSetupCodeMode_e mode)
{
    std::string header;
    if (mode == PdSetupCodeMode_JobFile && record.Member<DtPageRange>() == PdPageRange_FromTo)
        header += "@PJL JOB START=" + PageNumberForPjl<DtPageRangeFrom>(record) +
                  " END=" + PageNumberForPjl<DtPageRangeTo>(record) + "\r\n";
    if (driverJobId != nullptr && *driverJobId != '\0')
        PdAppendPjlLine(header, "DRIVERJOBID", driverJobId, AddPJLLine_AlwaysQuote);
    PdAppendPjlLine(header, "STRINGCODESET", "UTF8", AddPJLLine_QuoteWhenNeeded);
    PdAppendPjlLine(header, "OVCOETYPE", "2", AddPJLLine_QuoteWhenNeeded);
    if (userName != nullptr)
        PdAppendPjlLine(header, "USERNAME", Utf8Copy(userName, static_cast<unsigned long>(std::strlen(userName))),
                        AddPJLLine_AlwaysQuote);
    const std::string fileName = PdBoundedText(record.Member<DtFileName>().Val(), DtFileName::sc_count);
    const char* name = !fileName.empty() ? fileName.c_str() : jobName;
    if (name != nullptr)
        PdAppendPjlLine(header, "JOBNAME", Utf8Copy(name, sc_maxJobNameBytes), AddPJLLine_AlwaysQuote);
    return header;
}

}  // namespace

std::string PdGetPjlCode(const PdCoreData& record, const char* jobName, const char* userName, const char* driverJobId,
                         PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    std::string ticket = Header(record, jobName, userName, driverJobId, mode);
    PdCallPjlSlotHandlers(nullptr, nullptr, &ticket, &record, language, mode);
    HandlePjlCodeUserAuthentication(&ticket, &record, userName);
    return ticket;
}
