// The paper panel's profile list (paper_panel_profiles.cpp): its cells, the Show boxes, the select
// and register buttons.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/set/set_operation.h"
#include "tests/support/option_setters.h"
#include "ui/panels/tests/paper_panel_test_support.h"

namespace {

using List = TlCcListCtrl;
using Traits = std::list<PdDataTraitReference>;

PdPaperProfileData::FavoriteSpecialData Entry(std::uint16_t number, const char* name)
{
    PdPaperProfileData::FavoriteSpecialData entry;
    entry.number = number;
    // The copy leaves the last byte of the array alone; a name that fills the array is cut by one
    // character.
    std::strncpy(entry.name, name, sizeof(entry.name) - 1);
    return entry;
}

// Drives the profile list of a real paper panel. The helpers use m_panel and m_list unchecked, so
// a test calls MakeProfilePanel first and asserts that its result is not null.
class PaperPanelProfilesTest : public PaperPanelTest {
protected:
    PaperPanel* MakeProfilePanel(const PdPaperProfiles_t& profiles)
    {
        // The profiles are in the model before the panel exists, so the panel finds them when it
        // first fills its list.
        Model().GetPaperProfileList() = profiles;
        m_panel = MakePanel();
        if (m_panel != nullptr)
            m_list = m_panel->GetProfileList();
        // Null stands for a missing panel as well as for a panel without a profile list, so one
        // assertion in the test covers both.
        return m_list != nullptr ? m_panel : nullptr;
    }
    unsigned long Column(PdProfileListColumn_e column) const
    {
        return static_cast<unsigned long>(m_panel->GetProfileColumn(column));
    }
    std::string Cell(unsigned long item, PdProfileListColumn_e column) const
    {
        return m_list->GetItemText(item, Column(column)).utf8_string();
    }
    wxButton* Button(const char* name) const { return m_panel->FindInPanel<wxButton>(name); }
    // Sends the click straight to the button's handlers, which have run when this returns. The
    // toolkit's own check for a disabled button is bypassed, so whether a button is enabled has to
    // be tested separately.
    void Click(wxButton* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // Selects the row as a click on it does, telling the panel.
    void SelectRow(unsigned long item)
    {
        m_list->HandleSelectionChangeFromUi(item, false, false, List::eFromMouse);
        // Until the queue is processed, the panel's buttons still reflect the previous selection.
        wxTheApp->ProcessPendingEvents();  // the selection event is posted
    }
    // Called once the panel is made, so that notifications from its construction are not counted.
    // The list of changed features is copied, because the call only lends a pointer to it.
    void WatchNotifications()
    {
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
                m_notified.push_back({*call.changed, call.value});
        });
    }
    // How many notifications told the feature with the flags.
    std::size_t Told(const PdDataTrait& feature, long long flags) const
    {
        std::size_t told = 0;
        // A notification counts once, and only if its flags are equal to those asked for; flags
        // combined with others do not match.
        for (const auto& [changed, value] : m_notified)
            told += value == flags && PdIsTraitInTraits(changed, feature) ? 1 : 0;
        return told;
    }

    PaperPanel* m_panel = nullptr;
    PdCcListCtrl* m_list = nullptr;
    std::vector<std::pair<Traits, long long>> m_notified;
};

