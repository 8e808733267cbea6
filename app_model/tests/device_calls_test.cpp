// The model's gathers from a printer that fails the way a printer on a network can: the loopback
// test device behind the fault servers of the test support, each gather bounded by the gather's
// deadline, its reads either applied whole or not at all, and the reason of a failure told. Each
// case prints a line of the measured table ("gather under fault: ..."), for the record of a run.

#include <chrono>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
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

    void Report(PdDeviceFault fault, const char* gather, const Outcome& outcome, const std::string& kept)
    {
        std::cout << "gather under fault: " << PdDeviceFaultName(fault) << " | " << gather << " | "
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
};

TEST_F(GatherUnderFaults, RefusedPort)
{
    Measure(PdDeviceFault::RefusedPort, {false, false, false});
}

TEST_F(GatherUnderFaults, SilentHost)
{
    Measure(PdDeviceFault::SilentHost, {false, false, false});
}

// A repeated press within the 15 seconds a failed printer is skipped fails at once and says the
// same as the press before it.
TEST_F(GatherUnderFaults, SilentHostPressedAgain)
{
    PdFaultyDevice faulty(*m_device, PdDeviceFault::SilentHost);
    std::string error;
    ASSERT_TRUE(faulty.Start(error)) << error;
    const Outcome first = Run([&] { return m_model->UpdatePaperProfiles(); });
    EXPECT_FALSE(first.ok);
    EXPECT_EQ(first.reason, PdDeviceFailure_e::NoAnswer);
    const Outcome again = Run([&] { return m_model->UpdatePaperProfiles(); });
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.reason, PdDeviceFailure_e::NoAnswer);
    EXPECT_LE(again.took, std::chrono::milliseconds(500));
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

TEST_F(GatherUnderFaults, RefuseThenSilent)
{
    Measure(PdDeviceFault::RefuseThenSilent, {std::nullopt, false, false});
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
