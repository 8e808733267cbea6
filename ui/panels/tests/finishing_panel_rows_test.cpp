/*
 * Exercises the finishing panel's rows from three sides: which rows it lists for given flags, how
 * the controls of its own layout are bound, and what it builds when a general panel asks for the
 * same rows under another parent. The fixture adds that other parent, turns the panel's feature
 * list into plain ids, and keeps track of the sizer items a prepared row hands out so that they
 * can be deleted. Tests load the panel first, and those that work with bound controls activate it
 * as well. A change to an installable option is followed by Refresh before its effect is read.
 */
#include "ui/panels/finishing_panel.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_model/member_access.h"
#include "core/definitions/feature_definitions.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "ui/panels/tests/finishing_panel_test_support.h"

namespace {

// The rows in the order the panel lists them.
const std::vector<std::uint32_t> sc_rowIds = {26, 53, 60, 61, 54, 72, 73, 74, 75, 50, 51, 52, 55, 56,
                                              57, 58, 59, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};

// Each row's layout control, with the alignment of its icon (33 left, 34 right).
const struct {
    // The entries run in the same order as sc_rowIds, but nothing compares the two lists, so a new
    // row has to be entered in both by hand.
    std::uint32_t id;
    const char* control;
    // Not derivable from the kind of control: the check boxes have 34, but so do the two offset
    // count spins (63 and 65), while the other spins have 33.
    unsigned int iconAlignment;
} sc_layoutControls[] = {
    {26, "FINISHING_CH_BINDING", 33},
    {53, "FINISHING_CH_STAPLE", 33},
    {60, "FINISHING_CHK_DIVIDEOUTPUT", 34},
    {61, "FINISHING_SPIN_DIVIDEOUTPUTPAGES", 33},
    {54, "FINISHING_CH_PUNCH", 33},
    {72, "FINISHING_CH_FOLD", 33},
    {73, "FINISHING_PNL_FOLDDIRECTION", 33},
    {74, "FINISHING_CH_STITCH", 33},
    {75, "FINISHING_CHK_TRIM", 34},
    {50, "FINISHING_CH_TRIMUNITPROFILEID", 33},
    {51, "FINISHING_CH_TRIMUNITCOVERPROFILEID", 33},
    {52, "FINISHING_CH_OUTPUTBIN", 33},
    {55, "FINISHING_CH_FEEDDIR", 33},
    {56, "FINISHING_CHK_FACEUP", 34},
    {57, "FINISHING_CHK_NTO1", 34},
    {58, "FINISHING_SPIN_NUMCOPIES", 33},
    {59, "FINISHING_PNL_COLLATE", 33},
    {62, "FINISHING_CHK_OFFSETCOPIES", 34},
    {63, "FINISHING_SPIN_OFFSETCOPIESCOUNT", 34},
    {64, "FINISHING_CHK_OFFSETPAGES", 34},
    {65, "FINISHING_SPIN_OFFSETPAGESCOUNT", 34},
    {66, "FINISHING_CH_PILESETTING", 33},
    {67, "FINISHING_CHK_THIRDPARTYFINISHERMODE", 34},
    {68, "FINISHING_CHK_THIRDPARTYFINISHERMIDDLEMODE", 34},
    {69, "FINISHING_CHK_PAGERANGE", 34},
    {70, "FINISHING_SPIN_PAGERANGEFROM", 33},
    {71, "FINISHING_SPIN_PAGERANGETO", 33},
};

// Fixture for the row tests. It stands in for a general panel: m_grid is the parent that rows are
// prepared under, and m_unplaced holds what such a panel would otherwise have taken over.
class FinishingPanelRowsTest : public FinishingPanelTest {
protected:
    void SetUp() override
    {
        FinishingPanelTest::SetUp();
        // A fatal assertion in the base class only leaves the base's SetUp, not this one. Without
        // the check the next line could use a frame that was not created.
        if (HasFatalFailure())
            return;
        // A row of the general panel's grid.
        m_grid = new wxPanel(m_frame.get(), wxID_ANY);
    }

