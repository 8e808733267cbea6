#include "ui/previews/shifting_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/previews/preview_composition.h"
#include "ui/previews/preview_manager.h"
#include "ui/previews/tests/preview_test_images.h"

namespace {

// The settings of one shifting picture; the rest of the record at its defaults.
struct Shift {
    PdImageShiftType_e type = PdImageShiftType_AllEqual;
    int horizontal = 0;
    int vertical = 0;
    int horizontalBack = 0;
    int verticalBack = 0;
    bool duplex = false;
    PdLayout_e layout = PdLayout_None;
    PdNUpCount_e nUpCount = PdNUpCount_1;
    PdOrientation_e orientation = PdOrientation_Port;
    PdBinding_e binding = PdBinding_Left;

    PdCoreData Record() const
    {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtImageShiftType>().SetVal(static_cast<unsigned char>(type));
        record.Member<DtHorizontalShift>().SetVal(horizontal);
        record.Member<DtVerticalShift>().SetVal(vertical);
        record.Member<DtHorizontalShiftBack>().SetVal(horizontalBack);
        record.Member<DtVerticalShiftBack>().SetVal(verticalBack);
        record.Member<DtDuplex>().SetVal(static_cast<unsigned char>(duplex ? PdDuplex_True : PdDuplex_False));
        record.Member<DtLayout>().SetVal(static_cast<unsigned char>(layout));
        record.Member<DtNUpCount>().SetVal(static_cast<unsigned char>(nUpCount));
        record.Member<DtOrientation>().SetVal(static_cast<unsigned char>(orientation));
        record.Member<DtBinding>().SetVal(static_cast<unsigned char>(binding));
        return record;
    }
    ShiftingOptions Options() const { return ShiftingOptions(Record()); }
    wxImage Compose() const { return ComposeShiftingPreview(Options(), Record()); }
};

std::vector<std::wstring> Names(const std::vector<const wchar_t*>& names)
{
    return std::vector<std::wstring>(names.begin(), names.end());
}

// The colour of the shift arrow's spot on the canvas, or white where it is not drawn.
wxColour ArrowSpot(const wxImage& canvas, const wchar_t* arrow)
{
    const wxPoint spot = TestArrowSpot(arrow);
    return PixelAt(canvas, spot.x + 1, spot.y + 1);
}

const wxColour sc_white(255, 255, 255);

}  // namespace

