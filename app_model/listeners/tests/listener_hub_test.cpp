#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "app_model/tests/app_seam_recorder.h"

namespace {

using Traits = std::list<PdDataTraitReference>;
using Values = std::list<unsigned long>;

// Windows are only compared, never reached: the model sees nothing else of them.
wxWindow* FakeWindow(int n)
{
    static char s_windows[8];
    return reinterpret_cast<wxWindow*>(&s_windows[n]);
}

struct Event {
    std::string who;
    unsigned int flags;
    Values values;
    bool operator==(const Event& other) const
    {
        return who == other.who && flags == other.flags && values == other.values;
    }
};

std::ostream& operator<<(std::ostream& out, const Event& event)
{
    out << event.who << ":" << event.flags << "[";
    for (unsigned long value : event.values)
        out << value << " ";
    return out << "]";
}

struct Log {
    std::vector<Event> events;
    std::function<void(const std::string&)> onCall;  // what a listener does when called
};

class Primary final : public CoreDataListener {
public:
    Primary(Log& log, std::string name, std::list<wxWindow*> windows = {})
        : m_log(log), m_name(std::move(name)), m_windows(std::move(windows))
    {
    }
    std::list<wxWindow*> GetWindows() const override { return m_windows; }
    void operator()(CoreDataUpdateFlags_t flags, const Values& values) override
    {
        m_log.events.push_back({m_name, flags.Get(), values});
        if (m_log.onCall)
            m_log.onCall(m_name);
    }

private:
    Log& m_log;
    std::string m_name;
    std::list<wxWindow*> m_windows;
};

class Secondary final : public SecondaryCoreDataListener {
public:
    Secondary(Log& log, std::string name, std::list<wxWindow*> windows = {})
        : m_log(log), m_name(std::move(name)), m_windows(std::move(windows))
    {
    }
    std::list<wxWindow*> GetWindows() const override { return m_windows; }
    void operator()(CoreDataUpdateFlags_t flags) override
    {
        m_log.events.push_back({m_name, flags.Get(), {}});
        if (m_log.onCall)
            m_log.onCall(m_name);
    }

private:
    Log& m_log;
    std::string m_name;
    std::list<wxWindow*> m_windows;
};

class ListenerHubTest : public ::testing::Test {
protected:
    TlSharedPointer<CoreDataListener> NewPrimary(const std::string& name, std::list<wxWindow*> windows = {})
    {
        return TlSharedPointer<CoreDataListener>(new Primary(m_log, name, std::move(windows)));
    }
    TlSharedPointer<SecondaryCoreDataListener> NewSecondary(const std::string& name,
                                                            std::list<wxWindow*> windows = {})
    {
        return TlSharedPointer<SecondaryCoreDataListener>(new Secondary(m_log, name, std::move(windows)));
    }
    template <class Dt>
    Dt& Member()
    {
        return m_model.GetCoreData().Member<Dt>();
    }
    template <class Dt>
    Dt& Option()
    {
        return m_model.GetInstallableOptions().Member<Dt>();
    }
    std::vector<Event> EventsOf(const std::string& who) const
    {
        std::vector<Event> found;
        for (const Event& event : m_log.events)
            if (event.who == who)
                found.push_back(event);
        return found;
    }

    AppSeamRecorder m_seams;
    PdAppModel m_model;
    Log m_log;
};

}  // namespace

