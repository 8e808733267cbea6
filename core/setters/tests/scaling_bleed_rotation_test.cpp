/*
 * Checks what a request for scaling, full bleed, postcard bleed, rotation or booklet blank
 * insertion does to the other settings in a print record. Most tests are tables: a row writes a
 * conflicting value straight into a default record, the feature is requested through
 * PdConstrainedSet, and the row then says what the record must hold. The off tests compare the
 * whole record image byte by byte, so a change to a setting that no row names also fails. Where
 * the record alone cannot show the behaviour, the tests read the calls kept by SeamRecorder.
 */
#include <algorithm>
#include <cstring>
#include <functional>
#include <list>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

using TraitList = std::list<PdDataTraitReference>;

// One exclusion: with `before` in the record, requesting the feature on leaves `after` true.
struct ExclusionCase {
    const char* name;
    std::function<void(PdCoreData&)> before;
    // May be left empty in rows for ExpectOffChangesNothing, which does not call it.
    // ExpectExclusions calls it for each row, and an empty std::function would throw there.
    std::function<bool(const PdCoreData&)> after;
};

// Takes a plain unsigned int so that enumerators and numbers such as a zoom of 150 share one row
// type. The value is captured by copy, so the returned function stays valid after this call ends.
template <class Dt>
std::function<void(PdCoreData&)> Put(unsigned int value)
{
    return [value](PdCoreData& record) { record.Member<Dt>().SetVal(static_cast<typename Dt::ConstMember_t>(value)); };
}

// Serves both kinds of row: with another value than the one put it checks that the setting gave
// way, with the same value that it was kept.
template <class Dt>
std::function<bool(const PdCoreData&)> Holds(unsigned int value)
{
    return [value](const PdCoreData& record) { return record.Member<Dt>().Val() == value; };
}

// A booklet printing four pages per side.
void PutFourUpBooklet(PdCoreData& record)
{
    record.Member<DtLayout>().SetVal(PdLayout_Booklet);
    record.Member<DtNUpCount>().SetVal(PdNUpCount_4);
}

// Both halves matter: the count must fall from 4 to 1 while the booklet stays, so a rule that
// dropped the booklet instead would fail.
bool IsOneUpBooklet(const PdCoreData& record)
{
    return record.Member<DtLayout>().Val() == PdLayout_Booklet && record.Member<DtNUpCount>().Val() == PdNUpCount_1;
}

// Googletest builds a new fixture for each test, so m_record starts at the defaults and m_changed
// starts empty. Within a test the same m_record is reused, and the two Expect helpers reset it
// themselves.
class ScalingBleedRotationRulesTest : public ::testing::Test {
protected:
    // Sends one feature through the rules against m_record, so the starting values must be in
    // place before the call. Dt cannot be deduced from its nested type and has to be named by the
    // caller. The view stays null except where the result depends on the constraints mode.
    template <class Dt>
    void Request(typename Dt::ConstMember_t value, const VexaPrinterData* view = nullptr)
    {
        PdConstrainedSet<Dt>(m_record, value, &m_changed, nullptr, PdConstrainedSetFlags_None, view);
    }

    // Each case on a fresh default record: the request moves the excluded value away.
    template <class Dt>
    void ExpectExclusions(typename Dt::ConstMember_t on, std::initializer_list<ExclusionCase> cases)
    {
        for (const ExclusionCase& c : cases) {
            // The reset is inside the loop so that a row cannot pass or fail because of what an
            // earlier row's request left behind.
            m_record = PdGetCoreDefaults();
            c.before(m_record);
            Request<Dt>(on);
            // The rows share this one assertion, so the feature and row names are what tell a
            // failing case apart.
            EXPECT_TRUE(c.after(m_record)) << Dt::GetFeatureName() << ": " << c.name;
        }
    }

