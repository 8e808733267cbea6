/*
 * Runs the whole-job media check directly on a record and verifies which setting gives way when
 * paper is refused. Each test puts the job's state, marks settings as fixed if needed, calls Check
 * and reads the record back. Together the tests pin the order of repairs: drop the main paper
 * profile, move to the automatic tray, then change the feature. The record and the fixed list
 * persist between calls within a test, so a second scenario either resets them or deliberately
 * builds on the first.
 */
#include "core/checks/media_check.h"

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "core/checks/media_check_rows.h"
#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set_params.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// These values come from the automatic tray's enum but are also put into Tray1 to Tray3 and the
// profile, so the tests rely on the trays sharing one numbering.
constexpr int sc_plain = PdMediaTypeAuto_Plain;
constexpr int sc_envelope = PdMediaTypeAuto_Envelope;
constexpr int sc_embossed = PdMediaTypeAuto_Embossed;
// Must differ from 0, which is the index the check leaves behind when it drops the profile.
constexpr unsigned short sc_mainProfile = 5;
// Refused by the staple table; unlike envelopes it asks nothing of the page size.
constexpr int sc_heaviest = PdMediaWeightAuto_Thick11;

// The job prints face up from Tray3 on plain paper; the check runs directly on the record with
// the features a test fixes on the touched list.
class WholeJobMediaCheckTest : public RecordTest {
public:
    // The table cases below write and read the record from outside.
    using RecordTest::Get;
    using RecordTest::Put;

    // Plain paper in both Tray3 and the automatic tray gives a state with nothing to repair, and
    // leaves the automatic tray open as a way out. Tests that reload the defaults lose these
    // values and must put them again.
    WholeJobMediaCheckTest()
    {
        Put<DtPageSize>(PdPageSize_A4);
        Put<DtInputSlot>(PdInputSlot_Tray3);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtMediaTypeTray3>(sc_plain);
        Put<DtMediaTypeAuto>(sc_plain);
    }

    // The running cascade already sets Dt: the check may not change it.
    template <class Dt>
    void Fix()
    {
        // Entries accumulate across calls, so a test that runs several scenarios clears the list
        // when the next one needs the setting free.
        m_fixed.emplace_back(m_record.Member<Dt>());
    }

    // Parameters are built anew for each call, while the list of changes belongs to the fixture
    // and is not cleared here. The view is a local because the parameters hold only a pointer to
    // it, which has to stay valid during the check.
    void Check(bool withDeviceData = false)
    {
        const VexaPrinterData view = m_lists.View(PdConstraintsMode_Normal);
        PdConstrainedSetExParams params(m_changed, Options(), m_record);
        params.m_printerData = withDeviceData ? &view : nullptr;
        for (const PdDataTraitReference& fixed : m_fixed)
            params.m_touched.push_back(fixed);
        CheckWholeJobMediaData(m_record, params);
    }

    // A main paper profile of one media type, every other media field any.
    void SelectMainProfile(int mediaType)
    {
        Put<DtMainPaperProfileIndex>(sc_mainProfile);
        Put<DtMainPaperProfileSize>(PdPageSize_A4);
        // A4 is 210 by 297 mm, stored here at 10000 units per millimetre: 210 times 10000 gives
        // 2100000.
        Put<DtMainPaperProfileWidth>(2100000);
        Put<DtMainPaperProfileHeight>(2970000);
        Put<DtMainPaperProfileFeedDir>(PdFeedDir_LongEdge);
        Put<DtMainPaperProfileMediaType>(mediaType);
        // Weight 14, colour 14 and prepunched 2 put no demand on the paper, so the media type
        // passed in is the only reason for a refusal.
        Put<DtMainPaperProfileMediaWeight>(14);
        Put<DtMainPaperProfileMediaColor>(14);
        Put<DtMainPaperProfileMediaPrepunched>(2);
    }

    std::list<PdDataTraitReference> m_changed;
    std::list<PdDataTraitReference> m_fixed;
    DeviceLists m_lists;
    SeamRecorder m_seams;
};

}  // namespace

