#include "app_model/device_data/device_communication.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "app_model/device_data/tests/device_model_fixture.h"
#include "core/text_table/text_table.h"
#include "device/device_access.h"
#include "device/device_trust.h"
#include "device/engine_presence.h"
#include "device/vant_api_client.h"
#include "util/config/preference_folders.h"

namespace {

std::string Capability(const std::string& auth, const std::string& track, const std::string& publicUser,
                       const std::string& more = "")
{
    return "<AuthType>" + auth + "</AuthType><TrackType>" + track + "</TrackType><Public>" + publicUser + "</Public>" +
           more;
}

std::string Renewal(int value)
{
    return "<MiddleServerRenewalFlag>" + std::to_string(value) + "</MiddleServerRenewalFlag>";
}

std::string Field(const std::string& id, const std::string& value, const std::string& type = "1")
{
    return "<Control><CustomName>Field " + id + "</CustomName><Message>Fill in</Message><Id>" + id +
           "</Id><UsageType>1</UsageType><EditType>1</EditType><Icon><No>1</No></Icon><Type>" + type +
           "</Type><StringControl><Value>" + value + "</Value></StringControl></Control>";
}

std::wstring Text(unsigned long id)
{
    return PdTextTable::LocalizeFeature(PdLanguage_USEnglish, id);
}

class AuthenticationQueriesTest : public DeviceModelTest {
protected:
    VantApiUiManager& Manager() { return m_model->GetVantApiUiManager(); }
    const PdCoreData& R() { return m_model->GetCoreData(); }

    void Answer(const char* action, const PdSoapAnswer& answer)
    {
        m_scenario.soap[action] = answer;
        m_device->SetHttpScenario(m_scenario);
    }
    std::vector<std::string> Actions() { return m_device->Web().SoapActions(); }
    // The last request of that action the printer received.
    PdRecordedRequest LastPost(const std::string& action)
    {
        PdRecordedRequest found;
        for (const PdRecordedRequest& request : m_device->Web().SoapRequests())
            if (PdSoapActionOf(request.body) == action)
                found = request;
        return found;
    }
    bool Gather(VantApiUiManager& manager)
    {
        return Communication::GetAuthenticationServerSettings(m_model->GetHostData(), PdLanguage_USEnglish, manager, 0);
    }
    // A manager that already holds a relay server's fields, a server and a renewal value.
    static void Fill(VantApiUiManager& manager)
    {
        VantApiControl control;
        control.kind = SoapControlType_Label;
        control.id = "held";
        manager.SetControlList({control});
        manager.SetServerList({{4, "held"}});
        manager.SetRelayServerRenewalFlag(9, true);
    }

    PdHttpScenario m_scenario = PdHttpScenario::Default(std::string());

    void SetUp() override
    {
        DeviceModelTest::SetUp();
        if (!HasFatalFailure())
            m_scenario = m_device->DefaultHttpScenario();
    }
};

// The printer-backed source answers the model's gather with what the device describes.
TEST_F(AuthenticationQueriesTest, ADeviceWithoutServersGivesEmptyLists)
{
    Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("Device", "None", "TRUE")));
    Fill(Manager());
    ASSERT_TRUE(m_model->UpdateAuthenticationServerSettings());
    const VantApiUi& ui = Manager().GetUi();
    EXPECT_EQ(ui.GetAuthType(), SoapAuthType_Device);
    EXPECT_EQ(ui.GetTrackType(), SoapTrackType_None);
    EXPECT_EQ(ui.GetPublicMode(), SoapPublicMode_Public);
    EXPECT_EQ(Manager().GetServerCount(), 0u);
    EXPECT_EQ(Manager().GetControlCount(), 0u);
    EXPECT_FALSE(Manager().MustRenew());
    EXPECT_EQ(ui.GetRenewalValue(), 0u);
    EXPECT_TRUE(Manager().GetAuthGatherStatus());
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_MainBody);
    EXPECT_EQ(R().Member<DtAccountTrack>().Val(), PdAccountTrack_False);
    EXPECT_EQ(Actions(), std::vector<std::string>{"GetAuthCapability"});
    const std::vector<std::string> names = m_seams.Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "UpdateAuthenticationServerSettings");
    EXPECT_EQ(names[1], "Communication::GetAuthenticationServerSettings");
}

