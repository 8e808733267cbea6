#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/paper/paper_profile_helpers.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class PageSizeRulesTest : public RuleSetterTest {
protected:
    void SelectMainProfile(unsigned short index, PdPageSize_e size)
    {
        m_record.Member<DtMainPaperProfileIndex>().SetVal(index);
        m_record.Member<DtMainPaperProfileSize>().SetVal(size);
    }
};

}  // namespace

TEST_F(PageSizeRulesTest, PageSizeRunsOnlyThePageSizeCheck)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    Request<DtPageSize>(PdPageSize_A3);
    EXPECT_EQ(m_record.Member<DtPageSize>().Val(), PdPageSize_A3);
    for (const PdDataTraitReference& entry : m_changed)
        EXPECT_EQ(entry, PdDataTraitReference(m_record.Member<DtPageSize>()));

    // Back to A4, an off-centre position no longer has room: the page-size check centres it.
    Reset();
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A3);
    m_record.Member<DtPrintPosition>().SetVal(PdPrintPosition_Left);
    Request<DtPageSize>(PdPageSize_A4);
    EXPECT_EQ(m_record.Member<DtPrintPosition>().Val(), PdPrintPosition_Middle);
    EXPECT_TRUE(IsListed(m_changed, m_record.Member<DtPrintPosition>()));
}

// Each repeat layout turns to the reading direction of the orientation, and back.
TEST_F(PageSizeRulesTest, RepeatLayoutsFollowTheOrientation)
{
    struct Case {
        PdOrientation_e from;
        PdOrientation_e to;
        PdLayout_e layout;
        PdLayout_e expected;
    };
    const Case cases[] = {
        {PdOrientation_Port, PdOrientation_Land, PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseTop},
        {PdOrientation_Land, PdOrientation_Port, PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseLeft},
        {PdOrientation_Port, PdOrientation_Land, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseBottom},
        {PdOrientation_Land, PdOrientation_Port, PdLayout_2RepeatReverseBottom, PdLayout_2RepeatReverseRight},
        {PdOrientation_Land, PdOrientation_Land, PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseTop},
        {PdOrientation_Port, PdOrientation_Port, PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseLeft},
    };
    for (const Case& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtOrientation>().SetVal(c.from);
        m_record.Member<DtLayout>().SetVal(c.layout);
        Request<DtOrientation>(c.to);
        EXPECT_EQ(m_record.Member<DtLayout>().Val(), c.expected) << c.layout << " to " << c.to;
    }
}

TEST_F(PageSizeRulesTest, RoundTripOfTheRepeatLayout)
{
    m_record.Member<DtLayout>().SetVal(PdLayout_2RepeatReverseLeft);
    Request<DtOrientation>(PdOrientation_Land);
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_2RepeatReverseTop);
    Request<DtOrientation>(PdOrientation_Port);
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_2RepeatReverseLeft);
}

TEST_F(PageSizeRulesTest, BookletBindingFollowsTheOrientation)
{
    struct Case {
        PdNUpCount_e nUp;
        PdOrientation_e orientation;
        PdStaple_e staple;
        PdBinding_e binding;
        PdBinding_e expected;
    };
    const Case cases[] = {
        {PdNUpCount_1, PdOrientation_Port, PdStaple_None, PdBinding_Top, PdBinding_Left},
        {PdNUpCount_1, PdOrientation_Port, PdStaple_1StapleRight, PdBinding_Top, PdBinding_Right},
        {PdNUpCount_1, PdOrientation_Port, PdStaple_None, PdBinding_Left, PdBinding_Left},
        {PdNUpCount_4, PdOrientation_Land, PdStaple_None, PdBinding_Left, PdBinding_Top},
        {PdNUpCount_2, PdOrientation_Port, PdStaple_None, PdBinding_Top, PdBinding_Top},
        {PdNUpCount_2, PdOrientation_Port, PdStaple_None, PdBinding_Left, PdBinding_Top},
        {PdNUpCount_2, PdOrientation_Port, PdStaple_None, PdBinding_Right, PdBinding_Top},
        {PdNUpCount_6Reverse, PdOrientation_Land, PdStaple_None, PdBinding_Top, PdBinding_Left},
    };
    for (const Case& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtLayout>().SetVal(PdLayout_Booklet);
        m_record.Member<DtNUpCount>().SetVal(c.nUp);
        m_record.Member<DtStaple>().SetVal(c.staple);
        m_record.Member<DtBinding>().SetVal(c.binding);
        Request<DtOrientation>(c.orientation);
        EXPECT_EQ(m_record.Member<DtBinding>().Val(), c.expected)
            << "n-up " << c.nUp << " orientation " << c.orientation << " binding " << c.binding;
    }
}

TEST_F(PageSizeRulesTest, AdhesiveBindingMovesOffTheTopInPortrait)
{
    m_record.Member<DtLayout>().SetVal(PdLayout_AdhBinding);
    m_record.Member<DtBinding>().SetVal(PdBinding_Top);
    Request<DtOrientation>(PdOrientation_Port);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Left);
}

