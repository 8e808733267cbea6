#pragma once
// The chain of page-size tests of one page-specific entry, in the order they run.

#include <cstdint>
#include <iterator>

#include "core/procedures/pps_check_kinds.h"

namespace pps_size_rows {

// Which rows run at all; a group's condition is tested once, before its first row.
enum Group_e : std::uint8_t {
    Group_Always,
    Group_ZFold,
    Group_SquareCutInTwo,   // trimming profiles given, cut in two with a square-cut profile
    Group_TrimNotCutInTwo,  // trimming profiles given, not the above, profile not cut in two
    Group_OneStaple,
    Group_TwoStaples,
};

// What the row tests on the entry.
enum Test_e : std::uint8_t {
    Test_PrintType,   // entry v / DtDuplex w
    Test_Staple,      // entry v / DtStaple w
    Test_Punch,       // entry v / DtPunch w
    Test_FeedDir,     // entry v
    Test_Slot,        // entry v
    Test_SlotEmbossed,  // entry v, that tray's media type embossed
};

// Trial on a copy (the field same as body when the copy keeps its size, else the off value) or
// the field set straight to 0.
enum Repair_e : std::uint8_t { Repair_Trial, Repair_Direct };

struct Row {
    Group_e group;
    Test_e test;
    std::uint8_t entryValue;
    std::int8_t jobValue;
    std::uint8_t constraint;
    Repair_e repair;
    std::uint8_t offValue;
    PdCheckPpsConstraints_e kind;
};

constexpr PdCheckPpsConstraints_e K2 = PdCheckPps_PrintType, K3 = PdCheckPps_InputSlot, K5 = PdCheckPps_Punch,
                                  K6 = PdCheckPps_Staple, K8 = PdCheckPps_FeedDir;

constexpr Row sc_rows[] = {
    {Group_Always, Test_PrintType, 4, 1, 1, Repair_Trial, 3, K2},
    // Staples: 1Staple, 1StapleLeft, 1StapleRight, 2StaplesNarrow, 2StaplesNormal, 2StaplesWide.
    {Group_Always, Test_Staple, 4, 3, 26, Repair_Trial, 1, K6},
    {Group_Always, Test_Staple, 2, 1, 26, Repair_Trial, 1, K6},
    {Group_Always, Test_Staple, 3, 2, 26, Repair_Trial, 1, K6},
    {Group_Always, Test_Staple, 7, 6, 26, Repair_Trial, 1, K6},
    {Group_Always, Test_Staple, 6, 5, 26, Repair_Trial, 1, K6},
    {Group_Always, Test_Staple, 5, 4, 26, Repair_Trial, 1, K6},
    {Group_ZFold, Test_Staple, 4, 3, 27, Repair_Trial, 1, K6},
    {Group_ZFold, Test_Staple, 2, 1, 27, Repair_Trial, 1, K6},
    {Group_ZFold, Test_Staple, 3, 2, 27, Repair_Trial, 1, K6},
    {Group_ZFold, Test_Staple, 7, 6, 27, Repair_Trial, 1, K6},
    {Group_ZFold, Test_Staple, 6, 5, 27, Repair_Trial, 1, K6},
    {Group_ZFold, Test_Staple, 5, 4, 27, Repair_Trial, 1, K6},
    // Punches 2Holes, 3Holes, 4Holes.
    {Group_SquareCutInTwo, Test_Punch, 2, 1, 35, Repair_Trial, 1, K5},
    {Group_SquareCutInTwo, Test_Punch, 3, 2, 36, Repair_Trial, 1, K5},
    {Group_SquareCutInTwo, Test_Punch, 4, 3, 37, Repair_Trial, 1, K5},
    {Group_TrimNotCutInTwo, Test_Punch, 2, 1, 28, Repair_Trial, 1, K5},
    {Group_TrimNotCutInTwo, Test_Punch, 3, 2, 29, Repair_Trial, 1, K5},
    {Group_TrimNotCutInTwo, Test_Punch, 4, 3, 30, Repair_Trial, 1, K5},
    {Group_OneStaple, Test_Punch, 3, 2, 31, Repair_Trial, 1, K5},
    {Group_OneStaple, Test_Punch, 4, 3, 33, Repair_Trial, 1, K5},
    {Group_TwoStaples, Test_Punch, 3, 2, 32, Repair_Trial, 1, K5},
    {Group_TwoStaples, Test_Punch, 4, 3, 34, Repair_Trial, 1, K5},
    {Group_Always, Test_Punch, 5, 4, 38, Repair_Trial, 1, K5},
    {Group_Always, Test_Punch, 6, 5, 39, Repair_Trial, 1, K5},
    // Feed direction LongEdge, ShortEdge.
    {Group_Always, Test_FeedDir, 1, -1, 65, Repair_Direct, 0, K8},
    {Group_Always, Test_FeedDir, 2, -1, 65, Repair_Direct, 0, K8},
    // Tray1 to Tray9, MBT, PITray1, PITray2.
    {Group_Always, Test_Slot, 1, -1, 41, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 2, -1, 42, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 3, -1, 43, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 4, -1, 44, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 5, -1, 45, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 6, -1, 46, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 7, -1, 47, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 8, -1, 48, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 9, -1, 49, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 10, -1, 50, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 11, -1, 51, Repair_Direct, 0, K3},
    {Group_Always, Test_Slot, 12, -1, 52, Repair_Direct, 0, K3},
    // Auto, Tray1 to Tray9, MBT on embossed media.
    {Group_Always, Test_SlotEmbossed, 0, -1, 53, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 1, -1, 54, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 2, -1, 55, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 3, -1, 56, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 4, -1, 57, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 5, -1, 58, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 6, -1, 59, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 7, -1, 60, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 8, -1, 61, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 9, -1, 62, Repair_Direct, 0, K3},
    {Group_Always, Test_SlotEmbossed, 10, -1, 63, Repair_Direct, 0, K3},
};
static_assert(std::size(sc_rows) == 50, "the page-size chain has fifty rows");

}  // namespace pps_size_rows
