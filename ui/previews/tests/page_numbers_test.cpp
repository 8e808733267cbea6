/*
 * Checks page numbering for print previews in stages, from plain numbers to drawn pixels. The
 * first tests ask a MapNumber which number stands at a position, then how GetNumber joins digit
 * pictures into larger numbers and hands back the same image object on a repeated call. The middle
 * tests compare the PageNumbering that GetPageNumbering derives from layout, pages per side,
 * orientation, binding and duplex with tables of expected values. The last ones let
 * DrawPageNumbers paint on three blank sheets and probe single pixels just inside and just outside
 * the expected places. Number 0 means "no number" throughout.
 */
#include "ui/previews/page_numbers.h"

#include "ui/previews/tests/preview_test_images.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Keeps the cell order and drops alignment and turning, so a sheet can be compared with a plain
// list such as {2, 1, 4, 3}.
std::vector<unsigned int> Numbers(const SheetPageNumbers& sheet)
{
    std::vector<unsigned int> numbers;
    for (const PageNumberCell& cell : sheet.cells)
        numbers.push_back(cell.number);
    return numbers;
}

// Positions count from 1, so the loop includes last and leaves out 0; position 0 has its own check
// in the zero dimension test.
std::vector<unsigned int> Positions(const MapNumber& map, unsigned int last)
{
    std::vector<unsigned int> numbers;
    for (unsigned int position = 1; position <= last; ++position)
        numbers.push_back(map.GetCorrectedNumber(position));
    return numbers;
}

using Numbers_t = std::vector<unsigned int>;

TEST(PageNumbersTest, AMapNumbersItsCellsInTheOrderItsFlagsAskFor)
{
    // The arguments are rows, columns and sides. With one row of two columns, reversing the
    // columns swaps 1 with 2 and 3 with 4, while the sides stay in order.
    EXPECT_EQ(Positions(MapNumber(1, 2, 6, MapNumber_ColumnsReversed), 4), (Numbers_t{2, 1, 4, 3}));
    // Two rows of one column give the same list, this time because the rows are swapped within
    // each side.
    EXPECT_EQ(Positions(MapNumber(2, 1, 2, MapNumber_RowsReversed), 4), (Numbers_t{2, 1, 4, 3}));
    // Three sides of two cells: the last side, 5 and 6, comes first, but the cells within a side
    // keep their order.
    EXPECT_EQ(Positions(MapNumber(1, 2, 3, MapNumber_SidesReversed), 6), (Numbers_t{5, 6, 3, 4, 1, 2}));
    // With one cell a side, sides 1 to 6 form the pairs 1-2, 3-4 and 5-6. The pairs change places
    // and the order inside a pair stays, hence 5, 6 and not 6, 5.
    EXPECT_EQ(Positions(MapNumber(1, 1, 6, MapNumber_PairsReversed), 6), (Numbers_t{5, 6, 3, 4, 1, 2}));
    // 2 × 3 cells on 3 sides make 18 numbers, so position 19 is the first one past the end and
    // gives 0.
    EXPECT_EQ(Positions(MapNumber(2, 3, 3), 19), (Numbers_t{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0}));
    // Both side flags: the pairs win.
    const MapNumber both(1, 2, 6, MapNumber_SidesReversed | MapNumber_PairsReversed);
    EXPECT_EQ(Positions(both, 12), Positions(MapNumber(1, 2, 6, MapNumber_PairsReversed), 12));
    // Tells the two flags apart: six sides of two cells end with the pair of sides 5 and 6, and
    // side 5 starts at number 9.
    EXPECT_EQ(both.GetCorrectedNumber(1), 9u);
    // With the sides alone reversed, side 6 comes first and starts at 11.
    EXPECT_EQ(MapNumber(1, 2, 6, MapNumber_SidesReversed).GetCorrectedNumber(1), 11u);
    // An odd last side has no partner and shows no number.
    EXPECT_EQ(Positions(MapNumber(1, 1, 3, MapNumber_PairsReversed), 3), (Numbers_t{0, 1, 2}));
}

TEST(PageNumbersTest, AMapWithAZeroDimensionGivesZero)
{
    // One dimension is zero at a time, so each of the three is seen to give 0 by itself.
    for (const MapNumber& map : {MapNumber(0, 2, 6), MapNumber(2, 0, 6), MapNumber(2, 2, 0)})
        EXPECT_EQ(Positions(map, 2), (Numbers_t{0, 0}));
    // Here the map is valid and the position is not: 0 lies before the first position.
    EXPECT_EQ(MapNumber(2, 2, 1).GetCorrectedNumber(0), 0u);
}