TEST_F(PaperPanelProfilesTest, EachRowShowsItsProfilesFields)
{
    PdPaperProfileData plain = MakeProfile(12, "Office Bond");
    plain.media = PdMediaData(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thin, PdMediaColorAuto_White, "",
                              PdMediaPrepunchedAuto_True, PdWeightUnitAuto_gm2);
    // The second favourite has no name and must drop out without leaving an empty place between
    // commas.
    plain.favorites = {Entry(1, "Daily"), Entry(2, ""), Entry(3, "Reports")};
    plain.specials = {Entry(4, "Letterhead")};
    PdPaperProfileData noSize = MakeProfile(13, "Unsized", sc_customPageSize, 0, 0);
    // Sizes are in thousandths of a millimetre: 487700 appears as 487.7. Here only the width is
    // unset, while the profile above lacks both dimensions.
    PdPaperProfileData custom = MakeProfile(14, "Banner", sc_customPageSize, 0, 487700);
    custom.feedDirection = 3;
    custom.media = PdMediaData(PdMediaTypeAuto_CoatedG, PdMediaWeightAuto_Thick, PdMediaColorAuto_Custom, "Sky",
                               PdMediaPrepunchedAuto_False, PdWeightUnitAuto_lb2);
    custom.favorites = {Entry(5, ""), Entry(6, "")};  // no name: no favourite
    custom.hidden = true;
    ASSERT_NE(MakeProfilePanel(PdPaperProfiles_t{plain, noSize, custom}), nullptr);
    ASSERT_EQ(m_list->GetItemCount(), 3u);
    // The rows point at the model's own profiles, not at copies. After the model's list is
    // replaced they are stale until the panel's list is filled again.
    for (unsigned long item = 0; item < 3; ++item)
        EXPECT_EQ(m_list->GetItemData(item), &Model().GetPaperProfileList()[item]);

    EXPECT_EQ(Cell(0, ProfileColumn_Number), "12");
    EXPECT_EQ(Cell(0, ProfileColumn_Name), "Office Bond");
    EXPECT_EQ(Cell(0, ProfileColumn_Size), "A4");
    EXPECT_EQ(Cell(0, ProfileColumn_FeedDirection), "Long Edge");
    EXPECT_EQ(Cell(0, ProfileColumn_WidthMm), "210.0");
    EXPECT_EQ(Cell(0, ProfileColumn_HeightMm), "297.0");
    // The inch cells are the millimetres divided by 25.4 and rounded to two places: 210 / 25.4 =
    // 8.268 and 297 / 25.4 = 11.693.
    EXPECT_EQ(Cell(0, ProfileColumn_WidthInch), "8.27");
    EXPECT_EQ(Cell(0, ProfileColumn_HeightInch), "11.69");
    EXPECT_EQ(Cell(0, ProfileColumn_MediaType), "Plain Paper");
    EXPECT_EQ(Cell(0, ProfileColumn_MediaWeight), "52-61");
    EXPECT_EQ(Cell(0, ProfileColumn_WeightUnit), "g/m²");
    EXPECT_EQ(Cell(0, ProfileColumn_MediaColor), "White");
    EXPECT_EQ(Cell(0, ProfileColumn_Prepunched), "On");
    EXPECT_EQ(Cell(0, ProfileColumn_Favorite), "Daily, Reports");
    EXPECT_EQ(Cell(0, ProfileColumn_Special), "Letterhead");
    // The Show box is the reverse of the profile's hidden flag.
    EXPECT_TRUE(m_list->IsChecked(0, Column(ProfileColumn_Show)));

    // With width and height both 0 the profile counts as having no size, and the size, feed
    // direction and all four measure cells say so.
    for (const PdProfileListColumn_e column :
         {ProfileColumn_Size, ProfileColumn_FeedDirection, ProfileColumn_WidthMm, ProfileColumn_HeightMm,
          ProfileColumn_WidthInch, ProfileColumn_HeightInch})
        EXPECT_EQ(Cell(1, column), "No Setting") << column;

    EXPECT_EQ(Cell(2, ProfileColumn_Size), "Custom");
    // Feed direction 3 has no text, so the cell stays empty.
    EXPECT_EQ(Cell(2, ProfileColumn_FeedDirection), "");
    // One missing dimension leaves just its own cell blank, where a profile with neither says "No
    // Setting".
    EXPECT_EQ(Cell(2, ProfileColumn_WidthMm), "");
    EXPECT_EQ(Cell(2, ProfileColumn_HeightMm), "487.7");
    EXPECT_EQ(Cell(2, ProfileColumn_CustomMediaColorName), "Sky");
    EXPECT_EQ(Cell(2, ProfileColumn_WeightUnit), "Book");
    EXPECT_EQ(Cell(2, ProfileColumn_Prepunched), "Off");
    EXPECT_EQ(Cell(2, ProfileColumn_Favorite), "");
    EXPECT_EQ(Cell(2, ProfileColumn_Special), "");
    EXPECT_FALSE(m_list->IsChecked(2, Column(ProfileColumn_Show)));
    // The box of a hidden profile stays enabled; otherwise the profile could not be shown again
    // from the list.
    EXPECT_TRUE(m_list->IsCellEnabled(2, Column(ProfileColumn_Show)));
}

