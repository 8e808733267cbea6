#include "ui/panels/about_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/utils.h>

#include "core/record/driver_version.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

// Lets wxWidgets create the panel from its class name, which requires the constructor without
// arguments.
wxIMPLEMENT_DYNAMIC_CLASS(AboutPanel, Base4Panels);

namespace {

constexpr std::uint64_t sc_languageVersionTextId = 0;  // "US - 129"
constexpr std::uint64_t sc_copyrightTextId = 659;
constexpr std::uint64_t sc_copyright2TextId = 660;
// The address rows come from the same text table as the notices, so the current language's text
// decides whether a notice acts as a link.
constexpr std::uint64_t sc_copyrightUrlTextId = 661;
constexpr std::uint64_t sc_copyright2UrlTextId = 662;
constexpr std::uint64_t sc_webConnectionTextId = 1490;  // "Web Connection"

// A notice naming the driver maker is the maker's own, which no translation may change.
constexpr const wchar_t sc_driverMakerName[] = L"TALMO";
// The %s takes sc_driverMakerYears, so the years can change without touching the sentence.
constexpr const wchar_t sc_driverMakerNotice[] = L"Copyright \u00a9 %s TALMO. All rights reserved.";
constexpr const wchar_t sc_driverMakerYears[] = L"2020-2026";

const wxColour sc_bandTop(41, 49, 72);
const wxColour sc_bandBottom(35, 35, 35);
const wxColour sc_linkColour(0, 102, 204, wxALPHA_OPAQUE);

// Gives wxLaunchDefaultBrowser, which also takes flags and returns a bool, the one-argument form
// that a launcher has here.
void LaunchDefaultBrowser(const wxString& url)
{
    wxLaunchDefaultBrowser(url);
}

// Returned by reference so that PdSetBrowserLauncher can replace the stored value. Being a
// function-local static, it is set up on first use, whatever the order in which other globals are
// initialised.
PdBrowserLauncher_t& BrowserLauncher()
{
    static PdBrowserLauncher_t s_launcher = &LaunchDefaultBrowser;
    return s_launcher;
}

void OpenInBrowser(const wxString& url)
{
    BrowserLauncher()(url);
}

// The notices' address rows hold the maker's texts: only a web address makes a link, so that a
// row that reads as a sentence never reaches the browser.
bool IsWebAddress(const wxString& text)
{
    return text.StartsWith("http://") || text.StartsWith("https://");
}

// The label's text where the label sits in the reference window.
void DrawLabel(wxDC* dc, wxWindow* label, wxWindow* reference)
{
    // Labels the layout did not provide are null and are skipped, so callers can pass their whole
    // list unchecked.
    if (dc == nullptr || label == nullptr)
        return;
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->SetFont(label->GetFont());
    dc->SetTextForeground(label->GetForegroundColour());
    dc->DrawText(label->GetLabel(), TlMapWindowPosition(label, reference));
}

// Clears the rectangle with the colour.
void Fill(wxDC& dc, const wxRect& area, const wxColour& colour)
{
    // Clear fills the clipping region, which confines it to the area. The region must be removed
    // afterwards, because a later SetClippingRegion would intersect with it.
    dc.SetClippingRegion(area);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    dc.DestroyClippingRegion();
}

constexpr Base4Panels::Description sc_description{"ABOUT"};

}  // namespace

AboutPanel::AboutPanel() : Base4Panels(sc_description) {}

PdBrowserLauncher_t PdSetBrowserLauncher(PdBrowserLauncher_t launcher)
{
    // Returns the previous launcher so that a caller can put it back later. Null selects the
    // default, so the stored launcher is never null.
    return std::exchange(BrowserLauncher(), launcher != nullptr ? launcher : &LaunchDefaultBrowser);
}

wxString PdMakePrinterWebAddress(const wxString& host)
{
    in6_addr address{};
    // inet_pton returns 1 just for a well-formed IPv6 literal. Such a host needs square brackets
    // in a URL, as its colons would otherwise read as the start of a port; names and IPv4 hosts
    // stay as they are.
    const bool ipv6 = inet_pton(AF_INET6, host.utf8_str().data(), &address) == 1;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + "/";
}

