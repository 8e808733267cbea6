/*
 * Holds, as constant rows, which settings a fold cannot go with and what each of them then
 * becomes. A value row matches on the fold, on the value another feature holds and, where given,
 * on a predicate from pd_fold_rows. The fold setter walks these tables as numbered steps, so a
 * table may rely on what earlier steps settled, above all the fold direction and the crease. The
 * page-size and media tables are plain structs instead, read by loops in the fold setter that hand
 * their constraints to the fitting and repair procedures. The assertions after the tables catch a
 * row lost or added by accident.
 */
#pragma once
// The long tables of folding, as data: punching, face-up/N-to-1/divided output by fold
// direction, output bins, creasing, crease side, the page-size constraints and the media checks
// of each fold type. The face-up and crease-side tables also run in the fold-direction and
// crease setters, so their walkers live here too.

#include <cstddef>
#include <initializer_list>

#include "core/allowances/media_constraint.h"
#include "core/allowances/page_size_allowance.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/predicates.h"
#include "core/procedures/value_rows.h"

// Fold-type sets.
inline constexpr PdChoiceMask_t sc_foldTypesAll = PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold);
// ZFold is left out because it keeps settings these folds lose, such as the hole punches, so its
// rows are written apart.
inline constexpr PdChoiceMask_t sc_foldTypesSingleSheet =
    PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold});
// Kept apart from the other folds because these two may stay creased, and their crease side then
// follows the fold direction.
inline constexpr PdChoiceMask_t sc_foldTypesMulti = PdChoiceMask({PdFold_MultiLetterFold, PdFold_MultiCenterFold});
inline constexpr PdChoiceMask_t sc_foldTypeZ = PdChoiceMask({PdFold_ZFold});

namespace pd_fold_rows {

inline bool IsThirdPartyFinisherBehindMultiFolder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtThirdPartyFinisher>(record, options, PdThirdPartyFinisher_ZV_205_Middle);
}

// Asks for the option value None, which turns two creases off for the multi center fold; the fold
// setter's square-fold step asks for the value Installed of the same option.
inline bool HasNoSecondCreaseUnit(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtNo2CreaseConstraints>(record, options, PdNo2CreaseConstraints_None);
}

// In the fold and fold-direction setters this guards the pair of MultiCenterFold and the inside
// direction; in the crease table it guards the single crease of an unfolded job.
inline bool IsBooklet(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtLayout>(record, options, PdLayout_Booklet);
}

inline bool IsAdhBinding(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtLayout>(record, options, PdLayout_AdhBinding);
}

// The layouts that print several pages side by side on the sheet.
inline bool IsMultiPageLayout(const PdCoreData& record, const PdInstallableOptions* options)
{
    // A layout missing from this list counts as not multi-page, so a new one that prints pages
    // side by side has to be added here, or MultiLetterFold would keep the inside direction with
    // it.
    for (const PdLayout_e layout : {PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat,
                                    PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight,
                                    PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom, PdLayout_4Repeat,
                                    PdLayout_8Repeat})
        if (PdIsEqual<DtLayout>(record, options, layout))
            return true;
    return false;
}

inline bool IsInside(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtFoldDirection>(record, options, PdFoldDirection_Inside);
}

inline bool IsOutside(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtFoldDirection>(record, options, PdFoldDirection_Outside);
}

// Any crease other than Off counts. Under this condition N-to-1 order is turned on; the uncreased
// predicate below takes the other half of the inside cases.
inline bool IsInsideCreased(const PdCoreData& record, const PdInstallableOptions* options)
{
    return IsInside(record, options) && !PdIsEqual<DtCrease>(record, options, PdCrease_Off);
}

// All four must hold before divided output is switched on. Earlier rows of the face-up table turn
// an inside multi fold face up first, so by then it is mainly the crease and the N-to-1 order that
// decide.
inline bool IsInsideUncreasedFaceUpInOrder(const PdCoreData& record, const PdInstallableOptions* options)
{
    return IsInside(record, options) && PdIsEqual<DtCrease>(record, options, PdCrease_Off) &&
           PdIsEqual<DtFaceUp>(record, options, PdFaceUp_True) && PdIsEqual<DtNTo1>(record, options, PdNTo1_False);
}

inline constexpr PdChoiceMask_t sc_faceDown = PdChoiceMask({PdFaceUp_False});
inline constexpr PdChoiceMask_t sc_faceUp = PdChoiceMask({PdFaceUp_True});

}  // namespace pd_fold_rows

