#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "core/setters/layout_reset_table.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

using TraitList = std::list<PdDataTraitReference>;
using Requests = std::vector<std::pair<long long, long long>>;

constexpr unsigned int sc_notSet32 = 4294967295u;

class LayoutRuleTest : public ::testing::Test {
protected:
    void Request(PdLayout_e layout, const PdInstallableOptions* options = nullptr,
                 const VexaPrinterData* printerData = nullptr)
    {
        PdConstrainedSet<DtLayout>(m_record, static_cast<unsigned char>(layout), &m_changed, options,
                                   PdConstrainedSetFlags_None, printerData);
    }

    template <class Dt>
    void RequestWithLayout(PdLayout_e layout, PdSlotValue_t<Dt> value)
    {
        PdConstrainedSet<PdMultiValsOf<DtLayout, Dt>>(
            m_record, RuleValueSet<DtLayout, Dt>(static_cast<unsigned char>(layout), value), &m_changed, nullptr,
            PdConstrainedSetFlags_None, nullptr);
    }

    // Names of the seam calls made on the record itself (trials run on copies): the order of the
    // closing checks is the behaviour where these are read.
    std::vector<std::string> CallNames() const { return SeamCallNamesOn(m_record); }

    // The flags and table of a best-size request are the layout's own data.
    Requests BestSizeRequests() const
    {
        Requests requests;
        for (const SeamRecorder::Call& call : SeamCallsOn(m_record, "SetBestMatchingPaperSize"))
            requests.emplace_back(call.value, call.constraint);
        return requests;
    }

    bool AskedForBestSize(long long flags, long long constraint) const
    {
        for (const auto& request : BestSizeRequests())
            if (request.first == flags && request.second == constraint)
                return true;
        return false;
    }

    void Reset()
    {
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        SeamRecorder::Calls().clear();
    }

    PdCoreData m_record{PdGetCoreDefaults()};
    TraitList m_changed;
    SeamRecorder m_seams;
};

}  // namespace

TEST(LayoutResetTable, EveryLayoutHasItsRowAndNoOtherValueHasOne)
{
    for (unsigned int layout = 0; layout < 14; ++layout) {
        const PdLayoutResetRow* row = PdGetLayoutResetRow(layout);
        ASSERT_NE(row, nullptr) << layout;
        bool named = false;
        for (std::size_t k = 0; k < row->layoutCount; ++k)
            named = named || static_cast<unsigned int>(row->layouts[k]) == layout;
        EXPECT_TRUE(named) << layout;
    }
    EXPECT_EQ(PdGetLayoutResetRow(14), nullptr);
    EXPECT_EQ(PdGetLayoutResetRow(255), nullptr);
    // Layouts that share a row share their resets.
    EXPECT_EQ(PdGetLayoutResetRow(PdLayout_4Repeat), PdGetLayoutResetRow(PdLayout_8Repeat));
    EXPECT_NE(PdGetLayoutResetRow(PdLayout_2RepeatReverseLeft), PdGetLayoutResetRow(PdLayout_2RepeatReverseTop));
}

TEST_F(LayoutRuleTest, NoneClearsImpositionAndKeepsCopyProtectionAndPrependedJobs)
{
    m_record.Member<DtLayout>().SetVal(PdLayout_Booklet);
    m_record.Member<DtGutter>().SetVal(50000);
    m_record.Member<DtCreep>().SetVal(30000);
    m_record.Member<DtCreepInputUnit>().SetVal(PdCreepInputUnit_AllSheets);
    m_record.Member<DtImposQuality>().SetVal(PdImposQuality_High);
    m_record.Member<DtMixedSize>().SetVal(PdMixedSize_True);
    m_record.Member<DtCopyProtection>().SetVal(PdCopyProtection_True);
    m_record.Member<DtPrepend>().SetVal(7);
    m_record.Member<DtAppend>().SetVal(9);

    Request(PdLayout_None);

    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_None);
    EXPECT_EQ(m_record.Member<DtGutter>().Val(), 0);
    EXPECT_EQ(m_record.Member<DtCreep>().Val(), 0);
    EXPECT_EQ(m_record.Member<DtCreepInputUnit>().Val(), PdCreepInputUnit_PerSheet);
    EXPECT_EQ(m_record.Member<DtImposQuality>().Val(), PdImposQuality_Normal);
    EXPECT_EQ(m_record.Member<DtMixedSize>().Val(), PdMixedSize_False);
    EXPECT_EQ(m_record.Member<DtCopyProtection>().Val(), PdCopyProtection_True);
    EXPECT_EQ(m_record.Member<DtPrepend>().Val(), 7u);
    EXPECT_EQ(m_record.Member<DtAppend>().Val(), 9u);
}

