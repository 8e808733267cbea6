#include "ui/panels/about_panel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gdk/gdk.h>
#include <wx/image.h>

#include "core/localization/localization.h"
#include "ui/app/about_resources.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

namespace {

// The built-in texts, with some rows replaced; an empty replacement makes the row empty.
class ReplacedTexts : public PdLocalizationSource {
public:
    explicit ReplacedTexts(std::map<unsigned long, std::string> rows)
        : m_rows(std::move(rows)), m_previous(PdInstallLocalizationSource(this))
    {
    }
    ~ReplacedTexts() override { PdInstallLocalizationSource(m_previous); }
    ReplacedTexts(const ReplacedTexts&) = delete;
    ReplacedTexts& operator=(const ReplacedTexts&) = delete;

    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        const auto row = m_rows.find(textId);
        if (row != m_rows.end())
            return row->second;
        return m_previous != nullptr ? m_previous->LocalizeFeature(language, textId) : std::string();
    }
    PdLanguage_e GetAutoDetectedLanguage() const override
    {
        return m_previous != nullptr ? m_previous->GetAutoDetectedLanguage() : static_cast<PdLanguage_e>(0);
    }

private:
    std::map<unsigned long, std::string> m_rows;
    const PdLocalizationSource* m_previous;
};

std::vector<wxString>& OpenedAddresses()
{
    static std::vector<wxString> s_opened;
    return s_opened;
}

// The panel shows the hand over a link.
bool ShowsHand(const wxWindow& panel)
{
    const wxCursor cursor = panel.GetCursor();
    return cursor.IsOk() && gdk_cursor_get_cursor_type(cursor.GetCursor()) == GDK_HAND2;
}

void RecordAddress(const wxString& url)
{
    OpenedAddresses().push_back(url);
}

class AboutPanelTest : public LayoutPanelTest {
protected:
    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        // Once per program, as at start-up.
        static const bool s_aboutResources = (InitAboutResources(), true);
        static_cast<void>(s_aboutResources);
        OpenedAddresses().clear();
        m_previousLauncher = PdSetBrowserLauncher(&RecordAddress);
    }
    void TearDown() override
    {
        PdSetBrowserLauncher(m_previousLauncher);
        LayoutPanelTest::TearDown();
        Model().GetHostData().SetHostName(wxString());
        Model().SetLanguage(PdLanguage_USEnglish);
    }

    AboutPanel* Panel() { return MakePanel<AboutPanel>("AboutPanel"); }
    static TlCcGenericStaticText* Label(AboutPanel& panel, const char* name)
    {
        return panel.FindInPanel<TlCcGenericStaticText>(name);
    }
    // A mouse event of the type as the label would send it.
    static void Mouse(wxWindow* label, wxEventType type)
    {
        wxMouseEvent event(type);
        event.SetEventObject(label);
        label->GetEventHandler()->ProcessEvent(event);
    }

private:
    PdBrowserLauncher_t m_previousLauncher = nullptr;
};

}  // namespace

// The version is the build's, followed by the version of the text language when there is one.
TEST_F(AboutPanelTest, TheVersionLabelShowsTheDriverAndTheLanguageVersion)
{
    {
        AboutPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetPanelBaseName(), "ABOUT");
        EXPECT_EQ(Label(*panel, "ABOUT_LBL_VERSION")->GetLabel(), "2.0.129 / US - 129");
        EXPECT_EQ(Label(*panel, "ABOUT_LBL_VERSION")->GetFont().GetWeight(), wxFONTWEIGHT_LIGHT);
        CustomGeneralPanelControlDatas_t offers;
        panel->GetShownFeatures(offers, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel) |
                                            PrepareFeatureFlag_OwnPanel);
        EXPECT_TRUE(offers.empty());
    }
    m_frame = MakeTestFrame();
    m_frame->SetClientSize(756, 650);
    const ReplacedTexts texts({{0, ""}});
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label(*panel, "ABOUT_LBL_VERSION")->GetLabel(), "2.0.129");
}

