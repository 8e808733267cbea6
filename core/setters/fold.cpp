// The fold type: layout and fold direction, the other finishing features, output handling,
// perfect binding, post-inserter covers, external-finisher modes, poster printing and trimming
// profiles follow the fold; then the page size and the job's media are fitted to it.

#include <iterator>

#include "core/allowances/general_allowances.h"
#include "core/allowances/unit_order_predicates.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/crease_fold_check.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/setters/finishing_steps.h"
#include "core/setters/fold_tables.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/page_steps.h"

namespace {

// The value 1 alone, shared by the rows of on/off features: such a row matches only while the
// feature is on, so one already off is not set again.
constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
// Starts at PdFold_None, so trimming and stitching are also dropped when the fold is taken off,
// not only when another fold is chosen.
constexpr PdChoiceMask_t sc_everyFoldButMultiCenter = PdChoiceRange(PdFold_None, PdFold_MultiLetterFold);
// Without PdFold_None: the staple and perfect-binding rows built on it leave an unfolded job as it
// is.
constexpr PdChoiceMask_t sc_everyFoldTypeButZ = sc_foldTypesAll & ~sc_foldTypeZ;
constexpr PdChoiceMask_t sc_foldsOpenToSlitting = PdChoiceRange(PdFold_CenterFold, PdFold_GateFold);
constexpr PdChoiceMask_t sc_centerAndZ = PdChoiceMask({PdFold_CenterFold, PdFold_ZFold});
constexpr PdChoiceMask_t sc_threeFolds = PdChoiceMask({PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold});
// Written with front-tray values but matched against the back tray too in step 32, which works
// only while the two enums number their trays alike.
constexpr PdChoiceMask_t sc_piTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2} &&
                  int{PdPIFrontCoverTray_None} == int{PdPIBackCoverTray_None},
              "both post-inserter cover trays number their trays alike");

// Conditions of single rows (installed-option tests are false without installed options).

bool IsUnstapled(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtStaple>(record, options, PdStaple_None);
}

// The null test is needed because of the negation: without installed options the comparison is
// false, and its opposite alone would report a missing stapler.
bool HasOptionsWithoutStapler(const PdCoreData& record, const PdInstallableOptions* options)
{
    return options != nullptr && !PdIsEqual<DtStapler>(record, options, PdStapler_ZV_207);
}

bool HasMultiFolder23(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_23);
}

bool HasMultiFolder24(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_ZV_205_24);
}

// True also without installed options: the stacker is then not known to be missing.
bool MayHaveStacker(const PdCoreData& record, const PdInstallableOptions* options)
{
    return !PdIsEqual<DtStacker>(record, options, PdStacker_None);
}

bool HasSaddleStitcher224(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_224);
}

bool HasSaddleStitcher226(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtSaddleStitcher>(record, options, PdSaddleStitcher_ZV_226);
}

// Any one of the four findings sends the binder bin back to Auto in step 26. Without installed
// options the answer is false, but step 23 has by then handled that case through MayHaveStacker.
bool BinderCannotTakeSheetFolds(const PdCoreData& record, const PdInstallableOptions* options)
{
    return options != nullptr &&
           (PdIsEqual<DtMultiFolder>(record, options, PdMultiFolder_None) ||
            PdIsEqual<DtStacker>(record, options, PdStacker_ZV_210) || HasSaddleStitcher224(record, options) ||
            HasSaddleStitcher226(record, options));
}

// Step 24 runs before step 30 and turns two creases off where the same option reads None, so the
// square fold is decided on a crease that was allowed to stay.
bool HasTwoCreasesSquareFolded(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtCrease>(record, options, PdCrease_2Pieces) &&
           PdIsEqual<DtNo2CreaseConstraints>(record, options, PdNo2CreaseConstraints_Installed);
}

bool HasPostInserterAndSaddleStitcher224(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220) && HasSaddleStitcher224(record, options);
}

bool HasPostInserterAndSaddleStitcher226(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220) && HasSaddleStitcher226(record, options);
}

// The record is left unnamed since the installed options alone decide; the parameter stays because
// the conditions given to When share this signature.
bool HasMultiFolderBeforeRelayUnit3b(const PdCoreData&, const PdInstallableOptions* options)
{
    return HasMultiFolderAndRelayUnit3bIsInFront(options);
}

