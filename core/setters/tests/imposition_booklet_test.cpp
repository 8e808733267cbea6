/*
 * Checks how creep, gutter, imposition quality, booklet splitting and mixed size pull the layout
 * and each other into combinations that can be printed. Each scenario starts from default values,
 * puts a layout and the features in question, and makes a request whose cascade is then read back.
 * Booklet with an N-up count of 1 is the common fallback when a layout cannot carry the requested
 * feature. Features requested together are protected from being undone, except where the creep and
 * its unit limit each other.
 */
#include "tests/support/rule_setters_test_support.h"

namespace {

using ImpositionRulesTest = RuleSetterTest;

// Creep is counted in steps of 10000 per millimetre, so 5 mm is 50000.
constexpr int sc_creep5mm = 50000;
constexpr int sc_creep10mm = 100000;
constexpr int sc_creep20mm = 200000;

}  // namespace

// A creep above 5 mm needs the all-sheets unit, and a per-sheet unit holds at most 5 mm; each
// limit acts also on a feature the cascade fixed, and they settle after one exchange.
TEST_F(ImpositionRulesTest, CreepAndItsUnitLimitEachOtherOnce)
{
    // When a feature is not requested, its value in the row is only a filler. The first row lists
    // a unit, for example, but sends just the creep of 10 mm.
    const struct {
        bool unitFirst;     // in a request of both, the unit's slot comes first
        bool requestUnit;   // else only the creep is requested
        bool requestCreep;  // else only the unit is requested
        PdCreepInputUnit_e unitBefore;
        int creepBefore;
        PdCreepInputUnit_e unit;
        int creep;
        PdCreepInputUnit_e expectedUnit;
        int expectedCreep;
    } cases[] = {
        // Above 5 mm per sheet: the unit becomes all sheets and the creep stays.
        {false, false, true, PdCreepInputUnit_PerSheet, 0, PdCreepInputUnit_PerSheet, sc_creep10mm,
         PdCreepInputUnit_AllSheets, sc_creep10mm},
        // ... also when the unit was requested with it.
        {true, true, true, PdCreepInputUnit_AllSheets, 0, PdCreepInputUnit_PerSheet, sc_creep10mm,
         PdCreepInputUnit_AllSheets, sc_creep10mm},
        // Exactly at the limit: nothing changes.
        {false, false, true, PdCreepInputUnit_PerSheet, 0, PdCreepInputUnit_PerSheet, sc_creep5mm,
         PdCreepInputUnit_PerSheet, sc_creep5mm},
        // Back to per sheet: the creep is cut to 5 mm and the unit stays.
        {false, true, false, PdCreepInputUnit_AllSheets, sc_creep20mm, PdCreepInputUnit_PerSheet, 0,
         PdCreepInputUnit_PerSheet, sc_creep5mm},
        // ... also when the creep was requested with it.
        {false, true, true, PdCreepInputUnit_AllSheets, 0, PdCreepInputUnit_PerSheet, sc_creep20mm,
         PdCreepInputUnit_PerSheet, sc_creep5mm},
        // All sheets hold any creep.
        {false, true, false, PdCreepInputUnit_PerSheet, sc_creep20mm, PdCreepInputUnit_AllSheets, 0,
         PdCreepInputUnit_AllSheets, sc_creep20mm},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        // Creep needs a booklet, so the layout is put in place beforehand; this leaves only the
        // creep and its unit to react.
        Put<DtLayout>(PdLayout_Booklet);
        Put<DtCreepInputUnit>(c.unitBefore);
        Put<DtCreep>(c.creepBefore);
        if (c.requestUnit && c.requestCreep) {
            // The order of the features is part of the template arguments, so each order needs its
            // own call. The order decides which of the two setters' slots comes first.
            if (c.unitFirst)
                RequestTogether<DtCreepInputUnit, DtCreep>(c.unit, c.creep);
            else
                RequestTogether<DtCreep, DtCreepInputUnit>(c.creep, c.unit);
        } else if (c.requestUnit) {
            Request<DtCreepInputUnit>(c.unit);
        } else {
            Request<DtCreep>(c.creep);
        }
        EXPECT_EQ(Get<DtCreepInputUnit>(), c.expectedUnit) << RuleCase(index);
        EXPECT_EQ(Get<DtCreep>(), c.expectedCreep) << RuleCase(index++);
    }
}

TEST_F(ImpositionRulesTest, CreepAndAllSheetsNeedABookletOfSinglePages)
{
    Put<DtLayout>(PdLayout_2in1);
    Put<DtNUpCount>(PdNUpCount_4);
    // This is 1 mm, well below the 5 mm limit, so the unit rule plays no part and only the layout
    // and the N-up count have to move.
    Request<DtCreep>(10000);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_1);

    m_record = PdGetCoreDefaults();
    // Even a binding layout is replaced here. It is kept for a gutter or for mixed size, but the
    // all-sheets unit accepts only a booklet.
    Put<DtLayout>(PdLayout_AdhBinding);
    Put<DtNUpCount>(PdNUpCount_2);
    Request<DtCreepInputUnit>(PdCreepInputUnit_AllSheets);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_1);
}

