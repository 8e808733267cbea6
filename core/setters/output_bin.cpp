// The output bin: finishing the bin cannot deliver is switched off (partly by which finishing
// units are installed and in which order), the page size is fitted to the bin's tables, and the
// job's media is made acceptable to the bin or the bin gives way to Auto.

#include <initializer_list>

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/predicates.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_procedures.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"

namespace {

// Turns a list of bin enumerators into a mask at compile time, so that the constexpr tables below
// can be keyed by several bins at once.
constexpr PdChoiceMask_t Bins(std::initializer_list<int> bins)
{
    return PdChoiceMask(bins);
}

// Shared by the two-valued features in the tables, which relies on their True being 1 and their
// False being 0.
constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_false = PdChoiceMask({0});
// A range of enumerators, so the order of the enum decides which bins it covers. A bin declared
// after TrimmerSub would not be in it; check this mask whenever a bin is added.
constexpr PdChoiceMask_t sc_everyBinButAuto = PdChoiceRange(PdOutputBin_StackerAuto, PdOutputBin_TrimmerSub);
constexpr PdChoiceMask_t sc_staples = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
// Hole punches and stream punches are kept in separate masks because different installed units
// decide which bins lose them.
constexpr PdChoiceMask_t sc_holePunches = PdChoiceRange(PdPunch_2Holes, PdPunch_4Holes);
constexpr PdChoiceMask_t sc_streamPunches = PdChoiceMask({PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch});
constexpr PdChoiceMask_t sc_creases = PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces);
constexpr PdChoiceMask_t sc_slits = PdChoiceMask({PdSlit_All, PdSlit_FirstOnly});
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_piTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
// sc_piTrays is built from the front cover's enumerators but is also used for the back cover, so
// the two enums must give their trays the same numbers.
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2},
              "both post-inserter cover trays number their trays alike");
// Contains the centre fold but not the multi-sheet folds; sc_sheetFolds below is the other way
// round. Neither contains the Z-fold, so the bins that must drop it have rows that name it or
// cover it by a range.
constexpr PdChoiceMask_t sc_binderFolds =
    PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold});
constexpr PdChoiceMask_t sc_multiFolds = PdChoiceMask({PdFold_MultiLetterFold, PdFold_MultiCenterFold});
constexpr PdChoiceMask_t sc_sheetFolds =
    PdChoiceMask({PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold}) | sc_multiFolds;

// These bins lose slitting and creasing whatever is installed. RelayUnit3BSub is left out because
// it loses them by unit order, in sc_unitOrderRows.
constexpr PdChoiceMask_t sc_noSlitBins =
    Bins({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker2Main, PdOutputBin_Stacker1Sub,
          PdOutputBin_Stacker2Sub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub});
// Masks of one bin each, which the rows can join, as in sc_trimmer | sc_relay3A.
constexpr PdChoiceMask_t sc_relay3A = Bins({PdOutputBin_RelayUnit3ASub});
constexpr PdChoiceMask_t sc_relay3B = Bins({PdOutputBin_RelayUnit3BSub});
constexpr PdChoiceMask_t sc_trimmer = Bins({PdOutputBin_TrimmerSub});
constexpr PdChoiceMask_t sc_binder = Bins({PdOutputBin_BinderSub});

// Conditions on the installed units (all false without installed options unless said).

bool HasHolePunchingMultiFolder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_23) ||
           PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_24);
}

// Adds the unit order to the plain folder test. The rows for the trimmer and RelayUnit3ASub need
// just the folder, while RelayUnit3BSub loses hole punching when the folder and the relay unit
// also stand in the order tested here.
bool HasHolePunchingMultiFolderBeforeRelayUnit3b(const PdCoreData& record, const PdInstallableOptions* options)
{
    return HasHolePunchingMultiFolder(record, options) && HasMultiFolderAndRelayUnit3bIsInFront(options);
}

