/*
 * Checks the rows that the layout panel offers, as seen on its own page and on the general panel.
 * The path runs through PrepareControl: with a null parent it hands back the control already on
 * the page, with a parent window it makes the row's controls there. The tests set the model first,
 * then make the panel, prepare a row and read its control, label, icons and additional items.
 * Later model changes must reach the prepared controls without a new call. Small helpers turn the
 * results into ids, icons and number formats that can be compared.
 */
#include "ui/panels/layout_panel.h"

#include <vector>

#include <wx/button.h>

#include "ui/controls/bound_static_text.h"
#include "ui/controls/creep_spin_ctrl.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/page_size_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/temp_folder.h"
#include "ui/panels/tests/layout_page_test_support.h"
#include "util/config/preference_folders.h"

namespace {

// Compared for equality with an icon's whole alignment value, so one flag bit more or less fails
// the row's check.
constexpr unsigned int sc_iconLeftCentred = 33;
constexpr unsigned int sc_iconRightCentred = 34;

// The order counts, because the lists are compared element by element, and it is not numeric: 49
// stands between 29 and 31, and 5 and 10 stand between 38 and 39. The table in
// EachRowsControlOnThePageAndOnTheGeneralPanel needs one entry for each id here.
const std::vector<std::uint32_t> sc_layoutRows = {25, 24, 26, 27, 28, 29, 49, 31, 33, 34, 35,
                                                  36, 37, 38, 5,  10, 39, 44, 45, 46, 47, 48};

// Keeps order and duplicates, so a row listed twice or in the wrong place makes the comparison
// with sc_layoutRows fail.
std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

// Null when the row has too few icons and also when the icon there is of another class, so one
// null check covers both. With one icon and index 1, the loop takes one step, reaches the end and
// the result is null.
PdCcConstraintIcon* IconAt(const PrepareControlData& row, std::size_t index)
{
    auto icon = row.GetIcons().begin();
    for (std::size_t k = 0; k < index && icon != row.GetIcons().end(); ++k)
        ++icon;
    return icon != row.GetIcons().end() ? dynamic_cast<PdCcConstraintIcon*>(*icon) : nullptr;
}

// The descendant of the window that is a T, depth first; null when none.
template <class T>
T* FindDescendant(wxWindow* window)
{
    // The window passed in is not tested itself and must not be null. A child is tested before its
    // own subtree, and the first match in child order wins.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
        if (auto* found = FindDescendant<T>(child))
            return found;
    }
    return nullptr;
}

// The two parts of a spin's format that the tests compare. Steps count how many make one whole
// unit: 10 steps with 1 decimal move the value by 0.1, 1000 steps with 3 decimals by 0.001.
struct Format {
    unsigned long steps = 0;
    unsigned long decimals = 0;
};
Format FormatOf(PdCcSpinCtrl* spin)
{
    // GetFormat fills seven variables in a single call. The upward steps and the largest number of
    // decimals are kept; the other five exist here to satisfy the call and are not checked.
    unsigned long divisor = 0, stepsUp = 0, stepsDown = 0, minDecimals = 0, maxDecimals = 0, extra = 0;
    int fallback = 0;
    spin->GetFormat(divisor, fallback, stepsUp, stepsDown, minDecimals, maxDecimals, extra);
    return {stepsUp, maxDecimals};
}

// Adds nothing to its base; the separate name gives these tests a suite of their own.
class LayoutPanelRowsTest : public LayoutPageTest {};

}  // namespace

// Flag 1 and flag 2 each list the same 22 rows in order; no flag lists none.
TEST_F(LayoutPanelRowsTest, EitherFlagListsThe22RowsInOrderAndNoFlagNone)
{
    // The panel is not initialised here, so listing the rows must work before that step.
    LayoutPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    for (const PrepareFeatureFlags_t flags :
         {PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel), PrepareFeatureFlags_t(PrepareFeatureFlag_OwnPanel)}) {
        // A fresh list for each flag, so the second comparison cannot see entries from the first.
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, flags);
        EXPECT_EQ(Ids(entries), sc_layoutRows) << flags.Get();
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), "LayoutPanel");
            // No fixed shown or hidden state is expected, just agreement with the model's target
            // UI state for the row's trait. The looked-up trait is dereferenced, so each listed id
            // must have one.
            EXPECT_EQ(entry.IsShown(), Model().GetTargetUiStates().IsShown(
                                           *PdGetGeneralPanelFeatureTrait(Record(), entry.GetFeature())))
                << entry.GetFeature();
        }
    }
    CustomGeneralPanelControlDatas_t none;
    panel->GetShownFeatures(none, PrepareFeatureFlags_t());
    EXPECT_TRUE(none.empty());
}

