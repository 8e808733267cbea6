#include "core/pjl/pjl_feature_order.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/pjl/pjl_handlers.h"
#include "core/record/feature_list.h"
#include "core/record/table_walks.h"
#include "util/base/byte_order.h"

namespace {

template <class Dt>
void CallSlotHandler(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                     PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    constexpr PdPjlHandler_e handler = PdPjlHandlerOf<Dt>();
    if constexpr (handler == PdPjlHandler_e::Single)
        HandlePjlCodeSingle<Dt>(parser, target, output, source, language, mode);
    else if constexpr (handler == PdPjlHandler_e::Range)
        HandlePjlCodeRange<Dt>(parser, target, output, source, language, mode);
    else
        HandlePjlCodeArray<Dt>(Dt::GetFeatureData(), parser, target, output, source, language, mode);
}

template <class Dt>
constexpr PdPjlStoredValue_e StoredValueOf()
{
    using Value = typename Dt::CoreData_t;
    if constexpr (std::is_same<Value, unsigned char>::value)
        return PdPjlStoredValue_e::UInt8;
    else if constexpr (std::is_same<Value, unsigned short>::value)
        return PdPjlStoredValue_e::UInt16;
    else if constexpr (std::is_same<Value, unsigned int>::value)
        return PdPjlStoredValue_e::UInt32;
    else if constexpr (std::is_same<Value, int>::value)
        return PdPjlStoredValue_e::Int32;
    else if constexpr (std::is_same<Value, const char*>::value)
        return PdPjlStoredValue_e::Text;
    else
        return PdPjlStoredValue_e::Bytes;
}

template <class Dt>
constexpr PdPjlSlot MakeSlot()
{
    PdPjlSlot slot;
    slot.featureName = Dt::GetFeatureName();
    slot.kind = PdPjlSlotOf<Dt>::sc_kind;
    slot.handler = PdPjlHandlerOf<Dt>();
    slot.group = PdPjlSlotOf<Dt>::sc_group;
    slot.value = StoredValueOf<Dt>();
    slot.offset = static_cast<std::uint16_t>(PdCoreDataMemberOf<Dt>::offset);
    if constexpr (PdPjlHandlerOf<Dt>() == PdPjlHandler_e::Array)
        slot.capacity = static_cast<std::uint32_t>(Dt::sc_count);
    if constexpr (PdPjlSlotOf<Dt>::sc_kind == PdPjlSlotKind_e::Generic ||
                  PdPjlSlotOf<Dt>::sc_kind == PdPjlSlotKind_e::Special)
        slot.call = &CallSlotHandler<Dt>;
    return slot;
}

template <class... Dt>
constexpr std::array<PdPjlSlot, sc_pjlSlotCount> MakeSlots(PdTraitList<Dt...>)
{
    constexpr PdPjlSlot members[] = {MakeSlot<Dt>()...};
    std::array<PdPjlSlot, sc_pjlSlotCount> slots{};
    std::size_t used = 0;
    for (std::size_t member = 0; member < sizeof...(Dt); ++member) {
        if (members[member].kind == PdPjlSlotKind_e::None)
            continue;
        if (used < slots.size()) {
            slots[used] = members[member];
            slots[used].member = static_cast<std::uint16_t>(member);
        }
        ++used;
    }
    if (used != sc_pjlSlotCount)
        slots[0].featureName = nullptr;  // caught by the assertion below
    return slots;
}

constexpr std::array<PdPjlSlot, sc_pjlSlotCount> sc_slots = MakeSlots(PdCoreDataFeatures_t{});

constexpr std::size_t CountSlots(PdPjlSlotKind_e kind, PdPjlHandler_e handler)
{
    return PdCountIf(sc_slots, [=](const PdPjlSlot& slot) { return slot.kind == kind && slot.handler == handler; });
}

constexpr std::size_t CountSlots(PdPjlSlotKind_e kind)
{
    return CountSlots(kind, PdPjlHandler_e::Single) + CountSlots(kind, PdPjlHandler_e::Range) +
           CountSlots(kind, PdPjlHandler_e::Array);
}

constexpr std::size_t CountSpecialSlots(PdPjlHandlerGroup_e group)
{
    return PdCountIf(sc_slots,
                     [group](const PdPjlSlot& slot) { return slot.kind == PdPjlSlotKind_e::Special && slot.group == group; });
}

static_assert(PdCoreDataFeatures_t::sc_count == sc_pjlSlotCount + 4, "four members have no slot of their own");
static_assert(sc_slots[0].featureName != nullptr, "every member but four has a slot");
static_assert(CountSlots(PdPjlSlotKind_e::Generic, PdPjlHandler_e::Single) == 307, "generic enumerated slots");
static_assert(CountSlots(PdPjlSlotKind_e::Generic, PdPjlHandler_e::Range) == 71, "generic numeric slots");
static_assert(CountSlots(PdPjlSlotKind_e::Generic, PdPjlHandler_e::Array) == 17, "generic text slots");
static_assert(CountSlots(PdPjlSlotKind_e::Empty) == 23, "empty slots");
static_assert(CountSlots(PdPjlSlotKind_e::Special) == 91, "special slots");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::TicketFrame) == 3, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::PageSpecific) == 2, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::TextProfileRange) == 19, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::Colour) == 29, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::StampNumbering) == 4, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::PaperLayoutFinishing) == 16, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::CoverBindingTab) == 10, "");
static_assert(CountSpecialSlots(PdPjlHandlerGroup_e::JobOptions) == 8, "");

