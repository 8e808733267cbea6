/*
 * Sends media type, weight and prepunched requests for the trays through the constrained-set
 * cascade, then checks where the record ends and which whole-job steps ran on the way. A test
 * writes its starting values straight into m_record, runs one or more setters, and reads back
 * three things: the record, the change list m_changed and the call log of SeamRecorder. The log
 * and m_changed keep growing from request to request, so a test that compares either of them
 * across several requests has to empty it in between. The order of the logged calls matters as
 * much as their number, because a setter that runs inside another one shows up as repeated names.
 */
#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/tray_media_descriptors.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// Holds the starting state shared by these tests and the two views of the call log they compare.
// RunWithFixed stands beside the base class's request helpers for cases where some features must
// count as being set already without being requested themselves.
class TrayMediaRulesTest : public RuleSetterTest {
protected:
    TrayMediaRulesTest()
    {
        // With the slot on Auto, an envelope type on a numbered tray such as Tray2 triggers no
        // best-size call. Tests that want one put the matching tray in the slot first.
        m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Auto);
        m_record.Member<DtFeedDir>().SetVal(PdFeedDir_Auto);
        // A4 is a size envelopes cannot take (paper-size constraint 0).
        m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
        // Binding starts switched off; the tests about covers switch it to Blank themselves.
        m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_None);
    }

    // Runs one setter inside a cascade in which `fixed` are already being set.
    template <class Dt>
    void RunWithFixed(unsigned int value, std::initializer_list<const PdDataTrait*> fixed)
    {
        // A new parameter object for each run, so features fixed for one run are not carried into
        // the next. Changes are reported through the fixture's own m_changed, which is not emptied
        // here.
        PdConstrainedSetExParams params(m_changed, nullptr, m_record);
        // The fixed features have to be in m_touched before the setter starts, because the media
        // check that opens the setter already depends on them. The pointers passed in are
        // addresses of members of m_record itself.
        for (const PdDataTrait* trait : fixed)
            params.m_touched.push_back(PdDataTraitReference(*trait));
        PdConstrainedSetWrapper<Dt>(m_record, static_cast<typename Dt::ConstMember_t>(value), params);
    }

    // The whole-job checks and best-size calls on the record itself (trials run on copies). Which
    // of them a tray's media setter runs, and in which order, is what these tests pin; the record
    // shows only where they end.
    std::vector<std::string> Seams() const
    {
        // Calls are matched by the record's address and not by its contents, since a trial copy
        // may hold the same values. Order and repeats are kept: a setter nested in another one
        // gives media, media, pps, pps.
        std::vector<std::string> names;
        for (const SeamRecorder::Call& call : SeamRecorder::Calls())
            if (call.record == &m_record &&
                (call.name == "CheckMediaDataConstraints" || call.name == "CheckPpsConstraints" ||
                 call.name == "SetBestMatchingPaperSize"))
                names.push_back(call.name);
        return names;
    }

    // The flags and table of a best-size request are the rule's own data.
    std::vector<SeamRecorder::Call> BestSizeCalls() const { return SeamCallsOn(m_record, "SetBestMatchingPaperSize"); }
};

// These three strings must stay equal to the literals that Seams() filters by, otherwise the
// comparisons below look for names that the filter has dropped.
const std::string sc_media = "CheckMediaDataConstraints";
const std::string sc_pps = "CheckPpsConstraints";
const std::string sc_bestSize = "SetBestMatchingPaperSize";