TEST_F(ListenerHubTest, BindingsGetUniqueIdsAndANullListenerNone)
{
    const TlSharedPointer<CoreDataListener> noPrimary;
    const TlSharedPointer<SecondaryCoreDataListener> noSecondary;
    EXPECT_EQ(m_model.Bind(Member<DtStaple>(), noPrimary), 0u);
    EXPECT_EQ(m_model.BindSecondary(Traits{Member<DtStaple>()}, noSecondary, BindSecondaryAnyChange), 0u);
    EXPECT_EQ(m_model.BindSecondary(Traits{Member<DtStaple>()}, noSecondary), 0u);
    EXPECT_EQ(m_model.BindSecondary(Member<DtStaple>(), noSecondary), 0u);
    EXPECT_EQ(m_model.BindSecondary(BindSecondaryOptionChange, noSecondary, nullptr), 0u);
    EXPECT_TRUE(m_model.GetPrimaryBindings().empty());
    EXPECT_TRUE(m_model.GetSecondaryBindings().empty());

    // One counter for both lists, starting at 1.
    EXPECT_EQ(m_model.Bind(Member<DtStaple>(), NewPrimary("p")), 1u);
    EXPECT_EQ(m_model.BindSecondary(Member<DtStaple>(), NewSecondary("s")), 2u);
    EXPECT_EQ(m_model.Bind(Member<DtPunch>(), NewPrimary("q")), 3u);
    const Traits exceptions{Member<DtPunch>()};
    EXPECT_EQ(m_model.BindSecondary(BindSecondaryOptionChange, NewSecondary("k"), &exceptions), 4u);

    const PdAppModel::SecondaryBound_t& byKind = m_model.GetSecondaryBindings().back();
    EXPECT_TRUE(byKind.traits.empty());
    EXPECT_EQ(byKind.exceptions, exceptions);
    EXPECT_EQ(byKind.mode, BindSecondaryOptionChange);
    EXPECT_TRUE(byKind.IsValid());
}

TEST_F(ListenerHubTest, AClassBindingAskedWithModeZeroBindsByFeatures)
{
    const Traits features{Member<DtStaple>(), Member<DtPunch>()};
    m_model.BindSecondary(BindSecondaryByFeatures, NewSecondary("features"), &features);
    m_model.BindSecondary(BindSecondaryByFeatures, NewSecondary("nothing"), nullptr);
    const PdAppModel::SecondaryBound_t& byFeatures = m_model.GetSecondaryBindings().front();
    EXPECT_EQ(byFeatures.traits, features);
    EXPECT_TRUE(byFeatures.exceptions.empty());
    EXPECT_FALSE(m_model.GetSecondaryBindings().back().IsValid()) << "no features and no kind";

    m_model.UpdateBoundListeners(Traits{Member<DtStaple>()}, CoreDataFullRefresh);
    EXPECT_EQ(EventsOf("features").size(), 1u);
    EXPECT_TRUE(EventsOf("nothing").empty());
}

TEST_F(ListenerHubTest, ACopySharesTheListenerAndOwnsItsLists)
{
    const TlSharedPointer<SecondaryCoreDataListener> listener = NewSecondary("s");
    PdAppModel::SecondaryBound_t record(7, Traits{Member<DtStaple>()}, listener);
    PdAppModel::SecondaryBound_t copy = record;
    EXPECT_EQ(copy.listener.get(), listener.get());
    EXPECT_EQ(listener.use_count(), 3);
    copy.traits.push_back(Member<DtPunch>());
    copy.MakeInvalid();
    EXPECT_EQ(record.traits.size(), 1u);
    EXPECT_EQ(record.id, 7u);
    EXPECT_FALSE(copy.IsValid());
}

namespace {
void RecordCall(CoreDataUpdateFlags_t flags, std::vector<unsigned int>* calls)
{
    calls->push_back(flags.Get());
}
}  // namespace