TEST_F(LayoutRuleTest, EveryOtherLayoutEndsCopyProtectionAndPrependedJobs)
{
    const PdLayout_e layouts[] = {PdLayout_AdhBinding, PdLayout_2in1, PdLayout_2RepeatReverseBottom, PdLayout_8Repeat,
                                  PdLayout_CutInTwo};
    for (PdLayout_e layout : layouts) {
        Reset();
        m_record.Member<DtCopyProtection>().SetVal(PdCopyProtection_True);
        m_record.Member<DtPrepend>().SetVal(7);
        m_record.Member<DtAppend>().SetVal(9);

        Request(layout);

        EXPECT_EQ(m_record.Member<DtLayout>().Val(), layout);
        EXPECT_EQ(m_record.Member<DtCopyProtection>().Val(), PdCopyProtection_False) << layout;
        EXPECT_EQ(m_record.Member<DtPrepend>().Val(), sc_notSet32) << layout;
        EXPECT_EQ(m_record.Member<DtAppend>().Val(), sc_notSet32) << layout;
    }
}

TEST_F(LayoutRuleTest, BookletForcesDuplexAndDropsStaplesAndFoldsThatCannotBeBound)
{
    struct Case {
        PdFold_e fold;
        PdCrease_e crease;
        PdFold_e foldAfter;
    };
    const Case cases[] = {
        {PdFold_LetterFold, PdCrease_Off, PdFold_None},
        {PdFold_CenterFold, PdCrease_Off, PdFold_CenterFold},
        {PdFold_CenterFold, PdCrease_1Piece, PdFold_MultiCenterFold},
        {PdFold_MultiCenterFold, PdCrease_Off, PdFold_MultiCenterFold},
    };
    for (const Case& c : cases) {
        Reset();
        m_record.Member<DtDuplex>().SetVal(PdDuplex_False);
        m_record.Member<DtStaple>().SetVal(PdStaple_1Staple);
        m_record.Member<DtFold>().SetVal(c.fold);
        m_record.Member<DtCrease>().SetVal(c.crease);

        Request(PdLayout_Booklet);

        EXPECT_EQ(m_record.Member<DtDuplex>().Val(), PdDuplex_True);
        EXPECT_EQ(m_record.Member<DtStaple>().Val(), PdStaple_None);
        EXPECT_EQ(m_record.Member<DtFold>().Val(), c.foldAfter) << "fold " << c.fold << " crease " << c.crease;
    }
}

TEST_F(LayoutRuleTest, ValuePastTheLastLayoutResetsNothing)
{
    m_record.Member<DtGutter>().SetVal(50000);
    m_record.Member<DtNUpCount>().SetVal(PdNUpCount_4);
    Request(static_cast<PdLayout_e>(200));
    EXPECT_EQ(m_record.Member<DtGutter>().Val(), 50000);
    EXPECT_EQ(m_record.Member<DtNUpCount>().Val(), PdNUpCount_4);
}

TEST_F(LayoutRuleTest, FeatureRequestedWithTheLayoutIsLeftAlone)
{
    m_record.Member<DtDuplex>().SetVal(PdDuplex_False);
    RequestWithLayout<DtStaple>(PdLayout_Booklet, PdStaple_1Staple);
    EXPECT_EQ(m_record.Member<DtStaple>().Val(), PdStaple_1Staple);
    EXPECT_EQ(m_record.Member<DtDuplex>().Val(), PdDuplex_True);
}

