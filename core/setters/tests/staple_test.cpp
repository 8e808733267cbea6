#include "core/engine/constrained_set_wrappers.h"
#include "core/setters/staple_punch_tables.h"
#include "tests/support/rule_setters_finishing_output_support.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

class StapleRuleTest : public FinishingOutputRuleTest {
protected:
    StapleRuleTest()
    {
        m_withDeviceData = false;
        Put<DtPageSize>(PdPageSize_A4);
    }

    // The staple setter reached from another rule: the record still holds the old staple value.
    void SetFromAnotherRule(int staple)
    {
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, m_record);
        PdConstrainedSetWrapper<DtStaple>(m_record, static_cast<DtStaple::ConstMember_t>(staple), params);
    }

    // Which feature a trial or check was asked about; a trial leaves the record as it was.
    static bool SeamCalledFor(const char* name, const char* feature)
    {
        for (const SeamRecorder::Call& call : SeamRecorder::Calls())
            if (call.name == name && call.feature == feature)
                return true;
        return false;
    }
};

}  // namespace

TEST_F(StapleRuleTest, ConstraintTablesHoldTheStapleRows)
{
    const struct {
        PdStapleFit_e fit;
        int staple;
        PdPunch_e punch;
        int paperSize;
        int media;
    } cases[] = {
        {PdStapleFit_e::WithZFold, PdStaple_1StapleLeft, PdPunch_None, 27, sc_noMediaConstraint},
        {PdStapleFit_e::Alone, PdStaple_2StaplesNarrow, PdPunch_None, 26, 26},
        {PdStapleFit_e::WithPunch, PdStaple_1Staple, PdPunch_3Holes, 31, sc_noMediaConstraint},
        {PdStapleFit_e::WithPunch, PdStaple_2StaplesWide, PdPunch_3Holes, 32, sc_noMediaConstraint},
        {PdStapleFit_e::WithPunch, PdStaple_1StapleRight, PdPunch_4Holes, 33, sc_noMediaConstraint},
        {PdStapleFit_e::WithPunch, PdStaple_2StaplesNormal, PdPunch_4Holes, 34, sc_noMediaConstraint},
    };
    for (const auto& testCase : cases) {
        const PdStapleConstraintRow* row = PdFindStapleConstraint(testCase.fit, testCase.staple, testCase.punch);
        ASSERT_NE(row, nullptr) << testCase.paperSize;
        EXPECT_EQ(row->paperSize, testCase.paperSize);
        EXPECT_EQ(row->media, testCase.media);
        EXPECT_EQ(row->bestSize, BestSizeStandard);
    }
    EXPECT_EQ(PdFindStapleConstraint(PdStapleFit_e::Alone, PdStaple_None), nullptr);
    EXPECT_EQ(PdFindStapleConstraint(PdStapleFit_e::WithPunch, PdStaple_1Staple, PdPunch_2Holes), nullptr);
    EXPECT_EQ(PdFindStapleConstraint(PdStapleFit_e::Alone, 7), nullptr);
}

TEST_F(StapleRuleTest, OneStapleLeavesTopBindingForTheSideItCameFrom)
{
    // At the top of a cascade the record already holds the requested value: always Left.
    Put<DtStaple>(PdStaple_1StapleRight);
    Put<DtBinding>(PdBinding_Top);
    Request<DtStaple>(PdStaple_1Staple);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Left);

    const struct {
        int entry;
        int expected;
    } cases[] = {
        {PdStaple_1StapleRight, PdBinding_Right},
        {PdStaple_1StapleLeft, PdBinding_Left},
        {PdStaple_2StaplesWide, PdBinding_Left},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtStaple>(testCase.entry);
        Put<DtBinding>(PdBinding_Top);
        SetFromAnotherRule(PdStaple_1Staple);
        EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple) << testCase.entry;
        EXPECT_EQ(Get<DtBinding>(), testCase.expected) << testCase.entry;
    }
}

TEST_F(StapleRuleTest, CornerStaplesTakeTheTopBinding)
{
    const struct {
        int staple;
        int binding;
        int expected;
    } cases[] = {
        {PdStaple_1StapleLeft, PdBinding_Right, PdBinding_Top},
        {PdStaple_1StapleLeft, PdBinding_Left, PdBinding_Top},
        {PdStaple_1StapleRight, PdBinding_Left, PdBinding_Top},
        {PdStaple_1StapleRight, PdBinding_Right, PdBinding_Top},
        {PdStaple_2StaplesWide, PdBinding_Left, PdBinding_Left},
        {PdStaple_None, PdBinding_Right, PdBinding_Right},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtBinding>(testCase.binding);
        Request<DtStaple>(testCase.staple);
        EXPECT_EQ(Get<DtBinding>(), testCase.expected) << testCase.staple << " " << testCase.binding;
    }
}

