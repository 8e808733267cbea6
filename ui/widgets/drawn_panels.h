#pragma once
// Thin window classes of the dialog's layouts: a panel whose picture its owner paints (previews),
// the success/failure indicator beside buttons that run an operation, and the notebook under the
// library's class name.

#include <wx/notebook.h>
#include <wx/panel.h>

// Takes the focus when clicked, but keyboard navigation passes it by.
class TlCcParentDrawnPanel : public wxPanel {
public:
    TlCcParentDrawnPanel() = default;
    TlCcParentDrawnPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                         const wxString& name = wxPanelNameStr)
        : wxPanel(parent, id, pos, size, style, name)
    {
    }

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcParentDrawnPanel);
};

class TlCcSuccessFailurePanel : public TlCcParentDrawnPanel {
public:
    enum State_e : int { State_None = 0, State_Success = 1, State_Failure = 2 };

    TlCcSuccessFailurePanel() = default;
    TlCcSuccessFailurePanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = wxPanelNameStr)
        : TlCcParentDrawnPanel(parent, id, pos, size, style, name)
    {
    }

    int GetState() const { return m_state; }
    // The previous state; the panel repaints only when the state changes.
    int SetState(int state);

private:
    // The success or failure picture at the top left; any other state draws nothing.
    void OnPaint(wxPaintEvent& event);

    int m_state = State_None;

    wxDECLARE_DYNAMIC_CLASS(TlCcSuccessFailurePanel);
    wxDECLARE_EVENT_TABLE();
};

class TlCcNotebook : public wxNotebook {
public:
    TlCcNotebook() = default;
    TlCcNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxNotebookNameStr)
        : wxNotebook(parent, id, pos, size, style, name)
    {
    }

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcNotebook);
};
