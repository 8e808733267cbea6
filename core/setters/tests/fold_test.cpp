/*
 * Drives the fold setter through the constrained-set cascade and checks what it leaves in the
 * record, next to a few checks of the fold tables themselves. A test puts its starting values,
 * installs units or adds device data, sends a request and reads the features back. Where the
 * record cannot show what ran, the tests read the calls logged by the seam recorder, filtered to
 * the fixture's own record. Reset brings record, options, mode and log back to a known start, so
 * puts and installs have to follow it.
 */
#include "core/setters/fold_tables.h"
#include <algorithm>
#include <cstddef>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/paper/final_page_size.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/device_lists.h"
#include "tests/support/record_test.h"

#include <gtest/gtest.h>

namespace {

// Drives the fold setter through the public cascade; every case starts from a fresh record and
// without installed options.
class FoldRuleTest : public RecordTest {
protected:
    FoldRuleTest() { Reset(); }

    // Profiles go into m_lists, which Reset does not touch, so they are added once before a loop
    // and serve each of its cases.
    void AddProfile(unsigned short index, int mode) { m_lists.AddTrimmingProfile(index, mode); }

    template <class Dt, class V>
    void Request(V value)
    {
        // A new view for each request picks up the current constraints mode. It is a named local
        // because the cascade gets its address, which has to stay valid until the call returns.
        const VexaPrinterData view = View();
        PdConstrainedSet<Dt>(m_record, static_cast<typename Dt::ConstMember_t>(value), &m_changed, Options(),
                             PdConstrainedSetFlags_None, m_withDeviceData ? &view : nullptr);
    }

    // Features requested together in one value set; their setters run in this order.
    template <class... Dt, class... V>
    void RequestTogether(V... values)
    {
        static_assert(sizeof...(Dt) == sizeof...(V), "one value per feature");
        using Set = PdMultiValsOf<Dt...>;
        // The value set has a fixed number of slots, and those beyond the requested features are
        // filled too. With three features the sequence is sc_slotCount - 3 long, one index for
        // each filler.
        RequestSet<Set>(std::make_index_sequence<Set::sc_slotCount - sizeof...(Dt)>{},
                        static_cast<PdSlotValue_t<Dt>>(values)...);
    }

    // A3 passes every fold table used here, so the page-size step leaves the record alone.
    void Reset()
    {
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        m_options = PdInstallableOptions();
        m_withOptions = false;
        m_withDeviceData = true;
        m_constraintsMode = PdConstraintsMode_Normal;
        // The log is reached through a static function and not held per case, so calls of an
        // earlier case would otherwise be counted in the next one.
        SeamRecorder::Calls().clear();
        Put<DtPageSize>(PdPageSize_A3);
        Put<DtFeedDir>(PdFeedDir_Auto);
        Put<DtOrientation>(PdOrientation_Port);
        Put<DtBinding>(PdBinding_Left);
        Put<DtLayout>(PdLayout_None);
        Put<DtFold>(PdFold_None);
        Put<DtFoldDirection>(PdFoldDirection_Inside);
        Put<DtStaple>(PdStaple_None);
        Put<DtPunch>(PdPunch_None);
        Put<DtCrease>(PdCrease_Off);
        Put<DtCreaseSide>(PdCreaseSide_Front);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtNTo1>(PdNTo1_False);
        Put<DtInputSlot>(PdInputSlot_Auto);
        Put<DtTargetPaperSize>(PdTargetPaperSize_Auto);
    }

    // The seam calls made on the record itself (trial copies report their own record).
    std::vector<SeamRecorder::Call> CallsOnRecord() const
    {
        // The record's address tells the calls apart. A nested setter run works on the same record
        // and so is included, which the test of rejected tray media relies on when it counts
        // closing checks.
        std::vector<SeamRecorder::Call> calls;
        for (const SeamRecorder::Call& call : SeamRecorder::Calls())
            if (call.record == &m_record)
                calls.push_back(call);
        return calls;
    }

    // The table of a best-size request is the fold's own data; a staple trial runs on a copy and
    // leaves no mark. Both are read from the calls.
    std::vector<long long> BestSizeConstraints() const
    {
        std::vector<long long> constraints;
        for (const SeamRecorder::Call& call : CallsOnRecord())
            if (call.name == "SetBestMatchingPaperSize")
                constraints.push_back(call.constraint);
        return constraints;
    }

