// The model's gathers from a printer that fails the way a printer on a network can: the loopback
// test device behind the fault servers of the test support, each gather bounded by the gather's
// deadline, its reads either applied whole or not at all, and the reason of a failure told. Each
// case prints a line of the measured table ("gather under fault: ..."), for the record of a run.

#include <atomic>
#include <chrono>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app_model/device_data/device_communication.h"
#include "app_model/device_data/device_forms_queries.h"
#include "app_model/device_data/installed_options_gather.h"
#include "app_model/device_data/tests/device_model_fixture.h"
#include "device/device_access.h"
#include "device/device_deadlines.h"
#include "tests/support/test_device/fault_routing.h"

namespace {

using Clock_t = std::chrono::steady_clock;

std::vector<unsigned char> Image(const PdInstallableOptions& options)
{
    std::vector<unsigned char> image(sizeof options);
    std::memcpy(image.data(), &options, sizeof options);
    return image;
}

bool AnyTrayReported(const PdAdditionalTrayData& trays)
{
    for (const PdAdditionalTrayData::TrayData& tray : trays.trays)
        if (tray.targetPaperSize.first || tray.mediaType.first || tray.paperProfileIndex.first)
            return true;
    return false;
}

// What one gather gave: whether it succeeded, why not, how long it took.
struct Outcome {
    bool ok = false;
    PdDeviceFailure_e reason = PdDeviceFailure_e::None;
    std::chrono::milliseconds took{0};
};

// Expected results of the three gathers under a fault; none where the fault leaves it to timing
// (a late printer answers some reads of a long gather before its deadline).
struct Expected {
    std::optional<bool> paper;
    std::optional<bool> forms;
    std::optional<bool> authentication;
};

class GatherUnderFaults : public DeviceModelTest {
protected:
    // One gather as a button press runs it: bounded by the gather's deadline, timed, its reason
    // taken from the scope.
    template <class Gather>
    Outcome Run(Gather&& gather)
    {
        Outcome outcome;
        const auto start = Clock_t::now();
        {
            const PdDeviceAccess scope(PdDeviceDeadlines::sc_gather);
            outcome.ok = gather();
            outcome.reason = scope.Failure();
        }
        outcome.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock_t::now() - start);
        return outcome;
    }

