#include "ui/panels/marks_panel.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include <wx/button.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "tests/support/temp_folder.h"
#include "ui/previews/preview_manager.h"
#include "util/config/preference_folders.h"

namespace {

constexpr unsigned int sc_iconLeftCentred = 33;
constexpr unsigned int sc_iconRightCentred = 34;

const std::vector<std::uint32_t> sc_markRows = {449, 450, 451, 452, 453, 454, 455, 456, 457, 458, 463, 464, 465};

std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha())
        return false;
    const std::size_t pixels = static_cast<std::size_t>(a.GetWidth()) * a.GetHeight();
    return std::memcmp(a.GetData(), b.GetData(), pixels * 3) == 0 &&
           (!a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0);
}

// A click of the button as its toolkit reports one.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

class MarksPanelTest : public LayoutPanelTest {
protected:
    MarksPanel* Panel(bool initialize = true) { return MakePanel<MarksPanel>("MarksPanel", initialize); }

    std::size_t PaperNameEntries()
    {
        const TlSharedPointer<LocalizationListener> functor = m_app->MakeLocalizationChangeFunctorForPaperNames();
        std::size_t entries = 0;
        for (const LanguageListener& entry : m_app->GetLanguageListeners())
            entries += entry.listener.get() == functor.get() ? 1 : 0;
        return entries;
    }
};

}  // namespace

// Every row belongs to the page and to the general panel: each flag, and both together, list the
// thirteen rows once each.
TEST_F(MarksPanelTest, OffersItsThirteenRowsOnceForEitherFlagOrBoth)
{
    MarksPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    for (const PrepareFeatureFlags_t flags :
         {PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel), PrepareFeatureFlags_t(PrepareFeatureFlag_OwnPanel),
          PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel) | PrepareFeatureFlag_OwnPanel}) {
        CustomGeneralPanelControlDatas_t entries;
        panel->GetShownFeatures(entries, flags);
        EXPECT_EQ(Ids(entries), sc_markRows) << flags.Get();
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), "MarksPanel");
            EXPECT_EQ(entry.IsShown(), Model().GetTargetUiStates().IsShown(
                                           *PdGetGeneralPanelFeatureTrait(Record(), entry.GetFeature())))
                << entry.GetFeature();
        }
    }
}