// Punching each fold type cannot keep; a ZFold keeps the hole punches, and the single stream
// punch unless the external finisher sits behind the multi folder.
inline constexpr PdValueRow sc_foldPunchRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_CenterFold}))
        .Then(PdHolding<DtPunch>(PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch)).Becomes(PdPunch_None)),
    PdWhileKey(PdChoiceMask({PdFold_LetterFold}))
        .Then(PdHolding<DtPunch>(PdChoiceRange(PdPunch_2Holes, PdPunch_GBCStreampunch)).Becomes(PdPunch_None)),
    PdWhileKey(sc_foldTypeZ)
        .Then(PdHolding<DtPunch>(PdChoiceMask({PdPunch_GBCStreampunch})).Becomes(PdPunch_None))
        .When(&pd_fold_rows::IsThirdPartyFinisherBehindMultiFolder),
    PdWhileKey(PdChoiceMask({PdFold_LetterFold}))
        .Then(PdHolding<DtPunch>(PdChoiceMask({PdPunch_GBCDoubleStreampunch})).Becomes(PdPunch_None)),
    PdWhileKey(sc_foldTypeZ)
        .Then(PdHolding<DtPunch>(PdChoiceMask({PdPunch_GBCDoubleStreampunch})).Becomes(PdPunch_None)),
    PdWhileKey(PdChoiceMask({PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold}) | sc_foldTypesMulti)
        .Then(PdHolding<DtPunch>(PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch)).Becomes(PdPunch_None)),
};
// A ZFold with GBCDoubleStreampunch passes the third row, which names only the single stream
// punch, and loses its punching in the fifth, wherever the external finisher sits.
static_assert(sizeof(sc_foldPunchRows) / sizeof(sc_foldPunchRows[0]) == 6, "six punch rows");

// Face-up output, N-to-1 order and divided output by fold direction, keyed by the fold type.
inline constexpr PdValueRow sc_foldFaceUpRows[] = {
    PdWhileKey(sc_foldTypesSingleSheet)
        .Then(PdHolding<DtFaceUp>(pd_fold_rows::sc_faceDown).Becomes(PdFaceUp_True)).When(&pd_fold_rows::IsInside),
    PdWhileKey(PdChoiceMask({PdFold_MultiLetterFold}))
        .Then(PdHolding<DtFaceUp>(pd_fold_rows::sc_faceDown).Becomes(PdFaceUp_True)).When(&pd_fold_rows::IsInside),
    PdWhileKey(PdChoiceMask({PdFold_MultiLetterFold}))
        .Then(PdHolding<DtFaceUp>(pd_fold_rows::sc_faceUp).Becomes(PdFaceUp_False)).When(&pd_fold_rows::IsOutside),
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtFaceUp>(pd_fold_rows::sc_faceDown).Becomes(PdFaceUp_True)).When(&pd_fold_rows::IsInside),
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtFaceUp>(pd_fold_rows::sc_faceUp).Becomes(PdFaceUp_False)).When(&pd_fold_rows::IsOutside),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtNTo1>(PdChoiceMask({PdNTo1_True})).Becomes(PdNTo1_False)).When(&pd_fold_rows::IsOutside),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtNTo1>(PdChoiceMask({PdNTo1_False})).Becomes(PdNTo1_True))
        .When(&pd_fold_rows::IsInsideCreased),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtDivideOutput>(PdChoiceMask({PdDivideOutput_False})).Becomes(PdDivideOutput_True))
        .When(&pd_fold_rows::IsInsideUncreasedFaceUpInOrder),
    PdWhileKey(sc_foldTypesSingleSheet)
        .Then(PdHolding<DtFaceUp>(pd_fold_rows::sc_faceUp).Becomes(PdFaceUp_False)).When(&pd_fold_rows::IsOutside),
};
// Row order matters for the multi folds. Take MultiLetterFold, inside, uncreased, face down, with
// N-to-1 order and divided output off: the second row turns it face up, and only then does the
// eighth row match and switch divided output on. With two creases the seventh row turns N-to-1
// order on instead. With the outside direction the third and sixth rows bring face-up output and
// N-to-1 order to False.
static_assert(sizeof(sc_foldFaceUpRows) / sizeof(sc_foldFaceUpRows[0]) == 9, "nine face-up rows");