TEST_F(AuthenticationQueriesTest, AServerListKeepsTheFirstTwentyValidEntries)
{
    std::string list;
    for (int entry = 0; entry < 25; ++entry) {
        const std::string index = entry == 3 ? "70000" : std::to_string(100 + entry);
        const std::string name = entry == 1 ? "" : "Server " + std::to_string(entry);
        list += "<AuthenticationServerInfo><Index>" + index + "</Index><ServerName>" + name +
                "</ServerName></AuthenticationServerInfo>";
    }
    Answer("GetAuthCapability",
           PdSoapAnswer::Ack(Capability("Server", "AccountPassword", "false",
                                        "<AuthenticationServerInfoList>" + list + "</AuthenticationServerInfoList>")));
    Fill(Manager());
    ASSERT_TRUE(Gather(Manager()));
    const std::vector<VantApiServer> servers = Manager().GetServers();
    ASSERT_EQ(servers.size(), 20u);
    EXPECT_EQ(servers.front(), (VantApiServer{100, "Server 0"}));
    EXPECT_EQ(servers[1], (VantApiServer{102, "Server 2"})) << "no empty name";
    EXPECT_EQ(servers[2], (VantApiServer{104, "Server 4"})) << "no index beyond 16 bits";
    EXPECT_EQ(servers.back(), (VantApiServer{121, "Server 21"}));
    EXPECT_EQ(Manager().GetUi().GetAuthType(), SoapAuthType_Server);
    EXPECT_EQ(Manager().GetUi().GetTrackType(), SoapTrackType_AccountPassword);
    EXPECT_EQ(Manager().GetUi().GetPublicMode(), SoapPublicMode_NotPublic);
    EXPECT_EQ(Manager().GetControlCount(), 0u);
    EXPECT_FALSE(Manager().MustRenew());

    // No valid entry: the gather fails, the answers before the list are kept.
    Answer("GetAuthCapability",
           PdSoapAnswer::Ack(Capability("Server", "None", "true",
                                        "<AuthenticationServerInfoList><AuthenticationServerInfo><Index>1</Index>"
                                        "</AuthenticationServerInfo></AuthenticationServerInfoList>")));
    EXPECT_FALSE(Gather(Manager()));
    EXPECT_EQ(Manager().GetUi().GetTrackType(), SoapTrackType_None);
    EXPECT_EQ(Manager().GetServerCount(), 20u);
}

// A relay server's fields are fetched only when the device reports a renewal value other than the
// one held, reports none, or no fields are held.
TEST_F(AuthenticationQueriesTest, ARelayServersFieldsAreFetchedWhenTheRenewalValueChanges)
{
    VantApiUiManager manager;
    const struct {
        const char* label;
        std::string renewal;
        bool fetched;
    } steps[] = {
        {"first, no fields held", Renewal(5), true},
        {"the same value, fields held", Renewal(5), false},
        {"again the same", Renewal(5), false},
        {"a changed value", Renewal(6), true},
        {"no number", "<MiddleServerRenewalFlag>soon</MiddleServerRenewalFlag>", false},
        {"no value reported", "", true},
    };
    std::uint32_t expectedValue = 0;
    for (const auto& step : steps) {
        Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("MiddleServer", "None", "false", step.renewal)));
        m_device->Web().ClearRequests();
        ASSERT_TRUE(Gather(manager)) << step.label;
        EXPECT_EQ(Actions(), step.fetched ? (std::vector<std::string>{"GetAuthCapability", "GetMiddleServerSetting"})
                                          : std::vector<std::string>{"GetAuthCapability"})
            << step.label;
        EXPECT_FALSE(manager.MustRenew()) << step.label;
        if (step.renewal == Renewal(5))
            expectedValue = 5;
        else if (step.renewal == Renewal(6))
            expectedValue = 6;
        EXPECT_EQ(manager.GetUi().GetRenewalValue(), expectedValue) << step.label;
        EXPECT_EQ(manager.GetControlCount(), 2u) << step.label;
        EXPECT_EQ(manager.GetScreenId(), "Screen01") << step.label;
        EXPECT_EQ(manager.GetServerCount(), 0u) << step.label;
    }
    EXPECT_NE(LastPost("GetMiddleServerSetting").body.find("<Language>En</Language>"), std::string::npos);

    // Another kind of authentication drops the fields and the renewal value.
    Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("None", "None", "false", Renewal(6))));
    ASSERT_TRUE(Gather(manager));
    EXPECT_EQ(manager.GetControlCount(), 0u);
    EXPECT_EQ(manager.GetUi().GetRenewalValue(), 0u);
}

