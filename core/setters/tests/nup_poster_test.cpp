#include <cstring>

#include "core/defaults/locale_defaults.h"
#include "core/paper/final_page_size.h"
#include "tests/support/rule_setters_test_support.h"

namespace {

using NUpRulesTest = RuleSetterTest;
using PosterRulesTest = RuleSetterTest;

// Every feature the n-up steps 1 to 14 switch off, switched on, around a booklet.
void PutEverythingNUpExcludes(PdCoreData& record, PdLayout_e layout)
{
    record.Member<DtLayout>().SetVal(layout);
    record.Member<DtBookletSplitting>().SetVal(PdBookletSplitting_True);
    record.Member<DtMixedSize>().SetVal(PdMixedSize_True);
    record.Member<DtCollate>().SetVal(PdCollate_Group);
    record.Member<DtCutMarks>().SetVal(PdCutMarks_Corner);
    record.Member<DtCutMarkScope>().SetVal(PdCutMarkScope_PerPage);
    record.Member<DtTrimLine>().SetVal(PdTrimLine_BrokenLine);
    record.Member<DtImposQuality>().SetVal(PdImposQuality_High);
    record.Member<DtBookletBlankInsertion>().SetVal(PdBookletBlankInsertion_True);
    record.Member<DtFullBleed>().SetVal(PdFullBleed_True);
    record.Member<DtScaleToFit>().SetVal(PdScaleToFit_True);
    record.Member<DtGutter>().SetVal(20000);
    record.Member<DtCreep>().SetVal(20000);
    record.Member<DtCreepInputUnit>().SetVal(PdCreepInputUnit_AllSheets);
    record.Member<DtPrintPosition>().SetVal(PdPrintPosition_Right);
    record.Member<DtZoom>().SetVal(150);
}

// Every feature a poster excludes, switched on.
void PutEverythingPosterExcludes(PdCoreData& record)
{
    record.Member<DtLayout>().SetVal(PdLayout_CutInTwo);
    record.Member<DtDivideOutput>().SetVal(PdDivideOutput_True);
    record.Member<DtFold>().SetVal(PdFold_MultiCenterFold);
    record.Member<DtSquareFold>().SetVal(PdSquareFold_True);
    record.Member<DtCollate>().SetVal(PdCollate_Group);
    record.Member<DtPIFrontCoverTray>().SetVal(PdPIFrontCoverTray_PITray2);
    record.Member<DtFrontCoverTray>().SetVal(PdFrontCoverTray_MBT);
    record.Member<DtBackCoverTray>().SetVal(PdBackCoverTray_Tray1);
    record.Member<DtPIBackCoverTray>().SetVal(PdPIBackCoverTray_PITray1);
    record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_3In1);
    record.Member<DtChapterMode>().SetVal(PdChapterMode_True);
    record.Member<DtCutMarks>().SetVal(PdCutMarks_CornerCenter);
}

std::string UsMeasurement()
{
    return "U.S.";
}

std::string MetricMeasurement()
{
    return "Metric";
}

}  // namespace

TEST_F(NUpRulesTest, SeveralPagesPerSheetDropAPlainLayoutUnlessItWasRequestedToo)
{
    Put<DtLayout>(PdLayout_2in1);
    Request<DtNUpCount>(PdNUpCount_4);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);

    m_record = PdGetCoreDefaults();
    RequestTogether<DtNUpCount, DtLayout>(PdNUpCount_4, PdLayout_2in1);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_2in1);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_4);
}

TEST_F(NUpRulesTest, SeveralPagesPerSheetSwitchOffWhatTheyExclude)
{
    PutEverythingNUpExcludes(m_record, PdLayout_None);
    Request<DtNUpCount>(PdNUpCount_9Reverse);
    EXPECT_EQ(Get<DtBookletSplitting>(), PdBookletSplitting_False);
    EXPECT_EQ(Get<DtMixedSize>(), PdMixedSize_False);
    EXPECT_EQ(Get<DtCollate>(), PdCollate_Sort);
    EXPECT_EQ(Get<DtCutMarkScope>(), PdCutMarkScope_PerSheet);
    EXPECT_EQ(Get<DtTrimLine>(), PdTrimLine_Off);
    EXPECT_EQ(Get<DtImposQuality>(), PdImposQuality_Normal);
    EXPECT_EQ(Get<DtBookletBlankInsertion>(), PdBookletBlankInsertion_False);
    EXPECT_EQ(Get<DtGutter>(), 0);
    EXPECT_EQ(Get<DtCreep>(), 0);
    EXPECT_EQ(Get<DtCreepInputUnit>(), PdCreepInputUnit_PerSheet);
    EXPECT_EQ(Get<DtPrintPosition>(), PdPrintPosition_Middle);
    // Full bleed, scaling and zoom are dropped only for a booklet.
    EXPECT_EQ(Get<DtScaleToFit>(), PdScaleToFit_True);
    EXPECT_EQ(Get<DtZoom>(), 150);
}

