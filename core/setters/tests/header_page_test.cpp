/*
 * Checks how a requested header-page tray and the job's main paper settle a conflict through the
 * rule setters. Tests fill m_record with Put, run Request or RequestTogether, then read single
 * features with Get or compare the whole record with a copy taken before the request. When only
 * the header page is requested, the main paper gives way by moving to the automatic tray; when the
 * slot or its media is requested in the same change, the header page falls back to None. A test
 * with several scenarios calls Reset between them, so that one cascade's results do not feed the
 * next.
 */
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class HeaderPageRuleTest : public CoverRuleTest {
protected:
    // Envelope paper in Tray2, selected as the job's input slot.
    void PutEnvelopeMainPaper()
    {
        // Both values are needed: tray media counts as main paper only while the input slot
        // selects that tray.
        Put<DtInputSlot>(PdInputSlot_Tray2);
        Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
    }
};

}  // namespace

TEST_F(HeaderPageRuleTest, NoneChangesNothingWhateverTheMainPaper)
{
    PutEnvelopeMainPaper();
    Put<DtMediaPrepunchedTray2>(PdMediaPrepunchedTray2_True);
    Put<DtHeaderPage>(PdHeaderPage_Tray1);
    // Copied after the last Put and before the request, so the comparison catches a change to any
    // feature other than the header page.
    PdCoreData expected = m_record;
    expected.Member<DtHeaderPage>().SetVal(PdHeaderPage_None);

    Request<DtHeaderPage>(PdHeaderPage_None);

    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(HeaderPageRuleTest, HeaderTrayItselfIsNeverExamined)
{
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Plain);
    // Envelope and prepunched media sit in the header tray only. The selected Tray1 holds plain
    // paper, so a reaction here could only come from looking at Tray3.
    Put<DtMediaTypeTray3>(PdMediaTypeTray3_Envelope);
    Put<DtMediaPrepunchedTray3>(PdMediaPrepunchedTray3_True);
    PdCoreData expected = m_record;
    expected.Member<DtHeaderPage>().SetVal(PdHeaderPage_Tray3);

    Request<DtHeaderPage>(PdHeaderPage_Tray3);

    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(HeaderPageRuleTest, MainPaperGivesWayToTheAutomaticTray)
{
    // Automatic-tray media (type, prepunched) -> what stays after the move.
    const struct {
        // Type and prepunched are repaired independently: the third row keeps Plain and loses only
        // the prepunched value, while the second loses only the envelope type.
        int type;
        int prepunched;
        int expectedType;
        int expectedPrepunched;
    } cases[] = {
        {PdMediaTypeAuto_Envelope, PdMediaPrepunchedAuto_True, PdMediaTypeAuto_NoSet, PdMediaPrepunchedAuto_False},
        {PdMediaTypeAuto_Envelope, PdMediaPrepunchedAuto_False, PdMediaTypeAuto_NoSet, PdMediaPrepunchedAuto_False},
        {PdMediaTypeAuto_Plain, PdMediaPrepunchedAuto_True, PdMediaTypeAuto_Plain, PdMediaPrepunchedAuto_False},
        {PdMediaTypeAuto_Plain, PdMediaPrepunchedAuto_False, PdMediaTypeAuto_Plain, PdMediaPrepunchedAuto_False},
    };
    for (const auto& c : cases) {
        Reset();
        PutEnvelopeMainPaper();
        Put<DtMediaTypeAuto>(c.type);
        Put<DtMediaPrepunchedAuto>(c.prepunched);
        // Weight and colour get values of their own to show that the move clears nothing but the
        // type and prepunched settings.
        Put<DtMediaWeightAuto>(PdMediaWeightAuto_Thick4);
        Put<DtMediaColorAuto>(2);

        Request<DtHeaderPage>(PdHeaderPage_Auto);

        EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_Auto) << c.type << " " << c.prepunched;
        EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
        EXPECT_EQ(Get<DtMediaTypeAuto>(), c.expectedType);
        EXPECT_EQ(Get<DtMediaPrepunchedAuto>(), c.expectedPrepunched);
        EXPECT_EQ(Get<DtMediaWeightAuto>(), PdMediaWeightAuto_Thick4);
        EXPECT_EQ(Get<DtMediaColorAuto>(), 2);
        // The job leaves Tray2, but the tray's own media setting is not rewritten.
        EXPECT_EQ(Get<DtMediaTypeTray2>(), PdMediaTypeTray2_Envelope);
    }
}

