#include "device/snmp_requests.h"

#include "device/device_access.h"
#include "device/device_deadlines.h"
#include "device/tests/device_fixture.h"
#include "tests/support/test_device/fault_server.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

const char sc_host[] = "127.0.0.1";
const char sc_ifNumber[] = "1.3.6.1.2.1.2.1.0";
// A column of the printer maker's arc that the tests fill themselves.
const char sc_testColumn[] = "1.3.6.1.4.1.18334.1.1.1.77.1.";

class SnmpRequests : public DeviceTest {
protected:
    PdSnmpHost V1Host(const std::string& host = sc_host) const
    {
        PdSnmpHost snmp;
        snmp.host = host;
        snmp.version = static_cast<int>(PdSnmpHost::Version_e::V1);
        snmp.community = m_device->Community();
        return snmp;
    }
    PdSnmpHost V3Host(const PdSnmpV3User& user) const
    {
        PdSnmpHost snmp;
        snmp.host = sc_host;
        snmp.version = static_cast<int>(PdSnmpHost::Version_e::V3);
        snmp.v3User = user.name;
        snmp.authPassword = user.authPassword;
        snmp.privPassword = user.privacyPassword;
        snmp.authMethod = user.auth == PdSnmpV3User::Auth::Sha ? PdSnmpHost::AuthMethod_e::Sha1
                                                                 : PdSnmpHost::AuthMethod_e::Md5;
        snmp.privMethod = user.privacy == PdSnmpV3User::Privacy::Aes ? PdSnmpHost::PrivMethod_e::Aes128
                                                                       : PdSnmpHost::PrivMethod_e::Des;
        snmp.level = user.auth == PdSnmpV3User::Auth::None        ? PdSnmpHost::Level_e::NoAuth
                     : user.privacy == PdSnmpV3User::Privacy::None ? PdSnmpHost::Level_e::Auth
                                                                   : PdSnmpHost::Level_e::AuthPriv;
        return snmp;
    }
    // The scenario with `count` integers in the test column, row r holding r * 10.
    void ServeColumn(std::uint32_t count, bool objectAfterLast = true)
    {
        PdSnmpScenario scenario = PdSnmpScenario::Default();
        for (std::uint32_t r = 1; r <= count; ++r)
            scenario.SetInteger(sc_testColumn + std::to_string(r), r * 10);
        scenario.SetObjectAfterLast(objectAfterLast);
        ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    }
    static std::vector<HostManager::SnmpAnswer> ColumnAnswers(std::uint32_t count)
    {
        std::vector<HostManager::SnmpAnswer> answers;
        for (std::uint32_t r = 1; r <= count; ++r)
            answers.emplace_back(FormFullOid(sc_testColumn, r), 4);
        return answers;
    }
};

TEST_F(SnmpRequests, VersionOneReadsAnInteger)
{
    int interfaces = 0;
    ASSERT_TRUE(HostManager::GetSNMPInt(V1Host(), sc_ifNumber, interfaces));
    EXPECT_EQ(interfaces, 3);
}

TEST_F(SnmpRequests, VersionThreeReadsWithEveryUserAndTheContext)
{
    for (const PdSnmpV3User& user : m_device->V3Users()) {
        for (const char* context : {"", m_device->ContextName()}) {
            PdSnmpHost host = V3Host(user);
            host.contextName = context;
            int interfaces = 0;
            EXPECT_TRUE(HostManager::GetSNMPInt(host, sc_ifNumber, interfaces)) << user.name << " " << context;
            EXPECT_EQ(interfaces, 3) << user.name;
        }
    }
}

TEST_F(SnmpRequests, Ipv6HostIsReadInBrackets)
{
    if (!m_device->HasIpv6())
        GTEST_SKIP() << "no IPv6 on loopback";
    for (const char* host : {"::1", "[::1]"}) {
        int interfaces = 0;
        EXPECT_TRUE(HostManager::GetSNMPInt(V1Host(host), sc_ifNumber, interfaces)) << host;
        EXPECT_EQ(interfaces, 3);
    }
}

