#include "ui/panels/tab_settings_panel.h"

#include <string>
#include <vector>

#include <wx/notebook.h>

#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/ranges/tray_list_bytes.h"
#include "tests/support/option_setters.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/tab_previews.h"
#include "ui/panels/tab_preview_inputs.h"
#include "ui/panels/tests/tab_settings_panel_test_support.h"

namespace {

constexpr unsigned int sc_mm = 10000;  // the tab lengths' unit denominator

// A tab entry of the paper on its page with its tab number, text and text colour.
PdRangeOf<PdTrayData> TabEntry(unsigned short page, std::uint8_t number, PdTPPSTabType_e type = PdTPPSTabType_Tab1,
                               const char* text = "", std::uint8_t colour = 0)
{
    PdRangeOf<PdTrayData> entry;
    entry.value.printType = PdPPSPrintType_Tab;
    entry.value.tab.tabType = static_cast<std::uint8_t>(type);
    entry.value.tab.tabPosition = number;
    entry.value.tab.textColor = colour;
    entry.value.tab.SetTabText(text);
    entry.ranges = {PdPageRange(page)};
    return entry;
}

// Texts that name their language and id ("8:968"), for the rules that pick a language: the
// built-in table has these texts alike in every language.
class TaggedTexts final : public PdLocalizationSource {
public:
    TaggedTexts() : m_previous(PdInstallLocalizationSource(this)) {}
    ~TaggedTexts() override { PdInstallLocalizationSource(m_previous); }
    TaggedTexts(const TaggedTexts&) = delete;
    TaggedTexts& operator=(const TaggedTexts&) = delete;
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        return std::to_string(static_cast<int>(language)) + ":" + std::to_string(textId);
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return PdLanguage_USEnglish; }
    static wxString Text(PdLanguage_e language, unsigned long textId)
    {
        return wxString::FromUTF8(std::to_string(static_cast<int>(language)) + ":" + std::to_string(textId));
    }

private:
    const PdLocalizationSource* m_previous;
};

class TabSettingsPanelTest : public TabSettingsPanelTestBase {
protected:
    // The entries into the record, telling nobody (another panel wrote them).
    void Store(const PdTrayRanges_t& entries)
    {
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        ASSERT_TRUE(PdEncodeFromList(entries, bytes, sizeof bytes, nullptr));
        Record().Member<DtPageSpecificTrays>().Set(bytes);
    }
    // The user picks the item of the choice.
    static void Choose(PdCcChoice* choice, int item)
    {
        ASSERT_NE(choice, nullptr);
        choice->SetSelection(item, true);
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }
    static std::vector<wxString> Items(const PdCcChoice* choice)
    {
        std::vector<wxString> items;
        for (unsigned int i = 0; choice != nullptr && i < choice->GetCount(); ++i)
            items.push_back(choice->GetString(i));
        return items;
    }
    // A point of the generic preview over tab `tab` (0: over none), as the preview's hit test finds it.
    wxPoint PointOverTab(const TabSettingsPanel& panel, wxWindow* preview, unsigned int tab) const
    {
        const PdCoreData& r = m_app->GetCoreData();
        const wxSize size = preview->GetClientSize();
        for (int y = 1; y < size.y; y += 2)
            for (int x = 1; x < size.x; x += 2)
                if (GetTabGenericPreviewTabHitIndex(size, PdTabXPageSizeToPageSize(r.Member<DtTab1PageSize>().Enum()),
                                                    sc_mm, r.Member<DtTab1SpaceAbove>().Val(),
                                                    r.Member<DtTab1SpaceBelow>().Val(), r.Member<DtTab1Height>().Val(),
                                                    r.Member<DtTab1NumOfTabs>().Val(), wxPoint(x, y),
                                                    panel.GetSelectedTab(PdTPPSTabType_Tab1)) == tab)
                    return wxPoint(x, y);
        ADD_FAILURE() << "no point over tab " << tab;
        return wxPoint();
    }

};

}  // namespace

// ---- The tab page sizes and the height's range ----

