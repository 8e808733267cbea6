#include <cstring>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class InputSlotRuleTest : public RuleSetterTest {
protected:
    void Request(PdInputSlot_e slot, const PdInstallableOptions* options = nullptr)
    {
        PdConstrainedSet<DtInputSlot>(m_record, static_cast<unsigned char>(slot), &m_changed, options,
                                      PdConstrainedSetFlags_None, nullptr);
    }

    template <class Dt>
    void RequestWithSlot(PdInputSlot_e slot, PdSlotValue_t<Dt> value, const PdInstallableOptions* options = nullptr)
    {
        PdConstrainedSet<PdMultiValsOf<DtInputSlot, Dt>>(
            m_record, RuleValueSet<DtInputSlot, Dt>(static_cast<unsigned char>(slot), value), &m_changed, options,
            PdConstrainedSetFlags_None, nullptr);
    }

    // The seam calls made on the record itself (trials run on copies), by name.
    std::vector<SeamRecorder::Call> CallsOf(const std::string& name) const { return SeamCallsOn(m_record, name); }

    // (flags, constraint) of every best-size request on the record: the rule's own data, and a
    // fit that finds nothing better leaves no mark on the record.
    std::vector<std::pair<long long, long long>> BestSizeRequests() const
    {
        std::vector<std::pair<long long, long long>> requests;
        for (const SeamRecorder::Call& call : CallsOf("SetBestMatchingPaperSize"))
            requests.emplace_back(call.value, call.constraint);
        return requests;
    }

    static PdInstallableOptions WithPaperSources(unsigned char sources)
    {
        PdInstallableOptions options;
        options.Member<DtPaperSources>().Set(static_cast<PdPaperSources_e>(sources));
        return options;
    }
};

using Requests = std::vector<std::pair<long long, long long>>;

}  // namespace

TEST_F(InputSlotRuleTest, MediaCheckRunsFirstAndOnce)
{
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    m_record.Member<DtLayout>().SetVal(PdLayout_CutInTwo);
    Request(PdInputSlot_Tray2);
    // The requested tray stays; the layout its envelopes refuse gives way.
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_None);
    // That the media check comes before the input slot's own rules, and only once, is what the
    // record cannot show.
    ASSERT_FALSE(SeamRecorder::Calls().empty());
    EXPECT_EQ(SeamRecorder::Calls().front().name, "CheckMediaDataConstraints");
    EXPECT_EQ(CallsOf("CheckMediaDataConstraints").size(), 1u);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray2);
}

TEST_F(InputSlotRuleTest, ValuePastTheLastSlotFitsNothing)
{
    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    m_record.Member<DtTargetSettings>().SetVal("Proof");
    Request(static_cast<PdInputSlot_e>(200));
    EXPECT_TRUE(BestSizeRequests().empty());
    // Envelopes refuse colour validation: plain paper shows the slot alone leaves it on.
    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Plain);
    m_record.Member<DtTargetSettings>().SetVal("Proof");
    Request(static_cast<PdInputSlot_e>(200));
    EXPECT_STREQ(m_record.Member<DtTargetSettings>().Val(), "Proof");
}

TEST_F(InputSlotRuleTest, EnvelopeTrayWithA4AsksForACustomTargetAndKeepsFeedBindingAndMedia)
{
    ASSERT_EQ(PdGetFinalPageSize(m_record).pageSize, PdPageSize_A4);
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    m_record.Member<DtBinding>().SetVal(PdBinding_Left);

    Request(PdInputSlot_Tray2);

    // No trial can make A4 an envelope size: only the custom target size is asked for.
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Left);
    EXPECT_EQ(BestSizeRequests(), (Requests{{BestSizeCustom, 0LL}}));
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Envelope);
}

TEST_F(InputSlotRuleTest, EnvelopeTargetSizeWaitsWhileTheOrientationIsSetInTheSameChange)
{
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    RequestWithSlot<DtOrientation>(PdInputSlot_Tray2, m_record.Member<DtOrientation>().Val());
    for (const auto& request : BestSizeRequests())
        EXPECT_NE(request.second, 0) << "the envelope fit asked for a target size";
}

TEST_F(InputSlotRuleTest, TargetSizeRuleNeedsTheTargetSizeTouchable)
{
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    RequestWithSlot<DtTargetPaperSize>(PdInputSlot_Tray2, m_record.Member<DtTargetPaperSize>().Val());
    EXPECT_TRUE(BestSizeRequests().empty());
}