TEST_F(NUpRulesTest, CutMarkScopeMovesOnlyWithCutMarks)
{
    Put<DtCutMarks>(PdCutMarks_Off);
    Put<DtCutMarkScope>(PdCutMarkScope_PerPage);
    Request<DtNUpCount>(PdNUpCount_2);
    EXPECT_EQ(Get<DtCutMarkScope>(), PdCutMarkScope_PerPage);
}

TEST_F(NUpRulesTest, TwoPagesPerSheetKeepABookletAndFitItsBinding)
{
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtFullBleed>(PdFullBleed_True);
    Put<DtScaleToFit>(PdScaleToFit_True);
    Put<DtZoom>(150);
    Put<DtOrientation>(PdOrientation_Port);
    Put<DtBinding>(PdBinding_Left);
    Request<DtNUpCount>(PdNUpCount_2);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtFullBleed>(), PdFullBleed_False);
    EXPECT_EQ(Get<DtScaleToFit>(), PdScaleToFit_False);
    EXPECT_EQ(Get<DtZoom>(), 100);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Top);
}

TEST_F(NUpRulesTest, BindingFollowsTheOrientationOfBoundLayouts)
{
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nUp;
        PdOrientation_e orientation;
        PdBinding_e binding;
        bool turns;
    } cases[] = {
        {PdLayout_Booklet, PdNUpCount_4, PdOrientation_Port, PdBinding_Top, true},
        {PdLayout_Booklet, PdNUpCount_4, PdOrientation_Port, PdBinding_Left, false},
        {PdLayout_Booklet, PdNUpCount_8Reverse, PdOrientation_Land, PdBinding_Top, true},
        {PdLayout_Booklet, PdNUpCount_8Reverse, PdOrientation_Land, PdBinding_Right, false},
        {PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Right, true},
        {PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtLayout>(c.layout);
        Put<DtOrientation>(c.orientation);
        Put<DtBinding>(c.binding);
        const PdBinding_e other = PdGetBestOtherBindingSide(c.binding, PdStaple_None, c.nUp, c.layout);
        Request<DtNUpCount>(c.nUp);
        EXPECT_EQ(Get<DtBinding>(), c.turns ? other : c.binding) << RuleCase(index++);
    }
}

