// The tab previews drawn into memory bitmaps under a real X server: which tab lies on top in which
// colour, the shadow and the background, the click tolerance, the enlarged nose with its text turned,
// stacked, converted and spaced as the tab font and orientation ask, and the white picture of
// settings that show nothing. Both previews are also drawn into a window and kept as a picture.

#include "ui/controls/tab_previews.h"

#include "core/definitions/page_size_table.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"
#include "util/base/value_helpers.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned int sc_unit = 100;  // hundredths of a millimetre

// A white picture drawn into through a memory dc, read back pixel by pixel.
class Canvas {
public:
    Canvas(int width, int height) : m_bitmap(width, height, 24), m_dc(std::make_unique<wxMemoryDC>(m_bitmap))
    {
        m_dc->SetBackground(*wxBLUE_BRUSH);  // the previews must clear it themselves
        m_dc->Clear();
    }
    wxMemoryDC& Dc() { return *m_dc; }
    wxColour At(int x, int y)
    {
        m_dc->SelectObject(wxNullBitmap);
        const wxImage image = m_bitmap.ConvertToImage();
        m_dc->SelectObject(m_bitmap);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    bool IsAllWhite()
    {
        m_dc->SelectObject(wxNullBitmap);
        const wxImage image = m_bitmap.ConvertToImage();
        m_dc->SelectObject(m_bitmap);
        const unsigned char* data = image.GetData();
        for (long k = 0; k < long{image.GetWidth()} * image.GetHeight() * 3; ++k)
            if (data[k] != 255)
                return false;
        return true;
    }

private:
    wxBitmap m_bitmap;
    std::unique_ptr<wxMemoryDC> m_dc;
};

// Colours compare in their CSS form, which a failure prints.
std::string Css(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str().data();
}

wxPoint NoseCentre(const ScaledTabPolygon& outline)
{
    const ScaledTabPolygon::Points_t& p = outline.GetPoints();
    return wxPoint((p[2].x + p[3].x) / 2, (p[4].y + p[3].y) / 2);
}

class TabPreviewsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartGui()); }
};

TEST_F(TabPreviewsTest, TheGenericPreviewDrawsTheFirstTabOnTopAndEachWithItsShadow)
{
    const wxSize size(300, 200);
    Canvas canvas(size.x, size.y);
    // Five tabs of 100 mm overlap; the second is selected.
    DrawTabGenericPreview(canvas.Dc(), size, *wxNORMAL_FONT, PdPageSize_OVA4Tab1, sc_unit, 1000, 1000, 10000, 5, 2);
    const std::vector<TabGenericPreviewTab> tabs =
        LayOutTabGenericPreview(size.x, size.y, PdPageSize_OVA4Tab1, sc_unit, 1000, 1000, 10000, 5, 2);
    ASSERT_EQ(tabs.size(), 5u);
    // Tab 1 (colour 0) overlaps tab 2 (pulled out, colour 1) and lies above it.
    const TabGenericPreviewTab& first = tabs[4];
    const TabGenericPreviewTab& second = tabs[3];
    ASSERT_EQ(first.tabNumber, 1u);
    ASSERT_EQ(second.colorIndex, 1u);
    const ScaledTabPolygon::Points_t& a = first.outline.GetPoints();
    const ScaledTabPolygon::Points_t& b = second.outline.GetPoints();
    ASSERT_LT(b[4].y, a[3].y) << "the noses overlap";
    EXPECT_EQ(Css(canvas.At(a[2].x + 3, (b[4].y + a[3].y) / 2)), Css(GetTabPaperColour(0))) << "tab 1 on top";
    // Where only the pulled-out part of tab 2 lies, its own colour.
    EXPECT_EQ(Css(canvas.At(b[3].x - 2, (b[4].y + a[3].y) / 2)), Css(GetTabPaperColour(1)));
    EXPECT_EQ(GetTabPaperColour(1), wxColour(253, 255, 0));
    // The last tab, colour 4, below every other; its nose's lower part right of the pulled-out
    // tab's body is its own.
    const ScaledTabPolygon::Points_t& last = tabs[0].outline.GetPoints();
    ASSERT_LT(b[1].x, last[3].x - 2);
    EXPECT_EQ(Css(canvas.At(last[3].x - 2, last[3].y - 3)), Css(GetTabPaperColour(4)));
    // The shadow one pixel right of the last tab's nose, the background beyond it.
    EXPECT_EQ(Css(canvas.At(last[3].x + 1, (last[4].y + last[3].y) / 2)), Css(*wxLIGHT_GREY));
    EXPECT_EQ(Css(canvas.At(size.x - 2, size.y / 2)), Css(*wxWHITE));
    EXPECT_EQ(Css(canvas.At(last[3].x, (last[4].y + last[3].y) / 2)), Css(*wxBLACK)) << "the outline";

    // Without a valid font, or of a page that is no tab paper, only the cleared background.
    Canvas empty(size.x, size.y);
    DrawTabGenericPreview(empty.Dc(), size, wxNullFont, PdPageSize_OVA4Tab1, sc_unit, 1000, 1000, 10000, 5, 2);
    EXPECT_TRUE(empty.IsAllWhite());
    Canvas plain(size.x, size.y);
    DrawTabGenericPreview(plain.Dc(), size, *wxNORMAL_FONT, PdPageSize_A4, sc_unit, 1000, 1000, 10000, 5, 2);
    EXPECT_TRUE(plain.IsAllWhite());
}

