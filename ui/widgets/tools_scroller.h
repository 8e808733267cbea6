#pragma once
// The horizontally scrolled strip of the main dialog's panel buttons. It never shows scroll bars
// (yet keeps a real virtual size, so that scrolling in code works), moves one scroll unit per
// wheel notch and announces each such move as TlCc_TOOLSCROLLER_WHEELED; it tells how many buttons
// fit and which is the first visible one, for the dialog's previous and next buttons.

#include <wx/scrolwin.h>

#include <cstdint>

// A copy of the wheel event, with the scroller as its object, after the strip has moved.
wxDECLARE_EVENT(TlCc_TOOLSCROLLER_WHEELED, wxMouseEvent);

class TlCcToolsScroller : public wxScrolledWindow {
public:
    TlCcToolsScroller() = default;
    TlCcToolsScroller(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxHSCROLL,
                      const wxString& name = wxPanelNameStr);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxHSCROLL, const wxString& name = wxPanelNameStr);

    // The buttons in one window that the strip moves when it scrolls, so that no scroll step moves a
    // hidden button (ui/widgets/scrolled_content.h); once their layout is made.
    void HoldButtons();
    // The sizer that lays the buttons out, in the holder once they are held.
    wxSizer* GetButtonSizer() const;
    // Where a button of the strip begins, counted from the strip's start (not from where it stands).
    int GetButtonLeft(const wxWindow& button) const;

    // How many bitmap buttons of the sizer, shown or not, fit one after the other into the client
    // width; 0 without sizer items or when the first does not fit.
    std::uint64_t GetVisibleButtonCount() const;
    // The index, among the shown bitmap buttons, of the first one not left of the scroll position.
    std::uint64_t GetFirstVisibleButton() const;
    // Width 30; height the largest minimum height of the children.
    wxSize GetMinSize() const override;
    void AdjustScrollbars() override;
    // The buttons' layout too, in their holder, and the width the strip scrolls through.
    bool Layout() override;

private:
    void HideScrollbars();
    void OnWheel(wxMouseEvent& event);

    bool m_fittingWidth = false;  // in Layout, while the new width lays the strip out

    wxDECLARE_DYNAMIC_CLASS(TlCcToolsScroller);
    wxDECLARE_EVENT_TABLE();
};
