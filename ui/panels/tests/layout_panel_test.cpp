#include "ui/panels/layout_panel.h"

#include <algorithm>
#include <list>
#include <vector>

#include <wx/button.h>
#include <wx/statbox.h>

#include "app_model/papers/papers.h"
#include "core/allowances/feature_defaults.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/option_setters.h"
#include "ui/panels/panel_previews.h"
#include "ui/panels/tests/layout_page_test_support.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/tests/controls_test_support.h"

namespace {

// The fold features a booklet's defaults set, as values.
struct FoldValues {
    unsigned int fold;
    unsigned int direction;
    unsigned int stitch;
    unsigned int trim;
    bool operator==(const FoldValues& other) const
    {
        return fold == other.fold && direction == other.direction && stitch == other.stitch && trim == other.trim;
    }
};

class LayoutPanelBehaviourTest : public LayoutPageTest {
protected:
    void SetUp() override
    {
        LayoutPageTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedOptions = Model().GetInstallableOptions();
    }
    void TearDown() override
    {
        LayoutPageTest::TearDown();
        Model().GetInstallableOptions() = m_savedOptions;
    }

    FoldValues Fold() const
    {
        const PdCoreData& r = m_app->GetCoreData();
        return {r.Member<DtFold>().Val(), r.Member<DtFoldDirection>().Val(), r.Member<DtStitch>().Val(),
                r.Member<DtTrim>().Val()};
    }

    // Whether a secondary binding of exactly these features reports the window.
    bool IsBoundTo(const wxWindow* window, const std::list<PdDataTraitReference>& traits) const
    {
        for (const auto& bound : m_app->GetModel().GetSecondaryBindings())
            if (bound.IsValid() && bound.listener->HasWindow(window) && bound.traits == traits)
                return true;
        return false;
    }
    template <class Usage>
    std::list<PdDataTraitReference> UsageOf(Usage usage)
    {
        std::list<PdDataTraitReference> traits;
        usage(Record(), traits);
        return traits;
    }

private:
    PdInstallableOptions m_savedOptions;
};

}  // namespace

// The groups and captions carry their texts; the previews repaint on what they draw from; the fold
// caption and picture follow the four fold features, the poster's follow the poster printing, the
// overlaps' label column follows each overlap.
TEST_F(LayoutPanelBehaviourTest, TheWindowsCarryTheirTextsAndFollowTheirFeatures)
{
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Find<wxStaticBox>("LAYOUT_GRP_LAYOUT")->GetLabel(), "Layout");
    EXPECT_EQ(Find<wxStaticBox>("LAYOUT_GRP_PREVIEW")->GetLabel(), "Preview");
    EXPECT_EQ(Find("LAYOUT_LBL_IMPOSITIONANDFINISHING")->GetLabel(), "Layout and Finishing");
    EXPECT_EQ(Find("LAYOUT_LBL_PRVFOLD")->GetLabel(), "Finishing-Fold");
    EXPECT_EQ(Find("LAYOUT_LBL_PRVPOSTERPRINT")->GetLabel(), "Poster Printing");

    const PdCoreData& r = Record();
    const std::list<PdDataTraitReference> fold{r.Member<DtStitch>(), r.Member<DtTrim>(), r.Member<DtFold>(),
                                               r.Member<DtFoldDirection>()};
    for (const char* name : {"LAYOUT_LBL_PRVFOLD", "LAYOUT_IMG_FOLD"})
        EXPECT_TRUE(IsBoundTo(Find(name), fold)) << name;
    for (const char* name : {"LAYOUT_LBL_PRVPOSTERPRINT", "LAYOUT_IMG_POSTERPRINT"})
        EXPECT_TRUE(IsBoundTo(Find(name), {r.Member<DtPosterPrint>()})) << name;
    EXPECT_TRUE(IsBoundTo(Find("LAYOUT_PNL_DUMMYFORHORIZONTALOVERLAP"), {r.Member<DtHorizontalOverlap>()}));
    EXPECT_TRUE(IsBoundTo(Find("LAYOUT_PNL_DUMMYFORVERTICALOVERLAP"), {r.Member<DtVerticalOverlap>()}));
    EXPECT_TRUE(IsBoundTo(Find("LAYOUT_IMG_PREVIEW"), UsageOf(&PreviewManager::GetPrintPreviewUsage)));
    EXPECT_TRUE(IsBoundTo(Find("LAYOUT_IMG_PREVIEW"), UsageOf(&PdPreviewPageSizeDescriptionUsage)));
    EXPECT_TRUE(IsBoundTo(Find("LAYOUT_IMG_FOLD"), UsageOf(&PreviewManager::GetFoldPreviewUsage)));
    EXPECT_TRUE(IsBoundTo(Find("LAYOUT_IMG_POSTERPRINT"), UsageOf(&PreviewManager::GetPosterPrintPreviewUsage)));

    // Without the saddle stitcher the fold features go, and the fold caption and picture with them.
    EXPECT_TRUE(Find("LAYOUT_LBL_PRVFOLD")->IsShown());
    Model().GetInstallableOptions().Member<DtSaddleStitcher>().Set(PdSaddleStitcher_None);
    Model().UpdateBoundListeners({}, CoreDataFullRefresh);
    for (const char* name : {"LAYOUT_LBL_PRVFOLD", "LAYOUT_IMG_FOLD"})
        EXPECT_FALSE(Find(name)->IsShown()) << name;
}