TEST_F(StapleRuleTest, NoStapleEndsDividedOutputUnlessMultiFolding)
{
    const struct {
        int staple;
        int fold;
        int expected;
    } cases[] = {
        {PdStaple_None, PdFold_None, PdDivideOutput_False},
        {PdStaple_None, PdFold_CenterFold, PdDivideOutput_False},
        {PdStaple_None, PdFold_MultiLetterFold, PdDivideOutput_True},
        {PdStaple_None, PdFold_MultiCenterFold, PdDivideOutput_True},
        {PdStaple_2StaplesWide, PdFold_None, PdDivideOutput_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Put<DtDivideOutput>(PdDivideOutput_True);
        Request<DtStaple>(testCase.staple);
        EXPECT_EQ(Get<DtDivideOutput>(), testCase.expected) << testCase.staple << " " << testCase.fold;
    }
}

TEST_F(StapleRuleTest, TwoCloseStaplesDropFourHolesOfTheFourHoleKit)
{
    const struct {
        int staple;
        int punchUnit;  // -1: no installed options
        int expected;
    } cases[] = {
        // Options stay installed once given: the case without them comes first.
        {PdStaple_2StaplesNarrow, -1, PdPunch_4Holes},
        {PdStaple_2StaplesNarrow, PdPunchUnit_ZV_221_4, PdPunch_None},
        {PdStaple_2StaplesNormal, PdPunchUnit_ZV_221_4, PdPunch_None},
        {PdStaple_2StaplesWide, PdPunchUnit_ZV_221_4, PdPunch_4Holes},
        {PdStaple_2StaplesNarrow, PdPunchUnit_ZV_221_24, PdPunch_4Holes},
    };
    for (const auto& testCase : cases) {
        if (testCase.punchUnit >= 0) {
            Install<DtStapler>(PdStapler_ZV_207);
            Install<DtPunchUnit>(testCase.punchUnit);
        }
        Reset();
        Put<DtPunch>(PdPunch_4Holes);
        Request<DtStaple>(testCase.staple);
        EXPECT_EQ(Get<DtStaple>(), testCase.staple);
        EXPECT_EQ(Get<DtPunch>(), testCase.expected) << testCase.staple << " " << testCase.punchUnit;
    }
}

TEST_F(StapleRuleTest, MultiHolePunchingKeepsOnlyACornerStapleWithStreampunch)
{
    const struct {
        int staple;
        int punch;
        int expected;
    } cases[] = {
        {PdStaple_1StapleLeft, PdPunch_GBCStreampunch, PdPunch_GBCStreampunch},
        {PdStaple_1Staple, PdPunch_GBCStreampunch, PdPunch_GBCStreampunch},
        {PdStaple_2StaplesWide, PdPunch_GBCStreampunch, PdPunch_None},
        {PdStaple_2StaplesNarrow, PdPunch_GBCStreampunch, PdPunch_None},
        {PdStaple_1StapleRight, PdPunch_GBCDoubleStreampunch, PdPunch_None},
        {PdStaple_2StaplesNormal, PdPunch_GBCDoubleStreampunch, PdPunch_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPunch>(testCase.punch);
        Request<DtStaple>(testCase.staple);
        EXPECT_EQ(Get<DtPunch>(), testCase.expected) << testCase.staple << " " << testCase.punch;
    }
}

TEST_F(StapleRuleTest, StaplingKeepsOnlyTheZFold)
{
    for (int fold = PdFold_None; fold <= PdFold_MultiCenterFold; ++fold) {
        Reset();
        Put<DtFold>(fold);
        Request<DtStaple>(PdStaple_2StaplesWide);
        const int expected = fold == PdFold_ZFold ? PdFold_ZFold : PdFold_None;
        EXPECT_EQ(Get<DtFold>(), expected) << fold;
    }
}

TEST_F(StapleRuleTest, StaplingMovesOnlyBinsWithoutStapler)
{
    const auto keeps = [](int bin) {
        return bin == PdOutputBin_Auto || bin == PdOutputBin_StaplerMain || bin == PdOutputBin_MultiFoldMain ||
               bin == PdOutputBin_OpenStacker || bin == PdOutputBin_ThirdPartyFinisherMiddle ||
               bin == PdOutputBin_ThirdPartyFinisher;
    };
    for (int bin = PdOutputBin_Auto; bin <= PdOutputBin_TrimmerSub; ++bin) {
        Reset();
        Put<DtOutputBin>(bin);
        Request<DtStaple>(PdStaple_1StapleLeft);
        EXPECT_EQ(Get<DtOutputBin>(), keeps(bin) ? bin : PdOutputBin_Auto) << bin;
    }
}

TEST_F(StapleRuleTest, StaplingSwitchesOffWhatItExcludes)
{
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtPostcardFullBleed>(PdPostcardFullBleed_True);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    Put<DtNTo1>(PdNTo1_True);
    Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    Put<DtCrease>(PdCrease_3Pieces);
    Put<DtSlit>(PdSlit_FirstOnly);
    Request<DtStaple>(PdStaple_2StaplesNormal);

    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
    EXPECT_EQ(Get<DtPostcardFullBleed>(), PdPostcardFullBleed_False);
    EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
    EXPECT_EQ(Get<DtNTo1>(), PdNTo1_False);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(Get<DtSlit>(), PdSlit_Off);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_2StaplesNormal);

    // Adhesive binding goes too; without a trimming profile so does the cut-in-two layout.
    for (const int layout : {PdLayout_AdhBinding, PdLayout_CutInTwo}) {
        Reset();
        Put<DtLayout>(layout);
        Request<DtStaple>(PdStaple_1StapleLeft);
        EXPECT_EQ(Get<DtLayout>(), PdLayout_None) << layout;
    }
}

TEST_F(StapleRuleTest, TrimmingProfilesThatCutTheStackGiveWay)
{
    AddProfile(1, PdTrimmingMode_Bypass);
    AddProfile(2, PdTrimmingMode_SquareCut);
    AddProfile(3, PdTrimmingMode_CutInTwo);
    AddProfile(4, PdTrimmingMode_Advanced);
    AddProfile(5, PdTrimmingMode_CardCutting);
    const struct {
        unsigned short profile;
        bool bodyKept;
        bool coverKept;
    } cases[] = {
        {1, true, true}, {2, true, true}, {3, true, false}, {4, false, false}, {5, false, false},
    };
    m_withDeviceData = true;
    // On SRA3, which the tables of every trimming mode and of the cut-in-two layout allow.
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPageSize>(PdPageSize_SRA3);
        Put<DtTrimUnitProfileId>(testCase.profile);
        Request<DtStaple>(PdStaple_1StapleLeft);
        EXPECT_EQ(Get<DtTrimUnitProfileId>(), testCase.bodyKept ? testCase.profile : 0) << testCase.profile;

        Reset();
        Put<DtPageSize>(PdPageSize_SRA3);
        Put<DtTrimUnitCoverProfileId>(testCase.profile);
        Request<DtStaple>(PdStaple_1StapleLeft);
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), testCase.coverKept ? testCase.profile : 0) << testCase.profile;
    }

    // The cut-in-two layout stays only with a profile that cuts.
    for (const auto& layoutCase : {std::make_pair(1, PdLayout_None), std::make_pair(2, PdLayout_CutInTwo)}) {
        Reset();
        Put<DtPageSize>(PdPageSize_SRA3);
        Put<DtTrimUnitProfileId>(layoutCase.first);
        Put<DtLayout>(PdLayout_CutInTwo);
        Request<DtStaple>(PdStaple_2StaplesWide);
        EXPECT_EQ(Get<DtLayout>(), layoutCase.second) << layoutCase.first;
    }

    // Without device data no mode is known: the profiles stay.
    m_withDeviceData = false;
    Reset();
    Put<DtTrimUnitProfileId>(5);
    Request<DtStaple>(PdStaple_1StapleLeft);
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 5);
}

