#include "device/authentication_exchanges.h"

#include <string>
#include <vector>

#include "device/engine_presence.h"
#include "device/tests/device_fixture.h"
#include "device/vant_api_client.h"

namespace {

const char sc_host[] = "127.0.0.1";

// A response of the device: `elements` inside the action's answer element.
std::string Response(const std::string& action, const std::string& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body><m:AppRes" + action +
           " xmlns:m=\"urn:m\">" + elements + "</m:AppRes" + action + "></e:Body></e:Envelope>";
}

const char sc_ack[] = "<Result><ResultInfo>Ack</ResultInfo></Result>";

std::string Capabilities(const std::string& elements)
{
    return Response("GetAuthCapability", elements);
}

std::string Server(const std::string& index, const std::string& name)
{
    return "<AuthenticationServerInfo><Index>" + index + "</Index><ServerName>" + name +
           "</ServerName></AuthenticationServerInfo>";
}

// A complete relay-server field of device type `type`, its kind described by `kind`.
std::string Field(const std::string& id, const std::string& type, const std::string& kind,
                  const std::string& name = "Field", const std::string& more = "")
{
    return "<Control><CustomName>" + name + "</CustomName><Message>Fill in</Message><Id>" + id +
           "</Id><UsageType>1</UsageType><EditType>1</EditType><Icon><No>3</No></Icon><Type>" + type + "</Type>" +
           kind + more + "</Control>";
}

std::string StringKind(const std::string& value)
{
    return "<StringControl><Value>" + value + "</Value></StringControl>";
}

std::string RelaySettings(const std::string& fields, const std::string& screen = "<Screen><Id>Screen01</Id></Screen>")
{
    return Response("GetMiddleServerSetting",
                    std::string(sc_ack) + "<ControlList>" + fields + "</ControlList>" + screen);
}

std::string LoginFault(const std::string& details)
{
    return "<e:Envelope xmlns:e=\"urn:e\"><e:Body><e:Fault><faultcode>e:Client</faultcode><detail>" + details +
           "</detail></e:Fault></e:Body></e:Envelope>";
}

TEST(AuthenticationAnswerNames, AreTakenWhateverTheLetterCase)
{
    const struct {
        const char* answer;
        SoapAuthType_e auth;
        SoapTrackType_e track;
    } cases[] = {
        {"None", SoapAuthType_None, SoapTrackType_None},
        {"NONE", SoapAuthType_None, SoapTrackType_None},
        {"Device", SoapAuthType_Device, SoapTrackType_Unknown},
        {"server", SoapAuthType_Server, SoapTrackType_Unknown},
        {"MiddleServer", SoapAuthType_MiddleServer, SoapTrackType_Unknown},
        {"AccountPassword", SoapAuthType_Unknown, SoapTrackType_AccountPassword},
        {"password", SoapAuthType_Unknown, SoapTrackType_Password},
        {"OnWithUserAuthentication", SoapAuthType_Unknown, SoapTrackType_OnWithUserAuthentication},
        {" None", SoapAuthType_Unknown, SoapTrackType_Unknown},
        {"", SoapAuthType_Unknown, SoapTrackType_Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapSoapAuthType(c.answer), c.auth) << c.answer;
        EXPECT_EQ(MapSoapTrackType(c.answer), c.track) << c.answer;
    }
    for (const char* yes : {"true", "TRUE", "tRuE"})
        EXPECT_EQ(MapSoapPublicMode(yes), SoapPublicMode_Public) << yes;
    for (const char* no : {"false", "", "1", "yes", "true "})
        EXPECT_EQ(MapSoapPublicMode(no), SoapPublicMode_NotPublic) << no;
}

TEST(AuthCapabilityAnswer, GivesTheThreeAnswersOfAnAck)
{
    PdAuthCapabilities capabilities;
    ASSERT_TRUE(PdReadAuthCapabilities(
        Capabilities(std::string(sc_ack) +
                     "<AuthType>Device</AuthType><TrackType>None</TrackType><Public>TRUE</Public>"),
        capabilities));
    EXPECT_EQ(capabilities.authType, std::optional<std::string>("Device"));
    EXPECT_EQ(capabilities.trackType, std::optional<std::string>("None"));
    EXPECT_EQ(capabilities.publicUser, std::optional<std::string>("TRUE"));
    EXPECT_FALSE(capabilities.renewalNamed);
    EXPECT_TRUE(capabilities.servers.empty());
}

// The three answers are read in order, and the first one missing ends the answer; without an Ack
// nothing is read.
TEST(AuthCapabilityAnswer, EndsAtTheFirstMissingAnswer)
{
    const std::string three = "<AuthType>None</AuthType><TrackType>Password</TrackType><Public>false</Public>";
    const struct {
        const char* label;
        std::string answer;
        int given;  // answers given, in order
    } cases[] = {
        {"no result", Capabilities(three), 0},
        {"result not Ack", Capabilities("<Result><ResultInfo>Nack</ResultInfo></Result>" + three), 0},
        {"Ack without an element", Capabilities("<Result>Ack</Result>" + three), 0},
        {"no auth type", Capabilities(std::string(sc_ack) + "<TrackType>None</TrackType><Public>true</Public>"), 0},
        {"auth type without value",
         Capabilities(std::string(sc_ack) + "<AuthType/><TrackType>None</TrackType><Public>true</Public>"), 0},
        {"no track type", Capabilities(std::string(sc_ack) + "<AuthType>None</AuthType><Public>true</Public>"), 1},
        {"no public", Capabilities(std::string(sc_ack) + "<AuthType>None</AuthType><TrackType>None</TrackType>"), 2},
        {"another action's answer", Response("Login", std::string(sc_ack) + three), 0},
        {"an empty answer element", Capabilities(""), 0},
        {"not an envelope", "<AppResGetAuthCapability>" + std::string(sc_ack) + three + "</AppResGetAuthCapability>",
         0},
    };
    for (const auto& c : cases) {
        PdAuthCapabilities capabilities;
        capabilities.authType = "old";
        EXPECT_FALSE(PdReadAuthCapabilities(c.answer, capabilities)) << c.label;
        EXPECT_EQ(capabilities.authType.has_value(), c.given >= 1) << c.label;
        EXPECT_EQ(capabilities.trackType.has_value(), c.given >= 2) << c.label;
        EXPECT_FALSE(capabilities.publicUser.has_value()) << c.label;
    }
    PdAuthCapabilities capabilities;
    EXPECT_TRUE(PdReadAuthCapabilities(
        Capabilities("<Result><ResultInfo>ack</ResultInfo></Result>" + three + "<AuthType>MiddleServer</AuthType>"),
        capabilities))
        << "Ack in any letter case";
    EXPECT_EQ(capabilities.authType, std::optional<std::string>("MiddleServer")) << "the last of a name counts";
}

TEST(AuthCapabilityAnswer, KeepsTheFirstTwentyValidServers)
{
    std::string list;
    std::vector<VantApiServer> expected;
    for (int entry = 0; entry < 25; ++entry) {
        const std::string name = "srv" + std::to_string(entry);
        if (entry == 2) {
            list += Server("2", "");
        } else if (entry == 4) {
            list += Server("70000", name);
        } else if (entry == 6) {
            list += "<AuthenticationServerInfo><ServerName>" + name + "</ServerName></AuthenticationServerInfo>";
        } else if (entry == 8) {
            list += "<Other>" + Server("8", name) + "</Other>";
        } else {
            // The name before the index, and a second index that does not count.
            list += "<AuthenticationServerInfo><ServerName>" + name + "</ServerName><Index>" + std::to_string(entry) +
                    "</Index><Index>99</Index></AuthenticationServerInfo>";
            if (expected.size() < 20)
                expected.push_back({static_cast<std::uint16_t>(entry), name});
        }
    }
    PdAuthCapabilities capabilities;
    ASSERT_TRUE(PdReadAuthCapabilities(Capabilities(std::string(sc_ack) +
                                                    "<AuthType>Server</AuthType><TrackType>None</TrackType>"
                                                    "<Public>false</Public><AuthenticationServerInfoList>" +
                                                    list + "</AuthenticationServerInfoList>"),
                                       capabilities));
    EXPECT_EQ(capabilities.servers, expected);
    ASSERT_EQ(capabilities.servers.size(), 20u);
    EXPECT_EQ(capabilities.servers.back().index, 23u) << "the 21st valid entry is left out";
}

TEST(AuthCapabilityAnswer, AServerAnswerNeedsAServer)
{
    const std::string three =
        std::string(sc_ack) + "<AuthType>Server</AuthType><TrackType>None</TrackType><Public>false</Public>";
    const std::string longName(200, 'n');
    const struct {
        const char* label;
        std::string list;
        bool read;
    } cases[] = {
        {"no list", "", false},
        {"an empty list", "<AuthenticationServerInfoList/>", false},
        {"no valid entry",
         "<AuthenticationServerInfoList>" + Server("-1", "a") + Server("3", "") + "</AuthenticationServerInfoList>",
         false},
        {"one entry", "<AuthenticationServerInfoList>" + Server("65535", longName) + "</AuthenticationServerInfoList>",
         true},
    };
    for (const auto& c : cases) {
        PdAuthCapabilities capabilities;
        EXPECT_EQ(PdReadAuthCapabilities(Capabilities(three + c.list), capabilities), c.read) << c.label;
        EXPECT_TRUE(capabilities.publicUser.has_value()) << c.label;
    }
    PdAuthCapabilities capabilities;
    ASSERT_TRUE(PdReadAuthCapabilities(Capabilities(three + cases[3].list), capabilities));
    ASSERT_EQ(capabilities.servers.size(), 1u);
    EXPECT_EQ(capabilities.servers[0].index, 65535u);
    EXPECT_EQ(capabilities.servers[0].name, std::string(128, 'n'));
}

TEST(AuthCapabilityAnswer, GivesARelayServersRenewalValueWhereItIsNamed)
{
    const std::string three =
        std::string(sc_ack) + "<AuthType>MiddleServer</AuthType><TrackType>None</TrackType><Public>false</Public>";
    const struct {
        const char* label;
        std::string element;
        bool named;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"a number", "<MiddleServerRenewalFlag>42</MiddleServerRenewalFlag>", true, 42u},
        {"no number", "<MiddleServerRenewalFlag>soon</MiddleServerRenewalFlag>", true, std::nullopt},
        {"no value", "<MiddleServerRenewalFlag/>", true, std::nullopt},
        {"not named", "", false, std::nullopt},
    };
    for (const auto& c : cases) {
        PdAuthCapabilities capabilities;
        EXPECT_TRUE(PdReadAuthCapabilities(Capabilities(three + c.element), capabilities)) << c.label;
        EXPECT_EQ(capabilities.renewalNamed, c.named) << c.label;
        EXPECT_EQ(capabilities.renewalValue, c.value) << c.label;
    }
}