TEST_F(SnmpRequests, MissingPasswordSendsNothingAndFails)
{
    const PdSnmpV3User* user = m_device->V3User("shaaes");
    ASSERT_NE(user, nullptr);
    const struct {
        const char* name;
        bool clearAuth;
        bool clearPriv;
    } cases[] = {{"auth", true, false}, {"privacy", false, true}};
    for (const auto& c : cases) {
        PdSnmpHost host = V3Host(*user);
        if (c.clearAuth)
            host.authPassword.clear();
        if (c.clearPriv)
            host.privPassword.clear();
        const std::size_t before = m_device->SnmpRequestsLogged();
        int value = 0;
        EXPECT_FALSE(HostManager::GetSNMPInt(host, sc_ifNumber, value)) << c.name;
        EXPECT_EQ(m_device->SnmpRequestsLogged(), before) << c.name;
        EXPECT_FALSE(HostManager::IsHostValid(sc_host)) << c.name;
        HostManager::SetValidState(sc_host, true);
    }
}

TEST_F(SnmpRequests, UnknownVersionFails)
{
    PdSnmpHost host = V1Host();
    host.version = 2;
    int value = 0;
    EXPECT_FALSE(HostManager::GetSNMPInt(host, sc_ifNumber, value));
}

TEST_F(SnmpRequests, SilentAgentTimesOutAndIsSkippedAfterwards)
{
    ASSERT_TRUE(m_device->SetSnmpSilent(true));
    int value = 0;
    EXPECT_FALSE(HostManager::GetSNMPInt(V1Host(), sc_ifNumber, value));
    EXPECT_FALSE(HostManager::IsHostValid(sc_host));
    ASSERT_TRUE(m_device->SetSnmpSilent(false));
    // The agent's log of the unanswered datagrams may come a little late.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdSnmpBindings_t results;
    EXPECT_FALSE(HostManager::GetSNMP(V1Host(), ColumnAnswers(3), results));
    EXPECT_FALSE(HostManager::IsSnmpTableAvailable(V1Host(), "1.3.6.1.2.1.2.2"));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    EXPECT_TRUE(results.empty());
}

TEST_F(SnmpRequests, TableIsAvailableInsideAndNotAfterTheAgentsLastObject)
{
    ServeColumn(0, false);
    for (const PdSnmpHost& host : {V1Host(), V3Host(*m_device->V3User("md5des"))}) {
        EXPECT_TRUE(HostManager::IsSnmpTableAvailable(host, "1.3.6.1.2.1.2.2.1"));
        EXPECT_FALSE(HostManager::IsSnmpTableAvailable(host, "1.3.6.1.4.1.18334.99"));
        // The next object lies in another table.
        EXPECT_FALSE(HostManager::IsSnmpTableAvailable(host, "1.3.6.1.2.1.2.2.1.1.3"));
        EXPECT_TRUE(HostManager::IsHostValid(sc_host));
    }
}

TEST_F(SnmpRequests, ManyObjectsComeInAsynchronousBatches)
{
    ServeColumn(120);
    for (const PdSnmpHost& host : {V1Host(), V3Host(*m_device->V3User("shaaes"))}) {
        PdSnmpBindings_t results;
        ASSERT_TRUE(HostManager::GetSNMP(host, ColumnAnswers(120), results));
        EXPECT_EQ(results.size(), 120u);
        for (std::uint32_t r = 1; r <= 120; ++r) {
            int value = 0;
            EXPECT_TRUE(GetFromResult(FormFullOid(sc_testColumn, r), results, value)) << r;
            EXPECT_EQ(value, static_cast<int>(r * 10));
        }
    }
}

TEST_F(SnmpRequests, MissingObjectIsLeftOutAndTheRestCounts)
{
    ServeColumn(10);
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    for (std::uint32_t r = 1; r <= 10; ++r)
        if (r != 4)
            scenario.SetInteger(sc_testColumn + std::to_string(r), r * 10);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    PdSnmpBindings_t results;
    ASSERT_TRUE(HostManager::GetSNMP(V1Host(), ColumnAnswers(10), results));
    EXPECT_EQ(results.size(), 9u);
    int value = 0;
    EXPECT_FALSE(GetFromResult(FormFullOid(sc_testColumn, 4), results, value));
    EXPECT_TRUE(GetFromResult(FormFullOid(sc_testColumn, 5), results, value));
    EXPECT_EQ(value, 50);
}

// A version 1 agent refuses a whole batch for one object past its end; the batch is asked again
// object by object.
TEST_F(SnmpRequests, VersionOneBatchPastTheAgentsEndIsAskedAgainOneByOne)
{
    ServeColumn(3, false);
    std::vector<HostManager::SnmpAnswer> answers = ColumnAnswers(3);
    answers.emplace_back("1.3.6.1.4.1.18334.99.5", 4);
    PdSnmpBindings_t results;
    ASSERT_TRUE(HostManager::GetSNMP(V1Host(), answers, results));
    EXPECT_EQ(results.size(), 3u);
}

