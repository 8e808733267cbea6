/*
 * Covers how a whole record enters the application model and how its features are then applied
 * again one by one. The ReapplyFeaturesTest cases call PdSetAllEnabledAndVisibleFeatures with an
 * engine that records, mostly against a state the test writes itself, so what is passed on and in
 * which order can be read from a list. The RecordIntakeTest cases drive SetPlatformDataAndCoreData
 * on a full model, where a record is taken over, verified, re-applied and announced. There an
 * AppSeamRecorder reports the inner calls, which is how the tests see the announcements and look
 * in halfway through.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "app_model/set/reapply_features.h"
#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "app_model/tests/app_seam_recorder.h"
#include "core/defaults/core_defaults.h"
#include "core/options/record_adjustment.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// A state the test decides entry by entry.
class ScriptedState final : public PdUiStateBase {
public:
    // Left empty so that an update cannot work the state out anew: the entries a test has made
    // stay in force.
    void UpdateTargetUiStates(const PdCoreData&, const PdInstallableOptions&,
                              const PdCustomerSpecificUiConstraintData*) override
    {
    }
    // Restricts one value and leaves the feature's other values alone, whereas HideAll and
    // DisableAll below restrict the feature whatever its value is.
    void DisableValue(const PdDataTrait& feature, unsigned long value) { DecideOne(feature, true, value, enabled, disabled); }
    void HideValue(const PdDataTrait& feature, unsigned long value) { DecideOne(feature, true, value, shown, hidden); }
    void HideAll(const PdDataTrait& feature) { Hide(feature); }
    void DisableAll(const PdDataTrait& feature) { Disable(feature); }
};

// Records which features reach the engine, in order; `effects` lets a feature's run change others.
struct RecordingEngine {
    // The call operator is const, so the list is written through a pointer. It belongs to the test
    // and has to outlive the run.
    Traits* passed;
    std::function<void(const PdDataTrait&, PdCoreData&, Traits&)> effects;

    // Runs once for each feature that gets through; the tag's Trait_t gives the member's type. The
    // value handed over is ignored, and the record and the changed list stay as they are unless
    // effects is set.
    template <class Tag, class Value>
    void operator()(Tag, PdCoreData& record, Value, Traits* changed, const PdInstallableOptions*,
                    const VexaPrinterData*) const
    {
        using Dt = typename Tag::Trait_t;
        passed->push_back(record.Member<Dt>());
        // Calling an empty std::function throws, and most tests here leave it empty.
        if (effects)
            effects(record.Member<Dt>(), record, *changed);
    }
};

// Lists the features in the order PdForEachFeature visits them, the yardstick for the order in
// which they are passed and announced.
Traits AllFeatures(PdCoreData& record)
{
    Traits all;
    PdForEachFeature(record, [&all](auto& member) { all.push_back(member); });
    return all;
}

bool Passed(const Traits& passed, const PdDataTrait& feature)
{
    return PdIsTraitInTraits(passed, feature);
}

}  // namespace

TEST(ReapplyFeaturesTest, AnEmptyStatePassesEveryFeatureInRecordOrderAndKeepsEarlierEntriesInFront)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdCoreData before = record;
    Traits passed;
    // The list goes in with one entry, which must be there alone afterwards: the call appends to
    // the list and does not clear it.
    Traits changed{gc_invalidDataTrait};
    PdSetAllEnabledAndVisibleFeatures(record, nullptr, {}, ScriptedState(), changed, RecordingEngine{&passed, {}});
    // The full number of features, confirmed by the next line, which compares the entries and
    // their order with the record's own.
    EXPECT_EQ(passed.size(), 513u);
    EXPECT_EQ(passed, AllFeatures(record));
    EXPECT_EQ(changed, Traits{gc_invalidDataTrait}) << "nothing changed, nothing added";
    EXPECT_EQ(std::memcmp(record.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
}

// An enumerated feature counts with its current choice, the others as a whole; the page size and
// the orientation always go.
TEST(ReapplyFeaturesTest, OnlyEnabledAndShownFeaturesArePassed)
{
    PdCoreData record = PdGetCoreDefaults();
    ScriptedState state;
    // The current choices are read from the record, so the entries below hit them whatever the
    // defaults are.
    const unsigned long staple = record.Member<DtStaple>().Val();
    const unsigned long punch = record.Member<DtPunch>().Val();
    struct Case {
        const char* what;
        const PdDataTrait& feature;
        bool passed;
    };
    state.DisableValue(record.Member<DtStaple>(), staple);
    // One above the current choice: the value the fold has now stays enabled, so the feature must
    // still be passed.
    state.DisableValue(record.Member<DtFold>(), record.Member<DtFold>().Val() + 1);
    state.HideValue(record.Member<DtPunch>(), punch);
    // The gutter is a range and the colour name below it a text. Neither is judged by a single
    // value, so these two entries must not keep them out; the creep and the target paper size name
    // are restricted as a whole and do stay out.
    state.DisableValue(record.Member<DtGutter>(), 3);
    state.HideValue(record.Member<DtCustomMediaColorNameAuto>(), 0);
    state.HideAll(record.Member<DtCreep>());
    state.DisableAll(record.Member<DtPageSize>());
    state.HideAll(record.Member<DtOrientation>());
    state.DisableAll(record.Member<DtTargetPaperSizeName>());
    const Case cases[] = {
        {"its choice disabled", record.Member<DtStaple>(), false},
        {"another choice disabled", record.Member<DtFold>(), true},
        {"its choice hidden", record.Member<DtPunch>(), false},
        {"a range with a single value disabled", record.Member<DtGutter>(), true},
        {"a text with a single value hidden", record.Member<DtCustomMediaColorNameAuto>(), true},
        {"a hidden range", record.Member<DtCreep>(), false},
        {"a disabled text", record.Member<DtTargetPaperSizeName>(), false},
        {"the disabled page size", record.Member<DtPageSize>(), true},
        {"the hidden orientation", record.Member<DtOrientation>(), true},
        {"a feature the state does not name", record.Member<DtZoom>(), true},
    };
    Traits passed;
    Traits changed;
    PdSetAllEnabledAndVisibleFeatures(record, nullptr, {}, state, changed, RecordingEngine{&passed, {}});
    for (const Case& c : cases)
        EXPECT_EQ(Passed(passed, c.feature), c.passed) << c.what;
    // Of the ten features above four are stopped: the staple, the punch, the creep and the target
    // paper size name. The total shows that no other feature was lost with them.
    EXPECT_EQ(passed.size(), 513u - 4u);
}

// Each run appends what it changed; a later feature is tested with the value an earlier run left.
TEST(ReapplyFeaturesTest, EachRunAppendsItsChangesAndLaterFeaturesSeeEarlierRuns)
{
    PdCoreData record = PdGetCoreDefaults();
    ScriptedState state;
    // The gutter's run disables the staple's current choice by changing it into a disabled one.
    const unsigned long blocked = record.Member<DtStaple>().Val() + 1;
    state.DisableValue(record.Member<DtStaple>(), blocked);
    Traits passed;
    Traits changed{record.Member<DtFold>()};
    RecordingEngine engine{&passed, [&](const PdDataTrait& feature, PdCoreData& target, Traits& runChanged) {
                               // Features are told apart by address, since the engine hands over
                               // the record's own members. The test relies on the gutter coming
                               // before the staple in record order; the other way round the staple
                               // would be passed with its old, enabled choice.
                               if (&feature == &target.Member<DtGutter>()) {
                                   target.Member<DtStaple>().SetVal(static_cast<unsigned char>(blocked));
                                   runChanged.push_back(target.Member<DtStaple>());
                                   runChanged.push_back(target.Member<DtZoom>());
                               }
                               // The zoom reports itself although the gutter's run has named it
                               // already. Nothing removes the repeat, so the list ends as fold,
                               // staple, zoom, zoom.
                               if (&feature == &target.Member<DtZoom>())
                                   runChanged.push_back(target.Member<DtZoom>());
                           }};
    PdSetAllEnabledAndVisibleFeatures(record, nullptr, {}, state, changed, engine);
    EXPECT_FALSE(Passed(passed, record.Member<DtStaple>())) << "tested with the value the gutter's run left";
    EXPECT_EQ(changed, (Traits{record.Member<DtFold>(), record.Member<DtStaple>(), record.Member<DtZoom>(),
                               record.Member<DtZoom>()}))
        << "earlier entries in front, a feature of two runs twice";
}

// The rule set outside the plug-in mode makes five features read-only: they stay out; the page
// size and the orientation go all the same.
TEST(ReapplyFeaturesTest, OutsideThePlugInModeOnlyPageSizeAndOrientationOfTheReadOnlyFeaturesGo)
{
    // Declared before the model, so it is in place while the model is constructed and is destroyed
    // after it.
    AppSeamRecorder seams;
    PdAppModel model;
    model.UpdateBoundListeners({}, 0);
    PdCoreData& record = model.GetCoreData();
    Traits passed;
    Traits changed;
    PdSetAllEnabledAndVisibleFeatures(record, &model.GetInstallableOptions(), model.MakeConstraintData(),
                                      model.GetTargetUiStates(), changed, RecordingEngine{&passed, {}});
    EXPECT_TRUE(Passed(passed, record.Member<DtPageSize>()));
    EXPECT_TRUE(Passed(passed, record.Member<DtOrientation>()));
    const PdDataTrait* readOnly[] = {&record.Member<DtNumCopies>(), &record.Member<DtPageSizeName>(),
                                     &record.Member<DtPageSizeType>(), &record.Member<DtCustomPageSizeWidth>(),
                                     &record.Member<DtCustomPageSizeHeight>()};
    for (const PdDataTrait* feature : readOnly)
        EXPECT_FALSE(Passed(passed, *feature));
}

namespace {

// Runs the intake on a real model and collects what it announces. Tests that look at
// m_notifications clear it right before the call they examine, so their preparations do not count.
class RecordIntakeTest : public ::testing::Test {
protected:
    RecordIntakeTest()
    {
        // Installed in the constructor's body, when all members exist, so calls made while m_model
        // was being built are not collected.
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            const std::string name = call.name;
            // The changed features are copied, which keeps each entry as it was when announced
            // even if the caller's list changes later.
            if (name == "UpdateBoundListeners")
                m_notifications.push_back({*call.changed, call.value});
            // Lets a test look at the model in the middle of an intake, at the moment the
            // re-application is called. With no function set nothing happens.
            if (name == "SetAllEnabledAndVisibleFeatures" && m_onReapply)
                m_onReapply();
        });
    }
    template <class Dt>
    Dt& Member()
    {
        return m_model.GetCoreData().Member<Dt>();
    }
    using Flags = PdAppModel::SetPlatCoreDataFlags_t;

    struct Notification {
        Traits changed;
        long long flags;
    };
    // Has to stand before m_model: members are constructed in this order and destroyed in reverse,
    // so the recorder spans the model's whole life.
    AppSeamRecorder m_seams;
    PdAppModel m_model;
    std::vector<Notification> m_notifications;
    std::function<void()> m_onReapply;
};

}  // namespace

TEST_F(RecordIntakeTest, PlatformDataAloneIsStoredAndAnnouncedWith8192)
{
    // Gives the undo history its one entry. Finding exactly one after the intake shows that
    // platform data alone neither clear the history nor add to it.
    m_model.Set<DtGutter>(20);
    const PdCoreData before = m_model.GetCoreData();
    PdPlatformData platform;
    platform.m_numCopies.SetVal(9);
    platform.m_inputSlot.SetVal(4);
    m_notifications.clear();
    m_model.SetPlatformDataAndCoreData(&platform, nullptr, Flags());
    EXPECT_EQ(std::memcmp(m_model.GetPlatformData().GetImage(), platform.GetImage(), 141), 0);
    EXPECT_EQ(std::memcmp(m_model.GetCoreData().GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
    EXPECT_EQ(m_model.GetUndoHistory().size(), 1u);
    EXPECT_TRUE(m_seams.CallsOf("SetAllEnabledAndVisibleFeatures").empty());
    ASSERT_EQ(m_notifications.size(), 1u);
    EXPECT_TRUE(m_notifications[0].changed.empty());
    EXPECT_EQ(m_notifications[0].flags, 8192);
    // After the pass's own refresh, the intake's selects the favourite the header names.
    EXPECT_EQ(m_seams.Calls().back().name, "MainDialog::UpdateFavoriteSettingsButtonUi");
    EXPECT_EQ(m_seams.Calls().back().value, 1);

    m_notifications.clear();
    // With neither argument the call still announces, naming no features and with 4096 in place of
    // 8192, and the history keeps its entry.
    m_model.SetPlatformDataAndCoreData(nullptr, nullptr, Flags());
    ASSERT_EQ(m_notifications.size(), 1u);
    EXPECT_TRUE(m_notifications[0].changed.empty());
    EXPECT_EQ(m_notifications[0].flags, 4096);
    EXPECT_EQ(m_model.GetUndoHistory().size(), 1u);
}

// The working record itself is not copied and keeps its history, but is verified, re-applied and
// announced whole.
TEST_F(RecordIntakeTest, TheWorkingRecordItselfIsVerifiedReappliedAndAnnounced)
{
    m_model.Set<DtGutter>(20);
    Member<DtStaple>().SetVal(250);  // no choice of the feature
    m_notifications.clear();
    m_model.SetPlatformDataAndCoreData(nullptr, &m_model.GetCoreData(), Flags());
    // The verification puts the value 250 back to the default, while the gutter's 20 is valid and
    // stays. The history survives here; a record other than the model's own empties it, as the
    // next test shows.
    EXPECT_EQ(Member<DtStaple>().Val(), PdGetCoreDefaults().Member<DtStaple>().Val());
    EXPECT_EQ(Member<DtGutter>().Val(), 20);
    EXPECT_EQ(m_model.GetUndoHistory().size(), 1u);
    EXPECT_EQ(m_seams.CallsOf("SetAllEnabledAndVisibleFeatures").size(), 1u);
    ASSERT_EQ(m_notifications.size(), 1u);
    EXPECT_EQ(m_notifications[0].changed, AllFeatures(m_model.GetCoreData()));
    EXPECT_EQ(m_notifications[0].flags, 4096);
}

// The orientation is permanently read-only outside the plug-in mode.
TEST_F(RecordIntakeTest, ARecordReplacesTheWritableFeaturesTheHeaderButNeverTheVersion)
{
    struct Case {
        Flags flags;
        bool orientationCopied;
    };
    // Of these cases only CopyPermanentlyReadOnlyFeatures lets the orientation through. The input
    // slot flag changes nothing here, as no platform data are passed.
    const Case cases[] = {{Flags(), false},
                          {PdAppModel::CopyPermanentlyReadOnlyFeatures, true},
                          {PdAppModel::InputSlotFromPlatformData, false}};
    for (const Case& c : cases) {
        // Puts an entry into the history, so that finding it empty after the intake means
        // something. Each round's intake brings the gutter back to its default, which makes 20 a
        // change again in the next round.
        m_model.Set<DtGutter>(20);
        ASSERT_FALSE(m_model.GetUndoHistory().empty());
        const unsigned char orientation = Member<DtOrientation>().Val();
        PdCoreData incoming = PdGetCoreDefaults();
        // An orientation of 0 becomes 1 and anything else becomes 0, so the incoming one always
        // differs from the working one.
        incoming.Member<DtOrientation>().SetVal(orientation == 0 ? 1 : 0);
        incoming.Member<DtZoom>().SetVal(150);
        // One off on purpose. This call takes such a record and keeps the model's own version,
        // while PdeGetCoreData refuses a record whose version differs.
        incoming.SetVersion(incoming.GetVersion() + 1);
        // The favourite's index and name checksum are part of the header and are taken over
        // whichever flag is set.
        incoming.GetFavoriteSettingsData().SetIndex(5);
        incoming.GetFavoriteSettingsData().SetNameChecksum(0x12345678);
        const unsigned int version = m_model.GetCoreData().GetVersion();
        m_notifications.clear();

        m_model.SetPlatformDataAndCoreData(nullptr, &incoming, c.flags);

        EXPECT_EQ(Member<DtZoom>().Val(), 150) << c.flags.Get();
        EXPECT_EQ(Member<DtOrientation>().Val(), c.orientationCopied ? incoming.Member<DtOrientation>().Val() : orientation)
            << c.flags.Get();
        EXPECT_EQ(m_model.GetCoreData().GetVersion(), version) << c.flags.Get();
        EXPECT_EQ(m_model.GetCoreData().GetFavoriteSettingsData().GetIndex(), 5) << c.flags.Get();
        EXPECT_EQ(m_model.GetCoreData().GetFavoriteSettingsData().GetNameChecksum(), 0x12345678u) << c.flags.Get();
        EXPECT_TRUE(m_model.GetUndoHistory().empty()) << c.flags.Get();
        ASSERT_EQ(m_notifications.size(), 1u);
        EXPECT_EQ(m_notifications[0].changed.size(), 513u);
        EXPECT_EQ(m_notifications[0].flags, 4096);
        // Back to the orientation this case started from, for the next.
        PdCoreData restore = m_model.GetCoreData();
        restore.Member<DtOrientation>().SetVal(orientation);
        // Needs this flag: without it the read-only orientation would be kept as it is, and the
        // second case's change would carry over into the third.
        m_model.SetPlatformDataAndCoreData(nullptr, &restore, PdAppModel::CopyPermanentlyReadOnlyFeatures);
    }
}

// Only a real choice of the platform data's input slot is taken, and only with that flag alone.
TEST_F(RecordIntakeTest, TheInputSlotComesFromThePlatformDataOnlyAsAChoiceAndWithThatFlagAlone)
{
    PdCoreData incoming = PdGetCoreDefaults();
    const unsigned char recordSlot = incoming.Member<DtInputSlot>().Val();
    // Paper sources that allow a slot other than the record's.
    unsigned char allowed = 11;
    // Here 11 means that nothing has been found yet. The search tries 16 values of the paper
    // sources with slots 0 to 10 until verification leaves a slot other than the record's as it
    // is. Both loops then stop before the options are written again, so the model keeps the paper
    // sources that allow this slot and the intakes below can keep it too.
    for (unsigned char sources = 0; sources < 16 && allowed == 11; ++sources) {
        m_model.GetInstallableOptions().Member<DtPaperSources>().SetVal(sources);
        for (unsigned char slot = 0; slot <= 10 && allowed == 11; ++slot) {
            // Verification may alter the probe, so each slot starts from a fresh copy.
            PdCoreData probe = incoming;
            probe.Member<DtInputSlot>().SetVal(slot);
            PdVerifyCoreData(m_model.GetInstallableOptions(), probe, nullptr, m_model.MakeConstraintData());
            if (slot != recordSlot && probe.Member<DtInputSlot>().Val() == slot)
                allowed = slot;
        }
    }
    // With no second slot the platform data and the record would name the same one, and the cases
    // below could not tell which was taken.
    ASSERT_NE(allowed, 11) << "some paper sources allow a second slot";

    struct Case {
        const char* what;
        unsigned char platformSlot;
        bool withPlatform;
        Flags flags;
        unsigned char expected;
    };
    const Case cases[] = {
        {"a choice", allowed, true, PdAppModel::InputSlotFromPlatformData, allowed},
        {"11 keeps the record's", 11, true, PdAppModel::InputSlotFromPlatformData, recordSlot},
        {"with the other flag too", allowed, true,
         Flags(PdAppModel::InputSlotFromPlatformData) | PdAppModel::CopyPermanentlyReadOnlyFeatures, recordSlot},
        {"without platform data", allowed, false, PdAppModel::InputSlotFromPlatformData, recordSlot},
        {"without the flag", allowed, true, Flags(), recordSlot},
    };
    for (const Case& c : cases) {
        PdPlatformData platform;
        platform.m_inputSlot.SetVal(c.platformSlot);
        // The same record goes in each time and brings its own slot along, so the slot taken in
        // the first case cannot pass for a result of a later one.
        m_model.SetPlatformDataAndCoreData(c.withPlatform ? &platform : nullptr, &incoming, c.flags);
        EXPECT_EQ(Member<DtInputSlot>().Val(), c.expected) << c.what;
    }
}

// The state is not cleared before the re-application: what the last pass restricted still holds
// while the features are applied again; the refresh after it starts from scratch.
TEST_F(RecordIntakeTest, StaleRestrictionsHoldDuringTheReapplication)
{
    // Disabled by hand, with no rule behind it, so the refresh at the end of the intake must lift
    // it again.
    m_model.GetTargetUiStates().Disable(Member<DtStaple>());
    // Starts as false, so the expectation also fails if the re-application is never called.
    bool disabledDuringReapplication = false;
    m_onReapply = [&] { disabledDuringReapplication = !m_model.GetTargetUiStates().IsEnabled(Member<DtStaple>()); };
    const PdCoreData incoming = PdGetCoreDefaults();
    m_model.SetPlatformDataAndCoreData(nullptr, &incoming, Flags());
    EXPECT_TRUE(disabledDuringReapplication);
    EXPECT_TRUE(m_model.GetTargetUiStates().IsEnabled(Member<DtStaple>()));
}

// A text is taken as the bytes of its member, not as the text its terminator ends: what follows
// the terminator stays, and a text that fills its member without one is not cut into a shorter
// name but goes to the verification whole, which sets it back to the feature's default.
TEST_F(RecordIntakeTest, ATextIsTakenWithEveryByteOfItsMember)
{
    // The cases fill the member to its last byte, so the size is checked at compile time and a
    // change to it stops the build here.
    constexpr std::size_t size = sizeof(DtFileName);
    static_assert(size == 253, "the file name's member");
    struct Case {
        const char* what;
        std::string bytes;  // the member's bytes
        std::string expected;
    };
    // The zero is added as a single character, because a literal with a zero inside would end
    // there on its way into a string. The tail has 6 + 1 + 11 = 18 bytes, and the first case pads
    // it with 235 zeros to 253.
    const std::string tail = std::string("job.ps") + '\0' + "left behind";
    const std::string full(size, 'n');
    const Case cases[] = {
        {"bytes after the terminator", tail + std::string(size - tail.size(), '\0'),
         tail + std::string(size - tail.size(), '\0')},
        {"no terminator", full,
         std::string(PdGetCoreDefaults().Member<DtFileName>().Val(), size)},
    };
    for (const Case& c : cases) {
        PdCoreData incoming = PdGetCoreDefaults();
        ASSERT_EQ(c.bytes.size(), size);
        // Copied straight into the image at the member's offset, since a text ending at its
        // terminator could carry neither the bytes behind it nor a member filled without one.
        std::memcpy(incoming.GetImage() + PdCoreDataMemberOf<DtFileName>::offset, c.bytes.data(), size);
        m_model.SetPlatformDataAndCoreData(nullptr, &incoming, Flags());
        // Compares all 253 bytes by length; a comparison as text would stop at the first zero and
        // miss what follows it.
        EXPECT_EQ(std::string(Member<DtFileName>().Val(), size), c.expected) << c.what;
    }
}
