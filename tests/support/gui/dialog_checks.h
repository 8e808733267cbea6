#pragma once
// What a machine can check of the settings dialog as a user sees it, from the report of its shown
// windows (window_report.h): nothing here compares pixels.
//   "outside"     a named control of the shown page that does not lie inside every window around
//                 it (the area it shows, or where that scrolls, the area it scrolls through), the
//                 dialog included, or that is shown with no width or height;
//   "overlap"     two shown sibling windows that cover each other (a group box holding the other
//                 is no overlap);
//   "label"       a label, check box, radio button, button or group title whose text, as the
//                 control shows it (wrapped where it wraps), is wider or higher than the control;
//   "bottom-row"  Load, Save, Cancel or OK missing, outside the dialog or the display's work area,
//                 or covered by the shown panel;
//   "toolbar"     the tool strip outside the dialog, or one of its buttons cut at the strip's edge;
//   "off-screen"  a dialog that does not lie inside the display's work area;
//   "unit"        a unit text (a label named ..._UNIT) naming a length unit not of the locale;
//   "value"       a choice or combo box whose face gives its widest value less room than the value
//                 takes as GTK draws it, or a list column narrower than its title or widest cell
//                 (the control "<list>.<column index>"): the value shows ellipsized.

#include "tests/support/gui/window_report.h"

#include <string>
#include <vector>

struct PdDialogFault {
    std::string kind;     // one of the kinds above
    std::string control;  // the window at fault, in one word (PdDescribeWindow)
    std::string detail;   // what is wrong, with the rectangles and sizes
};

// The length unit a locale's texts name: "mm" (metric) or "inch".
using PdLengthUnit_t = std::string;

// The main dialog with its active panel: the panel's windows, the bottom row, the tool strip and
// the dialog itself on the screen.
std::vector<PdDialogFault> PdCheckMainDialog(const PdWindowReport& report, const PdLengthUnit_t& unit);
// A secondary dialog: on the screen, and the checks of the windows over all of its own.
std::vector<PdDialogFault> PdCheckSecondaryDialog(const PdWindowReport& report, const PdReportedWindow& dialog,
                                                  const PdLengthUnit_t& unit);
// The texts of the unit labels below `root` that name a length unit, as "<name>=<text>".
std::vector<std::string> PdLengthUnitTexts(const PdWindowReport& report, const PdReportedWindow& root);

// One entry of the list of faults known today, in the file's columns: panel (or secondary dialog),
// page ("-" for a panel without notebook), locale, options ("none" or "all"), kind, control, then
// what breaks, in words. Each of the first six is a shell pattern ("*" for any). What starts with
// "sometimes:" for a fault that does not show in every run: such an entry is never owed.
struct PdKnownFault {
    std::string panel;
    std::string page;
    std::string locale;
    std::string options;
    std::string kind;
    std::string control;
    std::string what;
    int line = 0;
};

// Blank lines and lines starting with '#' are comments. False, with the line at fault, for a line
// of fewer than seven columns.
bool PdReadKnownFaults(const std::string& text, std::vector<PdKnownFault>& entries, std::string& error);

// Where a fault was seen.
struct PdFaultPlace {
    std::string panel;
    std::string page;
    std::string locale;
    std::string options;
};

// The first entry that lists the fault at that place, or -1.
int PdFindKnownFault(const std::vector<PdKnownFault>& entries, const PdFaultPlace& place, const PdDialogFault& fault);
// The entry is owed by a run of that locale and options in which the panel was shown: the fault
// must show there.
bool PdKnownFaultApplies(const PdKnownFault& entry, const std::string& panel, const std::string& locale,
                         const std::string& options);
