// The screen panel under the test X server: the installed screens' names on the screen-type
// choices, the frequencies that follow the resolution within its change, the screening-mode
// buttons, the texts and the labels that follow their features, with a picture of the page.

#include "ui/panels/screen_panel.h"

#include <wx/panel.h>

#include <algorithm>
#include <vector>

#include "app_model/device_data/app_model_seams.h"
#include "core/definitions/definition_enums.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_static_text.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/screen_panel_test_support.h"

namespace {

// The features of each notification pass while a test watches.
std::vector<std::list<PdDataTraitReference>> s_notified;

bool RecordNotification(PdAppSeamCall& call)
{
    if (call.name != nullptr && std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
        s_notified.push_back(*call.changed);
    return false;
}

class ScreenPanelPageTest : public ScreenPanelTest {
protected:
    void TearDown() override
    {
        PdSetAppSeamObserver(nullptr);
        ScreenPanelTest::TearDown();
    }

    // The resolution's radio button of the value.
    PdCcRadioButton* ResolutionButton(PdResolution_e value) const
    {
        wxWindow* panel = Find("SCREEN_PNL_RESOLUTION");
        if (panel == nullptr)
            return nullptr;
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child);
                button != nullptr && button->GetClientValue() == static_cast<std::uint64_t>(value))
                return button;
        return nullptr;
    }
    // Chooses the resolution as the user does, and returns the features of each notification the
    // choice caused.
    std::vector<std::list<PdDataTraitReference>> Choose(PdResolution_e value)
    {
        PdCcRadioButton* button = ResolutionButton(value);
        EXPECT_NE(button, nullptr);
        s_notified.clear();
        PdSetAppSeamObserver(&RecordNotification);
        if (button != nullptr)
            button->SetValue(true, true);
        PdSetAppSeamObserver(nullptr);
        return s_notified;
    }
    // The passes that told of a change of one of the four frequencies.
    using Passes_t = std::vector<std::list<PdDataTraitReference>>;
    Passes_t FrequencyPasses(const Passes_t& passes)
    {
        Passes_t frequencyPasses;
        for (const auto& pass : passes)
            if (std::any_of(pass.begin(), pass.end(), [this](const PdDataTraitReference& t) { return IsFrequency(t); }))
                frequencyPasses.push_back(pass);
        return frequencyPasses;
    }
    bool IsFrequency(const PdDataTraitReference& trait)
    {
        for (const PdDataTraitReference frequency : Frequencies())
            if (trait == frequency)
                return true;
        return false;
    }
    std::list<PdDataTraitReference> Frequencies()
    {
        return {Record().Member<DtScreenFreqBlack>(), Record().Member<DtScreenFreqCyan>(),
                Record().Member<DtScreenFreqMagenta>(), Record().Member<DtScreenFreqYellow>()};
    }
    // Black, cyan, magenta and yellow.
    std::vector<int> FrequencyValues()
    {
        return {Record().Member<DtScreenFreqBlack>().Val(), Record().Member<DtScreenFreqCyan>().Val(),
                Record().Member<DtScreenFreqMagenta>().Val(), Record().Member<DtScreenFreqYellow>().Val()};
    }
    void SetFrequencies(int black, int cyan, int magenta, int yellow)
    {
        m_model->Set<DtScreenFreqBlack>(static_cast<PdScreenFreqBlack_e>(black));
        m_model->Set<DtScreenFreqCyan>(static_cast<PdScreenFreqCyan_e>(cyan));
        m_model->Set<DtScreenFreqMagenta>(static_cast<PdScreenFreqMagenta_e>(magenta));
        m_model->Set<DtScreenFreqYellow>(static_cast<PdScreenFreqYellow_e>(yellow));
        StartNewUndoStep();
    }
    // A change of another feature, so that the next resolution change is no automatic undo of the
    // one before.
    void StartNewUndoStep() { m_model->Set<DtNumCopies>(Record().Member<DtNumCopies>().Val() == 2 ? 3 : 2); }

