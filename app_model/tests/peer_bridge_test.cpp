#include "app_model/peer_bridge.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Installs a test peer for one test and removes it at the end.
class PeerBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = PdSetPeerForTests(&m_peer); }
    void TearDown() override { PdSetPeerForTests(m_previous); }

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
        data.m_numCopies.SetVal(7);
        return data;
    }
    static PdCoreData Busy()
    {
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
    record.Member<DtNumCopies>().SetVal(5);
    PdeGetCoreData(record);
    EXPECT_EQ(std::memcmp(&record, &PdGetCoreDefaults(), sizeof(PdCoreData)), 0);

    PdPlatformData data;
    data.m_orientation.SetVal(1);
    const PdPlatformData before = data;
    PdeGetPlatformData(data);
    EXPECT_EQ(std::memcmp(data.GetImage(), before.GetImage(), sizeof(PdPlatformData)), 0);

    PdeSetCoreData(record);
    PdeUiClosed();
    PdeCleanup();
}

TEST(PeerBridge, WithoutAPeerConnectingFailsAndEveryOutputKeepsItsNoPeerValue)
{
    PdPeerForTests* const previous = PdSetPeerForTests(nullptr);
    EXPECT_FALSE(PdeConnect("org.example.peer"));
    ExpectAnswersWithoutPeer();
    PdSetPeerForTests(previous);
}

TEST_F(PeerBridgeTest, AFailedConnectionLeavesNoPeerAndTheCallsAreRecordedInOrder)
{
    m_peer.acceptsConnection = false;
    m_peer.printerId = "X7700";
    m_peer.coreData = Busy();
    m_peer.platformData = Landscape();
    EXPECT_FALSE(PdeConnect("org.example.peer"));
    EXPECT_FALSE(m_peer.connected);
    ExpectAnswersWithoutPeer();
    EXPECT_TRUE(m_peer.sentRecords.empty());
    EXPECT_EQ(m_peer.connectNames, std::vector<std::string>{"org.example.peer"});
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
    PdeGetCoreData(record);
    EXPECT_TRUE(SameImage(record, Busy()));
    PdPlatformData data;
    PdeGetPlatformData(data);
    EXPECT_TRUE(SameImage(data, Landscape()));

    PdeSetCoreData(record);
    ASSERT_EQ(m_peer.sentRecords.size(), 1u);
    EXPECT_TRUE(SameImage(m_peer.sentRecords.front(), Busy()));

    PdeCleanup();
    EXPECT_FALSE(m_peer.connected);
    ExpectAnswersWithoutPeer();
    EXPECT_EQ(m_peer.sentRecords.size(), 1u);
}

TEST_F(PeerBridgeTest, APeerThatAnswersNothingLeavesTheDefaultRecordAndTheOwnPageSetup)
{
    m_peer.acceptsConnection = true;
    ASSERT_TRUE(PdeConnect("org.example.peer"));
    PdCoreData record = Busy();
    PdeGetCoreData(record);
    EXPECT_TRUE(SameImage(record, PdGetCoreDefaults()));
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
    const Case cases[] = {
        {27, 11, 2, defaultPageSize, 0, 0},
        {26, 10, 1, 26, 10, 1},
        {255, 3, 255, defaultPageSize, 3, 0},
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
        EXPECT_EQ(data.m_numCopies.Val(), 7u);
    }
    PdeCleanup();
}

TEST_F(PeerBridgeTest, ARecordOfAnotherVersionLeavesTheDefaultRecord)
{
    m_peer.acceptsConnection = true;
    PdCoreData other = Busy();
    other.SetVersion(PdGetCoreDataVersion() ^ 1u);
    m_peer.coreData = other;
    ASSERT_TRUE(PdeConnect("org.example.peer"));
    PdCoreData record = Busy();
    PdeGetCoreData(record);
    EXPECT_TRUE(SameImage(record, PdGetCoreDefaults()));
    PdeCleanup();
}

TEST_F(PeerBridgeTest, ANullNameNeverConnects)
{
    m_peer.acceptsConnection = true;
    EXPECT_FALSE(PdeConnect(nullptr));
    EXPECT_FALSE(m_peer.connected);
}

}  // namespace