// Each row's control on the page (found in the layout) and on the general panel (made on the row's
// parent), bound, with its icon left of it, or right of a check box.
TEST_F(LayoutPanelRowsTest, EachRowsControlOnThePageAndOnTheGeneralPanel)
{
    LayoutPanel* panel = Panel(false);  // each row of the page prepared here, once
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    // Three rows change their control class between the two places: 27 from radio panel to choice,
    // 29 from radio panel to a plain panel holding several controls, and 31 from check box to
    // spin. Row 31 keeps the right-hand alignment on the general panel because its first icon
    // still belongs to the check box, which serves there as the label. IsKindOf also accepts
    // derived classes.
    const struct {
        std::uint32_t id;
        const char* control;
        wxClassInfo* onPage;
        wxClassInfo* onGeneralPanel;
        unsigned int alignment;
    } rows[] = {
        {25, "LAYOUT_CHK_DUPLEX", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), sc_iconRightCentred},
        {24, "LAYOUT_CH_LAYOUT", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), sc_iconLeftCentred},
        {26, "LAYOUT_CH_BINDING", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), sc_iconLeftCentred},
        {27, "LAYOUT_PNL_IMPOSQUALITY", wxCLASSINFO(PdCcRadioPanel), wxCLASSINFO(PdCcChoice), sc_iconLeftCentred},
        {28, "LAYOUT_SPIN_GUTTER", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), sc_iconLeftCentred},
        {29, "LAYOUT_PNL_CREEPINPUTUNIT", wxCLASSINFO(PdCcRadioPanel), wxCLASSINFO(wxPanel), sc_iconLeftCentred},
        {49, "LAYOUT_CHK_BOOKLETBLANKINSERTION", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox),
         sc_iconRightCentred},
        {31, "LAYOUT_CHK_BOOKLETSPLITTING", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcSpinCtrl), sc_iconRightCentred},
        {33, "LAYOUT_CHK_MIXEDSIZE", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), sc_iconRightCentred},
        {34, "LAYOUT_CH_NUPCOUNT", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), sc_iconLeftCentred},
        {35, "LAYOUT_CH_POSTERPRINT", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), sc_iconLeftCentred},
        {36, "LAYOUT_CH_POSTERPRINTORDER", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), sc_iconLeftCentred},
        {37, "LAYOUT_SPIN_HORIZONTALOVERLAP", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), sc_iconLeftCentred},
        {38, "LAYOUT_SPIN_VERTICALOVERLAP", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), sc_iconLeftCentred},
        {5, "LAYOUT_ST_PAGESIZE", wxCLASSINFO(PdCcPageSizeStaticText), wxCLASSINFO(PdCcPageSizeStaticText),
         sc_iconLeftCentred},
        {10, "LAYOUT_ST_ORIENTATION", wxCLASSINFO(PdCcStaticText), wxCLASSINFO(PdCcStaticText), sc_iconLeftCentred},
        {39, "LAYOUT_CH_TARGETPAPERSIZE", wxCLASSINFO(PdCcTargetPaperSizeChoice),
         wxCLASSINFO(PdCcTargetPaperSizeChoice), sc_iconLeftCentred},
        {44, "LAYOUT_CHK_SCALETOFIT", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), sc_iconRightCentred},
        {45, "LAYOUT_SPIN_ZOOM", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), sc_iconLeftCentred},
        {46, "LAYOUT_CHK_FULLBLEED", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), sc_iconRightCentred},
        {47, "LAYOUT_CHK_POSTCARDFULLBLEED", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox),
         sc_iconRightCentred},
        {48, "LAYOUT_CHK_ROTATE180", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), sc_iconRightCentred},
    };
    // Compares the counts, so a row added to sc_layoutRows without an entry in this table stops
    // the test instead of going unchecked.
    ASSERT_EQ(std::size(rows), sc_layoutRows.size());
    for (const auto& r : rows) {
        const auto id = static_cast<CustomGeneralPanelFeature_e>(r.id);
        const PrepareControlData page = panel->PrepareControl(id, nullptr, {});
        ASSERT_NE(page.GetControl(), nullptr) << r.id;
        // Comparing the pointers shows that the page's existing control is handed back and that no
        // second one was made.
        EXPECT_EQ(page.GetControl(), Find(r.control)) << r.id;
        EXPECT_TRUE(page.GetControl()->IsKindOf(r.onPage)) << r.id;
        ASSERT_NE(page.GetBindable(), nullptr) << r.id;
        EXPECT_TRUE(page.GetBindable()->IsBoundToRecord()) << r.id;
        ASSERT_NE(IconAt(page, 0), nullptr) << r.id;
        EXPECT_EQ(IconAt(page, 0)->GetAlignment().Get(), r.alignment) << r.id;
        // Checked for the page alone. On the general panel the first icon can belong to a part of
        // the row: in row 29 to the radio panel inside the control, in row 31 to the check box
        // used as label.
        EXPECT_EQ(IconAt(page, 0)->GetControl(), page.GetControl()) << r.id;

        const PrepareControlData general = panel->PrepareControl(id, parent, {});
        ASSERT_NE(general.GetControl(), nullptr) << r.id;
        EXPECT_TRUE(general.GetControl()->IsKindOf(r.onGeneralPanel)) << r.id;
        EXPECT_EQ(general.GetControl()->GetParent(), parent) << r.id;
        EXPECT_NE(general.GetLabel(), nullptr) << r.id;
        ASSERT_NE(IconAt(general, 0), nullptr) << r.id;
        EXPECT_EQ(IconAt(general, 0)->GetAlignment().Get(), r.alignment) << r.id;
        // No sizer takes over this row's items, so the row goes to Discard before the next one is
        // prepared. The screenshot test differs: there a sizer receives the items.
        Discard(general);
    }
    EXPECT_TRUE(panel->PrepareControl(GeneralPanelFeature_InputSlot, parent, {}).GetControl() == nullptr)
        << "an id the panel does not offer makes no row";
}

