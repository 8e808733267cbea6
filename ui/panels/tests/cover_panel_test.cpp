#include "ui/panels/cover_panel.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include <wx/statbox.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/panels/constraint_icon.h"
#include "tests/support/option_setters.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "ui/widgets/tests/controls_test_support.h"

namespace {

constexpr unsigned int sc_iconLeftCentred = 33;
constexpr unsigned int sc_iconRightCentred = 34;

const std::vector<std::uint32_t> sc_allRows = {211, 212, 213, 214, 226, 227, 228, 240,
                                               241, 242, 243, 255, 256, 257, 258};
const std::vector<std::uint32_t> sc_generalPanelRows = {211, 212, 214, 226, 228, 241, 243, 256, 258};

// The windows right of a row's control, in order.
std::vector<wxWindow*> RightOf(const PrepareControlData& row)
{
    std::vector<wxWindow*> windows;
    for (wxSizerItem* item : row.GetAllAdditionalItems())
        windows.push_back(item->GetWindow());
    return windows;
}

// The printer with every unit installed, the post-inserter among them; the options back after.
class CoverPanelTest : public LayoutPanelTest {
protected:
    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedOptions = Model().GetInstallableOptions();
        Install(pd_option_test::FullyEquipped());
    }
    void TearDown() override
    {
        Model().GetInstallableOptions() = m_savedOptions;
        LayoutPanelTest::TearDown();
    }
    // What the main dialog does after the options changed: every listener told the new state.
    void Install(const PdInstallableOptions& options)
    {
        Model().GetInstallableOptions() = options;
        Model().UpdateBoundListeners({}, CoreDataFullRefresh);
    }

    // The features the model tells the control of.
    std::list<PdDataTraitReference> BoundFeatures(const wxWindow* control)
    {
        std::list<PdDataTraitReference> features;
        for (const PdAppModel::PrimaryBound_t& bound : Model().GetPrimaryBindings())
            if (bound.IsValid() && bound.listener->HasWindow(control))
                features.insert(features.end(), bound.traits.begin(), bound.traits.end());
        return features;
    }

    CoverPanel* Panel(bool initialize = true) { return MakePanel<CoverPanel>("CoverPanel", initialize); }
    static PdCcSpinCtrl* Spin(CoverPanel& panel, const char* name) { return panel.FindInPanel<PdCcSpinCtrl>(name); }

private:
    PdInstallableOptions m_savedOptions;
};

}  // namespace

// The general panel is offered the banner and each cover's tray and paper profile, the page has
// all fifteen rows, both flags together list each row once, no flag none; every entry carries the
// UI state's shown mark of its feature, hidden ones included.
TEST_F(CoverPanelTest, ListsItsRowsByTheFlags)
{
    // Without a post-inserter or a multi-folder, the post-inserter covers' rows are hidden.
    using pd_option_test::Set;
    Install(pd_option_test::FullyEquipped({Set<DtMultiFolder>(PdMultiFolder_None), Set<DtPostInserter>(PdPostInserter_None)}));
    CoverPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    const struct {
        unsigned int flags;
        const std::vector<std::uint32_t>* rows;
    } cases[] = {{1, &sc_generalPanelRows}, {2, &sc_allRows}, {3, &sc_allRows}};
    bool hiddenListed = false;
    for (const auto& c : cases) {
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(c.flags)));
        EXPECT_EQ(EntryIds(entries), *c.rows) << c.flags;
        EXPECT_TRUE(AreShownEntriesOf(entries, "CoverPanel", Model())) << c.flags;
        for (const CustomGeneralPanelControlData& entry : entries)
            hiddenListed = hiddenListed || !entry.IsShown();
    }
    EXPECT_TRUE(hiddenListed) << "without a post-inserter its covers' rows are listed, hidden";
    CustomGeneralPanelControlDatas_t none;
    panel->GetShownFeatures(none, PrepareFeatureFlags_t());
    EXPECT_TRUE(none.empty());
}