    std::size_t StapleTrials() const
    {
        // The feature name separates the staple trials from paper-size checks made for other
        // features.
        std::size_t count = 0;
        for (const SeamRecorder::Call& call : CallsOnRecord())
            count += call.name == "IsConstrainedToPaperSize" && call.feature == DtStaple::GetFeatureName() ? 1 : 0;
        return count;
    }

    // A main paper profile of A4, fed long edge first, that the final page size follows.
    void SelectLongEdgeProfile()
    {
        // Replaces the A3 page and the Auto target size that Reset puts. DtFeedDir is left as it
        // is, so that the long edge comes from the profile alone.
        Put<DtPageSize>(PdPageSize_A4);
        Put<DtTargetPaperSize>(PdTargetPaperSize_PaperProfile);
        Put<DtMainPaperProfileIndex>(3);
        Put<DtMainPaperProfileSize>(PdPageSize_A4);
        Put<DtMainPaperProfileWidth>(2100000);
        Put<DtMainPaperProfileHeight>(2970000);
        Put<DtMainPaperProfileFeedDir>(PdFeedDir_LongEdge);
    }

    std::list<PdDataTraitReference> m_changed;
    // False hands the cascade a null pointer in place of the view, which is how a job without
    // device data is covered.
    bool m_withDeviceData = true;
    PdConstraintsMode_e m_constraintsMode = PdConstraintsMode_Normal;
    SeamRecorder m_seams;

private:
    // Not in PLIX mode, whatever the constraints mode.
    VexaPrinterData View() const { return m_lists.View(m_constraintsMode, false); }

    template <class Set, std::size_t... Filler, class... V>
    void RequestSet(std::index_sequence<Filler...>, V... values)
    {
        const VexaPrinterData view = View();
        // Requested values take the first slots in their order, and each remaining index becomes a
        // nullptr. The index is named only so that the pack can be expanded; its value is
        // discarded.
        const Set set(values..., (static_cast<void>(Filler), nullptr)...);
        PdConstrainedSet<Set>(m_record, set, &m_changed, Options(), PdConstrainedSetFlags_None,
                              m_withDeviceData ? &view : nullptr);
    }

    DeviceLists m_lists;
};

}  // namespace

TEST(FoldRuleTablesTest, ZFoldPageSizeRowsGiveTheStapleConstraintOnlyToStapledRows)
{
    // Both directions are checked: a ZFold row for a particular staple must carry 27, and any
    // other row, including a ZFold row for any staple, must not. The stapled Z-fold test further
    // down looks for the same number among the best-size requests.
    for (const PdFoldPageSizeRow& row : sc_foldPageSizeRows) {
        if (row.fold == PdFold_ZFold && row.staple != sc_foldAnyStaple)
            EXPECT_EQ(row.constraint, 27) << row.staple;
        else
            EXPECT_NE(row.constraint, 27) << row.fold;
    }
}

TEST(FoldRuleTablesTest, DoubleParallelIsCheckedFirstAndLast)
{
    // The two rows are pinned by index, so adding or removing a row ahead of index 20 moves them
    // and calls for new indices here. Equal masks mean that both rows cover DoubleParallel and no
    // other fold.
    const PdChoiceMask_t doubleParallel = PdChoiceMask({PdFold_DoubleParallel});
    EXPECT_EQ(sc_foldMediaRows[7].folds, doubleParallel);
    EXPECT_EQ(sc_foldMediaRows[20].folds, doubleParallel);
    EXPECT_EQ(sc_foldMediaRows[7].constraint, sc_foldMediaRows[20].constraint);
}

TEST_F(FoldRuleTest, FrameChecksBeforeTheStepsAndClosesWithPageSizeThenPps)
{
    Request<DtFold>(PdFold_CenterFold);

    // The order of the checks is the behaviour here; the record shows only where they end.
    const std::vector<SeamRecorder::Call> calls = CallsOnRecord();
    // Three calls are needed for the first, the last but one and the last to be different calls.
    // It has to be an ASSERT: with fewer than two calls size() - 2 would wrap around, and front()
    // of an empty vector is undefined.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().name, "CheckCreaseNTo1FoldFaceUpConstraints");
    EXPECT_EQ(calls[calls.size() - 2].name, "CheckPageSizeConstraints");
    EXPECT_EQ(calls.back().name, "CheckPpsConstraints");
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
}

