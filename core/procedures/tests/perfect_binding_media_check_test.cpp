/*
 * Checks what gives way when the media in the cover tray stops suiting a perfect-bound cover. Most
 * tests send a change through Request or RequestTogether and read the outcome from the fixture's
 * record and its changed list; the last one calls the check directly. Depending on what the change
 * itself sets, a refused cover profile is dropped, the crease is removed before the cover moves to
 * another tray, or the tray's remaining media features turn neutral. Starting states are written
 * with SetVal, so the rules run on the request under test and not on the setup.
 */
#include "core/procedures/perfect_binding_media_check.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// Any index but 0 would do, since 0 is what a dropped profile leaves behind.
constexpr unsigned short sc_coverProfile = 3;

class PerfectBindingMediaCheckTest : public RuleSetterTest {
protected:
    // The common start is a bound job with its cover in Tray1 and no crease, so a test has to set
    // just what it varies.
    PerfectBindingMediaCheckTest()
    {
        m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Auto);
        m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
        m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray1);
        m_record.Member<DtPerfectBindCrease>().SetVal(PdPerfectBindCrease_None);
    }

    // A cover profile whose type is `type`: Envelope fails both cover constraints, Plain passes.
    void SelectCoverProfile(unsigned char type)
    {
        // This feature puts the cover on a profile; the ten profile features follow below and are
        // the ones that must all be free before the profile can be dropped.
        m_record.Member<DtPerfectBindPaperSize>().SetVal(PdPerfectBindPaperSize_PaperProfile);
        m_record.Member<DtPerfectBindPaperProfileIndex>().SetVal(sc_coverProfile);
        m_record.Member<DtPerfectBindPaperProfileSize>().SetVal(PdPageSize_A4);
        // In 1/10000 mm these are 210 by 297 mm, in step with the A4 size set above.
        m_record.Member<DtPerfectBindPaperProfileWidth>().SetVal(2100000);
        m_record.Member<DtPerfectBindPaperProfileHeight>().SetVal(2970000);
        m_record.Member<DtPerfectBindPaperProfileFeedDir>().SetVal(1);
        m_record.Member<DtPerfectBindPaperProfileMediaType>().SetVal(type);
        // Weight, colour and punching are the same for every caller, so the type alone decides
        // whether the profile passes.
        m_record.Member<DtPerfectBindPaperProfileMediaWeight>().SetVal(PdMediaWeightAuto_Thick2);
        m_record.Member<DtPerfectBindPaperProfileMediaColor>().SetVal(PdMediaColorAuto_White);
        m_record.Member<DtPerfectBindPaperProfileCustomMediaColorName>().SetVal("Cover");
        m_record.Member<DtPerfectBindPaperProfileMediaPrepunched>().SetVal(0);
    }

    void ExpectCoverProfileUnset() const
    {
        // All ten features are checked, so a profile dropped only in part fails. Several of them
        // have an unset number of their own instead of 0.
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileIndex>().Val(), 0);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileSize>().Val(), 26);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileWidth>().Val(), 0u);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileHeight>().Val(), 0u);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileFeedDir>().Val(), 3);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileMediaType>().Val(), 8);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileMediaWeight>().Val(), 14);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileMediaColor>().Val(), 14);
        EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileMediaPrepunched>().Val(), 2);
        EXPECT_EQ(std::string(m_record.Member<DtPerfectBindPaperProfileCustomMediaColorName>().Val()), "");
    }
};

TEST_F(PerfectBindingMediaCheckTest, NothingHappensWithoutPerfectBindingOrWithAnotherCoverTray)
{
    // With binding off, envelopes in the cover tray are no conflict, so the cover stays in Tray1.
    m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_None);
    Request<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray1);

    // The second half goes on with the same record: Tray1 still holds the envelopes and gets
    // prepunched paper on top, but the cover now comes from Tray3, so neither it nor its crease
    // may react.
    m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_2In1);
    m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray3);
    m_record.Member<DtPerfectBindCrease>().SetVal(PdPerfectBindCrease_Spine);
    Request<DtMediaPrepunchedTray1>(PdMediaPrepunchedTray1_True);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray3);
    EXPECT_EQ(m_record.Member<DtPerfectBindCrease>().Val(), PdPerfectBindCrease_Spine);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Envelope);
}