// Without a main paper profile an explicit feed direction that puts the binding on the wrong edge
// becomes Auto.
TEST_F(PageSizeRulesTest, FeedDirectionGivesWayToTheBindingWithoutAProfile)
{
    struct Case {
        PdFeedDir_e feedDir;
        PdOrientation_e orientation;
        PdBinding_e binding;
        PdFeedDir_e expected;
    };
    const Case cases[] = {
        {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Top, PdFeedDir_Auto},
        {PdFeedDir_ShortEdge, PdOrientation_Port, PdBinding_Left, PdFeedDir_Auto},
        {PdFeedDir_ShortEdge, PdOrientation_Port, PdBinding_Right, PdFeedDir_Auto},
        {PdFeedDir_ShortEdge, PdOrientation_Land, PdBinding_Top, PdFeedDir_Auto},
        {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Left, PdFeedDir_Auto},
        {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Right, PdFeedDir_Auto},
        {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Left, PdFeedDir_LongEdge},
        {PdFeedDir_ShortEdge, PdOrientation_Port, PdBinding_Top, PdFeedDir_ShortEdge},
    };
    for (const Case& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtStaple>().SetVal(PdStaple_2StaplesNormal);
        m_record.Member<DtFeedDir>().SetVal(c.feedDir);
        m_record.Member<DtBinding>().SetVal(c.binding);
        Request<DtOrientation>(c.orientation);
        EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), c.expected)
            << "feed " << c.feedDir << " orientation " << c.orientation << " binding " << c.binding;
    }
}

TEST_F(PageSizeRulesTest, WithoutARelevantBindingSideTheFeedDirectionStays)
{
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    m_record.Member<DtBinding>().SetVal(PdBinding_Top);
    Request<DtOrientation>(PdOrientation_Port);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
}

// The profile keeps its feed direction: the binding moves instead.
TEST_F(PageSizeRulesTest, WithAMainProfileTheBindingMovesInstead)
{
    SelectMainProfile(5, static_cast<PdPageSize_e>(26));
    m_record.Member<DtStaple>().SetVal(PdStaple_2StaplesNormal);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    m_record.Member<DtBinding>().SetVal(PdBinding_Top);
    Request<DtOrientation>(PdOrientation_Port);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Left);

    // Long edge in landscape: a side binding becomes Top.
    Request<DtOrientation>(PdOrientation_Land);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Top);
}

TEST_F(PageSizeRulesTest, MainProfileSwitchesTheTargetPaperSize)
{
    struct Case {
        unsigned short index;
        PdPageSize_e profileSize;
        PdTargetPaperSize_e target;
        PdTargetPaperSize_e expected;
    };
    const auto noSize = static_cast<PdPageSize_e>(26);
    const Case cases[] = {
        {5, PdPageSize_A4, PdTargetPaperSize_Auto, PdTargetPaperSize_PaperProfile},
        {5, PdPageSize_A4, PdTargetPaperSize_A3, PdTargetPaperSize_PaperProfile},
        {5, noSize, PdTargetPaperSize_A3, PdTargetPaperSize_A3},
        {5, noSize, PdTargetPaperSize_PaperProfile, PdTargetPaperSize_Auto},
        {0, noSize, PdTargetPaperSize_PaperProfile, PdTargetPaperSize_Auto},
        {0, noSize, PdTargetPaperSize_A3, PdTargetPaperSize_A3},
    };
    for (const Case& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtMainPaperProfileSize>().SetVal(c.profileSize);
        m_record.Member<DtTargetPaperSize>().SetVal(c.target);
        Request<DtMainPaperProfileIndex>(c.index);
        EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), c.expected)
            << "profile " << c.index << " size " << c.profileSize << " target " << c.target;
    }
}

TEST_F(PageSizeRulesTest, MainProfileEndsWithTheMediaThenThePpsCheck)
{
    Request<DtMainPaperProfileIndex>(5);
    // The order of the checks is the behaviour here; the record shows only where they end.
    const std::vector<std::string> calls = SeamCallNamesOn(m_record);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "CheckMediaDataConstraints");
    EXPECT_EQ(calls.back(), "CheckPpsConstraints");
}

TEST_F(PageSizeRulesTest, ProfileFeedDirectionBecomesTheJobsWhenTheProfileBringsItsPageSize)
{
    SelectMainProfile(5, PdPageSize_A4);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_Auto);
    Request<DtMainPaperProfileFeedDir>(PdFeedDir_ShortEdge);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_ShortEdge);

    // Without a page size in the profile the job keeps its own.
    SelectMainProfile(5, static_cast<PdPageSize_e>(26));
    Request<DtMainPaperProfileFeedDir>(PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_ShortEdge);
}

TEST_F(PageSizeRulesTest, ProfileFeedDirectionLeavesAFeedDirectionSetInTheSameChange)
{
    SelectMainProfile(5, PdPageSize_A4);
    using Group = PdMultiValsOf<DtFeedDir, DtMainPaperProfileFeedDir>;
    const Group values(PdFeedDir_LongEdge, PdFeedDir_ShortEdge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr);
    PdConstrainedSet<Group>(m_record, values, &m_changed, nullptr, PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileFeedDir>().Val(), PdFeedDir_ShortEdge);
}

// A profile without a feed direction of its own (3) must not write an invalid one into the job.
TEST_F(PageSizeRulesTest, UnsetProfileFeedDirectionLeavesTheJobsAlone)
{
    SelectMainProfile(5, PdPageSize_A4);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    Request<DtMainPaperProfileFeedDir>(3);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
}

TEST_F(PageSizeRulesTest, MainProfileIsSelectedForEveryIndexButZero)
{
    for (const unsigned short index : {0, 1, 5, 65535}) {
        m_record.Member<DtMainPaperProfileIndex>().SetVal(index);
        EXPECT_EQ(HasMainPaperProfile(m_record), index != 0) << index;
    }
}
