// Automatic duplex adjustment, the output method, user authentication with its public user and
// account tracking, and the two PDF processing options that belong to one PDF interpreter.
// Methods that store or hold a job keep authentication on the printer itself; forms cannot be
// overlaid on a job that registers a form or is held before ripping.

#include <type_traits>

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_frame.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_procedures.h"
#include "core/procedures/value_rows.h"
#include "core/setters/colour_steps.h"
#include "core/setters/form_drop_steps.h"
#include "core/setters/page_steps.h"
#include "core/setters/text_choice.h"

namespace {

constexpr PdPaperSizeConstraint_e sc_duplexAdjustmentPaper = static_cast<PdPaperSizeConstraint_e>(72);
constexpr PdMediaDataConstraint_e sc_duplexAdjustmentMedia = static_cast<PdMediaDataConstraint_e>(42);

constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});

// The methods that hold, store or secure a job instead of printing it at once.
constexpr PdChoiceMask_t sc_holdingMethods =
    PdChoiceMask({PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
                  PdOutputMethod_SaveInUBAndP, PdOutputMethod_SaveInUB, PdOutputMethod_Secure});
static_assert(sc_holdingMethods == (PdChoiceRange(PdOutputMethod_Print, PdOutputMethod_Form) &
                                    ~PdChoiceMask({PdOutputMethod_Print, PdOutputMethod_Form})),
              "every method but Print and Form holds the job");
// The methods under which no form is overlaid.
constexpr PdChoiceMask_t sc_formlessMethods = PdChoiceMask({PdOutputMethod_Form, PdOutputMethod_HoldNoRip});

bool IsAdjustingDuplex(const PdCoreData& record)
{
    return PdIsEqual<DtAutoDuplexAdjustment>(record.Member<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_True);
}

constexpr PdFeatureChangeRow sc_duplexAdjustmentBinRows[] = {
    PdWhile(PdAt<DtAutoDuplexAdjustment>(PdChoiceMask({PdAutoDuplexAdjustment_True})))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3ASub})).Becomes(PdOutputBin_Auto)),
};

void RunAutoDuplexAdjustmentSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_duplexAdjustmentBinRows, record, params);
    if (IsAdjustingDuplex(record) && !PdIsTextChoice<DtTargetSettings>(record, params, PdTargetSettings_None) &&
        params.IsTouchable<DtTargetSettings>(record))
        PdSetTextChoice<DtTargetSettings>(record, params, PdTargetSettings_None);
    // The two automatic adjustments exclude each other; the one chosen last stays.
    if (IsAdjustingDuplex(record))
        PdSetUnlessHolding<DtAutoImageAdjustment>(record, params, PdAutoImageAdjustment_Off);
    FollowPaperSizeConstraint(record, params, sc_duplexAdjustmentPaper, BestSizeStandard, &IsAdjustingDuplex);
    if (IsAdjustingDuplex(record))
        FollowMediaConstraint<DtAutoDuplexAdjustment>(
            record, params, static_cast<DtAutoDuplexAdjustment::ConstMember_t>(PdAutoDuplexAdjustment_False),
            sc_duplexAdjustmentMedia);
    CheckPpsConstraints(record, params);
}

// A form number becomes "no form"; the page-specific forms become the empty list.
template <class Form>
void DropForm(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsFormActive<Form>(record) || !params.IsTouchable<Form>(record))
        return;
    if constexpr (std::is_same<Form, DtPageSpecificForms>::value)
        PdEmptyPageSpecificForms(record, params);
    else
        PdSetFeature<Form>(record, params, static_cast<typename Form::ConstMember_t>(sc_pdNoForm));
}

// Keyed by the output method.
constexpr PdValueRow sc_outputMethodRows[] = {
    PdWhileKey(PdChoiceMask({PdOutputMethod_Form}))
        .Then(PdHolding<DtCopyProtection>(sc_true).Becomes(PdCopyProtection_False)),
    PdWhileKey(PdChoiceMask({PdOutputMethod_SaveInUBAndP}))
        .Then(PdHolding<DtBookletSplitting>(sc_true).Becomes(PdBookletSplitting_False)),
    PdWhileKey(sc_holdingMethods)
        .Then(PdHolding<DtUserAuthentication>(PdChoiceMask({PdUserAuthentication_ExternalServer}))
                  .Becomes(PdUserAuthentication_MainBody)),
    PdWhileKey(sc_holdingMethods)
        .Then(PdHolding<DtUserAuthentication>(PdChoiceMask({PdUserAuthentication_RelayServer}))
                  .Becomes(PdUserAuthentication_MainBody)),
};

void RunOutputMethodSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const long long method = static_cast<long long>(record.Member<DtOutputMethod>().Val());
    if (PdIsInMask(sc_formlessMethods, method)) {
        DropForm<DtJobForm>(record, params);
        DropForm<DtPrepend>(record, params);
        DropForm<DtAppend>(record, params);
        DropForm<DtPageSpecificForms>(record, params);
    }
    PdApplyValueRows(sc_outputMethodRows, method, record, params);
}

// Keyed by the user authentication.
constexpr PdValueRow sc_userAuthenticationRows[] = {
    PdWhileKey(PdChoiceMask({PdUserAuthentication_Off}))
        .Then(PdHolding<DtUserAuthenticationPublic>(sc_true).Becomes(PdUserAuthenticationPublic_False)),
    PdWhileKey(PdChoiceMask({PdUserAuthentication_RelayServer}))
        .Then(PdHolding<DtAccountTrack>(sc_true).Becomes(PdAccountTrack_False)),
    PdWhileKey(PdChoiceMask({PdUserAuthentication_ExternalServer}))
        .Then(PdHolding<DtOutputMethod>(sc_holdingMethods).Becomes(PdOutputMethod_Print)),
    PdWhileKey(PdChoiceMask({PdUserAuthentication_RelayServer}))
        .Then(PdHolding<DtOutputMethod>(sc_holdingMethods).Becomes(PdOutputMethod_Print)),
};

// Keyed by the public-user switch.
constexpr PdValueRow sc_publicUserRows[] = {
    PdWhileKey(sc_true)
        .Then(PdHolding<DtUserAuthentication>(PdChoiceMask({PdUserAuthentication_Off}))
                  .Becomes(PdUserAuthentication_MainBody)),
};

// Keyed by account tracking, which the relay server does not support.
constexpr PdValueRow sc_accountTrackRows[] = {
    PdWhileKey(sc_true)
        .Then(PdHolding<DtUserAuthentication>(PdChoiceMask({PdUserAuthentication_RelayServer}))
                  .Becomes(PdUserAuthentication_Off)),
};

// Keyed by each PDF option: external PDF/VT-2 files need APPE, an added showpage needs CPSI.
constexpr PdValueRow sc_pdfVt2FilePathRows[] = {
    PdWhileKey(sc_true).Then(PdHolding<DtPdfRip>(PdChoiceMask({PdPdfRip_Cpsi})).Becomes(PdPdfRip_Appe)),
};
constexpr PdValueRow sc_addShowpageRows[] = {
    PdWhileKey(sc_true).Then(PdHolding<DtPdfRip>(PdChoiceMask({PdPdfRip_Appe})).Becomes(PdPdfRip_Cpsi)),
};

bool InEveryMode(const PdConstrainedSetExParams&)
{
    return true;
}

// A setter whose steps are only its rows, keyed by its own value, in the modes `applies` names.
template <class Own, const auto& rows, bool (*applies)(const PdConstrainedSetExParams&) = &InEveryMode>
void RunOwnRows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (applies(params))
        PdApplyValueRows(rows, static_cast<long long>(record.Member<Own>().Val()), record, params);
}

}  // namespace

PD_SETTER(DtAutoDuplexAdjustment, &RunAutoDuplexAdjustmentSteps)
PD_SETTER(DtOutputMethod, &RunOutputMethodSteps)
PD_SETTER(DtUserAuthentication, &RunOwnRows<DtUserAuthentication, sc_userAuthenticationRows>)
PD_SETTER(DtUserAuthenticationPublic, &RunOwnRows<DtUserAuthenticationPublic, sc_publicUserRows>)
PD_SETTER(DtAccountTrack, &RunOwnRows<DtAccountTrack, sc_accountTrackRows>)
PD_SETTER(DtUsePdfVt2FilePath, &RunOwnRows<DtUsePdfVt2FilePath, sc_pdfVt2FilePathRows, &PdIsPlugInMode>)
PD_SETTER(DtAddShowpage, &RunOwnRows<DtAddShowpage, sc_addShowpageRows, &PdIsPlugInMode>)
