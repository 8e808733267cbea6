// Which target sizes each condition cannot produce, per table id and installed options.
#include "core/allowances/constraint_table_rows.h"
#include "core/allowances/option_selection.h"
#include "core/allowances/paper_size_constraint.h"
#include "core/definitions/page_size_table.h"
#include "core/record/table_walks.h"
#include "util/base/unit_scaling.h"

#include <cstddef>

namespace {

using Entry = PdPaperSizeConstraint;
using Test = PdOptionTest_e;

constexpr Entry Any(PdTargetPaperSize_e size) { return {size, PdFeedDir_Auto, 0, 0, 0, 0}; }
constexpr Entry Long(PdTargetPaperSize_e size) { return {size, PdFeedDir_LongEdge, 0, 0, 0, 0}; }
constexpr Entry Short(PdTargetPaperSize_e size) { return {size, PdFeedDir_ShortEdge, 0, 0, 0, 0}; }

#define A(size) Any(PdTargetPaperSize_##size)
#define L(size) Long(PdTargetPaperSize_##size)
#define S(size) Short(PdTargetPaperSize_##size)
// A custom entry that admits no custom size.
#define NO_CUSTOM {sc_customTargetPaperSize, PdFeedDir_Auto, 0, 0, 0, 0}
#define END {static_cast<PdTargetPaperSize_e>(0), PdFeedDir_Auto, 0, 0, 0, 0}

constexpr Entry sc_empty[] = {END};

constexpr Entry sc_id0[] = {A(A3), A(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                            A(SRA3), A(SRA4), A(Tabloid), A(TabloidExtra), A(13x19), A(9x11), A(Legal), A(8x13),
                            A(Letter), A(Statement), A(8K), A(16K), A(OVA4Tab1), A(OVA4Tab2), A(OVLetterTab), END};
constexpr Entry sc_id1[] = {A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id2[] = {A(A3), A(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                            A(SRA4), A(13x19), A(Tabloid), A(9x11), A(Legal), A(Letter), A(Statement), A(8x13), A(8K),
                            A(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id3[] = {L(A5), A(A6), A(B6), A(ISOB6), A(Postcard), S(Statement), A(OVLetterTab), A(OVA4Tab1),
                            A(OVA4Tab2), END};
constexpr Entry sc_id5[] = {A(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                            A(SRA4), A(13x19), A(Tabloid), A(9x11), A(Legal), A(Letter), A(Statement), A(8x13), A(8K),
                            A(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id6[] = {S(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), S(Statement), A(8x13), S(16K),
                            A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id8[] = {A(A6), A(B6), A(ISOB6), A(Postcard), S(Statement), END};
constexpr Entry sc_id10[] = {S(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), S(Statement), S(16K),
                             A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id11[] = {L(A4), A(A5), A(A6), A(B5), A(B6), A(ISOB5), A(ISOB6), A(Postcard), A(SRA3), L(SRA4),
                             A(13x19), A(9x11), L(Letter), A(Statement), A(8x13), A(16K), A(OVLetterTab), A(OVA4Tab1),
                             A(OVA4Tab2), END};
constexpr Entry sc_id12[] = {S(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), A(SRA3), L(SRA4), A(13x19),
                             S(Statement), A(8x13), S(16K), END};
constexpr Entry sc_id17a[] = {A(A3), L(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6),
                              A(Postcard), A(SRA3), A(SRA4), A(13x19), A(TabloidExtra), A(Tabloid), A(9x11), A(Legal),
                              L(Letter), A(Statement), A(8x13), A(8K), L(16K), A(OVLetterTab), A(OVA4Tab1),
                              A(OVA4Tab2), NO_CUSTOM, END};
constexpr Entry sc_id17b[] = {A(A3), L(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6),
                              A(Postcard), A(SRA3), A(SRA4), A(13x19), A(TabloidExtra), A(Tabloid), A(9x11), A(Legal),
                              L(Letter), A(Statement), A(8x13), A(8K), A(16K), A(OVLetterTab), A(OVA4Tab1),
                              A(OVA4Tab2), NO_CUSTOM, END};
constexpr Entry sc_id18a[] = {L(A4), A(A5), A(A6), L(B5), A(B6), A(ISOB5), A(ISOB6), A(Postcard), L(SRA4), A(13x19),
                              A(9x11), L(Letter), A(Statement), L(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id18b[] = {L(A4), A(A5), A(A6), L(B5), A(B6), L(ISOB5), A(ISOB6), A(Postcard), L(SRA4), A(9x11),
                              L(Letter), A(Statement), L(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id20[] = {A(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                             A(SRA3), A(SRA4), A(13x19), A(9x11), A(TabloidExtra), A(Legal), A(Letter), A(8x13), A(8K),
                             A(16K), A(Statement), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id21[] = {A(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                             A(SRA4), A(9x11), A(Legal), A(Letter), A(Statement), A(8x13), A(8K), A(16K),
                             A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id26[] = {A(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), S(Statement), S(16K), END};
constexpr Entry sc_id27a[] = {S(A4), A(A5), A(B4), A(B5), A(ISOB4), A(ISOB5), A(SRA4), A(Statement), END};
constexpr Entry sc_id28a[] = {L(A5), A(A6), A(B6), A(ISOB6), A(Postcard), A(SRA3), L(SRA4), A(13x19), S(Statement),
                              NO_CUSTOM, END};
constexpr Entry sc_id28b[] = {L(A5), A(A6), A(B6), A(ISOB6), A(Postcard), A(SRA3), L(SRA4), A(13x19),
                              A(TabloidExtra), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), NO_CUSTOM, END};
constexpr Entry sc_id28c[] = {L(A5), A(A6), A(B6), A(ISOB6), A(Postcard), A(SRA3), L(SRA4), A(13x19), NO_CUSTOM, END};
constexpr Entry sc_id29a[] = {S(A4), A(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), A(SRA3), A(SRA4),
                              A(13x19), A(Legal), S(Letter), A(Statement), A(8x13), S(16K), NO_CUSTOM, END};
constexpr Entry sc_id29b[] = {S(A4), A(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), A(SRA3), A(SRA4),
                              A(13x19), A(TabloidExtra), A(Legal), S(Letter), A(Statement), A(8x13), S(16K),
                              A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), NO_CUSTOM, END};
constexpr Entry sc_id31a[] = {S(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                              A(SRA3), A(SRA4), A(13x19), A(TabloidExtra), A(Legal), S(Letter), A(Statement), A(8x13),
                              A(8K), A(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), NO_CUSTOM, END};
constexpr Entry sc_id31b[] = {S(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                              A(SRA3), A(SRA4), A(13x19), A(Legal), S(Letter), A(Statement), A(8x13), A(8K), A(16K),
                              NO_CUSTOM, END};
constexpr Entry sc_id33a[] = {S(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                              A(SRA3), A(SRA4), A(13x19), A(TabloidExtra), A(Tabloid), A(9x11), A(Legal), A(Letter),
                              A(Statement), A(8x13), A(8K), A(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), NO_CUSTOM,
                              END};
constexpr Entry sc_id33b[] = {S(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                              A(SRA3), A(SRA4), A(13x19), A(Tabloid), A(Legal), A(Letter), A(Statement), A(8x13), A(8K),
                              A(16K), NO_CUSTOM, END};
constexpr Entry sc_id38a[] = {S(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard), A(13x19),
                              A(9x11), S(Statement), A(8x13), A(8K), A(16K), NO_CUSTOM, END};
constexpr Entry sc_id39[] = {L(A4), A(A5), A(A6), A(B4), A(B5), A(B6), A(ISOB4), A(ISOB5), A(ISOB6), A(Postcard),
                             L(SRA4), A(13x19), A(9x11), A(Legal), L(Letter), A(Statement), A(8x13), A(8K), A(16K),
                             A(OVA4Tab1), A(OVA4Tab2), A(OVLetterTab), NO_CUSTOM, END};
constexpr Entry sc_id40[] = {L(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), A(SRA3), A(SRA4), A(13x19),
                             A(TabloidExtra), A(9x11), A(Legal), A(8x13), S(16K), A(OVLetterTab), A(OVA4Tab1),
                             A(OVA4Tab2), END};
constexpr Entry sc_id41a[] = {A(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), A(Statement), A(8x13),
                              S(16K), END};
constexpr Entry sc_id44a[] = {A(A6), A(B6), A(ISOB6), A(Postcard), END};
constexpr Entry sc_id50a[] = {L(Statement), END};
constexpr Entry sc_id51a[] = {S(A5), A(A6), A(B6), S(ISOB5), A(ISOB6), A(Postcard), S(Statement), END};
constexpr Entry sc_id51b[] = {A(A3), S(A5), A(A6), A(B4), A(B6), A(ISOB4), S(ISOB5), A(ISOB6), A(Postcard), A(SRA3),
                              S(SRA4), A(13x19), A(TabloidExtra), A(Tabloid), A(Legal), S(Statement), A(8x13), A(8K),
                              A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id52b[] = {S(A5), A(A6), A(B6), S(ISOB5), A(ISOB6), A(Postcard), S(Statement), A(OVLetterTab),
                              A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id54a[] = {L(A5), A(A6), A(B6), A(ISOB6), A(Postcard), END};
constexpr Entry sc_id64[] = {L(A3), L(A6), L(B4), L(B6), L(ISOB4), L(ISOB6), L(Postcard), L(SRA3), L(13x19),
                             L(TabloidExtra), L(Tabloid), S(9x11), L(Legal), L(8x13), L(8K), S(OVLetterTab),
                             S(OVA4Tab1), S(OVA4Tab2), END};
constexpr Entry sc_id66a[] = {S(A5), A(A6), S(B5), A(B6), S(ISOB5), A(ISOB6), A(Postcard), S(Statement), S(16K), END};
constexpr Entry sc_id67[] = {L(A4), A(A5), A(A6), A(B5), A(B6), A(ISOB5), A(ISOB6), A(Postcard), A(SRA3), L(SRA4),
                             A(13x19), A(9x11), L(Letter), A(Statement), A(8x13), A(16K), A(OVA4Tab1), A(OVA4Tab2),
                             A(OVLetterTab), END};
constexpr Entry sc_id70[] = {A(A5), A(A6), A(B5), A(B6), A(ISOB5), A(ISOB6), A(Postcard), A(Statement), A(8x13),
                             A(16K), A(OVLetterTab), A(OVA4Tab1), A(OVA4Tab2), END};
constexpr Entry sc_id71[] = {L(A4), A(A5), A(A6), L(B5), A(B6), L(ISOB5), A(ISOB6), A(Postcard), L(Letter),
                             A(Statement), L(16K), END};

#undef A
#undef L
#undef S
#undef NO_CUSTOM
#undef END

// The standard sizes postcard full bleed refuses, in table order; its custom entry is computed.
constexpr PdTargetPaperSize_e sc_postcardRefusedSizes[] = {
    PdTargetPaperSize_A3,     PdTargetPaperSize_A4,        PdTargetPaperSize_A5,       PdTargetPaperSize_B4,
    PdTargetPaperSize_B5,     PdTargetPaperSize_B6,        PdTargetPaperSize_ISOB4,    PdTargetPaperSize_ISOB5,
    PdTargetPaperSize_ISOB6,  PdTargetPaperSize_SRA3,      PdTargetPaperSize_SRA4,     PdTargetPaperSize_13x19,
    PdTargetPaperSize_Tabloid, PdTargetPaperSize_TabloidExtra, PdTargetPaperSize_9x11, PdTargetPaperSize_Legal,
    PdTargetPaperSize_Letter, PdTargetPaperSize_Statement, PdTargetPaperSize_8x13,     PdTargetPaperSize_8K,
    PdTargetPaperSize_16K,    PdTargetPaperSize_OVLetterTab, PdTargetPaperSize_OVA4Tab1, PdTargetPaperSize_OVA4Tab2};
constexpr std::size_t sc_postcardTableSize = sizeof(sc_postcardRefusedSizes) / sizeof(sc_postcardRefusedSizes[0]) + 2;
static_assert(sc_postcardTableSize == 26, "24 standard sizes, the custom entry and the end");

// Marks the one table that is computed on first use.
constexpr Entry sc_postcardMarker[] = {{static_cast<PdTargetPaperSize_e>(0), PdFeedDir_Auto, 0, 0, 0, 0}};

using Variant = PdConstraintTableVariant<Entry, Test>;
using Row = PdConstraintTableRow<Entry, Test>;

constexpr Variant sc_v13[] = {{Test::MultiFolder, sc_id11}, {Test::Always, sc_empty}};
constexpr Variant sc_v17[] = {{Test::SaddleUnit, sc_id17a},
                              {Test::SaddleStitcherZV224, sc_id17b},
                              {Test::SaddleStitcherZV226, sc_id17b},
                              {Test::Always, sc_empty}};
constexpr Variant sc_v18[] = {{Test::SaddleStitcherZV224, sc_id18a},
                              {Test::SaddleUnitOrSaddleStitcherZV226, sc_id18b},
                              {Test::Always, sc_empty}};
constexpr Variant sc_v27[] = {{Test::Stapler, sc_id27a}, {Test::Always, sc_empty}};
constexpr Variant sc_v28[] = {{Test::MultiFolderWithoutPunchUnit, sc_id28a},
                              {Test::PunchUnitWithoutMultiFolder, sc_id28b},
                              {Test::MultiFolderAndPunchUnit, sc_id28c},
                              {Test::Always, sc_empty}};
constexpr Variant sc_v29[] = {
    {Test::MultiFolder, sc_id29a}, {Test::PunchUnit, sc_id29b}, {Test::Always, sc_empty}};
constexpr Variant sc_v30[] = {{Test::MultiFolderAndPunchUnit, sc_id29a},
                              {Test::MultiFolder, sc_id29a},
                              {Test::PunchUnit, sc_id29b},
                              {Test::Always, sc_empty}};
constexpr Variant sc_v31[] = {
    {Test::PunchUnit, sc_id31a}, {Test::MultiFolder, sc_id31b}, {Test::Always, sc_empty}};
constexpr Variant sc_v32[] = {
    {Test::PunchUnit, sc_id29b}, {Test::MultiFolder, sc_id29a}, {Test::Always, sc_empty}};
constexpr Variant sc_v33[] = {
    {Test::PunchUnit, sc_id33a}, {Test::MultiFolder, sc_id33b}, {Test::Always, sc_empty}};
constexpr Variant sc_v38[] = {{Test::Pelion, sc_id38a}, {Test::Always, sc_empty}};
constexpr Variant sc_v41[] = {{Test::SingleZV219Source, sc_id41a}, {Test::Always, sc_empty}};
constexpr Variant sc_v44[] = {
    {Test::SecondSourceZV217, sc_id44a}, {Test::SecondSourceZV219, sc_id41a}, {Test::Always, sc_empty}};
constexpr Variant sc_v47[] = {{Test::SecondSourceZV217, sc_id44a}, {Test::Always, sc_empty}};
constexpr Variant sc_v50[] = {{Test::BypassUnit, sc_id50a}, {Test::Always, sc_empty}};
constexpr Variant sc_v51[] = {
    {Test::MultiFolder, sc_id51a}, {Test::PostInserterAndStapler, sc_id51b}, {Test::Always, sc_empty}};
constexpr Variant sc_v52[] = {
    {Test::MultiFolder, sc_id51a}, {Test::PostInserterAndStapler, sc_id52b}, {Test::Always, sc_empty}};
constexpr Variant sc_v54[] = {{Test::SingleZV219Source, sc_id54a}, {Test::Always, sc_empty}};
constexpr Variant sc_v57[] = {{Test::SecondSourceZV219, sc_id54a}, {Test::Always, sc_empty}};
constexpr Variant sc_v66[] = {{Test::StackerWithZV210, sc_id66a}, {Test::Always, sc_empty}};

constexpr Row sc_rows[] = {
    {0, 0, sc_id0},       {1, 1, sc_id1},       {2, 2, sc_id2},       {3, 3, sc_id3},
    {4, 4, sc_id2},       {5, 5, sc_id5},       {6, 6, sc_id6},       {7, 7, sc_postcardMarker},
    {8, 8, sc_id8},       {9, 9, sc_id8},       {10, 10, sc_id10},    {11, 11, sc_id11},
    {12, 12, sc_id12},    {13, 13, sc_v13},     {14, 14, sc_id11},    {15, 15, sc_id11},
    {16, 16, sc_id11},    {17, 17, sc_v17},     {18, 18, sc_v18},     {19, 19, sc_v18},
    {20, 20, sc_id20},    {21, 21, sc_id21},    {22, 22, sc_id18b},   {23, 23, sc_id18b},
    {24, 24, sc_id18b},   {25, 25, sc_v18},     {26, 26, sc_id26},    {27, 27, sc_v27},
    {28, 28, sc_v28},     {29, 29, sc_v29},     {30, 30, sc_v30},     {31, 31, sc_v31},
    {32, 32, sc_v32},     {33, 33, sc_v33},     {34, 34, sc_v32},     {35, 37, sc_id2},
    {38, 38, sc_v38},     {39, 39, sc_id39},    {40, 40, sc_id40},    {41, 43, sc_v41},
    {44, 46, sc_v44},     {47, 49, sc_v47},     {50, 50, sc_v50},     {51, 51, sc_v51},
    {52, 52, sc_v52},     {53, 53, sc_empty},   {54, 56, sc_v54},     {57, 59, sc_v57},
    {60, 62, sc_empty},   {63, 63, sc_id50a},   {64, 64, sc_id64},    {65, 65, sc_id64},
    {66, 66, sc_v66},     {67, 67, sc_id67},    {68, 69, sc_empty},   {70, 70, sc_id70},
    {71, 71, sc_id71},    {72, 72, sc_id1},
};

constexpr std::size_t sc_rowCount = sizeof(sc_rows) / sizeof(sc_rows[0]);

static_assert(sc_rowCount == 58, "the id table has 58 lines");
static_assert(PdRowsCoverEveryIdOnceInOrder(sc_rows, PdPaperSizeConstraint_Last), "the lines cover ids 0 to 72 once, in order");
static_assert(PdCountIf(sc_rows, [](const Row& row) { return row.variantCount > 0; }) == 23,
              "23 lines choose by installed options");
static_assert(PdSumOver(sc_rows, [](const Row& row) { return row.variantCount; }) == 63,
              "those lines hold 63 variants");
static_assert(PdEveryVariantListEndsWith(sc_rows, Test::Always), "without options the last variant applies");

const Entry* PostcardFullBleedTable()
{
    struct Table {
        Entry entries[sc_postcardTableSize];
        Table() : entries{}
        {
            std::size_t at = 0;
            for (PdTargetPaperSize_e size : sc_postcardRefusedSizes)
                entries[at++] = Any(size);
            const TlDimension minimum = PdGetMinimumCustomPaperSize(1000);
            entries[at++] = {sc_customTargetPaperSize, PdFeedDir_Auto, minimum.width, minimum.height,
                             TlConvertFactor(107u, 1, 1000), TlConvertFactor(154u, 1, 1000)};
            entries[at] = {static_cast<PdTargetPaperSize_e>(0), PdFeedDir_Auto, 0, 0, 0, 0};
        }
    };
    static const Table table;
    return table.entries;
}

}  // namespace

const PdPaperSizeConstraint* GetPaperSizeConstraintsList(const PdInstallableOptions* options,
                                                         PdPaperSizeConstraint_e id)
{
    const Row* row = PdFindConstraintRow(sc_rows, id);
    if (row == nullptr)
        return sc_empty;
    if (row->entries == sc_postcardMarker)
        return PostcardFullBleedTable();
    return PdSelectEntries(*row, [options](Test when) { return PdOptionTestHolds(when, options); }, sc_empty);
}
