#include "ui/panels/perfect_binding_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/statbox.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "tests/support/option_setters.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "ui/widgets/tests/controls_test_support.h"

namespace {

constexpr unsigned int sc_iconLeftCentred = 33;
constexpr unsigned int sc_iconRightCentred = 34;

const std::vector<std::uint32_t> sc_rows = {270, 271, 272, 273, 274, 279, 282, 275, 276, 277, 278};

// A click of the button as its toolkit reports one.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

class PerfectBindingPanelTest : public LayoutPanelTest {
protected:
    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedOptions = Model().GetInstallableOptions();
    }
    void TearDown() override
    {
        Model().GetInstallableOptions() = m_savedOptions;
        LayoutPanelTest::TearDown();
    }

    PerfectBindingPanel* Panel(bool initialize = true)
    {
        return MakePanel<PerfectBindingPanel>("PerfectBindingPanel", initialize);
    }
    // Through the change pipeline, as the options page sets it.
    void InstallBinder(bool installed) { Model().Set<DtBinder>(installed ? PdBinder_ZV_214 : PdBinder_None); }

    static TestPanelHost::ShowPanelCall Shown(bool show)
    {
        return {"PerfectBindingPanel", show, PdPanelHost::eConstraint};
    }

private:
    PdInstallableOptions m_savedOptions;
};

}  // namespace

TEST_F(PerfectBindingPanelTest, ListsItsElevenRowsInOrderForEitherFlag)
{
    PerfectBindingPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    for (const unsigned int flags : {1u, 2u, 3u}) {
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        EXPECT_EQ(EntryIds(entries), sc_rows) << flags;
        EXPECT_TRUE(AreShownEntriesOf(entries, "PerfectBindingPanel", Model())) << flags;
    }
    CustomGeneralPanelControlDatas_t none;
    panel->GetShownFeatures(none, PrepareFeatureFlags_t());
    EXPECT_TRUE(none.empty());
}

// Each row's control on the page and on the general panel, bound, with its icon; the print mode's
// icon is silenced where tabs are not allowed; 280 and 281 give empty rows.
TEST_F(PerfectBindingPanelTest, EachRowsControlOnThePageAndOnTheGeneralPanel)
{
    PerfectBindingPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    const struct {
        std::uint32_t id;
        const char* control;
        wxClassInfo* kind;
    } rows[] = {
        {270, "PERFECTBINDING_CH_PERFECTBINDMODE", wxCLASSINFO(PdCcChoice)},
        {271, "PERFECTBINDING_CHK_PERFECTBINDTRIM", wxCLASSINFO(PdCcCheckBox)},
        {272, "PERFECTBINDING_SPIN_PERFECTBINDTRIMSPINE", wxCLASSINFO(PdCcSpinCtrl)},
        {273, "PERFECTBINDING_CHK_PERFECTBINDDUPLEX", wxCLASSINFO(PdCcCheckBox)},
        {274, "PERFECTBINDING_CH_PERFECTBINDTRAY", wxCLASSINFO(PdCcChoice)},
        {279, "PERFECTBINDING_CH_PERFECTBINDPAPERSIZE", wxCLASSINFO(PdCcPerfectBindPaperSizeChoice)},
        {282, "PERFECTBINDING_CH_PERFECTBINDPAPERPROFILEINDEX", wxCLASSINFO(PdCcPaperProfileChoice)},
        {275, "PERFECTBINDING_CHK_PERFECTBINDSLIT", wxCLASSINFO(PdCcCheckBox)},
        {276, "PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONTOP", wxCLASSINFO(PdCcSpinCtrl)},
        {277, "PERFECTBINDING_SPIN_PERFECTBINDSLITPOSITIONBOTTOM", wxCLASSINFO(PdCcSpinCtrl)},
        {278, "PERFECTBINDING_CH_PERFECTBINDCREASE", wxCLASSINFO(PdCcChoice)},
    };
    static_assert(std::size(rows) == 11);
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
            auto* icon = prepared.GetIcons().empty() ? nullptr
                                                     : dynamic_cast<PdCcConstraintIcon*>(prepared.GetIcons().front());
            ASSERT_NE(icon, nullptr) << where;
            EXPECT_EQ(dynamic_cast<const TabsAllowedIconPreShowFunctor*>(icon->GetPreShowFunctor().get()) != nullptr,
                      row.id == 270)
                << where;
            if (onGeneralPanel)
                Discard(prepared);
        }
    }
    for (const std::uint32_t empty : {280u, 281u, 269u, 283u}) {
        EXPECT_EQ(panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(empty), nullptr, {}).GetControl(),
                  nullptr)
            << empty;
        EXPECT_EQ(panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(empty), parent, {}).GetControl(),
                  nullptr)
            << empty;
    }
}

