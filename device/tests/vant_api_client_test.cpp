#include "device/vant_api_client.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include "core/text_table/text_table.h"
#include "device/tests/device_fixture.h"

namespace {

const char sc_host[] = "127.0.0.1";

std::string Quoted(int kind)
{
    return GetVantApiNameSpace(kind);
}

// The envelope around an action's elements, as every request carries it.
std::string Envelope(const std::string& name, const std::string& elements)
{
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "e:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><e:Header><me:AppReqHeader xmlns:me=" +
           Quoted(VantApiNameSpace_Header) +
           "><ApplicationID>0</ApplicationID><Version><Major>5</Major><Minor>2</Minor></Version>"
           "<AppManagementID>0</AppManagementID></me:AppReqHeader></e:Header><e:Body><m:" +
           name + " xmlns:m=" + Quoted(VantApiNameSpace_Service) + ">" + elements + "<TimeOut>10</TimeOut></m:" +
           name + "></e:Body></e:Envelope>";
}

VantApiControl Control(SoapControlType_e kind, const std::string& id)
{
    VantApiControl control;
    control.kind = kind;
    control.id = id;
    return control;
}

PdVantApiRequest CapabilityRequest()
{
    PdVantApiRequest request;
    request.action = SoapAction_GetAuthCapability;
    return request;
}

// A named user's Login at the device itself: a password to keep off plain connections.
PdVantApiRequest UserLogin()
{
    PdVantApiRequest request;
    request.action = SoapAction_Login;
    request.userAuthentication = PdUserAuthentication_MainBody;
    request.userName = "user";
    request.password = "secret";
    return request;
}

TEST(VantApiTexts, ActionNamesLanguagesAndNamespaces)
{
    EXPECT_EQ(GetSoapAction(SoapAction_Login, SoapActionMode_Request), "AppReqLogin");
    EXPECT_EQ(GetSoapAction(SoapAction_GetMiddleServerSetting, SoapActionMode_Response),
              "AppResGetMiddleServerSetting");
    EXPECT_EQ(GetSoapAction(static_cast<SoapAction_e>(4), SoapActionMode_Request), "");

    const struct {
        int language;
        const char* code;
    } languages[] = {{0, "En"}, {1, "Fr"}, {2, "It"}, {3, "De"}, {4, "Es"}, {5, "Zh_Cn"},
                     {6, "Ko"}, {7, "Zh_Tw"}, {8, "Ja"}, {9, "En"}, {-1, "En"}, {100, "En"}};
    for (const auto& l : languages)
        EXPECT_EQ(GetSoapLanguage(l.language), l.code) << l.language;

    for (int kind : {0, 1}) {
        const std::string name = GetVantApiNameSpace(kind);
        ASSERT_GT(name.size(), 2u);
        EXPECT_EQ(name.front(), '"');
        EXPECT_EQ(name.back(), '"');
        EXPECT_NE(name.find("5"), std::string::npos) << name;
        EXPECT_EQ(name.find('{'), std::string::npos) << "the version is put in: " << name;
    }
    EXPECT_NE(GetVantApiNameSpace(0), GetVantApiNameSpace(1));
    EXPECT_EQ(GetVantApiNameSpace(2), "\"\"");
}

TEST(VantApiTexts, EscapingReplacesTheAmpersandFirst)
{
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"A&B<C", "A&amp;B&lt;C"},
        {"&amp;", "&amp;amp;"},
        {"<>'\"", "&lt;&gt;&apos;&quot;"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlEscape(c.text), c.escaped) << c.text;
}

TEST(VantApiEnvelope, EachActionIsOneLineWithItsElements)
{
    PdVantApiRequest request;
    request.action = SoapAction_GetAuthCapability;
    EXPECT_EQ(CreateSoapMessage(request),
              Envelope("AppReqGetAuthCapability", "<OperatorInfo><UserType>Public</UserType></OperatorInfo>"));

    request.action = SoapAction_GetMiddleServerSetting;
    request.language = 8;
    EXPECT_EQ(CreateSoapMessage(request), Envelope("AppReqGetMiddleServerSetting", "<Language>Ja</Language>"));

    request.action = SoapAction_Logout;
    request.authKey = "k<1>";
    EXPECT_EQ(CreateSoapMessage(request),
              Envelope("AppReqLogout", "<OperatorInfo><AuthKey>k&lt;1&gt;</AuthKey></OperatorInfo>"));
}

