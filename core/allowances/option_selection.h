#pragma once
// The installed-option conditions that pick one variant of a constraint table.

#include "core/record/installable_options.h"

enum class PdOptionTest_e : unsigned char {
    Always,
    MultiFolder,                  // either multi-folder version
    MultiFolderWithoutPunchUnit,
    PunchUnitWithoutMultiFolder,
    MultiFolderAndPunchUnit,
    PunchUnit,
    Pelion,                       // the multi-hole punch unit
    SaddleUnit,
    SaddleStitcherZV224,
    SaddleStitcherZV226,
    SaddleUnitOrSaddleStitcherZV226,
    Stapler,
    PostInserterAndStapler,
    StackerWithZV210,
    RelayUnit,
    SingleZV219Source,            // paper sources 16, 17
    SecondSourceZV217,            // paper sources 3-6, 10-13
    SecondSourceZV219,            // paper sources 7, 8, 14, 15
    BypassUnit,                   // paper sources with the bypass unit
};

// Every test but Always fails without options.
bool PdOptionTestHolds(PdOptionTest_e test, const PdInstallableOptions* options);
