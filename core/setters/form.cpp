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

// The rules a setter of the form family runs, as a set.
enum FormRule_e : unsigned {
    FormRule_Resolution = 1u << 0,
    FormRule_ScreeningMode = 1u << 1,
    FormRule_ColorMode = 1u << 2,
    FormRule_OutputMethod = 1u << 3,
    FormRule_RepeatMode = 1u << 4,  // the page-specific forms only, and whether or not entries exist
};

constexpr unsigned sc_formChosenRules =
    FormRule_Resolution | FormRule_ScreeningMode | FormRule_ColorMode | FormRule_OutputMethod;

// What Dt's setter runs when Dt is one of Member's features; none when it is not.
template <class Member, class Dt>
constexpr unsigned FormRulesOf()
{
    if constexpr (std::is_same<Dt, typename Member::Form_t>::value)
        return sc_formChosenRules |
               (std::is_same<Dt, DtPageSpecificForms>::value ? unsigned{FormRule_RepeatMode} : 0u);
    else if constexpr (std::is_same<Dt, typename Member::Resolution_t>::value)
        return FormRule_Resolution;
    else if constexpr (std::is_same<Dt, typename Member::ScreeningMode_t>::value)
        return FormRule_ScreeningMode;
    else if constexpr (std::is_same<Dt, typename Member::ColorMode_t>::value)
        return FormRule_ColorMode;
    else
        return 0u;
}

template <class Dt, class... Members>
constexpr int CountFamilyMembersOf(std::tuple<Members...>*)
{
    return ((FormRulesOf<Members, Dt>() != 0 ? 1 : 0) + ...);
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
void RunMemberRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    constexpr unsigned rules = FormRulesOf<Member, Dt>();
    if constexpr (rules != 0) {
        if (PdIsFormActive<typename Member::Form_t>(record)) {
            if constexpr ((rules & FormRule_Resolution) != 0)
                SwitchToFormsChoice<DtResolution, typename Member::Resolution_t, PdResolution_600dpi,
                                    PdResolution_1200dpi>(record, params);
            if constexpr ((rules & FormRule_ScreeningMode) != 0)
                SwitchToFormsChoice<DtScreeningMode, typename Member::ScreeningMode_t, PdScreeningMode_Custom,
                                    PdScreeningMode_Fixed>(record, params);
            if constexpr ((rules & FormRule_ColorMode) != 0)
                FollowFormsColorMode<typename Member::ColorMode_t>(record, params);
            if constexpr ((rules & FormRule_OutputMethod) != 0)
                PdSetWhenHolding<DtOutputMethod>(record, params,
                                                 PdChoiceMask({PdOutputMethod_HoldNoRip, PdOutputMethod_Form}),
                                                 PdOutputMethod_Print);
        }
        if constexpr ((rules & FormRule_RepeatMode) != 0)
            SwitchRepeatOffWithoutPageSpecificForms(record, params);
    }
}

// The rules of a form or companion setter: those of the one family member Dt belongs to.
template <class Dt>
void RunFormFamilyRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    static_assert(sc_isInOneFormFamilyMember<Dt>, "a form family setter belongs to exactly one form");
    std::apply([&](auto... member) { (RunMemberRules<decltype(member), Dt>(record, params), ...); },
               PdFormFamily_t());
}

// A job form of this many pages or more is printed once, never repeated on every page.
constexpr unsigned int sc_unrepeatableFormPages = 3;

void RunJobFormPageCountRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (record.Member<DtJobFormPageCount>().Val() >= sc_unrepeatableFormPages)
        PdSetWhenHolding<DtFormPrintPattern>(record, params, PdChoiceMask({PdFormPrintPattern_Repeated}),
                                             PdFormPrintPattern_Once);
}

void RunFormPrintPatternRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdIs<DtFormPrintPattern>(record, params, PdFormPrintPattern_Repeated))
        PdDropFormByCompanion<DtJobForm, DtJobFormPageCount>(
            record, params, [](long long pages) { return pages >= sc_unrepeatableFormPages; });
}

}  // namespace

PD_SETTER(DtJobForm, &RunFormFamilyRules<DtJobForm>)
PD_SETTER(DtPrepend, &RunFormFamilyRules<DtPrepend>)
PD_SETTER(DtAppend, &RunFormFamilyRules<DtAppend>)
PD_SETTER(DtPageSpecificForms, &RunFormFamilyRules<DtPageSpecificForms>)
PD_SETTER(DtJobFormResolution, &RunFormFamilyRules<DtJobFormResolution>)
PD_SETTER(DtPrependResolution, &RunFormFamilyRules<DtPrependResolution>)
PD_SETTER(DtAppendResolution, &RunFormFamilyRules<DtAppendResolution>)
PD_SETTER(DtPageSpecificFormsResolution, &RunFormFamilyRules<DtPageSpecificFormsResolution>)
PD_SETTER(DtJobFormScreeningMode, &RunFormFamilyRules<DtJobFormScreeningMode>)
PD_SETTER(DtPrependScreeningMode, &RunFormFamilyRules<DtPrependScreeningMode>)
PD_SETTER(DtAppendScreeningMode, &RunFormFamilyRules<DtAppendScreeningMode>)
PD_SETTER(DtPageSpecificFormsScreeningMode, &RunFormFamilyRules<DtPageSpecificFormsScreeningMode>)
PD_SETTER(DtJobFormColorMode, &RunFormFamilyRules<DtJobFormColorMode>)
PD_SETTER(DtPrependColorMode, &RunFormFamilyRules<DtPrependColorMode>)
PD_SETTER(DtAppendColorMode, &RunFormFamilyRules<DtAppendColorMode>)
PD_SETTER(DtPageSpecificFormsColorMode, &RunFormFamilyRules<DtPageSpecificFormsColorMode>)

PD_SETTER(DtJobFormPageCount, &RunJobFormPageCountRules)
PD_SETTER(DtFormPrintPattern, &RunFormPrintPatternRules)
