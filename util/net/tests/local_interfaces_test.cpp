#include "util/net/local_interfaces.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {
// Builds a system-style interface list in owned storage.
class FakeInterfaceList {
public:
    void AddIpv4(const char* address, const char* netmask)
    {
        Entry& entry = NewEntry();
        entry.address.v4.sin_family = AF_INET;
        inet_pton(AF_INET, address, &entry.address.v4.sin_addr);
        if (netmask != nullptr) {
            entry.netmask.v4.sin_family = AF_INET;
            inet_pton(AF_INET, netmask, &entry.netmask.v4.sin_addr);
            entry.hasNetmask = true;
        }
    }
    void AddIpv6(const char* address, const char* netmask)
    {
        Entry& entry = NewEntry();
        entry.address.v6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, address, &entry.address.v6.sin6_addr);
        entry.netmask.v6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, netmask, &entry.netmask.v6.sin6_addr);
        entry.hasNetmask = true;
    }
    void AddOtherFamily()
    {
        Entry& entry = NewEntry();
        entry.address.any.sa_family = AF_PACKET;
    }
    void AddWithoutAddress() { NewEntry().hasAddress = false; }

    const ifaddrs* Get()
    {
        m_list.assign(m_entries.size(), ifaddrs{});
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            m_list[i].ifa_name = const_cast<char*>("test0");
            m_list[i].ifa_addr = m_entries[i].hasAddress ? &m_entries[i].address.any : nullptr;
            m_list[i].ifa_netmask = m_entries[i].hasNetmask ? &m_entries[i].netmask.any : nullptr;
            m_list[i].ifa_next = i + 1 < m_entries.size() ? &m_list[i + 1] : nullptr;
        }
        return m_list.empty() ? nullptr : &m_list[0];
    }

private:
    union Address {
        sockaddr any;
        sockaddr_in v4;
        sockaddr_in6 v6;
    };
    struct Entry {
        Address address{};
        Address netmask{};
        bool hasAddress = true;
        bool hasNetmask = false;
    };
    Entry& NewEntry()
    {
        m_entries.emplace_back();
        return m_entries.back();
    }

    std::deque<Entry> m_entries;  // stable addresses while entries are added
    std::vector<ifaddrs> m_list;
};

std::vector<std::string> Texts(const std::deque<TlInterface>& interfaces)
{
    std::vector<std::string> texts;
    for (const TlInterface& entry : interfaces)
        texts.push_back(entry.GetAddress().ToString() + "/" + entry.GetNetmask().ToString());
    return texts;
}
}  // namespace

TEST(TlGetLocalAddressesTest, KeepsEveryIpv4EntryInOrder)
{
    FakeInterfaceList list;
    list.AddIpv4("127.0.0.1", "255.0.0.0");
    list.AddIpv4("192.168.1.10", "255.255.255.0");
    list.AddIpv4("10.0.0.5", "255.0.0.0");
    EXPECT_EQ(Texts(TlGetLocalAddresses(list.Get())),
              (std::vector<std::string>{"127.0.0.1/255.0.0.0", "192.168.1.10/255.255.255.0", "10.0.0.5/255.0.0.0"}));
}

TEST(TlGetLocalAddressesTest, SkipsOtherFamiliesMissingPartsAndRepeats)
{
    FakeInterfaceList list;
    list.AddOtherFamily();
    list.AddWithoutAddress();
    list.AddIpv4("192.168.1.10", nullptr);  // no netmask: not a usable pair
    list.AddIpv6("fe80::1", "ffff:ffff:ffff:ffff::");
    list.AddIpv4("192.168.1.10", "255.255.255.0");
    list.AddIpv4("192.168.1.10", "255.255.255.0");
    EXPECT_EQ(Texts(TlGetLocalAddresses(list.Get())),
              (std::vector<std::string>{"fe80::1/ffff:ffff:ffff:ffff::", "192.168.1.10/255.255.255.0"}));
}

TEST(TlGetLocalAddressesTest, EmptySystemList)
{
    EXPECT_TRUE(TlGetLocalAddresses(nullptr).empty());
}

TEST(GetLocalIpv4InterfacesTest, KeepsOnlyUsableIpv4Networks)
{
    FakeInterfaceList list;
    list.AddIpv4("127.0.0.1", "255.0.0.0");
    list.AddIpv4("169.254.7.8", "255.255.0.0");
    list.AddIpv4("0.0.0.0", "255.0.0.0");
    list.AddIpv6("2001:db8::1", "ffff:ffff:ffff:ffff::");
    list.AddIpv4("192.168.1.10", "255.255.255.0");
    list.AddIpv4("169.254.0.9", "255.255.0.0");  // outside the link-local range proper
    std::deque<TlInterface> networks;
    GetLocalIpv4Interfaces(TlGetLocalAddresses(list.Get()), networks);
    EXPECT_EQ(Texts(networks), (std::vector<std::string>{"192.168.1.10/255.255.255.0", "169.254.0.9/255.255.0.0"}));
}

TEST(GetLocalIpv4InterfacesTest, ListWithEntriesIsLeftAlone)
{
    FakeInterfaceList list;
    list.AddIpv4("192.168.1.10", "255.255.255.0");
    std::deque<TlInterface> networks(1);
    GetLocalIpv4Interfaces(TlGetLocalAddresses(list.Get()), networks);
    ASSERT_EQ(networks.size(), 1u);
    EXPECT_FALSE(networks[0].GetAddress().IsValid());
    GetLocalIpv4Interfaces(networks);
    EXPECT_EQ(networks.size(), 1u);
}

TEST(TlInterfaceTest, Equality)
{
    const TlInterface empty;
    EXPECT_TRUE(empty == empty);
    EXPECT_FALSE(empty == TlInterface());
}

TEST(LocalHostTest, ThisComputerHasLoopbackIpv4)
{
    bool hasLoopback = false;
    for (const TlInterface& entry : TlGetLocalAddresses())
        hasLoopback = hasLoopback || entry.GetAddress().ToString() == "127.0.0.1";
    EXPECT_TRUE(hasLoopback);
    EXPECT_TRUE(TlLocalHostSupportsIpv4());
    EXPECT_TRUE(TlLocalHostSupportsIpv4());  // the stored answer
}
