// Which media each condition cannot take, per table id and installed options.
#include "core/allowances/constraint_table_rows.h"
#include "core/allowances/media_constraint.h"
#include "core/allowances/option_selection.h"
#include "core/record/table_walks.h"

#include <cstddef>

namespace {

using Entry = MediaDataConstraint;
using Test = PdOptionTest_e;

constexpr Entry Type(PdMediaTypeAuto_e type)
{
    return {static_cast<std::uint32_t>(type), Entry::sc_anyWeight, Entry::sc_anyColor, Entry::sc_anyPrepunched};
}
constexpr Entry Weight(PdMediaWeightAuto_e weight)
{
    return {Entry::sc_anyType, static_cast<std::uint32_t>(weight), Entry::sc_anyColor, Entry::sc_anyPrepunched};
}

#define T(type) Type(PdMediaTypeAuto_##type)
#define W(weight) Weight(PdMediaWeightAuto_##weight)
#define PREPUNCHED {Entry::sc_anyType, Entry::sc_anyWeight, Entry::sc_anyColor, PdMediaPrepunchedAuto_True}
#define END {Entry::sc_anyType, Entry::sc_anyWeight, Entry::sc_anyColor, Entry::sc_anyPrepunched}

constexpr Entry sc_empty[] = {END};
constexpr Entry sc_id0[] = {T(Envelope), END};
constexpr Entry sc_id1a[] = {T(Envelope), W(Thick10), W(Thick11), END};
constexpr Entry sc_id3[] = {T(Envelope), W(Thick11), END};
constexpr Entry sc_id4[] = {T(Envelope), W(Thin), W(Thick8), W(Thick9), W(Thick10), W(Thick11), END};
constexpr Entry sc_id5[] = {T(Envelope), W(Thin),   W(Normal), W(Thick),   W(Thick2),  W(Thick3),
                            W(Thick4),   W(Thick5), W(Thick9), W(Thick10), W(Thick11), END};
constexpr Entry sc_id6[] = {T(Envelope), W(Thick9), W(Thick10), W(Thick11), END};
constexpr Entry sc_id8a[] = {T(Envelope), W(Thin), W(Normal), W(Thick9), W(Thick10), W(Thick11), END};
constexpr Entry sc_id10[] = {T(Envelope), PREPUNCHED, END};
constexpr Entry sc_id13[] = {T(Envelope), W(Thick5),  W(Thick6),  W(Thick7), W(Thick8),
                             W(Thick9),   W(Thick10), W(Thick11), END};
constexpr Entry sc_id16[] = {T(Envelope), W(Thick3), W(Thick4),  W(Thick5),  W(Thick6), W(Thick7),
                             W(Thick8),   W(Thick9), W(Thick10), W(Thick11), END};
constexpr Entry sc_id18a[] = {T(Envelope), W(Thin),  W(Normal),  W(Thick7), W(Thick8),
                              W(Thick9),   W(Thick10), W(Thick11), END};
constexpr Entry sc_id20a[] = {T(Envelope), W(Thick4), W(Thick5),  W(Thick6),  W(Thick7),
                              W(Thick8),   W(Thick9), W(Thick10), W(Thick11), END};
constexpr Entry sc_id28a[] = {T(Envelope), W(Thick9), W(Thick10), W(Thick11), PREPUNCHED, END};
constexpr Entry sc_id28b[] = {T(Envelope), W(Thick7),  W(Thick8),  W(Thick9),
                              W(Thick10),  W(Thick11), PREPUNCHED, END};
constexpr Entry sc_id31a[] = {T(Envelope), W(Normal), W(Thick9), PREPUNCHED, END};
constexpr Entry sc_id34[] = {T(Envelope), W(Thin),   W(Normal),  W(Thick),   W(Thick7),
                             W(Thick8),   W(Thick9), W(Thick10), W(Thick11), PREPUNCHED, END};
constexpr Entry sc_id40[] = {T(Embossed), T(Envelope), PREPUNCHED, END};
constexpr Entry sc_id42[] = {T(Envelope), T(Embossed), PREPUNCHED, END};

#undef T
#undef W
#undef PREPUNCHED
#undef END

using Variant = PdConstraintTableVariant<Entry, Test>;
using Row = PdConstraintTableRow<Entry, Test>;

constexpr Variant sc_v1[] = {{Test::RelayUnit, sc_id1a}, {Test::Always, sc_empty}};
constexpr Variant sc_v8[] = {{Test::SaddleStitcherZV226, sc_id8a}, {Test::Always, sc_empty}};
constexpr Variant sc_v9[] = {{Test::SaddleStitcherZV226, sc_id1a}, {Test::Always, sc_empty}};
constexpr Variant sc_v18[] = {{Test::SaddleStitcherZV226, sc_id18a}, {Test::Always, sc_empty}};
constexpr Variant sc_v20[] = {{Test::SaddleUnit, sc_id20a}, {Test::Always, sc_id0}};
constexpr Variant sc_v21[] = {{Test::SaddleUnit, sc_id6}, {Test::Always, sc_id0}};
constexpr Variant sc_v23[] = {{Test::SaddleStitcherZV226, sc_id6}, {Test::Always, sc_id0}};
constexpr Variant sc_v28[] = {{Test::PunchUnit, sc_id28a}, {Test::MultiFolder, sc_id28b}, {Test::Always, sc_empty}};
constexpr Variant sc_v31[] = {{Test::Pelion, sc_id31a}, {Test::Always, sc_empty}};

constexpr Row sc_rows[] = {
    {0, 0, sc_id0},     {1, 1, sc_v1},      {2, 2, sc_id0},     {3, 3, sc_id3},     {4, 4, sc_id4},
    {5, 5, sc_id5},     {6, 6, sc_id6},     {7, 7, sc_id0},     {8, 8, sc_v8},      {9, 9, sc_v9},
    {10, 10, sc_id10},  {11, 11, sc_id10},  {12, 12, sc_id10},  {13, 13, sc_id13},  {14, 14, sc_id13},
    {15, 15, sc_id13},  {16, 16, sc_id16},  {17, 17, sc_id16},  {18, 18, sc_v18},   {19, 19, sc_v8},
    {20, 20, sc_v20},   {21, 21, sc_v21},   {22, 22, sc_v8},    {23, 23, sc_v23},   {24, 24, sc_id6},
    {25, 25, sc_id0},   {26, 26, sc_id6},   {27, 27, sc_id13},  {28, 30, sc_v28},   {31, 32, sc_v31},
    {33, 33, sc_id10},  {34, 34, sc_id34},  {35, 35, sc_id10},  {36, 36, sc_id0},   {37, 37, sc_id0},
    {38, 38, sc_id13},  {39, 39, sc_id8a},  {40, 40, sc_id40},  {41, 41, sc_id10},  {42, 42, sc_id42},
};

constexpr std::size_t sc_rowCount = sizeof(sc_rows) / sizeof(sc_rows[0]);

// Each entry names exactly one field.
constexpr bool EveryEntryNamesOneField(const Entry* entries)
{
    for (; !entries->IsFullyInvalid(); ++entries) {
        const int named = (entries->mediaType != Entry::sc_anyType) + (entries->mediaWeight != Entry::sc_anyWeight) +
                          (entries->mediaColor != Entry::sc_anyColor) +
                          (entries->mediaPrepunched != Entry::sc_anyPrepunched);
        if (named != 1)
            return false;
    }
    return true;
}

constexpr bool EveryTableNamesOneFieldPerEntry()
{
    for (const Row& row : sc_rows) {
        if (row.entries != nullptr && !EveryEntryNamesOneField(row.entries))
            return false;
        for (std::size_t i = 0; i < row.variantCount; ++i)
            if (!EveryEntryNamesOneField(row.variants[i].entries))
                return false;
    }
    return true;
}

static_assert(sc_rowCount == 40, "the id table has 40 lines");
static_assert(PdRowsCoverEveryIdOnceInOrder(sc_rows, PdMediaDataConstraint_Last), "the lines cover ids 0 to 42 once, in order");
static_assert(PdCountIf(sc_rows, [](const Row& row) { return row.variantCount > 0; }) == 11,
              "11 lines choose by installed options");
static_assert(PdSumOver(sc_rows, [](const Row& row) { return row.variantCount; }) == 23,
              "those lines hold 23 variants");
static_assert(PdEveryVariantListEndsWith(sc_rows, Test::Always), "without options the last variant applies");
static_assert(EveryTableNamesOneFieldPerEntry(), "every entry names one field");

}  // namespace

const MediaDataConstraint* GetMediaDataConstraintsList(PdMediaDataConstraint_e id, const PdInstallableOptions* options)
{
    const Row* row = PdFindConstraintRow(sc_rows, id);
    if (row == nullptr)
        return nullptr;
    return PdSelectEntries(*row, [options](Test when) { return PdOptionTestHolds(when, options); }, sc_empty);
}