TEST(PageNumbersTest, AMapGivesTheNumberImageOfItsPositionWithTheAlignment)
{
    const MapNumber map(1, 2, 3, MapNumber_ColumnsReversed);
    const PasteRelativeData centred = map(1);
    // Compares addresses, not pixels: the paste data must refer to the image GetNumber keeps, and
    // a copy with equal content would fail. Reversed columns turn position 1 into number 2.
    EXPECT_EQ(&centred.GetImage(), &GetNumber(2));
    EXPECT_EQ(centred.GetAlignment(), PR_Center);
    EXPECT_FALSE(centred.IsTurned());
    // An alignment passed in replaces the default centre without changing which number is chosen;
    // position 3 still maps to 4.
    EXPECT_EQ(map(3, PR_BottomRight).GetAlignment(), PR_BottomRight);
    EXPECT_EQ(&map(3, PR_BottomRight).GetImage(), &GetNumber(4));
}

// Colour channels may differ by the resampling's rounding.
bool Near(const wxColour& actual, const wxColour& expected, int tolerance = 2)
{
    // The channels are promoted to int before the subtraction, so a negative difference survives
    // until std::abs. The limit is inclusive: with the default of 2, channels of 100 and 102 match
    // while 100 and 103 do not. Alpha is not compared.
    return std::abs(actual.Red() - expected.Red()) <= tolerance &&
           std::abs(actual.Green() - expected.Green()) <= tolerance &&
           std::abs(actual.Blue() - expected.Blue()) <= tolerance;
}

// Expected colour where two digit pictures overlap with equal weight.
wxColour Average(const wxColour& a, const wxColour& b)
{
    // The sums are made in int, so 255 + 255 does not wrap before it is halved; an odd sum is
    // rounded down, so 101 and 200 give 150.
    return wxColour(static_cast<unsigned char>((a.Red() + b.Red()) / 2),
                    static_cast<unsigned char>((a.Green() + b.Green()) / 2),
                    static_cast<unsigned char>((a.Blue() + b.Blue()) / 2));
}

TEST(PageNumbersTest, DigitsAreThePreviewPictures)
{
    for (unsigned int n = 0; n < 10; ++n) {
        const wxImage& digit = GetNumber(n);
        // Has to stop the test on failure, because the size and pixel checks below read the image.
        ASSERT_TRUE(digit.IsOk()) << n;
        EXPECT_EQ(digit.GetWidth(), sc_testDigitWidth);
        EXPECT_EQ(PixelAt(digit, 1, 1), TestDigitTop(n)) << n;
        // A second call must return the same object. Other tests identify pictures by address and
        // depend on this.
        EXPECT_EQ(&GetNumber(n), &digit);
    }
}

TEST(PageNumbersTest, TwoDigitsAreJoinedOverlappingAndKept)
{
    const wxImage& twelve = GetNumber(12);
    ASSERT_TRUE(twelve.IsOk());
    // Two digits of 20 columns share 14 fewer columns than their sum: 2 × 20 - 14 = 26, at the
    // unchanged height of 30.
    EXPECT_EQ(twelve.GetSize(), wxSize(2 * sc_testDigitWidth - 14, sc_testDigitHeight));
    EXPECT_EQ(&GetNumber(12), &twelve);
    // The "1" from x -3: its columns 3 to 8 alone; then 11 columns under the "2"; then the "2" alone.
    EXPECT_EQ(PixelAt(twelve, 0, 2), TestDigitTop(1));
    // Columns 5 and 6 lie on either side of the left edge of the overlap: 5 is the last that shows
    // the "1" alone, 6 the first that mixes both digits.
    EXPECT_EQ(PixelAt(twelve, 5, 28), TestDigitBottom(1));
    EXPECT_EQ(PixelAt(twelve, 6, 2), Average(TestDigitTop(1), TestDigitTop(2)));
    // Column 16 is the last shared one and 17 the first of the "2" alone, which fixes the right
    // edge of the overlap.
    EXPECT_EQ(PixelAt(twelve, 16, 28), Average(TestDigitBottom(1), TestDigitBottom(2)));
    EXPECT_EQ(PixelAt(twelve, 17, 2), TestDigitTop(2));
    // A point inside the overlap: mixing the two colours must leave the result fully opaque.
    EXPECT_EQ(twelve.GetAlpha(10, 10), 255);
}

TEST(PageNumbersTest, ThreeDigitsJoinTheTwoDigitNumberAndTheLastDigitCentredVertically)
{
    const wxImage& number = GetNumber(123);
    ASSERT_TRUE(number.IsOk());
    // The joining step is applied twice: "12" is 26 wide, and adding the "3" gives 26 + 20 - 14 =
    // 32.
    const int width = (2 * sc_testDigitWidth - 14) + sc_testDigitWidth - 14;
    EXPECT_EQ(number.GetSize(), wxSize(width, sc_testDigitHeight));
    // The "3" is shorter: it starts 3 rows down, over transparent white.
    EXPECT_EQ(number.GetAlpha(width - 1, 2), 0);
    // Rows 3 and 26 are the first and last of the "3", which makes it 24 rows high: (30 - 24) / 2
    // = 3 rows stay free above and below.
    EXPECT_EQ(PixelAt(number, width - 1, 3), TestDigitTop(3));
    EXPECT_EQ(PixelAt(number, width - 1, 26), TestDigitBottom(3));
    EXPECT_EQ(number.GetAlpha(width - 1, 27), 0);
    // The "12" from x -3.
    EXPECT_EQ(PixelAt(number, 2, 28), TestDigitBottom(1));
    // Column 14 is column 17 of the "12", where the "2" stands alone. The "3" also spans this
    // column, but row 28 is below its last row, so the colour is unmixed.
    EXPECT_EQ(PixelAt(number, 14, 28), TestDigitBottom(2));
    EXPECT_EQ(&GetNumber(123), &number);
}