// The output bins each fold type cannot deliver to; they go back to Auto.
inline constexpr PdValueRow sc_foldOutputBinRows[] = {
    PdWhileKey(PdChoiceMask({PdFold_None}))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_MultiFoldSub})).Becomes(PdOutputBin_Auto)),
    PdWhileKey(PdChoiceMask({PdFold_CenterFold, PdFold_ZFold}))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main,
                                                   PdOutputBin_Stacker2Main, PdOutputBin_MultiFoldSub,
                                                   PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}))
                  .Becomes(PdOutputBin_Auto)),
    PdWhileKey(PdChoiceMask({PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold}))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main,
                                                   PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Main,
                                                   PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub,
                                                   PdOutputBin_StaplerMain, PdOutputBin_StaplerSub,
                                                   PdOutputBin_OpenStacker, PdOutputBin_TrimmerSub,
                                                   PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}))
                  .Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_foldTypesMulti)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main,
                                                   PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Main,
                                                   PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub,
                                                   PdOutputBin_StaplerMain, PdOutputBin_StaplerSub,
                                                   PdOutputBin_MultiFoldSub, PdOutputBin_BinderSub,
                                                   PdOutputBin_OpenStacker, PdOutputBin_TrimmerSub,
                                                   PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}))
                  .Becomes(PdOutputBin_Auto)),
};
// The third row leaves out MultiFoldSub, so LetterFold, ZigZag, DoubleParallel and GateFold may
// still deliver there. BinderSub is missing from the second and third rows because it depends on
// the installed units, which later steps of the fold setter test; only the multi folds lose it
// outright.
static_assert(sizeof(sc_foldOutputBinRows) / sizeof(sc_foldOutputBinRows[0]) == 4, "four output-bin rows");

// The creases each fold type cannot take; without a fold, booklets take no single crease.
inline constexpr PdValueRow sc_foldCreaseRows[] = {
    PdWhileKey(sc_foldTypesAll & ~sc_foldTypesMulti)
        .Then(PdHolding<DtCrease>(PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces)).Becomes(PdCrease_Off)),
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtCrease>(PdChoiceMask({PdCrease_2Pieces})).Becomes(PdCrease_Off))
        .When(&pd_fold_rows::HasNoSecondCreaseUnit),
    PdWhileKey(PdChoiceMask({PdFold_MultiCenterFold}))
        .Then(PdHolding<DtCrease>(PdChoiceMask({PdCrease_3Pieces, PdCrease_4Pieces})).Becomes(PdCrease_Off)),
    PdWhileKey(PdChoiceMask({PdFold_MultiLetterFold}))
        .Then(PdHolding<DtCrease>(PdChoiceMask({PdCrease_1Piece, PdCrease_3Pieces, PdCrease_4Pieces}))
                  .Becomes(PdCrease_Off)),
    PdWhileKey(PdChoiceMask({PdFold_None}))
        .Then(PdHolding<DtCrease>(PdChoiceMask({PdCrease_1Piece})).Becomes(PdCrease_Off))
        .When(&pd_fold_rows::IsBooklet),
};
// What is left after these rows: MultiCenterFold keeps one crease, and two unless the option reads
// None; MultiLetterFold keeps two; the other folds keep no crease; without a fold only the single
// crease of a booklet goes.
static_assert(sizeof(sc_foldCreaseRows) / sizeof(sc_foldCreaseRows[0]) == 5, "five crease rows");

// The crease side that goes with the multi folds, their crease and fold direction: "while the
// fold, the crease and the direction are these, the crease side `side` becomes `newSide`".
constexpr PdFeatureChangeRow PdCreaseSideRow(PdFold_e fold, PdCrease_e crease, PdFoldDirection_e direction,
                                             PdCreaseSide_e side, PdCreaseSide_e newSide)
{
    // The three conditions must hold together, each with a mask of one value. Being constexpr, the
    // function lets the table below stay a compile-time constant.
    return PdWhile(PdAt<DtFold>(PdChoiceMask({fold})), PdAt<DtCrease>(PdChoiceMask({crease})),
                   PdAt<DtFoldDirection>(PdChoiceMask({direction})))
        .Then(PdHolding<DtCreaseSide>(PdChoiceMask({side})).Becomes(newSide));
}

