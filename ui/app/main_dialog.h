#pragma once
// The settings dialog's main window. For now an empty dialog: the application creates, shows and
// ends it in every start mode; the panels and the handing back of the settings come later.

#include <wx/dialog.h>

class MainDialog : public wxDialog {
public:
    // Created without a window; Create makes it.
    MainDialog();

    bool Create(wxWindow* parent);

private:
    // A dialog shown without a modal run closes by destroying itself, so that the application's
    // loop ends with it; a modal run ends as any dialog's does.
    void OnClose(wxCloseEvent& event);
};
