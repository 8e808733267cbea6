#include "ui/previews/preview_tiles.h"

#include <iterator>

namespace {

using Tiles_e = PdPreviewTiles_e;

// By layout: two-up for the layouts of two pages (adhesive binding, booklet, 2 in 1, the 2 repeat
// family and cut in two), four-up for the 4 in 1 and 4 repeat layouts, eight-up for 8 repeat.
constexpr struct {
    PdLayout_e layout;
    Tiles_e tiles;
} sc_layoutTiles[] = {
    {PdLayout_AdhBinding, Tiles_e::Two},         {PdLayout_Booklet, Tiles_e::Two},
    {PdLayout_2in1, Tiles_e::Two},               {PdLayout_4in1Horizontal, Tiles_e::Four},
    {PdLayout_4in1Vertical, Tiles_e::Four},      {PdLayout_2Repeat, Tiles_e::Two},
    {PdLayout_2RepeatReverseLeft, Tiles_e::Two}, {PdLayout_2RepeatReverseRight, Tiles_e::Two},
    {PdLayout_2RepeatReverseTop, Tiles_e::Two},  {PdLayout_2RepeatReverseBottom, Tiles_e::Two},
    {PdLayout_4Repeat, Tiles_e::Four},           {PdLayout_8Repeat, Tiles_e::Eight},
    {PdLayout_CutInTwo, Tiles_e::Two},
};
static_assert(std::size(sc_layoutTiles) == 13, "every layout but None");

// By pages per sheet, forward and reverse alike, from one page on.
constexpr Tiles_e sc_nUpTiles[] = {Tiles_e::One,  Tiles_e::Two,   Tiles_e::Two,   Tiles_e::Four,   Tiles_e::Four,
                                   Tiles_e::Six,  Tiles_e::Six,   Tiles_e::Eight, Tiles_e::Eight,  Tiles_e::Nine,
                                   Tiles_e::Nine, Tiles_e::Sixteen, Tiles_e::Sixteen};
static_assert(std::size(sc_nUpTiles) == PdNUpCount_16Reverse + 1, "one entry per pages-per-sheet choice");
static_assert(PdNUpCount_1 == 0 && PdNUpCount_6 == 5 && PdNUpCount_9 == 9 && PdNUpCount_16 == 11);

}  // namespace

PdPreviewTiles_e GetPreviewTiles(PdLayout_e layout, PdNUpCount_e nUpCount)
{
    for (const auto& row : sc_layoutTiles) {
        if (row.layout == layout)
            return row.tiles;
    }
    const auto count = static_cast<unsigned int>(nUpCount);
    return count < std::size(sc_nUpTiles) ? sc_nUpTiles[count] : Tiles_e::One;
}
