/*
 * Checks the SNMP helpers on plain values, with no agent and no traffic. The tests follow a
 * query's path: OIDs and the target are formed, the requested objects are split into batches, the
 * batch count sets retries and wait time, and received bindings are filtered and then read as
 * text, bytes or integers. Bindings are built by hand, so each test stands alone.
 */
#include "device/snmp_answer.h"

#include <gtest/gtest.h>

#include "device/snmp_requests.h"

namespace {

using Answers_t = std::vector<HostManager::SnmpAnswer>;

std::vector<std::size_t> BatchSizes(const Answers_t& answers)
{
    std::vector<std::size_t> sizes;
    for (const auto& batch : PdFormSnmpBatches(answers))
        sizes.push_back(batch.size());
    return sizes;
}

TEST(SnmpOids, PreviousOidIsTheLastArcMinusOne)
{
    // An empty previous means that none can be formed: the last arc is 0, missing or not a number,
    // there is no dot, or the arc exceeds 4294967295, the 32-bit maximum.
    const struct {
        const char* oid;
        const char* previous;
    } cases[] = {
        {"1.3.6.1.2.1.2.2.1.6.3", "1.3.6.1.2.1.2.2.1.6.2"},
        {"1.3.6.1.2.1.2.2.1.6.10", "1.3.6.1.2.1.2.2.1.6.9"},
        {"1.3.6.1.2.1.2.1.0", ""},
        {"1.3.6.1.x", ""},
        {"1.3.6.1.", ""},
        {"13", ""},
        {"1.3.6.4294967295", "1.3.6.4294967294"},
        {"1.3.6.4294967296", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostManager::SnmpAnswer::GetPrevOid(c.oid), c.previous) << c.oid;
}

TEST(SnmpOids, FullOidJoinsWithOneDot)
{
    EXPECT_EQ(FormFullOid("1.3.6.1.2.1.2.2.1.1.", 3), "1.3.6.1.2.1.2.2.1.1.3");
    EXPECT_EQ(FormFullOid("1.3.6.1.2.1.2.2.1.1", 3), "1.3.6.1.2.1.2.2.1.1.3");
    EXPECT_EQ(FormFullOid("1.3.6.1.", ".4"), "1.3.6.1.4");
    EXPECT_EQ(FormFullOid("1.3.6.1", ".4"), "1.3.6.1.4");
    // A null or empty base, or a suffix that is empty or ends in a dot, gives an empty string
    // instead of a partial OID.
    EXPECT_EQ(FormFullOid(nullptr, 3), "");
    EXPECT_EQ(FormFullOid("", 3), "");
    EXPECT_EQ(FormFullOid("1.3", ""), "");
    EXPECT_EQ(FormFullOid("1.3", "4."), "");
}

TEST(SnmpOids, UnderComparesWholeArcs)
{
    EXPECT_TRUE(PdIsOidUnder("1.3.6.1.17.1.5", "1.3.6.1.17.1"));
    // As text, "17.10" starts with "17.1", so a plain prefix comparison would wrongly accept it.
    EXPECT_FALSE(PdIsOidUnder("1.3.6.1.17.10", "1.3.6.1.17.1"));
    EXPECT_FALSE(PdIsOidUnder("1.3.6.1", "1.3.6.1.17"));
    EXPECT_FALSE(PdIsOidUnder("", "1.3"));
}

TEST(SnmpOids, TargetBracketsIpv6)
{
    EXPECT_EQ(PdFormSnmpTarget("printer.local", 161), "printer.local:161");
    EXPECT_EQ(PdFormSnmpTarget("127.0.0.1", 161), "127.0.0.1:161");
    // A bare IPv6 address needs brackets to set its colons apart from the port's; one already
    // bracketed must not get a second pair.
    EXPECT_EQ(PdFormSnmpTarget("::1", 161), "[::1]:161");
    EXPECT_EQ(PdFormSnmpTarget("[fe80::1]", 161), "[fe80::1]:161");
    EXPECT_TRUE(PdIsSnmpTargetIpv6("[::1]"));
    EXPECT_FALSE(PdIsSnmpTargetIpv6("127.0.0.1"));
}

TEST(SnmpBatches, HundredTwentySmallEntriesGoAsFiftyFiftyTwenty)
{
    Answers_t answers;
    for (int i = 1; i <= 120; ++i)
        answers.emplace_back("1.3." + std::to_string(i), 4);
    // 50 entries fill a batch, so 120 give three. Three batches get fewer but longer tries than
    // one or two: 3 retries of 4000 ms instead of 5 of 1200 ms.
    EXPECT_EQ(BatchSizes(answers), (std::vector<std::size_t>{50, 50, 20}));
    const PdSnmpRetryPolicy policy = PdGetSnmpRetryPolicy(3);
    EXPECT_EQ(policy.retries, 3);
    EXPECT_EQ(policy.timeOutInMilliSecs, 4000);
}

TEST(SnmpBatches, LargeEntryStandsAlone)
{
    // The 8000 entry closes the batch before it and shares its own with nobody, so the sizes are
    // 1, 1 and 2, in request order.
    const Answers_t answers = {{"1.3.1", 4}, {"1.3.2", 8000}, {"1.3.3", 4}, {"1.3.4", 4}};
    const auto batches = PdFormSnmpBatches(answers);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].size(), 1u);
    ASSERT_EQ(batches[1].size(), 1u);
    EXPECT_EQ(batches[1][0].requested, "1.3.2");
    EXPECT_EQ(batches[2].size(), 2u);
    // A large first entry also stands alone.
    EXPECT_EQ(BatchSizes({{"1.3.2", 8000}, {"1.3.3", 4}}), (std::vector<std::size_t>{1, 1}));
}