// The punching multi folder is ruled out first, so the two hole-punch conditions never hold
// together. With a punch kit alone, Stacker1Main loses its holes; with a punching folder installed
// as well this returns false, and the rows for the folder decide instead.
bool HasOnlyPunchKit(const PdCoreData& record, const PdInstallableOptions* options)
{
    if (HasHolePunchingMultiFolder(record, options))
        return false;
    for (const PdPunchUnit_e unit : {PdPunchUnit_ZV_221_2, PdPunchUnit_ZV_221_23, PdPunchUnit_ZV_221_24,
                                     PdPunchUnit_ZV_221_4})
        if (PdIsEqual<DtPunchUnit>(record, options, unit))
            return true;
    return false;
}

// Either model counts. Both conditions for folds at the binder's sub tray use this test, so a
// further model added here changes both.
bool HasSaddleStitcher(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_224) ||
           PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_226);
}

// True also without installed options: the stacker is then not known to be missing.
bool BinderFoldsGoToStackerOrSaddle(const PdCoreData& record, const PdInstallableOptions* options)
{
    // False when the stacker is known to be None and neither saddle stitcher is installed. That is
    // the case in which the first binder row leaves a fold for BinderCannotFoldSheets to judge.
    return !PdIsEqual<DtStacker>(record, options, PdStacker_None) || HasSaddleStitcher(record, options);
}

// Without options the null test makes this false, so no unit is assumed to be missing. Where the
// first binder row has let a fold pass, there is no stacker and no saddle stitcher, and the answer
// then depends on whether the multi folder is None.
bool BinderCannotFoldSheets(const PdCoreData& record, const PdInstallableOptions* options)
{
    return options != nullptr &&
           (PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_None) ||
            PdIsEqual<DtStacker>(record, options, PdStacker_ZV_210) || HasSaddleStitcher(record, options));
}

bool HasPostInserter(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220);
}

// Asks about the job and not about the units. The unused options parameter gives it the same
// signature as the other conditions passed to When.
bool IsSimplex(const PdCoreData& record, const PdInstallableOptions*)
{
    return record.Member<DtDuplex>().Val() == PdDuplex_False;
}

// Stapling, divided output, slitting, creasing, the duplex adjustment and punching.
constexpr PdValueRow sc_finishingRows[] = {
    PdWhileKey(Bins({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub,
                     PdOutputBin_Stacker2Main, PdOutputBin_Stacker2Sub, PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
                     PdOutputBin_StaplerSub, PdOutputBin_BinderSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub,
                     PdOutputBin_RelayUnit3BSub}))
        .Then(PdHolding<DtStaple>(sc_staples).Becomes(PdStaple_None)),
    PdWhileKey(sc_trimmer).Then(PdHolding<DtDivideOutput>(sc_true).Becomes(PdDivideOutput_False)),
    PdWhileKey(sc_noSlitBins).Then(PdHolding<DtSlit>(sc_slits).Becomes(PdSlit_Off)),
    PdWhileKey(sc_noSlitBins).Then(PdHolding<DtCrease>(sc_creases).Becomes(PdCrease_Off)),
    PdWhileKey(sc_relay3A).Then(PdHolding<DtAutoDuplexAdjustment>(sc_true).Becomes(PdAutoDuplexAdjustment_False)),
    // Hole punching by the installed punching unit.
    PdWhileKey(sc_trimmer | sc_relay3A)
        .Then(PdHolding<DtPunch>(sc_holePunches).Becomes(PdPunch_None)).When(&HasHolePunchingMultiFolder),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtPunch>(sc_holePunches).Becomes(PdPunch_None))
        .When(&HasHolePunchingMultiFolderBeforeRelayUnit3b),
    PdWhileKey(Bins({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub,
                     PdOutputBin_Stacker2Main, PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub, PdOutputBin_BinderSub,
                     PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}))
        .Then(PdHolding<DtPunch>(sc_holePunches).Becomes(PdPunch_None)).When(&HasOnlyPunchKit),
    PdWhileKey(Bins({PdOutputBin_SaddleSub}))
        .Then(PdHolding<DtPunch>(sc_streamPunches).Becomes(PdPunch_None))
        .When(&PdOnOptions<&HasSaddleStitcherInFrontOfPelion>),
    PdWhileKey(Bins({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}))
        .Then(PdHolding<DtPunch>(sc_streamPunches).Becomes(PdPunch_None))
        .When(&PdOnOptions<&HasStacker1TrayInFrontOfPelion>),
    PdWhileKey(Bins({PdOutputBin_RelayUnit3ASub, PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub}))
        .Then(PdHolding<DtPunch>(sc_streamPunches).Becomes(PdPunch_None)),
};

