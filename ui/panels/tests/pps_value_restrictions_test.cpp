/*
 * Sets up a record and installable options, then checks which values a cell editor offers,
 * disables or hides. Many tests store entries, build the panel over them and open cells; others
 * call the prepare functions or AutoMediaDataConstraints directly with an entry, so a rule can be
 * checked without a panel. Both routes read the same model, and an option changed while the panel
 * stands counts from the next opening of a cell. Entries have to be stored before the panel is
 * made, since its rows are then addressed by index.
 */
#include "ui/panels/pps_value_restrictions.h"

#include "core/allowances/option_availability.h"
#include "core/allowances/paper_size_constraint.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/panels/tests/trays_pps_test_support.h"

#include <cstdio>

namespace {

// The cell editors of the panel's list, opened on rows of the record's list; each rule also on
// an editor of its own.
class PpsValueRestrictionsTest : public TraysPpsTest {
protected:
    // Both accessors return references into the live model, so a value set through them reaches an
    // existing panel without rebuilding it.
    PdCoreData& Record() { return m_model->GetCoreData(); }
    PdInstallableOptions& Options() { return m_model->GetInstallableOptions(); }

    // Which of the values the editor disables (d), hides (h) or offers (o).
    static std::string States(const PdCcChoice& choice, std::uint64_t count)
    {
        std::string states;
        // The position in the string is the enum value, so a test may index the result with an
        // enumerator. Hidden is asked first: a value that is both hidden and disabled reads as
        // 'h'.
        for (std::uint64_t value = 0; value < count; ++value)
            states += choice.IsHidden(value) ? 'h' : choice.IsDisabled(value) ? 'd' : 'o';
        return states;
    }
    std::string OpenStates(unsigned long row, PdPpsColumn_e column, std::uint64_t count)
    {
        // A cell that does not open yields a readable text instead of a crash, and the failing
        // comparison then prints it.
        PdCcChoice* choice = OpenChoice(row, column);
        if (choice == nullptr)
            return "not opened";
        // Read before CloseChoice, because the editor must not be relied on once its cell is
        // closed.
        const std::string states = States(*choice, count);
        CloseChoice();
        return states;
    }
    PdCcChoice* NewEditor()
    {
        // The frame is the parent and destroys its child windows, so tests never delete the
        // editor.
        auto* choice = new PdCcChoice();
        choice->Create(m_frame.get(), wxID_ANY);
        return choice;
    }
    // Builds a visible profile whose width and height follow from the page size; a test that needs
    // a profile without a size has to zero both afterwards.
    static PdPaperProfileData Profile(std::uint16_t number, PdPageSize_e size, std::uint32_t feedDirection = 0)
    {
        PdPaperProfileData profile;
        profile.number = number;
        // Bounded by the array's own size, so a long name would be cut, not overrun. Number 3
        // gives "Profile 3", the text the profile list is compared with.
        std::snprintf(profile.name, sizeof profile.name, "Profile %u", number);
        profile.pageSize = size;
        const TlDimension extents = PdGetPaperSizeExtensions(size, 1000, PdGetPaperSizeAccuracy_Micrometres);
        profile.width = extents.width;
        profile.height = extents.height;
        profile.feedDirection = feedDirection;
        profile.hidden = false;
        return profile;
    }
};

TEST_F(PpsValueRestrictionsTest, AnEnvelopeJobWithoutPostInserterLeavesNoPrintType)
{
    Record().Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    // Makes sure the envelope really is the media in force; otherwise the disabled types below
    // would prove nothing about it.
    ASSERT_EQ(PdGetCurrentMediaData(Record(), GetCurrentMediaDataMode_ProfileFirst).mediaType,
              PdMediaTypeAuto_Envelope);
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2")});
    ASSERT_NE(MakePanel(), nullptr);
    // Eight values are read: 0 to 4 are listed but disabled, 5 to 7 are hidden.
    EXPECT_EQ(OpenStates(0, PpsColumn_Type, 8), "dddddhhh");
    EXPECT_EQ(OpenStates(Trailer(), PpsColumn_PageNumber, 8), "dddddhhh") << "the trailer offers the types too";

    // The post inserter brings back the blank sheets; the input tray then offers only its trays.
    Options().Member<DtPostInserter>().Set(PdPostInserter_ZV_220);
    // Same panel, reopened cell: values 1 and 2 turn from 'd' to 'o', while the printing types
    // stay barred by the envelope.
    EXPECT_EQ(OpenStates(0, PpsColumn_Type, 8), "doodd" "hhh");
    const std::string trays = OpenStates(0, PpsColumn_PaperTray, 13);
    EXPECT_EQ(trays.substr(0, 1), "d") << trays;
    // find gives the first offered value, so 11 means that none of the values 0 to 10 can be
    // chosen.
    EXPECT_EQ(trays.find('o'), 11u) << "the post-inserter trays alone: " << trays;
}

TEST_F(PpsValueRestrictionsTest, StaplingAMediaThatCannotBeStapledOffersNoStaple)
{
    // The staple column has to be shown for its cell to open, which the assertion after MakePanel
    // confirms.
    Options().Member<DtStapler>().Set(PdStapler_ZV_207);
    // The body's staple is deliberately one the heavy media refuses, so that "Same as Body" would
    // lead to a forbidden staple too.
    Record().Member<DtStaple>().SetVal(PdStaple_1Staple);
    Record().Member<DtMediaWeightAuto>().SetVal(PdMediaWeightAuto_Thick9);
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2")});
    ASSERT_NE(MakePanel(), nullptr);
    ASSERT_TRUE(m_list->IsColumnShown(Column(PpsColumn_Staple)));
    const std::string states = OpenStates(0, PpsColumn_Staple, 8);
    EXPECT_EQ(states[0], 'd') << "the body's own staple goes with them: " << states;
    EXPECT_EQ(states[1], 'o') << states;
    // Searches for 'o' instead of comparing the whole text, because the remaining values may be
    // either disabled or hidden.
    EXPECT_EQ(states.substr(2).find('o'), std::string::npos) << states;

    std::list<PdPPSStaple_e> forbidden;
    AutoMediaDataConstraints(Record(), Entry(PdPPSPrintType_PrintSingleSided, "2"), &Options(), forbidden);
    // List equality also compares order: "Same as Body" comes directly after the staple the body
    // uses, not at the end.
    EXPECT_EQ(forbidden, (std::list<PdPPSStaple_e>{PdPPSStaple_1Staple, PdPPSStaple_SameAsBody, PdPPSStaple_1StapleLeft,
                                                   PdPPSStaple_1StapleRight, PdPPSStaple_2StaplesNarrow,
                                                   PdPPSStaple_2StaplesNormal, PdPPSStaple_2StaplesWide}));
    Record().Member<DtMediaWeightAuto>().SetVal(PdMediaWeightAuto_Normal);
    // The list still holds the seven staples from the first call. It must come back empty, so the
    // function has to replace the old content and not append to it.
    AutoMediaDataConstraints(Record(), Entry(PdPPSPrintType_PrintSingleSided, "2"), &Options(), forbidden);
    EXPECT_TRUE(forbidden.empty());
}

// The media's table rows by their totals: one print type, six staples sharing a table, five punches
// with one table each; "Same as Body" only beside the body's own value.
TEST_F(PpsValueRestrictionsTest, TheMediaForbidsThePrintTypeStaplesAndPunchesItsTablesName)
{
    // The punches' tables name media only for the units that punch them.
    Options().Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
    Options().Member<DtMultiHolePunch>().Set(PdMultiHolePunch_Pelion);
    Record().Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    // With a single-sided body "Same as Body" is harmless and stays out of the list; switching
    // duplex on below makes it stand for the forbidden double-sided type, and it joins.
    Record().Member<DtDuplex>().SetVal(PdDuplex_False);
    Record().Member<DtPunch>().SetVal(PdPunch_3Holes);
    const PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, "2");
    std::list<PdPPSPrintType_e> types;
    AutoMediaDataConstraints(Record(), entry, &Options(), types);
    EXPECT_EQ(types, std::list<PdPPSPrintType_e>{PdPPSPrintType_PrintDoubleSided});
    Record().Member<DtDuplex>().SetVal(PdDuplex_True);
    AutoMediaDataConstraints(Record(), entry, &Options(), types);
    EXPECT_EQ(types, (std::list<PdPPSPrintType_e>{PdPPSPrintType_PrintDoubleSided, PdPPSPrintType_SameAsBody}));
    std::list<PdPPSStaple_e> staples;
    AutoMediaDataConstraints(Record(), entry, &Options(), staples);
    // One fewer than the seven in the stapling test, because no refused staple is set for the body
    // here and "Same as Body" is therefore missing.
    EXPECT_EQ(staples.size(), 6u);
    std::list<PdPPSPunch_e> punches;
    AutoMediaDataConstraints(Record(), entry, &Options(), punches);
    // Five punches plus "Same as Body", which follows 3Holes because that is the body's punch.
    EXPECT_EQ(punches, (std::list<PdPPSPunch_e>{PdPPSPunch_2Holes, PdPPSPunch_3Holes, PdPPSPunch_SameAsBody,
                                                PdPPSPunch_4Holes, PdPPSPunch_GBCStreampunch,
                                                PdPPSPunch_GBCDoubleStreampunch}));
    // A media the entry's own tray holds does not count while the automatic tray takes it.
    Record().Member<DtMediaTypeTray1>().SetVal(PdMediaTypeAuto_Plain);
    // Tray1 now holds plain media while the automatic media is still an envelope. One media that
    // accepts the punches is enough to lift the ban, and the six values from the previous call
    // must be gone.
    AutoMediaDataConstraints(Record(), Entry(PdPPSPrintType_PrintSingleSided, "2", PdPPSInputSlot_Tray1), &Options(),
                             punches);
    EXPECT_TRUE(punches.empty()) << "all three media must refuse";
}

