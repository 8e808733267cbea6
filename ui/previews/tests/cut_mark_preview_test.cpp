#include "ui/previews/cut_mark_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/previews/preview_composition.h"
#include "ui/previews/preview_manager.h"
#include "ui/previews/tests/preview_test_images.h"

namespace {

// The settings of one cut-mark picture, with marks and trim line off, no shifts, a mark length and
// no trim margin; the rest of the record at its defaults.
struct Marks {
    PdCutMarks_e marks = PdCutMarks_Off;
    PdCutMarkScope_e scope = PdCutMarkScope_PerPage;
    int type = PdCutMarkType_Type1;
    int length = 30000;
    int horizontalShift = 0;
    int verticalShift = 0;
    PdOrientation_e orientation = PdOrientation_Port;
    PdLayout_e layout = PdLayout_None;
    PdNUpCount_e nUpCount = PdNUpCount_1;
    PdTrimLine_e trimLine = PdTrimLine_Off;
    int colour = PdTrimLineColor_Black;
    int margin = 0;

    PdCoreData Record() const
    {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtCutMarks>().SetVal(static_cast<unsigned char>(marks));
        record.Member<DtCutMarkScope>().SetVal(static_cast<unsigned char>(scope));
        record.Member<DtCutMarkType>().SetVal(static_cast<unsigned char>(type));
        record.Member<DtCutLength>().SetVal(length);
        record.Member<DtCutMarkHoriShift>().SetVal(horizontalShift);
        record.Member<DtCutMarkVertShift>().SetVal(verticalShift);
        record.Member<DtOrientation>().SetVal(static_cast<unsigned char>(orientation));
        record.Member<DtLayout>().SetVal(static_cast<unsigned char>(layout));
        record.Member<DtNUpCount>().SetVal(static_cast<unsigned char>(nUpCount));
        record.Member<DtTrimLine>().SetVal(static_cast<unsigned char>(trimLine));
        record.Member<DtTrimLineColor>().SetVal(static_cast<unsigned char>(colour));
        record.Member<DtTrimLineMargin>().SetVal(margin);
        return record;
    }
    CutMarkOptions Options() const { return CutMarkOptions(Record()); }
    MarksAndTrimLineDrawingParameters Parameters(CalculateParamsFor_e purpose, bool portrait = true) const
    {
        return CalculateDrawingParameters(Options(), sc_testCutMarkPaperSize, portrait, purpose);
    }
    wxImage Compose() const { return ComposeCutMarkPreview(Options(), Record()); }
};

using Points_t = std::array<wxPoint, 6>;
using Rectangle_t = std::array<wxPoint, 2>;

const wxColour sc_grey(128, 128, 128);

}  // namespace