// Without a perfect binder the panel is hidden by constraint from its pre-initialisation on; each
// change of the installed binder shows or hides it at once, other notifications leave it.
TEST_F(PerfectBindingPanelTest, ThePanelFollowsTheInstalledBinder)
{
    Model().GetInstallableOptions().Member<DtBinder>().Set(PdBinder_None);
    PerfectBindingPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(m_host.shownPanels, std::vector<TestPanelHost::ShowPanelCall>{Shown(false)});
    EXPECT_TRUE(PerfectBindingPanel::ShouldPanelBeHidden(Model().GetInstallableOptions()));

    m_host.shownPanels.clear();
    InstallBinder(true);
    EXPECT_EQ(m_host.shownPanels, std::vector<TestPanelHost::ShowPanelCall>{Shown(true)});
    EXPECT_FALSE(PerfectBindingPanel::ShouldPanelBeHidden(Model().GetInstallableOptions()));
    m_host.shownPanels.clear();
    InstallBinder(false);
    EXPECT_EQ(m_host.shownPanels, std::vector<TestPanelHost::ShowPanelCall>{Shown(false)});

    m_host.shownPanels.clear();
    panel->OnAnyMemberUpdated(CoreDataUpdateFlags_t(CoreDataEnabled) | CoreDataShown);
    EXPECT_TRUE(m_host.shownPanels.empty());
}

TEST_F(PerfectBindingPanelTest, WithThePerfectBinderThePanelIsShownFromTheStart)
{
    Model().GetInstallableOptions().Member<DtBinder>().Set(PdBinder_ZV_214);
    ASSERT_NE(Panel(false), nullptr);
    EXPECT_EQ(m_host.shownPanels, std::vector<TestPanelHost::ShowPanelCall>{Shown(true)});
}

