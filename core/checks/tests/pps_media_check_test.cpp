/*
 * Checks how an entry is repaired when the media it would be fed cannot be finished or printed as
 * asked. The tests load envelopes into a tray through the job settings, point an entry at that
 * tray or at a profile, and run the media check on it directly. The list of running kinds decides
 * which fields the check may touch, so the same entry can be repaired in one call and left alone
 * in another.
 */
#include "core/checks/pps_media_check.h"

#include "core/checks/tests/pps_check_fixture.h"

namespace {

// One row of the repair table. The long long members are written into the job, the narrower ones
// are compared with the entry. The kind is not part of a row, because the rows share the fixture's
// running list.
struct MediaCase {
    const char* name;
    bool withProfile;
    long long autoTrayType;
    long long jobStaple;
    std::uint8_t expectedStaple;
    std::uint8_t expectedSlot;
    std::uint16_t expectedProfile;
};

// Envelopes cannot be stapled: drop the profile, else the automatic tray, else the staple.
TEST_F(PageSizeMediaChecks, RefusedMediaRepairsInOrderOfPreference)
{
    // The last two rows differ only in the job's staple. With no staple in the job, following the
    // body is enough to free the envelope; in a stapled job that would staple it again, so the
    // entry gets an explicit None.
    const MediaCase cases[] = {
        {"profile media refused, tray media fine", true, PdMediaTypeAuto_Plain, PdStaple_None,
         PdPPSStaple_1StapleLeft, PdPPSInputSlot_Tray3, 0},
        {"tray media refused, automatic tray fine", false, PdMediaTypeAuto_Plain, PdStaple_None,
         PdPPSStaple_1StapleLeft, PdPPSInputSlot_Auto, 0},
        {"nowhere fine, job without staples", false, PdMediaTypeAuto_Envelope, PdStaple_None,
         PdPPSStaple_SameAsBody, PdPPSInputSlot_Tray2, 0},
        {"nowhere fine, stapled job", false, PdMediaTypeAuto_Envelope, PdStaple_1Staple, PdPPSStaple_None,
         PdPPSInputSlot_Tray2, 0},
    };
    for (const MediaCase& c : cases) {
        // Written for every row, although the profile row moves to Tray3, where the envelope comes
        // from the entry's own media instead.
        Put<DtMediaTypeTray2>(PdMediaTypeAuto_Envelope);
        Put<DtMediaTypeAuto>(c.autoTrayType);
        Put<DtStaple>(c.jobStaple);
        PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
        entry.value.staple = PdPPSStaple_1StapleLeft;
        if (c.withProfile) {
            entry.value.inputSlot = PdPPSInputSlot_Tray3;
            entry.value.paperProfileIndex = 5;
            entry.value.media = PdMediaData(PdMediaTypeAuto_Envelope);
        }
        EXPECT_TRUE(CheckPpsMediaDataConstraints(Inputs(), entry, m_running)) << c.name;
        EXPECT_EQ(entry.value.staple, c.expectedStaple) << c.name;
        EXPECT_EQ(entry.value.inputSlot, c.expectedSlot) << c.name;
        EXPECT_EQ(entry.value.paperProfileIndex, c.expectedProfile) << c.name;
    }
}

TEST_F(PageSizeMediaChecks, DuplexOnRefusedMediaKeepsPrintingAndLaterRowsStillRun)
{
    Put<DtMediaTypeTray2>(PdMediaTypeAuto_Envelope);
    // The automatic tray holds envelopes too, so changing the tray cannot help and the print type
    // has to give way.
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Put<DtDuplex>(PdDuplex_False);
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintDoubleSided, PdPPSInputSlot_Tray2);
    entry.value.staple = PdPPSStaple_1StapleLeft;
    EXPECT_TRUE(CheckPpsMediaDataConstraints(Inputs(), entry, m_running));
    EXPECT_EQ(entry.value.printType, PdPPSPrintType_SameAsBody);
    // Checked after the print type, since one call must repair both: fixing the duplex conflict
    // may not end the run early.
    EXPECT_EQ(entry.value.staple, PdPPSStaple_SameAsBody);

    Put<DtDuplex>(PdDuplex_True);
    // This entry asks for nothing itself but inherits two-sided printing from the job, so only an
    // explicit single-sided type avoids it.
    PdPpsEntry_t followsBody = Entry(PdPPSPrintType_SameAsBody, PdPPSInputSlot_Tray2);
    EXPECT_TRUE(CheckPpsMediaDataConstraints(Inputs(), followsBody, m_running));
    EXPECT_EQ(followsBody.value.printType, PdPPSPrintType_PrintSingleSided);
}

TEST_F(PageSizeMediaChecks, BlockedRepairsChangeNothing)
{
    m_withOptions = true;
    // The punch unit offers 2 holes, so the envelope is the only reason to refuse the punch.
    m_options.Member<DtPunchUnit>().SetVal(PdPunchUnit_ZV_221_2);
    Put<DtMediaTypeTray2>(PdMediaTypeAuto_Envelope);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Plain);
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    entry.value.punch = PdPPSPunch_2Holes;
    entry.value.paperProfileIndex = 5;
    entry.value.media = PdMediaData(PdMediaTypeAuto_Envelope);
    const PdPpsEntry_t before = entry;
    // Each kind blocks one way out: the paper size holds the profile, the slot holds the tray and
    // the punch holds itself. The check must then report false, even though the conflict remains.
    PdPpsRunningKinds_t running{PdCheckPps_PaperSize, PdCheckPps_InputSlot, PdCheckPps_Punch};
    EXPECT_FALSE(CheckPpsMediaDataConstraints(Inputs(), entry, running));
    EXPECT_TRUE(entry.value == before.value);

    // With only the punch held, the entry may move to the automatic tray with its plain paper and
    // keep its 2 holes. The entry can be used again because the blocked call left it unchanged.
    PdPpsRunningKinds_t punchOnly{PdCheckPps_Punch};
    EXPECT_TRUE(CheckPpsMediaDataConstraints(Inputs(), entry, punchOnly));
    EXPECT_EQ(entry.value.inputSlot, PdPPSInputSlot_Auto);
    EXPECT_EQ(entry.value.punch, PdPPSPunch_2Holes);
}

}  // namespace