TEST(PageNumbersTest, CellsShowTheirPagesInTheLayoutsReadingOrder)
{
    // The settings of each row lead to the numbers on the fronts of three sheets. Duplex doubles
    // the step between sheets: "6 reverse, duplex" uses 12 pages a sheet, so sheet 2 starts with
    // 13 to 15, reversed to 15, 14, 13. The booklet spreads 12 pages over three sheets, and the
    // two numbers on a front always add up to 13. Cut in two with duplex shows 1 and 3 because 2
    // and 4 are on the backs.
    const struct {
        const char* what;
        PrintPreviewLayout settings;
        // Listed in cell order; an empty list means that the sheet shows no numbers at all, as for
        // a booklet or adhesive binding without duplex.
        Numbers_t sheet1, sheet2, sheet3;
    } cases[] = {
        {"2 reverse, portrait", TestLayout(PdLayout_None, PdNUpCount_2Reverse, PdOrientation_Port, PdBinding_Left, false),
         {2, 1}, {4, 3}, {6, 5}},
        {"2 reverse, landscape: rows", TestLayout(PdLayout_None, PdNUpCount_2Reverse, PdOrientation_Land, PdBinding_Left, false),
         {2, 1}, {4, 3}, {6, 5}},
        {"2, bound right", TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port, PdBinding_Right, false), {1, 2},
         {3, 4}, {5, 6}},
        {"2, duplex", TestLayout(PdLayout_2in1, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true), {1, 2}, {5, 6},
         {9, 10}},
        {"4 reverse", TestLayout(PdLayout_None, PdNUpCount_4Reverse, PdOrientation_Port, PdBinding_Left, false),
         {2, 1, 4, 3}, {6, 5, 8, 7}, {10, 9, 12, 11}},
        {"4 in 1 vertical", TestLayout(PdLayout_4in1Vertical, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, false),
         {1, 3, 2, 4}, {5, 7, 6, 8}, {9, 11, 10, 12}},
        {"6 reverse, duplex", TestLayout(PdLayout_None, PdNUpCount_6Reverse, PdOrientation_Port, PdBinding_Left, true),
         {3, 2, 1, 6, 5, 4}, {15, 14, 13, 18, 17, 16}, {27, 26, 25, 30, 29, 28}},
        {"single pages, duplex", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true), {1},
         {3}, {5}},
        {"booklet, duplex", TestLayout(PdLayout_Booklet, PdNUpCount_4, PdOrientation_Port, PdBinding_Left, true), {12, 1},
         {10, 3}, {8, 5}},
        {"booklet, duplex, bound right", TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Right, true),
         {1, 12}, {3, 10}, {5, 8}},
        {"booklet, simplex", TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, false), {}, {},
         {}},
        {"adhesive binding, duplex", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Left, true),
         {4, 1}, {8, 5}, {12, 9}},
        {"adhesive binding, duplex, bound right",
         TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Right, true), {1, 4}, {5, 8}, {9, 12}},
        {"adhesive binding, simplex", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, false),
         {}, {}, {}},
        {"4 repeat, duplex", TestLayout(PdLayout_4Repeat, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true),
         {1, 1, 1, 1}, {3, 3, 3, 3}, {5, 5, 5, 5}},
        {"cut in two, duplex", TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true), {1, 3},
         {5, 7}, {9, 11}},
        {"cut in two, simplex", TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, false),
         {1, 2}, {3, 4}, {5, 6}},
    };
    // The EXPECT checks do not stop the loop, so one run reports all failing rows, each by its
    // text.
    for (const auto& c : cases) {
        const PageNumbering numbering = GetPageNumbering(c.settings);
        EXPECT_EQ(Numbers(numbering.sheets[0]), c.sheet1) << c.what;
        EXPECT_EQ(Numbers(numbering.sheets[1]), c.sheet2) << c.what;
        EXPECT_EQ(Numbers(numbering.sheets[2]), c.sheet3) << c.what;
    }
}

