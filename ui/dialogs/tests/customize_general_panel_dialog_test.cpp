#include "ui/dialogs/customize_general_panel_dialog.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/gbsizer.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/testing.h>

#include "tests/support/gui/modal_keys.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/list_ctrl.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"
#include "ui/panels/general_panel.h"
#include "ui/widgets/system_bell.h"
#include "ui/widgets/window_helpers.h"
#include "util/config/config.h"

namespace {

CustomGeneralPanelControlData Entry(const char* panel, std::uint32_t id, bool shown = true)
{
    return CustomGeneralPanelControlData(panel, static_cast<CustomGeneralPanelFeature_e>(id), shown);
}

using ExpectGeneralPanelDialog = ExpectModalDialog<CustomizeGeneralPanelDialog>;

// The general panel's own feature rows this dialog's printer shows (no stapler, no punch), with the
// copies and without.
const std::vector<std::uint32_t> sc_shownOwnRows = {5, 10, 11, 330, 58};
const std::vector<std::uint32_t> sc_shownOwnRowsButCopies = {5, 10, 11, 330};

// Those rows and one more after them.
std::vector<std::uint32_t> ShownOwnRowsAnd(std::uint32_t id)
{
    std::vector<std::uint32_t> rows = sc_shownOwnRows;
    rows.push_back(id);
    return rows;
}

// The real general and finishing panels in the main dialog made as the application makes it; the
// layout stub offers a shown and a hidden feature, the paper stub only a hidden one, and every
// other stub nothing.
class CustomizeGeneralPanelDialogTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        StubPanel::Offers()["LayoutPanel"] = {Entry("LayoutPanel", 24), Entry("LayoutPanel", 25, false)};
        StubPanel::Offers()["PaperPanel"] = {Entry("PaperPanel", 8, false)};
        ASSERT_NE(MakeDialogAsTheApplication(), nullptr);
        m_dialog->Show(true);
        // The dialog lists the offers of every panel, so every panel is made first: at once, as the
        // dialog's own walk over the rows makes them, not part by part in idle steps. The general
        // panel's first sizes arrive late under GTK, each rebuilding the committed rows: through
        // before a dialog previews anything.
        ASSERT_EQ(m_dialog->GetPanels().size(), arrPanels.size());
        ASSERT_FALSE(m_dialog->HasPanelsToMake());
        ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(60)));
        m_previousBell = TlSetRingBell([this] { ++m_bells; });
    }
    void TearDown() override
    {
        TlSetRingBell(m_previousBell);
        MainDialogTest::TearDown();
    }

    GenericPanel* General() { return dynamic_cast<GenericPanel*>(Row("GenericPanel").panel); }
    static CustomGeneralPanelControlDataEx* DataOf(const CustomizeGeneralPanelDialog& dialog, unsigned long item)
    {
        return static_cast<CustomGeneralPanelControlDataEx*>(dialog.GetList()->GetItemData(item));
    }
    // The item of the panel's node, or of the feature under the panel's node.
    static unsigned long NodeOf(const CustomizeGeneralPanelDialog& dialog, const wxString& title)
    {
        const TlCcListCtrl& list = *dialog.GetList();
        for (unsigned long item = 0; item < list.GetItemCount(); ++item)
            if (DataOf(dialog, item) == nullptr && list.GetItemText(item, dialog.GetTreeColumn()) == title)
                return item;
        return TlCcListCtrl::sc_none;
    }
    static unsigned long ItemOf(const CustomizeGeneralPanelDialog& dialog, const wxString& panel, std::uint32_t id)
    {
        for (unsigned long item = 0; item < dialog.GetList()->GetItemCount(); ++item) {
            const CustomGeneralPanelControlDataEx* data = DataOf(dialog, item);
            if (data != nullptr && data->GetPanelName() == panel && data->GetFeature() == id)
                return item;
        }
        ADD_FAILURE() << panel << " " << id;
        return TlCcListCtrl::sc_none;
    }
    static bool Checked(const CustomizeGeneralPanelDialog& dialog, const wxString& panel, std::uint32_t id)
    {
        return dialog.GetList()->IsChecked(ItemOf(dialog, panel, id), dialog.GetShowColumn());
    }
    // A click on the item's "Show" check box.
    static void Toggle(CustomizeGeneralPanelDialog& dialog, const wxString& panel, std::uint32_t id)
    {
        dialog.GetList()->SendCheckedEvent(ItemOf(dialog, panel, id), dialog.GetShowColumn());
    }
    static void Select(CustomizeGeneralPanelDialog& dialog, unsigned long item)
    {
        dialog.GetList()->Select(item, TlCcListCtrl::eSelectFocusAndAnchor, true);
        wxTheApp->ProcessPendingEvents();
    }
    static wxWindow* Button(const CustomizeGeneralPanelDialog& dialog, const char* name)
    {
        wxWindow* button = TlFindWindowByNameAndClass(name, &dialog, nullptr);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    static void Click(wxWindow* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // Up and Down enabled, for the item selected.
    std::pair<bool, bool> UpDownFor(CustomizeGeneralPanelDialog& dialog, unsigned long item)
    {
        Select(dialog, item);
        return {Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_UP")->IsEnabled(),
                Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_DOWN")->IsEnabled()};
    }
    // The features of the general panel's built rows, in grid order.
    std::vector<std::uint32_t> PlacedIds()
    {
        std::vector<std::uint32_t> ids;
        auto* grid = dynamic_cast<wxGridBagSizer*>(General()->GetRowArea()->GetSizer());
        for (std::size_t i = 0; grid != nullptr && i < grid->GetItemCount(); ++i)
            if (const auto* data = dynamic_cast<const CustomGeneralPanelControlDataObject*>(grid->GetItem(i)->GetUserData()))
                ids.push_back(data->GetEntry().GetFeature());
        return ids;
    }
    CustomGeneralPanelControlDatas_t Committed()
    {
        CustomGeneralPanelControlDatas_t entries;
        General()->GetCustomizedFeatureList(entries);
        return entries;
    }
    bool Stored() const
    {
        const TlSharedPointer<TlConfig> store = m_app->GetModel().GetConfig(PdConfigBase::ConfigPrinter);
        return store && store->Exists("CustomPanel/Count");
    }

    int m_bells = 0;

private:
    std::function<void()> m_previousBell;
};

TEST_F(CustomizeGeneralPanelDialogTest, EveryPanelThatOffersRowsIsANodeWithItsOffersUnderIt)
{
    CustomizeGeneralPanelDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.GetTitle(), "Configure General Panel");
    EXPECT_EQ(m_dialog->GetCurrentActive(), General());
    const TlCcListCtrl& list = *dialog.GetList();
    ASSERT_EQ(list.GetColumnCount(), 3u);
    EXPECT_EQ(list.GetColumnName(dialog.GetTreeColumn()), "    ");
    EXPECT_EQ(list.GetColumnName(dialog.GetShowColumn()), "Show");
    EXPECT_EQ(list.GetColumnName(dialog.GetLabelColumn()), "");
    EXPECT_EQ(list.GetSelectionMode(), TlCcListCtrl::eSelectSingle);

    // The nodes in the panels' order: the stubs that offer nothing have none, the paper stub, all of
    // whose offers are hidden, a hidden one.
    std::vector<std::pair<std::string, bool>> nodes;
    for (unsigned long item = 0; item < list.GetItemCount(); ++item) {
        if (DataOf(dialog, item) != nullptr)
            continue;
        nodes.emplace_back(list.GetItemText(item, dialog.GetTreeColumn()).utf8_string(), list.IsItemShown(item));
        EXPECT_EQ(list.GetItemType(item, dialog.GetTreeColumn()), TlCcListCtrl::eItemTreeNode);
        EXPECT_TRUE(list.IsChecked(item, dialog.GetTreeColumn())) << "unfolded";
    }
    const std::vector<std::pair<std::string, bool>> expected = {
        {"General", true}, {"Layout", true}, {"Finishing", true}, {"Paper", false}};
    EXPECT_EQ(nodes, expected);

    // The general panel's defaults are checked, under every panel that offers them, in their order;
    // the other offers follow them.
    const unsigned long general = NodeOf(dialog, "General");
    const std::vector<std::uint32_t> defaults = {5, 10, 11, 53, 54, 330, 58, 2, 1};
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const unsigned long item = general + 1 + i;
        ASSERT_NE(DataOf(dialog, item), nullptr);
        EXPECT_EQ(DataOf(dialog, item)->GetFeature(), defaults[i]);
        EXPECT_EQ(DataOf(dialog, item)->GetPosition(), i);
        EXPECT_EQ(list.GetItemType(item, dialog.GetShowColumn()), TlCcListCtrl::eItemCheckBox);
        EXPECT_TRUE(list.IsChecked(item, dialog.GetShowColumn())) << defaults[i];
        EXPECT_EQ(list.IsItemShown(item), DataOf(dialog, item)->IsShown()) << defaults[i];
    }
    EXPECT_EQ(list.GetItemText(general + 9, dialog.GetLabelColumn()), "Quick Print");
    EXPECT_TRUE(Checked(dialog, "FinishingPanel", 58));
    EXPECT_EQ(DataOf(dialog, ItemOf(dialog, "FinishingPanel", 58))->GetPosition(), 6u);
    EXPECT_FALSE(Checked(dialog, "LayoutPanel", 24));
    EXPECT_EQ(DataOf(dialog, ItemOf(dialog, "LayoutPanel", 24))->GetPosition(), 9u);
    EXPECT_EQ(DataOf(dialog, ItemOf(dialog, "LayoutPanel", 25))->GetPosition(), 10u);
    EXPECT_FALSE(list.IsItemShown(ItemOf(dialog, "LayoutPanel", 25)));
    EXPECT_EQ(list.GetItemText(ItemOf(dialog, "FinishingPanel", 26), dialog.GetLabelColumn()), "Binding Position");

    // Up and Down: off on a node, an unchecked feature and the quick print entry; Up off at the
    // first checked feature and Down at the last.
    const struct {
        unsigned long item;
        bool up;
        bool down;
    } cases[] = {
        {general, false, false},
        {ItemOf(dialog, "LayoutPanel", 24), false, false},
        {ItemOf(dialog, "GenericPanel", 1), false, false},
        {ItemOf(dialog, "GenericPanel", 5), false, true},
        {ItemOf(dialog, "GenericPanel", 10), true, true},
        {ItemOf(dialog, "GenericPanel", 58), true, false},
        {ItemOf(dialog, "FinishingPanel", 58), true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpDownFor(dialog, c.item), std::make_pair(c.up, c.down)) << c.item;
}

TEST_F(CustomizeGeneralPanelDialogTest, AFeatureTwoPanelsOfferIsCheckedUnderBothAndCountsOnce)
{
    CustomizeGeneralPanelDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    Toggle(dialog, "FinishingPanel", 58);
    EXPECT_FALSE(Checked(dialog, "FinishingPanel", 58));
    EXPECT_FALSE(Checked(dialog, "GenericPanel", 58));
    EXPECT_EQ(PlacedIds(), sc_shownOwnRowsButCopies) << "the general panel's own rows but the copies";

    // Checked under the finishing panel: the general panel's item mirrors it, and the copies are
    // one row again.
    Toggle(dialog, "FinishingPanel", 58);
    EXPECT_TRUE(Checked(dialog, "FinishingPanel", 58));
    EXPECT_TRUE(Checked(dialog, "GenericPanel", 58));
    EXPECT_TRUE(DataOf(dialog, ItemOf(dialog, "GenericPanel", 58))->IsFaked());
    EXPECT_FALSE(DataOf(dialog, ItemOf(dialog, "FinishingPanel", 58))->IsFaked());
    EXPECT_EQ(PlacedIds(), sc_shownOwnRows);
    // Up on the mirror moves the item that counts.
    EXPECT_EQ(UpDownFor(dialog, ItemOf(dialog, "GenericPanel", 58)), std::make_pair(true, false));

    // A preview only: nothing committed, nothing stored.
    EXPECT_EQ(Committed(), General()->GetDefaultFeatureList());
    EXPECT_FALSE(Stored());
}

TEST_F(CustomizeGeneralPanelDialogTest, UpAndDownMoveTheRowsOnTheGeneralPanelAndTheListKeepsItsOrder)
{
    CustomizeGeneralPanelDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    Click(Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_CLEAR"));
    for (unsigned long item = 0; item < dialog.GetList()->GetItemCount(); ++item)
        if (DataOf(dialog, item) != nullptr)
            EXPECT_FALSE(dialog.GetList()->IsChecked(item, dialog.GetShowColumn())) << item;
    EXPECT_TRUE(PlacedIds().empty());
    EXPECT_FALSE(General()->GetQuickPrintBox()->IsShown()) << "an empty preview shows nothing";

    for (std::uint32_t id : {26u, 55u, 57u})
        Toggle(dialog, "FinishingPanel", id);
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{26, 55, 57}));
    const unsigned long last = ItemOf(dialog, "FinishingPanel", 57);
    EXPECT_EQ(UpDownFor(dialog, last), std::make_pair(true, false));
    Click(Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_UP"));
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{26, 57, 55}));
    Click(Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_UP"));
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{57, 26, 55}));
    EXPECT_EQ(UpDownFor(dialog, last), std::make_pair(false, true)) << "now the first";
    EXPECT_EQ(ItemOf(dialog, "FinishingPanel", 57), last) << "the list keeps its order";

    Select(dialog, ItemOf(dialog, "FinishingPanel", 26));
    Click(Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_DOWN"));
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{57, 55, 26}));
    // Up at the top changes nothing.
    Select(dialog, last);
    dialog.GetList()->Select(last, TlCcListCtrl::eSelectFocusAndAnchor, true);
    wxCommandEvent up(wxEVT_BUTTON, Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_UP")->GetId());
    Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_UP")->ProcessWindowEvent(up);
    EXPECT_EQ(PlacedIds(), (std::vector<std::uint32_t>{57, 55, 26}));
}