TEST_F(TabPreviewsTest, TheGenericHitTestAllowsTheDoubleClickDistance)
{
    const wxSize size(300, 200);
    const std::vector<TabGenericPreviewTab> tabs =
        LayOutTabGenericPreview(size.x, size.y, PdPageSize_OVLetterTab, sc_unit, 1000, 1000, 5000, 5, 0);
    ASSERT_EQ(tabs.size(), 5u);
    const int tolerance = std::max(2, wxSystemSettings::GetMetric(wxSYS_DCLICK_X));
    const TabGenericPreviewTab& third = tabs[2];
    ASSERT_EQ(third.tabNumber, 3u);
    const wxPoint centre = NoseCentre(third.outline);
    // The hit test widens the nose by half its width: its right edge is that of the pulled-out tab.
    const int half = TlRound<int>(6350 * third.outline.GetScaleX());  // half of the 12.7 mm nose
    const int right = third.outline.GetPoints()[3].x + half;
    const auto hit = [&](int x, int y) {
        return GetTabGenericPreviewTabHitIndex(size, PdPageSize_OVLetterTab, sc_unit, 1000, 1000, 5000, 5,
                                               wxPoint(x, y), 0);
    };
    EXPECT_EQ(hit(centre.x, centre.y), 3u);
    EXPECT_EQ(hit(right + tolerance - 1, centre.y), 3u);
    EXPECT_EQ(hit(right + tolerance + 2, centre.y), 0u);
    EXPECT_EQ(hit(third.outline.GetPoints()[2].x - tolerance - 2, centre.y), 0u) << "the body";
}