// The model takes the relay server's description through its gather: six of eight fields, counting
// all eight, the printing user in the user-name field, the screen id; a failed fetch resets the
// description.
TEST_F(AuthenticationQueriesTest, TheModelTakesARelayServersDescription)
{
    std::string fields = Field("UsrName", "");
    for (int i = 1; i < 8; ++i)
        fields += Field("f" + std::to_string(i), "v" + std::to_string(i));
    Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("MiddleServer", "Password", "false", Renewal(1))));
    Answer("GetMiddleServerSetting",
           PdSoapAnswer::Ack("<ControlList>" + fields + "</ControlList><Screen><Id>Relay7</Id></Screen>"));
    ASSERT_TRUE(m_model->UpdateAuthenticationServerSettings());
    const std::vector<VantApiControl> controls = Manager().GetControls();
    ASSERT_EQ(controls.size(), 6u);
    EXPECT_EQ(Manager().GetControlCount(), 8u);
    EXPECT_EQ(controls[0].text, PdGetUserName(PdPluginModePrintDialog));
    EXPECT_FALSE(controls[0].text.empty());
    EXPECT_EQ(controls[5].id, "f5");
    EXPECT_EQ(Manager().GetScreenId(), "Relay7");
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
    EXPECT_STREQ(R().Member<DtRelayServerScreenId>().Val(), "Relay7");
    std::vector<VantApiControl> stored;
    ASSERT_TRUE(PdDecodeToList(R().Member<DtRelayServerSettings>().Val(), DtRelayServerSettings::sc_count, stored));
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_EQ(stored[1].text, "v1");

    // Fields with an unreadable type fail the fetch, and the model starts afresh.
    Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("MiddleServer", "Password", "false", Renewal(2))));
    Answer("GetMiddleServerSetting", PdSoapAnswer::Ack("<ControlList>" + Field("a", "1", "x") +
                                                       "</ControlList><Screen><Id>Relay7</Id></Screen>"));
    EXPECT_FALSE(m_model->UpdateAuthenticationServerSettings());
    EXPECT_EQ(Manager().GetControlCount(), 0u);
    EXPECT_EQ(Manager().GetUi().GetAuthType(), SoapAuthType_Unknown);
    EXPECT_FALSE(Manager().GetAuthGatherStatus());
}

// A gather the printer does not complete (its service answers too late) has told nothing: the
// description the dialog had stays in the manager, in the stored settings and in the record.
TEST_F(AuthenticationQueriesTest, AGatherThePrinterDoesNotCompleteKeepsTheDescription)
{
    Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("MiddleServer", "Password", "false", Renewal(1))));
    Answer("GetMiddleServerSetting", PdSoapAnswer::Ack("<ControlList>" + Field("a", "x") +
                                                       "</ControlList><Screen><Id>Relay7</Id></Screen>"));
    ASSERT_TRUE(m_model->UpdateAuthenticationServerSettings());
    ASSERT_EQ(Manager().GetControlCount(), 1u);

    m_device->Web().SetConnections(true, PdHttpResponder::Connections::AnswerLate);
    const PdDeviceAccess gather;
    EXPECT_FALSE(m_model->UpdateAuthenticationServerSettings());
    EXPECT_EQ(gather.Failure(), PdDeviceFailure_e::NoAnswer);
    EXPECT_EQ(Manager().GetControlCount(), 1u);
    EXPECT_EQ(Manager().GetScreenId(), "Relay7");
    EXPECT_EQ(Manager().GetUi().GetAuthType(), SoapAuthType_MiddleServer);
    EXPECT_TRUE(m_model->LoadUserAuthenticationSettings());
    EXPECT_STREQ(R().Member<DtRelayServerScreenId>().Val(), "Relay7");
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
}