TEST_F(CustomizeGeneralPanelDialogTest, OkCommitsAChangeAndStoresNothingForTheDefaultsOrAnEmptyChoice)
{
    int result = 0;
    const auto open = [&](std::function<void(CustomizeGeneralPanelDialog&)> body, wxWindowID button) {
        wxTEST_DIALOG(result = ShowCustomizeGeneralPanelDialog(&m_host),
                      ExpectGeneralPanelDialog([&body, button](CustomizeGeneralPanelDialog& dialog) {
                          body(dialog);
                          Click(dialog.FindWindow(button));
                          return static_cast<int>(button);
                      }));
    };
    // OK with the defaults.
    open([](CustomizeGeneralPanelDialog&) {}, wxID_OK);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_FALSE(Stored());

    // OK with one row more: committed and stored.
    open([](CustomizeGeneralPanelDialog& dialog) { Toggle(dialog, "FinishingPanel", 26); }, wxID_OK);
    EXPECT_EQ(result, wxID_OK);
    CustomGeneralPanelControlDatas_t expected = General()->GetDefaultFeatureList();
    expected.push_back(Entry("FinishingPanel", 26));
    EXPECT_EQ(Committed(), expected);
    EXPECT_TRUE(Stored());
    EXPECT_EQ(PlacedIds(), ShownOwnRowsAnd(26));

    // The dialog opens on the committed choice; Clear All and OK mean the defaults, stored as none.
    open(
        [](CustomizeGeneralPanelDialog& dialog) {
            EXPECT_TRUE(Checked(dialog, "FinishingPanel", 26));
            Click(Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_CLEAR"));
        },
        wxID_OK);
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(Committed(), General()->GetDefaultFeatureList());
    EXPECT_FALSE(Stored());
}

TEST_F(CustomizeGeneralPanelDialogTest, CancelAndClosingBringBackTheCommittedRowsAndTheButtonsVisibility)
{
    ASSERT_TRUE(m_dialog->ShowPanel("GenericPanel", false, MainDialog::eUser));
    ASSERT_TRUE(m_dialog->ActivatePanel(Row("LayoutPanel")));
    int result = 0;
    for (const bool close : {false, true}) {
        wxTEST_DIALOG(result = ShowCustomizeGeneralPanelDialog(&m_host),
                      ExpectGeneralPanelDialog([this, close](CustomizeGeneralPanelDialog& dialog) {
                          // Open: the general panel's button shows and the panel is active.
                          EXPECT_TRUE(m_dialog->IsGenericPanelShown());
                          EXPECT_EQ(m_dialog->GetCurrentActive(), General());
                          EXPECT_FALSE(dialog.FindWindowByName("CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW") == nullptr);
                          Toggle(dialog, "FinishingPanel", 26);
                          EXPECT_EQ(PlacedIds(), ShownOwnRowsAnd(26));
                          // A second open while this one runs answers cancel at once.
                          EXPECT_EQ(ShowCustomizeGeneralPanelDialog(&m_host), wxID_CANCEL);
                          if (close)
                              dialog.Close();
                          else
                              Click(dialog.FindWindow(wxID_CANCEL));
                          return wxID_CANCEL;
                      }));
        EXPECT_EQ(result, wxID_CANCEL) << close;
        EXPECT_FALSE(m_dialog->IsGenericPanelShown()) << close;
        // The committed defaults again, the finishing panel's copies row standing in for the
        // general panel's own, whose button is hidden again.
        EXPECT_EQ(PlacedIds(), std::vector<std::uint32_t>{58}) << close;
        EXPECT_EQ(Committed(), General()->GetDefaultFeatureList()) << close;
        EXPECT_FALSE(Stored()) << close;
    }
    EXPECT_EQ(ShowCustomizeGeneralPanelDialog(nullptr), wxID_CANCEL);

    // "Hide" with OK leaves the button hidden; "Show" with OK shows it.
    for (const bool show : {false, true}) {
        wxTEST_DIALOG(result = ShowCustomizeGeneralPanelDialog(&m_host),
                      ExpectGeneralPanelDialog([show](CustomizeGeneralPanelDialog& dialog) {
                          auto* radio = dynamic_cast<PdCcRadioButton*>(TlFindWindowByNameAndClass(
                              show ? "CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW" : "CUSTOMIZEGENERALPANEL_BTN_GENERALPANELHIDE",
                              &dialog, nullptr));
                          EXPECT_NE(radio, nullptr);
                          if (radio != nullptr)
                              radio->SetValue(true);
                          Click(dialog.FindWindow(wxID_OK));
                          return wxID_OK;
                      }));
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(m_dialog->IsGenericPanelShown(), show);
    }
}

// The keys as a user presses them through the X server, with a row toggled first: Escape cancels
// (bringing back the committed rows) with the keyboard in the list or on Cancel after Tab from the
// radio buttons,
// Space on Cancel cancels, and Enter in the list is OK (the row is committed).
TEST_F(CustomizeGeneralPanelDialogTest, EscapeCancelsAndEnterConfirmsWhateverHasTheKeyboard)
{
    ASSERT_TRUE(m_dialog->ActivatePanel(Row("GenericPanel")));
    const struct {
        const char* what;
        bool inList;  // else on the chosen radio button below the list, then Tab
        int key;
        int result;
    } cases[] = {
        {"Escape in the list", true, WXK_ESCAPE, wxID_CANCEL},
        {"Escape on Cancel after Tab", false, WXK_ESCAPE, wxID_CANCEL},
        {"Space on Cancel after Tab", false, WXK_SPACE, wxID_CANCEL},
        {"Enter in the list", true, WXK_RETURN, wxID_OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PdKeyInDialog press;
        press.focus = [&c](wxDialog& shown) -> wxWindow* {
            auto& dialog = static_cast<CustomizeGeneralPanelDialog&>(shown);
            return c.inList ? static_cast<wxWindow*>(dialog.GetList())
                            : TlFindWindowByNameAndClass("CUSTOMIZEGENERALPANEL_BTN_GENERALPANELSHOW", &dialog, nullptr);
        };
        press.tabs = c.inList ? 0 : 1;
        press.before = [this](wxDialog& shown) {
            Toggle(static_cast<CustomizeGeneralPanelDialog&>(shown), "FinishingPanel", 26);
            EXPECT_EQ(PlacedIds(), ShownOwnRowsAnd(26));
        };
        press.key = c.key;
        int result = 0;
        const PdKeyInDialogResult run =
            PdPressKeyInModalDialog([&] { result = ShowCustomizeGeneralPanelDialog(&m_host); }, press);
        ASSERT_TRUE(run.shown) << run.problem;
        if (!c.inList)
            EXPECT_EQ(run.focusIdAtKey, wxID_CANCEL) << "Tab from the radio buttons reaches Cancel";
        else
            EXPECT_EQ(run.focusNameAtKey, "CUSTOMIZEGENERALPANEL_LIST_FEATURES");
        EXPECT_FALSE(run.stayedOpen);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(PlacedIds(), c.result == wxID_OK ? ShownOwnRowsAnd(26) : sc_shownOwnRows);
    }
}

TEST_F(CustomizeGeneralPanelDialogTest, RowsThatDoNotFitAreRedAndFoldingHidesANodesItems)
{
    // The layout stub offers twenty shown, named features that no other panel offers: with the
    // quick print group and five finishing rows, more rows than the page holds in two columns.
    std::vector<std::uint32_t> ids;
    for (std::uint32_t id = 12; id < 518 && ids.size() < 20; ++id) {
        const bool offeredElsewhere = id == 24 || id == 25 || id == 26 || (id >= 50 && id <= 75) || id == 330;
        if (!offeredElsewhere && PdIsGeneralPanelFeatureShown(m_app->GetModel(), id) &&
            !PdGetGeneralPanelFeatureName(m_app->GetModel(), id).empty())
            ids.push_back(id);
    }
    ASSERT_EQ(ids.size(), 20u);
    for (std::uint32_t id : ids)
        StubPanel::Offers()["LayoutPanel"].push_back(Entry("LayoutPanel", id));
    CustomizeGeneralPanelDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    TlCcListCtrl& list = *dialog.GetList();
    Click(Button(dialog, "CUSTOMIZEGENERALPANEL_BTN_CLEAR"));
    m_bells = 0;
    Toggle(dialog, "GenericPanel", 1);
    std::vector<std::pair<const char*, std::uint32_t>> checked;
    for (std::uint32_t id : ids)
        checked.emplace_back("LayoutPanel", id);
    for (std::uint32_t id : {26u, 55u, 57u, 58u, 59u})
        checked.emplace_back("FinishingPanel", id);
    int bellsBefore = 0;
    for (const auto& [panel, id] : checked) {
        bellsBefore = m_bells;
        Toggle(dialog, panel, id);
    }
    EXPECT_EQ(m_bells, bellsBefore + 1) << "the last preview dropped rows and rang once";
    const std::vector<std::uint32_t> placed = PlacedIds();
    ASSERT_GE(placed.size(), 2u);
    ASSERT_LT(placed.size(), checked.size()) << "nothing dropped: the page is too high for the test";
    // The rows placed are the first checked; the others are red.
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const auto& [panel, id] = checked[i];
        const bool isPlaced = i < placed.size();
        if (isPlaced)
            EXPECT_NE(std::find(placed.begin(), placed.end(), id), placed.end()) << id;
        EXPECT_EQ(list.GetItemColor(ItemOf(dialog, panel, id)), isPlaced ? window : wxColour(255, 0, 0)) << id;
    }
    dialog.Move(0, 0);
    dialog.Show();
    EXPECT_FALSE(PdSaveScreenshot(&dialog, "customize_general_panel_dialog_dropped_row").empty());
    dialog.Hide();
    EXPECT_FALSE(PdSaveScreenshot(m_dialog, "customize_general_panel_dialog_preview").empty());
    EXPECT_EQ(PlacedIds(), placed) << "the preview stays";

    // Folding the layout node hides both its items; unfolding shows both, the hidden one too.
    const unsigned long node = NodeOf(dialog, "Layout");
    const unsigned long shownItem = ItemOf(dialog, "LayoutPanel", 24);
    const unsigned long hiddenItem = ItemOf(dialog, "LayoutPanel", 25);
    ASSERT_FALSE(list.IsItemShown(hiddenItem));
    list.SendCheckedEvent(node, dialog.GetTreeColumn());
    EXPECT_FALSE(list.IsItemShown(shownItem) || list.IsItemShown(hiddenItem));
    EXPECT_TRUE(list.IsItemShown(ItemOf(dialog, "FinishingPanel", 26))) << "the next node's items stay";
    list.SendCheckedEvent(node, dialog.GetTreeColumn());
    EXPECT_TRUE(list.IsItemShown(shownItem) && list.IsItemShown(hiddenItem));
}

}  // namespace
