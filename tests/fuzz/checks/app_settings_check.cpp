// The stored application settings as start-up reads them from a preferences file of any content,
// put right first as the store puts a hand-edited file right before it opens it:
// every setting the file holds comes out as a choice the setting lists or a terminated text that
// fits; whatever the stored installed options hold, the default record adjusted to them stays a
// record that verifies unchanged; the stored MAC address line gives no address or one that reads
// back from its written form. The main dialog's stored panel order is read as its reader reads it
// (the reader itself needs the dialog): a bounded count, Base64 names decoded into a buffer of the
// encoded length.
#include "app_model/stored/app_setting_store.h"
#include "app_model/stored/driver_config.h"
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/options/record_adjustment.h"
#include "core/preferences/mac_address_store.h"
#include "core/record/installable_options.h"
#include "core/verification/record_verification.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/temp_folder.h"
#include "util/config/config.h"
#include "util/config/config_text.h"
#include "util/config/preference_folders.h"
#include "util/net/address_text.h"
#include "util/wx/base64_wx.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <wx/fileconf.h>
#include <wx/mstream.h>

namespace {

template <class Dt>
bool ChoiceIsListed(const Dt& member)
{
    const std::uint32_t choices = Dt::GetFeatureData().optionCount;
    return choices == 0 || member.Val() < choices;
}

// Every row of the key table that start-up reads from the file, over a member of its own.
bool SettingsReadWithinTheirRange(const TlConfig& config)
{
    bool inRange = true;
    const auto read = [&](auto member, const wchar_t* key, bool fromFile) {
        using Dt = decltype(member);
        if (!fromFile)
            return;
        PdResetAppSettingToStartupDefault(member);
        PdReadStoredAppSetting(&config, key, member);
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text)
            inRange = inRange && strnlen(member.Val(), Dt::sc_count) < Dt::sc_count;
        else
            inRange = inRange && ChoiceIsListed(member);
    };
#define PD_APP_SETTING_KEY(Name, Key, Level, Store) read(Dt##Name(), L##Key, std::string(#Store) == "Config");
#include "app_model/stored/app_setting_keys.def"
#undef PD_APP_SETTING_KEY
    return inRange;
}

// The panel order's reads: "Count" clamped, then per index the encoded name and the flag.
void ReadPanelOrder(const TlConfig& config)
{
    static const TlConfig::ConfigPath sc_count = {L"PanelOrder", L"Count"};
    static const TlConfig::ConfigPath sc_name = {L"PanelOrder", L"Name%%%"};
    static const TlConfig::ConfigPath sc_shown = {L"PanelOrder", L"Shown%%%"};
    constexpr long sc_largestCount = 4096;
    const long stored = config.Read(0L, sc_count, TlConfig::sc_invalidId, TlConfig::sc_invalidId);
    const long count = stored < 0 ? 0 : (stored > sc_largestCount ? sc_largestCount : stored);
    for (unsigned long i = 0; i < static_cast<unsigned long>(count); ++i) {
        if (!config.Exists(sc_name, TlConfig::sc_invalidId, i))
            continue;
        const wxString encoded = config.Read(wxString(), sc_name, TlConfig::sc_invalidId, i, true);
        std::vector<unsigned char> bytes(encoded.length() + 1);
        unsigned long written = 0;
        if (TlBase64DecodeX(encoded, bytes.data(), static_cast<unsigned long>(bytes.size()), &written)) {
            PD_FUZZ_REQUIRE(written <= bytes.size());
            (void)wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), written);
        }
        (void)config.Read(true, sc_shown, TlConfig::sc_invalidId, i);
    }
}

bool MacLineReadsBack(const std::uint8_t* data, std::size_t size)
{
    const std::string path = TlGetSystemDriverPreferencesFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return true;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written)
        return true;
    unsigned char mac[6] = {1, 2, 3, 4, 5, 6};
    if (!PdReadMacAddressFromConfig("Office", mac))
        return true;
    static const unsigned char sc_none[6] = {};
    if (std::memcmp(mac, sc_none, sizeof mac) == 0)
        return true;
    unsigned char again[6] = {};
    TlMacAddressFromString(TlMacAddressToString(mac), again);
    return std::memcmp(mac, again, sizeof mac) == 0;
}

}  // namespace

void CheckAppSettings(const std::uint8_t* data, std::size_t size)
{
    // No user locale: the metric defaults, as in the other targets.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    {
        std::string text(reinterpret_cast<const char*>(data), size);
        TlRepairConfigText(text);
        wxMemoryInputStream stream(text.data(), text.size());
        wxFileConfig file(stream, wxConvAuto());  // as the store opens its files
        const TlConfig config(&file, L"/");
        PD_FUZZ_REQUIRE(SettingsReadWithinTheirRange(config));

        // The installed options of the printer's group (the store's own encoding undone).
        const TlConfig printer(&file, L"/Office");
        PdInstallableOptions options;
        PdDecodeStoredInstallableOptions(printer.Read(wxString(), L"InstallableOptions", true), options);
        // Start-up adjusts the default record to them: whatever they hold, the record stays valid.
        PdCoreData record = PdGetCoreDefaults();
        PdVerifyCoreData(options, record, nullptr, TlSharedPointer<VexaPrinterData>());
        PdCoreData verified = record;
        PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
        PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);

        ReadPanelOrder(printer);
    }
    // The system preferences folder of the MAC address line, private to this process.
    static const TempFolder s_folder;
    if (s_folder.Path().empty())
        return;
    TlSetSystemPreferencesFolder(s_folder.Path());
    const bool macReadsBack = MacLineReadsBack(data, size);
    TlSetSystemPreferencesFolder(std::string());
    PD_FUZZ_REQUIRE(macReadsBack);
}