// A fetch without a screen id keeps the fields it read but fails; a capability answer that lacks
// one of its answers keeps those before it.
TEST_F(AuthenticationQueriesTest, AFailedQueryKeepsWhatCameBeforeTheFailure)
{
    VantApiUiManager manager;
    Answer("GetAuthCapability", PdSoapAnswer::Ack(Capability("MiddleServer", "None", "false")));
    Answer("GetMiddleServerSetting", PdSoapAnswer::Ack("<ControlList>" + Field("a", "x") + "</ControlList>"));
    EXPECT_FALSE(Gather(manager));
    EXPECT_EQ(manager.GetControlCount(), 1u);
    EXPECT_EQ(manager.GetScreenId(), "");
    EXPECT_FALSE(manager.MustRenew()) << "cleared before the fetch";

    VantApiUiManager partial;
    Answer("GetAuthCapability", PdSoapAnswer::Ack("<AuthType>device</AuthType><Public>true</Public>"));
    EXPECT_FALSE(Gather(partial));
    EXPECT_EQ(partial.GetUi().GetAuthType(), SoapAuthType_Device);
    EXPECT_EQ(partial.GetUi().GetTrackType(), SoapTrackType_Unknown);
    EXPECT_EQ(partial.GetUi().GetPublicMode(), SoapPublicMode_Unknown);
}

class VerifyAuthenticationTest : public AuthenticationQueriesTest {
protected:
    void SetUp() override
    {
        AuthenticationQueriesTest::SetUp();
        if (HasFatalFailure())
            return;
        m_model->GetCoreData().Member<DtUserAuthentication>().Set(PdUserAuthentication_MainBody);
        m_model->GetCoreData().Member<DtUserAuthenticationUserName>().Set("al&ce");
        m_model->GetCoreData().Member<DtUserAuthenticationPassword>().Set("pw<1>");
        m_device->Web().ClearRequests();
        m_seams.Clear();
    }
};

TEST_F(VerifyAuthenticationTest, AnAcceptedLoginIsClosedAgainAndSaysSo)
{
    unsigned long message = 0;
    ASSERT_TRUE(m_model->VerifyAuthenticationSettings(message));
    EXPECT_EQ(message, 1472u);
    EXPECT_EQ(Text(message), L"Verification has succeeded.");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Login", "Logout"}));
    const PdRecordedRequest login = LastPost("Login");
    EXPECT_TRUE(login.tls);
    EXPECT_NE(
        login.body.find("<UserType>User</UserType><UserName>al&amp;ce</UserName><Password>pw&lt;1&gt;</Password>"),
        std::string::npos)
        << login.body;
    EXPECT_NE(LastPost("Logout").body.find("<AuthKey>" + m_device->LoginAuthKey() + "</AuthKey>"), std::string::npos);
    EXPECT_EQ(m_seams.Names(), std::vector<std::string>{"Communication::VerifyAuthenticationSettings"});
    EXPECT_EQ(m_seams.Calls().front().value, PdUserAuthentication_MainBody);
}

TEST_F(VerifyAuthenticationTest, ARefusedLoginTellsTheDevicesReason)
{
    const struct {
        const char* label;
        PdSoapAnswer answer;
        unsigned long message;
        const wchar_t* text;
    } cases[] = {
        {"fault", PdSoapAnswer::Fault("AuthIllegalPassword"), 1476,
         L"The specified Password of User Name is not correct."},
        {"fault of the track", PdSoapAnswer::Fault("AuthIllegalPasswordTrack"), 1486,
         L"The specified Password of Account Track is not correct."},
        {"Ack without a key", PdSoapAnswer::Ack(std::string()), 1473, L"Check if the settings are correct."},
        {"not XML", PdSoapAnswer::Raw("refused"), 1473, L"Check if the settings are correct."},
    };
    for (const auto& c : cases) {
        Answer("Login", c.answer);
        m_device->Web().ClearRequests();
        unsigned long message = 0;
        EXPECT_FALSE(m_model->VerifyAuthenticationSettings(message)) << c.label;
        EXPECT_EQ(message, c.message) << c.label;
        EXPECT_EQ(Text(message), c.text) << c.label;
        EXPECT_EQ(Actions(), std::vector<std::string>{"Login"}) << c.label << ": no Logout without a session";
    }
}

