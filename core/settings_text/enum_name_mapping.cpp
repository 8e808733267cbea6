#include "core/settings_text/enum_name_mapping.h"

#include "util/text/text_helpers.h"

namespace {

struct PdEnumRename {
    const char* featureName;
    const char* oldValueName;
    const char* newValueName;
};

// Stitching once had two positions as a yes/no choice.
constexpr PdEnumRename sc_common[] = {
    {"Stitch", "False", "None"},
    {"Stitch", "True", "2Positions"},
};

// Case-blind, and the whole text: a NUL inside it does not end the comparison early.
bool EqualIgnoringCase(const std::string& text, const char* name)
{
    return text.size() == std::char_traits<char>::length(name) && TlStricmp(text.c_str(), name) == 0;
}

}  // namespace

std::string MapEnumFeatures(const std::string& featureName, const std::string& valueName, bool toLower)
{
    std::string result = valueName;
    for (const PdEnumRename& row : sc_common) {
        if (row.featureName == nullptr || row.oldValueName == nullptr || row.newValueName == nullptr)
            continue;
        if (EqualIgnoringCase(featureName, row.featureName) && EqualIgnoringCase(valueName, row.oldValueName))
            result = row.newValueName;
    }
    if (toLower)
        return TlIdentifierToLower(result.c_str(), static_cast<unsigned long>(result.size()));
    return result;
}
