#include "core/schema/description_parser.h"

#include <utility>

#include "util/conversions/string_conversions.h"

std::vector<std::string> Tokenize(const std::string& text, const std::string& separators)
{
    const std::string set = separators.substr(0, separators.find('\0'));
    std::vector<std::string> tokens;
    if (text.empty())
        return tokens;
    std::string::size_type start = 0;
    if (!set.empty()) {
        for (std::string::size_type at = text.find_first_of(set); at != std::string::npos;
             at = text.find_first_of(set, start)) {
            tokens.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    if (start < text.size())
        tokens.push_back(text.substr(start));
    return tokens;
}

namespace {
// The entry of one token, or false when the token does not describe one.
bool ParseEntry(const std::vector<std::string>& fields, PdDescriptionData& entry)
{
    if (fields.size() < 6 || fields[0].empty())
        return false;
    entry.name = fields[0];
    if (!TlConvertFromString(fields[1], entry.size) || !TlConvertFromString(fields[2], entry.count) ||
        !TlConvertFromString(fields[3], entry.offset))
        return false;
    int sign = 0;
    if (!TlConvertFromString(fields[4], sign))
        return false;
    entry.isSigned = sign != 0;
    if (fields[5].empty())
        return false;
    entry.kind = fields[5];
    if (entry.kind == "R") {
        unsigned int unitValue = 0;
        if (fields.size() != 7 || !TlConvertFromString(fields[6], unitValue) || unitValue == 0)
            return false;
        entry.unitValue = unitValue;
    } else if (entry.kind == "A") {
        if (fields.size() != 6)
            return false;
    } else if (entry.kind == "S") {
        entry.valueNames.assign(fields.begin() + 6, fields.end());
    }
    return true;
}
}  // namespace

void DescriptionParser::operator()(const std::string& token)
{
    PdDescriptionData entry;
    const bool succeededSoFar = m_succeeded;
    m_succeeded = false;
    if (!ParseEntry(Tokenize(token, ":"), entry))
        return;
    m_entries.push_back(std::move(entry));
    m_succeeded = succeededSoFar;
}
