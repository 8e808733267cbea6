// The setters of the media type, weight and prepunched flag of the trays and of the
// automatic tray: one template over the tray descriptor, each setter walking its order's steps.
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/perfect_binding_media_check.h"
#include "core/procedures/tray_media_descriptors.h"
#include "core/setters/finishing_steps.h"

namespace {

// Envelopes in the job's input slot fit paper-size constraint 0; best sizes from the custom list.
constexpr PdPaperSizeConstraint_e sc_envelopePaperSizes = static_cast<PdPaperSizeConstraint_e>(0);
constexpr PdBestSizeFlags_e sc_envelopeBestSizes = BestSizeCustom;

// The two media features the envelope steps pair up.
template <class Type, class Weight>
struct TrayMedia {
    using Type_t = Type;
    using Weight_t = Weight;
};

template <class Dt>
void ClearMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(0), params);
}

template <class Media>
bool IsEnvelope(const PdCoreData& record)
{
    return record.Member<typename Media::Type_t>().Val() == PdMediaTypeAuto_Envelope;
}

template <class Media>
bool HasEnvelopeWeight(const PdCoreData& record)
{
    return PdIsEnvelopeWeight(record.Member<typename Media::Weight_t>().Val());
}

template <class Media>
void RunStep(PdTrayMediaStep_e step, const PdTrayMediaDescriptor& tray, PdCoreData& record,
             PdConstrainedSetExParams& params)
{
    using Type = typename Media::Type_t;
    using Weight = typename Media::Weight_t;
    switch (step) {
    case PdTrayMediaStep_e::EnvelopeWeight:
        if (IsEnvelope<Media>(record) && HasEnvelopeWeight<Media>(record) && params.IsTouchable<Weight>(record))
            ClearMedia<Weight>(record, params);
        break;
    case PdTrayMediaStep_e::EnvelopeType:
        if (HasEnvelopeWeight<Media>(record) && IsEnvelope<Media>(record) && params.IsTouchable<Type>(record))
            ClearMedia<Type>(record, params);
        break;
    case PdTrayMediaStep_e::EnvelopeInputSlot:
        if (tray.HasInputSlot()) {
            const PdInputSlot_e slot = tray.inputSlot;
            RunPageSizeSteps(
                record, params,
                [slot](const PdCoreData& r) {
                    return IsEnvelope<Media>(r) && r.Member<DtInputSlot>().Val() == static_cast<unsigned int>(slot);
                },
                sc_envelopePaperSizes, sc_envelopeBestSizes);
        }
        break;
    case PdTrayMediaStep_e::PerfectBindingCheck:
        if (tray.IsCoverTray())
            CheckPerfectBindingMedia(record, params, tray.tray, tray.coverTray, tray.fallbackCoverTray);
        break;
    case PdTrayMediaStep_e::PageSpecificCheck: CheckPpsConstraints(record, params); break;
    case PdTrayMediaStep_e::End: break;
    }
}

// The media check runs on every call, also when the stored value did not change.
template <class Media, class Dt>
void RunTrayMediaSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params,
                        const PdTrayMediaDescriptor& tray, PdTrayMediaSetter_e setter)
{
    PdRunSetterFrame<Dt>(record, value, params, [&tray, setter](PdCoreData& r, PdConstrainedSetExParams& p) {
        CheckMediaDataConstraints(r, p);
        for (PdTrayMediaStep_e step : PdGetTrayMediaSteps(tray.order, setter)) {
            if (step == PdTrayMediaStep_e::End)
                break;
            RunStep<Media>(step, tray, r, p);
        }
    });
}

// The steps compare every tray's media values with the automatic tray's choices.
#define PD_CHECK_MEDIA_NUMBERING(Suffix)                                                                 \
    static_assert(static_cast<int>(PdMediaType##Suffix##_Envelope) == PdMediaTypeAuto_Envelope &&      \
                      static_cast<int>(PdMediaWeight##Suffix##_Thin) == PdMediaWeightAuto_Thin &&       \
                      static_cast<int>(PdMediaWeight##Suffix##_Thick4) == PdMediaWeightAuto_Thick4 &&   \
                      static_cast<int>(PdMediaWeight##Suffix##_Thick11) == PdMediaWeightAuto_Thick11 && \
                      static_cast<int>(PdMediaWeight##Suffix##_NoSet) == 0 &&                          \
                      static_cast<int>(PdMediaType##Suffix##_NoSet) == 0,                              \
                  "media choices of " #Suffix " numbered as the automatic tray's");
#define PD_CHECK_TRAY_MEDIA_NUMBERING(Suffix, Tray) PD_CHECK_MEDIA_NUMBERING(Suffix)
PD_FOR_EACH_MEDIA_TRAY(PD_CHECK_TRAY_MEDIA_NUMBERING)
#undef PD_CHECK_TRAY_MEDIA_NUMBERING
#undef PD_CHECK_MEDIA_NUMBERING

#define PD_MEDIA_FEATURES(Suffix) using Media##Suffix##_t = TrayMedia<DtMediaType##Suffix, DtMediaWeight##Suffix>;
#define PD_TRAY_MEDIA_FEATURES(Suffix, Tray) PD_MEDIA_FEATURES(Suffix)
PD_FOR_EACH_MEDIA_TRAY(PD_TRAY_MEDIA_FEATURES)
PD_MEDIA_FEATURES(Auto)
#undef PD_TRAY_MEDIA_FEATURES
#undef PD_MEDIA_FEATURES

}  // namespace

#define PD_MEDIA_SETTER(Stem, Suffix, Descriptor, Setter)                                                    \
    PD_SETTER(DtMedia##Stem##Suffix,                                                                         \
              [](PdCoreData& r, DtMedia##Stem##Suffix::ConstMember_t v, PdConstrainedSetExParams& p) {       \
                  RunTrayMediaSetter<Media##Suffix##_t, DtMedia##Stem##Suffix>(r, v, p, Descriptor, Setter); \
              })

#define PD_MEDIA_SETTERS(Suffix, Descriptor)                                   \
    PD_MEDIA_SETTER(Type, Suffix, Descriptor, PdTrayMediaSetter_Type)          \
    PD_MEDIA_SETTER(Weight, Suffix, Descriptor, PdTrayMediaSetter_Weight)      \
    PD_MEDIA_SETTER(Prepunched, Suffix, Descriptor, PdTrayMediaSetter_Prepunched)

#define PD_TRAY_MEDIA_SETTERS(Suffix, Tray) PD_MEDIA_SETTERS(Suffix, sc_mediaTrays[Tray - 1])
PD_FOR_EACH_MEDIA_TRAY(PD_TRAY_MEDIA_SETTERS)
PD_MEDIA_SETTERS(Auto, sc_automaticMediaTray)
#undef PD_TRAY_MEDIA_SETTERS
#undef PD_MEDIA_SETTERS
#undef PD_MEDIA_SETTER
