#include "ui/dialogs/secondary_dialog_placement.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/window.h>

namespace {

int Shifted(int centred, int length, int areaStart, int areaLength)
{
    // Past the far edge first, so that a window longer than the area keeps its start on the screen.
    const int farthest = areaStart + areaLength - length;
    return std::max(areaStart, std::min(centred, farthest));
}

const wxWindow* WindowToCentreOn(const wxDialog& dialog, const wxWindow* over)
{
    if (over != nullptr)
        return over;
    if (const wxWindow* parent = dialog.GetParent())
        return wxGetTopLevelParent(const_cast<wxWindow*>(parent));
    return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

wxPoint PdCentredInside(const wxSize& size, const wxRect& over, const wxRect& area)
{
    const int x = over.GetX() + (over.GetWidth() - size.GetWidth()) / 2;
    const int y = over.GetY() + (over.GetHeight() - size.GetHeight()) / 2;
    return wxPoint(Shifted(x, size.GetWidth(), area.GetX(), area.GetWidth()),
                   Shifted(y, size.GetHeight(), area.GetY(), area.GetHeight()));
}

void PdPlaceSecondaryDialog(wxDialog& dialog, const wxWindow* over)
{
    const wxWindow* centreOn = WindowToCentreOn(dialog, over);
    if (centreOn == &dialog)
        return;
    // The display the user sees the main dialog on; its work area leaves out panels and docks.
    const wxWindow* onDisplay = centreOn != nullptr ? centreOn : &dialog;
    const wxRect area = wxDisplay(onDisplay).GetClientArea();
    const wxRect target = centreOn != nullptr ? centreOn->GetScreenRect() : area;
    dialog.Move(PdCentredInside(dialog.GetSize(), target, area));
}

PdSecondaryDialogPlacement::PdSecondaryDialogPlacement()
{
    Register();
}

PdSecondaryDialogPlacement::~PdSecondaryDialogPlacement()
{
    Unregister();
}

int PdSecondaryDialogPlacement::Enter(wxDialog* dialog)
{
    if (dialog != nullptr && dialog->GetSizer() != nullptr && dialog != wxTheApp->GetTopWindow())
        PdPlaceSecondaryDialog(*dialog);
    return wxID_NONE;
}

void PdSecondaryDialogPlacement::Exit(wxDialog* /*dialog*/) {}