TEST_F(LayoutRuleTest, TwoInOneKeepsTheGutterOnlyAtHighQuality)
{
    const std::pair<PdImposQuality_e, int> cases[] = {{PdImposQuality_High, 50000}, {PdImposQuality_Normal, 0}};
    for (const auto& c : cases) {
        Reset();
        m_record.Member<DtImposQuality>().SetVal(c.first);
        m_record.Member<DtGutter>().SetVal(50000);
        Request(PdLayout_2in1);
        EXPECT_EQ(m_record.Member<DtGutter>().Val(), c.second) << c.first;
        // 2in1 keeps the quality it was given.
        EXPECT_EQ(m_record.Member<DtImposQuality>().Val(), c.first);
    }
}

TEST_F(LayoutRuleTest, ReverseRepeatLayoutsTurnTheOrientation)
{
    const std::pair<PdLayout_e, PdOrientation_e> cases[] = {
        {PdLayout_2RepeatReverseTop, PdOrientation_Port},
        {PdLayout_2RepeatReverseBottom, PdOrientation_Port},
        {PdLayout_2RepeatReverseLeft, PdOrientation_Land},
        {PdLayout_2RepeatReverseRight, PdOrientation_Land},
    };
    for (const auto& c : cases) {
        Reset();
        m_record.Member<DtOrientation>().SetVal(c.second);
        Request(c.first);
        EXPECT_NE(m_record.Member<DtOrientation>().Val(), c.second) << c.first;
        EXPECT_EQ(m_record.Member<DtLayout>().Val(), c.first);
    }
}

TEST_F(LayoutRuleTest, FoldOutwardsOnlyForTheRowsFold)
{
    m_record.Member<DtFold>().SetVal(PdFold_MultiLetterFold);
    m_record.Member<DtFoldDirection>().SetVal(PdFoldDirection_Inside);
    Request(PdLayout_2Repeat);
    EXPECT_EQ(m_record.Member<DtFoldDirection>().Val(), PdFoldDirection_Outside);

    Reset();
    m_record.Member<DtFold>().SetVal(PdFold_ZFold);
    m_record.Member<DtFoldDirection>().SetVal(PdFoldDirection_Inside);
    Request(PdLayout_2Repeat);
    EXPECT_EQ(m_record.Member<DtFoldDirection>().Val(), PdFoldDirection_Inside);
}

TEST_F(LayoutRuleTest, PosterPrintingEndsOnlyInTheExtendedModes)
{
    DeviceLists lists;
    const std::pair<PdConstraintsMode_e, PdPosterPrint_e> cases[] = {
        {PdConstraintsMode_Normal, PdPosterPrint_Divided},
        {PdConstraintsMode_Plix, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, PdPosterPrint_Off},
    };
    for (const auto& c : cases) {
        Reset();
        m_record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Divided);
        const VexaPrinterData view = lists.View(c.first);
        Request(PdLayout_AdhBinding, nullptr, &view);
        EXPECT_EQ(m_record.Member<DtPosterPrint>().Val(), c.second) << c.first;
    }
    Reset();
    m_record.Member<DtPosterPrint>().SetVal(PdPosterPrint_Divided);
    Request(PdLayout_AdhBinding);
    EXPECT_EQ(m_record.Member<DtPosterPrint>().Val(), PdPosterPrint_Divided);
}

