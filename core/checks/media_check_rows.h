/*
 * Describes the media check as a constexpr table and proves its shape at compile time. The builder
 * functions fill a PdMediaCheckRow each, the feature list macro supplies the enumerators, and
 * sc_mediaCheckRows strings the rows together. CheckWholeJobMediaData walks the table from top to
 * bottom, so the position of a row is part of its meaning. The constexpr functions after the table
 * scan it for unused constraints, incomplete rows and the number of special steps, and the static
 * assertions stop the build when an edit breaks one of these rules.
 */
#pragma once
// The rows of the whole-job media check, in the order they run: per row its condition (one or two
// feature tests), the media constraint the job's media must pass and the feature that gives way
// with the value it takes. A few rows run a step of their own instead of the common repair.

#include <cstddef>

#include "core/allowances/media_constraint.h"
#include "core/definitions/definition_enums.h"

// The features the rows test or repair, as X(name of the Dt trait without its prefix).
#define PD_MEDIA_CHECK_FEATURES(X) \
    X(Duplex)                      \
    X(FaceUp)                      \
    X(Layout)                      \
    X(Staple)                      \
    X(Punch)                       \
    X(Fold)                        \
    X(Crease)                      \
    X(Stitch)                      \
    X(Trim)                        \
    X(SquareFold)                  \
    X(Slit)                        \
    X(OutputBin)                   \
    X(TrimUnitProfileId)           \
    X(TrimUnitCoverProfileId)      \
    X(OffsetCopies)                \
    X(OffsetPages)                 \
    X(HeaderPage)                  \
    X(FrontCoverTray)              \
    X(BackCoverTray)               \
    X(PerfectBindMode)             \
    X(TargetSettings)              \
    X(AutoImageAdjustment)         \
    X(AutoDuplexAdjustment)

// A feature's number is its position in the list macro, and media_check.cpp indexes its function
// table with it. Add a feature to the macro and not here, so that the number and the table entry
// come together.
enum class PdMediaCheckFeature_e : unsigned char {
#define PD_MEDIA_CHECK_FEATURE_ENUM(Name) Name,
    PD_MEDIA_CHECK_FEATURES(PD_MEDIA_CHECK_FEATURE_ENUM)
#undef PD_MEDIA_CHECK_FEATURE_ENUM
    Count,
    // Shares its number with Count, so it has no entry in the function table and must be tested
    // for before any lookup.
    NoFeature = Count,
};

enum class PdMediaCheckStep_e : unsigned char {
    Repair,            // the condition holds: the job's media follows the constraint, or the feature gives way
    TrimUnitProfile,   // the constraint comes from the trimming mode of the profile the feature names
    PerfectBindTrays,  // the perfect-binding cover media check of every tray that can feed the cover
    ColorValidation,   // colour validation moves to a slot with suitable media, else is switched off
};

// `feature` is `value` (or, negated, is not); NoFeature always holds.
struct PdMediaCheckTest {
    PdMediaCheckFeature_e feature;
    int value;
    // Lets one row cover every value but one: with PdTargetSettings_None negated, any chosen
    // target setting makes the test hold.
    bool negated;
};

// A Repair row acts when first and second both hold and the job's media fails constraint.
// RepairMedia tries the paper first, and sets repaired to repairValue only if neither the profile
// nor the input slot can solve the conflict.
struct PdMediaCheckRow {
    PdMediaCheckStep_e step;
    PdMediaCheckTest first;
    PdMediaCheckTest second;
    PdMediaDataConstraint_e constraint;
    // In a TrimUnitProfile row this is also the feature whose stored number names the profile to
    // check.
    PdMediaCheckFeature_e repaired;
    int repairValue;
};