TEST(TabPageSizes, HeightsAndOtherTabOfEachSize)
{
    const struct {
        PdPageSize_e size;
        unsigned int maxTenths;
        unsigned int defaultTenths;
        PdPageSize_e other;
    } cases[] = {
        {PdPageSize_OVA4Tab1, 2970, 403, PdPageSize_OVLetterTab},
        {PdPageSize_OVA4Tab2, 2970, 403, PdPageSize_OVLetterTab},
        {PdPageSize_OVLetterTab, 2794, 343, PdPageSize_OVA4Tab1},
        {PdPageSize_A4, 0, 0, PdPageSize_OVA4Tab1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetMaxTabHeight(c.size, 10), c.maxTenths) << c.size;
        EXPECT_EQ(GetMaxTabHeight(c.size, sc_mm), c.maxTenths * 1000) << c.size;
        EXPECT_EQ(GetDefaultTabHeight(c.size, 10), c.defaultTenths) << c.size;
        EXPECT_EQ(GetDefaultTabHeight(c.size, sc_mm), c.defaultTenths * 1000) << c.size;
        EXPECT_EQ(GetOtherTab(c.size), c.other) << c.size;
    }
}

// One tab fills the edge the spaces leave, above the size's largest height too; more range from
// the least height to the smaller of the largest and the edge left; spaces reaching the edge and
// a size without dimensions leave everything as it is.
TEST(TabHeightFit, OneTabFillsTheEdgeMoreTabsRangeUpToTheEdgeOrTheLargest)
{
    const unsigned int least = 25000;
    const unsigned int a4 = PdGetPaperSizeExtensions(PdPageSize_OVA4Tab1, sc_mm, PdGetPaperSizeAccuracy_Micrometres).height;
    const unsigned int letter =
        PdGetPaperSizeExtensions(PdPageSize_OVLetterTab, sc_mm, PdGetPaperSizeAccuracy_Micrometres).height;
    ASSERT_EQ(a4, 2970000u);
    ASSERT_EQ(letter, 2794000u);
    const struct {
        PdPageSize_e size;
        unsigned int above, below, count, height;
        unsigned int min, max, fitted;
    } cases[] = {
        {PdPageSize_OVA4Tab1, 340000, 340000, 1, 403000, 2290000, 2290000, 2290000},
        {PdPageSize_OVA4Tab1, 340000, 340000, 5, 403000, least, 2290000, 403000},
        {PdPageSize_OVA4Tab1, 0, 0, 5, 3000000, least, 2970000, 2970000},
        {PdPageSize_OVA4Tab1, 0, 0, 2, 10000, least, 2970000, least},
        {PdPageSize_OVLetterTab, 0, 0, 5, 2970000, least, 2794000, 2794000},
        {PdPageSize_OVLetterTab, 100000, 0, 1, 403000, 2694000, 2694000, 2694000},
        // The usable edge below the least height: the range is the least height alone.
        {PdPageSize_OVA4Tab1, 1480000, 1480000, 3, 403000, least, least, least},
        // A size with dimensions but no largest tab height: one tab still fills the edge.
        {PdPageSize_A4, 340000, 340000, 1, 403000, 2290000, 2290000, 2290000},
        {PdPageSize_A4, 340000, 340000, 2, 403000, least, least, least},
    };
    for (const auto& c : cases) {
        PdTabHeightFit fit;
        ASSERT_TRUE(PdFitTabHeight(c.size, sc_mm, c.above, c.below, c.count, c.height, least, fit)) << c.count;
        EXPECT_EQ(fit.minimum, c.min) << c.size << " " << c.count << " " << c.height;
        EXPECT_EQ(fit.maximum, c.max) << c.size << " " << c.count << " " << c.height;
        EXPECT_EQ(fit.height, c.fitted) << c.size << " " << c.count << " " << c.height;
    }
    PdTabHeightFit fit;
    EXPECT_FALSE(PdFitTabHeight(PdPageSize_OVA4Tab1, sc_mm, 1485000, 1485000, 5, 403000, least, fit));
    EXPECT_FALSE(PdFitTabHeight(PdPageSize_OVA4Tab1, sc_mm, 2000000, 1500000, 1, 403000, least, fit));
    EXPECT_FALSE(PdFitTabHeight(sc_noPageSize, sc_mm, 0, 0, 5, 403000, least, fit));
}