// Outside PLIX mode the page preview names the final page size at its bottom right; in PLIX mode
// it names none.
TEST_F(LayoutPanelBehaviourTest, ThePagePreviewNamesThePageSizeOutsidePlixModeOnly)
{
    LayoutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const wxString description =
        Model().GetPreviewPageSizeDescription(nullptr, PdAppModel::PageSizeDescription_NameAndSize);
    ASSERT_FALSE(description.empty());
    EXPECT_EQ(PdGetPreviewPageSizeCaption(*panel), description);
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    EXPECT_EQ(PdGetPreviewPageSizeCaption(*panel), "");
}

// A booklet without crease or with one crease gets the fold defaults as part of the user's layout
// change: one entry in the history, and the next layout change undoes them together with it. Two
// creases or another layout leave the fold features to the engine alone.
TEST_F(LayoutPanelBehaviourTest, ABookletTakesItsFoldDefaultsWithTheUsersLayoutChange)
{
    // Folding, stitching and creasing need their finishers.
    Model().GetInstallableOptions() = pd_option_test::FullyEquipped();
    LayoutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* layout = Find<wxChoice>("LAYOUT_CH_LAYOUT");
    ASSERT_NE(layout, nullptr);
    const FoldValues booklet{PdFold_MultiCenterFold, PdFoldDirection_Outside, PdStitch_2Positions, PdTrim_True};
    struct Case {
        PdCrease_e crease;
        PdLayout_e layout;
        bool defaults;
    };
    // The engine leaves a booklet at most one crease, so the user's change meets two only in the
    // handler's own cases below.
    const Case changes[] = {
        {PdCrease_Off, PdLayout_Booklet, true},
        {PdCrease_1Piece, PdLayout_Booklet, true},
        {PdCrease_Off, PdLayout_2in1, false},
        {PdCrease_1Piece, PdLayout_2Repeat, false},
    };
    for (const Case& c : changes) {
        ASSERT_TRUE(Choose(layout, PdLayout_None));
        Model().Set<DtCrease>(c.crease);
        ASSERT_EQ(Record().Member<DtCrease>().Val(), static_cast<unsigned int>(c.crease)) << c.crease;
        const FoldValues before = Fold();
        ASSERT_FALSE(before == booklet);
        const std::size_t history = Model().GetUndoHistory().size();
        ASSERT_TRUE(Choose(layout, c.layout)) << c.layout;
        ASSERT_EQ(Record().Member<DtLayout>().Val(), static_cast<unsigned int>(c.layout));
        const FoldValues after = Fold();
        EXPECT_EQ(Model().GetUndoHistory().size(), history + 1) << "one change with the user's";
        ASSERT_TRUE(Choose(layout, PdLayout_None));
        EXPECT_TRUE(Fold() == before) << "undone with the layout " << c.crease;
        if (c.defaults) {
            EXPECT_TRUE(after == booklet) << c.crease;
            continue;
        }
        // What the engine makes of the same change without the panel.
        Model().Set<DtLayout>(c.layout);
        EXPECT_TRUE(Fold() == after) << c.crease << " " << c.layout;
        Model().Set<DtLayout>(PdLayout_None);
    }

    // The handler on its own: the defaults in the change before, only where they apply.
    const Case cases[] = {
        {PdCrease_Off, PdLayout_Booklet, true},      {PdCrease_1Piece, PdLayout_Booklet, true},
        {PdCrease_2Pieces, PdLayout_Booklet, false}, {PdCrease_3Pieces, PdLayout_Booklet, false},
        {PdCrease_Off, PdLayout_2in1, false},        {PdCrease_Off, PdLayout_None, false},
    };
    const PdCoreData start = Record();
    for (const Case& c : cases) {
        Record() = start;
        Record().Member<DtLayout>().SetVal(c.layout);
        Record().Member<DtCrease>().SetVal(c.crease);
        const FoldValues before = Fold();
        const std::size_t history = Model().GetUndoHistory().size();
        wxCommandEvent event(wxEVT_CHOICE);
        panel->OnSetLayoutDefaults(event);
        EXPECT_TRUE(event.GetSkipped());
        EXPECT_TRUE(Fold() == (c.defaults ? booklet : before)) << c.crease << " " << c.layout;
        EXPECT_EQ(Model().GetUndoHistory().size(), history);
    }
}