// Steps 1 to 5: layout and fold direction.
constexpr PdValueRow sc_directionRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_None}))
        .Then(PdHolding<DtFoldDirection>(PdChoiceMask({PdFoldDirection_Outside})).Becomes(PdFoldDirection_Inside)),
};
// Among the fold types only CenterFold keeps this layout, and then folds outside. Here the fold is
// being set, so the direction yields; the mirror row in fold_direction.cpp drops the fold when the
// inside is being set.
constexpr PdValueRow sc_adhBindingRows[] = {
    PdWhileKey(sc_foldTypesAll & ~PdChoiceMask({PdFold_CenterFold}))
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding})).Becomes(PdLayout_None)),
    PdWhileKey(PdChoiceMask({PdFold_CenterFold}))
        .Then(PdHolding<DtFoldDirection>(PdChoiceMask({PdFoldDirection_Inside})).Becomes(PdFoldDirection_Outside))
        .When(&pd_fold_rows::IsAdhBinding),
};
// Only the multi center fold forces a booklet outside: a booklet with CenterFold and the inside
// direction passes both rows unchanged, and so does a booklet without a fold.
constexpr PdValueRow sc_bookletRows[] = {
    PdWhileKey(sc_foldTypesAll & ~PdChoiceMask({PdFold_CenterFold, PdFold_MultiCenterFold}))
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_Booklet})).Becomes(PdLayout_None)),
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtFoldDirection>(PdChoiceMask({PdFoldDirection_Inside})).Becomes(PdFoldDirection_Outside))
        .When(&pd_fold_rows::IsBooklet),
};
constexpr PdValueRow sc_multiPageLayoutRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_MultiLetterFold}))
        .Then(PdHolding<DtFoldDirection>(PdChoiceMask({PdFoldDirection_Inside})).Becomes(PdFoldDirection_Outside))
        .When(&pd_fold_rows::IsMultiPageLayout),
};
constexpr PdValueRow sc_cutInTwoRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_CutInTwo})).Becomes(PdLayout_None)),
};

// Steps 6 to 9: full bleed, separation, collation and divided output.
constexpr PdValueRow sc_postcardRows[] = {
    PdWhileKey(sc_foldTypesAll).Then(PdHolding<DtPostcardFullBleed>(sc_true).Becomes(PdPostcardFullBleed_False)),
};
constexpr PdValueRow sc_separationRows[] = {
    PdWhileKey(sc_foldTypesAll).Then(PdHolding<DtSeparation>(sc_true).Becomes(PdSeparation_False)),
};
constexpr PdValueRow sc_collateRows[] = {
    PdWhileKey(sc_foldTypesMulti).Then(PdHolding<DtCollate>(PdChoiceMask({PdCollate_Group})).Becomes(PdCollate_Sort)),
};
// The mask starts at PdFold_None and leaves out the multi folds, because step 18 turns divided
// output on for them when they fold inside, uncreased and face up. It runs before step 10, so
// IsUnstapled sees the staple before the fold removes it.
constexpr PdValueRow sc_divideOutputRows[] = {
    PdWhileKey(PdChoiceRange(PdFold_None, PdFold_MultiCenterFold) & ~sc_foldTypesMulti)
        .Then(PdHolding<DtDivideOutput>(sc_true).Becomes(PdDivideOutput_False)).When(&IsUnstapled),
};

// Steps 10 and 12 to 17: stapling, trimming, stitching, offset output and N-to-1 order.
constexpr PdValueRow sc_stapleRows[] = {
    PdWhileKey(sc_everyFoldTypeButZ)
        .Then(PdHolding<DtStaple>(PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow)).Becomes(PdStaple_None)),
};
constexpr PdValueRow sc_trimRows[] = {
    PdWhileKey(sc_everyFoldButMultiCenter).Then(PdHolding<DtTrim>(sc_true).Becomes(PdTrim_False)),
};
constexpr PdValueRow sc_stitchRows[] = {
    PdWhileKey(sc_everyFoldButMultiCenter)
        .Then(PdHolding<DtStitch>(PdChoiceMask({PdStitch_2Positions, PdStitch_4Positions})).Becomes(PdStitch_None)),
};
constexpr PdValueRow sc_offsetRows[] = {
    PdWhileKey(sc_foldTypesAll & ~sc_centerAndZ).Then(PdHolding<DtOffsetCopies>(sc_true).Becomes(PdOffsetCopies_False)),
};
constexpr PdValueRow sc_nTo1Rows[] = {
    PdWhileKey(sc_centerAndZ).Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)),
};
// A second look at offset copies: step 14 spared CenterFold and ZFold, and here the ZFold loses
// them too when options are known and the stapler is not the ZV_207.
constexpr PdValueRow sc_zFoldOffsetRows[] = {
    PdWhileKey(sc_foldTypeZ)
        .Then(PdHolding<DtOffsetCopies>(sc_true).Becomes(PdOffsetCopies_False)).When(&HasOptionsWithoutStapler),
};
// Rows with the same change and different conditions act as an "or": LetterFold loses N-to-1 order
// with either multi folder. Once the first row has switched it off, the second finds nothing to
// match.
constexpr PdValueRow sc_multiFolderNTo1Rows[] = {
    PdWhileKey(PdChoiceMask({PdFold_LetterFold}))
        .Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)).When(&HasMultiFolder23),
    PdWhileKey(PdChoiceMask({PdFold_LetterFold}))
        .Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)).When(&HasMultiFolder24),
    PdWhileKey(sc_threeFolds).Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)),
};

