#include "ui/panels/fold_panel.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <wx/statbox.h>

#include "app_model/papers/papers.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/crease_spin_ctrl.h"
#include "ui/controls/mismatch_panel.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "ui/previews/preview_manager.h"

namespace {

static_assert(GeneralPanelFeature_Fold == 72 && GeneralPanelFeature_CreasePosition4Value == 87);

constexpr unsigned int sc_iconLeft = 33;
constexpr unsigned int sc_iconRight = 34;

std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

// The page of a printer with every unit the fold panel shows: the multi folder and the saddle
// stitcher (the fold modes), the spine corner forming, slitting and creasing units.
class FoldPanelTest : public LayoutPanelTest {
protected:
    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedOptions = Model().GetInstallableOptions();
        PdInstallableOptions& options = Model().GetInstallableOptions();
        options.Member<DtMultiFolder>().Set(PdMultiFolder_ZV_205_23);
        options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_ZV_224);
        InstallFoldPanelUnits(true);
    }
    void TearDown() override
    {
        Model().GetInstallableOptions() = m_savedOptions;
        LayoutPanelTest::TearDown();
    }

    // The units only the fold panel's features need.
    void InstallFoldPanelUnits(bool installed)
    {
        PdInstallableOptions& options = Model().GetInstallableOptions();
        options.Member<DtSquareFoldUnit>().Set(installed ? PdSquareFoldUnit_ZV_206 : PdSquareFoldUnit_None);
        options.Member<DtTrimUnit>().Set(installed ? PdTrimUnit_ZV_227 : PdTrimUnit_None);
        options.Member<DtCreasingUnit>().Set(installed ? PdCreasingUnit_ZV_201 : PdCreasingUnit_None);
    }
    // What the main dialog does after the options changed: every listener told the new state.
    void Refresh() { Model().UpdateBoundListeners({}, CoreDataFullRefresh); }

    FoldPanel* Panel(bool initialize = true)
    {
        FoldPanel* panel = MakePanel<FoldPanel>("FoldPanel", initialize);
        if (panel != nullptr)
            Refresh();
        return panel;
    }
    // The panel's secondary listener of the four features, told the flags as a notification would.
    void TellVisibilityListener(unsigned int flags)
    {
        const std::list<PdDataTraitReference> features = {Record().Member<DtSquareFold>(),
                                                          Record().Member<DtSquareFoldStrength>(),
                                                          Record().Member<DtSlit>(), Record().Member<DtCrease>()};
        for (const PdAppModel::SecondaryBound_t& bound : Model().GetSecondaryBindings())
            if (bound.IsValid() && bound.traits == features)
                (*bound.listener)(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)));
    }
    // The last show or hide the panel asked of its host, if any.
    const TestPanelHost::ShowPanelCall* LastShowPanel() const
    {
        return m_host.shownPanels.empty() ? nullptr : &m_host.shownPanels.back();
    }
    // The frame as large as the page wants, shown, and the windows placed.
    void ShowWhole()
    {
        m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize());
        m_frame->Show();
        m_frame->Layout();
        YieldFor(200);
    }
    PdCcMismatchPanel* Marker(FoldPanel& panel) const
    {
        return panel.FindInPanel<PdCcMismatchPanel>("FOLD_PNL_MISMATCH_FOLD");
    }

private:
    PdInstallableOptions m_savedOptions;
};

}  // namespace

// Either flag lists the sixteen rows 72 to 87 under the panel's name, shown while the units are
// installed; without the fold panel's units its own features are listed as hidden.
TEST_F(FoldPanelTest, OffersItsSixteenRowsForTheGeneralPanelAndItsOwnPage)
{
    FoldPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    std::vector<std::uint32_t> sixteen(16);
    std::iota(sixteen.begin(), sixteen.end(), 72u);
    for (const unsigned int flags : {1u, 2u, 3u}) {
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        EXPECT_EQ(Ids(entries), sixteen) << flags;
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), "FoldPanel");
            EXPECT_TRUE(entry.IsShown()) << entry.GetFeature();
        }
    }
    CustomGeneralPanelControlDatas_t none;
    panel->GetShownFeatures(none, PrepareFeatureFlags_t());
    EXPECT_TRUE(none.empty());

    InstallFoldPanelUnits(false);
    Refresh();
    CustomGeneralPanelControlDatas_t entries;
    panel->GetShownFeatures(entries, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel));
    ASSERT_EQ(entries.size(), 16u);
    for (const CustomGeneralPanelControlData& entry : entries) {
        const bool ownUnit = entry.GetFeature() >= GeneralPanelFeature_SquareFold;
        EXPECT_EQ(entry.IsShown(), !ownUnit) << entry.GetFeature();
    }
}