// On the 155 × 220 paper with 15 × 15 corner marks: the six points per tile grid, moved outward by
// half a mark (a quarter on an eight-up sheet) for positive shifts and inward by half a mark for
// negative ones, across by the horizontal shift on a portrait sheet and by the vertical one on a
// landscape sheet; the trim line ignores the shifts and moves out for a trim margin.
TEST(CutMarkPreviewTest, PointsFollowTheTileGridTheShiftsAndTheMargin)
{
    const auto shifted = [](Marks m, int horizontal, int vertical) {
        m.horizontalShift = horizontal;
        m.verticalShift = vertical;
        return m;
    };
    const auto laidOut = [](PdLayout_e layout) {
        Marks m;
        m.layout = layout;
        return m;
    };
    Marks withMargin;
    withMargin.margin = 10000;
    Marks eightUp = laidOut(PdLayout_8Repeat);
    const struct {
        const char* what;
        Marks marks;
        CalculateParamsFor_e purpose;
        bool portrait;
        std::vector<wxPoint> points;  // the first ones checked
        bool singleFrame;
    } cases[] = {
        {"one-up", Marks(), CalculateParamsFor_CornerMarks, true, {{19, 22}, {121, 183}}, true},
        {"shifted out", shifted(Marks(), 5, 5), CalculateParamsFor_CornerMarks, true, {{12, 15}, {128, 190}}, true},
        {"shifted in", shifted(Marks(), -5, -5), CalculateParamsFor_CornerFrame, true, {{26, 29}, {114, 176}}, true},
        {"landscape", shifted(Marks(), 5, 0), CalculateParamsFor_CornerMarks, false, {{19, 15}, {121, 190}}, true},
        {"two-up", laidOut(PdLayout_2in1), CalculateParamsFor_CornerMarks, true,
         {{19, 22}, {121, 183}, {19, 122}, {121, 83}, {82, 122}, {57, 83}}, false},
        {"four-up", laidOut(PdLayout_4in1Horizontal), CalculateParamsFor_TrimLine, true,
         {{19, 22}, {120, 183}, {19, 115}, {119, 90}, {72, 115}, {67, 90}}, false},
        {"eight-up shifted out", shifted(eightUp, 5, 5), CalculateParamsFor_CornerMarks, true,
         {{16, 19}, {124, 186}, {16, 59}, {124, 67}, {63, 59}, {76, 67}}, false},
        {"trim line with shifts", shifted(Marks(), 5, 5), CalculateParamsFor_TrimLine, true, {{19, 22}, {121, 183}},
         true},
        {"trim margin", shifted(withMargin, -5, -5), CalculateParamsFor_TrimLineMargin, true, {{12, 15}, {128, 190}},
         true},
        {"no trim margin", Marks(), CalculateParamsFor_TrimLineMargin, true, {{19, 22}, {121, 183}}, true},
    };
    for (const auto& c : cases) {
        const MarksAndTrimLineDrawingParameters params = c.marks.Parameters(c.purpose, c.portrait);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            EXPECT_EQ(params.points[i], c.points[i]) << c.what << ", point " << i;
        EXPECT_EQ(params.rowPitch, 40) << c.what;
        EXPECT_EQ(params.singleFrame, c.singleFrame) << c.what;
        EXPECT_EQ(params.cornerImage.GetSize(), wxSize(sc_testCornerMarkSize, sc_testCornerMarkSize)) << c.what;
    }
}

// The marks and their frame are grey and solid, and marked per sheet they surround the whole sheet;
// the trim line takes its own style and colour (cyan for a value past the colours).
TEST(CutMarkPreviewTest, StyleAndColourByPurpose)
{
    Marks marks;
    marks.layout = PdLayout_2in1;
    marks.scope = PdCutMarkScope_PerSheet;
    marks.trimLine = PdTrimLine_BrokenLine;
    for (const CalculateParamsFor_e purpose : {CalculateParamsFor_CornerMarks, CalculateParamsFor_CornerFrame}) {
        const MarksAndTrimLineDrawingParameters params = marks.Parameters(purpose);
        EXPECT_TRUE(params.singleFrame) << purpose;
        EXPECT_EQ(params.lineStyle, DrawLine_Solid) << purpose;
        EXPECT_EQ(params.colour, wxColour(128, 128, 128, 255)) << purpose;
    }
    EXPECT_FALSE(marks.Parameters(CalculateParamsFor_TrimLine).singleFrame);
    EXPECT_EQ(marks.Parameters(CalculateParamsFor_TrimLine).lineStyle, DrawLine_Dotted);
    marks.trimLine = PdTrimLine_SolidLine;
    EXPECT_EQ(marks.Parameters(CalculateParamsFor_TrimLineMargin).lineStyle, DrawLine_Solid);

    const struct {
        int colour;
        wxColour expected;
    } colours[] = {
        {PdTrimLineColor_Cyan, wxColour(0, 255, 255)},    {PdTrimLineColor_Magenta, wxColour(255, 0, 255)},
        {PdTrimLineColor_Yellow, wxColour(255, 255, 0)},  {PdTrimLineColor_Black, wxColour(0, 0, 0)},
        {9, wxColour(0, 255, 255)},
    };
    for (const auto& c : colours) {
        marks.colour = c.colour;
        EXPECT_EQ(marks.Parameters(CalculateParamsFor_TrimLine).colour, c.expected) << c.colour;
    }
}

