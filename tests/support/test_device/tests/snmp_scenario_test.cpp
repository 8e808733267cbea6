/*
 * These tests build SNMP scenarios in memory and check OID parsing, object order, the text file
 * form and the contents of the default printer. They read a scenario through Objects(), a map
 * keyed by arc lists, and CountUnder turns a subtree of it into a number. Expected counts are
 * fixed, so adding or dropping a default object in a counted subtree means changing the number
 * here too. No agent or network is involved.
 */
#include "tests/support/test_device/snmp_scenario.h"

#include <gtest/gtest.h>

namespace {

// Ends with a dot so that the tests can append a relative OID directly.
const std::string sc_e = "1.3.6.1.4.1.18334.1.1.1.";

// Counts objects strictly below the prefix, so an object whose OID equals the prefix is left out.
// The comparison is by whole arcs: 1.3.6.1.9 covers 1.3.6.1.9.1 but not 1.3.6.1.90.
std::size_t CountUnder(const PdSnmpScenario& scenario, const std::string& prefix)
{
    PdSnmpOid arcs;
    EXPECT_TRUE(PdParseSnmpOid(prefix, arcs));
    std::size_t count = 0;
    for (const auto& entry : scenario.Objects())
        if (entry.first.size() > arcs.size() && std::equal(arcs.begin(), arcs.end(), entry.first.begin()))
            ++count;
    return count;
}

TEST(SnmpScenario, ParsesOidsAndRejectsDamagedOnes)
{
    PdSnmpOid oid;
    EXPECT_TRUE(PdParseSnmpOid(".1.3.6.1.2.1.2.1.0", oid));
    EXPECT_EQ(PdSnmpOidText(oid), "1.3.6.1.2.1.2.1.0");
    // 4294967295 is the largest 32-bit arc; one more is in the list of refused texts below.
    EXPECT_TRUE(PdParseSnmpOid("1.3.4294967295", oid));
    for (const char* bad : {"", ".", "1..3", "1.3.", "1.x", "1.3.4294967296", "1.-3"})
        EXPECT_FALSE(PdParseSnmpOid(bad, oid)) << bad;
}

TEST(SnmpScenario, OrdersObjectsArcByArc)
{
    PdSnmpScenario scenario;
    // Inserted in reverse of the expected order. Sorted as text, 1.3.6.1.10 would come before
    // 1.3.6.1.9; by arcs 9 is less than 10, and a prefix precedes its extensions.
    scenario.SetInteger("1.3.6.1.10", 3);
    scenario.SetInteger("1.3.6.1.9.1", 2);
    scenario.SetInteger("1.3.6.1.9", 1);
    std::vector<std::string> order;
    for (const auto& entry : scenario.Objects())
        order.push_back(PdSnmpOidText(entry.first));
    EXPECT_EQ(order, (std::vector<std::string>{"1.3.6.1.9", "1.3.6.1.9.1", "1.3.6.1.10"}));
}

TEST(SnmpScenario, FileFormKeepsEveryTypeAndByte)
{
    PdSnmpScenario scenario;
    scenario.SetInteger("1.3.6.1.4.1.18334.1", -5);
    // The explicit length 5 keeps the zero byte; without it the string would end after the first
    // letter. The line feed matters because the file form is made of lines.
    scenario.Set("1.3.6.1.4.1.18334.2", PdSnmpValue::Octets(std::string("a\0b\n\xff", 5)));
    scenario.Set("1.3.6.1.4.1.18334.3", PdSnmpValue::Octets(std::string()));
    scenario.Set("1.3.6.1.4.1.18334.4", PdSnmpValue::ObjectId("1.3.6.1.2"));
    // Above 2147483647, so it would not survive a signed 32-bit number.
    scenario.Set("1.3.6.1.4.1.18334.5", PdSnmpValue::Gauge(4000000000LL));
    scenario.SetObjectAfterLast(false);
    PdSnmpScenario read;
    unsigned long generation = 0;
    ASSERT_TRUE(PdSnmpScenario::Parse(scenario.Serialize(7), read, generation));
    EXPECT_EQ(generation, 7u);
    EXPECT_EQ(read.Objects(), scenario.Objects());

    scenario.SetObjectAfterLast(true);
    ASSERT_TRUE(PdSnmpScenario::Parse(scenario.Serialize(8), read, generation));
    EXPECT_TRUE(read.Has(PdSnmpScenario::ObjectAfterLastOid()));
    // The object after the last one is added by Serialize and is not among the scenario's own
    // Objects(), so the scenario read back holds one more.
    EXPECT_EQ(read.Objects().size(), scenario.Objects().size() + 1);
}

TEST(SnmpScenario, RejectsDamagedFiles)
{
    PdSnmpScenario read;
    unsigned long generation = 0;
    // In order: no content, no generation line, no value, an unknown type, a value that is no
    // number, a digit that is not hexadecimal, and an odd number of hexadecimal digits.
    for (const char* bad : {"", "1.3 integer 1\n", "generation 1\n1.3 integer\n", "generation 1\n1.3 float 1\n",
                            "generation 1\n1.3 integer x\n", "generation 1\n1.3 octet 0g\n",
                            "generation 1\n1.3 octet 123\n"})
        EXPECT_FALSE(PdSnmpScenario::Parse(bad, read, generation)) << bad;
}

TEST(SnmpScenario, RemovesObjectsSubtreesAndTheRowsAfterATableEnd)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    const std::string numbers = sc_e + "1.6.16.1.1.1.1";
    EXPECT_EQ(CountUnder(scenario, numbers), 2u);
    // Removes the rows from index 2 upwards and returns how many objects went: of .1 and .2 only
    // .2.
    EXPECT_EQ(scenario.RemoveRowsFrom(numbers, 2), 1u);
    EXPECT_TRUE(scenario.Has(numbers + ".1"));
    EXPECT_FALSE(scenario.Has(numbers + ".2"));
    EXPECT_TRUE(scenario.Remove(numbers + ".1"));
    // Removing an object that is already gone reports false.
    EXPECT_FALSE(scenario.Remove(numbers + ".1"));
    EXPECT_EQ(scenario.RemoveSubtree("1.3.6.1.2.1.2"), 10u);  // ifNumber and three rows of three columns
    EXPECT_EQ(CountUnder(scenario, "1.3.6.1.2.1.2"), 0u);
}