// Steps 19 to 21 and 23: face up with ZFold, perfect binding, binder bin.
constexpr PdValueRow sc_zFoldFaceUpRows[] = {
    PdWhileKey(sc_foldTypeZ).Then(PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_True})).Becomes(PdFaceUp_False)),
};
// ZFold is left out, so a job folded that way stays perfect bound; step 21 then takes away just
// the binding crease and the slit.
constexpr PdValueRow sc_perfectBindRows[] = {
    PdWhileKey(sc_everyFoldTypeButZ)
        .Then(PdHolding<DtPerfectBindMode>(PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1))
                  .Becomes(PdPerfectBindMode_None)),
};
constexpr PdValueRow sc_zFoldPerfectBindRows[] = {
    PdWhileKey(sc_foldTypeZ)
        .Then(PdHolding<DtPerfectBindCrease>(PdChoiceMask({PdPerfectBindCrease_Spine, PdPerfectBindCrease_Gutter,
                                                           PdPerfectBindCrease_Both}))
                  .Becomes(PdPerfectBindCrease_None)),
    PdWhileKey(sc_foldTypeZ).Then(PdHolding<DtPerfectBindSlit>(sc_true).Becomes(PdPerfectBindSlit_False)),
};
constexpr PdChoiceMask_t sc_binderBin = PdChoiceMask({PdOutputBin_BinderSub});
// Three conditions joined as an "or". MayHaveStacker is also true without installed options, so a
// CenterFold job bound for BinderSub then goes to Auto in the first row and the other two no
// longer match. The multi folds are handled in step 22.
constexpr PdValueRow sc_binderStackerRows[] = {
    PdWhileKey(sc_foldTypesSingleSheet)
        .Then(PdHolding<DtOutputBin>(sc_binderBin).Becomes(PdOutputBin_Auto)).When(&MayHaveStacker),
    PdWhileKey(sc_foldTypesSingleSheet)
        .Then(PdHolding<DtOutputBin>(sc_binderBin).Becomes(PdOutputBin_Auto)).When(&HasSaddleStitcher224),
    PdWhileKey(sc_foldTypesSingleSheet)
        .Then(PdHolding<DtOutputBin>(sc_binderBin).Becomes(PdOutputBin_Auto)).When(&HasSaddleStitcher226),
};

// Steps 26, 28 and 30 to 34 and 36: binder bin, slitting, square fold, post-inserter covers,
// external finisher modes, the relay unit's bin.
constexpr PdValueRow sc_binderMultiFolderRows[] = {
    PdWhileKey(sc_foldTypesSingleSheet)
        .Then(PdHolding<DtOutputBin>(sc_binderBin).Becomes(PdOutputBin_Auto)).When(&BinderCannotTakeSheetFolds),
};
constexpr PdValueRow sc_coverSlitRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_MultiLetterFold}))
        .Then(PdHolding<DtSlit>(PdChoiceMask({PdSlit_FirstOnly})).Becomes(PdSlit_Off)),
};
// Unlike the rows around it, this one switches a feature on: two creases on a multi center fold,
// with the option installed, turn the square fold from False to True.
constexpr PdValueRow sc_squareFoldRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtSquareFold>(PdChoiceMask({PdSquareFold_False})).Becomes(PdSquareFold_True))
        .When(&HasTwoCreasesSquareFolded),
};
constexpr PdValueRow sc_slitRows[] = {
    PdWhileKey(sc_foldsOpenToSlitting)
        .Then(PdHolding<DtSlit>(PdChoiceMask({PdSlit_All, PdSlit_FirstOnly})).Becomes(PdSlit_Off)),
};
// Two trays times two saddle stitchers give the four rows. A tray at None matches no row, so
// covers already off are not set again.
constexpr PdValueRow sc_coverTrayRows[] = {
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None))
        .When(&HasPostInserterAndSaddleStitcher224),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None))
        .When(&HasPostInserterAndSaddleStitcher224),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None))
        .When(&HasPostInserterAndSaddleStitcher226),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None))
        .When(&HasPostInserterAndSaddleStitcher226),
};
constexpr PdValueRow sc_finisherModeRows[] = {
    PdWhileKey(sc_foldsOpenToSlitting)
        .Then(PdHolding<DtThirdPartyFinisherMode>(sc_true).Becomes(PdThirdPartyFinisherMode_False)),
};
constexpr PdValueRow sc_finisherMiddleModeRows[] = {
    PdWhileKey(sc_foldTypesAll)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
};
// Only CenterFold and ZFold need this row, as step 22 already sends RelayUnit3BSub to Auto for the
// other folds.
constexpr PdValueRow sc_relayUnitRows[] = {
    PdWhileKey(sc_centerAndZ)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3BSub})).Becomes(PdOutputBin_Auto))
        .When(&HasMultiFolderBeforeRelayUnit3b),
};

