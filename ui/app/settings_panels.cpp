// The settings panels the main dialog creates by class name from its panel table. Nothing else
// names them, so this table, compiled into the program and into the library the print dialog
// loads, links them in; the dialog's tests link the application without it and put panels of
// their own under those names.
#include <wx/object.h>

#include "ui/panels/paper_panel.h"

extern const wxClassInfo* const gc_settingsPanelClasses[];
const wxClassInfo* const gc_settingsPanelClasses[] = {
    wxCLASSINFO(PaperPanel),
};