// The indices are absolute, so inserting or removing a row shifts each expectation after it.
TEST(WholeJobMediaCheckRows, RowsFollowTheirOrder)
{
    // A few rows whose place matters to the repairs: face-down simplex before face-down, the
    // crease-only rows before the fold rows, the colour-validation step last.
    EXPECT_EQ(sc_mediaCheckRows[1].constraint, 1);
    EXPECT_EQ(sc_mediaCheckRows[1].repaired, PdMediaCheckFeature_e::Duplex);
    EXPECT_EQ(sc_mediaCheckRows[1].repairValue, PdDuplex_True);
    // Rows 4 to 9 are the staple block; only its first and last row are pinned.
    EXPECT_EQ(sc_mediaCheckRows[4].first.value, PdStaple_1Staple);
    EXPECT_EQ(sc_mediaCheckRows[9].first.value, PdStaple_2StaplesWide);
    EXPECT_EQ(sc_mediaCheckRows[15].repaired, PdMediaCheckFeature_e::Crease);
    EXPECT_EQ(sc_mediaCheckRows[24].first.value, PdFold_ZFold);
    EXPECT_EQ(sc_mediaCheckRows[24].constraint, 27);
    EXPECT_EQ(sc_mediaCheckRows[44].first.value, PdStitch_4Positions);
    // This row combines two conditions, a stitch and a crease, so both terms are checked.
    EXPECT_EQ(sc_mediaCheckRows[44].second.value, PdCrease_4Pieces);
    EXPECT_EQ(sc_mediaCheckRows[68].first.value, PdHeaderPage_MBT);
    // A negated first term makes the row apply when the setting differs from the value, which
    // suits a setting that is on for anything but its off value.
    EXPECT_EQ(sc_mediaCheckRows[95].first.negated, true);
    EXPECT_EQ(sc_mediaCheckRows[95].constraint, PdMediaDataConstraint_ColorValidation);
}

TEST_F(WholeJobMediaCheckTest, MediaAnyInEveryFieldChangesNothing)
{
    for (int field = 0; field < 2; ++field) {
        Put<DtMediaTypeTray3>(field == 0 ? 0 : 8);
        Put<DtMediaWeightTray3>(field == 0 ? 0 : 14);
        Put<DtMediaColorTray3>(field == 0 ? 0 : 14);
        Put<DtMediaPrepunchedTray3>(field == 0 ? 0 : 2);
    }
    // Many features are switched on together so that a row wrongly treating unspecified media as
    // refused would have something to change.
    Put<DtDuplex>(PdDuplex_True);
    Put<DtFaceUp>(PdFaceUp_False);
    Put<DtStaple>(PdStaple_1Staple);
    Put<DtPunch>(PdPunch_2Holes);
    Put<DtFold>(PdFold_CenterFold);
    Put<DtHeaderPage>(PdHeaderPage_Tray1);
    Put<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    m_record.Member<DtTargetSettings>().SetVal("ProofA");
    // Taken after the last write to the record, so that a difference can only come from the check.
    const PdCoreData before = m_record;
    Install<DtRelayUnit>(1);
    Check();
    EXPECT_TRUE(RecordEquals(before));
    // Comparing records would miss a setting reported as changed but written back with the same
    // value.
    EXPECT_TRUE(m_changed.empty());
}