TEST_F(LayoutRuleTest, ReverseRepeatWithAllThreeStampsDropsTheDateUnlessTheDeviceAllowsIt)
{
    PdInstallableOptions constrained;
    PdInstallableOptions unconstrained;
    unconstrained.Member<DtNo2RRStampConstraints>().Set(PdNo2RRStampConstraints_Installed);
    const std::pair<const PdInstallableOptions*, PdDateStamp_e> cases[] = {
        {&constrained, PdDateStamp_Off}, {&unconstrained, PdDateStamp_All}, {nullptr, PdDateStamp_All}};
    for (const auto& c : cases) {
        Reset();
        m_record.Member<DtSetNumberingMode>().SetVal(PdSetNumberingMode_StampForAllPages);
        m_record.Member<DtPageNumberingMode>().SetVal(PdPageNumberingMode_AllPages);
        m_record.Member<DtDateStamp>().SetVal(PdDateStamp_All);
        Request(PdLayout_2RepeatReverseLeft, c.first);
        ASSERT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_2RepeatReverseLeft);
        EXPECT_EQ(m_record.Member<DtDateStamp>().Val(), c.second);
        EXPECT_EQ(m_record.Member<DtSetNumberingMode>().Val(), PdSetNumberingMode_StampForAllPages);
    }
}

TEST_F(LayoutRuleTest, BookletWithTwoUpPortraitBindsAtTheTop)
{
    m_record.Member<DtNUpCount>().SetVal(PdNUpCount_2);
    m_record.Member<DtOrientation>().SetVal(PdOrientation_Port);
    m_record.Member<DtBinding>().SetVal(PdBinding_Left);
    m_record.Member<DtZoom>().SetVal(50);

    Request(PdLayout_Booklet);

    EXPECT_EQ(m_record.Member<DtNUpCount>().Val(), PdNUpCount_2);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Top);
    EXPECT_EQ(m_record.Member<DtZoom>().Val(), 100u);
}

TEST_F(LayoutRuleTest, EndsWithThePageSizeAndPageSpecificChecks)
{
    Request(PdLayout_2Repeat);
    const std::vector<std::string> names = CallNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "CheckPageSizeConstraints");
    EXPECT_EQ(names.back(), "CheckPpsConstraints");
}

TEST_F(LayoutRuleTest, CutInTwoResetsAndAsksForALargeTargetSize)
{
    m_record.Member<DtFaceUp>().SetVal(PdFaceUp_False);
    m_record.Member<DtNTo1>().SetVal(PdNTo1_True);
    m_record.Member<DtFold>().SetVal(PdFold_MultiCenterFold);
    m_record.Member<DtZoom>().SetVal(150);
    m_record.Member<DtStaple>().SetVal(PdStaple_1StapleLeft);

    Request(PdLayout_CutInTwo);

    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_CutInTwo);
    EXPECT_EQ(m_record.Member<DtFaceUp>().Val(), PdFaceUp_True);
    EXPECT_EQ(m_record.Member<DtNTo1>().Val(), PdNTo1_False);
    EXPECT_EQ(m_record.Member<DtFold>().Val(), PdFold_None);
    EXPECT_EQ(m_record.Member<DtZoom>().Val(), 100u);
    // No trim-unit profile: cut sheets cannot be stapled.
    EXPECT_EQ(m_record.Member<DtStaple>().Val(), PdStaple_None);
    // An A4 job is not a size to cut in two.
    EXPECT_TRUE(AskedForBestSize(BestSizeLarge, 2));
}

