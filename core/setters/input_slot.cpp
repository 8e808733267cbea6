// The input slot's rule setter: the slot's media (envelopes, embossed paper) and the tray's own
// limits decide which final page sizes it can feed.
#include <cstddef>
#include <utility>

#include "core/definitions/feature_families.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/engine/setter_frame.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_procedures.h"

namespace {

// Every slot's media type has the automatic tray's choices.
constexpr int sc_envelope = PdMediaTypeAuto_Envelope;
constexpr int sc_embossed = PdMediaTypeAuto_Embossed;
static_assert(sc_envelope == PdMediaTypeTray1_Envelope && sc_envelope == PdMediaTypeMBT_Envelope,
              "envelope is the same choice for every slot");
static_assert(sc_embossed == PdMediaTypeTray1_Embossed && sc_embossed == PdMediaTypeMBT_Embossed,
              "embossed is the same choice for every slot");

// The paper-size tables of a slot: envelopes, the tray's own list, embossed paper.
constexpr int sc_envelopeConstraint = 0;
constexpr int sc_firstTrayConstraint = 40;
constexpr int sc_firstEmbossedConstraint = 53;

// f(tray) for the tray of every input slot, in input-slot order.
template <class F>
void ForEachSlot(F&& f)
{
    PdForEachMember(PdInputSlotTrays_t{}, std::forward<F>(f));
}

bool IsSlot(const PdCoreData& record, std::size_t slot)
{
    return PdIsEqual<DtInputSlot>(record.Member<DtInputSlot>(), slot);
}

template <class Tray>
bool IsSlotMedia(const PdCoreData& record, int mediaType)
{
    using MediaType = typename Tray::MediaType;
    return PdIsEqual<MediaType>(record.Member<MediaType>(), mediaType);
}

void FitToEnvelopes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ForEachSlot([&](auto tray) {
        using Tray = decltype(tray);
        constexpr std::size_t S = Tray::sc_inputSlot;
        // Only the automatic tray's media type is switched off; a tray keeps its envelopes.
        const PdSwitchedOffFeature switchedOff =
            S == PdInputSlot_Auto ? PdSwitchedOffFeatureOf<DtMediaTypeAuto>() : PdSwitchedOffFeature();
        FitToPaperSizeConstraint(
            record, params,
            [](const PdCoreData& current) { return IsSlot(current, S) && IsSlotMedia<Tray>(current, sc_envelope); },
            static_cast<PdPaperSizeConstraint_e>(sc_envelopeConstraint), BestSizeCustom, switchedOff, false);
    });
}

void FitToTrays(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ForEachSlot([&](auto tray) {
        constexpr std::size_t S = decltype(tray)::sc_inputSlot;
        if (S == PdInputSlot_Auto)
            return;
        FitToPaperSizeConstraint(
            record, params, [](const PdCoreData& current) { return IsSlot(current, S); },
            static_cast<PdPaperSizeConstraint_e>(sc_firstTrayConstraint + static_cast<int>(S)), BestSizeStandard,
            PdSwitchedOffFeature(), true);
    });
}

void FitToEmbossedPaper(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ForEachSlot([&](auto tray) {
        using Tray = decltype(tray);
        constexpr std::size_t S = Tray::sc_inputSlot;
        // The media is tested once per slot, not again between the rules of the fit.
        if (!IsSlotMedia<Tray>(record, sc_embossed))
            return;
        FitToPaperSizeConstraint(
            record, params, [](const PdCoreData& current) { return IsSlot(current, S); },
            static_cast<PdPaperSizeConstraint_e>(sc_firstEmbossedConstraint + static_cast<int>(S)), BestSizeStandard,
            PdSwitchedOffFeature(), true);
    });
}

// Colour validation needs a known tray: the automatic one ends it.
void EndTargetSettingsOnAuto(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const DtTargetSettings& targetSettings = record.Member<DtTargetSettings>();
    if (IsSlot(record, PdInputSlot_Auto) && !PdIsEqual<DtTargetSettings>(targetSettings, PdTargetSettings_None) &&
        params.IsTouchable<DtTargetSettings>(record))
        ConstrainedSetExWrapper(record, targetSettings, static_cast<unsigned long>(PdTargetSettings_None), params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtInputSlot>(PdCoreData& record, DtInputSlot::ConstMember_t value,
                                   PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtInputSlot>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        // The media check runs first, so the fits see the media it leaves.
        CheckMediaDataConstraints(r, p);
        FitToEnvelopes(r, p);
        FitToTrays(r, p);
        EndTargetSettingsOnAuto(r, p);
        FitToEmbossedPaper(r, p);
    });
}