// Asks for the value the record already holds, so nothing may end up in m_changed, yet the opening
// media check and the closing page-specific check still have to run.
TEST_F(TrayMediaRulesTest, EverySetterChecksTheMediaFirstAlsoForAnUnchangedValue)
{
    const std::vector<std::pair<const char*, std::function<void()>>> requests = {
        {"Tray1 type", [&] { Request<DtMediaTypeTray1>(m_record.Member<DtMediaTypeTray1>().Val()); }},
        {"Tray9 weight", [&] { Request<DtMediaWeightTray9>(m_record.Member<DtMediaWeightTray9>().Val()); }},
        {"MBT prepunched", [&] { Request<DtMediaPrepunchedMBT>(m_record.Member<DtMediaPrepunchedMBT>().Val()); }},
        {"PITray2 type", [&] { Request<DtMediaTypePITray2>(m_record.Member<DtMediaTypePITray2>().Val()); }},
        {"Auto weight", [&] { Request<DtMediaWeightAuto>(m_record.Member<DtMediaWeightAuto>().Val()); }},
        {"Auto prepunched", [&] { Request<DtMediaPrepunchedAuto>(m_record.Member<DtMediaPrepunchedAuto>().Val()); }},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.first);
        // Without this, front() would still show the first call of the first request in the table.
        SeamRecorder::Calls().clear();
        request.second();
        const std::vector<std::string> seams = Seams();
        // Stops the test before front() and back() are used on an empty list, which is undefined
        // behaviour.
        ASSERT_FALSE(seams.empty());
        EXPECT_EQ(seams.front(), sc_media);
        EXPECT_EQ(seams.back(), sc_pps);
        // m_changed is not emptied inside the loop, so one unwanted change also makes the requests
        // after it fail. Look at the first failing trace name.
        EXPECT_TRUE(m_changed.empty());
    }
}

// The perfect-binding check, made to reset the tray's type through the type setter: the media check
// every setter opens with already runs it, so the nested type setter's own media and page-specific
// checks come right after that first check on every tray.
TEST_F(TrayMediaRulesTest, PrepunchedSettersRunThePageSpecificCheckBeforeTheCoverCheckExceptOnPostInserterTrays)
{
    // The lambda sets up the tray, runs the setter and checks the type; seams is the exact call
    // order expected from that run.
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> seams;
    };
    // Set once for all the cases. The record is not reset between them, so a later case still
    // carries the earlier trays' media and replaces just the cover tray and its own tray's values.
    m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
    // With the cover tray marked as being set, the conflict is settled on the media: the tray's
    // type falls back to NoSet and the cover stays where it is.
    const PdDataTrait* coverTray = &m_record.Member<DtPerfectBindTray>();
    const std::vector<Case> cases = {
        {"Tray1",
         [&] {
             m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray1);
             m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Plain);
             RunWithFixed<DtMediaPrepunchedTray1>(PdMediaPrepunchedTray1_True, {coverTray});
             EXPECT_EQ(m_record.Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_NoSet);
         },
         {sc_media, sc_media, sc_pps, sc_pps}},
        {"MBT",
         [&] {
             m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_MBT);
             m_record.Member<DtMediaTypeMBT>().SetVal(PdMediaTypeMBT_Plain);
             RunWithFixed<DtMediaPrepunchedMBT>(PdMediaPrepunchedMBT_True, {coverTray});
             EXPECT_EQ(m_record.Member<DtMediaTypeMBT>().Val(), PdMediaTypeMBT_NoSet);
         },
         {sc_media, sc_media, sc_pps, sc_pps}},
        {"PITray1",
         [&] {
             m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_PITray1);
             m_record.Member<DtMediaTypePITray1>().SetVal(PdMediaTypePITray1_Plain);
             RunWithFixed<DtMediaPrepunchedPITray1>(PdMediaPrepunchedPITray1_True, {coverTray});
             EXPECT_EQ(m_record.Member<DtMediaTypePITray1>().Val(), PdMediaTypePITray1_NoSet);
         },
         {sc_media, sc_media, sc_pps, sc_pps}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamRecorder::Calls().clear();
        c.run();
        // Compares the complete list. Reading media, media, pps, pps: the outer setter opens, the
        // nested type setter runs its own pair, and the outer setter closes. An added best-size
        // call would fail here too.
        EXPECT_EQ(Seams(), c.seams);
    }
}

