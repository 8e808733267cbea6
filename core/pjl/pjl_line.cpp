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

std::string WithoutControlBytes(const std::string& text)
{
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (!IsControlByte(c))
            clean += c;
    }
    return clean;
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

bool MustBePJLQuoted(const std::string& value)
{
    if (value.empty())
        return false;
    if (value[0] == '-') {
        for (std::string::size_type i = 1; i < value.size(); ++i) {
            if (value[i] < '0' || value[i] > '9')
                return true;
        }
        return false;
    }
    for (char c : value) {
        if (!IsAsciiLetterOrDigit(c))
            return true;
    }
    return false;
}

std::string AddPJLLine(const std::string& key, const std::string& value, AddPJLLine_e quoting)
{
    if (key.empty())
        return std::string();
    std::string clean = WithoutControlBytes(value);
    const bool quoted = quoting == AddPJLLine_AlwaysQuote ||
                        (quoting == AddPJLLine_QuoteWhenNeeded && MustBePJLQuoted(clean));
    std::string line = SetPrefix();
    line += WithoutControlBytes(key);
    line += Equals();
    if (quoted) {
        for (char& c : clean) {
            if (c == '"')
                c = '\'';
        }
        line += '"';
        line += clean;
        line += '"';
    } else {
        line += clean;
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