TEST(VantApiEnvelope, LoginSendsWhatTheModeAndUserAsk)
{
    const auto login = [](int mode, bool publicUser, bool track) {
        PdVantApiRequest request;
        request.action = SoapAction_Login;
        request.userAuthentication = mode;
        request.publicUser = publicUser;
        request.accountTrack = track;
        request.userName = "A&B<C";
        request.password = "pw";
        request.serverIndex = 3;
        request.accountName = "acct";
        request.accountPassword = "apw";
        request.screenId = "S1";
        request.controls = {Control(SoapControlType_String, "name")};
        request.controls[0].text = "x&y";
        return request;
    };
    const struct {
        const char* label;
        PdVantApiRequest request;
        std::string elements;
    } cases[] = {
        {"public user", login(PdUserAuthentication_MainBody, true, false),
         "<OperatorInfo><UserType>Public</UserType></OperatorInfo><Language>En</Language>"},
        {"main body user", login(PdUserAuthentication_MainBody, false, false),
         "<OperatorInfo><UserType>User</UserType><UserName>A&amp;B&lt;C</UserName><Password>pw</Password>"
         "</OperatorInfo><Language>En</Language>"},
        {"off with account track", login(PdUserAuthentication_Off, false, true),
         "<OperatorInfo><TrackName>acct</TrackName><TrackPassword>apw</TrackPassword></OperatorInfo>"
         "<Language>En</Language>"},
        {"external server 3", login(PdUserAuthentication_ExternalServer, false, false),
         "<OperatorInfo><UserType>User</UserType><UserName>A&amp;B&lt;C</UserName><Password>pw</Password>"
         "<ServerIndex>3</ServerIndex></OperatorInfo><Language>En</Language>"},
        {"relay server, named user, no track", login(PdUserAuthentication_RelayServer, false, false),
         "<Language>En</Language><CustomSetting><Id>S1</Id><ValueListList><ArraySize>1</ArraySize><ValueList>"
         "<Id>name</Id><ArraySize>1</ArraySize><Value>x&amp;y</Value></ValueList></ValueListList></CustomSetting>"},
        {"relay server with track", login(PdUserAuthentication_RelayServer, false, true),
         "<OperatorInfo><TrackName>acct</TrackName><TrackPassword>apw</TrackPassword></OperatorInfo>"
         "<Language>En</Language><CustomSetting><Id>S1</Id><ValueListList><ArraySize>1</ArraySize><ValueList>"
         "<Id>name</Id><ArraySize>1</ArraySize><Value>x&amp;y</Value></ValueList></ValueListList></CustomSetting>"},
        {"relay server, public user", login(PdUserAuthentication_RelayServer, true, false),
         "<OperatorInfo><UserType>Public</UserType></OperatorInfo><Language>En</Language>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CreateSoapMessage(c.request), Envelope("AppReqLogin", c.elements)) << c.label;
}

TEST(VantApiEnvelope, CustomSettingsListEveryControlsValue)
{
    EXPECT_EQ(GetCustomSettings("S", {}), "");
    VantApiControl number = Control(SoapControlType_Numeric, "n");
    number.number = -2;
    VantApiControl toggle = Control(SoapControlType_Toggle, "t");
    toggle.toggle = true;
    EXPECT_EQ(GetCustomSettings("S<", {number, toggle}),
              "<CustomSetting><Id>S&lt;</Id><ValueListList><ArraySize>2</ArraySize>"
              "<ValueList><Id>n</Id><ArraySize>1</ArraySize><Value>-2</Value></ValueList>"
              "<ValueList><Id>t</Id><ArraySize>1</ArraySize><Value>true</Value></ValueList>"
              "</ValueListList></CustomSetting>");
}

TEST(VantApiAnswers, TheEnvelopeAndBodyMustCarryThePrefixE)
{
    const struct {
        const char* label;
        std::string text;
        bool body;
    } cases[] = {
        {"e prefix", "<e:Envelope xmlns:e=\"urn:x\"><e:Body><m:AppResLogin xmlns:m=\"urn:y\"/></e:Body></e:Envelope>",
         true},
        {"header before the body",
         "<e:Envelope xmlns:e=\"urn:x\"><e:Header/><e:Body><A/></e:Body></e:Envelope>", true},
        {"another prefix", "<s:Envelope xmlns:s=\"urn:x\"><s:Body><A/></s:Body></s:Envelope>", false},
        {"no body", "<e:Envelope xmlns:e=\"urn:x\"><e:Header/></e:Envelope>", false},
        {"not XML", "Ack", false},
        {"empty", "", false},
        {"document type",
         "<?xml version=\"1.0\"?><!DOCTYPE e:Envelope [<!ENTITY x \"y\">]>"
         "<e:Envelope xmlns:e=\"urn:x\"><e:Body>&x;</e:Body></e:Envelope>",
         false},
    };
    for (const auto& c : cases) {
        wxXmlDocument document;
        EXPECT_EQ(GetSoapBody(c.text, document) != nullptr, c.body) << c.label;
    }
}

// The dialog shows what is logged; a device answer that does not parse is only a false result.
TEST(VantApiAnswers, AnAnswerThatDoesNotParseLogsNothing)
{
    class Recorder : public wxLog {
    public:
        std::vector<wxString> texts;

    protected:
        void DoLogText(const wxString& text) override { texts.push_back(text); }
    } recorder;
    wxLog* const previous = wxLog::SetActiveTarget(&recorder);
    for (const char* text : {"<e:Envelope><e:Body>", "Ack", "<e:Envelope><e:Body></e:Envelope>"}) {
        wxXmlDocument document;
        EXPECT_EQ(GetSoapBody(text, document), nullptr) << text;
    }
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(recorder.texts.empty()) << recorder.texts.front();
}

TEST(VantApiAnswers, ElementsAreFoundDepthFirstByExactName)
{
    wxXmlDocument document;
    wxXmlNode* body = GetSoapBody("<e:Envelope><e:Body><R><A><B>1</B></A><B>2</B><b>3</b><E/></R></e:Body>"
                                  "</e:Envelope>",
                                  document);
    ASSERT_NE(body, nullptr);
    std::string value;
    EXPECT_TRUE(GetXmlNodeValue(FindNodeByName(body, "B"), value));
    EXPECT_EQ(value, "1");
    EXPECT_TRUE(GetXmlNodeValue(FindNodeByName(body, "b"), value));
    EXPECT_EQ(value, "3");
    EXPECT_EQ(FindNodeByName(body, "C"), nullptr);
    EXPECT_FALSE(GetXmlNodeValue(FindNodeByName(body, "E"), value)) << "an element without a child has no value";
    EXPECT_EQ(FindNodeByName(body, "e:Body"), body);
}

TEST(VantApiAnswers, ResultCodesMapToTheirMessages)
{
    const struct {
        const char* code;
        const wchar_t* text;
    } cases[] = {
        {"Success", L"Verification has succeeded."},
        {"Ack", L"Verification has succeeded."},
        {"AuthIllegalAccount", L"The specified User Name is not registered in Main Body."},
        {"AuthIllegalPassword", L"The specified Password of User Name is not correct."},
        {"AuthServerBusy", L"User Authentication server is busy."},
        {"AuthServerError", L"Check if the settings are correct."},
        {"AuthIllegalPasswordTrack", L"The specified Password of Account Track is not correct."},
        {"Failure", L"Check if the settings are correct."},
        {"authserverbusy", L"Check if the settings are correct."},
        {"", L"Check if the settings are correct."},
    };
    for (const auto& c : cases) {
        const std::string key = MapSoapResultMessage(c.code);
        const unsigned long id = PdTextTable::FindI18nIdForKey(std::wstring(key.begin(), key.end()).c_str());
        EXPECT_EQ(PdTextTable::LocalizeFeature(PdLanguage_USEnglish, id), c.text) << c.code;
    }
    EXPECT_STREQ(MapSoapResultMessage("AuthServerError"), "L10N_LBL_AUTHENTICATION_MSG432");
    EXPECT_STREQ(MapSoapResultMessage("Failure"), "L10N_LBL_AUTHENTICATION_MSG424");
}

class VantApiService : public DeviceTest {
protected:
    std::vector<PdRecordedRequest> Requests() { return m_device->Web().Requests(); }
    void Describe(const std::string& ssl, const std::string& port)
    {
        Describe(m_device->DefaultHttpScenario(), ssl, port);
    }
    void Describe(PdHttpScenario scenario, const std::string& ssl, const std::string& port)
    {
        scenario.documents["/Vantapi/DeviceDescription/"] = {
            200,
            "OK",
            {{"Content-Type", "text/xml"}},
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DeviceDescription><VantApiConfiguration><Ssl>" + ssl +
                "</Ssl><PortNo>" + port + "</PortNo></VantApiConfiguration></DeviceDescription>",
            true};
        m_device->SetHttpScenario(scenario);
    }
};

TEST_F(VantApiService, ConfigurationComesFromTheDescriptionOnPortEighty)
{
    unsigned short port = 80;
    bool tls = false;
    ASSERT_TRUE(HostManager::GetVantApiConfiguration(sc_host, port, tls));
    EXPECT_EQ(port, PdHttpScenario::kAnnouncedTlsPort);
    EXPECT_TRUE(tls);
    const std::vector<PdRecordedRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/Vantapi/DeviceDescription/");
    EXPECT_FALSE(requests[0].tls);

    const struct {
        const char* ssl;
        const char* port;
        bool tls;
        unsigned short expectedPort;
    } cases[] = {
        {"TRUE", "443", true, 443},
        {"True", "50443", true, 50443},
        {"false", "8080", false, 8080},
        {"yes", "70000", false, 80},  // a port out of range is not taken
        {"true", "8x", true, 80},
    };
    for (const auto& c : cases) {
        Describe(c.ssl, c.port);
        port = 80;
        tls = false;
        ASSERT_TRUE(HostManager::GetVantApiConfiguration(sc_host, port, tls)) << c.ssl;
        EXPECT_EQ(tls, c.tls) << c.ssl;
        EXPECT_EQ(port, c.expectedPort) << c.port;
    }

    PdHttpScenario none = m_device->DefaultHttpScenario();
    none.description = false;
    m_device->SetHttpScenario(none);
    port = 1234;
    tls = true;
    EXPECT_FALSE(HostManager::GetVantApiConfiguration(sc_host, port, tls));
    EXPECT_EQ(port, 1234);
    EXPECT_TRUE(tls);
}

// Where a request goes: the described service, else port 80 plain; a request with credentials
// only over TLS, to the described TLS port or to 443.
TEST_F(VantApiService, RequestsGoWhereTheDescriptionSaysAndCredentialsOnlyOverTls)
{
    const PdVantApiRequest capability = CapabilityRequest();
    const PdVantApiRequest login = UserLogin();
    PdVantApiRequest publicLogin = login;
    publicLogin.publicUser = true;
    PdVantApiRequest logout = login;
    logout.action = SoapAction_Logout;
    logout.authKey = m_device->LoginAuthKey();
    PdVantApiRequest publicLogout = publicLogin;
    publicLogout.action = SoapAction_Logout;
    publicLogout.authKey = m_device->LoginAuthKey();

    enum class Description { Tls, Plain, None };
    const struct {
        const char* label;
        Description description;
        PdVantApiRequest request;
        bool tls;
    } cases[] = {
        {"capability, TLS described", Description::Tls, capability, true},
        {"capability, plain described", Description::Plain, capability, false},
        {"capability, no description", Description::None, capability, false},
        {"login, TLS described", Description::Tls, login, true},
        {"login, plain described", Description::Plain, login, true},
        {"login, no description", Description::None, login, true},
        {"public login, plain described", Description::Plain, publicLogin, true},
        {"logout, no description", Description::None, logout, true},
        {"logout, plain described", Description::Plain, logout, true},
        {"logout after a public login, plain described", Description::Plain, publicLogout, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_device->Reset());
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.description = c.description != Description::None;
        scenario.descriptionTls = c.description == Description::Tls;
        m_device->SetHttpScenario(scenario);
        std::string answer;
        ASSERT_TRUE(HostManager::GetVantApiDocument(answer, sc_host, c.request)) << c.label;
        wxXmlDocument document;
        EXPECT_NE(GetSoapBody(answer, document), nullptr) << c.label << ": " << answer;
        const std::vector<PdRecordedRequest> requests = Requests();
        ASSERT_FALSE(requests.empty()) << c.label;
        const PdRecordedRequest& post = requests.back();
        EXPECT_EQ(post.method, "POST") << c.label;
        EXPECT_EQ(post.target, "/Vantapi") << c.label;
        EXPECT_EQ(post.tls, c.tls) << c.label;
        EXPECT_EQ(post.body, CreateSoapMessage(c.request)) << c.label;
        std::string serviceNamespace = GetVantApiNameSpace(VantApiNameSpace_Service);
        EXPECT_EQ(post.Header("SOAPAction"),
                  serviceNamespace.substr(0, serviceNamespace.size() - 1) + "#" +
                      GetSoapAction(c.request.action, SoapActionMode_Request) + "\"")
            << c.label;
    }
}

// A printer that refuses TLS never receives a request with credentials.
TEST_F(VantApiService, CredentialsAreNotSentWhenTlsFails)
{
    const PdVantApiRequest login = UserLogin();
    for (const PdHttpResponder::Certificate certificate :
         {PdHttpResponder::Certificate::UnknownAuthority, PdHttpResponder::Certificate::OtherHost,
          PdHttpResponder::Certificate::NoTls}) {
        ASSERT_TRUE(m_device->Reset());
        m_device->Web().SetCertificate(certificate);
        std::string answer = "old";
        EXPECT_FALSE(HostManager::GetVantApiDocument(answer, sc_host, login)) << static_cast<int>(certificate);
        EXPECT_EQ(answer, "old");
        for (const PdRecordedRequest& request : Requests())
            EXPECT_EQ(request.body.find("secret"), std::string::npos) << request.target;
    }
}

// Which printer port a request reaches: each port of the printer is sent to the plain or the TLS
// server, so a request that went to another port than the expected one meets the wrong server
// and fails.
TEST_F(VantApiService, ActionsReachTheDescribedPortAndCredentialsTheTlsOne)
{
    const PdVantApiRequest capability = CapabilityRequest();
    const PdVantApiRequest login = UserLogin();

    const unsigned short plain = m_device->HttpPort();
    const unsigned short tls = m_device->HttpsPort();
    const struct {
        const char* label;
        bool described;
        const char* ssl;
        const char* port;
        // Where the printer's ports 443 and 50443 lead; port 80 always leads to the plain server.
        unsigned short to443;
        unsigned short to50443;
        PdVantApiRequest request;
        bool overTls;
    } cases[] = {
        {"TRUE on 443: capability", true, "TRUE", "443", tls, plain, capability, true},
        {"TRUE on 443: login", true, "TRUE", "443", tls, plain, login, true},
        {"true on 50443: login to the described port", true, "true", "50443", plain, tls, login, true},
        {"plain on 80: login to 443", true, "false", "80", tls, plain, login, true},
        {"no description: capability to 80", false, "", "", plain, plain, capability, false},
        {"no description: login to 443", false, "", "", tls, plain, login, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_device->Reset());
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.description = c.described;
        if (c.described)
            Describe(scenario, c.ssl, c.port);
        else
            m_device->SetHttpScenario(scenario);
        PdSetDeviceTestPorts({{80, plain}, {443, c.to443}, {PdHttpScenario::kAnnouncedTlsPort, c.to50443}});
        std::string answer;
        EXPECT_TRUE(HostManager::GetVantApiDocument(answer, sc_host, c.request)) << c.label;
        const std::vector<PdRecordedRequest> requests = Requests();
        ASSERT_FALSE(requests.empty()) << c.label;
        EXPECT_EQ(requests.back().target, "/Vantapi") << c.label;
        EXPECT_EQ(requests.back().tls, c.overTls) << c.label;
    }
}

// Login waits 20 seconds for its answer, the other actions 2 seconds.
TEST_F(VantApiService, LoginWaitsLongerThanTheOtherActions)
{
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::AnswerLate);
    m_device->Web().SetLateAnswerMilliSecs(4000);
    const PdVantApiRequest capability = CapabilityRequest();
    PdVantApiRequest login;
    login.action = SoapAction_Login;
    login.publicUser = true;
    std::string answer;
    EXPECT_FALSE(HostManager::GetVantApiDocument(answer, sc_host, capability)) << "gave up after 2 s";
    EXPECT_TRUE(HostManager::GetVantApiDocument(answer, sc_host, login)) << "still waiting after 4 s";
    wxXmlDocument document;
    EXPECT_NE(GetSoapBody(answer, document), nullptr);
}

// An answer longer than the longest document is not read at all.
TEST_F(VantApiService, AnAnswerBeyondTheCapIsRefused)
{
    const PdVantApiRequest capability = CapabilityRequest();
    const std::string open = "<e:Envelope xmlns:e=\"urn:e\"><e:Body><AppResGetAuthCapability><Result>Ack</Result>";
    const std::string close = "</AppResGetAuthCapability></e:Body></e:Envelope>";
    for (const std::size_t size : {sc_pdMaxVantApiDocumentBytes, sc_pdMaxVantApiDocumentBytes + 1}) {
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.soap["GetAuthCapability"] =
            PdSoapAnswer::Raw(open + std::string(size - open.size() - close.size(), ' ') + close);
        m_device->SetHttpScenario(scenario);
        std::string answer = "old";
        EXPECT_EQ(HostManager::GetVantApiDocument(answer, sc_host, capability), size <= sc_pdMaxVantApiDocumentBytes)
            << size;
        EXPECT_EQ(answer.size() == size, size <= sc_pdMaxVantApiDocumentBytes) << size;
    }
}

}  // namespace