// A mark length of 0 draws the default corner whatever the type, while the panel's picture of the
// type still shows the type's corner, turned into the bottom-right one.
TEST(CutMarkPreviewTest, ZeroLengthDrawsTheDefaultCornerWhileTheTypePictureShowsTheType)
{
    Marks marks;
    marks.marks = PdCutMarks_Corner;
    marks.type = PdCutMarkType_Type3;
    marks.length = 0;
    EXPECT_EQ(std::wstring(GetCornerImageName(marks.Options())), L"CUTMARKS_IMG_CORNER_DEFAULT_TL");
    const wxImage picture = marks.Compose();
    EXPECT_EQ(PixelAt(picture, 20, 23), TestMarkColour(L"CUTMARKS_IMG_CORNER_DEFAULT_TL"));

    const wxImage& type = PreviewManager::GetCutMarkTypeImage(marks.Record());
    ASSERT_EQ(type.GetSize(), wxSize(sc_testCornerMarkSize, sc_testCornerMarkSize));
    EXPECT_EQ(PixelAt(type, 14, 14), TestMarkSecondColour(L"CUTMARKS_IMG_CORNER_TYPE3_TL"));
    EXPECT_EQ(PixelAt(type, 0, 0), TestMarkColour(L"CUTMARKS_IMG_CORNER_TYPE3_TL"));
    EXPECT_EQ(&PreviewManager::GetCutMarkTypeImage(marks.Record()), &type);  // one picture per type

    const struct {
        int type;
        const wchar_t* name;
    } types[] = {{PdCutMarkType_Type1, L"CUTMARKS_IMG_CORNER_TYPE1_TL"},
                 {PdCutMarkType_Type2, L"CUTMARKS_IMG_CORNER_TYPE2_TL"},
                 {PdCutMarkType_Type3, L"CUTMARKS_IMG_CORNER_TYPE3_TL"},
                 {7, L"CUTMARKS_IMG_CORNER_TYPE1_TL"}};
    for (const auto& t : types) {
        marks.type = t.type;
        marks.length = 30000;
        EXPECT_EQ(std::wstring(GetCornerImageName(marks.Options())), t.name) << t.type;
        marks.length = 0;
        EXPECT_EQ(PixelAt(PreviewManager::GetCutMarkTypeImage(marks.Record()), 14, 14), TestMarkSecondColour(t.name))
            << t.type;
    }
}

// Corner and centre marks of type 3 on a one-up sheet: the four corners, each mirrored into its
// place, the grey frame between them and the centre marks at the middle of the side edges.
TEST(CutMarkPreviewTest, CornerAndCentreMarksOfAOneUpSheet)
{
    Marks marks;
    marks.marks = PdCutMarks_CornerCenter;
    marks.type = PdCutMarkType_Type3;
    const wxImage picture = marks.Compose();
    ASSERT_EQ(picture.GetSize(), sc_testCutMarkPaperSize);
    const wxColour corner = TestMarkColour(L"CUTMARKS_IMG_CORNER_TYPE3_TL");
    const wxColour cornerTip = TestMarkSecondColour(L"CUTMARKS_IMG_CORNER_TYPE3_TL");
    EXPECT_EQ(PixelAt(picture, 20, 23), corner);
    EXPECT_EQ(PixelAt(picture, 19, 22), cornerTip);             // top left as drawn
    EXPECT_EQ(PixelAt(picture, 121 + 14, 22), cornerTip);       // top right, mirrored left to right
    EXPECT_EQ(PixelAt(picture, 19, 183 + 14), cornerTip);       // bottom left, top to bottom
    EXPECT_EQ(PixelAt(picture, 121 + 14, 183 + 14), cornerTip); // bottom right, both ways
    EXPECT_EQ(PixelAt(picture, 60, 37), sc_grey);
    EXPECT_EQ(PixelAt(picture, 34, 100), sc_grey);
    EXPECT_EQ(PixelAt(picture, 121, 100), sc_grey);
    EXPECT_EQ(PixelAt(picture, 60, 183), sc_grey);
    EXPECT_EQ(PixelAt(picture, 60, 38), TestMarkColour(L"CUTMARKS_IMG_PAPER"));
    const wxColour centre = TestMarkColour(L"CUTMARKS_IMG_CENTER");
    EXPECT_EQ(PixelAt(picture, 19, 104), centre);
    EXPECT_EQ(PixelAt(picture, 17, 104), TestMarkColour(L"CUTMARKS_IMG_PAPER"));
    EXPECT_EQ(PixelAt(picture, 123, 104), centre);
    EXPECT_EQ(PixelAt(picture, 61, 101), TestMarkColour(L"CUTMARKS_IMG_1UPCONTENT"));
}

