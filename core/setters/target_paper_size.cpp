// Rule setter of the target paper size: drops a main paper profile that no longer fits, runs the
// page-size check, resolves embossed paper in the selected slot against that slot's paper-size
// table, excludes mixed sizes and, with device data, ends poster printing without a target size.

#include <cstddef>
#include <tuple>
#include <utility>

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/page_steps.h"

namespace {

// An input slot, the feature holding the media type of its paper and its paper-size table for
// embossed paper.
template <class MediaType>
struct EmbossedSlot {
    PdInputSlot_e slot;
    int constraint;
};

constexpr auto sc_embossedSlots = std::make_tuple(
    EmbossedSlot<DtMediaTypeAuto>{PdInputSlot_Auto, 53}, EmbossedSlot<DtMediaTypeTray1>{PdInputSlot_Tray1, 54},
    EmbossedSlot<DtMediaTypeTray2>{PdInputSlot_Tray2, 55}, EmbossedSlot<DtMediaTypeTray3>{PdInputSlot_Tray3, 56},
    EmbossedSlot<DtMediaTypeTray4>{PdInputSlot_Tray4, 57}, EmbossedSlot<DtMediaTypeTray5>{PdInputSlot_Tray5, 58},
    EmbossedSlot<DtMediaTypeTray6>{PdInputSlot_Tray6, 59}, EmbossedSlot<DtMediaTypeTray7>{PdInputSlot_Tray7, 60},
    EmbossedSlot<DtMediaTypeTray8>{PdInputSlot_Tray8, 61}, EmbossedSlot<DtMediaTypeTray9>{PdInputSlot_Tray9, 62},
    EmbossedSlot<DtMediaTypeMBT>{PdInputSlot_MBT, 63});

constexpr std::size_t sc_embossedSlotCount = std::tuple_size<decltype(sc_embossedSlots)>::value;
static_assert(sc_embossedSlotCount == 11, "Auto, Tray1 to Tray9 and MBT");

template <std::size_t... I>
constexpr bool EverySlotInOrderWithItsTable(std::index_sequence<I...>)
{
    return ((std::get<I>(sc_embossedSlots).slot == static_cast<PdInputSlot_e>(I) &&
             std::get<I>(sc_embossedSlots).constraint == 53 + static_cast<int>(I)) &&
            ...);
}
static_assert(EverySlotInOrderWithItsTable(std::make_index_sequence<sc_embossedSlotCount>()),
              "slots in index order, each with table 53 plus its index");

template <class MediaType>
void FitEmbossedSlot(PdCoreData& record, PdConstrainedSetExParams& params, const EmbossedSlot<MediaType>& slot)
{
    const PdInputSlot_e inputSlot = slot.slot;
    const auto holdsEmbossedPaper = [inputSlot](const PdCoreData& r) {
        return PdIsEqual<DtInputSlot>(r, nullptr, inputSlot) &&
               PdIsEqual<MediaType>(r, nullptr, static_cast<int>(PdMediaTypeAuto_Embossed));
    };
    // The best-size flags are never used: this setter's own feature is never touchable here.
    FitToPaperSizeConstraint(record, params, holdsEmbossedPaper, static_cast<PdPaperSizeConstraint_e>(slot.constraint),
                             BestSizeStandard, PdSwitchedOffFeatureOf<MediaType>());
}

void DropMainPaperProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsEqual<DtMainPaperProfileIndex>(record, nullptr, 0) &&
        params.IsTouchable<DtMainPaperProfileIndex>(record) &&
        !PdIsPaperProfileWithoutPageSize(PaperProfileFeatures_Main, record) &&
        !PdIsEqual<DtTargetPaperSize>(record, nullptr, PdTargetPaperSize_PaperProfile))
        ResetMainPaperProfile(record, params);
}

void FitEmbossedPaper(PdCoreData& record, PdConstrainedSetExParams& params)
{
    std::apply([&](const auto&... slot) { (FitEmbossedSlot(record, params, slot), ...); }, sc_embossedSlots);
}

void ExcludeMixedSize(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsEqual<DtTargetPaperSize>(record, nullptr, PdTargetPaperSize_Auto))
        PdSetWhenHolding<DtMixedSize>(record, params, PdChoiceMask({PdMixedSize_True}), PdMixedSize_False);
}

void EndPosterPrinting(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsPlugInMode(params))
        return;
    if (PdIsEqual<DtTargetPaperSize>(record, nullptr, PdTargetPaperSize_Auto))
        PdSetWhenHolding<DtPosterPrint>(record, params, sc_posterOn, PdPosterPrint_Off);
}

constexpr PdSetterStep sc_targetPaperSizeSteps[] = {
    &DropMainPaperProfile, &CheckPageSizeConstraints, &FitEmbossedPaper,
    &ExcludeMixedSize,     &EndPosterPrinting,        &CheckPpsConstraints,
};
static_assert(sizeof(sc_targetPaperSizeSteps) / sizeof(sc_targetPaperSizeSteps[0]) == 6, "six rules, checks included");

}  // namespace

PD_SETTER(DtTargetPaperSize,
          [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_targetPaperSizeSteps, r, p); })
