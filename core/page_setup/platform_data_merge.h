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

// Input slot (handling 1 only), orientation and copies when they differ and are not the "keep"
// values, then always the paper as one group: name, type, custom width and height (zero unless
// the page size is custom) and page size. The paper keeps the record's page-size type: the system
// list of custom papers, which could tell whether the paper came from the printer, is not read
// here. Null record or page setup: nothing happens.
void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* platform, const PdInstallableOptions* options,
                           ModificationHandling_e handling, std::list<PdDataTraitReference>* changed);