    // Requesting the feature's off value with every case's values in place changes nothing else.
    template <class Dt>
    void ExpectOffChangesNothing(typename Dt::ConstMember_t off, std::initializer_list<ExclusionCase> cases)
    {
        // The reset is outside the loop here: the values of the rows pile up in one record and are
        // tested by a single request. Two rows writing the same setting would leave just the later
        // value under test.
        m_record = PdGetCoreDefaults();
        for (const ExclusionCase& c : cases)
            c.before(m_record);
        PdCoreData before = m_record;
        // The requested setting is the one difference allowed, so it is written into the expected
        // copy before the images are compared.
        before.Member<Dt>().SetVal(off);
        Request<Dt>(off);
        EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData))) << Dt::GetFeatureName();
    }

    PdCoreData m_record{PdGetCoreDefaults()};
    TraitList m_changed;
    DeviceLists m_lists;
};

}  // namespace

// Three rows mark where the rule stops: four-up without a booklet, a 2in1 layout and a zoom of 150
// must all survive. In a booklet, four-up falls to one-up and the booklet itself stays.
TEST_F(ScalingBleedRotationRulesTest, ScaleToFitExcludesWhatScalingCannotFollow)
{
    ExpectExclusions<DtScaleToFit>(
        PdScaleToFit_True,
        {
            {"full bleed", Put<DtFullBleed>(PdFullBleed_True), Holds<DtFullBleed>(PdFullBleed_False)},
            {"n-up in a booklet", &PutFourUpBooklet, &IsOneUpBooklet},
            {"n-up outside a booklet", Put<DtNUpCount>(PdNUpCount_4), Holds<DtNUpCount>(PdNUpCount_4)},
            {"cut in two", Put<DtLayout>(PdLayout_CutInTwo), Holds<DtLayout>(PdLayout_None)},
            {"another layout", Put<DtLayout>(PdLayout_2in1), Holds<DtLayout>(PdLayout_2in1)},
            {"trim line", Put<DtTrimLine>(PdTrimLine_BrokenLine), Holds<DtTrimLine>(PdTrimLine_Off)},
            {"perfect binding", Put<DtPerfectBindMode>(PdPerfectBindMode_3In1),
             Holds<DtPerfectBindMode>(PdPerfectBindMode_None)},
            {"zoom", Put<DtZoom>(150), Holds<DtZoom>(150)},
        });
}

// Both values put here are ones that turning scale to fit on would remove, so their survival shows
// that the exclusions depend on the requested value.
TEST_F(ScalingBleedRotationRulesTest, ScaleToFitOffChangesNothing)
{
    ExpectOffChangesNothing<DtScaleToFit>(PdScaleToFit_False, {{"cut in two", Put<DtLayout>(PdLayout_CutInTwo), {}},
                                                               {"full bleed", Put<DtFullBleed>(PdFullBleed_True), {}}});
}

// A zoom of 150 leaves scale to fit on, just as scale to fit leaves the zoom at 150 in its own
// test. Full bleed is not in this table because its outcome also depends on the target size and
// the mode, which the next test varies.
TEST_F(ScalingBleedRotationRulesTest, AZoomOtherThan100ExcludesWhatScalingCannotFollow)
{
    ExpectExclusions<DtZoom>(
        150, {
                 {"n-up in a booklet", &PutFourUpBooklet, &IsOneUpBooklet},
                 {"cut in two", Put<DtLayout>(PdLayout_CutInTwo), Holds<DtLayout>(PdLayout_None)},
                 {"trim line", Put<DtTrimLine>(PdTrimLine_SolidLine), Holds<DtTrimLine>(PdTrimLine_Off)},
                 {"perfect binding", Put<DtPerfectBindMode>(PdPerfectBindMode_Blank),
                  Holds<DtPerfectBindMode>(PdPerfectBindMode_None)},
                 {"scale to fit", Put<DtScaleToFit>(PdScaleToFit_True), Holds<DtScaleToFit>(PdScaleToFit_True)},
             });
    // 100 plays the part of the off value for zoom: the trim line and the four-up booklet, both
    // given up at 150, stay as they are.
    ExpectOffChangesNothing<DtZoom>(100, {{"trim line", Put<DtTrimLine>(PdTrimLine_SolidLine), {}},
                                          {"n-up in a booklet", &PutFourUpBooklet, {}}});
}

