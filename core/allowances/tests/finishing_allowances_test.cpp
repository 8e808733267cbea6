/*
 * Checks which finishing choices the installed options and the binding side leave open. The
 * allowed tests answer for one feature, and the constrained lists collect the choices to forbid.
 * Null options mean that the equipment is unknown and forbid nothing, whereas an empty options
 * record means that nothing is installed.
 */
#include "core/allowances/finishing_allowances.h"

#include <gtest/gtest.h>

TEST(FinishingAllowances, PunchAndStapleNeedAUnitOnlyWhenOptionsAreKnown)
{
    EXPECT_TRUE(PdIsPunchAllowed(nullptr));
    EXPECT_TRUE(PdIsStapleAllowed(nullptr));
    PdInstallableOptions options;
    EXPECT_FALSE(PdIsPunchAllowed(&options));
    EXPECT_FALSE(PdIsStapleAllowed(&options));
    options.Member<DtStapler>().SetVal(1);
    options.Member<DtPunchUnit>().SetVal(1);
    EXPECT_TRUE(PdIsPunchAllowed(&options));
    EXPECT_TRUE(PdIsStapleAllowed(&options));
}

TEST(FinishingAllowances, PageSpecificListsAppendWhatTheOptionsLack)
{
    PdInstallableOptions options;
    // Starts with an entry to show that the function adds to the caller's list and keeps what is
    // there.
    std::list<PdPPSPunch_e> punches = {PdPPSPunch_None};
    PdGetInstallableOptionsConstrainedPunch(options, punches);
    EXPECT_EQ(punches, (std::list<PdPPSPunch_e>{PdPPSPunch_None, PdPPSPunch_2Holes, PdPPSPunch_3Holes,
                                                 PdPPSPunch_4Holes, PdPPSPunch_GBCStreampunch,
                                                 PdPPSPunch_GBCDoubleStreampunch}));

    PdCoreData record;
    record.Member<DtBinding>().SetVal(PdBinding_Top);
    std::list<PdPPSStaple_e> staples;
    PdGetInstallableOptionsConstrainedStaple(options, record, staples);
    // 1Staple is expected twice, because the option and binding exclusions are joined without
    // removing duplicates. Code that reads the list must cope with repeated entries.
    EXPECT_EQ(staples, (std::list<PdPPSStaple_e>{PdPPSStaple_1Staple, PdPPSStaple_1StapleLeft,
                                                  PdPPSStaple_1StapleRight, PdPPSStaple_2StaplesNormal,
                                                  PdPPSStaple_2StaplesWide, PdPPSStaple_2StaplesNarrow,
                                                  PdPPSStaple_1Staple}));

    // With a stapler only the binding side's exclusions remain.
    options.Member<DtStapler>().SetVal(1);
    record.Member<DtBinding>().SetVal(PdBinding_Left);
    // Emptied so that entries from the first call cannot count in the second comparison.
    staples.clear();
    PdGetInstallableOptionsConstrainedStaple(options, record, staples);
    EXPECT_EQ(staples, (std::list<PdPPSStaple_e>{PdPPSStaple_1StapleLeft, PdPPSStaple_1StapleRight}));
}

TEST(FinishingAllowances, CoversAllowOnlyBypassAndSquareCut)
{
    EXPECT_TRUE(PdIsTrimUnitForCoverAllowed(PdTrimmingMode_Bypass));
    EXPECT_TRUE(PdIsTrimUnitForCoverAllowed(PdTrimmingMode_SquareCut));
    EXPECT_FALSE(PdIsTrimUnitForCoverAllowed(PdTrimmingMode_CutInTwo));
    EXPECT_FALSE(PdIsTrimUnitForCoverAllowed(PdTrimmingMode_CardCutting));
}
