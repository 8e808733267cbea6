#pragma once
// The small marker a panel puts beside a control whose setting it wants to flag: while the marker
// is in state Mismatch it draws the exclamation picture and, under the pointer, shows its text of
// the built-in table in the current language; otherwise it draws nothing and has no tooltip. The
// colour-management panel marks with it every optional setting that differs from the printer's
// default, the fold panel warns with it that multi-fold will be cancelled. Layouts create it through
// their subclass attribute (20 by 20 pixels, wxCLIP_CHILDREN) and name it PREFIX_PNL_MISMATCH_
// FEATURE; a panel finds it by that name and this class.

#include "ui/controls/named_controls.h"

#include <wx/event.h>

#include <cstdint>

class PdUiContext;

class PdCcMismatchPanel : public PdCcParentDrawnPanel {
public:
    enum State_e : int { NoMismatch = 0, Mismatch = 1 };

    // The picture's name among the embedded images.
    static constexpr const wchar_t* sc_imageName = L"MISC_IMG_EXCLAMATION";

    PdCcMismatchPanel() = default;
    PdCcMismatchPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(20, 20), long style = wxCLIP_CHILDREN,
                      const wxString& name = wxPanelNameStr);

    // Repaints only when the state changes; the context and text are kept and the tooltip renewed
    // on every call, so that a caller can change the text without changing the state. Without a
    // context the marker still draws but shows no tooltip. Returns the previous state.
    State_e SetState(State_e state, PdUiContext* app, std::uint64_t textId);
    State_e GetState() const { return m_state; }
    std::uint64_t GetTextId() const { return m_textId; }

    // In state Mismatch with a context: the tooltip becomes the text in the current language.
    void CreateMismatchedToolTip();

private:
    void OnPaint(wxPaintEvent& event);
    // The language may have changed since the state was set.
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);

    State_e m_state = NoMismatch;
    PdUiContext* m_app = nullptr;  // not owned
    std::uint64_t m_textId = 0;

    wxDECLARE_DYNAMIC_CLASS(PdCcMismatchPanel);
    wxDECLARE_EVENT_TABLE();
};
