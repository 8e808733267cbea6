/*
 * Keeps a settings row shown only while it has something to show, and raises its best size to an
 * enforced minimum. A child added, removed, shown or hidden queues an event to the panel, whose
 * handler then decides from the children's state at that moment. The minimum height taken from
 * real controls is measured once and shared.
 */
#include "ui/widgets/min_size_panels.h"

#include "ui/widgets/window_helpers.h"
#include "util/threading/critical_section.h"

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <algorithm>

wxDEFINE_EVENT(TLCC_MINSIZEPANEL_UPDATE_VISIBILITY_STATE, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TlCcMinSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcMinHeightLikeComboBoxPanel, TlCcMinSizePanel);

wxBEGIN_EVENT_TABLE(TlCcMinSizePanel, wxPanel)
    EVT_COMMAND(wxID_ANY, TLCC_MINSIZEPANEL_UPDATE_VISIBILITY_STATE, TlCcMinSizePanel::OnUpdateVisibleStateEvent)
wxEND_EVENT_TABLE()

namespace {

TL_STATIC_CRITICAL_SECTION(GetDefaultHeight);

int GetDefaultHeightLikeComboBox(wxWindow* window)
{
    TlCriticalSectionLocker lock(s_csGetDefaultHeight);
    static bool sc_bCalced = false;
    static int sc_nDefaultHeight = 0;
    if (!sc_bCalced) {
        // The panel that asks first is the parent of both, so its AddChild and RemoveChild run for
        // them too; the updates they queue are handled after both are gone.
        auto* text = new wxTextCtrl(window, wxID_ANY);
        auto* choice = new wxChoice(window, wxID_ANY);
        // A text field 22 high and a choice 26 high give 27.
        sc_nDefaultHeight = std::max(text->GetSize().GetHeight(), choice->GetSize().GetHeight()) + 1;
        text->Destroy();
        choice->Destroy();
        sc_bCalced = true;
    }
    return sc_nDefaultHeight;
}

}  // namespace

TlCcMinSizePanel::~TlCcMinSizePanel()
{
    DestroyChildren();
}

void TlCcMinSizePanel::AddChild(wxWindowBase* child)
{
    if (child == nullptr)
        return;
    wxPanel::AddChild(child);
    // A show event does not travel up to the parent, so the child itself is listened to.
    child->Bind(wxEVT_SHOW, &TlCcMinSizePanel::OnChildShowEvent, this);
    // The toolkit adds a child while that child is still being created, so the decision is queued,
    // not taken here.
    PostUpdate(nullptr);
}

void TlCcMinSizePanel::RemoveChild(wxWindowBase* child)
{
    if (child == nullptr)
        return;
    child->Unbind(wxEVT_SHOW, &TlCcMinSizePanel::OnChildShowEvent, this);
    wxPanel::RemoveChild(child);
    PostUpdate(nullptr);
}

void TlCcMinSizePanel::OnChildShowEvent(wxShowEvent& event)
{
    event.Skip();
    PostUpdate(event.GetEventObject());
}

void TlCcMinSizePanel::PostUpdate(wxObject* object)
{
    wxCommandEvent update(TLCC_MINSIZEPANEL_UPDATE_VISIBILITY_STATE, 0);
    update.SetEventObject(object);
    wxPostEvent(this, update);
}

void TlCcMinSizePanel::OnUpdateVisibleStateEvent(wxCommandEvent& event)
{
    event.Skip();
    UpdateVisibleState();
}

void TlCcMinSizePanel::UpdateVisibleState()
{
    const bool wanted = !GetChildren().empty() && !TlAllChildsHidden(this, false);
    // The surroundings make room for the row, or close the gap it leaves.
    if (TlVerifiedShow(this, wanted))
        TlUpdateContainingSizer(this);
}

void TlCcMinSizePanel::SetEnforceMinSize(const wxSize& size)
{
    m_enforcedMinHeight = std::max(-1, size.GetHeight());
    m_enforcedMinWidth = std::max(-1, size.GetWidth());
}

wxSize TlCcMinSizePanel::DoGetBestSize() const
{
    wxSize best = wxPanel::DoGetBestSize();
    // Read through virtual getters, so a derived panel can supply its own minimum. A best size of
    // 80 by 20 with minimums -1 and 27 becomes 80 by 27.
    const int height = GetEnforcedMinHeight();
    if (height != -1 && best.GetHeight() < height)
        best.SetHeight(height);
    const int width = GetEnforcedMinWidth();
    if (width != -1 && best.GetWidth() < width)
        best.SetWidth(width);
    return best;
}

int TlCcMinHeightLikeComboBoxPanel::GetEnforcedMinHeight() const
{
    return GetDefaultHeightLikeComboBox(const_cast<TlCcMinHeightLikeComboBoxPanel*>(this));
}
