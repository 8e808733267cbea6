// The main dialog's tool strip: the previous and next buttons scroll it by nearly a strip's width
// and show only when the strip is wider than the dialog; the wheel over the strip or its end
// buttons scrolls the strip wherever the event first arrives.

#include "ui/dialogs/main_dialog.h"

#include <algorithm>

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
        const int prevWidth = m_prevButton != nullptr ? m_prevButton->GetSize().GetWidth() : 0;
        const int offset = m_toolsScroller->GetViewStart().x * unit - prevWidth;
        enable = m_nextButton->GetSize().GetWidth() + virtualWidth - offset > clientWidth;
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

void MainDialog::EnsureFullButtonCoverage()
{
    if (m_prevButton != nullptr && m_nextButton != nullptr)
        ManualUpdateScrollButtons();
}

void MainDialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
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
