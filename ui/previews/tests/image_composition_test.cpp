/*
 * Checks the pixel operations that previews are composed from: pasting with alpha and masks,
 * aligned and grid placement, cutting rectangles, scaling, erasing and line drawing. The tests
 * build small images, run one operation and read back single pixels whose values can be worked out
 * by hand. Colour and alpha are compared together as text through PixelOf and Describe, so a lost
 * or added alpha plane shows as well. The grid tests share one table of shapes, and GetGridCells,
 * checked first by itself, then tells the later ones where to look.
 */
#include "ui/previews/image_composition.h"

#include "ui/previews/tests/preview_test_images.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <optional>
#include <string>

namespace {

// One pixel as a test value. An absent alpha plane is kept apart from an alpha of 255, because
// pasting treats the two differently and may add a plane to the destination.
struct Pixel {
    unsigned char red, green, blue;
    std::optional<unsigned char> alpha;  // none: the image has no alpha plane
};

// Turns a pixel into text such as "200,100,0 alpha 255", which serves both as the comparison and
// as a readable failure message. Without a plane the text ends in "no alpha" and so cannot equal
// that of an opaque pixel.
std::string Describe(const Pixel& pixel)
{
    return std::to_string(pixel.red) + "," + std::to_string(pixel.green) + "," + std::to_string(pixel.blue) +
           (pixel.alpha ? " alpha " + std::to_string(*pixel.alpha) : " no alpha");
}

// Asks for the plane before reading alpha, since GetAlpha needs one. The position must lie inside
// a valid image.
Pixel PixelOf(const wxImage& image, int x, int y)
{
    Pixel pixel{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), std::nullopt};
    if (image.HasAlpha())
        pixel.alpha = image.GetAlpha(x, y);
    return pixel;
}

// The reverse of PixelOf: an empty alpha leads to the SolidImage call without an alpha argument,
// which gives an image with no plane.
wxImage ImageOf(const Pixel& pixel, int width = 1, int height = 1)
{
    const wxColour colour(pixel.red, pixel.green, pixel.blue);
    return pixel.alpha ? SolidImage(width, height, colour, *pixel.alpha) : SolidImage(width, height, colour);
}

// Every pixel says where it is: red = x, green = y.
wxImage CoordinateImage(int width, int height)
{
    // The false skips clearing, as the loops below set each pixel anyway. Coordinates are stored
    // in bytes, so a side longer than 256 would repeat values.
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 0);
    return image;
}

TEST(ImageCompositionTest, APasteAtANegativePositionCopiesOnlyTheVisiblePart)
{
    wxImage destination = SolidImage(50, 50, *wxWHITE);
    // The source starts 10 columns left of and 20 rows above the destination, so its pixel (10,
    // 20) lands at (0, 0), and (49, 49) receives (59, 69). The coordinate image makes a wrong
    // offset readable from the colour itself.
    PasteEx(CoordinateImage(100, 100), destination, -10, -20, false);
    EXPECT_EQ(PixelAt(destination, 0, 0), wxColour(10, 20, 0));
    EXPECT_EQ(PixelAt(destination, 49, 49), wxColour(59, 69, 0));
    EXPECT_EQ(PixelAt(destination, 25, 7), wxColour(35, 27, 0));
}