TEST(SnmpBatches, InvalidEntriesAreSkipped)
{
    // Sizes 0 and 8192 are out of range, "1.3.0" has no previous OID and "" is no OID. 8191 is
    // still accepted, but is large enough to stand alone, hence two batches.
    const Answers_t answers = {{"1.3.1", 0}, {"1.3.2", 8192}, {"1.3.0", 4}, {"", 4}, {"1.3.5", 8191}, {"1.3.6", 1}};
    const auto batches = PdFormSnmpBatches(answers);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0][0].requested, "1.3.5");
    EXPECT_EQ(batches[1][0].requested, "1.3.6");
    EXPECT_TRUE(PdFormSnmpBatches({{"1.3.0", 4}}).empty());
    EXPECT_TRUE(PdFormSnmpBatches({}).empty());
}

TEST(SnmpBatches, RetriesAndWaitBudget)
{
    for (std::size_t batches : {1u, 2u}) {
        EXPECT_EQ(PdGetSnmpRetryPolicy(batches).retries, 5);
        EXPECT_EQ(PdGetSnmpRetryPolicy(batches).timeOutInMilliSecs, 1200);
    }
    // The budget is 2000 ms a batch, 500 ms for none, and stops growing at 60000 ms, reached at 30
    // batches.
    EXPECT_EQ(PdGetSnmpWaitBudget(0), 500);
    EXPECT_EQ(PdGetSnmpWaitBudget(1), 2000);
    EXPECT_EQ(PdGetSnmpWaitBudget(3), 6000);
    EXPECT_EQ(PdGetSnmpWaitBudget(30), 60000);
    EXPECT_EQ(PdGetSnmpWaitBudget(31), 60000);
    // The largest count must also give the cap; multiplying by 2000 before limiting would wrap
    // around.
    EXPECT_EQ(PdGetSnmpWaitBudget(static_cast<std::size_t>(-1)), 60000);
}

// Builds a binding with type 2, the ASN.1 INTEGER tag, and no text.
PdSnmpBinding Integer(const std::string& oid, long long value)
{
    return {oid, 2, std::string(), value};
}

TEST(SnmpAcceptance, OnlyTheRequestedObjectIsTakenAndOnlyOnce)
{
    // Each item pairs a requested OID with the one just before it, from which a GETNEXT can reach
    // the requested object.
    const std::vector<GetGetNextOid> items = {{"1.3.6.1.17.1", "1.3.6.1.17.0"}, {"1.3.6.1.18.2", "1.3.6.1.18.1"}};
    // Only the first binding is taken: the second repeats its OID, 18.5 was not requested, and the
    // last has no OID.
    const PdSnmpBindings_t answer = {Integer("1.3.6.1.17.1", 7), Integer("1.3.6.1.17.1", 8),
                                     Integer("1.3.6.1.18.5", 9), Integer("", 1)};
    PdSnmpBindings_t results;
    EXPECT_TRUE(ValidateAndAddToResult(answer, results, items));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].number, 7);
    EXPECT_FALSE(ValidateAndAddToResult({}, results, items));
    // "…17.10" is not "…17.1".
    results.clear();
    ValidateAndAddToResult({Integer("1.3.6.1.17.10", 1)}, results, items);
    EXPECT_TRUE(results.empty());
}

TEST(SnmpValues, TextBytesAndIntegers)
{
    // The explicit length 5 keeps the bytes after the embedded zero: read as text the value ends
    // at "ab", read as bytes it has all five.
    const PdSnmpBindings_t results = {
        {"1.3.1", 4, std::string("ab\0cd", 5), 0},
        Integer("1.3.2", -5),
        {"1.3.3", 0x42, std::string(), 4000000000LL},
        {"1.3.4", 0x80, std::string(), 0},
    };
    std::string text;
    EXPECT_TRUE(GetFromResult("1.3.1", results, 6, text));
    EXPECT_EQ(text, "ab");
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(GetFromResult("1.3.1", results, bytes));
    EXPECT_EQ(bytes.size(), 5u);
    int value = 0;
    EXPECT_TRUE(GetFromResult("1.3.2", results, value));
    EXPECT_EQ(value, -5);
    EXPECT_FALSE(GetFromResult("1.3.3", results, value));  // does not fit
    EXPECT_FALSE(GetFromResult("1.3.4", results, value));  // noSuchObject
    EXPECT_FALSE(GetFromResult("1.3.2", results, 6, text));
    EXPECT_FALSE(GetFromResult("1.3.9", results, value));
}

}  // namespace