// Each row's control on the page and on the general panel, bound, with its icon: the corner-mark
// type is the page's radio panel and the general panel's choice, the scope a radio panel on both,
// the check boxes carry their icon on their right.
TEST_F(MarksPanelTest, EachRowsControlOnThePageAndOnTheGeneralPanel)
{
    MarksPanel* panel = Panel(false);  // each row of the page prepared here, once
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    // The general panel names a few rows apart from the page's rows of the same name.
    const struct {
        std::uint32_t id;
        const char* control;
        wxClassInfo* onPage;
        wxClassInfo* onGeneralPanel;
        const wchar_t* label;
        const wchar_t* generalLabel;
    } rows[] = {
        {449, "MARKS_CH_CUTMARKS", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), L"Crop Mark", nullptr},
        {450, "MARKS_PNL_CUTMARKSCOPE", wxCLASSINFO(PdCcRadioPanel), wxCLASSINFO(PdCcRadioPanel),
         L"Setting for Imposition", nullptr},
        {451, "MARKS_CHK_CUTMARKDUPLEX", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), L"Only on Front Side",
         nullptr},
        {452, "MARKS_PNL_CUTMARKTYPE", wxCLASSINFO(PdCcRadioPanel), wxCLASSINFO(PdCcChoice), L"Corner Crop Mark Type",
         nullptr},
        {453, "MARKS_SPIN_CUTLENGTH", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), L"Trim Margin",
         L"(Crop Mark) Trim Margin"},
        {454, "MARKS_SPIN_CUTMARKHORISHIFT", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), L"Horizontal Shift",
         L"(Crop Mark) Horizontal Shift"},
        {455, "MARKS_SPIN_CUTMARKVERTSHIFT", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), L"Vertical Shift",
         L"(Crop Mark) Vertical Shift"},
        {456, "MARKS_CH_TRIMLINE", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), L"Trim Line", nullptr},
        {457, "MARKS_CHK_TRIMUSEPDFTRIMBOX", wxCLASSINFO(PdCcCheckBox), wxCLASSINFO(PdCcCheckBox), L"Use PDF Trim Box",
         nullptr},
        {458, "MARKS_CH_TRIMLINESIZE", wxCLASSINFO(PdCcTrimLineSizeChoice), wxCLASSINFO(PdCcTrimLineSizeChoice),
         L"Trim Line Size", nullptr},
        {463, "MARKS_SPIN_TRIMLINEMARGIN", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), L"Trim Margin",
         L"(Trim Line) Trim Margin"},
        {464, "MARKS_CH_TRIMLINECOLOR", wxCLASSINFO(PdCcChoice), wxCLASSINFO(PdCcChoice), L"Color",
         L"(Trim Line) Color"},
        {465, "MARKS_SPIN_TRIMLINEWIDTH", wxCLASSINFO(PdCcSpinCtrl), wxCLASSINFO(PdCcSpinCtrl), L"Line Width", nullptr},
    };
    static_assert(std::size(rows) == 13);
    for (const auto& row : rows) {
        const auto id = static_cast<CustomGeneralPanelFeature_e>(row.id);
        const bool checkBox = row.onPage == wxCLASSINFO(PdCcCheckBox);
        for (const bool onGeneralPanel : {false, true}) {
            const PrepareControlData prepared = panel->PrepareControl(id, onGeneralPanel ? parent : nullptr, {});
            const std::string where = std::to_string(row.id) + (onGeneralPanel ? " on the general panel" : " on the page");
            ASSERT_NE(prepared.GetControl(), nullptr) << where;
            EXPECT_TRUE(prepared.GetControl()->IsKindOf(onGeneralPanel ? row.onGeneralPanel : row.onPage)) << where;
            if (onGeneralPanel)
                EXPECT_EQ(prepared.GetControl()->GetParent(), parent) << where;
            else
                EXPECT_EQ(prepared.GetControl(), panel->FindInPanel<wxWindow>(row.control)) << where;
            ASSERT_NE(prepared.GetBindable(), nullptr) << where;
            EXPECT_TRUE(prepared.GetBindable()->IsBoundToRecord()) << where;
            ASSERT_EQ(prepared.GetIcons().size(), 1u) << where;
            EXPECT_EQ(static_cast<PdCcConstraintIcon*>(prepared.GetIcons().front())->GetAlignment().Get(),
                      checkBox ? sc_iconRightCentred : sc_iconLeftCentred)
                << where;
            // A check box shows its text itself; on the page it has no label of its own.
            wxWindow* label = checkBox ? prepared.GetControl() : prepared.GetLabel();
            EXPECT_EQ(prepared.GetLabel(), checkBox && !onGeneralPanel ? nullptr : label) << where;
            ASSERT_NE(label, nullptr) << where;
            EXPECT_EQ(label->GetLabel(), onGeneralPanel && row.generalLabel != nullptr ? row.generalLabel : row.label)
                << where;
            if (onGeneralPanel)
                Discard(prepared);
        }
    }
    EXPECT_EQ(panel->PrepareControl(GeneralPanelFeature_TrimLineSizeName, nullptr, {}).GetControl(), nullptr);
}