// ---- The tab sets of the entries ----

// Tab numbers 1, 2, 3, 1, 2 of one paper are two sets; the other paper's entries, other entries
// and tabs without number neither count nor break a run.
TEST(TabSets, RunsOfRisingTabNumbersOfOnePaper)
{
    PdRangeOf<PdTrayData> plain;
    plain.value.printType = PdPPSPrintType_PrintSingleSided;
    plain.ranges = {PdPageRange(3)};
    const PdTrayRanges_t entries = {TabEntry(1, 1),
                                    TabEntry(2, 2),
                                    TabEntry(3, 2, PdTPPSTabType_Tab2),
                                    plain,
                                    TabEntry(4, 0),
                                    TabEntry(5, 3),
                                    TabEntry(6, 1),
                                    TabEntry(7, 1, PdTPPSTabType_Tab2),
                                    TabEntry(8, 2)};
    std::vector<std::pair<unsigned int, unsigned int>> seen;
    const unsigned int sets = PdWalkTabSets(entries, PdTPPSTabType_Tab1, [&](const auto&, unsigned int n, unsigned int set) {
        seen.emplace_back(n, set);
        return false;
    });
    EXPECT_EQ(sets, 2u);
    EXPECT_EQ(seen, (std::vector<std::pair<unsigned int, unsigned int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(PdWalkTabSets(entries, PdTPPSTabType_Tab2, [](const auto&, unsigned int, unsigned int) { return false; }),
              2u);
    EXPECT_EQ(PdWalkTabSets({}, PdTPPSTabType_Tab1, [](const auto&, unsigned int, unsigned int) { return false; }), 0u);
}

// ---- The page ----

// Opening the page fits both heights: the default five tabs range from 2.5 mm to the edge the two
// 34 mm spaces leave, and the fit is a recorded change even with the height unchanged.
TEST_F(TabSettingsPanelTest, OpeningThePageFitsBothHeightsAsARecordedChange)
{
    ASSERT_EQ(Model().GetUndoHistory().size(), 0u);
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const PdTPPSTabType_e type : {PdTPPSTabType_Tab1, PdTPPSTabType_Tab2}) {
        PdCcSpinCtrl* height = panel->GetHeightSpin(type);
        ASSERT_NE(height, nullptr);
        EXPECT_EQ(height->GetMin(), 25000);
        EXPECT_EQ(height->GetMax(), 2290000);
        EXPECT_EQ(height->GetValue(), 403000);
    }
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), 403000u);
    EXPECT_EQ(Model().GetUndoHistory().size(), 2u);
}

// The user's tab count and spaces move the range and the height as part of the user's step: one
// tab fills the usable edge; spaces that reach the edge leave range and height as they are.
TEST_F(TabSettingsPanelTest, TheTabCountAndTheSpacesMoveTheHeightsRange)
{
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* count = Find<PdCcSpinCtrl>(*panel, "TABSETTINGS_SPIN_TAB1NUMOFTABS");
    auto* above = Find<PdCcSpinCtrl>(*panel, "TABSETTINGS_SPIN_TAB1SPACEABOVE");
    PdCcSpinCtrl* height = panel->GetHeightSpin(PdTPPSTabType_Tab1);
    ASSERT_NE(count, nullptr);
    ASSERT_NE(above, nullptr);
    const std::size_t entries = Model().GetUndoHistory().size();

    count->SetValue(1, true);
    EXPECT_EQ(Record().Member<DtTab1NumOfTabs>().Val(), 1u);
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), 2290000u);
    EXPECT_EQ(height->GetMin(), 2290000);
    EXPECT_EQ(height->GetMax(), 2290000);
    EXPECT_EQ(height->GetValue(), 2290000);
    EXPECT_EQ(Model().GetUndoHistory().size(), entries + 1) << "the fit joins the user's step";
    // The tab choice follows the count.
    EXPECT_EQ(Items(Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTTAB")),
              (std::vector<wxString>{L"No Setting", L" 1 / 1"}));

    above->SetValue(100000, true);
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), 2530000u);
    EXPECT_EQ(height->GetMax(), 2530000);

    count->SetValue(3, true);
    EXPECT_EQ(height->GetMin(), 25000);
    EXPECT_EQ(height->GetMax(), 2530000);
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), 2530000u);

}

