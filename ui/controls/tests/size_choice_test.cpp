/*
 * Drives a page size choice against a list of papers and the print system's page setup, then reads
 * back its items, values, tooltips, selection and disabled states. A test changes the papers or
 * the page setup first and then calls Update, which hands the notification straight to the
 * control, or SynchronizePapers, which refreshes the list without consulting the page setup.
 * Custom papers need the most care: they share the value 26 after the first filling and receive
 * separate values when a changed list is rebuilt, so item values must be read again after a
 * rebuild.
 */
#include "ui/controls/size_choice.h"

#include "core/defaults/locale_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/paper/added_custom_papers.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/temp_folder.h"
#include "ui/controls/tests/size_choice_test_support.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The control is created here but left unbound, so a test can prepare the page setup before Bind
// or change it afterwards. The frame is the parent of both windows and destroys them, hence the
// plain pointers.
class PageSizeChoiceTest : public SizeChoiceTest {
protected:
    void SetUp() override
    {
        SizeChoiceTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the code below would go on with a frame that may be missing.
        if (HasFatalFailure())
            return;
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_choice = new PdCcPageSizeChoice(m_frame.get(), wxID_ANY);
        m_choice->SetMinSize(wxSize(240, -1));
        m_sizer->Add(m_label);
        m_sizer->Add(m_choice);
        m_frame->Layout();
    }
    void Bind() { m_choice->BindCoreDataListener<DtPageSize>(Record().Member<DtPageSize>(), m_app, m_label); }
    // What the model tells the choice's own listener about the page size.
    void Update(unsigned int flags, const std::list<unsigned long>& values = {})
    {
        BindablePrivateDataEx<DtPageSize> data(m_app, m_choice);
        m_choice->ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), values,
                                          data);
    }
    // Width and height are in 1/10000 mm, ten times finer than the numbers given to Paper: 150 mm
    // is 1500000 here but 150000 there.
    void SetPlatformCustomSize(unsigned int width, unsigned int height, const char* name = "")
    {
        SetPageSetup(26, name, width, height);
    }
    void SetPlatformStandardSize(int pageSize, const char* name) { SetPageSetup(pageSize, name, 0, 0); }

    wxStaticText* m_label = nullptr;
    PdCcPageSizeChoice* m_choice = nullptr;
};

TEST_F(PageSizeChoiceTest, BindingListsEveryPaperWithItsSizeAsTooltipAndSelectsThePageSetup)
{
    SetPlatformStandardSize(19, "Letter");
    Bind();
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Z", "A"}));
    EXPECT_EQ(ItemValues(*m_choice), (Values_t{1, 19, 26, 26})) << "filled customs share the custom page size";
    EXPECT_EQ(m_choice->GetSelection(), 1);
    EXPECT_EQ(m_choice->GetClientDataToolTip(0), "210.0x297.0 mm");
    EXPECT_EQ(m_choice->GetClientDataToolTip(2), "300.0x400.0 mm\nOrigin: Main Body");
    EXPECT_EQ(m_choice->GetClientDataToolTip(3), "150.0x300.0 mm\nOrigin: PC");
    EXPECT_EQ(m_choice->GetToolTipText(), "215.9x279.4 mm") << "the control shows the selected item's";
    // Each item keeps its own copy of its paper.
    ASSERT_NE(m_choice->GetPageSizeData(0), nullptr);
    // A different address with equal content proves the copy, so an item's data does not depend on
    // the model's list staying in place.
    EXPECT_NE(m_choice->GetPageSizeData(0), &m_model->GetPapers().front());
    EXPECT_TRUE(*m_choice->GetPageSizeData(0) == m_model->GetPapers().front());
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(gc_dfPageSize.labelTextId));

    // A unit change renews every tooltip.
    m_model->Set<DtMeasureUnit>(1);
    // 210 mm / 25.4 gives 8.27 inch and 297 mm / 25.4 gives 11.69 inch.
    EXPECT_EQ(m_choice->GetClientDataToolTip(0), "8.27x11.69 inch");
    EXPECT_EQ(m_choice->GetClientDataToolTip(3), "5.91x11.81 inch\nOrigin: PC");
    PdSaveScreenshot(m_frame.get(), "page_size_choice");
}