// Each row's control on the page and on the general panel, bound, with its icon left of choices
// and spins and right of check boxes; an id between the rows gives an empty row.
TEST_F(CoverPanelTest, EachRowsControlOnThePageAndOnTheGeneralPanel)
{
    CoverPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    const struct {
        std::uint32_t id;
        const char* control;
        wxClassInfo* kind;
        std::uint32_t unitTextId;  // a spin's
    } rows[] = {
        {211, "COVER_CH_HEADERPAGE", wxCLASSINFO(PdCcChoice), 0},
        {212, "COVER_CH_PIFRONTCOVERTRAY", wxCLASSINFO(PdCcChoice), 0},
        {213, "COVER_SPIN_PIFRONTSHEETS", wxCLASSINFO(PdCcSpinCtrl), 763},
        {214, "COVER_CH_PIFRONTCOVERPAPERPROFILEINDEX", wxCLASSINFO(PdCcPaperProfileChoice), 0},
        {226, "COVER_CH_FRONTCOVERTRAY", wxCLASSINFO(PdCcChoice), 0},
        {227, "COVER_SPIN_FRONTSHEETS", wxCLASSINFO(PdCcSpinCtrl), 765},
        {228, "COVER_CH_FRONTCOVERPAPERPROFILEINDEX", wxCLASSINFO(PdCcPaperProfileChoice), 0},
        {240, "COVER_CHK_FRONTCOVERPRINTED", wxCLASSINFO(PdCcCheckBox), 0},
        {241, "COVER_CH_BACKCOVERTRAY", wxCLASSINFO(PdCcChoice), 0},
        {242, "COVER_SPIN_BACKSHEETS", wxCLASSINFO(PdCcSpinCtrl), 766},
        {243, "COVER_CH_BACKCOVERPAPERPROFILEINDEX", wxCLASSINFO(PdCcPaperProfileChoice), 0},
        {255, "COVER_CHK_BACKCOVERPRINTED", wxCLASSINFO(PdCcCheckBox), 0},
        {256, "COVER_CH_PIBACKCOVERTRAY", wxCLASSINFO(PdCcChoice), 0},
        {257, "COVER_SPIN_PIBACKSHEETS", wxCLASSINFO(PdCcSpinCtrl), 764},
        {258, "COVER_CH_PIBACKCOVERPAPERPROFILEINDEX", wxCLASSINFO(PdCcPaperProfileChoice), 0},
    };
    static_assert(std::size(rows) == 15);
    for (const auto& row : rows) {
        const auto id = static_cast<CustomGeneralPanelFeature_e>(row.id);
        const PdDataTrait* feature = PdGetGeneralPanelFeatureTrait(Record(), row.id);
        ASSERT_NE(feature, nullptr);
        const unsigned int alignment =
            row.kind == wxCLASSINFO(PdCcCheckBox) ? sc_iconRightCentred : sc_iconLeftCentred;
        for (const bool onGeneralPanel : {false, true}) {
            wxWindow* const on = onGeneralPanel ? parent : nullptr;
            const PrepareControlData prepared = panel->PrepareControl(id, on, {});
            const std::string where = std::to_string(row.id) + (onGeneralPanel ? " on the general panel" : " on the page");
            EXPECT_TRUE(IsPreparedRow(prepared, *panel, on, row.control, row.kind, alignment, *feature)) << where;
            if (row.unitTextId != 0 && !onGeneralPanel) {
                wxString unitName = wxString(row.control) + "UNIT";
                unitName.Replace("_SPIN_", "_LBL_");
                auto* unit = panel->FindInPanel<wxStaticText>(unitName);
                ASSERT_NE(unit, nullptr);
                EXPECT_EQ(unit->GetLabel(), m_app->Localize(row.unitTextId)) << where;
            }
            if (onGeneralPanel)
                Discard(prepared);
        }
    }
    for (const std::uint32_t between : {215u, 225u, 229u, 239u, 244u, 254u}) {
        EXPECT_EQ(panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(between), nullptr, {}).GetControl(),
                  nullptr)
            << between;
        EXPECT_EQ(panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(between), parent, {}).GetControl(),
                  nullptr)
            << between;
    }
}