TEST_F(FoldRuleTest, NoFoldResetsDirectionTrimStitchBinCreaseAndDividedOutput)
{
    // Each feature that is expected to reset starts at another value. Booklet is what lets the
    // crease go, and the missing staple, as Reset leaves it, is what lets the divided output go.
    Put<DtFold>(PdFold_MultiCenterFold);
    Put<DtFoldDirection>(PdFoldDirection_Outside);
    Put<DtTrim>(PdTrim_True);
    Put<DtStitch>(PdStitch_4Positions);
    Put<DtOutputBin>(PdOutputBin_MultiFoldSub);
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtCrease>(PdCrease_1Piece);
    Put<DtDivideOutput>(PdDivideOutput_True);

    Request<DtFold>(PdFold_None);

    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtFoldDirection>(), PdFoldDirection_Inside);
    EXPECT_EQ(Get<DtTrim>(), PdTrim_False);
    EXPECT_EQ(Get<DtStitch>(), PdStitch_None);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_False);
}

TEST_F(FoldRuleTest, NoFoldKeepsWhatOnlyItsConditionsRemove)
{
    // The first row lacks the booklet and keeps its crease, the second has a staple and keeps the
    // divided output, and the third keeps both. The stored fold is None already, so the changes
    // also show that requesting the value in place still runs the rules.
    const struct {
        int layout;
        int staple;
        int crease;
        int divideOutput;
    } cases[] = {
        // Crease 1Piece goes only under a booklet; divided output only without a staple.
        {PdLayout_None, PdStaple_None, PdCrease_1Piece, PdDivideOutput_False},
        {PdLayout_Booklet, PdStaple_1StapleLeft, PdCrease_Off, PdDivideOutput_True},
        {PdLayout_None, PdStaple_2StaplesWide, PdCrease_1Piece, PdDivideOutput_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtLayout>(testCase.layout);
        Put<DtStaple>(testCase.staple);
        Put<DtCrease>(PdCrease_1Piece);
        Put<DtDivideOutput>(PdDivideOutput_True);
        Request<DtFold>(PdFold_None);
        EXPECT_EQ(Get<DtCrease>(), testCase.crease) << testCase.layout << " " << testCase.staple;
        EXPECT_EQ(Get<DtDivideOutput>(), testCase.divideOutput) << testCase.layout << " " << testCase.staple;
    }
}

TEST_F(FoldRuleTest, ZFoldKeepsStapleHolesAndBindModeButDropsFaceUpAndBindFinishing)
{
    // Plain holes stay in either setup and the double Streampunch goes in either one. Only
    // GBCStreampunch depends on the units: it stays without options and goes once a finisher
    // stands behind the multi folder.
    const struct {
        int punch;
        bool finisherBehindFolder;
        int expected;
    } cases[] = {
        {PdPunch_2Holes, false, PdPunch_2Holes},
        {PdPunch_3Holes, false, PdPunch_3Holes},
        {PdPunch_4Holes, false, PdPunch_4Holes},
        {PdPunch_GBCStreampunch, false, PdPunch_GBCStreampunch},
        {PdPunch_GBCStreampunch, true, PdPunch_None},
        {PdPunch_2Holes, true, PdPunch_2Holes},
        {PdPunch_GBCDoubleStreampunch, false, PdPunch_None},
        {PdPunch_GBCDoubleStreampunch, true, PdPunch_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        if (testCase.finisherBehindFolder) {
            Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
            Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle);
        }
        Put<DtStaple>(PdStaple_1StapleLeft);
        Put<DtPunch>(testCase.punch);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
        Put<DtPerfectBindCrease>(PdPerfectBindCrease_Both);
        Put<DtPerfectBindSlit>(PdPerfectBindSlit_True);

        Request<DtFold>(PdFold_ZFold);

        EXPECT_EQ(Get<DtFold>(), PdFold_ZFold);
        EXPECT_EQ(Get<DtPunch>(), testCase.expected) << testCase.punch << " " << testCase.finisherBehindFolder;
        // The staple survives because A3 passes the page-size check for stapled Z-folds as well;
        // the test with B4 and a stapler shows it being dropped.
        EXPECT_EQ(Get<DtStaple>(), PdStaple_1StapleLeft);
        EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank);
        EXPECT_EQ(Get<DtPerfectBindCrease>(), PdPerfectBindCrease_None);
        EXPECT_EQ(Get<DtPerfectBindSlit>(), PdPerfectBindSlit_False);
    }
}

