#include "core/pjl/pjl_line.h"

namespace {

const std::string& SetPrefix()
{
    static const std::string sc_prefix("@PJL SET ");
    return sc_prefix;
}

const std::string& Equals()
{
    static const std::string sc_equals("=");
    return sc_equals;
}

const std::string& LineEnd()
{
    static const std::string sc_lineEnd("\r\n");
    return sc_lineEnd;
}

bool IsControlByte(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

void AppendWithoutControlBytes(std::string& line, const std::string& text)
{
    for (char c : text) {
        if (!IsControlByte(c))
            line += c;
    }
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A value goes in quotes unless it is a number with an optional leading minus, or letters and
// digits only.
bool MustBeQuoted(const char* begin, const char* end)
{
    if (begin == end)
        return false;
    if (*begin == '-') {
        for (const char* c = begin + 1; c != end; ++c) {
            if (*c < '0' || *c > '9')
                return true;
        }
        return false;
    }
    for (const char* c = begin; c != end; ++c) {
        if (!IsAsciiLetterOrDigit(*c))
            return true;
    }
    return false;
}

}  // namespace

bool MustBePJLQuoted(const std::string& value)
{
    return MustBeQuoted(value.data(), value.data() + value.size());
}

std::string AddPJLLine(const std::string& key, const std::string& value, AddPJLLine_e quoting)
{
    if (key.empty())
        return std::string();
    // Built in one string sized once: a ticket has a line per feature, and the filter writes one
    // for every job.
    std::string line;
    line.reserve(SetPrefix().size() + key.size() + Equals().size() + value.size() + 2 + LineEnd().size());
    line += SetPrefix();
    AppendWithoutControlBytes(line, key);
    line += Equals();
    const std::string::size_type valueStart = line.size();
    AppendWithoutControlBytes(line, value);
    const bool quoted =
        quoting == AddPJLLine_AlwaysQuote ||
        (quoting == AddPJLLine_QuoteWhenNeeded && MustBeQuoted(line.data() + valueStart, line.data() + line.size()));
    if (quoted) {
        for (std::string::size_type i = valueStart; i < line.size(); ++i) {
            if (line[i] == '"')
                line[i] = '\'';
        }
        line.insert(valueStart, 1, '"');
        line += '"';
    }
    line += LineEnd();
    return line;
}

std::string AddPJLLine(const char* key, const char* value)
{
    if (value == nullptr || key == nullptr)
        return std::string();
    return AddPJLLine(std::string(key), std::string(value), AddPJLLine_QuoteWhenNeeded);
}

bool IsPjlCodeRelevantForPjlMode(PdJobTicketLanguage_e language, PdPdlLanguages::PjlMode_e mode)
{
    if (language != PdJobTicketLanguage_PostScript && language != PdJobTicketLanguage_Other)
        return false;
    switch (mode) {
    case PdPdlLanguages::PjlMode_Always: return true;
    case PdPdlLanguages::PjlMode_PostScriptJobsOnly: return language == PdJobTicketLanguage_PostScript;
    case PdPdlLanguages::PjlMode_OtherJobsOnly: return language == PdJobTicketLanguage_Other;
    default: return false;
    }
}