// On the general panel a printed cover's tray row carries the sheets spin with its unit text and
// the "Print" check box; a post-inserter cover's the spin and its unit text alone.
TEST_F(CoverPanelTest, AGeneralPanelTrayRowCarriesTheSheetsAndThePrintCheckBox)
{
    CoverPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    const struct {
        CustomGeneralPanelFeature_e id;
        const PdDataTrait* sheets;
        const PdDataTrait* printed;
    } rows[] = {
        {GeneralPanelFeature_PIFrontCoverTray, &Record().Member<DtPIFrontSheets>(), nullptr},
        {GeneralPanelFeature_FrontCoverTray, &Record().Member<DtFrontSheets>(), &Record().Member<DtFrontCoverPrinted>()},
        {GeneralPanelFeature_BackCoverTray, &Record().Member<DtBackSheets>(), &Record().Member<DtBackCoverPrinted>()},
        {GeneralPanelFeature_PIBackCoverTray, &Record().Member<DtPIBackSheets>(), nullptr},
    };
    for (const auto& row : rows) {
        const PrepareControlData prepared = panel->PrepareControl(row.id, parent, {});
        const std::vector<wxWindow*> right = RightOf(prepared);
        ASSERT_EQ(right.size(), row.printed != nullptr ? 3u : 2u) << row.id;
        auto* spin = dynamic_cast<PdCcSpinCtrl*>(right[0]);
        ASSERT_NE(spin, nullptr) << row.id;
        EXPECT_EQ(spin->GetParent(), parent);
        EXPECT_TRUE(spin->IsBoundToRecord());
        EXPECT_EQ(BoundFeatures(spin), std::list<PdDataTraitReference>{*row.sheets}) << row.id;
        EXPECT_EQ(spin->GetMin(), 1);
        EXPECT_EQ(spin->GetMax(), 500);
        auto* unit = dynamic_cast<wxStaticText*>(right[1]);
        ASSERT_NE(unit, nullptr) << row.id;
        EXPECT_EQ(unit->GetLabel(), "Sheets") << row.id;
        EXPECT_EQ(spin->GetUnitLabel(), unit);
        Discard(prepared);
        if (row.printed == nullptr)
            continue;
        auto* print = dynamic_cast<PdCcCheckBox*>(right[2]);
        ASSERT_NE(print, nullptr) << row.id;
        EXPECT_EQ(print->GetLabel(), "Print") << row.id;
        EXPECT_EQ(BoundFeatures(print), std::list<PdDataTraitReference>{*row.printed}) << row.id;
    }
}

TEST(GetMaxCoverTraySheetsTest, TheBypassTrayTakesFewerSheetsThanEveryOtherTray)
{
    for (int tray = PdUniversalTray_Auto; tray <= PdUniversalTray_None; ++tray)
        EXPECT_EQ(GetMaxCoverTraySheets(static_cast<PdUniversalTray_e>(tray)), tray == PdUniversalTray_MBT ? 250u : 500u)
            << tray;
    // What the other trays take is the sheet features' own maximum.
    for (const unsigned int maximum :
         {DtPIFrontSheets::GetFeatureData().maximum, DtFrontSheets::GetFeatureData().maximum,
          DtBackSheets::GetFeatureData().maximum, DtPIBackSheets::GetFeatureData().maximum})
        EXPECT_EQ(maximum, 500u);
}

// The front and back sheets spins stop at 250 while their cover comes from the bypass tray and at
// 500 from any other, their minimum kept; the limit is the spin's alone, the handler sets nothing.
// The post-inserter sheets keep their 500 whatever the trays.
TEST_F(CoverPanelTest, TheCoverTrayLimitsItsSheetsSpin)
{
    KeepWorkingRecord();
    CoverPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* spin;
        void (*setTray)(PdAppModel&, bool bypass);
        unsigned int (*tray)(const PdCoreData&);
    } covers[] = {
        {"COVER_SPIN_FRONTSHEETS",
         [](PdAppModel& m, bool bypass) { m.Set<DtFrontCoverTray>(bypass ? PdFrontCoverTray_MBT : PdFrontCoverTray_Tray2); },
         [](const PdCoreData& r) { return static_cast<unsigned int>(r.Member<DtFrontCoverTray>().Val()); }},
        {"COVER_SPIN_BACKSHEETS",
         [](PdAppModel& m, bool bypass) { m.Set<DtBackCoverTray>(bypass ? PdBackCoverTray_MBT : PdBackCoverTray_Tray1); },
         [](const PdCoreData& r) { return static_cast<unsigned int>(r.Member<DtBackCoverTray>().Val()); }},
    };
    for (const auto& cover : covers) {
        PdCcSpinCtrl* spin = Spin(*panel, cover.spin);
        ASSERT_NE(spin, nullptr) << cover.spin;
        EXPECT_EQ(spin->GetMax(), 500) << cover.spin;
        for (const bool bypass : {true, false, true}) {
            cover.setTray(Model(), bypass);
            ASSERT_EQ(cover.tray(Record()), bypass ? 10u : cover.tray(Record())) << cover.spin;
            EXPECT_EQ(spin->GetMax(), bypass ? 250 : 500) << cover.spin << " " << bypass;
            EXPECT_EQ(spin->GetMin(), 1) << cover.spin;
        }
    }
    for (const char* name : {"COVER_SPIN_PIFRONTSHEETS", "COVER_SPIN_PIBACKSHEETS"}) {
        PdCcSpinCtrl* spin = Spin(*panel, name);
        ASSERT_NE(spin, nullptr) << name;
        EXPECT_EQ(spin->GetMax(), 500) << name;
    }

    // Told of the bypass tray once more, the listener limits the spin and leaves the record as it is.
    PdCcSpinCtrl* front = Spin(*panel, "COVER_SPIN_FRONTSHEETS");
    Model().Set<DtFrontCoverTray>(PdFrontCoverTray_MBT);
    front->SetRange(1, 500);
    const PdCoreData before = Record();
    Base4Panels::NeedUiUpdateData data(m_app, front);
    panel->OnCoverTrayChanged<DtFrontCoverTray>(CoreDataUpdateFlags_t(CoreDataValueChanged), data);
    EXPECT_EQ(front->GetMax(), 250);
    EXPECT_EQ(std::memcmp(&Record(), &before, sizeof(PdCoreData)), 0);
    // A notification without a value change leaves the limit alone.
    front->SetRange(1, 500);
    panel->OnCoverTrayChanged<DtFrontCoverTray>(CoreDataUpdateFlags_t(CoreDataEnabled), data);
    EXPECT_EQ(front->GetMax(), 500);
}