TEST_F(FoldRuleTest, OtherFoldsDropStaplesAndPunches)
{
    // The last row is the control: a request for None leaves 4Holes and the staple alone, so the
    // losses in the other rows come from the fold.
    const struct {
        int fold;
        int punch;
        int expectedPunch;
    } cases[] = {
        {PdFold_CenterFold, PdPunch_GBCDoubleStreampunch, PdPunch_None},
        {PdFold_LetterFold, PdPunch_3Holes, PdPunch_None},
        {PdFold_LetterFold, PdPunch_GBCDoubleStreampunch, PdPunch_None},
        {PdFold_GateFold, PdPunch_GBCStreampunch, PdPunch_None},
        {PdFold_None, PdPunch_4Holes, PdPunch_4Holes},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtStaple>(PdStaple_2StaplesNormal);
        Put<DtPunch>(testCase.punch);
        Request<DtFold>(testCase.fold);
        EXPECT_EQ(Get<DtPunch>(), testCase.expectedPunch) << testCase.fold;
        EXPECT_EQ(Get<DtStaple>(), testCase.fold == PdFold_None ? PdStaple_2StaplesNormal : PdStaple_None)
            << testCase.fold;
    }
}

TEST_F(FoldRuleTest, MultiCenterFoldKeepsTrimStitchSlitAndOneCrease)
{
    // Trim and stitching are cleared by a request for None, so this pins that the clearing depends
    // on the fold requested.
    Put<DtTrim>(PdTrim_True);
    Put<DtStitch>(PdStitch_2Positions);
    Put<DtSlit>(PdSlit_All);
    Put<DtCrease>(PdCrease_1Piece);

    Request<DtFold>(PdFold_MultiCenterFold);

    EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold);
    EXPECT_EQ(Get<DtTrim>(), PdTrim_True);
    EXPECT_EQ(Get<DtStitch>(), PdStitch_2Positions);
    EXPECT_EQ(Get<DtSlit>(), PdSlit_All);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_1Piece);
}

TEST_F(FoldRuleTest, MultiCenterFoldTwoCreasesFollowTheSecondCreaseUnit)
{
    // Hides the fixture's Options() inside this test body only; Request still calls the member
    // function.
    enum class Options { Null, NoSecondCreaseUnit, SecondCreaseUnit };
    const struct {
        Options options;
        int crease;
        int squareFold;
    } cases[] = {
        {Options::Null, PdCrease_2Pieces, PdSquareFold_False},
        {Options::NoSecondCreaseUnit, PdCrease_Off, PdSquareFold_False},
        {Options::SecondCreaseUnit, PdCrease_2Pieces, PdSquareFold_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        if (testCase.options != Options::Null) {
            // The multi folds need a saddle unit.
            Install<DtSaddleUnit>(PdSaddleUnit_ZV_225);
            // Despite the No in the name, Installed is the value that permits two creases: 2Pieces
            // stays and the square fold is switched on, while None turns the crease Off. With no
            // options at all 2Pieces stays too, but the square fold is left False.
            Install<DtNo2CreaseConstraints>(testCase.options == Options::SecondCreaseUnit
                                                ? PdNo2CreaseConstraints_Installed
                                                : PdNo2CreaseConstraints_None);
        }
        Put<DtCrease>(PdCrease_2Pieces);
        Put<DtSquareFold>(PdSquareFold_False);
        Request<DtFold>(PdFold_MultiCenterFold);
        EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold);
        EXPECT_EQ(Get<DtCrease>(), testCase.crease) << static_cast<int>(testCase.options);
        EXPECT_EQ(Get<DtSquareFold>(), testCase.squareFold) << static_cast<int>(testCase.options);
    }
}

