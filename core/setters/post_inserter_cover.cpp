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

constexpr PdChoiceMask_t sc_piTray1 = PdChoiceMask({PdPIFrontCoverTray_PITray1});
constexpr PdChoiceMask_t sc_piTray2 = PdChoiceMask({PdPIFrontCoverTray_PITray2});
constexpr PdChoiceMask_t sc_piTrays = sc_piTray1 | sc_piTray2;

constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

bool HasPostInserter(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220);
}

template <PiGuard_e guard>
bool Guard(const PdCoreData& record, const PdConstrainedSetExParams& params)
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

// A row of the cover's tray, read afresh for every row: while it is one of `trays`, a touchable Dt
// holding `value` becomes `to`; a guard ends the rows that have one. The comments number the steps.
template <class Dt>
constexpr PdValueRow CoverRow(PdChoiceMask_t trays, int value, unsigned int to)
{
    return PdWhileKey(trays).Then(PdHolding<Dt>(One(value)).Becomes(to));
}

// Steps 1 to 8, before the binder-tray and reset steps.
constexpr PdValueRow sc_piCoverRowsBefore[] = {
    CoverRow<DtLayout>(sc_piTrays, PdLayout_AdhBinding, PdLayout_None),  // 1
    CoverRow<DtSeparation>(sc_piTrays, PdSeparation_True, PdSeparation_False),  // 2
    CoverRow<DtPostcardFullBleed>(sc_piTrays, PdPostcardFullBleed_True, PdPostcardFullBleed_False),  // 3
    CoverRow<DtPerfectBindMode>(sc_piTray1, PdPerfectBindMode_1In1Port, PdPerfectBindMode_Blank),  // 4
    CoverRow<DtPerfectBindMode>(sc_piTray1, PdPerfectBindMode_1In1Land, PdPerfectBindMode_Blank),  // 4
    CoverRow<DtPerfectBindMode>(sc_piTray2, PdPerfectBindMode_1In1Port, PdPerfectBindMode_Blank),  // 4
    CoverRow<DtPerfectBindMode>(sc_piTray2, PdPerfectBindMode_1In1Land, PdPerfectBindMode_Blank),  // 4
    CoverRow<DtPerfectBindMode>(sc_piTrays, PdPerfectBindMode_2In1, PdPerfectBindMode_Blank),  // 4
    CoverRow<DtPerfectBindMode>(sc_piTrays, PdPerfectBindMode_3In1, PdPerfectBindMode_Blank),  // 4
    CoverRow<DtPunch>(sc_piTrays, PdPunch_GBCStreampunch, PdPunch_None)
        .When(&Guard<PiGuard_e::StreamPunchUnits>),  // 5
    CoverRow<DtPunch>(sc_piTrays, PdPunch_GBCDoubleStreampunch, PdPunch_None)
        .When(&Guard<PiGuard_e::StreamPunchUnits>),  // 5
    CoverRow<DtTrim>(sc_piTrays, PdTrim_True, PdTrim_False).When(&Guard<PiGuard_e::PostInserter>),  // 6
    CoverRow<DtSquareFold>(sc_piTrays, PdSquareFold_True, PdSquareFold_False)
        .When(&Guard<PiGuard_e::PostInserter>),  // 7
    CoverRow<DtPerfectBindMode>(sc_piTrays, PdPerfectBindMode_Blank, PdPerfectBindMode_None)
        .When(&Guard<PiGuard_e::PostInserter>),  // 8
};

