// The perfect binder's own settings: spine trimming and a two-sided cover pick a binding mode, the
// cover tray is replaced by a usable one unless the caller chose it, slit and crease give way to
// the binder's tray and to folds, the slit positions follow each other, and the paper-size source
// and profile index keep each other consistent.

#include <algorithm>
#include <cstddef>
#include <list>

#include "core/allowances/tray_choice.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/perfect_binding_media_check.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"
#include "core/setters/cover_steps.h"
#include "util/base/value_helpers.h"

namespace {

// 10 mm in ten-thousandths of a millimetre.
constexpr unsigned int sc_defaultSpine = 100000;

template <class Dt>
long long Value(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

// Every cover tray from Tray1 to PITray2, each read afresh, so a cover moved on to a later tray is
// checked there in the same pass.
void CheckCoverMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (int tray = PdPerfectBindTray_Tray1; tray <= PdPerfectBindTray_PITray2; ++tray)
        CheckPerfectBindingMedia(record, params, static_cast<PdPerfectBindTray_e>(tray));
}

// Spine trimming.

void TrimSpineSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The modes whose cover is not trimmed at the spine unless it is creased.
    constexpr PdChoiceMask_t sc_modesWithoutCrease =
        PdChoiceMask({PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land});
    if (record.Member<DtPerfectBindTrimSpine>().Val() == sc_defaultSpine)
        return;
    PdSetWhenHolding<DtPerfectBindMode>(record, params, PdChoiceMask({PdPerfectBindMode_None}),
                                        PdPerfectBindMode_2In1);
    if (Value<DtPerfectBindCrease>(record) == PdPerfectBindCrease_None)
        PdSetWhenHolding<DtPerfectBindMode>(record, params, sc_modesWithoutCrease, PdPerfectBindMode_2In1);
}

void DuplexSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (Value<DtPerfectBindDuplex>(record) == PdPerfectBindDuplex_True)
        PdSetWhenHolding<DtPerfectBindMode>(record, params, PdChoiceMask({PdPerfectBindMode_Blank}),
                                            PdPerfectBindMode_1In1Port);
}

// Cover tray.

struct TrayModeRow {
    int tray;
    int mode;
};

// Printed covers cannot come from the post-inserter or the binder's own tray: the cover goes blank.
constexpr TrayModeRow sc_blankCoverRows[] = {
    {PdPerfectBindTray_PITray1, PdPerfectBindMode_1In1Port}, {PdPerfectBindTray_PITray1, PdPerfectBindMode_1In1Land},
    {PdPerfectBindTray_PITray2, PdPerfectBindMode_1In1Port}, {PdPerfectBindTray_PITray2, PdPerfectBindMode_1In1Land},
    {PdPerfectBindTray_PBTray, PdPerfectBindMode_1In1Port},  {PdPerfectBindTray_PBTray, PdPerfectBindMode_1In1Land},
    {PdPerfectBindTray_PITray1, PdPerfectBindMode_2In1},     {PdPerfectBindTray_PITray2, PdPerfectBindMode_2In1},
    {PdPerfectBindTray_PBTray, PdPerfectBindMode_2In1},      {PdPerfectBindTray_PITray1, PdPerfectBindMode_3In1},
    {PdPerfectBindTray_PITray2, PdPerfectBindMode_3In1},     {PdPerfectBindTray_PBTray, PdPerfectBindMode_3In1},
};
static_assert(sizeof(sc_blankCoverRows) / sizeof(sc_blankCoverRows[0]) == 12, "steps 1 to 12");

constexpr int sc_trayNamingSquareCutRows[] = {PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2,
                                              PdPerfectBindTray_PBTray};

// The normal trays: Tray1 to Tray9 and the bypass tray.
constexpr bool IsNormalTray(long long tray)
{
    return tray >= PdPerfectBindTray_Tray1 && tray <= PdPerfectBindTray_MBT;
}

bool IsCreaseFixed(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return Value<DtPerfectBindCrease>(record) != PdPerfectBindCrease_None &&
           !params.IsTouchable<DtPerfectBindCrease>(record);
}