TEST(PageNumbersTest, TheFrontSheetCentresItsNumbersTheOthersPutThemTopLeft)
{
    const PageNumbering two = GetPageNumbering(TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port, PdBinding_Left, false));
    EXPECT_EQ(two.numberScale, 1.0);
    // Sheet index 0 is the front sheet and the only one that centres; the other two use the top
    // left.
    for (std::size_t sheet = 0; sheet < 3; ++sheet)
        for (const PageNumberCell& cell : two.sheets[sheet].cells)
            EXPECT_EQ(cell.alignment, sheet == 0 ? PR_Center : PR_TopLeft) << sheet;

    const PageNumbering sixteen =
        GetPageNumbering(TestLayout(PdLayout_None, PdNUpCount_16Reverse, PdOrientation_Land, PdBinding_Left, false));
    // Sixteen pages a side are the exception to the rule above: the numbers are scaled to 0.75 and
    // centred on all three sheets.
    EXPECT_EQ(sixteen.numberScale, 0.75);
    for (const SheetPageNumbers& sheet : sixteen.sheets) {
        ASSERT_EQ(sheet.cells.size(), 16u);
        for (const PageNumberCell& cell : sheet.cells)
            EXPECT_EQ(cell.alignment, PR_Center);
    }
    // The third sheet holds 33 to 48. Its first row of four is reversed, so the first cell shows
    // 36.
    EXPECT_EQ(sixteen.sheets[2].cells[0].number, 36u);
}

TEST(PageNumbersTest, RepeatedHalvesTurnTheFirstOrTheSecondCell)
{
    // Left and top turn the first cell, right and bottom the second; exactly one of the two cells
    // is turned in each layout.
    const struct {
        PdLayout_e layout;
        bool firstTurned;
    } cases[] = {
        {PdLayout_2RepeatReverseLeft, true},
        {PdLayout_2RepeatReverseTop, true},
        {PdLayout_2RepeatReverseRight, false},
        {PdLayout_2RepeatReverseBottom, false},
    };
    for (const auto& c : cases) {
        const PageNumbering numbering = GetPageNumbering(TestLayout(c.layout, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true));
        for (const SheetPageNumbers& sheet : numbering.sheets) {
            // Guards the two index accesses that follow.
            ASSERT_EQ(sheet.cells.size(), 2u);
            EXPECT_EQ(sheet.cells[0].turned, c.firstTurned) << c.layout;
            EXPECT_EQ(sheet.cells[1].turned, !c.firstTurned) << c.layout;
            // Both halves repeat one page, so they differ in turning but not in number.
            EXPECT_EQ(sheet.cells[0].number, sheet.cells[1].number);
        }
    }
}

TEST(PageNumbersTest, DuplexSheetsShowTheirBackPagesInTheCorner)
{
    // Expected numbers on the turned-up corners. With several pages a side, the plain layouts show
    // the back's top left page when bound left, and its top right page when bound right or on top.
    // For "2, landscape sheet" the back of sheet 1 holds 3 and 4: left gives 3, right gives 4, and
    // each further sheet adds 4. For "9, top" the back holds 10 to 18 in rows of three, so the top
    // right is 12.
    const struct {
        const char* what;
        PrintPreviewLayout settings;
        // The second list is filled just for sheets cut in two, where each half turns up its own
        // corner; empty stands for a single corner.
        Numbers_t first, second;  // per sheet
    } cases[] = {
        {"single pages", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true), {2, 4, 6}, {}},
        {"8 repeat", TestLayout(PdLayout_8Repeat, PdNUpCount_1, PdOrientation_Land, PdBinding_Top, true), {2, 4, 6}, {}},
        {"2, landscape sheet, left", TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port, PdBinding_Left, true),
         {3, 7, 11}, {}},
        {"2, landscape sheet, right", TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port, PdBinding_Right, true),
         {4, 8, 12}, {}},
        {"2, portrait sheet, top", TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Land, PdBinding_Top, true),
         {3, 7, 11}, {}},
        {"4 reverse, left: through the map", TestLayout(PdLayout_None, PdNUpCount_4Reverse, PdOrientation_Port, PdBinding_Left, true),
         {6, 14, 22}, {}},
        {"4 in 1 horizontal, top", TestLayout(PdLayout_4in1Horizontal, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, true),
         {6, 14, 22}, {}},
        {"4 in 1 vertical, top", TestLayout(PdLayout_4in1Vertical, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, true),
         {7, 15, 23}, {}},
        {"4 in 1 vertical, left", TestLayout(PdLayout_4in1Vertical, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true),
         {5, 13, 21}, {}},
        {"6, landscape sheet, right", TestLayout(PdLayout_None, PdNUpCount_6, PdOrientation_Port, PdBinding_Right, true),
         {9, 21, 33}, {}},
        {"6, portrait sheet, right", TestLayout(PdLayout_None, PdNUpCount_6, PdOrientation_Land, PdBinding_Right, true),
         {8, 20, 32}, {}},
        {"8, left", TestLayout(PdLayout_None, PdNUpCount_8, PdOrientation_Land, PdBinding_Left, true), {9, 25, 41}, {}},
        {"9, top", TestLayout(PdLayout_None, PdNUpCount_9, PdOrientation_Port, PdBinding_Top, true), {12, 30, 48}, {}},
        {"16, left", TestLayout(PdLayout_None, PdNUpCount_16, PdOrientation_Port, PdBinding_Left, true), {17, 49, 81}, {}},
        {"adhesive binding, portrait sheet, left", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Left, true),
         {3, 7, 11}, {}},
        {"booklet, portrait sheet, left", TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Land, PdBinding_Left, true),
         {11, 9, 7}, {}},
        {"booklet, landscape sheet, left", TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true),
         {2, 4, 6}, {}},
        {"cut in two, right", TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Right, true),
         {2, 6, 10}, {4, 8, 12}},
        {"cut in two, portrait requested, left", TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true),
         {4, 8, 12}, {2, 6, 10}},
        {"cut in two, landscape requested, left", TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land, PdBinding_Left, true),
         {2, 6, 10}, {4, 8, 12}},
    };
    for (const auto& c : cases) {
        const PageNumbering numbering = GetPageNumbering(c.settings);
        // The expected count is derived from the row itself: an empty second list means one
        // corner.
        EXPECT_EQ(numbering.cornerCount, c.second.empty() ? 1u : 2u) << c.what;
        for (std::size_t sheet = 0; sheet < 3; ++sheet) {
            EXPECT_EQ(numbering.sheets[sheet].backNumbers[0], c.first[sheet]) << c.what << ", sheet " << sheet + 1;
            // The empty check must come before the index, since an empty list has no element for
            // the sheet. An unused second corner is expected to hold 0.
            EXPECT_EQ(numbering.sheets[sheet].backNumbers[1], c.second.empty() ? 0u : c.second[sheet])
                << c.what << ", sheet " << sheet + 1;
        }
    }
    // Without duplex there is no back page to show: no corners, and the number stays 0.
    const PageNumbering simplex = GetPageNumbering(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, false));
    EXPECT_EQ(simplex.cornerCount, 0u);
    EXPECT_EQ(simplex.sheets[0].backNumbers[0], 0u);
}