// Envelopes in the fixed Tray3: each feature that envelopes refuse gives way.
TEST_F(WholeJobMediaCheckTest, FeatureGivesWayWhenTheTrayCannotMove)
{
    // The accessors are stored as functions because each case uses a different trait type, and
    // long long gives their values one common type for comparison.
    struct Case {
        const char* name;
        std::function<void(WholeJobMediaCheckTest&)> put;
        std::function<long long(const WholeJobMediaCheckTest&)> get;
        long long expected;
    };
// Pasting the feature name onto Dt keeps the written and the read trait the same, and the
// stringised arguments name the case in a failure message.
#define PD_CASE(Feature, Value, Expected)                                                      \
    Case{#Feature " " #Value, [](WholeJobMediaCheckTest& t) { t.Put<Dt##Feature>(Value); },    \
         [](const WholeJobMediaCheckTest& t) { return t.Get<Dt##Feature>(); }, Expected}
    const std::vector<Case> cases = {
        PD_CASE(Duplex, PdDuplex_True, PdDuplex_False),
        PD_CASE(FaceUp, PdFaceUp_False, PdFaceUp_True),
        PD_CASE(Layout, PdLayout_CutInTwo, PdLayout_None),
        PD_CASE(Staple, PdStaple_2StaplesNarrow, PdStaple_None),
        PD_CASE(Fold, PdFold_ZFold, PdFold_None),
        PD_CASE(Stitch, PdStitch_4Positions, PdStitch_None),
        PD_CASE(Trim, PdTrim_True, PdTrim_False),
        PD_CASE(SquareFold, PdSquareFold_True, PdSquareFold_False),
        PD_CASE(OutputBin, PdOutputBin_TrimmerSub, PdOutputBin_Auto),
        PD_CASE(OffsetPages, PdOffsetPages_True, PdOffsetPages_False),
        PD_CASE(HeaderPage, PdHeaderPage_MBT, PdHeaderPage_None),
        PD_CASE(FrontCoverTray, PdFrontCoverTray_Tray9, PdFrontCoverTray_None),
        PD_CASE(BackCoverTray, PdBackCoverTray_Tray1, PdBackCoverTray_None),
        PD_CASE(PerfectBindMode, PdPerfectBindMode_3In1, PdPerfectBindMode_None),
        PD_CASE(AutoImageAdjustment, PdAutoImageAdjustment_Position, PdAutoImageAdjustment_Off),
        PD_CASE(AutoDuplexAdjustment, PdAutoDuplexAdjustment_True, PdAutoDuplexAdjustment_False),
    };
#undef PD_CASE
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from the defaults keeps one case's feature from affecting the next, but also
        // drops the constructor's values, hence the puts below.
        m_record = PdGetCoreDefaults();
        m_fixed.clear();
        Put<DtPageSize>(PdPageSize_A4);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtInputSlot>(PdInputSlot_Tray3);
        Put<DtMediaTypeTray3>(sc_envelope);
        c.put(*this);
        // Without this the check could move the job to the automatic tray and leave the feature
        // alone.
        Fix<DtInputSlot>();
        Check();
        EXPECT_EQ(c.get(*this), c.expected);
        // The repair must come from the feature itself, not from changing the tray or its paper.
        EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
        EXPECT_EQ(Get<DtMediaTypeTray3>(), sc_envelope);
    }
}

TEST_F(WholeJobMediaCheckTest, FixedFeatureStaysAndAllowedMediaKeepsIt)
{
    Put<DtStaple>(PdStaple_1Staple);
    Put<DtMediaTypeTray3>(sc_envelope);
    // With no profile selected and both tray and staple fixed, no repair remains, so the refused
    // combination has to survive the check.
    Fix<DtInputSlot>();
    Fix<DtStaple>();
    Check();
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);

    // Thick paper passes the staple table; nothing moves.
    m_fixed.clear();
    Put<DtMediaTypeTray3>(sc_plain);
    Put<DtMediaWeightTray3>(PdMediaWeightTray3_Thick2);
    // Nothing is fixed any more, so unchanged values now show that the paper was accepted, not
    // that the repairs were blocked.
    Check();
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
}

TEST_F(WholeJobMediaCheckTest, TheAutomaticTrayIsTakenBeforeTheFeatureGivesWay)
{
    // The heavy paper is in Tray3 only; the automatic tray still has its plain paper and can take
    // the stapled job.
    Put<DtStaple>(PdStaple_1Staple);
    Put<DtMediaWeightTray3>(sc_heaviest);
    Check();
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);

    // The automatic tray refuses the staple too.
    m_record = PdGetCoreDefaults();
    Put<DtPageSize>(PdPageSize_A4);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtInputSlot>(PdInputSlot_Tray3);
    Put<DtStaple>(PdStaple_1Staple);
    Put<DtMediaWeightTray3>(sc_heaviest);
    Put<DtMediaWeightAuto>(sc_heaviest);
    Check();
    // The slot must still be Tray3: a move that does not cure the refusal may not be left behind
    // in the record.
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
}