// One page per sheet leaves steps 1 to 14 alone; the binding step and the end checks still run.
TEST_F(NUpRulesTest, OnePagePerSheetChangesNoneOfTheExclusions)
{
    PutEverythingNUpExcludes(m_record, PdLayout_Booklet);
    Put<DtNUpCount>(PdNUpCount_4);
    PdCoreData expected = m_record;
    expected.Member<DtNUpCount>().SetVal(PdNUpCount_1);
    const auto checks = RunningSetterChecks::For<DtNUpCount>(m_record);
    Request<DtNUpCount>(PdNUpCount_1);
    EXPECT_EQ(0, std::memcmp(expected.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    EXPECT_EQ(checks.Names(), (std::vector<std::string>{"CheckPageSizeConstraints", "CheckPpsConstraints"}));
}

// With a main paper profile the feed is fixed, so the binding turns to the edge the feed allows.
TEST_F(NUpRulesTest, AgainstTheFeedTheBindingMovesOnlyWithAMainPaperProfile)
{
    Put<DtPunch>(PdPunch_2Holes);
    Put<DtFeedDir>(PdFeedDir_LongEdge);
    Put<DtOrientation>(PdOrientation_Port);
    Put<DtBinding>(PdBinding_Top);
    const PdFinalPageSize sheet = PdGetFinalPageSize(m_record);
    ASSERT_EQ(sheet.feedDirection, PdFeedDir_LongEdge);
    ASSERT_EQ(sheet.orientation, PdOrientation_Port);
    Request<DtNUpCount>(PdNUpCount_1);
    EXPECT_EQ(Get<DtFeedDir>(), PdFeedDir_Auto);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Top);
}

TEST_F(PosterRulesTest, WithoutDeviceDataAPosterIsStoredAlone)
{
    PutEverythingPosterExcludes(m_record);
    Put<DtHorizontalOverlap>(10000);
    Put<DtVerticalOverlap>(10000);
    Put<DtDuplex>(PdDuplex_True);
    Put<DtPageRange>(PdPageRange_FromTo);
    PdCoreData expected = m_record;
    expected.Member<DtPosterPrint>().SetVal(PdPosterPrint_Central);
    const auto checks = RunningSetterChecks::For<DtPosterPrint>(m_record);
    Request<DtPosterPrint>(PdPosterPrint_Central);
    EXPECT_EQ(0, std::memcmp(expected.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    EXPECT_TRUE(checks.Names().empty());
}

TEST_F(PosterRulesTest, InThePlugInModesAPosterSwitchesOffWhatItExcludes)
{
    for (const PdConstraintsMode_e mode : {PdConstraintsMode_Plix, PdConstraintsMode_Extended}) {
        m_record = PdGetCoreDefaults();
        PutEverythingPosterExcludes(m_record);
        Put<DtDuplex>(PdDuplex_True);
        Put<DtPageRange>(PdPageRange_FromTo);
        Put<DtTargetPaperSize>(PdTargetPaperSize_A3);
        const auto checks = RunningSetterChecks::For<DtPosterPrint>(m_record);
        Request<DtPosterPrint>(PdPosterPrint_Divided, mode);
        EXPECT_EQ(Get<DtLayout>(), PdLayout_None) << mode;
        EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_False) << mode;
        EXPECT_EQ(Get<DtFold>(), PdFold_None) << mode;
        EXPECT_EQ(Get<DtSquareFold>(), PdSquareFold_False) << mode;
        EXPECT_EQ(Get<DtCollate>(), PdCollate_Sort) << mode;
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None) << mode;
        EXPECT_EQ(Get<DtFrontCoverTray>(), PdFrontCoverTray_None) << mode;
        EXPECT_EQ(Get<DtBackCoverTray>(), PdBackCoverTray_None) << mode;
        EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None) << mode;
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None) << mode;
        EXPECT_EQ(Get<DtChapterMode>(), PdChapterMode_False) << mode;
        EXPECT_EQ(Get<DtCutMarks>(), PdCutMarks_Off) << mode;
        EXPECT_EQ(Get<DtPageRange>(), PdPageRange_All) << mode;
        EXPECT_EQ(Get<DtTargetPaperSize>(), PdTargetPaperSize_A3) << mode;
        EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"}) << mode;
    }
}

TEST_F(PosterRulesTest, APosterKeepsTheOverlapsItsModeUses)
{
    const struct {
        PdPosterPrint_e poster;
        long long horizontal;
        long long vertical;
    } cases[] = {
        {PdPosterPrint_CentralDivided, 10000, 0},
        {PdPosterPrint_Divided, 10000, 20000},
        {PdPosterPrint_Partial, 0, 0},
        {PdPosterPrint_Central, 0, 0},
        {PdPosterPrint_Off, 0, 0},
    };
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtHorizontalOverlap>(10000);
        Put<DtVerticalOverlap>(20000);
        Request<DtPosterPrint>(c.poster, PdConstraintsMode_Plix);
        EXPECT_EQ(Get<DtHorizontalOverlap>(), c.horizontal) << c.poster;
        EXPECT_EQ(Get<DtVerticalOverlap>(), c.vertical) << c.poster;
        EXPECT_EQ(Get<DtPosterPrint>(), c.poster) << c.poster;
    }
}