TEST_F(StapleRuleTest, FeaturesRequestedTogetherStay)
{
    Put<DtOutputBin>(PdOutputBin_StaplerSub);
    RequestTogether<DtStaple, DtLayout>(PdStaple_2StaplesWide, PdLayout_Booklet);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);

    Reset();
    Put<DtOutputBin>(PdOutputBin_StaplerSub);
    RequestTogether<DtStaple, DtFold>(PdStaple_2StaplesWide, PdFold_CenterFold);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
}

TEST_F(StapleRuleTest, BindingSideFollowsTheSheet)
{
    // A corner staple binds the sheets only together with the Z-fold.
    const struct {
        bool profile;
        int feedDir;
        int orientation;
        int staple;
        int fold;
        int binding;
        int expectedBinding;
        int expectedFeedDir;
    } cases[] = {
        // With a main paper profile the binding moves.
        {true, PdFeedDir_LongEdge, PdOrientation_Port, PdStaple_1StapleLeft, PdFold_ZFold, PdBinding_Top,
         PdBinding_Left, PdFeedDir_LongEdge},
        {true, PdFeedDir_LongEdge, PdOrientation_Port, PdStaple_1StapleRight, PdFold_ZFold, PdBinding_Top,
         PdBinding_Right, PdFeedDir_LongEdge},
        {true, PdFeedDir_LongEdge, PdOrientation_Port, PdStaple_2StaplesWide, PdFold_None, PdBinding_Top,
         PdBinding_Left, PdFeedDir_LongEdge},
        {true, PdFeedDir_LongEdge, PdOrientation_Land, PdStaple_2StaplesWide, PdFold_None, PdBinding_Left,
         PdBinding_Top, PdFeedDir_LongEdge},
        {true, PdFeedDir_ShortEdge, PdOrientation_Port, PdStaple_2StaplesWide, PdFold_None, PdBinding_Right,
         PdBinding_Top, PdFeedDir_ShortEdge},
        // Without one the explicit feed direction gives way and the binding stays.
        {false, PdFeedDir_LongEdge, PdOrientation_Port, PdStaple_1StapleLeft, PdFold_ZFold, PdBinding_Top,
         PdBinding_Top, PdFeedDir_Auto},
        {false, PdFeedDir_ShortEdge, PdOrientation_Port, PdStaple_2StaplesWide, PdFold_None, PdBinding_Left,
         PdBinding_Left, PdFeedDir_Auto},
        {false, PdFeedDir_LongEdge, PdOrientation_Land, PdStaple_2StaplesWide, PdFold_None, PdBinding_Right,
         PdBinding_Right, PdFeedDir_Auto},
        {false, PdFeedDir_ShortEdge, PdOrientation_Port, PdStaple_2StaplesWide, PdFold_None, PdBinding_Top,
         PdBinding_Top, PdFeedDir_ShortEdge},
        // Nothing binds the sheets.
        {false, PdFeedDir_LongEdge, PdOrientation_Port, PdStaple_1StapleLeft, PdFold_None, PdBinding_Top,
         PdBinding_Top, PdFeedDir_LongEdge},
        {true, PdFeedDir_LongEdge, PdOrientation_Port, PdStaple_None, PdFold_None, PdBinding_Top, PdBinding_Top,
         PdFeedDir_LongEdge},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtMainPaperProfileIndex>(testCase.profile ? 1 : 0);
        Put<DtFeedDir>(testCase.feedDir);
        Put<DtOrientation>(testCase.orientation);
        Put<DtFold>(testCase.fold);
        Put<DtBinding>(testCase.binding);
        Request<DtStaple>(testCase.staple);
        const std::string label = std::to_string(testCase.profile) + " " + std::to_string(testCase.feedDir) + " " +
                                  std::to_string(testCase.orientation) + " " + std::to_string(testCase.staple) +
                                  " " + std::to_string(testCase.binding);
        EXPECT_EQ(Get<DtBinding>(), testCase.expectedBinding) << label;
        EXPECT_EQ(Get<DtFeedDir>(), testCase.expectedFeedDir) << label;
    }
}