TEST_F(PageSizeChoiceTest, ThePageSetupIsMatchedByNameThenBySizeExactlyWithinAMillimetreAndWithinThreePoints)
{
    Bind();
    // The A4 rows step through the tolerances on the width of 210 mm. 210.5 is 0.5 mm off and
    // passes the 1 mm test; 211.05 is 1.05 mm off and passes because three points are 3/72 inch,
    // about 1.058 mm; 211.1 is 1.1 mm off and fails both. A zero width matches nothing, even with
    // A4's exact height.
    const struct {
        const char* what;
        unsigned int width;  // 1/10000 mm
        unsigned int height;
        int expected;
    } cases[] = {
        {"exact size of the custom paper A", 1500000, 3000000, 3},
        {"A4 within 1 mm", 2105000, 2972000, 0},
        {"A4 within three points", 2110500, 2970000, 0},
        {"just beyond three points", 2111000, 2970000, wxNOT_FOUND},
        {"no size", 0, 2970000, wxNOT_FOUND},
    };
    for (const auto& c : cases) {
        SetPlatformCustomSize(c.width, c.height);
        EXPECT_EQ(FindBestMatchingIndex(m_choice, m_model->GetPlatformData()), c.expected) << c.what;
    }
    // The name comes first, whatever the size says; a standard page setup has only its name.
    SetPlatformCustomSize(1500000, 3000000, "Z");
    // The size given is that of "A" at index 3, so index 2 can come from the name alone.
    EXPECT_EQ(FindBestMatchingIndex(m_choice, m_model->GetPlatformData()), 2);
    // Page size 1 is A4's own value, yet the unknown name still finds nothing: the number is not
    // used as a fallback.
    SetPlatformStandardSize(1, "Unknown Name");
    EXPECT_EQ(FindBestMatchingIndex(m_choice, m_model->GetPlatformData()), wxNOT_FOUND);
    EXPECT_EQ(FindBestMatchingIndex(nullptr, m_model->GetPlatformData()), wxNOT_FOUND);

    // A value notification selects the match, and leaves the selection where none matches.
    SetPlatformCustomSize(2105000, 2972000);
    // Starts from a wrong item so that the move to 0 must come from the notification.
    m_choice->SetSelection(3, false);
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetSelection(), 0);
    SetPlatformCustomSize(2111000, 2970000);
    m_choice->SetSelection(1, false);
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetSelection(), 1);
}

TEST_F(PageSizeChoiceTest, AnUnchangedListKeepsItsItemsAndAChangedOneIsBuiltAnewWithNewCustomValues)
{
    Bind();
    // The containers' addresses serve as identity: equal addresses later mean the items were kept,
    // which equal names could not show.
    const std::vector<const void*> containers = Containers(*m_choice);
    SetPlatformStandardSize(19, "Letter");
    Update(CoreDataValueChanged);
    EXPECT_EQ(Containers(*m_choice), containers) << "nothing was built anew";
    EXPECT_EQ(ItemValues(*m_choice), (Values_t{1, 19, 26, 26}));
    EXPECT_EQ(m_choice->GetSelection(), 1) << "the page setup decides the selection";
    m_choice->SetSelection(3, false);
    m_choice->SynchronizePapers(m_app, {}, PageSizeToChoiceOption, nullptr);
    EXPECT_EQ(Containers(*m_choice), containers);
    EXPECT_EQ(m_choice->GetSelection(), 3) << "the synchronisation alone leaves the selection";

    // Another paper: the items are built anew; each rebuild gives the custom items new values.
    m_papers.push_back(Paper("B", 26, 0, 160000, 310000));
    SetPapers(m_papers);
    Update(CoreDataValueChanged);
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Z", "A", "B"}));
    const Values_t first = ItemValues(*m_choice);
    EXPECT_EQ(Values_t(first.begin(), first.begin() + 2), (Values_t{1, 19}));
    std::set<std::uint64_t> customs(first.begin() + 2, first.end());
    EXPECT_EQ(customs.size(), 3u) << "every custom item a value of its own";
    EXPECT_GT(*customs.begin(), 25u);
    m_papers.pop_back();
    SetPapers(m_papers);
    Update(CoreDataValueChanged);
    const Values_t second = ItemValues(*m_choice);
    // Comparing with the largest earlier value proves that no custom value is reused, so a value
    // kept from before a rebuild cannot hit a different paper by mistake.
    for (std::size_t i = 2; i < second.size(); ++i)
        EXPECT_GT(second[i], *customs.rbegin()) << "the counter only grows";
}

