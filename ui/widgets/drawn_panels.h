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

// A page about to be shown takes the size of the page shown: GTK gives room to the shown page only,
// and a page that waited with the size it was made with (20 by 20), its controls squeezed below what
// the toolkit can draw them in, would be allocated so once as the toolkit maps it, a complaint for
// each. Waiting pages are not sized on every size of the shown one: wxWidgets gives the size it sets
// on a scrolled page to the toolkit as the page's least size, which would hold the notebook at the
// largest size it ever had.
class TlCcNotebook : public wxNotebook {
public:
    TlCcNotebook() = default;
    TlCcNotebook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxNotebookNameStr)
        : wxNotebook(parent, id, pos, size, style, name)
    {
    }

    // A tab's new text (another language) may need another height or width of the tab row: the
    // notebook is laid out again at once, before the toolkit next gives it its room.
    bool SetPageText(size_t page, const wxString& text) override;

protected:
    int DoSetSelection(size_t page, int flags = 0) override;

private:
    // A tab the user picks.
    void OnPageChanging(wxBookCtrlEvent& event);
    void SizeForShowing(size_t page);

    wxDECLARE_DYNAMIC_CLASS(TlCcNotebook);
    wxDECLARE_EVENT_TABLE();
};