TEST(RelayServerAnswer, TakesSixCompleteFieldsAndSkipsIncompleteOnes)
{
    std::string fields;
    for (int i = 0; i < 8; ++i) {
        const std::string id = "f" + std::to_string(i);
        if (i == 1) {
            // No "Icon": skipped, and it does not count.
            fields += "<Control><CustomName>n</CustomName><Message>m</Message><Id>" + id +
                      "</Id><UsageType>1</UsageType><EditType>1</EditType><Type>1</Type>" + StringKind("v") +
                      "</Control>";
        } else {
            fields += Field(id, "1", StringKind("v" + std::to_string(i)));
        }
    }
    fields = "<Other>" + Field("x", "1", StringKind("x")) + "</Other><Control/>" + fields;
    PdRelayServerSettings settings;
    ASSERT_TRUE(PdReadRelayServerSettings(RelaySettings(fields), PdPluginModePlix, settings));
    EXPECT_TRUE(settings.controlsTaken);
    EXPECT_EQ(settings.screenId, std::optional<std::string>("Screen01"));
    std::vector<std::string> ids;
    for (const VantApiControl& control : settings.controls)
        ids.push_back(control.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"f0", "f2", "f3", "f4", "f5", "f6"}));
    EXPECT_EQ(settings.describedCount, 7u) << "the complete fields past the sixth are counted";

    // A field past the sixth is only counted: its type is not read.
    const std::string eighth = Field("f8", "not a number", StringKind("v"));
    ASSERT_TRUE(PdReadRelayServerSettings(RelaySettings(fields + eighth), PdPluginModePlix, settings));
    EXPECT_EQ(settings.controls.size(), 6u);
    EXPECT_EQ(settings.describedCount, 8u);
}

