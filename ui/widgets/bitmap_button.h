#pragma once
// The dialog's bitmap button. It paints itself into a memory bitmap (background by border style and
// pressed state, the bitmap of the state, an optional label placed by the alignment style, wrapped
// over several lines with the picture faded behind each line, and a dotted frame while it has the
// keyboard focus) and makes its clicks from its own mouse events and from Space and Enter. It can
// toggle a selected state, can be made to look selected for good, keeps every bitmap as it was
// handed in, and shows its tooltip once the mouse enters it.

#include <wx/anybutton.h>
#include <wx/button.h>
#include <wx/bmpbndl.h>
#include <wx/control.h>
#include <wx/xrc/xmlres.h>

#include <map>

class wxDC;

class TlCcBitmapButton : public wxControl {
public:
    // The button states a bitmap is handed in for, as wxWidgets' buttons name them.
    using State = wxAnyButton::State;

    // 0: bold while selected; 2: always bold; any other: the window font.
    enum GetDrawLabelFont_e { DrawLabelFont_BoldWhenSelected = 0, DrawLabelFont_Bold = 2 };

    TlCcBitmapButton();
    TlCcBitmapButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                     const wxValidator& validator = wxDefaultValidator, const wxString& name = wxButtonNameStr);
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmapBundle& bitmap, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxButtonNameStr);

    void SetBitmap(const wxBitmapBundle& bitmap) { DoSetBitmap(bitmap, wxAnyButton::State_Normal); }
    void SetBitmapLabel(const wxBitmapBundle& bitmap) { DoSetBitmap(bitmap, wxAnyButton::State_Normal); }
    void SetBitmapPressed(const wxBitmapBundle& bitmap) { DoSetBitmap(bitmap, wxAnyButton::State_Pressed); }
    void SetBitmapFocus(const wxBitmapBundle& bitmap) { DoSetBitmap(bitmap, wxAnyButton::State_Focused); }
    void SetBitmapCurrent(const wxBitmapBundle& bitmap) { DoSetBitmap(bitmap, wxAnyButton::State_Current); }
    void SetBitmapDisabled(const wxBitmapBundle& bitmap) { DoSetBitmap(bitmap, wxAnyButton::State_Disabled); }
    wxBitmap GetBitmap(State state = wxAnyButton::State_Normal) const { return DoGetBitmap(state); }

    void MakeIntoToggleButton(bool allowed) { m_toggleAllowed = allowed; }
    bool IsToggleAllowed() const { return m_toggleAllowed; }
    // Stores the state and repaints the whole button.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

    // Marks the button as labelled (a label once set stays) and drops wxBU_NOTEXT.
    void SetLabel(const wxString& label) override;
    bool Enable(bool enable = true) override;
    void SetWindowStyleFlag(long style) override;
    // Where the bitmap sits relative to the label, from the alignment style.
    wxDirection GetBitmapPosition() const { return m_bitmapPosition; }

    // Stored, not drawn; repaints only when alignment or text differ from the stored ones.
    virtual void SetDescriptionText(int alignment, const wxString& text);
    int GetDescriptionAlignment() const { return m_descriptionAlignment; }
    const wxString& GetDescriptionText() const { return m_descriptionText; }
    wxSize GetDescriptionLabelSize() const { return wxSize(0, 0); }

    // The bitmap of the state as it was handed in; one never handed in is taken from what the
    // button shows and kept as handed in.
    virtual wxBitmapBundle GetUnscaledBitmap(State state) const;
    // Hooks at the start and at the end of every paint.
    virtual void EnterDraw() {}
    virtual void ExitDraw() {}

    // Shows the pressed bitmap (the normal one when there is none) as normal, focus and hover
    // bitmap until UnEnforceSelectedState; each is idempotent.
    void EnforceSelectedState();
    void UnEnforceSelectedState();
    bool IsSelectedStateEnforced() const { return m_selectedLookEnforced; }

    wxFont GetDrawLabelFont(int kind) const;
    // (0, 0) without label; the label's multi-line extent in the window font, 10 pixels higher.
    wxSize GetLabelSize() const;
    // The label at (x, y) in the font given, or the label font of kind 0; nothing without a DC.
    void DrawLabel(wxDC* dc, int unused, int x, int y, const wxFont* font = nullptr) const;
    // The label wrapped to the button's client width, measured in the font of the kind; (0, 0) for
    // a null button.
    static wxSize GetMultiLinedLabelSize(const TlCcBitmapButton* button, int kind);
    // The height the paint draws the picture and, under it, the label in at the button's width:
    // on one line when the window's font fits it, else wrapped as bold text fits; measured in the
    // selected button's font, the taller one. 0 for a button with neither.
    int GetDrawnContentHeight() const;
    // The wrapped label in the rectangle, one line at its bottom, several centred, each line over
    // the picture faded two thirds of the way to the background colour.
    void DrawMultiLineLabel(wxDC* dc, int unused, int alignment, const wxRect& rect) const;

    const wxString& GetStoredToolTip() const { return m_toolTip; }

    // The theme's font and colours for a button given none of its own, asked of the toolkit once
    // and kept until the theme changes or the button moves to another parent: every device context
    // and every measure of the button asks for all three, and each answer is a style lookup.
    wxVisualAttributes GetDefaultAttributes() const override;
    bool Reparent(wxWindowBase* parent) override;