    // Image: Dot190, none, FM2; text and graphics: Dot270, Line150.
    void InstallScreenNames()
    {
        Options().Member<DtScreenTypeNameImageDot1>().Set(PdScreenTypeNameImageDot1_Dot190);
        Options().Member<DtScreenTypeNameImageDot2>().Set(PdScreenTypeNameImageDot2_None);
        Options().Member<DtScreenTypeNameImageError>().Set(PdScreenTypeNameImageError_FM2);
        Options().Member<DtScreenTypeNameTextGraphicsDot1>().Set(PdScreenTypeNameTextGraphicsDot1_Dot270);
        Options().Member<DtScreenTypeNameTextGraphicsDot2>().Set(PdScreenTypeNameTextGraphicsDot2_Line150);
    }
};

const int sc_100 = PdScreenFreqCyan_100;
const int sc_120 = PdScreenFreqCyan_120;
const int sc_133 = PdScreenFreqCyan_133;

}  // namespace

TEST_F(ScreenPanelPageTest, TheScreenTypeChoicesNameTheInstalledScreens)
{
    InstallScreenNames();
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* image = Find<PdCcChoice>("SCREEN_CH_SCREENTYPEIMAGE");
    auto* textGraphics = Find<PdCcChoice>("SCREEN_CH_SCREENTYPETEXTGRAPHICS");
    ASSERT_TRUE(image != nullptr && textGraphics != nullptr);
    EXPECT_EQ(Items(image), (std::vector<wxString>{"Screen 1 (Dot190)", "Screen 2", "Stochastic (FM2)"}));
    EXPECT_EQ(Items(textGraphics), (std::vector<wxString>{"Screen 1 (Dot270)", "Screen 2 (Line150)", "Same as Image"}));
    EXPECT_EQ(Find<wxStaticText>("SCREEN_LBL_SCREENTYPEIMAGE")->GetLabel(), "Image");

    // A row of the general panel names them the same way, on its own.
    auto* row = new wxPanel(m_frame.get());
    const PrepareControlData general = m_panel->PrepareControl(GeneralPanelFeature_ScreenTypeImage, row, {});
    auto* generalImage = dynamic_cast<PdCcChoice*>(general.GetControl());
    ASSERT_NE(generalImage, nullptr);
    EXPECT_EQ(Items(generalImage), Items(image));
    ASSERT_NE(general.GetLabel(), nullptr);
    EXPECT_EQ(general.GetLabel()->GetLabel(), "(Fixed Screen) Image");

    // Only the second image screen's name changes: the second items follow at once, the selection
    // stays.
    generalImage->SetSelection(1, true);
    ASSERT_EQ(Record().Member<DtScreenTypeImage>().Val(), PdScreenTypeImage_Dot2);
    ASSERT_EQ(image->GetSelection(), 1);
    m_model->Set<DtScreenTypeNameImageDot2>(PdScreenTypeNameImageDot2_Dot130);
    for (PdCcChoice* choice : {image, generalImage}) {
        EXPECT_EQ(Items(choice), (std::vector<wxString>{"Screen 1 (Dot190)", "Screen 2 (Dot130)", "Stochastic (FM2)"}));
        EXPECT_EQ(choice->GetSelection(), 1);
        EXPECT_EQ(choice->GetStringSelection(), "Screen 2 (Dot130)");
    }
    EXPECT_EQ(Items(textGraphics), (std::vector<wxString>{"Screen 1 (Dot270)", "Screen 2 (Line150)", "Same as Image"}));

    // An installed value no row holds, as a device may report it, leaves the plain option text.
    Options().Member<DtScreenTypeNameImageDot2>().SetVal(200);
    m_model->UpdateBoundListeners({Options().Member<DtScreenTypeNameImageDot2>()}, 0);
    EXPECT_EQ(image->GetString(1), "Screen 2");
    EXPECT_EQ(generalImage->GetString(1), "Screen 2");
    EXPECT_EQ(image->GetSelection(), 1);
    m_model->Set<DtScreenTypeNameImageDot1>(PdScreenTypeNameImageDot1_None);
    EXPECT_EQ(image->GetString(0), "Screen 1");
}

