#pragma once
// The texts the panel shows, from the built-in text table: the one place the panel reaches the
// table, so that the table's own lookups stay behind these functions.

#include "core/definitions/definition_enums.h"

#include <string>

// Row `textId` in that language as UTF-8; empty for rows without a text.
std::string PdPanelText(PdLanguage_e language, unsigned long textId);

// The row under which a label or choice text is shown outside its own panel.
unsigned long PdPanelSummaryTextId(unsigned long textId);

// While at least one of these lives, the built-in texts are the core's text source (paper names
// among them). The first installs them and the last puts back the source that was there before, so
// that factories made and destroyed in any order never leave a living one with the empty stand-in.
class PdPanelTextsInstallation {
public:
    PdPanelTextsInstallation();
    ~PdPanelTextsInstallation();
    PdPanelTextsInstallation(const PdPanelTextsInstallation&) = delete;
    PdPanelTextsInstallation& operator=(const PdPanelTextsInstallation&) = delete;
};

// Why the settings button could not show the settings dialog.
enum PdSettingsStartFailure_e {
    PdSettingsStartFailure_None,
    PdSettingsStartFailure_NoLibrary,     // in process: settings_ui's library is not installed
    PdSettingsStartFailure_OtherLibrary,  // in process: the installed library is not of this interface
    PdSettingsStartFailure_NoHelper,      // the helper program could not be started
    PdSettingsStartFailure_Failed,        // the helper or the dialog ended with an error
};

// The line the panel shows for a failure, in the language given (US English for a language the
// driver has not); empty for none. The built-in table has no rows for these: they are the panel's
// own texts, in the nine driver languages.
std::string PdPanelSettingsStartFailureText(PdLanguage_e language, PdSettingsStartFailure_e failure);

// The settings button's title in the language given: the table's "Settings", or that text itself
// where the table has none.
std::string PdPanelSettingsButtonTitle(PdLanguage_e language);

// The driver maker's notice (shown as it stands, in US English) and the printer maker's line (in
// the PPD's language).
constexpr unsigned long sc_panelCopyrightTextId = 659;
constexpr unsigned long sc_panelCopyrightLine2TextId = 660;

// The unit texts after a custom target size in the summary.
constexpr unsigned long sc_panelUnitCentimetreTextId = 937;
constexpr unsigned long sc_panelUnitInchTextId = 725;