// Steps 1 to 5: a tray the caller did not choose is replaced by a usable one.
DtPerfectBindTray::ConstMember_t ChooseCoverTray(const PdCoreData& record, const PdConstrainedSetExParams& params,
                                                 DtPerfectBindTray::ConstMember_t requested)
{
    const PdDataTraitReference self(record.Member<DtPerfectBindTray>());
    // The frame's own entry is not on the list yet.
    const std::size_t onList =
        static_cast<std::size_t>(std::count(params.m_touched.begin(), params.m_touched.end(), self)) + 1;
    const bool creaseFixed = IsCreaseFixed(record, params);
    long long tray = requested;
    if (onList <= 1 && IsNormalTray(tray))
        tray = PdGetBestNormalPerfectBindTray(record, params.m_installableOptions,
                                              static_cast<PdPerfectBindTray_e>(tray), creaseFixed);
    if (tray == sc_noPerfectBindTray)
        tray = PdPerfectBindTray_PBTray;
    if (tray == PdPerfectBindTray_PBTray && creaseFixed && params.m_installableOptions != nullptr) {
        // The binder's tray cannot crease: a post-inserter tray the options allow takes the cover.
        const PdUniversalTray_e postInserter = PdGetFirstAvailablePostInserter(
            *params.m_installableOptions, nullptr, GetFirstAvailablePostInserter_PerfectBindCover);
        if (postInserter == PdUniversalTray_PITray1 || postInserter == PdUniversalTray_PITray2)
            tray = postInserter - PdUniversalTray_Tray1;
    }
    return static_cast<DtPerfectBindTray::ConstMember_t>(tray);
}

template <class CoverTray>
void ClearCoverTray(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (Value<CoverTray>(record) != 0)
        PdSetIfTouchable<CoverTray>(record, params, 0);
}

void CoverTraySteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const TrayModeRow& row : sc_blankCoverRows)
        if (Value<DtPerfectBindTray>(record) == row.tray)
            PdSetWhenHolding<DtPerfectBindMode>(record, params, PdChoiceMask({row.mode}), PdPerfectBindMode_Blank);

    for (const int tray : sc_trayNamingSquareCutRows)
        if (Value<DtPerfectBindTray>(record) == tray)
            PdDropTrimProfileOfMode<DtTrimUnitCoverProfileId>(record, params, PdTrimmingMode_SquareCut);

    CheckCoverMedia(record, params);

    // A blank cover from a normal or post-inserter tray replaces the job's covers.
    const auto blankFromOtherTray = [](const PdCoreData& r) {
        return Value<DtPerfectBindTray>(r) != PdPerfectBindTray_PBTray &&
               Value<DtPerfectBindMode>(r) == PdPerfectBindMode_Blank;
    };
    if (blankFromOtherTray(record))
        ClearCoverTray<DtFrontCoverTray>(record, params);
    if (blankFromOtherTray(record))
        ClearCoverTray<DtBackCoverTray>(record, params);
    if (blankFromOtherTray(record))
        ClearCoverTray<DtPIFrontCoverTray>(record, params);
    if (blankFromOtherTray(record))
        ClearCoverTray<DtPIBackCoverTray>(record, params);

    // The binder's tray neither creases nor slits.
    for (const int crease : {PdPerfectBindCrease_Spine, PdPerfectBindCrease_Gutter, PdPerfectBindCrease_Both})
        if (Value<DtPerfectBindTray>(record) == PdPerfectBindTray_PBTray)
            PdSetWhenHolding<DtPerfectBindCrease>(record, params, PdChoiceMask({crease}), PdPerfectBindCrease_None);
    if (Value<DtPerfectBindTray>(record) == PdPerfectBindTray_PBTray)
        PdSetWhenHolding<DtPerfectBindSlit>(record, params, PdChoiceMask({PdPerfectBindSlit_True}),
                                            PdPerfectBindSlit_False);

    CheckPpsConstraints(record, params);
}

// Slit and crease: both need the cover from a tray other than the binder's, and a flat cover.

void SlitSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (Value<DtPerfectBindSlit>(record) != PdPerfectBindSlit_True)
        return;
    PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({PdFold_ZFold}), PdFold_None);
    PdSetWhenHolding<DtPerfectBindMode>(record, params, PdChoiceMask({PdPerfectBindMode_None}),
                                        PdPerfectBindMode_Blank);
    PdSetWhenHolding<DtPerfectBindTray>(record, params, PdChoiceMask({PdPerfectBindTray_PBTray}),
                                        PdPerfectBindTray_Tray1);
}