// A size change moves a height still at the other size's default to the new size's default, after
// the size choice's own binding has set the size; any other height is kept and then fitted.
TEST_F(TabSettingsPanelTest, ASizeChangeMovesTheOtherSizesDefaultHeightOnly)
{
    const struct {
        PdTab1PageSize_e from;
        PdTab1PageSize_e to;
        unsigned int height;
        unsigned int after;
    } cases[] = {
        {PdTab1PageSize_OVA4Tab1, PdTab1PageSize_OVLetterTab, 403000, 343000},
        {PdTab1PageSize_OVA4Tab1, PdTab1PageSize_OVLetterTab, 404000, 404000},
        {PdTab1PageSize_OVA4Tab1, PdTab1PageSize_OVA4Tab2, 403000, 403000},
        {PdTab1PageSize_OVA4Tab1, PdTab1PageSize_OVA4Tab2, 343000, 403000},
        {PdTab1PageSize_OVLetterTab, PdTab1PageSize_OVA4Tab1, 343000, 403000},
    };
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* size = Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1PAGESIZE");
    ASSERT_NE(size, nullptr);
    for (const auto& c : cases) {
        Model().Set<DtTab1PageSize>(c.from);
        Model().Set<DtTab1Height>(c.height);
        ASSERT_EQ(Record().Member<DtTab1Height>().Val(), c.height);
        Choose(size, size->FindByValue(static_cast<std::uint64_t>(c.to)));
        EXPECT_EQ(Record().Member<DtTab1PageSize>().Val(), c.to);
        EXPECT_EQ(Record().Member<DtTab1Height>().Val(), c.after) << c.from << " to " << c.to << " at " << c.height;
        EXPECT_EQ(panel->GetHeightSpin(PdTPPSTabType_Tab1)->GetValue(), static_cast<int>(c.after));
    }
}

// The sets of the entries and the picked tab's text in its colour; without entries "No Setting"
// in a disabled set choice and "Sample" in black.
TEST_F(TabSettingsPanelTest, TheSetAndTabChoicesPickATabOfTheEntries)
{
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* set = Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTSET");
    auto* tab = Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTTAB");
    ASSERT_NE(set, nullptr);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Items(set), std::vector<wxString>{L"No Setting"});
    EXPECT_FALSE(set->IsThisEnabled());
    EXPECT_EQ(Items(tab), (std::vector<wxString>{L"No Setting", L" 1 / 5", L" 2 / 5", L" 3 / 5", L" 4 / 5", L" 5 / 5"}));
    EXPECT_EQ(tab->GetSelection(), 0);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"Sample");
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).colour, *wxBLACK);

    // Another panel wrote entries: the page follows when it is activated again.
    Store({TabEntry(1, 1, PdTPPSTabType_Tab1, "one"), TabEntry(2, 2, PdTPPSTabType_Tab1, "two"),
           TabEntry(3, 3, PdTPPSTabType_Tab1, "three"), TabEntry(4, 1, PdTPPSTabType_Tab1, "again", 2),
           TabEntry(5, 2, PdTPPSTabType_Tab1, "last"), TabEntry(6, 1, PdTPPSTabType_Tab2, "other")});
    panel->Deactivate();
    panel->Activate(false);
    EXPECT_EQ(Items(set), (std::vector<wxString>{L" 1 / 2", L" 2 / 2"}));
    EXPECT_TRUE(set->IsThisEnabled());
    EXPECT_EQ(Items(Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB2CURRENTSET")), std::vector<wxString>{L" 1 / 1"});

    Choose(set, 1);
    Choose(tab, 1);
    EXPECT_EQ(panel->GetSelectedTab(PdTPPSTabType_Tab1), 1u);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"again");
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).colour, PdTabTextColour(2));
    Choose(tab, 3);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"") << "the second set has no third tab";
    Choose(set, 0);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"three");
}

