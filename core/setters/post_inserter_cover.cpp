// The front and back covers from the post-inserter: the cover tray switches off what such a
// cover excludes, by the installed units; sheets and the cover paper profile select a tray and
// stay consistent with it. One template per setter over the cover; the tray's switch-offs are
// rows of data.

#include <cstddef>

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/value_rows.h"
#include "core/record/table_walks.h"
#include "core/setters/cover_steps.h"
#include "core/setters/page_steps.h"

namespace {

// Conditions on the installed units and the cascade; none depends on the record.
enum class PiGuard_e : unsigned char {
    None,
    StreamPunchUnits,  // the multi-hole punch, and the post-inserter or a multi-folder in front of it
    PostInserter,
    PostInserterAndSaddle224,
    PostInserterAndSaddle226,
    PosterMode,
    MultiFolderAndRelayUnit3bInFront,
};

// One or more rows of the table: for each tray of `trays`, in their order, the feature at one
// of `values` becomes `newValue`.
struct PiCoverRow {
    unsigned char step;
    PiGuard_e guard;
    PdRowAction_t action;  // PdSetWhenHolding<Dt>
    PdChoiceMask_t trays;
    PdChoiceMask_t values;
    unsigned int newValue;
};

constexpr PdChoiceMask_t sc_piTray1 = PdChoiceMask({PdPIFrontCoverTray_PITray1});
constexpr PdChoiceMask_t sc_piTray2 = PdChoiceMask({PdPIFrontCoverTray_PITray2});
constexpr PdChoiceMask_t sc_piTrays = sc_piTray1 | sc_piTray2;

constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

// Steps 1 to 8, before the binder-tray and reset steps.
constexpr PiCoverRow sc_piCoverRowsBefore[] = {
    {1, PiGuard_e::None, &PdSetWhenHolding<DtLayout>, sc_piTrays, One(PdLayout_AdhBinding), PdLayout_None},
    {2, PiGuard_e::None, &PdSetWhenHolding<DtSeparation>, sc_piTrays, One(PdSeparation_True), PdSeparation_False},
    {3, PiGuard_e::None, &PdSetWhenHolding<DtPostcardFullBleed>, sc_piTrays, One(PdPostcardFullBleed_True),
     PdPostcardFullBleed_False},
    {4, PiGuard_e::None, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTray1, One(PdPerfectBindMode_1In1Port),
     PdPerfectBindMode_Blank},
    {4, PiGuard_e::None, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTray1, One(PdPerfectBindMode_1In1Land),
     PdPerfectBindMode_Blank},
    {4, PiGuard_e::None, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTray2, One(PdPerfectBindMode_1In1Port),
     PdPerfectBindMode_Blank},
    {4, PiGuard_e::None, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTray2, One(PdPerfectBindMode_1In1Land),
     PdPerfectBindMode_Blank},
    {4, PiGuard_e::None, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTrays, One(PdPerfectBindMode_2In1),
     PdPerfectBindMode_Blank},
    {4, PiGuard_e::None, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTrays, One(PdPerfectBindMode_3In1),
     PdPerfectBindMode_Blank},
    {5, PiGuard_e::StreamPunchUnits, &PdSetWhenHolding<DtPunch>, sc_piTrays, One(PdPunch_GBCStreampunch), PdPunch_None},
    {5, PiGuard_e::StreamPunchUnits, &PdSetWhenHolding<DtPunch>, sc_piTrays, One(PdPunch_GBCDoubleStreampunch),
     PdPunch_None},
    {6, PiGuard_e::PostInserter, &PdSetWhenHolding<DtTrim>, sc_piTrays, One(PdTrim_True), PdTrim_False},
    {7, PiGuard_e::PostInserter, &PdSetWhenHolding<DtSquareFold>, sc_piTrays, One(PdSquareFold_True),
     PdSquareFold_False},
    {8, PiGuard_e::PostInserter, &PdSetWhenHolding<DtPerfectBindMode>, sc_piTrays, One(PdPerfectBindMode_Blank),
     PdPerfectBindMode_None},
};

#define PD_PI_BIN_ROW(guard, bin) \
    {15, PiGuard_e::guard, &PdSetWhenHolding<DtOutputBin>, sc_piTrays, One(PdOutputBin_##bin), PdOutputBin_Auto}

// Steps 12 to 19, after them.
constexpr PiCoverRow sc_piCoverRowsAfter[] = {
    {12, PiGuard_e::PostInserterAndSaddle224, &PdSetWhenHolding<DtFold>, sc_piTray1, One(PdFold_MultiLetterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle224, &PdSetWhenHolding<DtFold>, sc_piTray1, One(PdFold_MultiCenterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle224, &PdSetWhenHolding<DtFold>, sc_piTray2, One(PdFold_MultiLetterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle224, &PdSetWhenHolding<DtFold>, sc_piTray2, One(PdFold_MultiCenterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle226, &PdSetWhenHolding<DtFold>, sc_piTray1, One(PdFold_MultiLetterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle226, &PdSetWhenHolding<DtFold>, sc_piTray1, One(PdFold_MultiCenterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle226, &PdSetWhenHolding<DtFold>, sc_piTray2, One(PdFold_MultiLetterFold),
     PdFold_None},
    {12, PiGuard_e::PostInserterAndSaddle226, &PdSetWhenHolding<DtFold>, sc_piTray2, One(PdFold_MultiCenterFold),
     PdFold_None},
    {13, PiGuard_e::PostInserter, &PdSetWhenHolding<DtCrease>, sc_piTrays, One(PdCrease_1Piece), PdCrease_Off},
    {13, PiGuard_e::PostInserter, &PdSetWhenHolding<DtCrease>, sc_piTrays, One(PdCrease_2Pieces), PdCrease_Off},
    {13, PiGuard_e::PostInserter, &PdSetWhenHolding<DtCrease>, sc_piTrays, One(PdCrease_3Pieces), PdCrease_Off},
    {13, PiGuard_e::PostInserter, &PdSetWhenHolding<DtCrease>, sc_piTrays, One(PdCrease_4Pieces), PdCrease_Off},
    {14, PiGuard_e::PostInserter, &PdSetWhenHolding<DtSlit>, sc_piTrays, One(PdSlit_All), PdSlit_Off},
    {14, PiGuard_e::PostInserter, &PdSetWhenHolding<DtSlit>, sc_piTrays, One(PdSlit_FirstOnly), PdSlit_Off},
    PD_PI_BIN_ROW(PostInserter, SaddleSub),
    PD_PI_BIN_ROW(PostInserter, BinderSub),
    PD_PI_BIN_ROW(PostInserter, MultiFoldMain),
    PD_PI_BIN_ROW(PostInserter, MultiFoldSub),
    PD_PI_BIN_ROW(PostInserter, StackerAuto),
    PD_PI_BIN_ROW(PostInserter, Stacker1Main),
    PD_PI_BIN_ROW(PostInserter, Stacker2Main),
    PD_PI_BIN_ROW(PostInserter, Stacker1Sub),
    PD_PI_BIN_ROW(PostInserter, Stacker2Sub),
    PD_PI_BIN_ROW(None, TrimmerSub),
    PD_PI_BIN_ROW(None, RelayUnit3ASub),
    PD_PI_BIN_ROW(PostInserter, RelayUnit3BSub),
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray1, One(PdPosterPrint_Central),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray1, One(PdPosterPrint_Partial),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray1, One(PdPosterPrint_Divided),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray1, One(PdPosterPrint_CentralDivided),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray2, One(PdPosterPrint_Central),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray2, One(PdPosterPrint_Partial),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray2, One(PdPosterPrint_Divided),
     PdPosterPrint_Off},
    {16, PiGuard_e::PosterMode, &PdSetWhenHolding<DtPosterPrint>, sc_piTray2, One(PdPosterPrint_CentralDivided),
     PdPosterPrint_Off},
    {17, PiGuard_e::None, &PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>, sc_piTrays,
     One(PdThirdPartyFinisherMiddleMode_True), PdThirdPartyFinisherMiddleMode_False},
    {18, PiGuard_e::PostInserter, &PdSetWhenHolding<DtThirdPartyFinisherMode>, sc_piTrays,
     One(PdThirdPartyFinisherMode_True), PdThirdPartyFinisherMode_False},
    {19, PiGuard_e::MultiFolderAndRelayUnit3bInFront, &PdSetWhenHolding<DtOutputBin>, sc_piTrays,
     One(PdOutputBin_RelayUnit3BSub), PdOutputBin_Auto},
};
#undef PD_PI_BIN_ROW

// The rows counted one per tray and value, from a table whose rows may name both trays.
template <std::size_t N>
constexpr std::size_t CountTrayRows(const PiCoverRow (&rows)[N])
{
    return PdSumOver(rows, [](const PiCoverRow& row) { return PdChoiceCount(row.trays & sc_piTrays); });
}
static_assert(CountTrayRows(sc_piCoverRowsBefore) == 24, "steps 1 to 8: 2 + 2 + 2 + 8 + 4 + 2 + 2 + 2 rows");
static_assert(CountTrayRows(sc_piCoverRowsAfter) == 58, "steps 12 to 19: 8 + 8 + 4 + 24 + 8 + 2 + 2 + 2 rows");

bool HasPostInserter(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220);
}

bool GuardHolds(PiGuard_e guard, const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    const PdInstallableOptions* options = params.m_installableOptions;
    switch (guard) {
    case PiGuard_e::None: return true;
    case PiGuard_e::StreamPunchUnits:
        return options != nullptr && HasPelion(options) &&
               (HasPostInserter(record, options) || HasMultiFolderAndPelionIsInFront(options));
    case PiGuard_e::PostInserter: return HasPostInserter(record, options);
    case PiGuard_e::PostInserterAndSaddle224:
        return HasPostInserter(record, options) &&
               PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_224);
    case PiGuard_e::PostInserterAndSaddle226:
        return HasPostInserter(record, options) &&
               PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_226);
    case PiGuard_e::PosterMode: return PdIsPlugInMode(params);
    case PiGuard_e::MultiFolderAndRelayUnit3bInFront: return HasMultiFolderAndRelayUnit3bIsInFront(options);
    }
    return false;
}

// The cover tray is read again for every row: an earlier row may have run steps that changed it.
template <class Cover, std::size_t N>
void ApplyRows(const PiCoverRow (&rows)[N], PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PiCoverRow& row : rows) {
        if (!PdIsInMask(row.trays, record.Member<typename Cover::Tray_t>().Val()) ||
            !GuardHolds(row.guard, record, params))
            continue;
        row.action(record, params, row.values, row.newValue);
    }
}

template <class Cover>
void RunPiCoverTraySteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    ApplyRows<Cover>(sc_piCoverRowsBefore, record, params);
    PdMoveBlankBindingCoverToBinderTray<Cover>(record, params);
    PdResetSheetsWithoutCover<Cover>(record, params);
    PdResetProfileWithoutCover<Cover>(record, params);
    ApplyRows<Cover>(sc_piCoverRowsAfter, record, params);
    CheckCoverPaperSize<Cover>(record, params);
    CheckPpsConstraints(record, params);
}

template <class Cover>
void RunPiCoverSheetsSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdSelectCoverTrayFor<Cover>(record, params, record.Member<typename Cover::Sheets_t>().Val() != 1);
}

}  // namespace

PD_SETTER(DtPIFrontCoverTray, &RunPiCoverTraySteps<PdPostInserterFrontCover>)
PD_SETTER(DtPIFrontSheets, &RunPiCoverSheetsSteps<PdPostInserterFrontCover>)
PD_SETTER(DtPIFrontCoverPaperProfileIndex, &PdRunCoverProfileIndexSetter<PdPostInserterFrontCover>)
PD_SETTER(DtPIFrontCoverPaperProfileSize, &PdRunCoverProfileSizeSetter<PdPostInserterFrontCover>)
PD_SETTER(DtPIBackCoverTray, &RunPiCoverTraySteps<PdPostInserterBackCover>)
PD_SETTER(DtPIBackSheets, &RunPiCoverSheetsSteps<PdPostInserterBackCover>)
PD_SETTER(DtPIBackCoverPaperProfileIndex, &PdRunCoverProfileIndexSetter<PdPostInserterBackCover>)
PD_SETTER(DtPIBackCoverPaperProfileSize, &PdRunCoverProfileSizeSetter<PdPostInserterBackCover>)