void AboutPanel::Initialize()
{
    Base4Panels::Initialize();
    m_imagePanel = FindInPanel<PdCcParentDrawnPanel>("ABOUT_IMG_ABOUT");
    m_logo = TlLoadImage(L"ABOUT_IMG_LOGO");
    m_version = FindInPanel<TlCcGenericStaticText>("ABOUT_LBL_VERSION");
    PdUiContext* app = GetUiContext();

    const wxString copyright = app != nullptr ? app->Localize(sc_copyrightTextId) : wxString();
    m_copyright = FindInPanel<TlCcGenericStaticText>("ABOUT_LBL_COPYRIGHT");
    // A notice without the maker's name is bound to its text id for localisation, while one with
    // the name is replaced by the fixed notice. Without a context the text is empty, lands in this
    // branch and leaves the label as the layout has it.
    if (copyright.Find(sc_driverMakerName) == wxNOT_FOUND) {
        if (app != nullptr)
            app->AutoLocalize(m_copyright, sc_copyrightTextId);
    } else {
        TlVerifiedSetLabel(m_copyright, wxString::Format(sc_driverMakerNotice, sc_driverMakerYears));
    }
    m_copyright2 = FindInPanel<TlCcGenericStaticText>("ABOUT_LBL_COPYRIGHT2");
    // An empty host name means there is no printer page to offer: the web label is then neither
    // looked up nor made a link.
    const wxString host = app != nullptr ? app->GetModel().GetHostData().GetEffectiveHostName() : wxString();
    if (app != nullptr) {
        app->AutoLocalize(m_copyright2, sc_copyright2TextId);
        if (!host.empty())
            m_webConnection = wxDynamicCast(app->AutoLocalize(FindInPanel<TlCcGenericStaticText>("ABOUT_LBL_HTTPENGINE"),
                                                              sc_webConnectionTextId),
                                            TlCcGenericStaticText);
        // The text id given here is the one ReLocalizeVersionString receives, so the language part
        // of the version row is looked up through the listener.
        app->BindLocalizationListener(
            PdNewMemberListener<LocalizationListener>(this, &AboutPanel::ReLocalizeVersionString), true,
            sc_languageVersionTextId);
    }

    // The custom painting depends on the logo. If it did not load, none of these handlers are
    // connected and the controls keep their normal drawing.
    if (m_logo.IsOk()) {
        if (m_imagePanel != nullptr) {
            // GTK sends erase events only to a window that asks for them.
            m_imagePanel->SetBackgroundStyle(wxBG_STYLE_ERASE);
            m_imagePanel->Bind(wxEVT_ERASE_BACKGROUND, &AboutPanel::OnEraseBackground, this);
        }
        for (wxWindow* label : {static_cast<wxWindow*>(m_copyright), static_cast<wxWindow*>(m_copyright2),
                                static_cast<wxWindow*>(m_webConnection)})
            if (label != nullptr)
                label->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::EatEvent, static_cast<Base4Panels*>(this));
        for (wxWindow* label : {static_cast<wxWindow*>(m_copyright), static_cast<wxWindow*>(m_copyright2),
                                static_cast<wxWindow*>(m_webConnection), static_cast<wxWindow*>(m_version)})
            ConnectPaintHandlers(label, &AboutPanel::OnPaintLabel, this);
    }

    // Decides on the link's look and handlers once, from the address in the current language;
    // BrowseText tests the address again at the click.
    if (app != nullptr && IsWebAddress(app->Localize(sc_copyrightUrlTextId)))
        MakeLink(m_copyright, &AboutPanel::OnBrowseCopyright);
    if (app != nullptr && IsWebAddress(app->Localize(sc_copyright2UrlTextId)))
        MakeLink(m_copyright2, &AboutPanel::OnBrowseCopyright2);
    if (!host.empty())
        MakeLink(m_webConnection, &AboutPanel::OnBrowseLink);

    if (m_version != nullptr && m_version->GetFont().IsOk()) {
        // GetFont returns a copy, so the lighter weight takes effect through SetFont.
        wxFont font = m_version->GetFont();
        font.SetWeight(wxFONTWEIGHT_LIGHT);
        m_version->SetFont(font);
    }
}

