#include "core/settings_text/settings_text_writer.h"

#include "core/record/password_features.h"
#include "core/settings_text/settings_text_features.h"

namespace {

// Every text is between 66276 and 68987 bytes long.
constexpr std::string::size_type sc_nLargestTextLength = 68987;

std::string WriteLines(const PdCoreData& record)
{
    std::string text;
    text.reserve(sc_nLargestTextLength);
    for (const PdSettingsTextFeature& feature : PdGetSettingsTextFeatures())
        text += feature.toString(feature.name, record);
    return text;
}

}  // namespace

std::string PdCoreData2String(const PdCoreData& record, PdSettingsTextMode_e mode)
{
    if (mode == PdSettingsTextForFile)
        return WriteLines(PdWithoutPasswords(record));
    return WriteLines(record);
}