// The page binds each row's layout control with its icon: left of choices, radio panels and the
// slitting spins, right of check boxes and of the crease positions, which are crease spins; the
// crease count's icon also tells when tab sheets were switched off or on.
TEST_F(FoldPanelTest, ThePageBindsItsRowsWithTheirIcons)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const PdCoreData& r = Record();
    const struct {
        const char* control;
        wxClassInfo* classInfo;
        const PdDataTrait& feature;
        unsigned int icon;
        const wchar_t* label;  // null: none of its own
    } rows[] = {
        {"FOLD_CH_FOLD", wxCLASSINFO(PdCcChoice), r.Member<DtFold>(), sc_iconLeft, L"Fold"},
        {"FOLD_PNL_FOLDDIRECTION", wxCLASSINFO(PdCcRadioPanel), r.Member<DtFoldDirection>(), sc_iconLeft,
         L"Folding Direction"},
        {"FOLD_CH_STITCH", wxCLASSINFO(PdCcChoice), r.Member<DtStitch>(), sc_iconLeft, L"Fold and Staple"},
        {"FOLD_CHK_TRIM", wxCLASSINFO(PdCcCheckBox), r.Member<DtTrim>(), sc_iconRight, nullptr},
        {"FOLD_CHK_SQUAREFOLD", wxCLASSINFO(PdCcCheckBox), r.Member<DtSquareFold>(), sc_iconRight, nullptr},
        {"FOLD_CH_SQUAREFOLDSTRENGTH", wxCLASSINFO(PdCcChoice), r.Member<DtSquareFoldStrength>(), sc_iconLeft,
         L"Spine Corner Forming Strength"},
        {"FOLD_CH_SLIT", wxCLASSINFO(PdCcChoice), r.Member<DtSlit>(), sc_iconLeft, L"2-Side Slitting"},
        {"FOLD_SPIN_SLITPOSITIONTOP", wxCLASSINFO(PdCcSpinCtrl), r.Member<DtSlitPositionTop>(), sc_iconLeft,
         L"Top Slitting"},
        {"FOLD_SPIN_SLITPOSITIONBOTTOM", wxCLASSINFO(PdCcSpinCtrl), r.Member<DtSlitPositionBottom>(), sc_iconLeft,
         L"Bottom Slitting"},
        {"FOLD_SPIN_SLITMARGIN", wxCLASSINFO(PdCcSpinCtrl), r.Member<DtSlitMargin>(), sc_iconLeft,
         L"Offset against Cover"},
        {"FOLD_CH_CREASE", wxCLASSINFO(PdCcChoice), r.Member<DtCrease>(), sc_iconLeft, L"Number of Crease"},
        {"FOLD_PNL_CREASESIDE", wxCLASSINFO(PdCcRadioPanel), r.Member<DtCreaseSide>(), sc_iconLeft, L"Crease Side"},
        {"FOLD_SPIN_CREASEPOSITION1VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), r.Member<DtCreasePosition1Value>(),
         sc_iconRight, L"(1)"},
        {"FOLD_SPIN_CREASEPOSITION2VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), r.Member<DtCreasePosition2Value>(),
         sc_iconRight, L"(2)"},
        {"FOLD_SPIN_CREASEPOSITION3VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), r.Member<DtCreasePosition3Value>(),
         sc_iconRight, L"(3)"},
        {"FOLD_SPIN_CREASEPOSITION4VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), r.Member<DtCreasePosition4Value>(),
         sc_iconRight, L"(4)"},
    };
    for (const auto& row : rows) {
        wxWindow* control = panel->FindInPanel<wxWindow>(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        EXPECT_TRUE(control->IsKindOf(row.classInfo)) << row.control;
        EXPECT_TRUE(dynamic_cast<PdCcBindable*>(control)->IsBoundToRecord()) << row.control;
        EXPECT_TRUE(HasRowIcon(panel, control, row.icon, row.feature)) << row.control;
        if (row.label == nullptr)
            continue;
        const wxString stem = wxString(row.control).AfterFirst('_').AfterFirst('_');
        auto* label = panel->FindInPanel<wxStaticText>("FOLD_LBL_" + stem);
        ASSERT_NE(label, nullptr) << row.control;
        EXPECT_EQ(label->GetLabel(), row.label) << row.control;
    }
    EXPECT_EQ(panel->FindInPanel<wxStaticText>("FOLD_LBL_SLITPOSITIONTOPUNIT")->GetLabel(), L"mm [8.0\u202626.0]");
    EXPECT_EQ(panel->FindInPanel<wxStaticText>("FOLD_LBL_SLITMARGINUNIT")->GetLabel(), L"mm [-1.0\u20261.0]");
    EXPECT_EQ(panel->FindInPanel<wxStaticText>("FOLD_LBL_CREASEPOSITION4VALUEUNIT")->GetLabel(),
              L"mm [10.0\u2026290.0]");

    auto* creaseIcon = dynamic_cast<PdCcConstraintIcon*>(TlFindWindowByNameAndClass(
        PdCcConstraintIcon::MakeIconName("FOLD_CH_CREASE"), panel, wxCLASSINFO(PdCcConstraintIcon)));
    ASSERT_NE(creaseIcon, nullptr);
    EXPECT_NE(dynamic_cast<TabsAllowedIconPreShowFunctor*>(creaseIcon->GetPreShowFunctor().get()), nullptr);
    auto* foldIcon = dynamic_cast<PdCcConstraintIcon*>(TlFindWindowByNameAndClass(
        PdCcConstraintIcon::MakeIconName("FOLD_CH_FOLD"), panel, wxCLASSINFO(PdCcConstraintIcon)));
    ASSERT_NE(foldIcon, nullptr);
    EXPECT_FALSE(foldIcon->GetPreShowFunctor());

    // The groups and captions carry their texts; two groups have none in any language.
    const struct {
        const char* name;
        const wchar_t* text;
    } texts[] = {
        {"FOLD_GRP_FOLD", L"Fold"},
        {"FOLD_GRP_PREVIEW", L"Preview"},
        {"FOLD_LBL_IMPOSITIONANDFINISHING", L"Layout and Finishing"},
        {"FOLD_GRP_HALFFOLDEXTRA", L"Multi Half-Fold Details"},
        {"FOLD_LBL_PRVFOLD", L"Finishing-Fold"},
        {"FOLD_GRP_SLIT", L""},
        {"FOLD_GRP_CREASE", L""},
        {"FOLD_GRP_CREASEPOSITION", L"Crease Position"},
    };
    for (const auto& text : texts) {
        wxWindow* window = panel->FindInPanel<wxWindow>(text.name);
        ASSERT_NE(window, nullptr) << text.name;
        EXPECT_EQ(window->GetLabel(), text.text) << text.name;
    }
}

