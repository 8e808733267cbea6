/*
 * Checks which host TlPrinter reports for many forms of device address. A private cupsd holds one
 * queue for each case, a FakeIppServer plays a second print server, and FakeResolver answers for
 * network-service names in place of the real lookup. The fixture installs the resolver before each
 * test and removes it afterwards. Within the main test the cupsd has to start before the
 * resolver's services are filled in, since several of them carry its port.
 */
#include "util/printer/printer.h"

#include "platform/net_service.h"
#include "util/printer/dns_lookup.h"
#include "util/printer/tests/fake_ipp_server.h"
#include "tests/support/private_cupsd.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// No name server is asked for it: a label over 63 characters cannot be put into a query. It
// comes back unchanged from the host lookup, so it shows which host a lookup ended on.
const std::string sc_unresolvable = std::string(70, 'x') + ".invalid";

platform::NetServiceAddress Address(const char* numericHost, int port)
{
    platform::NetServiceAddress address;
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(numericHost, std::to_string(port).c_str(), &hints, &found) == 0) {
        // Copied out before freeaddrinfo releases the memory that ai_addr points to.
        std::memcpy(&address.address, found->ai_addr, found->ai_addrlen);
        address.length = found->ai_addrlen;
        freeaddrinfo(found);
    }
    return address;
}

// Answers for the instance names it knows; fails for the others.
class FakeResolver : public platform::NetServiceResolver {
public:
    struct Call {
        std::string name;
        std::string type;
        std::string domain;
        int timeoutSeconds;
    };

    bool Resolve(const std::string& name, const std::string& type, const std::string& domain, int timeoutSeconds,
                 platform::ResolvedNetService& service) override
    {
        // Recorded before the lookup, so names that fail to resolve count in the calls too.
        calls.push_back({name, type, domain, timeoutSeconds});
        const auto known = services.find(name);
        if (known == services.end())
            return false;
        service = known->second;
        return true;
    }

    std::map<std::string, platform::ResolvedNetService> services;
    std::vector<Call> calls;
};

// The flag is separate from the entries because a service may have a TXT record with nothing in
// it, as "Six" does, or no record at all, as "NoTxt" does.
platform::ResolvedNetService Service(std::vector<platform::NetServiceAddress> addresses, bool hasTxtRecord,
                                     std::vector<std::string> txt)
{
    platform::ResolvedNetService service;
    service.addresses = std::move(addresses);
    service.hasTxtRecord = hasTxtRecord;
    service.txtEntries = std::move(txt);
    return service;
}

class PrinterHostNameTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetNetServiceResolver(&m_resolver); }
    void TearDown() override
    {
        // The resolver is a member of the fixture, so it is uninstalled before the fixture is
        // destroyed.
        platform::SetNetServiceResolver(nullptr);
        m_cupsd.Stop();
        m_remote.Stop();
    }

    FakeResolver m_resolver;
    FakeIppServer m_remote;
    PdPrivateCupsd m_cupsd;
};

}  // namespace