protected:
    wxSize DoGetBestSize() const override;
    // Flips the selected state of an enabled toggle button, then sends the click event.
    virtual void Click();
    virtual wxBitmap DoGetBitmap(State state) const;
    virtual void DoSetBitmap(const wxBitmapBundle& bitmap, State state);
    // Only stores the text; it becomes the native tooltip when the mouse enters.
    void DoSetToolTipText(const wxString& tip) override;

private:
    void Init();
    void UpdateTextPlacement();
    void OnPaint(wxPaintEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void Paint(wxDC& dc, const wxSize& size);
    void DrawLabelOf(wxDC& dc, const wxSize& size, long alignment, const wxSize& bitmap, bool enabled);
    // While the button has the keyboard focus.
    void DrawFocusFrame(wxDC& dc, bool enabled);
    bool IsPressedLook(const wxSize& size) const;
    void OnThemeChanged(wxSysColourChangedEvent& event);
    // A sibling whose kept theme answer is this button's too; null for none.
    const TlCcBitmapButton* FindThemeSibling() const;

    bool m_toggleAllowed = false;
    bool m_hasLabel = false;
    bool m_selectedLookEnforced = false;
    bool m_selected = false;
    wxBitmapBundle m_savedNormal, m_savedPressed, m_savedFocus, m_savedCurrent;
    // The normal picture greyed, made from it when a disabled state first asks (stale until then).
    mutable wxBitmap m_generatedDisabled;
    mutable bool m_generatedDisabledStale = false;
    int m_descriptionAlignment = 0;
    wxString m_descriptionText;
    mutable std::map<State, wxBitmapBundle> m_handedIn;
    wxString m_toolTip;

    // What the button shows per state, in place of a native button's bitmaps.
    wxBitmapBundle m_shown[wxAnyButton::State_Max];
    wxDirection m_bitmapPosition = wxALL;
    bool m_mouseDownInside = false;
    bool m_applyingToolTip = false;
    mutable wxVisualAttributes m_themeAttributes;
    mutable bool m_themeAttributesKnown = false;
    // With the kept answer: whether the button had no font or colours of its own then, the theme
    // changes counted then and the parent's own colours then (null where it had none).
    mutable bool m_themeAttributesPlain = false;
    mutable unsigned long m_themeGeneration = 0;
    mutable wxColour m_parentForeground;
    mutable wxColour m_parentBackground;

    wxDECLARE_DYNAMIC_CLASS(TlCcBitmapButton);
    wxDECLARE_EVENT_TABLE();
};

// Layout objects of class "TlCcBitmapButton": bitmap, selected (the pressed bitmap), focus and
// disabled bitmaps, style and size. PNG pictures are decoded when first drawn or asked for.
class TlCcBitmapButtonXmlHandler : public wxXmlResourceHandler {
public:
    TlCcBitmapButtonXmlHandler();
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    // The parameter's picture; a PNG file's is decoded when first drawn or asked for.
    wxBitmapBundle GetStatePicture(const wxString& param, const wxArtClient& client = wxART_OTHER);

    wxDECLARE_DYNAMIC_CLASS(TlCcBitmapButtonXmlHandler);
};
