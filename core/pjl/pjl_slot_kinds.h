#pragma once
// What each member of the settings record contributes to a job ticket, at compile time: a
// generic slot (the default, by storage kind), a special handler of a named group, an empty slot
// or no slot at all. The deviations are the data of pjl_feature_order.def.

#include <cstdint>

#include "core/record/feature_traits.h"

enum class PdPjlSlotKind_e : std::uint8_t { Generic, Special, Empty, None };

// Which handler template serves a slot; follows from the feature's storage.
enum class PdPjlHandler_e : std::uint8_t { Single, Range, Array };

// The topic a special handler belongs to; each has its own source file.
enum class PdPjlHandlerGroup_e : std::uint8_t {
    Generic,
    TicketFrame,
    PageSpecific,
    TextProfileRange,
    Colour,
    StampNumbering,
    PaperLayoutFinishing,
    CoverBindingTab,
    JobOptions,
};

template <class Dt>
constexpr PdPjlHandler_e PdPjlHandlerOf()
{
    switch (Dt::sc_storageKind) {
    case PdStorageKind_e::Enumerated: return PdPjlHandler_e::Single;
    case PdStorageKind_e::Range: return PdPjlHandler_e::Range;
    default: return PdPjlHandler_e::Array;
    }
}

template <class Dt>
struct PdPjlSlotOf {
    static constexpr PdPjlSlotKind_e sc_kind = PdPjlSlotKind_e::Generic;
    static constexpr PdPjlHandlerGroup_e sc_group = PdPjlHandlerGroup_e::Generic;
};

#define PD_PJL_SPECIAL_SLOT(Handler, Name, Group)                                               \
    template <>                                                                                 \
    struct PdPjlSlotOf<Dt##Name> {                                                              \
        static constexpr PdPjlSlotKind_e sc_kind = PdPjlSlotKind_e::Special;                    \
        static constexpr PdPjlHandlerGroup_e sc_group = PdPjlHandlerGroup_e::Group;             \
        static_assert(PdPjlHandlerOf<Dt##Name>() == PdPjlHandler_e::Handler,                    \
                      "a special handler specialises the template of its feature's storage"); \
    };
#define PD_PJL_EMPTY_SLOT(Name)                                                 \
    template <>                                                                 \
    struct PdPjlSlotOf<Dt##Name> {                                              \
        static constexpr PdPjlSlotKind_e sc_kind = PdPjlSlotKind_e::Empty;      \
        static constexpr PdPjlHandlerGroup_e sc_group = PdPjlHandlerGroup_e::Generic; \
    };
#define PD_PJL_NO_SLOT(Name)                                                    \
    template <>                                                                 \
    struct PdPjlSlotOf<Dt##Name> {                                              \
        static constexpr PdPjlSlotKind_e sc_kind = PdPjlSlotKind_e::None;       \
        static constexpr PdPjlHandlerGroup_e sc_group = PdPjlHandlerGroup_e::Generic; \
    };
#include "core/pjl/pjl_feature_order.def"
#undef PD_PJL_NO_SLOT
#undef PD_PJL_EMPTY_SLOT
#undef PD_PJL_SPECIAL_SLOT