TEST_F(FoldRuleTest, BinderBinLeavesSingleSheetFoldsWithoutOptionsOnly)
{
    // Each of the five folds runs twice. BinderSub falls back to Auto without options and stays
    // once the multi folder is installed, so here the units decide and not the kind of fold.
    const int folds[] = {PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel,
                         PdFold_GateFold};
    for (const bool withOptions : {false, true}) {
        for (const int fold : folds) {
            Reset();
            if (withOptions)  // a multi folder, no stacker, no saddle stitcher
                Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
            Put<DtOutputBin>(PdOutputBin_BinderSub);
            Request<DtFold>(fold);
            EXPECT_EQ(Get<DtFold>(), fold);
            EXPECT_EQ(Get<DtOutputBin>(), withOptions ? PdOutputBin_BinderSub : PdOutputBin_Auto)
                << fold << " " << withOptions;
        }
    }
}

TEST_F(FoldRuleTest, BinderBinLeavesSingleSheetFoldsBesideAStackerOrASimpleFolder)
{
    // The first row adds a stacker to the folder that kept the bin in the test above, so the
    // stacker is what sends it to Auto. The second row reaches the same result with the other
    // folder and another stacker.
    const struct {
        int multiFolder;
        int stacker;
    } cases[] = {
        {PdMultiFolder_ZV_205_23, PdStacker_ZV_210_ZV_213},  // any stacker
        {PdMultiFolder_ZV_205_24, PdStacker_ZV_210},         // the stacker that takes no binder folds
    };
    for (const auto& testCase : cases) {
        Reset();
        Install<DtMultiFolder>(testCase.multiFolder);
        Install<DtStacker>(testCase.stacker);
        Put<DtOutputBin>(PdOutputBin_BinderSub);
        Request<DtFold>(PdFold_LetterFold);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << testCase.stacker;
    }
}

TEST_F(FoldRuleTest, MultiLetterFoldWithMultiPageLayoutTurnsOutsideBeforeFaceUpRows)
{
    // The rows start from Inside with face up and N-to-1 on. With 2in1 the direction turns Outside
    // first, and the later steps read that and switch both off. If they ran earlier they would
    // still see Inside and keep both, as the row without a layout does.
    const struct {
        int layout;
        int direction;
        int faceUp;
        int nTo1;
    } cases[] = {
        {PdLayout_2in1, PdFoldDirection_Outside, PdFaceUp_False, PdNTo1_False},
        {PdLayout_8Repeat, PdFoldDirection_Outside, PdFaceUp_False, PdNTo1_False},
        {PdLayout_None, PdFoldDirection_Inside, PdFaceUp_True, PdNTo1_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtLayout>(testCase.layout);
        Put<DtFoldDirection>(PdFoldDirection_Inside);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtNTo1>(PdNTo1_True);
        Request<DtFold>(PdFold_MultiLetterFold);
        EXPECT_EQ(Get<DtFold>(), PdFold_MultiLetterFold);
        EXPECT_EQ(Get<DtFoldDirection>(), testCase.direction) << testCase.layout;
        EXPECT_EQ(Get<DtFaceUp>(), testCase.faceUp) << testCase.layout;
        EXPECT_EQ(Get<DtNTo1>(), testCase.nTo1) << testCase.layout;
    }
}

TEST_F(FoldRuleTest, SquareCutCoverProfileNeedsMultiCenterFoldOrPerfectBinding)
{
    // Either condition is enough: the third row passes by its fold, the fifth by its bind mode.
    // The fourth shows that the fold does not help a CutInTwo profile, which ends at id 0. The
    // last row repeats the first without device data: the profile's mode cannot be looked up, so
    // the profile stays.
    const struct {
        int fold;
        int bindMode;
        int profileMode;
        bool withDeviceData;
        bool kept;
    } cases[] = {
        {PdFold_None, PdPerfectBindMode_None, PdTrimmingMode_SquareCut, true, false},
        {PdFold_CenterFold, PdPerfectBindMode_None, PdTrimmingMode_SquareCut, true, false},
        {PdFold_MultiCenterFold, PdPerfectBindMode_None, PdTrimmingMode_SquareCut, true, true},
        {PdFold_MultiCenterFold, PdPerfectBindMode_None, PdTrimmingMode_CutInTwo, true, false},
        {PdFold_ZFold, PdPerfectBindMode_Blank, PdTrimmingMode_SquareCut, true, true},
        {PdFold_None, PdPerfectBindMode_None, PdTrimmingMode_SquareCut, false, true},
    };
    AddProfile(7, PdTrimmingMode_SquareCut);
    AddProfile(8, PdTrimmingMode_CutInTwo);
    for (const auto& testCase : cases) {
        Reset();
        m_withDeviceData = testCase.withDeviceData;
        const unsigned short profile = testCase.profileMode == PdTrimmingMode_SquareCut ? 7 : 8;
        Put<DtTrimUnitCoverProfileId>(profile);
        Put<DtPerfectBindMode>(testCase.bindMode);
        Request<DtFold>(testCase.fold);
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), testCase.kept ? profile : 0)
            << testCase.fold << " " << testCase.profileMode << " " << testCase.withDeviceData;
    }
}