TEST(ImageCompositionTest, TheCopyRectangleIsThePartOfTheSourceInsideTheDestination)
{
    // Only the sizes matter here. The result is in source coordinates: at (30, 40) there is room
    // for 50 - 30 = 20 columns and 50 - 40 = 10 rows, and at (-95, 45) the copy begins at source
    // column 95 and has 5 columns and 5 rows left.
    const wxImage source(100, 100), destination(50, 50);
    const struct {
        int x, y;
        wxRect copy;
    } cases[] = {
        {-10, -20, wxRect(10, 20, 50, 50)},
        {0, 0, wxRect(0, 0, 50, 50)},
        {30, 40, wxRect(0, 0, 20, 10)},
        {-95, 45, wxRect(95, 0, 5, 5)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetImgCopyRect(source, destination, c.x, c.y), c.copy) << c.x << ", " << c.y;

    // Nothing lands: the rectangle is empty, and the paste changes nothing.
    const wxImage small = SolidImage(4, 4, *wxRED);
    // The first four positions put the source exactly against one edge, where an error of one
    // pixel would let a row or column through. The last uses the extreme int values, at which
    // adding a width or height carelessly would overflow.
    for (const wxPoint& outside : {wxPoint(50, 0), wxPoint(0, 50), wxPoint(-4, 0), wxPoint(0, -4), wxPoint(INT_MIN, INT_MAX)}) {
        const wxRect copy = GetImgCopyRect(small, destination, outside.x, outside.y);
        // One side of zero or less is enough to mean empty; the other may still be positive.
        EXPECT_TRUE(copy.width <= 0 || copy.height <= 0) << outside.x << ", " << outside.y;
        wxImage white = SolidImage(50, 50, *wxWHITE);
        PasteEx(small, white, outside.x, outside.y, false);
        EXPECT_EQ(PixelAt(white, 0, 0), *wxWHITE);
        EXPECT_EQ(PixelAt(white, 49, 49), *wxWHITE);
    }
}

// Without mixing, colours come out already scaled by alpha. For the row laid over, alpha is 100 +
// 200 * 155 / 255, cut to 221, and red is 200 * 100 / 255 + 50 * 200 / 255 * 155 / 255 = 78.4 +
// 23.8, cut to 102. With mixing, colours are plain averages, so blue is (1 + 250) / 2 = 125, and
// alpha 162 is neither the mean of 150 nor the 221 of laying over. Mixing never blends with a
// fully transparent side: the other side is kept as it is.
TEST(ImageCompositionTest, EachPixelIsBlendedByTheRuleOfItsAlphaValuesAndTheMixFlag)
{
    const struct {
        const char* rule;
        Pixel source, destination;
        bool mix;
        Pixel result;
    } cases[] = {
        {"an opaque source replaces and makes opaque", {200, 100, 0, 255}, {10, 20, 30, 40}, false, {200, 100, 0, 255}},
        {"a transparent source scales the destination by its alpha", {200, 150, 100, 0}, {100, 50, 20, 128}, false,
         {50, 25, 10, 128}},
        {"a partly transparent source is laid over", {200, 100, 0, 100}, {50, 200, 250, 200}, false, {102, 134, 119, 221}},
        {"a destination without alpha becomes transparent white first", {0, 0, 255, 128}, {255, 0, 0, std::nullopt},
         false, {0, 0, 128, 128}},
        {"a source without alpha makes the copy opaque", {7, 8, 9, std::nullopt}, {50, 60, 70, 30}, false,
         {7, 8, 9, 255}},
        {"a source without alpha into one without", {7, 8, 9, std::nullopt}, {50, 60, 70, std::nullopt}, false,
         {7, 8, 9, std::nullopt}},
        {"mixing a transparent source leaves the destination", {200, 100, 1, 0}, {50, 200, 250, 200}, true,
         {50, 200, 250, 200}},
        {"mixing into a transparent destination takes the source", {200, 100, 1, 100}, {50, 200, 250, 0}, true,
         {200, 100, 1, 100}},
        {"mixing averages the colours and joins the alpha", {200, 100, 1, 100}, {50, 200, 250, 200}, true,
         {125, 150, 125, 162}},
    };
    for (const auto& c : cases) {
        // One pixel per image is enough, as the rule depends only on the two pixels, their planes
        // and the flag.
        wxImage destination = ImageOf(c.destination);
        PasteEx(ImageOf(c.source), destination, 0, 0, c.mix);
        EXPECT_EQ(Describe(PixelOf(destination, 0, 0)), Describe(c.result)) << c.rule;
    }
}

// Pasting a source with alpha into an image without one first turns the whole destination into
// transparent white, not only the area pasted on. The red on both sides of the blue pixel is
// therefore lost, so a background that should survive needs an alpha plane beforehand.
TEST(ImageCompositionTest, ADestinationWithoutAlphaKeepsOnlyThePastedPixels)
{
    wxImage destination = SolidImage(3, 1, *wxRED);
    PasteEx(SolidImage(1, 1, *wxBLUE, 255), destination, 1, 0, false);
    EXPECT_EQ(Describe(PixelOf(destination, 0, 0)), Describe({255, 255, 255, 0}));
    EXPECT_EQ(Describe(PixelOf(destination, 1, 0)), Describe({0, 0, 255, 255}));
    EXPECT_EQ(Describe(PixelOf(destination, 2, 0)), Describe({255, 255, 255, 0}));
}

// A source with alpha is pasted if it has no mask colour or if its mask equals the destination's.
// A mask on the source alone, or a different one on each, blocks the entire paste and the
// destination stays green. Here the mask works as a switch and does not select pixels.
TEST(ImageCompositionTest, MasksDecideWhetherASourceWithAlphaIsPasted)
{
    const struct {
        const char* masks;
        std::optional<wxColour> sourceMask, destinationMask;
        bool pasted;
    } cases[] = {
        {"none", std::nullopt, std::nullopt, true},
        {"the destination's only", std::nullopt, wxColour(1, 2, 3), true},
        {"the same on both", wxColour(1, 2, 3), wxColour(1, 2, 3), true},
        {"the source's only", wxColour(1, 2, 3), std::nullopt, false},
        {"two colours", wxColour(1, 2, 3), wxColour(3, 2, 1), false},
    };
    for (const auto& c : cases) {
        wxImage source = SolidImage(2, 2, *wxBLUE, 255);
        if (c.sourceMask)
            source.SetMaskColour(c.sourceMask->Red(), c.sourceMask->Green(), c.sourceMask->Blue());
        wxImage destination = SolidImage(2, 2, *wxGREEN, 255);
        if (c.destinationMask)
            destination.SetMaskColour(c.destinationMask->Red(), c.destinationMask->Green(), c.destinationMask->Blue());
        PasteEx(source, destination, 0, 0, false);
        EXPECT_EQ(PixelAt(destination, 1, 1), c.pasted ? *wxBLUE : *wxGREEN) << c.masks;
    }
}

// Without alpha, the mask works pixel by pixel instead. The second pixel has the mask colour and
// is skipped, so the green and its alpha of 40 stay; the first is copied and becomes opaque.
TEST(ImageCompositionTest, AMaskedSourceWithoutAlphaLeavesItsMaskPixelsAndTheirAlpha)
{
    wxImage source = SolidImage(2, 1, *wxBLUE);
    source.SetRGB(1, 0, 9, 9, 9);
    source.SetMaskColour(9, 9, 9);
    wxImage destination = SolidImage(2, 1, *wxGREEN, 40);
    PasteEx(source, destination, 0, 0, false);
    EXPECT_EQ(Describe(PixelOf(destination, 0, 0)), Describe({0, 0, 255, 255}));
    EXPECT_EQ(Describe(PixelOf(destination, 1, 0)), Describe({0, 255, 0, 40}));
}

// Copying a wxImage shares the pixel data, so each operation has to detach its image before
// writing. One that wrote straight through the data pointer would also change the original, and
// any cached picture sharing it.
TEST(ImageCompositionTest, DrawingLeavesEveryCopyThatSharedTheDestinationUnchanged)
{
    const wxImage original = SolidImage(8, 8, *wxGREEN, 255);
    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type. All four draw over (0, 0), the pixel checked below.
    const auto draws = {
        +[](wxImage& image) { PasteEx(SolidImage(8, 8, *wxBLUE, 255), image, 0, 0, false); },
        +[](wxImage& image) { PasteEx(SolidImage(8, 8, *wxBLUE), image, 0, 0, false); },
        +[](wxImage& image) {
            Eraser eraser;
            eraser.Set(0, 0, 8, 8);
            eraser(image);
        },
        +[](wxImage& image) { DrawLine(image, DrawLine_Solid, wxPoint(0, 0), wxPoint(7, 0), 0, 0, 255); },
    };
    for (auto draw : draws) {
        wxImage destination = original;
        draw(destination);
        EXPECT_NE(PixelAt(destination, 0, 0), *wxGREEN);
        EXPECT_EQ(PixelAt(original, 0, 0), *wxGREEN);
        EXPECT_EQ(original.GetAlpha(0, 0), 255);
    }
}

// Pieces have equal sizes and the remainder belongs to none of them. A height of 11 halves to 5
// and 5, from rows 4 and 9, leaving row 14 uncovered. A width of 10 gives thirds of 3 from columns
// 3, 6 and 9, leaving column 12.
TEST(ImageCompositionTest, HalvesAndThirdsDropTheRemainders)
{
    const wxRect r(3, 4, 10, 11);
    const struct {
        const char* piece;
        wxRect (*cut)(const wxRect&);
        wxRect expected;
    } cases[] = {
        {"upper half", UpperHalf, wxRect(3, 4, 10, 5)},
        {"lower half", LowerHalf, wxRect(3, 9, 10, 5)},
        {"left half", LeftHalf, wxRect(3, 4, 5, 11)},
        {"right half", RightHalf, wxRect(8, 4, 5, 11)},
        {"upper third", UpperThird, wxRect(3, 4, 10, 3)},
        {"horizontal middle third", HorizontalMiddleThird, wxRect(3, 7, 10, 3)},
        {"lower third", LowerThird, wxRect(3, 10, 10, 3)},
        {"left third", LeftThird, wxRect(3, 4, 3, 11)},
        {"vertical middle third", VerticalMiddleThird, wxRect(6, 4, 3, 11)},
        {"right third", RightThird, wxRect(9, 4, 3, 11)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cut(r), c.expected) << c.piece;
}

// Turning by 180 degrees swaps left with right and top with bottom, which for the nine alignments
// equals 34 minus the value: 1 becomes 33, and the centre, 17, stays. The values 5 and -1 are not
// alignments and come back unchanged.
TEST(ImageCompositionTest, ATurnedAlignmentIsMirroredBothWays)
{
    const int pairs[][2] = {{0, 34}, {1, 33}, {2, 32}, {16, 18}, {17, 17}, {18, 16}, {32, 2}, {33, 1}, {34, 0}, {5, 5}, {-1, -1}};
    for (const auto& pair : pairs)
        EXPECT_EQ(GetTurnedAlignment(static_cast<PR_Alignment>(pair[0])), pair[1]) << pair[0];
}

// A 4 × 2 tile whose left column is red and the rest blue.
wxImage MarkedTile()
{
    // The two columns at the ends differ, so a half turn is visible as the red moving to the
    // right. Both rows are alike, so a purely vertical flip would not show.
    wxImage tile = SolidImage(4, 2, *wxBLUE);
    tile.SetRGB(wxRect(0, 0, 1, 2), 255, 0, 0);
    return tile;
}

// The tile is 4 by 2 in a rectangle of 20 by 10, which leaves 16 columns and 8 rows free: half of
// that for the centre, all of it for right and bottom. Turning mirrors the alignment along with
// the picture, so 34 turned lands at the top left. The offset is added after the alignment.
TEST(ImageCompositionTest, PasteRelativePlacesByAlignmentThenOffset)
{
    const struct {
        int alignment;
        bool turned;
        wxPoint offset;
        wxPoint topLeft;  // where the tile's top-left pixel lands
        bool flipped;     // the red column on the right
    } cases[] = {
        {0, false, wxPoint(0, 0), wxPoint(2, 3), false},
        {17, false, wxPoint(0, 0), wxPoint(2 + 8, 3 + 4), false},
        {18, false, wxPoint(0, 0), wxPoint(2 + 16, 3 + 4), false},
        {33, false, wxPoint(0, 0), wxPoint(2 + 8, 3 + 8), false},
        {34, false, wxPoint(-1, 1), wxPoint(2 + 16 - 1, 3 + 8 + 1), false},
        {34, true, wxPoint(0, 0), wxPoint(2, 3), true},
        {0, true, wxPoint(0, 0), wxPoint(2 + 16, 3 + 8), true},
    };
    for (const auto& c : cases) {
        wxImage destination = SolidImage(30, 20, *wxWHITE);
        PasteRelative(MarkedTile(), destination, wxRect(2, 3, 20, 10), static_cast<PR_Alignment>(c.alignment), c.turned,
                      c.offset);
        // Samples two opposite corners of the tile, (0, 0) and (3, 1) from its top left. Turning
        // swaps their colours, so position and turn are checked together.
        const wxPoint red = c.flipped ? c.topLeft + wxPoint(3, 1) : c.topLeft;
        const wxPoint blue = c.flipped ? c.topLeft : c.topLeft + wxPoint(3, 1);
        EXPECT_EQ(PixelAt(destination, red.x, red.y), *wxRED) << c.alignment << (c.turned ? " turned" : "");
        EXPECT_EQ(PixelAt(destination, blue.x, blue.y), *wxBLUE) << c.alignment << (c.turned ? " turned" : "");
        EXPECT_EQ(PixelAt(destination, c.topLeft.x - 1, c.topLeft.y), *wxWHITE) << c.alignment;
    }
    // A null image is accepted and pastes nothing.
    wxImage destination = SolidImage(30, 20, *wxWHITE);
    PasteRelative(wxNullImage, destination, wxRect(0, 0, 30, 20), PR_Center, false, wxPoint(0, 0));
    EXPECT_EQ(PixelAt(destination, 15, 10), *wxWHITE);
}

TEST(ImageCompositionTest, PasteCenteredOverhangsBothSidesEquallyAndTurns)
{
    wxImage destination = SolidImage(10, 10, *wxWHITE);
    // Larger pictures are centred too and are not clipped to the rectangle. Vertically the start
    // is (4 - 1) / 2 = 1 below the top at 2, hence row 3 in the checks.
    PasteCentered(SolidImage(7, 1, *wxBLUE), destination, wxRect(2, 2, 4, 4), false);
    // (4 - 7) / 2 truncates to -1: columns 1 to 7.
    EXPECT_EQ(PixelAt(destination, 0, 3), *wxWHITE);
    EXPECT_EQ(PixelAt(destination, 1, 3), *wxBLUE);
    EXPECT_EQ(PixelAt(destination, 7, 3), *wxBLUE);
    EXPECT_EQ(PixelAt(destination, 8, 3), *wxWHITE);

    // The tile fills this rectangle exactly, so turning cannot move it and only swaps its ends.
    PasteCentered(MarkedTile(), destination, wxRect(0, 6, 4, 2), true);
    EXPECT_EQ(PixelAt(destination, 3, 6), *wxRED);
    EXPECT_EQ(PixelAt(destination, 0, 6), *wxBLUE);
}

// A cell count with the layout it must produce. The flag picks between the two layouts of a count:
// six cells are 3 rows of 2 with it and 2 rows of 3 without it.
struct GridShape {
    std::size_t count;
    bool rowsFirst;
    int rows, columns;
};

// Counts of 4, 9 and 16 are square, so both values of the flag give the same layout.
constexpr GridShape sc_gridShapes[] = {
    {2, true, 2, 1},  {2, false, 1, 2}, {4, true, 2, 2},  {4, false, 2, 2},  {6, true, 3, 2},   {6, false, 2, 3},
    {8, true, 4, 2},  {8, false, 2, 4}, {9, true, 3, 3},  {9, false, 3, 3},  {16, true, 4, 4},  {16, false, 4, 4},
};

TEST(ImageCompositionTest, GridCellsComeInReadingOrderOfTheirShape)
{
    // Both sides divide evenly by 2, 3 and 4, so a plain division predicts the cells however they
    // are cut. For six cells with columns first, cell 4 is in row 1, column 1: x = 5 + 16, y = 7 +
    // 18, size 16 by 18.
    const wxRect rect(5, 7, 48, 36);
    for (const GridShape& shape : sc_gridShapes) {
        const std::vector<wxRect> cells = GetGridCells(rect, shape.count, shape.rowsFirst);
        ASSERT_EQ(cells.size(), shape.count);
        const int width = rect.width / shape.columns, height = rect.height / shape.rows;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int row = static_cast<int>(i) / shape.columns, column = static_cast<int>(i) % shape.columns;
            EXPECT_EQ(cells[i], wxRect(rect.x + column * width, rect.y + row * height, width, height))
                << shape.count << (shape.rowsFirst ? " rows first, cell " : " columns first, cell ") << i;
        }
    }
    // Counts without a layout, a single cell included, give an empty list, so a caller must not
    // index the result unchecked.
    for (std::size_t other : {0, 1, 3, 5, 12})
        EXPECT_TRUE(GetGridCells(rect, other, true).empty()) << other;
    // Four pieces are halves of halves: 10 becomes 5 and 5, then 2 and 2 each.
    const std::vector<wxRect> uneven = GetGridCells(wxRect(0, 0, 10, 10), 16, true);
    // The last cell of the top row starts at 5 + 2 = 7. Dividing 10 by 4 directly would put it at
    // 3 * 2 = 6, so cell positions must come from GetGridCells and not be recomputed by division.
    EXPECT_EQ(uneven[3], wxRect(7, 0, 2, 2));
}

TEST(ImageCompositionTest, GridsFillEveryCellAndTurnTheCellsFlaggedInReadingOrder)
{
    const wxRect rect(0, 0, 96, 72);
    for (const GridShape& shape : sc_gridShapes) {
        // Turns a single cell per round, so a flag applied to another cell fails at both places.
        for (std::size_t turnedCell = 0; turnedCell < shape.count; ++turnedCell) {
            // Sixteen flags suffice for the largest shape; the count passed along tells how many
            // are used.
            bool turned[16] = {};
            turned[turnedCell] = true;
            wxImage destination = SolidImage(96, 72, *wxWHITE);
            PasteGrid(MarkedTile(), destination, shape.rowsFirst, rect, turned, shape.count);
            const std::vector<wxRect> cells = GetGridCells(rect, shape.count, shape.rowsFirst);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // The top-left pixel of a tile centred in its cell. With 16 cells of 24 by 18 it
                // is 10 columns and 8 rows in. That pixel is red normally and blue when turned.
                const wxPoint tile(cells[i].x + (cells[i].width - 4) / 2, cells[i].y + (cells[i].height - 2) / 2);
                EXPECT_EQ(PixelAt(destination, tile.x, tile.y), i == turnedCell ? *wxBLUE : *wxRED)
                    << shape.count << (shape.rowsFirst ? " rows first" : " columns first") << ", turned " << turnedCell
                    << ", cell " << i;
            }
        }
    }
    // The named grids are the same pastes.
    wxImage named = SolidImage(96, 72, *wxWHITE), generic = named.Copy();
    // The copy above is a deep one, so the two pastes work on separate pixels. The comparison
    // covers three bytes per pixel, that is the colours and not alpha.
    PasteSix(MarkedTile(), named, false, rect, {false, true, false, false, false, true});
    const bool turned[6] = {false, true, false, false, false, true};
    PasteGrid(MarkedTile(), generic, false, rect, turned, 6);
    EXPECT_EQ(std::memcmp(named.GetData(), generic.GetData(), 96 * 72 * 3), 0);
}