// A general-panel front-cover tray row limits its own sheets spin, the page not even initialised.
TEST_F(CoverPanelTest, AGeneralPanelTrayRowLimitsItsOwnSheetsSpin)
{
    KeepWorkingRecord();
    CoverPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_FrontCoverTray, MakeRowParent(), {});
    const std::vector<wxWindow*> right = RightOf(row);
    Discard(row);
    ASSERT_FALSE(right.empty());
    auto* spin = dynamic_cast<PdCcSpinCtrl*>(right.front());
    ASSERT_NE(spin, nullptr);
    Model().Set<DtFrontCoverTray>(PdFrontCoverTray_MBT);
    ASSERT_EQ(Record().Member<DtFrontCoverTray>().Val(), PdFrontCoverTray_MBT);
    EXPECT_EQ(spin->GetMax(), 250);
    Model().Set<DtFrontCoverTray>(PdFrontCoverTray_Tray3);
    EXPECT_EQ(spin->GetMax(), 500);
}

// The page's groups and caption carry their texts, the glossy check boxes are hidden, and each
// cover's group follows the enabled and shown state of its tray.
TEST_F(CoverPanelTest, TextsGlossyCheckBoxesAndCoverGroups)
{
    CoverPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        const wchar_t* text;
    } texts[] = {
        {"COVER_GRP_COVER", L"Cover"}, {"COVER_GRP_PIFRONTCOVER", L""}, {"COVER_GRP_FRONTCOVER", L""},
        {"COVER_GRP_BACKCOVER", L""},  {"COVER_GRP_PIBACKCOVER", L""},  {"COVER_GRP_PREVIEW", L"Preview"},
    };
    for (const auto& t : texts) {
        auto* group = panel->FindInPanel<wxStaticBox>(t.name);
        ASSERT_NE(group, nullptr) << t.name;
        EXPECT_EQ(group->GetLabel(), t.text) << t.name;
    }
    auto* caption = panel->FindInPanel<wxStaticText>("COVER_LBL_COVERPREVIEW");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetLabel(), "Cover");
    for (const char* name : {"COVER_CHK_FRONTCOVERGLOSSY", "COVER_CHK_BACKCOVERGLOSSY"}) {
        auto* glossy = panel->FindInPanel<PdCcCheckBox>(name);
        ASSERT_NE(glossy, nullptr) << name;
        EXPECT_FALSE(glossy->IsShown()) << name;
        EXPECT_FALSE(glossy->IsBoundToRecord()) << name;
    }

    const struct {
        const char* group;
        const PdDataTrait* tray;
    } groups[] = {
        {"COVER_GRP_PIFRONTCOVER", &Record().Member<DtPIFrontCoverTray>()},
        {"COVER_GRP_FRONTCOVER", &Record().Member<DtFrontCoverTray>()},
        {"COVER_GRP_BACKCOVER", &Record().Member<DtBackCoverTray>()},
        {"COVER_GRP_PIBACKCOVER", &Record().Member<DtPIBackCoverTray>()},
    };
    for (const auto& g : groups) {
        auto* group = panel->FindInPanel<wxStaticBox>(g.group);
        ASSERT_NE(group, nullptr);
        const std::vector<std::list<PdDataTraitReference>> hidden =
            TellWindowsListeners(Model(), group, CoreDataUpdateFlags_t(CoreDataHidden) | CoreDataDisabled);
        EXPECT_EQ(hidden, std::vector<std::list<PdDataTraitReference>>{{*g.tray}}) << g.group;
        EXPECT_FALSE(group->IsShown()) << g.group;
        EXPECT_FALSE(group->IsThisEnabled()) << g.group;
        TellWindowsListeners(Model(), group, CoreDataUpdateFlags_t(CoreDataShown) | CoreDataEnabled);
        EXPECT_TRUE(group->IsShown()) << g.group;
        EXPECT_TRUE(group->IsThisEnabled()) << g.group;
    }
}

