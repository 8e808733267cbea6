#pragma once
// The fixed order of a job ticket's feature lines: one slot per member of the settings record in
// record order, except the few members that another handler writes. Writing and reading walk
// the same slots, so reading never depends on the order of the lines.

#include <cstddef>
#include <string>

#include "core/pjl/pjl_slot_kinds.h"
#include "core/pjl/pjl_types.h"

class PjlParser;
class PdCoreData;

using PdPjlSlotHandler_t = void (*)(const PjlParser* parser, PdCoreData* target, std::string* output,
                                    const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e mode);

struct PdPjlSlot {
    const char* featureName = nullptr;  // the trait's name without "Dt"
    PdPjlSlotKind_e kind = PdPjlSlotKind_e::None;
    PdPjlHandler_e handler = PdPjlHandler_e::Single;
    PdPjlHandlerGroup_e group = PdPjlHandlerGroup_e::Generic;
    PdPjlSlotHandler_t call = nullptr;  // null for an empty slot
};

constexpr std::size_t sc_pjlSlotCount = 509;

// The slots in ticket order; sc_pjlSlotCount entries.
const PdPjlSlot* PdGetPjlSlots();

// Calls the handler of every slot in order with the given arguments (the final authentication
// call is not a slot).
void PdCallPjlSlotHandlers(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                           PdJobTicketLanguage_e language, PdSetupCodeMode_e mode);