    // Returns the ids exactly as listed, with order and duplicates kept, so that a comparison with
    // sc_rowIds also notices a row listed twice or in the wrong place. The flags come as a plain
    // number so that a test can pass several of them joined with "|".
    std::vector<std::uint32_t> Ids(unsigned int flags) const
    {
        CustomGeneralPanelControlDatas_t entries;
        m_panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        std::vector<std::uint32_t> ids;
        for (const CustomGeneralPanelControlData& entry : entries) {
            // An entry has to name the panel it comes from, whatever flags were asked for.
            EXPECT_EQ(entry.GetPanelName(), "FinishingPanel");
            ids.push_back(entry.GetFeature());
        }
        return ids;
    }
    // Looks up one row in the list for the own panel. The pointer leads into a static list that
    // the next call empties and refills, so use the result before calling Entry again, even for
    // another id.
    const CustomGeneralPanelControlData* Entry(std::uint32_t id) const
    {
        // Static so that the entry outlives the call. Emptying the list first keeps entries of an
        // earlier call out of the search.
        static CustomGeneralPanelControlDatas_t s_entries;
        s_entries.clear();
        m_panel->GetShownFeatures(s_entries, PrepareFeatureFlag_OwnPanel);
        for (const CustomGeneralPanelControlData& entry : s_entries)
            if (entry.GetFeature() == id)
                return &entry;
        // Null means that the row is not listed at all. A listed row whose feature is hidden is
        // returned, with IsShown() false.
        return nullptr;
    }
    void TearDown() override
    {
        // What a general panel would have placed (and then owned), before the windows go.
        for (wxSizerItem* item : m_unplaced)
            delete item;
        FinishingPanelTest::TearDown();
    }

    // Asks the panel for one row. A null parent gives the control of the panel's own layout; with
    // m_grid the row gets controls made for that parent.
    PrepareControlData Prepare(std::uint32_t id, wxWindow* parent)
    {
        PrepareControlData data = m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {});
        // Recorded before the caller's first assertion, so the items are deleted even when the
        // test stops early.
        m_unplaced.insert(m_unplaced.end(), data.GetAllAdditionalItems().begin(), data.GetAllAdditionalItems().end());
        return data;
    }
    // Gives the k-th icon of a row, or null when the row has fewer icons or the icon is of another
    // class. The size is checked first because moving an iterator past the end is undefined.
    static PdCcConstraintIcon* Icon(const PrepareControlData& data, std::size_t k)
    {
        if (data.GetIcons().size() <= k)
            return nullptr;
        return dynamic_cast<PdCcConstraintIcon*>(*std::next(data.GetIcons().begin(), static_cast<long>(k)));
    }
    // The windows of a sizer item, nested sizers opened.
    static std::vector<wxWindow*> WindowsOf(const wxSizerItem* item)
    {
        // A sizer item holds a window, a sizer or a spacer, and a spacer adds nothing. Nested
        // sizers are followed in the order of their children, so for a spin with a text after it
        // the result is the spin at 0 and the text at 1.
        std::vector<wxWindow*> windows;
        if (item->GetWindow() != nullptr)
            windows.push_back(item->GetWindow());
        if (const wxSizer* sizer = item->GetSizer())
            for (const wxSizerItem* child : sizer->GetChildren())
                for (wxWindow* window : WindowsOf(child))
                    windows.push_back(window);
        return windows;
    }

    // Owned by the frame as its parent, so the fixture does not delete it.
    wxPanel* m_grid = nullptr;
    // Sizer items without an owner yet. Whoever adds one to a sizer must take it out of here,
    // because the sizer deletes its items too and TearDown would delete them a second time.
    std::vector<wxSizerItem*> m_unplaced;
};

// The ids with those in "left" taken out. The others keep their order, so the result can be
// compared directly with a listed sequence: {26, 53, 60} without {53} gives {26, 60}. Ids that do
// not occur are ignored.
std::vector<std::uint32_t> Without(std::vector<std::uint32_t> ids, std::initializer_list<std::uint32_t> left)
{
    const auto isLeft = [&left](std::uint32_t id) { return std::find(left.begin(), left.end(), id) != left.end(); };
    // remove_if only moves the kept ids to the front and returns where they end; erase then cuts
    // off the rest.
    ids.erase(std::remove_if(ids.begin(), ids.end(), isLeft), ids.end());
    return ids;
}

}  // namespace

TEST_F(FinishingPanelRowsTest, EachFlagListsItsRowsOnceInTheTablesOrder)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), sc_rowIds);
    const std::vector<std::uint32_t> offered = Ids(PrepareFeatureFlag_GeneralPanel);
    // 61, 63 and 65 are the spins that belong to the check boxes 60, 62 and 64. A general panel
    // gets a spin inside the check box's row instead, as the divide and offset tests below show.
    EXPECT_EQ(offered, Without(sc_rowIds, {61, 63, 65}));
    // 27 rows less the three spins.
    EXPECT_EQ(offered.size(), 24u);
    // With both flags the result is the full list, with no row repeated for being wanted twice.
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel), sc_rowIds);
}