TEST(ImageCompositionTest, EachGridCellTakesItsOwnImageAlignmentAndTurn)
{
    const wxRect rect(0, 0, 64, 64);
    for (const GridShape& shape : sc_gridShapes) {
        std::vector<wxImage> images;
        // The colour identifies the cell: ten times the index reaches 150 for the sixteenth cell,
        // so the values stay distinct and fit a byte. The images outlive the paste below, so it
        // makes no difference whether a cell copies its image or refers to it.
        for (std::size_t i = 0; i < shape.count; ++i)
            images.push_back(SolidImage(2, 2, wxColour(static_cast<unsigned char>(10 * i), 0, 0)));
        std::vector<PasteRelativeData> cells;
        for (std::size_t i = 0; i < shape.count; ++i)
            cells.emplace_back(images[i], i % 2 == 0 ? PR_TopLeft : PR_BottomRight, i == 1);
        wxImage destination = SolidImage(64, 64, *wxWHITE);
        PasteRelative(destination, shape.rowsFirst, rect, cells);
        const std::vector<wxRect> grid = GetGridCells(rect, shape.count, shape.rowsFirst);
        for (std::size_t i = 0; i < shape.count; ++i) {
            // Cell 1 is turned: bottom right becomes top left.
            const bool topLeft = i % 2 == 0 || i == 1;
            // GetBottomRight gives the last pixel inside the cell, which an image aligned to the
            // bottom right must cover. The images are of one colour, so the turn of cell 1 is
            // visible only through its changed corner.
            const wxPoint at = topLeft ? grid[i].GetTopLeft() : grid[i].GetBottomRight();
            EXPECT_EQ(PixelAt(destination, at.x, at.y), wxColour(static_cast<unsigned char>(10 * i), 0, 0))
                << shape.count << ", cell " << i;
        }
    }
}