TEST(PageNumbersTest, BackNumbersTurnAwayFromTheBindingAndStandUpsideDownWhereTheSheetIsTurned)
{
    // The binding alone decides corner and direction in these rows: left gives the top right
    // corner, right the top left and top the bottom right, with a clockwise turn for right only.
    // Whether the number is mirrored also depends on the layout and the orientation.
    const struct {
        const char* what;
        PrintPreviewLayout settings;
        PR_Alignment corner;
        // For adhesive binding the mirrored flag changes with the sheet: on a portrait sheet left
        // is mirrored and top is not, on a landscape sheet it is the other way round.
        bool clockwise, mirrored;
    } cases[] = {
        {"single pages, left", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true), PR_TopRight,
         false, false},
        {"single pages, right", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Right, true), PR_TopLeft,
         true, false},
        {"single pages, top", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, true), PR_BottomRight,
         false, false},
        {"adhesive binding, portrait sheet", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Left, true),
         PR_TopRight, false, true},
        {"adhesive binding, portrait sheet, top", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Top, true),
         PR_BottomRight, false, false},
        {"adhesive binding, landscape sheet", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true),
         PR_TopRight, false, false},
        {"adhesive binding, landscape sheet, top", TestLayout(PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, true),
         PR_BottomRight, false, true},
        {"repeat reverse left, portrait, right", TestLayout(PdLayout_2RepeatReverseLeft, PdNUpCount_1, PdOrientation_Port, PdBinding_Right, true),
         PR_TopLeft, true, true},
        {"repeat reverse left, portrait, left", TestLayout(PdLayout_2RepeatReverseLeft, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true),
         PR_TopRight, false, false},
        {"repeat reverse right, landscape, left", TestLayout(PdLayout_2RepeatReverseRight, PdNUpCount_1, PdOrientation_Land, PdBinding_Left, true),
         PR_TopRight, false, false},
        {"repeat reverse bottom, landscape, top", TestLayout(PdLayout_2RepeatReverseBottom, PdNUpCount_1, PdOrientation_Land, PdBinding_Top, true),
         PR_BottomRight, false, true},
    };
    for (const auto& c : cases) {
        const PageNumbering numbering = GetPageNumbering(c.settings);
        EXPECT_EQ(numbering.cornerAlignment, c.corner) << c.what;
        EXPECT_EQ(numbering.clockwise, c.clockwise) << c.what;
        EXPECT_EQ(numbering.mirrored, c.mirrored) << c.what;
    }
}