// A user's change of the orientation (PLIX mode) or the output size whose default binding side
// differs sets the binding to it with the change; where no default applies nothing changes.
TEST_F(LayoutPanelBehaviourTest, APageChangeWithAnotherDefaultBindingSideSetsIt)
{
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    LayoutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* orientation = Find<PdCcRadioPanel>("LAYOUT_PNL_ORIENTATION");
    ASSERT_NE(orientation, nullptr);
    for (const PdOrientation_e to : {PdOrientation_Land, PdOrientation_Port}) {
        ASSERT_TRUE(Choose(orientation, to));
        ASSERT_EQ(Record().Member<DtOrientation>().Val(), static_cast<unsigned int>(to));
        const PdBinding_e wanted = PdGetBindingDefault(Record());
        if (static_cast<unsigned int>(wanted) != DtBinding::GetFeatureData().optionCount)
            EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(wanted)) << to;
    }

    // The handler itself: a binding off its default is set to it, once, in the last change.
    Record().Member<DtBinding>().SetVal(PdBinding_Top);
    const PdBinding_e wanted = PdGetBindingDefault(Record());
    ASSERT_NE(static_cast<unsigned int>(wanted), DtBinding::GetFeatureData().optionCount);
    ASSERT_NE(wanted, PdBinding_Top);
    const std::size_t history = Model().GetUndoHistory().size();
    wxCommandEvent event(wxEVT_CHOICE);
    panel->UpdateBindingDefaults(event);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(PdBinding_Top)) << "no source, nothing";
    event.SetEventObject(Find("LAYOUT_CH_TARGETPAPERSIZE"));
    panel->UpdateBindingDefaults(event);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(wanted));
    EXPECT_EQ(Model().GetUndoHistory().size(), history) << "part of the change before";
    EXPECT_TRUE(event.GetSkipped());

    // An orientation no row of the defaults knows: no default side (3), nothing set.
    Record().Member<DtBinding>().SetVal(PdBinding_Top);
    Record().Member<DtOrientation>().SetVal(static_cast<DtOrientation::CoreData_t>(DtOrientation::GetFeatureData().optionCount));
    ASSERT_EQ(static_cast<unsigned int>(PdGetBindingDefault(Record())), DtBinding::GetFeatureData().optionCount);
    panel->UpdateBindingDefaults(event);
    EXPECT_EQ(Record().Member<DtBinding>().Val(), static_cast<unsigned int>(PdBinding_Top));
    EXPECT_EQ(Model().GetUndoHistory().size(), history);
}

