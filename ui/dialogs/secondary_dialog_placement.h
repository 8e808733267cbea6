#pragma once
// Where the settings dialog's secondary dialogs open: centred on the window they belong to (the
// main dialog), moved as little as needed to lie wholly inside the work area of that window's
// display, so that no part of them, OK and Cancel least of all, opens off the screen. Every modal
// run of a dialog of this program passes the placement hook, so no dialog places itself.

#include <wx/gdicmn.h>
#include <wx/modalhook.h>

class wxDialog;
class wxWindow;

// The place of a window of `size` centred on `over`, then shifted into `area`; at the area's left
// or top edge when it is wider or higher than the area.
wxPoint PdCentredInside(const wxSize& size, const wxRect& over, const wxRect& area);

// Centres the dialog on `over` (its parent's top-level window when null, else the application's
// top window) inside the work area of that window's display. Nothing for the window placed over
// itself; a dialog over no window is centred in the work area of its own display.
void PdPlaceSecondaryDialog(wxDialog& dialog, const wxWindow* over = nullptr);

// Places every dialog with a layout of its own (one that has a sizer) before its modal run shows
// it; the toolkit's own dialogs (files, messages) place themselves over their parent. Registered
// for as long as it lives.
class PdSecondaryDialogPlacement : public wxModalDialogHook {
public:
    PdSecondaryDialogPlacement();
    ~PdSecondaryDialogPlacement() override;
    PdSecondaryDialogPlacement(const PdSecondaryDialogPlacement&) = delete;
    PdSecondaryDialogPlacement& operator=(const PdSecondaryDialogPlacement&) = delete;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};