TEST_F(InputSlotRuleTest, AutoSlotAsksWhetherDroppingItsEnvelopeMediaChangesThePage)
{
    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);

    Request(PdInputSlot_Auto);

    const auto trials = CallsOf("IsConstrainedToPaperSize");
    ASSERT_EQ(trials.size(), 1u);
    EXPECT_EQ(trials.front().feature, "MediaTypeAuto");
    EXPECT_EQ(trials.front().value, PdMediaTypeAuto_NoSet);
    // The target size rule runs only while the media is still Envelope.
    if (m_record.Member<DtMediaTypeAuto>().Val() == PdMediaTypeAuto_Envelope)
        EXPECT_EQ(BestSizeRequests(), (Requests{{BestSizeCustom, 0LL}}));
    else
        EXPECT_TRUE(BestSizeRequests().empty());
}

TEST_F(InputSlotRuleTest, AutoSlotMediaRequestedInTheSameChangeIsNotSwitchedOff)
{
    RequestWithSlot<DtMediaTypeAuto>(PdInputSlot_Auto, PdMediaTypeAuto_Envelope);
    EXPECT_TRUE(CallsOf("IsConstrainedToPaperSize").empty());
    EXPECT_EQ(m_record.Member<DtMediaTypeAuto>().Val(), PdMediaTypeAuto_Envelope);
}

TEST_F(InputSlotRuleTest, ShortEdgeFeedThatTheTrayRefusesGoesBackToAuto)
{
    const PdInstallableOptions options = WithPaperSources(16);
    m_record.Member<DtPageSize>().SetVal(PdPageSize_B5);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_ShortEdge);

    Request(PdInputSlot_Tray1, &options);

    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);
    EXPECT_TRUE(BestSizeRequests().empty());
}

TEST_F(InputSlotRuleTest, TraySizeNoFeedCanHelpAsksForAStandardTargetEvenWithTheOrientationSet)
{
    const PdInstallableOptions options = WithPaperSources(16);
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A5);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_ShortEdge);

    RequestWithSlot<DtOrientation>(PdInputSlot_Tray1, m_record.Member<DtOrientation>().Val(), &options);

    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_ShortEdge);
    EXPECT_EQ(BestSizeRequests(), (Requests{{BestSizeStandard, 41LL}}));
}

TEST_F(InputSlotRuleTest, EmbossedFitActsOnlyForTheSelectedEmbossedSlot)
{
    struct Case {
        PdInputSlot_e slot;
        PdMediaTypeTray5_e tray5Media;
        PdFeedDir_e feedAfter;
    };
    // With a second ZV-219 source, Tray5's embossed list refuses A5 only when fed long edge first;
    // its tray list refuses A5 in every direction, so only the embossed fit can move the feed.
    const Case cases[] = {
        {PdInputSlot_Tray5, PdMediaTypeTray5_Embossed, PdFeedDir_Auto},
        {PdInputSlot_Tray1, PdMediaTypeTray5_Embossed, PdFeedDir_LongEdge},
        {PdInputSlot_Tray5, PdMediaTypeTray5_Plain, PdFeedDir_LongEdge},
    };
    const PdInstallableOptions options = WithPaperSources(7);
    for (const Case& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtPageSize>().SetVal(PdPageSize_A5);
        m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
        m_record.Member<DtMediaTypeTray5>().SetVal(c.tray5Media);

        // The target size stays, so only the feed direction can make the page fit.
        RequestWithSlot<DtTargetPaperSize>(c.slot, m_record.Member<DtTargetPaperSize>().Val(), &options);

        ASSERT_EQ(m_record.Member<DtInputSlot>().Val(), c.slot);
        EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), c.feedAfter) << "slot " << c.slot << " media " << c.tray5Media;
    }
}

TEST_F(InputSlotRuleTest, AutoSlotEndsTargetSettingsUnlessSetInTheSameChange)
{
    const auto isNone = [this] {
        return PdIsEqual<DtTargetSettings>(m_record.Member<DtTargetSettings>(), PdTargetSettings_None);
    };

    m_record.Member<DtTargetSettings>().SetVal("Proof");
    Request(PdInputSlot_Tray1);
    EXPECT_STREQ(m_record.Member<DtTargetSettings>().Val(), "Proof");

    Request(PdInputSlot_Auto);
    EXPECT_TRUE(isNone());

    m_record.Member<DtTargetSettings>().SetVal("Proof");
    RequestWithSlot<DtTargetSettings>(PdInputSlot_Auto, "Proof");
    EXPECT_STREQ(m_record.Member<DtTargetSettings>().Val(), "Proof");
}