// The folds each bin cannot deliver; the multi folder's sub tray only takes letter folds.
constexpr PdValueRow sc_foldRows[] = {
    PdWhileKey(Bins({PdOutputBin_Stacker1Main, PdOutputBin_Stacker2Main}))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold, PdFold_ZFold})).Becomes(PdFold_None)),
    PdWhileKey(Bins({PdOutputBin_StackerAuto}))
        .Then(PdHolding<DtFold>(PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhileKey(Bins({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Main,
                     PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub, PdOutputBin_StaplerMain, PdOutputBin_StaplerSub}))
        .Then(PdHolding<DtFold>(sc_sheetFolds).Becomes(PdFold_None)),
    PdWhileKey(Bins({PdOutputBin_OpenStacker}))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel,
                                              PdFold_GateFold}))
                  .Becomes(PdFold_None)),
    PdWhileKey(Bins({PdOutputBin_MultiFoldSub}))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_None, PdFold_CenterFold, PdFold_ZFold, PdFold_MultiLetterFold,
                                              PdFold_MultiCenterFold}))
                  .Becomes(PdFold_LetterFold)),
    PdWhileKey(Bins({PdOutputBin_BinderSub, PdOutputBin_OpenStacker}))
        .Then(PdHolding<DtFold>(sc_multiFolds).Becomes(PdFold_None)),
    PdWhileKey(sc_trimmer | sc_relay3A)
        .Then(PdHolding<DtFold>(PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhileKey(sc_relay3B).Then(PdHolding<DtFold>(sc_sheetFolds).Becomes(PdFold_None)),
};
// MultiFoldSub is the one bin here that puts a fold in: None, the centre fold, the Z-fold and both
// multi-sheet folds become LetterFold, while ZigZag, DoubleParallel and GateFold stay. OpenStacker
// is served by two rows, one for the four single-sheet folds and one for the multi-sheet folds,
// and it keeps a centre fold or a Z-fold.
static_assert(sizeof(sc_foldRows) / sizeof(sc_foldRows[0]) == 8, "the fold table has 8 rows");

// Binder folds, stitching and trimming, perfect binding and offset output.
constexpr PdValueRow sc_bindingRows[] = {
    PdWhileKey(sc_binder)
        .Then(PdHolding<DtFold>(sc_binderFolds).Becomes(PdFold_None)).When(&BinderFoldsGoToStackerOrSaddle),
    PdWhileKey(sc_binder).Then(PdHolding<DtFold>(sc_binderFolds).Becomes(PdFold_None)).When(&BinderCannotFoldSheets),
    PdWhileKey(sc_trimmer)
        .Then(PdHolding<DtStitch>(PdChoiceMask({PdStitch_2Positions, PdStitch_4Positions})).Becomes(PdStitch_None)),
    PdWhileKey(sc_trimmer).Then(PdHolding<DtTrim>(sc_true).Becomes(PdTrim_False)),
    PdWhileKey(sc_trimmer).Then(PdHolding<DtSquareFold>(sc_true).Becomes(PdSquareFold_False)),
    PdWhileKey(sc_everyBinButAuto)
        .Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(Bins({PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Sub, PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
                     PdOutputBin_StaplerSub, PdOutputBin_BinderSub, PdOutputBin_RelayUnit3ASub,
                     PdOutputBin_RelayUnit3BSub, PdOutputBin_TrimmerSub}))
        .Then(PdHolding<DtOffsetPages>(sc_true).Becomes(PdOffsetPages_False)),
    PdWhileKey(Bins({PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Sub, PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
                     PdOutputBin_StaplerSub, PdOutputBin_BinderSub, PdOutputBin_RelayUnit3ASub,
                     PdOutputBin_RelayUnit3BSub, PdOutputBin_TrimmerSub}))
        .Then(PdHolding<DtOffsetCopies>(sc_true).Becomes(PdOffsetCopies_False)),
};

// The post-inserter cover trays per bin; a starred bin needs the post inserter installed.
// A cover from the post-inserter does not reach these bins; most only while one is installed.
template <class CoverTray>
constexpr PdValueRow CoverTrayBin(PdOutputBin_e bin, bool needsPostInserter)
{
    // The row writes a plain 0 for either cover feature, so 0 has to mean no tray in both enums.
    const PdValueRow row = PdWhileKey(PdChoiceMask({bin})).Then(PdHolding<CoverTray>(sc_piTrays).Becomes(0));
    // Without the flag the row applies whatever is installed, and also when no options are given.
    return needsPostInserter ? row.When(&HasPostInserter) : row;
}

constexpr PdValueRow FrontCoverBin(PdOutputBin_e bin, bool needsPostInserter)
{
    return CoverTrayBin<DtPIFrontCoverTray>(bin, needsPostInserter);
}

constexpr PdValueRow BackCoverBin(PdOutputBin_e bin, bool needsPostInserter)
{
    return CoverTrayBin<DtPIBackCoverTray>(bin, needsPostInserter);
}

// RelayUnit3ASub and TrimmerSub drop the tray unconditionally, the other eight bins while a post
// inserter is installed. RelayUnit3BSub is taken up again in sc_unitOrderRows, where the order of
// the multi folder and the relay unit decides.
constexpr PdValueRow sc_frontCoverBins[] = {
    FrontCoverBin(PdOutputBin_SaddleSub, true),      FrontCoverBin(PdOutputBin_BinderSub, true),
    FrontCoverBin(PdOutputBin_StackerAuto, true),    FrontCoverBin(PdOutputBin_Stacker1Main, true),
    FrontCoverBin(PdOutputBin_Stacker1Sub, true),    FrontCoverBin(PdOutputBin_Stacker2Main, true),
    FrontCoverBin(PdOutputBin_Stacker2Sub, true),    FrontCoverBin(PdOutputBin_RelayUnit3ASub, false),
    FrontCoverBin(PdOutputBin_RelayUnit3BSub, true), FrontCoverBin(PdOutputBin_TrimmerSub, false),
};
// Holds the same ten bins with the same flags as the front cover table. A bin added to one table
// belongs in the other too, unless front and back covers are really to be treated differently.
constexpr PdValueRow sc_backCoverBins[] = {
    BackCoverBin(PdOutputBin_SaddleSub, true),      BackCoverBin(PdOutputBin_BinderSub, true),
    BackCoverBin(PdOutputBin_StackerAuto, true),    BackCoverBin(PdOutputBin_Stacker1Main, true),
    BackCoverBin(PdOutputBin_Stacker1Sub, true),    BackCoverBin(PdOutputBin_Stacker2Main, true),
    BackCoverBin(PdOutputBin_Stacker2Sub, true),    BackCoverBin(PdOutputBin_TrimmerSub, false),
    BackCoverBin(PdOutputBin_RelayUnit3ASub, false), BackCoverBin(PdOutputBin_RelayUnit3BSub, true),
};
static_assert(sizeof(sc_frontCoverBins) / sizeof(sc_frontCoverBins[0]) == 10, "ten bins drop the front cover");
static_assert(sizeof(sc_backCoverBins) / sizeof(sc_backCoverBins[0]) == 10, "ten bins drop the back cover");

// Perfect-binding cover finishing and the external finisher's modes.
constexpr PdValueRow sc_coverAndFinisherRows[] = {
    PdWhileKey(sc_trimmer)
        .Then(PdHolding<DtPerfectBindCrease>(PdChoiceMask({PdPerfectBindCrease_Spine, PdPerfectBindCrease_Gutter,
                                                           PdPerfectBindCrease_Both}))
                  .Becomes(PdPerfectBindCrease_None)),
    PdWhileKey(sc_trimmer).Then(PdHolding<DtPerfectBindSlit>(sc_true).Becomes(PdPerfectBindSlit_False)),
    PdWhileKey(Bins({PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}))
        .Then(PdHolding<DtThirdPartyFinisherMode>(sc_true).Becomes(PdThirdPartyFinisherMode_False)),
    PdWhileKey(Bins({PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}))
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
    PdWhileKey(Bins({PdOutputBin_ThirdPartyFinisher}))
        .Then(PdHolding<DtThirdPartyFinisherMode>(sc_false).Becomes(PdThirdPartyFinisherMode_True)),
    PdWhileKey(Bins({PdOutputBin_ThirdPartyFinisherMiddle}))
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_false).Becomes(PdThirdPartyFinisherMiddleMode_True)),
};