TEST_F(StapleRuleTest, StaplingFitsThePageToItsTables)
{
    // A5 is refused under stapling's own table: the target paper size is matched to it.
    Put<DtPageSize>(PdPageSize_A5);
    Request<DtStaple>(PdStaple_2StaplesWide);
    const auto calls = SeamCalls("SetBestMatchingPaperSize");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), std::make_pair(static_cast<long long>(BestSizeStandard), 26LL));

    // A4 passes: nothing is matched.
    Reset();
    Request<DtStaple>(PdStaple_2StaplesWide);
    EXPECT_TRUE(SeamCalls("SetBestMatchingPaperSize").empty());

    // With the Z-fold under an installed stapler the fold may give way only if that keeps the page.
    // JIS-B4 passes the Z-fold's and the stapler's own tables and fails the stapled Z-fold's in
    // every direction. Dropping the fold keeps the sheet, so the fold goes (by the page-size check
    // of a nested change, or by the staple's own Z-fold row), and no size is sought for it.
    Install<DtStapler>(PdStapler_ZV_207);
    Reset();
    Put<DtPageSize>(PdPageSize_B4);
    Put<DtFold>(PdFold_ZFold);
    Request<DtStaple>(PdStaple_1StapleLeft);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1StapleLeft);
    for (const auto& call : SeamCalls("SetBestMatchingPaperSize"))
        EXPECT_NE(call.second, 27);
}