// A Japanese interface writes "Sample" in English with a font that takes no Japanese text.
TEST_F(TabSettingsPanelTest, AJapaneseSampleNeedsAFontThatTakesIt)
{
    const TaggedTexts texts;
    Model().SetLanguage(PdLanguage_Japanese);
    Model().Set<DtTab1FontName>("ArialMT");
    Model().Set<DtTab2FontName>("Ryumin-Light");
    ASSERT_STREQ(Record().Member<DtTab2FontName>().Val(), "Ryumin-Light");
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, TaggedTexts::Text(PdLanguage_USEnglish, 968));
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab2).text, TaggedTexts::Text(PdLanguage_Japanese, 968));
}

// A click on a nose picks that tab, in the choice and the enlarged preview's text; beside every
// nose it picks none. Over a nose the pointer is a hand.
TEST_F(TabSettingsPanelTest, AClickOnTheGenericPreviewPicksTheTabUnderIt)
{
    Store({TabEntry(1, 1, PdTPPSTabType_Tab1, "one", 3), TabEntry(2, 2, PdTPPSTabType_Tab1, "two", 4)});
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* preview = Find<wxWindow>(*panel, "TABSETTINGS_IMG_TAB1PREVIEWGENERIC");
    auto* tab = Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTTAB");
    ASSERT_NE(preview, nullptr);
    ASSERT_GT(preview->GetClientSize().y, 20);

    MovePointerTo(preview, PointOverTab(*panel, preview, 2));
    EXPECT_TRUE(YieldUntil([&] { return preview->GetCursor().IsOk() && !preview->GetCursor().IsSameAs(*wxSTANDARD_CURSOR); }));
    ClickLeft();
    EXPECT_TRUE(YieldUntil([&] { return panel->GetSelectedTab(PdTPPSTabType_Tab1) == 2; }));
    EXPECT_EQ(tab->GetSelection(), 2);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"two");
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).colour, PdTabTextColour(4));

    MovePointerTo(preview, PointOverTab(*panel, preview, 0));
    EXPECT_TRUE(YieldUntil([&] { return preview->GetCursor().IsSameAs(*wxSTANDARD_CURSOR); }));
    ClickLeft();
    EXPECT_TRUE(YieldUntil([&] { return panel->GetSelectedTab(PdTPPSTabType_Tab1) == 0; }));
    EXPECT_EQ(tab->GetSelection(), 0);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"Sample");
}

// A plug-in host picks no tab: the set and tab choices and their labels are off, the enlarged
// previews hidden, the generic ones kept.
TEST_F(TabSettingsPanelTest, APlugInHostCannotPickATab)
{
    Store({TabEntry(1, 1), TabEntry(2, 1)});
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const char* n : {"1", "2"}) {
        for (const char* name : {"CH_TAB%sCURRENTSET", "CH_TAB%sCURRENTTAB", "LBL_TAB%sTAB2SHOW", "LBL_TAB%sCURRENTSET",
                                 "LBL_TAB%sCURRENTTAB"}) {
            const wxString full = "TABSETTINGS_" + wxString::Format(name, n);
            auto* window = Find<wxWindow>(*panel, full.c_str());
            ASSERT_NE(window, nullptr) << full;
            EXPECT_FALSE(window->IsThisEnabled()) << full;
        }
        const wxString generic = wxString::Format("TABSETTINGS_IMG_TAB%sPREVIEWGENERIC", n);
        const wxString enlarged = wxString::Format("TABSETTINGS_IMG_TAB%sPREVIEWORIENTATIONANDPOSITION", n);
        EXPECT_TRUE(Find<wxWindow>(*panel, generic.c_str())->IsShown()) << generic;
        EXPECT_FALSE(Find<wxWindow>(*panel, enlarged.c_str())->IsShown()) << enlarged;
    }
    EXPECT_EQ(Items(Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTSET")), (std::vector<wxString>{L" 1 / 2", L" 2 / 2"}));
}

// The notebook's pages are named in the language and again after a change of it.
TEST_F(TabSettingsPanelTest, TheNotebooksPagesFollowTheLanguage)
{
    const TaggedTexts texts;
    Model().SetLanguage(PdLanguage_USEnglish);
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* notebook = Find<PdCcNotebook>(*panel, "TABSETTINGS_NTB_TABSETTING");
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPageText(0), TaggedTexts::Text(PdLanguage_USEnglish, 836));
    EXPECT_EQ(notebook->GetPageText(1), TaggedTexts::Text(PdLanguage_USEnglish, 839));
    Model().SetLanguage(PdLanguage_German);
    EXPECT_EQ(notebook->GetPageText(0), TaggedTexts::Text(PdLanguage_German, 836));
    EXPECT_EQ(notebook->GetPageText(1), TaggedTexts::Text(PdLanguage_German, 839));
}

