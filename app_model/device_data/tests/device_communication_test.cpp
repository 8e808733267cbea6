/*
 * Tests how the stored host data is turned into SNMP settings, and how the Communication queries
 * for the MAC address, the engine, the options and the media deal with an observer and the device.
 * The conversion tests need no device. The others read the device's request count before and after
 * a call to learn whether it was asked. A recorder's scripted answer comes first; without one the
 * query fails and leaves the caller's data alone, unless the recorder lets the device answer.
 */
#include "app_model/device_data/device_communication.h"

#include <array>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "app_model/device_data/tests/device_model_fixture.h"
#include "app_model/tests/app_seam_recorder.h"
#include "device/engine_presence.h"
#include "device/installable_options_reader.h"
#include "device/host_manager.h"
#include "app_model/device_data/tests/test_device_host.h"
#include "tests/support/test_device/device_routing.h"

namespace {

using Mac_t = std::array<unsigned char, 6>;

TEST(DescribeSnmpHostTest, TakesTheEffectiveHostAndEverySnmpSetting)
{
    PdHostData data;
    data.SetHostName(wxString::FromUTF8("printer.local"));
    // In manual mode the manual address replaces the host name, so "printer.local" must not turn
    // up in the result.
    data.Member<DtTargetRipMode>().SetVal(PdTargetRipMode_Manual);
    // The surrounding blanks are dropped while the brackets of the IPv6 address stay: "  [::1] "
    // becomes "[::1]".
    data.Member<DtManualPrinterIp>().Set("  [::1] ");
    data.Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V3);
    data.Member<DtSnmpV12ReadCommunityName>().Set("site");
    data.Member<DtSnmpV3ReadUserName>().Set("reader");
    data.Member<DtSnmpV3ReadUserAuthPw>().Set("auth-secret");
    data.Member<DtSnmpV3ReadUserPrivPw>().Set("priv-secret");
    data.Member<DtSnmpV3ContextName>().Set("printer");
    data.Member<DtSnmpV3AuthenticationMethod>().SetVal(PdSnmpV3AuthenticationMethod_Sha1);
    data.Member<DtSnmpV3EncryptionAlgorithm>().SetVal(PdSnmpV3EncryptionAlgorithm_Aes128);
    // The level stops at Auth, yet the privacy password and the algorithm are expected in the
    // result too: the settings are copied as stored and not filtered by level.
    data.Member<DtSnmpV3SecurityLevel>().SetVal(PdSnmpV3SecurityLevel_Auth);

    const PdSnmpHost snmp = PdDescribeSnmpHost(data);
    EXPECT_EQ(snmp.host, "[::1]");
    // The version is compared as a plain int because the field must also be able to hold -1, for a
    // stored value that is no version.
    EXPECT_EQ(snmp.version, static_cast<int>(PdSnmpHost::Version_e::V3));
    EXPECT_EQ(snmp.community, "site");
    EXPECT_EQ(snmp.v3User, "reader");
    EXPECT_EQ(snmp.authPassword, "auth-secret");
    EXPECT_EQ(snmp.privPassword, "priv-secret");
    EXPECT_EQ(snmp.contextName, "printer");
    EXPECT_EQ(snmp.authMethod, PdSnmpHost::AuthMethod_e::Sha1);
    EXPECT_EQ(snmp.privMethod, PdSnmpHost::PrivMethod_e::Aes128);
    EXPECT_EQ(snmp.level, PdSnmpHost::Level_e::Auth);
}