TEST(RelayServerAnswer, TheDevicesTypeChoosesTheKind)
{
    const struct {
        const char* type;
        int kind;
    } cases[] = {
        {"1", SoapControlType_String},  {"2", SoapControlType_Numeric}, {"3", SoapControlType_Toggle},
        {"4", SoapControlType_Date},    {"5", SoapControlType_Label},   {"6", SoapControlType_Choice},
        {"7", SoapControlType_Label},   {"8", SoapControlType_Label},   {"9", SoapControlType_String},
        {"10", SoapControlType_String}, {"12", SoapControlType_Label},  {"0", SoapControlType_Label},
        {"255", SoapControlType_Label},
    };
    for (const auto& c : cases) {
        PdRelayServerSettings settings;
        // Any kind's description serves whatever the type says.
        ASSERT_TRUE(PdReadRelayServerSettings(RelaySettings(Field("a", c.type, StringKind("text"))), PdPluginModePlix,
                                              settings))
            << c.type;
        ASSERT_EQ(settings.controls.size(), 1u) << c.type;
        EXPECT_EQ(settings.controls[0].kind, c.kind) << c.type;
    }
}

// A field whose type does not read as an 8-bit number spoils the whole answer.
TEST(RelayServerAnswer, AnUnreadableTypeFailsTheWholeAnswer)
{
    for (const char* type : {"", "x", "256", "-1"}) {
        const std::string typeElement = *type == '\0' ? "<Type/>" : std::string("<Type>") + type + "</Type>";
        const std::string spoiled =
            "<Control><CustomName>n</CustomName><Message>m</Message><Id>b</Id>"
            "<UsageType>1</UsageType><EditType>1</EditType><Icon><No>1</No></Icon>" +
            typeElement + StringKind("v") + "</Control>";
        PdRelayServerSettings settings;
        EXPECT_FALSE(PdReadRelayServerSettings(RelaySettings(Field("a", "1", StringKind("v")) + spoiled),
                                               PdPluginModePlix, settings))
            << type;
        EXPECT_FALSE(settings.controlsTaken) << type;
        EXPECT_TRUE(settings.controls.empty()) << type;
    }
}

