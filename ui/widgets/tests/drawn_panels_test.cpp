/*
 * Checks the state indicator's painting, the focus rules of a parent-drawn panel, the page sizes
 * of the notebook and the run-time class names of the controls. Painting is judged by pixels
 * captured from the screen and compared with the embedded picture. Notebook sizes are read both
 * straight after a call and after the event loop has run, since the toolkit hands out room from
 * the loop. The SuccessFailurePanel fixture serves the first two tests; the others work without
 * it.
 */
#include "ui/widgets/drawn_panels.h"

#include "ui/app/embedded_resources.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>
#include <vector>

namespace {

// Given to the page and, in the painting test, to the indicator, so that pixels left unpainted can
// be compared with a known colour.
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
    // Gets the first paint done before the counter is bound.
    CaptureWindow(indicator);
    int paints = 0;
    indicator->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        // Without Skip the panel's own paint handling would not run.
        event.Skip();
    });
    EXPECT_EQ(indicator->GetState(), 0);
    EXPECT_EQ(indicator->SetState(1), 0);
    EXPECT_TRUE(YieldUntil([&] { return paints > 0; }));
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    // The paints of the real change are over by now, so one more after setting state 1 again would
    // be a repaint without a change.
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
        // 20 by 20 pixels; an empty capture ends the test here, where the loop over the pixels
        // would otherwise pass without comparing anything.
        ASSERT_EQ(pixels.size(), 400u);
        if (c.picture == nullptr) {
            for (const wxColour& pixel : pixels)
                ASSERT_EQ(pixel, sc_background);
            continue;
        }
        // Where the picture is opaque, the indicator shows it at its top left.
        const wxImage picture = TlLoadImage(c.picture);
        ASSERT_TRUE(picture.IsOk());
        // Pixels that are not fully opaque blend with the background and are left out; the count
        // makes sure that a picture with hardly any opaque ones cannot pass unnoticed.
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
    // Created between the two fields, the panel comes next in tab order, so Tab from the first
    // field has to skip it to reach the second.
    auto* preview = new TlCcParentDrawnPanel(page, wxID_ANY, wxPoint(10, 50), wxSize(80, 60));
    auto* after = new wxTextCtrl(page, wxID_ANY, "", wxPoint(10, 120));
    frame->Layout();
    EXPECT_TRUE(preview->AcceptsFocus());
    EXPECT_FALSE(preview->AcceptsFocusFromKeyboard());

    // The simulated key goes to whichever window has the keyboard, so the first field must really
    // have it before Tab is sent.
    frame->Raise();
    before->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return before->HasFocus(); }));
    wxUIActionSimulator().Char(WXK_TAB);
    EXPECT_TRUE(YieldUntil([&] { return after->HasFocus(); }));

    preview->SetFocus();
    EXPECT_TRUE(YieldUntil([&] { return preview->HasFocus(); }));
}

// A page about to be shown has the shown page's size (picked in code, with or without its events),
// also one added later; and after the notebook grew, it shrinks again, its waiting pages holding it
// no larger (the toolkit would complain of the room it then lacks, failing the test). A tab's new
// text that needs more room is the notebook's at once.
TEST(Notebook, APageShownHasTheShownPagesSizeAndANewTabTextItsRoom)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* notebook = new TlCcNotebook(frame.get(), wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(notebook, 1, wxEXPAND);
    frame->SetSizer(sizer);
    // Pages that scroll, as the dialog's do, each with a row its sizer lays out over its width.
    std::vector<wxWindow*> pages;
    std::vector<wxWindow*> rows;
    // Keeps the two vectors in step, so that rows[i] lies in pages[i]; the notebook owns the pages
    // and the vectors only point to them.
    const auto addPage = [&](const char* tab) {
        auto* page = new wxScrolledWindow(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL);
        page->SetScrollRate(0, 10);
        auto* column = new wxBoxSizer(wxVERTICAL);
        rows.push_back(new wxTextCtrl(page, wxID_ANY, tab));
        column->Add(rows.back(), 0, wxEXPAND);
        page->SetSizer(column);
        pages.push_back(page);
        notebook->AddPage(page, tab);
    };
    addPage("First");
    addPage("Second");
    frame->SetClientSize(400, 300);
    frame->Layout();
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const wxSize shown = pages[0]->GetSize();
    // Makes sure the first page has really been laid out; otherwise the comparisons below could
    // match two small default sizes.
    ASSERT_GT(shown.GetWidth(), 300);

    // Before the toolkit gives it room: laid out at the shown page's size.
    notebook->SetSelection(1);
    EXPECT_EQ(pages[1]->GetSize(), shown);
    EXPECT_EQ(rows[1]->GetSize().GetWidth(), shown.GetWidth()) << "its row laid out over that width";
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    addPage("Third");
    // This page was not there when the frame was laid out, and ChangeSelection sends no page
    // events, so its size cannot depend on either.
    notebook->ChangeSelection(2);
    EXPECT_EQ(pages[2]->GetSize(), shown) << "added later, picked without events";
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));

    frame->SetClientSize(500, 350);
    frame->Layout();
    // The shown page gets its new size from the loop, so the test waits for the size to change
    // rather than for idle alone.
    ASSERT_TRUE(RunUntil([&] { return pages[2]->GetSize() != shown; }, sc_stepIdleDeadline));
    const wxSize larger = pages[2]->GetSize();
    notebook->SetSelection(0);
    EXPECT_EQ(pages[0]->GetSize(), larger);
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    frame->SetClientSize(400, 300);
    frame->Layout();
    ASSERT_TRUE(RunUntil([&] { return pages[0]->GetSize() != larger; }, sc_stepIdleDeadline));
    EXPECT_EQ(pages[0]->GetSize(), shown) << "smaller again";
    // Page 2 was last shown at the larger size; it must take the smaller one at once and still
    // have it after the idle.
    notebook->SetSelection(2);
    EXPECT_EQ(pages[2]->GetSize(), shown);
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(pages[2]->GetSize(), shown);

    // Three lines instead of one make the tab row taller; the height is read again without running
    // the loop in between.
    const int before = notebook->GetBestSize().GetHeight();
    ASSERT_TRUE(notebook->SetPageText(1, "Second\nand third line\nof its tab"));
    EXPECT_GT(notebook->GetBestSize().GetHeight(), before) << "the taller tab row is asked for at once";
    EXPECT_TRUE(notebook->SetPageText(1, "Second\nand third line\nof its tab")) << "the same text again";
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
        // Looks the class up by name in the run-time registry. GetBaseClassName1 gives the direct
        // base, so TlCcMinHeightLikeComboBoxPanel reports TlCcMinSizePanel and not wxPanel. A name
        // that is not registered ends the test before info is used.
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), c.base) << c.name;
        EXPECT_TRUE(info->IsDynamic()) << c.name << " can be made by name";
    }
}

}  // namespace
