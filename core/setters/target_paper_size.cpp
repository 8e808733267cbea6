// Rule setter of the target paper size: drops a main paper profile that no longer fits, runs the
// page-size check, resolves embossed paper in the selected slot against that slot's paper-size
// table, excludes mixed sizes and, with device data, ends poster printing without a target size.

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_families.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/page_steps.h"

namespace {

// The paper-size table for embossed paper of the automatic slot; each slot's follows in slot order.
constexpr int sc_firstEmbossedConstraint = 53;

template <class Tray>
void FitEmbossedSlot(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using MediaType = typename Tray::MediaType;
    const auto holdsEmbossedPaper = [](const PdCoreData& r) {
        return PdIsEqual<DtInputSlot>(r, nullptr, Tray::sc_inputSlot) &&
               PdIsEqual<MediaType>(r, nullptr, static_cast<int>(PdMediaTypeAuto_Embossed));
    };
    // The best-size flags are never used: this setter's own feature is never touchable here.
    FitToPaperSizeConstraint(record, params, holdsEmbossedPaper,
                             static_cast<PdPaperSizeConstraint_e>(sc_firstEmbossedConstraint + Tray::sc_inputSlot),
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
    PdForEachMember(PdInputSlotTrays_t{},
                    [&](auto tray) { FitEmbossedSlot<decltype(tray)>(record, params); });
}

bool IsTargetOtherThanAuto(const PdCoreData& record, const PdConstrainedSetExParams&)
{
    return !PdIsEqual<DtTargetPaperSize>(record, nullptr, PdTargetPaperSize_Auto);
}

// Poster printing, handled only in the plug-in modes, ends with an automatic target.
bool IsPosterTargetGone(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsPlugInMode(params) && PdIsEqual<DtTargetPaperSize>(record, nullptr, PdTargetPaperSize_Auto);
}

constexpr PdSetterStep sc_targetPaperSizeSteps[] = {
    &DropMainPaperProfile,
    &CheckPageSizeConstraints,
    &FitEmbossedPaper,
    PdWhile(&IsTargetOtherThanAuto)
        .Then(PdHolding<DtMixedSize>(PdChoiceMask({PdMixedSize_True})).Becomes(PdMixedSize_False)),
    PdWhile(&IsPosterTargetGone).Then(PdHolding<DtPosterPrint>(sc_posterOn).Becomes(PdPosterPrint_Off)),
    &CheckPpsConstraints,
};
static_assert(sizeof(sc_targetPaperSizeSteps) / sizeof(sc_targetPaperSizeSteps[0]) == 6, "six rules, checks included");

}  // namespace

PD_SETTER(DtTargetPaperSize,
          [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_targetPaperSizeSteps, r, p); })