TEST_F(ListenerHubTest, AStaticListenerCallsItsFunctionWithTheDatumAndANullFunctionNothing)
{
    std::vector<unsigned int> calls;
    const TlSharedPointer<SecondaryCoreDataListener> recording =
        PdNewFunctionListener<SecondaryCoreDataListener>(&RecordCall, &calls);
    (*recording)(CoreDataFullRefresh);
    EXPECT_EQ(calls, std::vector<unsigned int>{4096});
    EXPECT_TRUE(recording->GetWindows().empty());

    void (*none)(CoreDataUpdateFlags_t, PdAppModel*) = nullptr;
    const TlSharedPointer<SecondaryCoreDataListener> silent =
        PdNewFunctionListener<SecondaryCoreDataListener>(none, &m_model);
    (*silent)(CoreDataValueChanged);
    EXPECT_TRUE(silent->GetWindows().empty());
    EXPECT_FALSE(silent->HasWindow(nullptr));

    wxWindow* window = FakeWindow(0);
    void (*onWindow)(CoreDataUpdateFlags_t, wxWindow*) = nullptr;
    const TlSharedPointer<SecondaryCoreDataListener> windowed =
        PdNewFunctionListener<SecondaryCoreDataListener>(onWindow, window);
    EXPECT_TRUE(windowed->HasWindow(window));
    EXPECT_FALSE(windowed->HasWindow(FakeWindow(1)));
}

// Every window a bound listener reports reaches the hook; its destruction ends every binding of it
// and erases what Unbind retired, which stays silent until then.
TEST_F(ListenerHubTest, BindingsEndWithTheirWindowAndUnbindSilencesAtOnce)
{
    std::vector<wxWindow*> watched;
    m_model.SetBoundWindowHook([&watched](wxWindow* window) { watched.push_back(window); });
    wxWindow* a = FakeWindow(0);
    wxWindow* b = FakeWindow(1);
    m_model.Bind(Member<DtStaple>(), NewPrimary("a1", {a, nullptr}));
    m_model.BindSecondary(Member<DtStaple>(), NewSecondary("a2", {a}));
    const unsigned long unbound = m_model.Bind(Member<DtStaple>(), NewPrimary("b1", {b}));
    const unsigned long unboundSecondary = m_model.BindSecondary(Member<DtStaple>(), NewSecondary("b2", {b}));
    m_model.Bind(Member<DtStaple>(), NewPrimary("b3", {b}));
    EXPECT_EQ(watched, (std::vector<wxWindow*>{a, a, b, b, b}));

    m_model.Unbind(unbound);
    m_model.Unbind(unboundSecondary);
    m_model.Unbind(0);
    m_model.Unbind(999);
    m_model.UpdateBoundListeners(Traits{Member<DtStaple>()}, 0);
    for (const char* silent : {"b1", "b2"})
        EXPECT_TRUE(EventsOf(silent).empty()) << silent;
    EXPECT_FALSE(EventsOf("b3").empty());
    EXPECT_EQ(m_model.GetPrimaryBindings().size(), 3u) << "retired, not erased";
    EXPECT_EQ(m_model.GetSecondaryBindings().size(), 2u);

    m_model.OnBoundItemDying(nullptr);
    EXPECT_EQ(m_model.GetPrimaryBindings().size(), 3u);
    m_model.OnBoundItemDying(a);
    ASSERT_EQ(m_model.GetPrimaryBindings().size(), 1u) << "a's and the retired record go";
    EXPECT_TRUE(m_model.GetSecondaryBindings().empty());
    EXPECT_TRUE(m_model.GetPrimaryBindings().front().listener->HasWindow(b));
}

