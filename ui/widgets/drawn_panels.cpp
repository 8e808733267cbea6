#include "ui/widgets/drawn_panels.h"

#include "ui/widgets/xml_resources.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcParentDrawnPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcSuccessFailurePanel, TlCcParentDrawnPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcNotebook, wxNotebook);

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