TEST_F(WholeJobMediaCheckTest, ProfileMediaRefusedWhileTheTrayAllowsItOnlyTouchesTheProfile)
{
    // The profile's envelopes are refused with a staple, while the plain paper in Tray3 is
    // accepted, so dropping the profile is enough.
    SelectMainProfile(sc_envelope);
    Put<DtStaple>(PdStaple_1Staple);
    Check();
    // A dropped profile has index 0, and its other fields return to neutral values as well: 8 for
    // the media type and 26 for the size.
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileMediaType>(), 8);
    EXPECT_EQ(Get<DtMainPaperProfileSize>(), 26);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
}

TEST_F(WholeJobMediaCheckTest, ProfileSetInThisCascadeStaysAndNothingElseMoves)
{
    SelectMainProfile(sc_envelope);
    Put<DtStaple>(PdStaple_1Staple);
    // Fixing one profile field is enough to hold the whole profile, even though the refused value
    // is the media type and not the weight.
    Fix<DtMainPaperProfileMediaWeight>();
    const PdCoreData before = m_record;
    Check();
    EXPECT_TRUE(RecordEquals(before));
}

TEST_F(WholeJobMediaCheckTest, ProfileAndTrayRefusedMoveToTheAutomaticTrayElseTheFeatureGivesWay)
{
    // Dropping the profile would not help here, because the paper in Tray3 is refused as well. The
    // automatic tray is the first choice that works.
    SelectMainProfile(sc_envelope);
    Put<DtStaple>(PdStaple_1Staple);
    Put<DtMediaWeightTray3>(sc_heaviest);
    Check();
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);

    m_record = PdGetCoreDefaults();
    Put<DtPageSize>(PdPageSize_A4);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtInputSlot>(PdInputSlot_Tray3);
    // Reloading the defaults removed the profile, so it has to be selected again for the second
    // scenario.
    SelectMainProfile(sc_envelope);
    Put<DtStaple>(PdStaple_1Staple);
    Put<DtMediaWeightTray3>(sc_heaviest);
    // Now the profile, Tray3 and the automatic tray are all refused, which leaves the staple as
    // the last thing to change.
    Put<DtMediaWeightAuto>(sc_heaviest);
    Check();
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
}

// Duplex drops the profile for the tray's prepunched paper; the header page row later tests that
// paper itself, and with no profile left the header page gives way.
TEST_F(WholeJobMediaCheckTest, LaterRowsUseTheTrayMediaAfterAProfileReset)
{
    SelectMainProfile(sc_envelope);
    Put<DtMediaPrepunchedTray3>(PdMediaPrepunchedTray3_True);
    Put<DtDuplex>(PdDuplex_True);
    Put<DtHeaderPage>(PdHeaderPage_Tray1);
    // Rules out the automatic tray, so the later row has no way out other than the header page.
    Fix<DtInputSlot>();
    Check();
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_True);
    EXPECT_EQ(Get<DtHeaderPage>(), PdHeaderPage_None);
}

// Very thick paper refuses face-down simplex output (with the relay unit) but not face-down output.
TEST_F(WholeJobMediaCheckTest, FaceDownSimplexTurnsDuplexAndFaceDownIsTestedOnItsOwn)
{
    Install<DtRelayUnit>(1);
    Put<DtFaceUp>(PdFaceUp_False);
    Put<DtDuplex>(PdDuplex_False);
    Put<DtMediaWeightTray3>(PdMediaWeightTray3_Thick10);
    Fix<DtInputSlot>();
    Check();
    // The face-down simplex row is repaired by turning duplex on, not by turning the sheet. The
    // separate face-down row then accepts this weight, so the output side stays.
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_True);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
}

