// The "Stamp" page: its rows, the controls they bind on the page and on the general panel.

#include "ui/panels/post_processing_panel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/statbox.h>

#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/panels/tests/feature_rows_test_support.h"

namespace {

// Each row's stem as the layout names carry it, and its kind's prefix ("CH", "CHK", "SPIN").
const struct {
    std::uint32_t id;
    const char* stem;
    const char* kind;
} sc_pageRows[] = {
    {466, "DATESTAMP", "CH"},
    {467, "DATESTYLE", "CH"},
    {468, "TIMESTYLE", "CH"},
    {469, "DATEPOSITION", "CH"},
    {470, "DATEFONT", "CH"},
    {471, "DATEPRINTONOUTSIDE", "CHK"},
    {472, "DATECOLOR", "CH"},
    {473, "PAGENUMBERINGMODE", "CH"},
    {474, "PAGENUMBERINGSTARTPAGE", "SPIN"},
    {475, "PAGENUMBERINGSTARTINGNUMBER", "SPIN"},
    {476, "PAGENUMBERINGSTYLE", "CH"},
    {477, "PAGENUMBERINGPOSITION", "CH"},
    {478, "PAGENUMBERINGFONT", "CH"},
    {479, "PAGENUMBERINGPRINTONOUTSIDE", "CHK"},
    {480, "PAGENUMBERINGCOLOR", "CH"},
    {481, "SETNUMBERINGMODE", "CH"},
    {482, "SETNUMBERINGSTARTINGNUMBER", "SPIN"},
    {483, "SETNUMBERINGSTYLE", "CH"},
    {484, "SETNUMBERINGPOSITION", "CH"},
    {485, "SETNUMBERINGFONTSIZE", "CH"},
    {486, "SETNUMBERINGPRINTONOUTSIDE", "CHK"},
    {487, "SETNUMBERINGCOLOR", "CH"},
    {488, "COPYPROTECTION", "CHK"},
    {489, "BACKPATTERN", "CH"},
    {490, "PATTERNINDEX", "CH"},
    {491, "COPYPROTECTLANGUAGE", "CH"},
};

std::string ControlName(const char* kind, const char* stem)
{
    return std::string("POSTPROCESSING_") + kind + "_" + stem;
}

class PostProcessingPanelTest : public FeatureRowsPanelTest {
protected:
    PostProcessingPanelTest() : FeatureRowsPanelTest(wxCLASSINFO(PostProcessingPanel)) {}

    // What the row's label (or a check box itself) reads.
    static wxString LabelOf(const PrepareControlData& data)
    {
        return data.GetLabel() != nullptr ? data.GetLabel()->GetLabel() : wxString("(none)");
    }
};

std::vector<std::uint32_t> StampIds()
{
    std::vector<std::uint32_t> ids;
    for (const auto& row : sc_pageRows)
        ids.push_back(row.id);
    return ids;
}

}  // namespace

TEST_F(PostProcessingPanelTest, EveryFlagListsTheTwentySixRowsOnceInRecordOrder)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(m_panel->GetPanelBaseName(), "POSTPROCESSING");
    EXPECT_TRUE(Ids(0).empty());
    const std::vector<std::uint32_t> expected = StampIds();
    ASSERT_EQ(expected.size(), 26u);
    for (std::uint32_t id = 466; id <= 491; ++id)
        EXPECT_EQ(expected[id - 466], id);
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel), expected);
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), expected);
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel), expected);
}

TEST_F(PostProcessingPanelTest, AnIdOfAnotherPanelGivesAnEmptyRow)
{
    ASSERT_NE(Load(), nullptr);
    ExpectEmptyRows({465, 492, 1, 0});
}

TEST_F(PostProcessingPanelTest, EveryRowBindsItsPageControlWithItsIconBesideIt)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const auto& row : sc_pageRows) {
        const std::string name = ControlName(row.kind, row.stem);
        ExpectBoundWithIcon(row.id, name, std::string(row.kind) == "CHK" ? 34u : 33u);
        auto* bindable = dynamic_cast<PdCcBindable*>(Find(name));
        EXPECT_TRUE(bindable != nullptr && bindable->IsBoundToEvents()) << name;
    }
    // The other platform's bitmap combo boxes are not made here: one plain choice per colour row.
    for (const char* stem : {"DATECOLOR", "PAGENUMBERINGCOLOR", "SETNUMBERINGCOLOR"}) {
        EXPECT_EQ(TlFindWindowByNameAndClass(ControlName("BC", stem), m_panel, nullptr), nullptr) << stem;
        auto* colours = Find<PdCcChoice>(ControlName("CH", stem).c_str());
        ASSERT_NE(colours, nullptr) << stem;
        ASSERT_EQ(colours->GetCount(), 7u) << stem;
        const char* names[] = {"Black", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
        for (unsigned int i = 0; i < 7; ++i)
            EXPECT_EQ(colours->GetString(i), names[i]) << stem;
    }
}

