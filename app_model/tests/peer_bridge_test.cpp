/*
 * Exercises the calls through which the dialog talks to its peer, in two setups. One fixture
 * installs a PdPeerForTests whose answers are plain fields and which is reached by PdeConnect; the
 * other registers a ScriptedServer in this process with PdBeginPlugInPeer and needs no connect
 * call. A test sets the peer's answer, makes the call and looks at what became of the caller's
 * variable, which goes in with a value that makes an unwanted write visible. The registered peer
 * is state shared between tests, so the fixtures take it away again, and a test that ends it early
 * registers it anew.
 */
#include "app_model/peer_bridge.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "platform/user_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Installs a test peer for one test and removes it at the end.
class PeerBridgeTest : public ::testing::Test {
protected:
    // PdSetPeerForTests returns the peer it replaces; keeping it lets TearDown put back what was
    // there before.
    void SetUp() override { m_previous = PdSetPeerForTests(&m_peer); }
    void TearDown() override { PdSetPeerForTests(m_previous); }

    // Comparing every byte also covers the members no test names, so a stray write anywhere in the
    // image fails the test.
    static bool SameImage(const PdCoreData& a, const PdCoreData& b)
    {
        return std::memcmp(&a, &b, sizeof(PdCoreData)) == 0;
    }
    static bool SameImage(const PdPlatformData& a, const PdPlatformData& b)
    {
        return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdPlatformData)) == 0;
    }

    // A page setup and a record other than the defaults.
    static PdPlatformData Landscape()
    {
        PdPlatformData data;
        data.m_orientation.SetVal(1);
        // The seven copies are a marker: the repair test expects them to come through while other
        // members are replaced.
        data.m_numCopies.SetVal(7);
        return data;
    }
    static PdCoreData Busy()
    {
        // Built on the defaults, so the record carries a version that PdeGetCoreData accepts.
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtOrientation>().SetVal(1);
        record.Member<DtNumCopies>().SetVal(9);
        return record;
    }

    PdPeerForTests m_peer;
    PdPeerForTests* m_previous = nullptr;
};

// Without a peer, or with one that is not connected, every call leaves its output as described for
// no peer: the id and the page setup unchanged, the record the default, nothing sent.
void ExpectAnswersWithoutPeer()
{
    wxString id = "queue";
    PdeGetPrinterId(id);
    EXPECT_EQ(id, "queue");

    PdCoreData record = PdGetCoreDefaults();
    // Five copies differ from the default, so the comparison below proves that the record was
    // overwritten. Without a peer the call returns true and supplies the defaults, whereas a
    // connected peer that has no record makes it return false.
    record.Member<DtNumCopies>().SetVal(5);
    EXPECT_TRUE(PdeGetCoreData(record));
    EXPECT_EQ(std::memcmp(&record, &PdGetCoreDefaults(), sizeof(PdCoreData)), 0);

    PdPlatformData data;
    data.m_orientation.SetVal(1);
    const PdPlatformData before = data;
    PdeGetPlatformData(data);
    EXPECT_EQ(std::memcmp(data.GetImage(), before.GetImage(), sizeof(PdPlatformData)), 0);

    // These calls give nothing back and just have to return. The order of the calls in this
    // function is also the order the failed-connection test expects in m_peer.calls, so moving or
    // adding one here changes that list.
    PdeSetCoreData(record);
    PdeUiClosed();
    PdeCleanup();
}

TEST(PeerBridge, WithoutAPeerConnectingFailsAndEveryOutputKeepsItsNoPeerValue)
{
    // This test has no fixture, so it removes the current peer itself and puts it back at the end.
    PdPeerForTests* const previous = PdSetPeerForTests(nullptr);
    EXPECT_FALSE(PdeConnect("org.example.peer"));
    ExpectAnswersWithoutPeer();
    PdSetPeerForTests(previous);
}

