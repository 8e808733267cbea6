#include "core/settings_text/settings_text_pairs.h"

#include "core/settings_text/settings_text_format.h"

bool PdSettingsTextPairs::Next(std::string_view& key, std::string_view& value)
{
    if (m_finished)
        return false;
    const std::string_view::size_type separator = m_rest.find(sc_sFeatureValueSeparator);
    if (separator == std::string_view::npos) {
        m_finished = true;
        m_incomplete = true;
        return false;
    }
    const std::string_view afterKey = m_rest.substr(separator + 1);
    const std::string_view::size_type lineEnd = afterKey.find(sc_sNewFeature);
    if (lineEnd == std::string_view::npos) {
        m_finished = true;
        m_incomplete = true;
        return false;
    }
    key = m_rest.substr(0, separator);
    value = afterKey.substr(0, lineEnd);
    m_rest = afterKey.substr(lineEnd + 1);
    if (m_rest.empty())
        m_finished = true;
    return true;
}

bool HasUserColorName(const std::string& text)
{
    PdSettingsTextPairs pairs(text);
    std::string_view key;
    std::string_view value;
    while (pairs.Next(key, value)) {
        if (key == "MainPaperProfileCustomMediaColorName")
            return true;
    }
    return false;
}
