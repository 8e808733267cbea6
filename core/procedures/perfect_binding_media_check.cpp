#include "core/procedures/perfect_binding_media_check.h"

#include "core/allowances/media_constraint.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/paper/tray_media.h"
#include "core/procedures/paper_profile_reset.h"
#include "core/procedures/tray_media_descriptors.h"

namespace {

constexpr PdMediaDataConstraint_e sc_coverWithCrease = static_cast<PdMediaDataConstraint_e>(34);
constexpr PdMediaDataConstraint_e sc_coverWithoutCrease = static_cast<PdMediaDataConstraint_e>(35);

template <class Dt>
void ClearIfSetAndTouchable(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (record.Member<Dt>().Val() != 0 && params.IsTouchable<Dt>(record))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(0), params);
}

// The feature whose setter runs the check is on the touched list and keeps its value.
template <class Type, class Weight, class Color, class Prepunched>
void ResetTrayMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ClearIfSetAndTouchable<Type>(record, params);
    ClearIfSetAndTouchable<Weight>(record, params);
    ClearIfSetAndTouchable<Color>(record, params);
    ClearIfSetAndTouchable<Prepunched>(record, params);
}

void ResetTrayMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdUniversalTray_e tray)
{
    switch (tray) {
#define PD_RESET_TRAY_MEDIA(Suffix, Tray)                                                                           \
    case Tray:                                                                                                      \
        ResetTrayMedia<DtMediaType##Suffix, DtMediaWeight##Suffix, DtMediaColor##Suffix, DtMediaPrepunched##Suffix>( \
            record, params);                                                                                        \
        break;
        PD_FOR_EACH_MEDIA_TRAY(PD_RESET_TRAY_MEDIA)
#undef PD_RESET_TRAY_MEDIA
    default: break;
    }
}

bool IsAllowed(const PdMediaData& media, PdMediaDataConstraint_e constraint, const PdConstrainedSetExParams& params)
{
    return PdIsMediaDataAllowed(media, constraint, params.m_installableOptions);
}

}  // namespace

void CheckPerfectBindingMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdUniversalTray_e tray,
                              PdPerfectBindTray_e coverTray, PdPerfectBindTray_e fallbackCoverTray)
{
    if (PdFindMediaTray(tray) == nullptr)
        return;
    // Read before anything is decided.
    const bool creaseOn = record.Member<DtPerfectBindCrease>().Val() != PdPerfectBindCrease_None;
    const unsigned short profileIndex = record.Member<DtPerfectBindPaperProfileIndex>().Val();
    const PdMediaData profileMedia = PdGetPaperProfileMediaData(record, PaperProfileType_PerfectBindCover);
    const PdMediaData trayMedia = PdGetMediaData(tray, record);

    if (record.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_None ||
        record.Member<DtPerfectBindTray>().Val() != coverTray)
        return;

    const PdMediaDataConstraint_e constraint = creaseOn ? sc_coverWithCrease : sc_coverWithoutCrease;
    if (IsAllowed(profileIndex != 0 ? profileMedia : trayMedia, constraint, params))
        return;

    if (profileIndex != 0 && params.IsTouchable<DtPerfectBindPaperProfileIndex>(record) &&
        IsAllowed(trayMedia, constraint, params)) {
        PdResetPaperProfile<PD_PAPER_PROFILE_RESET_SLOTS(PerfectBindPaperProfile)>(record, params);
        return;
    }

    if (creaseOn && params.IsTouchable<DtPerfectBindCrease>(record)) {
        ConstrainedSetExWrapper(record, record.Member<DtPerfectBindCrease>(),
                                static_cast<DtPerfectBindCrease::ConstMember_t>(PdPerfectBindCrease_None), params);
        return;
    }
    if (params.IsTouchable<DtPerfectBindTray>(record)) {
        ConstrainedSetExWrapper(record, record.Member<DtPerfectBindTray>(),
                                static_cast<DtPerfectBindTray::ConstMember_t>(fallbackCoverTray), params);
        return;
    }
    ResetTrayMedia(record, params, tray);
}

void CheckPerfectBindingMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdPerfectBindTray_e coverTray)
{
    const PdTrayMediaDescriptor* row = PdFindMediaTrayOfCoverTray(coverTray);
    if (row != nullptr)
        CheckPerfectBindingMedia(record, params, row->tray, row->coverTray, row->fallbackCoverTray);
}
