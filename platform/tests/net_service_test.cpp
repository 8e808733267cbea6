/*
 * Checks the replaceable resolver, the lookup of TXT values and the Avahi resolver's failure
 * without a daemon. The installed resolver is process-wide state, so a test that sets one has to
 * remove it again.
 */
#include "platform/net_service.h"

#include "platform/net_service_avahi.h"
#include "tests/support/scoped_environment_variable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

// Records the requested name and reports success without filling the service.
class FixedResolver : public platform::NetServiceResolver {
public:
    bool Resolve(const std::string& name, const std::string&, const std::string&, int, platform::ResolvedNetService&) override
    {
        lastName = name;
        return true;
    }
    std::string lastName;
};

}  // namespace

TEST(NetService, InstalledResolverIsUsedUntilRemoved)
{
    FixedResolver fixed;
    platform::SetNetServiceResolver(&fixed);
    platform::ResolvedNetService service;
    EXPECT_TRUE(platform::GetNetServiceResolver().Resolve("Office", "_ipp._tcp", "local.", 10, service));
    EXPECT_EQ(fixed.lastName, "Office");
    // Must happen before "fixed" goes out of scope, as the resolver was installed by address. Null
    // brings back the Avahi resolver.
    platform::SetNetServiceResolver(nullptr);
    EXPECT_NE(&platform::GetNetServiceResolver(), &fixed);
    EXPECT_NE(dynamic_cast<platform::AvahiNetServiceResolver*>(&platform::GetNetServiceResolver()), nullptr);
}

TEST(NetService, TxtValueByExactKey)
{
    platform::ResolvedNetService service;
    service.hasTxtRecord = true;
    service.txtEntries = {"txtvers=1", "RP=upper", "rpx=longer", "rp=printers/Office", "rp=second", "note", "ty=a=b"};
    struct Case {
        const char* key;
        bool found;
        const char* value;
    };
    // "rp" skips "RP=upper" and "rpx=longer" and takes the first of its two entries, giving
    // "printers/Office". "note" has no equals sign and is found with an empty value; "ty=a=b" is
    // split at the first sign only.
    for (const Case& c : {Case{"rp", true, "printers/Office"}, Case{"RP", true, "upper"}, Case{"note", true, ""},
                          Case{"ty", true, "a=b"}, Case{"r", false, ""}, Case{"missing", false, ""}}) {
        std::string value;
        EXPECT_EQ(platform::FindTxtValue(service, c.key, value), c.found) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
}

TEST(NetService, AvahiResolverFailsAtOnceWithoutADaemon)
{
    // A bus address that cannot exist: the client gives up before anything is sent.
    const ScopedEnvironmentVariable bus("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/pd-test/system_bus_socket");
    platform::AvahiNetServiceResolver resolver;
    platform::ResolvedNetService service;
    // Left in on purpose: a failed call must clear old results.
    service.txtEntries.push_back("stale");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(resolver.Resolve("Office", "_ipp._tcp", "local.", 10, service));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(service.addresses.empty());
    EXPECT_TRUE(service.txtEntries.empty());
}
