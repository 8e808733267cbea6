#include "ui/widgets/tools_scroller.h"

#include "ui/toolkit/scroll_policy.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/bitmap_button.h"

#include <wx/sizer.h>


#include <algorithm>

wxDEFINE_EVENT(TlCc_TOOLSCROLLER_WHEELED, wxMouseEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TlCcToolsScroller, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(TlCcToolsScroller, wxScrolledWindow)
    EVT_MOUSEWHEEL(TlCcToolsScroller::OnWheel)
wxEND_EVENT_TABLE()

TlCcToolsScroller::TlCcToolsScroller(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
}

bool TlCcToolsScroller::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name))
        return false;
    HideScrollbars();
    return true;
}

void TlCcToolsScroller::AdjustScrollbars()
{
    // Also where a layout created the window through its base class's Create, the first virtual
    // size given hides the bars.
    wxScrolledWindow::AdjustScrollbars();
    HideScrollbars();
}

void TlCcToolsScroller::HideScrollbars()
{
    // wxWidgets' "never" would squeeze the buttons into the visible width.
    if (TlHideScrollBarsKeepScrolling(GetHandle()))
        return;
    ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
}

void TlCcToolsScroller::HoldButtons()
{
    TlHoldScrolledContent(*this);
}

wxSizer* TlCcToolsScroller::GetButtonSizer() const
{
    const wxWindow* holder = TlScrolledContentHolder(*this);
    return holder != nullptr ? holder->GetSizer() : GetSizer();
}

int TlCcToolsScroller::GetButtonLeft(const wxWindow& button) const
{
    wxPoint at = button.GetPosition();
    if (const wxWindow* holder = TlScrolledContentHolder(*this); holder != nullptr && button.GetParent() == holder)
        at += holder->GetPosition();
    return CalcUnscrolledPosition(at).x;
}

bool TlCcToolsScroller::Layout()
{
    wxWindow* holder = TlScrolledContentHolder(*this);
    if (holder == nullptr)
        return wxScrolledWindow::Layout();
    // A button shown or hidden changes the width the strip scrolls through; a new width lays the
    // strip out again (wxWidgets' virtual size), which then finds it as it is.
    holder->InvalidateBestSize();
    const wxSize needed = GetBestVirtualSize();
    if (!m_fittingWidth && needed != GetVirtualSize()) {
        m_fittingWidth = true;
        SetVirtualSize(needed);
        m_fittingWidth = false;
        if (GetAutoLayout())
            return true;
    }
    const bool done = wxScrolledWindow::Layout();
    holder->Layout();
    return done;
}

std::uint64_t TlCcToolsScroller::GetVisibleButtonCount() const
{
    int width = GetClientSize().GetWidth();
    const wxSizer* sizer = GetButtonSizer();
    if (width < 0 || sizer == nullptr || sizer->GetItemCount() == 0)
        return 0;
    std::uint64_t count = 0;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        const auto* button = dynamic_cast<TlCcBitmapButton*>(item->GetWindow());
        if (button == nullptr)
            continue;
        width -= button->GetSize().GetWidth();
        if (width < 0)
            break;
        ++count;
    }
    return count;
}

std::uint64_t TlCcToolsScroller::GetFirstVisibleButton() const
{
    const wxSizer* sizer = GetButtonSizer();
    if (sizer == nullptr)
        return 0;
    // The scroll position in pixels, where the buttons' positions are counted from the strip's start.
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const int position = GetViewStart().x * unitX;
    std::uint64_t count = 0;
    for (const wxSizerItem* item : sizer->GetChildren()) {
        const auto* button = dynamic_cast<TlCcBitmapButton*>(item->GetWindow());
        if (button == nullptr || !button->IsShown())
            continue;
        if (GetButtonLeft(*button) >= position)
            break;
        ++count;
    }
    return count;
}

wxSize TlCcToolsScroller::GetMinSize() const
{
    int height = 0;
    const wxWindow* holder = TlScrolledContentHolder(*this);
    for (const wxWindow* child : (holder != nullptr ? holder : this)->GetChildren())
        height = std::max(height, child->GetMinSize().GetHeight());
    return wxSize(30, height);
}

void TlCcToolsScroller::OnWheel(wxMouseEvent& event)
{
    event.Skip();
    const int rotation = event.GetWheelRotation();
    if (rotation == 0)
        return;
    const wxPoint start = GetViewStart();
    Scroll(rotation < 0 ? start.x + 1 : start.x - 1, start.y);
    wxMouseEvent wheeled(event);
    wheeled.SetEventType(TlCc_TOOLSCROLLER_WHEELED);
    wheeled.SetEventObject(this);
    ProcessWindowEvent(wheeled);
}