static_assert(sizeof(PdCoreData) <= 0xFFFF && PdCoreDataFeatures_t::sc_count <= 0xFFFF,
              "a slot's member and offset fit their 16 bits");

// The slots name their members in record order, the order of gc_pjlDefinitionView, and the
// generic ones only values their shared write knows.
constexpr bool SlotsFollowTheDefinitionView()
{
    for (std::size_t i = 0; i < sc_slots.size(); ++i) {
        const PdPjlSlot& slot = sc_slots[i];
        if (slot.member >= PdCoreDataFeatures_t::sc_count || (i > 0 && slot.member <= sc_slots[i - 1].member) ||
            (i > 0 && slot.offset <= sc_slots[i - 1].offset))
            return false;
        if (slot.kind != PdPjlSlotKind_e::Generic)
            continue;
        const PdPjlStoredValue_e value = slot.value;
        const bool known = slot.handler == PdPjlHandler_e::Single
                               ? value == PdPjlStoredValue_e::UInt8 || value == PdPjlStoredValue_e::UInt16
                           : slot.handler == PdPjlHandler_e::Range
                               ? value == PdPjlStoredValue_e::UInt16 || value == PdPjlStoredValue_e::UInt32 ||
                                     value == PdPjlStoredValue_e::Int32
                               : value == PdPjlStoredValue_e::Text;
        if (!known)
            return false;
    }
    return true;
}
static_assert(SlotsFollowTheDefinitionView(), "slots in record order, generic ones of a shape the shared write knows");
static_assert(sc_slots.front().member == PdFeatureIndexOf<DtPageSize>() &&
                  sc_slots.back().member == PdFeatureIndexOf<DtCoreDataLoadedFromPdUi>() &&
                  sc_slots.back().member == PdCoreDataFeatures_t::sc_count - 1,
              "the first and last slots are the record's first and last members");

// A number the record keeps big-endian at the slot's offset.
template <class Value>
Value StoredValue(const PdCoreData& source, const PdPjlSlot& slot)
{
    Value stored;
    std::memcpy(&stored, source.GetImage() + slot.offset, sizeof stored);
    return TlNetworkToHost(stored);
}

unsigned int StoredChoice(const PdCoreData& source, const PdPjlSlot& slot)
{
    switch (slot.value) {
    case PdPjlStoredValue_e::UInt8: return StoredValue<unsigned char>(source, slot);
    case PdPjlStoredValue_e::UInt16: return StoredValue<unsigned short>(source, slot);
    default: return StoredValue<unsigned int>(source, slot);
    }
}

}  // namespace

const PdPjlSlot* PdGetPjlSlots()
{
    return sc_slots.data();
}

// Every generic slot is written by this one body from the dense definition view, so a ticket
// touches one small table and a few functions instead of hundreds of definitions and handler
// instances spread over memory. The value types are those of the traits, as in the handlers.
void PdWritePjlGenericSlot(std::string& output, const PdPjlSlot& slot, const PdCoreData& source,
                           PdJobTicketLanguage_e language)
{
    const PdPjlDefinitionView& view = gc_pjlDefinitionView;
    const PdPjlMemberFacts& facts = view.members[slot.member];
    switch (slot.handler) {
    case PdPjlHandler_e::Single:
        PdWritePjlChoice(output, facts, [&] { return view.ChoiceCode(facts, StoredChoice(source, slot)); }, language);
        return;
    case PdPjlHandler_e::Range:
        if (slot.value == PdPjlStoredValue_e::UInt16)
            PdWritePjlNumber(output, facts, StoredValue<unsigned short>(source, slot), language);
        else if (slot.value == PdPjlStoredValue_e::UInt32)
            PdWritePjlNumber(output, facts, StoredValue<unsigned int>(source, slot), language);
        else
            PdWritePjlNumber(output, facts, StoredValue<int>(source, slot), language);
        return;
    case PdPjlHandler_e::Array:
        PdWritePjlText(output, facts, reinterpret_cast<const char*>(source.GetImage() + slot.offset), slot.capacity,
                       language);
        return;
    }
}

void PdCallPjlSlotHandlers(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                           PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    const bool writing = PdGetPjlDirection(parser, target, output, source) == PdPjlDirection_e::Write;
    for (const PdPjlSlot& slot : sc_slots) {
        if (writing && slot.kind == PdPjlSlotKind_e::Generic)
            PdWritePjlGenericSlot(*output, slot, *source, language);
        else if (slot.call != nullptr)
            slot.call(parser, target, output, source, language, mode);
    }
}