TEST(RelayServerAnswer, ReadsEachKindsDescription)
{
    const std::string fields =
        Field("s", "1",
              "<StringControl><Value>first</Value><Value>second</Value><DisplayType>2</DisplayType>"
              "<KeyBoardType>3</KeyBoardType><Min>2</Min></StringControl>",
              "A name longer than thirty-two bytes, cut") +
        "<Control><CustomName>Number</CustomName><Message>m</Message><Id>an id longer than sixteen</Id>"
        "<UsageType>2</UsageType><EditType>4</EditType><Icon><Big><No>300</No></Big></Icon><Type>2</Type>"
        "<NumericControl><Value>-12</Value><Min>-20</Min><Max>99</Max></NumericControl></Control>" +
        Field("t", "3",
              "<ToggleControl><TrueButtonName>On</TrueButtonName><FalseButtonName>Off</FalseButtonName>"
              "<Value>TRUE</Value></ToggleControl>") +
        Field("d", "4", "<DateAndTimeControl><Value>2024-05-01</Value></DateAndTimeControl>") +
        Field("l", "5", "<TextControl><Value>" + std::string(130, 'x') + "</Value></TextControl>") +
        Field("c", "6",
              "<StaticSelectionControl><Value>b</Value><ListType>3</ListType><SelectionList><ArraySize>2</ArraySize>"
              "<Selection><Id>a</Id><Name>Head office</Name></Selection><Selection><Id>b</Id><Name>Plant</Name>"
              "</Selection><Selection><Id>c</Id><Name>Not announced</Name></Selection></SelectionList>"
              "</StaticSelectionControl>");
    PdRelayServerSettings settings;
    ASSERT_TRUE(PdReadRelayServerSettings(RelaySettings(fields), PdPluginModePlix, settings));
    ASSERT_EQ(settings.controls.size(), 6u);

    const VantApiControl& string = settings.controls[0];
    EXPECT_EQ(string.kind, SoapControlType_String);
    EXPECT_EQ(string.name, "A name longer than thirty-two by");
    EXPECT_EQ(string.text, "second");
    EXPECT_EQ(string.deviceText, "second");
    EXPECT_EQ(string.displayType, 1);
    EXPECT_EQ(string.keyboardType, 2);
    EXPECT_EQ(string.minLength, 2u);
    EXPECT_EQ(string.maxLength, 64u) << "the default";
    EXPECT_EQ(string.editType, 0);
    EXPECT_EQ(string.usageType, 0);
    EXPECT_EQ(string.icon, 3u);

    const VantApiControl& number = settings.controls[1];
    EXPECT_EQ(number.kind, SoapControlType_Numeric);
    EXPECT_EQ(number.id, "an id longer tha");
    EXPECT_EQ(number.number, -12);
    EXPECT_EQ(number.deviceNumber, -12);
    EXPECT_EQ(number.minimum, -20);
    EXPECT_EQ(number.maximum, 99);
    EXPECT_EQ(number.editType, 3);
    EXPECT_EQ(number.usageType, 1);
    EXPECT_EQ(number.icon, 255u) << "the number below the icon, in 8 bits";

    const VantApiControl& toggle = settings.controls[2];
    EXPECT_EQ(toggle.kind, SoapControlType_Toggle);
    EXPECT_TRUE(toggle.toggle);
    EXPECT_TRUE(toggle.deviceToggle);
    EXPECT_EQ(toggle.trueLabel, "On");
    EXPECT_EQ(toggle.falseLabel, "Off");

    const VantApiControl& date = settings.controls[3];
    EXPECT_EQ(date.kind, SoapControlType_Date);
    EXPECT_EQ(date.date.year, 0u);
    EXPECT_EQ(date.date.month, 0u);

    const VantApiControl& label = settings.controls[4];
    EXPECT_EQ(label.kind, SoapControlType_Label);
    EXPECT_EQ(label.text, std::string(120, 'x'));

    const VantApiControl& choice = settings.controls[5];
    EXPECT_EQ(choice.kind, SoapControlType_Choice);
    EXPECT_EQ(choice.text, "b");
    EXPECT_EQ(choice.deviceText, "b");
    EXPECT_EQ(choice.listType, 2);
    ASSERT_EQ(choice.selections.size(), 2u);
    EXPECT_EQ(choice.selections[1].id, "b");
    EXPECT_EQ(choice.selections[1].name, "Plant");
}