TEST_F(PeerBridgeTest, AFailedConnectionLeavesNoPeerAndTheCallsAreRecordedInOrder)
{
    // The answers are filled in although the connection is refused, so one of them leaking through
    // would fail the checks that follow.
    m_peer.acceptsConnection = false;
    m_peer.printerId = "X7700";
    m_peer.coreData = Busy();
    m_peer.platformData = Landscape();
    EXPECT_FALSE(PdeConnect("org.example.peer"));
    EXPECT_FALSE(m_peer.connected);
    ExpectAnswersWithoutPeer();
    EXPECT_TRUE(m_peer.sentRecords.empty());
    EXPECT_EQ(m_peer.connectNames, std::vector<std::string>{"org.example.peer"});
    // Calls are noted even while the peer is not connected: one entry comes from PdeConnect and
    // six from ExpectAnswersWithoutPeer.
    const std::vector<std::string> calls = {"PdeConnect",     "PdeGetPrinterId", "PdeGetCoreData", "PdeGetPlatformData",
                                            "PdeSetCoreData", "PdeUiClosed",     "PdeCleanup"};
    EXPECT_EQ(m_peer.calls, calls);
}

TEST_F(PeerBridgeTest, AConnectedPeerAnswersAndReceivesTheRecordUntilCleanUp)
{
    m_peer.acceptsConnection = true;
    m_peer.printerId = "X7700_queue";
    m_peer.coreData = Busy();
    m_peer.platformData = Landscape();
    ASSERT_TRUE(PdeConnect("org.example.peer"));

    wxString id;
    PdeGetPrinterId(id);
    EXPECT_EQ(id, "X7700_queue");
    PdCoreData record;
    EXPECT_TRUE(PdeGetCoreData(record));
    EXPECT_TRUE(SameImage(record, Busy()));
    PdPlatformData data;
    PdeGetPlatformData(data);
    EXPECT_TRUE(SameImage(data, Landscape()));

    PdeSetCoreData(record);
    ASSERT_EQ(m_peer.sentRecords.size(), 1u);
    EXPECT_TRUE(SameImage(m_peer.sentRecords.front(), Busy()));

    PdeCleanup();
    EXPECT_FALSE(m_peer.connected);
    // The peer still holds its answers but is no longer connected, so the values for no peer apply
    // again. The PdeSetCoreData inside this helper must not add to the one record already sent.
    ExpectAnswersWithoutPeer();
    EXPECT_EQ(m_peer.sentRecords.size(), 1u);
}

// A peer that gives no record gives the dialog nothing to start from: not even the defaults, which
// OK would hand back over the peer's own record.
TEST_F(PeerBridgeTest, APeerThatAnswersNothingLeavesTheRecordAndTheOwnPageSetup)
{
    m_peer.acceptsConnection = true;
    ASSERT_TRUE(PdeConnect("org.example.peer"));
    PdCoreData record = Busy();
    EXPECT_FALSE(PdeGetCoreData(record));
    EXPECT_TRUE(SameImage(record, Busy()));
    PdPlatformData data = Landscape();
    PdeGetPlatformData(data);
    EXPECT_TRUE(SameImage(data, Landscape()));
    PdeCleanup();
}

TEST_F(PeerBridgeTest, PageSetupValuesBeyondThePrintSystemsAreRepaired)
{
    struct Case {
        unsigned char pageSize, inputSlot, orientation;
        unsigned char expectedPageSize, expectedInputSlot, expectedOrientation;
    };
    const unsigned char defaultPageSize = static_cast<unsigned char>(PdGetDefaultPageSize());
    // Each member is repaired on its own. In the first row 27, 12 and 3 each lie one past the
    // limit and become the default page size, 11 and 2; the second row sits exactly on the limits
    // and stays. In the fourth row slot 3 survives between two repaired neighbours, and in the
    // last the zeros stay while 255 becomes 11.
    const Case cases[] = {
        {27, 12, 3, defaultPageSize, 11, 2},
        {26, 11, 2, 26, 11, 2},  // 11 and 2 leave the record's values alone
        {26, 10, 1, 26, 10, 1},
        {255, 3, 255, defaultPageSize, 3, 2},
        {0, 255, 0, 0, 11, 0},
    };
    m_peer.acceptsConnection = true;
    ASSERT_TRUE(PdeConnect("org.example.peer"));
    for (const Case& c : cases) {
        PdPlatformData answer = Landscape();
        answer.m_pageSize.SetVal(c.pageSize);
        answer.m_inputSlot.SetVal(c.inputSlot);
        answer.m_orientation.SetVal(c.orientation);
        m_peer.platformData = answer;
        PdPlatformData data;
        PdeGetPlatformData(data);
        EXPECT_EQ(data.m_pageSize.Val(), c.expectedPageSize) << int(c.pageSize);
        EXPECT_EQ(data.m_inputSlot.Val(), c.expectedInputSlot) << int(c.inputSlot);
        EXPECT_EQ(data.m_orientation.Val(), c.expectedOrientation) << int(c.orientation);
        // The copies set by Landscape must pass through, which shows that the repair leaves a
        // member with a good value alone.
        EXPECT_EQ(data.m_numCopies.Val(), 7u);
    }
    PdeCleanup();
}