// Uncreased multi folds go to the back in both directions. With a crease the direction decides:
// MultiCenterFold with one crease moves from back to front when folded inside, and from front to
// back when folded outside.
inline constexpr PdFeatureChangeRow sc_creaseSideRows[] = {
    PdCreaseSideRow(PdFold_MultiCenterFold, PdCrease_Off, PdFoldDirection_Inside, PdCreaseSide_Front, PdCreaseSide_Back),
    PdCreaseSideRow(PdFold_MultiCenterFold, PdCrease_1Piece, PdFoldDirection_Inside, PdCreaseSide_Back, PdCreaseSide_Front),
    PdCreaseSideRow(PdFold_MultiCenterFold, PdCrease_2Pieces, PdFoldDirection_Inside, PdCreaseSide_Back, PdCreaseSide_Front),
    PdCreaseSideRow(PdFold_MultiCenterFold, PdCrease_Off, PdFoldDirection_Outside, PdCreaseSide_Front, PdCreaseSide_Back),
    PdCreaseSideRow(PdFold_MultiCenterFold, PdCrease_1Piece, PdFoldDirection_Outside, PdCreaseSide_Front, PdCreaseSide_Back),
    PdCreaseSideRow(PdFold_MultiLetterFold, PdCrease_Off, PdFoldDirection_Inside, PdCreaseSide_Front, PdCreaseSide_Back),
    PdCreaseSideRow(PdFold_MultiLetterFold, PdCrease_2Pieces, PdFoldDirection_Inside, PdCreaseSide_Back, PdCreaseSide_Front),
    PdCreaseSideRow(PdFold_MultiLetterFold, PdCrease_Off, PdFoldDirection_Outside, PdCreaseSide_Front, PdCreaseSide_Back),
    PdCreaseSideRow(PdFold_MultiLetterFold, PdCrease_2Pieces, PdFoldDirection_Outside, PdCreaseSide_Front, PdCreaseSide_Back),
};
static_assert(sizeof(sc_creaseSideRows) / sizeof(sc_creaseSideRows[0]) == 9, "nine crease-side rows");

// The rows in order, each on the record as the rows before it left it.
inline void PdRunCreaseSideRows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The side depends on fold, crease and direction at once, so the rows are not keyed by the
    // fold alone, and a setter that changes one of the three has to run them again.
    PdApplyFeatureRows(sc_creaseSideRows, record, params);
}

// The direction must be settled before this runs. The fold setter does that in its first steps;
// the fold-direction setter first drops folds that cannot go inside, and a fold dropped to None
// matches no row here.
inline void PdRunFoldFaceUpRows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsKeyedBy<DtFold>(sc_foldFaceUpRows, record, params);
}

// The page-size constraint of each fold type; the ZFold rows with a staple may give the staple up.
struct PdFoldPageSizeRow {
    PdFold_e fold;
    int staple;  // sc_foldAnyStaple: whatever the staple
    PdPaperSizeConstraint_e constraint;
};

// The staple field is a plain int so that this wildcard can stand beside the enum values. It has
// to differ from each of them, or the rows of that staple would match whatever staple is set.
inline constexpr int sc_foldAnyStaple = -1;

// A stapled ZFold meets two rows in turn: with PdStaple_2StaplesWide it is fitted to constraint 12
// whatever the staple, then to 27, where the staple may be given up. With no staple only 12
// applies. The other folds have one row each.
inline constexpr PdFoldPageSizeRow sc_foldPageSizeRows[] = {
    {PdFold_CenterFold, sc_foldAnyStaple, PdPaperSizeConstraint_e{11}},
    {PdFold_ZFold, sc_foldAnyStaple, PdPaperSizeConstraint_e{12}},
    {PdFold_ZigZag, sc_foldAnyStaple, PdPaperSizeConstraint_e{14}},
    {PdFold_LetterFold, sc_foldAnyStaple, PdPaperSizeConstraint_e{13}},
    {PdFold_DoubleParallel, sc_foldAnyStaple, PdPaperSizeConstraint_e{15}},
    {PdFold_GateFold, sc_foldAnyStaple, PdPaperSizeConstraint_e{16}},
    {PdFold_ZFold, PdStaple_1Staple, PdPaperSizeConstraint_e{27}},
    {PdFold_ZFold, PdStaple_1StapleLeft, PdPaperSizeConstraint_e{27}},
    {PdFold_ZFold, PdStaple_1StapleRight, PdPaperSizeConstraint_e{27}},
    {PdFold_ZFold, PdStaple_2StaplesNarrow, PdPaperSizeConstraint_e{27}},
    {PdFold_ZFold, PdStaple_2StaplesNormal, PdPaperSizeConstraint_e{27}},
    {PdFold_ZFold, PdStaple_2StaplesWide, PdPaperSizeConstraint_e{27}},
    {PdFold_MultiLetterFold, sc_foldAnyStaple, PdPaperSizeConstraint_e{17}},
    {PdFold_MultiCenterFold, sc_foldAnyStaple, PdPaperSizeConstraint_e{18}},
};
static_assert(sizeof(sc_foldPageSizeRows) / sizeof(sc_foldPageSizeRows[0]) == 14, "fourteen page-size rows");

