#pragma once
// The data of the staple and punch setters: their value groups, the paper-size and media
// tables they fit the job to (with the best-size candidates used when the target paper size has
// to change).

#include <cstddef>

#include "core/allowances/media_constraint.h"
#include "core/allowances/page_size_allowance.h"
#include "core/definitions/definition_enums.h"
#include "core/procedures/best_matching_paper_size.h"
#include "core/procedures/value_rows.h"
#include "core/record/table_walks.h"

inline constexpr PdChoiceMask_t sc_anyStapleValue = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
inline constexpr PdChoiceMask_t sc_cornerStapleValues = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_1Staple);
inline constexpr PdChoiceMask_t sc_twoStapleValues = PdChoiceRange(PdStaple_2StaplesWide, PdStaple_2StaplesNarrow);
inline constexpr PdChoiceMask_t sc_anyPunchValue = PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch);
inline constexpr PdChoiceMask_t sc_holePunchValues = PdChoiceRange(PdPunch_2Holes, PdPunch_4Holes);
inline constexpr PdChoiceMask_t sc_gbcPunchValues = PdChoiceRange(PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch);

// Which of the staple setter's fits a row serves.
enum class PdStapleFit_e {
    WithZFold,  // the Z-fold's sizes; the fold gives way
    Alone,      // stapling's own sizes and media
    WithPunch,  // stapling together with holes; the punch gives way
};

inline constexpr int sc_noMediaConstraint = -1;

struct PdStapleConstraintRow {
    PdStapleFit_e fit;
    PdChoiceMask_t staples;  // the staple values the row holds for
    PdPunch_e punch;         // WithPunch rows only
    PdPaperSizeConstraint_e paperSize;
    int media;  // a PdMediaDataConstraint_e, or sc_noMediaConstraint
    PdBestSizeFlags_e bestSize;
};

inline constexpr PdStapleConstraintRow sc_stapleConstraints[] = {
    {PdStapleFit_e::WithZFold, sc_anyStapleValue, PdPunch_None, PdPaperSizeConstraint_e{27}, sc_noMediaConstraint,
     BestSizeStandard},
    {PdStapleFit_e::Alone, sc_anyStapleValue, PdPunch_None, PdPaperSizeConstraint_e{26}, 26, BestSizeStandard},
    {PdStapleFit_e::WithPunch, sc_cornerStapleValues, PdPunch_3Holes, PdPaperSizeConstraint_e{31}, sc_noMediaConstraint,
     BestSizeStandard},
    {PdStapleFit_e::WithPunch, sc_twoStapleValues, PdPunch_3Holes, PdPaperSizeConstraint_e{32}, sc_noMediaConstraint,
     BestSizeStandard},
    {PdStapleFit_e::WithPunch, sc_cornerStapleValues, PdPunch_4Holes, PdPaperSizeConstraint_e{33}, sc_noMediaConstraint,
     BestSizeStandard},
    {PdStapleFit_e::WithPunch, sc_twoStapleValues, PdPunch_4Holes, PdPaperSizeConstraint_e{34}, sc_noMediaConstraint,
     BestSizeStandard},
};
inline constexpr std::size_t sc_stapleConstraintCount = sizeof(sc_stapleConstraints) / sizeof(sc_stapleConstraints[0]);
static_assert(sc_stapleConstraintCount == 6, "stapling has six constraint rows");

// The row of one fit for a staple value (and, with holes, a punch value); null when none.
constexpr const PdStapleConstraintRow* PdFindStapleConstraint(PdStapleFit_e fit, long long staple,
                                                              PdPunch_e punch = PdPunch_None)
{
    return PdFindIf(sc_stapleConstraints, [=](const PdStapleConstraintRow& row) {
        return row.fit == fit && PdIsInMask(row.staples, staple) && (fit != PdStapleFit_e::WithPunch || row.punch == punch);
    });
}

struct PdPunchConstraintRow {
    PdPunch_e punch;
    PdMediaDataConstraint_e media;
    PdPaperSizeConstraint_e paperSize;  // the value alone
    // With the CutInTwo layout and a SquareCut trimming profile (hole values only); -1: none.
    int squareCutPaperSize;
    PdBestSizeFlags_e bestSize;
    PdBestSizeFlags_e squareCutBestSize;
};

inline constexpr PdPunchConstraintRow sc_punchConstraints[] = {
    {PdPunch_2Holes, PdMediaDataConstraint_e{28}, PdPaperSizeConstraint_e{28}, 35, BestSizeStandard, BestSizeLarge},
    {PdPunch_3Holes, PdMediaDataConstraint_e{29}, PdPaperSizeConstraint_e{29}, 36, BestSizeStandard, BestSizeLarge},
    {PdPunch_4Holes, PdMediaDataConstraint_e{30}, PdPaperSizeConstraint_e{30}, 37, BestSizeStandard, BestSizeLarge},
    {PdPunch_GBCStreampunch, PdMediaDataConstraint_e{31}, PdPaperSizeConstraint_e{38}, -1, BestSizeStandard,
     BestSizeStandard},
    {PdPunch_GBCDoubleStreampunch, PdMediaDataConstraint_e{32}, PdPaperSizeConstraint_e{39}, -1, BestSizeStandard,
     BestSizeStandard},
};
inline constexpr std::size_t sc_punchConstraintCount = sizeof(sc_punchConstraints) / sizeof(sc_punchConstraints[0]);
static_assert(sc_punchConstraintCount == 5, "each punch value has one constraint row");

// The row of a punch value; null for None and for a value past the last choice.
constexpr const PdPunchConstraintRow* PdFindPunchConstraint(long long punch)
{
    return PdFindIf(sc_punchConstraints, [punch](const PdPunchConstraintRow& row) { return row.punch == punch; });
}