TEST_F(PerfectBindingMediaCheckTest, CoverLeavesATrayTurningEnvelope)
{
    struct Case {
        const char* name;
        unsigned int coverTray;
        // Request takes the feature as a template argument, so each row needs a call of its own
        // wrapped in a function.
        std::function<void()> requestEnvelope;
        unsigned int movedTo;
    };
    const std::vector<Case> cases = {
        {"Tray1", PdPerfectBindTray_Tray1, [&] { Request<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope); },
         PdPerfectBindTray_Tray2},
        // Tray1 holds envelopes by now: the cover tray's setter takes the first usable tray instead.
        {"Tray5", PdPerfectBindTray_Tray5, [&] { Request<DtMediaTypeTray5>(PdMediaTypeTray5_Envelope); },
         PdPerfectBindTray_Tray2},
        {"MBT", PdPerfectBindTray_MBT, [&] { Request<DtMediaTypeMBT>(PdMediaTypeMBT_Envelope); },
         PdPerfectBindTray_Tray2},
        {"PITray2", PdPerfectBindTray_PITray2, [&] { Request<DtMediaTypePITray2>(PdMediaTypePITray2_Envelope); },
         PdPerfectBindTray_Tray2},
    };
    // The record is not reset between rows, so trays filled with envelopes earlier stay that way.
    // After the first row Tray1 is no longer a usable cover tray, which is why the later rows end
    // on Tray2 as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written directly, so the cover tray's own setter does not run here and the move can come
        // only from the media request.
        m_record.Member<DtPerfectBindTray>().SetVal(static_cast<unsigned char>(c.coverTray));
        c.requestEnvelope();
        EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), c.movedTo);
        EXPECT_EQ(m_record.Member<DtPerfectBindCrease>().Val(), PdPerfectBindCrease_None);
    }
    // The tray keeps the envelopes it was given.
    EXPECT_EQ(m_record.Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Envelope);
    EXPECT_EQ(m_record.Member<DtMediaTypePITray2>().Val(), PdMediaTypePITray2_Envelope);
}

TEST_F(PerfectBindingMediaCheckTest, CreaseGivesWayBeforeTheCoverTray)
{
    // With a crease set there are two things that could give way. The crease goes from Spine to
    // None first, and as that is not enough for envelopes, the cover then moves from Tray1 to
    // Tray2.
    m_record.Member<DtPerfectBindCrease>().SetVal(PdPerfectBindCrease_Spine);
    Request<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    EXPECT_EQ(m_record.Member<DtPerfectBindCrease>().Val(), PdPerfectBindCrease_None);
    // Envelopes fail without a crease as well: the crease setter's own cover check moves the cover.
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray2);
    EXPECT_TRUE(IsListed(m_changed, m_record.Member<DtPerfectBindCrease>()));
}

TEST_F(PerfectBindingMediaCheckTest, CreasedCoverNeedsAHeavierWeight)
{
    // The heavy weight passes with the crease, so nothing moves on the first request. The normal
    // weight passes only without one, so on the second request dropping the crease settles the
    // conflict and the cover stays in Tray1.
    m_record.Member<DtPerfectBindCrease>().SetVal(PdPerfectBindCrease_Both);
    Request<DtMediaWeightTray1>(PdMediaWeightTray1_Thick2);
    EXPECT_EQ(m_record.Member<DtPerfectBindCrease>().Val(), PdPerfectBindCrease_Both);

    Request<DtMediaWeightTray1>(PdMediaWeightTray1_Normal);
    EXPECT_EQ(m_record.Member<DtPerfectBindCrease>().Val(), PdPerfectBindCrease_None);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray1);
    EXPECT_EQ(m_record.Member<DtMediaWeightTray1>().Val(), PdMediaWeightTray1_Normal);
}

TEST_F(PerfectBindingMediaCheckTest, ProfileMediaThatPassesDecidesOverTheTrayMedia)
{
    // The plain profile stands for the cover's media, so envelopes in the tray are no conflict:
    // the profile, the tray and its new type all stay.
    SelectCoverProfile(PdMediaTypeAuto_Plain);
    Request<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray1);
    EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileIndex>().Val(), sc_coverProfile);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Envelope);
}

// The profile gives way to the tray's own media when every one of its ten features is free, also
// while the main paper profile is part of the change.
TEST_F(PerfectBindingMediaCheckTest, RefusedProfileIsDroppedForTheTrayMediaWhenAllItsFeaturesAreFree)
{
    for (const bool mainProfileChanging : {false, true}) {
        SCOPED_TRACE(mainProfileChanging);
        // Starting again from the defaults undoes the first pass, which has already dropped the
        // profile. It also wipes the constructor's settings, so binding mode and cover tray are
        // set once more.
        m_record = PdGetCoreDefaults();
        m_record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
        m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray1);
        SelectCoverProfile(PdMediaTypeAuto_Envelope);
        // Entries left from the first pass would otherwise satisfy the IsListed checks of the
        // second.
        m_changed.clear();
        if (mainProfileChanging)
            RequestTogether<DtMainPaperProfileMediaWeight, DtMediaWeightTray1>(
                m_record.Member<DtMainPaperProfileMediaWeight>().Val(), PdMediaWeightTray1_Thick2);
        else
            Request<DtMediaWeightTray1>(PdMediaWeightTray1_Thick2);

        // The envelope profile is refused while the tray's own Thick2 media passes, so dropping
        // the profile is enough and the cover can stay in Tray1.
        ExpectCoverProfileUnset();
        EXPECT_TRUE(IsListed(m_changed, m_record.Member<DtPerfectBindPaperProfileIndex>()));
        EXPECT_TRUE(IsListed(m_changed, m_record.Member<DtPerfectBindPaperProfileMediaType>()));
        EXPECT_TRUE(IsListed(m_changed, m_record.Member<DtPerfectBindPaperProfileCustomMediaColorName>()));
        EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray1);
        EXPECT_EQ(m_record.Member<DtMediaWeightTray1>().Val(), PdMediaWeightTray1_Thick2);
    }
}

