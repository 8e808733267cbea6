#include "app_model/stored/driver_config.h"

#include <cstring>

#include "core/record/installable_options.h"
#include "util/wx/base64_wx.h"

const wchar_t sc_defaultConfigAppName[] = L"ORVANTI X7700 Printer Driver";
const wchar_t sc_defaultConfigVendorName[] = L"Orvanti";

namespace {

const wchar_t* const sc_installableOptionsKey = L"InstallableOptions";

TlConfig::ConfigPlace_e PlaceOfFlags(TlFlagSet<PlixData::ConfigPath_e, 0> flags)
{
    using P = PlixData;
    if (flags.IsSet(P::ConfigPathSystemFolder) && flags.IsSet(P::ConfigPathSubFolder))
        return TlConfig::PlaceSystemSubFolder;
    if (flags.IsSet(P::ConfigPathUserFolder) && flags.IsSet(P::ConfigPathSubFolder))
        return TlConfig::PlaceUserSubFolder;
    if (flags.IsSet(P::ConfigPathSystemFolder))
        return TlConfig::PlaceSystemFolder;
    if (flags.IsSet(P::ConfigPathUserFolder))
        return TlConfig::PlaceUserFolder;
    return TlConfig::PlaceSystemFolder;
}

}  // namespace

TlSharedPointer<TlConfig> PdConfigBase::GetLockedConfig(const wxString& printerName, ConfigPath_e kind,
                                                        const wxString& appName, const wxString& vendorName,
                                                        const wxString& rootPrefix,
                                                        TlFlagSet<PlixData::ConfigPath_e, 0> placeFlags)
{
    static const wchar_t* const sc_sTopLevel = L"/";
    wxString rootPath = sc_sTopLevel;
    if (kind == ConfigPrinter) {
        if (printerName.empty() && rootPrefix.empty())
            return TlSharedPointer<TlConfig>();
        wxString escaped = printerName;
        escaped.Replace(L"_", L"__");
        escaped.Replace(L"/", L"_");
        rootPath = rootPrefix + TlConfig::sc_pDivider + escaped;
    }
    TlConfig::ConfigPlace_e place = PlaceOfFlags(placeFlags);
    wxString app = appName;
    wxString vendor = vendorName;
    if (app.empty() || vendor.empty() || kind == ConfigApplication) {
        app = sc_defaultConfigAppName;
        vendor = sc_defaultConfigVendorName;
        place = TlConfig::PlaceUserFolder;
    }
    return TlConfig::GetLockedConfig(app, vendor, place, rootPath, nullptr);
}

namespace Config {

void SaveInstallableOptions(const PdInstallableOptions& options, const wxString& printerName,
                            const wxString& appName, const wxString& vendorName, const wxString& rootPrefix,
                            TlFlagSet<PlixData::ConfigPath_e, 0> placeFlags)
{
    const wxString image = TlBase64EncodeX(options.GetImage(), sizeof(PdInstallableOptions));
    const TlSharedPointer<TlConfig> config = PdConfigBase::GetLockedConfig(
        printerName, PdConfigBase::ConfigPrinter, appName, vendorName, rootPrefix, placeFlags);
    if (config)
        config->Write(image, sc_installableOptionsKey, true);
}

void ReadLastInstallableOptions(PdInstallableOptions& options, const wxString& printerName, const wxString& appName,
                                const wxString& vendorName, const wxString& rootPrefix,
                                TlFlagSet<PlixData::ConfigPath_e, 0> placeFlags)
{
    options.GetImage()[0] = 0;  // the configured flag
    wxString stored;
    {
        const TlSharedPointer<TlConfig> config = PdConfigBase::GetLockedConfig(
            printerName, PdConfigBase::ConfigPrinter, appName, vendorName, rootPrefix, placeFlags);
        if (config)
            stored = config->Read(wxString(), sc_installableOptionsKey, true);
    }
    PdDecodeStoredInstallableOptions(stored, options);
}

}  // namespace Config

void PdDecodeStoredInstallableOptions(const wxString& stored, PdInstallableOptions& options)
{
    PdInstallableOptions scratch;
    unsigned long decoded = 0;
    if (!TlBase64DecodeX(stored, scratch.GetImage(), sizeof(PdInstallableOptions), &decoded))
        return;
    if (decoded == sizeof(PdInstallableOptions))
        options = scratch;
    else if (decoded > 0 && decoded < sizeof(PdInstallableOptions))
        std::memcpy(options.GetImage(), scratch.GetImage(), decoded);
}