// An A4 page on SRA4 leaves room for the bleed margin; enlarged by half it does not.
TEST_F(ScalingBleedRotationRulesTest, AZoomFullBleedCannotFollowEndsFullBleed)
{
    // At 150 an A4 page of 210 by 297 mm grows to 315 by 445.5 mm, more than an SRA4 sheet of 225
    // by 320 mm, so the bleed ends. The third row differs from the second in its mode alone and
    // keeps the bleed. In the last row page and target are the same size, which leaves no margin
    // even at 100.
    const struct {
        unsigned short zoom;
        PdConstraintsMode_e mode;
        unsigned char target;
        unsigned char expectedFullBleed;
    } cases[] = {
        {100, PdConstraintsMode_Normal, PdTargetPaperSize_SRA4, PdFullBleed_True},
        {150, PdConstraintsMode_Normal, PdTargetPaperSize_SRA4, PdFullBleed_False},
        {150, PdConstraintsMode_Plix, PdTargetPaperSize_SRA4, PdFullBleed_True},
        {100, PdConstraintsMode_Normal, PdTargetPaperSize_A4, PdFullBleed_False},  // whatever the zoom
    };
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        // These settings are written directly, so the zoom is the one value that goes through
        // PdConstrainedSet.
        m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtImposQuality>().SetVal(PdImposQuality_Normal);
        m_record.Member<DtTargetPaperSize>().SetVal(c.target);
        m_record.Member<DtFullBleed>().SetVal(PdFullBleed_True);
        // The view is built anew for each row because the mode differs, and it has to live until
        // Request returns, since it is passed by pointer.
        const VexaPrinterData view = m_lists.View(c.mode);
        Request<DtZoom>(c.zoom, &view);
        // The target is cast to int for the message because a stream would print an unsigned char
        // as a character.
        EXPECT_EQ(m_record.Member<DtFullBleed>().Val(), c.expectedFullBleed)
            << "zoom " << c.zoom << " mode " << c.mode << " target " << int(c.target);
    }
}

// This is the opposite direction of the scale to fit test: there the bleed gives way, here scale
// to fit does, so the later request wins. Cut in two stays, although scale to fit and a zoom of
// 150 both remove it.
TEST_F(ScalingBleedRotationRulesTest, FullBleedEndsScaleToFitAndNUpInABooklet)
{
    ExpectExclusions<DtFullBleed>(
        PdFullBleed_True,
        {
            {"scale to fit", Put<DtScaleToFit>(PdScaleToFit_True), Holds<DtScaleToFit>(PdScaleToFit_False)},
            {"n-up in a booklet", &PutFourUpBooklet, &IsOneUpBooklet},
            {"cut in two", Put<DtLayout>(PdLayout_CutInTwo), Holds<DtLayout>(PdLayout_CutInTwo)},
        });
}

// Requested one after the other, each of these two would switch the other off. In one group
// neither may override a value that was asked for in the same change.
TEST_F(ScalingBleedRotationRulesTest, FullBleedAndScaleToFitRequestedTogetherStay)
{
    using Group = PdMultiValsOf<DtFullBleed, DtScaleToFit>;
    // The values stand in the order of the types in the group, and nullptr fills the remaining
    // places.
    const Group values(PdFullBleed_True, PdScaleToFit_True, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr);
    PdConstrainedSet<Group>(m_record, values, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtFullBleed>().Val(), PdFullBleed_True);
    EXPECT_EQ(m_record.Member<DtScaleToFit>().Val(), PdScaleToFit_True);
}

