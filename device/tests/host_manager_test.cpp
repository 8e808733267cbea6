/*
 * Checks the memory that makes the driver skip a printer for a while after a failed access, and
 * the small text rules for hosts, paths and the user agent. The memory tests set an outcome, move
 * a fake clock by hand and ask again, so no test has to wait. The text tests need neither clock
 * nor device.
 */
#include "device/host_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

HostManager::Clock_t::time_point s_now{};

HostManager::Clock_t::time_point FakeNow()
{
    return s_now;
}

// The failure memory on a clock of the test's own; every host a test uses is its own text, and the
// memory is process-wide, so each test starts with hosts nothing else touched.
class HostMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Time starts at the same point for each test while the entries of earlier tests remain,
        // so a host name used twice could meet an entry from another test.
        s_now = HostManager::Clock_t::time_point(1000h);
        HostManager::SetClockForTesting(&FakeNow);
    }
    void TearDown() override { HostManager::SetClockForTesting(nullptr); }
};

TEST_F(HostMemory, FailedHostIsSkippedForStrictlyMoreThanFifteenSeconds)
{
    const std::string host = "skip.example.invalid";
    EXPECT_TRUE(HostManager::IsHostValid(host));
    HostManager::SetValidState(host, false);
    const struct {
        std::chrono::milliseconds after;
        bool valid;
    } cases[] = {{0ms, false}, {10s, false}, {15000ms, false}, {15001ms, true}, {16s, true}};
    // The rows are offsets from this one moment and do not add up.
    const HostManager::Clock_t::time_point failed = s_now;
    for (const auto& c : cases) {
        s_now = failed + c.after;
        EXPECT_EQ(HostManager::IsHostValid(host), c.valid) << c.after.count() << " ms";
    }
    // The test leaves the entry; a new failure starts the 15 seconds again.
    HostManager::SetValidState(host, false);
    // The loop left the clock at 16 s after the first failure, so this is 26 s after it but 10 s
    // after the second; false shows that the second one counts.
    s_now += 10s;
    EXPECT_FALSE(HostManager::IsHostValid(host));
    HostManager::SetValidState(host, true);
    EXPECT_TRUE(HostManager::IsHostValid(host));
}

TEST_F(HostMemory, HostsAreComparedAsExactText)
{
    HostManager::SetValidState("Printer.Example.Invalid", false);
    EXPECT_FALSE(HostManager::IsHostValid("Printer.Example.Invalid"));
    EXPECT_TRUE(HostManager::IsHostValid("printer.example.invalid"));
}

TEST_F(HostMemory, EmptyHostIsNeverValidAndNeverRemembered)
{
    EXPECT_FALSE(HostManager::IsHostValid(""));
    HostManager::SetValidState("", false);
    // An hour is far beyond the 15 seconds, so a remembered failure would have run out; the empty
    // host is refused for its text alone.
    s_now += 1h;
    EXPECT_FALSE(HostManager::IsHostValid(""));
    {
        HostManager::HostCheck check("");
    }
    EXPECT_FALSE(HostManager::IsHostValid(""));
}

TEST_F(HostMemory, AccessClearsTheOldFailureAndRecordsItsOutcome)
{
    const std::string host = "check.example.invalid";
    HostManager::SetValidState(host, false);
    {
        HostManager::HostCheck check(host);
        EXPECT_TRUE(HostManager::IsHostValid(host));  // cleared while the access runs
        EXPECT_TRUE(check.SetValidState(true));
    }
    EXPECT_TRUE(HostManager::IsHostValid(host));
    {
        HostManager::HostCheck check(host);
        EXPECT_FALSE(check.SetValidState(false));
    }
    EXPECT_FALSE(HostManager::IsHostValid(host));
    // The failure above has run out by now, so the false below can come only from the unfinished
    // check.
    s_now += 16s;
    // An access that ends without an outcome counts as failed.
    {
        HostManager::HostCheck check(host);
    }
    EXPECT_FALSE(HostManager::IsHostValid(host));
}

TEST(HostAccess, ConnectHostLosesTheBracketsOfAnIpv6AddressOnly)
{
    // Both brackets and something between them are needed: [] and a lone bracket stay as they are.
    // The zone after % is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"[::1]", "::1"}, {"[fe80::1%eth0]", "fe80::1%eth0"}, {"[]", "[]"}, {"[x", "[x"},
        {"x]", "x]"},     {"::1", "::1"},                    {"", ""},     {"printer", "printer"},
    };
    for (const auto& [host, connected] : cases)
        EXPECT_EQ(HostManager::ConnectHost(host), connected) << host;
}

TEST(HostAccess, RequestPathStartsWithASlash)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "/"}, {"x", "/x"}, {"/x", "/x"}, {"wcd/cgi-bin/get_archive_jobs.cgi", "/wcd/cgi-bin/get_archive_jobs.cgi"},
    };
    for (const auto& [path, requested] : cases)
        EXPECT_EQ(HostManager::RequestPath(path), requested) << path;
}

TEST(HostAccess, UserAgentNamesTheDriverAndItsVersion)
{
    // The text is also spelled out in the HTTP read tests, so a new version number has to be
    // changed there too.
    EXPECT_EQ(GetCustomUserAgent(), "ORVANTI_X7700_Printer_Driver/2.0.129");
}

}  // namespace