TEST_F(PpsValueRestrictionsTest, TwoInOneOffersTheSheetBeforeTheFirstPageOnlyWithAPostInserterAndOnce)
{
    Record().Member<DtLayout>().SetVal(PdLayout_2in1);
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintSingleSided, "4")});
    ASSERT_NE(MakePanel(), nullptr);
    // Two values suffice here: position 1 is the sheet before the first page, the one this test
    // switches on and off.
    EXPECT_EQ(OpenStates(0, PpsColumn_Type, 2), "od");
    Options().Member<DtPostInserter>().Set(PdPostInserter_ZV_220);
    EXPECT_EQ(OpenStates(0, PpsColumn_Type, 2), "oo");
    Choose(0, PpsColumn_Type, PdPPSPrintType_InsertBlankBeforeFstPage);
    // Confirms that the choice reached the row's data, since the answers for both rows below
    // depend on it.
    ASSERT_EQ(m_panel->GetTrayData(0)->value.printType, PdPPSPrintType_InsertBlankBeforeFstPage);
    EXPECT_EQ(OpenStates(1, PpsColumn_Type, 2), "od") << "once per list";
    EXPECT_EQ(OpenStates(0, PpsColumn_Type, 2), "oo") << "the row that has it may keep it";
    // With two rows selected a choice would go to both, which would break the limit of one per
    // list; so even the row that already has the sheet loses the offer.
    SelectOnly({0, 1});
    EXPECT_EQ(OpenStates(0, PpsColumn_Type, 2), "od") << "not for several rows at once";
}