// The corner marks by tile grid: the sheet's four, then each page's; marked per sheet only the
// sheet's, and none for centre marks alone.
TEST(CutMarkPreviewTest, CornerMarksByTileGrid)
{
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nUpCount;
        PdCutMarks_e marks;
        PdCutMarkScope_e scope;
        std::size_t count;
    } cases[] = {
        {PdLayout_None, PdNUpCount_1, PdCutMarks_Corner, PdCutMarkScope_PerPage, 4},
        {PdLayout_2in1, PdNUpCount_1, PdCutMarks_Corner, PdCutMarkScope_PerPage, 8},
        {PdLayout_None, PdNUpCount_6, PdCutMarks_CornerCenter, PdCutMarkScope_PerPage, 8},
        {PdLayout_4Repeat, PdNUpCount_1, PdCutMarks_Corner, PdCutMarkScope_PerPage, 16},
        {PdLayout_8Repeat, PdNUpCount_1, PdCutMarks_Corner, PdCutMarkScope_PerPage, 32},
        {PdLayout_8Repeat, PdNUpCount_1, PdCutMarks_Corner, PdCutMarkScope_PerSheet, 4},
        {PdLayout_8Repeat, PdNUpCount_1, PdCutMarks_Center, PdCutMarkScope_PerPage, 0},
        {PdLayout_None, PdNUpCount_1, PdCutMarks_Off, PdCutMarkScope_PerPage, 0},
    };
    for (const auto& c : cases) {
        Marks marks;
        marks.layout = c.layout;
        marks.nUpCount = c.nUpCount;
        marks.marks = c.marks;
        marks.scope = c.scope;
        EXPECT_EQ(GetCornerCutMarks(marks.Options(), marks.Parameters(CalculateParamsFor_CornerMarks)).size(), c.count)
            << c.layout << " " << c.nUpCount << " " << c.marks << " " << c.scope;
    }

    Marks eightUp;
    eightUp.layout = PdLayout_8Repeat;
    eightUp.marks = PdCutMarks_Corner;
    const MarksAndTrimLineDrawingParameters params = eightUp.Parameters(CalculateParamsFor_CornerMarks);
    const std::vector<CornerCutMark> corners = GetCornerCutMarks(eightUp.Options(), params);
    ASSERT_EQ(corners.size(), 32u);
    const Points_t& p = params.points;
    const int d = params.rowPitch;
    EXPECT_EQ(corners[0].corner, CutMarkCorner_TopLeft);
    EXPECT_EQ(corners[0].at, p[0]);
    EXPECT_EQ(corners[3].at, p[1]);
    EXPECT_EQ(corners[5].corner, CutMarkCorner_TopRight);
    EXPECT_EQ(corners[5].at, wxPoint(p[5].x, p[2].y));
    EXPECT_EQ(corners[8].at, wxPoint(p[4].x, p[4].y + d));
    EXPECT_EQ(corners[10].at, wxPoint(p[4].x, p[4].y + 2 * d));
    EXPECT_EQ(corners[31].corner, CutMarkCorner_BottomRight);
    EXPECT_EQ(corners[31].at, wxPoint(p[5].x, p[5].y + 2 * d));
}