TEST_F(PeerBridgeTest, ARecordOfAnotherVersionIsRefusedAndLeavesTheRecord)
{
    m_peer.acceptsConnection = true;
    PdCoreData other = PdGetCoreDefaults();
    // Flipping the lowest bit gives a different version whatever the current one is. The rest is
    // the default record, so the version alone causes the refusal.
    other.SetVersion(PdGetCoreDataVersion() ^ 1u);
    m_peer.coreData = other;
    ASSERT_TRUE(PdeConnect("org.example.peer"));
    PdCoreData record = Busy();
    EXPECT_FALSE(PdeGetCoreData(record));
    EXPECT_TRUE(SameImage(record, Busy()));
    PdeCleanup();
}

TEST_F(PeerBridgeTest, ANullNameNeverConnects)
{
    // The peer would accept, so the null name is the only reason left for the failure.
    m_peer.acceptsConnection = true;
    EXPECT_FALSE(PdeConnect(nullptr));
    EXPECT_FALSE(m_peer.connected);
}

// A server in this process, as the print-dialog panel is in a plug-in start: it answers what it is
// given and records what it receives; `reachable` false makes every call fail as a broken link does.
class ScriptedServer : public PdPeerServer {
public:
    bool reachable = true;
    // An empty optional is a nil answer: the call succeeds but carries nothing, which the tests
    // keep apart from a call that fails.
    std::optional<std::string> printerId;
    std::optional<std::string> userName;
    std::optional<std::string> coreData;
    std::optional<std::string> platformData;
    std::optional<PdKeyChainAnswer> keyChain;
    // A window level has no optional that could stay empty, so a peer without one is played by a
    // failing call, switched here independently of the link.
    bool answersLevel = false;
    std::int64_t level = 0;
    std::optional<std::string> path;
    // Received.
    std::vector<std::string> setKeyChain;
    // One pair for each UiFinished call, the data and the cancel flag, in order of arrival.
    std::vector<std::pair<std::optional<std::string>, bool>> finished;
    int closed = 0;

    bool GetPrinterId(std::optional<std::string>& id) override { return Answer(printerId, id); }
    bool GetUserName(std::optional<std::string>& name) override { return Answer(userName, name); }
    bool GetCoreData(std::optional<std::string>& record) override { return Answer(coreData, record); }
    bool GetPlatformData(std::optional<std::string>& data) override { return Answer(platformData, data); }
    bool SetKeyChainPassword(const std::string& account, const std::string& password, const std::string& service,
                             bool& stored) override
    {
        // The request is noted and stored becomes true even when the link is broken, so
        // PdeSetKeyChainPassword has to heed the return value and cannot go by stored alone.
        setKeyChain = {account, password, service};
        stored = true;
        return reachable;
    }
    // Gives the same answer for whatever account and service are asked for.
    bool GetKeyChainPassword(const std::string&, const std::string&, std::optional<PdKeyChainAnswer>& answer) override
    {
        answer = keyChain;
        return reachable;
    }
    bool GetPdeWindowLevel(std::int64_t& answer) override
    {
        answer = level;
        return reachable && answersLevel;
    }
    bool ShowLoadSaveDialog(const std::string&, bool, std::optional<std::string>& answer) override
    {
        return Answer(path, answer);
    }
    bool UiClosed() override
    {
        ++closed;
        return reachable;
    }
    bool UiFinished(const std::optional<std::string>& data, bool cancel) override
    {
        finished.emplace_back(data, cancel);
        return reachable;
    }

private:
    // Fills the output even when it reports failure, so a caller that uses the value without
    // looking at the result gives itself away.
    bool Answer(const std::optional<std::string>& given, std::optional<std::string>& out) const
    {
        out = given;
        return reachable;
    }
};