// One pass tells each primary listener, in the order shown, enabled, value, disabled, hidden,
// everything the recomputed state says of its feature; a changed feature once, at its first place.
TEST_F(ListenerHubTest, APassTellsPrimaryListenersInStateOrder)
{
    m_model.UpdateBoundListeners({}, 0);
    const PdUiState state = m_model.GetTargetUiStates();
    // The features the state names, and two it does not.
    Traits features{Member<DtStaple>(), Member<DtGutter>()};
    for (const auto* entries : {&state.GetShown(), &state.GetEnabled(), &state.GetDisabled(), &state.GetHidden()})
        for (const PdConstrainedEnums& entry : *entries)
            if (!PdIsTraitInTraits(features, *entry.trait.Get()))
                features.push_back(entry.trait);
    ASSERT_GT(features.size(), 4u) << "the default record's state names features";
    std::vector<std::string> names;
    for (const PdDataTraitReference& feature : features) {
        names.push_back(std::to_string(names.size()));
        m_model.Bind(*feature.Get(), NewPrimary(names.back()));
    }
    const Traits changed{Member<DtGutter>(), Member<DtStaple>(), Member<DtGutter>(), features.back(),
                         gc_invalidDataTrait};

    m_model.UpdateBoundListeners(changed, 0);

    auto nameOf = [&](const PdDataTraitReference& trait) {
        std::size_t n = 0;
        for (const PdDataTraitReference& feature : features) {
            if (feature == trait)
                return names[n];
            ++n;
        }
        return std::string("?");
    };
    std::vector<Event> expected;
    auto pass = [&](const PdUiStateBase::Entries_t& entries, unsigned int whole, unsigned int some) {
        for (const PdConstrainedEnums& entry : entries)
            expected.push_back({nameOf(entry.trait), entry.values.empty() ? whole : some, entry.values});
    };
    const PdUiState& after = m_model.GetTargetUiStates();
    pass(after.GetShown(), 512, 256);
    pass(after.GetEnabled(), 128, 64);
    for (const PdDataTraitReference& trait : {Traits::value_type(Member<DtGutter>()),
                                              Traits::value_type(Member<DtStaple>()), features.back()})
        expected.push_back({nameOf(trait), 1, {}});
    pass(after.GetDisabled(), 32, 16);
    pass(after.GetHidden(), 2048, 1024);
    EXPECT_EQ(m_log.events, expected);

    // Afterwards the flags of the pass are there to ask for.
    EXPECT_TRUE(m_model.GetFlagsForTraits({Member<DtGutter>()}).IsSet(CoreDataValueChanged));
    EXPECT_EQ(m_model.GetFlagsForTraits({}).Get(), 0u);
}

// A secondary listener hears once per pass, after every primary one, the union of its features'
// flags, each completed with enabled and shown, and the caller's flags; a binding by kind hears
// only of the kind of change it asked for, and only when a change of that kind lies outside its
// exceptions.
TEST_F(ListenerHubTest, SecondaryListenersHearTheirFeaturesOrTheirKindOfChange)
{
    // Record features the default state names in no list: only a change touches them.
    m_model.UpdateBoundListeners({}, 0);
    Traits unnamed;
    PdForEachFeature(m_model.GetCoreData(), [&](const auto& member) {
        if (m_model.GetFlagsForTraits({member}).Get() == 0 && unnamed.size() < 3)
            unnamed.push_back(member);
    });
    ASSERT_EQ(unnamed.size(), 3u);
    const PdDataTrait& a = *unnamed.front().Get();
    const PdDataTrait& b = *std::next(unnamed.begin())->Get();
    const PdDataTrait& c = *unnamed.back().Get();

    const Traits optionExceptions{Option<DtStapler>()};
    m_model.Bind(a, NewPrimary("primary"));
    m_model.BindSecondary(Traits{a, b}, NewSecondary("features"));
    m_model.BindSecondary(c, NewSecondary("untouched"));
    m_model.BindSecondary(BindSecondaryAnyChange, NewSecondary("any"), nullptr);
    m_model.BindSecondary(BindSecondaryCoreDataChange, NewSecondary("record"), nullptr);
    m_model.BindSecondary(BindSecondaryOptionChange, NewSecondary("options"), nullptr);
    m_model.BindSecondary(BindSecondaryOptionChange, NewSecondary("optionsBut"), &optionExceptions);

    struct Case {
        const char* what;
        Traits changed;
        unsigned int flags;
        std::vector<Event> secondaries;  // in registration order
    };
    const Case cases[] = {
        {"a record feature", {a}, 0, {{"features", 1 | 128 | 512, {}}, {"any", 0, {}}, {"record", 0, {}}}},
        {"a full refresh of it",
         {a, b, a},
         4096,
         {{"features", 1 | 128 | 512 | 4096, {}}, {"any", 4096, {}}, {"record", 4096, {}}}},
        {"an option", {Option<DtPunchUnit>()}, 4096, {{"any", 4096, {}}, {"options", 4096, {}}, {"optionsBut", 4096, {}}}},
        {"only an excepted option", {Option<DtStapler>()}, 0, {{"any", 0, {}}, {"options", 0, {}}}},
        {"an application setting",
         {m_model.GetCurrentMeasureUnit()},
         0,
         {{"any", 0, {}}, {"options", 0, {}}, {"optionsBut", 0, {}}}},
        {"an excepted option and a record feature",
         {Option<DtStapler>(), c},
         0,
         {{"untouched", 1 | 128 | 512, {}}, {"any", 0, {}}, {"record", 0, {}}, {"options", 0, {}}}},
        {"an SNMP setting", {m_model.GetHostData().Member<DtSnmpVersion>()}, 0, {}},
        {"nothing, with a full refresh", {}, 4096, {}},
    };
    for (const Case& test : cases) {
        m_log.events.clear();
        m_model.UpdateBoundListeners(test.changed, test.flags);
        std::vector<Event> secondaries;
        bool primariesFirst = true;
        for (const Event& event : m_log.events) {
            if (event.who == "primary")
                primariesFirst = primariesFirst && secondaries.empty();
            else
                secondaries.push_back(event);
        }
        EXPECT_EQ(secondaries, test.secondaries) << test.what;
        EXPECT_TRUE(primariesFirst) << test.what;
    }
}