TEST_F(StapleRuleTest, StaplingWithHolesFitsToTheCombinedTable)
{
    Install<DtStapler>(PdStapler_ZV_207);
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_23);

    // B4 is refused in every direction with a corner staple and three holes, never under
    // stapling's own table. The page-size check of a nested change already matches the target
    // paper size to the combined table (the requested staple cannot fall back), so the holes stay.
    Put<DtPageSize>(PdPageSize_B4);
    Put<DtBinding>(PdBinding_Left);
    Put<DtPunch>(PdPunch_3Holes);
    Request<DtStaple>(PdStaple_1StapleLeft);
    const auto calls = SeamCalls("SetBestMatchingPaperSize");
    EXPECT_NE(std::find(calls.begin(), calls.end(), std::make_pair(static_cast<long long>(BestSizeStandard), 31LL)),
              calls.end());
    EXPECT_EQ(Get<DtPunch>(), PdPunch_3Holes);

    // A4 fed short edge first is refused with two staples and three holes: the binding side moves.
    Reset();
    Put<DtFeedDir>(PdFeedDir_ShortEdge);
    Put<DtBinding>(PdBinding_Top);
    Put<DtPunch>(PdPunch_3Holes);
    Request<DtStaple>(PdStaple_2StaplesWide);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Left);

    // Without holes the same page passes.
    Reset();
    Put<DtFeedDir>(PdFeedDir_ShortEdge);
    Put<DtBinding>(PdBinding_Top);
    Request<DtStaple>(PdStaple_2StaplesWide);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Top);
    EXPECT_EQ(Get<DtFeedDir>(), PdFeedDir_ShortEdge);
}

TEST_F(StapleRuleTest, StaplingGivesUpMediaItCannotTakeWhenTheTrayIsFixed)
{
    const struct {
        int snapshot;
        std::size_t changedEntries;
    } cases[] = {{PdStaple_2StaplesWide, 1}, {PdStaple_None, 0}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        Put<DtStaple>(testCase.snapshot);
        RequestTogether<DtInputSlot, DtStaple>(PdInputSlot_Tray1, PdStaple_2StaplesWide);
        EXPECT_EQ(Get<DtStaple>(), PdStaple_None) << testCase.snapshot;
        EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
        EXPECT_EQ(ChangedCount<DtStaple>(), testCase.changedEntries) << testCase.snapshot;
    }

    // A tray the cascade may move falls back to Auto instead, and the staples stay.
    Reset();
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Request<DtStaple>(PdStaple_2StaplesWide);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_2StaplesWide);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
}

TEST_F(StapleRuleTest, EndsWithThePageSizeAndPageSpecificChecks)
{
    Request<DtStaple>(PdStaple_1StapleLeft);
    // The order of the checks is the behaviour here; the record shows only where they end.
    std::list<std::string> checks;
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (call.name == "CheckPageSizeConstraints" || call.name == "CheckPpsConstraints" ||
            call.name == "CheckMediaDataConstraints")
            checks.push_back(call.name);
    ASSERT_GE(checks.size(), 2u);
    EXPECT_EQ(*std::prev(checks.end(), 2), "CheckPageSizeConstraints");
    EXPECT_EQ(checks.back(), "CheckPpsConstraints");
}

TEST_F(StapleRuleTest, ValuesPastTheLastChoiceExcludeNothing)
{
    Put<DtFold>(PdFold_CenterFold);
    Put<DtOutputBin>(PdOutputBin_StaplerSub);
    Put<DtPunch>(PdPunch_GBCDoubleStreampunch);
    Request<DtStaple>(7);
    EXPECT_EQ(Get<DtStaple>(), 7);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_StaplerSub);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_GBCDoubleStreampunch);
}