// Twelve rows cover nine settings, because the layout takes four of them. Those four show that the
// layout depends on the print position as well as on the bleed.
TEST_F(ScalingBleedRotationRulesTest, PostcardFullBleedExcludesNineFeatures)
{
    ExpectExclusions<DtPostcardFullBleed>(
        PdPostcardFullBleed_True,
        {
            {"adhesive binding", Put<DtLayout>(PdLayout_AdhBinding), Holds<DtLayout>(PdLayout_None)},
            {"booklet", Put<DtLayout>(PdLayout_Booklet), Holds<DtLayout>(PdLayout_None)},
            {"2in1 on the left",
             [](PdCoreData& record) {
                 // The position is already left, so the bleed has no move to make and 2in1
                 // survives. The next row puts the same layout without setting a position and
                 // loses it.
                 record.Member<DtLayout>().SetVal(PdLayout_2in1);
                 record.Member<DtPrintPosition>().SetVal(PdPrintPosition_Left);
             },
             Holds<DtLayout>(PdLayout_2in1)},
            // The left position the bleed moves the page to takes every imposition away.
            {"2in1 in the middle", Put<DtLayout>(PdLayout_2in1), Holds<DtLayout>(PdLayout_None)},
            {"duplex", Put<DtDuplex>(PdDuplex_True), Holds<DtDuplex>(PdDuplex_False)},
            {"punch", Put<DtPunch>(PdPunch_GBCDoubleStreampunch), Holds<DtPunch>(PdPunch_None)},
            {"staple", Put<DtStaple>(PdStaple_2StaplesNarrow), Holds<DtStaple>(PdStaple_None)},
            {"fold", Put<DtFold>(PdFold_ZFold), Holds<DtFold>(PdFold_None)},
            {"offset copies", Put<DtOffsetCopies>(1), Holds<DtOffsetCopies>(0)},
            {"PI front cover", Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray2),
             Holds<DtPIFrontCoverTray>(PdPIFrontCoverTray_None)},
            {"PI back cover", Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray1),
             Holds<DtPIBackCoverTray>(PdPIBackCoverTray_None)},
            {"print position", Put<DtPrintPosition>(PdPrintPosition_Right),
             Holds<DtPrintPosition>(PdPrintPosition_Left)},
        });
}

// The record is filled with a duplex, a position and a layout that do not fit postcard bleed, so a
// check that ran by mistake would have something to change.
TEST_F(ScalingBleedRotationRulesTest, PostcardFullBleedOffOnlyChecksThePageSize)
{
    m_record.Member<DtDuplex>().SetVal(PdDuplex_True);
    m_record.Member<DtPrintPosition>().SetVal(PdPrintPosition_Middle);
    m_record.Member<DtLayout>().SetVal(PdLayout_Booklet);
    // The copy is compared without writing the off value into it first, so the test also relies on
    // the default record having postcard bleed off.
    const PdCoreData before = m_record;
    SeamRecorder recorder;
    Request<DtPostcardFullBleed>(PdPostcardFullBleed_False);
    EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    // That no other check runs is the behaviour here: with nothing to repair, only the calls show it.
    const auto& calls = SeamRecorder::Calls();
    // This has to be an ASSERT: it ends the test when the list is empty, before front() is used on
    // it.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().name, "CheckPageSizeConstraints");
}

// An A4 sheet does not pass the postcard table: after the page-size check, with nothing of the
// sheet size set in this change, the best postcard-sized target is looked for.
TEST_F(ScalingBleedRotationRulesTest, PostcardFullBleedFitsThePostcardTable)
{
    SeamRecorder recorder;
    Request<DtPostcardFullBleed>(PdPostcardFullBleed_True);
    // The table, the flags and the order after the check are the rule's own data: read from the calls.
    const auto& calls = SeamRecorder::Calls();
    // Comparing addresses keeps only the calls made on m_record itself, so work done on another
    // record, such as a copy, is not mistaken for the rule's own.
    const auto isOwnCall = [this](const SeamRecorder::Call& call) { return call.record == &m_record; };
    const auto check = std::find_if(calls.begin(), calls.end(), [&](const SeamRecorder::Call& call) {
        return isOwnCall(call) && call.name == "CheckPageSizeConstraints";
    });
    const auto best = std::find_if(calls.begin(), calls.end(), [&](const SeamRecorder::Call& call) {
        return isOwnCall(call) && call.name == "SetBestMatchingPaperSize";
    });
    // The iterator is dereferenced below, so the test must stop here if no such call was recorded.
    ASSERT_NE(best, calls.end());
    EXPECT_EQ(best->value, 3);
    EXPECT_EQ(best->constraint, 7);
    // This also catches a missing check: find_if would then return end(), whose distance is the
    // full number of calls and cannot be less than the position of the fit.
    EXPECT_LT(check - calls.begin(), best - calls.begin());
}