TEST_F(PageSizeChoiceTest, ARebuildKeepsTheSelectionByNameElseTheRegionsSizeElseNone)
{
    Bind();
    const PdPageSize_e regionSize = PdGetDefaultPageSize(PdDefault_Default);
    // The expected name follows the default size of the environment the test runs in, so both
    // outcomes are accepted.
    const std::string regionName = regionSize == 1 ? "A4" : "Letter";
    m_choice->SetSelection(3, false);  // "A"
    // The extra paper forces a rebuild. "A" must then be found again by name, since its custom
    // value has changed.
    m_papers.push_back(Paper("B", 26, 0, 160000, 310000));
    SetPapers(m_papers);
    m_choice->SynchronizePapers(m_app, {}, PageSizeToChoiceOption, nullptr);
    EXPECT_EQ(m_choice->GetStringSelection(), "A");

    m_papers.remove_if([](const PdPageSizeData& paper) { return std::string(paper.name) == "A"; });
    SetPapers(m_papers);
    m_choice->SynchronizePapers(m_app, {}, PageSizeToChoiceOption, nullptr);
    EXPECT_EQ(m_choice->GetStringSelection(), regionName) << "the region's default size";

    // Leaves neither the selected name nor A4 or Letter, so both fallbacks fail and nothing is
    // selected.
    SetPapers({Paper("Z", 26, 1, 300000, 400000), Paper("B", 26, 0, 160000, 310000)});
    m_choice->SynchronizePapers(m_app, {}, PageSizeToChoiceOption, nullptr);
    EXPECT_EQ(Names(*m_choice), (Names_t{"Z", "B"}));
    EXPECT_EQ(m_choice->GetSelection(), wxNOT_FOUND);
}

TEST_F(PageSizeChoiceTest, AHiddenCustomPaperComesBackAtItsSortedPlaceWithTheTooltipRenewedMeanwhile)
{
    m_papers.push_back(Paper("B", 26, 0, 160000, 310000));
    SetPapers(m_papers);
    Bind();
    m_choice->SynchronizePapers(m_app, {}, PageSizeToChoiceOption, nullptr);  // distinct values now
    // Another paper makes the next update rebuild the list, giving "B" and "C" values of their
    // own. Hide and Show address items by value and could not single out one paper while all
    // customs share 26.
    m_papers.push_back(Paper("C", 26, 0, 170000, 320000));
    SetPapers(m_papers);
    Update(CoreDataValueChanged);
    ASSERT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Z", "A", "B", "C"}));
    const std::uint64_t b = m_choice->GetClientDataOption(4);
    const std::uint64_t c = m_choice->GetClientDataOption(5);
    m_choice->SetSelection(5, false);
    ASSERT_TRUE(m_choice->Hide(b));
    ASSERT_TRUE(m_choice->Hide(c));
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Z", "A"}));
    m_model->Set<DtMeasureUnit>(1);
    // "C" returns before "B", yet "B" must end up at index 4: the place comes from the list's
    // order, not from the order of the Show calls.
    ASSERT_TRUE(m_choice->Show(c));
    ASSERT_TRUE(m_choice->Show(b));
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Z", "A", "B", "C"}));
    EXPECT_EQ(m_choice->GetClientDataToolTip(4), "6.30x12.20 inch\nOrigin: PC");
    ASSERT_NE(m_choice->GetPageSizeData(4), nullptr);
    EXPECT_STREQ(m_choice->GetPageSizeData(4)->name, "B") << "the paper came back with its item";
}