// Outside PLIX mode the orientation is the read-only text and the page's radio panel stays hidden;
// in PLIX mode the radio panel is bound and the text stays hidden.
TEST_F(LayoutPanelRowsTest, TheOrientationIsTextOutsidePlixModeAndARadioPanelInIt)
{
    for (const bool plix : {false, true}) {
        // The mode has to be set before the panel is made, because the shown and bound states
        // checked below are those the panel takes on while it is being set up.
        Model().SetUiModeFlags(plix ? PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix) : PdAppModel::UiModeFlags_t());
        ASSERT_EQ(Model().IsPlixMode(), plix);
        // Removes the panel of the round before, so that two panels with the same control names do
        // not stand in one frame. From here until Panel() returns, m_panel must not be used.
        m_frame->DestroyChildren();
        // Initialised, unlike in most tests here, since the states of the page's two controls are
        // read before this test prepares the orientation row.
        LayoutPanel* panel = Panel();
        ASSERT_NE(panel, nullptr);
        auto* text = Find<PdCcStaticText>("LAYOUT_ST_ORIENTATION");
        auto* radio = Find<PdCcRadioPanel>("LAYOUT_PNL_ORIENTATION");
        ASSERT_NE(text, nullptr);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(text->IsShown(), !plix) << plix;
        EXPECT_EQ(radio->IsShown(), plix) << plix;
        EXPECT_EQ(text->IsBoundToRecord(), !plix) << plix;
        EXPECT_EQ(radio->IsBoundToRecord(), plix) << plix;
        const PrepareControlData general = panel->PrepareControl(GeneralPanelFeature_Orientation, MakeRowParent(), {});
        ASSERT_NE(general.GetControl(), nullptr);
        EXPECT_TRUE(general.GetControl()->IsKindOf(plix ? wxCLASSINFO(PdCcRadioPanel) : wxCLASSINFO(PdCcStaticText)));
        Discard(general);
    }
}