// Many objects past the agent's end, in batches that are each refused and then asked again one by
// one: the single requests of a query stop at their bound, and the query is not taken as done.
TEST_F(SnmpRequests, TheSinglesAfterARefusalAreBoundedInCount)
{
    ServeColumn(0, false);
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdSnmpBindings_t results;
    const PdDeviceAccess read;
    EXPECT_FALSE(HostManager::GetSNMP(V1Host(), ColumnAnswers(150), results));
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(read.Failure(), PdDeviceFailure_e::NoAnswer);
    // Three batches, then the singles up to their bound.
    EXPECT_LE(m_device->SnmpRequestsLogged() - before,
              3u + static_cast<std::size_t>(PdDeviceDeadlines::sc_snmpPastEndSingles));
    EXPECT_TRUE(HostManager::IsHostValid(sc_host));
}

TEST_F(SnmpRequests, EmptyListIsDoneWithoutTraffic)
{
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdSnmpBindings_t results;
    EXPECT_TRUE(HostManager::GetSNMP(V1Host(), {}, results));
    EXPECT_FALSE(HostManager::GetSNMP(V1Host(""), ColumnAnswers(1), results));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

// ---- Under faults: the agent behind a fault server ----

using Clock_t = std::chrono::steady_clock;

template <class Call>
std::chrono::milliseconds Timed(Call&& call)
{
    const auto start = Clock_t::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock_t::now() - start);
}

class SnmpFaults : public SnmpRequests {
protected:
    // The agent's port behind a fault server of the kind.
    void Put(PdFaultServer::Kind kind, int milliSecs = 0, int requests = 1)
    {
        PdFaultServer::Setup setup;
        setup.protocol = PdFaultServer::Protocol::Datagrams;
        setup.kind = kind;
        setup.target = m_device->SnmpPort();
        setup.milliSecs = milliSecs;
        setup.requests = requests;
        std::string error;
        ASSERT_TRUE(m_fault.Start(setup, error)) << error;
        PdSetDeviceTestPorts({{161, m_fault.Port()}});
    }
    // The longest a single request of one batch waits: every try of the small policy.
    static std::chrono::milliseconds SingleRequestTime()
    {
        using namespace PdDeviceDeadlines;
        return sc_snmpSmallQueryTry * (sc_snmpSmallQueryRetries + 1);
    }

    PdFaultServer m_fault;
};

// An agent that answers the first batch of a query and then falls silent, or answers garbage: the
// batches still in flight are handed back by the library when the session closes, and each finds
// its own request (the sanitizer build sees any that does not). The query fails within its wait
// budget, with what came, and the host stays valid: only the session and the engine test mark it.
TEST_F(SnmpFaults, BatchesLeftInFlightFailTheQueryWithinItsBudget)
{
    ServeColumn(120);
    const std::chrono::milliseconds budget(PdGetSnmpWaitBudget(3));
    Put(PdFaultServer::Kind::AnswerThenSilent, 0, 1);
    PdSnmpBindings_t results;
    bool delivered = true;
    PdDeviceAccess silent;
    EXPECT_LE(Timed([&] { delivered = HostManager::GetSNMP(V1Host(), ColumnAnswers(120), results); }),
              budget + std::chrono::seconds(1));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(silent.Failure(), PdDeviceFailure_e::NoAnswer);
    EXPECT_EQ(results.size(), 50u) << "the answered batch";
    EXPECT_TRUE(HostManager::IsHostValid(sc_host));

    m_fault.Stop();
    Put(PdFaultServer::Kind::Garbage);
    results.clear();
    PdDeviceAccess garbage;
    EXPECT_LE(Timed([&] { delivered = HostManager::GetSNMP(V1Host(), ColumnAnswers(120), results); }),
              budget + std::chrono::seconds(1));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(garbage.Failure(), PdDeviceFailure_e::NotProtocol);
    EXPECT_TRUE(results.empty());
}