// Envelopes in the input slot, the cover taken from the same tray, slot and binding mode fixed: the
// media check every setter opens with already runs the cover check, so the nested weight setter
// (its media check) comes before the best-size call of the input-slot rules on both trays.
TEST_F(TrayMediaRulesTest, TypeSetterOfTheBypassTrayRunsTheCoverCheckBeforeTheInputSlotRules)
{
    m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
    const PdDataTrait* coverTray = &m_record.Member<DtPerfectBindTray>();
    // Input slot and binding mode fixed too: the media check would move the envelopes' slot.
    const PdDataTrait* inputSlot = &m_record.Member<DtInputSlot>();
    const PdDataTrait* bindMode = &m_record.Member<DtPerfectBindMode>();
    // Tells whether the first best-size call came before the nested weight setter, by comparing
    // positions in one list. For media, media, pps, best size, the positions are 3 and 1, so the
    // answer is false.
    const auto bestSizeBeforeNestedWeightSetter = [&] {
        const std::vector<std::string> seams = Seams();
        const auto bestSize = std::find(seams.begin(), seams.end(), sc_bestSize);
        // Starts at the second entry because the first one is the outer setter's own media check.
        const auto nestedMedia = std::find(seams.begin() + 1, seams.end(), sc_media);
        EXPECT_EQ(seams.front(), sc_media);
        // Needed because the callers expect false: a missing best-size call gives end(), which is
        // not before anything, so the order test alone would pass without any such call.
        EXPECT_NE(bestSize, seams.end());
        EXPECT_NE(nestedMedia, seams.end());
        return bestSize < nestedMedia;
    };

    m_record.Member<DtDuplex>().SetVal(PdDuplex_False);
    m_record.Member<DtFaceUp>().SetVal(PdFaceUp_True);
    // The same tray has to be both the input slot and the cover tray; otherwise just one of the
    // two rule groups would run and there would be no order to compare.
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
    m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray1);
    // Normal is not among the weights that an envelope type drops by itself, so its fall to NoSet
    // below comes from the cover check.
    m_record.Member<DtMediaWeightTray1>().SetVal(PdMediaWeightTray1_Normal);
    RunWithFixed<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope, {coverTray, inputSlot, bindMode});
    EXPECT_FALSE(bestSizeBeforeNestedWeightSetter());
    EXPECT_EQ(m_record.Member<DtMediaWeightTray1>().Val(), PdMediaWeightTray1_NoSet);

    // Drops the Tray1 calls, which would otherwise be found first when the bypass tray's order is
    // examined.
    SeamRecorder::Calls().clear();
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_MBT);
    m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_MBT);
    m_record.Member<DtMediaWeightMBT>().SetVal(PdMediaWeightMBT_Normal);
    RunWithFixed<DtMediaTypeMBT>(PdMediaTypeMBT_Envelope, {coverTray, inputSlot, bindMode});
    EXPECT_FALSE(bestSizeBeforeNestedWeightSetter());
    EXPECT_EQ(m_record.Member<DtMediaWeightMBT>().Val(), PdMediaWeightMBT_NoSet);
}

// Walks through the whole weight range and compares three things with one hand-written list: the
// predicate PdIsEnvelopeWeight, the resulting weight and the change list.
TEST_F(TrayMediaRulesTest, EnvelopeDropsExactlyTheWeightsEnvelopesCannotHave)
{
    const std::vector<unsigned int> envelopeWeights = {
        PdMediaWeightTray2_Thin,   PdMediaWeightTray2_Thick4, PdMediaWeightTray2_Thick5,
        PdMediaWeightTray2_Thick6, PdMediaWeightTray2_Thick7, PdMediaWeightTray2_Thick8,
        PdMediaWeightTray2_Thick9, PdMediaWeightTray2_Thick10, PdMediaWeightTray2_Thick11};
    // Relies on the weight values being consecutive from NoSet to Thick11. A weight added after
    // Thick11 is not covered until this bound moves.
    for (unsigned int weight = PdMediaWeightTray2_NoSet; weight <= PdMediaWeightTray2_Thick11; ++weight) {
        SCOPED_TRACE(weight);
        const bool dropped =
            std::find(envelopeWeights.begin(), envelopeWeights.end(), weight) != envelopeWeights.end();
        EXPECT_EQ(PdIsEnvelopeWeight(weight), dropped);
        // The previous pass left the type on Envelope; without going back to Plain the request
        // would change nothing.
        m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Plain);
        m_record.Member<DtMediaWeightTray2>().SetVal(static_cast<unsigned char>(weight));
        // A weight dropped in an earlier pass would still be listed and would make IsListed true
        // for a weight that is kept now.
        m_changed.clear();
        SeamRecorder::Calls().clear();

        Request<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);

        EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Envelope);
        const unsigned int expectedWeight = dropped ? 0u : weight;
        EXPECT_EQ(m_record.Member<DtMediaWeightTray2>().Val(), expectedWeight);
        EXPECT_EQ(IsListed(m_changed, m_record.Member<DtMediaWeightTray2>()), dropped);
        // The weight setter runs inside, with its own checks.
        const std::vector<std::string> withWeightSetter = {sc_media, sc_media, sc_pps, sc_pps};
        // No best-size call is expected in either list, as Tray2 is not the input slot here.
        const std::vector<std::string> alone = {sc_media, sc_pps};
        EXPECT_EQ(Seams(), dropped ? withWeightSetter : alone);
    }
}