// The default printer holds every object the device reads ask for.
TEST(SnmpScenario, DefaultDescribesEveryObjectTheDeviceReadsName)
{
    const PdSnmpScenario s = PdSnmpScenario::Default();
    // Installed options: the words, eight finishing functions and names, flags and screen types.
    for (const char* oid : {"5.6.1.0", "5.6.9.0", "1.6.5.1.1.12.1", "1.6.5.1.1.11.1", "5.2.11.0", "1.6.5.1.1.14.1",
                            "5.2.9.0", "1.6.5.12.1.6.1.1.1", "1.6.5.12.1.6.1.1.2", "1.6.5.12.1.6.1.1.3",
                            "1.6.5.12.1.6.1.2.1", "1.6.5.12.1.6.1.2.2"})
        EXPECT_TRUE(s.Has(sc_e + oid)) << oid;
    EXPECT_EQ(CountUnder(s, sc_e + "5.6.4.1.3"), 8u);
    EXPECT_EQ(CountUnder(s, sc_e + "5.6.4.1.2"), 8u);
    // Trays: ten input trays with their Printer MIB sizes, two post-inserter trays.
    for (const std::uint32_t index : {5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 20u}) {
        for (const char* column : {"8", "11", "14", "15", "24", "17", "20", "10", "21", "22"})
            EXPECT_TRUE(s.Has(sc_e + "5.6.2.1." + column + "." + std::to_string(index))) << column << " " << index;
        for (const char* column : {"3", "6", "7"})
            EXPECT_TRUE(s.Has("1.3.6.1.2.1.43.8.2.1." + std::string(column) + ".1." + std::to_string(index)));
    }
    // Ten trays by ten columns. Together with the Has checks above, this proves that the subtree
    // holds nothing else.
    EXPECT_EQ(CountUnder(s, sc_e + "5.6.2.1"), 100u);
    EXPECT_EQ(CountUnder(s, sc_e + "5.6.7.1"), 20u);
    // Paper profiles (eleven columns a row), favourites and specials.
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.17.1"), 3u * 11u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.24.1"), 6u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.25.1"), 3u);
    // Colour tables, the 28 colour-management defaults, trimming and target settings.
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.16.1"), 4u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.19.1"), 2u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.20.1"), 2u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.13.1"), 20u);
    // Only the sum over these nine subtrees is fixed, so moving a default from one to another does
    // not fail here.
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.5.6") + CountUnder(s, sc_e + "1.6.5.7") + CountUnder(s, sc_e + "1.6.5.8") +
                  CountUnder(s, sc_e + "1.6.5.9") + CountUnder(s, sc_e + "1.6.5.10") +
                  CountUnder(s, sc_e + "1.6.5.17") + CountUnder(s, sc_e + "1.6.5.22") +
                  CountUnder(s, sc_e + "1.6.5.24") + CountUnder(s, sc_e + "1.6.16.3"),
              28u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.21.1"), 8u);
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.22.1"), 4u);
    // Interfaces: the loopback interface and two Ethernet interfaces with 6-byte addresses.
    EXPECT_EQ(s.Objects().at({1, 3, 6, 1, 2, 1, 2, 1, 0}).number, 3);
    EXPECT_EQ(s.Objects().at({1, 3, 6, 1, 2, 1, 2, 2, 1, 3, 2}).number, 6);
    EXPECT_EQ(s.Objects().at({1, 3, 6, 1, 2, 1, 2, 2, 1, 6, 2}).text.size(), 6u);
}

TEST(SnmpScenario, PaperProfileTableGrowsToFiveHundredRows)
{
    PdSnmpScenario s;
    s.SetPaperProfiles(600);
    // Counting a single column gives the number of rows: 600 were asked for and 500 are made.
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.17.1.1.1.1"), 500u);
    EXPECT_EQ(s.Objects().at({1, 3, 6, 1, 4, 1, 18334, 1, 1, 1, 1, 6, 17, 1, 1, 2, 1, 500}).text, "Profile 500");
    s.SetPaperProfiles(2);
    // Two rows of eleven columns. A smaller table replaces the larger one, and no row of the
    // earlier 500 stays behind.
    EXPECT_EQ(CountUnder(s, sc_e + "1.6.17.1"), 22u);
}

}  // namespace
