#include "core/settings_text/settings_text_reader.h"

#include <string_view>

#include "core/defaults/core_defaults.h"
#include "core/settings_text/enum_name_mapping.h"
#include "core/settings_text/settings_text_features.h"
#include "core/settings_text/settings_text_pairs.h"
#include "core/settings_text/tray_table_migration.h"
#include "core/verification/record_verification.h"

bool PdString2CoreData(const std::string& text, PdCoreData& record)
{
    return String2CoreDataEx(text, record, nullptr);
}

bool String2CoreDataEx(const std::string& text, PdCoreData& record, const OutputHandler* sink)
{
    record = PdGetCoreDefaults();
    const bool hasColourNames = HasUserColorName(text);
    bool trayTableLost = false;

    PdSettingsTextPairs pairs(text);
    std::string_view keyView;
    std::string_view valueView;
    while (pairs.Next(keyView, valueView)) {
        const std::string key(keyView);
        std::string value = MapEnumFeatures(key, std::string(valueView), false);
        if (!hasColourNames && key == DtPageSpecificTrays::GetFeatureName() && !MigratePageSpecificTraysValue(value)) {
            // Half a table is worse than none: the page-specific trays start over from the default.
            record.Member<DtPageSpecificTrays>() = PdGetCoreDefaults().Member<DtPageSpecificTrays>();
            trayTableLost = true;
            continue;
        }
        if (const PdSettingsTextFeature* feature = PdFindSettingsTextFeature(key))
            feature->fromString(record, value);
    }

    const bool valid = VerifyCoreDataEx(record, sink);
    return pairs.EndedIncomplete() || trayTableLost || !valid;
}
