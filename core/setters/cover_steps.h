#pragma once
// The steps the covers from the paper trays and from the post-inserter share, over a cover
// descriptor: what a cover tray set or removed does to sheets, profile and a blank binding cover,
// and the setters of the cover's profile index and size.

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/setters/cover_descriptors.h"
#include "core/setters/cover_paper_size_check.h"

// The first tray of either kind of cover: Tray1, or PITray1 of the post-inserter.
constexpr unsigned int sc_firstCoverTray = 1;
static_assert(int{PdFrontCoverTray_Tray1} == sc_firstCoverTray && int{PdPIFrontCoverTray_PITray1} == sc_firstCoverTray,
              "Tray1 and PITray1 are the first tray of their covers");

template <class Dt>
void PdSetIfTouchable(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int value)
{
    if (params.IsTouchable<Dt>(record))
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
}

template <class Cover>
bool PdHasCoverTray(const PdCoreData& record)
{
    return record.Member<typename Cover::Tray_t>().Val() != 0;
}

// A cover setting chosen without a cover tray selects the first tray.
template <class Cover>
void PdSelectCoverTrayFor(PdCoreData& record, PdConstrainedSetExParams& params, bool settingChosen)
{
    if (settingChosen && !PdHasCoverTray<Cover>(record))
        PdSetIfTouchable<typename Cover::Tray_t>(record, params, sc_firstCoverTray);
}

// A blank perfect-binding cover is fed from the binder's own tray while another cover is chosen.
template <class Cover>
void PdMoveBlankBindingCoverToBinderTray(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdHasCoverTray<Cover>(record) && record.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_Blank &&
        record.Member<DtPerfectBindTray>().Val() != PdPerfectBindTray_PBTray)
        PdSetIfTouchable<DtPerfectBindTray>(record, params, PdPerfectBindTray_PBTray);
}

template <class Cover>
void PdResetSheetsWithoutCover(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdHasCoverTray<Cover>(record) && record.Member<typename Cover::Sheets_t>().Val() != 1)
        PdSetIfTouchable<typename Cover::Sheets_t>(record, params, 1);
}

template <class Cover>
void PdResetProfileWithoutCover(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdHasCoverTray<Cover>(record) && record.Member<typename Cover::ProfileIndex_t>().Val() != 0)
        PdSetIfTouchable<typename Cover::ProfileIndex_t>(record, params, 0);
}

template <class Cover>
void PdRunCoverProfileIndexSetter(PdCoreData& record, typename Cover::ProfileIndex_t::ConstMember_t value,
                                  PdConstrainedSetExParams& params)
{
    using Index = typename Cover::ProfileIndex_t;
    PdRunSetterFrame<Index>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdSelectCoverTrayFor<Cover>(r, p, r.Member<Index>().Val() != 0);
    });
}

// The size is being set, so an unfeedable size removes the cover rather than the profile.
template <class Cover>
void PdRunCoverProfileSizeSetter(PdCoreData& record, typename Cover::ProfileSize_t::ConstMember_t value,
                                 PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<typename Cover::ProfileSize_t>(
        record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) { CheckCoverPaperSize<Cover>(r, p); });
}
