#include "ui/app/window_levels.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace {

// Top-level windows of this test only, in creation order: the first is the one the levels start
// from.
class WindowLevelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        wxTheApp->ProcessIdle();  // windows other tests destroyed go now
        ASSERT_TRUE(wxTopLevelWindows.empty());
    }
    wxFrame* Make(bool shown)
    {
        m_frames.push_back(std::make_unique<wxFrame>(nullptr, wxID_ANY, "level", wxDefaultPosition, wxSize(200, 100)));
        m_frames.back()->Show(shown);
        return m_frames.back().get();
    }

    // Deleted at the end of the test, which takes them out of the window list at once.
    std::vector<std::unique_ptr<wxFrame>> m_frames;
};

TEST_F(WindowLevelsTest, TheTableGivesNormalZeroAndAMaximumAbove)
{
    EXPECT_EQ(PdWindowLevelForKey(PdWindowLevelKeyNormal), 0);
    EXPECT_EQ(PdWindowLevelForKey(PdWindowLevelKeyBase), 0);
    EXPECT_GT(PdWindowLevelForKey(PdWindowLevelKeyMaximum), 0);
    EXPECT_EQ(PdWindowLevelForKey(99), 0);
}

TEST_F(WindowLevelsTest, LevelsAreHeldToTheRangeAndAForcedLevelReachesEveryWindow)
{
    wxFrame* const first = Make(true);
    wxFrame* const second = Make(true);
    wxFrame* const hidden = Make(false);
    const std::int64_t maximum = PdWindowLevelForKey(PdWindowLevelKeyMaximum);

    PdSetWindowLevel(second, 20);
    SetLevelAndMakeKeyWindow(maximum + 50, false);
    EXPECT_EQ(PdGetWindowLevel(first), maximum);
    EXPECT_EQ(PdGetWindowLevel(second), maximum);
    EXPECT_EQ(PdGetWindowLevel(hidden), maximum);
    EXPECT_TRUE(first->HasFlag(wxSTAY_ON_TOP));

    // Not forced: a window above the requested level keeps its own.
    PdSetWindowLevel(second, 20);
    PdSetWindowLevel(hidden, 2);
    SetLevelAndMakeKeyWindow(5, false);
    EXPECT_EQ(PdGetWindowLevel(first), 5);
    EXPECT_EQ(PdGetWindowLevel(second), 20);
    EXPECT_EQ(PdGetWindowLevel(hidden), 5);

    // Forced to the normal level: every window goes there, and none is kept above.
    SetLevelAndMakeKeyWindow(PdWindowLevelForKey(PdWindowLevelKeyNormal), true);
    for (wxFrame* frame : {first, second, hidden}) {
        EXPECT_EQ(PdGetWindowLevel(frame), 0);
        EXPECT_FALSE(frame->HasFlag(wxSTAY_ON_TOP));
    }
    // Below the base level is the base level.
    SetLevelAndMakeKeyWindow(-7, false);
    EXPECT_EQ(PdGetWindowLevel(first), 0);
}

TEST_F(WindowLevelsTest, NothingChangesWhenTheFirstWindowIsHidden)
{
    wxFrame* const first = Make(false);
    wxFrame* const second = Make(true);
    SetLevelAndMakeKeyWindow(9, true);
    EXPECT_EQ(PdGetWindowLevel(first), 0);
    EXPECT_EQ(PdGetWindowLevel(second), 0);
    // Activation puts the window back to its own level.
    PdSetWindowLevel(second, 4);
    ActivateUi(second);
    EXPECT_EQ(PdGetWindowLevel(second), 4);
}

}  // namespace