TEST(PageNumbersTest, EveryLayoutNumbersEveryCellAndCornerWithinItsPages)
{
    // The list is written out by hand, so a layout added to the enum is covered here only once it
    // is entered.
    const PdLayout_e layouts[] = {
        PdLayout_None, PdLayout_AdhBinding, PdLayout_Booklet, PdLayout_2in1, PdLayout_4in1Horizontal,
        PdLayout_4in1Vertical, PdLayout_2Repeat, PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight,
        PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom, PdLayout_4Repeat, PdLayout_8Repeat, PdLayout_CutInTwo};
    for (const PdLayout_e layout : layouts) {
        // Counts with an int because a plain enum has no increment, and casts back below. This
        // needs the values from PdNUpCount_1 to PdNUpCount_16Reverse to be consecutive.
        for (int nUp = PdNUpCount_1; nUp <= PdNUpCount_16Reverse; ++nUp) {
            for (const PdOrientation_e orientation : {PdOrientation_Port, PdOrientation_Land}) {
                for (const PdBinding_e binding : {PdBinding_Left, PdBinding_Right, PdBinding_Top}) {
                    for (const bool duplex : {false, true}) {
                        const PrintPreviewLayout settings =
                            TestLayout(layout, static_cast<PdNUpCount_e>(nUp), orientation, binding, duplex);
                        const PageNumbering numbering = GetPageNumbering(settings);
                        // Identifies a failing combination by its enum values, in the order
                        // layout, pages per side, orientation, binding.
                        const std::string what = std::to_string(layout) + "/" + std::to_string(nUp) + "/" +
                                                 std::to_string(orientation) + "/" + std::to_string(binding) +
                                                 (duplex ? " duplex" : "");
                        // The first sheet sets the cell count that the other two have to match.
                        const std::size_t cells = numbering.sheets[0].cells.size();
                        // The two book layouts need both sides of the paper, so without duplex
                        // they are the one case with no cells.
                        const bool bookWithoutNumbers = !duplex && (layout == PdLayout_AdhBinding || layout == PdLayout_Booklet);
                        // Comparing two bools checks both directions: cells must be missing for
                        // these layouts and present for the others.
                        EXPECT_EQ(cells == 0, bookWithoutNumbers) << what;
                        for (const SheetPageNumbers& sheet : numbering.sheets) {
                            EXPECT_EQ(sheet.cells.size(), cells) << what;
                            for (const PageNumberCell& cell : sheet.cells)
                                EXPECT_NE(cell.number, 0u) << what;
                            for (std::size_t corner = 0; corner < numbering.cornerCount; ++corner)
                                EXPECT_NE(sheet.backNumbers[corner], 0u) << what;
                        }
                        // Corners must appear with duplex and must not appear without it.
                        EXPECT_EQ(numbering.cornerCount != 0, duplex) << what;
                    }
                }
            }
        }
    }
    // A layout value from outside gets no numbers.
    const PageNumbering unknown =
        GetPageNumbering(TestLayout(static_cast<PdLayout_e>(200), PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true));
    // Duplex is on in these settings, yet an unknown layout yields neither cells nor corners.
    EXPECT_TRUE(unknown.sheets[0].cells.empty());
    EXPECT_EQ(unknown.cornerCount, 0u);
}

TEST(PageNumbersTest, TheSecondCornerOfASheetCutInTwoLiesHalfASheetAway)
{
    // Width and height differ, so a mix-up of the axes would show: half of 200 is 100 across, half
    // of 100 is 50 down.
    const wxSize sheet(200, 100);
    // With true the step runs along the width, away from the corner's own edge: right corners move
    // left, the left one moves right.
    EXPECT_EQ(GetSecondCornerOffset(PR_TopRight, true, sheet), wxPoint(-100, 0));
    EXPECT_EQ(GetSecondCornerOffset(PR_BottomRight, true, sheet), wxPoint(-100, 0));
    EXPECT_EQ(GetSecondCornerOffset(PR_TopLeft, true, sheet), wxPoint(100, 0));
    // With false it runs along the height: top corners move down by 50, the bottom one moves up.
    EXPECT_EQ(GetSecondCornerOffset(PR_TopRight, false, sheet), wxPoint(0, 50));
    EXPECT_EQ(GetSecondCornerOffset(PR_TopLeft, false, sheet), wxPoint(0, 50));
    EXPECT_EQ(GetSecondCornerOffset(PR_BottomRight, false, sheet), wxPoint(0, -50));
}

TEST(PageNumbersTest, EachCornerHasItsPictureAndPlaceForTheNumber)
{
    // The number sits diagonally opposite the corner it belongs to, for example at the bottom left
    // of the top right picture.
    const struct {
        PR_Alignment corner;
        const wchar_t* name;
        PR_Alignment number;
    } cases[] = {
        {PR_TopRight, L"PRINTPREVIEW_IMG_EDTR", PR_BottomLeft},
        {PR_BottomRight, L"PRINTPREVIEW_IMG_EDBR", PR_TopLeft},
        {PR_TopLeft, L"PRINTPREVIEW_IMG_EDTL", PR_BottomRight},
    };
    for (const auto& c : cases) {
        const DuplexCornerPicture picture = GetDuplexCornerPicture(c.corner);
        // Must come first, because building a std::wstring from a null pointer is undefined.
        ASSERT_NE(picture.imageName, nullptr);
        // Wrapped in std::wstring to compare the text; two bare pointers would be compared by
        // address.
        EXPECT_EQ(std::wstring(picture.imageName), c.name);
        EXPECT_EQ(picture.numberAlignment, c.number);
    }
    // An alignment that is not one of the corners has no picture and is reported by a null name.
    EXPECT_EQ(GetDuplexCornerPicture(PR_Center).imageName, nullptr);
}

