#pragma once
// The "Version" page: the driver's logo on a two-tone band, the two copyright notices, the driver
// version with the version of the current text language, and, when the printer's address is known,
// a link to the printer's own web page. It binds no feature and offers no general-panel rows.

#include <cstdint>

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include "ui/panels/base4panels.h"

class PdCcParentDrawnPanel;
class TlCcGenericStaticText;
class wxDC;

// Opens an address in the default browser; its answer is ignored.
using PdBrowserLauncher_t = void (*)(const wxString& url);
// Makes `launcher` open every address the about panel's links open (null: the default browser
// again) and returns the one installed before.
PdBrowserLauncher_t PdSetBrowserLauncher(PdBrowserLauncher_t launcher);

// The address of the printer's web page: "http://", the host, "/", an IPv6 literal in brackets.
wxString PdMakePrinterWebAddress(const wxString& host);

class AboutPanel : public Base4Panels {
public:
    // Base name "ABOUT"; no rows.
    AboutPanel();

    // Finds the band and the labels, localises the notices and the version, and, when the logo
    // loads, draws the band and the labels itself; makes the link labels links.
    void Initialize() override;

    // "2.0.129", then " / " and the text of the id when the context gives a non-empty one.
    void ReLocalizeVersionString(PdUiContext* app, std::uint64_t textId);
    // The logo at the largest size that keeps its proportions within the area's width and height;
    // made again only when that size changes.
    const wxImage& RescaleLogo(const wxSize& area);

    void OnEraseBackground(wxEraseEvent& event);
    void OnPaintLabel(wxPaintEvent& event);
    void OnMouseDoHandCursor(wxMouseEvent& event);
    void OnMouseDoStandardCursor(wxMouseEvent& event);
    void OnBrowseCopyright(wxMouseEvent& event);
    void OnBrowseCopyright2(wxMouseEvent& event);
    void OnBrowseLink(wxMouseEvent& event);

private:
    // Opens the text of the id when the clicked label shows a text.
    void BrowseText(wxMouseEvent& event, std::uint64_t textId) const;
    void MakeLink(wxWindow* label, void (AboutPanel::*click)(wxMouseEvent&));

    PdCcParentDrawnPanel* m_imagePanel = nullptr;
    // Drawn labels: the band's painting and the links need windows of their own.
    TlCcGenericStaticText* m_version = nullptr;
    TlCcGenericStaticText* m_copyright = nullptr;
    TlCcGenericStaticText* m_copyright2 = nullptr;
    TlCcGenericStaticText* m_webConnection = nullptr;
    wxImage m_logo;
    wxSize m_scaledSize{0, 0};
    wxImage m_scaledLogo;

    wxDECLARE_DYNAMIC_CLASS(AboutPanel);
};
