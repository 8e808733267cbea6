/*
 * Tests the definition record types first, then the numeric and text definitions built with them,
 * and last the traits that lead to those definitions. Two table files are expanded into arrays of
 * rows, where signed and unsigned features share one row type so that a single loop can check
 * them. A row keeps pointers to its definition, the results of two trait calls if it has a trait,
 * and facts about the member that stores the value. Counts from the record's own feature list show
 * whether the tables cover the record, and further tests pin chosen rows column by column.
 */
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

namespace {

using Languages = PdPdlLanguages;

// ---------------------------------------------------------------------------------------------
// Definition record types

struct NamedConstructorCase {
    // The call as text, used only to name the case in a failure message.
    const char* call;
    Languages languages;
    const char* ppd;
    const char* ps;
    const char* pjl;
    Languages::PjlMode_e mode;
};

// Runs each named constructor and compares all five fields, so a code put in the wrong field is
// noticed. PpdAndPjlForPs("K", "J"), for instance, must leave psCode null: ForPs affects the mode
// and not the PostScript code.
TEST(DefinitionRecords, NamedConstructorsFillTheirCodesAndMode)
{
    const NamedConstructorCase cases[] = {
        {"NoLanguage", Languages::NoLanguage(), nullptr, nullptr, nullptr, Languages::PjlMode_None},
        {"Ppd", Languages::Ppd("K"), "K", nullptr, nullptr, Languages::PjlMode_None},
        {"Ps", Languages::Ps("S"), nullptr, "S", nullptr, Languages::PjlMode_None},
        {"Pjl", Languages::Pjl("J"), nullptr, nullptr, "J", Languages::PjlMode_Always},
        {"PpdAndPjl", Languages::PpdAndPjl("K", "J"), "K", nullptr, "J", Languages::PjlMode_Always},
        {"PsAndPjl", Languages::PsAndPjl("S", "J"), nullptr, "S", "J", Languages::PjlMode_Always},
        {"PjlForPs", Languages::PjlForPs("J"), nullptr, nullptr, "J", Languages::PjlMode_PostScriptJobsOnly},
        {"PpdAndPjlForPs", Languages::PpdAndPjlForPs("K", "J"), "K", nullptr, "J",
         Languages::PjlMode_PostScriptJobsOnly},
        {"PjlForOther", Languages::PjlForOther("J"), nullptr, nullptr, "J", Languages::PjlMode_OtherJobsOnly},
        // A null code keeps the mode.
        {"Pjl(null)", Languages::Pjl(nullptr), nullptr, nullptr, nullptr, Languages::PjlMode_Always},
        {"PpdAndPjl(K, null)", Languages::PpdAndPjl("K", nullptr), "K", nullptr, nullptr, Languages::PjlMode_Always},
        {"PjlForPs(null)", Languages::PjlForPs(nullptr), nullptr, nullptr, nullptr,
         Languages::PjlMode_PostScriptJobsOnly},
    };
    for (const NamedConstructorCase& c : cases) {
        SCOPED_TRACE(c.call);
        // EXPECT_STREQ accepts null on both sides and treats null and "" as different, so a
        // missing code cannot pass for an empty one.
        EXPECT_STREQ(c.languages.ppdCode, c.ppd);
        EXPECT_STREQ(c.languages.psCode, c.ps);
        EXPECT_EQ(c.languages.otherCode, nullptr);
        EXPECT_STREQ(c.languages.pjlCode, c.pjl);
        EXPECT_EQ(c.languages.pjlMode, c.mode);
    }
}

// The constructor takes the PJL code last, after other, while the selectors number PJL as 2 and
// other as 3. Code that treated a selector as a field position would swap those two.
TEST(DefinitionRecords, FieldOrderDiffersFromSelectorOrder)
{
    constexpr Languages all("ppd", "ps", "other", "pjl", Languages::PjlMode_OtherJobsOnly);
    EXPECT_STREQ(all.ppdCode, "ppd");
    EXPECT_STREQ(all.psCode, "ps");
    EXPECT_STREQ(all.otherCode, "other");
    EXPECT_STREQ(all.pjlCode, "pjl");
    EXPECT_EQ(all.pjlMode, Languages::PjlMode_OtherJobsOnly);

    // Values outside 0 to 3, such as -1, 4 and 1000, must fall back to the PPD code.
    const struct {
        std::int32_t selector;
        const char* code;
    } cases[] = {{0, "ppd"}, {1, "ps"}, {2, "pjl"}, {3, "other"}, {4, "ppd"}, {-1, "ppd"}, {1000, "ppd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        EXPECT_STREQ(all.GetPdlCode(static_cast<Languages::PdlLanguage_e>(c.selector)), c.code);
    }
}

// The search follows the field order ppd, ps, other, pjl and not the selector order, so "other" is
// found before "pjl".
TEST(DefinitionRecords, FirstAvailableCodeTreatsOnlyNullAsMissing)
{
    EXPECT_EQ(Languages::NoLanguage().GetFirstAvailablePdlCode(), nullptr);
    EXPECT_STREQ(Languages("ppd", "ps", "other", "pjl", Languages::PjlMode_None).GetFirstAvailablePdlCode(), "ppd");
    EXPECT_STREQ(Languages(nullptr, "ps", "other", "pjl", Languages::PjlMode_None).GetFirstAvailablePdlCode(), "ps");
    EXPECT_STREQ(Languages(nullptr, nullptr, "other", "pjl", Languages::PjlMode_None).GetFirstAvailablePdlCode(),
                 "other");
    EXPECT_STREQ(Languages::Pjl("pjl").GetFirstAvailablePdlCode(), "pjl");

    // An empty PJL value is a code: it comes back as the same empty text, not null.
    const char* const empty = "";
    // EXPECT_EQ on two char pointers compares addresses, so this requires the very pointer that
    // was passed in.
    EXPECT_EQ(Languages::Pjl(empty).GetFirstAvailablePdlCode(), empty);
    // An empty PPD code ends the search, although a non-empty PostScript code follows it.
    EXPECT_EQ(Languages("", "ps", nullptr, nullptr, Languages::PjlMode_None).GetFirstAvailablePdlCode()[0], '\0');
}

// One constructor argument fills the factors of all four languages. A given 0 becomes 1, which
// leaves no zero factor for later arithmetic.
TEST(DefinitionRecords, FactorsAreOneValueForEveryLanguageAndZeroMeansOne)
{
    const struct {
        unsigned int given;
        unsigned int expected;
    } cases[] = {{0, 1}, {1, 1}, {10, 10}, {1000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        const PdPdlFactors factors(c.given);
        EXPECT_EQ(factors.ppd, c.expected);
        EXPECT_EQ(factors.ps, c.expected);
        EXPECT_EQ(factors.other, c.expected);
        EXPECT_EQ(factors.pjl, c.expected);
    }
}

// Compares one group field by field. Failures are reported at lines inside this helper, so the
// table tests set SCOPED_TRACE first to show which row was being checked.
void ExpectGroup(const PdRangeOptions::Group& group, PdTextId_t unit, std::uint64_t step, std::uint64_t minDecimals,
                 std::uint64_t maxDecimals)
{
    EXPECT_EQ(group.unitTextId, unit);
    EXPECT_EQ(group.stepValue, step);
    EXPECT_EQ(group.minDecimals, minDecimals);
    EXPECT_EQ(group.maxDecimals, maxDecimals);
}

// NoUi leaves both groups at their neutral values: no unit text, step 1 and no decimals. Counting
// fills only the first group, and Measuring fills both.
TEST(DefinitionRecords, RangeOptionsFillTheirGroups)
{
    const PdRangeOptions noUi = PdRangeOptions::NoUi();
    EXPECT_EQ(noUi.type, PdRangeOptions::RangeType_NoUi);
    ExpectGroup(noUi.first, sc_noTextId, 1, 0, 0);
    ExpectGroup(noUi.inch, sc_noTextId, 1, 0, 0);

    const PdRangeOptions counting = PdRangeOptions::Counting(1835, 1, 0, 0);
    EXPECT_EQ(counting.type, PdRangeOptions::RangeType_Counting);
    ExpectGroup(counting.first, 1835, 1, 0, 0);
    ExpectGroup(counting.inch, sc_noTextId, 1, 0, 0);

    const PdRangeOptions measuring = PdRangeOptions::Measuring(96, 10, 1, 1, 97, 100, 2, 3);
    EXPECT_EQ(measuring.type, PdRangeOptions::RangeType_Measuring);
    ExpectGroup(measuring.first, 96, 10, 1, 1);
    ExpectGroup(measuring.inch, 97, 100, 2, 3);

    // Eight different numbers, so that two swapped constructor arguments would show up.
    const PdRangeOptions direct(PdRangeOptions::RangeType_Counting, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(direct.type, PdRangeOptions::RangeType_Counting);
    ExpectGroup(direct.first, 1, 2, 3, 4);
    ExpectGroup(direct.inch, 5, 6, 7, 8);
}

TEST(DefinitionRecords, EnumFeatureHas28SlotsAndAnEmptyOneHasNoText)
{
    // Changing either capacity has to be deliberate: the tests here walk all slots up to these
    // limits, and the build stops if one of them changes.
    static_assert(std::extent<decltype(PdEnumFeature::options)>::value == 28, "28 choice slots");
    static_assert(PdRangeFeature<int>::sc_maxPpdValues == 59, "59 PPD values");

    // The constexpr objects also prove that PdMakeEnumFeature works at compile time. An empty
    // choice list gives count 0 and a slot 0 with sc_noTextId.
    constexpr PdEnumFeature none = PdMakeEnumFeature(Languages::Ppd("X"), 5, 0, {});
    EXPECT_EQ(none.optionCount, 0u);
    EXPECT_EQ(none.defaultIndex, 0u);
    EXPECT_EQ(none.options[0].textId, sc_noTextId);
    EXPECT_EQ(none.options[0].name, nullptr);

    constexpr PdEnumFeature two =
        PdMakeEnumFeature(Languages::Ppd("X"), 5, 1, {{7, "On", Languages::Pjl("ON")}, {8, "Off", {}}});
    EXPECT_EQ(two.optionCount, 2u);
    EXPECT_STREQ(two.options[0].name, "On");
    EXPECT_EQ(two.options[0].languages.pjlMode, Languages::PjlMode_Always);
    // Slots 2 to 27 must stay empty, with text id 0 where an empty feature's slot 0 has
    // sc_noTextId.
    for (unsigned int slot = 2; slot < PdEnumFeature::sc_maxOptions; ++slot) {
        EXPECT_EQ(two.options[slot].name, nullptr);
        EXPECT_EQ(two.options[slot].textId, 0u);
        EXPECT_EQ(two.options[slot].languages.pjlMode, Languages::PjlMode_None);
    }
}

// ---------------------------------------------------------------------------------------------
// The numeric and text tables, expanded here into rows that every check walks

// What a row says about its storage: for a record member the member's own type or buffer, for
// the others nothing beyond the definition.
#define PD_TEST_LOOKUP_Record(Name) &Dt##Name::GetFeatureData
// App and None rows have no trait to call. The null function pointer tells the row builders to
// store null for both lookups.
#define PD_TEST_LOOKUP_App(Name) nullptr
#define PD_TEST_LOOKUP_None(Name) nullptr
// Names the type of the record member that holds the value. There is no App variant, so a numeric
// row marked App would not compile.
#define PD_TEST_STORED_AS_Record(Name, T) Dt##Name::CoreData_t
// Without a member the definition's own type stands in, so the later check that the limits fit
// their storage cannot fail for these rows.
#define PD_TEST_STORED_AS_None(Name, T) T
// Expands to two arguments, the member's element count and whether it is a byte array, in the
// order of the last two parameters of MakeTextRow.
#define PD_TEST_BUFFER_Record(Name) Dt##Name::sc_count, Dt##Name::sc_storageKind == PdStorageKind_e::Bytes
#define PD_TEST_BUFFER_App(Name) 0, false
#define PD_TEST_BUFFER_None(Name) 0, false

// One row shape for signed and unsigned definitions. The limits are widened to long long, which
// holds both -2500000 and 4294967295 without changing them.
struct RangeRow {
    const char* name;
    // A std::string and not a char pointer, so that == in the tests compares the text and not the
    // address.
    std::string where;
    bool isSigned;
    // Untyped because PdRangeFeature<int> and PdRangeFeature<unsigned int> are different types. It
    // is used only for its address.
    const void* definition;
    const void* lookedUp;  // the trait's answer, null without a trait
    // Result of a second call, which reveals a trait that hands out a different object each time.
    const void* lookedUpAgain;
    const PdPdlLanguages* languages;
    PdTextId_t labelTextId;
    const PdPdlFactors* factors;
    std::uint32_t unitValue;
    long long minimum;
    long long maximum;
    long long defaultValue;
    bool defaultWithinLimits;  // compared in the definition's own type
    // Limits of the type that stores the value, which can be narrower than the definition's own
    // type.
    long long storedMinimum;
    long long storedMaximum;
    // Points at the definition's own value array, so indices up to sc_maxPpdValues - 1 can be read
    // through it.
    const char* const* ppdValues;
    const PdRangeOptions* rangeOptions;
};

// Turns one definition into a row. Stored appears in no parameter and cannot be deduced, so the
// macro below names both types. The braces follow the field order of RangeRow, and a new field has
// to be added at the same position in both.
template <class T, class Stored>
RangeRow MakeRangeRow(const char* name, const char* where, const PdRangeFeature<T>& definition,
                      const PdRangeFeature<T>& (*lookup)())
{
    return {name,
            where,
            std::is_signed<T>::value,
            &definition,
            lookup ? &lookup() : nullptr,
            lookup ? &lookup() : nullptr,
            &definition.languages,
            definition.labelTextId,
            &definition.factors,
            definition.unitValue,
            definition.minimum,
            definition.maximum,
            definition.defaultValue,
            definition.minimum <= definition.defaultValue && definition.defaultValue <= definition.maximum,
            std::numeric_limits<Stored>::min(),
            static_cast<long long>(std::numeric_limits<Stored>::max()),
            definition.ppdValues,
            &definition.rangeOptions};
}

// Text definitions share one type, so these rows can keep typed pointers and read the codes and
// default through definition.
struct TextRow {
    const char* name;
    std::string where;
    const PdStringFeature* definition;
    const PdStringFeature* lookedUp;
    const PdStringFeature* lookedUpAgain;
    unsigned long bufferSize;  // 0 outside the record
    bool isByteArray;
};

// Like MakeRangeRow, calls the trait twice if there is one and stores null otherwise. The last two
// arguments come from a single PD_TEST_BUFFER_ macro.
TextRow MakeTextRow(const char* name, const char* where, const PdStringFeature& definition,
                    const PdStringFeature& (*lookup)(), unsigned long bufferSize, bool isByteArray)
{
    return {name,
            where,
            &definition,
            lookup ? &lookup() : nullptr,
            lookup ? &lookup() : nullptr,
            bufferSize,
            isByteArray};
}

// Uses only Where, Name and T. The other columns are left to the definition, so the tests see the
// values that were really built.
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    MakeRangeRow<T, PD_TEST_STORED_AS_##Where(Name, T)>(#Name, #Where, gc_df##Name, PD_TEST_LOOKUP_##Where(Name)),
const RangeRow sc_rangeRows[] = {
#include "core/definitions/tables/range_features.def"
};
#undef PD_RANGE_FEATURE

#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default) \
    MakeTextRow(#Name, #Where, gc_df##Name, PD_TEST_LOOKUP_##Where(Name), PD_TEST_BUFFER_##Where(Name)),
const TextRow sc_textRows[] = {
#include "core/definitions/tables/text_features.def"
};
#undef PD_STRING_FEATURE

// The record's own feature list, by kind.
struct RecordKindCounts {
    unsigned int range = 0;
    // Also included in range: an S32 feature is counted in both.
    unsigned int signedRange = 0;
    unsigned int text = 0;
    unsigned int bytes = 0;
};

// Turns the kind of each record feature into text and counts it. R16, R32 and S32 are numeric, T
// is text and B is bytes; other kinds are ignored, so a new numeric or text kind must be added
// here.
RecordKindCounts CountRecordKinds()
{
    RecordKindCounts counts;
    const char* const kinds[] = {
#define PD_FEATURE(Name, Kind, N) #Kind,
#include "core/record/features.def"
#undef PD_FEATURE
    };
    for (const char* kind : kinds) {
        const std::string k = kind;
        counts.range += (k == "R16" || k == "R32" || k == "S32") ? 1 : 0;
        counts.signedRange += k == "S32" ? 1 : 0;
        counts.text += k == "T" ? 1 : 0;
        counts.bytes += k == "B" ? 1 : 0;
    }
    return counts;
}

// Selects from the numeric table when range is true, otherwise from the text table. The set drops
// repeated names, so a duplicate row makes its size fall short of the record's count.
std::set<std::string> NamesWhere(const std::string& where, bool range)
{
    std::set<std::string> names;
    if (range) {
        for (const RangeRow& row : sc_rangeRows)
            if (row.where == where)
                names.insert(row.name);
    } else {
        for (const TextRow& row : sc_textRows)
            if (row.where == where)
                names.insert(row.name);
    }
    return names;
}

// An unknown name is recorded as a failure, and the first row is returned because a reference must
// refer to something. Expectations that follow in the same case may then fail as well.
const RangeRow& FindRangeRow(const char* name)
{
    for (const RangeRow& row : sc_rangeRows)
        if (std::strcmp(row.name, name) == 0)
            return row;
    ADD_FAILURE() << name << " is not in the numeric table";
    return sc_rangeRows[0];
}

// ---------------------------------------------------------------------------------------------
// Numeric definitions

TEST(RangeDefinitions, TableHoldsEveryNumericFeatureOnce)
{
    // The 84 rows are 69 unsigned and 15 signed. Three of them are marked None, which leaves 81
    // for members of the record.
    EXPECT_EQ(std::size(sc_rangeRows), 84u);
    unsigned int signedRows = 0;
    for (const RangeRow& row : sc_rangeRows)
        signedRows += row.isSigned ? 1 : 0;
    EXPECT_EQ(signedRows, 15u);
    EXPECT_EQ(std::size(sc_rangeRows) - signedRows, 69u);

    // Each record row has a trait (or the build fails); equal counts make it one row per member.
    const RecordKindCounts record = CountRecordKinds();
    EXPECT_EQ(NamesWhere("Record", true).size(), record.range);
    unsigned int signedRecordRows = 0;
    for (const RangeRow& row : sc_rangeRows)
        signedRecordRows += (row.isSigned && row.where == "Record") ? 1 : 0;
    // Compared separately from the total, because a row with the wrong sign would leave the total
    // unchanged.
    EXPECT_EQ(signedRecordRows, record.signedRange);
    EXPECT_EQ(NamesWhere("None", true),
              (std::set<std::string>{"PPSMultipleInsertions", "TPPSCurrentPage", "TPPSInsertions"}));
}

TEST(RangeDefinitions, EveryRowKeepsTheInvariants)
{
    const std::set<unsigned int> factorValues = {1, 10, 100, 1000};
    const std::set<std::uint32_t> unitValues = {1, 10, 10000};
    for (const RangeRow& row : sc_rangeRows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.minimum <= row.maximum);
        // Computed in the definition's own type when the row was built, before the values were
        // widened to long long.
        EXPECT_TRUE(row.defaultWithinLimits);
        // Every valid value fits the member that stores it.
        EXPECT_GE(row.minimum, row.storedMinimum);
        EXPECT_LE(row.maximum, row.storedMaximum);

        EXPECT_EQ(row.languages->psCode, nullptr);
        EXPECT_EQ(row.languages->otherCode, nullptr);
        // Only one direction is required: a code needs a mode, but a mode may stand without a
        // code. NumCopies has the mode Always and a null PJL code.
        if (row.languages->pjlCode != nullptr) {
            EXPECT_NE(row.languages->pjlMode, PdPdlLanguages::PjlMode_None);
        }

        EXPECT_EQ(factorValues.count(row.factors->ppd), 1u);
        EXPECT_EQ(row.factors->ps, row.factors->ppd);
        EXPECT_EQ(row.factors->other, row.factors->ppd);
        EXPECT_EQ(row.factors->pjl, row.factors->ppd);
        EXPECT_EQ(unitValues.count(row.unitValue), 1u);

        const PdRangeOptions& options = *row.rangeOptions;
        EXPECT_LE(options.first.minDecimals, options.first.maxDecimals);
        EXPECT_LE(options.inch.minDecimals, options.inch.maxDecimals);
        // Only Measuring uses the inch group; for the other types it has to keep its neutral
        // values. NoUi must also leave the first group neutral.
        if (options.type != PdRangeOptions::RangeType_Measuring)
            ExpectGroup(options.inch, sc_noTextId, 1, 0, 0);
        if (options.type == PdRangeOptions::RangeType_NoUi)
            ExpectGroup(options.first, sc_noTextId, 1, 0, 0);

        // A PPD value list goes with a PPD keyword, ascends, stays within the limits and ends at
        // its first null.
        const bool hasPpdValues = row.ppdValues[0] != nullptr;
        // Holds in both directions: a keyword without a value list fails, and so does a list
        // without a keyword.
        EXPECT_EQ(hasPpdValues, row.languages->ppdCode != nullptr);
        // One below the minimum, so the first value may equal the minimum. NumLines starts with
        // previous at 0 and accepts "1". In long long an unsigned minimum of 0 gives -1 and does
        // not wrap round.
        long long previous = row.minimum - 1;
        // Remembers the first null. The loop still visits all 59 slots, so a value after a gap is
        // reported.
        bool ended = false;
        for (unsigned int i = 0; i < PdRangeFeature<int>::sc_maxPpdValues; ++i) {
            const char* value = row.ppdValues[i];
            if (value == nullptr) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "value " << i << " after the end";
            char* end = nullptr;
            const long long number = std::strtoll(value, &end, 10);
            // Converting back to text rejects forms that parse but are not plain numbers: "07"
            // parses to 7 and comes back as "7". The next check rejects trailing characters.
            EXPECT_EQ(std::to_string(number), value);
            EXPECT_EQ(*end, '\0');
            // Strictly greater, so a repeated value fails as well as one out of order.
            EXPECT_GT(number, previous);
            EXPECT_LE(number, row.maximum);
            previous = number;
        }
    }
}

// Compares chosen rows with values written out by hand. The invariants would still hold if two
// plausible columns were swapped or a limit were mistyped; these cases would not.
TEST(RangeDefinitions, RowsHoldEveryColumn)
{
    struct Expected {
        const char* name;
        const char* ppd;
        const char* pjl;
        PdPdlLanguages::PjlMode_e mode;
        // Signed, so that -1 can be written in the table; it is cast to PdTextId_t when compared.
        long long label;
        unsigned int factor;
        std::uint32_t unit;
        long long minimum;
        long long maximum;
        long long defaultValue;
        PdRangeOptions options;
    };
    // The selection mixes NoUi, Counting and Measuring, signed and unsigned limits, rows with and
    // without codes, and the largest unsigned maximum.
    const Expected cases[] = {
        {"CustomPageSizeWidth", nullptr, nullptr, PdPdlLanguages::PjlMode_None, -1, 1000, 10000, 0, 600000000, 0,
         PdRangeOptions::NoUi()},
        {"NumCopies", nullptr, nullptr, PdPdlLanguages::PjlMode_Always, 1775, 1, 1, 1, 9999, 1,
         PdRangeOptions::Counting(1835, 1, 0, 0)},
        {"HorizontalOverlap", nullptr, "OVERLAPWIDTH", PdPdlLanguages::PjlMode_Always, 1850, 10, 10000, 0, 900000, 0,
         PdRangeOptions::Measuring(1852, 10, 1, 1, 1854, 100, 2, 2)},
        {"SlitMargin", nullptr, nullptr, PdPdlLanguages::PjlMode_None, 95, 10, 10000, -10000, 10000, 0,
         PdRangeOptions::Measuring(96, 10, 1, 1, 97, 100, 2, 2)},
        {"Gutter", nullptr, nullptr, PdPdlLanguages::PjlMode_None, 696, 100, 10000, -2500000, 2500000, 0,
         PdRangeOptions::Measuring(1041, 100, 2, 2, 1042, 100, 2, 2)},
        {"Zoom", nullptr, "SCALE", PdPdlLanguages::PjlMode_Always, 730, 1, 1, 1, 1000, 100,
         PdRangeOptions::Counting(729, 1, 0, 0)},
        {"OffsetPagesCount", nullptr, nullptr, PdPdlLanguages::PjlMode_None, 741, 1, 1, 1, 65535, 1,
         PdRangeOptions::Counting(741, 1, 0, 0)},
        {"TPPSCurrentPage", nullptr, nullptr, PdPdlLanguages::PjlMode_None, 973, 1, 1, 1, 65535, 1,
         PdRangeOptions::NoUi()},
        {"TrimLineWidth", nullptr, nullptr, PdPdlLanguages::PjlMode_None, 1819, 10, 10, 1, 5, 1,
         PdRangeOptions::Counting(1820, 10, 1, 1)},
        {"JobFormPageCount", nullptr, nullptr, PdPdlLanguages::PjlMode_None, -1, 1, 1, 0, 4294967295, 0,
         PdRangeOptions::NoUi()},
        {"FormRepeatToPage", nullptr, "TALMOOVERLAYPAGEREPEAT", PdPdlLanguages::PjlMode_PostScriptJobsOnly, -1, 1, 1,
         1, 9999, 1, PdRangeOptions::Counting(-1, 1, 0, 0)},
        {"PageNumberingStartPage", nullptr, nullptr, PdPdlLanguages::PjlMode_None, 807, 1, 1, 1, 99999, 1,
         PdRangeOptions::Counting(-1, 1, 0, 0)},
        {"TabImageShiftRange", nullptr, nullptr, PdPdlLanguages::PjlMode_None, -1, 10, 10000, 100000, 150000, 125000,
         PdRangeOptions::Measuring(698, 10, 1, 1, 714, 10, 2, 2)},
        {"Tab1FontSize", nullptr, nullptr, PdPdlLanguages::PjlMode_None, -1, 1, 10, 40, 720, 120,
         PdRangeOptions::Counting(862, 5, 1, 1)},
        {"NumLines", "QXCbJobInfoLines", nullptr, PdPdlLanguages::PjlMode_None, 1261, 1, 1, 1, 5, 3,
         PdRangeOptions::Counting(1262, 1, 0, 0)},
        {"JobCharSize", "QXCbJobCharSize", nullptr, PdPdlLanguages::PjlMode_None, 1235, 1, 1, 4, 36, 7,
         PdRangeOptions::Counting(864, 1, 0, 0)},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.name);
        const RangeRow& row = FindRangeRow(e.name);
        EXPECT_STREQ(row.languages->ppdCode, e.ppd);
        EXPECT_STREQ(row.languages->pjlCode, e.pjl);
        EXPECT_EQ(row.languages->pjlMode, e.mode);
        EXPECT_EQ(row.labelTextId, static_cast<PdTextId_t>(e.label));
        EXPECT_EQ(row.factors->ppd, e.factor);
        EXPECT_EQ(row.unitValue, e.unit);
        EXPECT_EQ(row.minimum, e.minimum);
        EXPECT_EQ(row.maximum, e.maximum);
        EXPECT_EQ(row.defaultValue, e.defaultValue);
        // ExpectGroup does not look at the type, so it is compared here.
        EXPECT_EQ(row.rangeOptions->type, e.options.type);
        ExpectGroup(row.rangeOptions->first, e.options.first.unitTextId, e.options.first.stepValue,
                    e.options.first.minDecimals, e.options.first.maxDecimals);
        ExpectGroup(row.rangeOptions->inch, e.options.inch.unitTextId, e.options.inch.stepValue,
                    e.options.inch.minDecimals, e.options.inch.maxDecimals);
    }
}

// The template argument decides how the limits are read. As a 32-bit unsigned number -10000
// becomes 4294957296, and no value could lie between that and 10000.
TEST(RangeDefinitions, SignednessFollowsTheValues)
{
    // Read unsigned, -10000 would lie far above the maximum.
    static_assert(std::is_same<DtSlitMargin::Definition_t, PdRangeFeature<int>>::value, "signed");
    EXPECT_EQ(DtSlitMargin::GetFeatureData().minimum, -10000);
    EXPECT_EQ(DtSlitMargin::GetFeatureData().maximum, 10000);

    static_assert(std::is_same<DtJobFormPageCount::Definition_t, PdRangeFeature<unsigned int>>::value, "unsigned");
    // The largest 32-bit unsigned value, which does not fit in an int, so these three definitions
    // have to stay unsigned.
    EXPECT_EQ(gc_dfJobFormPageCount.maximum, 4294967295u);
    EXPECT_EQ(gc_dfPrependPageCount.maximum, 4294967295u);
    EXPECT_EQ(gc_dfAppendPageCount.maximum, 4294967295u);
}

// Checks the lists against their limits: NumLines runs from 1 to 5, and JobCharSize from 4 to 36,
// which is 33 values at indices 0 to 32.
TEST(RangeDefinitions, OnlyTwoFeaturesListPpdValues)
{
    std::set<std::string> withValues;
    for (const RangeRow& row : sc_rangeRows)
        if (row.ppdValues[0] != nullptr)
            withValues.insert(row.name);
    EXPECT_EQ(withValues, (std::set<std::string>{"NumLines", "JobCharSize"}));

    const char* const* numLines = gc_dfNumLines.ppdValues;
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(numLines[i], std::to_string(i + 1).c_str());
    // The null after the last value ends the list, and readers depend on it because no length is
    // stored with the row.
    EXPECT_EQ(numLines[5], nullptr);

    const char* const* charSize = gc_dfJobCharSize.ppdValues;
    for (int i = 0; i < 33; ++i)
        EXPECT_STREQ(charSize[i], std::to_string(i + 4).c_str());
    EXPECT_EQ(charSize[33], nullptr);
}

// ---------------------------------------------------------------------------------------------
// Text definitions

TEST(TextDefinitions, TableHoldsEveryTextFeatureOnce)
{
    // Six App names and two None names leave 48 rows for the record, where text and byte members
    // together must give the same count.
    EXPECT_EQ(std::size(sc_textRows), 56u);
    const RecordKindCounts record = CountRecordKinds();
    EXPECT_EQ(NamesWhere("Record", false).size(), record.text + record.bytes);
    unsigned int byteArrays = 0;
    for (const TextRow& row : sc_textRows)
        byteArrays += row.isByteArray ? 1 : 0;
    // Byte arrays are described by text definitions too; this flag is the only sign of them in the
    // rows.
    EXPECT_EQ(byteArrays, 4u);
    EXPECT_EQ(NamesWhere("None", false), (std::set<std::string>{"TPPSTabText", "PageSpecificTabs"}));
    EXPECT_EQ(NamesWhere("App", false),
              (std::set<std::string>{"ManualPrinterIp", "SnmpV12ReadCommunityName", "SnmpV3ReadUserAuthPw",
                                     "SnmpV3ReadUserPrivPw", "SnmpV3ContextName", "SnmpV3ReadUserName"}));
}

TEST(TextDefinitions, EveryRowKeepsTheInvariants)
{
    for (const TextRow& row : sc_textRows) {
        SCOPED_TRACE(row.name);
        const PdPdlLanguages& codes = row.definition->languages;
        EXPECT_EQ(codes.ppdCode, nullptr);
        EXPECT_EQ(codes.psCode, nullptr);
        EXPECT_EQ(codes.otherCode, nullptr);
        // Stricter than the numeric rule: a text feature has a PJL mode exactly when it has a PJL
        // code.
        EXPECT_EQ(codes.pjlCode != nullptr, codes.pjlMode != PdPdlLanguages::PjlMode_None);
        // A shipped default fits its member with room for the terminator; a default set by the
        // build may be longer and is cut when the default record is built.
        const bool setByBuild =
            row.definition == &gc_dfAccountTrackPassword || row.definition == &gc_dfWaitModePassword;
        // Rows outside the record have buffer size 0 and no member to fill, and a null default has
        // no length to measure.
        if (row.bufferSize != 0 && row.definition->defaultText != nullptr &&
            (PD_SHIPPED_DEFINITION_DEFAULTS || !setByBuild)) {
            // Strictly less, because strlen does not count the terminator: a buffer of 8 takes at
            // most 7 characters.
            EXPECT_LT(std::strlen(row.definition->defaultText), row.bufferSize);
        }
    }
}

TEST(TextDefinitions, DefaultsAreNullExceptTheNamedOnes)
{
    const struct {
        const PdStringFeature& definition;
        const char* text;
    } named[] = {
        {gc_dfAccountTrackDepartmentName, "NoName"},
        {gc_dfOutputMethodFolderName, "NoName"},
        {gc_dfWaitModeSecurePrintId, "NoName"},
        {gc_dfTab1FontName, "ArialMT"},
        {gc_dfTab2FontName, "ArialMT"},
        {gc_dfSnmpV3ReadUserName, "initial"},
        {gc_dfSnmpV3ContextName, ""},  // present but empty
    };
    for (const auto& n : named) {
        // Fatal, so that the text is compared only when there is one. For the empty default this
        // is what separates "" from null.
        ASSERT_NE(n.definition.defaultText, nullptr);
        EXPECT_STREQ(n.definition.defaultText, n.text);
    }

    // The current-user marker is one raw byte.
    const char* marker = DtUserAuthenticationUserName::GetFeatureData().defaultText;
    ASSERT_NE(marker, nullptr);
    // Plain char may be signed, in which case the byte 0xFF would read as -1 and not match; the
    // cast makes the comparison the same on every platform.
    EXPECT_EQ(static_cast<unsigned char>(marker[0]), 0xFFu);
    EXPECT_EQ(marker[1], '\0');

    // Lists the definitions whose default may be non-null, identified by address. The build
    // settings are included because their values depend on the build, so this test does not judge
    // them.
    const std::set<const PdStringFeature*> withDefault = {
        &gc_dfAccountTrackDepartmentName, &gc_dfOutputMethodFolderName, &gc_dfWaitModeSecurePrintId,
        &gc_dfTab1FontName,               &gc_dfTab2FontName,           &gc_dfSnmpV3ReadUserName,
        &gc_dfSnmpV3ContextName,          &gc_dfUserAuthenticationUserName,
        // build settings
        &gc_dfAccountTrackPassword, &gc_dfWaitModePassword, &gc_dfSnmpV3ReadUserAuthPw, &gc_dfSnmpV3ReadUserPrivPw,
        &gc_dfSnmpV12ReadCommunityName};
    // A newly added text feature is expected to have a null default unless its definition is
    // entered in the set above.
    for (const TextRow& row : sc_textRows) {
        SCOPED_TRACE(row.name);
        if (withDefault.count(row.definition) == 0) {
            EXPECT_EQ(row.definition->defaultText, nullptr);
        }
    }
}

TEST(TextDefinitions, SecretDefaultsShipEmpty)
{
    // GTEST_SKIP returns from the test, so nothing below runs in a build that supplies its own
    // values.
    if (!PD_SHIPPED_DEFINITION_DEFAULTS)
        GTEST_SKIP() << "built with its own defaults";
    const PdStringFeature* secrets[] = {&gc_dfAccountTrackPassword, &gc_dfWaitModePassword,
                                        &gc_dfSnmpV3ReadUserAuthPw, &gc_dfSnmpV3ReadUserPrivPw};
    for (const PdStringFeature* secret : secrets) {
        const char* text = secret->defaultText;
        // Null and empty both count as no value, and null is tested first because the second test
        // reads the first character.
        EXPECT_TRUE(text == nullptr || text[0] == '\0');
    }
    EXPECT_STREQ(gc_dfSnmpV12ReadCommunityName.defaultText, "public");
}

TEST(TextDefinitions, PjlCodesAndModes)
{
    // Counts the rows that share one PJL name. The code is tested for null before strcmp, since
    // many text features need not have one.
    unsigned int mediaColourNames = 0;
    for (const TextRow& row : sc_textRows) {
        const PdPdlLanguages& codes = row.definition->languages;
        if (codes.pjlCode != nullptr && std::strcmp(codes.pjlCode, "MEDIACOLORNAME") == 0) {
            ++mediaColourNames;
            EXPECT_EQ(codes.pjlMode, PdPdlLanguages::PjlMode_Always) << row.name;
        }
    }
    EXPECT_EQ(mediaColourNames, 14u);

    // Picks one or more features for each restricted mode. A value sent with the wrong mode would
    // reach the wrong kind of job.
    EXPECT_STREQ(gc_dfPdfVt2FilePath.languages.pjlCode, "EXTFILESEARCHDIR");
    EXPECT_EQ(gc_dfPdfVt2FilePath.languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
    EXPECT_STREQ(gc_dfPdfPassword.languages.pjlCode, "PDFPASSWD");
    EXPECT_EQ(gc_dfPdfPassword.languages.pjlMode, PdPdlLanguages::PjlMode_OtherJobsOnly);
    EXPECT_STREQ(gc_dfPageSpecificForms.languages.pjlCode, "TALMOOVERLAYPAGE");
    EXPECT_EQ(gc_dfPageSpecificForms.languages.pjlMode, PdPdlLanguages::PjlMode_PostScriptJobsOnly);
    EXPECT_STREQ(gc_dfAccountTrackPassword.languages.pjlCode, "OVSECTIONKEY2");
    EXPECT_EQ(gc_dfAccountTrackPassword.labelTextId, 825u);
    EXPECT_EQ(gc_dfTPPSTabText.labelTextId, 849u);
    EXPECT_EQ(gc_dfPageSpecificTabs.labelTextId, sc_noTextId);
}

// ---------------------------------------------------------------------------------------------
// Trait lookup

TEST(FeatureDataLookup, TraitsReturnTheirOwnDefinitionEveryTime)
{
    for (const RangeRow& row : sc_rangeRows) {
        SCOPED_TRACE(row.name);
        // Compares addresses from two separate calls. Rows without a trait must hold null, which
        // shows that the macros chose the right variant for them.
        if (row.where == "Record") {
            EXPECT_EQ(row.lookedUp, row.definition);
            EXPECT_EQ(row.lookedUpAgain, row.definition);
        } else {
            EXPECT_EQ(row.lookedUp, nullptr);
        }
    }
    for (const TextRow& row : sc_textRows) {
        SCOPED_TRACE(row.name);
        if (row.where == "Record") {
            EXPECT_EQ(row.lookedUp, row.definition);
            EXPECT_EQ(row.lookedUpAgain, row.definition);
        } else {
            EXPECT_EQ(row.lookedUp, nullptr);
        }
    }
}

// The storage of a member decides which definition type its trait names. Byte arrays are described
// as text, while RGBSourceProfile and TargetSettings use a choice list. A mismatch stops the
// build.
TEST(FeatureDataLookup, DefinitionKindFollowsTheStorage)
{
    static_assert(std::is_same<DtZoom::Definition_t, PdRangeFeature<unsigned int>>::value, "16-bit range");
    static_assert(std::is_same<DtChapterPages::Definition_t, PdStringFeature>::value, "byte array");
    static_assert(std::is_same<DtRelayServerSettings::Definition_t, PdStringFeature>::value, "byte array");
    static_assert(std::is_same<DtRGBSourceProfile::Definition_t, PdEnumFeature>::value, "profile name");
    static_assert(std::is_same<DtTargetSettings::Definition_t, PdEnumFeature>::value, "target settings name");
    EXPECT_EQ(&DtPageSpecificTrays::GetFeatureData(), &gc_dfPageSpecificTrays);
    EXPECT_EQ(&DtZoom::GetFeatureData(), &gc_dfZoom);
}

}  // namespace
