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
    // Lets a row go through the same template as the guarded ones. Step 15 uses it for TrimmerSub
    // and RelayUnit3ASub, which fall back to Auto whichever units are installed, while the other
    // ten bins of that step ask for the post-inserter.
    None,
    StreamPunchUnits,  // the multi-hole punch, and the post-inserter or a multi-folder in front of it
    PostInserter,
    PostInserterAndSaddle224,
    PostInserterAndSaddle226,
    PosterMode,
    MultiFolderAndRelayUnit3bInFront,
};

// The keys are built from the front cover's enum, yet the same rows also run keyed by the back
// cover's tray. That works as long as both enums give PITray1 and PITray2 the same numbers, which
// a static_assert in punch.cpp holds them to.
constexpr PdChoiceMask_t sc_piTray1 = PdChoiceMask({PdPIFrontCoverTray_PITray1});
constexpr PdChoiceMask_t sc_piTray2 = PdChoiceMask({PdPIFrontCoverTray_PITray2});
constexpr PdChoiceMask_t sc_piTrays = sc_piTray1 | sc_piTray2;

// Takes a plain int so that enumerators of any feature can be passed, and is constexpr so that the
// row tables remain compile-time constants.
constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

// Asks for one particular model, ZV_220. The guards that depend on the post-inserter go through
// this test, so a further model would have to be admitted here, and in CoversPassMultiHolePunch in
// punch.cpp.
bool HasPostInserter(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220);
}

// The guard is a template argument, so each condition becomes a function of its own whose address
// fits When(). A new condition needs an enumerator and a case here; without the case it would end
// at the final return and its rows would not apply.
template <PiGuard_e guard>
bool Guard(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    const PdInstallableOptions* options = params.m_installableOptions;
    switch (guard) {
    case PiGuard_e::None: return true;
    case PiGuard_e::StreamPunchUnits:
        // The null test has to come first, since the unit-order predicates take the options alone.
        // Without the multi-hole punch the result is false whatever stands in front, and the step
        // 5 rows leave the punch value as it is.
        return options != nullptr && HasPelion(options) &&
               (HasPostInserter(record, options) || HasMultiFolderAndPelionIsInFront(options));
    case PiGuard_e::PostInserter: return HasPostInserter(record, options);
    // Step 12 has the same folds under this guard and under the one for ZV_226, because either
    // saddle stitcher is enough and a row carries one guard. That gives 2 trays x 2 folds x 2
    // guards = 8 rows.
    case PiGuard_e::PostInserterAndSaddle224:
        return HasPostInserter(record, options) &&
               PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_224);
    case PiGuard_e::PostInserterAndSaddle226:
        return HasPostInserter(record, options) &&
               PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_226);
    // The one case that looks at the mode of the call instead of the installed units. Outside the
    // plug-in modes the step 16 rows leave poster printing alone.
    case PiGuard_e::PosterMode: return PdIsPlugInMode(params);
    // Belongs to step 19, which sends RelayUnit3BSub to Auto. Step 15 does the same when the
    // post-inserter is installed, so this guard makes a difference for a configuration without it.
    case PiGuard_e::MultiFolderAndRelayUnit3bInFront: return HasMultiFolderAndRelayUnit3bIsInFront(options);
    }
    // Reached only by a value that has no case above; such a guard counts as not met.
    return false;
}

