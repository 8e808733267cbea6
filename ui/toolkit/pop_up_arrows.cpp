/*
 * Has the native renderer draw its drop arrow, skipping an invalid context or empty rectangle.
 */
#include "ui/toolkit/pop_up_arrows.h"

#include <wx/dc.h>
#include <wx/renderer.h>

void DrawPopUpArrows(wxDC& dc, const wxRect& rect)
{
    if (!dc.IsOk() || rect.width <= 0 || rect.height <= 0)
        return;
    wxRendererNative::Get().DrawDropArrow(dc.GetWindow(), dc, rect, 0);
}