// Stale texts put on the windows show that a change of the language gives each its text again,
// in the new language, while the device's screen names stay as the device gave them.
TEST_F(ScreenPanelPageTest, ALanguageChangeRelabelsTheTextsAndKeepsTheScreenNames)
{
    InstallScreenNames();
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* image = Find<PdCcChoice>("SCREEN_CH_SCREENTYPEIMAGE");
    ASSERT_NE(image, nullptr);
    image->SetSelection(2, true);
    const char* const labelled[] = {"SCREEN_GRP_SCREEN", "SCREEN_GRP_SCREENING", "SCREEN_GRP_OUTLINE",
                                    "SCREEN_LBL_SCREENDOT", "SCREEN_LBL_SCREENFREQ", "SCREEN_LBL_SCREENANGLE",
                                    "SCREEN_LBL_CYAN", "SCREEN_LBL_MAGENTA", "SCREEN_LBL_YELLOW",
                                    "SCREEN_LBL_BLACK", "SCREEN_LBL_RESOLUTION"};
    for (const char* name : labelled) {
        ASSERT_NE(Find(name), nullptr) << name;
        Find(name)->SetLabel("stale");
    }
    image->SetString(0, "stale");
    image->SetString(2, "stale");
    image->SetSelection(2);

    m_model->SetLanguage(PdLanguage_German);
    const std::vector<wxString> texts = {"Bildverarbeitung", "Rasterung", "Konturverarbeitung", "Punktform",
                                         "Rasterweite", "Rasterwinkel", "Cyan", "Magenta",
                                         "Gelb", "Schwarz", wxString::FromUTF8("Aufl\xC3\xB6sung")};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // A static box's label may carry the toolkit's mnemonic marker.
        wxString label = Find(labelled[k])->GetLabel();
        label.Replace("&", "");
        EXPECT_EQ(label, texts[k]) << labelled[k];
    }
    EXPECT_EQ(Items(image), (std::vector<wxString>{"Raster 1 (Dot190)", "Raster 2", "Stochastisch (FM2)"}));
    EXPECT_EQ(image->GetSelection(), 2);
    EXPECT_EQ(Record().Member<DtScreenTypeImage>().Val(), PdScreenTypeImage_Error);
}

TEST_F(ScreenPanelPageTest, AResolutionChangeMovesTheFrequenciesWithinItsOwnUndoStep)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    ASSERT_EQ(Record().Member<DtResolution>().Val(), PdResolution_1200dpi);
    SetFrequencies(sc_120, sc_120, sc_120, sc_120);
    const std::size_t steps = m_model->GetUndoHistory().size();

    const auto passes = Choose(PdResolution_600dpi);
    EXPECT_EQ(Record().Member<DtResolution>().Val(), PdResolution_600dpi);
    EXPECT_EQ(FrequencyValues(), (std::vector<int>{sc_100, sc_100, sc_100, sc_100}));
    // One set of all four, counted with the resolution's change.
    const auto frequencyPasses = FrequencyPasses(passes);
    ASSERT_EQ(frequencyPasses.size(), 1u);
    for (const PdDataTraitReference& frequency : Frequencies())
        EXPECT_GE(std::count(frequencyPasses[0].begin(), frequencyPasses[0].end(), frequency), 1);
    ASSERT_EQ(m_model->GetUndoHistory().size(), steps + 1);
    const PdAppModel::UpdateData& step = m_model->GetUndoHistory().back();
    EXPECT_EQ(step.trait, PdDataTraitReference(Record().Member<DtResolution>()));
    for (const PdDataTraitReference& frequency : Frequencies())
        EXPECT_GE(std::count(step.changedList.begin(), step.changedList.end(), frequency), 1);
    EXPECT_EQ(Find<PdCcChoice>("SCREEN_CH_SCREENFREQCYAN")->GetStringSelection(), "100 lpi");

    // The next resolution change starts again from the record before this one: resolution and
    // frequencies back as they were, in no further step.
    Choose(PdResolution_1200dpi);
    EXPECT_EQ(Record().Member<DtResolution>().Val(), PdResolution_1200dpi);
    EXPECT_EQ(FrequencyValues(), (std::vector<int>{sc_120, sc_120, sc_120, sc_120}));
    EXPECT_EQ(m_model->GetUndoHistory().size(), steps + 1);
    EXPECT_EQ(Find<PdCcChoice>("SCREEN_CH_SCREENFREQBLACK")->GetStringSelection(), "120 lpi");
}