TEST(RelayServerAnswer, AChoiceKeepsAtMostTwentySelectionsOfItsAnnouncedCount)
{
    const auto choice = [](int announced, int sent) {
        std::string list = "<SelectionList><ArraySize>" + std::to_string(announced) + "</ArraySize>";
        for (int i = 0; i < sent; ++i)
            list +=
                "<Selection><Id>i" + std::to_string(i) + "</Id><Name>Item " + std::to_string(i) + "</Name></Selection>";
        return Field("c", "6",
                     "<StringSelectionControl><Value>i0</Value>" + list + "</SelectionList></StringSelectionControl>");
    };
    const struct {
        int announced, sent;
        std::size_t kept, named;
    } cases[] = {{30, 30, 20, 20}, {3, 5, 3, 3}, {5, 3, 5, 3}, {0, 2, 0, 0}};
    for (const auto& c : cases) {
        PdRelayServerSettings settings;
        ASSERT_TRUE(PdReadRelayServerSettings(RelaySettings(choice(c.announced, c.sent)), PdPluginModePlix, settings));
        const std::vector<VantApiSelection>& selections = settings.controls.at(0).selections;
        ASSERT_EQ(selections.size(), c.kept) << c.announced << " announced, " << c.sent << " sent";
        for (std::size_t i = 0; i < selections.size(); ++i)
            EXPECT_EQ(selections[i].id.empty(), i >= c.named) << i;
        if (c.kept == 20)
            EXPECT_EQ(selections.back().name, "Item 19");
    }
}