// Turns a label into a link: hand cursor while the mouse is over it, `click` on release of the
// left button, and the usual colour and underline. A null label is ignored.
void AboutPanel::MakeLink(wxWindow* label, void (AboutPanel::*click)(wxMouseEvent&))
{
    if (label == nullptr)
        return;
    label->Bind(wxEVT_ENTER_WINDOW, &AboutPanel::OnMouseDoHandCursor, this);
    label->Bind(wxEVT_LEAVE_WINDOW, &AboutPanel::OnMouseDoStandardCursor, this);
    label->Bind(wxEVT_LEFT_UP, click, this);
    label->SetForegroundColour(sc_linkColour);
    TlMakeWindowFontUnderline(label, true);
}

void AboutPanel::ReLocalizeVersionString(PdUiContext* app, std::uint64_t textId)
{
    // Starts from the bare version, which is also what shows when there is no context or no
    // language text. With the text "US - 129" the row ends in " / US - 129".
    wxString version = sc_pdDriverVersion;
    if (app != nullptr) {
        const wxString language = app->Localize(textId);
        if (!language.empty())
            version += " / " + language;
    }
    if (m_version == nullptr)
        return;
    // The minimum size is computed from the new text before the label is set, so that the longer
    // row has room on a single line.
    m_version->SetMinSize(m_version->CalcMinSizeSingleLine(version));
    TlVerifiedSetLabel(m_version, version);
}

const wxImage& AboutPanel::RescaleLogo(const wxSize& area)
{
    // Fits the width first, enlarging if needed, then shrinks both sides if the height is too
    // large. A 400x100 logo in an 800x150 area becomes 800x200 and then 600x150, so the
    // proportions hold apart from rounding down.
    int width = m_logo.GetWidth();
    int height = m_logo.GetHeight();
    if (width != area.x && width > 0) {
        const double ratio = static_cast<double>(area.x) / width;
        height = static_cast<int>(height * ratio);
        width = static_cast<int>(ratio * width);
    }
    if (height > area.y && height > 0) {
        const double ratio = static_cast<double>(area.y) / height;
        width = static_cast<int>(width * ratio);
        height = static_cast<int>(ratio * height);
    }
    const wxSize size(width, height);
    // Erase events come often and resampling is costly, so the last result is reused while the
    // target size stays the same.
    if (size == m_scaledSize)
        return m_scaledLogo;
    m_scaledSize = size;
    // At its original size the logo is copied, which spares it the resampling.
    if (size == m_logo.GetSize())
        m_scaledLogo = m_logo.Copy();
    else
        m_scaledLogo = TlResampleBicubic(m_logo, width, height);
    return m_scaledLogo;
}

