/*
 * Checks how a record settles when a fold direction is requested: whether the fold survives, and
 * what becomes of stitching, face up, crease side, N-to-1 order and divided output. A test puts
 * its starting values, sends the request and reads the features back. Before a request for the
 * direction alone the stored one is turned the other way, so that the request is a real change.
 * The table tests call Reset for each row, so no row sees what the one before it left.
 */
#include "tests/support/rule_setters_finishing_output_support.h"

#include <gtest/gtest.h>

namespace {

// Without installed options or device data: the fold-direction rules read neither.
class FoldDirectionRuleTest : public FinishingOutputRuleTest {
protected:
    FoldDirectionRuleTest()
    {
        // Set once, because Reset leaves this flag alone.
        m_withDeviceData = false;
        Reset();
    }

    void Reset()
    {
        // The assignment wipes the whole record, so the starting values have to be put after it.
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        Put<DtPageSize>(PdPageSize_A3);
        Put<DtLayout>(PdLayout_None);
        Put<DtFold>(PdFold_None);
        Put<DtStitch>(PdStitch_None);
        Put<DtCrease>(PdCrease_Off);
        Put<DtCreaseSide>(PdCreaseSide_Front);
        Put<DtFaceUp>(PdFaceUp_False);
        Put<DtNTo1>(PdNTo1_False);
        Put<DtDivideOutput>(PdDivideOutput_False);
    }

    // The direction the request does not ask for, so that the request changes it.
    void PutOtherDirection(int direction)
    {
        // A request for Inside thus starts from Outside, and one for Outside starts from Inside.
        Put<DtFoldDirection>(direction == PdFoldDirection_Inside ? PdFoldDirection_Outside : PdFoldDirection_Inside);
    }
};

constexpr int sc_folds[] = {PdFold_None,          PdFold_CenterFold,      PdFold_ZFold,
                            PdFold_LetterFold,    PdFold_ZigZag,          PdFold_DoubleParallel,
                            PdFold_GateFold,      PdFold_MultiLetterFold, PdFold_MultiCenterFold};

}  // namespace

TEST_F(FoldDirectionRuleTest, InsideDropsFoldsThatNeedOutsideWithTheLayout)
{
    // The first four rows lose the fold; the last two are counterparts that keep it.
    // MultiCenterFold goes under Booklet but CenterFold stays there, and MultiLetterFold goes
    // under 2in1 but stays without a layout.
    const struct {
        int layout;
        int fold;
        int expected;
    } cases[] = {
        {PdLayout_Booklet, PdFold_MultiCenterFold, PdFold_None},
        {PdLayout_AdhBinding, PdFold_CenterFold, PdFold_None},
        {PdLayout_2in1, PdFold_MultiLetterFold, PdFold_None},
        {PdLayout_4Repeat, PdFold_MultiLetterFold, PdFold_None},
        {PdLayout_Booklet, PdFold_CenterFold, PdFold_CenterFold},
        {PdLayout_None, PdFold_MultiLetterFold, PdFold_MultiLetterFold},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtLayout>(testCase.layout);
        Put<DtFold>(testCase.fold);
        // Already face up, so no face-up rule joins in.
        Put<DtFaceUp>(PdFaceUp_True);
        PutOtherDirection(PdFoldDirection_Inside);
        Request<DtFoldDirection>(PdFoldDirection_Inside);
        EXPECT_EQ(Get<DtFold>(), testCase.expected) << testCase.layout << " " << testCase.fold;
        EXPECT_EQ(Get<DtFoldDirection>(), PdFoldDirection_Inside);
    }
}

// Pins the order of the steps: the fold is dropped before the face-up and crease-side rules look
// at it, so they find no fold and leave the values from Reset. The stitching rule does not depend
// on the fold and still clears 2Positions.
TEST_F(FoldDirectionRuleTest, DroppedFoldLeavesFaceUpAndCreaseSideButStillClearsStitching)
{
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtFold>(PdFold_MultiCenterFold);
    Put<DtStitch>(PdStitch_2Positions);
    PutOtherDirection(PdFoldDirection_Inside);

    Request<DtFoldDirection>(PdFoldDirection_Inside);

    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    // With the fold still set, Inside would have turned face up on and the crease side to Back.
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtCreaseSide>(), PdCreaseSide_Front);
    EXPECT_EQ(Get<DtStitch>(), PdStitch_None);
}

TEST_F(FoldDirectionRuleTest, InsideClearsStitchingForEveryFoldAndOutsideKeepsIt)
{
    // Two directions, nine folds and two stitch values give 36 combinations. PdFold_None is among
    // the folds, so Inside clears the stitching even when nothing is folded.
    for (const int direction : {PdFoldDirection_Inside, PdFoldDirection_Outside}) {
        for (const int fold : sc_folds) {
            for (const int stitch : {PdStitch_2Positions, PdStitch_4Positions}) {
                Reset();
                Put<DtFold>(fold);
                Put<DtStitch>(stitch);
                PutOtherDirection(direction);
                Request<DtFoldDirection>(direction);
                EXPECT_EQ(Get<DtStitch>(), direction == PdFoldDirection_Inside ? PdStitch_None : stitch)
                    << direction << " " << fold << " " << stitch;
            }
        }
    }
}