TEST_F(PpsValueRestrictionsTest, ATabRowChangesNeitherTypeNorTrayAndPunchesAllButDoubleMultiPunch)
{
    Options().Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
    Options().Member<DtMultiHolePunch>().Set(PdMultiHolePunch_Pelion);
    // Row 0 is the tab and row 1 an ordinary page, which serves as the comparison for the punches.
    Store({Tab("3", PdTPPSInsert_Off, 0), Entry(PdPPSPrintType_PrintSingleSided, "2")});
    ASSERT_NE(MakePanel(), nullptr);
    EXPECT_FALSE(m_list->IsCellEnabled(0, Column(PpsColumn_Type)));
    EXPECT_FALSE(m_list->IsCellEnabled(0, Column(PpsColumn_PaperTray)));
    // The tab's type and tray cells are disabled and cannot be opened, so the panel's prepare
    // methods are called on a separate editor.
    PdCcChoice* editor = NewEditor();
    m_panel->PreparePrintType(0, editor);
    // A count of zero shows that for a tab the method leaves the editor unfilled, instead of
    // filling it with disabled values.
    EXPECT_EQ(editor->GetCount(), 0u);
    m_panel->PrepareInputSlot(0, editor);
    EXPECT_EQ(editor->GetCount(), 0u);
    // The page may use the double punch with the same units, so its ban on row 0 below comes from
    // the tab and not from the options.
    m_panel->PreparePunch(1, editor);
    EXPECT_FALSE(editor->IsDisabled(PdPPSPunch_GBCDoubleStreampunch)) << "a page's punches";

    const std::string punches = OpenStates(0, PpsColumn_Punch, 7);
    EXPECT_EQ(punches[PdPPSPunch_GBCDoubleStreampunch], 'd') << punches;
    // The double punch is at index 6, the last of the seven read. None of the six before it may be
    // disabled, though those after the first four may be hidden.
    EXPECT_EQ(punches.substr(0, 6).find('d'), std::string::npos) << punches;
    EXPECT_EQ(punches.substr(0, 4), "oooo") << punches;
}