// The page as the main dialog shows it, a booklet with its fold, its three previews drawn. This
// printer never offers poster printing, so the poster's caption and picture, hidden with it, are
// shown by hand for the picture.
TEST_F(LayoutPanelBehaviourTest, ScreenshotOfThePageWithItsThreePreviews)
{
    Model().GetInstallableOptions() = pd_option_test::FullyEquipped();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Choose(Find<wxChoice>("LAYOUT_CH_LAYOUT"), PdLayout_Booklet));
    ASSERT_FALSE(Model().GetTargetUiStates().IsShown(Record().Member<DtPosterPrint>()));
    for (const char* name : {"LAYOUT_LBL_PRVPOSTERPRINT", "LAYOUT_IMG_POSTERPRINT"}) {
        ASSERT_FALSE(Find(name)->IsShown()) << name;
        Find(name)->Show();
    }
    // As wide as the page wants, as high as the main dialog's client area.
    m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize().GetWidth(), 650);
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    for (const char* name : {"LAYOUT_IMG_PREVIEW", "LAYOUT_IMG_FOLD", "LAYOUT_IMG_POSTERPRINT"}) {
        wxWindow* preview = Find(name);
        ASSERT_NE(preview, nullptr) << name;
        EXPECT_TRUE(preview->IsShownOnScreen()) << name;
        const std::vector<wxColour> pixels = CaptureWindow(preview);
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](const wxColour& c) { return c != *wxWHITE; }))
            << name << " is drawn";
    }
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "layout_panel").empty());
}

// At the width the settings dialog gives a panel, the target paper size shows every paper whole
// between its label and its custom size button (German's "A4 Register lange Kante 12.7 mm" was
// cut), in US English, German, French and Japanese, each picked while the panel is open; the
// button holds its text in each (German's cut when picked after English) and is as wide as
// before again in English.
TEST_F(LayoutPanelBehaviourTest, AtTheDialogsPanelSizeTheTargetPaperSizeShowsItsValuesWhole)
{
    LayoutPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const LanguageKept language(Model());
    int englishWidth = 0;
    for (const PdLanguage_e each : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese,
                                    PdLanguage_USEnglish}) {
        SCOPED_TRACE(static_cast<int>(each));
        Model().SetLanguage(each);
        LayOutAtTheDialogsPanelWidth(panel);
        ExpectChoiceShowsItsValuesWhole(*panel, "LAYOUT_CH_TARGETPAPERSIZE");
        const wxWindow* choice = TlFindWindowByNameAndClass("LAYOUT_CH_TARGETPAPERSIZE", panel, nullptr);
        auto* button =
            dynamic_cast<wxButton*>(TlFindWindowByNameAndClass("LAYOUT_BTN_CUSTOMTARGETPAPERSIZE", panel, nullptr));
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_LE(choice->GetScreenRect().GetRight(), button->GetScreenRect().GetLeft());
        EXPECT_TRUE(panel->GetScreenRect().Contains(button->GetScreenRect()));
        button->InvalidateBestSize();
        EXPECT_GE(button->GetSize().GetWidth(), button->GetBestSize().GetWidth()) << button->GetLabel();
        if (each == PdLanguage_USEnglish && englishWidth == 0)
            englishWidth = button->GetSize().GetWidth();
        else if (each == PdLanguage_USEnglish)
            EXPECT_EQ(button->GetSize().GetWidth(), englishWidth);
    }
}