TEST_F(LayoutRuleTest, CutInTwoFinishingFollowsTheTrimUnitProfile)
{
    DeviceLists lists;
    lists.AddTrimmingProfile(3, PdTrimmingMode_SquareCut);
    lists.AddTrimmingProfile(4, PdTrimmingMode_CutInTwo);
    lists.AddTrimmingProfile(5, PdTrimmingMode_Bypass);
    const VexaPrinterData view = lists.View(PdConstraintsMode_Normal);
    struct Case {
        unsigned short profile;
        bool withDeviceData;
        PdStaple_e stapleAfter;
        PdDivideOutput_e divideAfter;
    };
    const Case cases[] = {
        {5, true, PdStaple_None, PdDivideOutput_True},
        {3, true, PdStaple_1StapleLeft, PdDivideOutput_True},
        {4, true, PdStaple_1StapleLeft, PdDivideOutput_False},
        {5, false, PdStaple_1StapleLeft, PdDivideOutput_True},
    };
    for (const Case& c : cases) {
        Reset();
        m_record.Member<DtTrimUnitProfileId>().SetVal(c.profile);
        m_record.Member<DtStaple>().SetVal(PdStaple_1StapleLeft);
        Request(PdLayout_CutInTwo, nullptr, c.withDeviceData ? &view : nullptr);
        EXPECT_EQ(m_record.Member<DtStaple>().Val(), c.stapleAfter) << c.profile << " " << c.withDeviceData;

        // Unstapled, so that divided output answers to this rule alone, not to the staple's.
        Reset();
        m_record.Member<DtTrimUnitProfileId>().SetVal(c.profile);
        m_record.Member<DtDivideOutput>().SetVal(PdDivideOutput_True);
        Request(PdLayout_CutInTwo, nullptr, c.withDeviceData ? &view : nullptr);
        EXPECT_EQ(m_record.Member<DtDivideOutput>().Val(), c.divideAfter) << c.profile << " " << c.withDeviceData;
    }
}

TEST_F(LayoutRuleTest, PunchedPageFollowsThePunchTableOnlyWithDeviceData)
{
    // SRA3 cannot be punched with two holes on the multi folder; the tables of both profiles allow it.
    PdInstallableOptions options;
    options.Member<DtMultiFolder>().Set(PdMultiFolder_ZV_205_23);
    DeviceLists lists;
    lists.AddTrimmingProfile(3, PdTrimmingMode_SquareCut);
    lists.AddTrimmingProfile(4, PdTrimmingMode_CutInTwo);
    const VexaPrinterData view = lists.View(PdConstraintsMode_Normal);
    struct Case {
        unsigned short profile;
        const VexaPrinterData* printerData;
        bool asked;
    };
    const Case cases[] = {{0, &view, true}, {3, &view, true}, {4, &view, false}, {0, nullptr, false}};
    for (const Case& c : cases) {
        Reset();
        m_record.Member<DtPageSize>().SetVal(PdPageSize_SRA3);
        m_record.Member<DtPunch>().SetVal(PdPunch_2Holes);
        m_record.Member<DtTrimUnitProfileId>().SetVal(c.profile);
        Request(PdLayout_None, &options, c.printerData);
        EXPECT_EQ(AskedForBestSize(BestSizeStandard, 28), c.asked)
            << "profile " << c.profile << (c.printerData != nullptr ? " with" : " without") << " device data";
    }
}

TEST_F(LayoutRuleTest, CutInTwoOnRejectedMediaGivesUpWhenTheSlotIsRequestedToo)
{
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Envelope);
    m_record.Member<DtGutter>().SetVal(50000);

    RequestWithLayout<DtInputSlot>(PdLayout_CutInTwo, PdInputSlot_Tray1);

    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_None);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
    // Only the nested run for None clears the gutter.
    EXPECT_EQ(m_record.Member<DtGutter>().Val(), 0);
}

TEST_F(LayoutRuleTest, CutInTwoOnRejectedMediaFallsBackToTheAutoTray)
{
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Envelope);

    Request(PdLayout_CutInTwo);

    // The tray may move because the cascade does not set its media. The envelopes cannot feed the
    // larger sheet the cut-in-two layout seeks either, so the page-size check of that change may
    // move it before the layout's own media step asks.
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_CutInTwo);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Auto);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Envelope);
}

TEST_F(LayoutRuleTest, TwoStaplesOnAPortraitFedLongEdgeAndBoundAtTheTopFeedsAutomatically)
{
    m_record.Member<DtStaple>().SetVal(PdStaple_2StaplesNormal);
    m_record.Member<DtBinding>().SetVal(PdBinding_Top);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    const PdFinalPageSize finalSize = PdGetFinalPageSize(m_record);
    ASSERT_EQ(finalSize.feedDirection, PdFeedDir_LongEdge);
    ASSERT_EQ(finalSize.orientation, PdOrientation_Port);

    Request(PdLayout_None);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);

    // Without staples, punches or folds the binding side does not matter and the feed stays.
    Reset();
    m_record.Member<DtBinding>().SetVal(PdBinding_Top);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    Request(PdLayout_None);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
}

