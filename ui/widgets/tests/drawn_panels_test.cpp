#include "ui/widgets/drawn_panels.h"

#include "ui/app/embedded_resources.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

namespace {

const wxColour sc_background(230, 232, 236);

class SuccessFailurePanel : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        m_page = new wxPanel(m_frame.get());
        m_page->SetBackgroundColour(sc_background);
        m_frame->Layout();
        EnsurePreviewImages();
    }

    std::unique_ptr<wxFrame> m_frame;
    wxPanel* m_page = nullptr;
};

TEST_F(SuccessFailurePanel, SetStateAnswersThePreviousStateAndRepaintsOnlyOnAChange)
{
    auto* indicator = new TlCcSuccessFailurePanel(m_page, wxID_ANY, wxPoint(10, 10), wxSize(20, 20));
    CaptureWindow(indicator);
    int paints = 0;
    indicator->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    EXPECT_EQ(indicator->GetState(), 0);
    EXPECT_EQ(indicator->SetState(1), 0);
    EXPECT_TRUE(YieldUntil([&] { return paints > 0; }));
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const int afterChange = paints;
    EXPECT_EQ(indicator->SetState(1), 1);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(paints, afterChange);
    EXPECT_EQ(indicator->SetState(0), 1);
    EXPECT_EQ(indicator->GetState(), 0);
}

TEST_F(SuccessFailurePanel, PaintsTheSuccessOrFailurePictureAndNothingInAnyOtherState)
{
    auto* indicator = new TlCcSuccessFailurePanel(m_page, wxID_ANY, wxPoint(10, 10), wxSize(20, 20));
    indicator->SetBackgroundColour(sc_background);
    const struct {
        int state;
        const wchar_t* picture;
    } cases[] = {{0, nullptr}, {1, L"MISC_IMG_SUCCESS"}, {2, L"MISC_IMG_FAILURE"}, {3, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        indicator->SetState(c.state);
        const std::vector<wxColour> pixels = CaptureWindow(indicator);
        ASSERT_EQ(pixels.size(), 400u);
        if (c.picture == nullptr) {
            for (const wxColour& pixel : pixels)
                ASSERT_EQ(pixel, sc_background);
            continue;
        }
        // Where the picture is opaque, the indicator shows it at its top left.
        const wxImage picture = TlLoadImage(c.picture);
        ASSERT_TRUE(picture.IsOk());
        int compared = 0;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                if (picture.GetAlpha(x, y) == 255) {
                    ++compared;
                    EXPECT_EQ(PixelAt(pixels, indicator, x, y),
                              wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)))
                        << x << "," << y;
                }
        EXPECT_GT(compared, 100);
    }
}

TEST(ParentDrawnPanel, TakesTheFocusButKeyboardNavigationPassesItBy)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* page = new wxPanel(frame.get());
    auto* before = new wxTextCtrl(page, wxID_ANY, "", wxPoint(10, 10));
    auto* preview = new TlCcParentDrawnPanel(page, wxID_ANY, wxPoint(10, 50), wxSize(80, 60));
    auto* after = new wxTextCtrl(page, wxID_ANY, "", wxPoint(10, 120));
    frame->Layout();
    EXPECT_TRUE(preview->AcceptsFocus());
    EXPECT_FALSE(preview->AcceptsFocusFromKeyboard());

    frame->Raise();
    before->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return before->HasFocus(); }));
    wxUIActionSimulator().Char(WXK_TAB);
    EXPECT_TRUE(YieldUntil([&] { return after->HasFocus(); }));

    preview->SetFocus();
    EXPECT_TRUE(YieldUntil([&] { return preview->HasFocus(); }));
}

TEST(ControlClasses, EachIsKnownByItsNameWithItsBase)
{
    const struct {
        const char* name;
        const char* base;
    } classes[] = {{"TlCcParentDrawnPanel", "wxPanel"},
                   {"TlCcSuccessFailurePanel", "TlCcParentDrawnPanel"},
                   {"TlCcNotebook", "wxNotebook"},
                   {"TlCcBitmapButton", "wxControl"},
                   {"TlCcSlider", "wxSlider"},
                   {"TlCcToolsScroller", "wxScrolledWindow"},
                   {"TlCcMinSizePanel", "wxPanel"},
                   {"TlCcMinHeightLikeComboBoxPanel", "TlCcMinSizePanel"}};
    for (const auto& c : classes) {
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), c.base) << c.name;
        EXPECT_TRUE(info->IsDynamic()) << c.name << " can be made by name";
    }
}

}  // namespace
