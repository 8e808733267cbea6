#pragma once
// The library's static text: ampersands show as they are, the minimum height is what the text needs
// wrapped at the current width, and another static text can follow its enabled and shown state.
// Its drawn sibling is a window of its own, so that it can be painted over and clicked.

#include <wx/font.h>
#include <wx/stattext.h>
// After the toolkit's static text, which it builds on.
#include <wx/generic/stattextg.h>
#include <wx/xrc/xmlres.h>

class TlCcStaticText : public wxStaticText {
public:
    TlCcStaticText();
    TlCcStaticText(wxWindow* parent, wxWindowID id, const wxString& label);

    using wxStaticText::SetLabel;

    // Shown literally: the toolkit gets every ampersand doubled. The text shown already changes
    // nothing (a relabel costs the toolkit a restyle).
    void SetLabel(const wxString& text) override;
    // The label as set; while a size event is handled, the toolkit's.
    wxString GetLabel() const override;
    // The label window follows the text's enabled and shown state; not owned.
    virtual void SetLabel(wxStaticText* label);
    wxStaticText* GetLabelWindow() const { return m_labelWindow; }
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;
    // The size of the text on one line in this control's font.
    wxSize CalcMinSizeSingleLine(const wxString& text) const;

private:
    // The height the text needs at a width, as last measured: measured again only when the
    // toolkit's label, the font or the width changed (or the theme did).
    struct Cell {
        bool valid = false;
        int width = 0;
        wxString label;
        wxFont font;
        int height = 0;
    };

    void OnSize(wxSizeEvent& event);
    void OnThemeChanged(wxSysColourChangedEvent& event);

    wxStaticText* m_labelWindow = nullptr;
    wxString m_labelAsSet;
    bool m_sizing = false;
    Cell m_cell;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TlCcStaticText);
};

// A label drawn by the library rather than the toolkit: GTK's own label has no window, so it gets
// neither paint nor mouse events, and a label that is painted by its panel or acts as a link must
// be this one. Layouts make it as "TlCcGenericStaticText" objects.
class TlCcGenericStaticText : public wxGenericStaticText {
public:
    TlCcGenericStaticText() = default;
    TlCcGenericStaticText(wxWindow* parent, wxWindowID id, const wxString& label);

    // The size of the text on one line in this control's font.
    wxSize CalcMinSizeSingleLine(const wxString& text) const;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TlCcGenericStaticText);
};

// Makes "TlCcGenericStaticText" objects of the layouts, as the object's subclass when it names one.
class TlCcGenericStaticTextXmlHandler : public wxXmlResourceHandler {
public:
    TlCcGenericStaticTextXmlHandler();
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcGenericStaticTextXmlHandler);
};