TEST_F(PostProcessingPanelTest, ThePageReadsTheFeaturesTextsAndTheGroupBoxReadsStamp)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* box = Find<wxStaticBox>("POSTPROCESSING_GRP_POSTPROCESSING");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel(), "Stamp");
    const struct {
        const char* window;
        const char* text;
    } texts[] = {
        {"POSTPROCESSING_LBL_DATESTYLE", "Date"},
        {"POSTPROCESSING_LBL_TIMESTYLE", "Time"},
        {"POSTPROCESSING_LBL_DATEPOSITION", "Position"},
        {"POSTPROCESSING_LBL_PAGENUMBERINGSTARTPAGE", "Starting Page"},
        {"POSTPROCESSING_LBL_PAGENUMBERINGMODE", "Page Number"},
        {"POSTPROCESSING_LBL_SETNUMBERINGMODE", "Numbering"},
        {"POSTPROCESSING_CHK_DATEPRINTONOUTSIDE", "Outside Print"},
        {"POSTPROCESSING_CHK_PAGENUMBERINGPRINTONOUTSIDE", "Outside Print"},
        {"POSTPROCESSING_CHK_SETNUMBERINGPRINTONOUTSIDE", "Outside Print"},
        {"POSTPROCESSING_CHK_COPYPROTECTION", "Copy Protect"},
    };
    for (const auto& t : texts) {
        wxWindow* window = Find(t.window);
        ASSERT_NE(window, nullptr) << t.window;
        EXPECT_EQ(window->GetLabel(), t.text) << t.window;
    }
    // The check boxes carry their texts themselves: the page has no separate labels for them.
    EXPECT_EQ(Find("POSTPROCESSING_LBL_COPYPROTECTION"), nullptr);

    auto* fontSize = Find<PdCcChoice>("POSTPROCESSING_CH_SETNUMBERINGFONTSIZE");
    ASSERT_NE(fontSize, nullptr);
    EXPECT_EQ(fontSize->GetStringSelection(), "20 pt");
}

TEST_F(PostProcessingPanelTest, TheSpinsTakeTheirFeaturesRanges)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        const char* spin;
        int maximum;
    } spins[] = {
        {"POSTPROCESSING_SPIN_PAGENUMBERINGSTARTPAGE", 99999},
        {"POSTPROCESSING_SPIN_PAGENUMBERINGSTARTINGNUMBER", 99999},
        {"POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER", 9999},
    };
    for (const auto& s : spins) {
        auto* spin = Find<PdCcSpinCtrl>(s.spin);
        ASSERT_NE(spin, nullptr) << s.spin;
        EXPECT_EQ(spin->GetMin(), 1) << s.spin;
        EXPECT_EQ(spin->GetMax(), s.maximum) << s.spin;
        EXPECT_EQ(spin->GetValue(), 1) << s.spin;
    }
    // A value the user steps to reaches the record.
    auto* start = Find<PdCcSpinCtrl>("POSTPROCESSING_SPIN_SETNUMBERINGSTARTINGNUMBER");
    wxKeyEvent up(wxEVT_CHAR);
    up.m_keyCode = WXK_UP;
    start->GetTextPart()->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(Record().Member<DtSetNumberingStartingNumber>().Val(), 2u);
}

TEST_F(PostProcessingPanelTest, TheGeneralPanelsRowsReadTheirRowTexts)
{
    ASSERT_NE(Load(), nullptr);
    const PrepareControlData position = Prepare(469, m_grid);
    ASSERT_NE(dynamic_cast<PdCcChoice*>(position.GetControl()), nullptr);
    EXPECT_EQ(position.GetControl()->GetParent(), m_grid);
    EXPECT_EQ(LabelOf(position), "(Date/Time) Position");
    ASSERT_NE(Icon(position), nullptr);
    EXPECT_EQ(Icon(position)->GetAlignment().Get(), 33u);

    const PrepareControlData outside = Prepare(479, m_grid);
    ASSERT_NE(dynamic_cast<PdCcCheckBox*>(outside.GetControl()), nullptr);
    EXPECT_EQ(outside.GetLabel(), outside.GetControl()) << "the check box is its own label";
    EXPECT_EQ(outside.GetControl()->GetLabel(), "(Page Number) Outside Print");
    ASSERT_NE(Icon(outside), nullptr);
    EXPECT_EQ(Icon(outside)->GetAlignment().Get(), 34u);
    EXPECT_EQ(Icon(outside)->GetControl(), outside.GetControl());

    const PrepareControlData startPage = Prepare(474, m_grid);
    auto* spin = dynamic_cast<PdCcSpinCtrl*>(startPage.GetControl());
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetMin(), 1);
    EXPECT_EQ(spin->GetMax(), 99999);
    EXPECT_EQ(LabelOf(startPage), "Starting Page");
    ASSERT_EQ(startPage.GetAllAdditionalItems().size(), 1u);
    auto* unit = dynamic_cast<wxStaticText*>(startPage.GetAllAdditionalItems().front()->GetWindow());
    ASSERT_NE(unit, nullptr) << "the unit label follows the spin";
    EXPECT_EQ(unit->GetLabel(), "");
}