TEST_F(WholeJobMediaCheckTest, TrimUnitProfileFollowsTheConstraintOfItsMode)
{
    struct Case {
        const char* name;
        bool withDeviceData;
        unsigned short profile;
        unsigned short cover;
        long long expectedProfile;
        long long expectedCover;
    };
    // Envelopes are refused for square cut and card cutting, but the bypass profile has nothing to
    // refuse. Number 12, used below, is deliberately left out of the list.
    m_lists.AddTrimmingProfile(7, PdTrimmingMode_SquareCut);
    m_lists.AddTrimmingProfile(8, PdTrimmingMode_CardCutting);
    m_lists.AddTrimmingProfile(9, PdTrimmingMode_Bypass);
    const std::vector<Case> cases = {
        {"refused modes", true, 7, 8, 0, 0},
        {"without device data", false, 7, 8, 7, 8},
        {"bypass and unknown", true, 9, 12, 9, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_record = PdGetCoreDefaults();
        Put<DtPageSize>(PdPageSize_A4);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtInputSlot>(PdInputSlot_Tray3);
        Put<DtMediaTypeTray3>(sc_envelope);
        Put<DtTrimUnitProfileId>(c.profile);
        Put<DtTrimUnitCoverProfileId>(c.cover);
        // Fix appends, so without clearing, the slot would be listed once more in each round.
        m_fixed.clear();
        Fix<DtInputSlot>();
        Check(c.withDeviceData);
        EXPECT_EQ(Get<DtTrimUnitProfileId>(), c.expectedProfile);
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), c.expectedCover);
    }
}

// Perfect binding takes its cover from Tray1; envelopes there move it on to Tray2.
TEST_F(WholeJobMediaCheckTest, PerfectBindingCoverLeavesATrayWithRefusedMedia)
{
    Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    Put<DtPerfectBindCrease>(PdPerfectBindCrease_None);
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
    Put<DtMediaTypeTray1>(sc_envelope);
    // Gives the search for another cover tray a suitable target directly after the refused one.
    Put<DtMediaTypeTray2>(sc_plain);
    Check();
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray2);
    EXPECT_EQ(Get<DtMediaTypeTray1>(), sc_envelope);

    // With the cover tray fixed, the tray's media is reset instead.
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
    // Tray1 still holds envelopes, because the first run moved the cover without touching that
    // tray's paper. The second run therefore meets the same refusal, this time with the tray held.
    Fix<DtPerfectBindTray>();
    Check();
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray1);
    EXPECT_EQ(Get<DtMediaTypeTray1>(), 0);
}

TEST_F(WholeJobMediaCheckTest, PerfectBinderTrayHasNoStep)
{
    Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    Put<DtPerfectBindCrease>(PdPerfectBindCrease_Spine);
    Put<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
    // The same envelopes moved the cover in the test above; here the cover comes from the binder's
    // own tray, so Tray1's paper must be ignored.
    Put<DtMediaTypeTray1>(sc_envelope);
    const PdCoreData before = m_record;
    Check();
    EXPECT_TRUE(RecordEquals(before));
}

// Embossed paper refuses colour validation.
TEST_F(WholeJobMediaCheckTest, ColourValidationWithoutOptionsKeepsTheSlotAndSwitchesOff)
{
    m_record.Member<DtTargetSettings>().SetVal("ProofA");
    Put<DtMediaTypeTray3>(sc_embossed);
    Put<DtMediaTypeAuto>(sc_embossed);
    // Tray1 would suit colour validation, but no installed options are set up in this test, so the
    // check must not move there.
    Put<DtMediaTypeTray1>(sc_plain);
    Check();
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
    // The setting is a C string, so its content is compared, not the pointer.
    EXPECT_STREQ(m_record.Member<DtTargetSettings>().Val(), "OFF");

    // Fixed, it stays as it is.
    m_record.Member<DtTargetSettings>().SetVal("ProofA");
    Fix<DtTargetSettings>();
    Check();
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray3);
    EXPECT_STREQ(m_record.Member<DtTargetSettings>().Val(), "ProofA");
}

