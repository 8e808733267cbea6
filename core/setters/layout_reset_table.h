#pragma once
// Which features each page layout resets, and in which order: one row per group of layouts that
// share their list. The named resets are shared between rows; the other steps belong to one row.

#include <cstddef>

#include "core/definitions/definition_enums.h"

enum class PdLayoutReset_e : unsigned char {
    // The named resets.
    Gutter,
    Creep,
    CreepUnit,
    NUp,
    PerfectBind,
    Splitting,
    BlankInsert,
    Collate,
    PrintPos,
    Separation,
    Chapter,
    DateStamp,
    SetNumbering,
    PageNumbering,
    Outside,
    Covers,
    Staples,
    Punches,
    DuplexOn,
    FoldOut,  // with the fold it applies to
    // Steps of a single row.
    GutterAtNormalQuality,
    BackCoverTrayOff,
    PIBackCoverTrayOff,
    FrontCoverTrayOff,
    PIFrontCoverTrayOff,
    AdhBindingFoldsOff,
    BookletFoldsOff,
    FaceUpOffWithoutNTo1,
    PostcardFullBleedOff,
    FullBleedOffWithNUp,
    ScaleToFitOffWithNUp,
    FrontSheetsOne,
    BackSheetsOne,
    MultiCenterFoldWithOneCrease,
    CreaseToOnePiece,
    CreaseOff,
    OrientationToPort,
    OrientationToLand,
    ScaleToFitOff,
    FaceUpOn,
    NTo1Off,
    OffsetCopiesOff,
    OffsetPagesOff,
    MultiCenterFoldOff,
    ZoomTo100,
    End,  // fills a row's unused step slots
};

constexpr std::size_t sc_namedLayoutResetCount = static_cast<std::size_t>(PdLayoutReset_e::FoldOut) + 1;

struct PdLayoutResetStep {
    PdLayoutReset_e reset;
    PdFold_e fold;  // FoldOut only

    constexpr PdLayoutResetStep() : reset(PdLayoutReset_e::End), fold(PdFold_None) {}
    constexpr PdLayoutResetStep(PdLayoutReset_e r) : reset(r), fold(PdFold_None) {}
    constexpr PdLayoutResetStep(PdLayoutReset_e r, PdFold_e f) : reset(r), fold(f) {}
};

struct PdLayoutResetRow {
    static constexpr std::size_t sc_maxLayouts = 2;
    static constexpr std::size_t sc_maxSteps = 24;

    PdLayout_e layouts[sc_maxLayouts];
    std::size_t layoutCount;
    PdLayoutResetStep steps[sc_maxSteps];  // in order, up to the first End

    constexpr std::size_t StepCount() const
    {
        std::size_t count = 0;
        while (count < sc_maxSteps && steps[count].reset != PdLayoutReset_e::End)
            ++count;
        return count;
    }
};