TEST_F(ScreenPanelPageTest, OnlyTheFrequenciesOfTheOtherResolutionMove)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    SetFrequencies(sc_120, sc_133, sc_120, sc_120);
    Choose(PdResolution_600dpi);
    EXPECT_EQ(FrequencyValues(), (std::vector<int>{sc_100, sc_133, sc_100, sc_100}));

    // From 600 dpi, a separate change: every 100 becomes 120.
    StartNewUndoStep();
    const std::size_t steps = m_model->GetUndoHistory().size();
    const auto passes = Choose(PdResolution_1200dpi);
    EXPECT_EQ(FrequencyValues(), (std::vector<int>{sc_120, sc_133, sc_120, sc_120}));
    EXPECT_EQ(FrequencyPasses(passes).size(), 1u);
    EXPECT_EQ(m_model->GetUndoHistory().size(), steps + 1);
}

TEST_F(ScreenPanelPageTest, WithoutAFrequencyToMoveNothingIsSet)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        PdResolution_e from;
        PdResolution_e to;
        int frequency;
    } cases[] = {{PdResolution_1200dpi, PdResolution_600dpi, sc_133},
                 {PdResolution_1200dpi, PdResolution_600dpi, sc_100},
                 {PdResolution_600dpi, PdResolution_1200dpi, sc_120}};
    for (const auto& c : cases) {
        m_model->Set<DtResolution>(c.from);
        SetFrequencies(c.frequency, c.frequency, c.frequency, c.frequency);
        const std::size_t steps = m_model->GetUndoHistory().size();
        const auto passes = Choose(c.to);
        EXPECT_EQ(Record().Member<DtResolution>().Val(), c.to);
        EXPECT_EQ(FrequencyValues(), (std::vector<int>(4, c.frequency))) << c.frequency;
        EXPECT_TRUE(FrequencyPasses(passes).empty()) << c.frequency;
        ASSERT_EQ(m_model->GetUndoHistory().size(), steps + 1) << "only the resolution's own step";
        EXPECT_TRUE(m_model->GetUndoHistory().back().changedList.empty()) << c.frequency;
    }
}

TEST_F(ScreenPanelPageTest, TheScreeningModeButtonsAreBoundByValueWithAnIconEach)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        const char* name;
        PdScreeningMode_e value;
    } buttons[] = {{"SCREEN_RB_SCREENINGMODE_FIXED", PdScreeningMode_Fixed},
                   {"SCREEN_RB_SCREENINGMODE_CUSTOM", PdScreeningMode_Custom}};
    for (const auto& b : buttons) {
        auto* button = Find<PdCcRadioButton>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_TRUE(button->IsBoundToRecord()) << b.name;
        EXPECT_EQ(button->GetClientValue(), static_cast<std::uint64_t>(b.value));
        EXPECT_TRUE(HasRowIcon(m_panel, button, 34, Record().Member<DtScreeningMode>())) << b.name;
        auto* icon = dynamic_cast<PdCcConstraintIcon*>(TlFindWindowByNameAndClass(
            PdCcConstraintIcon::MakeIconName(b.name), m_panel, wxCLASSINFO(PdCcConstraintIcon)));
        ASSERT_NE(icon, nullptr) << b.name;
        EXPECT_EQ(icon->GetValueIndex(), static_cast<unsigned char>(b.value));
    }
    Find<PdCcRadioButton>("SCREEN_RB_SCREENINGMODE_CUSTOM")->SetValue(true, true);
    EXPECT_EQ(Record().Member<DtScreeningMode>().Val(), PdScreeningMode_Custom);
    EXPECT_TRUE(Find("SCREEN_CH_SCREENDOTCYAN")->IsEnabled());
    EXPECT_FALSE(Find("SCREEN_CH_SCREENTYPEIMAGE")->IsEnabled());
    Find<PdCcRadioButton>("SCREEN_RB_SCREENINGMODE_FIXED")->SetValue(true, true);
    EXPECT_EQ(Record().Member<DtScreeningMode>().Val(), PdScreeningMode_Fixed);
    EXPECT_FALSE(Find("SCREEN_CH_SCREENDOTCYAN")->IsEnabled());
}

