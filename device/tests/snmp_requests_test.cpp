#include "device/snmp_requests.h"

#include "device/tests/device_fixture.h"

#include <chrono>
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

TEST_F(SnmpRequests, EmptyListIsDoneWithoutTraffic)
{
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdSnmpBindings_t results;
    EXPECT_TRUE(HostManager::GetSNMP(V1Host(), {}, results));
    EXPECT_FALSE(HostManager::GetSNMP(V1Host(""), ColumnAnswers(1), results));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

}  // namespace
