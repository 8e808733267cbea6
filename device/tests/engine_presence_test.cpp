#include "device/engine_presence.h"

#include "device/tests/device_fixture.h"

namespace {

class EnginePresence : public DeviceTest {
protected:
    PdSnmpHost Host() const
    {
        PdSnmpHost snmp;
        snmp.host = "127.0.0.1";
        snmp.community = m_device->Community();
        return snmp;
    }
};

TEST_F(EnginePresence, AnsweringEngineIsAvailable)
{
    EXPECT_TRUE(PdIsEngineAvailable(Host()));
    EXPECT_TRUE(HostManager::IsHostValid("127.0.0.1"));
}

TEST_F(EnginePresence, EmptyHostSendsNothing)
{
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdSnmpHost snmp = Host();
    snmp.host.clear();
    EXPECT_FALSE(PdIsEngineAvailable(snmp));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

// A printer without the engine object is one that cannot be asked: it is skipped afterwards, so
// the next read costs no time-out.
TEST_F(EnginePresence, MissingEngineObjectMarksTheHostFailed)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    ASSERT_TRUE(scenario.Remove(sc_pdEngineObjectOid));
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    EXPECT_FALSE(PdIsEngineAvailable(Host()));
    EXPECT_FALSE(HostManager::IsHostValid("127.0.0.1"));
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_FALSE(PdIsEngineAvailable(Host()));
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

}  // namespace