// A dot shape's state reaches its row's label and its colour's header, not the other rows' labels.
TEST_F(ScreenPanelPageTest, TheRowAndColumnLabelsFollowTheirFeatures)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    m_model->Set<DtScreeningMode>(PdScreeningMode_Custom);
    const char* const labels[] = {"SCREEN_LBL_SCREENDOT", "SCREEN_LBL_SCREENFREQ", "SCREEN_LBL_SCREENANGLE",
                                  "SCREEN_LBL_CYAN", "SCREEN_LBL_MAGENTA", "SCREEN_LBL_BLACK"};
    const auto enabled = [this, &labels] {
        std::vector<bool> states;
        for (const char* name : labels)
            states.push_back(Find(name) != nullptr && Find(name)->IsThisEnabled());
        return states;
    };
    EXPECT_EQ(enabled(), std::vector<bool>(6, true));

    // The listeners of the cyan dot shape told that it alone was disabled, then enabled again.
    const PdDataTraitReference dotCyan(Record().Member<DtScreenDotCyan>());
    const auto tell = [this, &dotCyan](CoreDataUpdateFlags_e flag) {
        for (const auto& bound : m_model->GetSecondaryBindings())
            if (bound.IsValid() && std::find(bound.traits.begin(), bound.traits.end(), dotCyan) != bound.traits.end())
                (*bound.listener)(CoreDataUpdateFlags_t(flag));
    };
    tell(CoreDataDisabled);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, true, false, true, true}));
    tell(CoreDataEnabled);
    EXPECT_EQ(enabled(), std::vector<bool>(6, true));

    // Greyscale disables the colours' custom screens: their headers go, the rows stay for black.
    m_model->Set<DtColorMode>(PdColorMode_GrayScale);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, false, false, true}));
    // The fixed screen disables every colour's.
    m_model->Set<DtScreeningMode>(PdScreeningMode_Fixed);
    EXPECT_EQ(enabled(), std::vector<bool>(6, false));
}

TEST_F(ScreenPanelPageTest, TheGlossyCheckBoxIsNeverShown)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    ASSERT_NE(Find("SCREEN_CHK_GLOSSY"), nullptr);
    EXPECT_FALSE(Find("SCREEN_CHK_GLOSSY")->IsShown());
    Refresh();
    EXPECT_FALSE(Find("SCREEN_CHK_GLOSSY")->IsShown());
    EXPECT_TRUE(Find("SCREEN_CHK_USECIECOLOR")->IsShown());
}

TEST_F(ScreenPanelPageTest, ScreenshotOfThePageInCustomScreenModeWithNamedScreens)
{
    InstallScreenNames();
    Options().Member<DtAppeInterpreterEnabled>().Set(PdAppeInterpreterEnabled_Installed);
    ASSERT_NE(LoadAndActivate(), nullptr);
    m_model->Set<DtScreeningMode>(PdScreeningMode_Custom);
    m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize());
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(Find<PdCcChoice>("SCREEN_CH_SCREENTYPEIMAGE")->GetStringSelection(), "Screen 1 (Dot190)");
    EXPECT_FALSE(PdSaveScreenshot(m_panel, "screen_panel_custom_screen").empty());
}