TEST_F(TabPreviewsTest, LinesEndAtRunsOfLineBreaks)
{
    const struct {
        const char* text;
        std::vector<wxString> lines;
    } cases[] = {
        {"A\n", {"A", ""}},
        {"A\n\nB", {"A", "B"}},
        {"A\r\nB\rC", {"A", "B", "C"}},
        {"\nA", {"A"}},
        {"", {}},
        {"\r\n", {""}},
        {"one line", {"one line"}},
    };
    for (const auto& c : cases) {
        std::vector<wxString> lines = {"left over"};
        EXPECT_EQ(GetLines(c.text, lines), c.lines.size()) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST_F(TabPreviewsTest, FontPixelsAreAtLeastOneAndNever70)
{
    // 1 pt = 25400 / 72 micrometres; at 0.01 pixels per micrometre 19.85 pt give 70.03 pixels.
    EXPECT_EQ(GetTabPreviewFontPixels(19.85, 1000, 0.01), 71);
    EXPECT_EQ(GetTabPreviewFontPixels(19.70, 1000, 0.01), 69);
    EXPECT_EQ(GetTabPreviewFontPixels(20.20, 1000, 0.01), 71);
    EXPECT_EQ(GetTabPreviewFontPixels(0.1, 1000, 0.01), 1);
    // The unit: in hundredths of a millimetre a pixel is ten times as many units' worth.
    EXPECT_EQ(GetTabPreviewFontPixels(19.85, 100, 0.1), 71);
}

// The nose of an A4 tab (12.7 mm) in a preview 112 pixels high shown for a tab of 10 mm: 100 pixels
// for the tab height, 127 for the nose.
struct TextPreview {
    wxRect rect{0, 0, 200, 112};
    std::uint8_t orientation = 2, position = 1;
    PdPageSize_e pageSize = PdPageSize_OVA4Tab1;
    std::uint32_t tabHeight = 1000;
    std::int32_t textPosition = 0;
    double lineSpacing = 1.0;
    double fontSize = 10;
    const char* fontName = "ArialMT";
    wxString text = "Tab";
    DrawOrientationAndPositionPreviewMode_e mode = DrawOrientationAndPositionPreviewMode_Tab;

    TabTextPreviewDrawn Draw(Canvas& canvas) const
    {
        return DrawOrientationAndPositionPreview(canvas.Dc(), rect, orientation, position, pageSize, sc_unit,
                                                 tabHeight, textPosition, lineSpacing, 0, 0, fontSize, fontName,
                                                 *wxBLACK, text, mode);
    }
};

TEST_F(TabPreviewsTest, ThePreviewDrawsAt71PixelsWhatComputesTo70)
{
    TextPreview preview;
    Canvas canvas(200, 112);
    preview.fontSize = 19.85;  // at 0.1 pixels per hundredth of a millimetre
    EXPECT_EQ(preview.Draw(canvas).fontPixels, 71);
    preview.fontSize = 0.1;
    EXPECT_EQ(preview.Draw(canvas).fontPixels, 1);
    preview.fontSize = 10;
    EXPECT_EQ(preview.Draw(canvas).fontPixels, 35);
}

TEST_F(TabPreviewsTest, TheTextPreviewDrawsTheNoseOnItsPaper)
{
    TextPreview preview;
    preview.text = "";
    Canvas canvas(200, 112);
    const TabTextPreviewDrawn drawn = preview.Draw(canvas);
    ASSERT_TRUE(drawn.sheet);
    EXPECT_EQ(drawn.nose, wxRect(wxPoint(6, 6), wxPoint(133, 106)));
    EXPECT_EQ(Css(canvas.At(70, 56)), Css(GetTabPaperColour(0))) << "inside the nose";
    EXPECT_EQ(Css(canvas.At(2, 56)), Css(GetTabPaperColour(0))) << "the sheet's edge";
    EXPECT_EQ(Css(canvas.At(133, 56)), Css(*wxBLACK)) << "the nose's right edge";
    EXPECT_EQ(Css(canvas.At(180, 56)), Css(*wxWHITE));

    // A nose wider than the preview is fitted to its width, the height following.
    preview.rect = wxRect(0, 0, 100, 112);
    Canvas narrow(100, 112);
    const TabTextPreviewDrawn fitted = preview.Draw(narrow);
    EXPECT_EQ(fitted.nose.GetWidth() - 1, 88);
    EXPECT_EQ(fitted.nose.GetHeight() - 1, TlRound<int>(1000 * 88.0 / 1270));

    // The body mode draws only the sheet's edge.
    preview.rect = wxRect(0, 0, 200, 112);
    preview.mode = DrawOrientationAndPositionPreviewMode_Body;
    preview.text = "Tab";
    Canvas body(200, 112);
    const TabTextPreviewDrawn edge = preview.Draw(body);
    EXPECT_TRUE(edge.sheet);
    EXPECT_EQ(edge.fontPixels, 0);
    EXPECT_EQ(Css(body.At(70, 56)), Css(*wxWHITE));
    EXPECT_EQ(Css(body.At(2, 56)), Css(GetTabPaperColour(0)));
}

TEST_F(TabPreviewsTest, SettingsThatShowNoTabLeaveTheBackgroundWhite)
{
    const struct {
        const char* what;
        PdPageSize_e pageSize;
        double fontSize;
        std::uint32_t tabHeight;
        const char* fontName;
    } cases[] = {
        {"not tab paper", PdPageSize_A4, 10, 1000, "ArialMT"},
        {"font size 0", PdPageSize_OVA4Tab1, 0, 1000, "ArialMT"},
        {"tab height 0", PdPageSize_OVA4Tab1, 10, 0, "ArialMT"},
        {"no font name", PdPageSize_OVA4Tab1, 10, 1000, nullptr},
    };
    for (const auto& c : cases) {
        TextPreview preview;
        preview.pageSize = c.pageSize;
        preview.fontSize = c.fontSize;
        preview.tabHeight = c.tabHeight;
        preview.fontName = c.fontName;
        Canvas canvas(200, 112);
        EXPECT_FALSE(preview.Draw(canvas).sheet) << c.what;
        EXPECT_TRUE(canvas.IsAllWhite()) << c.what;
    }
}

TEST_F(TabPreviewsTest, TheTextIsTurnedOrStackedByOrientation)
{
    const struct {
        std::uint8_t orientation;
        double angle;
        bool stacked;
    } cases[] = {{0, 270, false}, {1, 90, false}, {2, 0, false}, {3, 0, true}};
    for (const auto& c : cases) {
        TextPreview preview;
        preview.orientation = c.orientation;
        preview.text = "abcdef\nghijkl";
        Canvas canvas(200, 112);
        const TabTextPreviewDrawn drawn = preview.Draw(canvas);
        ASSERT_EQ(drawn.origins.size(), 2u) << int{c.orientation};
        EXPECT_EQ(drawn.angle, c.angle) << int{c.orientation};
        EXPECT_EQ(drawn.stacked, c.stacked) << int{c.orientation};
        const wxPoint step = drawn.origins[1] - drawn.origins[0];
        // Lines advance to the left for orientation 0, to the right for 1 and 3, downwards for 2.
        switch (c.orientation) {
        case 0: EXPECT_EQ(step.x, -drawn.extents[0].x); break;
        case 2: EXPECT_EQ(step.y, drawn.extents[0].y); break;
        default: EXPECT_EQ(step.x, drawn.extents[0].x) << int{c.orientation}; break;
        }
        if (c.stacked) {
            // Stacked upright: a column of characters, taller than wide.
            EXPECT_GT(drawn.extents[0].y, drawn.extents[0].x);
        } else if (c.orientation != 2) {
            // Turned: the line's length runs along the nose's height.
            EXPECT_GT(drawn.extents[0].y, drawn.extents[0].x);
        }
    }
}

TEST_F(TabPreviewsTest, LinesAreSpacedByTheFactorAndPlacedByPosition)
{
    TextPreview preview;
    preview.text = "A\nB\nC";
    preview.lineSpacing = 1.5;
    Canvas canvas(200, 112);
    const TabTextPreviewDrawn drawn = preview.Draw(canvas);
    ASSERT_EQ(drawn.origins.size(), 3u);
    const int step = TlRound<int>(drawn.extents[0].y * 1.5);
    EXPECT_EQ(drawn.origins[1].y - drawn.origins[0].y, step);
    EXPECT_EQ(drawn.origins[2].y - drawn.origins[1].y, step);
    // Centred: the block of three lines lies in the middle of the nose.
    const int block = 2 * step + drawn.extents[2].y;
    EXPECT_EQ(drawn.origins[0].y, (drawn.nose.GetBottom() + drawn.nose.GetTop() - block) / 2);
    // Top and bottom.
    preview.position = 0;
    EXPECT_EQ(preview.Draw(canvas).origins[0].y, drawn.nose.GetTop());
    preview.position = 2;
    EXPECT_EQ(preview.Draw(canvas).origins[0].y, drawn.nose.GetBottom() - block);
    // The text position shifts the lines sideways in tab units: 1 mm is 10 pixels here.
    preview.position = 1;
    preview.textPosition = 100;
    EXPECT_EQ(preview.Draw(canvas).origins[0].x, drawn.origins[0].x + 10);
    // An empty line is drawn as a blank.
    preview.text = "A\n";
    EXPECT_EQ(preview.Draw(canvas).lines, (std::vector<wxString>{"A", " "}));
}

TEST_F(TabPreviewsTest, SingleByteFontsDrawTheTextAsTheirIso8859Form)
{
    const wxString japanese = wxString::FromUTF8("\xE6\x97\xA5\xE6\x9C\xAC");  // two CJK characters
    const wxString accented = wxString::FromUTF8("\xC3\x84pfel");
    TextPreview preview;
    Canvas canvas(200, 112);
    preview.text = accented;
    EXPECT_EQ(preview.Draw(canvas).lines.front(), accented) << "ISO 8859-1 has the character";
    preview.text = japanese;
    // Beyond ISO 8859-1 the UTF-8 bytes go to the printer unchanged, and it reads them one by one.
    EXPECT_EQ(preview.Draw(canvas).lines.front(), wxString("\xE6\x97\xA5\xE6\x9C\xAC", wxConvISO8859_1));
    preview.fontName = "GothicBBB-Medium";
    EXPECT_EQ(preview.Draw(canvas).lines.front(), japanese);
}

TEST_F(TabPreviewsTest, TheJapaneseFontsDrawWithTheJapaneseFaces)
{
    TextPreview preview;
    Canvas canvas(200, 112);
    const struct {
        const char* fontName;
        const char* face;
        const char* family;  // what the font configuration makes of the face
    } cases[] = {
        {"Ryumin-Light", "\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E\xE6\x98\x8E\xE6\x9C\x9D Pro W3",
         "Noto Serif CJK JP"},
        {"GothicBBB-Medium", "\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E\xE8\xA7\x92\xE3\x82\xB4 Pro W3",
         "Noto Sans CJK JP"},
        {"ArialMT", "Arial", nullptr},
        {"TimesNewRomanPSMT", "Times New Roman", nullptr},
    };
    for (const auto& c : cases) {
        preview.fontName = c.fontName;
        EXPECT_EQ(preview.Draw(canvas).faceName, wxString::FromUTF8(c.face)) << c.fontName;
        if (c.family == nullptr)
            continue;
        PangoFontMap* const map = pango_cairo_font_map_get_default();
        PangoContext* const context = pango_font_map_create_context(map);
        PangoFontDescription* const wanted = pango_font_description_new();
        pango_font_description_set_family(wanted, c.face);
        pango_font_description_set_absolute_size(wanted, 20 * PANGO_SCALE);
        PangoFont* const font = pango_font_map_load_font(map, context, wanted);
        ASSERT_NE(font, nullptr) << c.fontName;
        PangoFontDescription* const found = pango_font_describe(font);
        EXPECT_STREQ(pango_font_description_get_family(found), c.family) << c.fontName;
        pango_font_description_free(found);
        g_object_unref(font);
        pango_font_description_free(wanted);
        g_object_unref(context);
    }
    // A name the table does not hold draws with the language's default tab font.
    preview.fontName = "NoSuchFont";
    EXPECT_FALSE(preview.Draw(canvas).faceName.empty());
}

TEST_F(TabPreviewsTest, BothPreviewsDrawnIntoAWindow)
{
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    frame->SetClientSize(520, 220);
    auto* generic = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 220));
    auto* text = new wxPanel(frame.get(), wxID_ANY, wxPoint(310, 10), wxSize(200, 200));
    TabTextPreviewDrawn drawnText;
    generic->Bind(wxEVT_PAINT, [generic](wxPaintEvent&) {
        wxPaintDC dc(generic);
        DrawTabGenericPreview(dc, generic->GetClientSize(), *wxNORMAL_FONT, PdPageSize_OVA4Tab1, sc_unit, 1000, 1000,
                              7000, 5, 3);
    });
    text->Bind(wxEVT_PAINT, [text, &drawnText](wxPaintEvent&) {
        wxPaintDC dc(text);
        drawnText = DrawOrientationAndPositionPreview(
            dc, wxRect(text->GetClientSize()), 2, 1, PdPageSize_OVA4Tab1, sc_unit, 1000, 0, 1.0, 1, 0, 14,
            "GothicBBB-Medium", wxColour(0, 0, 128), wxString::FromUTF8("Tab 1\n\xE7\xAC\xAC\xE4\xB8\x80\xE7\xAB\xA0"),
            DrawOrientationAndPositionPreviewMode_Tab);
    });
    frame->Layout();
    EXPECT_FALSE(PdSaveScreenshot(frame.get(), "tab_previews").empty());
    EXPECT_EQ(drawnText.lines.size(), 2u);
}

}  // namespace
