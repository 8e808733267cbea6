// The screen panel's rows under the test X server: which it lists for each flag, how each is made
// on the panel's own page and on a general-panel row, and that the screen-type rows' naming
// listeners end with their choices.

#include "ui/panels/screen_panel.h"

#include <wx/panel.h>

#include <algorithm>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "ui/controls/bound_static_text.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/screen_panel_test_support.h"

namespace {

// The general panel's rows in the panel's order: the own page has all but the screening mode, and
// the outline mode's radio panel where the general panel has its choice.
const std::vector<std::uint32_t> sc_generalIds = {396, 397, 398, 399, 400, 401, 402, 403, 404, 405, 406, 407, 408,
                                                  409, 410, 411, 413, 414, 417, 415, 416, 412, 418, 419, 420};
// The general list without 397: 24 ids against 25.
const std::vector<std::uint32_t> sc_ownIds = {396, 398, 399, 400, 401, 402, 403, 404, 405, 406, 407, 408,
                                              409, 410, 411, 413, 414, 417, 415, 416, 412, 418, 419, 420};
// Asking for both gives 26 ids, not 49: a row common to both is listed once, except 412, which
// comes twice because its control differs between the two.
const std::vector<std::uint32_t> sc_bothIds = {396, 397, 398, 399, 400, 401, 402, 403, 404, 405, 406, 407, 408,
                                               409, 410, 411, 413, 414, 417, 415, 416, 412, 412, 418, 419, 420};

// Each own-page row's layout control, with the alignment of its icon (33 left, 34 right).
const struct {
    std::uint32_t id;
    const char* control;
    const char* label;  // null: the row has none of its own (check boxes label themselves)
    // In the table below, check boxes have 34 and the other controls 33.
    unsigned int iconAlignment;
} sc_layoutControls[] = {
    {396, "SCREEN_PNL_RESOLUTION", "SCREEN_LBL_RESOLUTION", 33},
    {398, "SCREEN_CH_SCREENTYPEIMAGE", "SCREEN_LBL_SCREENTYPEIMAGE", 33},
    {399, "SCREEN_CH_SCREENTYPETEXTGRAPHICS", "SCREEN_LBL_SCREENTYPETEXTGRAPHICS", 33},
    {400, "SCREEN_CH_SCREENDOTCYAN", nullptr, 33},
    {401, "SCREEN_CH_SCREENDOTMAGENTA", nullptr, 33},
    {402, "SCREEN_CH_SCREENDOTYELLOW", nullptr, 33},
    {403, "SCREEN_CH_SCREENDOTBLACK", nullptr, 33},
    {404, "SCREEN_CH_SCREENFREQCYAN", nullptr, 33},
    {405, "SCREEN_CH_SCREENFREQMAGENTA", nullptr, 33},
    {406, "SCREEN_CH_SCREENFREQYELLOW", nullptr, 33},
    {407, "SCREEN_CH_SCREENFREQBLACK", nullptr, 33},
    {408, "SCREEN_CH_SCREENANGLECYAN", nullptr, 33},
    {409, "SCREEN_CH_SCREENANGLEMAGENTA", nullptr, 33},
    {410, "SCREEN_CH_SCREENANGLEYELLOW", nullptr, 33},
    {411, "SCREEN_CH_SCREENANGLEBLACK", nullptr, 33},
    {413, "SCREEN_CHK_THINNING", nullptr, 34},
    {414, "SCREEN_CHK_SMOOTHING", nullptr, 34},
    {417, "SCREEN_CHK_BLURPREVENTION", nullptr, 34},
    {415, "SCREEN_CHK_ENHANCEMENT", nullptr, 34},
    {416, "SCREEN_CHK_AUTOTRAPPING", nullptr, 34},
    {412, "SCREEN_PNL_OUTLINEMODE", "SCREEN_LBL_OUTLINEMODE", 33},
    {418, "SCREEN_CHK_DOTLINEEMPHASIS", nullptr, 34},
    {419, "SCREEN_CHK_USECIECOLOR", nullptr, 34},
    {420, "SCREEN_PNL_PDFRIP", "SCREEN_LBL_PDFRIP", 33},
};

// Adds to the base fixture a parent for general-panel rows and helpers that take plain numbers for
// flags and ids, so tests can also pass combinations and ids that have no row.
class ScreenPanelRowsTest : public ScreenPanelTest {
protected:
    void SetUp() override
    {
        ScreenPanelTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // code below could use a frame that was not made.
        if (HasFatalFailure())
            return;
        // A row of the general panel's grid.
        m_grid = new wxPanel(m_frame.get(), wxID_ANY);
    }

