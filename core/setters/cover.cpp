// The front and back covers from the paper trays: the cover tray switches off what a cover
// excludes and repairs the main paper's media; sheets, printed state and the cover paper profile
// select a cover tray and stay consistent with it. One template per setter over the cover.

#include "core/definitions/tray_table.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/value_rows.h"
#include "core/setters/cover_steps.h"
#include "core/setters/finishing_steps.h"
#include "core/setters/page_steps.h"

namespace {

// What a cover from any tray switches off, in this order; poster printing is handled only in the
// plug-in modes.
template <class Cover>
constexpr PdRowTest sc_hasCover = PdNotAt<typename Cover::Tray_t>(PdChoiceMask({0}));

template <class Cover>
constexpr PdFeatureChangeRow sc_coverTrayRows[] = {
    PdWhile(sc_hasCover<Cover>)
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding, PdLayout_2in1, PdLayout_4in1Horizontal,
                                                PdLayout_4in1Vertical, PdLayout_CutInTwo}))
                  .Becomes(PdLayout_None)),
    PdWhile(sc_hasCover<Cover>)
        .Then(PdHolding<DtSeparation>(PdChoiceMask({PdSeparation_True})).Becomes(PdSeparation_False)),
    PdWhile(sc_hasCover<Cover>).Then(PdHolding<DtCollate>(PdChoiceMask({PdCollate_Group})).Becomes(PdCollate_Sort)),
    PdWhile(sc_hasCover<Cover>)
        .Then(PdHolding<DtPerfectBindMode>(PdChoiceRange(PdPerfectBindMode_1In1Port, PdPerfectBindMode_3In1))
                  .Becomes(PdPerfectBindMode_Blank)),
    PdWhile(sc_hasCover<Cover>)
        .Then(PdHolding<DtPosterPrint>(PdChoiceRange(PdPosterPrint_Central, PdPosterPrint_CentralDivided))
                  .Becomes(PdPosterPrint_Off))
        .When(&PdInPlugInMode),
};
static_assert(sizeof(sc_coverTrayRows<PdFrontCover>) / sizeof(sc_coverTrayRows<PdFrontCover>[0]) == 5,
              "steps 1 to 5 of the cover tray");

template <class Cover>
void RunCoverTraySteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Tray = typename Cover::Tray_t;
    using Sheets = typename Cover::Sheets_t;
    using Printed = typename Cover::Printed_t;

    PdApplyFeatureRows(sc_coverTrayRows<Cover>, record, params);
    // The main paper must suit a cover; a repair may run this setter again with None.
    for (unsigned int tray = PdFrontCoverTray_Tray1; tray <= PdFrontCoverTray_MBT; ++tray)
        if (record.Member<Tray>().Val() == tray)
            RepairMedia<Tray>(record, params, Cover::sc_mediaConstraint, static_cast<typename Tray::ConstMember_t>(0));
    PdMoveBlankBindingCoverToBinderTray<Cover>(record, params);
    PdResetSheetsWithoutCover<Cover>(record, params);
    if (!PdHasCoverTray<Cover>(record) && record.Member<Printed>().Val() == PdFrontCoverPrinted_True)
        PdSetIfTouchable<Printed>(record, params, PdFrontCoverPrinted_False);
    PdResetProfileWithoutCover<Cover>(record, params);
    if (record.Member<Tray>().Val() == PdFrontCoverTray_MBT && record.Member<Sheets>().Val() > sc_bypassTrayMaxSheets)
        PdSetIfTouchable<Sheets>(record, params, sc_bypassTrayMaxSheets);
    CheckCoverPaperSize<Cover>(record, params);
    if (Cover::sc_endsWithPageSpecificCheck)
        CheckPpsConstraints(record, params);
}

template <class Cover>
void RunCoverSheetsSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Tray = typename Cover::Tray_t;
    using Sheets = typename Cover::Sheets_t;
    using Printed = typename Cover::Printed_t;

    PdSelectCoverTrayFor<Cover>(record, params, record.Member<Sheets>().Val() != 1);
    if (record.Member<Sheets>().Val() != 1 && record.Member<Printed>().Val() == PdFrontCoverPrinted_True)
        PdSetIfTouchable<Printed>(record, params, PdFrontCoverPrinted_False);
    // Too many sheets for the bypass tray: the cover moves, the count stays.
    if (record.Member<Tray>().Val() == PdFrontCoverTray_MBT && record.Member<Sheets>().Val() > sc_bypassTrayMaxSheets)
        PdSetIfTouchable<Tray>(record, params, sc_firstCoverTray);
    if (record.Member<Sheets>().Val() != 1 && record.Member<DtLayout>().Val() == PdLayout_Booklet)
        PdSetIfTouchable<DtLayout>(record, params, PdLayout_None);
}

template <class Cover>
void RunCoverPrintedSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Sheets = typename Cover::Sheets_t;
    const bool printed = record.Member<typename Cover::Printed_t>().Val() == PdFrontCoverPrinted_True;
    PdSelectCoverTrayFor<Cover>(record, params, printed);
    if (printed && record.Member<Sheets>().Val() != 1)
        PdSetIfTouchable<Sheets>(record, params, 1);
}

}  // namespace

PD_SETTER(DtFrontCoverTray, &RunCoverTraySteps<PdFrontCover>)
PD_SETTER(DtFrontSheets, &RunCoverSheetsSteps<PdFrontCover>)
PD_SETTER(DtFrontCoverPrinted, &RunCoverPrintedSteps<PdFrontCover>)
PD_SETTER(DtFrontCoverPaperProfileIndex, &PdRunCoverProfileIndexSetter<PdFrontCover>)
PD_SETTER(DtFrontCoverPaperProfileSize, &PdRunCoverProfileSizeSetter<PdFrontCover>)
PD_SETTER(DtBackCoverTray, &RunCoverTraySteps<PdBackCover>)
PD_SETTER(DtBackSheets, &RunCoverSheetsSteps<PdBackCover>)
PD_SETTER(DtBackCoverPrinted, &RunCoverPrintedSteps<PdBackCover>)
PD_SETTER(DtBackCoverPaperProfileIndex, &PdRunCoverProfileIndexSetter<PdBackCover>)
PD_SETTER(DtBackCoverPaperProfileSize, &PdRunCoverProfileSizeSetter<PdBackCover>)