TEST_F(PerfectBindingMediaCheckTest, ProfileBeingSetInTheSameChangeStaysAndNothingElseMoves)
{
    SelectCoverProfile(PdMediaTypeAuto_Plain);
    // The requested type is one of the profile's ten features, so not all of them are free and the
    // profile cannot be dropped. It stays although its media is now refused, and the cover is not
    // moved to another tray either.
    RequestTogether<DtPerfectBindPaperProfileMediaType, DtMediaWeightTray1>(PdMediaTypeAuto_Envelope,
                                                                            PdMediaWeightTray1_Thick2);
    EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileIndex>().Val(), sc_coverProfile);
    EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileMediaType>().Val(), PdMediaTypeAuto_Envelope);
    EXPECT_EQ(m_record.Member<DtPerfectBindPaperProfileSize>().Val(), PdPageSize_A4);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray1);
    EXPECT_EQ(m_record.Member<DtMediaWeightTray1>().Val(), PdMediaWeightTray1_Thick2);
}

TEST_F(PerfectBindingMediaCheckTest, FixedCoverTrayTurnsTheTrayMediaNeutralExceptTheRequestedFeature)
{
    // Each feature starts on a value other than its neutral one, so a reset shows, and so does a
    // feature that was left alone.
    m_record.Member<DtMediaWeightTray2>().SetVal(PdMediaWeightTray2_Normal);
    m_record.Member<DtMediaColorTray2>().SetVal(PdMediaColorTray2_Blue);
    m_record.Member<DtCustomMediaColorNameTray2>().SetVal("Sky");
    m_record.Member<DtMediaPrepunchedTray2>().SetVal(PdMediaPrepunchedTray2_True);
    m_record.Member<DtWeightUnitTray2>().SetVal(PdWeightUnitTray2_kg2);

    // Cover tray and media type are both part of the change, so neither can give way. What remains
    // are the tray's other media features: weight and colour go to NoSet and prepunched to False.
    RequestTogether<DtPerfectBindTray, DtMediaTypeTray2>(PdPerfectBindTray_Tray2, PdMediaTypeTray2_Envelope);

    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray2);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Envelope);
    EXPECT_EQ(m_record.Member<DtMediaWeightTray2>().Val(), PdMediaWeightTray2_NoSet);
    EXPECT_EQ(m_record.Member<DtMediaColorTray2>().Val(), PdMediaColorTray2_NoSet);
    EXPECT_EQ(m_record.Member<DtMediaPrepunchedTray2>().Val(), PdMediaPrepunchedTray2_False);
    // The custom colour name and the weight unit are not part of the reset and keep their values.
    EXPECT_EQ(std::string(m_record.Member<DtCustomMediaColorNameTray2>().Val()), "Sky");
    EXPECT_EQ(m_record.Member<DtWeightUnitTray2>().Val(), PdWeightUnitTray2_kg2);
}

TEST_F(PerfectBindingMediaCheckTest, CheckByCoverTrayChoiceUsesThatTraysFallbackAndSkipsTheBindersTray)
{
    // SetVal runs no rules, so both trays hold envelopes while no check has reacted to them yet.
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Envelope);
    m_record.Member<DtMediaTypePBTray>().SetVal(PdMediaTypePBTray_Envelope);
    // The touched list starts empty, so the cover tray is free to move and a cover that stays does
    // so by the check's own decision.
    PdConstrainedSetExParams params(m_changed, nullptr, m_record);

    m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_PBTray);
    // The binder's own tray is left out in both forms of the call: the cover stays there despite
    // the envelopes, even when the second form names Tray1 as a fallback.
    CheckPerfectBindingMedia(m_record, params, PdPerfectBindTray_PBTray);
    CheckPerfectBindingMedia(m_record, params, PdUniversalTray_PBTray, PdPerfectBindTray_PBTray,
                             PdPerfectBindTray_Tray1);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_PBTray);

    m_record.Member<DtPerfectBindTray>().SetVal(PdPerfectBindTray_Tray1);
    // Given just the cover tray choice, the check finds the fallback itself; for Tray1 that is
    // Tray2.
    CheckPerfectBindingMedia(m_record, params, PdPerfectBindTray_Tray1);
    EXPECT_EQ(m_record.Member<DtPerfectBindTray>().Val(), PdPerfectBindTray_Tray2);
}

}  // namespace