// The trimming modes each bin cannot take.
struct TrimmingModeBins {
    PdTrimmingMode_e mode;
    PdChoiceMask_t bins;
};

// The rows go by mode, so one bin can match several: RelayUnit3ASub is named for both SquareCut
// and CutInTwo. The masks of CardCutting and Advanced are ranges that end at different
// enumerators, so they are not interchangeable and both depend on the order of the enum.
constexpr TrimmingModeBins sc_trimmingModeBins[] = {
    {PdTrimmingMode_SquareCut, Bins({PdOutputBin_MultiFoldMain}) | sc_relay3A | sc_relay3B},
    {PdTrimmingMode_CutInTwo, Bins({PdOutputBin_MultiFoldMain}) | sc_relay3A | sc_relay3B},
    {PdTrimmingMode_CardCutting, sc_everyBinButAuto},
    {PdTrimmingMode_Advanced, PdChoiceRange(PdOutputBin_StackerAuto, PdOutputBin_RelayUnit3BSub)},
};
static_assert(sizeof(sc_trimmingModeBins) / sizeof(sc_trimmingModeBins[0]) == 4, "four trimming modes");

// What the units behind the relay units and the multi-hole punch cannot pass on, and the relay
// unit's own sub tray.
constexpr PdValueRow sc_unitOrderRows[] = {
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtPunch>(sc_streamPunches).Becomes(PdPunch_None))
        .When(&PdOnOptions<&HasPelionAndRelayUnit3bIsInFront>),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False))
        .When(&PdOnOptions<&HasExtFinisherMiddleAndRelayUnit3bInFront>),
    PdWhileKey(Bins({PdOutputBin_SaddleSub}))
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False))
        .When(&PdOnOptions<&HasSaddleStitcherInFrontOfPelion>),
    PdWhileKey(Bins({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}))
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False))
        .When(&PdOnOptions<&HasStacker1TrayInFrontOfPelion>),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold, PdFold_ZFold})).Becomes(PdFold_None))
        .When(&PdOnOptions<&HasMultiFolderAndRelayUnit3bIsInFront>),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None))
        .When(&PdOnOptions<&HasMultiFolderAndRelayUnit3bIsInFront>),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None))
        .When(&PdOnOptions<&HasMultiFolderAndRelayUnit3bIsInFront>),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtSlit>(sc_slits).Becomes(PdSlit_Off))
        .When(&PdOnOptions<&HasSaddleStitcherAndRelayUnit3bIsInFront>),
    PdWhileKey(sc_relay3B)
        .Then(PdHolding<DtCrease>(sc_creases).Becomes(PdCrease_Off))
        .When(&PdOnOptions<&HasSaddleStitcherAndRelayUnit3bIsInFront>),
    PdWhileKey(sc_relay3A)
        .Then(PdHolding<DtAutoImageAdjustment>(PdChoiceMask({PdAutoImageAdjustment_Position,
                                                             PdAutoImageAdjustment_PositionGradation}))
                  .Becomes(PdAutoImageAdjustment_Off)),
    PdWhileKey(sc_relay3A).Then(PdHolding<DtFaceUp>(sc_false).Becomes(PdFaceUp_True)).When(&IsSimplex),
};