TEST(DescribeSnmpHostTest, MapsEveryChoiceAndRejectsAStoredValueThatIsNoVersion)
{
    // The inputs are raw bytes so that a row can hold numbers outside the enumerations. In the
    // last row version 7 gives -1, while the three values of 9 fall back to NoAuth, Md5 and Des;
    // an unknown version is thus the one choice without a fallback.
    struct Case {
        unsigned char version;
        unsigned char level;
        unsigned char auth;
        unsigned char privacy;
        int expectedVersion;
        PdSnmpHost::Level_e expectedLevel;
        PdSnmpHost::AuthMethod_e expectedAuth;
        PdSnmpHost::PrivMethod_e expectedPrivacy;
    };
    const Case cases[] = {
        {PdSnmpVersion_V12, PdSnmpV3SecurityLevel_NoAdmission, PdSnmpV3AuthenticationMethod_Md5,
         PdSnmpV3EncryptionAlgorithm_Des, 0, PdSnmpHost::Level_e::NoAuth, PdSnmpHost::AuthMethod_e::Md5,
         PdSnmpHost::PrivMethod_e::Des},
        {PdSnmpVersion_V3, PdSnmpV3SecurityLevel_AuthPriv, PdSnmpV3AuthenticationMethod_Md5,
         PdSnmpV3EncryptionAlgorithm_Aes128, 1, PdSnmpHost::Level_e::AuthPriv, PdSnmpHost::AuthMethod_e::Md5,
         PdSnmpHost::PrivMethod_e::Aes128},
        {7, 9, 9, 9, -1, PdSnmpHost::Level_e::NoAuth, PdSnmpHost::AuthMethod_e::Md5, PdSnmpHost::PrivMethod_e::Des},
    };
    for (const Case& c : cases) {
        PdHostData data;
        data.Member<DtSnmpVersion>().SetVal(static_cast<DtSnmpVersion::CoreData_t>(c.version));
        data.Member<DtSnmpV3SecurityLevel>().SetVal(static_cast<DtSnmpV3SecurityLevel::CoreData_t>(c.level));
        data.Member<DtSnmpV3AuthenticationMethod>().SetVal(
            static_cast<DtSnmpV3AuthenticationMethod::CoreData_t>(c.auth));
        data.Member<DtSnmpV3EncryptionAlgorithm>().SetVal(
            static_cast<DtSnmpV3EncryptionAlgorithm::CoreData_t>(c.privacy));
        const PdSnmpHost snmp = PdDescribeSnmpHost(data);
        // The int() makes a failure print the stored value as a number; an unsigned char would be
        // printed as a character.
        EXPECT_EQ(snmp.version, c.expectedVersion) << int(c.version);
        EXPECT_EQ(snmp.level, c.expectedLevel) << int(c.level);
        EXPECT_EQ(snmp.authMethod, c.expectedAuth) << int(c.auth);
        EXPECT_EQ(snmp.privMethod, c.expectedPrivacy) << int(c.privacy);
    }
}

// The model's MAC query against the loopback test device: reported first, an observer's answer
// wins, an observer that does not answer keeps the device unasked unless it lets the call through.
class ModelMacQueryTest : public LoopbackHostTest {
protected:
    // The observer is taken away first, so the base class shuts down with none registered.
    void TearDown() override
    {
        PdSetAppSeamObserver(nullptr);
        LoopbackHostTest::TearDown();
    }