// The logo keeps its proportions within the width, then the height, each product truncated; a size
// asked for again is the image made before.
TEST_F(AboutPanelTest, TheLogoScalesWithinTheAreaAndIsMadeOncePerSize)
{
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const wxImage logo = TlLoadImage(L"ABOUT_IMG_LOGO");
    ASSERT_TRUE(logo.IsOk());
    ASSERT_EQ(logo.GetSize(), wxSize(818, 458));
    const struct {
        wxSize area;
        wxSize scaled;
    } cases[] = {
        {{409, 300}, {409, 229}},
        {{818, 200}, {357, 200}},
        {{600, 200}, {358, 199}},
        {{818, 458}, {818, 458}},
    };
    for (const auto& entry : cases) {
        const wxImage scaled = panel->RescaleLogo(entry.area);
        EXPECT_EQ(scaled.GetSize(), entry.scaled) << entry.area.x << " x " << entry.area.y;
        EXPECT_TRUE(panel->RescaleLogo(entry.area).IsSameAs(scaled)) << "made again for the same size";
    }
    const wxImage& unscaled = panel->RescaleLogo(wxSize(818, 458));
    EXPECT_EQ(0, memcmp(unscaled.GetData(), logo.GetData(), 818 * 458 * 3)) << "the logo is not the resource's";
}

// The band above the labels is two-tone, the logo sits at its left, and below it the page is white.
TEST_F(AboutPanelTest, TheBandIsTwoToneAboveAWhitePage)
{
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* image = panel->FindInPanel<PdCcParentDrawnPanel>("ABOUT_IMG_ABOUT");
    ASSERT_NE(image, nullptr);
    m_frame->Show();
    // The labels sit at the bottom of the panel: the band grows with the frame's height, pixel for
    // pixel, so the frame is sized for a band of 41 pixels.
    const auto band = [&] {
        m_frame->Layout();
        int top = std::numeric_limits<int>::max();
        for (const char* name : {"ABOUT_LBL_COPYRIGHT", "ABOUT_LBL_VERSION", "ABOUT_LBL_COPYRIGHT2"}) {
            wxWindow* label = Label(*panel, name);
            top = std::min(top, TlMapWindowPosition(label, image).y - label->GetSize().y);
        }
        return top;
    };
    const wxSize client = m_frame->GetClientSize();
    m_frame->SetClientSize(client.x, client.y + 41 - band());
    ASSERT_EQ(band(), 41);
    image->Refresh();
    const std::string path = PdSaveScreenshot(image, "about_band");
    ASSERT_FALSE(path.empty());
    wxImage shot(path, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    const int right = shot.GetWidth() - 3;  // right of the logo, which is narrow at this height
    const auto pixel = [&](int y) { return wxColour(shot.GetRed(right, y), shot.GetGreen(right, y), shot.GetBlue(right, y)); };
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(pixel(y), wxColour(41, 49, 72)) << y;
    for (int y = 20; y < 41; ++y)
        EXPECT_EQ(pixel(y), wxColour(35, 35, 35)) << y;
    for (int y : {41, 42, shot.GetHeight() - 1})
        EXPECT_EQ(pixel(y), *wxWHITE) << y;
    // The logo is drawn at the left of the band, over its colours.
    bool logoSeen = false;
    for (int x = 0; x < 20 && !logoSeen; ++x)
        logoSeen = wxColour(shot.GetRed(x, 30), shot.GetGreen(x, 30), shot.GetBlue(x, 30)) != wxColour(35, 35, 35);
    EXPECT_TRUE(logoSeen);
}

// The web-connection label is the printer's link when its address is known: an IPv6 literal goes
// in brackets.
TEST_F(AboutPanelTest, TheWebConnectionLinkOpensThePrintersPage)
{
    const struct {
        const char* host;
        const char* address;
    } cases[] = {
        {"192.0.2.7", "http://192.0.2.7/"},
        {"fe80::1", "http://[fe80::1]/"},
        {"printer.example", "http://printer.example/"},
    };
    for (const auto& entry : cases) {
        m_frame = MakeTestFrame();
        m_frame->SetClientSize(756, 650);
        Model().GetHostData().SetHostName(entry.host);
        OpenedAddresses().clear();
        AboutPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        TlCcGenericStaticText* link = Label(*panel, "ABOUT_LBL_HTTPENGINE");
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetLabel(), "Web Connection");
        EXPECT_EQ(link->GetForegroundColour(), wxColour(0, 102, 204));
        EXPECT_TRUE(link->GetFont().GetUnderlined());
        Mouse(link, wxEVT_ENTER_WINDOW);
        EXPECT_TRUE(ShowsHand(*panel)) << entry.host;
        Mouse(link, wxEVT_LEAVE_WINDOW);
        EXPECT_FALSE(ShowsHand(*panel)) << entry.host;
        Mouse(link, wxEVT_LEFT_UP);
        EXPECT_EQ(OpenedAddresses(), std::vector<wxString>{entry.address}) << entry.host;
    }
}