// In every mode a vertical overlap belongs to Divided alone, a horizontal one also to
// CentralDivided; an overlap of 0 changes nothing.
TEST_F(PosterRulesTest, AnOverlapSwitchesToTheDividedPoster)
{
    const struct {
        bool vertical;
        unsigned int overlap;
        PdPosterPrint_e before;
        PdPosterPrint_e expected;
    } cases[] = {
        {false, 10000, PdPosterPrint_CentralDivided, PdPosterPrint_CentralDivided},
        {true, 10000, PdPosterPrint_CentralDivided, PdPosterPrint_Divided},
        {false, 10000, PdPosterPrint_Off, PdPosterPrint_Divided},
        {true, 10000, PdPosterPrint_Partial, PdPosterPrint_Divided},
        {false, 10000, PdPosterPrint_Central, PdPosterPrint_Divided},
        {false, 0, PdPosterPrint_Off, PdPosterPrint_Off},
        {true, 0, PdPosterPrint_Central, PdPosterPrint_Central},
    };
    int index = 0;
    for (const PdConstraintsMode_e mode : {PdConstraintsMode_Normal, PdConstraintsMode_Plix}) {
        for (const auto& c : cases) {
            m_record = PdGetCoreDefaults();
            Put<DtPosterPrint>(c.before);
            if (c.vertical)
                Request<DtVerticalOverlap>(c.overlap, mode);
            else
                Request<DtHorizontalOverlap>(c.overlap, mode);
            EXPECT_EQ(Get<DtPosterPrint>(), c.expected) << RuleCase(index);
            // The divided poster keeps the overlap that brought it.
            EXPECT_EQ(c.vertical ? Get<DtVerticalOverlap>() : Get<DtHorizontalOverlap>(), c.overlap)
                << RuleCase(index++);
        }
    }
}

TEST_F(PosterRulesTest, ARequestedOverlapStaysWithARequestedPoster)
{
    RequestTogether<DtVerticalOverlap, DtPosterPrint>(10000u, PdPosterPrint_Central);
    EXPECT_EQ(Get<DtPosterPrint>(), PdPosterPrint_Central);
    EXPECT_EQ(Get<DtVerticalOverlap>(), 10000);
}

TEST_F(PosterRulesTest, WhatWasRequestedWithThePosterStays)
{
    Put<DtVerticalOverlap>(10000);
    RequestTogetherIn<DtPosterPrint, DtLayout, DtTargetPaperSize, DtVerticalOverlap>(
        PdConstraintsMode_Plix, PdPosterPrint_Central, PdLayout_Booklet, PdTargetPaperSize_Auto, 10000u);
    EXPECT_EQ(Get<DtPosterPrint>(), PdPosterPrint_Central);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtTargetPaperSize>(), PdTargetPaperSize_Auto);
    EXPECT_EQ(Get<DtVerticalOverlap>(), 10000);
}

// The locale's default page size is decided once per process: the Letter case runs in the process
// pinned to U.S. units, the A4 case in the main (metric) one; a test finding it already decided
// otherwise cannot show its case.
TEST(PosterTargetTest, WithoutATargetAPosterTakesLetterInInchLocales)
{
    PdSetMeasurementSystemProvider(&UsMeasurement);
    if (PdGetDefaultPageSize() != PdPageSize_Letter)
        GTEST_SKIP() << "the default page size was decided earlier in this process";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_Auto);
    DeviceLists lists;
    const VexaPrinterData view = lists.View(PdConstraintsMode_Plix);
    PdConstrainedSet<DtPosterPrint>(record, PdPosterPrint_Partial, nullptr, nullptr, PdConstrainedSetFlags_None,
                                    &view);
    EXPECT_EQ(record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_Letter);
}

TEST(PosterTargetTest, WithoutATargetAPosterTakesA4InMetricLocales)
{
    PdSetMeasurementSystemProvider(&MetricMeasurement);
    if (PdGetDefaultPageSize() != PdPageSize_A4)
        GTEST_SKIP() << "the default page size was decided earlier in this process";
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_Auto);
    DeviceLists lists;
    const VexaPrinterData view = lists.View(PdConstraintsMode_Plix);
    PdConstrainedSet<DtPosterPrint>(record, PdPosterPrint_Partial, nullptr, nullptr, PdConstrainedSetFlags_None,
                                    &view);
    EXPECT_EQ(record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A4);

    // Without device data the target stays.
    record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_Auto);
    PdConstrainedSet<DtPosterPrint>(record, PdPosterPrint_Central, nullptr, nullptr, PdConstrainedSetFlags_None,
                                    nullptr);
    EXPECT_EQ(record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_Auto);
}
