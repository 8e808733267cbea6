#pragma once
// Merges the print system's page setup into a settings record through the constraint engine, so
// that every dependent feature follows.

#include "core/paper/platform_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

#include <list>

// Whether the merge takes the print system's input slot.
enum ModificationHandling_e : int {
    ModificationHandling_KeepInputSlot = 0,
    ModificationHandling_TakeInputSlot = 1,
};

// Whether the merge may read the user's custom papers to learn a paper's type. The print filter
// runs for no user of its own and keeps the record's type.
enum PdCustomPaperLookup_e : int {
    PdCustomPaperLookup_UserPapers = 0,
    PdCustomPaperLookup_None = 1,
};

// Input slot (handling 1 only), orientation and copies when they differ and are not the "keep"
// values, then always the paper as one group: name, type, custom width and height (zero unless
// the page size is custom) and page size. The type is that of the first of the user's custom
// papers named as the page setup's paper (from the engine or not); without one, or with a store
// that cannot be read, the record's own. Null record or page setup: nothing happens.
void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* platform, const PdInstallableOptions* options,
                           ModificationHandling_e handling, std::list<PdDataTraitReference>* changed,
                           PdCustomPaperLookup_e lookup = PdCustomPaperLookup_UserPapers);
