// Rule setters of the image shift, the print position on the sheet, the cut marks with their scope
// and duplex setting, and the trim line with its PDF-trim-box switch and colour. They run no
// whole-job check: each only switches off what conflicts with it, as an ordered list of steps.

#include <cstddef>

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/rule_setter_frame.h"
#include "core/setters/colour_rule_steps.h"
#include "core/setters/nup_count_groups.h"
#include "core/setters/page_rule_steps.h"

namespace {

template <class Dt, PdChoiceMask_t values>
bool Holds(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdHoldsChoice<Dt>(record, values, params.m_installableOptions);
}

template <PdRuleTest_t first, PdRuleTest_t second>
bool Both(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return first(record, params) && second(record, params);
}

// Rules that hold only in the plug-in mode and its extension.
template <PdRuleTest_t test>
bool InPlixMode(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsPlixRuleMode(params) && test(record, params);
}

constexpr PdChoiceMask_t sc_marksOn = PdChoiceRange(PdCutMarks_Corner, PdCutMarks_CornerCenter);
constexpr PdChoiceMask_t sc_lineOn = PdChoiceMask({PdTrimLine_SolidLine, PdTrimLine_BrokenLine});
constexpr PdChoiceMask_t sc_numberingOn =
    PdChoiceMask({PdSetNumberingMode_StampFor1stPage, PdSetNumberingMode_StampForAllPages});
constexpr PdChoiceMask_t sc_colouredLine =
    PdChoiceMask({PdTrimLineColor_Cyan, PdTrimLineColor_Magenta, PdTrimLineColor_Yellow});
constexpr PdChoiceMask_t sc_anyLayout = PdChoiceRange(PdLayout_AdhBinding, PdLayout_CutInTwo);
static_assert(PdLayout_CutInTwo == 13, "thirteen impositions follow None");

constexpr PdRuleTest_t sc_shiftOff = &Holds<DtImageShiftType, PdChoiceMask({PdImageShiftType_Off})>;
constexpr PdRuleTest_t sc_sidePosition =
    &Holds<DtPrintPosition, PdChoiceMask({PdPrintPosition_Left, PdPrintPosition_Right})>;
constexpr PdRuleTest_t sc_marks = &Holds<DtCutMarks, sc_marksOn>;
constexpr PdRuleTest_t sc_line = &Holds<DtTrimLine, sc_lineOn>;

// The rule steps of each feature, in the order they run.
template <class Dt>
struct MarkRules;

template <>
struct MarkRules<DtImageShiftType> {
    // Shifting back pages apart needs back pages; no shift clears every length left behind.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&Holds<DtImageShiftType, PdChoiceMask({PdImageShiftType_SeparateFrontBack})>, DtDuplex,
                       PdChoiceMask({PdDuplex_False}), PdDuplex_True>,
        &PdResetNumberStep<sc_shiftOff, DtHorizontalShiftBack, 0>,
        &PdResetNumberStep<sc_shiftOff, DtVerticalShiftBack, 0>,
        &PdResetNumberStep<sc_shiftOff, DtHorizontalShift, 0>,
        &PdResetNumberStep<sc_shiftOff, DtVerticalShift, 0>,
    };
};

template <>
struct MarkRules<DtPrintPosition> {
    // The left and right positions exclude the same features; the position cannot change while
    // its own rules run, so one step serves both. Postcard full bleed stays only on the left.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<sc_sidePosition, DtLayout, sc_anyLayout, PdLayout_None>,
        &PdReplaceStep<&Holds<DtPrintPosition, PdChoiceMask({PdPrintPosition_Right, PdPrintPosition_Middle})>,
                       DtPostcardFullBleed, PdChoiceMask({PdPostcardFullBleed_True}), PdPostcardFullBleed_False>,
        &PdReplaceStep<sc_sidePosition, DtJobInfo, PdChoiceRange(PdJobInfo_Left, PdJobInfo_ControllerDefault),
                       PdJobInfo_Off>,
        &PdReplaceStep<sc_sidePosition, DtColorPatch, PdChoiceRange(PdColorPatch_Left, PdColorPatch_ControllerDefault),
                       PdColorPatch_Off>,
        &PdReplaceStep<sc_sidePosition, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
    };
};

template <>
struct MarkRules<DtCutMarks> {
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&Both<sc_marks, &Holds<DtNUpCount, sc_nUpOtherThanOne>>, DtCutMarkScope,
                       PdChoiceMask({PdCutMarkScope_PerPage}), PdCutMarkScope_PerSheet>,
        &PdReplaceStep<sc_marks, DtSetNumberingMode, sc_numberingOn, PdSetNumberingMode_Off>,
        &PdReplaceStep<sc_marks, DtTrimLine, sc_lineOn, PdTrimLine_Off>,
        &PdReplaceStep<&InPlixMode<sc_marks>, DtPosterPrint, sc_posterOn, PdPosterPrint_Off>,
    };
};

