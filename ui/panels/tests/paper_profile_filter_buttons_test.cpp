#include "ui/panels/paper_profile_filter_buttons.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/panels/tests/paper_panel_test_support.h"

namespace {

// The buttons' selected states as (All, Special, Favourite).
using States = std::vector<bool>;

class PaperProfileFilterButtonsTest : public PaperPanelTest {
protected:
    void SetUp() override
    {
        PaperPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_panel = MakePanel();
        ASSERT_NE(m_panel, nullptr);
        m_frame->Layout();
        YieldFor(100);  // the buttons are where the layout puts them before the pointer goes there
        m_all = m_panel->FindInPanel<TlCcBitmapButton>("PAPER_BTN_ALL");
        m_special = m_panel->FindInPanel<TlCcBitmapButton>("PAPER_BTN_SPECIAL");
        m_favorite = m_panel->FindInPanel<TlCcBitmapButton>("PAPER_BTN_FAVORITE");
        m_choice = m_panel->FindInPanel<PdCcPaperProfileChoice>("PAPER_CH_MAINPAPERPROFILEINDEX");
        ASSERT_NE(m_all, nullptr);
        ASSERT_NE(m_special, nullptr);
        ASSERT_NE(m_favorite, nullptr);
        ASSERT_NE(m_choice, nullptr);
    }

    States Selected() const { return {m_all->IsSelected(), m_special->IsSelected(), m_favorite->IsSelected()}; }
    States Enforced() const
    {
        return {m_all->IsSelectedStateEnforced(), m_special->IsSelectedStateEnforced(),
                m_favorite->IsSelectedStateEnforced()};
    }
    // A click of the mouse on the button, through the X server.
    void ClickOn(TlCcBitmapButton* button)
    {
        const States before = Selected();
        MovePointerTo(button);
        ClickLeft();
        ASSERT_TRUE(YieldUntil([&] { return Selected() != before; }));
    }
    // The choice was told to bring itself in line with the filter since the last Clear.
    bool ChoiceResynchronised() const
    {
        for (const AppSeamRecorder::Call& call : m_seams.CallsOf("UpdateBoundListeners"))
            if (call.value == CoreDataExternalRefresh && call.changedCount > 0)
                return true;
        return false;
    }

    PaperPanel* m_panel = nullptr;
    TlCcBitmapButton* m_all = nullptr;
    TlCcBitmapButton* m_special = nullptr;
    TlCcBitmapButton* m_favorite = nullptr;
    PdCcPaperProfileChoice* m_choice = nullptr;
};

TEST_F(PaperProfileFilterButtonsTest, AllStartsSelectedAndExcludesTheOtherTwoUntilTheLastOfThemGoes)
{
    for (TlCcBitmapButton* button : {m_all, m_special, m_favorite})
        EXPECT_TRUE(button->IsToggleAllowed());
    EXPECT_EQ(Selected(), (States{true, false, false}));
    EXPECT_EQ(Enforced(), (States{true, false, false}));

    m_seams.Clear();
    ClickOn(m_all);  // All turned off turns both on
    EXPECT_EQ(Selected(), (States{false, true, true}));
    EXPECT_EQ(Enforced(), (States{true, true, true}));  // the clicked button's look is its own
    EXPECT_TRUE(ChoiceResynchronised());

    m_seams.Clear();
    ClickOn(m_special);  // Favourite still selected: All stays off
    EXPECT_EQ(Selected(), (States{false, false, true}));
    EXPECT_TRUE(ChoiceResynchronised());

    ClickOn(m_favorite);  // the last of the two goes: All again
    EXPECT_EQ(Selected(), (States{true, false, false}));
    EXPECT_TRUE(m_all->IsSelectedStateEnforced());

    ClickOn(m_favorite);  // either turned on turns All off
    EXPECT_EQ(Selected(), (States{false, false, true}));
    EXPECT_FALSE(m_all->IsSelectedStateEnforced());
    ClickOn(m_all);  // All turned on turns both off; its own look stays as the click left it
    EXPECT_EQ(Selected(), (States{true, false, false}));
    EXPECT_EQ(Enforced(), (States{false, false, false}));
}

TEST_F(PaperProfileFilterButtonsTest, TheButtonsHaveTheirTooltipsAndTheChoicesHeight)
{
    EXPECT_EQ(m_all->GetStoredToolTip(), m_app->Localize(1778));
    EXPECT_EQ(m_special->GetStoredToolTip(), m_app->Localize(2001));
    EXPECT_EQ(m_favorite->GetStoredToolTip(), m_app->Localize(1998));
    EXPECT_EQ(m_all->GetStoredToolTip(), "All");
    EXPECT_EQ(m_special->GetStoredToolTip(), "Special Paper");
    EXPECT_EQ(m_favorite->GetStoredToolTip(), "Favorite Paper");
    for (TlCcBitmapButton* button : {m_all, m_special, m_favorite}) {
        EXPECT_EQ(button->GetMaxSize().GetHeight(), m_choice->GetEffectiveMinSize().GetHeight() + 8);
        EXPECT_EQ(button->GetMaxSize().GetWidth(), wxDefaultCoord);
    }
    // The tooltips follow the language.
    for (TlCcBitmapButton* button : {m_all, m_special, m_favorite})
        button->SetToolTip("stale");
    for (const LanguageListener& entry : m_app->GetLanguageListeners())
        if (entry.kind == LanguageListener::Functor && entry.listener && entry.listener->HasWindow(m_special))
            (*entry.listener)(m_app, entry.textId);
    EXPECT_EQ(m_special->GetStoredToolTip(), "Special Paper");
    EXPECT_EQ(m_favorite->GetStoredToolTip(), "Favorite Paper");
}

TEST_F(PaperProfileFilterButtonsTest, WithoutAllThreeButtonsNothingIsSetUpAndWithoutContextNoTooltip)
{
    auto* a = new PdCcBitmapButton(m_frame.get(), wxID_ANY, wxBitmapBundle());
    auto* b = new PdCcBitmapButton(m_frame.get(), wxID_ANY, wxBitmapBundle());
    auto* c = new PdCcBitmapButton(m_frame.get(), wxID_ANY, wxBitmapBundle());
    PdSetUpPaperProfileFilterButtons(a, nullptr, c, nullptr, m_app);
    EXPECT_FALSE(a->IsToggleAllowed());
    EXPECT_FALSE(a->IsSelected());
    PdSetUpPaperProfileFilterButtons(a, b, c, nullptr, nullptr);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(a->GetStoredToolTip().empty());
    // A click still keeps All exclusive.
    wxKeyEvent space(wxEVT_KEY_UP);
    space.m_keyCode = WXK_SPACE;
    space.SetEventObject(b);
    b->GetEventHandler()->ProcessEvent(space);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
}

}  // namespace
