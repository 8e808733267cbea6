#include "core/settings_text/settings_text_format.h"

namespace {

bool Contains(const std::string& text, const char* part)
{
    const std::string needle(part);
    return needle.empty() || text.find(needle) != std::string::npos;
}

}  // namespace

bool IsFeatureNameValidForStreaming(const std::string& name)
{
    return !Contains(name, sc_sFeatureValueSeparator);
}

bool IsValueValidForStreaming(const std::string& value)
{
    return !Contains(value, sc_sNewFeature);
}

std::string MakeSettingsTextLine(const char* name, const std::string& value)
{
    const std::string key = name != nullptr ? std::string(name) : std::string();
    if (!IsFeatureNameValidForStreaming(key) || !IsValueValidForStreaming(value))
        return std::string();
    std::string line;
    line.reserve(key.size() + value.size() + 2);
    line += key;
    line += sc_sFeatureValueSeparator;
    line += value;
    line += sc_sNewFeature;
    return line;
}