// The trim lines: one frame around a single page, one per page for two, four and eight pages a
// sheet (the eight-up rows at 0, d, 2d - 1 and 3d - 1), none for the other grids or when off.
TEST(CutMarkPreviewTest, TrimLineRectanglesByTileGrid)
{
    Marks marks;
    marks.trimLine = PdTrimLine_SolidLine;
    const auto rectangles = [](const Marks& m, CalculateParamsFor_e purpose = CalculateParamsFor_TrimLine) {
        return GetTrimLineRectangles(m.Options(), m.Parameters(purpose), purpose);
    };
    EXPECT_EQ(rectangles(marks), (std::vector<Rectangle_t>{{wxPoint(34, 37), wxPoint(121, 183)}}));

    marks.layout = PdLayout_2in1;
    EXPECT_EQ(rectangles(marks), (std::vector<Rectangle_t>{{wxPoint(34, 37), wxPoint(121, 83)},
                                                            {wxPoint(34, 137), wxPoint(121, 183)}}));
    marks.layout = PdLayout_4in1Vertical;
    EXPECT_EQ(rectangles(marks), (std::vector<Rectangle_t>{{wxPoint(34, 37), wxPoint(67, 90)},
                                                            {wxPoint(34, 130), wxPoint(67, 183)},
                                                            {wxPoint(87, 37), wxPoint(119, 90)},
                                                            {wxPoint(87, 130), wxPoint(120, 183)}}));
    marks.layout = PdLayout_8Repeat;
    const std::vector<Rectangle_t> eight = rectangles(marks);
    ASSERT_EQ(eight.size(), 8u);
    const int rows[] = {0, 40, 79, 119};
    for (std::size_t row = 0; row < 4; ++row) {
        EXPECT_EQ(eight[2 * row][0], wxPoint(34, 37 + rows[row])) << row;
        EXPECT_EQ(eight[2 * row][1], wxPoint(73, 64 + rows[row])) << row;
        EXPECT_EQ(eight[2 * row + 1][0], wxPoint(81, 37 + rows[row])) << row;
        EXPECT_EQ(eight[2 * row + 1][1], wxPoint(121, 64 + rows[row])) << row;
    }

    marks.layout = PdLayout_None;
    marks.nUpCount = PdNUpCount_9;
    EXPECT_TRUE(rectangles(marks).empty());
    marks.nUpCount = PdNUpCount_1;
    marks.trimLine = PdTrimLine_Off;
    EXPECT_TRUE(rectangles(marks).empty());
    EXPECT_TRUE(rectangles(marks, CalculateParamsFor_TrimLineMargin).empty());
    marks.marks = PdCutMarks_Center;
    EXPECT_TRUE(rectangles(marks, CalculateParamsFor_CornerFrame).empty());
    marks.marks = PdCutMarks_Corner;
    EXPECT_EQ(rectangles(marks, CalculateParamsFor_CornerFrame).size(), 1u);
}

// Centre marks in the middle of the side edges: with no shift at 36 - (5·cw)/4 and W + cw/4 - 36,
// further out for a positive shift and further in for a negative one.
TEST(CutMarkPreviewTest, CentreMarksFollowTheShiftsSign)
{
    const struct {
        int horizontal, vertical;
        bool portrait;
        int left, right;
    } cases[] = {
        {0, 0, true, 36 - (5 * 15) / 4, 155 + 15 / 4 - 36},
        {3, 0, true, 36 - (7 * 15) / 4, 155 + (3 * 15) / 4 - 36},
        {-3, 0, true, 36 - (3 * 15) / 4, 155 + (-15) / 4 - 36},
        {3, 0, false, 36 - (5 * 15) / 4, 155 + 15 / 4 - 36},  // a landscape sheet takes the vertical shift
        {0, -3, false, 36 - (3 * 15) / 4, 155 + (-15) / 4 - 36},
    };
    Marks marks;
    marks.marks = PdCutMarks_Center;
    for (const auto& c : cases) {
        marks.horizontalShift = c.horizontal;
        marks.verticalShift = c.vertical;
        EXPECT_EQ(GetCenterCutMarkPositions(marks.Options(), sc_testCutMarkPaperSize, wxSize(15, 15), c.portrait),
                  (std::vector<wxPoint>{{c.left, 103}, {c.right, 103}}))
            << c.horizontal << " " << c.vertical << " " << c.portrait;
    }
    marks.marks = PdCutMarks_Corner;
    EXPECT_TRUE(GetCenterCutMarkPositions(marks.Options(), sc_testCutMarkPaperSize, wxSize(15, 15), true).empty());
}