// On the general panel each row is made on the parent with the row's text, the crease positions
// as plain spins with their unit text; the icons stand left but beside check boxes, and the crease
// count's icon keeps its tab-sheet rule.
TEST_F(FoldPanelTest, TheGeneralPanelGetsPlainSpinsForTheCreasePositions)
{
    FoldPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    const struct {
        std::uint32_t id;
        wxClassInfo* control;
        unsigned int icon;
        const wchar_t* unit;
    } rows[] = {
        {72, wxCLASSINFO(PdCcChoice), sc_iconLeft, nullptr},
        {73, wxCLASSINFO(PdCcRadioPanel), sc_iconLeft, nullptr},
        {75, wxCLASSINFO(PdCcCheckBox), sc_iconRight, nullptr},
        {79, wxCLASSINFO(PdCcSpinCtrl), sc_iconLeft, L"mm [8.0\u202626.0]"},
        {82, wxCLASSINFO(PdCcChoice), sc_iconLeft, nullptr},
        {84, wxCLASSINFO(PdCcSpinCtrl), sc_iconLeft, L"mm [7.0\u2026290.0]"},
        {87, wxCLASSINFO(PdCcSpinCtrl), sc_iconLeft, L"mm [10.0\u2026290.0]"},
    };
    for (const auto& row : rows) {
        const auto id = static_cast<CustomGeneralPanelFeature_e>(row.id);
        const PrepareControlData prepared = panel->PrepareControl(id, parent, {});
        ASSERT_NE(prepared.GetControl(), nullptr) << row.id;
        EXPECT_EQ(prepared.GetControl()->GetClassInfo(), row.control) << row.id;
        EXPECT_EQ(prepared.GetControl()->GetParent(), parent) << row.id;
        ASSERT_EQ(prepared.GetIcons().size(), 1u) << row.id;
        const auto* icon = static_cast<PdCcConstraintIcon*>(prepared.GetIcons().front());
        EXPECT_EQ(icon->GetAlignment().Get(), row.icon) << row.id;
        EXPECT_EQ(icon->GetBoundTraits(),
                  std::list<PdDataTraitReference>{*PdGetGeneralPanelFeatureTrait(Record(), row.id)})
            << row.id;
        if (prepared.GetLabel() != nullptr) {
            EXPECT_EQ(prepared.GetLabel()->GetParent(), parent) << row.id;
            const PdTextId_t text = CustomGeneralPanelControlData::GetLocalization(id);
            EXPECT_EQ(prepared.GetLabel()->GetLabel(), m_app->Localize(text)) << row.id;
        }
        EXPECT_EQ(dynamic_cast<TabsAllowedIconPreShowFunctor*>(icon->GetPreShowFunctor().get()) != nullptr,
                  row.id == 82)
            << row.id;
        if (row.unit == nullptr)
            continue;
        ASSERT_EQ(prepared.GetAllAdditionalItems().size(), 1u) << row.id;
        wxSizerItem* unit = prepared.GetAllAdditionalItems().front();
        ASSERT_NE(unit->GetWindow(), nullptr) << row.id;
        EXPECT_EQ(unit->GetWindow()->GetLabel(), row.unit) << row.id;
        Discard(prepared);
    }
    EXPECT_EQ(panel->PrepareControl(GeneralPanelFeature_Duplex, parent, {}).GetControl(), nullptr);
}