TEST_F(PageSizeChoiceTest, TheCustomSizesStateReachesEveryCustomItemButPapersAddedInThisRunStayDisabled)
{
    TempFolder preferences;
    ASSERT_FALSE(preferences.Path().empty());
    // Set before the paper is added, so that adding it works with the temporary folder as the
    // preferences folder.
    TlSetUserPreferencesFolder(preferences.Path());
    PdPageSizeData mine = Paper("Added here", 26, 0, 180000, 250000);
    ASSERT_TRUE(PdAddCustomPaper(L"Added here", mine));
    Bind();
    m_papers.push_back(mine);
    SetPapers(m_papers);
    Update(CoreDataValueChanged);  // built anew: every custom item a value of its own
    ASSERT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Z", "A", "Added here"}));
    const Values_t values = ItemValues(*m_choice);
    ASSERT_EQ(std::set<std::uint64_t>(values.begin(), values.end()).size(), values.size());

    // 26 stands for the custom size as a whole and must reach indexes 2 to 4, although those items
    // now carry other values; 19 reaches Letter alone.
    Update(CoreDataValuesDisabled, {26, 19});
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_TRUE(m_choice->IsDisabled(values[i])) << i;
    EXPECT_FALSE(m_choice->IsDisabled(std::uint64_t{1}));
    Update(CoreDataValuesEnabled, {26});
    EXPECT_FALSE(m_choice->IsDisabled(values[2]));
    EXPECT_FALSE(m_choice->IsDisabled(values[3]));
    EXPECT_TRUE(m_choice->IsDisabled(values[4])) << "added in this run";
    EXPECT_TRUE(m_choice->IsDisabled(std::uint64_t{19})) << "not named";
    TlSetUserPreferencesFolder(std::string());
}

TEST_F(PageSizeChoiceTest, ASelectionGivesThePrintSystemsPageSetupThePaper)
{
    Bind();
    // A copy taken beforehand, as the selection below could otherwise change both sides of the
    // comparison.
    const PdCoreData before = Record();
    m_choice->SetSelection(2, true);
    EXPECT_STREQ(m_model->GetPlatformData().m_pageSizeName.Val(), "Z");
    EXPECT_EQ(m_model->GetPlatformData().m_pageSize.Val(), 26);
    EXPECT_EQ(m_model->GetPlatformData().m_customPageSizeWidth.Val(), 3000000u);
    EXPECT_EQ(Record().Member<DtPageSize>().Val(), before.Member<DtPageSize>().Val())
        << "the print system owns the record's page size";
    const std::pair<std::uint64_t, const PdPageSizeData*> selected = GetPageSizeDataOfSelected(m_choice);
    // Still the shared 26, because the list has not been rebuilt since binding; the paper's data
    // is what tells "Z" from "A".
    EXPECT_EQ(selected.first, 26u);
    ASSERT_NE(selected.second, nullptr);
    EXPECT_STREQ(selected.second->name, "Z");
    m_choice->SetSelection(wxNOT_FOUND, false);
    EXPECT_EQ(GetPageSizeDataOfSelected(m_choice).second, nullptr);
    EXPECT_EQ(GetPageSizeDataOfSelected(m_choice).first, TlCcChoice::sc_none);
}

TEST(PageSizeToChoiceOption, StandardSizesAreTheirOwnValueAndEveryCustomOneANewValue)
{
    EXPECT_EQ(PageSizeToChoiceOption(static_cast<PdPageSize_e>(1)), 1u);
    EXPECT_EQ(PageSizeToChoiceOption(static_cast<PdPageSize_e>(25)), 25u);
    const std::uint64_t first = PageSizeToChoiceOption(sc_customPageSize);
    const std::uint64_t second = PageSizeToChoiceOption(sc_customPageSize);
    // The counter is shared with whatever ran earlier in the process, so the test fixes a lower
    // bound and the step of one, not an exact number.
    EXPECT_GE(first, 26u);
    EXPECT_EQ(second, first + 1);
}

}  // namespace