// On the general panel the creep row is one line under the radio panel's label: the creep
// adjustment's radio buttons above the creep spin with its unit text, each with its icon; the
// spin has the precision of the input unit from the start. On the page the spin's icon is its own.
TEST_F(LayoutPanelRowsTest, TheCreepRowIsOneLineOfRadioButtonsAndSpinUnderOneLabel)
{
    // Layout and input unit are set before the row is prepared, so the format checked below must
    // come from the preparation itself and not from a later change of the unit.
    Model().Set<DtLayout>(PdLayout_Booklet);
    Model().Set<DtCreepInputUnit>(PdCreepInputUnit_PerSheet);
    LayoutPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_CreepInputUnit, parent, {});
    ASSERT_NE(row.GetControl(), nullptr);
    auto* radio = FindDescendant<PdCcRadioPanel>(row.GetControl());
    auto* spin = FindDescendant<PdCcCreepSpin>(row.GetControl());
    ASSERT_NE(radio, nullptr);
    ASSERT_NE(spin, nullptr);
    // The row hands out one bindable, the spin, although it holds two bound controls. That is why
    // the radio panel's binding is checked separately.
    EXPECT_EQ(row.GetBindable(), static_cast<PdCcBindable*>(spin));
    EXPECT_TRUE(radio->IsBoundToRecord());
    EXPECT_TRUE(spin->IsBoundToRecord());
    ASSERT_NE(row.GetLabel(), nullptr);
    EXPECT_EQ(row.GetLabel()->GetParent(), parent) << "the label stands in the label column";
    EXPECT_EQ(row.GetLabel()->GetLabel(), L"Creep Adjustment");
    // Asserted before the icons are read by index: first the radio panel's, then the spin's.
    ASSERT_EQ(row.GetIcons().size(), 2u);
    EXPECT_EQ(IconAt(row, 0)->GetControl(), radio);
    EXPECT_EQ(IconAt(row, 1)->GetControl(), spin);
    EXPECT_EQ(IconAt(row, 1)->GetAlignment().Get(), sc_iconLeftCentred);
    // 100 steps to the unit make a step of 0.01, which fits the two decimals of the range in the
    // unit text below.
    EXPECT_EQ(FormatOf(spin).steps, 100u);
    EXPECT_EQ(spin->GetMax(), 50000);
    ASSERT_NE(spin->GetUnitLabel(), nullptr);
    EXPECT_EQ(spin->GetUnitLabel()->GetLabel(), L"mm / Side [0.00\u20265.00]");
    EXPECT_LT(radio->GetScreenPosition().y, spin->GetScreenPosition().y + 1) << "the buttons above the spin";

    const PrepareControlData page = panel->PrepareControl(GeneralPanelFeature_CreepInputUnit, nullptr, {});
    EXPECT_EQ(page.GetControl(), Find("LAYOUT_PNL_CREEPINPUTUNIT"));
    // The page's row lists one icon. The creep spin's icon is not in that list, so it is looked up
    // further down among the frame's windows by the name that MakeIconName forms from the spin's
    // name.
    EXPECT_EQ(page.GetIcons().size(), 1u);
    auto* pageSpin = Find<PdCcCreepSpin>("LAYOUT_SPIN_CREEP");
    ASSERT_NE(pageSpin, nullptr);
    EXPECT_TRUE(pageSpin->IsBoundToRecord());
    EXPECT_EQ(FormatOf(pageSpin).steps, 100u);
    EXPECT_NE(wxWindow::FindWindowByName(PdCcConstraintIcon::MakeIconName(pageSpin->GetName()), m_frame.get()), nullptr);
}

// On the general panel the booklet splitting shows its check box in the label column and the
// pages spin with "Pages per Section"; on the page the page's spin is bound, and each has its icon.
TEST_F(LayoutPanelRowsTest, BookletSplittingShowsTheCheckBoxAsLabelAndThePagesSpin)
{
    LayoutPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    // On the general panel the roles are swapped against the page: the spin is the row's control
    // and the check box its label, while the page's row has the check box as control.
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_BookletSplitting, parent, {});
    auto* spin = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->IsBoundToRecord());
    auto* check = dynamic_cast<PdCcCheckBox*>(row.GetLabel());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetParent(), parent);
    // Asserted before front() is called, which is undefined on an empty list. An item without a
    // window gives a null pointer, and the cast passes that on to the next assertion.
    ASSERT_EQ(row.GetAllAdditionalItems().size(), 1u);
    auto* unit = dynamic_cast<wxStaticText*>(row.GetAllAdditionalItems().front()->GetWindow());
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->GetLabel(), "Pages per Section");
    ASSERT_EQ(row.GetIcons().size(), 2u);
    EXPECT_EQ(IconAt(row, 0)->GetControl(), check);
    EXPECT_EQ(IconAt(row, 1)->GetControl(), spin);
    Discard(row);

    const PrepareControlData page = panel->PrepareControl(GeneralPanelFeature_BookletSplitting, nullptr, {});
    EXPECT_EQ(page.GetControl(), Find("LAYOUT_CHK_BOOKLETSPLITTING"));
    // Both icons are in the row's list here, in the same order as on the general panel: check box
    // first, spin second.
    ASSERT_EQ(page.GetIcons().size(), 2u);
    auto* pageSpin = Find<PdCcSpinCtrl>("LAYOUT_SPIN_BOOKLETSPLITTINGPAGES");
    ASSERT_NE(pageSpin, nullptr);
    EXPECT_TRUE(pageSpin->IsBoundToRecord());
    EXPECT_EQ(IconAt(page, 1)->GetControl(), pageSpin);
    EXPECT_EQ(Find<wxStaticText>("LAYOUT_LBL_BOOKLETSPLITTINGPAGESUNIT")->GetLabel(), "Pages per Section");
}