// The other position follows the one just set, within the other's own range.
template <class Other>
void FollowSlitPosition(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int value)
{
    if (!params.IsTouchable<Other>(record) || record.Member<Other>().Val() == value)
        return;
    const auto& definition = Other::GetFeatureData();
    ConstrainedSetExWrapper(record, record.Member<Other>(),
                            static_cast<typename Other::ConstMember_t>(
                                TlLimit<unsigned int>(value, definition.minimum, definition.maximum)),
                            params);
}

template <class Dt, class Other>
void RunSlitPositionSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<Dt>(record, value, params, [](PdCoreData& current, PdConstrainedSetExParams& state) {
        FollowSlitPosition<Other>(current, state, current.Member<Dt>().Val());
    });
}

constexpr int sc_creaseValues[] = {PdPerfectBindCrease_Spine, PdPerfectBindCrease_Gutter, PdPerfectBindCrease_Both};

void CreaseSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const auto isCrease = [&record](int crease) { return Value<DtPerfectBindCrease>(record) == crease; };
    for (const int crease : sc_creaseValues)
        if (isCrease(crease))
            PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({PdFold_ZFold}), PdFold_None);
    for (const int crease : sc_creaseValues)
        if (isCrease(crease))
            PdSetWhenHolding<DtPerfectBindMode>(record, params, PdChoiceMask({PdPerfectBindMode_None}),
                                                PdPerfectBindMode_Blank);
    for (const int crease : sc_creaseValues)
        if (isCrease(crease))
            PdSetWhenHolding<DtPerfectBindTray>(record, params, PdChoiceMask({PdPerfectBindTray_PBTray}),
                                                PdPerfectBindTray_Tray1);
    for (const int crease : sc_creaseValues)
        if (isCrease(crease))
            PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({PdOutputBin_TrimmerSub}), PdOutputBin_Auto);

    // Without a crease the blank and one-in-one covers take no spine trim.
    for (const int mode : {PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land}) {
        if (isCrease(PdPerfectBindCrease_None) && Value<DtPerfectBindMode>(record) == mode &&
            record.Member<DtPerfectBindTrimSpine>().Val() != sc_defaultSpine)
            PdSetIfTouchable<DtPerfectBindTrimSpine>(record, params, sc_defaultSpine);
    }

    CheckCoverMedia(record, params);
}

// Paper-size source and profile index.

void PaperSizeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (Value<DtPerfectBindPaperSize>(record) != PdPerfectBindPaperSize_PaperProfile &&
        Value<DtPerfectBindPaperProfileIndex>(record) != 0)
        PdSetIfTouchable<DtPerfectBindPaperProfileIndex>(record, params, 0);
}

void ProfileIndexSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const bool profileChosen = Value<DtPerfectBindPaperProfileIndex>(record) != 0;
    if (profileChosen && Value<DtPerfectBindPaperSize>(record) != PdPerfectBindPaperSize_PaperProfile)
        PdSetIfTouchable<DtPerfectBindPaperSize>(record, params, PdPerfectBindPaperSize_PaperProfile);
    if (!profileChosen && Value<DtPerfectBindPaperSize>(record) == PdPerfectBindPaperSize_PaperProfile)
        PdSetIfTouchable<DtPerfectBindPaperSize>(record, params, PdPerfectBindPaperSize_CustomSize);
    CheckMediaDataConstraints(record, params);
}

}  // namespace

PD_SETTER(DtPerfectBindTrimSpine, &TrimSpineSteps)
PD_SETTER(DtPerfectBindDuplex, &DuplexSteps)

template <>
void ConstrainedSetEx<DtPerfectBindTray>(PdCoreData& record, DtPerfectBindTray::ConstMember_t value,
                                         PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtPerfectBindTray>(record, ChooseCoverTray(record, params, value), params, &CoverTraySteps);
}

PD_SETTER(DtPerfectBindSlit, &SlitSteps)
PD_SETTER(DtPerfectBindSlitPositionTop,
          &RunSlitPositionSetter<DtPerfectBindSlitPositionTop, DtPerfectBindSlitPositionBottom>)
PD_SETTER(DtPerfectBindSlitPositionBottom,
          &RunSlitPositionSetter<DtPerfectBindSlitPositionBottom, DtPerfectBindSlitPositionTop>)
PD_SETTER(DtPerfectBindCrease, &CreaseSteps)
PD_SETTER(DtPerfectBindPaperSize, &PaperSizeSteps)
PD_SETTER(DtPerfectBindPaperProfileIndex, &ProfileIndexSteps)