// A version 1 agent refuses the first batch (its objects lie past its end) and leaves the others
// unanswered: the refused batch is not asked again object by object on a session whose other
// requests the library still holds, and the query fails.
TEST_F(SnmpFaults, ARefusedBatchBesideUnansweredOnesFails)
{
    ServeColumn(0, false);
    Put(PdFaultServer::Kind::AnswerThenSilent, 0, 1);
    PdSnmpBindings_t results;
    bool delivered = true;
    EXPECT_LE(Timed([&] { delivered = HostManager::GetSNMP(V1Host(), ColumnAnswers(120), results); }),
              std::chrono::milliseconds(PdGetSnmpWaitBudget(3)) + std::chrono::seconds(1));
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(results.empty());
}

// Ten objects past the agent's end: the agent refuses the batch and then falls silent. The batch
// counts as failed, not as answered without values, and the query ends at the first single
// request left unanswered.
TEST_F(SnmpFaults, ARefusedBatchWhoseAgentFallsSilentFails)
{
    ServeColumn(0, false);
    Put(PdFaultServer::Kind::RefuseThenSilent);
    PdSnmpBindings_t results;
    bool delivered = true;
    const PdDeviceAccess read;
    EXPECT_LE(Timed([&] { delivered = HostManager::GetSNMP(V1Host(), ColumnAnswers(10), results); }),
              std::min(SingleRequestTime(), PdDeviceDeadlines::sc_snmpPastEndTime) + SingleRequestTime() +
                  std::chrono::seconds(1));
    EXPECT_FALSE(delivered);
    EXPECT_EQ(read.Failure(), PdDeviceFailure_e::NoAnswer);
    EXPECT_TRUE(results.empty());
}

