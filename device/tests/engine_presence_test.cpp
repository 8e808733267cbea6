#include "device/engine_presence.h"

#include "device/tests/device_fixture.h"
#include "platform/library_on_demand.h"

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

// An empty host is told as the model learnt it: a name that was not found, or a printer whose
// address could not be looked up for want of the printing library.
TEST_F(EnginePresence, AnEmptyHostTellsWhyThereIsNone)
{
    PdSnmpHost snmp = Host();
    snmp.host.clear();
    for (const PdDeviceFailure_e reason : {PdDeviceFailure_e::PrintingLibraryMissing, PdDeviceFailure_e::NameNotFound}) {
        HostManager::SetNoHostReason(reason);
        PdDeviceAccess access;
        EXPECT_FALSE(PdIsEngineAvailable(snmp));
        EXPECT_FALSE(HostManager::CanAccess(""));
        EXPECT_EQ(access.Failure(), reason);
    }
    EXPECT_EQ(HostManager::GetNoHostReason(), PdDeviceFailure_e::NameNotFound);
}

// Without a usable SNMP library no session opens: nothing is sent, and the reason is the library.
TEST_F(EnginePresence, WithoutTheSnmpLibraryNothingIsSentAndTheLibraryIsTheReason)
{
    PdOpenLibraryFileForTest<PdLibrary_e::Snmp>("libpd-no-such-library.so.40");
    testing::internal::CaptureStderr();
    const std::size_t before = m_device->SnmpRequestsLogged();
    bool available = true;
    PdDeviceFailure_e failure = PdDeviceFailure_e::None;
    {
        PdDeviceAccess access;
        available = PdIsEngineAvailable(Host());
        failure = access.Failure();
    }
    const std::string told = testing::internal::GetCapturedStderr();
    PdOpenLibraryFileForTest<PdLibrary_e::Snmp>(nullptr);
    HostManager::SetValidState("127.0.0.1", true);
    EXPECT_FALSE(available);
    EXPECT_EQ(failure, PdDeviceFailure_e::SnmpLibraryMissing);
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    EXPECT_NE(told.find("the SNMP library libpd-no-such-library.so.40 cannot be loaded"), std::string::npos) << told;
    EXPECT_TRUE(PdIsEngineAvailable(Host()));
}

}  // namespace