// At the size the settings dialog gives a panel, in English and in the longer German and French,
// the cover print mode and the cover size choices show every value they offer whole ("Cover Custom
// Size" was cut as "Cover Cus…", German's and French's cover portrait and landscape modes and
// French's custom cover size likewise): each stands below its label, as wide as the line, the cover
// size between its label and the custom-size button, all inside the panel.
TEST_F(PerfectBindingPanelTest, AtTheDialogsPanelSizeTheModeAndCoverSizeChoicesShowTheirValuesWhole)
{
    InstallBinder(true);
    PerfectBindingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const wxWindow* button = TlFindWindowByNameAndClass("PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE", panel, nullptr);
    ASSERT_NE(button, nullptr);
    const struct {
        const char* choice;
        const char* label;
        const wxWindow* after;  // what follows the choice on its line
    } rows[] = {
        {"PERFECTBINDING_CH_PERFECTBINDMODE", "PERFECTBINDING_LBL_PERFECTBINDMODE", nullptr},
        {"PERFECTBINDING_CH_PERFECTBINDPAPERSIZE", "PERFECTBINDING_LBL_PERFECTBINDPAPERSIZE", button},
    };
    for (const PdLanguage_e language :
         {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese}) {
        SCOPED_TRACE(static_cast<int>(language));
        Model().SetLanguage(language);
        LayOutAtTheDialogsPanelSize(panel);
        const wxRect page = panel->GetScreenRect();
        for (const auto& row : rows) {
            SCOPED_TRACE(row.choice);
            auto* choice = dynamic_cast<wxChoice*>(TlFindWindowByNameAndClass(row.choice, panel, nullptr));
            const wxWindow* label = TlFindWindowByNameAndClass(row.label, panel, nullptr);
            ASSERT_NE(choice, nullptr);
            ASSERT_NE(label, nullptr);
            ASSERT_GT(choice->GetCount(), 0u);
            for (unsigned int item = 0; item < choice->GetCount(); ++item)
                EXPECT_LE(choice->GetSizeFromTextSize(choice->GetTextExtent(choice->GetString(item)).GetWidth()).GetWidth(),
                          choice->GetSize().GetWidth())
                    << choice->GetString(item);
            const wxRect rect = choice->GetScreenRect();
            EXPECT_TRUE(page.Contains(rect)) << "at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
            EXPECT_GE(label->GetSize().GetWidth(), label->GetBestSize().GetWidth());
            EXPECT_LE(label->GetScreenRect().GetBottom(), rect.GetTop());
            EXPECT_EQ(label->GetScreenRect().GetLeft(), rect.GetLeft());
            if (row.after != nullptr) {
                EXPECT_LE(rect.GetRight(), row.after->GetScreenRect().GetLeft());
                EXPECT_TRUE(page.Contains(row.after->GetScreenRect()));
            }
        }
    }
    Model().SetLanguage(PdLanguage_USEnglish);
    auto* size = dynamic_cast<wxChoice*>(TlFindWindowByNameAndClass("PERFECTBINDING_CH_PERFECTBINDPAPERSIZE", panel, nullptr));
    ASSERT_NE(size, nullptr);
    EXPECT_NE(size->FindString("Cover Custom Size"), wxNOT_FOUND);
}

// The custom-size button, the page's and one made beside the general panel's row, carries its
// text, follows the cover size's state and asks the main dialog for the perfect-binding cover page.
TEST_F(PerfectBindingPanelTest, TheCustomSizeButtonFollowsTheCoverSizeAndOpensItsPage)
{
    InstallBinder(true);
    PerfectBindingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* page = panel->FindInPanel<wxButton>("PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetLabel(), L"Custom Size…");
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_PerfectBindPaperSize, MakeRowParent(), {});
    ASSERT_FALSE(row.GetAllAdditionalItems().empty());
    auto* general = dynamic_cast<wxButton*>(row.GetAllAdditionalItems().back()->GetWindow());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetParent(), row.GetControl()->GetParent());
    EXPECT_EQ(general->GetLabel(), L"Custom Size…");

    Click(page);
    Click(general);
    EXPECT_EQ(m_host.GetCustomSizeDialogs(), (std::vector<int>{3, 3}));

    // Each button's listener follows the cover size alone, greying and hiding the button with it.
    for (wxButton* button : {page, general}) {
        const std::vector<std::list<PdDataTraitReference>> hidden =
            TellWindowsListeners(Model(), button, CoreDataUpdateFlags_t(CoreDataHidden) | CoreDataDisabled);
        EXPECT_EQ(hidden, std::vector<std::list<PdDataTraitReference>>{{Record().Member<DtPerfectBindPaperSize>()}});
        EXPECT_FALSE(button->IsShown());
        EXPECT_FALSE(button->IsThisEnabled());
        TellWindowsListeners(Model(), button, CoreDataUpdateFlags_t(CoreDataShown) | CoreDataEnabled);
        EXPECT_TRUE(button->IsShown());
        EXPECT_TRUE(button->IsThisEnabled());
    }
    // Without the binder the cover size goes, and the page's button with it.
    InstallBinder(false);
    ASSERT_FALSE(Model().GetTargetUiStates().IsShown(Record().Member<DtPerfectBindPaperSize>()));
    EXPECT_FALSE(page->IsShown());
    Discard(row);
}