// Only the test against 0 matters: a negative gutter acts like a positive one.
TEST_F(ImpositionRulesTest, AGutterMovesLayoutsThatCannotCarryItToBooklet)
{
    const struct {
        PdLayout_e layout;
        PdImposQuality_e quality;
        int gutter;
        PdLayout_e expected;
    } cases[] = {
        {PdLayout_2in1, PdImposQuality_Normal, 50000, PdLayout_Booklet},
        {PdLayout_2in1, PdImposQuality_High, 50000, PdLayout_2in1},
        {PdLayout_2Repeat, PdImposQuality_Normal, 50000, PdLayout_2Repeat},
        {PdLayout_2in1, PdImposQuality_Normal, -50000, PdLayout_Booklet},
        {PdLayout_None, PdImposQuality_Normal, -50000, PdLayout_Booklet},
        {PdLayout_4Repeat, PdImposQuality_Normal, 50000, PdLayout_Booklet},
        {PdLayout_4in1Vertical, PdImposQuality_High, 50000, PdLayout_Booklet},
        {PdLayout_CutInTwo, PdImposQuality_Normal, 50000, PdLayout_CutInTwo},
        {PdLayout_AdhBinding, PdImposQuality_Normal, 50000, PdLayout_AdhBinding},
        {PdLayout_2in1, PdImposQuality_Normal, 0, PdLayout_2in1},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtLayout>(c.layout);
        Put<DtImposQuality>(c.quality);
        Request<DtGutter>(c.gutter);
        EXPECT_EQ(Get<DtLayout>(), c.expected) << RuleCase(index++);
    }
}

TEST_F(ImpositionRulesTest, AGutterResetsTheNUpCount)
{
    // A booklet can carry the gutter, so the layout stays out of the way and the reset of the N-up
    // count from 4 to 1 is seen alone.
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtNUpCount>(PdNUpCount_4);
    Request<DtGutter>(-20000);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_1);
}

TEST_F(ImpositionRulesTest, HighQualityMovesPlainLayoutsToBookletAndKeepsTheOthers)
{
    const struct {
        PdLayout_e layout;
        PdLayout_e expected;
    } cases[] = {
        {PdLayout_None, PdLayout_Booklet},
        {PdLayout_4in1Horizontal, PdLayout_Booklet},
        {PdLayout_8Repeat, PdLayout_Booklet},
        {PdLayout_2in1, PdLayout_2in1},
        {PdLayout_AdhBinding, PdLayout_AdhBinding},
        {PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseTop},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtLayout>(c.layout);
        Request<DtImposQuality>(PdImposQuality_High);
        EXPECT_EQ(Get<DtLayout>(), c.expected) << RuleCase(index++);
    }
}

TEST_F(ImpositionRulesTest, NormalQualityClearsTheGutterOfA2in1)
{
    Put<DtLayout>(PdLayout_2in1);
    // Put directly into the record, this gutter does not run the gutter rule, so the 2in1 is still
    // there when the quality is requested. The gutter then yields and not the layout.
    Put<DtGutter>(30000);
    Request<DtImposQuality>(PdImposQuality_Normal);
    EXPECT_EQ(Get<DtGutter>(), 0);

    m_record = PdGetCoreDefaults();
    // The same gutter and the same request with a repeat layout: nothing is cleared, so the rule
    // is tied to the 2in1.
    Put<DtLayout>(PdLayout_2Repeat);
    Put<DtGutter>(30000);
    Request<DtImposQuality>(PdImposQuality_Normal);
    EXPECT_EQ(Get<DtGutter>(), 30000);
}

// The document page fills the sheet: no room for full bleed, except in the plug-in mode.
TEST_F(ImpositionRulesTest, FullBleedThatDoesNotFitTheSheetIsDropped)
{
    Put<DtFullBleed>(PdFullBleed_True);
    Request<DtImposQuality>(PdImposQuality_Normal);
    EXPECT_EQ(Get<DtFullBleed>(), PdFullBleed_False);

    m_record = PdGetCoreDefaults();
    Put<DtFullBleed>(PdFullBleed_True);
    // Same starting values and same request as above; only the constraints mode differs, and it
    // alone keeps full bleed.
    Request<DtImposQuality>(PdImposQuality_Normal, PdConstraintsMode_Plix);
    EXPECT_EQ(Get<DtFullBleed>(), PdFullBleed_True);
}