// The opposite direction of the test above: a weight from its list removes the type Envelope, but
// leaves Plain alone, and a weight outside the list removes nothing.
TEST_F(TrayMediaRulesTest, EnvelopeWeightDropsTheTypeEnvelopeOnly)
{
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    Request<DtMediaWeightTray2>(PdMediaWeightTray2_Thin);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_NoSet);
    EXPECT_EQ(m_record.Member<DtMediaWeightTray2>().Val(), PdMediaWeightTray2_Thin);

    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Plain);
    Request<DtMediaWeightTray2>(PdMediaWeightTray2_Thick9);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Plain);

    // Thick3 is not in the envelope list, so the pair Envelope and Thick3 may stand.
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    Request<DtMediaWeightTray2>(PdMediaWeightTray2_Thick3);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Envelope);
}

// Requested singly, each of these two values would push the other out. As parts of one change both
// count as being set, so neither rule may undo the other.
TEST_F(TrayMediaRulesTest, EnvelopeAndThinRequestedTogetherBothStay)
{
    RequestTogether<DtMediaTypeTray2, DtMediaWeightTray2>(PdMediaTypeTray2_Envelope, PdMediaWeightTray2_Thin);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Envelope);
    EXPECT_EQ(m_record.Member<DtMediaWeightTray2>().Val(), PdMediaWeightTray2_Thin);
}

TEST_F(TrayMediaRulesTest, EnvelopeInputSlotRulesRunOnlyForTheTrayInTheInputSlot)
{
    struct Case {
        const char* name;
        unsigned int inputSlot;
        std::function<void()> requestEnvelope;
        // Whether the tray matches the input slot, and so whether a best-size call is expected.
        bool fits;
    };
    const std::vector<Case> cases = {
        {"Tray3 in Tray3", PdInputSlot_Tray3, [&] { Request<DtMediaTypeTray3>(PdMediaTypeTray3_Envelope); }, true},
        {"Tray3 while Tray1", PdInputSlot_Tray1, [&] { Request<DtMediaTypeTray3>(PdMediaTypeTray3_Envelope); }, false},
        {"MBT in MBT", PdInputSlot_MBT, [&] { Request<DtMediaTypeMBT>(PdMediaTypeMBT_Envelope); }, true},
        {"PITray1", PdInputSlot_Auto, [&] { Request<DtMediaTypePITray1>(PdMediaTypePITray1_Envelope); }, false},
        {"Auto in Auto", PdInputSlot_Auto, [&] { Request<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope); }, true},
        {"Auto while Tray1", PdInputSlot_Tray1, [&] { Request<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the defaults, which also wipes what the constructor put there;
        // page size and feed direction are therefore set again.
        m_record = PdGetCoreDefaults();
        m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtFeedDir>().SetVal(PdFeedDir_Auto);
        // Simplex face-up output: the media check leaves the envelopes' input slot where it is.
        m_record.Member<DtDuplex>().SetVal(PdDuplex_False);
        m_record.Member<DtFaceUp>().SetVal(PdFaceUp_True);
        m_record.Member<DtInputSlot>().SetVal(static_cast<unsigned char>(c.inputSlot));
        SeamRecorder::Calls().clear();
        c.requestEnvelope();
        const std::vector<SeamRecorder::Call> calls = BestSizeCalls();
        // Checks both directions at once, a call when the tray fits and none when it does not.
        // Being an assertion, it also ends the test before front() could meet an empty list.
        ASSERT_EQ(!calls.empty(), c.fits);
        if (c.fits) {
            EXPECT_EQ(calls.front().value, BestSizeCustom);
            // Table 0 is the one that refuses the A4 put in above, which is why a new size is
            // sought at all.
            EXPECT_EQ(calls.front().constraint, 0);
            // A feed direction already Auto is left alone.
            EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);
        }
    }
}

