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

constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

// A trimmed spine needs a binding mode whose cover is trimmed there: the modes whose cover is
// not trimmed at the spine unless it is creased give way.
constexpr PdFeatureChangeRow sc_trimmedSpineRows[] = {
    PdUnconditionally().Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_None)).Becomes(PdPerfectBindMode_2In1)),
    PdWhile(PdAt<DtPerfectBindCrease>(One(PdPerfectBindCrease_None)))
        .Then(PdHolding<DtPerfectBindMode>(
                  PdChoiceMask({PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land}))
                  .Becomes(PdPerfectBindMode_2In1)),
};

void TrimSpineSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (record.Member<DtPerfectBindTrimSpine>().Val() == sc_defaultSpine)
        return;
    PdApplyFeatureRows(sc_trimmedSpineRows, record, params);
}

constexpr PdFeatureChangeRow sc_duplexRows[] = {
    PdWhile(PdAt<DtPerfectBindDuplex>(One(PdPerfectBindDuplex_True)))
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_Blank)).Becomes(PdPerfectBindMode_1In1Port)),
};

void DuplexSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_duplexRows, record, params);
}

// Cover tray.

constexpr PdFeatureChangeRow BlankCoverRow(int tray, int mode)
{
    return PdWhile(PdAt<DtPerfectBindTray>(One(tray)))
        .Then(PdHolding<DtPerfectBindMode>(One(mode)).Becomes(PdPerfectBindMode_Blank));
}

// Printed covers cannot come from the post-inserter or the binder's own tray: the cover goes blank.
constexpr PdFeatureChangeRow sc_blankCoverRows[] = {
    BlankCoverRow(PdPerfectBindTray_PITray1, PdPerfectBindMode_1In1Port),
    BlankCoverRow(PdPerfectBindTray_PITray1, PdPerfectBindMode_1In1Land),
    BlankCoverRow(PdPerfectBindTray_PITray2, PdPerfectBindMode_1In1Port),
    BlankCoverRow(PdPerfectBindTray_PITray2, PdPerfectBindMode_1In1Land),
    BlankCoverRow(PdPerfectBindTray_PBTray, PdPerfectBindMode_1In1Port),
    BlankCoverRow(PdPerfectBindTray_PBTray, PdPerfectBindMode_1In1Land),
    BlankCoverRow(PdPerfectBindTray_PITray1, PdPerfectBindMode_2In1),
    BlankCoverRow(PdPerfectBindTray_PITray2, PdPerfectBindMode_2In1),
    BlankCoverRow(PdPerfectBindTray_PBTray, PdPerfectBindMode_2In1),
    BlankCoverRow(PdPerfectBindTray_PITray1, PdPerfectBindMode_3In1),
    BlankCoverRow(PdPerfectBindTray_PITray2, PdPerfectBindMode_3In1),
    BlankCoverRow(PdPerfectBindTray_PBTray, PdPerfectBindMode_3In1),
};
static_assert(sizeof(sc_blankCoverRows) / sizeof(sc_blankCoverRows[0]) == 12, "steps 1 to 12");

// The binder's tray neither creases nor slits.
constexpr PdRowTest sc_fromBinderTray = PdAt<DtPerfectBindTray>(One(PdPerfectBindTray_PBTray));
constexpr PdFeatureChangeRow sc_binderTrayRows[] = {
    PdWhile(sc_fromBinderTray)
        .Then(PdHolding<DtPerfectBindCrease>(One(PdPerfectBindCrease_Spine)).Becomes(PdPerfectBindCrease_None)),
    PdWhile(sc_fromBinderTray)
        .Then(PdHolding<DtPerfectBindCrease>(One(PdPerfectBindCrease_Gutter)).Becomes(PdPerfectBindCrease_None)),
    PdWhile(sc_fromBinderTray)
        .Then(PdHolding<DtPerfectBindCrease>(One(PdPerfectBindCrease_Both)).Becomes(PdPerfectBindCrease_None)),
    PdWhile(sc_fromBinderTray)
        .Then(PdHolding<DtPerfectBindSlit>(One(PdPerfectBindSlit_True)).Becomes(PdPerfectBindSlit_False)),
};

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
    PdApplyFeatureRows(sc_blankCoverRows, record, params);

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

    PdApplyFeatureRows(sc_binderTrayRows, record, params);

    CheckPpsConstraints(record, params);
}

// Slit and crease: both need the cover from a tray other than the binder's, and a flat cover.

constexpr PdRowChange sc_noZFold = PdHolding<DtFold>(One(PdFold_ZFold)).Becomes(PdFold_None);
constexpr PdRowChange sc_bindingBlank =
    PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_None)).Becomes(PdPerfectBindMode_Blank);
constexpr PdRowChange sc_notFromBinderTray =
    PdHolding<DtPerfectBindTray>(One(PdPerfectBindTray_PBTray)).Becomes(PdPerfectBindTray_Tray1);

// All three, for the slit as it is before the first.
constexpr PdValueRow sc_slitRows[] = {
    PdWhileKey(One(PdPerfectBindSlit_True)).Then(sc_noZFold),
    PdWhileKey(One(PdPerfectBindSlit_True)).Then(sc_bindingBlank),
    PdWhileKey(One(PdPerfectBindSlit_True)).Then(sc_notFromBinderTray),
};

void SlitSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyValueRows(sc_slitRows, Value<DtPerfectBindSlit>(record), record, params);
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

constexpr PdRowWhile WhileCrease(int crease)
{
    return PdWhile(PdAt<DtPerfectBindCrease>(One(crease)));
}

constexpr PdRowChange sc_untrimmedOutput =
    PdHolding<DtOutputBin>(One(PdOutputBin_TrimmerSub)).Becomes(PdOutputBin_Auto);

// Each change for the spine, the gutter and both creases in turn.
constexpr PdFeatureChangeRow sc_creaseRows[] = {
    WhileCrease(PdPerfectBindCrease_Spine).Then(sc_noZFold),
    WhileCrease(PdPerfectBindCrease_Gutter).Then(sc_noZFold),
    WhileCrease(PdPerfectBindCrease_Both).Then(sc_noZFold),
    WhileCrease(PdPerfectBindCrease_Spine).Then(sc_bindingBlank),
    WhileCrease(PdPerfectBindCrease_Gutter).Then(sc_bindingBlank),
    WhileCrease(PdPerfectBindCrease_Both).Then(sc_bindingBlank),
    WhileCrease(PdPerfectBindCrease_Spine).Then(sc_notFromBinderTray),
    WhileCrease(PdPerfectBindCrease_Gutter).Then(sc_notFromBinderTray),
    WhileCrease(PdPerfectBindCrease_Both).Then(sc_notFromBinderTray),
    WhileCrease(PdPerfectBindCrease_Spine).Then(sc_untrimmedOutput),
    WhileCrease(PdPerfectBindCrease_Gutter).Then(sc_untrimmedOutput),
    WhileCrease(PdPerfectBindCrease_Both).Then(sc_untrimmedOutput),
};

void CreaseSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const auto isCrease = [&record](int crease) { return Value<DtPerfectBindCrease>(record) == crease; };
    PdApplyFeatureRows(sc_creaseRows, record, params);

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
