/*
 * Checks three helpers at their limits: the code lookup for an enumerated value, the search for
 * the nearest entry in a list of PPD values, and the comparison of an index with a count. The
 * lookup is tried on a small feature built here, with one helper repeating the same two checks for
 * several index types. The search runs over a table of cases that mixes real definitions with
 * short local lists. The comparison is checked by the compiler alone, so a wrong result there
 * stops the build instead of failing a test.
 */
#include "core/definitions/definition_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>

#include "core/definitions/feature_definitions.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Code of an enumerated value

enum TestChoice_e : int { TestChoice_A, TestChoice_B, TestChoice_C };

// The default is B, at index 1, so a fallback to the default can be told from a fallback to slot
// 0. C has a PJL code but no PPD code, which gives a valid index whose code is null.
constexpr PdEnumFeature sc_threeChoices =
    PdMakeEnumFeature(PdPdlLanguages::PpdAndPjl("Feature", "FEATURE"), 1, TestChoice_B,
                      {{10, "A", PdPdlLanguages::PpdAndPjl("A", "a")},
                       {11, "B", PdPdlLanguages::PpdAndPjl("B", "b")},
                       {12, "C", PdPdlLanguages::Pjl("c")}});

static_assert(GetPdlCode4Enums(sc_threeChoices, 0, PdPdlLanguages::PdlLanguage_Ppd).second, "usable in constants");

// T is part of what is tested: the same out-of-range index arrives as 255, -1 or 4294967295
// depending on its type, and each must be refused.
template <class T>
void ExpectCode(T index, PdPdlLanguages::PdlLanguage_e language, const char* code, bool valid)
{
    const std::pair<const char*, bool> result = GetPdlCode4Enums(sc_threeChoices, index, language);
    // EXPECT_STREQ accepts null pointers and matches null only with null, so a missing code can be
    // expected as nullptr.
    EXPECT_STREQ(result.first, code);
    EXPECT_EQ(result.second, valid);
}

TEST(GetPdlCode4Enums, ValidIndexGivesItsCode)
{
    ExpectCode<unsigned char>(0, PdPdlLanguages::PdlLanguage_Ppd, "A", true);
    ExpectCode<unsigned short>(1, PdPdlLanguages::PdlLanguage_Pjl, "b", true);
    ExpectCode<int>(2, PdPdlLanguages::PdlLanguage_Pjl, "c", true);
    ExpectCode(TestChoice_C, PdPdlLanguages::PdlLanguage_Pjl, "c", true);
    // Valid, though the choice has no PPD code.
    ExpectCode<unsigned int>(2, PdPdlLanguages::PdlLanguage_Ppd, nullptr, true);
}

TEST(GetPdlCode4Enums, InvalidIndexGivesTheDefaultChoicesCode)
{
    ExpectCode<unsigned char>(3, PdPdlLanguages::PdlLanguage_Ppd, "B", false);  // the option count
    ExpectCode<unsigned char>(255, PdPdlLanguages::PdlLanguage_Ppd, "B", false);
    ExpectCode<int>(-1, PdPdlLanguages::PdlLanguage_Pjl, "b", false);
    ExpectCode<unsigned int>(4294967295u, PdPdlLanguages::PdlLanguage_Pjl, "b", false);
    // The enumeration has the fixed underlying type int, so -1 is a value it can hold and the cast
    // is well defined.
    ExpectCode(static_cast<TestChoice_e>(-1), PdPdlLanguages::PdlLanguage_Ppd, "B", false);

    // With no choices even the default index 0 is out of range, so there is no code to fall back
    // on and the result is null and false.
    constexpr PdEnumFeature noChoices = PdMakeEnumFeature(PdPdlLanguages::Ppd("X"), 1, 0, {});
    const std::pair<const char*, bool> result =
        GetPdlCode4Enums<unsigned char>(noChoices, 0, PdPdlLanguages::PdlLanguage_Ppd);
    EXPECT_EQ(result.first, nullptr);
    EXPECT_FALSE(result.second);
}

// ---------------------------------------------------------------------------------------------
// Nearest PPD value