// With a window the values and the secondary listeners reach only that window's listeners, the
// state passes everyone; the external refresh re-announces one window's features with 8192.
TEST_F(ListenerHubTest, AWindowLimitsValueAndSecondaryCallsAndTheExternalRefreshUsesIt)
{
    wxWindow* mine = FakeWindow(0);
    m_model.SetUiModeFlags(PdAppModel::UiMode_ReadOnly);  // every bound feature is in a state list
    m_model.Bind(Member<DtStaple>(), NewPrimary("mine", {mine}));
    m_model.Bind(Member<DtStaple>(), NewPrimary("other", {FakeWindow(1)}));
    m_model.Bind(Member<DtPunch>(), NewPrimary("minePunch", {mine}));
    m_model.BindSecondary(Member<DtStaple>(), NewSecondary("mineSecondary", {mine}));
    m_model.BindSecondary(Member<DtStaple>(), NewSecondary("otherSecondary"));

    m_model.UpdateBoundListeners({Member<DtStaple>()}, 0, mine);
    auto heard = [&](const char* who, unsigned int flags) {
        for (const Event& event : EventsOf(who))
            if (event.flags == flags)
                return true;
        return false;
    };
    auto heardValue = [&](const char* who) { return heard(who, 1); };
    for (const char* who : {"mine", "other"})
        EXPECT_TRUE(heard(who, 32)) << who << " hears the state";
    EXPECT_TRUE(heardValue("mine"));
    EXPECT_FALSE(heardValue("other"));
    EXPECT_EQ(EventsOf("mineSecondary").size(), 1u);
    EXPECT_TRUE(EventsOf("otherSecondary").empty());

    m_log.events.clear();
    m_seams.Clear();
    m_model.CallUpdateFromExternFunctor(nullptr);
    EXPECT_TRUE(m_seams.Calls().empty());
    m_model.CallUpdateFromExternFunctor(mine);
    ASSERT_EQ(m_seams.CallsOf("UpdateBoundListeners").size(), 1u);
    EXPECT_EQ(m_seams.CallsOf("UpdateBoundListeners").front().value, 8192);
    EXPECT_EQ(m_seams.CallsOf("UpdateBoundListeners").front().changedCount, 3u) << "staple, punch, staple";
    EXPECT_TRUE(heardValue("mine"));
    EXPECT_TRUE(heardValue("minePunch"));
    EXPECT_FALSE(heardValue("other"));
    EXPECT_EQ(EventsOf("mineSecondary").back().flags & 8192, 8192u);
}

