#pragma once
// Settings rows: a panel that can enforce a minimum width and height on its best size, hides itself
// while all its children are hidden and shows itself again when one is shown (decided one pass of
// event processing later), and accepts the focus; and one whose minimum height is that of the
// platform's text field or choice, whichever is taller, plus one pixel, so that rows line up.

#include <wx/panel.h>

// Queued to a panel to have it decide its shown state; its object is the child whose shown state
// changed, if any.
wxDECLARE_EVENT(TLCC_MINSIZEPANEL_UPDATE_VISIBILITY_STATE, wxCommandEvent);

class TlCcMinSizePanel : public wxPanel {
public:
    TlCcMinSizePanel() = default;
    TlCcMinSizePanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = wxPanelNameStr)
        : wxPanel(parent, id, pos, size, style, name)
    {
    }
    // Destroys the children first: a child may show or hide itself on its way out (a choice does),
    // and the handler bound to it is this panel's.
    ~TlCcMinSizePanel() override;

    bool AcceptsFocus() const override { return true; }
    bool AcceptsFocusFromKeyboard() const override { return true; }
    void AddChild(wxWindowBase* child) override;
    void RemoveChild(wxWindowBase* child) override;

    // -1 enforces nothing; a value below -1 is stored as -1.
    virtual void SetEnforceMinSize(const wxSize& size);
    virtual int GetEnforcedMinWidth() const { return m_enforcedMinWidth; }
    virtual int GetEnforcedMinHeight() const { return m_enforcedMinHeight; }

    // Shown exactly when it has a shown child; a change re-lays the surrounding sizer.
    void UpdateVisibleState();

protected:
    wxSize DoGetBestSize() const override;

private:
    void PostUpdate(wxObject* object);
    void OnChildShowEvent(wxShowEvent& event);
    void OnUpdateVisibleStateEvent(wxCommandEvent& event);

    int m_enforcedMinHeight = -1;
    int m_enforcedMinWidth = -1;

    wxDECLARE_DYNAMIC_CLASS(TlCcMinSizePanel);
    wxDECLARE_EVENT_TABLE();
};

class TlCcMinHeightLikeComboBoxPanel : public TlCcMinSizePanel {
public:
    TlCcMinHeightLikeComboBoxPanel() = default;
    TlCcMinHeightLikeComboBoxPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                                   const wxString& name = wxPanelNameStr)
        : TlCcMinSizePanel(parent, id, pos, size, style, name)
    {
    }

    // The taller of a text field and a choice, plus one; measured once per process.
    int GetEnforcedMinHeight() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcMinHeightLikeComboBoxPanel);
};