// Marks and trim line off give the paper with its content only; the paper stays opaque although
// its picture has no alpha plane and the content pasted on it has one. A landscape sheet's picture
// is turned clockwise and then mirrored left to right: the portrait picture transposed.
TEST(CutMarkPreviewTest, MarksAndTrimLineOffGivePaperAndContentOnly)
{
    Marks marks;
    const wxImage portrait = marks.Compose();
    ASSERT_EQ(portrait.GetSize(), sc_testCutMarkPaperSize);
    const wxColour paper = TestMarkColour(L"CUTMARKS_IMG_PAPER");
    const wxColour content = TestMarkColour(L"CUTMARKS_IMG_1UPCONTENT");
    const wxPoint spot = sc_testCutMarkContentSpot + wxPoint(1, 1);
    EXPECT_EQ(PixelAt(portrait, spot.x, spot.y), content);
    for (const wxPoint& at : {wxPoint(5, 5), wxPoint(20, 23), wxPoint(34, 60), wxPoint(19, 104), wxPoint(150, 215)}) {
        EXPECT_EQ(PixelAt(portrait, at.x, at.y), paper) << at.x << "," << at.y;
        ASSERT_TRUE(portrait.HasAlpha());
        EXPECT_EQ(portrait.GetAlpha(at.x, at.y), 255) << at.x << "," << at.y;
    }

    marks.orientation = PdOrientation_Land;
    const wxImage landscape = marks.Compose();
    ASSERT_EQ(landscape.GetSize(), wxSize(sc_testCutMarkPaperSize.y, sc_testCutMarkPaperSize.x));
    EXPECT_EQ(PixelAt(landscape, spot.y, spot.x), content);
    EXPECT_EQ(PixelAt(landscape, spot.x, spot.y), paper);
}

// The trim line and its margin line in their colour; a broken line leaves gaps.
TEST(CutMarkPreviewTest, TrimLinesAreDrawnInTheirColourAndStyle)
{
    Marks marks;
    marks.trimLine = PdTrimLine_SolidLine;
    marks.colour = PdTrimLineColor_Magenta;
    marks.margin = 10000;
    const wxImage solid = marks.Compose();
    const wxColour magenta(255, 0, 255);
    const wxColour paper = TestMarkColour(L"CUTMARKS_IMG_PAPER");
    EXPECT_EQ(PixelAt(solid, 60, 37), magenta);   // the trim line
    EXPECT_EQ(PixelAt(solid, 60, 30), magenta);   // and 7 further out with its margin
    EXPECT_EQ(PixelAt(solid, 60, 33), paper);
    EXPECT_EQ(PixelAt(solid, 27, 100), magenta);
    EXPECT_EQ(PixelAt(solid, 128, 100), magenta);

    marks.trimLine = PdTrimLine_BrokenLine;
    marks.colour = PdTrimLineColor_Cyan;
    marks.margin = 0;
    const wxImage broken = marks.Compose();
    int drawn = 0;
    int gaps = 0;
    for (int x = 40; x < 48; ++x)
        (PixelAt(broken, x, 37) == wxColour(0, 255, 255) ? drawn : gaps) += 1;
    EXPECT_EQ(drawn, 4);
    EXPECT_EQ(gaps, 4);

    // An eight-up sheet's rows of trim lines: at 0, d, 2d - 1 and 3d - 1 (d = 40) below the first.
    Marks eightUp;
    eightUp.layout = PdLayout_8Repeat;
    eightUp.orientation = PdOrientation_Land;  // turned by the layout into a portrait sheet
    eightUp.trimLine = PdTrimLine_SolidLine;
    const wxImage rows = eightUp.Compose();
    ASSERT_EQ(rows.GetSize(), sc_testCutMarkPaperSize);
    for (const int y : {37, 77, 116, 156, 64, 104, 143, 183})
        EXPECT_EQ(PixelAt(rows, 50, y), wxColour(0, 0, 0)) << y;
    for (const int y : {117, 157, 36})
        EXPECT_EQ(PixelAt(rows, 50, y), paper) << y;
    EXPECT_EQ(PixelAt(rows, 61, 101), TestMarkColour(L"CUTMARKS_IMG_8UPCONTENT"));
}
