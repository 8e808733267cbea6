#pragma once
// The driver's two configurations (one printer's group, the application's top level) and the
// installed options kept in the printer's group.

#include <functional>

#include <wx/string.h>

#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"
#include "util/config/config.h"
#include "util/config/plix_config_path.h"

class PdInstallableOptions;

// Opens a configuration store when one is needed; empty when there is none.
using PdConfigSource_t = std::function<TlSharedPointer<TlConfig>()>;

extern const wchar_t sc_defaultConfigAppName[];     // "ORVANTI X7700 Printer Driver"
extern const wchar_t sc_defaultConfigVendorName[];  // "Orvanti"

class PdConfigBase {
public:
    // Any other value: the top level like ConfigApplication, with the caller's names and place.
    enum ConfigPath_e : int {
        ConfigPrinter = 0,
        ConfigApplication = 1,
    };

    // Empty only for a printer configuration without printer name and root prefix.
    static TlSharedPointer<TlConfig> GetLockedConfig(const wxString& printerName, ConfigPath_e kind,
                                                     const wxString& appName, const wxString& vendorName,
                                                     const wxString& rootPrefix,
                                                     TlFlagSet<PlixData::ConfigPath_e, 0> placeFlags);
};

namespace Config {

// Clears the configured flag, then takes what was stored: all 41 bytes, or the leading bytes of a
// shorter value; nothing when no value decodes.
void ReadLastInstallableOptions(PdInstallableOptions& options, const wxString& printerName, const wxString& appName,
                                const wxString& vendorName, const wxString& rootPrefix,
                                TlFlagSet<PlixData::ConfigPath_e, 0> placeFlags);
void SaveInstallableOptions(const PdInstallableOptions& options, const wxString& printerName,
                            const wxString& appName, const wxString& vendorName, const wxString& rootPrefix,
                            TlFlagSet<PlixData::ConfigPath_e, 0> placeFlags);

}  // namespace Config

// The stored text of the installed options (the store's own encoding already undone), over
// `options`: all 41 bytes, or the leading bytes of a shorter image; nothing when it decodes to none.
void PdDecodeStoredInstallableOptions(const wxString& stored, PdInstallableOptions& options);
