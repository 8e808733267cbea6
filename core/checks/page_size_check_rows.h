#pragma once
// The pairings of the whole-job page-size check: a feature value that only some final page sizes
// allow, the paper-size table that says which, and the choice the feature falls back to. Rows run
// in table order.

#include <cstdint>
#include <iterator>

#include "core/definitions/definition_enums.h"
#include "core/procedures/best_matching_paper_size.h"

// Every feature a row tests or resets, once; X(Name) names DtName and PdName_e.
#define PD_PAGE_SIZE_CHECK_FEATURES(X)                                                                            \
    X(InputSlot)                                                                                                  \
    X(PostcardFullBleed) X(Staple) X(Fold) X(Stitch) X(SquareFold) X(Slit) X(Crease) X(Trim) X(Punch) X(OutputBin) \
    X(OffsetCopies) X(OffsetPages) X(PerfectBindMode) X(FeedDir) X(Duplex) X(Layout) X(TrimUnitProfileId)          \
    X(TrimUnitCoverProfileId) X(MediaTypeAuto) X(MediaTypeTray1) X(MediaTypeTray2) X(MediaTypeTray3)              \
    X(MediaTypeTray4) X(MediaTypeTray5) X(MediaTypeTray6) X(MediaTypeTray7) X(MediaTypeTray8) X(MediaTypeTray9)    \
    X(MediaTypeMBT) X(TargetSettings) X(AutoImageAdjustment) X(AutoDuplexAdjustment)