TEST_F(PrinterHostNameTest, FollowsEachKindOfDeviceAddress)
{
    FakeIppServer::Answer remoteAnswer;
    remoteAnswer.deviceUri = "socket://" + sc_unresolvable + ":9100";
    ASSERT_TRUE(m_remote.Start(remoteAnswer));
    const std::string remote = "127.0.0.1:" + std::to_string(m_remote.Port());
    const std::string local = DNSLookup("127.0.0.1");

    struct Case {
        const char* queue;
        std::string deviceUri;
        std::string hostName;
    };
    // Each expected host shows how far the lookup went. A queue shared through /printers/ ends on
    // the host of the other server's device, as "SharedSocket" does, while "IppOwnPath" keeps its
    // own host. An unsupported scheme gives nothing when it is the queue's own, as in "Rip", but
    // "SharedRip" falls back to the sharing server.
    const std::vector<Case> cases = {
        {"Socket", "socket://127.0.0.1", local},
        {"Lpd", "lpd://" + sc_unresolvable + "/queue", sc_unresolvable},
        {"IppOwnPath", "ipp://" + sc_unresolvable + "/ipp/print", sc_unresolvable},
        {"Usb", "usb://Maker/Model?serial=1", ""},
        {"Http", "http://127.0.0.1:631/", ""},
        {"Target", "socket://" + sc_unresolvable + ":9100", sc_unresolvable},
        {"Rip", "rip://" + sc_unresolvable + "/queue", ""},
        // Queues shared by another server: that server's answer is followed.
        {"SharedSocket", "ipp://127.0.0.1:@PORT@/printers/Target", sc_unresolvable},
        {"SharedUsb", "ipp://127.0.0.1:@PORT@/printers/Usb", ""},
        {"SharedRip", "ipp://127.0.0.1:@PORT@/printers/Rip", local},
        {"SharedMissing", "ipp://127.0.0.1:@PORT@/printers/NoSuchQueue", local},
        {"SharedDefaultPort", "ipp://127.0.0.1/printers/Target", sc_unresolvable},
        {"SharedRemote", "ipp://" + remote + "/printers/Remote", sc_unresolvable},
        // Network-service names.
        {"DnssdPlainHost", "dnssd://plainhost/", ""},
        {"DnssdNoRp", "dnssd://Office%20Printer._ipp._tcp.local./?uuid=1", "127.0.0.5"},
        {"MdnsNoTxt", "mdns://NoTxt._ipp._tcp.local./", "127.0.0.6"},
        {"DnssdRp", "dnssd://Shared._ipp._tcp.local./", sc_unresolvable},
        {"DnssdRpToUsb", "dnssd://SharedUsb._ipp._tcp.local./", ""},
        {"DnssdRpOtherPath", "dnssd://Direct._ipp._tcp.local./", "127.0.0.7"},
        {"DnssdRpMissingQueue", "dnssd://Gone._ipp._tcp.local./", "127.0.0.1"},
        {"DnssdRpUnsafe", "dnssd://Unsafe._ipp._tcp.local./", "127.0.0.1"},
        {"DnssdRaw", "dnssd://Raw._pdl-datastream._tcp.local./", "127.0.0.8"},
        {"DnssdIpv6", "dnssd://Six._ipp._tcp.local./", "::1"},
        {"DnssdUnresolved", "dnssd://Unknown._ipp._tcp.local./", ""},
        {"DnssdNoAddress", "dnssd://Empty._ipp._tcp.local./", ""},
    };
    PdPrivateCupsd::Setup setup;
    for (const Case& c : cases)
        setup.queues.push_back({c.queue, "", c.deviceUri});
    std::string error;
    ASSERT_TRUE(m_cupsd.Start(setup, error)) << error;
    // Also makes the server's port the library's IPP port.
    const PdScopedCupsServer server(m_cupsd.Server());
    // Known only now that the server runs, which is why the services below are not set up earlier.
    const int cupsdPort = m_cupsd.Port();

    // "Shared" names the cupsd first, and its rp entry leads to the queue "Target" and so to that
    // queue's host. "Raw" has the same rp but another service type, and "Unsafe" has an rp with a
    // query and a space; for both, the service's own address is expected.
    m_resolver.services = {
        {"Office Printer", Service({Address("127.0.0.5", 631)}, true, {"txtvers=1", "ty=Office"})},
        {"NoTxt", Service({Address("127.0.0.6", 631)}, false, {})},
        {"Shared", Service({Address("127.0.0.1", cupsdPort), Address("127.0.0.9", 631)}, true, {"rp=printers/Target"})},
        {"SharedUsb", Service({Address("127.0.0.1", cupsdPort)}, true, {"rp=printers/Usb"})},
        {"Direct", Service({Address("127.0.0.7", 631)}, true, {"rp=ipp/print"})},
        {"Gone", Service({Address("127.0.0.1", cupsdPort)}, true, {"rp=printers/NoSuchQueue"})},
        {"Unsafe", Service({Address("127.0.0.1", cupsdPort)}, true, {"rp=printers/Target?x=1 y"})},
        {"Raw", Service({Address("127.0.0.8", 9100)}, true, {"rp=printers/Target"})},
        {"Six", Service({Address("::1", 631)}, true, {})},
        {"Empty", Service({}, true, {})},
    };

    for (const Case& c : cases) {
        TlPrinter printer(c.queue);
        ASSERT_TRUE(printer.IsValid()) << c.queue;
        EXPECT_EQ(printer.GetHostName(), c.hostName) << c.queue << " " << c.deviceUri;
    }

    // The remote server was asked for its own queue, as the lookup asks every server.
    const auto requests = m_remote.Requests();
    // "SharedRemote" is the one case whose address leads to this server, so a second request would
    // mean a repeated or misdirected lookup.
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests.front().attributes.size(), 4u);
    // Reads the attribute by position, so the check also depends on the order in which the client
    // sends them.
    EXPECT_EQ(requests.front().attributes[3].value, "ipp://localhost/printers/Remote");

    // Every service name was split into name, type and domain and resolved with the time-out.
    ASSERT_FALSE(m_resolver.calls.empty());
    // The first call belongs to "DnssdNoRp", as "DnssdPlainHost" has no service type to resolve.
    // In its address "%20" has become a space, and the slash and the query are gone from the
    // domain.
    EXPECT_EQ(m_resolver.calls.front().name, "Office Printer");
    EXPECT_EQ(m_resolver.calls.front().type, "_ipp._tcp");
    EXPECT_EQ(m_resolver.calls.front().domain, "local.");
    EXPECT_EQ(m_resolver.calls.front().timeoutSeconds, 10);
    // Twelve cases use dnssd or mdns; all but "DnssdPlainHost" reach the resolver, once each.
    EXPECT_EQ(m_resolver.calls.size(), 11u);
}

TEST_F(PrinterHostNameTest, AClosedHandleHasNoHost)
{
    TlPrinter printer;
    EXPECT_EQ(printer.GetHostName(), "");
    EXPECT_TRUE(m_resolver.calls.empty());
}
