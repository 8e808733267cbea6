/*
 * Shows a small picture while its state is Mismatch and nothing otherwise, with an explanation in
 * the user's language. SetState drives it: it stores the state, context and text id, then repaints
 * and renews the explanation. The paint and mouse handlers only read what it stored.
 */
#include "ui/controls/mismatch_panel.h"

#include "ui/controls/ui_context.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/xml_resources.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcMismatchPanel, PdCcParentDrawnPanel);

wxBEGIN_EVENT_TABLE(PdCcMismatchPanel, PdCcParentDrawnPanel)
    EVT_PAINT(PdCcMismatchPanel::OnPaint)
    EVT_ENTER_WINDOW(PdCcMismatchPanel::OnMouseEnter)
    EVT_LEAVE_WINDOW(PdCcMismatchPanel::OnMouseLeave)
wxEND_EVENT_TABLE()

namespace {

// One picture for every marker of the process; a marker painted before the embedded images are
// registered draws nothing, and a later paint tries again.
const wxBitmap& SharedPicture()
{
    // Loaded on first use, so on the UI thread during a paint.
    static wxBitmap s_picture;
    if (!s_picture.IsOk()) {
        const wxImage image = TlLoadImage(PdCcMismatchPanel::sc_imageName);
        if (image.IsOk())
            s_picture = wxBitmap(image);
    }
    return s_picture;
}

}  // namespace

PdCcMismatchPanel::PdCcMismatchPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, const wxString& name)
    : PdCcParentDrawnPanel(parent, id, pos, size, style, name)
{
}

// Returns the former state. The context is kept as a plain pointer and used again on later mouse
// entries, so it must outlive its use here.
PdCcMismatchPanel::State_e PdCcMismatchPanel::SetState(State_e state, PdUiContext* app, std::uint64_t textId)
{
    const State_e previous = m_state;
    m_state = state;
    if (previous != state)
        Refresh();
    m_app = app;
    m_textId = textId;
    // A marker that draws nothing explains nothing either.
    if (previous == Mismatch && state != Mismatch)
        TlSetMarkExplanation(this, wxString());
    // Reads the state, context and text id, so it has to follow their assignment.
    CreateMismatchedToolTip();
    return previous;
}

void PdCcMismatchPanel::CreateMismatchedToolTip()
{
    if (m_state != Mismatch || m_app == nullptr)
        return;
    TlSetMarkExplanation(this, m_app->Localize(m_textId));
}

void PdCcMismatchPanel::OnPaint(wxPaintEvent& event)
{
    event.Skip();
    // Created even when nothing is drawn, since wxWidgets requires a wxPaintDC in every paint
    // handler.
    wxPaintDC dc(this);
    if (m_state != Mismatch)
        return;
    const wxBitmap& picture = SharedPicture();
    if (picture.IsOk())
        dc.DrawBitmap(picture, 0, 0, true);
}

void PdCcMismatchPanel::OnMouseEnter(wxMouseEvent& event)
{
    event.Skip();
    // Localizes the text anew, so a language change since SetState shows at the next hover.
    if (m_state == Mismatch)
        CreateMismatchedToolTip();
}

void PdCcMismatchPanel::OnMouseLeave(wxMouseEvent& event)
{
    event.Skip();
}
