#include "app_model/app_model.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "app_model/tests/app_model_start_fixture.h"
#include "core/preferences/mac_address_store.h"

namespace {

class InstalledOptionsAndMacTest : public AppModelStartTest {
protected:
    static void StoreOfficeOptions(unsigned char stapler)
    {
        PdInstallableOptions stored;
        stored.Member<DtInstallableOptionsConfigured>().SetVal(1);
        stored.Member<DtStapler>().SetVal(stapler);
        Config::SaveInstallableOptions(stored, L"Office", L"", L"", L"", TlFlagSet<PlixData::ConfigPath_e, 0>());
    }
    static PdInstallableOptions ReadOfficeOptions()
    {
        PdInstallableOptions options;
        Config::ReadLastInstallableOptions(options, L"Office", L"", L"", L"", TlFlagSet<PlixData::ConfigPath_e, 0>());
        return options;
    }
    static std::string StoredMac(const std::string& queue)
    {
        unsigned char mac[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        if (!PdReadMacAddressFromConfig(queue, mac))
            return "none";
        return Hex(mac);
    }
    static std::string Hex(const unsigned char (&mac)[6])
    {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (unsigned char byte : mac) {
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
        return text;
    }
};

TEST_F(InstalledOptionsAndMacTest, StoredOptionsAndTheStartDecideTheOptionsQuery)
{
    enum Query { None, Quick, Full };
    struct Case {
        bool stored;
        unsigned int flags;
        bool gatherOnStartup;
        Query query;
    };
    const Case cases[] = {
        {true, PdAppModel::UiMode_NoDeviceAccess, false, None},
        {true, PdAppModel::UiMode_NoDeviceAccess, true, None},
        {false, PdAppModel::UiMode_NoDeviceAccess, false, Full},
        {false, 0, false, Full},
        {true, 0, false, Quick},
        {true, 0, true, Full},
    };
    for (const Case& c : cases) {
        {
            const auto office = OfficeConfig();
            office->Delete(L"InstallableOptions");
            office->Write(c.gatherOnStartup ? 1L : 0L, L"GatherOnStartup");
        }
        if (c.stored)
            StoreOfficeOptions(0);
        m_seams.Clear();
        Parameters parameters = OfficeStart();
        parameters.uiModeFlags = static_cast<PdAppModel::UiModeFlags_e>(c.flags);
        Start(parameters);
        const auto queries = m_seams.CallsOf("Communication::GetInstallableOptions");
        const std::string label = std::to_string(c.stored) + "/" + std::to_string(c.flags) + "/" +
                                  std::to_string(c.gatherOnStartup);
        if (c.query == None) {
            EXPECT_TRUE(queries.empty()) << label;
        } else {
            ASSERT_EQ(queries.size(), 1u) << label;
            EXPECT_EQ(queries[0].value, c.query == Full ? 1 : 0) << label;
            EXPECT_EQ(queries[0].host, "office-printer.example");
        }
        EXPECT_EQ(m_model->GetInstallableOptions().Member<DtInstallableOptionsConfigured>().Val(), 1) << label;
        EXPECT_EQ(ReadOfficeOptions().Member<DtInstallableOptionsConfigured>().Val(), 1) << label;
    }
}

TEST_F(InstalledOptionsAndMacTest, ReReadingTakesTheStoredOptionsThenTheDeviceAnswerAndStoresIt)
{
    StoreOfficeOptions(1);
    Start(OfficeStart());
    EXPECT_EQ(m_model->GetInstallableOptions().Member<DtStapler>().Val(), 1) << "no answer: the stored options";

    PdInstallableOptions device;
    device.Member<DtStapler>().SetVal(2);
    m_seams.AnswerInstallableOptions(device);
    EXPECT_FALSE(m_model->ReReadLastUsedInstallableOptions()) << "configured options were stored";
    EXPECT_EQ(m_model->GetInstallableOptions().Member<DtStapler>().Val(), 2);
    EXPECT_EQ(m_model->GetInstallableOptions().Member<DtInstallableOptionsConfigured>().Val(), 1);
    EXPECT_EQ(ReadOfficeOptions().Member<DtStapler>().Val(), 2);

    OfficeConfig()->Delete(L"InstallableOptions");
    EXPECT_TRUE(m_model->ReReadLastUsedInstallableOptions());
}

TEST_F(InstalledOptionsAndMacTest, MacAddressComesFromTheCallerTheStoreOrTheDevice)
{
    const unsigned char given[6] = {0x00, 0x80, 0x11, 0x22, 0x33, 0x44};
    const unsigned char stored[6] = {0x00, 0x80, 0x55, 0x66, 0x77, 0x88};
    const unsigned char device[6] = {0x00, 0x80, 0x99, 0xaa, 0xbb, 0xcc};
    const unsigned char zero[6] = {};
    struct Case {
        const char* label;
        const unsigned char* given;
        bool deviceAnswers;
        unsigned int flags;
        bool manual;
        const unsigned char* expected;
        bool asked;
    };
    const Case cases[] = {
        {"valid given wins", given, true, 0, false, given, false},
        {"zero given: stored, no answer", zero, false, 0, false, stored, true},
        {"none given: the device's", nullptr, true, 0, false, device, true},
        {"no device access: stored", nullptr, true, PdAppModel::UiMode_NoDeviceAccess, false, stored, false},
        {"manual mode: the device's", nullptr, true, 0, true, device, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(PdWriteMacAddressToConfig("Office", stored));
        {
            const auto office = OfficeConfig();
            office->Write(c.manual ? 1L : 0L, L"TargetRipMode");
            office->Write(wxString(L" 192.0.2.9 "), L"ManualPrinterIp", true);
        }
        AppSeamRecorder seams;
        if (c.deviceAnswers)
            seams.AnswerMacAddress(device);
        Parameters parameters = OfficeStart();
        parameters.macAddress = c.given;
        parameters.uiModeFlags = static_cast<PdAppModel::UiModeFlags_e>(c.flags);
        Start(parameters);
        EXPECT_EQ(std::memcmp(m_model->GetHostData().GetMacAddress(), c.expected, 6), 0) << c.label;
        const auto queries = seams.CallsOf("Communication::GetMacAddress");
        EXPECT_EQ(queries.size(), c.asked ? 1u : 0u) << c.label;
        if (c.asked)
            EXPECT_EQ(queries[0].host, c.manual ? "192.0.2.9" : "office-printer.example") << c.label;
        // The store holds what the device told, under the queue's name, and is otherwise untouched.
        const bool learned = c.asked && c.deviceAnswers;
        EXPECT_EQ(StoredMac("Office"), Hex(learned ? device : stored)) << c.label;
    }
}

TEST_F(InstalledOptionsAndMacTest, NothingStoredReadsAsNoAddress)
{
    const unsigned char stale[6] = {1, 2, 3, 4, 5, 6};
    m_model->GetHostData().SetMacAddress(stale);
    Parameters parameters = OfficeStart();
    parameters.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
    Start(parameters);
    const unsigned char zero[6] = {};
    EXPECT_EQ(std::memcmp(m_model->GetHostData().GetMacAddress(), zero, 6), 0);
    EXPECT_EQ(StoredMac("Office"), "none");
}

TEST_F(InstalledOptionsAndMacTest, OptionsChangeReappliesStoresAndRefreshesEveryListener)
{
    Start(OfficeStart());
    m_model->GetInstallableOptions().Member<DtStapler>().SetVal(1);
    m_seams.Clear();
    unsigned int storedStaplerAtNotification = 99;
    m_seams.OnCall([&](const PdAppSeamCall& call) {
        if (std::string(call.name) == "UpdateBoundListeners")
            storedStaplerAtNotification = ReadOfficeOptions().Member<DtStapler>().Val();
    });
    std::list<PdDataTraitReference> changed{m_model->GetCoreData().Member<DtStaple>()};
    m_model->UpdateBasedDueToInstallableOptions(changed);

    // The notification pass also runs the UI-state rules, which report their own calls.
    std::vector<AppSeamRecorder::Call> calls;
    for (const AppSeamRecorder::Call& call : m_seams.Calls())
        if (call.name == "SetAllEnabledAndVisibleFeatures" || call.name == "UpdateBoundListeners")
            calls.push_back(call);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "SetAllEnabledAndVisibleFeatures");
    EXPECT_EQ(calls[1].name, "UpdateBoundListeners");
    EXPECT_NE(calls[0].data, nullptr) << "re-applied with constraint data";
    EXPECT_EQ(calls[0].changedCount, 1u);
    EXPECT_EQ(calls[1].value, 4096);
    EXPECT_GE(calls[1].changedCount, 1u) << "the option's change and what the re-application changed";
    EXPECT_EQ(storedStaplerAtNotification, 1u) << "stored before the listeners hear of it";
}

}  // namespace