TEST_F(FinishingPanelRowsTest, AHiddenFeatureIsListedAsNotShown)
{
    ASSERT_NE(Load(), nullptr);
    Refresh();
    // Asserted before each use because Entry returns null for an unlisted row and the next line
    // dereferences it.
    ASSERT_NE(Entry(50), nullptr);
    EXPECT_TRUE(Entry(50)->IsShown());
    // Without a trimmer the trimming profile is hidden.
    m_model->GetInstallableOptions().Member<DtTrimmer>().Set(PdTrimmer_None);
    Refresh();
    // The row has to stay in the list after its feature is hidden; only its shown state changes.
    ASSERT_NE(Entry(50), nullptr);
    EXPECT_FALSE(Entry(50)->IsShown());
    // The binding row does not depend on the trimmer, so it shows that the change is limited to
    // the feature concerned.
    EXPECT_TRUE(Entry(26)->IsShown());
}

// The fold panel's own features shown (a square-fold unit) hide the fold group; from the panel's
// initialisation on, its fold rows then belong to the fold panel alone.
TEST_F(FinishingPanelRowsTest, TheFoldRowsLeaveOnceInitialisedWithTheFoldGroupHidden)
{
    ASSERT_NE(Load(), nullptr);
    m_model->GetInstallableOptions().Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_ZV_206);
    Refresh();
    ASSERT_TRUE(m_panel->IsFoldGroupHidden());
    // The fold group is already hidden here, so a hidden group alone does not take the rows out.
    // The panel must be initialised as well, which the second half of the test adds.
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), sc_rowIds) << "always listed before the initialisation";

    Activate();
    ASSERT_TRUE(m_panel->IsInitialized());
    ASSERT_TRUE(m_panel->IsFoldGroupHidden());
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), Without(sc_rowIds, {72, 73, 74, 75}));
    // The two reductions add up: 27 rows less the three spins and the four fold rows leaves 20.
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel), Without(sc_rowIds, {61, 63, 65, 72, 73, 74, 75}));
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel), Without(sc_rowIds, {72, 73, 74, 75}));

    // The panel stays initialised from here on, so the return of the rows shows that the list
    // follows the group's current state and is not settled once at initialisation.
    m_model->GetInstallableOptions().Member<DtSquareFoldUnit>().Set(PdSquareFoldUnit_None);
    Refresh();
    EXPECT_FALSE(m_panel->IsFoldGroupHidden());
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), sc_rowIds);
}

TEST_F(FinishingPanelRowsTest, EveryRowBindsItsLayoutControlAndPutsItsIconBesideIt)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const auto& row : sc_layoutControls) {
        wxWindow* control = Find(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        // Each control must be a bindable as well as a window, because the binding state can only
        // be asked for through that interface.
        auto* bindable = dynamic_cast<PdCcBindable*>(control);
        ASSERT_NE(bindable, nullptr) << row.control;
        EXPECT_TRUE(bindable->IsBoundToRecord()) << row.control;
        // A radio panel is bound to the record itself but takes no user events, so for this kind
        // the event binding is checked on its buttons.
        if (dynamic_cast<PdCcRadioPanel*>(control) == nullptr) {
            EXPECT_TRUE(bindable->IsBoundToEvents()) << row.control;
        } else {
            // A radio panel's buttons take the user's choices, one option each.
            std::size_t buttons = 0;
            for (wxWindow* child : control->GetChildren())
                if (auto* button = dynamic_cast<PdCcRadioButton*>(child)) {
                    EXPECT_TRUE(button->IsBoundToEvents()) << button->GetName();
                    ++buttons;
                }
            // Also catches a panel without buttons, for which the loop above would check nothing
            // and pass.
            EXPECT_GE(buttons, 2u) << row.control;
        }
        // The icon is looked up by its control, its alignment and the record's feature for this
        // row id, so an icon bound to a neighbouring row's feature does not count.
        EXPECT_TRUE(HasRowIcon(m_panel, control, row.iconAlignment, *PdGetGeneralPanelFeatureTrait(Record(), row.id)))
            << row.control;
    }
    // The loop above would accept any bindable control here. The trimming rows need this
    // particular class, whose entries come from the device's profiles.
    EXPECT_NE(dynamic_cast<PdCcTrimmingProfileChoice*>(Find("FINISHING_CH_TRIMUNITPROFILEID")), nullptr);
    EXPECT_NE(dynamic_cast<PdCcTrimmingProfileChoice*>(Find("FINISHING_CH_TRIMUNITCOVERPROFILEID")), nullptr);
    EXPECT_EQ(Find<wxStaticText>("FINISHING_LBL_STAPLE")->GetLabel(), "Staple");
    EXPECT_EQ(Find<wxStaticText>("FINISHING_LBL_TRIMUNITCOVERPROFILEID")->GetLabel(), "Trimming Profile for Cover");
}

