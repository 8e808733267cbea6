#include "ui/widgets/drawn_panels.h"

#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcParentDrawnPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcSuccessFailurePanel, TlCcParentDrawnPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcNotebook, wxNotebook);

bool TlCcNotebook::SetPageText(size_t page, const wxString& text)
{
    if (page < GetPageCount() && GetPageText(page) == text)
        return true;
    if (!wxNotebook::SetPageText(page, text))
        return false;
    InvalidateBestSize();
    TlUpdateContainingSizer(this);
    return true;
}

int TlCcNotebook::DoSetSelection(size_t page, int flags)
{
    SizeForShowing(page);
    return wxNotebook::DoSetSelection(page, flags);
}

void TlCcNotebook::OnPageChanging(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == this && event.GetSelection() != wxNOT_FOUND)
        SizeForShowing(static_cast<size_t>(event.GetSelection()));
}

void TlCcNotebook::SizeForShowing(size_t page)
{
    const wxWindow* shown = GetCurrentPage();
    wxWindow* next = page < GetPageCount() ? GetPage(page) : nullptr;
    if (shown == nullptr || next == nullptr || next == shown || next->GetSize() == shown->GetSize())
        return;
    // The room the shown page has now, which the notebook gives the next one.
    next->SetSize(shown->GetSize());
}

wxBEGIN_EVENT_TABLE(TlCcNotebook, wxNotebook)
    EVT_NOTEBOOK_PAGE_CHANGING(wxID_ANY, TlCcNotebook::OnPageChanging)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(TlCcSuccessFailurePanel, TlCcParentDrawnPanel)
    EVT_PAINT(TlCcSuccessFailurePanel::OnPaint)
wxEND_EVENT_TABLE()

int TlCcSuccessFailurePanel::SetState(int state)
{
    const int previous = m_state;
    m_state = state;
    if (previous != state)
        Refresh();
    return previous;
}

void TlCcSuccessFailurePanel::OnPaint(wxPaintEvent& event)
{
    event.Skip();  // an owner's paint handler runs as well
    wxPaintDC dc(this);
    // Loaded on first need and kept for the process.
    const wxImage* image = nullptr;
    if (m_state == State_Success) {
        static const wxImage s_success = TlLoadImage(L"MISC_IMG_SUCCESS");
        image = &s_success;
    } else if (m_state == State_Failure) {
        static const wxImage s_failure = TlLoadImage(L"MISC_IMG_FAILURE");
        image = &s_failure;
    }
    if (image != nullptr && image->IsOk())
        dc.DrawBitmap(wxBitmap(*image), 0, 0, true);
}