TEST_F(ImpositionRulesTest, QualityEndsWithThePageSpecificCheck)
{
    // Set up before the request, because the names read afterwards are those of the checks that
    // ran during it.
    const auto checks = RunningSetterChecks::For<DtImposQuality>(m_record);
    Request<DtImposQuality>(PdImposQuality_Normal);
    // Comparing the whole list also proves that no other check ran and that this one ran once.
    EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
}

TEST_F(ImpositionRulesTest, SplittingPagesTurnSplittingOnWhichNeedsABookletOfSinglePages)
{
    Put<DtLayout>(PdLayout_2in1);
    Put<DtNUpCount>(PdNUpCount_4);
    // The request runs through a chain: a page count of 20 turns splitting on, and splitting then
    // needs a booklet with an N-up count of 1. The requested count itself is untouched.
    Request<DtBookletSplittingPages>(20);
    EXPECT_EQ(Get<DtBookletSplittingPages>(), 20);
    EXPECT_EQ(Get<DtBookletSplitting>(), PdBookletSplitting_True);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
    EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_1);
}

TEST_F(ImpositionRulesTest, SplittingOffResetsThePageCount)
{
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtBookletSplitting>(PdBookletSplitting_True);
    Put<DtBookletSplittingPages>(20);
    // With splitting off, the count of 20 has no use and goes back to 1, not to 0.
    Request<DtBookletSplitting>(PdBookletSplitting_False);
    EXPECT_EQ(Get<DtBookletSplittingPages>(), 1);
}

TEST_F(ImpositionRulesTest, SplittingOnDropsWhatItCannotBeCombinedWith)
{
    // The layout already suits splitting, so the checks below isolate the features that splitting
    // excludes and confirm that the booklet is not disturbed.
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtMixedSize>(PdMixedSize_True);
    Put<DtBookletBlankInsertion>(PdBookletBlankInsertion_True);
    Put<DtOutputMethod>(PdOutputMethod_SaveInUBAndP);
    Request<DtBookletSplitting>(PdBookletSplitting_True);
    EXPECT_EQ(Get<DtMixedSize>(), PdMixedSize_False);
    EXPECT_EQ(Get<DtBookletBlankInsertion>(), PdBookletBlankInsertion_False);
    EXPECT_EQ(Get<DtOutputMethod>(), PdOutputMethod_Print);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
}

TEST_F(ImpositionRulesTest, MixedSizeKeepsBoundLayoutsAndDropsTargetSizeAndSplitting)
{
    const struct {
        PdLayout_e layout;
        // An int and not the enumeration, so that the row with 28 can hold a value past the last
        // choice.
        int target;
        PdLayout_e expectedLayout;
    } cases[] = {
        {PdLayout_AdhBinding, PdTargetPaperSize_A4, PdLayout_AdhBinding},
        {PdLayout_2in1, PdTargetPaperSize_PaperProfile, PdLayout_Booklet},
        {PdLayout_Booklet, 28, PdLayout_Booklet},  // one past the last choice counts as a size too
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtLayout>(c.layout);
        Put<DtTargetPaperSize>(c.target);
        Put<DtNUpCount>(PdNUpCount_2);
        // The conflict of the test above from the other side: mixed size is now the requested
        // feature, so splitting is the one to be switched off.
        Put<DtBookletSplitting>(PdBookletSplitting_True);
        Put<DtBookletBlankInsertion>(PdBookletBlankInsertion_True);
        Request<DtMixedSize>(PdMixedSize_True);
        EXPECT_EQ(Get<DtLayout>(), c.expectedLayout) << RuleCase(index);
        EXPECT_EQ(Get<DtTargetPaperSize>(), PdTargetPaperSize_Auto) << RuleCase(index);
        EXPECT_EQ(Get<DtNUpCount>(), PdNUpCount_1) << RuleCase(index);
        EXPECT_EQ(Get<DtBookletSplitting>(), PdBookletSplitting_False) << RuleCase(index);
        EXPECT_EQ(Get<DtBookletBlankInsertion>(), PdBookletBlankInsertion_False) << RuleCase(index++);
    }
}

TEST_F(ImpositionRulesTest, RequestedFeaturesAreNotUndone)
{
    Put<DtImposQuality>(PdImposQuality_Normal);
    // The gutter table shows that a 2in1 at Normal quality moves to a booklet for a gutter of
    // 50000. Here the layout is requested in the same change, and that is enough to keep it.
    RequestTogether<DtGutter, DtLayout>(50000, PdLayout_2in1);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_2in1);

    m_record = PdGetCoreDefaults();
    // Mixed size on its own resets a target of A4 to Auto, as the table above shows; requesting
    // the target with it prevents that.
    RequestTogether<DtMixedSize, DtTargetPaperSize>(PdMixedSize_True, PdTargetPaperSize_A4);
    EXPECT_EQ(Get<DtTargetPaperSize>(), PdTargetPaperSize_A4);
}