// The record's values go to the device as they stand, with the description's relay-server fields.
TEST_F(VerifyAuthenticationTest, TheLoginCarriesTheRecordsValuesAndTheRelayServersFields)
{
    VantApiControl field;
    field.kind = SoapControlType_String;
    field.id = "Dept";
    field.text = "Sales";
    Manager().SetControlList({field});
    Manager().SetScreenId("Relay7");
    PdCoreData& record = m_model->GetCoreData();
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_RelayServer);
    record.Member<DtAccountTrack>().Set(PdAccountTrack_True);
    record.Member<DtAccountTrackDepartmentName>().Set("acct");
    record.Member<DtAccountTrackPassword>().Set("apw");
    unsigned long message = 0;
    ASSERT_TRUE(m_model->VerifyAuthenticationSettings(message));
    EXPECT_NE(LastPost("Login").body.find(
                  "<OperatorInfo><TrackName>acct</TrackName><TrackPassword>apw</TrackPassword></OperatorInfo>"
                  "<Language>En</Language><CustomSetting><Id>Relay7</Id><ValueListList><ArraySize>1</ArraySize>"
                  "<ValueList><Id>Dept</Id><ArraySize>1</ArraySize><Value>Sales</Value></ValueList>"),
              std::string::npos)
        << LastPost("Login").body;

    // A user name never set (the one byte 0xFF) goes as an empty one, never as bytes that are no text.
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_ExternalServer);
    record.Member<DtUserAuthenticationServer>().SetVal(7);
    record.Member<DtAccountTrack>().Set(PdAccountTrack_False);
    record.Member<DtUserAuthenticationUserName>().Set("\xFF");
    ASSERT_TRUE(m_model->VerifyAuthenticationSettings(message));
    EXPECT_NE(LastPost("Login").body.find(
                  "<UserName></UserName><Password>pw&lt;1&gt;</Password><ServerIndex>7</ServerIndex>"),
              std::string::npos)
        << LastPost("Login").body;
}

// Held back by the seam observer, or with a printer whose engine does not answer, nothing is sent
// and the user is asked to check the settings.
TEST_F(VerifyAuthenticationTest, AnUnreachablePrinterAsksToCheckTheSettings)
{
    {
        AppSeamRecorder holdingBack;  // a fresh recorder lets nothing through
        const std::size_t before = m_device->SnmpRequestsLogged();
        unsigned long message = 0;
        EXPECT_FALSE(m_model->VerifyAuthenticationSettings(message));
        EXPECT_EQ(message, 1473u);
        EXPECT_EQ(m_device->SnmpRequestsLogged(), before);
    }
    m_seams.LetDeviceAnswer();
    Serve({}, {sc_pdEngineObjectOid});
    const std::size_t before = m_device->SnmpRequestsLogged();
    unsigned long message = 0;
    EXPECT_FALSE(m_model->VerifyAuthenticationSettings(message));
    EXPECT_EQ(message, 1473u);
    EXPECT_GT(m_device->SnmpRequestsLogged(), before) << "the engine was asked";
    EXPECT_TRUE(Actions().empty());
}

// The printer's certificate is trusted through the driver preferences' certificate file, as a site
// with its own authority sets it up; without it no Login leaves the driver.
TEST_F(VerifyAuthenticationTest, TrustComesFromTheDriverPreferences)
{
    TlSocket::SetTrustedCertificates(std::string());  // the system store alone
    char folder[] = "/tmp/pd_verify_trust_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    struct Preferences {
        explicit Preferences(const char* folder) : folder(folder) { TlSetSystemPreferencesFolder(folder); }
        ~Preferences()
        {
            TlSetSystemPreferencesFolder(std::string());
            TlSocket::SetAdditionalTrustedCertificates(std::string());
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        std::string folder;
    } preferences(folder);
    unsigned long message = 0;
    EXPECT_FALSE(m_model->VerifyAuthenticationSettings(message));
    EXPECT_EQ(message, 1473u);
    EXPECT_TRUE(Actions().empty());

    std::ofstream(TlGetSystemDriverPreferencesFile())
        << sc_pdDeviceCertificateFileKey << "=" << m_device->CaFile() << "\n";
    HostManager::SetValidState("127.0.0.1", true);
    EXPECT_TRUE(m_model->VerifyAuthenticationSettings(message));
    EXPECT_EQ(message, 1472u);
}

}  // namespace