TEST_F(PaperPanelProfilesTest, TheInchUnitShowsTheInchColumnsInPlaceOfTheMillimetreOnes)
{
    // The value 0 is millimetres and 1 is inches. The unit is set before the panel is made, so the
    // first check does not depend on what the model held.
    Model().Set<DtMeasureUnit>(0);
    ASSERT_NE(MakeProfilePanel(PdPaperProfiles_t{MakeProfile(1, "A4")}), nullptr);
    const auto shown = [this] {
        std::vector<bool> columns;
        for (const PdProfileListColumn_e column :
             {ProfileColumn_WidthMm, ProfileColumn_HeightMm, ProfileColumn_WidthInch, ProfileColumn_HeightInch})
            columns.push_back(m_list->IsColumnShown(Column(column)));
        return columns;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    // Nothing is called on the panel here: it has to follow the change of the model's unit by
    // itself.
    Model().Set<DtMeasureUnit>(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
    Model().Set<DtMeasureUnit>(0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(PaperPanelProfilesTest, SelectAndRegisterFollowTheSelection)
{
    ASSERT_NE(MakeProfilePanel(PdPaperProfiles_t()), nullptr);
    wxButton* select = Button("PAPER_BTN_SELECT");
    wxButton* registering = Button("PAPER_BTN_REGISTERASCUSTOM");
    ASSERT_NE(select, nullptr);
    ASSERT_NE(registering, nullptr);
    // With no rows there can be no selection, and both buttons need one.
    EXPECT_EQ(m_list->GetItemCount(), 0u);
    EXPECT_FALSE(select->IsEnabled());
    EXPECT_FALSE(registering->IsEnabled());

    Model().GetPaperProfileList() =
        PdPaperProfiles_t{MakeProfile(1, "Office"), MakeProfile(2, "Banner", sc_customPageSize, 330000, 487700),
                          MakeProfile(3, "Unsized", sc_customPageSize, 0, 0)};
    // The profiles were assigned straight into the model's list, so the panel has to be told to
    // fill its rows again.
    m_panel->UpdatePaperProfilesList();
    // Filling the list selects nothing, so the button waits for a row to be chosen.
    EXPECT_FALSE(select->IsEnabled());
    SelectRow(0);  // a standard size: nothing to register
    EXPECT_TRUE(select->IsEnabled());
    EXPECT_FALSE(registering->IsEnabled());
    SelectRow(1);
    EXPECT_TRUE(registering->IsEnabled());
    SelectRow(2);  // a custom profile without a size
    EXPECT_FALSE(registering->IsEnabled());

    // Once a paper of its name has its size, there is nothing left to register.
    SelectRow(1);
    wxCommandEvent click(wxEVT_BUTTON);
    // The handler is called directly with a bare event and works on the selected row, adding
    // "Banner" with 330 by 487.7 mm to the custom papers.
    m_panel->AddCustomPaperList(click);
    EXPECT_FALSE(registering->IsEnabled());
    // Selecting a profile needs only a chosen row, so registering its paper does not affect this
    // button.
    EXPECT_TRUE(select->IsEnabled());
}

TEST_F(PaperPanelProfilesTest, AClearedShowBoxHidesTheProfileAndSelectingShowsAndSetsIt)
{
    PdPaperProfileData coated = MakeProfile(21, "Coated", PdPageSize_A3, 297000, 420000);
    coated.feedDirection = 2;
    coated.media = PdMediaData(PdMediaTypeAuto_CoatedM, PdMediaWeightAuto_Thick3, PdMediaColorAuto_Ivory, "",
                               PdMediaPrepunchedAuto_False, PdWeightUnitAuto_gm2);
    ASSERT_NE(MakeProfilePanel(PdPaperProfiles_t{MakeProfile(20, "Office"), coated}), nullptr);
    WatchNotifications();
    m_list->SendCheckedEvent(1, Column(ProfileColumn_Show));
    EXPECT_FALSE(m_list->IsChecked(1, Column(ProfileColumn_Show)));
    EXPECT_TRUE(Model().GetPaperProfileList()[1].hidden);
    EXPECT_FALSE(Model().GetPaperProfileList()[0].hidden);
    // Hiding a profile is announced once, as an external refresh of the profile index, although
    // the chosen profile itself has not changed.
    EXPECT_EQ(Told(Record().Member<DtMainPaperProfileIndex>(), CoreDataExternalRefresh), 1u);

    // Counted after the box was cleared, so the comparison at the end covers the selection alone.
    const std::size_t history = Model().GetUndoHistory().size();
    SelectRow(1);
    Click(Button("PAPER_BTN_SELECT"));
    EXPECT_TRUE(m_list->IsChecked(1, Column(ProfileColumn_Show)));
    // Setting a hidden profile also makes it visible again, in the model as well as in its box.
    EXPECT_FALSE(Model().GetPaperProfileList()[1].hidden);
    const PdCoreData& r = Record();
    // Despite its name the index holds the profile's number, 21, and not its row, which is 1.
    EXPECT_EQ(r.Member<DtMainPaperProfileIndex>().Val(), 21u);
    EXPECT_EQ(r.Member<DtMainPaperProfileFeedDir>().Val(), 2u);
    EXPECT_EQ(r.Member<DtMainPaperProfileMediaType>().Val(), PdMediaTypeAuto_CoatedM);
    EXPECT_EQ(r.Member<DtMainPaperProfileMediaWeight>().Val(), PdMediaWeightAuto_Thick3);
    EXPECT_EQ(r.Member<DtMainPaperProfileMediaColor>().Val(), PdMediaColorAuto_Ivory);
    EXPECT_EQ(r.Member<DtMainPaperProfileSize>().Val(), PdPageSize_A3);
    EXPECT_EQ(r.Member<DtMainPaperProfileType>().Val(), PdMainPaperProfileType_General);
    EXPECT_EQ(r.Member<DtMainPaperProfileFavoriteSpecial>().Val(), 0u);
    // Eight members of the record are checked above, yet a single undo step takes the whole
    // selection back.
    EXPECT_EQ(Model().GetUndoHistory().size(), history + 1);  // one recorded change
}

TEST_F(PaperPanelProfilesTest, InReadOnlyModeShowBoxesAreDisabledAndIgnoredButSelectWorks)
{
    // The mode is set before the panel is made, so the rows are filled with their Show boxes
    // already disabled.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly) | PdAppModel::UiMode_NoDeviceAccess);
    PdPaperProfileData hidden = MakeProfile(31, "Hidden");
    hidden.hidden = true;
    ASSERT_NE(MakeProfilePanel(PdPaperProfiles_t{MakeProfile(30, "Office"), hidden}), nullptr);
    EXPECT_FALSE(m_list->IsCellEnabled(0, Column(ProfileColumn_Show)));
    EXPECT_FALSE(m_list->IsCellEnabled(1, Column(ProfileColumn_Show)));
    // A box the list would not toggle; its event, sent anyway, changes nothing.
    m_list->SendCheckedEvent(0, Column(ProfileColumn_Show));
    // The list ignores the request above for a disabled cell, so the box is cleared by hand and
    // the change event sent directly. This reaches the panel's own handler, which must refuse the
    // change in read-only mode too.
    m_list->SetCheck(0, Column(ProfileColumn_Show), false);
    TlCcListCtrlEvent checked(TlCc_LISTCTRL_CHECK_CHANGED, 0, Column(ProfileColumn_Show));
    checked.SetEventObject(m_list);
    m_list->GetEventHandler()->ProcessEvent(checked);
    EXPECT_FALSE(Model().GetPaperProfileList()[0].hidden);

    SelectRow(1);
    Click(Button("PAPER_BTN_SELECT"));
    EXPECT_TRUE(m_list->IsChecked(1, Column(ProfileColumn_Show)));
    // Read-only mode guards the Show boxes, not the hidden flag as such: selecting a profile still
    // clears it.
    EXPECT_FALSE(Model().GetPaperProfileList()[1].hidden);
}

TEST_F(PaperPanelProfilesTest, ThePanelWithBothListsFilled)
{
    using namespace pd_option_test;
    // The installed paper sources decide which trays get a row; this combination leads to the five
    // tray rows expected below.
    Model().GetInstallableOptions() = Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)});
    PdPaperProfileData coated = MakeProfile(21, "Coated 120", PdPageSize_A3, 297000, 420000);
    coated.media = PdMediaData(PdMediaTypeAuto_CoatedG, PdMediaWeightAuto_Thick4, PdMediaColorAuto_White, "",
                               PdMediaPrepunchedAuto_False, PdWeightUnitAuto_gm2);
    coated.favorites = {Entry(1, "Brochures")};
    PdPaperProfileData banner = MakeProfile(22, "Banner", sc_customPageSize, 330000, 487700);
    banner.media = PdMediaData(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick2, PdMediaColorAuto_Custom, "Sky",
                               PdMediaPrepunchedAuto_True, PdWeightUnitAuto_gm2);
    banner.specials = {Entry(2, "Posters")};
    PdPaperProfileData hidden = MakeProfile(23, "Recycled");
    hidden.hidden = true;
    PdCoreData& r = Record();
    // The tray refers to its profile by number, so 21 is the "Coated 120" profile made above.
    r.Member<DtPaperProfileIndexTray1>().SetVal(21);
    r.Member<DtTargetPaperSizeTray1>().SetVal(PdTargetPaperSize_A3);
    r.Member<DtFeedDirTray1>().SetVal(PdFeedDir_ShortEdge);
    r.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_CoatedG);
    r.Member<DtMediaWeightTray1>().SetVal(PdMediaWeightTray1_Thick4);
    r.Member<DtMediaColorTray1>().SetVal(PdMediaColorTray1_White);
    r.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Plain);
    r.Member<DtMediaWeightTray2>().SetVal(PdMediaWeightTray2_Normal);
    r.Member<DtMediaColorTray3>().SetVal(PdMediaColorTray3_Custom);
    r.Member<DtTargetPaperSizeTray2>().SetVal(PdTargetPaperSize_A4);
    r.Member<DtFeedDirTray2>().SetVal(PdFeedDir_LongEdge);
    ASSERT_NE(MakeProfilePanel(PdPaperProfiles_t{MakeProfile(20, "Office Bond"), coated, banner, hidden}), nullptr);
    SelectRow(1);
    EXPECT_EQ(m_panel->GetTrayList()->GetItemCount(), 5u);
    // Hiding a profile only clears its box; the row stays, so "Recycled" is among the four.
    EXPECT_EQ(m_list->GetItemCount(), 4u);
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "paper_panel_lists_filled").empty());
}

}  // namespace