// Registers a ScriptedServer as the peer around each test. PdBeginPlugInPeer refuses while another
// peer is in place, so one left over from an earlier test fails this test in SetUp, before its
// body runs.
class PlugInPeerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(PdBeginPlugInPeer(&m_server)); }
    void TearDown() override { PdEndPlugInPeer(); }

    static std::string Image(const PdCoreData& record)
    {
        // The length is given because a record can hold zero bytes, and a string built from the
        // pointer alone would end at the first.
        return std::string(reinterpret_cast<const char*>(record.GetImage()), sizeof(PdCoreData));
    }

    // Registered by address, so it has to outlive the registration; as a member it is destroyed
    // only after TearDown has ended the peer.
    ScriptedServer m_server;
};

TEST_F(PlugInPeerTest, OnlyOnePeerAtATime)
{
    ScriptedServer second;
    // The refused attempt must not disturb the first peer either, hence the check after it.
    EXPECT_FALSE(PdBeginPlugInPeer(&second));
    EXPECT_TRUE(PdHasPeer());
}

// Anything but one whole record of this version is refused and leaves the record as it was; a
// record taken is verified first.
TEST_F(PlugInPeerTest, OnlyAWholeRecordOfThisVersionIsTakenAndItIsVerified)
{
    PdCoreData busy = PdGetCoreDefaults();
    busy.Member<DtNumCopies>().SetVal(9);
    PdCoreData otherVersion = busy;
    otherVersion.SetVersion(PdGetCoreDataVersion() + 1);
    PdCoreData invalid = busy;
    invalid.Member<DtStaple>().SetVal(250);  // no choice of the feature
    const std::string image = Image(busy);
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        bool reachable;
        bool taken;
    };
    // The length has to match exactly: one byte less or more is refused, and no leading part is
    // used. In the second row verification turns the staple value 250 back into the default, so
    // the result equals busy there too.
    const Case cases[] = {
        {"a whole record", image, true, true},
        {"a value out of range", Image(invalid), true, true},
        {"27737 bytes", image.substr(0, sizeof(PdCoreData) - 1), true, false},
        {"27739 bytes", image + "x", true, false},
        {"another version", Image(otherVersion), true, false},
        {"nil", std::nullopt, true, false},
        {"a failed call", image, false, false},
    };
    for (const Case& c : cases) {
        m_server.coreData = c.answer;
        m_server.reachable = c.reachable;
        PdCoreData record = PdGetCoreDefaults();
        // The zoom marks the caller's own record: a refused answer must leave it, and a taken one
        // must replace the whole image with busy.
        record.Member<DtZoom>().SetVal(150);
        const PdCoreData before = record;
        EXPECT_EQ(PdeGetCoreData(record), c.taken) << c.what;
        EXPECT_EQ(std::memcmp(record.GetImage(), (c.taken ? busy : before).GetImage(), sizeof(PdCoreData)), 0)
            << c.what;
    }
}

