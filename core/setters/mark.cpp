// Setters of the image shift, the print position on the sheet, the cut marks with their scope
// and duplex setting, and the trim line with its PDF-trim-box switch and colour. They run no
// whole-job check: each only switches off what conflicts with it, as an ordered list of steps.

#include <cstddef>

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_frame.h"
#include "core/setters/colour_steps.h"
#include "core/setters/nup_count_groups.h"
#include "core/setters/page_steps.h"

namespace {

template <class Dt, PdChoiceMask_t values>
bool Holds(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdHoldsChoice<Dt>(record, values, params.m_installableOptions);
}

template <PdStepTest_t first, PdStepTest_t second>
bool Both(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return first(record, params) && second(record, params);
}

// Steps that hold only in the plug-in mode and its extension.
template <PdStepTest_t test>
bool InPlixMode(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsPlugInMode(params) && test(record, params);
}

constexpr PdChoiceMask_t sc_marksOn = PdChoiceRange(PdCutMarks_Corner, PdCutMarks_CornerCenter);
constexpr PdChoiceMask_t sc_lineOn = PdChoiceMask({PdTrimLine_SolidLine, PdTrimLine_BrokenLine});
constexpr PdChoiceMask_t sc_numberingOn =
    PdChoiceMask({PdSetNumberingMode_StampFor1stPage, PdSetNumberingMode_StampForAllPages});
constexpr PdChoiceMask_t sc_colouredLine =
    PdChoiceMask({PdTrimLineColor_Cyan, PdTrimLineColor_Magenta, PdTrimLineColor_Yellow});
constexpr PdChoiceMask_t sc_anyLayout = PdChoiceRange(PdLayout_AdhBinding, PdLayout_CutInTwo);
static_assert(PdLayout_CutInTwo == 13, "thirteen impositions follow None");

constexpr PdStepTest_t sc_shiftOff = &Holds<DtImageShiftType, PdChoiceMask({PdImageShiftType_Off})>;
constexpr PdStepTest_t sc_sidePosition =
    &Holds<DtPrintPosition, PdChoiceMask({PdPrintPosition_Left, PdPrintPosition_Right})>;
constexpr PdStepTest_t sc_marks = &Holds<DtCutMarks, sc_marksOn>;
constexpr PdStepTest_t sc_line = &Holds<DtTrimLine, sc_lineOn>;

// The steps of each feature, in the order they run.
template <class Dt>
struct MarkSteps;

template <>
struct MarkSteps<DtImageShiftType> {
    // Shifting back pages apart needs back pages; no shift clears every length left behind.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&Holds<DtImageShiftType, PdChoiceMask({PdImageShiftType_SeparateFrontBack})>)
            .Then(PdHolding<DtDuplex>(PdChoiceMask({PdDuplex_False})).Becomes(PdDuplex_True)),
        &PdResetNumberStep<sc_shiftOff, DtHorizontalShiftBack, 0>,
        &PdResetNumberStep<sc_shiftOff, DtVerticalShiftBack, 0>,
        &PdResetNumberStep<sc_shiftOff, DtHorizontalShift, 0>,
        &PdResetNumberStep<sc_shiftOff, DtVerticalShift, 0>,
    };
};

template <>
struct MarkSteps<DtPrintPosition> {
    // The left and right positions exclude the same features; the position cannot change while
    // its own steps run, so one step serves both. Postcard full bleed stays only on the left.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(sc_sidePosition).Then(PdHolding<DtLayout>(sc_anyLayout).Becomes(PdLayout_None)),
        PdWhile(&Holds<DtPrintPosition, PdChoiceMask({PdPrintPosition_Right, PdPrintPosition_Middle})>)
            .Then(PdHolding<DtPostcardFullBleed>(PdChoiceMask({PdPostcardFullBleed_True}))
                      .Becomes(PdPostcardFullBleed_False)),
        PdWhile(sc_sidePosition)
            .Then(PdHolding<DtJobInfo>(PdChoiceRange(PdJobInfo_Left, PdJobInfo_ControllerDefault))
                      .Becomes(PdJobInfo_Off)),
        PdWhile(sc_sidePosition)
            .Then(PdHolding<DtColorPatch>(PdChoiceRange(PdColorPatch_Left, PdColorPatch_ControllerDefault))
                      .Becomes(PdColorPatch_Off)),
        PdWhile(sc_sidePosition).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    };
};

template <>
struct MarkSteps<DtCutMarks> {
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&Both<sc_marks, &Holds<DtNUpCount, sc_nUpOtherThanOne>>)
            .Then(PdHolding<DtCutMarkScope>(PdChoiceMask({PdCutMarkScope_PerPage})).Becomes(PdCutMarkScope_PerSheet)),
        PdWhile(sc_marks).Then(PdHolding<DtSetNumberingMode>(sc_numberingOn).Becomes(PdSetNumberingMode_Off)),
        PdWhile(sc_marks).Then(PdHolding<DtTrimLine>(sc_lineOn).Becomes(PdTrimLine_Off)),
        PdWhile(&InPlixMode<sc_marks>).Then(PdHolding<DtPosterPrint>(sc_posterOn).Becomes(PdPosterPrint_Off)),
    };
};