void AboutPanel::OnEraseBackground(wxEraseEvent& event)
{
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (window == nullptr)
        return;
    // Declared before the buffered DC because that one copies its buffer to `client` in its
    // destructor, and locals are destroyed in reverse order.
    wxClientDC client(window);
    wxBufferedDC dc(&client, window->GetClientSize());
    const wxSize size = window->GetClientSize();

    // Stays 0 if one of the three labels is missing; the whole panel is then white, without a
    // logo.
    int band = 0;
    if (m_copyright != nullptr && m_version != nullptr && m_copyright2 != nullptr) {
        // The band ends one label height above the highest label. With labels 20 high at y 200,
        // 230 and 260 the candidates are 180, 210 and 240, so the band is 180. A negative result
        // becomes 0.
        band = std::numeric_limits<int>::max();
        for (const wxWindow* label : {static_cast<wxWindow*>(m_copyright), static_cast<wxWindow*>(m_version),
                                      static_cast<wxWindow*>(m_copyright2)})
            band = std::min(band, TlMapWindowPosition(label, window).y - label->GetSize().y);
        band = std::max(band, 0);
    }
    const wxImage& logo = RescaleLogo(wxSize(size.x, band));
    // An odd band gives its extra pixel to the lower part: 181 splits into 90 and 91.
    const int half = band / 2;
    Fill(dc, wxRect(0, 0, size.x, half), sc_bandTop);
    Fill(dc, wxRect(0, half, size.x, band - half), sc_bandBottom);
    if (logo.IsOk() && band > 0) {
        dc.SetClippingRegion(wxRect(0, 0, size.x, band));
        // Left-aligned and centred vertically: a logo 150 high in a band of 180 starts at y 15.
        dc.DrawBitmap(wxBitmap(logo), 0, (band - logo.GetHeight()) / 2, false);
        dc.DestroyClippingRegion();
    }
    // The white part takes what the band leaves. The lower bound of 0 avoids a negative height
    // when the window is shorter than the band.
    dc.SetClippingRegion(wxRect(0, band, size.x, std::max(size.y - band, 0)));
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Drawn while the clipping region still excludes the band, so no label text can run into it.
    for (wxWindow* label : {static_cast<wxWindow*>(m_copyright), static_cast<wxWindow*>(m_copyright2),
                            static_cast<wxWindow*>(m_webConnection), static_cast<wxWindow*>(m_version)})
        DrawLabel(&dc, label, window);
    dc.DestroyClippingRegion();
}

void AboutPanel::OnPaintLabel(wxPaintEvent& event)
{
    auto* label = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (label == nullptr)
        return;
    // Buffered, so the cleared background and the text reach the screen together and the label
    // does not flicker.
    wxBufferedPaintDC dc(label);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.Clear();
    if (m_imagePanel == nullptr)
        return;
    dc.SetFont(label->GetFont());
    dc.SetTextForeground(label->GetForegroundColour());
    dc.DrawText(label->GetLabel(), 0, 0);
}

void AboutPanel::OnMouseDoHandCursor(wxMouseEvent& event)
{
    auto* label = wxDynamicCast(event.GetEventObject(), wxWindow);
    // The cursor is set on the whole panel and not on the label, which is why leaving the label
    // has to restore it. An empty label gets no hand, matching BrowseText, which ignores clicks on
    // one.
    if (label != nullptr && !label->GetLabel().empty())
        SetCursor(wxCursor(wxCURSOR_HAND));
    event.Skip();
}

void AboutPanel::OnMouseDoStandardCursor(wxMouseEvent& event)
{
    SetCursor(*wxSTANDARD_CURSOR);
    event.Skip();
}

void AboutPanel::BrowseText(wxMouseEvent& event, std::uint64_t textId) const
{
    auto* label = wxDynamicCast(event.GetEventObject(), wxWindow);
    PdUiContext* app = GetUiContext();
    if (label != nullptr && app != nullptr && !label->GetLabel().empty()) {
        // Looked up at the click and not remembered from Initialize, so a language change since
        // then is respected.
        const wxString url = app->Localize(textId);
        if (IsWebAddress(url))
            OpenInBrowser(url);
    }
    event.Skip();
}

void AboutPanel::OnBrowseCopyright(wxMouseEvent& event)
{
    BrowseText(event, sc_copyrightUrlTextId);
}

void AboutPanel::OnBrowseCopyright2(wxMouseEvent& event)
{
    BrowseText(event, sc_copyright2UrlTextId);
}

void AboutPanel::OnBrowseLink(wxMouseEvent& event)
{
    // Skipped first, so that the early return below still lets the event continue to other
    // handlers.
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // Read again at the click, because the host name may differ from the one Initialize saw, or be
    // empty by now.
    const wxString host = app->GetModel().GetHostData().GetEffectiveHostName();
    if (!host.empty())
        OpenInBrowser(PdMakePrinterWebAddress(host));
}
