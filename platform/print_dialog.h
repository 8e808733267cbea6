#pragma once
// The print dialog as a print-dialog panel sees it: the job's print settings, the page format and
// the queue's PPD, handed over by the dialog's callback object, and the panel's view. The dialog
// of this platform is our own least host; these types are its whole interface. The PPD is the
// printing library's own record, opened and closed by the host.

#include <functional>
#include <map>
#include <string>
#include <variant>

struct ppd_file_s;

// A print-settings value: text, or a number as the dialog stores copy counts.
using PmValue_t = std::variant<std::string, long long>;

// The job's print settings: key to value, in key order.
class PmPrintSettings {
public:
    using Map_t = std::map<std::string, PmValue_t>;

    // False, with `value` unchanged, when the key has no value.
    bool GetValue(const std::string& key, PmValue_t& value) const;
    // Null removes the key.
    void SetValue(const std::string& key, const PmValue_t* value);
    void SetString(const std::string& key, const std::string& text);
    void Remove(const std::string& key);

    const Map_t& Values() const { return m_values; }

private:
    Map_t m_values;
};

// The copy count the dialog keeps among the print settings.
extern const char* const sc_pmCopiesKey;
// False when the settings hold no number under sc_pmCopiesKey.
bool PMGetCopies(const PmPrintSettings& settings, unsigned long long& copies);

// The dialog's orientation values.
enum PmOrientation_e : int {
    PmOrientation_Portrait = 1,
    PmOrientation_Landscape = 2,
    PmOrientation_ReversePortrait = 3,
    PmOrientation_ReverseLandscape = 4,
};

struct PmPaper {
    std::string name;          // as the dialog shows it, UTF-8
    std::string ppdPaperName;  // the PPD's PageSize choice, empty for a custom paper
    double widthPoints = 0;
    double heightPoints = 0;
};

// The page format: one paper, its orientation, and whether the user made the paper
// (the dialog's paper-info ticket flag for custom papers).
struct PmPageFormat {
    PmPaper paper;
    int orientation = PmOrientation_Portrait;
    bool customPaper = false;
};

// Window levels of our own table: a window of a higher level stays above one of a lower level
// (the window manager's keep-above for every level above normal).
enum PmWindowLevel_e : long long {
    PmWindowLevel_Normal = 0,
    PmWindowLevel_Floating = 3,
    PmWindowLevel_ModalPanel = 8,
};

// The dialog's window as a panel sees it: its level, and whether it is active (it has the focus).
// Hosts without a window leave `isActive` empty: never active.
struct PmHostWindow {
    long long level = PmWindowLevel_Normal;
    std::function<bool()> isActive;
};

// What the panel asks the dialog's callback object for. Each may be null: the dialog may have no
// page format, and a queue without a PPD has none.
struct PmPrintDialogCallback {
    PmPrintSettings* printSettings = nullptr;
    PmPageFormat* pageFormat = nullptr;
    ppd_file_s* ppd = nullptr;
    const PmHostWindow* window = nullptr;
    std::string printerId{};  // the queue's name
};

// The panel's view as a description: the settings button's title, the three labels and the line
// under the button that says why the button could not show the settings dialog (empty after a
// start that worked). `settingsCancelled` tells a dialog that showed and closed without handing
// settings back (its Cancel or close box): a print dialog that the settings dialog stands in for
// prints nothing then.
struct PmPanelView {
    std::string settingsButtonTitle;
    std::string copyRight;
    std::string copyRight2;
    std::string versionString;
    std::string settingsStatus;
    bool settingsCancelled = false;
};