TEST_F(FinishingPanelRowsTest, TheUsersChangesInTheLayoutsControlsReachTheRecord)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* staple = Find<PdCcChoice>("FINISHING_CH_STAPLE");
    ASSERT_NE(staple, nullptr);
    ASSERT_GT(staple->GetCount(), 1u);
    // The second argument makes the choice behave as if the user had picked the entry, so the new
    // value goes on to the record.
    staple->SetSelection(1, true);
    // The record holds the option's value and not its position in the list, so the comparison goes
    // through the entry's client data.
    const std::uint64_t chosen = staple->GetClientDataOption(1);
    // Makes sure that the entry stands for a real change; otherwise the comparison below could
    // hold without anything having been written.
    EXPECT_NE(chosen, static_cast<std::uint64_t>(PdStaple_None));
    EXPECT_EQ(static_cast<std::uint64_t>(Record().Member<DtStaple>().Val()), chosen);

    // Sort/group through its radio panel's buttons.
    PdCcRadioButton* group = nullptr;
    for (wxWindow* child : Find("FINISHING_PNL_COLLATE")->GetChildren())
        if (auto* button = dynamic_cast<PdCcRadioButton*>(child); button != nullptr && !button->GetValue())
            group = button;
    // The loop picked a button that is not set, the last one if there are several. Setting the
    // button that is already on would change nothing.
    ASSERT_NE(group, nullptr);
    const PdCollate_e before = static_cast<PdCollate_e>(Record().Member<DtCollate>().Val());
    group->SetValue(true, true);
    // Only a difference is required, so the test does not depend on which collation the record
    // starts with.
    EXPECT_NE(Record().Member<DtCollate>().Val(), before);

    auto* divide = Find<PdCcCheckBox>("FINISHING_CHK_DIVIDEOUTPUT");
    ASSERT_NE(divide, nullptr);
    divide->SetValue(true, true);
    EXPECT_EQ(Record().Member<DtDivideOutput>().Val(), PdDivideOutput_True);

    auto* copies = Find<PdCcSpinCtrl>("FINISHING_SPIN_OFFSETCOPIESCOUNT");
    ASSERT_NE(copies, nullptr);
    const unsigned int copiesBefore = Record().Member<DtOffsetCopiesCount>().Val();
    // The key event goes straight to the handler of the spin's text part. It is processed before
    // ProcessEvent returns and needs neither focus nor the event loop.
    wxKeyEvent up(wxEVT_CHAR);
    up.m_keyCode = WXK_UP;
    copies->GetTextPart()->GetEventHandler()->ProcessEvent(up);
    // One key press is one step, and the record must have it as soon as the event has been
    // handled.
    EXPECT_EQ(Record().Member<DtOffsetCopiesCount>().Val(), copiesBefore + 1);
    EXPECT_EQ(copies->GetValue(), static_cast<int>(copiesBefore + 1));
}