TEST_F(PostProcessingPanelTest, RowsWithoutACustomisedTextReadAsOnThePage)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (std::uint32_t id : {466u, 467u, 468u, 473u, 474u, 475u, 481u, 482u, 488u, 489u, 490u}) {
        const auto& row = sc_pageRows[id - 466];
        const std::string kind(row.kind);
        wxWindow* pageLabel = kind == "CHK" ? Find(ControlName("CHK", row.stem).c_str())
                                            : Find(ControlName("LBL", row.stem).c_str());
        ASSERT_NE(pageLabel, nullptr) << row.stem;
        const PrepareControlData general = Prepare(id, m_grid);
        EXPECT_EQ(LabelOf(general), pageLabel->GetLabel()) << row.stem;
    }
}

TEST_F(PostProcessingPanelTest, AChoiceOfThePageAndOneOfTheGeneralPanelFollowEachOther)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* page = Find<PdCcChoice>("POSTPROCESSING_CH_DATESTAMP");
    ASSERT_NE(page, nullptr);
    auto* general = dynamic_cast<PdCcChoice*>(Prepare(466, m_grid).GetControl());
    ASSERT_NE(general, nullptr);
    ASSERT_EQ(page->GetCount(), 3u);
    page->SetSelection(2, true);
    EXPECT_EQ(Record().Member<DtDateStamp>().Val(), PdDateStamp_All);
    EXPECT_EQ(general->GetStringSelection(), "All Pages");
}

TEST_F(PostProcessingPanelTest, ScreenshotOfThePageAndOfItsGeneralPanelRows)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    FitFrameToPage();
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "post_processing_panel").empty());

    m_panel->Hide();
    m_grid->Show();
    auto* rows = new wxBoxSizer(wxVERTICAL);
    for (std::uint32_t id : {469u, 474u, 479u, 485u, 491u})
        Place(Prepare(id, m_grid), rows);
    m_grid->SetSizer(rows);
    m_frame->GetSizer()->Add(m_grid, wxSizerFlags(1).Expand());
    m_frame->SetClientSize(wxSize(520, m_grid->GetBestSize().GetHeight() + 10));
    m_frame->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_grid, "post_processing_general_panel_rows").empty());
}

// The rows whose controls stand below their labels: the choices whose widest values need their
// column's whole width, and the page numbering's spin controls, so that the set numbering's column
// has that width beside the other two.
const char* const sc_controlsBelowTheirLabels[] = {"DATESTAMP", "PAGENUMBERINGMODE", "PAGENUMBERINGSTARTPAGE",
                                                   "PAGENUMBERINGSTARTINGNUMBER", "SETNUMBERINGMODE",
                                                   "SETNUMBERINGSTYLE"};

bool StandsBelowItsLabel(const char* stem)
{
    return std::any_of(std::begin(sc_controlsBelowTheirLabels), std::end(sc_controlsBelowTheirLabels),
                       [stem](const char* below) { return std::string(below) == stem; });
}

