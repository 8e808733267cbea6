#pragma once
// Calling one job-ticket handler in writing or reading direction, for the handler tests.

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_handlers.h"

namespace pjl_test {

// A handler of one feature as the ticket's slot walk calls it.
using Handler_t = void (*)(const PjlParser*, PdCoreData*, std::string*, const PdCoreData*, PdJobTicketLanguage_e,
                           PdSetupCodeMode_e);

inline std::string Line(const std::string& key, const std::string& value)
{
    return "@PJL SET " + key + "=" + value + "\r\n";
}

inline std::string Quoted(const std::string& key, const std::string& value)
{
    return Line(key, "\"" + value + "\"");
}

template <class Dt>
std::string WriteSingle(const PdCoreData& record, PdJobTicketLanguage_e language = PdJobTicketLanguage_PostScript)
{
    std::string out;
    HandlePjlCodeSingle<Dt>(nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    return out;
}

template <class Dt>
std::string WriteRange(const PdCoreData& record, PdJobTicketLanguage_e language = PdJobTicketLanguage_PostScript)
{
    std::string out;
    HandlePjlCodeRange<Dt>(nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    return out;
}

template <class Dt>
std::string WriteArray(const PdCoreData& record, PdJobTicketLanguage_e language = PdJobTicketLanguage_PostScript)
{
    std::string out;
    HandlePjlCodeArray<Dt>(Dt::GetFeatureData(), nullptr, nullptr, &out, &record, language, PdSetupCodeMode_Filter);
    return out;
}

inline std::size_t CountLines(const std::string& text)
{
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    return lines;
}

// The value of the first line with the key, quotes kept; "" when there is none.
inline std::string ValueOf(const std::string& text, const std::string& key)
{
    const std::string head = "@PJL SET " + key + "=";
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
        return std::string();
    const std::size_t from = at + head.size();
    return text.substr(from, text.find("\r\n", from) - from);
}

}  // namespace pjl_test