// The spins take their range from the definition and their unit texts from the rows, through the
// panel's unit labels.
TEST_F(FinishingPanelRowsTest, TheSpinsShowTheirRowsUnitTextsBesideThem)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        const char* spin;
        const char* unit;
        // Id of the localised text that the unit label must show.
        std::uint64_t textId;
        // Read from the feature's definition, so a changed range does not need a change here.
        long long maximum;
    } spins[] = {
        {"FINISHING_SPIN_DIVIDEOUTPUTPAGES", "FINISHING_LBL_DIVIDEOUTPUTPAGESUNIT", 736,
         DtDivideOutputPages::GetFeatureData().maximum},
        {"FINISHING_SPIN_NUMCOPIES", "FINISHING_LBL_NUMCOPIESUNIT", 1835, DtNumCopies::GetFeatureData().maximum},
        {"FINISHING_SPIN_OFFSETCOPIESCOUNT", "FINISHING_LBL_OFFSETCOPIESCOUNTUNIT", 739,
         DtOffsetCopiesCount::GetFeatureData().maximum},
        {"FINISHING_SPIN_OFFSETPAGESCOUNT", "FINISHING_LBL_OFFSETPAGESCOUNTUNIT", 741,
         DtOffsetPagesCount::GetFeatureData().maximum},
    };
    for (const auto& c : spins) {
        auto* spin = Find<PdCcSpinCtrl>(c.spin);
        auto* unit = Find<wxStaticText>(c.unit);
        // Both pointers are asserted together because the lines below use both.
        ASSERT_TRUE(spin != nullptr && unit != nullptr) << c.spin;
        EXPECT_EQ(unit->GetLabel(), m_app->Localize(c.textId)) << c.unit;
        EXPECT_EQ(spin->GetMax(), c.maximum) << c.spin;
    }
    // Comparing through Localize would also pass if an id led to the wrong text on both sides, so
    // two labels are compared with their literal texts.
    EXPECT_EQ(Find<wxStaticText>("FINISHING_LBL_DIVIDEOUTPUTPAGESUNIT")->GetLabel(), "Pages per Section");
    EXPECT_EQ(Find<wxStaticText>("FINISHING_LBL_OFFSETPAGESCOUNTUNIT")->GetLabel(), "Number of Sheets [1...65535]");

    // Without a stapler or saddle stitcher the divided output's pages go, with their unit text.
    InstallFinishers(false);
    Refresh();
    // The unit text is a window of its own, so it has to be hidden along with the spin and would
    // otherwise be left standing alone.
    EXPECT_FALSE(Find("FINISHING_SPIN_DIVIDEOUTPUTPAGES")->IsShown());
    EXPECT_FALSE(Find("FINISHING_LBL_DIVIDEOUTPUTPAGESUNIT")->IsShown());
}

TEST_F(FinishingPanelRowsTest, FoldDirectionIsTheLayoutsRadioPanelAndAChoiceOnTheGeneralPanel)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // With no parent the row must hand out the layout's existing windows, so the checks compare
    // addresses and not just classes.
    const PrepareControlData own = Prepare(73, nullptr);
    EXPECT_EQ(own.GetControl(), Find("FINISHING_PNL_FOLDDIRECTION"));
    EXPECT_NE(dynamic_cast<PdCcRadioPanel*>(own.GetControl()), nullptr);
    EXPECT_EQ(own.GetLabel(), Find("FINISHING_LBL_FOLDDIRECTION"));

    // The same feature under m_grid becomes a drop-down choice in place of the radio panel, with
    // one entry per option of the definition.
    const PrepareControlData row = Prepare(73, m_grid);
    auto* choice = dynamic_cast<PdCcChoice*>(row.GetControl());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), m_grid);
    EXPECT_EQ(choice->GetCount(), PdOptionCount(DtFoldDirection::GetFeatureData()));
    ASSERT_NE(row.GetLabel(), nullptr);
    EXPECT_EQ(row.GetLabel()->GetLabel(), m_app->Localize(CustomGeneralPanelControlData::GetLocalization(73)));
    ASSERT_NE(Icon(row, 0), nullptr);
    EXPECT_EQ(Icon(row, 0)->GetAlignment().Get(), 33u);
    choice->SetSelection(1, true);
    // The new choice is bound to the same record as the panel's own control, so a selection on the
    // general panel arrives there directly.
    EXPECT_EQ(Record().Member<DtFoldDirection>().Val(), 1);
}

