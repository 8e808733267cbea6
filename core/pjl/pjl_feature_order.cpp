#include "core/pjl/pjl_feature_order.h"

#include <array>

#include "core/pjl/pjl_handlers.h"
#include "core/record/feature_list.h"
#include "core/record/table_walks.h"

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
constexpr PdPjlSlot MakeSlot()
{
    PdPjlSlot slot;
    slot.featureName = Dt::GetFeatureName();
    slot.kind = PdPjlSlotOf<Dt>::sc_kind;
    slot.handler = PdPjlHandlerOf<Dt>();
    slot.group = PdPjlSlotOf<Dt>::sc_group;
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
    for (const PdPjlSlot& member : members) {
        if (member.kind == PdPjlSlotKind_e::None)
            continue;
        if (used < slots.size())
            slots[used] = member;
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

}  // namespace

const PdPjlSlot* PdGetPjlSlots()
{
    return sc_slots.data();
}

void PdCallPjlSlotHandlers(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                           PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    for (const PdPjlSlot& slot : sc_slots) {
        if (slot.call != nullptr)
            slot.call(parser, target, output, source, language, mode);
    }
}
