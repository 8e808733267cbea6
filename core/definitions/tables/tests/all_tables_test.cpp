// Reading the definition tables through all_tables.def: an includer defines only the row macros it
// needs, and every row of every table still reaches it. A table that undefined the includer's
// macro (or the shared default) at its end would silently drop the rows of the tables after it.
#include <cstddef>

#include <gtest/gtest.h>

namespace {

// The totals the per-table tests check, table by table: features with choices, features without
// choices, choices.
struct EnumTableTotals {
    const char* table;
    std::size_t features;
    std::size_t withoutChoices;
    std::size_t choices;
};

constexpr EnumTableTotals sc_enumTables[] = {
    {"installed options", 43, 0, 163},
    {"page layout", 20, 7, 101},
    {"finishing", 26, 0, 104},
    {"tray paper", 70, 39, 686},
    {"trimming, output tray, image quality", 32, 0, 349},
    {"header page, perfect binding, covers", 24, 35, 95},
    {"page-specific, copy protection, marks, forms", 30, 12, 146},
    {"stamps, authentication, output method, tabs", 42, 1, 182},
    {"colour mode and print information", 27, 0, 63},
    {"colour management", 34, 3, 83},
    {"application settings", 14, 0, 36},
};
constexpr std::size_t sc_rangeRows = 84;
constexpr std::size_t sc_textRows = 56;

constexpr EnumTableTotals Sum()
{
    EnumTableTotals sum{"all", 0, 0, 0};
    for (const EnumTableTotals& table : sc_enumTables) {
        sum.features += table.features;
        sum.withoutChoices += table.withoutChoices;
        sum.choices += table.choices;
    }
    return sum;
}

// Each count reads the tables with exactly one row macro of its own.
constexpr std::size_t CountEnumFeatures()
{
    std::size_t rows = 0;
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) ++rows;
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_FEATURE
    return rows;
}

constexpr std::size_t CountEnumEnds()
{
    std::size_t rows = 0;
#define PD_ENUM_END(Name) ++rows;
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_END
    return rows;
}

constexpr std::size_t CountWithoutChoices()
{
    std::size_t rows = 0;
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) ++rows;
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES
    return rows;
}

constexpr std::size_t CountChoices()
{
    std::size_t rows = 0;
#define PD_CHOICE(Name, Choice, TextId, Codes) ++rows;
#include "core/definitions/tables/all_tables.def"
#undef PD_CHOICE
    return rows;
}

constexpr std::size_t CountRanges()
{
    std::size_t rows = 0;
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) ++rows;
#include "core/definitions/tables/all_tables.def"
#undef PD_RANGE_FEATURE
    return rows;
}

constexpr std::size_t CountTexts()
{
    std::size_t rows = 0;
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default) ++rows;
#include "core/definitions/tables/all_tables.def"
#undef PD_STRING_FEATURE
    return rows;
}

// The defaults the tables set for the macros an includer leaves out are gone after the include,
// and an includer's own macro is still there.
#define PD_CHOICE(Name, Choice, TextId, Codes)
#include "core/definitions/tables/all_tables.def"
#ifndef PD_CHOICE
#error "reading the tables undefined the includer's own row macro"
#endif
#undef PD_CHOICE
#if defined(PD_ENUM_FEATURE) || defined(PD_ENUM_END) || defined(PD_ENUM_FEATURE_WITHOUT_CHOICES) || \
    defined(PD_RANGE_FEATURE) || defined(PD_STRING_FEATURE)
#error "a default row macro of the tables outlived the include"
#endif

}  // namespace

TEST(DefinitionTableRows, EveryRowReachesAnIncluderOfAllTablesThatDefinesOneMacro)
{
    constexpr EnumTableTotals sum = Sum();
    EXPECT_EQ(CountEnumFeatures(), sum.features);
    EXPECT_EQ(CountEnumEnds(), sum.features);
    EXPECT_EQ(CountWithoutChoices(), sum.withoutChoices);
    EXPECT_EQ(CountChoices(), sum.choices);
    EXPECT_EQ(CountRanges(), sc_rangeRows);
    EXPECT_EQ(CountTexts(), sc_textRows);
}
