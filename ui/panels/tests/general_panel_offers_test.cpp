#include "ui/panels/general_panel_offers.h"

#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

std::vector<std::uint32_t> Offers(const PdAppModel& model, const char* panel, unsigned int flags,
                                  bool conditionalRowsListed = true)
{
    CustomGeneralPanelControlDatas_t entries;
    PdAppendPanelOffers(panel, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)), model, conditionalRowsListed, entries);
    return Ids(entries);
}

const char* const sc_panelOrder[] = {
    "GenericPanel",     "LayoutPanel",   "FinishingPanel", "FoldPanel",           "PaperPanel",
    "CoverPanel",       "PerfectBindingPanel", "TraysPpsPanel", "TabSettingsPanel", "ColorPanel",
    "ColorManagementPanel", "ZektPanel", "ScreenPanel",    "FormsPanel",          "ShiftingPanel",
    "MarksPanel",       "PostProcessingPanel", "WorkflowPanel", "AuthenticationPanel",
};

}  // namespace

// The totals the offers are known by: 233 ids reach the general panel, ids 1 and 2 among them,
// and 54 more are only ever prepared on their own pages; no panel lists 3 or 4.
TEST(GeneralPanelOffers, TheTableOffersTheKnownNumbersOfIds)
{
    PdAppModel model;
    std::set<std::uint32_t> general;
    std::set<std::uint32_t> own;
    for (const char* panel : sc_panelOrder) {
        for (std::uint32_t id : Offers(model, panel, PrepareFeatureFlag_GeneralPanel))
            general.insert(id);
        for (std::uint32_t id : Offers(model, panel, PrepareFeatureFlag_OwnPanel))
            own.insert(id);
    }
    std::set<std::uint32_t> ownOnly;
    for (std::uint32_t id : own)
        if (general.count(id) == 0)
            ownOnly.insert(id);
    EXPECT_EQ(general.size(), 233u);
    EXPECT_EQ(ownOnly.size(), 54u);
    EXPECT_EQ(general.count(1), 1u);
    EXPECT_EQ(general.count(2), 1u);
    for (std::uint32_t unused : {3u, 4u}) {
        EXPECT_EQ(general.count(unused), 0u);
        EXPECT_EQ(own.count(unused), 0u);
    }
    for (std::uint32_t id : general)
        EXPECT_TRUE(id <= 2 || (id >= 5 && id <= 517)) << id;

    // Every row of the table belongs to a panel of the panel table, in that table's order.
    std::size_t panelIndex = 0;
    for (std::size_t row = 0; row < sc_generalPanelOfferCount; ++row) {
        while (panelIndex < std::size(sc_panelOrder) && wxString(sc_panelOrder[panelIndex]) != sc_generalPanelOffers[row].panel)
            ++panelIndex;
        ASSERT_LT(panelIndex, std::size(sc_panelOrder)) << "row " << row << " is out of panel order";
    }
}

