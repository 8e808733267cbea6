#include "ui/panels/paper_profile_filter_buttons.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/device_data/paper_profile_adaption.h"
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
    // The button pressed as with the space bar, through its own handler. (Pressed with the X
    // server's pointer, it takes the X input focus with it when its frame goes, and the keys of a
    // later test of the program would follow the pointer.)
    static void ClickOn(TlCcBitmapButton* button)
    {
        wxKeyEvent space(wxEVT_KEY_UP);
        space.m_keyCode = WXK_SPACE;
        space.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(space);
    }
    // The choice was told to bring itself in line with the filter since the last Clear.
    bool ChoiceResynchronised() const
    {
        for (const AppSeamRecorder::Call& call : m_seams.CallsOf("UpdateBoundListeners"))
            if (call.value == CoreDataExternalRefresh && call.changedCount > 0)
                return true;
        return false;
    }

    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (unsigned int k = 0; k < m_choice->GetCount(); ++k)
            items.push_back(m_choice->GetString(k).utf8_string());
        return items;
    }
    bool Offers(const std::string& text) const
    {
        const std::vector<std::string> items = Items();
        return std::find(items.begin(), items.end(), text) != items.end();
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
    ClickOn(b);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
}

// The filter the buttons set is the one the panel's profile choice offers by: the record's
// profile stays when its group is filtered out, a click that leaves the offer as it is rebuilds
// nothing, and a language change rebuilds the list.
TEST_F(PaperProfileFilterButtonsTest, TheChoiceOffersWhatTheFilterLetsThroughAndTheRecordsProfile)
{
    PdPaperProfileData office = MakeProfile(1, "Office");
    PdPaperProfileData::FavoriteSpecialData daily;
    daily.number = 1;
    std::strcpy(daily.name, "Daily");
    office.favorites = {daily};
    Model().GetPaperProfileList() = PdPaperProfiles_t{office, MakeProfile(2, "Coated")};
    Model().UpdateBoundListeners({Record().Member<DtMainPaperProfileIndex>()}, CoreDataExternalRefresh);
    const PdPaperProfileData coated = Model().GetPaperProfileList()[1];
    Model().SetPaperProfile<DtMainPaperProfileIndex>(&coated, PdMainPaperProfileType_General, 0,
                                                     PdAppModel::AutoUndoRecord);
    ASSERT_TRUE(Offers("Office"));
    ASSERT_TRUE(Offers("Coated"));
    ASSERT_TRUE(Offers("Daily"));

    ClickOn(m_all);  // the favourites and specials only
    EXPECT_EQ(m_choice->GetShowMode(), 3);
    EXPECT_FALSE(Offers("Office"));
    EXPECT_TRUE(Offers("Coated"));  // the record's
    EXPECT_TRUE(Offers("Daily"));
    EXPECT_EQ(m_choice->GetClientDataOption(m_choice->GetSelection()),
              PdCcPaperProfileChoice::FeatureValueToOption(2, PdMainPaperProfileType_General));

    // Without special papers the favourites alone are the same offer: the items stay.
    const wxClientData* first = m_choice->GetClientObject(1);
    ClickOn(m_special);
    EXPECT_EQ(m_choice->GetShowMode(), 1);
    EXPECT_EQ(m_choice->GetClientObject(1), first);
    // A language change rebuilds them (which registers new listeners: the ones of now are called).
    const std::list<LanguageListener> listeners = m_app->GetLanguageListeners();
    for (const LanguageListener& entry : listeners)
        if (entry.kind == LanguageListener::Functor && entry.listener && entry.listener->HasWindow(m_choice))
            (*entry.listener)(m_app, entry.textId);
    EXPECT_NE(m_choice->GetClientObject(1), first);
    EXPECT_TRUE(Offers("Coated"));
}

}  // namespace