// The table is a template argument, so each instantiation has the plain signature of a step and
// its address can stand in sc_foldSteps beside hand-written steps.
template <const auto& Rows>
void FoldRows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsKeyedBy<DtFold>(Rows, record, params);
}

// Read anew at each use rather than kept in a local: a step may set the fold to None through a
// nested run, and the tests after it must see that.
PdFold_e FoldOf(const PdCoreData& record)
{
    return static_cast<PdFold_e>(record.Member<DtFold>().Val());
}

// Step 25: trim-unit profiles whose trimming mode does not go with the fold; each mode is tested
// on the record as the previous drop left it.
constexpr PdTrimmingMode_e sc_foldlessModes[] = {PdTrimmingMode_CutInTwo, PdTrimmingMode_CardCutting,
                                                 PdTrimmingMode_Advanced};
constexpr PdTrimmingMode_e sc_unboundCoverModes[] = {PdTrimmingMode_SquareCut, PdTrimmingMode_CutInTwo,
                                                     PdTrimmingMode_CardCutting, PdTrimmingMode_Advanced};

void TrimUnitProfiles(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdTrimmingMode_e mode : sc_foldlessModes)
        if (FoldOf(record) != PdFold_None)
            PdDropTrimProfileOfMode<DtTrimUnitProfileId>(record, params, mode);
    // Cover profiles pass two filters. With LetterFold this loop drops CutInTwo, CardCutting and
    // Advanced, which leaves SquareCut to the last loop. With PdFold_None this loop does nothing,
    // and the last one drops all four modes unless the job is perfect bound. With MultiCenterFold
    // the last loop is skipped, so a SquareCut cover profile survives.
    for (const PdTrimmingMode_e mode : sc_foldlessModes)
        if (FoldOf(record) != PdFold_None)
            PdDropTrimProfileOfMode<DtTrimUnitCoverProfileId>(record, params, mode);
    // A squared-off cover needs the multi centre fold or perfect binding.
    for (const PdTrimmingMode_e mode : sc_unboundCoverModes)
        if (FoldOf(record) != PdFold_MultiCenterFold &&
            record.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_None)
            PdDropTrimProfileOfMode<DtTrimUnitCoverProfileId>(record, params, mode);
}

// Step 35: poster printing, handled only in the plug-in modes.
constexpr PdFeatureChangeRow sc_posterRows[] = {
    PdWhile(PdNotAt<DtFold>(PdChoiceMask({PdFold_None})))
        .Then(PdHolding<DtPosterPrint>(PdChoiceRange(PdPosterPrint_Central, PdPosterPrint_CentralDivided))
                  .Becomes(PdPosterPrint_Off))
        .When(&PdInPlugInMode),
};

void PosterPrint(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_posterRows, record, params);
}

// Step 37: the page size of each fold type.
void FitPageSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // Each row builds a condition that is asked again during the fitting, so a row stops acting
    // once the fold or the staple it was written for has changed.
    for (const PdFoldPageSizeRow& row : sc_foldPageSizeRows) {
        const PdFold_e fold = row.fold;
        const int staple = row.staple;
        const PdProcedureCondition_t condition = [fold, staple](const PdCoreData& current) {
            return FoldOf(current) == fold &&
                   (staple == sc_foldAnyStaple || static_cast<int>(current.Member<DtStaple>().Val()) == staple);
        };
        // Only rows tied to a staple may switch it off; the others pass an empty step. Giving up
        // the staple also makes the row's own condition false, so the target-size step that
        // follows is no longer tried for that row.
        const PdSwitchedOffFeature stapleStep =
            staple == sc_foldAnyStaple ? PdSwitchedOffFeature() : PdSwitchedOffFeatureOf<DtStaple>();
        RunPageSizeSteps(record, params, condition, row.constraint, BestSizeStandard, stapleStep);
    }
}