// A refused page setup leaves what was there; one taken is repaired on the way in.
TEST_F(PlugInPeerTest, APageSetupOfAnotherSizeIsIgnoredAndAFailedCallChangesNothing)
{
    PdPlatformData data;
    data.m_numCopies.SetVal(3);
    // Slot 40 is out of range, yet it has to survive every refusal below: the repair works on an
    // answer that is taken, not on what the caller already holds.
    data.m_inputSlot.SetVal(40);
    const PdPlatformData before = data;
    // This is not the size of a PdPlatformData. The same answer is tried first over a failing call
    // and then over a working one, and a nil answer follows.
    m_server.platformData = std::string(140, '\0');
    m_server.reachable = false;
    PdeGetPlatformData(data);
    EXPECT_EQ(std::memcmp(data.GetImage(), before.GetImage(), sizeof(PdPlatformData)), 0);
    m_server.reachable = true;
    PdeGetPlatformData(data);
    EXPECT_EQ(std::memcmp(data.GetImage(), before.GetImage(), sizeof(PdPlatformData)), 0);
    m_server.platformData = std::nullopt;
    PdeGetPlatformData(data);
    EXPECT_EQ(std::memcmp(data.GetImage(), before.GetImage(), sizeof(PdPlatformData)), 0);

    PdPlatformData sent;
    sent.m_numCopies.SetVal(0);
    sent.m_inputSlot.SetVal(40);
    // Filled to its last byte, the name has no terminator and reading it as text would run past
    // the member. The repair makes it empty, just as it turns zero copies into 1 and slot 40 into
    // 11.
    std::memset(static_cast<void*>(&sent.m_pageSizeName), 'x', sizeof(sent.m_pageSizeName));
    m_server.platformData = std::string(reinterpret_cast<const char*>(sent.GetImage()), sizeof(PdPlatformData));
    PdeGetPlatformData(data);
    EXPECT_EQ(data.m_numCopies.Val(), 1u);
    EXPECT_EQ(data.m_inputSlot.Val(), 11u);
    EXPECT_STREQ(data.m_pageSizeName.Val(), "");
}

TEST_F(PlugInPeerTest, PrinterIdAndFilePathKeepTheirOwnValueOnNilOrFailure)
{
    wxString id = "own";
    m_server.printerId = std::nullopt;
    PdeGetPrinterId(id);
    EXPECT_EQ(id, "own");
    // The last two bytes are one accented letter in UTF-8, so the comparison further down shows
    // that the answer is read as UTF-8 and not byte by byte.
    m_server.printerId = std::string("X7700 \xC3\xA9");
    m_server.reachable = false;
    PdeGetPrinterId(id);
    EXPECT_EQ(id, "own");
    m_server.reachable = true;
    PdeGetPrinterId(id);
    EXPECT_EQ(id, wxString::FromUTF8("X7700 \xC3\xA9"));

    m_server.path = std::string("/tmp/saved.pdf");
    EXPECT_EQ(PdeShowLoadSaveDialog("*.pdf", true), "/tmp/saved.pdf");
    m_server.path = std::nullopt;
    // The path is a return value, so there is no earlier value to keep and nil gives an empty one.
    EXPECT_EQ(PdeShowLoadSaveDialog("*.pdf", false), "");
    EXPECT_FALSE(PdeIsSandboxed());
}

TEST_F(PlugInPeerTest, KeyChainReadsGiveTheStatusOnlyWithOne)
{
    struct Case {
        std::optional<PdKeyChainAnswer> answer;
        bool reachable;
        std::int32_t status;
        const char* password;
    };
    // A status from the peer is passed on, here 0 or -25300. Where none arrives the result is
    // -25293 and the caller's password stays, even in the third and the last row, whose answers do
    // carry a password.
    const Case cases[] = {
        {PdKeyChainAnswer{std::string("s3cret"), 0}, true, 0, "s3cret"},
        {PdKeyChainAnswer{std::nullopt, -25300}, true, -25300, "before"},
        {PdKeyChainAnswer{std::string("s3cret"), std::nullopt}, true, -25293, "before"},  // no "STATUS"
        {std::nullopt, true, -25293, "before"},                                           // nil
        {PdKeyChainAnswer{std::string("s3cret"), 0}, false, -25293, "before"},            // the link broke
    };
    for (const Case& c : cases) {
        m_server.keyChain = c.answer;
        m_server.reachable = c.reachable;
        wxString password = "before";
        EXPECT_EQ(PdeGetKeyChainPassword("account", password, "service"), c.status);
        EXPECT_EQ(password, c.password);
    }
    m_server.reachable = true;
    // A letter outside ASCII shows that the account reaches the peer as UTF-8.
    EXPECT_TRUE(PdeSetKeyChainPassword(wxString::FromUTF8("acc\xC3\xB6unt"), "pw", "svc"));
    EXPECT_EQ(m_server.setKeyChain, (std::vector<std::string>{"acc\xC3\xB6unt", "pw", "svc"}));
    m_server.reachable = false;
    EXPECT_FALSE(PdeSetKeyChainPassword("account", "pw", "svc"));
}