TEST_F(FoldDirectionRuleTest, FaceUpFollowsTheDirectionExceptWithZFold)
{
    // The center, gate and multi fold rows start from the opposite of the expected value and show
    // a change. The ZFold and None rows start from a value that another fold would lose with the
    // same direction, and show that it stays.
    const struct {
        int fold;
        int direction;
        int faceUp;
        int expected;
    } cases[] = {
        {PdFold_ZFold, PdFoldDirection_Inside, PdFaceUp_False, PdFaceUp_False},
        {PdFold_ZFold, PdFoldDirection_Outside, PdFaceUp_True, PdFaceUp_True},
        {PdFold_CenterFold, PdFoldDirection_Inside, PdFaceUp_False, PdFaceUp_True},
        {PdFold_GateFold, PdFoldDirection_Outside, PdFaceUp_True, PdFaceUp_False},
        {PdFold_MultiLetterFold, PdFoldDirection_Inside, PdFaceUp_False, PdFaceUp_True},
        {PdFold_MultiCenterFold, PdFoldDirection_Outside, PdFaceUp_True, PdFaceUp_False},
        {PdFold_None, PdFoldDirection_Inside, PdFaceUp_False, PdFaceUp_False},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Put<DtFaceUp>(testCase.faceUp);
        PutOtherDirection(testCase.direction);
        Request<DtFoldDirection>(testCase.direction);
        EXPECT_EQ(Get<DtFaceUp>(), testCase.expected) << testCase.fold << " " << testCase.direction;
    }
}

TEST_F(FoldDirectionRuleTest, MultiFoldsSetNTo1AndDividedOutputByDirectionAndCrease)
{
    // faceUp is put to the value the direction leads to, True for Inside and False for Outside, so
    // the face-up rule has nothing to change. Outside takes N-to-1 from True to False, Inside with
    // 2Pieces turns it on, and Inside without a crease leaves it False and divides the output
    // instead.
    const struct {
        int direction;
        int crease;
        int faceUp;
        int nTo1Before;
        int nTo1;
        int divideOutput;
    } cases[] = {
        {PdFoldDirection_Outside, PdCrease_Off, PdFaceUp_False, PdNTo1_True, PdNTo1_False, PdDivideOutput_False},
        {PdFoldDirection_Inside, PdCrease_2Pieces, PdFaceUp_True, PdNTo1_False, PdNTo1_True, PdDivideOutput_False},
        {PdFoldDirection_Inside, PdCrease_Off, PdFaceUp_True, PdNTo1_False, PdNTo1_False, PdDivideOutput_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_MultiLetterFold);
        Put<DtCrease>(testCase.crease);
        Put<DtFaceUp>(testCase.faceUp);
        Put<DtNTo1>(testCase.nTo1Before);
        PutOtherDirection(testCase.direction);
        Request<DtFoldDirection>(testCase.direction);
        EXPECT_EQ(Get<DtNTo1>(), testCase.nTo1) << testCase.direction << " " << testCase.crease;
        EXPECT_EQ(Get<DtDivideOutput>(), testCase.divideOutput) << testCase.direction << " " << testCase.crease;
    }
}

TEST_F(FoldDirectionRuleTest, CreaseSideFollowsTheMultiFoldRows)
{
    // Fold, crease and direction decide together: MultiCenterFold on Outside goes to Back with
    // 1Piece, but with 2Pieces it keeps Front. side is the value before the request.
    const struct {
        int fold;
        int crease;
        int direction;
        int side;
        int expected;
    } cases[] = {
        {PdFold_MultiCenterFold, PdCrease_Off, PdFoldDirection_Inside, PdCreaseSide_Front, PdCreaseSide_Back},
        {PdFold_MultiCenterFold, PdCrease_1Piece, PdFoldDirection_Outside, PdCreaseSide_Front, PdCreaseSide_Back},
        {PdFold_MultiLetterFold, PdCrease_2Pieces, PdFoldDirection_Inside, PdCreaseSide_Back, PdCreaseSide_Front},
        // No row: the side stays.
        {PdFold_MultiCenterFold, PdCrease_2Pieces, PdFoldDirection_Outside, PdCreaseSide_Front, PdCreaseSide_Front},
        {PdFold_MultiLetterFold, PdCrease_1Piece, PdFoldDirection_Inside, PdCreaseSide_Back, PdCreaseSide_Back},
        {PdFold_CenterFold, PdCrease_Off, PdFoldDirection_Inside, PdCreaseSide_Front, PdCreaseSide_Front},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Put<DtCrease>(testCase.crease);
        Put<DtCreaseSide>(testCase.side);
        PutOtherDirection(testCase.direction);
        Request<DtFoldDirection>(testCase.direction);
        EXPECT_EQ(Get<DtCreaseSide>(), testCase.expected)
            << testCase.fold << " " << testCase.crease << " " << testCase.direction;
    }
}

TEST_F(FoldDirectionRuleTest, FoldRequestedWithTheDirectionIsNotDropped)
{
    // This layout and fold lose the fold when Inside is requested alone. Here both features belong
    // to one change, so the direction rules may not override the fold.
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtFoldDirection>(PdFoldDirection_Outside);
    RequestTogether<DtFoldDirection, DtFold>(PdFoldDirection_Inside, PdFold_MultiCenterFold);
    EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold);
    EXPECT_EQ(Get<DtFoldDirection>(), PdFoldDirection_Inside);
}

TEST_F(FoldDirectionRuleTest, DirectionSetByTheFoldRulesKeepsTheFold)
{
    Put<DtLayout>(PdLayout_AdhBinding);
    // CenterFold under AdhBinding does not go with Inside, and the feature being set wins: a
    // requested fold moves the direction to Outside, where a requested direction would have
    // dropped the fold.
    Put<DtFoldDirection>(PdFoldDirection_Inside);
    Request<DtFold>(PdFold_CenterFold);
    EXPECT_EQ(Get<DtFoldDirection>(), PdFoldDirection_Outside);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
}