    // The queue's host data asks the agent with version 3, as the device's authPriv user with SHA
    // and AES.
    void UseVersion3()
    {
        const PdSnmpV3User* user = m_device->V3User("shaaes");
        ASSERT_NE(user, nullptr);
        PdHostData& host = m_model->GetHostData();
        host.Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V3);
        host.Member<DtSnmpV3ReadUserName>().Set(user->name.c_str());
        host.Member<DtSnmpV3ReadUserAuthPw>().Set(user->authPassword.c_str());
        host.Member<DtSnmpV3ReadUserPrivPw>().Set(user->privacyPassword.c_str());
        host.Member<DtSnmpV3AuthenticationMethod>().SetVal(PdSnmpV3AuthenticationMethod_Sha1);
        host.Member<DtSnmpV3EncryptionAlgorithm>().SetVal(PdSnmpV3EncryptionAlgorithm_Aes128);
        host.Member<DtSnmpV3SecurityLevel>().SetVal(PdSnmpV3SecurityLevel_AuthPriv);
        m_version = "v3";
    }

    void Report(PdDeviceFault fault, const char* gather, const Outcome& outcome, const std::string& kept)
    {
        Report(PdDeviceFaultName(fault), gather, outcome, kept);
    }
    void Report(const char* fault, const char* gather, const Outcome& outcome, const std::string& kept)
    {
        std::cout << "gather under fault: " << m_version << " " << fault << " | " << gather << " | "
                  << outcome.took.count() << " ms | " << (outcome.ok ? "success" : "failure") << " | "
                  << PdDeviceFailureName(outcome.reason) << " | " << kept << std::endl;
        EXPECT_LE(outcome.took, PdDeviceDeadlines::sc_gather + std::chrono::seconds(1)) << gather;
        if (!outcome.ok)
            EXPECT_NE(outcome.reason, PdDeviceFailure_e::None) << gather << ": a failure says why";
    }

    // The three gathers of the dialog that ask the printer most, each meeting the fault afresh
    // (the failure memory cleared before each), with what the model kept checked against what it
    // held before.
    void Measure(PdDeviceFault fault, const Expected& expected)
    {
        PdFaultyDevice faulty(*m_device, fault);
        std::string error;
        ASSERT_TRUE(faulty.Start(error)) << error;
        PdHostData& host = m_model->GetHostData();
        host.SetHostName(wxString::FromUTF8(faulty.Host()));

        // The paper panel's: installed options, paper profiles and tray media.
        HostManager::SetValidState(faulty.Host(), true);
        PdInstallableOptions earlier = m_model->GetInstallableOptions();
        earlier.Member<DtStapler>().SetVal(PdStapler_None);
        m_model->GetInstallableOptions() = earlier;
        const std::vector<unsigned char> optionsBefore = Image(earlier);
        const std::size_t profilesBefore = m_model->GetPaperProfiles().size();
        m_model->GetMediaInformation() = PdAdditionalTrayData();
        bool options = false;
        bool profiles = false;
        bool media = false;
        const Outcome paper = Run([&] {
            options = Communication::GetInstallableOptions(host, false, m_model->GetSetOperation());
            profiles = m_model->UpdatePaperProfiles();
            media = m_model->UpdateMediaInformation();
            return profiles || media;
        });
        // A read that failed left its part as it was; one that succeeded brought the printer's.
        EXPECT_EQ(Image(m_model->GetInstallableOptions()) == optionsBefore, !options);
        EXPECT_EQ(m_model->GetPaperProfiles().size() == profilesBefore, !profiles);
        EXPECT_EQ(AnyTrayReported(m_model->GetMediaInformation()), media);
        Report(fault, "paper (options, profiles, trays)", paper,
               std::string("options ") + (options ? "read" : "kept") + ", profiles " + (profiles ? "read" : "kept") +
                   ", trays " + (media ? "read" : "kept"));
        if (expected.paper)
            EXPECT_EQ(paper.ok, *expected.paper);

        // The forms panel's: the engine test, then the forms page.
        HostManager::SetValidState(faulty.Host(), true);
        Communication::FormDatas forms(1);
        forms[0].name = "Earlier";
        const Outcome formsRead = Run([&] { return Communication::GetFormsList(host, &forms); });
        if (!formsRead.ok) {
            ASSERT_EQ(forms.size(), 1u);
            EXPECT_EQ(forms[0].name, "Earlier");
        } else {
            EXPECT_EQ(forms.size(), 3u) << "the default printer's three forms";
        }
        Report(fault, "forms", formsRead, formsRead.ok ? "the printer's 3 forms" : "the earlier list kept");
        if (expected.forms)
            EXPECT_EQ(formsRead.ok, *expected.forms);

        // The authentication panel's: the engine test, the service's description, its capabilities.
        HostManager::SetValidState(faulty.Host(), true);
        VantApiUiManager& manager = m_model->GetVantApiUiManager();
        manager.SetServerList({{4, "held"}});
        const Outcome authentication = Run([&] { return m_model->UpdateAuthenticationServerSettings(); });
        if (!authentication.ok) {
            // The printer was not reached or stopped part-way: the description stays.
            ASSERT_EQ(manager.GetServerCount(), 1u);
            EXPECT_EQ(manager.GetServers()[0].name, "held");
        }
        Report(fault, "authentication", authentication,
               authentication.ok ? "the printer's description" : "the earlier description kept");
        if (expected.authentication)
            EXPECT_EQ(authentication.ok, *expected.authentication);
    }

    // The paper panel's gather while the agent is ended part-way (killed, or stopping as told):
    // a relay in front of it holds each answer back a little, so that the agent ends after
    // `requests` datagrams, with answers still to come. The gather ends within its deadline and
    // tells that nothing answered.
    void MeasureAgentEnded(std::size_t requests, PdPrivateSnmpd::Ending_e ending)
    {
        PdFaultServer relay;
        PdFaultServer::Setup setup;
        setup.kind = PdFaultServer::Kind::Late;
        setup.target = m_device->SnmpPort();
        setup.milliSecs = 200;
        std::string error;
        ASSERT_TRUE(relay.Start(setup, error)) << error;
        std::vector<std::pair<unsigned short, unsigned short>> ports;
        for (const PdTestDevicePortMapEntry& entry : m_device->PortMap())
            ports.emplace_back(entry.devicePort, entry.devicePort == 161 ? relay.Port() : entry.loopbackPort);
        PdSetDeviceTestPorts(ports);
        HostManager::SetValidState("127.0.0.1", true);
        std::atomic<bool> ended{false};
        std::thread killer([&] {
            const auto end = Clock_t::now() + std::chrono::seconds(20);
            while (relay.Requests() < requests && Clock_t::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            m_device->EndSnmpAgent(ending);
            ended = true;
        });
        const Outcome paper = Run([&] {
            const bool options =
                Communication::GetInstallableOptions(m_model->GetHostData(), false, m_model->GetSetOperation());
            return m_model->UpdatePaperProfiles() && m_model->UpdateMediaInformation() && options;
        });
        killer.join();
        relay.Stop();
        ASSERT_TRUE(ended);
        Report(ending == PdPrivateSnmpd::Ending_e::Killed ? "agent killed" : "agent stopped",
               "paper (options, profiles, trays)", paper, "-");
        EXPECT_FALSE(paper.ok);
        EXPECT_EQ(paper.reason, PdDeviceFailure_e::NoAnswer);
        // The agent again, for the tests after this one.
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);
    }

    // The paper profiles' read of a silent printer, pressed twice.
    void MeasurePressedAgain()
    {
        PdFaultyDevice faulty(*m_device, PdDeviceFault::SilentHost);
        std::string error;
        ASSERT_TRUE(faulty.Start(error)) << error;
        const Outcome first = Run([&] { return m_model->UpdatePaperProfiles(); });
        EXPECT_FALSE(first.ok);
        EXPECT_EQ(first.reason, PdDeviceFailure_e::NoAnswer);
        EXPECT_LE(first.took, PdDeviceDeadlines::sc_gather + std::chrono::seconds(1));
        const Outcome again = Run([&] { return m_model->UpdatePaperProfiles(); });
        EXPECT_FALSE(again.ok);
        EXPECT_EQ(again.reason, PdDeviceFailure_e::NoAnswer);
        EXPECT_LE(again.took, std::chrono::milliseconds(500));
    }

    const char* m_version = "v1";
};