    CustomGeneralPanelControlDatas_t Entries(unsigned int flags) const
    {
        CustomGeneralPanelControlDatas_t entries;
        m_panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        return entries;
    }
    std::vector<std::uint32_t> Ids(unsigned int flags) const
    {
        std::vector<std::uint32_t> ids;
        for (const CustomGeneralPanelControlData& entry : Entries(flags)) {
            // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
            // returns a value.
            EXPECT_EQ(entry.GetPanelName(), "ScreenPanel");
            ids.push_back(entry.GetFeature());
        }
        return ids;
    }
    // With a null parent the row is looked up among the page's own windows; with a parent, new
    // windows are made on it. The cast lets numbers outside the listed rows through, which
    // IdsWithoutARowMakeNothing relies on.
    PrepareControlData Prepare(std::uint32_t id, wxWindow* parent)
    {
        return m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {});
    }
    static PdCcConstraintIcon* Icon(const PrepareControlData& data)
    {
        // Null also when there are no icons or more than one, so a non-null result proves that the
        // row has exactly one icon, of the expected class.
        return data.GetIcons().size() == 1 ? dynamic_cast<PdCcConstraintIcon*>(data.GetIcons().front()) : nullptr;
    }
    std::size_t ValidSecondaryBindings() const
    {
        // Counts by validity and not by list size, so a binding that has ended doesn't count even
        // if its entry is still in the list.
        const auto& bindings = m_model->GetSecondaryBindings();
        return static_cast<std::size_t>(
            std::count_if(bindings.begin(), bindings.end(), [](const auto& bound) { return bound.IsValid(); }));
    }

    // Owned by the frame as its parent window, so no test has to delete it. A test that destroys
    // it early must also clear this pointer.
    wxPanel* m_grid = nullptr;
};

}  // namespace

TEST_F(ScreenPanelRowsTest, EachFlagListsItsRowsInTheTablesOrder)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_TRUE(Entries(0).empty());
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel), sc_generalIds);
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), sc_ownIds);
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel), sc_bothIds);
    // The rows an earlier caller listed stay.
    CustomGeneralPanelControlDatas_t entries = {{"FinishingPanel", GeneralPanelFeature_Staple, true}};
    m_panel->GetShownFeatures(entries, PrepareFeatureFlag_OwnPanel);
    // The one entry put in beforehand plus the 24 of the own page.
    EXPECT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries.front().GetPanelName(), "FinishingPanel");
}

// The PDF interpreter is never offered to a job on this system: its row is hidden, and still listed.
TEST_F(ScreenPanelRowsTest, AHiddenFeatureIsListedAsNotShown)
{
    ASSERT_NE(Load(), nullptr);
    // With the interpreter installed, the row's hidden state can't be put down to a missing
    // option.
    Options().Member<DtAppeInterpreterEnabled>().Set(PdAppeInterpreterEnabled_Installed);
    Refresh();
    // The loop below expects exactly this feature to be hidden, so the test stops here if the
    // model shows it.
    ASSERT_FALSE(m_model->GetTargetUiStates().IsShown(Record().Member<DtPdfRip>()));
    for (unsigned int flags : {1u, 2u, 3u}) {
        const CustomGeneralPanelControlDatas_t entries = Entries(flags);
        for (const CustomGeneralPanelControlData& entry : entries)
            EXPECT_EQ(entry.IsShown(), entry.GetFeature() != GeneralPanelFeature_PdfRip) << entry.GetFeature();
        // The hidden row also keeps its place at the end of the list instead of being dropped or
        // moved.
        EXPECT_EQ(entries.back().GetFeature(), GeneralPanelFeature_PdfRip);
    }
}