// The cover preview is drawn centred on white and repaints when a cover feature changes; the page
// as a user sees it, with a front cover from the bypass tray.
TEST_F(CoverPanelTest, ThePreviewIsDrawnCentredOnWhite)
{
    KeepWorkingRecord();
    CoverPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().Set<DtFrontCoverTray>(PdFrontCoverTray_MBT);
    Model().Set<DtFrontCoverPrinted>(PdFrontCoverPrinted_True);
    Model().Set<DtBackCoverTray>(PdBackCoverTray_Tray2);
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    wxWindow* preview = panel->FindInPanel<PdCcParentDrawnPanel>("COVER_IMG_COVERPREVIEW");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->IsShownOnScreen());
    const std::vector<wxColour> pixels = CaptureWindow(preview);
    ASSERT_FALSE(pixels.empty());
    const wxSize size = preview->GetClientSize();
    for (const wxPoint corner : {wxPoint(0, 0), wxPoint(size.x - 1, 0), wxPoint(0, size.y - 1),
                                 wxPoint(size.x - 1, size.y - 1)})
        EXPECT_EQ(PixelAt(pixels, preview, corner.x, corner.y), *wxWHITE) << corner.x << "," << corner.y;
    // The picture's box of non-white pixels stands in the middle of the window.
    int left = size.x, right = -1, top = size.y, bottom = -1;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (PixelAt(pixels, preview, x, y) != *wxWHITE) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "something is drawn";
    EXPECT_LE(std::abs(left - (size.x - 1 - right)), 2);
    EXPECT_LE(std::abs(top - (size.y - 1 - bottom)), 2);

    int paints = 0;
    preview->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    Model().Set<DtBackCoverTray>(PdBackCoverTray_None);
    preview->Update();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_GT(paints, 0);
    Model().Set<DtBackCoverTray>(PdBackCoverTray_Tray2);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "cover_panel").empty());
}

// At the size the settings dialog gives a panel, with every unit installed, each cover's tray choice
// shows every tray whole beside its sheets spin (German's "Mehrzweckfach" and French's "Magasin PI 1"
// were cut), in US English, German, French and Japanese.
TEST_F(CoverPanelTest, AtTheDialogsPanelSizeTheTrayChoicesShowTheirTraysWhole)
{
    CoverPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const LanguageKept language(Model());
    const struct {
        const char* tray;
        const char* sheets;
    } covers[] = {{"COVER_CH_PIFRONTCOVERTRAY", "COVER_SPIN_PIFRONTSHEETS"},
                   {"COVER_CH_FRONTCOVERTRAY", "COVER_SPIN_FRONTSHEETS"},
                   {"COVER_CH_BACKCOVERTRAY", "COVER_SPIN_BACKSHEETS"},
                   {"COVER_CH_PIBACKCOVERTRAY", "COVER_SPIN_PIBACKSHEETS"}};
    for (const PdLanguage_e each : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese}) {
        SCOPED_TRACE(static_cast<int>(each));
        Model().SetLanguage(each);
        LayOutAtTheDialogsPanelSize(panel);
        for (const auto& cover : covers) {
            ExpectChoiceShowsItsValuesWhole(*panel, cover.tray);
            const wxWindow* tray = TlFindWindowByNameAndClass(cover.tray, panel, nullptr);
            const wxWindow* sheets = Spin(*panel, cover.sheets);
            ASSERT_NE(tray, nullptr);
            ASSERT_NE(sheets, nullptr) << cover.sheets;
            EXPECT_LE(tray->GetScreenRect().GetRight(), sheets->GetScreenRect().GetLeft()) << cover.tray;
            EXPECT_TRUE(panel->GetScreenRect().Contains(sheets->GetScreenRect())) << cover.sheets;
        }
    }
}
