// The saved-settings file: whatever a file holds, a read that succeeds gives a verified record whose
// settings text reads back to the same record, and a page setup whose orientation and input slot
// are choices or the keep markers; a key's value never reaches past its line.
#include "app_model/stored/saved_settings_file.h"
#include "core/settings_text/settings_text_reader.h"
#include "core/settings_text/settings_text_writer.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

void CheckSavedSettings(const std::uint8_t* data, std::size_t size)
{
    const std::string contents(reinterpret_cast<const char*>(data), size);
    for (const char* key : {"SavedSettingsVersionNumber", "CoreData", "Platform", "PlatformData"})
        PD_FUZZ_REQUIRE(GetValueForKeyFromSettings(contents, key).find('\n') == std::string::npos);

    const PdPlatformData current;
    PdSavedSettings result;
    if (!PdReadSavedSettingsFile(contents, current, result))
        return;
    if (result.platform) {
        PD_FUZZ_REQUIRE(result.platform->m_orientation.Val() <= PdPlatformData::sc_keepOrientation);
        PD_FUZZ_REQUIRE(result.platform->m_inputSlot.Val() <= PdPlatformData::sc_keepInputSlot);
        PD_FUZZ_REQUIRE(std::memcmp(&result.platform->m_pageSizeName, &current.m_pageSizeName,
                                    sizeof(current.m_pageSizeName)) == 0);
    }
    PdCoreData again;
    PdString2CoreData(PdCoreData2String(result.record, PdSettingsTextForHost), again);
    PD_FUZZ_REQUIRE(std::memcmp(again.GetImage() + 4, result.record.GetImage() + 4, sizeof(PdCoreData) - 4) == 0);
}