// The lengths show in the measure unit with their unit texts and formats, one decimal in
// millimetres and two in inches; the line width in points whatever the unit.
TEST_F(MarksPanelTest, UnitTextsAndFormatsOfTheLengthsAndTheLineWidth)
{
    Record().Member<DtCutMarkHoriShift>().SetVal(-127000);
    MarksPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* stem;
        const wchar_t* mmUnit;
        const char* mmText;
        const wchar_t* inchUnit;
        const char* inchText;
    } rows[] = {
        {"CUTLENGTH", L"mm [0…20]", "3.0", L"inch [0…0.79]", "0.12"},
        {"CUTMARKHORISHIFT", L"mm [-20…20]", "-12.7", L"inch [-0.79…0.79]", "-0.50"},
        {"CUTMARKVERTSHIFT", L"mm [-20…20]", "0.0", L"inch [-0.79…0.79]", "0.00"},
        {"TRIMLINEMARGIN", L"mm [0.0…20.0]", "3.0", L"inch [0…0.79]", "0.12"},
        {"TRIMLINEWIDTH", L"pt [0.1…0.5]", "0.1", L"pt [0.1…0.5]", "0.1"},
    };
    for (const bool inches : {false, true}) {
        Model().SetMeasureUnit(inches ? PdMeasureUnit_Imperial : PdMeasureUnit_Metric);
        for (const auto& row : rows) {
            const wxString stem = row.stem;
            auto* spin = panel->FindInPanel<PdCcSpinCtrl>("MARKS_SPIN_" + stem);
            auto* unit = panel->FindInPanel<wxStaticText>("MARKS_LBL_" + stem + "UNIT");
            ASSERT_NE(spin, nullptr) << row.stem;
            ASSERT_NE(unit, nullptr) << row.stem;
            EXPECT_EQ(unit->GetLabel(), inches ? row.inchUnit : row.mmUnit) << row.stem << " " << inches;
            EXPECT_EQ(spin->GetTextPart()->GetValue(), inches ? row.inchText : row.mmText) << row.stem << " " << inches;
        }
    }
    EXPECT_EQ(Record().Member<DtCutMarkHoriShift>().Val(), -127000);
}

// Under its picture the preview names the corner-mark type beside the type's picture while corner
// marks are drawn; else, beside the corner-off picture, the trim line's size while a trim line of
// its own is drawn, or a blank.
TEST_F(MarksPanelTest, ThePreviewCaptionNamesTheCornerTypeOrTheTrimLineSize)
{
    const wxImage cornerOff = TlLoadImage(L"CUTMARKS_IMG_CORNER_OFF");
    ASSERT_TRUE(cornerOff.IsOk());
    const auto caption = [this](PdCutMarks_e marks, PdCutMarkType_e type, PdTrimLine_e trimLine, bool pdfTrimBox) {
        Record().Member<DtCutMarks>().Set(marks);
        Record().Member<DtCutMarkType>().Set(type);
        Record().Member<DtTrimLine>().Set(trimLine);
        Record().Member<DtTrimUsePdfTrimBox>().Set(pdfTrimBox ? PdTrimUsePdfTrimBox_True : PdTrimUsePdfTrimBox_False);
        return MarksPanel::GetPreviewCaption(*m_app);
    };

    const MarksPanel::PreviewCaption type3 =
        caption(PdCutMarks_CornerCenter, PdCutMarkType_Type3, PdTrimLine_SolidLine, false);
    EXPECT_EQ(type3.text, "Type 3");
    EXPECT_TRUE(type3.icon.IsSameAs(PreviewManager::GetCutMarkTypeImage(Record())));
    EXPECT_EQ(caption(PdCutMarks_Corner, PdCutMarkType_Type1, PdTrimLine_Off, true).text, "Type 1");

    const MarksPanel::PreviewCaption size = caption(PdCutMarks_Center, PdCutMarkType_Type3, PdTrimLine_SolidLine, false);
    const wxString expected =
        PdGetPreviewTrimLineSizeDescription(&Model(), PdAppModel::PageSizeDescription_NameAndSize);
    EXPECT_FALSE(wxString(expected).Trim().empty());
    EXPECT_EQ(size.text, expected);
    EXPECT_TRUE(SamePixels(size.icon, cornerOff));

    for (const auto& blank : {caption(PdCutMarks_Off, PdCutMarkType_Type2, PdTrimLine_SolidLine, true),
                              caption(PdCutMarks_Center, PdCutMarkType_Type2, PdTrimLine_Off, false)}) {
        EXPECT_EQ(blank.text, " ");
        EXPECT_TRUE(SamePixels(blank.icon, cornerOff));
    }
}