template <>
struct MarkSteps<DtCutMarkScope> {
    // Marks around every page of a multi-up sheet are asked for: the sheet gives up its pages.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&Both<&Holds<DtCutMarkScope, PdChoiceMask({PdCutMarkScope_PerPage})>, sc_marks>)
            .Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
    };
};

template <>
struct MarkSteps<DtCutMarkDuplex> {
    // Marks on the front side only are a choice of two-sided printing.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&Holds<DtCutMarkDuplex, PdChoiceMask({PdCutMarkDuplex_OnlyFront})>)
            .Then(PdHolding<DtDuplex>(PdChoiceMask({PdDuplex_False})).Becomes(PdDuplex_True)),
    };
};

template <>
struct MarkSteps<DtTrimLine> {
    // A trim line is drawn around one unscaled page per sheet.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&InPlixMode<&Holds<DtTrimLine, PdChoiceMask({PdTrimLine_Off})>>)
            .Then(PdHolding<DtTrimUsePdfTrimBox>(PdChoiceMask({PdTrimUsePdfTrimBox_True}))
                      .Becomes(PdTrimUsePdfTrimBox_False)),
        PdWhile(sc_line).Then(PdHolding<DtCutMarks>(sc_marksOn).Becomes(PdCutMarks_Off)),
        PdWhile(sc_line).Then(PdHolding<DtNUpCount>(sc_nUpOtherThanOne).Becomes(PdNUpCount_1)),
        PdWhile(sc_line).Then(PdHolding<DtScaleToFit>(PdChoiceMask({PdScaleToFit_True})).Becomes(PdScaleToFit_False)),
        &PdResetNumberStep<sc_line, DtZoom, 100>,
        PdWhile(sc_line).Then(PdHolding<DtSetNumberingMode>(sc_numberingOn).Becomes(PdSetNumberingMode_Off)),
    };
};

template <>
struct MarkSteps<DtTrimUsePdfTrimBox> {
    // The trim box is drawn as a trim line.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&InPlixMode<&Holds<DtTrimUsePdfTrimBox, PdChoiceMask({PdTrimUsePdfTrimBox_True})>>)
            .Then(PdHolding<DtTrimLine>(PdChoiceMask({PdTrimLine_Off})).Becomes(PdTrimLine_SolidLine)),
    };
};

template <>
struct MarkSteps<DtTrimLineColor> {
    // Only a black line can be printed in grey scale.
    static constexpr PdSetterStep sc_steps[] = {
        PdWhile(&Holds<DtTrimLineColor, sc_colouredLine>)
            .Then(PdHolding<DtColorMode>(PdChoiceMask({PdColorMode_GrayScale})).Becomes(PdColorMode_Auto)),
    };
};

template <class Dt>
constexpr std::size_t sc_stepCount = sizeof(MarkSteps<Dt>::sc_steps) / sizeof(PdSetterStep);

// Paired steps (left and right position, both numbering modes, both line styles, the three
// colours) share one step each.
static_assert(sc_stepCount<DtImageShiftType> == 5 && sc_stepCount<DtPrintPosition> == 5 &&
                  sc_stepCount<DtCutMarks> == 4 && sc_stepCount<DtCutMarkScope> == 1 &&
                  sc_stepCount<DtCutMarkDuplex> == 1 && sc_stepCount<DtTrimLine> == 6 &&
                  sc_stepCount<DtTrimUsePdfTrimBox> == 1 && sc_stepCount<DtTrimLineColor> == 1,
              "the mark steps");

template <class Dt>
void RunMarkSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<Dt>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunSteps(MarkSteps<Dt>::sc_steps, r, p);
    });
}

}  // namespace

PD_SETTER(DtImageShiftType, &RunMarkSetter<DtImageShiftType>)
PD_SETTER(DtPrintPosition, &RunMarkSetter<DtPrintPosition>)
PD_SETTER(DtCutMarks, &RunMarkSetter<DtCutMarks>)
PD_SETTER(DtCutMarkScope, &RunMarkSetter<DtCutMarkScope>)
PD_SETTER(DtCutMarkDuplex, &RunMarkSetter<DtCutMarkDuplex>)
PD_SETTER(DtTrimLine, &RunMarkSetter<DtTrimLine>)
PD_SETTER(DtTrimUsePdfTrimBox, &RunMarkSetter<DtTrimUsePdfTrimBox>)
PD_SETTER(DtTrimLineColor, &RunMarkSetter<DtTrimLineColor>)
