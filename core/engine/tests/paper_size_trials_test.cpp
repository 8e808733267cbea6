/*
 * Exercises the checks that ask whether a feed direction or binding would be allowed, and those
 * that ask whether the sheet size or paper direction is already fixed. The first kind may try a
 * value on the live record, so record and lists must be the same afterwards. The second kind looks
 * at the features in m_touched and, for direction, also at the main paper profile. Each test
 * starts from the core defaults with fresh parameters.
 */
#include "core/engine/paper_size_trials.h"

#include <cstring>
#include <list>

#include "core/defaults/core_defaults.h"

#include <gtest/gtest.h>

namespace {

using TraitList = std::list<PdDataTraitReference>;

// Members are initialised in declaration order, and m_params is built from m_changed and m_record,
// so it must stay last.
class PaperSizeTrialsTest : public ::testing::Test {
protected:
    PdCoreData m_record{PdGetCoreDefaults()};
    TraitList m_changed;
    PdConstrainedSetExParams m_params{m_changed, nullptr, m_record};
};

}  // namespace

TEST_F(PaperSizeTrialsTest, FeedDirIsAllowedWithoutATrialForAMainProfileOrACustomSize)
{
    m_record.Member<DtMainPaperProfileIndex>().SetVal(4);
    EXPECT_TRUE(IsFeedDirAllowed(m_record, PdFeedDir_Auto, m_params, PdPaperSizeConstraint_First));

    // Index 0 takes the main profile out of play, so that the custom size alone has to give the
    // next answer.
    m_record.Member<DtMainPaperProfileIndex>().SetVal(0);
    m_record.Member<DtPageSize>().SetVal(26);
    m_record.Member<DtCustomPageSizeWidth>().SetVal(2000000);
    m_record.Member<DtCustomPageSizeHeight>().SetVal(3000000);
    // The custom case is reached only if the final page size is still 26, so the test stops here
    // when that does not hold.
    ASSERT_EQ(static_cast<int>(PdGetFinalPageSize(m_record).pageSize), 26);
    EXPECT_TRUE(IsFeedDirAllowed(m_record, PdFeedDir_Auto, m_params, PdPaperSizeConstraint_First));
    // Envelope media (table 0) would refuse the A4 trial size: neither answer ran a trial.
}

TEST_F(PaperSizeTrialsTest, FeedDirTrialAsksTheAllowanceOfTheTrialSizeAndChangesNothing)
{
    // The stored direction differs from the one tried, so a trial value left behind would show in
    // the image comparison.
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_ShortEdge);
    // One entry in each list tells a proper restore from a list that was merely emptied.
    m_params.m_touched.push_back(PdDataTraitReference(m_record.Member<DtStaple>()));
    m_changed.push_back(PdDataTraitReference(m_record.Member<DtPunch>()));
    const PdCoreData before = m_record;
    const TraitList touchedBefore = m_params.m_touched;
    const TraitList changedBefore = m_changed;

    // The trial size (A4 fed automatically) passes the staple table and fails the envelope table.
    EXPECT_TRUE(IsFeedDirAllowed(m_record, PdFeedDir_Auto, m_params, static_cast<PdPaperSizeConstraint_e>(26)));
    EXPECT_FALSE(IsFeedDirAllowed(m_record, PdFeedDir_Auto, m_params, PdPaperSizeConstraint_First));
    EXPECT_TRUE(IsBindingAllowed(m_record, PdBinding_Top, m_params, static_cast<PdPaperSizeConstraint_e>(31)));
    EXPECT_FALSE(IsBindingAllowed(m_record, PdBinding_Top, m_params, PdPaperSizeConstraint_First));

    // The comparison follows all four calls, so it covers allowed and refused trials of both
    // kinds.
    EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    EXPECT_EQ(m_params.m_touched, touchedBefore);
    EXPECT_EQ(m_changed, changedBefore);
}

TEST_F(PaperSizeTrialsTest, LikePageSizeWhenAnySheetSizeFeatureIsFixed)
{
    EXPECT_FALSE(IsLikePageSize(m_record, m_params, false));
    const PdDataTrait* sizeFeatures[] = {
        &m_record.Member<DtPageSize>(),           &m_record.Member<DtTargetPaperSize>(),
        &m_record.Member<DtOrientation>(),        &m_record.Member<DtCustomPageSizeWidth>(),
        &m_record.Member<DtCustomPageSizeHeight>(), &m_record.Member<DtCustomTargetPaperSizeWidth>(),
        &m_record.Member<DtCustomTargetPaperSizeHeight>()};
    for (const PdDataTrait* feature : sizeFeatures) {
        // Assigning replaces the list, so each feature has to give the answer by itself.
        m_params.m_touched = {*feature};
        EXPECT_TRUE(IsLikePageSize(m_record, m_params, false));
        // With the last argument true, the same fixed feature no longer counts.
        EXPECT_FALSE(IsLikePageSize(m_record, m_params, true));
    }
    // Fixed features that say nothing about the sheet size must not count, even when there are
    // several.
    m_params.m_touched = {m_record.Member<DtStaple>(), m_record.Member<DtFeedDir>()};
    EXPECT_FALSE(IsLikePageSize(m_record, m_params, false));
}

TEST_F(PaperSizeTrialsTest, LikePaperDirectionWhenBindingOrFeedDirIsFixed)
{
    EXPECT_FALSE(IsLikePaperDirection(m_record, m_params));
    m_params.m_touched = {m_record.Member<DtBinding>()};
    EXPECT_TRUE(IsLikePaperDirection(m_record, m_params));
    m_params.m_touched = {m_record.Member<DtFeedDir>()};
    EXPECT_TRUE(IsLikePaperDirection(m_record, m_params));
    // With nothing fixed, only the profile's index and size are left to give the answer.
    m_params.m_touched.clear();
    m_record.Member<DtMainPaperProfileIndex>().SetVal(2);
    m_record.Member<DtMainPaperProfileSize>().SetVal(1);
    EXPECT_TRUE(IsLikePaperDirection(m_record, m_params));
}
