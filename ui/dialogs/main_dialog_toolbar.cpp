// The main dialog's tool strip: the previous and next buttons scroll it by nearly a strip's width
// and show only when the strip is wider than the dialog; the strip shows whole buttons only, so
// that none is cut at its right edge; the wheel over the strip or its end buttons scrolls the strip
// wherever the event first arrives.

#include "ui/dialogs/main_dialog.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/utils.h>

#include "ui/controls/named_controls.h"
#include "ui/widgets/window_helpers.h"

namespace {

constexpr int sc_lastScrollPosition = 21;
constexpr int sc_wholeStripStep = 22;

}  // namespace

int MainDialog::GetScrollStep() const
{
    if (m_toolsScroller == nullptr)
        return 1;
    // Counted without sign: no fitting button gives the largest step.
    const std::uint64_t fitting = m_toolsScroller->GetVisibleButtonCount() - 1;
    if (fitting > static_cast<std::uint64_t>(sc_lastScrollPosition))
        return sc_wholeStripStep;
    if (fitting >= 2)
        return static_cast<int>(fitting);
    return 1;
}

void MainDialog::ScrollTools(int delta)
{
    if (m_toolsScroller == nullptr)
        return;
    const wxPoint start = m_toolsScroller->GetViewStart();
    m_toolsScroller->Scroll(std::clamp(start.x + delta, 0, sc_lastScrollPosition), start.y);
}

void MainDialog::ScrollToolsToX(int position)
{
    if (m_toolsScroller != nullptr)
        m_toolsScroller->Scroll(position, m_toolsScroller->GetViewStart().y);
    ManualUpdateScrollButtons();
}

void MainDialog::OnMainBtnPrevClick(wxCommandEvent& /*event*/)
{
    ManualUpdateScrollButtons();
    ScrollTools(-GetScrollStep());
    ManualUpdateScrollButtons();
}

void MainDialog::OnMainBtnNextClick(wxCommandEvent& /*event*/)
{
    ManualUpdateScrollButtons();
    ScrollTools(GetScrollStep());
    ManualUpdateScrollButtons();
}

void MainDialog::OnMainBtnPrevUpdate(wxUpdateUIEvent& /*event*/)
{
    if (m_prevButton == nullptr)
        return;
    const int clientWidth = GetClientSize().GetWidth();
    const int virtualWidth = m_toolsScroller != nullptr ? m_toolsScroller->GetVirtualSize().GetWidth() : 0;
    TlVerifiedEnable(m_prevButton, m_toolsScroller != nullptr && virtualWidth >= clientWidth &&
                                       m_toolsScroller->GetViewStart().x > 0);
    TlVerifiedShow(m_prevButton, virtualWidth > clientWidth);
}

void MainDialog::OnMainBtnNextUpdate(wxUpdateUIEvent& /*event*/)
{
    if (m_nextButton == nullptr)
        return;
    const int clientWidth = GetClientSize().GetWidth();
    bool enable = false;
    int virtualWidth = 0;
    if (m_toolsScroller != nullptr) {
        virtualWidth = m_toolsScroller->GetVirtualSize().GetWidth();
        int unitX = 0, unitY = 0;
        m_toolsScroller->GetScrollPixelsPerUnit(&unitX, &unitY);
        const int unit = std::max(unitX, 1);
        // The strip's own width, not the dialog's less the end buttons: the row's borders and a
        // strip cut to whole buttons leave it narrower, and the last button must stay in reach.
        const int shownUpTo = m_toolsScroller->GetViewStart().x * unit + m_toolsScroller->GetClientSize().GetWidth();
        enable = shownUpTo < virtualWidth;
    }
    TlVerifiedEnable(m_nextButton, enable);
    TlVerifiedShow(m_nextButton, virtualWidth > clientWidth);
}

