#include "ui/controls/mismatch_panel.h"

#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/panel.h>

#include <vector>

namespace {

constexpr std::uint64_t sc_colorManagementText = 1739;  // "The setting does not match the Image Controller default."
constexpr std::uint64_t sc_foldText = 1756;             // "Multi fold will be canceled."
const wxColour sc_background(230, 232, 236);

class MismatchPanelTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsurePreviewImages();
        m_page = new wxPanel(m_frame.get());
        m_page->SetBackgroundColour(sc_background);
        m_sizer->Add(m_page, 1, wxEXPAND);
        m_marker = new PdCcMismatchPanel(m_page, wxID_ANY, wxPoint(10, 10));
        m_marker->SetBackgroundColour(sc_background);
        m_frame->Layout();
        m_marker->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_paints;
            event.Skip();
        });
    }

    // The tooltip the user sees on moving the pointer onto the marker.
    wxString ToolTipOnEnter()
    {
        MovePointerTo(m_page, wxPoint(150, 150));
        MovePointerTo(m_marker);
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        return m_marker->GetToolTipText();
    }

    wxPanel* m_page = nullptr;
    PdCcMismatchPanel* m_marker = nullptr;
    int m_paints = 0;
};

// Where the picture is opaque the marker shows it at its top left; in state 0 only the background.
TEST_F(MismatchPanelTest, StateOneDrawsTheExclamationPictureAndStateZeroNothing)
{
    EXPECT_EQ(m_marker->GetState(), PdCcMismatchPanel::NoMismatch);
    EXPECT_EQ(m_marker->GetSize(), wxSize(20, 20));
    const wxImage picture = TlLoadImage(L"MISC_IMG_EXCLAMATION");
    ASSERT_TRUE(picture.IsOk());
    for (const auto state : {PdCcMismatchPanel::Mismatch, PdCcMismatchPanel::NoMismatch}) {
        SCOPED_TRACE(state);
        m_marker->SetState(state, m_app, sc_colorManagementText);
        const std::vector<wxColour> pixels = CaptureWindow(m_marker);
        ASSERT_EQ(pixels.size(), 400u);
        if (state == PdCcMismatchPanel::Mismatch)
            PdSaveScreenshot(m_page, "mismatch_marker_lit");
        int compared = 0;
        for (int y = 0; y < picture.GetHeight() && y < 20; ++y)
            for (int x = 0; x < picture.GetWidth() && x < 20; ++x)
                if (picture.GetAlpha(x, y) == 255) {
                    ++compared;
                    const wxColour expected = state == PdCcMismatchPanel::Mismatch
                                                  ? wxColour(picture.GetRed(x, y), picture.GetGreen(x, y),
                                                             picture.GetBlue(x, y))
                                                  : sc_background;
                    ASSERT_EQ(PixelAt(pixels, m_marker, x, y), expected) << x << "," << y;
                }
        EXPECT_GT(compared, 50);
    }
}

// A caller may change the marker's text without changing its state: no repaint, but the new text.
TEST_F(MismatchPanelTest, TheSameStateAgainDoesNotRepaintButRenewsContextTextAndTooltip)
{
    CaptureWindow(m_marker);
    EXPECT_EQ(m_marker->SetState(PdCcMismatchPanel::Mismatch, m_app, sc_colorManagementText),
              PdCcMismatchPanel::NoMismatch);
    ASSERT_TRUE(YieldUntil([this] { return m_paints > 0; }));
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(m_marker->GetToolTipText(), m_app->Localize(sc_colorManagementText));
    const int paints = m_paints;

    EXPECT_EQ(m_marker->SetState(PdCcMismatchPanel::Mismatch, m_app, sc_foldText), PdCcMismatchPanel::Mismatch);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(m_paints, paints);
    EXPECT_EQ(m_marker->GetTextId(), sc_foldText);
    EXPECT_EQ(m_marker->GetToolTipText(), m_app->Localize(sc_foldText));
    EXPECT_EQ(m_app->Localize(sc_foldText), "Multi fold will be canceled.");

    // Back to state 0 the marker repaints, draws nothing and explains nothing.
    EXPECT_EQ(m_marker->SetState(PdCcMismatchPanel::NoMismatch, m_app, sc_foldText), PdCcMismatchPanel::Mismatch);
    EXPECT_TRUE(YieldUntil([&] { return m_paints > paints; }));
    EXPECT_EQ(m_marker->GetToolTipText(), "");
    EXPECT_EQ(ToolTipOnEnter(), "");
}

TEST_F(MismatchPanelTest, WithoutAContextTheMarkerDrawsButHasNoTooltip)
{
    m_marker->SetState(PdCcMismatchPanel::Mismatch, nullptr, sc_colorManagementText);
    EXPECT_EQ(m_marker->GetState(), PdCcMismatchPanel::Mismatch);
    EXPECT_EQ(m_marker->GetToolTipText(), "");
    EXPECT_EQ(ToolTipOnEnter(), "");
    const std::vector<wxColour> pixels = CaptureWindow(m_marker);
    ASSERT_EQ(pixels.size(), 400u);
    int drawn = 0;
    for (const wxColour& pixel : pixels)
        drawn += pixel != sc_background ? 1 : 0;
    EXPECT_GT(drawn, 50);

    // The same state again with a context: no repaint, but now the tooltip.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const int paints = m_paints;
    EXPECT_EQ(m_marker->SetState(PdCcMismatchPanel::Mismatch, m_app, sc_colorManagementText),
              PdCcMismatchPanel::Mismatch);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(m_paints, paints);
    EXPECT_EQ(m_marker->GetToolTipText(), "The setting does not match the Image Controller default.");
}

// The text follows a language change made since the state was set, once the pointer comes. The
// table has the markers' own texts in English alone, so a text that differs per language shows it.
TEST_F(MismatchPanelTest, AfterALanguageChangeThePointerOnTheMarkerShowsTheNewText)
{
    constexpr std::uint64_t sc_languageName = 2;  // each language's own name
    EXPECT_EQ(m_app->Localize(sc_colorManagementText), "The setting does not match the Image Controller default.");
    m_marker->SetState(PdCcMismatchPanel::Mismatch, m_app, sc_languageName);
    EXPECT_EQ(ToolTipOnEnter(), "English");

    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(m_marker->GetToolTipText(), "English") << "nothing changes before the pointer comes";
    EXPECT_EQ(ToolTipOnEnter(), "Deutsch");
    m_model->SetLanguage(PdLanguage_USEnglish);
}

}  // namespace