// The pages spin is the row's control and the check box its label, with an icon for each.
TEST_F(FinishingPanelRowsTest, DivideOutputOnTheGeneralPanelShowsThePagesSpinWithItsUnitText)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const PrepareControlData row = Prepare(60, m_grid);
    auto* spin = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
    ASSERT_NE(spin, nullptr);
    // The row's binding belongs to the pages spin, although the row's id is that of the check box.
    EXPECT_EQ(row.GetBindable(), static_cast<PdCcBindable*>(spin));
    auto* check = dynamic_cast<PdCcCheckBox*>(row.GetLabel());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetParent(), m_grid);
    EXPECT_EQ(check->GetLabel(), m_app->Localize(CustomGeneralPanelControlData::GetLocalization(60)));
    // The single extra item wraps the unit text directly. The offset rows below differ: their item
    // holds a sizer with a spin and a text.
    ASSERT_EQ(row.GetAllAdditionalItems().size(), 1u);
    auto* unit = dynamic_cast<wxStaticText*>(row.GetAllAdditionalItems().front()->GetWindow());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetLabel(), "Pages per Section");
    EXPECT_EQ(row.GetAllAdditionalItems().front()->GetBorder(), 5);
    EXPECT_EQ(row.GetControlFlags().GetProportion(), PrepareControlData::GetDefaultFlags("SPIN").GetProportion());
    // Two features share this row, so each needs its own icon: first the check box's, then the
    // spin's. The order matters to callers that pick an icon by index.
    ASSERT_EQ(row.GetIcons().size(), 2u);
    EXPECT_EQ(Icon(row, 0)->GetControl(), check);
    EXPECT_EQ(Icon(row, 0)->GetAlignment().Get(), 34u);
    // Exactly one feature per icon, so that a constraint on the page count is not reported at the
    // check box and the other way round.
    EXPECT_EQ(Icon(row, 0)->GetBoundTraits(), (std::list<PdDataTraitReference>{Record().Member<DtDivideOutput>()}));
    EXPECT_EQ(Icon(row, 1)->GetControl(), spin);
    EXPECT_EQ(Icon(row, 1)->GetAlignment().Get(), 33u);
    EXPECT_EQ(Icon(row, 1)->GetBoundTraits(),
              (std::list<PdDataTraitReference>{Record().Member<DtDivideOutputPages>()}));

    check->SetValue(true, true);
    wxKeyEvent up(wxEVT_CHAR);
    up.m_keyCode = WXK_UP;
    spin->GetTextPart()->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(Record().Member<DtDivideOutput>().Val(), PdDivideOutput_True);
    // Compared with the spin's own value and not with a number, because the starting value is
    // whatever the record holds.
    EXPECT_EQ(Record().Member<DtDivideOutputPages>().Val(), static_cast<unsigned int>(spin->GetValue()));
    EXPECT_EQ(Find<PdCcSpinCtrl>("FINISHING_SPIN_DIVIDEOUTPUTPAGES")->GetValue(), spin->GetValue())
        << "the panel's own spin follows";
}

TEST_F(FinishingPanelRowsTest, OffsetOutputOnTheGeneralPanelKeepsTheCheckBoxWithItsCountRightOfIt)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Rows of the two offset check boxes, each with the text id of the unit behind its count.
    const struct {
        std::uint32_t id;
        std::uint64_t unitTextId;
    } rows[] = {{62, 739}, {64, 741}};
    for (const auto& c : rows) {
        const PrepareControlData row = Prepare(c.id, m_grid);
        auto* check = dynamic_cast<PdCcCheckBox*>(row.GetControl());
        ASSERT_NE(check, nullptr) << c.id;
        // Label and control are the same window here. Code that places a row must check for this,
        // or it would add one window to a sizer twice.
        EXPECT_EQ(row.GetLabel(), check) << "a check box labels itself";
        ASSERT_EQ(row.GetIcons().size(), 1u) << c.id;
        EXPECT_EQ(Icon(row, 0)->GetAlignment().Get(), 34u);
        ASSERT_EQ(row.GetAllAdditionalItems().size(), 1u) << c.id;
        const wxSizerItem* right = row.GetAllAdditionalItems().front();
        EXPECT_EQ(right->GetProportion(), 2);
        EXPECT_EQ(right->GetBorder(), 0);
        // The order is spin, then unit text, as the two casts below require.
        const std::vector<wxWindow*> windows = WindowsOf(right);
        ASSERT_EQ(windows.size(), 2u) << c.id;
        auto* spin = dynamic_cast<PdCcSpinCtrl*>(windows[0]);
        auto* unit = dynamic_cast<wxStaticText*>(windows[1]);
        ASSERT_TRUE(spin != nullptr && unit != nullptr) << c.id;
        EXPECT_EQ(unit->GetLabel(), m_app->Localize(c.unitTextId));
        // GetItem looks only at the sizer's direct children unless told otherwise, so this relies
        // on the text not being nested any deeper.
        EXPECT_EQ(right->GetSizer()->GetItem(unit)->GetBorder(), 5);
        EXPECT_EQ(right->GetSizer()->GetItem(unit)->GetFlag() & wxLEFT, wxLEFT);
        wxKeyEvent up(wxEVT_CHAR);
        up.m_keyCode = WXK_UP;
        spin->GetTextPart()->GetEventHandler()->ProcessEvent(up);
        // Row 62 counts copies and row 64 counts pages, so the member to read depends on the row
        // under test.
        const unsigned int count = c.id == 62 ? Record().Member<DtOffsetCopiesCount>().Val()
                                              : Record().Member<DtOffsetPagesCount>().Val();
        EXPECT_EQ(count, static_cast<unsigned int>(spin->GetValue())) << c.id;
        // Without this the comparison above would also pass if neither the spin nor the record had
        // moved.
        EXPECT_GT(count, 1u) << c.id;
    }
    EXPECT_EQ(Find<wxStaticText>("FINISHING_LBL_OFFSETCOPIESCOUNTUNIT")->GetLabel(), "Number of Copies [1...9999]");
}

