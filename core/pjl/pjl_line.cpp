#include "core/pjl/pjl_line.h"

namespace {

constexpr std::string_view sc_setPrefix = "@PJL SET ";
constexpr std::string_view sc_lineEnd = "\r\n";

bool IsControlByte(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Runs of ordinary bytes go in whole; only the control bytes between them are left out.
void AppendWithoutControlBytes(std::string& line, std::string_view text)
{
    std::string_view::size_type start = 0;
    for (std::string_view::size_type i = 0; i < text.size(); ++i) {
        if (IsControlByte(text[i])) {
            line.append(text.data() + start, i - start);
            start = i + 1;
        }
    }
    line.append(text.data() + start, text.size() - start);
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

void PdAppendPjlLine(std::string& output, std::string_view key, std::string_view value, AddPJLLine_e quoting)
{
    if (key.empty())
        return;
    output.reserve(output.size() + sc_setPrefix.size() + key.size() + 1 + value.size() + 2 + sc_lineEnd.size());
    output += sc_setPrefix;
    AppendWithoutControlBytes(output, key);
    output += '=';
    const std::string::size_type valueStart = output.size();
    AppendWithoutControlBytes(output, value);
    const bool quoted =
        quoting == AddPJLLine_AlwaysQuote ||
        (quoting == AddPJLLine_QuoteWhenNeeded && MustBeQuoted(output.data() + valueStart, output.data() + output.size()));
    if (quoted) {
        for (std::string::size_type i = valueStart; i < output.size(); ++i) {
            if (output[i] == '"')
                output[i] = '\'';
        }
        output.insert(valueStart, 1, '"');
        output += '"';
    }
    output += sc_lineEnd;
}

std::string AddPJLLine(const std::string& key, const std::string& value, AddPJLLine_e quoting)
{
    std::string line;
    PdAppendPjlLine(line, key, value, quoting);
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