// The bins whose paper-size tables the final page size must pass; rows with an offset feature
// apply while that offset is on and may switch it off instead.
enum class Offset_e { None, Copies, Pages };

// Ties one paper-size table to one bin. The offset value says whether the row applies always or
// just while that kind of offset output is on.
struct SizeFit {
    PdOutputBin_e bin;
    Offset_e offset;
    PdPaperSizeConstraint_e constraint;
};

// Rows tied to an offset come first, so the offset is settled before the bin's general table is
// applied. StaplerMain with offset by copies on meets table 8 and then table 68; with both offsets
// off it meets 68 alone. The pairs with tables 8, 9 and 10 are repeated in sc_offsetBins of the
// offset setters and must stay equal to them.
constexpr SizeFit sc_sizeFits[] = {
    {PdOutputBin_StaplerMain, Offset_e::Copies, PdPaperSizeConstraint_e{8}},
    {PdOutputBin_OpenStacker, Offset_e::Copies, PdPaperSizeConstraint_e{9}},
    {PdOutputBin_Stacker1Main, Offset_e::Copies, PdPaperSizeConstraint_e{10}},
    {PdOutputBin_Stacker2Main, Offset_e::Copies, PdPaperSizeConstraint_e{10}},
    {PdOutputBin_StaplerMain, Offset_e::Pages, PdPaperSizeConstraint_e{8}},
    {PdOutputBin_OpenStacker, Offset_e::Pages, PdPaperSizeConstraint_e{9}},
    {PdOutputBin_Stacker1Main, Offset_e::Pages, PdPaperSizeConstraint_e{10}},
    {PdOutputBin_Stacker2Main, Offset_e::Pages, PdPaperSizeConstraint_e{10}},
    {PdOutputBin_Stacker1Main, Offset_e::None, PdPaperSizeConstraint_e{66}},
    {PdOutputBin_Stacker2Main, Offset_e::None, PdPaperSizeConstraint_e{66}},
    {PdOutputBin_MultiFoldSub, Offset_e::None, PdPaperSizeConstraint_e{67}},
    {PdOutputBin_StaplerMain, Offset_e::None, PdPaperSizeConstraint_e{68}},
    {PdOutputBin_TrimmerSub, Offset_e::None, PdPaperSizeConstraint_e{69}},
};
// Four rows for each of the two offsets and five that hold without one make 13.
static_assert(sizeof(sc_sizeFits) / sizeof(sc_sizeFits[0]) == 13, "the paper-size fits have 13 rows");