TEST_F(FoldRuleTest, FoldTypesDropTrimProfilesOfCuttingModes)
{
    AddProfile(2, PdTrimmingMode_CutInTwo);
    AddProfile(3, PdTrimmingMode_Advanced);
    AddProfile(4, PdTrimmingMode_CardCutting);
    AddProfile(5, PdTrimmingMode_SquareCut);
    // Four profiles with two folds give eight cases. None keeps each profile, while GateFold keeps
    // only number 5, the square cut; profile 3 with GateFold, for example, ends at 0. The cover
    // profile follows other rules, as there None drops a square cut.
    for (unsigned short profile = 2; profile <= 5; ++profile) {
        for (const int fold : {PdFold_None, PdFold_GateFold}) {
            Reset();
            // SRA3, which the tables of every one of these profiles allow.
            Put<DtPageSize>(PdPageSize_SRA3);
            Put<DtTrimUnitProfileId>(profile);
            Request<DtFold>(fold);
            const bool kept = fold == PdFold_None || profile == 5;
            EXPECT_EQ(Get<DtTrimUnitProfileId>(), kept ? profile : 0) << profile << " " << fold;
        }
    }
}

TEST_F(FoldRuleTest, PunchedJobTurnsTopBindingAlongAProfileFedLongEdge)
{
    SelectLongEdgeProfile();
    Put<DtPunch>(PdPunch_2Holes);
    Put<DtBinding>(PdBinding_Top);
    // Confirms the starting point: the record's own feed direction is Auto, so the long edge seen
    // here is the profile's. Portrait fed long edge first does not go with Top, and with the feed
    // coming from the profile it is the binding that moves, to Left.
    const PdFinalPageSize before = PdGetFinalPageSize(m_record);
    ASSERT_EQ(before.feedDirection, PdFeedDir_LongEdge);
    ASSERT_EQ(before.orientation, PdOrientation_Port);

    Request<DtFold>(PdFold_None);

    EXPECT_EQ(Get<DtBinding>(), PdBinding_Left);
}

TEST_F(FoldRuleTest, PunchedJobWithoutProfileReleasesFeedAgainstTheBinding)
{
    // Without a profile the feed direction gives way: Top against LongEdge in portrait releases it
    // to Auto, while Left and Right agree with LongEdge and leave it.
    const struct {
        int binding;
        int feedDir;
    } cases[] = {
        {PdBinding_Top, PdFeedDir_Auto},
        {PdBinding_Left, PdFeedDir_LongEdge},
        {PdBinding_Right, PdFeedDir_LongEdge},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPageSize>(PdPageSize_A4);
        Put<DtPunch>(PdPunch_2Holes);
        Put<DtFeedDir>(PdFeedDir_LongEdge);
        Put<DtBinding>(testCase.binding);
        Request<DtFold>(PdFold_None);
        EXPECT_EQ(Get<DtFeedDir>(), testCase.feedDir) << testCase.binding;
    }
}