    // The address read, or all 0xEE when the query failed (the buffer must stay untouched then).
    Mac_t Query()
    {
        // The fill pattern makes a write visible. It must match m_untouched, and no address used
        // in these tests may equal it, or a successful read would look like a failed one.
        unsigned char mac[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        const bool found = Communication::GetMacAddress(m_host, mac);
        Mac_t result;
        std::copy(mac, mac + 6, result.begin());
        // Checks both directions at once: success without an address written fails, and so does a
        // failure that altered the buffer.
        EXPECT_EQ(found, result != m_untouched);
        return result;
    }

    // What the test device reports. It differs from m_scripted, so the address returned tells who
    // gave the answer.
    const Mac_t m_deviceMac{0x00, 0x20, 0x6B, 0x11, 0x22, 0x33};
    const Mac_t m_untouched{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    const Mac_t m_scripted{0x02, 0x00, 0x00, 0xAA, 0xBB, 0xCC};
};

TEST_F(ModelMacQueryTest, WithoutAnObserverTheDeviceIsAsked)
{
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_EQ(Query(), m_deviceMac);
    // Asks for more requests than before, not for a fixed number, since all that matters here is
    // that the device was reached.
    EXPECT_GT(m_device->SnmpRequestsLogged(), before);
}

TEST_F(ModelMacQueryTest, AnObserversAnswerWinsAndTheDeviceIsNotAsked)
{
    AppSeamRecorder seams;
    const unsigned char scripted[6] = {0x02, 0x00, 0x00, 0xAA, 0xBB, 0xCC};
    seams.AnswerMacAddress(scripted);
    // Letting the device answer as well shows the precedence: with both set, the scripted address
    // is returned and no request goes out.
    seams.LetDeviceAnswer();
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_EQ(Query(), m_scripted);
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    // The call is recorded although it was answered by script. The assertion also guards the index
    // access that follows.
    ASSERT_EQ(seams.CallsOf("Communication::GetMacAddress").size(), 1u);
    EXPECT_EQ(seams.CallsOf("Communication::GetMacAddress")[0].host, "127.0.0.1");
}

TEST_F(ModelMacQueryTest, AnObserverThatDoesNotAnswerKeepsTheDeviceUnasked)
{
    AppSeamRecorder seams;
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_EQ(Query(), m_untouched);
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    // A query kept from the device is still reported once, so a test can see that it was
    // attempted.
    EXPECT_EQ(seams.CallsOf("Communication::GetMacAddress").size(), 1u);
}

TEST_F(ModelMacQueryTest, ACallLetThroughIsReportedBeforeTheDeviceIsAsked)
{
    AppSeamRecorder seams;
    seams.LetDeviceAnswer();
    const std::size_t before = m_device->SnmpRequestsLogged();
    std::size_t atReport = 0;
    // Runs inside the query at the moment of its report. A count still equal to `before` places
    // the report ahead of the first request.
    seams.OnCall([&](const PdAppSeamCall&) { atReport = m_device->SnmpRequestsLogged(); });
    EXPECT_EQ(Query(), m_deviceMac);
    EXPECT_EQ(atReport, before);
    EXPECT_GT(m_device->SnmpRequestsLogged(), before);
}

TEST_F(ModelMacQueryTest, AVersion3HostIsAskedWithItsUserFromTheHostData)
{
    // Name and passwords come from the device's own user entry, so they match what it accepts. The
    // methods and the level set below have to fit that user as well.
    const PdSnmpV3User* user = m_device->V3User("shaaes");
    ASSERT_NE(user, nullptr);
    m_host.Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V3);
    m_host.Member<DtSnmpV3ReadUserName>().Set(user->name.c_str());
    m_host.Member<DtSnmpV3ReadUserAuthPw>().Set(user->authPassword.c_str());
    m_host.Member<DtSnmpV3ReadUserPrivPw>().Set(user->privacyPassword.c_str());
    m_host.Member<DtSnmpV3AuthenticationMethod>().SetVal(PdSnmpV3AuthenticationMethod_Sha1);
    m_host.Member<DtSnmpV3EncryptionAlgorithm>().SetVal(PdSnmpV3EncryptionAlgorithm_Aes128);
    m_host.Member<DtSnmpV3SecurityLevel>().SetVal(PdSnmpV3SecurityLevel_AuthPriv);
    EXPECT_EQ(Query(), m_deviceMac);

    // No built-in password stands in for a missing one: nothing is sent, and the buffer stays.
    HostManager::SetValidState("127.0.0.1", true);
    // The host was marked valid just before, so a remembered failure cannot be what holds the
    // request back. The level still demands privacy, which leaves the emptied password as the
    // reason.
    m_host.Member<DtSnmpV3ReadUserPrivPw>().Set("");
    const std::size_t before = m_device->SnmpRequestsLogged();
    EXPECT_EQ(Query(), m_untouched);
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

// The model's options, media and engine queries against the loopback test device.
class ModelDeviceQueryTest : public DeviceModelTest {
protected:
    const PdHostData& Host() const { return m_model->GetHostData(); }
};

TEST_F(ModelDeviceQueryTest, TheEngineTestAsksTheHostOfTheHostData)
{
    EXPECT_TRUE(Communication::IsEngineAvailable(Host()));
    // Serves the device again without its engine object. The failed test also marks the host as
    // invalid in HostManager, whose state lies outside the model and is looked up by address.
    Serve({}, {sc_pdEngineObjectOid});
    EXPECT_FALSE(Communication::IsEngineAvailable(Host()));
    EXPECT_FALSE(HostManager::IsHostValid("127.0.0.1"));
}

TEST_F(ModelDeviceQueryTest, TheOptionsQueryIsReportedThenReadFromTheDevice)
{
    std::size_t atReport = 0;
    m_seams.OnCall([&](const PdAppSeamCall&) { atReport = m_device->SnmpRequestsLogged(); });
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdInstallableOptions options;
    // The last two arguments ask for the full query outside the plug-in mode. It costs nine
    // requests here, against two for the quick query in the plug-in mode further down.
    ASSERT_TRUE(Communication::GetInstallableOptions(Host(), options, true, false));
    EXPECT_EQ(atReport, before);
    EXPECT_EQ(m_device->SnmpRequestsLogged() - before, 9u);
    EXPECT_EQ(options.Member<DtPaperSources>().Val(), PdPaperSources_ZV_217_217_217_ZV_211);
    const auto calls = m_seams.CallsOf("Communication::GetInstallableOptions");
    ASSERT_EQ(calls.size(), 1u);
    // The recorded value is 1 where the argument for the full query is true.
    EXPECT_EQ(calls[0].value, 1);
    EXPECT_EQ(calls[0].host, "127.0.0.1");

    // The quick query in the plug-in mode: the face-up mode and the secure-print flags alone.
    Serve({{sc_pdFaceUpModeOid, 1}, {sc_pdSecurePrintFlagsOid, 1}});
    const std::size_t beforeQuick = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(Communication::GetInstallableOptions(Host(), options, false, true));
    EXPECT_EQ(m_device->SnmpRequestsLogged() - beforeQuick, 2u);
    EXPECT_EQ(options.Member<DtFactoryDefaultModeFaceUp>().Val(), PdFactoryDefaultModeFaceUp_Installed);
    EXPECT_EQ(options.Member<DtSecurePrintMandatory>().Val(), PdSecurePrintMandatory_Installed);
    // The same options object went through both queries. The quick one must fill in just what it
    // reads, so the paper sources found by the full query are still there.
    EXPECT_EQ(options.Member<DtPaperSources>().Val(), PdPaperSources_ZV_217_217_217_ZV_211);
}

TEST_F(ModelDeviceQueryTest, AScriptedOptionsAnswerWinsAndAKeptCallAsksNothing)
{
    PdInstallableOptions scripted;
    scripted.Member<DtBinder>().SetVal(PdBinder_ZV_214);
    // Taken once for both halves of the test: neither the scripted answer nor the kept call may
    // send a request.
    const std::size_t before = m_device->SnmpRequestsLogged();
    {
        AppSeamRecorder answering;
        answering.AnswerInstallableOptions(scripted);
        PdInstallableOptions options;
        ASSERT_TRUE(Communication::GetInstallableOptions(Host(), options, true, false));
        EXPECT_EQ(options.Member<DtBinder>().Val(), PdBinder_ZV_214);
    }
    // Made after the answering recorder is gone. It has no answer and does not let the call
    // through, so the query returns false and the stapler set beforehand stays.
    AppSeamRecorder keeping;
    PdInstallableOptions options;
    options.Member<DtStapler>().SetVal(PdStapler_ZV_207);
    EXPECT_FALSE(Communication::GetInstallableOptions(Host(), options, true, false));
    EXPECT_EQ(options.Member<DtStapler>().Val(), PdStapler_ZV_207);
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
}

TEST_F(ModelDeviceQueryTest, TheMediaQueryReadsTheTraysTheModelsOptionsName)
{
    m_model->GetInstallableOptions().Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219_ZV_211);
    std::size_t atReport = 0;
    m_seams.OnCall([&](const PdAppSeamCall&) { atReport = m_device->SnmpRequestsLogged(); });
    const std::size_t before = m_device->SnmpRequestsLogged();
    PdAdditionalTrayData trays;
    ASSERT_TRUE(Communication::GetMediaInformation(m_model->GetHostData(), m_model->GetInstallableOptions(), trays));
    EXPECT_EQ(atReport, before);
    // The number is given as std::uint32_t so that both sides are the same pair type.
    EXPECT_EQ(trays.trays[0].targetPaperSize, std::make_pair(true, std::uint32_t{PdTargetPaperSize_A4}));
    EXPECT_TRUE(trays.trays[9].mediaType.first);
    // Zero-based again, so trays[3] is tray 4. An uninstalled tray is seen by the first half of
    // the pair being false, not by a special value in the second.
    EXPECT_FALSE(trays.trays[3].mediaType.first) << "tray 4 is not installed";
    EXPECT_FALSE(trays.trays[10].mediaType.first) << "no post inserter";
    ASSERT_EQ(m_seams.CallsOf("Communication::GetMediaInformation").size(), 1u);
    EXPECT_EQ(m_seams.CallsOf("Communication::GetMediaInformation")[0].host, "127.0.0.1");
}

TEST_F(ModelDeviceQueryTest, AScriptedMediaAnswerWinsAndAPrinterWithoutEngineGivesNone)
{
    m_model->GetInstallableOptions().Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219_ZV_211);
    PdAdditionalTrayData scripted;
    scripted.trays[4].mediaType = {true, PdMediaTypeAuto_Fine};
    const std::size_t before = m_device->SnmpRequestsLogged();
    {
        AppSeamRecorder answering;
        answering.AnswerMediaInformation(scripted);
        PdAdditionalTrayData trays;
        ASSERT_TRUE(Communication::GetMediaInformation(m_model->GetHostData(), m_model->GetInstallableOptions(), trays));
        EXPECT_EQ(trays.trays[4].mediaType, scripted.trays[4].mediaType);
        // The scripted data arrives as it is: tray 1 has no size in it, and none is added from the
        // device.
        EXPECT_FALSE(trays.trays[0].targetPaperSize.first);
    }
    EXPECT_EQ(m_device->SnmpRequestsLogged(), before);

    // Recorders share one state: a fresh one forgets the scripted answer.
    AppSeamRecorder unanswered;
    unanswered.LetDeviceAnswer();
    Serve({}, {sc_pdEngineObjectOid});
    PdAdditionalTrayData trays;
    // A value set beforehand, to show that the failed query does not reset the trays it was given.
    trays.trays[0].mediaType = {true, PdMediaTypeAuto_Fine};
    EXPECT_FALSE(Communication::GetMediaInformation(m_model->GetHostData(), m_model->GetInstallableOptions(), trays));
    EXPECT_EQ(trays.trays[0].mediaType, std::make_pair(true, std::uint32_t{PdMediaTypeAuto_Fine}));
}

}  // namespace
