#include "platform/print_dialog.h"

const char* const sc_pmCopiesKey = "com.apple.print.PrintSettings.PMCopies";

bool PmPrintSettings::GetValue(const std::string& key, PmValue_t& value) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return false;
    value = found->second;
    return true;
}

void PmPrintSettings::SetValue(const std::string& key, const PmValue_t* value)
{
    if (value == nullptr)
        m_values.erase(key);
    else
        m_values[key] = *value;
}

void PmPrintSettings::SetString(const std::string& key, const std::string& text)
{
    const PmValue_t value(text);
    SetValue(key, &value);
}

void PmPrintSettings::Remove(const std::string& key)
{
    SetValue(key, nullptr);
}

bool PMGetCopies(const PmPrintSettings& settings, unsigned long long& copies)
{
    PmValue_t value;
    if (!settings.GetValue(sc_pmCopiesKey, value) || !std::holds_alternative<long long>(value))
        return false;
    copies = static_cast<unsigned long long>(std::get<long long>(value));
    return true;
}
