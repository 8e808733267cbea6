#include "ui/dialogs/customization_dialogs.h"

#include <wx/defs.h>
#include <wx/settings.h>
#include <wx/window.h>

int PdShowOnce(PdDialogOpenFlag& flag, const std::function<int()>& show)
{
    {
        TlCriticalSectionLocker lock(flag.lock);
        if (flag.open)
            return wxID_CANCEL;
        flag.open = true;
    }
    const struct Clear {
        PdDialogOpenFlag& flag;
        ~Clear()
        {
            TlCriticalSectionLocker lock(flag.lock);
            flag.open = false;
        }
    } clear{flag};
    return show();
}

void PdPlaceBesidePanel(wxWindow& dialog, const wxWindow& panel)
{
    const int screenWidth = wxSystemSettings::GetMetric(wxSYS_SCREEN_X);
    const wxPoint at = panel.GetScreenPosition();
    const int width = dialog.GetSize().GetWidth();
    wxPoint position(at.x - width, at.y);
    const bool otherScreen = screenWidth >= 2 && (at.x - width) / screenWidth != at.x / screenWidth;
    const bool otherSide = (at.x - width < 0) != (at.x < 0);
    if (otherScreen || otherSide)
        position.x = at.x + panel.GetClientSize().GetWidth() + 2;
    dialog.Move(position);
}