TEST_F(FinishingPanelRowsTest, TheTrimmingRowsRefreshButtonsFollowTheirFeature)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* button = Find<PdCcBitmapButton>("FINISHING_BTN_TRIMMINGPROFILEUPDATE");
    auto* choice = Find("FINISHING_CH_TRIMUNITPROFILEID");
    ASSERT_TRUE(button != nullptr && choice != nullptr);
    EXPECT_EQ(button->GetBitmapPosition(), wxLEFT);
    // The height limit comes from the neighbouring choice: for a choice with a minimum height of
    // 30 the button may be at most 38 high.
    EXPECT_EQ(button->GetMaxSize().GetHeight(), choice->GetEffectiveMinSize().GetHeight() + 8);
    EXPECT_TRUE(button->IsShown());

    // A row of the general panel gets its own button right of the choice.
    const PrepareControlData row = Prepare(51, m_grid);
    EXPECT_NE(dynamic_cast<PdCcTrimmingProfileChoice*>(row.GetControl()), nullptr);
    ASSERT_EQ(row.GetAllAdditionalItems().size(), 1u);
    const std::vector<wxWindow*> windows = WindowsOf(row.GetAllAdditionalItems().front());
    ASSERT_EQ(windows.size(), 1u);
    auto* made = dynamic_cast<PdCcBitmapButton*>(windows[0]);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetParent(), m_grid);
    // This is the default name that wxWidgets gives a button. A made button therefore does not
    // share the layout name of the panel's own one, by which Find looks it up.
    EXPECT_EQ(made->GetName(), "button");
    EXPECT_TRUE(made->HasFlag(wxBORDER_RAISED));
    EXPECT_EQ(made->GetBitmap().GetSize(), TlLoadImage(L"BUTTON_IMG_REFRESH").GetSize());
    const wxSizerItem* inColumn = row.GetAllAdditionalItems().front()->GetSizer()->GetItem(made);
    // The mask covers three flags but only two are expected, so the check also fails if vertical
    // centring is set.
    EXPECT_EQ(inColumn->GetFlag() & (wxEXPAND | wxBOTTOM | wxALIGN_CENTER_VERTICAL), wxEXPAND | wxBOTTOM);

    // Without a trimmer the features hide, and the buttons with them.
    m_model->GetInstallableOptions().Member<DtTrimmer>().Set(PdTrimmer_None);
    Refresh();
    EXPECT_FALSE(button->IsShown());
    // The made button has to follow the feature although it was never placed in a sizer. It is
    // still alive because m_grid owns it.
    EXPECT_FALSE(made->IsShown());

    // A layout without the button: nothing to bind, the row is still there.
    PrepareControlData own = Prepare(50, nullptr);
    // A hidden feature does not stop the row from being prepared; the layout's control is still
    // handed out.
    EXPECT_EQ(own.GetControl(), choice);
    EXPECT_EQ(m_panel->AddAndBindRefreshButton(Record().Member<DtTrimUnitProfileId>(), nullptr, own,
                                               "FINISHING_BTN_NONE", &FinishingPanel::OnUpdateProfiles, m_panel),
              nullptr);
}