TEST_F(GatherUnderFaults, RefusedPort)
{
    Measure(PdDeviceFault::RefusedPort, {false, false, false});
}

TEST_F(GatherUnderFaults, SilentHost)
{
    Measure(PdDeviceFault::SilentHost, {false, false, false});
}

TEST_F(GatherUnderFaults, SilentHostVersion3)
{
    UseVersion3();
    Measure(PdDeviceFault::SilentHost, {false, false, false});
}

// A repeated press within the 15 seconds a failed printer is skipped fails at once and says the
// same as the press before it, whichever SNMP version asks: a batched query whose version 3
// session finds no engine marks the printer as a session that cannot be opened does.
TEST_F(GatherUnderFaults, SilentHostPressedAgain)
{
    MeasurePressedAgain();
}

TEST_F(GatherUnderFaults, SilentHostPressedAgainVersion3)
{
    UseVersion3();
    MeasurePressedAgain();
}

TEST_F(GatherUnderFaults, LateAnswers1s)
{
    Measure(PdDeviceFault::LateAnswer1s, {std::nullopt, true, true});
}

TEST_F(GatherUnderFaults, LateAnswers3s)
{
    Measure(PdDeviceFault::LateAnswer3s, {std::nullopt, false, false});
}

TEST_F(GatherUnderFaults, Trickle)
{
    Measure(PdDeviceFault::Trickle, {true, false, false});
}

TEST_F(GatherUnderFaults, Garbage)
{
    Measure(PdDeviceFault::Garbage, {false, false, false});
}

TEST_F(GatherUnderFaults, GarbageVersion3)
{
    UseVersion3();
    Measure(PdDeviceFault::Garbage, {false, false, false});
}

// Version 1 has no engine to discover: its first request is answered, and the rest is silence.
TEST_F(GatherUnderFaults, EngineThenSilent)
{
    Measure(PdDeviceFault::EngineThenSilent, {false, false, false});
}

TEST_F(GatherUnderFaults, EngineThenSilentVersion3)
{
    UseVersion3();
    Measure(PdDeviceFault::EngineThenSilent, {false, false, false});
}

TEST_F(GatherUnderFaults, RefuseThenSilent)
{
    Measure(PdDeviceFault::RefuseThenSilent, {std::nullopt, false, false});
}

// A version 3 agent refuses nothing the gathers ask of a printer that has their objects: the
// relay passes every answer on, and only the web server's reset and silence fail.
TEST_F(GatherUnderFaults, RefuseThenSilentVersion3)
{
    UseVersion3();
    Measure(PdDeviceFault::RefuseThenSilent, {true, false, false});
}

// The agent ended in the middle of the paper panel's gather, as a printer switched off during
// "Acquire": after the engine test and a few objects, and after its version 3 discovery.
TEST_F(GatherUnderFaults, AgentEndedMidGather)
{
    MeasureAgentEnded(4, PdPrivateSnmpd::Ending_e::Killed);
}

TEST_F(GatherUnderFaults, AgentEndedMidGatherVersion3)
{
    UseVersion3();
    MeasureAgentEnded(4, PdPrivateSnmpd::Ending_e::Killed);
}

// An agent that stops as told answers what it still holds with a general error: no answer, as
// from one killed, not an answer of another protocol.
TEST_F(GatherUnderFaults, AgentStoppedMidGatherVersion3)
{
    UseVersion3();
    MeasureAgentEnded(4, PdPrivateSnmpd::Ending_e::Stopped);
}

TEST_F(GatherUnderFaults, UntrustedCertificate)
{
    Measure(PdDeviceFault::UntrustedCertificate, {true, true, false});
}

TEST_F(GatherUnderFaults, UnresolvableName)
{
    Measure(PdDeviceFault::UnresolvableName, {false, false, false});
}

}  // namespace