// A whole record taken in: the heights are fitted to it and shown as stored.
TEST_F(TabSettingsPanelTest, AWholeRecordBringsItsHeightsFitted)
{
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PdCoreData loaded = Record();
    loaded.Member<DtTab2NumOfTabs>().SetVal(1);
    loaded.Member<DtTab2Height>().SetVal(500000);
    loaded.Member<DtTab1Height>().SetVal(600000);
    Model().SetPlatformDataAndCoreData(nullptr, &loaded, PdAppModel::SetPlatCoreDataFlags_t());
    panel->SettingsLoaded(true);
    EXPECT_EQ(Record().Member<DtTab1Height>().Val(), 600000u);
    EXPECT_EQ(panel->GetHeightSpin(PdTPPSTabType_Tab1)->GetValue(), 600000);
    EXPECT_EQ(Record().Member<DtTab2Height>().Val(), 2290000u);
    EXPECT_EQ(panel->GetHeightSpin(PdTPPSTabType_Tab2)->GetValue(), 2290000);
    EXPECT_EQ(panel->GetHeightSpin(PdTPPSTabType_Tab2)->GetMin(), 2290000);
}

// The page with tab 1 in front, a set and a tab picked, both previews drawn.
TEST_F(TabSettingsPanelTest, APictureOfThePageWithATabPicked)
{
    // With trays to feed the tabs from.
    Model().GetInstallableOptions() = pd_option_test::FullyEquipped();
    const PdCoreData start = Record();
    Model().SetPlatformDataAndCoreData(nullptr, &start, PdAppModel::SetPlatCoreDataFlags_t());
    Store({TabEntry(1, 1, PdTPPSTabType_Tab1, "Intro", 2), TabEntry(2, 2, PdTPPSTabType_Tab1, "Parts", 8),
           TabEntry(3, 3, PdTPPSTabType_Tab1, "Index", 6), TabEntry(4, 1, PdTPPSTabType_Tab1, "Annex", 2)});
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Choose(Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTSET"), 0);
    Choose(Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1CURRENTTAB"), 2);
    EXPECT_EQ(panel->GetSelectedTabData(PdTPPSTabType_Tab1).text, L"Parts");
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "tab_settings_panel").empty());
}

// At the width the settings dialog gives a panel (its panel area scrolls a taller one), each tab's
// page shows its paper size choice with every tab paper whole within the page (German's "A4
// Register lange Kante 12.7 mm" was cut), in US English, German, French and Japanese.
TEST_F(TabSettingsPanelTest, AtTheDialogsPanelSizeEachTabsPaperSizeShowsItsValuesWhole)
{
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* notebook = Find<PdCcNotebook>(*panel, "TABSETTINGS_NTB_TABSETTING");
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    const char* const sizes[] = {"TABSETTINGS_CH_TAB1PAGESIZE", "TABSETTINGS_CH_TAB2PAGESIZE"};
    for (const PdLanguage_e each : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese}) {
        SCOPED_TRACE(static_cast<int>(each));
        Model().SetLanguage(each);
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
            notebook->SetSelection(page);
            // Taller than the panel area, the panel scrolls there at its own height.
            LayOutAtTheDialogsPanelWidth(panel);
            ExpectChoiceShowsItsValuesWhole(*panel, sizes[page], notebook->GetPage(page));
        }
    }
}