// Without a value the relay server's user-name field holds the printing user's name: the print
// dialog's in its own mode, the process's user's in the plug-in mode.
TEST(RelayServerAnswer, AnEmptyUserNameFieldHoldsThePrintingUser)
{
    PdInstallPeerUserNameSource([](std::string& name) {
        name = "dialog-user";
        return true;
    });
    const std::string fields = Field("UsrName", "1", StringKind("")) + Field("UsrName", "1", StringKind("given")) +
                               Field("Other", "1", StringKind("")) + Field("usrname", "1", StringKind(""));
    const struct {
        PdPluginMode_e mode;
        std::string user;
    } cases[] = {{PdPluginModePrintDialog, "dialog-user"}, {PdPluginModePlix, TlGetUserName()}};
    for (const auto& c : cases) {
        PdRelayServerSettings settings;
        ASSERT_TRUE(PdReadRelayServerSettings(RelaySettings(fields), c.mode, settings));
        ASSERT_EQ(settings.controls.size(), 4u);
        EXPECT_EQ(settings.controls[0].text, c.user) << c.mode;
        EXPECT_EQ(settings.controls[0].deviceText, c.user) << c.mode;
        EXPECT_EQ(settings.controls[1].text, "given");
        EXPECT_EQ(settings.controls[2].text, "");
        EXPECT_EQ(settings.controls[3].text, "") << "the id is compared exactly";
    }
    PdInstallPeerUserNameSource(nullptr);
    EXPECT_FALSE(TlGetUserName().empty());
}

TEST(RelayServerAnswer, FailsWithoutABuiltFieldOrAScreenId)
{
    const struct {
        const char* label;
        std::string answer;
        bool taken;
        std::size_t controls;
    } cases[] = {
        {"not Ack",
         Response("GetMiddleServerSetting", "<Result><ResultInfo>Nack</ResultInfo></Result><ControlList>" +
                                                Field("a", "1", StringKind("v")) + "</ControlList>"),
         false, 0},
        {"no field list", Response("GetMiddleServerSetting", std::string(sc_ack) + "<Screen><Id>S</Id></Screen>"),
         false, 0},
        {"only empty kind descriptions", RelaySettings(Field("a", "1", "<StringControl/>")), false, 0},
        {"no screen", RelaySettings(Field("a", "1", StringKind("v")), ""), true, 1},
        {"a screen without id", RelaySettings(Field("a", "1", StringKind("v")), "<Screen><Name>S</Name></Screen>"),
         true, 1},
    };
    for (const auto& c : cases) {
        PdRelayServerSettings settings;
        EXPECT_FALSE(PdReadRelayServerSettings(c.answer, PdPluginModePlix, settings)) << c.label;
        EXPECT_EQ(settings.controlsTaken, c.taken) << c.label;
        EXPECT_EQ(settings.controls.size(), c.controls) << c.label;
        EXPECT_FALSE(settings.screenId.has_value()) << c.label;
    }
    // An empty kind description beside a readable one: the field is kept without a kind.
    PdRelayServerSettings settings;
    ASSERT_TRUE(PdReadRelayServerSettings(
        RelaySettings(Field("a", "2", "<NumericControl/>") + Field("b", "1", StringKind("v")) + "",
                      "<Screen><Id>a screen id of more than sixteen bytes</Id></Screen>"),
        PdPluginModePlix, settings));
    ASSERT_EQ(settings.controls.size(), 2u);
    EXPECT_EQ(settings.controls[0].kind, 0);
    EXPECT_EQ(settings.controls[0].id, "a");
    EXPECT_EQ(settings.screenId, std::optional<std::string>("a screen id of m"));
}