// The link is a window of its own: the real pointer over it shows the hand, and a real click opens
// the printer's page.
TEST_F(AboutPanelTest, TheRealPointerOverTheLinkShowsTheHandAndAClickOpensThePage)
{
    Model().GetHostData().SetHostName("192.0.2.7");
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    m_frame->Show();
    TlCcGenericStaticText* link = Label(*panel, "ABOUT_LBL_HTTPENGINE");
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(YieldUntil([link] { return link->IsShownOnScreen() && link->GetSize().x > 0; }));
    MovePointerTo(link);
    EXPECT_TRUE(YieldUntil([panel] { return ShowsHand(*panel); }));
    ClickLeft();
    EXPECT_TRUE(YieldUntil([] { return !OpenedAddresses().empty(); }));
    EXPECT_EQ(OpenedAddresses(), std::vector<wxString>{"http://192.0.2.7/"});
    MovePointerTo(Label(*panel, "ABOUT_LBL_VERSION"));
    EXPECT_TRUE(YieldUntil([panel] { return !ShowsHand(*panel); }));
}

// Without an address the label stays empty and is no link; the notices' address rows as built (a
// sentence, and an empty row) make no link either: neither a hand cursor nor a browser.
TEST_F(AboutPanelTest, NoAddressAndAnEmptyTextMakeNoLink)
{
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    TlCcGenericStaticText* web = Label(*panel, "ABOUT_LBL_HTTPENGINE");
    TlCcGenericStaticText* first = Label(*panel, "ABOUT_LBL_COPYRIGHT");
    TlCcGenericStaticText* second = Label(*panel, "ABOUT_LBL_COPYRIGHT2");
    ASSERT_NE(web, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(web->GetLabel(), "");
    EXPECT_FALSE(m_app->Localize(661).empty());
    EXPECT_TRUE(m_app->Localize(662).empty());
    EXPECT_FALSE(second->GetLabel().empty());
    for (wxWindow* label : {static_cast<wxWindow*>(web), static_cast<wxWindow*>(first), static_cast<wxWindow*>(second)}) {
        EXPECT_NE(label->GetForegroundColour(), wxColour(0, 102, 204)) << label->GetName();
        Mouse(label, wxEVT_ENTER_WINDOW);
        EXPECT_FALSE(ShowsHand(*panel)) << label->GetName();
        Mouse(label, wxEVT_LEFT_UP);
    }
    EXPECT_TRUE(OpenedAddresses().empty());
}

// A copyright notice without the driver maker's name follows the language, and is a link to the
// address of text 661 (662 for the second notice) when that is a web address; a notice with the
// name is the maker's fixed one.
TEST_F(AboutPanelTest, TheCopyrightNoticeFollowsTheLanguageUnlessItIsTheMakersOwn)
{
    {
        const ReplacedTexts texts({{661, "https://driver.example/"}, {662, "http://printer-maker.example/"}});
        AboutPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        TlCcGenericStaticText* copyright = Label(*panel, "ABOUT_LBL_COPYRIGHT");
        const wxString english = copyright->GetLabel();
        EXPECT_EQ(english, m_app->Localize(659));
        EXPECT_EQ(copyright->GetForegroundColour(), wxColour(0, 102, 204));
        Mouse(copyright, wxEVT_LEFT_UP);
        Mouse(Label(*panel, "ABOUT_LBL_COPYRIGHT2"), wxEVT_LEFT_UP);
        EXPECT_EQ(OpenedAddresses(),
                  (std::vector<wxString>{"https://driver.example/", "http://printer-maker.example/"}));
        Model().SetLanguage(PdLanguage_German);
        EXPECT_EQ(copyright->GetLabel(), m_app->Localize(659));
        EXPECT_EQ(Label(*panel, "ABOUT_LBL_VERSION")->GetLabel(), "2.0.129 / " + m_app->Localize(0));
        Model().SetLanguage(PdLanguage_USEnglish);
    }
    m_frame = MakeTestFrame();
    m_frame->SetClientSize(756, 650);
    const ReplacedTexts texts({{659, "Copyright TALMO"}});
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    TlCcGenericStaticText* copyright = Label(*panel, "ABOUT_LBL_COPYRIGHT");
    const wxString fixed = copyright->GetLabel();
    EXPECT_NE(fixed, "Copyright TALMO");
    EXPECT_NE(fixed.Find("TALMO"), wxNOT_FOUND);
    Model().SetLanguage(PdLanguage_German);
    EXPECT_EQ(copyright->GetLabel(), fixed);
}

// What the page looks like with a printer address known.
TEST_F(AboutPanelTest, ScreenshotOfTheVersionPage)
{
    Model().GetHostData().SetHostName("192.0.2.7");
    AboutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    m_frame->Show();
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "about_panel").empty());
}