// Three blank opaque sheets with alpha, as the preview's blank sheet pictures are.
struct Sheets {
    // wxImage copies share their pixel data, so Copy() is used to give each sheet its own.
    explicit Sheets(const wxSize& size)
        : sheet1(SolidImage(size.x, size.y, *wxWHITE, 255)), sheet2(sheet1.Copy()), sheet3(sheet1.Copy())
    {
    }
    // Paints into the three members themselves, so a test reads its pixels from them afterwards.
    void Draw(const PrintPreviewLayout& settings) { DrawPageNumbers(sheet1, sheet2, sheet3, settings); }
    // The declaration order matters: sheet1 has to be initialised first because the other two are
    // copied from it.
    wxImage sheet1, sheet2, sheet3;
};

TEST(PageNumbersTest, TheFrontSheetShowsItsNumberCentredTheOthersTopLeft)
{
    // A margin of 9 on each side leaves 182 × 262. The digit is centred at 9 + (182 - 20) / 2 = 90
    // and 9 + (262 - 30) / 2 = 125.
    Sheets sheets(wxSize(200, 280));
    sheets.Draw(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, false));
    // Printable area (9, 9, 182, 262): the 20 × 30 digit at (90, 125) on sheet 1.
    EXPECT_EQ(PixelAt(sheets.sheet1, 92, 127), TestDigitTop(1));
    // The digit's last pixel, 90 + 19 and 125 + 29; together with the white column 89 next it pins
    // down the position.
    EXPECT_EQ(PixelAt(sheets.sheet1, 109, 154), TestDigitBottom(1));
    EXPECT_EQ(PixelAt(sheets.sheet1, 89, 127), *wxWHITE);
    EXPECT_EQ(PixelAt(sheets.sheet2, 10, 10), TestDigitTop(2));
    // Column 8 still belongs to the margin, so the number must start at 9 or later.
    EXPECT_EQ(PixelAt(sheets.sheet2, 8, 10), *wxWHITE);
    EXPECT_EQ(PixelAt(sheets.sheet3, 10, 10), TestDigitTop(3));
    // Simplex: no corner.
    EXPECT_EQ(PixelAt(sheets.sheet1, 199, 0), *wxWHITE);
}

TEST(PageNumbersTest, ReversePagesLandInTheirCells)
{
    // The printable 262 × 182 is split into two cells of 131 columns. A centred digit starts (131
    // - 20) / 2 = 55 columns and (182 - 30) / 2 = 76 rows into its cell, rounded down.
    Sheets sheets(wxSize(280, 200));  // two portrait pages on a landscape sheet
    sheets.Draw(TestLayout(PdLayout_None, PdNUpCount_2Reverse, PdOrientation_Port, PdBinding_Left, false));
    // Cells (9, 9, 131, 182) and (140, 9, 131, 182); sheet 1 centres, sheet 2 puts top left.
    EXPECT_EQ(PixelAt(sheets.sheet1, 9 + 55 + 2, 9 + 76 + 2), TestDigitTop(2));
    EXPECT_EQ(PixelAt(sheets.sheet1, 140 + 55 + 2, 9 + 76 + 2), TestDigitTop(1));
    // Sheet 2 holds pages 3 and 4, and the reversal puts 4 in the left cell.
    EXPECT_EQ(PixelAt(sheets.sheet2, 10, 10), TestDigitTop(4));
    EXPECT_EQ(PixelAt(sheets.sheet2, 141, 10), TestDigitTop(3));
}

TEST(PageNumbersTest, SixteenPagesASheetShowSmallerNumbers)
{
    Sheets sheets(wxSize(298, 298));  // printable 280 × 280: cells of 70 × 70
    sheets.Draw(TestLayout(PdLayout_None, PdNUpCount_16, PdOrientation_Port, PdBinding_Left, false));
    // The "1" at 0.75 is 15 × 22, centred in the first cell at (9 + 27, 9 + 24); unscaled it would
    // cover columns 34 to 53.
    EXPECT_TRUE(Near(PixelAt(sheets.sheet1, 9 + 27 + 7, 9 + 24 + 4), TestDigitTop(1), 4));
    // Columns 34 and 52 are outside the scaled digit, which covers 36 to 50, but inside an
    // unscaled one, so white here proves the scaling.
    EXPECT_EQ(PixelAt(sheets.sheet1, 9 + 27 - 2, 9 + 24 + 4), *wxWHITE);
    EXPECT_EQ(PixelAt(sheets.sheet1, 9 + 27 + 15 + 1, 9 + 24 + 4), *wxWHITE);
    // Sheet 2 centres too.
    EXPECT_EQ(PixelAt(sheets.sheet2, 9, 9), *wxWHITE);
}