// The first slot the options provide whose media suits colour validation, not only Auto.
TEST_F(WholeJobMediaCheckTest, ColourValidationMovesToTheFirstSlotWithSuitableMedia)
{
    // The search for another slot depends on configured options and paper sources, unlike the test
    // before, which installs neither.
    Install<DtInstallableOptionsConfigured>(1);
    Install<DtPaperSources>(PdPaperSources_ZV_217_ZV_211);
    m_record.Member<DtTargetSettings>().SetVal("ProofA");
    Put<DtMediaTypeAuto>(sc_embossed);
    Put<DtMediaTypeTray1>(sc_embossed);
    Put<DtMediaTypeTray2>(sc_embossed);
    Put<DtMediaTypeTray3>(sc_embossed);
    // The expected slot is asked from the lookup function so that the test does not hard-code
    // which trays these paper sources provide. The two assertions stop the test if the answer is
    // one of the embossed trays or lies beyond MBT.
    const PdInputSlot_e slot = PdGetFirstAvailableInputSlotForColorValidation(m_record, &m_options);
    ASSERT_GT(slot, PdInputSlot_Tray3);
    ASSERT_LE(slot, PdInputSlot_MBT);
    // Holding the setting leaves the move to another slot as the only repair.
    Fix<DtTargetSettings>();
    Check();
    EXPECT_EQ(Get<DtInputSlot>(), slot);
    EXPECT_STREQ(m_record.Member<DtTargetSettings>().Val(), "ProofA");
}

TEST_F(WholeJobMediaCheckTest, CurrentTrayMediaListedOnlyForTheFourMediaFeaturesOfSlotsUpToMbt)
{
    std::list<PdDataTraitReference> traits;
    Put<DtInputSlot>(PdInputSlot_MBT);
    EXPECT_FALSE(IsCurrentTrayMediaListed(traits, m_record));
    // Neither entry counts: the first belongs to the current tray but is a colour name, and the
    // second is a media feature of a different tray.
    traits.emplace_back(m_record.Member<DtCustomMediaColorNameMBT>());
    traits.emplace_back(m_record.Member<DtMediaTypeTray3>());
    EXPECT_FALSE(IsCurrentTrayMediaListed(traits, m_record));
    traits.emplace_back(m_record.Member<DtMediaPrepunchedMBT>());
    // One matching entry is enough, even behind others that do not match.
    EXPECT_TRUE(IsCurrentTrayMediaListed(traits, m_record));

    const std::vector<std::function<void(std::list<PdDataTraitReference>&, const PdCoreData&)>> autoMedia = {
        [](auto& list, const PdCoreData& r) { list.emplace_back(r.Member<DtMediaTypeAuto>()); },
        [](auto& list, const PdCoreData& r) { list.emplace_back(r.Member<DtMediaWeightAuto>()); },
        [](auto& list, const PdCoreData& r) { list.emplace_back(r.Member<DtMediaColorAuto>()); },
        [](auto& list, const PdCoreData& r) { list.emplace_back(r.Member<DtMediaPrepunchedAuto>()); },
    };
    Put<DtInputSlot>(PdInputSlot_Auto);
    // Each feature gets a list of its own, so a pass cannot be owed to one of the other three.
    for (const auto& add : autoMedia) {
        std::list<PdDataTraitReference> one;
        add(one, m_record);
        EXPECT_TRUE(IsCurrentTrayMediaListed(one, m_record));
        // A slot past MBT names no tray.
        Put<DtInputSlot>(11);
        EXPECT_FALSE(IsCurrentTrayMediaListed(one, m_record));
        // Restores the slot for the next round, which again expects a match on the automatic tray.
        Put<DtInputSlot>(PdInputSlot_Auto);
    }
    // Repeats the colour name case for the automatic tray with nothing else in the list.
    std::list<PdDataTraitReference> nameOnly = {PdDataTraitReference(m_record.Member<DtCustomMediaColorNameAuto>())};
    EXPECT_FALSE(IsCurrentTrayMediaListed(nameOnly, m_record));
}