TEST(LoginAnswer, OpensASessionOnlyWithAnAckAndAKey)
{
    const std::string other = "L10N_LBL_AUTHENTICATION_MSG424";
    const struct {
        const char* label;
        std::string answer;
        bool session;
        const char* messageKey;
    } cases[] = {
        {"Ack with a key", Response("Login", std::string(sc_ack) + "<AuthKey>k-1</AuthKey>"), true, other.c_str()},
        {"Ack without a key", Response("Login", sc_ack), false, other.c_str()},
        {"Ack with an empty key", Response("Login", std::string(sc_ack) + "<AuthKey/>"), false, other.c_str()},
        {"a key without Ack",
         Response("Login", "<Result><ResultInfo>Failure</ResultInfo></Result><AuthKey>k</AuthKey>"), false,
         other.c_str()},
        {"a fault", LoginFault("<ErrorDetails>AuthIllegalPassword</ErrorDetails>"), false,
         "L10N_LBL_AUTHENTICATION_MSG427"},
        {"a fault's details deeper down", LoginFault("<x><ErrorDetails>AuthServerBusy</ErrorDetails></x>"), false,
         "L10N_LBL_AUTHENTICATION_MSG433"},
        {"a fault without details", LoginFault("<Code>AuthServerBusy</Code>"), false, other.c_str()},
        {"a fault of an unknown code", LoginFault("<ErrorDetails>Busy</ErrorDetails>"), false, other.c_str()},
        {"another action's answer", Response("Logout", std::string(sc_ack) + "<AuthKey>k</AuthKey>"), false,
         other.c_str()},
        {"not XML", "Ack", false, other.c_str()},
    };
    for (const auto& c : cases) {
        PdLoginAnswer login;
        EXPECT_EQ(PdReadLoginAnswer(c.answer, login), c.session) << c.label;
        EXPECT_EQ(login.authKey.has_value(), c.session) << c.label;
        ASSERT_NE(login.messageKey, nullptr) << c.label;
        EXPECT_STREQ(login.messageKey, c.messageKey) << c.label;
    }
    PdLoginAnswer login;
    ASSERT_TRUE(PdReadLoginAnswer(Response("Login", std::string(sc_ack) + "<AuthKey>k-1</AuthKey>"), login));
    EXPECT_EQ(login.authKey, std::optional<std::string>("k-1"));
}

class AuthenticationExchanges : public DeviceTest {
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        m_snmp.host = sc_host;
        m_snmp.version = static_cast<int>(PdSnmpHost::Version_e::V1);
        m_snmp.community = m_device->Community();
    }
    std::vector<std::string> Actions() { return m_device->Web().SoapActions(); }
    void Answer(const char* action, const PdSoapAnswer& answer)
    {
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.soap[action] = answer;
        m_device->SetHttpScenario(scenario);
    }
    static PdVantApiRequest UserLogin()
    {
        PdVantApiRequest login;
        login.userAuthentication = PdUserAuthentication_MainBody;
        login.userName = "alice";
        login.password = "s3cret";
        login.authKey = "stale";
        return login;
    }

    PdSnmpHost m_snmp;
};

TEST_F(AuthenticationExchanges, TheQueriesAskTheEngineThenTheService)
{
    PdAuthCapabilities capabilities;
    ASSERT_TRUE(PdGetAuthCapabilities(m_snmp, capabilities));
    EXPECT_EQ(capabilities.authType, std::optional<std::string>("Device"));
    PdRelayServerSettings settings;
    ASSERT_TRUE(PdGetRelayServerSettings(m_snmp, 3, PdPluginModePlix, settings));
    EXPECT_EQ(settings.controls.size(), 2u);
    EXPECT_EQ(settings.screenId, std::optional<std::string>("Screen01"));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"GetAuthCapability", "GetMiddleServerSetting"}));
    EXPECT_NE(m_device->Web().Requests().back().body.find("<Language>De</Language>"), std::string::npos);

    // A printer whose engine does not answer is not asked.
    PdSnmpScenario silent = PdSnmpScenario::Default();
    silent.Remove(sc_pdEngineObjectOid);
    ASSERT_TRUE(m_device->SetSnmpScenario(silent));
    m_device->Web().ClearRequests();
    EXPECT_FALSE(PdGetAuthCapabilities(m_snmp, capabilities));
    HostManager::SetValidState(sc_host, true);
    EXPECT_FALSE(PdGetRelayServerSettings(m_snmp, 0, PdPluginModePlix, settings));
    HostManager::SetValidState(sc_host, true);
    const char* key = nullptr;
    EXPECT_FALSE(PdVerifyCredentials(m_snmp, UserLogin(), key));
    EXPECT_STREQ(key, "L10N_LBL_AUTHENTICATION_MSG424");
    EXPECT_TRUE(m_device->Web().Requests().empty());
}