// Step 15: the bins the post-inserter's covers cannot reach.
#define PD_PI_BIN_ROW(guard, bin) \
    CoverRow<DtOutputBin>(sc_piTrays, PdOutputBin_##bin, PdOutputBin_Auto).When(&Guard<PiGuard_e::guard>)

// Steps 12 to 19, after them.
constexpr PdValueRow sc_piCoverRowsAfter[] = {
    CoverRow<DtFold>(sc_piTray1, PdFold_MultiLetterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    CoverRow<DtFold>(sc_piTray1, PdFold_MultiCenterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    CoverRow<DtFold>(sc_piTray2, PdFold_MultiLetterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    CoverRow<DtFold>(sc_piTray2, PdFold_MultiCenterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    CoverRow<DtFold>(sc_piTray1, PdFold_MultiLetterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    CoverRow<DtFold>(sc_piTray1, PdFold_MultiCenterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    CoverRow<DtFold>(sc_piTray2, PdFold_MultiLetterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    CoverRow<DtFold>(sc_piTray2, PdFold_MultiCenterFold, PdFold_None)
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    CoverRow<DtCrease>(sc_piTrays, PdCrease_1Piece, PdCrease_Off).When(&Guard<PiGuard_e::PostInserter>),  // 13
    CoverRow<DtCrease>(sc_piTrays, PdCrease_2Pieces, PdCrease_Off).When(&Guard<PiGuard_e::PostInserter>),  // 13
    CoverRow<DtCrease>(sc_piTrays, PdCrease_3Pieces, PdCrease_Off).When(&Guard<PiGuard_e::PostInserter>),  // 13
    CoverRow<DtCrease>(sc_piTrays, PdCrease_4Pieces, PdCrease_Off).When(&Guard<PiGuard_e::PostInserter>),  // 13
    CoverRow<DtSlit>(sc_piTrays, PdSlit_All, PdSlit_Off).When(&Guard<PiGuard_e::PostInserter>),  // 14
    CoverRow<DtSlit>(sc_piTrays, PdSlit_FirstOnly, PdSlit_Off).When(&Guard<PiGuard_e::PostInserter>),  // 14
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
    CoverRow<DtPosterPrint>(sc_piTray1, PdPosterPrint_Central, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray1, PdPosterPrint_Partial, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray1, PdPosterPrint_Divided, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray1, PdPosterPrint_CentralDivided, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray2, PdPosterPrint_Central, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray2, PdPosterPrint_Partial, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray2, PdPosterPrint_Divided, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtPosterPrint>(sc_piTray2, PdPosterPrint_CentralDivided, PdPosterPrint_Off)
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    CoverRow<DtThirdPartyFinisherMiddleMode>(sc_piTrays, PdThirdPartyFinisherMiddleMode_True,
                                             PdThirdPartyFinisherMiddleMode_False),  // 17
    CoverRow<DtThirdPartyFinisherMode>(sc_piTrays, PdThirdPartyFinisherMode_True, PdThirdPartyFinisherMode_False)
        .When(&Guard<PiGuard_e::PostInserter>),  // 18
    CoverRow<DtOutputBin>(sc_piTrays, PdOutputBin_RelayUnit3BSub, PdOutputBin_Auto)
        .When(&Guard<PiGuard_e::MultiFolderAndRelayUnit3bInFront>),  // 19
};
#undef PD_PI_BIN_ROW

// The rows counted one per tray and value, from a table whose rows may name both trays.
template <std::size_t N>
constexpr std::size_t CountTrayRows(const PdValueRow (&rows)[N])
{
    return PdSumOver(rows, [](const PdValueRow& row) { return PdChoiceCount(row.keys & sc_piTrays); });
}
static_assert(CountTrayRows(sc_piCoverRowsBefore) == 24, "steps 1 to 8: 2 + 2 + 2 + 8 + 4 + 2 + 2 + 2 rows");
static_assert(CountTrayRows(sc_piCoverRowsAfter) == 58, "steps 12 to 19: 8 + 8 + 4 + 24 + 8 + 2 + 2 + 2 rows");

template <class Cover>
void RunPiCoverTraySteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The cover tray is read again for every row: an earlier row may have run steps that changed it.
    PdApplyRowsKeyedBy<typename Cover::Tray_t>(sc_piCoverRowsBefore, record, params);
    PdMoveBlankBindingCoverToBinderTray<Cover>(record, params);
    PdResetSheetsWithoutCover<Cover>(record, params);
    PdResetProfileWithoutCover<Cover>(record, params);
    PdApplyRowsKeyedBy<typename Cover::Tray_t>(sc_piCoverRowsAfter, record, params);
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