TEST_F(TrayMediaRulesTest, TargetSizeWaitsWhileAPageSizeFeatureIsPartOfTheChange)
{
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray3);
    // Requests the height the record already has: being part of the change is enough to hold the
    // best-size step back, even when the value stays the same.
    const unsigned int height = m_record.Member<DtCustomPageSizeHeight>().Val();
    RequestTogether<DtCustomPageSizeHeight, DtMediaTypeTray3>(height, PdMediaTypeTray3_Envelope);
    EXPECT_TRUE(BestSizeCalls().empty());
    EXPECT_EQ(m_record.Member<DtMediaTypeTray3>().Val(), PdMediaTypeTray3_Envelope);
}

TEST_F(TrayMediaRulesTest, AutomaticTrayEnvelopeRules)
{
    // Keeps the automatic tray out of the input slot, so just the rules between type and weight
    // are at work.
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
    m_record.Member<DtMediaWeightAuto>().SetVal(PdMediaWeightAuto_Thick11);
    Request<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    EXPECT_EQ(m_record.Member<DtMediaWeightAuto>().Val(), PdMediaWeightAuto_NoSet);

    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Plain);
    m_record.Member<DtMediaWeightAuto>().SetVal(PdMediaWeightAuto_Normal);
    Request<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    EXPECT_EQ(m_record.Member<DtMediaWeightAuto>().Val(), PdMediaWeightAuto_Normal);

    // The type is still Envelope from the request before, so Thin now removes it.
    Request<DtMediaWeightAuto>(PdMediaWeightAuto_Thin);
    EXPECT_EQ(m_record.Member<DtMediaTypeAuto>().Val(), PdMediaTypeAuto_NoSet);
    EXPECT_EQ(m_record.Member<DtMediaWeightAuto>().Val(), PdMediaWeightAuto_Thin);
}

TEST_F(TrayMediaRulesTest, AutomaticTrayPrepunchedHasNoRuleOfItsOwn)
{
    Request<DtMediaPrepunchedAuto>(PdMediaPrepunchedAuto_True);
    EXPECT_EQ(Seams(), (std::vector<std::string>{sc_media, sc_pps}));
    for (const PdDataTraitReference& reference : m_changed)
        EXPECT_TRUE(reference == PdDataTraitReference(m_record.Member<DtMediaPrepunchedAuto>()));
    // The loop above would also pass on an empty list, so this makes sure that the request was
    // recorded.
    EXPECT_FALSE(m_changed.empty());
}

TEST_F(TrayMediaRulesTest, AutomaticTrayMediaLeavesPerfectBindingAlone)
{
    m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
    m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray1);
    m_record.Member<DtPerfectBindCrease>().SetVal(PdPerfectBindCrease_Spine);
    // Tray1's own media would fail the cover check.
    m_record.Member<DtMediaPrepunchedTray1>().SetVal(PdMediaPrepunchedTray1_True);
    // Gives the automatic tray envelope media while binding is on, to show that the cover tray
    // does not react to it.
    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    Request<DtMediaPrepunchedAuto>(PdMediaPrepunchedAuto_True);
    Request<DtMediaWeightAuto>(PdMediaWeightAuto_Normal);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray1);
    // No cover step of its own, but the whole-job media check it opens with checks every cover
    // tray: Tray1's prepunched paper turns the crease off.
    EXPECT_EQ(m_record.Member<DtPerfectBindCrease>().Val(), PdPerfectBindCrease_None);
}

}  // namespace