struct NearestCase {
    const char* what;
    const char* const* values;
    // Upper limit on the entries looked at; a null entry can end the list sooner.
    std::uint64_t count;
    unsigned int value;
    const char* expected;
};

TEST(FindNearestValue, PicksTheNearestEntry)
{
    const char* const tens[] = {"10", "20"};
    // The other 58 entries are null. A list with a single usable value gives the empty string,
    // even when that value equals the one sought.
    const char* const oneValue[59] = {"5"};
    const char* const empty[59] = {};
    const char* const notNumber[] = {"1", "x", "3"};
    const char* const three[] = {"1", "2", "3"};
    const NearestCase cases[] = {
        {"below the first", gc_dfJobCharSize.ppdValues, 59, 3, "4"},
        {"exact", gc_dfJobCharSize.ppdValues, 59, 7, "7"},
        {"first", gc_dfJobCharSize.ppdValues, 59, 4, "4"},
        {"last", gc_dfJobCharSize.ppdValues, 59, 36, "36"},
        {"beyond the last", gc_dfJobCharSize.ppdValues, 59, 40, "36"},
        {"lines below", gc_dfNumLines.ppdValues, 59, 0, "1"},
        {"lines exact", gc_dfNumLines.ppdValues, 59, 3, "3"},
        {"lines beyond", gc_dfNumLines.ppdValues, 59, 9, "5"},
        {"tie goes up", tens, 2, 15, "20"},
        {"nearer the lower", tens, 2, 14, "10"},
        {"nearer the upper", tens, 2, 16, "20"},
        {"beyond a full list", tens, 2, 25, "20"},
        {"one value", oneValue, 59, 5, ""},
        {"one counted value", tens, 1, 10, ""},
        {"no values", empty, 59, 5, ""},
        {"nothing counted", tens, 0, 10, ""},
        {"not a number", notNumber, 3, 5, ""},
        {"count ends the list", three, 2, 9, "2"},
    };
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument.
        EXPECT_EQ((FindNearestValue<unsigned int, unsigned int>(c.values, c.count, c.value)), c.expected);
    }
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned int>(nullptr, 59, 1u)), "");
}

TEST(FindNearestValue, WorksForShortAndSignedValues)
{
    EXPECT_EQ((FindNearestValue<unsigned int, unsigned short>(gc_dfJobCharSize.ppdValues, 59,
                                                              static_cast<unsigned short>(12))),
              "12");
    const char* const signedValues[] = {"-10", "0", "10"};
    EXPECT_EQ((FindNearestValue<int, int>(signedValues, 3, -6)), "-10");
    // -5 is 5 away from both -10 and 0, and the tie goes to the larger value, 0. One step lower,
    // -6 is 4 from -10 and 6 from 0, so it gives -10.
    EXPECT_EQ((FindNearestValue<int, int>(signedValues, 3, -5)), "0");
    EXPECT_EQ((FindNearestValue<int, int>(signedValues, 3, -50)), "-10");
    EXPECT_EQ((FindNearestValue<int, int>(signedValues, 3, 7)), "10");
}

// ---------------------------------------------------------------------------------------------
// Choice index test

TEST(CountCompare, TrueOnlyBelowTheCountAndNotNegative)
{
    static_assert(!CountCompare<unsigned char>(0, 0), "nothing is below 0");
    static_assert(CountCompare<unsigned char>(27, 28), "last slot");
    static_assert(!CountCompare<unsigned char>(28, 28), "the count itself");
    static_assert(!CountCompare<unsigned char>(255, 28), "the largest byte");
    // A plain signed comparison would accept this, since -1 is less than 28.
    static_assert(!CountCompare(-1, 28), "negative");
    static_assert(CountCompare(TestChoice_A, 1), "an enumeration");
    static_assert(!CountCompare(static_cast<TestChoice_e>(-3), 28), "a negative enumeration");
    // Read as a signed int, 4294967294 would be -2 and be refused as negative.
    static_assert(CountCompare(4294967294u, 4294967295u), "the whole unsigned range");
}

}  // namespace