// At the size the settings dialog gives a panel, each colour of the custom screen has a row of its
// own: its name on one line beside its dot shape, frequency and angle, each choice below its column's
// header; and every dot shape shows whole in its choice, in English and in the longer German and
// French and in Japanese ("Inverted Double Dot" was cut when the four colours' shapes stood side by
// side). The rows below keep their height.
TEST_F(ScreenPanelPageTest, AtTheDialogsPanelSizeEachColourHasARowAndEveryDotShapeShowsWhole)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    m_model->Set<DtScreeningMode>(PdScreeningMode_Custom);
    const wxSize dialogPanel = DialogPanelSize();

    const struct {
        const char* label;
        const char* dot;
        const char* frequency;
        const char* angle;
    } rows[] = {{"SCREEN_LBL_CYAN", "SCREEN_CH_SCREENDOTCYAN", "SCREEN_CH_SCREENFREQCYAN", "SCREEN_CH_SCREENANGLECYAN"},
                {"SCREEN_LBL_MAGENTA", "SCREEN_CH_SCREENDOTMAGENTA", "SCREEN_CH_SCREENFREQMAGENTA",
                 "SCREEN_CH_SCREENANGLEMAGENTA"},
                {"SCREEN_LBL_YELLOW", "SCREEN_CH_SCREENDOTYELLOW", "SCREEN_CH_SCREENFREQYELLOW",
                 "SCREEN_CH_SCREENANGLEYELLOW"},
                {"SCREEN_LBL_BLACK", "SCREEN_CH_SCREENDOTBLACK", "SCREEN_CH_SCREENFREQBLACK",
                 "SCREEN_CH_SCREENANGLEBLACK"}};
    const auto centreOver = [](const wxRect& header, const wxRect& choice) {
        const int centre = header.GetLeft() + header.GetWidth() / 2;
        return header.GetBottom() < choice.GetTop() && choice.GetLeft() <= centre && centre <= choice.GetRight();
    };
    for (const PdLanguage_e language :
         {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese}) {
        SCOPED_TRACE(static_cast<int>(language));
        m_model->SetLanguage(language);
        LayOutAtTheDialogsPanelSize(m_panel);
        ASSERT_EQ(m_panel->GetSize(), dialogPanel);
        int previousBottom = -1;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            auto* label = Find<PdCcStaticText>(row.label);
            wxWindow* dot = Find(row.dot);
            wxWindow* frequency = Find(row.frequency);
            wxWindow* angle = Find(row.angle);
            ASSERT_NE(label, nullptr);
            ASSERT_NE(dot, nullptr);
            ASSERT_NE(frequency, nullptr);
            ASSERT_NE(angle, nullptr);
            const wxRect text = label->GetScreenRect();
            const wxRect dotRect = dot->GetScreenRect();
            EXPECT_GE(text.GetWidth(), label->CalcMinSizeSingleLine(label->GetLabel()).GetWidth());
            EXPECT_LE(text.GetRight(), dotRect.GetLeft());
            EXPECT_TRUE(text.GetTop() < dotRect.GetBottom() && dotRect.GetTop() < text.GetBottom());
            EXPECT_LE(dotRect.GetRight(), frequency->GetScreenRect().GetLeft());
            EXPECT_LE(frequency->GetScreenRect().GetRight(), angle->GetScreenRect().GetLeft());
            EXPECT_EQ(frequency->GetScreenRect().GetTop(), dotRect.GetTop());
            EXPECT_EQ(angle->GetScreenRect().GetTop(), dotRect.GetTop());
            EXPECT_LE(angle->GetScreenRect().GetRight(), m_panel->GetScreenRect().GetRight());
            EXPECT_GT(dotRect.GetTop(), previousBottom);
            previousBottom = dotRect.GetBottom();
            const struct {
                const char* header;
                const wxWindow* choice;
            } columns[] = {{"SCREEN_LBL_SCREENDOT", dot}, {"SCREEN_LBL_SCREENFREQ", frequency},
                           {"SCREEN_LBL_SCREENANGLE", angle}};
            for (const auto& column : columns) {
                ASSERT_NE(Find(column.header), nullptr) << column.header;
                EXPECT_TRUE(centreOver(Find(column.header)->GetScreenRect(), column.choice->GetScreenRect()))
                    << column.header;
            }
            ExpectChoiceShowsItsValuesWhole(*m_panel, row.dot);
        }
        for (const char* name : {"SCREEN_GRP_OUTLINE", "SCREEN_CHK_AUTOTRAPPING", "SCREEN_CHK_USECIECOLOR"}) {
            SCOPED_TRACE(name);
            wxWindow* window = Find(name);
            ASSERT_NE(window, nullptr);
            const wxRect rect = window->GetScreenRect();
            EXPECT_GT(rect.GetHeight(), 0);
            EXPECT_LE(rect.GetBottom(), m_panel->GetScreenRect().GetBottom());
        }
    }
}