// Each failure says why: the name, silence, garbage, a version 3 user's wrong key. A session that
// cannot be opened, silence and garbage mark the host; a refusal of the credentials is an answer
// and does not.
TEST_F(SnmpFaults, AFailedRequestTellsItsReason)
{
    const PdSnmpV3User* user = m_device->V3User("shaaes");
    ASSERT_NE(user, nullptr);
    PdSnmpHost wrongKey = V3Host(*user);
    wrongKey.authPassword += "x";
    const PdSnmpHost unresolvable = V1Host(std::string(64, 'x') + ".invalid");
    const struct {
        const char* name;
        PdFaultServer::Kind kind;
        PdSnmpHost host;
        PdDeviceFailure_e reason;
        bool hostMarked;
        std::chrono::milliseconds bound;
    } cases[] = {
        {"name", PdFaultServer::Kind::Late, unresolvable, PdDeviceFailure_e::NameNotFound, true,
         std::chrono::milliseconds(1000)},
        {"silence", PdFaultServer::Kind::Silent, V1Host(), PdDeviceFailure_e::NoAnswer, true,
         SingleRequestTime() + std::chrono::seconds(1)},
        {"garbage", PdFaultServer::Kind::Garbage, V1Host(), PdDeviceFailure_e::NotProtocol, true,
         SingleRequestTime() + std::chrono::seconds(1)},
        {"version 3 key", PdFaultServer::Kind::Late, wrongKey, PdDeviceFailure_e::CredentialsRefused, false,
         SingleRequestTime() + std::chrono::seconds(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_fault.Stop();
        Put(c.kind);
        HostManager::SetValidState(c.host.host, true);
        const PdDeviceAccess read;
        int value = 0;
        bool answered = true;
        EXPECT_LE(Timed([&] { answered = HostManager::GetSNMPInt(c.host, sc_ifNumber, value); }), c.bound);
        EXPECT_FALSE(answered);
        EXPECT_EQ(read.Failure(), c.reason);
        EXPECT_EQ(HostManager::IsHostValid(c.host.host), !c.hostMarked);
        if (c.hostMarked) {
            // The next request is skipped and tells the same reason, without traffic.
            const std::size_t before = m_fault.Requests();
            const PdDeviceAccess again;
            EXPECT_FALSE(HostManager::GetSNMPInt(c.host, sc_ifNumber, value));
            EXPECT_EQ(again.Failure(), c.reason);
            EXPECT_EQ(m_fault.Requests(), before);
        }
        HostManager::SetValidState(c.host.host, true);
    }
    // The user's corrected password counts from the next query on, and a wrong one again after it:
    // each session takes the keys of the settings as they are.
    m_fault.Stop();
    PdSetDeviceTestPorts({{161, m_device->SnmpPort()}});
    int interfaces = 0;
    EXPECT_TRUE(HostManager::GetSNMPInt(V3Host(*user), sc_ifNumber, interfaces));
    EXPECT_FALSE(HostManager::GetSNMPInt(wrongKey, sc_ifNumber, interfaces));
}

// Runs of their own beside the other faults': each waits out discoveries and batches.
using SnmpFaultsVersion3 = SnmpFaults;
using SnmpAgentEnded = SnmpFaults;

// A version 3 query of 120 objects (three batches) under each fault, inside a gather and outside
// one: the agent's engine is learnt once, within the deadline, and an agent whose engine does not
// answer is asked nothing more, so the query ends within one discovery's tries, or within the wait
// for its batches once the engine has answered; each failure says why.
TEST_F(SnmpFaultsVersion3, QueriesEndWithinOneDiscoveryOrTheirWait)
{
    using namespace PdDeviceDeadlines;
    ServeColumn(120);
    const PdSnmpV3User* user = m_device->V3User("shaaes");
    ASSERT_NE(user, nullptr);
    PdSnmpHost wrongKey = V3Host(*user);
    wrongKey.authPassword += "x";
    const auto discovery = sc_snmpLargeQueryTry * (sc_snmpLargeQueryRetries + 1);
    const auto batches = std::chrono::milliseconds(PdGetSnmpWaitBudget(3));
    const struct {
        const char* name;
        PdFaultServer::Kind kind;
        PdSnmpHost host;
        PdDeviceFailure_e reason;
        bool hostMarked;
        std::chrono::milliseconds bound;
        // The datagrams the agent may get at most: the discovery's tries when it fails.
        std::size_t datagrams;
        // Also outside a gather (garbage is met by the same tries as silence).
        bool outside;
    } cases[] = {
        {"silent", PdFaultServer::Kind::Silent, V3Host(*user), PdDeviceFailure_e::NoAnswer, true, discovery,
         static_cast<std::size_t>(sc_snmpLargeQueryRetries + 1), true},
        {"garbage", PdFaultServer::Kind::Garbage, V3Host(*user), PdDeviceFailure_e::NotProtocol, true, discovery,
         static_cast<std::size_t>(sc_snmpLargeQueryRetries + 1), false},
        {"engine then silent", PdFaultServer::Kind::AnswerThenSilent, V3Host(*user), PdDeviceFailure_e::NoAnswer,
         false, batches, 100, true},
        {"refused then silent", PdFaultServer::Kind::RefuseThenSilent, wrongKey,
         PdDeviceFailure_e::CredentialsRefused, false, std::chrono::milliseconds(2000), 100, true},
    };
    for (const auto& c : cases) {
        for (const bool gather : {true, false}) {
            if (!gather && !c.outside)
                continue;
            SCOPED_TRACE(std::string(c.name) + (gather ? " in a gather" : " outside a gather"));
            m_fault.Stop();
            Put(c.kind);
            HostManager::SetValidState(sc_host, true);
            std::optional<PdDeviceAccess> scope;
            if (gather)
                scope.emplace(sc_gather);
            else
                scope.emplace();
            PdSnmpBindings_t results;
            bool delivered = true;
            const std::chrono::milliseconds took =
                Timed([&] { delivered = HostManager::GetSNMP(c.host, ColumnAnswers(120), results); });
            EXPECT_LE(took, std::min(c.bound, gather ? sc_gather : c.bound) + std::chrono::seconds(1));
            EXPECT_FALSE(delivered);
            EXPECT_TRUE(results.empty());
            EXPECT_EQ(scope->Failure(), c.reason);
            EXPECT_EQ(HostManager::IsHostValid(sc_host), !c.hostMarked);
            EXPECT_LE(m_fault.Requests(), c.datagrams);
        }
    }
    HostManager::SetValidState(sc_host, true);
}

// The agent ended in the middle of a query of 120 objects, as a printer switched off, killed or
// stopping as told (it then answers what it still holds with a general error, its objects' source
// gone): the batches it left unanswered fail the query within their wait, with no answer as the
// reason, for both versions. A relay in front of it holds each answer back a little, so that the
// agent ends after the second datagram with answers still to come.
TEST_F(SnmpAgentEnded, MidQueryFailsTheQueryWithinItsWait)
{
    using Ending_e = PdPrivateSnmpd::Ending_e;
    const struct {
        bool version3;
        Ending_e ending;
    } cases[] = {{false, Ending_e::Killed}, {true, Ending_e::Killed}, {false, Ending_e::Stopped}, {true, Ending_e::Stopped}};
    for (const auto& c : cases) {
        const bool version3 = c.version3;
        const Ending_e ending = c.ending;
        SCOPED_TRACE(std::string(version3 ? "version 3" : "version 1") +
                     (ending == Ending_e::Killed ? ", killed" : ", stopped"));
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);
        ServeColumn(120);
        m_fault.Stop();
        Put(PdFaultServer::Kind::Late, 300);
        HostManager::SetValidState(sc_host, true);
        std::atomic<bool> ended{false};
        std::thread killer([&] {
            const auto end = Clock_t::now() + std::chrono::seconds(20);
            while (m_fault.Requests() < 2 && Clock_t::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_device->EndSnmpAgent(ending);
            ended = true;
        });
        const PdDeviceAccess read;
        PdSnmpBindings_t results;
        bool delivered = true;
        const PdSnmpHost host = version3 ? V3Host(*m_device->V3User("shaaes")) : V1Host();
        const std::chrono::milliseconds took =
            Timed([&] { delivered = HostManager::GetSNMP(host, ColumnAnswers(120), results); });
        killer.join();
        ASSERT_TRUE(ended);
        EXPECT_LE(took, std::chrono::milliseconds(PdGetSnmpWaitBudget(3)) + std::chrono::seconds(1));
        EXPECT_FALSE(delivered);
        EXPECT_LT(results.size(), 120u);
        EXPECT_EQ(read.Failure(), PdDeviceFailure_e::NoAnswer);
    }
    ASSERT_TRUE(m_device->Reset());
}

// A deadline cuts a request short; it says nothing of the printer, which is not marked, and every
// request after it fails at once.
TEST_F(SnmpFaults, TheDeadlineCutsARequestShortAndStopsTheNext)
{
    Put(PdFaultServer::Kind::Silent);
    const PdDeviceAccess gather(std::chrono::milliseconds(1500));
    int value = 0;
    const std::chrono::milliseconds took = Timed([&] { EXPECT_FALSE(HostManager::GetSNMPInt(V1Host(), sc_ifNumber, value)); });
    EXPECT_GE(took, std::chrono::milliseconds(1400));
    EXPECT_LE(took, std::chrono::milliseconds(2500));
    EXPECT_EQ(gather.Failure(), PdDeviceFailure_e::Deadline);
    EXPECT_TRUE(HostManager::IsHostValid(sc_host));
    const std::size_t before = m_fault.Requests();
    PdSnmpBindings_t results;
    EXPECT_LE(Timed([&] { EXPECT_FALSE(HostManager::GetSNMP(V1Host(), ColumnAnswers(120), results)); }),
              std::chrono::milliseconds(200));
    EXPECT_EQ(m_fault.Requests(), before);
}

// Answers that come a second late, or three, are still answers: each request waits for its first
// try's answer through the library's retries.
TEST_F(SnmpFaults, LateAnswersAreTaken)
{
    for (const int late : {1000, 3000}) {
        SCOPED_TRACE(late);
        m_fault.Stop();
        Put(PdFaultServer::Kind::Late, late);
        int interfaces = 0;
        const std::chrono::milliseconds took =
            Timed([&] { EXPECT_TRUE(HostManager::GetSNMPInt(V1Host(), sc_ifNumber, interfaces)); });
        EXPECT_EQ(interfaces, 3);
        EXPECT_LE(took, std::chrono::milliseconds(late + 1000));
    }
}

// The first query of a process starts net-snmp: it reads no MIB and writes nothing to standard
// error (where a library without a log handler writes every "Cannot find module" of its default
// modules). Runs in a process of its own, so that this query is the first.
TEST(SnmpFirstUse, TheLibraryStartsWithoutMibsAndSilently)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Reset());
    PdRouteToTestDevice(*device);
    char path[] = "/tmp/pd-snmp-first-use-XXXXXX";
    const int captured = mkstemp(path);
    ASSERT_GE(captured, 0);
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_GE(dup2(captured, STDERR_FILENO), 0);
    PdSnmpHost host;
    host.host = sc_host;
    host.community = device->Community();
    int interfaces = 0;
    const bool read = HostManager::GetSNMPInt(host, sc_ifNumber, interfaces);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(captured);
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::remove(path);
    PdUnrouteTestDevice();
    EXPECT_TRUE(read);
    EXPECT_EQ(interfaces, 3);
    EXPECT_EQ(text.str(), "");
}

}  // namespace