// The rows read the cover's tray afresh for every row: while it is one of the keys, a touchable
// feature at one of some values becomes another; a guard ends the rows that have one. The comments
// number the steps.
// Steps 1 to 8, before the binder-tray and reset steps.
constexpr PdValueRow sc_piCoverRowsBefore[] = {
    PdWhileKey(sc_piTrays).Then(PdHolding<DtLayout>(One(PdLayout_AdhBinding)).Becomes(PdLayout_None)),         // 1
    PdWhileKey(sc_piTrays).Then(PdHolding<DtSeparation>(One(PdSeparation_True)).Becomes(PdSeparation_False)),  // 2
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtPostcardFullBleed>(One(PdPostcardFullBleed_True)).Becomes(PdPostcardFullBleed_False)),  // 3
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_1In1Port)).Becomes(PdPerfectBindMode_Blank)),  // 4
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_1In1Land)).Becomes(PdPerfectBindMode_Blank)),  // 4
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_1In1Port)).Becomes(PdPerfectBindMode_Blank)),  // 4
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_1In1Land)).Becomes(PdPerfectBindMode_Blank)),  // 4
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_2In1)).Becomes(PdPerfectBindMode_Blank)),  // 4
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_3In1)).Becomes(PdPerfectBindMode_Blank)),  // 4
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtPunch>(One(PdPunch_GBCStreampunch)).Becomes(PdPunch_None))
        .When(&Guard<PiGuard_e::StreamPunchUnits>),  // 5
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtPunch>(One(PdPunch_GBCDoubleStreampunch)).Becomes(PdPunch_None))
        .When(&Guard<PiGuard_e::StreamPunchUnits>),  // 5
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtTrim>(One(PdTrim_True)).Becomes(PdTrim_False))
        .When(&Guard<PiGuard_e::PostInserter>),  // 6
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtSquareFold>(One(PdSquareFold_True)).Becomes(PdSquareFold_False))
        .When(&Guard<PiGuard_e::PostInserter>),  // 7
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtPerfectBindMode>(One(PdPerfectBindMode_Blank)).Becomes(PdPerfectBindMode_None))
        .When(&Guard<PiGuard_e::PostInserter>),  // 8
};

// Step 15: the bins the post-inserter's covers cannot reach.
#define PD_PI_BIN_ROW(guard, bin)                                                                 \
    PdWhileKey(sc_piTrays).Then(PdHolding<DtOutputBin>(One(PdOutputBin_##bin)).Becomes(PdOutputBin_Auto)) \
        .When(&Guard<PiGuard_e::guard>)

// Steps 12 to 19, after them.
constexpr PdValueRow sc_piCoverRowsAfter[] = {
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtFold>(One(PdFold_MultiLetterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtFold>(One(PdFold_MultiCenterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtFold>(One(PdFold_MultiLetterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtFold>(One(PdFold_MultiCenterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle224>),  // 12
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtFold>(One(PdFold_MultiLetterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtFold>(One(PdFold_MultiCenterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtFold>(One(PdFold_MultiLetterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtFold>(One(PdFold_MultiCenterFold)).Becomes(PdFold_None))
        .When(&Guard<PiGuard_e::PostInserterAndSaddle226>),  // 12
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtCrease>(One(PdCrease_1Piece)).Becomes(PdCrease_Off))
        .When(&Guard<PiGuard_e::PostInserter>),  // 13
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtCrease>(One(PdCrease_2Pieces)).Becomes(PdCrease_Off))
        .When(&Guard<PiGuard_e::PostInserter>),  // 13
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtCrease>(One(PdCrease_3Pieces)).Becomes(PdCrease_Off))
        .When(&Guard<PiGuard_e::PostInserter>),  // 13
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtCrease>(One(PdCrease_4Pieces)).Becomes(PdCrease_Off))
        .When(&Guard<PiGuard_e::PostInserter>),  // 13
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtSlit>(One(PdSlit_All)).Becomes(PdSlit_Off))
        .When(&Guard<PiGuard_e::PostInserter>),  // 14
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtSlit>(One(PdSlit_FirstOnly)).Becomes(PdSlit_Off))
        .When(&Guard<PiGuard_e::PostInserter>),  // 14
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
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_Central)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_Partial)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_Divided)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray1)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_CentralDivided)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_Central)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_Partial)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_Divided)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTray2)
        .Then(PdHolding<DtPosterPrint>(One(PdPosterPrint_CentralDivided)).Becomes(PdPosterPrint_Off))
        .When(&Guard<PiGuard_e::PosterMode>),  // 16
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(One(PdThirdPartyFinisherMiddleMode_True))
                  .Becomes(PdThirdPartyFinisherMiddleMode_False)),  // 17
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtThirdPartyFinisherMode>(One(PdThirdPartyFinisherMode_True))
                  .Becomes(PdThirdPartyFinisherMode_False))
        .When(&Guard<PiGuard_e::PostInserter>),  // 18
    PdWhileKey(sc_piTrays)
        .Then(PdHolding<DtOutputBin>(One(PdOutputBin_RelayUnit3BSub)).Becomes(PdOutputBin_Auto))
        .When(&Guard<PiGuard_e::MultiFolderAndRelayUnit3bInFront>),  // 19
};
#undef PD_PI_BIN_ROW