// The custom-size button, the page's and one made beside the general panel's row, follows the
// trim-line size's state and asks the main dialog for the custom sizes dialog's trim-line page.
TEST_F(MarksPanelTest, TheCustomSizeButtonFollowsTheTrimLineSizeAndOpensItsPage)
{
    MarksPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* page = panel->FindInPanel<wxButton>("MARKS_BTN_TRIMLINECUSTOMSIZE");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetLabel(), L"Custom Size…");
    const PrepareControlData row = panel->PrepareControl(GeneralPanelFeature_TrimLineSize, MakeRowParent(), {});
    ASSERT_FALSE(row.GetAllAdditionalItems().empty());
    auto* general = dynamic_cast<wxButton*>(row.GetAllAdditionalItems().back()->GetWindow());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetParent(), row.GetControl()->GetParent());
    EXPECT_EQ(general->GetLabel(), L"Custom Size…");

    Model().Set<DtTrimLine>(PdTrimLine_SolidLine);
    ASSERT_TRUE(Model().GetTargetUiStates().IsEnabled(Record().Member<DtTrimLineSize>()));
    EXPECT_TRUE(page->IsThisEnabled());
    EXPECT_TRUE(general->IsThisEnabled());

    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    MovePointerTo(page);
    ClickLeft();
    EXPECT_TRUE(YieldUntil([this] { return !m_host.GetCustomSizeDialogs().empty(); }));
    Click(general);
    EXPECT_EQ(m_host.GetCustomSizeDialogs(), (std::vector<int>{4, 4}));

    Model().Set<DtTrimLine>(PdTrimLine_Off);
    ASSERT_FALSE(Model().GetTargetUiStates().IsEnabled(Record().Member<DtTrimLineSize>()));
    EXPECT_FALSE(page->IsThisEnabled());
    EXPECT_FALSE(general->IsThisEnabled());

    // No rule of the driver hides the size: each button's listener is told so as a rule would tell it.
    for (wxButton* button : {page, general}) {
        std::size_t told = 0;
        for (const PdAppModel::SecondaryBound_t& bound : Model().GetSecondaryBindings()) {
            const std::list<wxWindow*> windows = bound.listener->GetWindows();
            if (!bound.IsValid() || std::find(windows.begin(), windows.end(), button) == windows.end())
                continue;
            EXPECT_EQ(bound.traits, std::list<PdDataTraitReference>{Record().Member<DtTrimLineSize>()});
            (*bound.listener)(CoreDataUpdateFlags_t(CoreDataHidden) | CoreDataEnabled);
            ++told;
        }
        EXPECT_EQ(told, 1u);
        EXPECT_FALSE(button->IsShown());
    }
    Discard(row);
}

// Without a printer in PLIX mode each preparation of the trim-line size registers the paper
// names' functor, which stays one entry; otherwise nothing is registered.
TEST_F(MarksPanelTest, WithoutAPrinterInPlixModeThePaperNamesFollowTheLanguageOnce)
{
    // A PLIX start without a printer, its preferences in a folder of the test's own.
    const TempFolder preferences;
    ASSERT_FALSE(preferences.Path().empty());
    TlSetUserPreferencesFolder(preferences.Path() + "/user");
    TlSetSystemPreferencesFolder(preferences.Path() + "/system");
    PdAppModel::InitializePrinterDriverAppParameters start;
    start.uiModeFlags = PdAppModel::UiModeFlags_t(PdAppModel::UiMode_NoDeviceAccess);
    Model().InitializePrinterDriverApp(start);
    ASSERT_TRUE(Model().GetRealPrinterName().empty());

    MarksPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    m_app->UnbindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames());
    panel->PrepareControl(GeneralPanelFeature_TrimLineSize, nullptr, {});
    EXPECT_EQ(PaperNameEntries(), 0u);

    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix) | PdAppModel::UiMode_NoDeviceAccess);
    ASSERT_EQ(Model().GetPlixMode(), 2);
    panel->PrepareControl(GeneralPanelFeature_TrimLineSize, nullptr, {});
    EXPECT_EQ(PaperNameEntries(), 1u);
    Discard(panel->PrepareControl(GeneralPanelFeature_TrimLineSize, MakeRowParent(), {}));
    EXPECT_EQ(PaperNameEntries(), 1u);
    panel->PrepareControl(GeneralPanelFeature_TrimLineMargin, nullptr, {});
    EXPECT_EQ(PaperNameEntries(), 1u);
    m_app->UnbindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames());
    TlSetUserPreferencesFolder(std::string());
    TlSetSystemPreferencesFolder(std::string());
}