TEST_F(AuthenticationExchanges, AFaultedLoginGivesTheDevicesMessage)
{
    Answer("Login", PdSoapAnswer::Fault("AuthIllegalPassword"));
    const char* key = nullptr;
    EXPECT_FALSE(PdVerifyCredentials(m_snmp, UserLogin(), key));
    EXPECT_STREQ(key, "L10N_LBL_AUTHENTICATION_MSG427");
    EXPECT_EQ(Actions(), std::vector<std::string>{"Login"});
}

TEST_F(AuthenticationExchanges, ALoginAckWithoutKeyIsNoSession)
{
    Answer("Login", PdSoapAnswer::Ack(std::string()));
    const char* key = nullptr;
    EXPECT_FALSE(PdVerifyCredentials(m_snmp, UserLogin(), key));
    EXPECT_STREQ(key, "L10N_LBL_AUTHENTICATION_MSG424");
    EXPECT_EQ(Actions(), std::vector<std::string>{"Login"});
}

// A session the device opened is closed with its key, over TLS like the Login.
TEST_F(AuthenticationExchanges, AnAcceptedLoginIsClosedWithItsKey)
{
    const char* key = nullptr;
    ASSERT_TRUE(PdVerifyCredentials(m_snmp, UserLogin(), key));
    EXPECT_STREQ(key, "L10N_LBL_AUTHENTICATION_MSG420");
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Login", "Logout"}));
    const std::vector<PdRecordedRequest> requests = m_device->Web().SoapRequests();
    ASSERT_EQ(requests.size(), 2u);
    const PdRecordedRequest& login = requests[0];
    const PdRecordedRequest& logout = requests[1];
    EXPECT_TRUE(login.tls);
    EXPECT_TRUE(logout.tls);
    EXPECT_NE(login.body.find("<UserName>alice</UserName><Password>s3cret</Password>"), std::string::npos);
    EXPECT_NE(logout.body.find("<OperatorInfo><AuthKey>" + m_device->LoginAuthKey() + "</AuthKey></OperatorInfo>"),
              std::string::npos)
        << logout.body;
}

// Credentials reach no printer that cannot prove its name over TLS; the user is told what an
// unreachable printer gives.
TEST_F(AuthenticationExchanges, NoCredentialsWithoutVerifiedTls)
{
    PdHttpScenario plain = m_device->DefaultHttpScenario();
    plain.descriptionTls = false;
    m_device->SetHttpScenario(plain);
    for (const PdHttpResponder::Certificate certificate :
         {PdHttpResponder::Certificate::UnknownAuthority, PdHttpResponder::Certificate::NoTls}) {
        m_device->Web().SetCertificate(certificate);
        PdVantApiRequest publicLogin;
        publicLogin.publicUser = true;
        for (const PdVantApiRequest& login : {UserLogin(), publicLogin}) {
            HostManager::SetValidState(sc_host, true);
            const char* key = nullptr;
            EXPECT_FALSE(PdVerifyCredentials(m_snmp, login, key)) << static_cast<int>(certificate);
            EXPECT_STREQ(key, "L10N_LBL_AUTHENTICATION_MSG424");
        }
        EXPECT_TRUE(m_device->Web().SoapRequests().empty()) << "no Login reached the printer";
        for (const PdRecordedRequest& request : m_device->Web().Requests())
            EXPECT_EQ(request.body.find("s3cret"), std::string::npos);
    }
}

}  // namespace