TEST_F(FoldRuleTest, StapledZFoldRunsItsFoldRowThenItsStapleRow)
{
    // stapleRow says whether a staple trial is expected at all. It has to be checked apart from
    // the staple itself, which ends at None in each row, whether it was dropped or was never
    // there.
    const struct {
        int staple;
        bool stapleRow;
    } cases[] = {
        {PdStaple_1StapleLeft, true},
        {PdStaple_2StaplesWide, true},
        {PdStaple_None, false},
    };
    for (const auto& testCase : cases) {
        Reset();
        // B4 passes the ZFold table but not the stapler's.
        Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
        Install<DtStapler>(PdStapler_ZV_207);
        Put<DtPageSize>(PdPageSize_B4);
        Put<DtStaple>(testCase.staple);
        Request<DtFold>(PdFold_ZFold);

        // The staple row asks whether dropping the staple keeps the sheet; it does, so the staple
        // goes and no target size is sought for the stapled Z-fold.
        const std::vector<long long> constraints = BestSizeConstraints();
        // 27 is the constraint of the stapled Z-fold rows in the page-size table. Its absence
        // shows that dropping the staple settled the matter before a target size was sought.
        EXPECT_EQ(std::find(constraints.begin(), constraints.end(), 27), constraints.end()) << testCase.staple;
        EXPECT_EQ(StapleTrials() > 0, testCase.stapleRow) << testCase.staple;
        EXPECT_EQ(Get<DtStaple>(), PdStaple_None) << testCase.staple;
        EXPECT_EQ(Get<DtFold>(), PdFold_ZFold) << testCase.staple;
    }
}

TEST_F(FoldRuleTest, PosterPrintingIsClearedOnlyInThePlugInModes)
{
    // A plug-in mode and a fold are both needed: CenterFold clears the poster in Plix but not in
    // Normal, and None keeps it even in Plix.
    const struct {
        PdConstraintsMode_e mode;
        int fold;
        int poster;
    } cases[] = {
        {PdConstraintsMode_Normal, PdFold_CenterFold, PdPosterPrint_Divided},
        {PdConstraintsMode_Plix, PdFold_CenterFold, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, PdFold_MultiLetterFold, PdPosterPrint_Off},
        {PdConstraintsMode_Plix, PdFold_None, PdPosterPrint_Divided},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPosterPrint>(PdPosterPrint_Divided);
        m_constraintsMode = testCase.mode;
        Request<DtFold>(testCase.fold);
        EXPECT_EQ(Get<DtPosterPrint>(), testCase.poster) << testCase.mode << " " << testCase.fold;
    }
}

TEST_F(FoldRuleTest, FoldRequestedWithTrayOfRejectedMediaEndsNoneAndCreaseRowsStillRun)
{
    // Tray1 holds envelopes, which the fold refuses, and the tray belongs to the same request, so
    // it may not be moved and the fold becomes None. The crease then depends on the units: 1Piece
    // stays without options, as there is no booklet, but goes Off where the saddle stitcher brings
    // a media check for creasing without a fold.
    const struct {
        bool saddleStitcher226;  // gives the crease without fold a media table
        int crease;
    } cases[] = {
        {false, PdCrease_1Piece},
        {true, PdCrease_Off},
    };
    for (const auto& testCase : cases) {
        Reset();
        if (testCase.saddleStitcher226) {
            Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
            Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
            Install<DtCreasingUnit>(PdCreasingUnit_ZV_201);
            Install<DtPaperSources>(PdPaperSources_ZV_217);
        }
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        // The crease's own setter runs first, so the fold's nested run has the last word on it.
        RequestTogether<DtCrease, DtFold, DtInputSlot>(PdCrease_1Piece, PdFold_CenterFold, PdInputSlot_Tray1);

        EXPECT_EQ(Get<DtFold>(), PdFold_None) << testCase.saddleStitcher226;
        EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1) << testCase.saddleStitcher226;
        EXPECT_EQ(Get<DtCrease>(), testCase.crease) << testCase.saddleStitcher226;
        // The nested run with None closes as the outer one does. Both checks see the fold off and
        // repair alike, so only their count shows the nested one.
        std::size_t closings = 0;
        for (const SeamRecorder::Call& call : CallsOnRecord())
            closings += call.name == "CheckPageSizeConstraints" ? 1 : 0;
        // Two is the least that an outer and a nested run leave together; the exact number is not
        // fixed here.
        EXPECT_GE(closings, 2u);
    }
}

