// Forms, prepend and append: choosing a form (or changing what is known of a chosen form) brings
// the job's resolution, screening mode and colour mode to the form's, and takes the job out of an
// output method that stores instead of printing. The job form's page count decides whether it may
// repeat on every page.

#include <tuple>
#include <type_traits>

#include "core/definitions/definition_enums.h"
#include "core/engine/setter_frame.h"
#include "core/engine/setter_registry.h"
#include "core/procedures/value_rows.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/setters/form_companion_rows.h"
#include "core/setters/form_drop_steps.h"
#include "core/setters/page_steps.h"

namespace {

// The steps a setter of the form family runs, as a set.
enum FormStep_e : unsigned {
    FormStep_Resolution = 1u << 0,
    FormStep_ScreeningMode = 1u << 1,
    FormStep_ColorMode = 1u << 2,
    FormStep_OutputMethod = 1u << 3,
    FormStep_RepeatMode = 1u << 4,  // the page-specific forms only, and whether or not entries exist
};

constexpr unsigned sc_formChosenSteps =
    FormStep_Resolution | FormStep_ScreeningMode | FormStep_ColorMode | FormStep_OutputMethod;

// What Dt's setter runs when Dt is one of Member's features; none when it is not.
template <class Member, class Dt>
constexpr unsigned FormStepsOf()
{
    if constexpr (std::is_same<Dt, typename Member::Form_t>::value)
        return sc_formChosenSteps |
               (std::is_same<Dt, DtPageSpecificForms>::value ? unsigned{FormStep_RepeatMode} : 0u);
    else if constexpr (std::is_same<Dt, typename Member::Resolution_t>::value)
        return FormStep_Resolution;
    else if constexpr (std::is_same<Dt, typename Member::ScreeningMode_t>::value)
        return FormStep_ScreeningMode;
    else if constexpr (std::is_same<Dt, typename Member::ColorMode_t>::value)
        return FormStep_ColorMode;
    else
        return 0u;
}

template <class Dt, class... Members>
constexpr int CountFamilyMembersOf(std::tuple<Members...>*)
{
    return ((FormStepsOf<Members, Dt>() != 0 ? 1 : 0) + ...);
}

template <class Dt>
constexpr bool sc_isInOneFormFamilyMember = CountFamilyMembersOf<Dt>(static_cast<PdFormFamily_t*>(nullptr)) == 1;

static_assert(std::tuple_size<PdFormFamily_t>::value == 4, "job form, prepend, append and page-specific forms");

// A job feature of two choices that differs from the form's companion takes its other one: `from`
// becomes `to`, anything else `from`. Companions hold the job feature's choice indices.
template <class Own, class Companion, unsigned from, unsigned to>
void SwitchToFormsChoice(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (static_cast<long long>(record.Member<Companion>().Val()) ==
            static_cast<long long>(record.Member<Own>().Val()) ||
        !params.IsTouchable<Own>(record))
        return;
    const unsigned other = PdIs<Own>(record, params, from) ? to : from;
    PdSetFeature<Own>(record, params, static_cast<typename Own::ConstMember_t>(other));
}

// A grey-scale form is stored with the colour mode GrayScale's index.
constexpr long long sc_grayScaleForm = PdColorMode_GrayScale;

// A grey-scale form makes the job grey; any other form takes a grey job back to Auto, never to
// Color. Both read the record as it stands, so a grey form never does both.
template <class Companion>
void FollowFormsColorMode(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (params.IsTouchable<DtColorMode>(record) && !PdIs<DtColorMode>(record, params, PdColorMode_GrayScale) &&
        static_cast<long long>(record.Member<Companion>().Val()) == sc_grayScaleForm)
        PdSetFeature<DtColorMode>(record, params, PdColorMode_GrayScale);
    if (params.IsTouchable<DtColorMode>(record) && PdIs<DtColorMode>(record, params, PdColorMode_GrayScale) &&
        static_cast<long long>(record.Member<Companion>().Val()) != sc_grayScaleForm)
        PdSetFeature<DtColorMode>(record, params, PdColorMode_Auto);
}

// Repeating page-specific forms needs a form to repeat. The list is decoded, not counted: entries
// read before a broken stream still count.
void SwitchRepeatOffWithoutPageSpecificForms(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdFormRanges_t forms;
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificForms>().Val(), DtPageSpecificForms::sc_count, forms));
    if (forms.empty())
        PdSetWhenHolding<DtFormRepeatMode>(record, params, PdChoiceMask({PdFormRepeatMode_On}), PdFormRepeatMode_Off);
}