// The layout row's first icon decides with the page-specific-or-tabs hook, the n-up row's with
// the tabs hook, on the page and on the general panel.
TEST_F(LayoutPanelRowsTest, TheLayoutAndNUpIconsDecideWithTheirHooks)
{
    LayoutPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    // The list is built before the first round, so the row parent already exists while the page's
    // rows are prepared. The cast gives both elements one type, without which the list's type
    // could not be deduced.
    for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), MakeRowParent()}) {
        const PrepareControlData layout = panel->PrepareControl(GeneralPanelFeature_Layout, parent, {});
        ASSERT_NE(IconAt(layout, 0), nullptr);
        // The cast gives null for a missing hook as well as for one of another class, so both fail
        // here.
        EXPECT_NE(dynamic_cast<PpsOrTabsAllowedIconPreShowFunctor*>(IconAt(layout, 0)->GetPreShowFunctor().get()),
                  nullptr);
        const PrepareControlData nUp = panel->PrepareControl(GeneralPanelFeature_NUpCount, parent, {});
        ASSERT_NE(IconAt(nUp, 0), nullptr);
        EXPECT_NE(dynamic_cast<TabsAllowedIconPreShowFunctor*>(IconAt(nUp, 0)->GetPreShowFunctor().get()), nullptr);
        // The binding row is the counterexample: its icon must have no hook at all.
        const PrepareControlData binding = panel->PrepareControl(GeneralPanelFeature_Binding, parent, {});
        EXPECT_FALSE(IconAt(binding, 0)->GetPreShowFunctor());
    }
}

// Normal quality steps the gutter by 0.1 mm (0.01 inch), high by 0.01 mm (0.001 inch), the unit
// text unchanged; the rule follows the gutter control prepared last, and once the general panel's
// is gone the next change prepares and updates the page's own again.
TEST_F(LayoutPanelRowsTest, TheGutterStepsFollowTheQualityOnTheControlPreparedLast)
{
    Model().Set<DtLayout>(PdLayout_Booklet);
    LayoutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* page = Find<PdCcSpinCtrl>("LAYOUT_SPIN_GUTTER");
    ASSERT_NE(page, nullptr);
    // After initialisation, and before a general panel row exists, the rule acts on the page's own
    // spin.
    EXPECT_EQ(panel->GetGutterSpin(), page);
    auto* unit = Find<wxStaticText>("LAYOUT_LBL_GUTTERUNIT");
    ASSERT_NE(unit, nullptr);
    // From one case to the next either the unit or the quality changes, not both, so each change
    // alone must update the format. The range text keeps its precision when the quality changes;
    // in inches 250.0 / 25.4 gives 9.84. The last case repeats the first, which tests the way back
    // and leaves metric and normal quality for the steps after the loop.
    const struct {
        PdMeasureUnit_e measure;
        PdImposQuality_e quality;
        unsigned long steps;
        unsigned long decimals;
        const wchar_t* text;
    } cases[] = {
        {PdMeasureUnit_Metric, PdImposQuality_Normal, 10, 1, L"mm / Sheet [-250.0\u2026250.0]"},
        {PdMeasureUnit_Metric, PdImposQuality_High, 100, 2, L"mm / Sheet [-250.0\u2026250.0]"},
        {PdMeasureUnit_Imperial, PdImposQuality_High, 1000, 3, L"inch / Sheet [-9.84\u20269.84]"},
        {PdMeasureUnit_Imperial, PdImposQuality_Normal, 100, 2, L"inch / Sheet [-9.84\u20269.84]"},
        {PdMeasureUnit_Metric, PdImposQuality_Normal, 10, 1, L"mm / Sheet [-250.0\u2026250.0]"},
    };
    for (const auto& c : cases) {
        Model().SetMeasureUnit(c.measure);
        Model().Set<DtImposQuality>(c.quality);
        // Stops the test if the record does not hold the quality asked for, since the format
        // checks would then prove nothing about it.
        ASSERT_EQ(Record().Member<DtImposQuality>().Val(), static_cast<unsigned int>(c.quality));
        EXPECT_EQ(FormatOf(page).steps, c.steps) << c.text;
        EXPECT_EQ(FormatOf(page).decimals, c.decimals) << c.text;
        EXPECT_EQ(unit->GetLabel(), c.text);
    }

    wxWindow* parent = MakeRowParent();
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_Gutter, parent, {});
    auto* general = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(panel->GetGutterSpin(), general);
    // The loop ended with normal quality, so this is a real change. The general panel's spin goes
    // to 100 steps while the page's stays at the 10 of the last case.
    Model().Set<DtImposQuality>(PdImposQuality_High);
    EXPECT_EQ(FormatOf(general).steps, 100u);
    EXPECT_EQ(FormatOf(page).steps, 10u) << "the page's control waits";

    Discard(row);
    // Destroying a child window deletes it and its children at once, so the general pointer must
    // not be used after this line, and the panel must already report no gutter spin on the next.
    parent->Destroy();  // the user removed the row from the general panel
    EXPECT_EQ(panel->GetGutterSpin(), nullptr);
    // The quality is still high from the step above. Going through normal first makes the second
    // call a change again, and the page's spin moves from 10 to 100 steps.
    Model().Set<DtImposQuality>(PdImposQuality_Normal);
    Model().Set<DtImposQuality>(PdImposQuality_High);
    EXPECT_EQ(panel->GetGutterSpin(), page);
    EXPECT_EQ(FormatOf(page).steps, 100u);
}