// At the size the settings dialog gives a panel, the three columns fit side by side: every row's
// label has the width of its longest word and lies before its control (above it for the choices
// that take their column's width), and every row, down to the copy protection's last, has its
// height inside the panel.
TEST_F(PostProcessingPanelTest, AtTheDialogsPanelSizeEveryRowHasItsLabelBesideOrAboveItsControl)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const wxSize dialogPanel = DialogPanelSize();
    LayOutAtTheDialogsPanelSize(m_panel);
    ASSERT_EQ(m_panel->GetSize(), dialogPanel);
    const wxRect panel = m_panel->GetScreenRect();
    for (const auto& row : sc_pageRows) {
        SCOPED_TRACE(row.stem);
        wxWindow* control = TlFindWindowByNameAndClass(ControlName(row.kind, row.stem), m_panel, nullptr);
        ASSERT_NE(control, nullptr);
        const wxRect rect = control->GetScreenRect();
        EXPECT_GT(rect.GetWidth(), 0);
        EXPECT_GT(rect.GetHeight(), 0);
        EXPECT_TRUE(panel.Contains(rect)) << "at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        if (std::string(row.kind) == "CHK")
            continue;
        auto* label = dynamic_cast<PdCcStaticText*>(
            TlFindWindowByNameAndClass(ControlName("LBL", row.stem), m_panel, nullptr));
        ASSERT_NE(label, nullptr);
        const wxRect text = label->GetScreenRect();
        int widestWord = 0;
        for (const wxString& word : wxSplit(label->GetLabel(), ' '))
            widestWord = std::max(widestWord, label->CalcMinSizeSingleLine(word).GetWidth());
        EXPECT_GE(text.GetWidth(), widestWord);
        if (StandsBelowItsLabel(row.stem)) {
            // On the line above, from the control's left edge, across the column (as wide as a
            // choice, which takes the column's width).
            EXPECT_LE(text.GetBottom(), rect.GetTop());
            EXPECT_EQ(text.GetLeft(), rect.GetLeft());
            if (std::string(row.kind) == "CH")
                EXPECT_EQ(text.GetWidth(), rect.GetWidth());
            else
                EXPECT_GE(text.GetRight(), rect.GetRight());
            EXPECT_GE(text.GetWidth(), label->CalcMinSizeSingleLine(label->GetLabel()).GetWidth())
                << "one line: " << label->GetLabel();
        } else {
            EXPECT_LE(text.GetRight(), rect.GetLeft());
            EXPECT_TRUE(text.GetTop() < rect.GetBottom() && rect.GetTop() < text.GetBottom());
        }
    }
}

// At the size the settings dialog gives a panel, in the longest languages and the two CJK ones,
// every value of every choice fits the choice's text area: the positions were cut as "Haut gauc…",
// the numbering styles as "0001/1000, 0002/10…", the page numbering's "Other than 1st/Last Page"
// and French's "1re page uniquement" likewise. The choices beside their labels in one column stand
// one below the other, and every choice of a column ends at the same right edge.
TEST_F(PostProcessingPanelTest, AtTheDialogsPanelSizeEveryChoiceShowsItsValuesWholeInEachLanguage)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const PdLanguage_e language : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French,
                                        PdLanguage_Japanese, PdLanguage_SimplifiedChinese}) {
        SCOPED_TRACE(static_cast<int>(language));
        Model().SetLanguage(language);
        LayOutAtTheDialogsPanelSize(m_panel);
        std::size_t checked = 0;
        for (const auto& row : sc_pageRows) {
            if (std::string(row.kind) != "CH")
                continue;
            SCOPED_TRACE(row.stem);
            auto* choice = dynamic_cast<wxChoice*>(TlFindWindowByNameAndClass(ControlName("CH", row.stem), m_panel, nullptr));
            ASSERT_NE(choice, nullptr);
            ASSERT_GT(choice->GetCount(), 0u);
            const int width = choice->GetSize().GetWidth();
            for (unsigned int item = 0; item < choice->GetCount(); ++item) {
                const wxString text = choice->GetString(item);
                EXPECT_LE(choice->GetSizeFromTextSize(choice->GetTextExtent(text).GetWidth()).GetWidth(), width)
                    << text;
                ++checked;
            }
        }
        EXPECT_GT(checked, 100u);
        // One column's choices beside their labels share their left edge: each column's labels
        // wrap at one width.
        for (const std::vector<const char*>& column :
             {std::vector<const char*>{"DATESTAMP", "DATESTYLE", "TIMESTYLE", "DATEPOSITION", "DATEFONT", "DATECOLOR"},
              std::vector<const char*>{"PAGENUMBERINGMODE", "PAGENUMBERINGSTYLE", "PAGENUMBERINGPOSITION",
                                       "PAGENUMBERINGFONT", "PAGENUMBERINGCOLOR"},
              std::vector<const char*>{"SETNUMBERINGMODE", "SETNUMBERINGSTYLE", "SETNUMBERINGPOSITION",
                                       "SETNUMBERINGFONTSIZE", "SETNUMBERINGCOLOR", "BACKPATTERN", "PATTERNINDEX",
                                       "COPYPROTECTLANGUAGE"}}) {
            const wxWindow* beside = nullptr;
            const wxWindow* first = TlFindWindowByNameAndClass(ControlName("CH", column.front()), m_panel, nullptr);
            ASSERT_NE(first, nullptr);
            for (const char* stem : column) {
                const wxWindow* choice = TlFindWindowByNameAndClass(ControlName("CH", stem), m_panel, nullptr);
                ASSERT_NE(choice, nullptr);
                EXPECT_EQ(choice->GetScreenRect().GetRight(), first->GetScreenRect().GetRight()) << stem;
                if (StandsBelowItsLabel(stem))
                    continue;
                if (beside == nullptr)
                    beside = choice;
                EXPECT_EQ(choice->GetScreenRect().GetLeft(), beside->GetScreenRect().GetLeft()) << stem;
            }
        }
    }
    Model().SetLanguage(PdLanguage_USEnglish);
}
