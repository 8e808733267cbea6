/*
 * Expands a compact list of unit blocks into the table of permitted combinations while compiling,
 * and exports it as sc_validCombinations. ForEachGeneratedEntry joins each block with the relay
 * values of its line and passes the finished entries to a callable: first a counter that proves
 * the table size, then a Writer that stores them behind the empty entry 0. FirstEntryOf works out
 * the section starts by arithmetic, and static_asserts compare these and some sample entries with
 * fixed numbers. An entry's index follows from the order of sections, blocks and relay values, so
 * reordering them renumbers the table.
 */
#include "core/options/valid_configurations.h"

// The configurations are the products of a few dozen unit combinations with the relay lines that
// can carry them. Each section lists its base blocks and then, at once, the same blocks with the
// trimmer added ("twins"); a twin runs on the twin relay line of its block. A block with the banner
// tray has no twin.

namespace {

// The values index sc_relayOrders from zero. NoTwin lies one past its end, so reading a twin line
// through it cannot pass compile-time evaluation.
enum RelayOrder_e : unsigned char {
    R1, R2, R3, R4, R5, R6, R7, R8, R9, R10,
    RelayOrderCount,
    NoTwin = RelayOrderCount
};

struct RelayOrder {
    unsigned char values[5];  // choices of DtRelayUnit, in the order the entries use them
    unsigned char count;
    // Followed for one step. A twin line may be shorter than its base line: a T block on R4 gives
    // 2 * 5 = 10 entries, its twin on R2 gives 2 * 3 = 6.
    RelayOrder_e twin;
};

// R6, R8 and R10 only ever serve as twin lines.
constexpr RelayOrder sc_relayOrders[RelayOrderCount] = {
    {{1, 11, 9}, 3, R2},           // R1
    {{3, 11, 13}, 3, R2},          // R2
    {{3, 7, 13}, 3, R2},           // R3
    {{3, 1, 11, 13, 9}, 5, R2},    // R4
    {{6, 8, 14}, 3, R6},           // R5
    {{6, 12, 14}, 3, NoTwin},      // R6
    {{5, 8, 14}, 3, R8},           // R7
    {{5, 12, 14}, 3, NoTwin},      // R8
    {{2, 12, 10}, 3, R10},         // R9
    {{4, 12, 14}, 3, NoTwin},      // R10
};

// A: the body alone per relay value. T: per relay value, the body with the stapler, then the body
// with the open stacker and no stapler. AT: all of A, then all of T.
enum class BlockKind_e : unsigned char { A, T, AT };

struct Block {
    unsigned char section;
    unsigned char punch;
    unsigned char folder;
    unsigned char stackers;  // 1 "ZV_210", 2 "ZV_210_210"
    unsigned char saddle;
    unsigned char binder;
    unsigned char banner;
    unsigned char finisher;  // 1 "Middle", 2 "Middle_ZV_205", 3 "ZV_205_Middle", 4 "Terminal"
    RelayOrder_e order;
    BlockKind_e kind;
};

using K = BlockKind_e;

// Row order is part of the data. The second and sixth rows name the same units, once as A and once
// as T, because three other blocks lie between them in the numbering; joining them into one AT row
// would keep the count of entries but move them.
constexpr Block sc_blocks[] = {
    // sec punch folder stackers saddle binder banner finisher relay kind
    {1, 0, 1, 0, 0, 0, 0, 0, R1, K::A},
    {1, 0, 1, 1, 0, 0, 0, 0, R1, K::A},
    {1, 0, 1, 2, 0, 0, 0, 0, R1, K::A},
    {1, 0, 1, 1, 1, 0, 0, 0, R1, K::A},
    {1, 0, 1, 1, 0, 1, 0, 0, R1, K::A},
    {1, 0, 1, 1, 0, 0, 0, 0, R1, K::T},
    {1, 0, 1, 0, 1, 0, 0, 0, R1, K::A},
    {1, 0, 1, 0, 1, 1, 0, 0, R1, K::AT},
    {1, 0, 1, 0, 1, 0, 0, 0, R1, K::T},
    {1, 0, 1, 0, 0, 1, 0, 0, R1, K::AT},
    {1, 0, 1, 0, 0, 0, 0, 0, R1, K::T},
    {1, 0, 0, 1, 0, 0, 0, 0, R2, K::A},
    {1, 0, 0, 2, 0, 0, 0, 0, R2, K::A},
    {1, 0, 0, 2, 1, 0, 0, 0, R2, K::A},
    {1, 0, 0, 2, 0, 1, 0, 0, R2, K::A},
    {1, 0, 0, 2, 0, 0, 0, 0, R2, K::T},
    {1, 0, 0, 1, 1, 0, 0, 0, R2, K::A},
    {1, 0, 0, 1, 1, 1, 0, 0, R2, K::A},
    {1, 0, 0, 1, 1, 0, 0, 0, R2, K::T},
    {1, 0, 0, 1, 0, 1, 0, 0, R2, K::AT},
    {1, 0, 0, 1, 0, 0, 0, 0, R2, K::T},
    {1, 0, 0, 0, 1, 0, 0, 0, R2, K::A},
    {1, 0, 0, 0, 1, 1, 0, 0, R2, K::AT},
    {1, 0, 0, 0, 1, 0, 0, 0, R2, K::T},
    {1, 0, 0, 0, 0, 1, 0, 0, R2, K::AT},
    {1, 0, 0, 0, 0, 0, 0, 0, R4, K::T},
    {1, 0, 0, 0, 0, 0, 1, 0, R2, K::T},
    {2, 1, 0, 0, 0, 0, 0, 0, R3, K::T},
    {2, 1, 1, 0, 0, 0, 0, 0, R3, K::T},
    {2, 1, 1, 0, 1, 0, 0, 0, R5, K::T},
    {2, 1, 0, 0, 1, 0, 0, 0, R3, K::T},
    {2, 1, 0, 1, 0, 0, 0, 0, R3, K::T},
    {2, 1, 0, 1, 1, 0, 0, 0, R3, K::A},
    {2, 1, 0, 1, 0, 1, 0, 0, R3, K::A},
    {2, 1, 0, 0, 0, 1, 0, 0, R3, K::AT},
    {3, 0, 0, 0, 0, 0, 0, 1, R3, K::T},
    {3, 0, 1, 0, 0, 0, 0, 2, R3, K::T},
    {3, 0, 1, 0, 1, 0, 0, 2, R7, K::T},
    {3, 0, 0, 0, 1, 0, 0, 1, R3, K::T},
    {3, 0, 0, 1, 0, 0, 0, 1, R3, K::T},
    {3, 0, 0, 1, 1, 0, 0, 1, R3, K::A},
    {3, 0, 0, 1, 0, 1, 0, 1, R3, K::A},
    {3, 0, 0, 0, 0, 1, 0, 1, R3, K::AT},
    {3, 0, 1, 0, 1, 0, 0, 3, R9, K::T},
    {3, 0, 1, 1, 0, 0, 0, 3, R9, K::T},
    {4, 1, 0, 0, 0, 0, 0, 1, R3, K::T},
    {4, 1, 1, 0, 0, 0, 0, 2, R7, K::T},
    {4, 1, 1, 0, 1, 0, 0, 2, R7, K::T},
    {4, 1, 0, 0, 1, 0, 0, 1, R7, K::T},
    {4, 1, 0, 1, 0, 0, 0, 1, R7, K::T},
    {4, 1, 0, 1, 1, 0, 0, 1, R7, K::A},
    {4, 1, 0, 1, 0, 1, 0, 1, R7, K::A},
    {4, 1, 0, 0, 0, 1, 0, 1, R3, K::AT},
    {4, 1, 1, 0, 1, 0, 0, 3, R9, K::T},
    {4, 1, 1, 1, 0, 0, 0, 3, R9, K::T},
    {5, 0, 1, 1, 0, 0, 0, 4, R1, K::A},
    {5, 0, 1, 2, 0, 0, 0, 4, R1, K::A},
    {5, 0, 0, 1, 0, 0, 0, 4, R2, K::A},
    {5, 0, 0, 2, 0, 0, 0, 4, R2, K::A},
};
constexpr std::size_t sc_blockCount = sizeof(sc_blocks) / sizeof(sc_blocks[0]);
static_assert(sc_blockCount == 59, "59 base blocks");

constexpr unsigned char sc_sectionCount = 5;
constexpr unsigned char sc_openStackerStep = 3;  // "ZV_210" 1 -> "ZV_210_ZV_213" 4, and so on

// Walks the entries of entry 1 onwards in table order; emit(entry) is called for each.
template <class Emit>
constexpr void ForEachGeneratedEntry(Emit&& emit)
{
    // The nesting sets the numbering: sections, base blocks before twins, then rows. Each of the
    // ten passes scans the whole list and filters by section, so rows need not be grouped by
    // section, yet their order within one counts.
    for (unsigned char section = 1; section <= sc_sectionCount; ++section) {
        for (int twins = 0; twins < 2; ++twins) {
            for (std::size_t b = 0; b < sc_blockCount; ++b) {
                const Block& block = sc_blocks[b];
                if (block.section != section || (twins != 0 && block.banner != 0))
                    continue;
                // A twin changes its relay values as well as its trimmer: the first row runs on 1,
                // 11, 9, and its twin on 3, 11, 13.
                const RelayOrder& order = sc_relayOrders[twins != 0 ? sc_relayOrders[block.order].twin : block.order];
                // Value-initialised, so the columns no row sets start at zero; outputTray stays
                // so, and relay must be filled before each emit.
                PdValidCombination body{};
                body.punch = block.punch;
                body.folder = block.folder;
                body.stacker = block.stackers;
                body.saddle = block.saddle;
                body.binder = block.binder;
                body.banner = block.banner;
                body.finisher = block.finisher;
                body.trimmer = twins != 0 ? 1u : 0u;
                // An AT row passes through both branches. The last such base row of section 1
                // fills 118-120 with the body on relays 3, 11 and 13, then 121-126 with the
                // stapler and open stacker entries.
                if (block.kind != BlockKind_e::T) {
                    for (unsigned char r = 0; r < order.count; ++r) {
                        PdValidCombination entry = body;
                        entry.relay = order.values[r];
                        emit(entry);
                    }
                }
                if (block.kind != BlockKind_e::A) {
                    // The two variants alternate inside one relay value, so for R2 the order is
                    // stapler on 3, open stacker on 3, stapler on 11 and so on.
                    for (unsigned char r = 0; r < order.count; ++r) {
                        PdValidCombination withStapler = body;
                        withStapler.stapler = 1;
                        withStapler.relay = order.values[r];
                        emit(withStapler);
                        PdValidCombination withOpenStacker = body;
                        withOpenStacker.stacker += sc_openStackerStep;
                        withOpenStacker.relay = order.values[r];
                        emit(withOpenStacker);
                    }
                }
            }
        }
    }
}

constexpr std::size_t CountGeneratedEntries()
{
    std::size_t count = 0;
    ForEachGeneratedEntry([&count](const PdValidCombination&) { ++count; });
    return count;
}
static_assert(CountGeneratedEntries() + 1 == sc_validCombinationCount, "617 entries with the empty printer");

struct Writer {
    std::array<PdValidCombination, sc_validCombinationCount>* table;
    std::size_t next = 1;
    constexpr void operator()(const PdValidCombination& entry)
    {
        // Entries beyond the end are dropped yet still counted. The assertion on
        // CountGeneratedEntries makes the last write land on index 616.
        if (next < table->size())
            (*table)[next] = entry;
        ++next;
    }
};

constexpr std::array<PdValidCombination, sc_validCombinationCount> ExpandValidCombinations()
{
    std::array<PdValidCombination, sc_validCombinationCount> table{};  // entry 0: nothing installed
    Writer writer{&table};
    ForEachGeneratedEntry(writer);
    return table;
}

constexpr std::array<PdValidCombination, sc_validCombinationCount> sc_expanded = ExpandValidCombinations();

// The index of the first entry of a section's base blocks or of its twins.
constexpr std::size_t FirstEntryOf(unsigned char section, bool twins)
{
    // Adds up the sizes of the groups that come before the requested one, without generating
    // entries. Its filter and twin rule must match those of ForEachGeneratedEntry.
    std::size_t first = 1;
    for (unsigned char s = 1; s <= sc_sectionCount; ++s) {
        for (int t = 0; t < 2; ++t) {
            if (s == section && (t != 0) == twins)
                return first;
            for (std::size_t b = 0; b < sc_blockCount; ++b) {
                const Block& block = sc_blocks[b];
                if (block.section != s || (t != 0 && block.banner != 0))
                    continue;
                const RelayOrder_e order = t != 0 ? sc_relayOrders[block.order].twin : block.order;
                const unsigned int relays = sc_relayOrders[order].count;
                first += block.kind == BlockKind_e::A ? relays : block.kind == BlockKind_e::T ? 2 * relays : 3 * relays;
            }
        }
    }
    // Reached for a section outside 1 to 5; the result is then one past the last entry, 617.
    return first;
}

// Section 1 is the one whose halves differ: 142 base entries against 132 twins, since the R4 row
// shrinks from 10 to 6 and the banner row's 6 drop out.
static_assert(FirstEntryOf(1, false) == 1 && FirstEntryOf(1, true) == 143, "section 1: entries 1-274");
static_assert(FirstEntryOf(2, false) == 275 && FirstEntryOf(2, true) == 320, "section 2: entries 275-364");
static_assert(FirstEntryOf(3, false) == 365 && FirstEntryOf(3, true) == 422, "section 3: entries 365-478");
static_assert(FirstEntryOf(4, false) == 479 && FirstEntryOf(4, true) == 536, "section 4: entries 479-592");
static_assert(FirstEntryOf(5, false) == 593 && FirstEntryOf(5, true) == 605, "section 5: entries 593-616");

constexpr bool Is(const PdValidCombination& e, std::uint32_t punch, std::uint8_t folder, std::uint32_t stacker,
                  std::uint8_t saddle, std::uint32_t binder, std::uint32_t stapler, std::uint32_t trimmer,
                  std::uint32_t banner, std::uint32_t finisher, std::uint32_t relay)
{
    // Covers all eleven columns; outputTray has no parameter and must be zero. The arguments
    // follow the field order of PdValidCombination, not that of Block, and are plain integers, so
    // a swapped pair compiles.
    return e.punch == punch && e.folder == folder && e.stacker == stacker && e.outputTray == 0 &&
           e.saddle == saddle && e.binder == binder && e.stapler == stapler && e.trimmer == trimmer &&
           e.banner == banner && e.finisher == finisher && e.relay == relay;
}

constexpr bool BlockOfStaplerOrOpenStackerAtEntry127()
{
    // Spelled out instead of read from R4, so a changed relay line is noticed. With r = 1 the pair
    // is 129, the stapler on relay 1, and 130, the open stacker on relay 1.
    constexpr unsigned char relays[] = {3, 1, 11, 13, 9};
    for (std::size_t r = 0; r < 5; ++r) {
        if (!Is(sc_expanded[127 + 2 * r], 0, 0, 0, 0, 0, 1, 0, 0, 0, relays[r]) ||
            !Is(sc_expanded[128 + 2 * r], 0, 0, 3, 0, 0, 0, 0, 0, 0, relays[r]))
            return false;
    }
    return true;
}

constexpr bool RelayZeroOnlyInEntryZeroAndNoOutputTray()
{
    // Comparing the two conditions catches both cases at once: a relay in entry 0, and a later
    // slot that was not written or took a zero from the unused tail of a line's values.
    for (std::size_t i = 0; i < sc_expanded.size(); ++i) {
        if ((sc_expanded[i].relay == 0) != (i == 0) || sc_expanded[i].outputTray != 0)
            return false;
    }
    return true;
}

//                        punch folder stacker saddle binder stapler trimmer banner finisher relay
static_assert(Is(sc_expanded[0], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "entry 0: nothing installed");
static_assert(Is(sc_expanded[1], 0, 1, 0, 0, 0, 0, 0, 0, 0, 1), "entry 1: the folder on relay 1");
static_assert(Is(sc_expanded[55], 0, 0, 1, 0, 0, 0, 0, 0, 0, 3), "entry 55: one stacker on relay 3");
static_assert(BlockOfStaplerOrOpenStackerAtEntry127(), "entries 127-136: the stapler or the open stacker");
static_assert(Is(sc_expanded[137], 0, 0, 0, 0, 0, 1, 0, 1, 0, 3), "entry 137: banner tray and stapler, relay 3");
// The last row's twin on the last value of R2, which shows that the numbering ends exactly at the
// table's end.
static_assert(Is(sc_expanded[616], 0, 0, 2, 0, 0, 0, 1, 0, 4, 13), "entry 616: terminal finisher, trimmer");
static_assert(RelayZeroOnlyInEntryZeroAndNoOutputTray(), "relay 0 and output tray");

}  // namespace

// A const at namespace scope would have internal linkage; the extern declaration in the header
// makes this one visible to other code.
const std::array<PdValidCombination, sc_validCombinationCount> sc_validCombinations = sc_expanded;