TEST_F(HeaderPageRuleTest, HeaderPageGivesWayToMainPaperChosenInTheSameChange)
{
    PutEnvelopeMainPaper();
    // Replaces the slot chosen by the helper, so that the request itself brings in the envelope
    // tray.
    Put<DtInputSlot>(PdInputSlot_Auto);

    // The slot is part of the change, so it cannot be moved to Auto as in the test above; the
    // header page has to yield.
    RequestTogether<DtInputSlot, DtHeaderPage>(PdInputSlot_Tray2, PdHeaderPage_Tray4);

    EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_None);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray2);
    EXPECT_EQ(Get<DtMediaTypeTray2>(), PdMediaTypeTray2_Envelope);
}

TEST_F(HeaderPageRuleTest, HeaderPageGivesWayToTheSelectedTraysMediaSetInTheSameChange)
{
    Put<DtInputSlot>(PdInputSlot_Tray2);
    // The header page first, so that its setter runs before the tray media's own.
    RequestTogether<DtHeaderPage, DtMediaTypeTray2>(PdHeaderPage_Auto, PdMediaTypeTray2_Envelope);
    EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_None);
    EXPECT_EQ(Get<DtMediaTypeTray2>(), PdMediaTypeTray2_Envelope);

    // Plain main paper needs no repair.
    Reset();
    PdCoreData expected = m_record;
    expected.Member<DtHeaderPage>().SetVal(PdHeaderPage_Auto);
    Request<DtHeaderPage>(PdHeaderPage_Auto);
    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(HeaderPageRuleTest, MainPaperProfileIsClearedOnlyWhenNoPartOfItIsBeingSet)
{
    // The seeds differ from a cleared profile, which reads index 0 and prepunched 2. Tray1 holds
    // plain paper, so the tray adds no conflict and the slot should stay.
    const auto putProfile = [this] {
        Reset();
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Plain);
        Put<DtMainPaperProfileIndex>(7);
        Put<DtMainPaperProfileSize>(26);
        Put<DtMainPaperProfileMediaType>(PdMediaTypeAuto_Plain);
        Put<DtMainPaperProfileMediaWeight>(14);
        Put<DtMainPaperProfileMediaColor>(14);
        Put<DtMainPaperProfileMediaPrepunched>(1);
    };

    putProfile();
    Request<DtHeaderPage>(PdHeaderPage_Auto);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileMediaPrepunched>(), 2);
    EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_Auto);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);

    putProfile();
    // Requesting one part, the colour, is enough to keep the whole profile: index 7 and prepunched
    // 1 survive, and the header page is still accepted.
    RequestTogether<DtMainPaperProfileMediaColor, DtHeaderPage>(3, PdHeaderPage_Auto);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 7);
    EXPECT_EQ(Get<DtMainPaperProfileMediaPrepunched>(), 1);
    EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_Auto);
}

TEST_F(HeaderPageRuleTest, ProfileAndTrayBothConflictingMoveTheJobToTheAutomaticTray)
{
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Put<DtMainPaperProfileIndex>(7);
    Put<DtMainPaperProfileSize>(26);
    // The profile and the selected tray both hold envelopes, so clearing the profile alone would
    // leave the job on Tray1's envelopes.
    Put<DtMainPaperProfileMediaType>(PdMediaTypeAuto_Envelope);
    Put<DtMainPaperProfileMediaWeight>(14);
    Put<DtMainPaperProfileMediaColor>(14);
    Put<DtMainPaperProfileMediaPrepunched>(2);

    Request<DtHeaderPage>(PdHeaderPage_Tray5);

    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    // The input slot's media check then drops the profile for the automatic tray's own media.
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_Tray5);
}