TEST_F(PlugInPeerTest, TheUserNameIsThePeersOrEmptyOnFailure)
{
    m_server.userName = std::string("printing.user");
    EXPECT_EQ(PdeGetUserName(), "printing.user");
    // In the print dialog mode PdGetUserName asks the peer; in the Plix mode it gives the login
    // name even while a peer is registered.
    EXPECT_EQ(PdGetUserName(PdPluginModePrintDialog), "printing.user");
    EXPECT_EQ(PdGetUserName(PdPluginModePlix), TlGetUserName());
    // A peer that gives no name, or fails, yields an empty name and not the login name; that one
    // is used once no peer is registered at all.
    m_server.userName = std::nullopt;
    EXPECT_EQ(PdeGetUserName(), "");
    m_server.userName = std::string("printing.user");
    m_server.reachable = false;
    EXPECT_EQ(PdeGetUserName(), "");
    PdEndPlugInPeer();
    EXPECT_EQ(PdeGetUserName(), TlGetUserName());
    // Registers the peer again, so TearDown finds the state SetUp left.
    ASSERT_TRUE(PdBeginPlugInPeer(&m_server));
}

TEST_F(PlugInPeerTest, ClosingCallsReachThePeer)
{
    PdeUiClosed();
    EXPECT_EQ(m_server.closed, 1);
    const char text[] = "JSIV=10;";
    // The size counts the terminator: eight characters and a zero make nine bytes, and the peer
    // must receive all nine.
    UiFinished(text, sizeof(text), false);
    // A null pointer has to arrive as no data, not as an empty string.
    UiFinished(nullptr, 0, true);
    ASSERT_EQ(m_server.finished.size(), 2u);
    EXPECT_EQ(m_server.finished[0].first, std::string(text, sizeof(text)));
    EXPECT_FALSE(m_server.finished[0].second);
    EXPECT_EQ(m_server.finished[1].first, std::nullopt);
    EXPECT_TRUE(m_server.finished[1].second);
}

// The dialog's side as the hooks reach it.
class RecordingClient : public PdPeerClient {
public:
    std::vector<std::int64_t> levels;
    void RaiseUi(std::int64_t level) override { levels.push_back(level); }
    bool PlixCallFunctionEx(const char*, const PlixDictionary*, PlixDictionary*, const PlixArray*) override
    {
        return false;
    }
};

TEST_F(PlugInPeerTest, RaisingUsesThePeersLevelOrTheNormalOne)
{
    RecordingClient client;
    PdPeerUiHooks hooks;
    hooks.client = &client;
    PdInstallPeerUiHooks(hooks);
    m_server.answersLevel = true;
    m_server.level = 8;
    RaiseUi();
    // The level field still holds 8 but the call now fails, so the second raise must use 0 and not
    // the 8 left in the output.
    m_server.answersLevel = false;
    RaiseUi();
    PdEndPlugInPeer();
    RaiseUi();  // no peer: nothing
    ASSERT_TRUE(PdBeginPlugInPeer(&m_server));
    // The hooks hold the address of a local client, so empty ones replace them before it goes out
    // of scope.
    PdInstallPeerUiHooks(PdPeerUiHooks());
    EXPECT_EQ(client.levels, (std::vector<std::int64_t>{8, 0}));
}

TEST(PeerBridge, WithoutAPeerTheKeyChainIsUnavailableAndTheUserNameIsTheLoginName)
{
    // A peer left behind by another test would answer these calls itself, so its absence is
    // checked first.
    ASSERT_FALSE(PdHasPeer());
    wxString password = "before";
    EXPECT_EQ(PdeGetKeyChainPassword("account", password, "service"), -25293);
    EXPECT_EQ(password, "before");
    EXPECT_FALSE(PdeSetKeyChainPassword("account", "pw", "service"));
    EXPECT_EQ(PdeGetUserName(), TlGetUserName());
    // Rules out that the two names above agree merely because both are empty.
    EXPECT_FALSE(TlGetUserName().empty());
    EXPECT_EQ(PdeShowLoadSaveDialog("*", false), "");
}

}  // namespace