void MainDialog::ManualUpdateScrollButtons()
{
    wxUpdateUIEvent prev(m_prevButton != nullptr ? m_prevButton->GetId() : wxID_ANY);
    OnMainBtnPrevUpdate(prev);
    wxUpdateUIEvent next(m_nextButton != nullptr ? m_nextButton->GetId() : wxID_ANY);
    OnMainBtnNextUpdate(next);
}

void MainDialog::FitStripToWholeButtons()
{
    if (m_toolsScroller == nullptr)
        return;
    wxSizer* row = m_toolsScroller->GetContainingSizer();
    if (row == nullptr)
        return;
    // The room the row gives the strip, free of the last fit's limit.
    m_toolsScroller->SetMaxSize(wxDefaultSize);
    row->Layout();
    const int room = m_toolsScroller->GetClientSize().GetWidth();
    int unitX = 0, unitY = 0;
    m_toolsScroller->GetScrollPixelsPerUnit(&unitX, &unitY);
    const int start = m_toolsScroller->GetViewStart().x * std::max(unitX, 0);
    // Up to the right edge of the last button that fits whole from where the strip stands.
    int whole = 0;
    if (const wxSizer* buttons = m_toolsScroller->GetButtonSizer()) {
        for (const wxSizerItem* item : buttons->GetChildren()) {
            const auto* button = dynamic_cast<TlCcBitmapButton*>(item->GetWindow());
            if (button == nullptr || !button->IsShown())
                continue;
            const int left = m_toolsScroller->GetButtonLeft(*button);
            const int right = left + button->GetSize().GetWidth();
            if (left < start)
                continue;
            if (right - start > room)
                break;
            whole = right - start;
        }
    }
    // Nothing to cut when every button from there fits, or not even the first does.
    const bool allFit = m_toolsScroller->GetVirtualSize().GetWidth() - start <= room;
    if (whole <= 0 || allFit)
        return;
    m_toolsScroller->SetMaxSize(wxSize(whole + m_toolsScroller->GetSize().GetWidth() - room, wxDefaultCoord));
    row->Layout();
}

void MainDialog::EnsureFullButtonCoverage()
{
    if (m_prevButton == nullptr || m_nextButton == nullptr)
        return;
    // The end buttons' shown state decides the room, the strip's fitted width the next button's
    // enabled state.
    ManualUpdateScrollButtons();
    FitStripToWholeButtons();
    ManualUpdateScrollButtons();
}

void MainDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The strip is fitted to the room the new size gives it.
    Layout();
    EnsureFullButtonCoverage();
}

void MainDialog::OnToolWheelWheeled(wxMouseEvent& event)
{
    event.Skip();
    ManualUpdateScrollButtons();
}

bool MainDialog::ShouldHaveWheelPriority(const wxWindow* window) const
{
    if (window == nullptr)
        return false;
    return window == m_toolsScroller || window == m_nextButton || window == m_prevButton ||
           (m_toolsScroller != nullptr && TlIsChild(m_toolsScroller, window));
}

void MainDialog::PrepareForToolbarWheelHandling(wxWindow* window)
{
    if (window == nullptr)
        return;
    for (wxWindow* child : window->GetChildren())
        PrepareForToolbarWheelHandling(child);
    if (!ShouldHaveWheelPriority(window))
        window->Bind(wxEVT_MOUSEWHEEL, &MainDialog::OnWheel, this);
}

void MainDialog::OnWheel(wxMouseEvent& event)
{
    event.Skip();
    auto* origin = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (origin == nullptr || m_toolsScroller == nullptr)
        return;
    const wxPoint screen = origin->ClientToScreen(event.GetPosition());
    if (!ShouldHaveWheelPriority(wxFindWindowAtPoint(screen)))
        return;
    wxMouseEvent routed(event);
    routed.SetPosition(m_toolsScroller->ScreenToClient(screen));
    routed.SetEventObject(m_toolsScroller);
    m_toolsScroller->GetEventHandler()->ProcessEvent(routed);
    event.Skip(false);
}