// In inches the page's first crease position narrows to 7.112 … 289.814 mm (0.28 … 11.41 inch);
// a second switch changes nothing, millimetres bring 7.0 … 290.0 mm back. The general panel's
// plain spin keeps the feature's range.
TEST_F(FoldPanelTest, InchesNarrowThePagesCreasePositionsToWholeHundredths)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* spin = panel->FindInPanel<PdCcCreaseSpinCtrl>("FOLD_SPIN_CREASEPOSITION1VALUE");
    ASSERT_NE(spin, nullptr);
    auto* unit = panel->FindInPanel<wxStaticText>("FOLD_LBL_CREASEPOSITION1VALUEUNIT");
    ASSERT_NE(unit, nullptr);
    const PrepareControlData general =
        panel->PrepareControl(GeneralPanelFeature_CreasePosition1Value, MakeRowParent(), {});
    auto* plain = dynamic_cast<PdCcSpinCtrl*>(general.GetControl());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(spin->GetMin(), 70000);
    EXPECT_EQ(spin->GetMax(), 2900000);

    for (int pass = 0; pass < 2; ++pass) {
        Model().SetMeasureUnit(PdMeasureUnit_Imperial);
        EXPECT_EQ(spin->GetMin(), 71120) << pass;
        EXPECT_EQ(spin->GetMax(), 2898140) << pass;
        EXPECT_EQ(unit->GetLabel(), L"inch [0.28\u202611.41]") << pass;
        EXPECT_EQ(plain->GetMin(), 70000) << pass;
        EXPECT_EQ(plain->GetMax(), 2900000) << pass;
    }
    EXPECT_EQ(panel->FindInPanel<wxStaticText>("FOLD_LBL_SLITPOSITIONTOPUNIT")->GetLabel(),
              L"inch [0.31\u20261.02]");
    EXPECT_EQ(panel->FindInPanel<wxStaticText>("FOLD_LBL_SLITMARGINUNIT")->GetLabel(), L"inch [-0.04\u20260.04]");

    Model().SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(spin->GetMin(), 70000);
    EXPECT_EQ(spin->GetMax(), 2900000);
    EXPECT_EQ(unit->GetLabel(), L"mm [7.0\u2026290.0]");
    Discard(general);
}