TEST_F(ScreenPanelRowsTest, EveryOwnRowBindsItsLayoutControlAndPutsItsIconBesideIt)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const auto& row : sc_layoutControls) {
        wxWindow* control = Find(row.control);
        ASSERT_NE(control, nullptr) << row.control;
        auto* bindable = dynamic_cast<PdCcBindable*>(control);
        ASSERT_NE(bindable, nullptr) << row.control;
        EXPECT_TRUE(bindable->IsBoundToRecord()) << row.control;
        // The trait is dereferenced unchecked, so every id in sc_layoutControls must be one that
        // has a feature trait.
        EXPECT_TRUE(HasRowIcon(m_panel, control, row.iconAlignment, *PdGetGeneralPanelFeatureTrait(Record(), row.id)))
            << row.control;

        // Preparing the row again finds the same windows.
        const PrepareControlData again = Prepare(row.id, nullptr);
        EXPECT_EQ(again.GetControl(), control) << row.control;
        // A row with a label in the table must return that very window, and a choice without one
        // must return none. Check boxes meet neither condition, so their label isn't compared
        // here.
        if (row.label != nullptr)
            EXPECT_EQ(again.GetLabel(), Find(row.label)) << row.control;
        else if (dynamic_cast<PdCcChoice*>(control) != nullptr)
            EXPECT_EQ(again.GetLabel(), nullptr) << row.control;
    }
    EXPECT_EQ(Find<wxStaticText>("SCREEN_LBL_OUTLINEMODE")->GetLabel(), "Object");
    EXPECT_EQ(Find<wxCheckBox>("SCREEN_CHK_BLURPREVENTION")->GetLabel(), "Color Text Blur Prevention");
}

TEST_F(ScreenPanelRowsTest, IdsWithoutARowMakeNothing)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Counted before the calls, so that a window made and left behind shows up even when the
    // returned row is empty.
    const std::size_t children = m_grid->GetChildren().size();
    // 397 is a row of the general panel only, so without a parent there is nothing to find. 395
    // and 421 lie just outside the range 396 to 420, and the other ids further off.
    const std::pair<std::uint32_t, wxWindow*> cases[] = {
        {397, nullptr}, {421, m_grid}, {421, nullptr}, {395, m_grid}, {5, m_grid}, {1, m_grid}, {600, m_grid}};
    for (const auto& [id, parent] : cases) {
        const PrepareControlData row = Prepare(id, parent);
        EXPECT_EQ(row.GetControl(), nullptr) << id;
        EXPECT_EQ(row.GetLabel(), nullptr) << id;
        EXPECT_TRUE(row.GetIcons().empty()) << id;
    }
    EXPECT_EQ(m_grid->GetChildren().size(), children);
}