namespace {

// Every feature a layout's reset row reads or writes.
using LayoutResetFeatures_t =
    std::tuple<DtGutter, DtImposQuality, DtCreep, DtCreepInputUnit, DtNUpCount, DtPerfectBindMode, DtBookletSplitting,
               DtBookletBlankInsertion, DtCollate, DtPrintPosition, DtSeparation, DtChapterMode, DtDateStamp,
               DtSetNumberingMode, DtPageNumberingMode, DtDatePrintOnOutside, DtPageNumberingPrintOnOutside,
               DtSetNumberingPrintOnOutside, DtBackCoverTray, DtFrontCoverTray, DtPIBackCoverTray, DtPIFrontCoverTray,
               DtStaple, DtPunch, DtDuplex, DtFold, DtFoldDirection, DtNTo1, DtFaceUp, DtPostcardFullBleed,
               DtFullBleed, DtScaleToFit, DtFrontSheets, DtBackSheets, DtCrease, DtOrientation, DtOffsetCopies,
               DtOffsetPages, DtZoom>;

// A choice up to one past the last (an out-of-range value is stored as it comes), or one of a few
// numbers.
template <class Dt>
void Scatter(PdCoreData& record, std::uint32_t draw)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
        const unsigned int choices = Dt::GetFeatureData().optionCount + 1;
        record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(draw % choices));
    } else {
        constexpr unsigned int sc_numbers[] = {0, 1, 2, 5, 100, 150};
        record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(sc_numbers[draw % std::size(sc_numbers)]));
    }
}

std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k)
        hash = (hash ^ bytes[k]) * 1099511628211u;
    return hash;
}

std::uint64_t HashValue(std::uint64_t hash, long long value)
{
    return HashBytes(hash, &value, sizeof(value));
}

}  // namespace

// A fingerprint of the setter on a fixed spread of records: for every layout, 64 records that
// scatter the reset features over their choices (out-of-range values included), each request's
// resulting reset features and the order of its changed list hashed in turn. A change to the reset
// rows, their steps or their order that alters any result shows here.
TEST_F(LayoutRuleTest, ResetRowsGiveTheSameResultsOnASpreadOfRecords)
{
    constexpr std::uint64_t sc_expected[14] = {
        0xb33aead55da8b489u, 0x7bc75391535bc203u, 0xfbef191261256a15u,
        0x2eb31049662a9014u, 0xca32376b37141166u, 0xc0248851615d9b32u,
        0x162fab1363ea6cdau, 0xae3b0d8b3686c75au, 0x50446857e6b0bd5eu,
        0x7b83cbc80c3126c7u, 0xe148431571d24975u, 0xf56e1c218afb62a0u,
        0xa810300a16414c2au, 0x0f15cdebbefefe37u,
    };
    std::uint32_t state = 12345;
    const auto draw = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (unsigned int layout = 0; layout < 14; ++layout) {
        std::uint64_t hash = 14695981039346656037u;
        for (int k = 0; k < 64; ++k) {
            Reset();
            std::apply([&](auto... feature) { (Scatter<decltype(feature)>(m_record, draw()), ...); },
                       LayoutResetFeatures_t());
            Request(static_cast<PdLayout_e>(layout));
            std::apply(
                [&](auto... feature) {
                    ((hash = HashValue(hash, m_record.Member<decltype(feature)>().Val())), ...);
                },
                LayoutResetFeatures_t());
            for (const PdDataTraitReference& changed : m_changed) {
                const std::ptrdiff_t offset = reinterpret_cast<const char*>(changed.Get()) -
                                              reinterpret_cast<const char*>(&m_record);
                hash = HashBytes(hash, &offset, sizeof(offset));
            }
        }
        EXPECT_EQ(hash, sc_expected[layout]) << layout;
    }
}