// A multi tri-fold with creases or slitting lights the warning beside the fold choice, with its
// text; no creases and no slitting clear it; another fold with slitting shows none.
TEST_F(FoldPanelTest, TheMultiFoldWarningShowsWhileCreasingOrSlittingCancelsAMultiTriFold)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PdCcMismatchPanel* marker = Marker(*panel);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetState(), PdCcMismatchPanel::NoMismatch);

    Model().Set<DtFold>(PdFold_MultiLetterFold);
    Model().Set<DtCrease>(PdCrease_2Pieces);
    ASSERT_EQ(Record().Member<DtFold>().Val(), PdFold_MultiLetterFold);
    ASSERT_EQ(Record().Member<DtCrease>().Val(), PdCrease_2Pieces);
    EXPECT_EQ(marker->GetState(), PdCcMismatchPanel::Mismatch);
    EXPECT_EQ(marker->GetTextId(), 1756u);
    EXPECT_EQ(marker->GetToolTipText(), "Multi fold will be canceled.");

    Model().Set<DtCrease>(PdCrease_Off);
    ASSERT_EQ(Record().Member<DtFold>().Val(), PdFold_MultiLetterFold);
    EXPECT_EQ(marker->GetState(), PdCcMismatchPanel::NoMismatch);

    // Slitting all sheets keeps the multi fold in the record, and the warning says it will not be.
    Model().Set<DtSlit>(PdSlit_All);
    ASSERT_EQ(Record().Member<DtFold>().Val(), PdFold_MultiLetterFold);
    ASSERT_EQ(Record().Member<DtSlit>().Val(), PdSlit_All);
    EXPECT_EQ(marker->GetState(), PdCcMismatchPanel::Mismatch);

    // The rules let no Z-fold be slit; a record that holds one anyway shows no warning.
    Record().Member<DtFold>().SetVal(PdFold_ZFold);
    Model().UpdateBoundListeners({Record().Member<DtFold>()}, CoreDataValueChanged);
    ASSERT_EQ(Record().Member<DtSlit>().Val(), PdSlit_All);
    EXPECT_EQ(marker->GetState(), PdCcMismatchPanel::NoMismatch);
}

// A record that holds the combination already when the page is first shown warns at once.
TEST_F(FoldPanelTest, ARecordThatCancelsTheMultiFoldWarnsFromTheStart)
{
    Record().Member<DtFold>().SetVal(PdFold_MultiLetterFold);
    Record().Member<DtSlit>().SetVal(PdSlit_All);
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Marker(*panel), nullptr);
    EXPECT_EQ(Marker(*panel)->GetState(), PdCcMismatchPanel::Mismatch);
}