namespace pd_media_check_rows {

using F = PdMediaCheckFeature_e;
using S = PdMediaCheckStep_e;

// Fills the test a row does not need. Holds gives true for it, so a row with one condition depends
// on first alone.
constexpr PdMediaCheckTest sc_always = {F::NoFeature, 0, false};
// Constraint of rows whose constraint their step chooses.
constexpr PdMediaDataConstraint_e sc_ownConstraint = static_cast<PdMediaDataConstraint_e>(-1);

// If(F::Layout, PdLayout_CutInTwo, 2, F::Layout, PdLayout_None) reads: when the layout is cut in
// two, the media must pass constraint 2, else the layout goes back to none if no paper change
// helps. The constraint comes as a plain int and is cast unchecked; EveryRepairRowIsComplete tests
// its range later.
constexpr PdMediaCheckRow If(F feature, int value, int constraint, F repaired, int repairValue)
{
    return {S::Repair, {feature, value, false}, sc_always, static_cast<PdMediaDataConstraint_e>(constraint), repaired,
            repairValue};
}

// The condition holds for every value except the given one. Row 96 uses it so that each target
// setting other than none needs media that passes constraint 40.
constexpr PdMediaCheckRow IfNot(F feature, int value, int constraint, F repaired, int repairValue)
{
    return {S::Repair, {feature, value, true}, sc_always, static_cast<PdMediaDataConstraint_e>(constraint), repaired,
            repairValue};
}

// Row 2 shows why the repaired feature may be one of the two tested. Face-down output without
// duplex needs constraint 1; if no paper change helps, duplex is switched on, and the condition no
// longer holds. Row 3 then tests face-down output against constraint 0 and can turn it face up.
constexpr PdMediaCheckRow IfBoth(F first, int firstValue, F second, int secondValue, int constraint, F repaired,
                                 int repairValue)
{
    return {S::Repair,
            {first, firstValue, false},
            {second, secondValue, false},
            static_cast<PdMediaDataConstraint_e>(constraint),
            repaired,
            repairValue};
}

// Stores no constraint, because that depends on the trimming mode the device's data gives for the
// profile. CheckTrimUnitProfile reads the number from this feature and sets it to 0 when it has to
// give way.
constexpr PdMediaCheckRow TrimUnitStep(F profile)
{
    return {S::TrimUnitProfile, sc_always, sc_always, sc_ownConstraint, profile, 0};
}

// The step works through the trays by itself, so the row carries no test, no feature and no
// constraint.
constexpr PdMediaCheckRow PerfectBindTraySteps()
{
    return {S::PerfectBindTrays, sc_always, sc_always, sc_ownConstraint, F::NoFeature, 0};
}

constexpr PdMediaCheckRow ColorValidationStep()
{
    // Row 96 tests the same condition earlier. If that row has already set the feature to none,
    // this test fails and the step does nothing.
    return {S::ColorValidation, {F::TargetSettings, PdTargetSettings_None, true}, sc_always,
            PdMediaDataConstraint_ColorValidation, F::TargetSettings, PdTargetSettings_None};
}

// Crease `pieces` (1Piece to 4Pieces) together with another feature's value.
constexpr PdMediaCheckRow CreaseWith(F other, int otherValue, int pieces, int constraint)
{
    // The crease gives way here and the other feature stays. With a multi letter fold and a
    // two-piece crease, row 27 tests constraint 18; if the crease is switched off there, row 34
    // tests the fold without crease against constraint 20, and only then may the fold go.
    return IfBoth(other, otherValue, F::Crease, pieces, constraint, F::Crease, PdCrease_Off);
}

// clang-format off
constexpr PdMediaCheckRow sc_mediaCheckRows[] = {
    // 1-4: duplex, face-down output, cut in two.
    If(F::Duplex, PdDuplex_True, 0, F::Duplex, PdDuplex_False),
    IfBoth(F::FaceUp, PdFaceUp_False, F::Duplex, PdDuplex_False, 1, F::Duplex, PdDuplex_True),
    If(F::FaceUp, PdFaceUp_False, 0, F::FaceUp, PdFaceUp_True),
    If(F::Layout, PdLayout_CutInTwo, 2, F::Layout, PdLayout_None),
#define PD_ROW(Feature, Value, C, Repaired, RepairValue) If(F::Feature, Value, C, F::Repaired, RepairValue)
#define PD_CREASE_ROWS(Feature, Value, C)                                                                    \
    CreaseWith(F::Feature, Value, PdCrease_1Piece, C), CreaseWith(F::Feature, Value, PdCrease_2Pieces, C), \
    CreaseWith(F::Feature, Value, PdCrease_3Pieces, C), CreaseWith(F::Feature, Value, PdCrease_4Pieces, C)
    // 5-10: stapling.
    PD_ROW(Staple, PdStaple_1Staple, 26, Staple, PdStaple_None),
    PD_ROW(Staple, PdStaple_1StapleLeft, 26, Staple, PdStaple_None),
    PD_ROW(Staple, PdStaple_1StapleRight, 26, Staple, PdStaple_None),
    PD_ROW(Staple, PdStaple_2StaplesNarrow, 26, Staple, PdStaple_None),
    PD_ROW(Staple, PdStaple_2StaplesNormal, 26, Staple, PdStaple_None),
    PD_ROW(Staple, PdStaple_2StaplesWide, 26, Staple, PdStaple_None),
    // 11-15: punching.
    PD_ROW(Punch, PdPunch_2Holes, 28, Punch, PdPunch_None),
    PD_ROW(Punch, PdPunch_3Holes, 29, Punch, PdPunch_None),
    PD_ROW(Punch, PdPunch_4Holes, 30, Punch, PdPunch_None),
    PD_ROW(Punch, PdPunch_GBCStreampunch, 31, Punch, PdPunch_None),
    PD_ROW(Punch, PdPunch_GBCDoubleStreampunch, 32, Punch, PdPunch_None),
    // 16-19: creasing without folding.
    PD_CREASE_ROWS(Fold, PdFold_None, 8),
    // 20-25: folding.
    PD_ROW(Fold, PdFold_CenterFold, 13, Fold, PdFold_None),
    PD_ROW(Fold, PdFold_LetterFold, 14, Fold, PdFold_None),
    PD_ROW(Fold, PdFold_ZigZag, 15, Fold, PdFold_None),
    PD_ROW(Fold, PdFold_DoubleParallel, 16, Fold, PdFold_None),
    PD_ROW(Fold, PdFold_GateFold, 17, Fold, PdFold_None),
    PD_ROW(Fold, PdFold_ZFold, 27, Fold, PdFold_None),
    // 26-35: multi-sheet folds with and without creasing.
    PD_CREASE_ROWS(Fold, PdFold_MultiLetterFold, 18),
    PD_CREASE_ROWS(Fold, PdFold_MultiCenterFold, 19),
    IfBoth(F::Crease, PdCrease_Off, F::Fold, PdFold_MultiLetterFold, 20, F::Fold, PdFold_None),
    IfBoth(F::Crease, PdCrease_Off, F::Fold, PdFold_MultiCenterFold, 21, F::Fold, PdFold_None),
    // 36-45: stitching, alone and with creasing.
    PD_ROW(Stitch, PdStitch_2Positions, 23, Stitch, PdStitch_None),
    PD_ROW(Stitch, PdStitch_4Positions, 23, Stitch, PdStitch_None),
    PD_CREASE_ROWS(Stitch, PdStitch_2Positions, 22),
    PD_CREASE_ROWS(Stitch, PdStitch_4Positions, 22),
    // 46-54: trimming, square fold, slitting, output bins.
    PD_ROW(Trim, PdTrim_True, 25, Trim, PdTrim_False),
    PD_ROW(SquareFold, PdSquareFold_True, 24, SquareFold, PdSquareFold_False),
    PD_ROW(Slit, PdSlit_All, 9, Slit, PdSlit_Off),
    PD_ROW(Slit, PdSlit_FirstOnly, 9, Slit, PdSlit_Off),
    PD_ROW(OutputBin, PdOutputBin_Stacker1Main, 36, OutputBin, PdOutputBin_Auto),
    PD_ROW(OutputBin, PdOutputBin_Stacker2Main, 36, OutputBin, PdOutputBin_Auto),
    PD_ROW(OutputBin, PdOutputBin_MultiFoldMain, 37, OutputBin, PdOutputBin_Auto),
    PD_ROW(OutputBin, PdOutputBin_MultiFoldSub, 38, OutputBin, PdOutputBin_Auto),
    PD_ROW(OutputBin, PdOutputBin_TrimmerSub, 39, OutputBin, PdOutputBin_Auto),
    // 55-56: trim-unit profiles.
    TrimUnitStep(F::TrimUnitProfileId),
    TrimUnitStep(F::TrimUnitCoverProfileId),
    // 57-58: offset output.
    PD_ROW(OffsetCopies, PdOffsetCopies_True, 7, OffsetCopies, PdOffsetCopies_False),
    PD_ROW(OffsetPages, PdOffsetPages_True, 7, OffsetPages, PdOffsetPages_False),
    // 59-69: header page.
    PD_ROW(HeaderPage, PdHeaderPage_Auto, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray1, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray2, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray3, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray4, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray5, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray6, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray7, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray8, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_Tray9, 10, HeaderPage, PdHeaderPage_None),
    PD_ROW(HeaderPage, PdHeaderPage_MBT, 10, HeaderPage, PdHeaderPage_None),
    // 70-79: front cover tray.
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray1, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray2, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray3, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray4, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray5, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray6, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray7, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray8, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_Tray9, 11, FrontCoverTray, PdFrontCoverTray_None),
    PD_ROW(FrontCoverTray, PdFrontCoverTray_MBT, 11, FrontCoverTray, PdFrontCoverTray_None),
    // 80-89: back cover tray.
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray1, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray2, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray3, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray4, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray5, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray6, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray7, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray8, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_Tray9, 12, BackCoverTray, PdBackCoverTray_None),
    PD_ROW(BackCoverTray, PdBackCoverTray_MBT, 12, BackCoverTray, PdBackCoverTray_None),
    // 90-95: perfect binding.
    PD_ROW(PerfectBindMode, PdPerfectBindMode_Blank, 33, PerfectBindMode, PdPerfectBindMode_None),
    PD_ROW(PerfectBindMode, PdPerfectBindMode_1In1Port, 33, PerfectBindMode, PdPerfectBindMode_None),
    PD_ROW(PerfectBindMode, PdPerfectBindMode_1In1Land, 33, PerfectBindMode, PdPerfectBindMode_None),
    PD_ROW(PerfectBindMode, PdPerfectBindMode_2In1, 33, PerfectBindMode, PdPerfectBindMode_None),
    PD_ROW(PerfectBindMode, PdPerfectBindMode_3In1, 33, PerfectBindMode, PdPerfectBindMode_None),
    PerfectBindTraySteps(),
    // 96-100: colour validation and the automatic adjustments.
    IfNot(F::TargetSettings, PdTargetSettings_None, 40, F::TargetSettings, PdTargetSettings_None),
    PD_ROW(AutoImageAdjustment, PdAutoImageAdjustment_PositionGradation, 41, AutoImageAdjustment,
           PdAutoImageAdjustment_Off),
    PD_ROW(AutoImageAdjustment, PdAutoImageAdjustment_Position, 41, AutoImageAdjustment, PdAutoImageAdjustment_Off),
    PD_ROW(AutoDuplexAdjustment, PdAutoDuplexAdjustment_True, 42, AutoDuplexAdjustment, PdAutoDuplexAdjustment_False),
    ColorValidationStep(),
