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
#include "tests/support/gui/screenshot.h"
#include "ui/panels/tests/feature_rows_test_support.h"
#include "ui/previews/preview_manager.h"

namespace {

static_assert(GeneralPanelFeature_Fold == 72 && GeneralPanelFeature_CreasePosition4Value == 87);

constexpr unsigned int sc_iconLeft = 33;
constexpr unsigned int sc_iconRight = 34;

// The page of a printer with every unit the fold panel shows: the multi folder and the saddle
// stitcher (the fold modes), the spine corner forming, slitting and creasing units.
class FoldPanelTest : public FeatureRowsPanelTest {
protected:
    FoldPanelTest() : FeatureRowsPanelTest(wxCLASSINFO(FoldPanel)) {}

    void SetUp() override
    {
        FeatureRowsPanelTest::SetUp();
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
        FeatureRowsPanelTest::TearDown();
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

    // Made as the main dialog makes it and told the state of every feature; with `initialize`
    // also initialised and activated.
    FoldPanel* Panel(bool initialize = true)
    {
        Base4Panels* panel = initialize ? LoadAndActivate() : Load();
        if (panel != nullptr && !initialize)
            Refresh();
        return wxDynamicCast(panel, FoldPanel);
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
    PdCcMismatchPanel* Marker() const { return Find<PdCcMismatchPanel>("FOLD_PNL_MISMATCH_FOLD"); }
    // The page as large as it wants, shown.
    void ShowWhole()
    {
        m_frame->Show();
        FitFrameToPage();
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
    for (const unsigned int flags : {1u, 2u, 3u})
        EXPECT_EQ(Ids(flags), sixteen) << flags;
    EXPECT_TRUE(Ids(0).empty());

    const auto shownOf = [panel] {
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel));
        std::vector<bool> shown;
        for (const CustomGeneralPanelControlData& entry : entries)
            shown.push_back(entry.IsShown());
        return shown;
    };
    EXPECT_EQ(shownOf(), std::vector<bool>(16, true));
    InstallFoldPanelUnits(false);
    Refresh();
    // Fold, its direction, fold and staple and trim stay; the spine corner forming, slitting and
    // creasing rows go with their units.
    std::vector<bool> foldOnly(16, false);
    std::fill_n(foldOnly.begin(), 4, true);
    EXPECT_EQ(shownOf(), foldOnly);
}

// The page binds each row's layout control with its icon: left of choices, radio panels and the
// slitting spins, right of check boxes and of the crease positions, which are crease spins; the
// crease count's icon also tells when tab sheets were switched off or on.
TEST_F(FoldPanelTest, ThePageBindsItsRowsWithTheirIcons)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const struct {
        std::uint32_t id;
        const char* control;
        wxClassInfo* classInfo;
        unsigned int icon;
        const wchar_t* label;  // null: none of its own
    } rows[] = {
        {72, "FOLD_CH_FOLD", wxCLASSINFO(PdCcChoice), sc_iconLeft, L"Fold"},
        {73, "FOLD_PNL_FOLDDIRECTION", wxCLASSINFO(PdCcRadioPanel), sc_iconLeft, L"Folding Direction"},
        {74, "FOLD_CH_STITCH", wxCLASSINFO(PdCcChoice), sc_iconLeft, L"Fold and Staple"},
        {75, "FOLD_CHK_TRIM", wxCLASSINFO(PdCcCheckBox), sc_iconRight, nullptr},
        {76, "FOLD_CHK_SQUAREFOLD", wxCLASSINFO(PdCcCheckBox), sc_iconRight, nullptr},
        {77, "FOLD_CH_SQUAREFOLDSTRENGTH", wxCLASSINFO(PdCcChoice), sc_iconLeft, L"Spine Corner Forming Strength"},
        {78, "FOLD_CH_SLIT", wxCLASSINFO(PdCcChoice), sc_iconLeft, L"2-Side Slitting"},
        {79, "FOLD_SPIN_SLITPOSITIONTOP", wxCLASSINFO(PdCcSpinCtrl), sc_iconLeft, L"Top Slitting"},
        {80, "FOLD_SPIN_SLITPOSITIONBOTTOM", wxCLASSINFO(PdCcSpinCtrl), sc_iconLeft, L"Bottom Slitting"},
        {81, "FOLD_SPIN_SLITMARGIN", wxCLASSINFO(PdCcSpinCtrl), sc_iconLeft, L"Offset against Cover"},
        {82, "FOLD_CH_CREASE", wxCLASSINFO(PdCcChoice), sc_iconLeft, L"Number of Crease"},
        {83, "FOLD_PNL_CREASESIDE", wxCLASSINFO(PdCcRadioPanel), sc_iconLeft, L"Crease Side"},
        {84, "FOLD_SPIN_CREASEPOSITION1VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), sc_iconRight, L"(1)"},
        {85, "FOLD_SPIN_CREASEPOSITION2VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), sc_iconRight, L"(2)"},
        {86, "FOLD_SPIN_CREASEPOSITION3VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), sc_iconRight, L"(3)"},
        {87, "FOLD_SPIN_CREASEPOSITION4VALUE", wxCLASSINFO(PdCcCreaseSpinCtrl), sc_iconRight, L"(4)"},
    };
    for (const auto& row : rows) {
        ExpectBoundWithIcon(row.id, row.control, row.icon);
        wxWindow* control = Find(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        EXPECT_EQ(control->GetClassInfo(), row.classInfo) << row.control;
        if (row.label == nullptr)
            continue;
        const wxString stem = wxString(row.control).AfterFirst('_').AfterFirst('_');
        auto* label = Find<wxStaticText>("FOLD_LBL_" + stem);
        ASSERT_NE(label, nullptr) << row.control;
        EXPECT_EQ(label->GetLabel(), row.label) << row.control;
    }
    EXPECT_EQ(Find<wxStaticText>("FOLD_LBL_SLITPOSITIONTOPUNIT")->GetLabel(), L"mm [8.0\u202626.0]");
    EXPECT_EQ(Find<wxStaticText>("FOLD_LBL_SLITMARGINUNIT")->GetLabel(), L"mm [-1.0\u20261.0]");
    EXPECT_EQ(Find<wxStaticText>("FOLD_LBL_CREASEPOSITION4VALUEUNIT")->GetLabel(),
              L"mm [10.0\u2026290.0]");

    PdCcConstraintIcon* creaseIcon = PageIcon(Find("FOLD_CH_CREASE"));
    ASSERT_NE(creaseIcon, nullptr);
    EXPECT_NE(dynamic_cast<TabsAllowedIconPreShowFunctor*>(creaseIcon->GetPreShowFunctor().get()), nullptr);
    PdCcConstraintIcon* foldIcon = PageIcon(Find("FOLD_CH_FOLD"));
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
        wxWindow* window = Find<wxWindow>(text.name);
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
    ExpectEmptyRows({GeneralPanelFeature_Duplex, GeneralPanelFeature_PageSize});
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
    auto* lines = new wxBoxSizer(wxVERTICAL);
    for (const auto& row : rows) {
        const auto id = static_cast<CustomGeneralPanelFeature_e>(row.id);
        const PrepareControlData prepared = Prepare(row.id, m_grid);
        ASSERT_NE(prepared.GetControl(), nullptr) << row.id;
        EXPECT_EQ(prepared.GetControl()->GetClassInfo(), row.control) << row.id;
        EXPECT_EQ(prepared.GetControl()->GetParent(), m_grid) << row.id;
        PdCcConstraintIcon* icon = Icon(prepared);
        ASSERT_NE(icon, nullptr) << row.id;
        EXPECT_EQ(prepared.GetIcons().size(), 1u) << row.id;
        EXPECT_EQ(icon->GetAlignment().Get(), row.icon) << row.id;
        EXPECT_EQ(icon->GetBoundTraits(),
                  std::list<PdDataTraitReference>{*PdGetGeneralPanelFeatureTrait(Record(), row.id)})
            << row.id;
        EXPECT_EQ(dynamic_cast<TabsAllowedIconPreShowFunctor*>(icon->GetPreShowFunctor().get()) != nullptr,
                  row.id == 82)
            << row.id;
        if (prepared.GetLabel() != nullptr) {
            EXPECT_EQ(prepared.GetLabel()->GetParent(), m_grid) << row.id;
            EXPECT_EQ(prepared.GetLabel()->GetLabel(),
                      m_app->Localize(CustomGeneralPanelControlData::GetLocalization(id)))
                << row.id;
        }
        if (row.unit != nullptr) {
            ASSERT_EQ(prepared.GetAllAdditionalItems().size(), 1u) << row.id;
            wxSizerItem* unit = prepared.GetAllAdditionalItems().front();
            ASSERT_NE(unit->GetWindow(), nullptr) << row.id;
            EXPECT_EQ(unit->GetWindow()->GetLabel(), row.unit) << row.id;
        }
        Place(prepared, lines);
    }

    m_grid->SetSizer(lines);
    panel->Hide();
    m_grid->Show();
    m_frame->GetSizer()->Add(m_grid, wxSizerFlags(1).Expand());
    m_frame->Show();
    m_frame->SetClientSize(wxSize(560, m_grid->GetBestSize().GetHeight() + 10));
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_grid, "fold_general_panel_rows").empty());
}

// In inches the page's first crease position narrows to 7.112 … 289.814 mm (0.28 … 11.41 inch);
// a second switch changes nothing, millimetres bring 7.0 … 290.0 mm back. The general panel's
// plain spin keeps the feature's range.
TEST_F(FoldPanelTest, InchesNarrowThePagesCreasePositionsToWholeHundredths)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* spin = Find<PdCcCreaseSpinCtrl>("FOLD_SPIN_CREASEPOSITION1VALUE");
    ASSERT_NE(spin, nullptr);
    auto* unit = Find<wxStaticText>("FOLD_LBL_CREASEPOSITION1VALUEUNIT");
    ASSERT_NE(unit, nullptr);
    const PrepareControlData general = Prepare(GeneralPanelFeature_CreasePosition1Value, m_grid);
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
    EXPECT_EQ(Find<wxStaticText>("FOLD_LBL_SLITPOSITIONTOPUNIT")->GetLabel(),
              L"inch [0.31\u20261.02]");
    EXPECT_EQ(Find<wxStaticText>("FOLD_LBL_SLITMARGINUNIT")->GetLabel(), L"inch [-0.04\u20260.04]");

    Model().SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(spin->GetMin(), 70000);
    EXPECT_EQ(spin->GetMax(), 2900000);
    EXPECT_EQ(unit->GetLabel(), L"mm [7.0\u2026290.0]");
}

// A multi tri-fold with creases or slitting lights the warning beside the fold choice, with its
// text; no creases and no slitting clear it; another fold with slitting shows none.
TEST_F(FoldPanelTest, TheMultiFoldWarningShowsWhileCreasingOrSlittingCancelsAMultiTriFold)
{
    FoldPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PdCcMismatchPanel* marker = Marker();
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
    ASSERT_NE(Marker(), nullptr);
    EXPECT_EQ(Marker()->GetState(), PdCcMismatchPanel::Mismatch);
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
    wxWindow* slit = Find<wxStaticBox>("FOLD_GRP_SLIT");
    wxWindow* crease = Find<wxStaticBox>("FOLD_GRP_CREASE");
    wxWindow* positions = Find<wxStaticBox>("FOLD_GRP_CREASEPOSITION");
    wxWindow* halfFold = Find<wxStaticBox>("FOLD_GRP_HALFFOLDEXTRA");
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
    const auto preview = repaintTraits(Find<wxWindow>("FOLD_IMG_PREVIEW"));
    const auto fold = repaintTraits(Find<wxWindow>("FOLD_IMG_FOLD"));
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
    ASSERT_EQ(Marker()->GetState(), PdCcMismatchPanel::Mismatch);
    ShowWhole();
    EXPECT_TRUE(Find<wxWindow>("FOLD_SPIN_CREASEPOSITION2VALUE")->IsShown());
    EXPECT_TRUE(Find<wxWindow>("FOLD_SPIN_SLITMARGIN")->IsShownOnScreen());
    EXPECT_GT(Find<wxWindow>("FOLD_IMG_PREVIEW")->GetClientSize().y, 60);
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
    auto* second = Find<PdCcCreaseSpinCtrl>("FOLD_SPIN_CREASEPOSITION2VALUE");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_EQ(second->GetTextPart()->GetValue(), "3.94");
    EXPECT_FALSE(Find<wxWindow>("FOLD_SPIN_CREASEPOSITION4VALUE")->IsEnabled());
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "fold_panel_creases_in_inches").empty());
}