// The tighter side sets the scale and the other follows, cut to whole pixels: 300 by 100 into 100
// by 100 gives 100 by 33, and a square of 3 into 10 by 7 grows to 7 by 7. A null image gives 0 by
// 0 and must not lead to a division by its zero size.
TEST(ImageCompositionTest, TargetSizesKeepTheAspectRatio)
{
    const struct {
        wxSize image, target, expected;
    } cases[] = {
        {wxSize(200, 100), wxSize(100, 100), wxSize(100, 50)},
        {wxSize(100, 200), wxSize(100, 100), wxSize(50, 100)},
        {wxSize(30, 20), wxSize(30, 20), wxSize(30, 20)},
        {wxSize(3, 3), wxSize(10, 7), wxSize(7, 7)},
        {wxSize(300, 100), wxSize(100, 100), wxSize(100, 33)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcTargetSizePreservingAspect(wxImage(c.image), c.target), c.expected)
            << c.image.x << " x " << c.image.y << " into " << c.target.x << " x " << c.target.y;
    EXPECT_EQ(CalcTargetSizePreservingAspect(wxNullImage, wxSize(10, 10)), wxSize(0, 0));
}

TEST(ImageCompositionTest, ScalingToItsOwnSizeSharesThePixels)
{
    const wxImage image = SolidImage(40, 20, *wxBLUE);
    wxImage output;
    // No scaling is needed, so the output shares the input's data; comparing pixels alone would
    // not reveal a needless copy. The next call reuses the output object and has to replace what
    // it held.
    EXPECT_EQ(ScalePreservingAspect(image, wxSize(40, 20), output), wxSize(40, 20));
    EXPECT_TRUE(output.IsSameAs(image));
    EXPECT_EQ(ScalePreservingAspect(image, wxSize(20, 20), output), wxSize(20, 10));
    EXPECT_EQ(output.GetSize(), wxSize(20, 10));
    EXPECT_EQ(PixelAt(output, 10, 5), *wxBLUE);
}

TEST(ImageCompositionTest, AnEraserClearsOnlyThePartInsideTheImageToTransparentBlack)
{
    wxImage image = SolidImage(8, 8, *wxGREEN, 200);
    Eraser eraser;
    // Covers columns -5 to 4 and rows from 2 downwards, far past the image. After clipping, (4, 7)
    // is the last pixel erased, while (5, 2) and (0, 1) lie just outside and keep colour and
    // alpha.
    eraser.Set(-5, 2, 10, 100);
    eraser(image);
    EXPECT_EQ(Describe(PixelOf(image, 0, 2)), Describe({0, 0, 0, 0}));
    EXPECT_EQ(Describe(PixelOf(image, 4, 7)), Describe({0, 0, 0, 0}));
    EXPECT_EQ(Describe(PixelOf(image, 5, 2)), Describe({0, 255, 0, 200}));
    EXPECT_EQ(Describe(PixelOf(image, 0, 1)), Describe({0, 255, 0, 200}));

    // Without an alpha plane the erased part turns black and no plane is added. The same eraser
    // serves again after a new Set.
    wxImage opaque = SolidImage(4, 4, *wxGREEN);
    eraser.Set(2, 2, 5, 5);
    eraser(opaque);
    EXPECT_EQ(Describe(PixelOf(opaque, 3, 3)), Describe({0, 0, 0, std::nullopt}));
    EXPECT_EQ(Describe(PixelOf(opaque, 1, 1)), Describe({0, 255, 0, std::nullopt}));

    // A width of zero erases nothing, whatever the height, and an image without data stays as it
    // is.
    eraser.Set(0, 0, 0, 4);
    eraser(opaque);
    EXPECT_EQ(PixelAt(opaque, 0, 0), *wxGREEN);
    wxImage empty;
    eraser.Set(0, 0, 4, 4);
    eraser(empty);
    EXPECT_FALSE(empty.IsOk());
}

// The coordinates along the line that were drawn, as text ("0-5 12-17").
std::string DrawnRuns(const wxImage& image, bool alongX, int across)
{
    std::string runs;
    const int length = alongX ? image.GetWidth() : image.GetHeight();
    int start = -1;
    // Goes one step past the end so that a run reaching the last pixel is closed too; the length
    // test keeps that step from reading outside the image. A start of -1 means that no run is
    // open, and the ends are written inclusively.
    for (int at = 0; at <= length; ++at) {
        const bool drawn = at < length && (alongX ? PixelAt(image, at, across) : PixelAt(image, across, at)) == *wxBLACK;
        if (drawn && start < 0)
            start = at;
        if (!drawn && start >= 0) {
            runs += (runs.empty() ? "" : " ") + std::to_string(start) + "-" + std::to_string(at - 1);
            start = -1;
        }
    }
    return runs;
}

// Dashes are six pixels on and six off, dots two and two, and both end points belong to the line.
// The pattern follows the image's coordinates, not the start point: a dashed line from 3 begins
// its first dash at 6, the next multiple of six. Swapping the end points changes nothing, and
// parts outside the image are cut off, so -4 to 40 gives 0-29 on a width of 30.
TEST(ImageCompositionTest, LinesAreSolidOrDashedAlignedToMultiplesOfTheirPeriod)
{
    const struct {
        DrawLineStyle_e style;
        wxPoint from, to;
        const char* runs;
    } cases[] = {
        {DrawLine_Dashed, wxPoint(0, 5), wxPoint(20, 5), "0-5 12-17"},
        {DrawLine_Dashed, wxPoint(20, 5), wxPoint(0, 5), "0-5 12-17"},
        {DrawLine_Dashed, wxPoint(3, 5), wxPoint(14, 5), "6-11"},
        {DrawLine_Dotted, wxPoint(0, 5), wxPoint(9, 5), "0-1 4-5 8-9"},
        {DrawLine_Solid, wxPoint(2, 5), wxPoint(6, 5), "2-6"},
        {DrawLine_Solid, wxPoint(-4, 5), wxPoint(40, 5), "0-29"},
        {DrawLine_Dashed, wxPoint(-13, 5), wxPoint(8, 5), "0-5"},
    };
    for (const auto& c : cases) {
        wxImage image = SolidImage(30, 10, *wxWHITE, 0);
        DrawLine(image, c.style, c.from, c.to, 0, 0, 0);
        EXPECT_EQ(DrawnRuns(image, true, 5), c.runs) << c.from.x << " to " << c.to.x << ", style " << c.style;
    }
    // Drawn pixels become opaque, while a gap, here at column 7, keeps its transparency.
    wxImage transparent = SolidImage(30, 10, *wxWHITE, 0);
    DrawLine(transparent, DrawLine_Dashed, wxPoint(0, 5), wxPoint(20, 5), 0, 0, 0);
    EXPECT_EQ(transparent.GetAlpha(0, 5), 255);
    EXPECT_EQ(transparent.GetAlpha(7, 5), 0);
    wxImage vertical = SolidImage(10, 30, *wxWHITE);
    DrawLine(vertical, DrawLine_Dashed, wxPoint(4, 0), wxPoint(4, 20), 0, 0, 0);
    EXPECT_EQ(DrawnRuns(vertical, false, 4), "0-5 12-17");

    // Only horizontal and vertical lines are drawn; a slanted one leaves all rows untouched.
    wxImage slanted = SolidImage(10, 10, *wxWHITE);
    DrawLine(slanted, DrawLine_Solid, wxPoint(3, 4), wxPoint(5, 6), 0, 0, 0);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(DrawnRuns(slanted, true, y), "") << y;
    // One line runs just above the first row and must not slip into it. The other sits at the
    // lowest int, where clipping has to work without overflowing.
    wxImage outside = SolidImage(10, 10, *wxWHITE);
    DrawLine(outside, DrawLine_Solid, wxPoint(0, -1), wxPoint(9, -1), 0, 0, 0);
    DrawLine(outside, DrawLine_Solid, wxPoint(INT_MIN, 3), wxPoint(INT_MIN, 3), 0, 0, 0);
    EXPECT_EQ(DrawnRuns(outside, true, 0), "");
}

}  // namespace