TEST_F(PpsValueRestrictionsTest, AProfileNoTrayCanFeedIsListedDisabledAndNeverSelected)
{
    // The first feed units whose trays all refuse some size.
    std::vector<PdPaperSizeConstraint> unavailable;
    // The condition is tested before the next units are set, so the options keep the units that
    // produced the first refusals, and the panel is later built with them.
    for (unsigned int units = 1; units < gc_dfPaperSources.optionCount && unavailable.empty(); ++units) {
        Options().Member<DtPaperSources>().Set(static_cast<PdPaperSources_e>(units));
        PdGetUnavailableTargetPaperSizes(unavailable, &Options());
    }
    // A size with the direction no tray feeds it in, and a size every tray feeds.
    PdPageSize_e unfeedable = sc_customPageSize;
    std::uint32_t unfeedableDirection = 0;
    PdPageSize_e feedable = sc_customPageSize;
    for (int size = 0; size < sc_customPageSize; ++size) {
        const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(size));
        // Refusals are recorded by target paper size, so the page size is converted before the
        // search.
        const auto refused = std::find_if(unavailable.begin(), unavailable.end(), [&](const PdPaperSizeConstraint& c) {
            return c.targetPaperSize == target;
        });
        // Keeps the first refused size together with its refused direction; the profile needs
        // both, because a refusal names a size in a direction.
        if (refused != unavailable.end() && unfeedable == sc_customPageSize) {
            unfeedable = static_cast<PdPageSize_e>(size);
            unfeedableDirection = static_cast<std::uint32_t>(refused->feedDir);
        }
        // Takes a size that appears in no refusal, whatever the direction.
        if (refused == unavailable.end() && feedable == sc_customPageSize)
            feedable = static_cast<PdPageSize_e>(size);
    }
    ASSERT_NE(unfeedable, sc_customPageSize) << "some size no tray feeds";
    ASSERT_NE(feedable, sc_customPageSize);
    // The numbers 3, 7 and 9 differ from the list positions 0, 1 and 2, so mixing up number and
    // position would show.
    m_model->GetPaperProfileList() = {Profile(3, feedable), Profile(7, unfeedable, unfeedableDirection),
                                      Profile(9, feedable)};
    // Hiding profile 9 leaves two visible ones, which with "No Setting" make the three items
    // expected below.
    m_model->GetPaperProfileList().back().hidden = true;

    PdPpsEntry_t usesUnfeedable = Entry(PdPPSPrintType_PrintSingleSided, "2");
    usesUnfeedable.value.paperProfileIndex = 7;
    PdPpsEntry_t usesFeedable = Entry(PdPPSPrintType_PrintSingleSided, "4");
    usesFeedable.value.paperProfileIndex = 3;
    Store({usesUnfeedable, usesFeedable});
    ASSERT_NE(MakePanel(), nullptr);

    PdCcChoice* choice = OpenChoice(0, PpsColumn_PaperProfile);
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->GetCount(), 3u) << "No Setting and the visible profiles";
    EXPECT_EQ(choice->GetString(0), "No Setting");
    EXPECT_EQ(choice->GetString(1), "Profile 3");
    EXPECT_EQ(choice->GetString(2), "Profile 7");
    // IsDisabled takes the profile's number, whereas GetString and GetSelection work with
    // positions: profile 7 is at position 2.
    EXPECT_TRUE(choice->IsDisabled(7));
    EXPECT_FALSE(choice->IsDisabled(3));
    EXPECT_NE(choice->GetSelection(), 2) << "the entry's own profile is not selected";
    EXPECT_FALSE(choice->GetClientDataToolTip(1).empty());
    CloseChoice();

    choice = OpenChoice(1, PpsColumn_PaperProfile);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetSelection(), 1);
    // Choosing the disabled profile changes nothing.
    const std::vector<std::uint8_t> before = StoredBytes();
    // Picking position 2 in the open popup succeeds as an action; the comparison of the stored
    // bytes shows that it has no effect.
    ASSERT_TRUE(PdChooseInOpenPopUp(choice, 2));
    // Lets pending events run first, so that a wrongly accepted choice would already be stored
    // when the bytes are compared.
    Flush();
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(m_panel->GetTrayData(1)->value.paperProfileIndex, 3u);
}