// Step 38: the media of each fold type and crease; the fold gives way through a nested run of
// this setter, after which the rows of other fold types no longer match.
void FitMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdFoldMediaRow& row : sc_foldMediaRows) {
        // Both masks are tested on the current record, not on values taken before the loop: when
        // MultiLetterFold loses its crease to constraint 18, the later row for that fold with
        // PdCrease_Off matches and checks constraint 20.
        if (!PdIsInMask(row.folds, FoldOf(record)) ||
            !PdIsInMask(row.creases, static_cast<long long>(record.Member<DtCrease>().Val())))
            continue;
        // The feature that gives way is a template argument, so the flag has to pick between two
        // instantiations. In either, the paper profile or the tray may yield instead, and the fold
        // or crease then stays.
        if (row.creaseGivesWay)
            RepairMedia<DtCrease>(record, params, row.constraint, PdCrease_Off);
        else
            RepairMedia<DtFold>(record, params, row.constraint, PdFold_None);
    }
}

// Steps 1 to 38, in their fixed order.
constexpr PdSetterStep sc_foldSteps[] = {
    &FoldRows<sc_directionRows>,           // 1
    &FoldRows<sc_adhBindingRows>,          // 2
    &FoldRows<sc_bookletRows>,             // 3
    &FoldRows<sc_multiPageLayoutRows>,     // 4
    &FoldRows<sc_cutInTwoRows>,            // 5
    &FoldRows<sc_postcardRows>,            // 6
    &FoldRows<sc_separationRows>,          // 7
    &FoldRows<sc_collateRows>,             // 8
    &FoldRows<sc_divideOutputRows>,        // 9
    &FoldRows<sc_stapleRows>,              // 10
    &FoldRows<sc_foldPunchRows>,           // 11
    &FoldRows<sc_trimRows>,                // 12
    &FoldRows<sc_stitchRows>,              // 13
    &FoldRows<sc_offsetRows>,              // 14
    &FoldRows<sc_nTo1Rows>,                // 15
    &FoldRows<sc_zFoldOffsetRows>,         // 16
    &FoldRows<sc_multiFolderNTo1Rows>,     // 17
    &PdRunFoldFaceUpRows,                  // 18
    &FoldRows<sc_zFoldFaceUpRows>,         // 19
    &FoldRows<sc_perfectBindRows>,         // 20
    &FoldRows<sc_zFoldPerfectBindRows>,    // 21
    &FoldRows<sc_foldOutputBinRows>,       // 22
    &FoldRows<sc_binderStackerRows>,       // 23
    &FoldRows<sc_foldCreaseRows>,          // 24
    &TrimUnitProfiles,                     // 25
    &FoldRows<sc_binderMultiFolderRows>,   // 26
    &FollowBindingSide,                    // 27
    &FoldRows<sc_coverSlitRows>,           // 28
    &PdRunCreaseSideRows,                  // 29
    &FoldRows<sc_squareFoldRows>,          // 30
    &FoldRows<sc_slitRows>,                // 31
    &FoldRows<sc_coverTrayRows>,           // 32
    &FoldRows<sc_finisherModeRows>,        // 33
    &FoldRows<sc_finisherMiddleModeRows>,  // 34
    &PosterPrint,                          // 35
    &FoldRows<sc_relayUnitRows>,           // 36
    &FitPageSizes,                         // 37
    &FitMedia,                             // 38
};
// Comments here name steps by number; adding or removing a step stops the build at this line, a
// reminder to bring those numbers into line.
static_assert(std::size(sc_foldSteps) == 38, "the fold setter has 38 steps before its closing checks");

// The order carries meaning. Steps 1 to 4 settle the fold direction that step 18 reads for face-up
// output, step 24 settles the crease that the crease side in step 29 depends on, and page size and
// media come last, fitted to the fold and finishing that are left.
void FoldSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);
    PdRunSteps(sc_foldSteps, record, params);
    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

// Step 38 can set the fold to None, which enters these steps again from within; in that inner run
// PdFold_None clears what only a fold allowed, such as trimming in step 12.
PD_SETTER(DtFold, &FoldSteps)