#undef PD_ROW
#undef PD_CREASE_ROWS
};
// clang-format on

}  // namespace pd_media_check_rows

using pd_media_check_rows::sc_mediaCheckRows;

// Counts entries after macro expansion: one PD_CREASE_ROWS line stands for four rows, so its five
// uses make 20 of the 100.
constexpr std::size_t sc_mediaCheckRowCount = sizeof(sc_mediaCheckRows) / sizeof(sc_mediaCheckRows[0]);

namespace pd_media_check_rows {

// The constraints a row may test: its own, or those its step chooses among.
constexpr bool RowUsesConstraint(const PdMediaCheckRow& row, int constraint)
{
    switch (row.step) {
    // Has to agree with sc_trimModeConstraints, which gives the four trimming modes the numbers 3
    // to 6. The row itself holds -1 and would match nothing.
    case S::TrimUnitProfile: return constraint >= 3 && constraint <= 6;
    // 34 and 35 appear in no row, so the coverage check depends on this line to count them.
    case S::PerfectBindTrays: return constraint == 34 || constraint == 35;
    default: return static_cast<int>(row.constraint) == constraint;
    }
}

// Catches a constraint that lost its last row. Constraint 7, for example, is named by rows 57 and
// 58 alone, so removing both would stop the build.
constexpr bool EveryConstraintIsUsed()
{
    for (int constraint = PdMediaDataConstraint_First; constraint <= PdMediaDataConstraint_Last; ++constraint) {
        bool used = false;
        for (const PdMediaCheckRow& row : sc_mediaCheckRows)
            used = used || RowUsesConstraint(row, constraint);
        if (!used)
            return false;
    }
    return true;
}

constexpr bool EveryRepairRowIsComplete()
{
    for (const PdMediaCheckRow& row : sc_mediaCheckRows) {
        if (row.step != S::Repair)
            continue;
        // The second test may be empty, but the first may not, or the repair would apply whatever
        // the job's settings are. A missing repaired feature would index past the function table,
        // and a mistyped constraint such as 43 lies above the last.
        if (row.first.feature == F::NoFeature || row.repaired == F::NoFeature ||
            row.constraint < PdMediaDataConstraint_First || row.constraint > PdMediaDataConstraint_Last)
            return false;
    }
    return true;
}

// Adds 1 for a row with the step and 0 otherwise. With the four special rows asserted below, 96 of
// the 100 rows are left for Repair.
constexpr std::size_t CountSteps(S step)
{
    std::size_t count = 0;
    for (const PdMediaCheckRow& row : sc_mediaCheckRows)
        count += row.step == step ? 1 : 0;
    return count;
}

}  // namespace pd_media_check_rows