// The panel hides by constraint on a hide of its own features that shows nothing, even while fold
// is shown, and shows again on their next update that is not a mere value change, as long as fold
// is shown; a value change alone asks nothing.
TEST_F(FoldPanelTest, AHideOfItsOwnFeaturesHidesThePanelAndTheNextUpdateShowsItWhileFoldIsShown)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Model().GetTargetUiStates().IsShown(Record().Member<DtFold>()));
    const TestPanelHost::ShowPanelCall hidden{"FoldPanel", false, PdPanelHost::eConstraint};
    const TestPanelHost::ShowPanelCall shown{"FoldPanel", true, PdPanelHost::eConstraint};
    ASSERT_NE(LastShowPanel(), nullptr);
    EXPECT_EQ(*LastShowPanel(), shown);

    const struct {
        unsigned int flags;
        bool show;
    } cases[] = {
        {CoreDataHidden, false},
        {CoreDataEnabled, true},
        {CoreDataHidden | CoreDataEnabled, false},
        {CoreDataHidden | CoreDataShown, true},
        {CoreDataHidden, false},
        {CoreDataHidden | CoreDataValuesShown, true},
        {CoreDataHidden | CoreDataValueChanged, false},
        {CoreDataShown | CoreDataValueChanged, true},
    };
    for (const auto& c : cases) {
        m_host.shownPanels.clear();
        TellVisibilityListener(c.flags);
        ASSERT_EQ(m_host.shownPanels.size(), 1u) << c.flags;
        EXPECT_EQ(m_host.shownPanels.front(), c.show ? shown : hidden) << c.flags;
    }
    m_host.shownPanels.clear();
    TellVisibilityListener(CoreDataValueChanged);
    EXPECT_TRUE(m_host.shownPanels.empty());

    // Where the printer folds nothing, no update shows the panel.
    PdInstallableOptions& options = Model().GetInstallableOptions();
    options.Member<DtMultiFolder>().Set(PdMultiFolder_None);
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_None);
    Refresh();
    ASSERT_FALSE(Model().GetTargetUiStates().IsShown(Record().Member<DtFold>()));
    TellVisibilityListener(CoreDataShown);
    ASSERT_NE(LastShowPanel(), nullptr);
    EXPECT_EQ(*LastShowPanel(), hidden);
}

// The same through the installed options: without the fold panel's own units the panel hides
// while fold stays with the finishing panel, and comes back with the creaser alone.
TEST_F(FoldPanelTest, ThePanelFollowsTheUnitsOfItsOwnFeatures)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const TestPanelHost::ShowPanelCall hidden{"FoldPanel", false, PdPanelHost::eConstraint};
    const TestPanelHost::ShowPanelCall shown{"FoldPanel", true, PdPanelHost::eConstraint};
    InstallFoldPanelUnits(false);
    Refresh();
    ASSERT_TRUE(Model().GetTargetUiStates().IsShown(Record().Member<DtFold>()));
    ASSERT_NE(LastShowPanel(), nullptr);
    EXPECT_EQ(*LastShowPanel(), hidden);

    Model().GetInstallableOptions().Member<DtCreasingUnit>().Set(PdCreasingUnit_ZV_201);
    Refresh();
    ASSERT_NE(LastShowPanel(), nullptr);
    EXPECT_EQ(*LastShowPanel(), shown);
}

// The slit, crease and half-fold groups take the state of their features.
TEST_F(FoldPanelTest, TheGroupsFollowTheirFeatures)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    wxWindow* slit = panel->FindInPanel<wxStaticBox>("FOLD_GRP_SLIT");
    wxWindow* crease = panel->FindInPanel<wxStaticBox>("FOLD_GRP_CREASE");
    wxWindow* positions = panel->FindInPanel<wxStaticBox>("FOLD_GRP_CREASEPOSITION");
    wxWindow* halfFold = panel->FindInPanel<wxStaticBox>("FOLD_GRP_HALFFOLDEXTRA");
    ASSERT_TRUE(slit && crease && positions && halfFold);
    for (wxWindow* group : {slit, crease, positions, halfFold})
        EXPECT_TRUE(group->IsShown()) << group->GetName();

    PdInstallableOptions& options = Model().GetInstallableOptions();
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_None);
    Refresh();
    EXPECT_FALSE(crease->IsShown());
    EXPECT_FALSE(positions->IsShown());
    EXPECT_TRUE(slit->IsShown());

    options.Member<DtTrimUnit>().Set(PdTrimUnit_None);
    Refresh();
    EXPECT_FALSE(slit->IsShown());

    // Fold and staple and trim go with the saddle stitcher; the multi folder keeps fold itself.
    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_None);
    Refresh();
    EXPECT_FALSE(halfFold->IsShown());

    options.Member<DtSaddleStitcher>().Set(PdSaddleStitcher_ZV_224);
    options.Member<DtTrimUnit>().Set(PdTrimUnit_ZV_227);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_ZV_201);
    Refresh();
    for (wxWindow* group : {slit, crease, positions, halfFold})
        EXPECT_TRUE(group->IsShown()) << group->GetName();
}