// The media each fold type and crease must pass; the fold or the crease gives way.
struct PdFoldMediaRow {
    PdChoiceMask_t folds;
    // A mask rather than one value, so a fold whose media check ignores the crease can cover all
    // creases in a single row.
    PdChoiceMask_t creases;
    PdMediaDataConstraint_e constraint;
    // Also true for the rows of PdFold_None, where there is no fold to give up. For a creased
    // multi fold the crease goes first, and a later row then judges the fold itself.
    bool creaseGivesWay;  // else the fold does
};

// Includes PdCrease_Off, the state step 24 leaves the single-sheet folds and ZFold in; without it
// their media would go unchecked.
inline constexpr PdChoiceMask_t sc_foldAnyCrease = PdChoiceRange(PdCrease_Off, PdCrease_4Pieces);

// The creased rows of the multi folds stand before their PdCrease_Off rows on purpose.
// MultiCenterFold with two creases is tested against constraint 19; if the crease goes Off, the
// row further down tests constraint 21, where the fold itself may become None. In the reverse
// order that second check would be passed over in this loop.
inline constexpr PdFoldMediaRow sc_foldMediaRows[] = {
    {PdChoiceMask({PdFold_CenterFold}), sc_foldAnyCrease, PdMediaDataConstraint_e{13}, false},
    {PdChoiceMask({PdFold_None}), PdChoiceMask({PdCrease_1Piece}), PdMediaDataConstraint_e{8}, true},
    {PdChoiceMask({PdFold_None}), PdChoiceMask({PdCrease_2Pieces}), PdMediaDataConstraint_e{8}, true},
    {PdChoiceMask({PdFold_None}), PdChoiceMask({PdCrease_3Pieces}), PdMediaDataConstraint_e{8}, true},
    {PdChoiceMask({PdFold_None}), PdChoiceMask({PdCrease_4Pieces}), PdMediaDataConstraint_e{8}, true},
    {PdChoiceMask({PdFold_LetterFold}), sc_foldAnyCrease, PdMediaDataConstraint_e{14}, false},
    {PdChoiceMask({PdFold_ZigZag}), sc_foldAnyCrease, PdMediaDataConstraint_e{15}, false},
    {PdChoiceMask({PdFold_DoubleParallel}), sc_foldAnyCrease, PdMediaDataConstraint_e{16}, false},
    {PdChoiceMask({PdFold_GateFold}), sc_foldAnyCrease, PdMediaDataConstraint_e{17}, false},
    {PdChoiceMask({PdFold_ZFold}), sc_foldAnyCrease, PdMediaDataConstraint_e{27}, false},
    {PdChoiceMask({PdFold_MultiLetterFold}), PdChoiceMask({PdCrease_1Piece}), PdMediaDataConstraint_e{18}, true},
    {PdChoiceMask({PdFold_MultiLetterFold}), PdChoiceMask({PdCrease_2Pieces}), PdMediaDataConstraint_e{18}, true},
    {PdChoiceMask({PdFold_MultiLetterFold}), PdChoiceMask({PdCrease_3Pieces}), PdMediaDataConstraint_e{18}, true},
    {PdChoiceMask({PdFold_MultiLetterFold}), PdChoiceMask({PdCrease_4Pieces}), PdMediaDataConstraint_e{18}, true},
    {PdChoiceMask({PdFold_MultiCenterFold}), PdChoiceMask({PdCrease_1Piece}), PdMediaDataConstraint_e{19}, true},
    {PdChoiceMask({PdFold_MultiCenterFold}), PdChoiceMask({PdCrease_2Pieces}), PdMediaDataConstraint_e{19}, true},
    {PdChoiceMask({PdFold_MultiCenterFold}), PdChoiceMask({PdCrease_3Pieces}), PdMediaDataConstraint_e{19}, true},
    {PdChoiceMask({PdFold_MultiCenterFold}), PdChoiceMask({PdCrease_4Pieces}), PdMediaDataConstraint_e{19}, true},
    {PdChoiceMask({PdFold_MultiLetterFold}), PdChoiceMask({PdCrease_Off}), PdMediaDataConstraint_e{20}, false},
    {PdChoiceMask({PdFold_MultiCenterFold}), PdChoiceMask({PdCrease_Off}), PdMediaDataConstraint_e{21}, false},
    // Checked a second time, on the record as the first check left it.
    {PdChoiceMask({PdFold_DoubleParallel}), sc_foldAnyCrease, PdMediaDataConstraint_e{16}, false},
};
static_assert(sizeof(sc_foldMediaRows) / sizeof(sc_foldMediaRows[0]) == 21, "twenty-one media checks");