template <>
struct MarkRules<DtCutMarkScope> {
    // Marks around every page of a multi-up sheet are asked for: the sheet gives up its pages.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&Both<&Holds<DtCutMarkScope, PdChoiceMask({PdCutMarkScope_PerPage})>, sc_marks>, DtNUpCount,
                       sc_nUpOtherThanOne, PdNUpCount_1>,
    };
};

template <>
struct MarkRules<DtCutMarkDuplex> {
    // Marks on the front side only are a choice of two-sided printing.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&Holds<DtCutMarkDuplex, PdChoiceMask({PdCutMarkDuplex_OnlyFront})>, DtDuplex,
                       PdChoiceMask({PdDuplex_False}), PdDuplex_True>,
    };
};

template <>
struct MarkRules<DtTrimLine> {
    // A trim line is drawn around one unscaled page per sheet.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&InPlixMode<&Holds<DtTrimLine, PdChoiceMask({PdTrimLine_Off})>>, DtTrimUsePdfTrimBox,
                       PdChoiceMask({PdTrimUsePdfTrimBox_True}), PdTrimUsePdfTrimBox_False>,
        &PdReplaceStep<sc_line, DtCutMarks, sc_marksOn, PdCutMarks_Off>,
        &PdReplaceStep<sc_line, DtNUpCount, sc_nUpOtherThanOne, PdNUpCount_1>,
        &PdReplaceStep<sc_line, DtScaleToFit, PdChoiceMask({PdScaleToFit_True}), PdScaleToFit_False>,
        &PdResetNumberStep<sc_line, DtZoom, 100>,
        &PdReplaceStep<sc_line, DtSetNumberingMode, sc_numberingOn, PdSetNumberingMode_Off>,
    };
};

template <>
struct MarkRules<DtTrimUsePdfTrimBox> {
    // The trim box is drawn as a trim line.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&InPlixMode<&Holds<DtTrimUsePdfTrimBox, PdChoiceMask({PdTrimUsePdfTrimBox_True})>>, DtTrimLine,
                       PdChoiceMask({PdTrimLine_Off}), PdTrimLine_SolidLine>,
    };
};

template <>
struct MarkRules<DtTrimLineColor> {
    // Only a black line can be printed in grey scale.
    static constexpr PdRuleStep_t sc_steps[] = {
        &PdReplaceStep<&Holds<DtTrimLineColor, sc_colouredLine>, DtColorMode, PdChoiceMask({PdColorMode_GrayScale}),
                       PdColorMode_Auto>,
    };
};

template <class Dt>
constexpr std::size_t sc_stepCount = sizeof(MarkRules<Dt>::sc_steps) / sizeof(PdRuleStep_t);

// Paired rules (left and right position, both numbering modes, both line styles, the three
// colours) share one step each.
static_assert(sc_stepCount<DtImageShiftType> == 5 && sc_stepCount<DtPrintPosition> == 5 &&
                  sc_stepCount<DtCutMarks> == 4 && sc_stepCount<DtCutMarkScope> == 1 &&
                  sc_stepCount<DtCutMarkDuplex> == 1 && sc_stepCount<DtTrimLine> == 6 &&
                  sc_stepCount<DtTrimUsePdfTrimBox> == 1 && sc_stepCount<DtTrimLineColor> == 1,
              "the mark rule steps");

template <class Dt>
void RunMarkRuleSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<Dt>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunRuleSteps(MarkRules<Dt>::sc_steps, r, p);
    });
}

}  // namespace

template <>
void ConstrainedSetEx<DtImageShiftType>(PdCoreData& record, DtImageShiftType::ConstMember_t value,
                                        PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtImageShiftType>(record, value, params);
}

template <>
void ConstrainedSetEx<DtPrintPosition>(PdCoreData& record, DtPrintPosition::ConstMember_t value,
                                       PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtPrintPosition>(record, value, params);
}

template <>
void ConstrainedSetEx<DtCutMarks>(PdCoreData& record, DtCutMarks::ConstMember_t value, PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtCutMarks>(record, value, params);
}

template <>
void ConstrainedSetEx<DtCutMarkScope>(PdCoreData& record, DtCutMarkScope::ConstMember_t value,
                                      PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtCutMarkScope>(record, value, params);
}

template <>
void ConstrainedSetEx<DtCutMarkDuplex>(PdCoreData& record, DtCutMarkDuplex::ConstMember_t value,
                                       PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtCutMarkDuplex>(record, value, params);
}

template <>
void ConstrainedSetEx<DtTrimLine>(PdCoreData& record, DtTrimLine::ConstMember_t value, PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtTrimLine>(record, value, params);
}

template <>
void ConstrainedSetEx<DtTrimUsePdfTrimBox>(PdCoreData& record, DtTrimUsePdfTrimBox::ConstMember_t value,
                                           PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtTrimUsePdfTrimBox>(record, value, params);
}

template <>
void ConstrainedSetEx<DtTrimLineColor>(PdCoreData& record, DtTrimLineColor::ConstMember_t value,
                                       PdConstrainedSetExParams& params)
{
    RunMarkRuleSetter<DtTrimLineColor>(record, value, params);
}
