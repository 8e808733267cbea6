#pragma once
// The paper trays whose media type, weight and prepunched flag have setters: per tray the
// input slot that feeds from it, its universal tray number, the perfect-binding cover tray that
// names it and the cover tray perfect binding moves to when it refuses the tray's media; and the
// order in which each setter runs its steps. The rows are built from the tray family.

#include <cstddef>

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/tray_table.h"
#include "core/record/table_walks.h"

// The step orders: Tray1 to Tray9, the bypass tray, the post-inserter trays, the automatic tray.
enum PdTrayMediaOrder_e : unsigned char {
    PdTrayMediaOrder_Standard = 0,
    PdTrayMediaOrder_Mbt = 1,
    PdTrayMediaOrder_PostInserter = 2,
    PdTrayMediaOrder_Automatic = 3,
    PdTrayMediaOrder_Count = 4,
};

// The three setters of a tray.
enum PdTrayMediaSetter_e : unsigned char {
    PdTrayMediaSetter_Type = 0,
    PdTrayMediaSetter_Weight = 1,
    PdTrayMediaSetter_Prepunched = 2,
    PdTrayMediaSetter_Count = 3,
};

enum class PdTrayMediaStep_e : unsigned char {
    End,
    EnvelopeWeight,       // type setters: an envelope drops a weight envelopes cannot have
    EnvelopeType,         // weight setters: such a weight drops the type Envelope
    EnvelopeInputSlot,    // type setters: envelopes in the job's input slot fit the page size
    PerfectBindingCheck,  // the perfect-binding cover media check of the tray
    PageSpecificCheck,    // CheckPpsConstraints
};

// Past the last choice: the post-inserter trays feed no input slot, the automatic tray is no
// perfect-binding cover tray.

struct PdTrayMediaDescriptor {
    PdUniversalTray_e tray;
    PdInputSlot_e inputSlot;
    PdPerfectBindTray_e coverTray;
    PdPerfectBindTray_e fallbackCoverTray;
    PdTrayMediaOrder_e order;

    constexpr bool HasInputSlot() const { return inputSlot != sc_noInputSlot; }
    constexpr bool IsCoverTray() const { return coverTray != sc_noPerfectBindTray; }
};

// The setters' step order of each kind of tray.
constexpr PdTrayMediaOrder_e PdTrayMediaOrderOf(PdTrayKind_e kind)
{
    switch (kind) {
    case PdTrayKind_e::Standard: return PdTrayMediaOrder_Standard;
    case PdTrayKind_e::Bypass: return PdTrayMediaOrder_Mbt;
    case PdTrayKind_e::PostInserter: return PdTrayMediaOrder_PostInserter;
    }
    return PdTrayMediaOrder_Standard;
}

// A tray's row: when the perfect binder refuses the tray's media, the cover leaves Tray1 for
// Tray2 and any other tray for Tray1.
template <class Tray>
constexpr PdTrayMediaDescriptor PdMakeTrayMediaDescriptor()
{
    return {Tray::sc_key, Tray::sc_inputSlot, Tray::sc_coverTray,
            Tray::sc_key == PdUniversalTray_Tray1 ? PdPerfectBindTray_Tray2 : PdPerfectBindTray_Tray1,
            PdTrayMediaOrderOf(Tray::sc_kind)};
}

namespace pd_detail {
template <class Family>
struct MediaTrayRows;

template <class... Trays>
struct MediaTrayRows<PdFamily<Trays...>> {
    static constexpr PdTrayMediaDescriptor sc_rows[] = {PdMakeTrayMediaDescriptor<Trays>()...};
};
}  // namespace pd_detail

// One row per tray of the tray family, in its order.
inline constexpr const auto& sc_mediaTrays = pd_detail::MediaTrayRows<PdTrays_t>::sc_rows;
constexpr std::size_t sc_mediaTrayCount = PdTrays_t::sc_count;

// The automatic tray: the media that applies while the input slot is Auto.
constexpr PdTrayMediaDescriptor sc_automaticMediaTray = {PdUniversalTray_Auto, PdInputSlot_Auto, sc_noPerfectBindTray,
                                                         sc_noPerfectBindTray, PdTrayMediaOrder_Automatic};

// The weights an envelope may not have; every tray numbers its media choices as the automatic
// tray does.
constexpr PdMediaWeightAuto_e sc_envelopeWeights[] = {
    PdMediaWeightAuto_Thin,   PdMediaWeightAuto_Thick4, PdMediaWeightAuto_Thick5,
    PdMediaWeightAuto_Thick6, PdMediaWeightAuto_Thick7, PdMediaWeightAuto_Thick8,
    PdMediaWeightAuto_Thick9, PdMediaWeightAuto_Thick10, PdMediaWeightAuto_Thick11,
};
static_assert(sizeof(sc_envelopeWeights) / sizeof(sc_envelopeWeights[0]) == 9, "Thin and Thick4 to Thick11");

constexpr bool PdIsEnvelopeWeight(unsigned int weight)
{
    for (PdMediaWeightAuto_e envelopeWeight : sc_envelopeWeights)
        if (weight == static_cast<unsigned int>(envelopeWeight))
            return true;
    return false;
}

