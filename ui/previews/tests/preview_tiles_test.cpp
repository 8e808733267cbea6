#include "ui/previews/preview_tiles.h"

#include <gtest/gtest.h>

// A layout that puts pages side by side decides the grid; the pages per sheet decide it only for
// layout "None" and for a layout value past the choices.
TEST(PreviewTilesTest, TheLayoutWinsOverThePagesPerSheet)
{
    using T = PdPreviewTiles_e;
    const struct {
        int layout;
        int nUpCount;
        T tiles;
    } cases[] = {
        {PdLayout_2in1, PdNUpCount_16, T::Two},           {PdLayout_AdhBinding, PdNUpCount_4, T::Two},
        {PdLayout_Booklet, PdNUpCount_1, T::Two},         {PdLayout_CutInTwo, PdNUpCount_9, T::Two},
        {PdLayout_2RepeatReverseBottom, PdNUpCount_1, T::Two},
        {PdLayout_4in1Horizontal, PdNUpCount_2, T::Four}, {PdLayout_4in1Vertical, PdNUpCount_1, T::Four},
        {PdLayout_4Repeat, PdNUpCount_8, T::Four},        {PdLayout_8Repeat, PdNUpCount_6, T::Eight},
        {PdLayout_None, PdNUpCount_1, T::One},            {PdLayout_None, PdNUpCount_2Reverse, T::Two},
        {PdLayout_None, PdNUpCount_4, T::Four},           {PdLayout_None, PdNUpCount_6Reverse, T::Six},
        {PdLayout_None, PdNUpCount_8, T::Eight},          {PdLayout_None, PdNUpCount_9Reverse, T::Nine},
        {PdLayout_None, PdNUpCount_16, T::Sixteen},       {PdLayout_None, PdNUpCount_16Reverse, T::Sixteen},
        {14, PdNUpCount_4, T::Four},                      // a layout past the choices counts as "None"
        {PdLayout_None, 13, T::One},                      // a count past the choices: one page
        {200, 200, T::One},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPreviewTiles(static_cast<PdLayout_e>(c.layout), static_cast<PdNUpCount_e>(c.nUpCount)), c.tiles)
            << "layout " << c.layout << ", n-up " << c.nUpCount;
    }
}