template <class Member, class Dt>
void RunMemberSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    constexpr unsigned steps = FormStepsOf<Member, Dt>();
    if constexpr (steps != 0) {
        if (PdIsFormActive<typename Member::Form_t>(record)) {
            if constexpr ((steps & FormStep_Resolution) != 0)
                SwitchToFormsChoice<DtResolution, typename Member::Resolution_t, PdResolution_600dpi,
                                    PdResolution_1200dpi>(record, params);
            if constexpr ((steps & FormStep_ScreeningMode) != 0)
                SwitchToFormsChoice<DtScreeningMode, typename Member::ScreeningMode_t, PdScreeningMode_Custom,
                                    PdScreeningMode_Fixed>(record, params);
            if constexpr ((steps & FormStep_ColorMode) != 0)
                FollowFormsColorMode<typename Member::ColorMode_t>(record, params);
            if constexpr ((steps & FormStep_OutputMethod) != 0)
                PdSetWhenHolding<DtOutputMethod>(record, params,
                                                 PdChoiceMask({PdOutputMethod_HoldNoRip, PdOutputMethod_Form}),
                                                 PdOutputMethod_Print);
        }
        if constexpr ((steps & FormStep_RepeatMode) != 0)
            SwitchRepeatOffWithoutPageSpecificForms(record, params);
    }
}

// The steps of a form or companion setter: those of the one family member Dt belongs to.
template <class Dt>
void RunFormFamilySteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    static_assert(sc_isInOneFormFamilyMember<Dt>, "a form family setter belongs to exactly one form");
    std::apply([&](auto... member) { (RunMemberSteps<decltype(member), Dt>(record, params), ...); },
               PdFormFamily_t());
}

// A job form of this many pages or more is printed once, never repeated on every page.
constexpr unsigned int sc_unrepeatableFormPages = 3;

void RunJobFormPageCountSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (record.Member<DtJobFormPageCount>().Val() >= sc_unrepeatableFormPages)
        PdSetWhenHolding<DtFormPrintPattern>(record, params, PdChoiceMask({PdFormPrintPattern_Repeated}),
                                             PdFormPrintPattern_Once);
}

void RunFormPrintPatternSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdIs<DtFormPrintPattern>(record, params, PdFormPrintPattern_Repeated))
        PdDropFormByCompanion<DtJobForm, DtJobFormPageCount>(
            record, params, [](long long pages) { return pages >= sc_unrepeatableFormPages; });
}

}  // namespace

PD_SETTER(DtJobForm, &RunFormFamilySteps<DtJobForm>)
PD_SETTER(DtPrepend, &RunFormFamilySteps<DtPrepend>)
PD_SETTER(DtAppend, &RunFormFamilySteps<DtAppend>)
PD_SETTER(DtPageSpecificForms, &RunFormFamilySteps<DtPageSpecificForms>)
PD_SETTER(DtJobFormResolution, &RunFormFamilySteps<DtJobFormResolution>)
PD_SETTER(DtPrependResolution, &RunFormFamilySteps<DtPrependResolution>)
PD_SETTER(DtAppendResolution, &RunFormFamilySteps<DtAppendResolution>)
PD_SETTER(DtPageSpecificFormsResolution, &RunFormFamilySteps<DtPageSpecificFormsResolution>)
PD_SETTER(DtJobFormScreeningMode, &RunFormFamilySteps<DtJobFormScreeningMode>)
PD_SETTER(DtPrependScreeningMode, &RunFormFamilySteps<DtPrependScreeningMode>)
PD_SETTER(DtAppendScreeningMode, &RunFormFamilySteps<DtAppendScreeningMode>)
PD_SETTER(DtPageSpecificFormsScreeningMode, &RunFormFamilySteps<DtPageSpecificFormsScreeningMode>)
PD_SETTER(DtJobFormColorMode, &RunFormFamilySteps<DtJobFormColorMode>)
PD_SETTER(DtPrependColorMode, &RunFormFamilySteps<DtPrependColorMode>)
PD_SETTER(DtAppendColorMode, &RunFormFamilySteps<DtAppendColorMode>)
PD_SETTER(DtPageSpecificFormsColorMode, &RunFormFamilySteps<DtPageSpecificFormsColorMode>)

PD_SETTER(DtJobFormPageCount, &RunJobFormPageCountSteps)
PD_SETTER(DtFormPrintPattern, &RunFormPrintPatternSteps)