TEST_F(FinishingPanelRowsTest, PunchFoldAndCollateIconsDecideWithTheTabAndPageSpecificHooks)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Both ways of preparing a row must give the icon the same decision. The casts give the list
    // one common element type.
    for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), static_cast<wxWindow*>(m_grid)}) {
        for (std::uint32_t id : sc_rowIds) {
            const PrepareControlData row = Prepare(id, parent);
            // Fatal because the next line dereferences the first icon.
            ASSERT_FALSE(row.GetIcons().empty()) << id;
            const PdConstraintIconPreShowFunctor* functor = Icon(row, 0)->GetPreShowFunctor().get();
            // 54 and 72 take the tab decision and 59 the page-specific one. The other rows must
            // have no hook at all, so that their icons show without an extra condition.
            if (id == 54 || id == 72)
                EXPECT_NE(dynamic_cast<const TabsAllowedIconPreShowFunctor*>(functor), nullptr) << id;
            else if (id == 59)
                EXPECT_NE(dynamic_cast<const PpsAllowedIconPreShowFunctor*>(functor), nullptr) << id;
            else
                EXPECT_EQ(functor, nullptr) << id;
        }
    }
}

TEST_F(FinishingPanelRowsTest, GeneralPanelRowsAreLabelledWithTheirRowTextAndAnUnknownIdMakesNothing)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (std::uint32_t id : {26u, 50u, 58u, 66u}) {
        const PrepareControlData row = Prepare(id, m_grid);
        ASSERT_NE(row.GetLabel(), nullptr) << id;
        EXPECT_EQ(row.GetLabel()->GetParent(), m_grid);
        EXPECT_EQ(row.GetLabel()->GetLabel(), m_app->Localize(CustomGeneralPanelControlData::GetLocalization(id)));
    }
    // Counted so that an unknown id cannot leave a stray window on the parent, which an empty
    // result alone would not reveal.
    const std::size_t children = m_grid->GetChildren().size();
    // 76 lies just past the highest row id, 75; the others lie well outside the rows' range on
    // both sides.
    for (std::uint32_t id : {5u, 76u, 1u, 600u}) {
        const PrepareControlData row = Prepare(id, m_grid);
        EXPECT_EQ(row.GetControl(), nullptr) << id;
        EXPECT_EQ(row.GetLabel(), nullptr) << id;
        EXPECT_TRUE(row.GetIcons().empty()) << id;
        EXPECT_TRUE(row.GetAllAdditionalItems().empty()) << id;
    }
    EXPECT_EQ(m_grid->GetChildren().size(), children);
}

// The general panel places rows as label, control and what follows; a grid that does so here
// shows the choice, spin and refresh-button rows. (A bound check box laid out in such a grid trips
// wxWidgets 3.2.2's event-table assertion through the wrapping label's nested layout, so the
// check-box rows are left to the tests above.)
TEST_F(FinishingPanelRowsTest, ScreenshotOfTheRowsOnAGeneralPanelGrid)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Out of the way, so that the grid gets the room in the frame.
    m_panel->Hide();
    m_grid->SetBackgroundColour(*wxWHITE);
    // Three columns, with gaps of 8 pixels between columns and 4 between rows.
    auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
    for (std::uint32_t id : {26u, 53u, 73u, 50u, 51u, 58u, 66u, 70u, 71u}) {
        const PrepareControlData row = Prepare(id, m_grid);
        ASSERT_NE(row.GetControl(), nullptr) << id;
        // A row without a separate label still needs something in the first column. Without the
        // spacer the cells that follow would move one column to the left.
        if (row.GetLabel() != nullptr && row.GetLabel() != row.GetControl())
            grid->Add(row.GetLabel(), wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL));
        else
            grid->AddSpacer(0);
        grid->Add(row.GetControl(), wxSizerFlags(row.GetControlFlags()).Expand());
        auto* rest = new wxBoxSizer(wxHORIZONTAL);
        for (wxSizerItem* item : row.GetAllAdditionalItems()) {
            // From here the sizer owns the item, so it is taken off the fixture's list at once.
            // Prepare put every such item there, so the search finds it.
            rest->Add(item);
            m_unplaced.erase(std::find(m_unplaced.begin(), m_unplaced.end(), item));
        }
        grid->Add(rest, wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL));
    }
    // Columns count from 0, so the controls in the middle column take up the spare width.
    grid->AddGrowableCol(1);
    m_grid->SetSizer(grid);
    auto* frameSizer = m_frame->GetSizer();
    frameSizer->Add(m_grid, wxSizerFlags(0).Expand().Border(wxALL, 10));
    m_frame->SetClientSize(wxSize(560, 420));
    // The frame's layout gives m_grid its size first; the grid can then place its cells within it.
    m_frame->Layout();
    m_grid->Layout();
    EXPECT_FALSE(PdSaveScreenshot(m_grid, "finishing_general_panel_rows").empty());
}