TEST(GeneralPanelOffers, TheGeneralPanelListsItsOwnRowsWhateverTheFlags)
{
    PdAppModel model;
    EXPECT_EQ(Offers(model, "GenericPanel", 1), (std::vector<std::uint32_t>{5, 10, 11, 53, 54, 330, 58, 2, 1}));
    EXPECT_EQ(Offers(model, "GenericPanel", 2), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(Offers(model, "GenericPanel", 0), (std::vector<std::uint32_t>{2, 1}));
}

TEST(GeneralPanelOffers, OwnPageOnlyPanelsOfferNothingToTheGeneralPanel)
{
    PdAppModel model;
    for (const char* panel : {"TabSettingsPanel", "AuthenticationPanel", "AboutPanel", "OptionsPanel", "TabsPpsPanel"})
        EXPECT_TRUE(Offers(model, panel, PrepareFeatureFlag_GeneralPanel).empty()) << panel;
    EXPECT_EQ(Offers(model, "AuthenticationPanel", PrepareFeatureFlag_OwnPanel),
              (std::vector<std::uint32_t>{510, 512, 511, 513, 514, 495, 496, 497}));
    EXPECT_EQ(Offers(model, "TabSettingsPanel", PrepareFeatureFlag_OwnPanel).size(), 31u);
    EXPECT_TRUE(Offers(model, "AboutPanel", 3).empty());
}

// Asked with both flags, a row listed once for each place comes twice; every other row once.
TEST(GeneralPanelOffers, BothFlagsListTheShiftingPanelsDoubleRowsTwice)
{
    PdAppModel model;
    const std::vector<std::uint32_t> both = Offers(model, "ShiftingPanel", 3);
    EXPECT_EQ(both, (std::vector<std::uint32_t>{443, 443, 444, 445, 446, 447, 448, 448}));
    EXPECT_EQ(Offers(model, "ShiftingPanel", 1), (std::vector<std::uint32_t>{443, 444, 445, 446, 447, 448}));
    EXPECT_EQ(Offers(model, "ShiftingPanel", 2), (std::vector<std::uint32_t>{443, 444, 445, 446, 447, 448}));
    // The corner crop-mark type is one row of the marks panel.
    std::map<std::uint32_t, int> marks;
    for (std::uint32_t id : Offers(model, "MarksPanel", 3))
        ++marks[id];
    EXPECT_EQ(marks[452], 1);
}

TEST(GeneralPanelOffers, MasksDecideWhichRowsEachQuestionGets)
{
    PdAppModel model;
    EXPECT_EQ(Offers(model, "ColorManagementPanel", 1).front(), 362u);
    EXPECT_EQ(Offers(model, "ColorPanel", 1).front(), 330u);
    // Rows of the own page only are not offered; rows of the general panel only are not prepared.
    const std::vector<std::uint32_t> coverGeneral = Offers(model, "CoverPanel", 1);
    EXPECT_EQ(coverGeneral, (std::vector<std::uint32_t>{211, 212, 214, 226, 228, 241, 243, 256, 258}));
    const std::vector<std::uint32_t> screenOwn = Offers(model, "ScreenPanel", 2);
    EXPECT_EQ(std::count(screenOwn.begin(), screenOwn.end(), 397u), 0);
    EXPECT_EQ(std::count(screenOwn.begin(), screenOwn.end(), 412u), 1);
    EXPECT_EQ(Offers(model, "TraysPpsPanel", 2), (std::vector<std::uint32_t>{294}));
    EXPECT_EQ(Offers(model, "TraysPpsPanel", 1), (std::vector<std::uint32_t>{294, 296}));
}

TEST(GeneralPanelOffers, TheFinishingPanelsFoldingRowsFollowItsCondition)
{
    PdAppModel model;
    const std::vector<std::uint32_t> with = Offers(model, "FinishingPanel", 1, true);
    const std::vector<std::uint32_t> without = Offers(model, "FinishingPanel", 1, false);
    for (std::uint32_t id : {72u, 73u, 74u, 75u}) {
        EXPECT_EQ(std::count(with.begin(), with.end(), id), 1) << id;
        EXPECT_EQ(std::count(without.begin(), without.end(), id), 0) << id;
    }
    EXPECT_EQ(with.size(), without.size() + 4);
    // The fold panel lists them unconditionally.
    const std::vector<std::uint32_t> fold = Offers(model, "FoldPanel", 1, false);
    EXPECT_EQ(fold.front(), 72u);
    EXPECT_EQ(fold.size(), 16u);
}

TEST(GeneralPanelOffers, EntriesCarryThePanelNameAndTheShownState)
{
    PdAppModel model;
    model.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().SetVal(0);
    model.GetTargetUiStates().Hide(model.GetCoreData().Member<DtStaple>());
    CustomGeneralPanelControlDatas_t entries{CustomGeneralPanelControlData("Earlier", GeneralPanelFeature_Zoom, true)};
    PdAppendPanelOffers("GenericPanel", PrepareFeatureFlag_GeneralPanel, model, true, entries);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front().GetPanelName(), "Earlier");
    std::map<std::uint32_t, bool> shown;
    for (const CustomGeneralPanelControlData& entry : entries) {
        if (entry.GetPanelName() == "GenericPanel")
            shown[entry.GetFeature()] = entry.IsShown();
    }
    EXPECT_FALSE(shown.at(53));  // hidden, and still offered
    EXPECT_TRUE(shown.at(54));
    EXPECT_FALSE(shown.at(2));
    EXPECT_TRUE(shown.at(1));
}