// The bins whose media tables the job's media must pass.
struct MediaFit {
    PdOutputBin_e bin;
    PdMediaDataConstraint_e constraint;
};

// Both stacker main trays share table 36, while the multi folder's main and sub trays have one
// each. A bin appears at most once, and Auto is not listed, so a bin that has given way to Auto
// matches no later row.
constexpr MediaFit sc_mediaFits[] = {
    {PdOutputBin_Stacker1Main, PdMediaDataConstraint_e{36}}, {PdOutputBin_Stacker2Main, PdMediaDataConstraint_e{36}},
    {PdOutputBin_MultiFoldMain, PdMediaDataConstraint_e{37}}, {PdOutputBin_MultiFoldSub, PdMediaDataConstraint_e{38}},
    {PdOutputBin_TrimmerSub, PdMediaDataConstraint_e{39}},
};
static_assert(sizeof(sc_mediaFits) / sizeof(sc_mediaFits[0]) == 5, "five bins have media tables");

// Reads the bin from the record at each call. The steps below call it again instead of keeping the
// value, so that they follow the bin if an earlier step has moved it.
long long BinOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<DtOutputBin>().Val());
}

// The cover tables are applied by naming the key feature, DtOutputBin, where the other tables are
// handed the bin's value.
void DropCoverTrays(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsKeyedBy<DtOutputBin>(sc_frontCoverBins, record, params);
    PdApplyRowsKeyedBy<DtOutputBin>(sc_backCoverBins, record, params);
}

void DropTrimmingProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The bin is read anew for each row, so if dropping one profile changes the bin, the remaining
    // modes are tested against the new one.
    for (const TrimmingModeBins& row : sc_trimmingModeBins)
        if (PdIsInMask(row.bins, BinOf(record)))
            PdDropTrimProfileOfMode<DtTrimUnitProfileId>(record, params, row.mode);
}

// Turns each row of sc_sizeFits into a condition and a feature that may be switched off, and
// leaves the fitting to FitToPaperSizeConstraint.
void FitPaperSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const SizeFit& fit : sc_sizeFits) {
        const PdOutputBin_e bin = fit.bin;
        const Offset_e offset = fit.offset;
        // The condition is a function of the record and not a result worked out beforehand, so it
        // can be asked again after a change and turns false once the bin or the offset has gone.
        // It captures copies of the row's bin and offset and so does not depend on the loop
        // variables.
        const PdProcedureCondition_t condition = [bin, offset](const PdCoreData& current) {
            if (BinOf(current) != bin)
                return false;
            if (offset == Offset_e::Copies)
                return current.Member<DtOffsetCopies>().Val() == PdOffsetCopies_True;
            if (offset == Offset_e::Pages)
                return current.Member<DtOffsetPages>().Val() == PdOffsetPages_True;
            // Rows without an offset depend on the bin alone.
            return true;
        };
        // The feature that may yield is the very offset the row depends on; rows without one pass
        // an empty entry. The offset setters run the same tables the other way round and offer the
        // output bin instead, so the setting being changed is the one kept.
        const PdSwitchedOffFeature switchedOff = offset == Offset_e::Copies ? PdSwitchedOffFeatureOf<DtOffsetCopies>()
                                                 : offset == Offset_e::Pages ? PdSwitchedOffFeatureOf<DtOffsetPages>()
                                                                             : PdSwitchedOffFeature();
        FitToPaperSizeConstraint(record, params, condition, fit.constraint, BestSizeStandard, switchedOff);
    }
}

// Hands over Auto as the value the bin can fall back to when the media cannot be made to pass the
// bin's table.
void FitMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const MediaFit& fit : sc_mediaFits)
        if (BinOf(record) == fit.bin)
            FollowMediaConstraint<DtOutputBin>(record, params, PdOutputBin_Auto, fit.constraint);
}

// Each table gets a fresh BinOf, so a bin moved by one group of rows is not judged by its old
// value in the next. Finishing is cleared first, then the page size is fitted, then the media.
void OutputBinSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Example for Stacker1Main: staples become None, and slitting and creasing go Off. Hole
    // punches go when the punch kit is the punching unit, and stream punches when
    // HasStacker1TrayInFrontOfPelion holds.
    PdApplyValueRows(sc_finishingRows, BinOf(record), record, params);
    PdApplyValueRows(sc_foldRows, BinOf(record), record, params);
    // For BinderSub this completes the fold table, which has just dropped the multi-sheet folds;
    // here the other folds go, depending on the installed units. Offset by sheets is cleared
    // before offset by copies, on which it depends.
    PdApplyValueRows(sc_bindingRows, BinOf(record), record, params);
    DropCoverTrays(record, params);
    // Works in both directions: three bins switch the external finisher modes off, while choosing
    // ThirdPartyFinisher or ThirdPartyFinisherMiddle switches the matching mode on if it was
    // False.
    PdApplyValueRows(sc_coverAndFinisherRows, BinOf(record), record, params);
    DropTrimmingProfile(record, params);
    // Most of these rows depend on how the units are lined up. The last one concerns the job
    // instead: a one-sided job sent face down to RelayUnit3ASub is turned face up, while a
    // two-sided job keeps its setting.
    PdApplyValueRows(sc_unitOrderRows, BinOf(record), record, params);
    FitPaperSizes(record, params);
    FitMedia(record, params);
    // Comes last because it has to judge the finishing, page size and media as the steps above
    // have left them.
    CheckPpsConstraints(record, params);
}

}  // namespace

PD_SETTER(DtOutputBin, &OutputBinSteps)