// The rows counted one per tray and value, from a table whose rows may name both trays.
template <std::size_t N>
constexpr std::size_t CountTrayRows(const PdValueRow (&rows)[N])
{
    // A row keyed by both trays adds 2 and a row keyed by one adds 1, so merging two single-tray
    // rows into one leaves the sum unchanged. Masking with sc_piTrays keeps other key bits out of
    // the count.
    return PdSumOver(rows, [](const PdValueRow& row) { return PdChoiceCount(row.keys & sc_piTrays); });
}
// Fourteen rows stand for 24 pairs of tray and value. Step 4, for example, has four single-tray
// rows and two rows for both trays: 4 + 2 x 2 = 8. Adding or removing a row means changing this
// number with it.
static_assert(CountTrayRows(sc_piCoverRowsBefore) == 24, "steps 1 to 8: 2 + 2 + 2 + 8 + 4 + 2 + 2 + 2 rows");
// Here 37 rows make 58 pairs. Step 15 gives 24 of them, from 12 bins with both trays each. The sum
// covers keys only; a wrong value or guard in a row would not change it.
static_assert(CountTrayRows(sc_piCoverRowsAfter) == 58, "steps 12 to 19: 8 + 8 + 4 + 24 + 8 + 2 + 2 + 2 rows");

// Runs the steps in the order of their numbers, for either cover. Order matters within the tables
// too: with PITray1 and 2In1, step 4 turns the bind mode to Blank, and step 8 takes Blank on to
// None if the post-inserter is installed. Without that unit the mode stays Blank. Putting step 8
// before step 4 would leave Blank in both cases.
template <class Cover>
void RunPiCoverTraySteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The cover tray is read again for every row: an earlier row may have run steps that changed it.
    PdApplyRowsKeyedBy<typename Cover::Tray_t>(sc_piCoverRowsBefore, record, params);
    // This call and the two resets take the places of steps 9 to 11. They come after the first
    // table, so they work on the bind mode that steps 4 and 8 have left, not on the one the job
    // started with.
    PdMoveBlankBindingCoverToBinderTray<Cover>(record, params);
    PdResetSheetsWithoutCover<Cover>(record, params);
    PdResetProfileWithoutCover<Cover>(record, params);
    // Keyed by the tray as it stands now, so if one of the three calls above has moved the tray
    // off PITray1 and PITray2, none of these rows applies.
    PdApplyRowsKeyedBy<typename Cover::Tray_t>(sc_piCoverRowsAfter, record, params);
    // Both checks come last so that they judge the record after all switch-offs; run earlier, they
    // would see folds, bins or modes that the second table is about to change.
    CheckCoverPaperSize<Cover>(record, params);
    CheckPpsConstraints(record, params);
}

template <class Cover>
void RunPiCoverSheetsSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The sheet count is read back from the record, as the steps are not handed the new value. The
    // flag is true for every count except 1, so 0 and 2 are treated alike.
    PdSelectCoverTrayFor<Cover>(record, params, record.Member<typename Cover::Sheets_t>().Val() != 1);
}

}  // namespace

// The step functions sit in the unnamed namespace, so these registrations are how other code gets
// to them. Front and back use the same templates and tables, and a changed row therefore takes
// effect for both covers.
PD_SETTER(DtPIFrontCoverTray, &RunPiCoverTraySteps<PdPostInserterFrontCover>)
PD_SETTER(DtPIFrontSheets, &RunPiCoverSheetsSteps<PdPostInserterFrontCover>)
PD_SETTER(DtPIFrontCoverPaperProfileIndex, &PdRunCoverProfileIndexSetter<PdPostInserterFrontCover>)
PD_SETTER(DtPIFrontCoverPaperProfileSize, &PdRunCoverProfileSizeSetter<PdPostInserterFrontCover>)
PD_SETTER(DtPIBackCoverTray, &RunPiCoverTraySteps<PdPostInserterBackCover>)
PD_SETTER(DtPIBackSheets, &RunPiCoverSheetsSteps<PdPostInserterBackCover>)
PD_SETTER(DtPIBackCoverPaperProfileIndex, &PdRunCoverProfileIndexSetter<PdPostInserterBackCover>)
PD_SETTER(DtPIBackCoverPaperProfileSize, &PdRunCoverProfileSizeSetter<PdPostInserterBackCover>)