namespace page_size_rows {

enum Feature_e : std::uint8_t {
#define PD_FEATURE_ID(Name) Feature_##Name,
    PD_PAGE_SIZE_CHECK_FEATURES(PD_FEATURE_ID)
#undef PD_FEATURE_ID
    Feature_None,  // no bracketed condition
};

// How the row's feature is compared with its value: in use when it holds it, or (a text with
// choices) when it holds anything else.
enum Test_e : std::uint8_t { Test_Is, Test_IsNot };

struct Row {
    Feature_e guard;  // tested first; when it fails the row is skipped
    std::uint8_t guardValue;
    Feature_e feature;  // in use by `test` against `value`; the feature reset
    Test_e test;
    std::uint8_t value;
    std::uint8_t fallBack;
    std::uint8_t constraint;
    PdBestSizeFlags_e sizes;
};

constexpr Feature_e None = Feature_None;
constexpr PdBestSizeFlags_e Std = BestSizeStandard;

// In use when the feature holds `value`, without a bracketed condition.
constexpr Row Use(Feature_e feature, int value, int constraint, PdBestSizeFlags_e sizes = Std)
{
    return {None, 0, feature, Test_Is, static_cast<std::uint8_t>(value), 0, static_cast<std::uint8_t>(constraint),
            sizes};
}

constexpr Row Guarded(Feature_e guard, int guardValue, Feature_e feature, int value, int constraint,
                      PdBestSizeFlags_e sizes = Std)
{
    return {guard,   static_cast<std::uint8_t>(guardValue), feature, Test_Is, static_cast<std::uint8_t>(value), 0,
            static_cast<std::uint8_t>(constraint), sizes};
}

constexpr Feature_e Slot = Feature_InputSlot, Staple = Feature_Staple, Fold = Feature_Fold, Stitch = Feature_Stitch,
                    Slit = Feature_Slit, Crease = Feature_Crease, Punch = Feature_Punch, Bin = Feature_OutputBin;

// Staples in the order the rows test them: 1Staple, 1StapleLeft, 1StapleRight, 2StaplesNarrow,
// 2StaplesNormal, 2StaplesWide.
constexpr Row sc_pairings[] = {
    // 1-10: Tray1 ... Tray9, MBT.
    Use(Slot, 1, 41), Use(Slot, 2, 42), Use(Slot, 3, 43), Use(Slot, 4, 44), Use(Slot, 5, 45), Use(Slot, 6, 46),
    Use(Slot, 7, 47), Use(Slot, 8, 48), Use(Slot, 9, 49), Use(Slot, 10, 50),
    // 11
    Use(Feature_PostcardFullBleed, 1, 7, BestSizePostcard),
    // 12-17
    Use(Staple, 3, 26), Use(Staple, 1, 26), Use(Staple, 2, 26), Use(Staple, 6, 26), Use(Staple, 5, 26),
    Use(Staple, 4, 26),
    // 18-25: CenterFold, ZFold, ZigZag, LetterFold, DoubleParallel, GateFold, MultiLetterFold, MultiCenterFold.
    Use(Fold, 1, 11), Use(Fold, 2, 12), Use(Fold, 4, 14), Use(Fold, 3, 13), Use(Fold, 5, 15), Use(Fold, 6, 16),
    Use(Fold, 7, 17), Use(Fold, 8, 18),
    // 26-29: two and four stitch positions; four by slit mode.
    Use(Stitch, 1, 19), Guarded(Slit, 0, Stitch, 2, 20), Guarded(Slit, 1, Stitch, 2, 21),
    Guarded(Slit, 2, Stitch, 2, 21),
    // 30-37
    Use(Feature_SquareFold, 1, 22), Use(Slit, 1, 23), Use(Slit, 2, 23), Use(Crease, 1, 24), Use(Crease, 2, 24),
    Use(Crease, 3, 24), Use(Crease, 4, 24), Use(Feature_Trim, 1, 25),
    // 38-43: ZFold with each staple.
    Guarded(Staple, 3, Fold, 2, 27), Guarded(Staple, 1, Fold, 2, 27), Guarded(Staple, 2, Fold, 2, 27),
    Guarded(Staple, 6, Fold, 2, 27), Guarded(Staple, 5, Fold, 2, 27), Guarded(Staple, 4, Fold, 2, 27),
    // 44-49: staples with 3Holes.
    Guarded(Punch, 2, Staple, 3, 31), Guarded(Punch, 2, Staple, 1, 31), Guarded(Punch, 2, Staple, 2, 31),
    Guarded(Punch, 2, Staple, 6, 32), Guarded(Punch, 2, Staple, 5, 32), Guarded(Punch, 2, Staple, 4, 32),
    // 50-55: staples with 4Holes.
    Guarded(Punch, 3, Staple, 3, 33), Guarded(Punch, 3, Staple, 1, 33), Guarded(Punch, 3, Staple, 2, 33),
    Guarded(Punch, 3, Staple, 6, 34), Guarded(Punch, 3, Staple, 5, 34), Guarded(Punch, 3, Staple, 4, 34),
    // 56-57: GBCStreampunch, GBCDoubleStreampunch.
    Use(Punch, 4, 38), Use(Punch, 5, 39),
    // 58-62: Stacker1Main, Stacker2Main, MultiFoldSub, StaplerMain, TrimmerSub.
    Use(Bin, 2, 66), Use(Bin, 4, 66), Use(Bin, 7, 67), Use(Bin, 9, 68), Use(Bin, 17, 69),
    // 63-70: offset by output bin StaplerMain, OpenStacker, Stacker1Main, Stacker2Main.
    Guarded(Bin, 9, Feature_OffsetCopies, 1, 8), Guarded(Bin, 12, Feature_OffsetCopies, 1, 9),
    Guarded(Bin, 2, Feature_OffsetCopies, 1, 10), Guarded(Bin, 4, Feature_OffsetCopies, 1, 10),
    Guarded(Bin, 9, Feature_OffsetPages, 1, 8), Guarded(Bin, 12, Feature_OffsetPages, 1, 9),
    Guarded(Bin, 2, Feature_OffsetPages, 1, 10), Guarded(Bin, 4, Feature_OffsetPages, 1, 10),
    // 71-75: Blank, 1In1Port, 1In1Land, 2In1, 3In1.
    Use(Feature_PerfectBindMode, 1, 40), Use(Feature_PerfectBindMode, 2, 40), Use(Feature_PerfectBindMode, 3, 40),
    Use(Feature_PerfectBindMode, 4, 40), Use(Feature_PerfectBindMode, 5, 40),
    // 76-79: LongEdge, ShortEdge; duplex; cut in two.
    Use(Feature_FeedDir, 1, 64), Use(Feature_FeedDir, 2, 64), Use(Feature_Duplex, 1, 1),
    Use(Feature_Layout, 13, 2, BestSizeLarge),
};
static_assert(std::size(sc_pairings) == 79, "79 pairings");

// The table of a trim-unit profile by its trimming mode, in the order the modes are tried.
struct TrimModeRow {
    PdTrimmingMode_e mode;
    std::uint8_t constraint;
    PdBestSizeFlags_e sizes;
};
constexpr TrimModeRow sc_trimModes[] = {
    {PdTrimmingMode_SquareCut, 3, Std},
    {PdTrimmingMode_CutInTwo, 4, BestSizeLarge},
    {PdTrimmingMode_CardCutting, 5, Std},
    {PdTrimmingMode_Advanced, 6, Std},
};
static_assert(std::size(sc_trimModes) == 4, "four trimming modes with a table");

// Punching 2Holes, 3Holes, 4Holes after a square-cut profile cutting in two, and otherwise.
constexpr Row sc_squareCutInTwoPunches[] = {Use(Punch, 1, 35, BestSizeLarge), Use(Punch, 2, 36, BestSizeLarge),
                                            Use(Punch, 3, 37, BestSizeLarge)};
constexpr Row sc_trimmedPunches[] = {Use(Punch, 1, 28), Use(Punch, 2, 29), Use(Punch, 3, 30)};

// Envelopes (media type 4) may come only from trays that feed them, embossed media (5) only in
// the sizes each tray allows.
constexpr Feature_e Auto = Feature_MediaTypeAuto, T1 = Feature_MediaTypeTray1, T2 = Feature_MediaTypeTray2,
                    T3 = Feature_MediaTypeTray3, T4 = Feature_MediaTypeTray4, T5 = Feature_MediaTypeTray5,
                    T6 = Feature_MediaTypeTray6, T7 = Feature_MediaTypeTray7, T8 = Feature_MediaTypeTray8,
                    T9 = Feature_MediaTypeTray9, MBT = Feature_MediaTypeMBT;
constexpr PdBestSizeFlags_e Custom = BestSizeCustom;
constexpr Row sc_mediaRows[] = {
    Guarded(Slot, 0, Auto, 4, 0, Custom),
    Guarded(T1, 4, Slot, 1, 0, Custom), Guarded(T2, 4, Slot, 2, 0, Custom), Guarded(T3, 4, Slot, 3, 0, Custom),
    Guarded(T4, 4, Slot, 4, 0, Custom), Guarded(T5, 4, Slot, 5, 0, Custom), Guarded(T6, 4, Slot, 6, 0, Custom),
    Guarded(T7, 4, Slot, 7, 0, Custom), Guarded(T8, 4, Slot, 8, 0, Custom), Guarded(T9, 4, Slot, 9, 0, Custom),
    Guarded(MBT, 4, Slot, 10, 0, Custom),
    Guarded(Auto, 5, Slot, 0, 53),
    Guarded(T1, 5, Slot, 1, 54), Guarded(T2, 5, Slot, 2, 55), Guarded(T3, 5, Slot, 3, 56),
    Guarded(T4, 5, Slot, 4, 57), Guarded(T5, 5, Slot, 5, 58), Guarded(T6, 5, Slot, 6, 59),
    Guarded(T7, 5, Slot, 7, 60), Guarded(T8, 5, Slot, 8, 61), Guarded(T9, 5, Slot, 9, 62),
    Guarded(MBT, 5, Slot, 10, 63),
};
static_assert(std::size(sc_mediaRows) == 22, "one envelope and one embossed row per tray and the automatic tray");

// Target settings (any text but the code of choice None), automatic image and duplex adjustment.
constexpr Row sc_lastRows[] = {
    {None, 0, Feature_TargetSettings, Test_IsNot, 0, 0, 70, Std},
    Use(Feature_AutoImageAdjustment, 1, 71),
    Use(Feature_AutoImageAdjustment, 2, 71),
    Use(Feature_AutoDuplexAdjustment, 1, 72),
};

}  // namespace page_size_rows