TEST_F(PpsValueRestrictionsTest, TheFeedDirectionOfAProfilesSizeIsTheProfiles)
{
    m_model->GetPaperProfileList() = {Profile(3, PdPageSize_A4, PdFeedDir_LongEdge),
                                      Profile(4, PdPageSize_A4, PdFeedDir_ShortEdge)};
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, "2");
    PdCcChoice* editor = NewEditor();
    entry.value.SetToPaperProfile(&m_model->GetPaperProfileList()[0]);
    // The direction is bound to the profile only while the entry takes its size from it, so this
    // is a precondition of both checks.
    ASSERT_TRUE(entry.value.IsPageSizeByPaperProfile());
    PdPreparePpsFeedDir(*editor, *m_app, entry);
    EXPECT_TRUE(editor->IsDisabled(PdPPSFeedDir_ShortEdge));
    // The other profile turns the result round: long edge is now barred, while Auto stays free.
    entry.value.SetToPaperProfile(&m_model->GetPaperProfileList()[1]);
    PdPreparePpsFeedDir(*editor, *m_app, entry);
    EXPECT_TRUE(editor->IsDisabled(PdPPSFeedDir_LongEdge));
    EXPECT_FALSE(editor->IsDisabled(PdPPSFeedDir_Auto));
}

TEST_F(PpsValueRestrictionsTest, TheProfilesPaperSizeIsOfferedOnlyWithAProfileThatHasOne)
{
    PdCcChoice* editor = NewEditor();
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, "2");
    // Without a profile, position 1, the profile's size, is disabled and "Same as Body" remains.
    PdPreparePpsPaperSize(*editor, *m_app, entry);
    EXPECT_EQ(States(*editor, 2), "od");
    const PdPaperProfileData profile = Profile(3, PdPageSize_A4);
    entry.value.SetToPaperProfile(&profile);
    PdPreparePpsPaperSize(*editor, *m_app, entry);
    EXPECT_EQ(States(*editor, 2), "oo");
    PdPaperProfileData sizeless = Profile(4, sc_customPageSize);
    sizeless.width = 0;
    sizeless.height = 0;
    // Starts from a fresh entry so that nothing from the A4 profile carries over.
    entry = Entry(PdPPSPrintType_PrintSingleSided, "2");
    entry.value.SetToPaperProfile(&sizeless);
    ASSERT_TRUE(entry.value.IsPaperProfileWithNoPageSize());
    PdPreparePpsPaperSize(*editor, *m_app, entry);
    // The expected result depends on whether a profile must have a size: where it must, the item
    // is offered even for this profile, otherwise it is disabled.
    EXPECT_EQ(States(*editor, 2), PdIsPageSizeInPaperProfileRequired() ? "oo" : "od");
}