constexpr std::size_t sc_trayMediaStepsPerSetter = 4;
using PdTrayMediaSteps_t = PdTrayMediaStep_e[sc_trayMediaStepsPerSetter];

// After CheckMediaDataConstraints, per order and setter (type, weight, prepunched).
constexpr PdTrayMediaSteps_t sc_trayMediaSteps[][PdTrayMediaSetter_Count] = {
    // Standard
    {{PdTrayMediaStep_e::EnvelopeWeight, PdTrayMediaStep_e::EnvelopeInputSlot, PdTrayMediaStep_e::PerfectBindingCheck,
      PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::EnvelopeType, PdTrayMediaStep_e::PerfectBindingCheck, PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::PageSpecificCheck, PdTrayMediaStep_e::PerfectBindingCheck}},
    // Mbt: the cover check comes before the envelope input-slot steps.
    {{PdTrayMediaStep_e::EnvelopeWeight, PdTrayMediaStep_e::PerfectBindingCheck, PdTrayMediaStep_e::EnvelopeInputSlot,
      PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::EnvelopeType, PdTrayMediaStep_e::PerfectBindingCheck, PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::PageSpecificCheck, PdTrayMediaStep_e::PerfectBindingCheck}},
    // PostInserter: no input slot feeds from these trays.
    {{PdTrayMediaStep_e::EnvelopeWeight, PdTrayMediaStep_e::PerfectBindingCheck, PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::EnvelopeType, PdTrayMediaStep_e::PerfectBindingCheck, PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::PerfectBindingCheck, PdTrayMediaStep_e::PageSpecificCheck}},
    // Automatic: never a perfect-binding cover tray.
    {{PdTrayMediaStep_e::EnvelopeWeight, PdTrayMediaStep_e::EnvelopeInputSlot, PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::EnvelopeType, PdTrayMediaStep_e::PageSpecificCheck},
     {PdTrayMediaStep_e::PageSpecificCheck}},
};

constexpr const PdTrayMediaSteps_t& PdGetTrayMediaSteps(PdTrayMediaOrder_e order, PdTrayMediaSetter_e setter)
{
    return sc_trayMediaSteps[order][setter];
}

// The row of a tray with media steps; null for any other tray (Auto, PBTray, none).
constexpr const PdTrayMediaDescriptor* PdFindMediaTray(PdUniversalTray_e tray)
{
    return PdFindIf(sc_mediaTrays, [tray](const PdTrayMediaDescriptor& row) { return row.tray == tray; });
}

// The row of the tray a perfect-binding cover tray choice names; null for PBTray or a value
// naming no tray.
constexpr const PdTrayMediaDescriptor* PdFindMediaTrayOfCoverTray(PdPerfectBindTray_e coverTray)
{
    return PdFindIf(sc_mediaTrays,
                    [coverTray](const PdTrayMediaDescriptor& row) { return row.coverTray == coverTray; });
}

namespace pd_detail {
constexpr std::size_t CountTraysWithOrder(PdTrayMediaOrder_e order)
{
    return PdCountIf(sc_mediaTrays, [order](const PdTrayMediaDescriptor& row) { return row.order == order; });
}

constexpr bool AreMediaTraysInTrayOrder()
{
    for (std::size_t i = 0; i < sc_mediaTrayCount; ++i)
        if (sc_mediaTrays[i].tray != static_cast<PdUniversalTray_e>(i + 1))
            return false;
    return true;
}

constexpr bool DoesOnlyTray1FallBackToTray2()
{
    for (const PdTrayMediaDescriptor& row : sc_mediaTrays) {
        const PdPerfectBindTray_e expected =
            row.tray == PdUniversalTray_Tray1 ? PdPerfectBindTray_Tray2 : PdPerfectBindTray_Tray1;
        if (row.fallbackCoverTray != expected)
            return false;
    }
    return true;
}

constexpr bool DoPostInserterTraysAloneLackAnInputSlot()
{
    for (const PdTrayMediaDescriptor& row : sc_mediaTrays)
        if (row.HasInputSlot() == (row.order == PdTrayMediaOrder_PostInserter))
            return false;
    return true;
}
}  // namespace pd_detail

static_assert(sc_mediaTrayCount == 12, "Tray1 to Tray9, MBT, PITray1 and PITray2");
static_assert(pd_detail::AreMediaTraysInTrayOrder(), "one row per universal tray 1 to 12, in order");
static_assert(pd_detail::CountTraysWithOrder(PdTrayMediaOrder_Standard) == 9 &&
                  pd_detail::CountTraysWithOrder(PdTrayMediaOrder_Mbt) == 1 &&
                  pd_detail::CountTraysWithOrder(PdTrayMediaOrder_PostInserter) == 2,
              "nine standard trays, the bypass tray and two post-inserter trays");
static_assert(pd_detail::DoesOnlyTray1FallBackToTray2(), "the cover leaves Tray1 for Tray2, any other tray for Tray1");
static_assert(pd_detail::DoPostInserterTraysAloneLackAnInputSlot(), "only the post-inserter trays feed no input slot");
static_assert(sizeof(sc_trayMediaSteps) / sizeof(sc_trayMediaSteps[0]) == PdTrayMediaOrder_Count,
              "one step table per order");