// The content tile, its grid and the steps by the tile grid of the layout, on a portrait (S = 16)
// or landscape (S = 13) sheet; 2 in 1 with sixteen pages per sheet takes the two-up row.
TEST(ShiftingPreviewTest, StepsAndContentFollowTheSheetsTileGrid)
{
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nUpCount;
        PdOrientation_e orientation;
        const wchar_t* content;
        std::size_t cells;
        int x, y, margin;
    } cases[] = {
        {PdLayout_None, PdNUpCount_1, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_1_P", 1, 16, 16, 3},
        {PdLayout_None, PdNUpCount_1, PdOrientation_Land, L"SHIFTING_IMG_CONTENT_1_1_L", 1, 13, 13, 3},
        {PdLayout_2in1, PdNUpCount_16, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_2_P", 2, 9, 7, 2},
        {PdLayout_None, PdNUpCount_2, PdOrientation_Land, L"SHIFTING_IMG_CONTENT_1_2_L", 2, 11, 9, 2},
        {PdLayout_4in1Horizontal, PdNUpCount_1, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_4_P", 4, 7, 6, 2},
        {PdLayout_None, PdNUpCount_4, PdOrientation_Land, L"SHIFTING_IMG_CONTENT_1_4_L", 4, 6, 5, 2},
        {PdLayout_8Repeat, PdNUpCount_1, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_8_P", 8, 4, 2, 0},
        {PdLayout_8Repeat, PdNUpCount_1, PdOrientation_Land, L"SHIFTING_IMG_CONTENT_1_8_L", 8, 5, 3, 0},
        {PdLayout_None, PdNUpCount_6, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_8_P", 6, 5, 3, 1},
        {PdLayout_None, PdNUpCount_9Reverse, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_8_P", 9, 4, 2, 0},
        {PdLayout_None, PdNUpCount_16Reverse, PdOrientation_Port, L"SHIFTING_IMG_CONTENT_1_16_P", 16, 5, 3, 0},
        {PdLayout_None, PdNUpCount_16, PdOrientation_Land, L"SHIFTING_IMG_CONTENT_1_16_L", 16, 4, 2, 0},
    };
    for (const auto& c : cases) {
        Shift shift;
        shift.layout = c.layout;
        shift.nUpCount = c.nUpCount;
        shift.orientation = c.orientation;
        const ShiftingSteps steps = GetShiftingSteps(shift.Options());
        const std::string what = "layout " + std::to_string(c.layout) + ", n-up " + std::to_string(c.nUpCount) +
                                 ", orientation " + std::to_string(c.orientation);
        EXPECT_EQ(std::wstring(steps.content), c.content) << what;
        EXPECT_EQ(steps.cells, c.cells) << what;
        EXPECT_EQ(steps.x, c.x) << what;
        EXPECT_EQ(steps.y, c.y) << what;
        EXPECT_EQ(steps.backMargin, c.margin) << what;
    }
}

// Portrait one-up, shifted evenly 5 right and 3 up, one-sided: the lines picture moves one step
// each way, centred in (16, -16, width + 16, height - 16); the front arrows point up and right and
// nothing of a back side is drawn.
TEST(ShiftingPreviewTest, EvenShiftMovesTheFrontByOneStepWithItsArrows)
{
    Shift shift;
    shift.horizontal = 5;
    shift.vertical = -3;
    const ShiftingSteps steps = GetShiftingSteps(shift.Options());
    const ShiftingOffsets offsets = GetShiftingOffsets(shift.Options(), steps);
    EXPECT_EQ(offsets.front, wxPoint(16, -16));
    EXPECT_FALSE(offsets.backArrows);
    const wxSize canvasSize = TestPrintPreviewSize(L"PRINTPREVIEW_IMG_TARGETPORTRAIT");
    EXPECT_EQ(GetShiftedLinesRect(canvasSize, offsets.front, 0),
              wxRect(16, -16, canvasSize.x + 16, canvasSize.y - 16));
    EXPECT_EQ(Names(GetShiftArrowNames(true, -3, 5, ShiftSide_Front)),
              (std::vector<std::wstring>{L"SHIFTING_IMG_APFT", L"SHIFTING_IMG_APFR"}));

    const wxImage canvas = shift.Compose();
    ASSERT_TRUE(canvas.IsOk());
    ASSERT_EQ(canvas.GetSize(), canvasSize);
    // The sheet (100 × 140) is centred at (80, 100); the lines picture lands at
    // (16 + (276 - 100) / 2, -16 + (324 - 140) / 2) = (104, 76).
    const wxColour sheet = TestMarkColour(L"SHIFTING_IMG_PORTRAIT");
    const wxColour lines = TestMarkColour(L"SHIFTING_IMG_PORTRAITLINES");
    EXPECT_EQ(PixelAt(canvas, 103, 150), sheet);
    EXPECT_EQ(PixelAt(canvas, 104, 150), lines);
    EXPECT_EQ(PixelAt(canvas, 150, 76), lines);
    EXPECT_EQ(PixelAt(canvas, 150, 75), sc_white);
    EXPECT_EQ(PixelAt(canvas, 170, 230), sheet);  // below the moved lines
    EXPECT_EQ(PixelAt(canvas, 203, 150), lines);
    EXPECT_EQ(PixelAt(canvas, 204, 150), sc_white);
    // The full-size content (30 × 40) is centred in the lines picture's printable area
    // (9, 9, 82, 122): at (35, 50) of it.
    const wxColour content = TestMarkColour(L"SHIFTING_IMG_CONTENT_1_1_P");
    EXPECT_EQ(PixelAt(canvas, 104 + 35, 76 + 50), content);
    EXPECT_EQ(PixelAt(canvas, 104 + 34, 76 + 50), lines);
    EXPECT_EQ(PixelAt(canvas, 104 + 63, 76 + 88), content);

    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_APFT"), TestMarkColour(L"SHIFTING_IMG_APFT"));
    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_APFR"), TestMarkColour(L"SHIFTING_IMG_APFR"));
    for (const wchar_t* absent : {L"SHIFTING_IMG_APFB", L"SHIFTING_IMG_APFL", L"SHIFTING_IMG_APBT",
                                  L"SHIFTING_IMG_APBB", L"SHIFTING_IMG_APBL", L"SHIFTING_IMG_APBR"})
        EXPECT_EQ(ArrowSpot(canvas, absent), sc_white) << wxString(absent);
    // Where a two-sided job's back would peek out (offset by the margin 3 more): nothing.
    EXPECT_EQ(PixelAt(canvas, 205, 217), sc_white);
}

// Shifted separately and bound at the top, the back side's right shift reads the other way round:
// it moves right by X and its arrow, drawn for -4, points right on the back.
TEST(ShiftingPreviewTest, BackOfATopBoundSheetShiftsTheOtherWayRound)
{
    Shift shift;
    shift.type = PdImageShiftType_SeparateFrontBack;
    shift.duplex = true;
    shift.binding = PdBinding_Top;
    shift.horizontalBack = 4;
    const ShiftingSteps steps = GetShiftingSteps(shift.Options());
    const ShiftingOffsets offsets = GetShiftingOffsets(shift.Options(), steps);
    EXPECT_EQ(offsets.front, wxPoint(0, 0));
    EXPECT_EQ(offsets.back, wxPoint(steps.x, 0));
    ASSERT_TRUE(offsets.backArrows);
    EXPECT_EQ(offsets.backVertical, 0);
    EXPECT_EQ(offsets.backHorizontal, -4);
    EXPECT_EQ(Names(GetShiftArrowNames(true, offsets.backVertical, offsets.backHorizontal, ShiftSide_Back)),
              std::vector<std::wstring>{L"SHIFTING_IMG_APBR"});

    // Bound at the side, the same shift moves the back left.
    Shift side = shift;
    side.binding = PdBinding_Left;
    EXPECT_EQ(GetShiftingOffsets(side.Options(), steps).back, wxPoint(-steps.x, 0));

    // The back lands at (16 + 3 + (279 - 100) / 2, 3 + (343 - 140) / 2) = (108, 104), behind the
    // sheet and the unshifted front (80 to 179 across).
    const wxImage canvas = shift.Compose();
    const wxColour lines = TestMarkColour(L"SHIFTING_IMG_PORTRAITLINES");
    EXPECT_EQ(PixelAt(canvas, 179, 150), lines);  // the front
    EXPECT_EQ(PixelAt(canvas, 200, 150), lines);  // the back
    EXPECT_EQ(PixelAt(canvas, 207, 150), lines);
    EXPECT_EQ(PixelAt(canvas, 208, 150), sc_white);
    EXPECT_EQ(PixelAt(canvas, 200, 103), sc_white);
    EXPECT_EQ(PixelAt(canvas, 200, 104), lines);
    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_APBR"), TestMarkColour(L"SHIFTING_IMG_APBR"));
    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_APFR"), sc_white);  // no front shift, no front arrow

    // One-sided, the same settings draw no back and no back arrow.
    Shift oneSided = shift;
    oneSided.duplex = false;
    const wxImage simplex = oneSided.Compose();
    EXPECT_EQ(PixelAt(simplex, 200, 150), sc_white);
    EXPECT_EQ(ArrowSpot(simplex, L"SHIFTING_IMG_APBR"), sc_white);
}

// An even shift on a two-sided job moves the back with the front and draws its arrows for the
// vertical shift and the turned horizontal one.
TEST(ShiftingPreviewTest, EvenShiftOfATwoSidedJobMovesTheBackWithTheFront)
{
    Shift shift;
    shift.duplex = true;
    shift.horizontal = 5;
    shift.vertical = -3;
    const ShiftingOffsets offsets = GetShiftingOffsets(shift.Options(), GetShiftingSteps(shift.Options()));
    EXPECT_EQ(offsets.back, offsets.front);
    ASSERT_TRUE(offsets.backArrows);
    EXPECT_EQ(Names(GetShiftArrowNames(true, offsets.backVertical, offsets.backHorizontal, ShiftSide_Back)),
              (std::vector<std::wstring>{L"SHIFTING_IMG_APBT", L"SHIFTING_IMG_APBR"}));
    const wxImage canvas = shift.Compose();
    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_APBT"), TestMarkColour(L"SHIFTING_IMG_APBT"));
    // The back peeks out 3 further right and down than the front: (108, 80) to (207, 219).
    EXPECT_EQ(PixelAt(canvas, 205, 217), TestMarkColour(L"SHIFTING_IMG_PORTRAITLINES"));
}

// Shift type "Off" with a stored shift still moves the lines picture by the step but draws no
// arrow, on either side.
TEST(ShiftingPreviewTest, ShiftOffMovesTheLinesWithoutArrows)
{
    Shift shift;
    shift.type = PdImageShiftType_Off;
    shift.horizontal = 5;
    shift.duplex = true;
    shift.horizontalBack = 7;
    const ShiftingOffsets offsets = GetShiftingOffsets(shift.Options(), GetShiftingSteps(shift.Options()));
    EXPECT_EQ(offsets.front, wxPoint(16, 0));
    EXPECT_EQ(offsets.back, offsets.front);
    EXPECT_FALSE(offsets.backArrows);
    const wxImage canvas = shift.Compose();
    EXPECT_EQ(PixelAt(canvas, 203, 150), TestMarkColour(L"SHIFTING_IMG_PORTRAITLINES"));
    EXPECT_EQ(PixelAt(canvas, 90, 150), TestMarkColour(L"SHIFTING_IMG_PORTRAIT"));
    for (const wchar_t* arrow : {L"SHIFTING_IMG_APFR", L"SHIFTING_IMG_APBL", L"SHIFTING_IMG_APBR"})
        EXPECT_EQ(ArrowSpot(canvas, arrow), sc_white) << wxString(arrow);
}

// A landscape sheet takes the landscape canvas, sheet, lines and arrows.
TEST(ShiftingPreviewTest, LandscapeSheetTakesTheLandscapePictures)
{
    Shift shift;
    shift.orientation = PdOrientation_Land;
    shift.vertical = 2;
    shift.horizontal = -1;
    const wxImage canvas = shift.Compose();
    ASSERT_EQ(canvas.GetSize(), TestPrintPreviewSize(L"PRINTPREVIEW_IMG_TARGETLANDSCAPE"));
    // The sheet (140 × 100) centred at (100, 80), the lines moved by (-13, 13) to
    // (-13 + (327 - 140) / 2, 13 + (273 - 100) / 2) = (80, 99).
    EXPECT_EQ(PixelAt(canvas, 230, 85), TestMarkColour(L"SHIFTING_IMG_LANDSCAPE"));
    EXPECT_EQ(PixelAt(canvas, 80, 150), TestMarkColour(L"SHIFTING_IMG_LANDSCAPELINES"));
    EXPECT_EQ(PixelAt(canvas, 79, 150), sc_white);
    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_ALFB"), TestMarkColour(L"SHIFTING_IMG_ALFB"));
    EXPECT_EQ(ArrowSpot(canvas, L"SHIFTING_IMG_ALFL"), TestMarkColour(L"SHIFTING_IMG_ALFL"));
}

// Every arrow by sheet, side and direction; zero draws none.
TEST(ShiftingPreviewTest, ArrowsByDirectionSideAndSheet)
{
    const struct {
        bool portrait;
        long vertical, horizontal;
        ShiftSide_e side;
        std::vector<std::wstring> names;
    } cases[] = {
        {true, 1, 0, ShiftSide_Front, {L"SHIFTING_IMG_APFB"}},
        {true, 0, -1, ShiftSide_Front, {L"SHIFTING_IMG_APFL"}},
        {true, 0, 1, ShiftSide_Back, {L"SHIFTING_IMG_APBL"}},
        {true, -2, -1, ShiftSide_Back, {L"SHIFTING_IMG_APBT", L"SHIFTING_IMG_APBR"}},
        {false, -1, 1, ShiftSide_Front, {L"SHIFTING_IMG_ALFT", L"SHIFTING_IMG_ALFR"}},
        {false, 1, 1, ShiftSide_Back, {L"SHIFTING_IMG_ALBB", L"SHIFTING_IMG_ALBL"}},
        {false, 0, 0, ShiftSide_Front, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(GetShiftArrowNames(c.portrait, c.vertical, c.horizontal, c.side)), c.names)
            << c.portrait << " " << c.vertical << " " << c.horizontal << " " << c.side;
    }
}

// Only the sign of a shift keys the picture: shifts of 3 and 50 share one cached picture, -3 does not.
TEST(ShiftingPreviewTest, ShiftsOfOneSignShareTheCachedPicture)
{
    Shift shift;
    shift.binding = PdBinding_Right;  // a snapshot no other test asks for
    shift.horizontal = 3;
    const wxSize window(130, 170);
    const wxImage three = PreviewManager::GetShiftingPreview(shift.Record(), window);
    shift.horizontal = 50;
    EXPECT_TRUE(PreviewManager::GetShiftingPreview(shift.Record(), window).IsSameAs(three));
    shift.horizontal = -3;
    EXPECT_FALSE(PreviewManager::GetShiftingPreview(shift.Record(), window).IsSameAs(three));
}

// The grey sheet lies 10 pixels toward the lead edge and 6 down, or toward the rear edge and 6 up,
// or on the tray's corner; the feed arrow always on the tray's corner.
TEST(ShiftingPreviewTest, PrintPositionMovesTheGreySheet)
{
    const struct {
        int position;
        wxPoint at;
    } cases[] = {
        {PdPrintPosition_Right, wxPoint(10, -6)},
        {PdPrintPosition_Left, wxPoint(-10, 6)},
        {PdPrintPosition_Middle, wxPoint(0, 0)},
        {9, wxPoint(0, 0)},
    };
    const wxColour tray = TestMarkColour(L"PRINTPOS_IMG_TRAY");
    const wxColour grey = TestMarkColour(L"PRINTPOS_IMG_GRAY");
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtPrintPosition>().SetVal(static_cast<unsigned char>(c.position));
        const PrintPositionOptions options(record);
        EXPECT_EQ(GetPrintPositionOffset(options), c.at) << c.position;
        const wxImage picture = ComposePrintPositionPreview(options, record);
        ASSERT_EQ(picture.GetSize(), sc_testTraySize) << c.position;
        // The grey sheet's first and last opaque corners, and the tray just outside them.
        const wxPoint first(std::max(c.at.x, 0), std::max(c.at.y, 0));
        const wxPoint last = c.at + wxPoint(18, 18);
        EXPECT_EQ(PixelAt(picture, first.x, first.y), grey) << c.position;
        EXPECT_EQ(PixelAt(picture, last.x, last.y), grey) << c.position;
        EXPECT_EQ(PixelAt(picture, last.x + 2, last.y), tray) << c.position;
        EXPECT_EQ(PixelAt(picture, last.x, last.y + 2), tray) << c.position;
        if (first.x > 0)
            EXPECT_EQ(PixelAt(picture, first.x - 1, first.y), tray) << c.position;
        if (first.y > 0)
            EXPECT_EQ(PixelAt(picture, first.x, first.y - 1), tray) << c.position;
        EXPECT_EQ(PixelAt(picture, sc_testFeedArrowSpot.x + 1, sc_testFeedArrowSpot.y + 1),
                  TestMarkColour(L"PRINTPOS_IMG_ARROW"))
            << c.position;
    }
}