// Read-only mode disables every bound feature but the language, the unit and the keychain.
TEST_F(ListenerHubTest, ReadOnlyModeDisablesEveryBoundFeatureButThreeSettings)
{
    m_model.SetUiModeFlags(PdAppModel::UiMode_ReadOnly);
    struct Case {
        const char* name;
        const PdDataTrait& feature;
        bool disabled;
    };
    const Case cases[] = {
        {"staple", Member<DtStaple>(), true},
        {"gutter", Member<DtGutter>(), true},
        {"stapler", Option<DtStapler>(), true},
        {"secure print dialog", m_model.GetSecurePrintPwDialog(), true},
        {"language", m_model.GetCurrentLanguage(), false},
        {"unit", m_model.GetCurrentMeasureUnit(), false},
        {"keychain", m_model.GetKeyChain(), false},
    };
    for (const Case& c : cases)
        m_model.Bind(c.feature, NewPrimary(c.name));
    m_model.Bind(gc_invalidDataTrait, NewPrimary("marker"));
    m_model.UpdateBoundListeners({}, 0);
    for (const Case& c : cases) {
        bool disabled = false;
        for (const Event& event : EventsOf(c.name))
            disabled = disabled || event.flags == 32;
        EXPECT_EQ(disabled, c.disabled) << c.name;
        EXPECT_EQ(m_model.GetTargetUiStates().IsEnabled(c.feature), !c.disabled) << c.name;
    }
    EXPECT_TRUE(EventsOf("marker").empty());
}

// The favourites box is refreshed last, after every listener, without selecting from the header.
TEST_F(ListenerHubTest, APassEndsByRefreshingTheFavourites)
{
    std::size_t refreshesWhenHeard = 99;
    m_model.BindSecondary(BindSecondaryAnyChange, NewSecondary("any"), nullptr);
    m_log.onCall = [&](const std::string&) {
        refreshesWhenHeard = m_seams.CallsOf("MainDialog::UpdateFavoriteSettingsButtonUi").size();
    };
    m_seams.Clear();
    m_model.UpdateBoundListeners({Member<DtStaple>()}, 0);
    EXPECT_EQ(refreshesWhenHeard, 0u);
    ASSERT_FALSE(m_seams.Calls().empty());
    EXPECT_EQ(m_seams.Calls().back().name, "MainDialog::UpdateFavoriteSettingsButtonUi");
    EXPECT_EQ(m_seams.Calls().back().value, 0);
}

// A full refresh limited to one window's listeners (a panel made late hearing the state it missed)
// is no new record: the current change stays, for the icons made after it.
TEST_F(ListenerHubTest, AFullRefreshClearsTheRecordOfTheCurrentChange)
{
    m_model.Set<DtGutter>(20);
    ASSERT_FALSE(m_model.GetTraitsToUpdateWithinCallToSet().IsNotYetUsed());
    for (unsigned int flags : {0u, 8192u}) {
        m_model.UpdateBoundListeners({}, flags);
        EXPECT_TRUE(m_model.GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits)->size() == 1) << flags;
    }
    wxWindow* late = FakeWindow(0);
    m_model.SetUiModeFlags(PdAppModel::UiMode_ReadOnly);  // every bound feature is in a state list
    m_model.Bind(Member<DtGutter>(), NewPrimary("latePrimary", {late}));
    m_model.BindSecondary(Member<DtGutter>(), NewSecondary("late", {late}));
    m_model.UpdateBoundListeners({}, 4096, late);
    EXPECT_TRUE(m_model.GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits)->size() == 1);
    ASSERT_FALSE(EventsOf("late").empty());
    EXPECT_NE(EventsOf("late").back().flags & CoreDataFullRefresh, 0u);
    m_model.UpdateBoundListeners({}, 4096);
    EXPECT_TRUE(m_model.GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits)->empty());
}

