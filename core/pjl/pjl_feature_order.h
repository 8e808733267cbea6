#pragma once
// The fixed order of a job ticket's feature lines: one slot per member of the settings record in
// record order, except the few members that another handler writes. Writing and reading walk
// the same slots, so reading never depends on the order of the lines.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/pjl/pjl_slot_kinds.h"
#include "core/pjl/pjl_types.h"

class PjlParser;
class PdCoreData;

using PdPjlSlotHandler_t = void (*)(const PjlParser* parser, PdCoreData* target, std::string* output,
                                    const PdCoreData* source, PdJobTicketLanguage_e language, PdSetupCodeMode_e mode);

// How a slot's member is stored, so that a generic slot's line is written from the record image:
// the value type of the member's trait.
enum class PdPjlStoredValue_e : std::uint8_t { UInt8, UInt16, UInt32, Int32, Text, Bytes };

struct PdPjlSlot {
    const char* featureName = nullptr;  // the trait's name without "Dt"
    PdPjlSlotKind_e kind = PdPjlSlotKind_e::None;
    PdPjlHandler_e handler = PdPjlHandler_e::Single;
    PdPjlHandlerGroup_e group = PdPjlHandlerGroup_e::Generic;
    PdPjlStoredValue_e value = PdPjlStoredValue_e::UInt8;
    std::uint16_t member = 0;    // the member's position in the record, and so in gc_pjlDefinitionView
    std::uint16_t offset = 0;    // where the member's value starts in the record image
    std::uint32_t capacity = 0;  // texts and byte arrays: the member's size in bytes
    PdPjlSlotHandler_t call = nullptr;  // null for an empty slot
};

constexpr std::size_t sc_pjlSlotCount = 509;

// The slots in ticket order; sc_pjlSlotCount entries.
const PdPjlSlot* PdGetPjlSlots();

// Appends a generic slot's line for the record's stored value, read from the definition view:
// the line the slot's handler writes.
void PdWritePjlGenericSlot(std::string& output, const PdPjlSlot& slot, const PdCoreData& source,
                           PdJobTicketLanguage_e language);

// Calls the handler of every slot in order with the given arguments (the final authentication
// call is not a slot); a ticket being written takes its generic slots' lines from
// PdWritePjlGenericSlot.
void PdCallPjlSlotHandlers(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                           PdJobTicketLanguage_e language, PdSetupCodeMode_e mode);