// The custom output-size button, the page's and one right of the general panel's row, follows the
// output size's state and asks for the custom sizes dialog's page of a new output size (2).
TEST_F(LayoutPanelRowsTest, TheCustomOutputSizeButtonFollowsTheOutputSizeAndOpensItsPage)
{
    LayoutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* page = Find<wxButton>("LAYOUT_BTN_CUSTOMTARGETPAPERSIZE");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetLabel(), L"Custom Size…");
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_TargetPaperSize, MakeRowParent(), {});
    // Asserted before back() is called, which is undefined on an empty list. The button is
    // expected as the last item, after whatever else follows the control.
    ASSERT_FALSE(row.GetAllAdditionalItems().empty());
    auto* general = dynamic_cast<wxButton*>(row.GetAllAdditionalItems().back()->GetWindow());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetParent(), row.GetControl()->GetParent());
    EXPECT_EQ(general->GetLabel(), L"Custom Size…");

    // Each follows the output size's state.
    const PdDataTraitReference size(Record().Member<DtTargetPaperSize>());
    for (wxButton* button : {page, general}) {
        bool bound = false;
        // A binding counts if its listener has the button's window and its traits are exactly the
        // output size; one more trait rules it out. Validity is tested first because the listener
        // is dereferenced next.
        for (const auto& binding : Model().GetSecondaryBindings())
            bound = bound || (binding.IsValid() && binding.listener->HasWindow(button) &&
                              binding.traits == std::list<PdDataTraitReference>{size});
        EXPECT_TRUE(bound) << button->GetLabel();
    }

    for (wxButton* button : {page, general}) {
        // Stands in for a mouse click. The event is handled before ProcessWindowEvent returns, so
        // the host's list can be read right after the loop, with one entry for each of the two
        // buttons.
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    EXPECT_EQ(m_host.GetCustomSizeDialogs(), (std::vector<int>{2, 2}));
    Discard(row);
}