// The cell's editor is the page-specific size choice: the queue's and the user's papers after the
// two fixed items, the entry's own selected, a paper chosen becoming the entry's size.
TEST_F(PpsValueRestrictionsTest, ThePaperSizeCellOffersThePapersAndSelectsTheEntrysOwn)
{
    m_model->GetPaperProfileList() = {Profile(3, PdPageSize_A4)};
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2")});
    ASSERT_NE(MakePanel(), nullptr);
    // The cast gives null both when the cell does not open and when its editor is of another type,
    // so one assertion covers both.
    auto* sizes = dynamic_cast<PdCcPpsPaperSizeChoice*>(OpenChoice(0, PpsColumn_PaperSize));
    ASSERT_NE(sizes, nullptr);
    ASSERT_GT(sizes->GetCount(), 2u);
    EXPECT_EQ(sizes->GetString(0), "Same as Body");
    EXPECT_EQ(sizes->GetString(1), "Use Paper Profile");
    EXPECT_TRUE(sizes->IsDisabled(PdPPSPaperSize_PaperProfile)) << "the entry has no profile";
    EXPECT_EQ(sizes->GetSelection(), 0);
    // Every paper the options cannot print is hidden, the others offered.
    for (const PdPageSizeData& paper : m_model->GetPapers()) {
        const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(paper.pageSize);
        const bool forbidden = IsConstrainedToInstallableOptions<DtTargetPaperSize>(
            static_cast<DtTargetPaperSize::CoreData_t>(target), Options());
        // Compares two booleans, so it fails both for a forbidden paper that is listed and for a
        // permitted one that is missing. The name is matched with case.
        EXPECT_EQ(sizes->FindString(wxString::FromUTF8(paper.name), true) == wxNOT_FOUND, forbidden) << paper.name;
    }
    // Starts after the two fixed items and skips those without paper data, to reach the first real
    // paper.
    int chosen = 2;
    while (static_cast<unsigned int>(chosen) < sizes->GetCount() && sizes->GetPageSizeData(chosen) == nullptr)
        ++chosen;
    ASSERT_LT(static_cast<unsigned int>(chosen), sizes->GetCount());
    // Copied because choosing ends the editing, after which the editor's data must not be read.
    const PdPageSizeData paper = *sizes->GetPageSizeData(chosen);
    ASSERT_TRUE(PdChooseInOpenPopUp(sizes, static_cast<unsigned int>(chosen)));
    Flush();
    ASSERT_EQ(Stored().size(), 1u);
    const PdTrayData stored = Stored().front().value;
    EXPECT_EQ(stored.pageSize, paper.pageSize);
    EXPECT_EQ(stored.width, paper.width);
    EXPECT_EQ(Cell(0, PpsColumn_PaperSize), std::string(paper.name));

    sizes = dynamic_cast<PdCcPpsPaperSizeChoice*>(OpenChoice(0, PpsColumn_PaperSize));
    ASSERT_NE(sizes, nullptr);
    // The papers are unchanged, so the reopened editor has to find the stored size at the same
    // position.
    EXPECT_EQ(sizes->GetSelection(), chosen) << "the entry's paper";
    CloseChoice();
}

TEST_F(PpsValueRestrictionsTest, TraysTheOptionsDoNotProvideAreHidden)
{
    Options().Member<DtPaperSources>().Set(PdPaperSources_ZV_217);
    PdCcChoice* editor = NewEditor();
    PdPreparePpsInputSlot(*editor, *m_app, Entry(PdPPSPrintType_PrintSingleSided, "2"));
    // Values 0 to 3 are offered and the other nine hidden, not merely disabled.
    EXPECT_EQ(States(*editor, 13), "oooohhhhhhhhh") << "Auto, Tray1 to Tray3";
    Options().Member<DtPostInserter>().Set(PdPostInserter_ZV_220);
    PdPreparePpsInputSlot(*editor, *m_app, Entry(PdPPSPrintType_PrintSingleSided, "2"));
    // The post inserter adds values 11 and 12 and leaves the rest as it was.
    EXPECT_EQ(States(*editor, 13), "oooohhhhhhhoo");
    // A booklet's sheet before the first page comes from a tray, Tray1 being there.
    Record().Member<DtLayout>().SetVal(PdLayout_Booklet);
    PdPreparePpsInputSlot(*editor, *m_app, Entry(PdPPSPrintType_InsertBlankBeforeFstPage, ""));
    // Only value 0, the automatic tray, changes, from 'o' to 'd'; the sheet needs a definite tray,
    // so 1 to 3 and the post inserter's two stay.
    EXPECT_EQ(States(*editor, 13), "doooh" "hhhhhhoo");
}

}  // namespace