// The layout-and-finishing preview repaints on what it and its page-size text read, the fold
// preview on what it reads.
TEST_F(FoldPanelTest, ThePreviewsRepaintOnTheFeaturesTheyRead)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const auto repaintTraits = [this](const wxWindow* window) {
        std::vector<std::list<PdDataTraitReference>> found;
        for (const auto& bound : Model().GetSecondaryBindings())
            if (bound.IsValid() && bound.listener->HasWindow(window))
                found.push_back(bound.traits);
        return found;
    };
    const auto preview = repaintTraits(panel->FindInPanel<wxWindow>("FOLD_IMG_PREVIEW"));
    const auto fold = repaintTraits(panel->FindInPanel<wxWindow>("FOLD_IMG_FOLD"));
    std::list<PdDataTraitReference> printUsage;
    PreviewManager::GetPrintPreviewUsage(Record(), printUsage);
    std::list<PdDataTraitReference> pageSizeUsage;
    PdPreviewPageSizeDescriptionUsage(Record(), pageSizeUsage);
    std::list<PdDataTraitReference> foldUsage;
    PreviewManager::GetFoldPreviewUsage(Record(), foldUsage);
    EXPECT_NE(std::find(preview.begin(), preview.end(), printUsage), preview.end());
    EXPECT_NE(std::find(preview.begin(), preview.end(), pageSizeUsage), preview.end());
    EXPECT_NE(std::find(fold.begin(), fold.end(), foldUsage), fold.end());
}

// The page as a user sees it: a multi tri-fold with two creases, slitting of all sheets and spine
// corner forming, the warning lit beside the fold choice.
TEST_F(FoldPanelTest, ScreenshotOfThePageWithTheMultiFoldWarning)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().Set<DtFold>(PdFold_MultiLetterFold);
    Model().Set<DtCrease>(PdCrease_2Pieces);
    Model().Set<DtSlit>(PdSlit_All);
    ASSERT_EQ(Marker(*panel)->GetState(), PdCcMismatchPanel::Mismatch);
    ShowWhole();
    EXPECT_TRUE(panel->FindInPanel<wxWindow>("FOLD_SPIN_CREASEPOSITION2VALUE")->IsShown());
    EXPECT_TRUE(panel->FindInPanel<wxWindow>("FOLD_SPIN_SLITMARGIN")->IsShownOnScreen());
    EXPECT_GT(panel->FindInPanel<wxWindow>("FOLD_IMG_PREVIEW")->GetClientSize().y, 60);
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "fold_panel").empty());
}

// Three creases in inches: the three positions shown in hundredths of an inch with their inch
// ranges, the fourth disabled.
TEST_F(FoldPanelTest, ScreenshotOfThreeCreasesInInches)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().Set<DtCrease>(PdCrease_3Pieces);
    Model().Set<DtCreasePosition2Value>(1000000);
    Model().Set<DtCreasePosition3Value>(2000000);
    ASSERT_EQ(Record().Member<DtCrease>().Val(), PdCrease_3Pieces);
    Model().SetMeasureUnit(PdMeasureUnit_Imperial);
    ShowWhole();
    auto* second = panel->FindInPanel<PdCcCreaseSpinCtrl>("FOLD_SPIN_CREASEPOSITION2VALUE");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(second->GetTextPart()->GetValue(), "3.94");
    EXPECT_FALSE(panel->FindInPanel<wxWindow>("FOLD_SPIN_CREASEPOSITION4VALUE")->IsEnabled());
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "fold_panel_creases_in_inches").empty());
}