static_assert(sc_mediaCheckRowCount == 100, "the media check has 100 rows");
static_assert(pd_media_check_rows::EveryConstraintIsUsed(), "the rows use every media constraint 0 to 42");
static_assert(pd_media_check_rows::EveryRepairRowIsComplete(), "a repair row tests, repairs and names a constraint");
static_assert(pd_media_check_rows::CountSteps(PdMediaCheckStep_e::TrimUnitProfile) == 2 &&
                  pd_media_check_rows::CountSteps(PdMediaCheckStep_e::PerfectBindTrays) == 1 &&
                  pd_media_check_rows::CountSteps(PdMediaCheckStep_e::ColorValidation) == 1,
              "two trim-unit rows, one perfect-binding tray row, one colour-validation row");
// Indexes start at 0 and the row numbers at 1, so row 55 is index 54. A row inserted further up
// shifts these and stops the build, which keeps the special steps in their places.
static_assert(sc_mediaCheckRows[54].step == PdMediaCheckStep_e::TrimUnitProfile &&
                  sc_mediaCheckRows[55].step == PdMediaCheckStep_e::TrimUnitProfile &&
                  sc_mediaCheckRows[94].step == PdMediaCheckStep_e::PerfectBindTrays &&
                  sc_mediaCheckRows[99].step == PdMediaCheckStep_e::ColorValidation,
              "the trim-unit rows are 55 and 56, the perfect-binding trays 95, colour validation the last");