// The rows that the general panel builds apart from the page's, as it lays them out: label, control
// and what follows it.
TEST_F(LayoutPanelRowsTest, ScreenshotOfTheRowsOnAGeneralPanelGrid)
{
    Model().Set<DtLayout>(PdLayout_Booklet);
    LayoutPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    // Hidden so that the page does not take up room beside the rows in the frame.
    panel->Hide();
    auto* rows = new wxPanel(m_frame.get(), wxID_ANY);
    rows->SetBackgroundColour(*wxWHITE);
    auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
    for (std::uint32_t id : {24u, 27u, 28u, 29u, 31u, 10u, 39u, 45u}) {
        const PrepareControlData row = panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), rows, {});
        ASSERT_NE(row.GetControl(), nullptr) << id;
        // The grid fills its cells from left to right, three to a row. Without a spacer for a
        // missing label, or for a label that is the control itself, the control would slip into
        // the label column and shift the cells after it.
        if (row.GetLabel() != nullptr && row.GetLabel() != row.GetControl())
            grid->Add(row.GetLabel(), wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL));
        else
            grid->AddSpacer(0);
        grid->Add(row.GetControl(), wxSizerFlags(row.GetControlFlags()).Expand());
        // Added even when no items follow the control, so that the third cell is filled and the
        // next row starts in the first column.
        auto* rest = new wxBoxSizer(wxHORIZONTAL);
        // The sizer owns the items once they are added, so these rows must not go to Discard as
        // well.
        for (wxSizerItem* item : row.GetAllAdditionalItems())
            rest->Add(item);
        grid->Add(rest, wxSizerFlags(0).Align(wxALIGN_CENTER_VERTICAL));
    }
    // Columns count from 0, so the spare width goes to the controls in the middle.
    grid->AddGrowableCol(1);
    rows->SetSizer(grid);
    m_frame->GetSizer()->Add(rows, wxSizerFlags(0).Expand().Border(wxALL, 10));
    m_frame->SetClientSize(wxSize(640, 420));
    m_frame->Show();
    // The frame is laid out first to give the rows' panel its size, then the panel places its own
    // children within it; the screenshot needs both.
    m_frame->Layout();
    rows->Layout();
    EXPECT_FALSE(PdSaveScreenshot(rows, "layout_general_panel_rows").empty());
}

// Without a printer in PLIX mode each preparation of the output size registers the paper names'
// functor, which stays one entry; otherwise nothing is registered.
TEST_F(LayoutPanelRowsTest, WithoutAPrinterInPlixModeTheOutputSizeRowKeepsOnePaperNamesEntry)
{
    // Declared first so that it outlives the whole test body. Both preference folders point into
    // it before the driver app is initialised.
    const TempFolder preferences;
    ASSERT_FALSE(preferences.Path().empty());
    TlSetUserPreferencesFolder(preferences.Path() + "/user");
    TlSetSystemPreferencesFolder(preferences.Path() + "/system");
    PdAppModel::InitializePrinterDriverAppParameters start;
    start.uiModeFlags = PdAppModel::UiModeFlags_t(PdAppModel::UiMode_NoDeviceAccess);
    Model().InitializePrinterDriverApp(start);
    ASSERT_TRUE(Model().GetRealPrinterName().empty());
    const TlSharedPointer<LocalizationListener> functor = m_app->MakeLocalizationChangeFunctorForPaperNames();
    // Counts entries by the identity of the functor, so a second registration of the same object
    // would give 2. The count of 1 below therefore also shows that the panel registers the very
    // object obtained above.
    const auto entries = [this, &functor] {
        std::size_t found = 0;
        for (const LanguageListener& entry : m_app->GetLanguageListeners())
            found += entry.listener.get() == functor.get() ? 1 : 0;
        return found;
    };

    LayoutPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    // Starts the count from zero, whatever was registered up to here, so the entries found below
    // come from the preparations that follow.
    m_app->UnbindLocalizationListener(functor);
    panel->PrepareControl(GeneralPanelFeature_TargetPaperSize, nullptr, {});
    EXPECT_EQ(entries(), 0u);
    // Device access stays switched off alongside PLIX mode, so the mode is what differs from the
    // preparation before, which registered nothing.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix) | PdAppModel::UiMode_NoDeviceAccess);
    ASSERT_EQ(Model().GetPlixMode(), 2);
    panel->PrepareControl(GeneralPanelFeature_TargetPaperSize, nullptr, {});
    EXPECT_EQ(entries(), 1u);
    // The second preparation in PLIX mode, this time for the general panel: the count must stay at
    // 1 and not rise to 2.
    Discard(panel->PrepareControl(GeneralPanelFeature_TargetPaperSize, MakeRowParent(), {}));
    EXPECT_EQ(entries(), 1u);
    // Takes back the registration and then replaces both folder settings while the temporary
    // folder's object still exists.
    m_app->UnbindLocalizationListener(functor);
    TlSetUserPreferencesFolder(std::string());
    TlSetSystemPreferencesFolder(std::string());
}