TEST(PageNumbersTest, ADuplexSheetTurnsUpItsCornerWithTheBackNumberTurnedAwayFromTheBinding)
{
    const int corner = sc_testCornerSize;
    {
        Sheets sheets(wxSize(200, 280));
        sheets.Draw(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left, true));
        // Front pages 1, 3, 5.
        EXPECT_EQ(PixelAt(sheets.sheet1, 92, 127), TestDigitTop(1));
        // Duplex leaves the odd pages on the fronts, so the next sheet shows 3 and not 2.
        EXPECT_EQ(PixelAt(sheets.sheet2, 10, 10), TestDigitTop(3));
        EXPECT_EQ(PixelAt(sheets.sheet3, 10, 10), TestDigitTop(5));
        // Top right corner; the back number at 0.7 (14 × 21) turned counter-clockwise (21 × 14) in its
        // bottom left: the digit's top on the left.
        const wxColour edtr = TestCornerColour(L"PRINTPREVIEW_IMG_EDTR");
        EXPECT_EQ(PixelAt(sheets.sheet1, 200 - corner + 1, 1), edtr);
        EXPECT_EQ(PixelAt(sheets.sheet1, 199, 29), edtr);
        // One column left of the corner picture; the sheet must be untouched there.
        EXPECT_EQ(PixelAt(sheets.sheet1, 200 - corner - 1, 0), *wxWHITE);
        const wxImage* fronts[] = {&sheets.sheet1, &sheets.sheet2, &sheets.sheet3};
        for (unsigned int k = 0; k < 3; ++k) {
            const wxImage& sheet = *fronts[k];
            // The turned number covers the lowest 14 rows of the corner, so row corner - 7 runs
            // through its middle. The back page is 2 * k + 2, which gives 2, 4 and 6.
            EXPECT_TRUE(Near(PixelAt(sheet, 200 - corner + 4, corner - 7), TestDigitTop(2 * k + 2)))
                << "sheet " << k + 1 << ": " << PixelAt(sheet, 200 - corner + 4, corner - 7).GetAsString();
            EXPECT_TRUE(Near(PixelAt(sheet, 200 - corner + 16, corner - 7), TestDigitBottom(2 * k + 2)))
                << "sheet " << k + 1;
            // The number is 21 columns wide, so column 22 must show the bare corner picture again.
            EXPECT_EQ(PixelAt(sheet, 200 - corner + 22, corner - 7), edtr) << "sheet " << k + 1;
            // One row above the number, whose top row is corner - 14.
            EXPECT_EQ(PixelAt(sheet, 200 - corner + 3, corner - 15), edtr) << "sheet " << k + 1;
        }
    }
    {
        Sheets sheets(wxSize(200, 280));
        sheets.Draw(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Right, true));
        // Top left corner, the number in its bottom right turned clockwise: the digit's top on the right.
        EXPECT_EQ(PixelAt(sheets.sheet1, 1, 1), TestCornerColour(L"PRINTPREVIEW_IMG_EDTL"));
        // The number ends at the corner picture's right edge: 5 columns in from there is the
        // digit's top, 17 columns in its bottom.
        EXPECT_TRUE(Near(PixelAt(sheets.sheet1, corner - 5, corner - 7), TestDigitTop(2)));
        EXPECT_TRUE(Near(PixelAt(sheets.sheet1, corner - 17, corner - 7), TestDigitBottom(2)));
    }
}

TEST(PageNumbersTest, ASheetCutInTwoTurnsUpTwoCorners)
{
    const int corner = sc_testCornerSize;
    // The corners lie half the width apart, 140 columns, so the second picture ends at column 279
    // - 140 = 139.
    Sheets sheets(wxSize(280, 200));  // landscape sheet
    sheets.Draw(TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, true));
    const wxColour edbr = TestCornerColour(L"PRINTPREVIEW_IMG_EDBR");
    // Bottom right, and half a sheet to the left; the number in the corner's top left.
    EXPECT_EQ(PixelAt(sheets.sheet1, 279, 199), edbr);
    EXPECT_EQ(PixelAt(sheets.sheet1, 139, 199), edbr);
    // Column 140 is just right of the second picture and 139 - corner just left of it, so both
    // must stay white.
    EXPECT_EQ(PixelAt(sheets.sheet1, 140, 199), *wxWHITE);
    EXPECT_EQ(PixelAt(sheets.sheet1, 139 - corner, 199), *wxWHITE);
    // Portrait requested, bound on top: first corner 4, second 2; the numbers turned counter-clockwise.
    EXPECT_TRUE(Near(PixelAt(sheets.sheet1, 280 - corner + 4, 200 - corner + 7), TestDigitTop(4)));
    // 140 - corner is the left edge of the second picture; 4 columns in lies the top of the turned
    // digit, 7 rows down its middle.
    EXPECT_TRUE(Near(PixelAt(sheets.sheet1, 140 - corner + 4, 200 - corner + 7), TestDigitTop(2)));
    // A cut duplex sheet uses four pages, so the first corner goes from 4 on sheet 1 to 8 on sheet
    // 2.
    EXPECT_TRUE(Near(PixelAt(sheets.sheet2, 280 - corner + 4, 200 - corner + 7), TestDigitTop(8)));
}

}  // namespace
