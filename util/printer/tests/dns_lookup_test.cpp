/*
 * Checks DNSLookup with inputs whose outcome does not hinge on an outside name server: an
 * over-long label, the empty text and the loopback names.
 */
#include "util/printer/dns_lookup.h"

#include <gtest/gtest.h>

#include <netdb.h>

#include <string>

namespace {
// No name server is asked for it: a label over 63 characters cannot be put into a query.
const std::string sc_unresolvable = std::string(70, 'x') + ".invalid";

bool ResolvesTo(const std::string& name, const char* address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0)
        return false;
    bool match = false;
    // A name can have several addresses, and one that matches is enough.
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        char text[NI_MAXHOST];
        // NI_NUMERICHOST gives the address as digits, so it can be compared as text.
        if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0 &&
            std::string(text) == address)
            match = true;
    }
    freeaddrinfo(found);
    return match;
}
}  // namespace

TEST(DnsLookup, NameThatDoesNotResolveIsReturnedUnchanged)
{
    EXPECT_EQ(DNSLookup(sc_unresolvable), sc_unresolvable);
    EXPECT_EQ(DNSLookup(""), "");
}

TEST(DnsLookup, LoopbackAddressGivesItsNameOrItself)
{
    const std::string name = DNSLookup("127.0.0.1");
    ASSERT_FALSE(name.empty());
    // A machine may have no name for its loopback address, and then the address itself is a valid
    // result. Any name given instead must lead back to 127.0.0.1.
    if (name != "127.0.0.1") {
        EXPECT_TRUE(ResolvesTo(name, "127.0.0.1")) << name;
    }
}

TEST(DnsLookup, ForwardLookupGivesTheCanonicalName)
{
    EXPECT_EQ(DNSLookup("localhost"), "localhost");
}