// The spine width reads in millimetres or inches, the slitting positions with their ranges.
TEST_F(PerfectBindingPanelTest, TheUnitTextsFollowTheMeasureUnit)
{
    InstallBinder(true);
    PerfectBindingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* unit;
        const wchar_t* mm;
        const wchar_t* inch;
    } units[] = {
        {"PERFECTBINDING_LBL_PERFECTBINDTRIMSPINEUNIT", L"mm", L"inch"},
        {"PERFECTBINDING_LBL_PERFECTBINDSLITPOSITIONTOPUNIT", L"mm [8.0…26.0]", L"inch [0.31…1.02]"},
        {"PERFECTBINDING_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNIT", L"mm [8.0…26.0]", L"inch [0.31…1.02]"},
    };
    for (const bool inches : {true, false}) {
        Model().SetMeasureUnit(inches ? PdMeasureUnit_Imperial : PdMeasureUnit_Metric);
        for (const auto& u : units) {
            auto* label = panel->FindInPanel<wxStaticText>(u.unit);
            ASSERT_NE(label, nullptr) << u.unit;
            EXPECT_EQ(label->GetLabel(), inches ? u.inch : u.mm) << u.unit;
        }
    }
}

// The preview names the cover size at its bottom right while perfect binding is on, and nothing
// while it is off; it repaints on the cover size, its profile and custom extents, and the mode.
// The page as a user sees it.
TEST_F(PerfectBindingPanelTest, ThePreviewShowsTheCoverSizeAtItsBottomRight)
{
    // The trimmer and the creasing unit bring the slitting and crease rows.
    Model().GetInstallableOptions() = pd_option_test::FullyEquipped();
    PerfectBindingPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().UpdateBoundListeners({}, CoreDataFullRefresh);
    wxWindow* preview = panel->FindInPanel<PdCcParentDrawnPanel>("PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW");
    ASSERT_NE(preview, nullptr);

    // Told nothing, the listeners of the preview name what they watch.
    std::list<PdDataTraitReference> repainting;
    for (std::list<PdDataTraitReference>& traits : TellWindowsListeners(Model(), preview, CoreDataUpdateFlags_t()))
        repainting.splice(repainting.end(), traits);
    for (const PdDataTrait* feature :
         {static_cast<const PdDataTrait*>(&Record().Member<DtPerfectBindPaperSize>()),
          static_cast<const PdDataTrait*>(&Record().Member<DtPerfectBindPaperProfileIndex>()),
          static_cast<const PdDataTrait*>(&Record().Member<DtPerfectBindPaperProfileSize>()),
          static_cast<const PdDataTrait*>(&Record().Member<DtPerfectBindCustomPageSizeWidth>()),
          static_cast<const PdDataTrait*>(&Record().Member<DtPerfectBindCustomPageSizeHeight>()),
          static_cast<const PdDataTrait*>(&Record().Member<DtPerfectBindMode>())})
        EXPECT_NE(std::find(repainting.begin(), repainting.end(), PdDataTraitReference(*feature)), repainting.end());

    m_frame->Show();
    m_frame->Layout();
    const wxSize size = preview->GetClientSize();
    // Whether anything but white stands in the preview's bottom right corner, where the text goes.
    const auto textInCorner = [&] {
        preview->Refresh();
        preview->Update();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        const std::vector<wxColour> pixels = CaptureWindow(preview);
        const int strip = preview->GetCharHeight();
        for (int y = size.y - strip; y < size.y; ++y)
            for (int x = size.x / 2; x < size.x; ++x)
                if (PixelAt(pixels, preview, x, y) != *wxWHITE)
                    return true;
        return false;
    };

    Model().Set<DtPerfectBindMode>(PdPerfectBindMode_None);
    ASSERT_EQ(Record().Member<DtPerfectBindMode>().Val(), PdPerfectBindMode_None);
    EXPECT_TRUE(PdGetFormattedPerfectBindingCoverSize(&Model(), PdAppModel::PageSizeDescription_NameAndSize).empty());
    EXPECT_FALSE(textInCorner());

    Model().Set<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    ASSERT_EQ(Record().Member<DtPerfectBindMode>().Val(), PdPerfectBindMode_Blank);
    EXPECT_FALSE(PdGetFormattedPerfectBindingCoverSize(&Model(), PdAppModel::PageSizeDescription_NameAndSize).empty());
    EXPECT_TRUE(textInCorner());
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "perfect_binding_panel").empty());
}