namespace pd_layout_table {
using R = PdLayoutReset_e;

constexpr PdLayoutResetStep FoldOut(PdFold_e fold) { return PdLayoutResetStep(R::FoldOut, fold); }

constexpr PdLayoutResetRow sc_layoutResetRows[] = {
    {{PdLayout_None, PdLayout_None}, 1,
     {R::Gutter, R::Creep, R::CreepUnit, R::Splitting, R::BlankInsert, R::Outside}},
    {{PdLayout_AdhBinding, PdLayout_AdhBinding}, 1,
     {R::DuplexOn, R::BackCoverTrayOff, R::PIBackCoverTrayOff, R::FrontCoverTrayOff, R::PIFrontCoverTrayOff,
      R::AdhBindingFoldsOff, FoldOut(PdFold_CenterFold), R::Staples, R::Punches, R::NUp, R::FaceUpOffWithoutNTo1,
      R::Creep, R::CreepUnit, R::PerfectBind, R::Splitting, R::BlankInsert, R::PostcardFullBleedOff, R::PrintPos,
      R::Separation, R::CreaseOff}},
    {{PdLayout_Booklet, PdLayout_Booklet}, 1,
     {R::DuplexOn, R::BookletFoldsOff, FoldOut(PdFold_MultiCenterFold), R::Staples, R::Punches, R::PerfectBind,
      R::PostcardFullBleedOff, R::FullBleedOffWithNUp, R::ScaleToFitOffWithNUp, R::FaceUpOffWithoutNTo1,
      R::Separation, R::PrintPos, R::FrontSheetsOne, R::BackSheetsOne, R::MultiCenterFoldWithOneCrease,
      R::CreaseToOnePiece}},
    {{PdLayout_2in1, PdLayout_2in1}, 1,
     {R::GutterAtNormalQuality, R::NUp, R::Creep, R::CreepUnit, R::PerfectBind, R::Splitting, R::BlankInsert,
      R::Collate, R::PrintPos, R::Separation, R::Chapter, R::Outside, R::Covers, FoldOut(PdFold_MultiLetterFold)}},
    {{PdLayout_4in1Horizontal, PdLayout_4in1Vertical}, 2,
     {R::Gutter, R::Creep, R::CreepUnit, R::NUp, R::PerfectBind, R::Splitting, R::BlankInsert, R::Collate,
      R::PrintPos, R::Separation, R::Chapter, R::DateStamp, R::SetNumbering, R::Outside, R::Covers,
      FoldOut(PdFold_MultiLetterFold)}},
    {{PdLayout_2Repeat, PdLayout_2Repeat}, 1,
     {R::NUp, R::Creep, R::CreepUnit, R::PerfectBind, R::Splitting, R::BlankInsert, R::PrintPos, R::Separation,
      R::Chapter, R::Outside, FoldOut(PdFold_MultiLetterFold)}},
    {{PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight}, 2,
     {R::NUp, R::Creep, R::CreepUnit, R::PerfectBind, R::Splitting, R::BlankInsert, R::PrintPos, R::Separation,
      R::Chapter, R::OrientationToPort, R::Outside, FoldOut(PdFold_MultiLetterFold)}},
    {{PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom}, 2,
     {R::NUp, R::Creep, R::CreepUnit, R::PerfectBind, R::Splitting, R::BlankInsert, R::PrintPos, R::Separation,
      R::Chapter, R::OrientationToLand, R::Outside, FoldOut(PdFold_MultiLetterFold)}},
    {{PdLayout_4Repeat, PdLayout_8Repeat}, 2,
     {R::Gutter, R::Creep, R::CreepUnit, R::NUp, R::PerfectBind, R::Splitting, R::BlankInsert, R::PrintPos,
      R::Separation, R::Chapter, R::DateStamp, R::SetNumbering, R::PageNumbering, R::Outside,
      FoldOut(PdFold_MultiLetterFold)}},
    {{PdLayout_CutInTwo, PdLayout_CutInTwo}, 1,
     {R::Creep, R::CreepUnit, R::NUp, R::PerfectBind, R::Splitting, R::BlankInsert, R::PrintPos, R::Covers,
      R::Separation, R::Chapter, R::ScaleToFitOff, R::FaceUpOn, R::NTo1Off, R::Collate, R::OffsetCopiesOff,
      R::OffsetPagesOff, R::MultiCenterFoldOff, R::ZoomTo100}},
};

constexpr std::size_t sc_rowCount = sizeof(sc_layoutResetRows) / sizeof(sc_layoutResetRows[0]);
constexpr std::size_t sc_layoutCount = 14;

constexpr bool IsWellFormed()
{
    for (const PdLayoutResetRow& row : sc_layoutResetRows)
        if (row.layoutCount == 0 || row.layoutCount > PdLayoutResetRow::sc_maxLayouts || row.StepCount() == 0)
            return false;
    return true;
}

// How many rows name the layout.
constexpr std::size_t RowsOf(int layout)
{
    std::size_t count = 0;
    for (const PdLayoutResetRow& row : sc_layoutResetRows)
        for (std::size_t k = 0; k < row.layoutCount; ++k)
            count += static_cast<int>(row.layouts[k]) == layout ? 1 : 0;
    return count;
}

constexpr bool EveryLayoutInExactlyOneRow()
{
    std::size_t total = 0;
    for (const PdLayoutResetRow& row : sc_layoutResetRows)
        total += row.layoutCount;
    if (total != sc_layoutCount)
        return false;
    for (int layout = 0; layout < static_cast<int>(sc_layoutCount); ++layout)
        if (RowsOf(layout) != 1)
            return false;
    return true;
}

constexpr bool IsUsed(std::size_t reset)
{
    for (const PdLayoutResetRow& row : sc_layoutResetRows)
        for (std::size_t k = 0; k < row.StepCount(); ++k)
            if (static_cast<std::size_t>(row.steps[k].reset) == reset)
                return true;
    return false;
}

constexpr std::size_t NamedResetsUsed()
{
    std::size_t count = 0;
    for (std::size_t reset = 0; reset < sc_namedLayoutResetCount; ++reset)
        count += IsUsed(reset) ? 1 : 0;
    return count;
}

static_assert(sc_rowCount == 10, "the layout table has ten rows");
static_assert(IsWellFormed(), "every row names one or two layouts and at least one step");
static_assert(EveryLayoutInExactlyOneRow(), "the fourteen layouts, each in exactly one row");
static_assert(sc_namedLayoutResetCount == 20 && NamedResetsUsed() == 20, "twenty named resets, each used");
}  // namespace pd_layout_table

// The row of a layout; null for a value outside the fourteen layouts.
constexpr const PdLayoutResetRow* PdGetLayoutResetRow(unsigned int layout)
{
    for (const PdLayoutResetRow& row : pd_layout_table::sc_layoutResetRows)
        for (std::size_t k = 0; k < row.layoutCount; ++k)
            if (static_cast<unsigned int>(row.layouts[k]) == layout)
                return &row;
    return nullptr;
}