// The same bleed request leads to a fit in the test before. Here the loop looks at every recorded
// call, whichever record it was made on, and none may be a fit.
TEST_F(ScalingBleedRotationRulesTest, PostcardFullBleedWaitsForATargetSizeSetInTheSameChange)
{
    using Group = PdMultiValsOf<DtPostcardFullBleed, DtTargetPaperSize>;
    const Group values(PdPostcardFullBleed_True, PdTargetPaperSize_A4, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    SeamRecorder recorder;
    PdConstrainedSet<Group>(m_record, values, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A4);
    // A fit could not move the requested size either: only the calls show it was not sought.
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        EXPECT_NE(call.name, "SetBestMatchingPaperSize");
}

// One request must clear both modes, not just one of them, and switching the rotation off must
// leave both set. The same lambda prepares both halves, and each helper starts from a fresh
// record.
TEST_F(ScalingBleedRotationRulesTest, Rotate180EndsTheExternalFinisherModes)
{
    const auto putBothModes = [](PdCoreData& record) {
        record.Member<DtThirdPartyFinisherMode>().SetVal(PdThirdPartyFinisherMode_True);
        record.Member<DtThirdPartyFinisherMiddleMode>().SetVal(PdThirdPartyFinisherMiddleMode_True);
    };
    ExpectExclusions<DtRotate180>(PdRotate180_True,
                                  {{"both modes", putBothModes, [](const PdCoreData& record) {
                                        return record.Member<DtThirdPartyFinisherMode>().Val() == 0 &&
                                               record.Member<DtThirdPartyFinisherMiddleMode>().Val() == 0;
                                    }}});
    ExpectOffChangesNothing<DtRotate180>(PdRotate180_False, {{"both modes", putBothModes, {}}});
}

// Here a layout is forced as well as taken away: both no layout and cut in two must end as a
// booklet. The n-up row shows that a count of 16 in reverse order also falls to one.
TEST_F(ScalingBleedRotationRulesTest, BlankInsertionForcesAOneUpBooklet)
{
    ExpectExclusions<DtBookletBlankInsertion>(
        PdBookletBlankInsertion_True,
        {
            {"no layout", Put<DtLayout>(PdLayout_None), Holds<DtLayout>(PdLayout_Booklet)},
            {"cut in two", Put<DtLayout>(PdLayout_CutInTwo), Holds<DtLayout>(PdLayout_Booklet)},
            {"n-up", Put<DtNUpCount>(PdNUpCount_16Reverse), Holds<DtNUpCount>(PdNUpCount_1)},
            {"mixed size", Put<DtMixedSize>(PdMixedSize_True), Holds<DtMixedSize>(PdMixedSize_False)},
            {"splitting", Put<DtBookletSplitting>(PdBookletSplitting_True),
             Holds<DtBookletSplitting>(PdBookletSplitting_False)},
        });
    // With insertion off, the missing layout and the count of four both stay, so no booklet is
    // forced.
    ExpectOffChangesNothing<DtBookletBlankInsertion>(PdBookletBlankInsertion_False,
                                                     {{"no layout", Put<DtLayout>(PdLayout_None), {}},
                                                      {"n-up", Put<DtNUpCount>(PdNUpCount_4), {}}});
}