// The preview repaints when a feature it shows changes, and only then.
TEST_F(MarksPanelTest, ThePreviewRepaintsOnTheFeaturesItShows)
{
    MarksPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    wxWindow* preview = panel->FindInPanel<PdCcParentDrawnPanel>("MARKS_IMG_CUTMARKS");
    ASSERT_NE(preview, nullptr);
    m_frame->Show();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    int paints = 0;
    preview->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    Model().Set<DtNumCopies>(4);
    preview->Update();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(paints, 0);
    Model().Set<DtCutMarks>(PdCutMarks_Corner);
    preview->Update();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_GT(paints, 0);
}

// The page as a user sees it: corner and centre marks of type 2 named under the picture, then a
// magenta trim line (which turns the marks off) with its size under the picture.
TEST_F(MarksPanelTest, ScreenshotsOfThePageWithItsPreview)
{
    MarksPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().Set<DtCutMarks>(PdCutMarks_CornerCenter);
    Model().Set<DtCutMarkType>(PdCutMarkType_Type2);
    ASSERT_EQ(Record().Member<DtCutMarks>().Val(), PdCutMarks_CornerCenter);
    m_frame->Show();
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    wxWindow* preview = panel->FindInPanel<PdCcParentDrawnPanel>("MARKS_IMG_CUTMARKS");
    ASSERT_NE(preview, nullptr);
    EXPECT_GT(preview->GetClientSize().y, 150);
    EXPECT_EQ(MarksPanel::GetPreviewCaption(*m_app).text, "Type 2");
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "marks_panel").empty());

    Model().Set<DtTrimLine>(PdTrimLine_SolidLine);
    Model().Set<DtTrimLineColor>(PdTrimLineColor_Magenta);
    ASSERT_EQ(Record().Member<DtCutMarks>().Val(), PdCutMarks_Off);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "marks_panel_trim_line").empty());
}

// At the size the settings dialog gives a panel, the trim line size shows every paper size whole
// ("A4 Long Edge Tab 12.7 mm" was cut as "A4 Lon…", French's custom size is longer still) beside
// its label, with its custom size button on the row below, after the PDF trim box, which is the
// other way to size the trim line; in US English, German (whose tab paper names are the longest),
// French and Japanese.
TEST_F(MarksPanelTest, AtTheDialogsPanelSizeTheTrimLineSizeShowsItsValuesWholeAboveItsButton)
{
    MarksPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const LanguageKept language(Model());
    for (const PdLanguage_e each : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese}) {
        SCOPED_TRACE(static_cast<int>(each));
        Model().SetLanguage(each);
        LayOutAtTheDialogsPanelSize(panel);
        ExpectChoiceShowsItsValuesWhole(*panel, "MARKS_CH_TRIMLINESIZE");
        const wxWindow* label = TlFindWindowByNameAndClass("MARKS_LBL_TRIMLINESIZE", panel, nullptr);
        const wxWindow* choice = TlFindWindowByNameAndClass("MARKS_CH_TRIMLINESIZE", panel, nullptr);
        const wxWindow* trimBox = TlFindWindowByNameAndClass("MARKS_CHK_TRIMUSEPDFTRIMBOX", panel, nullptr);
        const wxWindow* button = TlFindWindowByNameAndClass("MARKS_BTN_TRIMLINECUSTOMSIZE", panel, nullptr);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(trimBox, nullptr);
        ASSERT_NE(button, nullptr);
        const wxRect choiceRect = choice->GetScreenRect();
        const wxRect buttonRect = button->GetScreenRect();
        EXPECT_LE(label->GetScreenRect().GetRight(), choiceRect.GetLeft());
        EXPECT_LT(buttonRect.GetTop(), trimBox->GetScreenRect().GetBottom());
        EXPECT_LE(trimBox->GetScreenRect().GetRight(), buttonRect.GetLeft());
        EXPECT_GT(buttonRect.GetTop(), choiceRect.GetBottom());
        EXPECT_TRUE(panel->GetScreenRect().Contains(buttonRect));
    }
}