TEST_F(ListenerHubTest, InstallableOptionsAreTheOptionsEightSettingsTheRipModeAndTheManualAddress)
{
    PdAppModel::HostData& host = m_model.GetHostData();
    struct Case {
        const char* name;
        const PdDataTrait& trait;
        bool option;
        bool record;
    };
    const Case cases[] = {
        {"stapler", Option<DtStapler>(), true, false},
        {"staple", Member<DtStaple>(), false, true},
        {"last record feature", Member<DtCoreDataLoadedFromPdUi>(), false, true},
        {"language", m_model.GetCurrentLanguage(), true, false},
        {"unit", m_model.GetCurrentMeasureUnit(), true, false},
        {"keychain", m_model.GetKeyChain(), true, false},
        {"secure print dialog", m_model.GetSecurePrintPwDialog(), true, false},
        {"allow user name", m_model.GetAllowChangeUserName(), true, false},
        {"allow password", m_model.GetAllowChangeAuthPw(), true, false},
        {"gather", m_model.GetGatherOnStartup(), true, false},
        {"keep authentication", m_model.GetKeepAuthSettings(), true, false},
        {"RIP mode", host.Member<DtTargetRipMode>(), true, false},
        {"manual address", host.Member<DtManualPrinterIp>(), true, false},
        {"SNMP version", host.Member<DtSnmpVersion>(), false, false},
        {"SNMP community", host.Member<DtSnmpV12ReadCommunityName>(), false, false},
        {"marker", gc_invalidDataTrait, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_model.IsInstallableOptions(c.trait), c.option) << c.name;
        EXPECT_EQ(m_model.IsCoreData(c.trait), c.record) << c.name;
    }
    PdCoreData copy;
    EXPECT_FALSE(m_model.IsCoreData(copy.Member<DtStaple>())) << "another record's member";
}

// Listeners may destroy bound windows or Set during a pass: the pass goes on over the records that
// were valid when it began, skips those retired since, and erases them when it is over.
TEST_F(ListenerHubTest, ListenersThatDestroyWindowsOrSetDuringAPassLeaveTheHubConsistent)
{
    wxWindow* doomed = FakeWindow(2);
    m_model.Bind(Member<DtGutter>(), NewPrimary("destroyer"));
    m_model.Bind(Member<DtGutter>(), NewPrimary("doomed", {doomed}));
    m_model.BindSecondary(Member<DtGutter>(), NewSecondary("doomedSecondary", {doomed}));
    m_model.Bind(Member<DtCreep>(), NewPrimary("setter"));
    m_model.Bind(Member<DtZoom>(), NewPrimary("zoom"));
    int nestedDepth = 0;
    m_log.onCall = [&](const std::string& who) {
        if (who == "destroyer" && m_log.events.back().flags == 1)
            m_model.OnBoundItemDying(doomed);
        if (who == "setter" && m_log.events.back().flags == 1 && nestedDepth == 0) {
            nestedDepth = static_cast<int>(m_model.GetSetDepth()) + 1;
            m_model.Set<DtZoom>(150);
        }
    };

    m_model.UpdateBoundListeners({Member<DtGutter>(), Member<DtCreep>()}, 0);

    auto valueCalls = [&](const char* who) {
        int n = 0;
        for (const Event& event : EventsOf(who))
            n += event.flags == 1 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(valueCalls("destroyer"), 1);
    EXPECT_EQ(valueCalls("doomed"), 0) << "its window went first";
    EXPECT_TRUE(EventsOf("doomedSecondary").empty());
    EXPECT_EQ(m_model.GetPrimaryBindings().size(), 3u) << "erased when the pass was over";
    EXPECT_EQ(m_model.GetSecondaryBindings().size(), 0u);
    EXPECT_EQ(nestedDepth, 1) << "the Set ran at depth 1 inside a pass that was no Set";
    EXPECT_EQ(valueCalls("zoom"), 1);
    EXPECT_EQ(Member<DtZoom>().Val(), 150u);
    // The nested pass ran after the outer's value step began, and its flags were merged over.
    EXPECT_TRUE(m_model.GetFlagsForTraits({Member<DtGutter>()}).IsSet(CoreDataValueChanged));
}