// On the general panel each row is a new control on the row, labelled with the row's text.
TEST_F(ScreenPanelRowsTest, GeneralPanelRowsAreNewControlsWithTheRowsLabel)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Builds the 27 texts from "40 lpi" to "300 lpi" that the frequency choice must offer, in this
    // order.
    const std::vector<wxString> frequencies = [] {
        std::vector<wxString> items;
        for (const char* lpi : {"40", "41", "43", "44", "46", "48", "50", "52", "55", "57", "60", "63", "67", "71",
                                "75", "80", "86", "92", "100", "109", "120", "133", "150", "171", "200", "240", "300"})
            items.push_back(wxString(lpi) + " lpi");
        return items;
    }();
    // One row of each kind: screening mode, outline mode, a frequency and a screen type. The
    // labels of the last two carry their group in parentheses, as in "(Screen Frequency) Cyan",
    // and the screen names are plain because this test installs none.
    const struct {
        std::uint32_t id;
        std::vector<wxString> items;
        const char* label;
    } choices[] = {
        {397, {"Fixed Screen", "Custom Screen"}, "Screening"},
        {412, {"Text/Graphics", "Text/Graphics/Image"}, "Object"},
        {404, frequencies, "(Screen Frequency) Cyan"},
        {399, {"Screen 1", "Screen 2", "Same as Image"}, "(Fixed Screen) Text/Graphics"},
    };
    for (const auto& c : choices) {
        const PrepareControlData row = Prepare(c.id, m_grid);
        auto* choice = dynamic_cast<PdCcChoice*>(row.GetControl());
        ASSERT_NE(choice, nullptr) << c.id;
        EXPECT_EQ(choice->GetParent(), m_grid);
        EXPECT_EQ(Items(choice), c.items) << c.id;
        ASSERT_NE(row.GetLabel(), nullptr) << c.id;
        EXPECT_EQ(row.GetLabel()->GetParent(), m_grid);
        EXPECT_EQ(row.GetLabel()->GetLabel(), c.label) << c.id;
        ASSERT_NE(Icon(row), nullptr) << c.id;
        EXPECT_EQ(Icon(row)->GetAlignment().Get(), 33u) << c.id;
        // Comparing whole lists means the icon must be bound to the row's own feature and to no
        // other.
        EXPECT_EQ(Icon(row)->GetBoundTraits(),
                  (std::list<PdDataTraitReference>{*PdGetGeneralPanelFeatureTrait(Record(), c.id)}));
    }

    const PrepareControlData thinning = Prepare(413, m_grid);
    auto* check = dynamic_cast<PdCcCheckBox*>(thinning.GetControl());
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetParent(), m_grid);
    EXPECT_EQ(check->GetLabel(), "Thinning");
    // The label returned is the check box itself, so a caller must not treat the two as separate
    // windows.
    EXPECT_EQ(thinning.GetLabel(), check) << "a check box labels itself";
    ASSERT_NE(Icon(thinning), nullptr);
    EXPECT_EQ(Icon(thinning)->GetAlignment().Get(), 34u);

    // The general panel's choices set the record, and the page's controls follow.
    const PrepareControlData mode = Prepare(397, m_grid);
    auto* screening = dynamic_cast<PdCcChoice*>(mode.GetControl());
    ASSERT_NE(screening, nullptr);
    // The second argument makes this act as a user's choice that writes to the record. Index 1 is
    // "Custom Screen", so the record must then hold PdScreeningMode_Custom.
    screening->SetSelection(1, true);
    EXPECT_EQ(Record().Member<DtScreeningMode>().Val(), PdScreeningMode_Custom);
    EXPECT_TRUE(Find<PdCcRadioButton>("SCREEN_RB_SCREENINGMODE_CUSTOM")->GetValue());
    const PrepareControlData outline = Prepare(412, m_grid);
    auto* object = dynamic_cast<PdCcChoice*>(outline.GetControl());
    ASSERT_NE(object, nullptr);
    // Thinning is set through the page's check box and the outline mode through the new row, so
    // controls of both places work on the same record. Index 1, "Text/Graphics/Image", stands for
    // PdOutlineMode_All.
    Find<PdCcCheckBox>("SCREEN_CHK_THINNING")->SetValue(true, true);
    object->SetSelection(1, true);
    EXPECT_EQ(Record().Member<DtOutlineMode>().Val(), PdOutlineMode_All);
}

// Every screen-type row adds a pair of listeners for its own choice; they go with the choice.
TEST_F(ScreenPanelRowsTest, TheNamingListenersEndWithTheirChoices)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Both counts are taken after the page is active, so they include its own listeners and only
    // what the new rows add is measured.
    const std::size_t secondaries = ValidSecondaryBindings();
    const std::size_t languageListeners = m_app->GetLanguageListeners().size();
    // 398 comes twice, so two choices for the same feature exist at once and each needs listeners
    // of its own.
    for (std::uint32_t id : {398u, 399u, 398u}) {
        const PrepareControlData row = Prepare(id, m_grid);
        ASSERT_NE(dynamic_cast<PdCcChoice*>(row.GetControl()), nullptr) << id;
    }
    // Their icons' and the choices' own bindings besides.
    EXPECT_GE(ValidSecondaryBindings(), secondaries + 3);
    // At least one more for each of the three rows; the exact number is left open, as other
    // controls of a row may listen too.
    EXPECT_GE(m_app->GetLanguageListeners().size(), languageListeners + 3);

    // A child window is deleted at once by Destroy, together with the rows on it, so the counts
    // can be compared without running the event loop first.
    m_grid->Destroy();
    m_grid = nullptr;
    // Exact equality here, unlike the lower bounds above: a single listener left over would fail
    // the test.
    EXPECT_EQ(ValidSecondaryBindings(), secondaries);
    EXPECT_EQ(m_app->GetLanguageListeners().size(), languageListeners);
    // A change of the names afterwards reaches only the page's choices.
    m_model->Set<DtScreenTypeNameImageDot1>(PdScreenTypeNameImageDot1_Dot150);
    // Index 0 is the item named by the first image screen, and its text shows that the page's
    // listeners outlived those of the destroyed rows.
    EXPECT_EQ(Find<PdCcChoice>("SCREEN_CH_SCREENTYPEIMAGE")->GetString(0), "Screen 1 (Dot150)");
}