TEST_F(FoldRuleTest, FoldRequestedAloneKeepsItselfAndMovesTheMedia)
{
    enum class Media { TrayFits, TrayRejected, ProfileRejectedTrayFits };
    // With the fold as the only requested feature, the paper source gives way. Plain paper in
    // Tray1 needs no change, and envelopes there move the job to Auto. An envelope profile goes
    // from index 4 to 0, after which the plain paper in Tray1 applies and the slot can stay.
    const struct {
        Media media;
        int inputSlot;
        unsigned int profileIndex;
    } cases[] = {
        {Media::TrayFits, PdInputSlot_Tray1, 0},
        {Media::TrayRejected, PdInputSlot_Auto, 0},
        // The profile is dropped while none of its features is being set in this change.
        {Media::ProfileRejectedTrayFits, PdInputSlot_Tray1, 0},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMediaTypeTray1>(testCase.media == Media::TrayRejected ? PdMediaTypeTray1_Envelope
                                                                     : PdMediaTypeTray1_Plain);
        if (testCase.media == Media::ProfileRejectedTrayFits) {
            Put<DtMainPaperProfileIndex>(4);
            Put<DtMainPaperProfileMediaType>(PdMediaTypeAuto_Envelope);
        }
        Request<DtFold>(PdFold_CenterFold);
        EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold) << static_cast<int>(testCase.media);
        EXPECT_EQ(Get<DtInputSlot>(), testCase.inputSlot) << static_cast<int>(testCase.media);
        EXPECT_EQ(Get<DtMainPaperProfileIndex>(), testCase.profileIndex) << static_cast<int>(testCase.media);
    }
}

TEST_F(FoldRuleTest, FeatureRequestedWithTheFoldIsLeftAsRequested)
{
    // CenterFold requested alone drops a staple. Here the staple starts at None, so 2StaplesWide
    // is part of the change, and the fold's rules may not override it.
    Put<DtStaple>(PdStaple_None);
    RequestTogether<DtFold, DtStaple>(PdFold_CenterFold, PdStaple_2StaplesWide);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_2StaplesWide);
}

TEST_F(FoldRuleTest, InstalledUnitsDecideOffsetNTo1CoverTraysAndTheRelayUnitBin)
{
    // A multi folder with a relay unit 3b behind it, no external finisher.
    const auto installRelayBehindFolder = [this] {
        Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
        Install<DtRelayUnit>(PdRelayUnit_ZV_223_223);
    };
    {
        installRelayBehindFolder();
        Put<DtOutputBin>(PdOutputBin_RelayUnit3BSub);
        Request<DtFold>(PdFold_ZFold);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
        // With the external finisher between them the relay unit is no longer in front.
        Reset();
        // Reset has dropped the installed options, so both units go in again before the finisher
        // is added.
        installRelayBehindFolder();
        Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle);
        Put<DtOutputBin>(PdOutputBin_RelayUnit3BSub);
        Request<DtFold>(PdFold_ZFold);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_RelayUnit3BSub);
    }
    // Offset copies stay with a ZFold only beside the stapler, or without installed options.
    for (const bool stapler : {false, true}) {
        Reset();
        Install<DtMultiFolder>(PdMultiFolder_ZV_205_24);
        if (stapler)
            Install<DtStapler>(PdStapler_ZV_207);
        Put<DtOffsetCopies>(PdOffsetCopies_True);
        Request<DtFold>(PdFold_ZFold);
        EXPECT_EQ(Get<DtOffsetCopies>(), stapler ? PdOffsetCopies_True : PdOffsetCopies_False) << stapler;
    }
    // Nothing is installed in this third case, unlike the multi folder without a stapler, which
    // loses the offset.
    Reset();
    Put<DtOffsetCopies>(PdOffsetCopies_True);
    Request<DtFold>(PdFold_ZFold);
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_True);
    // A letter fold takes N-to-1 order only without the hole-punching multi folders.
    for (const bool withOptions : {false, true}) {
        Reset();
        if (withOptions)
            Install<DtMultiFolder>(PdMultiFolder_ZV_205_24);
        // N-to-1 starts on, so the case without options shows that the letter fold alone leaves
        // it, and the other that the folder turns it off.
        Put<DtNTo1>(PdNTo1_True);
        Request<DtFold>(PdFold_LetterFold);
        EXPECT_EQ(Get<DtNTo1>(), withOptions ? PdNTo1_False : PdNTo1_True) << withOptions;
    }
    // Post-inserter covers leave the multi folds with either saddle stitcher.
    for (const int saddleStitcher : {PdSaddleStitcher_ZV_224, PdSaddleStitcher_ZV_226}) {
        Reset();
        Install<DtPostInserter>(PdPostInserter_ZV_220);
        Install<DtSaddleStitcher>(saddleStitcher);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
        Request<DtFold>(PdFold_MultiLetterFold);
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None) << saddleStitcher;
        EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None) << saddleStitcher;
    }
}
