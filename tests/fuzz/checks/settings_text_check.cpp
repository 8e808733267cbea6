// The settings text reader: whatever the text, the record it gives is verified, and writing that
// record for a plug-in host and reading it back gives the same record without complaint.
#include "core/defaults/core_defaults.h"
#include "core/settings_text/settings_text_reader.h"
#include "core/settings_text/settings_text_writer.h"
#include "core/verification/record_verification.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

void CheckSettingsText(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PdCoreData record;
    PdString2CoreData(text, record);

    PdCoreData verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);

    PdCoreData again;
    const bool complained = PdString2CoreData(PdCoreData2String(record, PdSettingsTextForHost), again);
    PD_FUZZ_REQUIRE(!complained);
    PD_FUZZ_REQUIRE(std::memcmp(again.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);
}
