#include "ui/previews/print_preview.h"

#include "core/defaults/core_defaults.h"
#include "core/paper/final_page_size.h"
#include "ui/previews/preview_composition.h"
#include "ui/previews/preview_manager.h"
#include "ui/previews/tests/preview_test_images.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

PdCoreData Record(const PrintPreviewLayout& settings, bool duplex = false)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtLayout>().Set(settings.layout);
    record.Member<DtNUpCount>().Set(settings.nUpCount);
    record.Member<DtOrientation>().Set(settings.orientation);
    record.Member<DtBinding>().Set(settings.binding);
    record.Member<DtDuplex>().Set(duplex ? PdDuplex_True : PdDuplex_False);
    record.Member<DtPunch>().Set(settings.punch);
    record.Member<DtStaple>().Set(settings.staple);
    record.Member<DtStitch>().Set(settings.stitch);
    return record;
}

// The caches live as long as the process: a picture that must be composed asks for a snapshot no
// test asked for before (the custom page height only keys the page preview).
PdCoreData Fresh(PdCoreData record)
{
    static unsigned int s_mark = 0;
    record.Member<DtCustomPageSizeHeight>().SetVal(1000000 + ++s_mark);
    return record;
}

// A blank sheet of the test set's size with alpha, as the preview's sheets have it.
wxImage WhiteSheet(bool landscape)
{
    const wxSize size = TestPrintPreviewSize(landscape ? L"PRINTPREVIEW_IMG_LANDSCAPE" : L"PRINTPREVIEW_IMG_PORTRAIT");
    return SolidImage(size.x, size.y, *wxWHITE, 255);
}

// Colour channels may differ by the resampling's rounding.
bool Near(const wxColour& actual, const wxColour& expected, int tolerance = 3)
{
    return std::abs(actual.Red() - expected.Red()) <= tolerance &&
           std::abs(actual.Green() - expected.Green()) <= tolerance &&
           std::abs(actual.Blue() - expected.Blue()) <= tolerance;
}

std::string Name(const wchar_t* name)
{
    return name ? wxString(name).ToStdString() : "(none)";
}

wxString Tile(const char* part)
{
    return wxString("PRINTPREVIEW_IMG_CONTENT_") + part;
}

// Whether a picture composed again is the one composed before: the same size, and the same colour
// and alpha values pixel for pixel.
::testing::AssertionResult SamePicture(const wxImage& again, const wxImage& first)
{
    if (!first.IsOk() || again.GetSize() != first.GetSize())
        return ::testing::AssertionFailure() << "not the same size";
    const std::size_t pixels = static_cast<std::size_t>(first.GetWidth()) * first.GetHeight();
    if (std::memcmp(again.GetData(), first.GetData(), pixels * 3) != 0)
        return ::testing::AssertionFailure() << "the colours differ";
    if (again.HasAlpha() != first.HasAlpha())
        return ::testing::AssertionFailure() << "only one has alpha";
    if (first.HasAlpha() && std::memcmp(again.GetAlpha(), first.GetAlpha(), pixels) != 0)
        return ::testing::AssertionFailure() << "the alpha values differ";
    return ::testing::AssertionSuccess();
}

// A page preview's record of a test: its layout, pages per sheet, orientation and 2-sidedness.
struct SheetCase {
    PdLayout_e layout;
    PdNUpCount_e nUp;
    PdOrientation_e orientation;
    bool duplex;
};

}  // namespace

TEST(PrintPreviewContent, EachLayoutTakesItsTileAndGrid)
{
    const struct {
        const char* what;
        PrintPreviewLayout settings;
        const char* tile;  // after "PRINTPREVIEW_IMG_CONTENT_"
        std::size_t cells;
        bool rowsFirst, firstTurned, secondTurned, booklet;
    } cases[] = {
        {"one page, portrait", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port), "1_1_P", 1, true, false, false, false},
        {"one page, landscape", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Land), "1_1_L", 1, false, false, false, false},
        {"2 on a landscape sheet", TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port), "1_2_P", 2, false, false, false, false},
        {"2 reverse on a portrait sheet", TestLayout(PdLayout_None, PdNUpCount_2Reverse, PdOrientation_Land), "1_2_L", 2, true, false, false, false},
        {"4", TestLayout(PdLayout_None, PdNUpCount_4, PdOrientation_Port), "1_4_P", 4, true, false, false, false},
        {"6 on a landscape sheet", TestLayout(PdLayout_None, PdNUpCount_6, PdOrientation_Port), "1_8_P", 6, false, false, false, false},
        {"8 reverse on a portrait sheet", TestLayout(PdLayout_None, PdNUpCount_8Reverse, PdOrientation_Land), "1_8_L", 8, true, false, false, false},
        {"9, landscape", TestLayout(PdLayout_None, PdNUpCount_9, PdOrientation_Land), "1_8_L", 9, false, false, false, false},
        {"16", TestLayout(PdLayout_None, PdNUpCount_16, PdOrientation_Port), "1_16_P", 16, true, false, false, false},
        {"2 in 1", TestLayout(PdLayout_2in1, PdNUpCount_1, PdOrientation_Port), "1_2_P", 2, false, false, false, false},
        {"adhesive binding", TestLayout(PdLayout_AdhBinding, PdNUpCount_4, PdOrientation_Port), "1_2_P", 2, false, false, false, false},
        {"cut in two", TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land), "1_2_L", 2, true, false, false, false},
        {"4 in 1 vertical", TestLayout(PdLayout_4in1Vertical, PdNUpCount_1, PdOrientation_Port), "1_4_P", 4, true, false, false, false},
        {"4 repeat", TestLayout(PdLayout_4Repeat, PdNUpCount_1, PdOrientation_Land), "1_4_L", 4, false, false, false, false},
        {"8 repeat", TestLayout(PdLayout_8Repeat, PdNUpCount_1, PdOrientation_Port), "1_8_P", 8, false, false, false, false},
        {"repeat reverse left", TestLayout(PdLayout_2RepeatReverseLeft, PdNUpCount_1, PdOrientation_Port), "1_2_P", 2, false, true, false, false},
        {"repeat reverse top", TestLayout(PdLayout_2RepeatReverseTop, PdNUpCount_1, PdOrientation_Port), "1_2_P", 2, false, true, false, false},
        {"repeat reverse right", TestLayout(PdLayout_2RepeatReverseRight, PdNUpCount_1, PdOrientation_Port), "1_2_P", 2, false, false, true, false},
        {"repeat reverse bottom", TestLayout(PdLayout_2RepeatReverseBottom, PdNUpCount_1, PdOrientation_Land), "1_2_L", 2, true, false, true, false},
        {"booklet of single pages", TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port), "1_2_P", 2, false, false, false, false},
        // A booklet's halves: rows first on a landscape sheet. Two, six or eight pages a side turn
        // the booklet's sheet once more.
        {"booklet, 2, portrait sheet", TestLayout(PdLayout_Booklet, PdNUpCount_2, PdOrientation_Port), "1_4_P", 2, false, false, false, true},
        {"booklet, 4", TestLayout(PdLayout_Booklet, PdNUpCount_4, PdOrientation_Port), "1_8_P", 4, true, false, false, true},
        {"booklet, 6, landscape sheet", TestLayout(PdLayout_Booklet, PdNUpCount_6, PdOrientation_Land), "1_8_BOOKLET_L", 6, true, false, false, true},
        {"booklet, 8, portrait sheet", TestLayout(PdLayout_Booklet, PdNUpCount_8Reverse, PdOrientation_Port), "1_16_P", 8, false, false, false, true},
        {"booklet, 9", TestLayout(PdLayout_Booklet, PdNUpCount_9, PdOrientation_Port), "1_8_BOOKLET_P", 9, true, false, false, true},
        {"booklet, 16, portrait sheet", TestLayout(PdLayout_Booklet, PdNUpCount_16Reverse, PdOrientation_Land), "1_16_BOOKLET_L", 16, false, false, false, true},
    };
    for (const auto& c : cases) {
        const PrintPreviewContent content = GetPrintPreviewContent(c.settings);
        EXPECT_EQ(Name(content.tiles.tile), Tile(c.tile).ToStdString()) << c.what;
        EXPECT_EQ(content.tiles.cells, c.cells) << c.what;
        EXPECT_EQ(content.tiles.rowsFirst, c.rowsFirst) << c.what;
        EXPECT_EQ(content.tiles.turned[0], c.firstTurned) << c.what;
        EXPECT_EQ(content.tiles.turned[1], c.secondTurned) << c.what;
        EXPECT_EQ(content.booklet, c.booklet) << c.what;
    }
    // A layout or count from outside has no content.
    EXPECT_EQ(GetPrintPreviewContent(TestLayout(static_cast<PdLayout_e>(200), PdNUpCount_1, PdOrientation_Port)).tiles.tile,
              nullptr);
    EXPECT_EQ(GetPrintPreviewContent(TestLayout(PdLayout_None, static_cast<PdNUpCount_e>(40), PdOrientation_Port)).tiles.tile,
              nullptr);
}

TEST(PrintPreviewContent, EveryLayoutAndCountHasATileOfThePreviewSet)
{
    for (int layout = PdLayout_None; layout <= PdLayout_CutInTwo; ++layout) {
        for (int nUp = PdNUpCount_1; nUp <= PdNUpCount_16Reverse; ++nUp) {
            for (const PdOrientation_e orientation : {PdOrientation_Port, PdOrientation_Land}) {
                const PrintPreviewContent content = GetPrintPreviewContent(
                    TestLayout(static_cast<PdLayout_e>(layout), static_cast<PdNUpCount_e>(nUp), orientation));
                ASSERT_NE(content.tiles.tile, nullptr) << layout << "/" << nUp;
                EXPECT_NE(TestPrintPreviewSize(content.tiles.tile), wxSize()) << Name(content.tiles.tile);
            }
        }
    }
}

// The tiles are sampled near their corners, their upper half in one colour and their lower half in
// another; a turned tile shows its lower colour on top.
TEST(PrintPreviewContent, TilesLandCentredInTheirCells)
{
    {
        // Portrait sheet 200 × 280, area (9, 9, 182, 262): the 160 × 240 tile at (20, 20).
        wxImage sheet = WhiteSheet(false);
        DrawPrintPreviewContent(sheet, TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port));
        EXPECT_EQ(PixelAt(sheet, 21, 21), TestPrintPreviewUpper(Tile("1_1_P")));
        EXPECT_EQ(PixelAt(sheet, 178, 258), TestPrintPreviewLower(Tile("1_1_P")));
        EXPECT_EQ(PixelAt(sheet, 19, 21), *wxWHITE);
    }
    {
        // Six pages on a landscape sheet 280 × 200: the band x 41 to 237; 2 rows of 3 cells 65 × 91;
        // the 56 × 80 tiles at (45, 14) ... (175, 105).
        wxImage sheet = WhiteSheet(true);
        DrawPrintPreviewContent(sheet, TestLayout(PdLayout_None, PdNUpCount_6, PdOrientation_Port));
        EXPECT_EQ(PixelAt(sheet, 46, 15), TestPrintPreviewUpper(Tile("1_8_P")));
        EXPECT_EQ(PixelAt(sheet, 229, 183), TestPrintPreviewLower(Tile("1_8_P")));
        EXPECT_EQ(PixelAt(sheet, 44, 15), *wxWHITE);
        EXPECT_EQ(PixelAt(sheet, 240, 50), *wxWHITE);
    }
    for (const auto& [layout, firstTurned] :
         {std::pair(PdLayout_2RepeatReverseLeft, true), std::pair(PdLayout_2RepeatReverseRight, false)}) {
        // Cells (9, 9, 131, 182) and (140, 9, 131, 182); the 110 × 160 tiles at (19, 20) and (150, 20).
        wxImage sheet = WhiteSheet(true);
        DrawPrintPreviewContent(sheet, TestLayout(layout, PdNUpCount_1, PdOrientation_Port));
        const wxColour upper = TestPrintPreviewUpper(Tile("1_2_P"));
        const wxColour lower = TestPrintPreviewLower(Tile("1_2_P"));
        EXPECT_EQ(PixelAt(sheet, 20, 21), firstTurned ? lower : upper) << layout;
        EXPECT_EQ(PixelAt(sheet, 20, 178), firstTurned ? upper : lower) << layout;
        EXPECT_EQ(PixelAt(sheet, 151, 21), firstTurned ? upper : lower) << layout;
    }
    {
        // Booklet of four pages a side on a landscape sheet: a 140 × 200 half with its area
        // (9, 9, 122, 182) in 2 × 2 cells of 61 × 91 (the 56 × 80 tiles at (11, 14) of the half),
        // centred in the cells (9, 9, 131, 182) and (140, 9, 131, 182): the halves at (5, 0) and
        // (136, 0).
        wxImage sheet = WhiteSheet(true);
        DrawPrintPreviewContent(sheet, TestLayout(PdLayout_Booklet, PdNUpCount_4, PdOrientation_Port));
        const wxColour upper = TestPrintPreviewUpper(Tile("1_8_P"));
        EXPECT_EQ(PixelAt(sheet, 17, 15), upper);
        EXPECT_EQ(PixelAt(sheet, 148, 15), upper);
        EXPECT_EQ(PixelAt(sheet, 5 + 72 + 1, 15), upper);       // the half's second cell
        EXPECT_EQ(PixelAt(sheet, 5 + 69, 15), *wxWHITE);        // between the half's tiles
        EXPECT_EQ(PixelAt(sheet, 5 + 11 + 55, 14 + 79), TestPrintPreviewLower(Tile("1_8_P")));
        EXPECT_EQ(PixelAt(sheet, 5 + 11 + 55, 14 + 91 + 1), TestPrintPreviewUpper(Tile("1_8_P")));
        EXPECT_EQ(PixelAt(sheet, 3, 100), *wxWHITE);  // the half's transparent margin
    }
    {
        // Booklet of six pages a side on a landscape sheet: the 140 × 200 half's band is y 31 to 167,
        // in 3 rows of 2 cells 61 × 45; the 50 × 36 tiles at (14, 35) of the half, (19, 35) of the
        // sheet.
        wxImage sheet = WhiteSheet(true);
        DrawPrintPreviewContent(sheet, TestLayout(PdLayout_Booklet, PdNUpCount_6, PdOrientation_Land));
        const wxString tile = Tile("1_8_BOOKLET_L");
        EXPECT_EQ(PixelAt(sheet, 20, 34), *wxWHITE);
        EXPECT_EQ(PixelAt(sheet, 20, 36), TestPrintPreviewUpper(tile));
        EXPECT_EQ(PixelAt(sheet, 19 + 49, 35 + 2 * 45 + 35), TestPrintPreviewLower(tile));
        EXPECT_EQ(PixelAt(sheet, 136 + 19, 36), TestPrintPreviewUpper(tile));
    }
}

TEST(PrintPreviewMarks, EachFinishingChoiceTakesItsMarkByBindingAndSheet)
{
    struct Mark {
        const char* image;  // after "PRINTPREVIEW_IMG_"
        int alignment;
        bool layoutArea, scaled;
    };
    auto punch = [](PdPunch_e value, PdBinding_e binding, PdOrientation_e orientation = PdOrientation_Port) {
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_1, orientation, binding);
        settings.punch = value;
        return settings;
    };
    auto staple = [](PdStaple_e value, PdBinding_e binding, PdOrientation_e orientation = PdOrientation_Port) {
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_1, orientation, binding);
        settings.staple = value;
        return settings;
    };
    auto stitch = [](PdStitch_e value, PdOrientation_e orientation, PdBinding_e binding = PdBinding_Left) {
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_1, orientation, binding);
        settings.stitch = value;
        return settings;
    };
    const struct {
        const char* what;
        PrintPreviewLayout settings;
        std::vector<Mark> marks;
    } cases[] = {
        {"2 holes, top", punch(PdPunch_2Holes, PdBinding_Top), {{"P2L_T", 1, false, true}}},
        {"3 holes, top", punch(PdPunch_3Holes, PdBinding_Top, PdOrientation_Land), {{"P3L_T", 1, false, true}}},
        {"4 holes, left", punch(PdPunch_4Holes, PdBinding_Left), {{"P4P_LR", 16, false, true}}},
        {"3 holes, right", punch(PdPunch_3Holes, PdBinding_Right, PdOrientation_Land), {{"P3P_LR", 18, false, true}}},
        {"comb, top, landscape sheet", punch(PdPunch_GBCStreampunch, PdBinding_Top, PdOrientation_Land),
         {{"P10L_T", 1, false, false}}},
        {"comb, top, portrait sheet", punch(PdPunch_GBCStreampunch, PdBinding_Top), {{"P10P_T", 1, false, false}}},
        {"comb, right, landscape sheet", punch(PdPunch_GBCStreampunch, PdBinding_Right, PdOrientation_Land),
         {{"P10L_LR", 18, false, false}}},
        {"double comb, left", punch(PdPunch_GBCDoubleStreampunch, PdBinding_Left),
         {{"P10P_LR", 16, false, false}, {"P10P_LR", 17, false, false}}},
        {"2 wide, top", staple(PdStaple_2StaplesWide, PdBinding_Top), {{"S2L_T_WIDE", 1, false, true}}},
        {"2 normal, left", staple(PdStaple_2StaplesNormal, PdBinding_Left), {{"S2P_LR_NORMAL", 16, false, true}}},
        {"2 narrow, right", staple(PdStaple_2StaplesNarrow, PdBinding_Right, PdOrientation_Land),
         {{"S2P_LR_NARROW", 18, false, true}}},
        {"1 left, left", staple(PdStaple_1StapleLeft, PdBinding_Left), {{"S1P_L", 0, false, true}}},
        {"1, right", staple(PdStaple_1Staple, PdBinding_Right), {{"S1P_R", 2, false, true}}},
        {"1 left, right", staple(PdStaple_1StapleLeft, PdBinding_Right, PdOrientation_Land), {{"S1L_R", 2, false, true}}},
        {"1 right, top", staple(PdStaple_1StapleRight, PdBinding_Top, PdOrientation_Land), {{"S1L_R", 2, false, true}}},
        {"1 left, top", staple(PdStaple_1StapleLeft, PdBinding_Top), {{"S1P_L", 0, false, true}}},
        {"1, top: left image, right corner", staple(PdStaple_1Staple, PdBinding_Top), {{"S1P_L", 2, false, true}}},
        {"2 stitches, landscape sheet", stitch(PdStitch_2Positions, PdOrientation_Land),
         {{"S2P_LR_NORMAL", 17, true, true}}},
        {"2 stitches, portrait sheet, top", stitch(PdStitch_2Positions, PdOrientation_Port, PdBinding_Top),
         {{"S2L_T_NORMAL", 17, true, true}}},
        {"4 stitches, landscape sheet", stitch(PdStitch_4Positions, PdOrientation_Land), {{"S4P_LR", 17, true, true}}},
        {"4 stitches, portrait sheet", stitch(PdStitch_4Positions, PdOrientation_Port, PdBinding_Right),
         {{"S4L_T", 17, true, true}}},
        {"none", TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port), {}},
    };
    for (const auto& c : cases) {
        const std::vector<PrintPreviewMark> marks = GetFinishingMarks(c.settings);
        ASSERT_EQ(marks.size(), c.marks.size()) << c.what;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(Name(marks[i].image), std::string("PRINTPREVIEW_IMG_") + c.marks[i].image) << c.what;
            EXPECT_EQ(marks[i].alignment, c.marks[i].alignment) << c.what;
            EXPECT_EQ(marks[i].layoutArea, c.marks[i].layoutArea) << c.what;
            EXPECT_EQ(marks[i].scaled, c.marks[i].scaled) << c.what;
        }
    }

    // Punch, staple and stitch together, in that order.
    PrintPreviewLayout all = TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Right);
    all.punch = PdPunch_2Holes;
    all.staple = PdStaple_2StaplesNormal;
    all.stitch = PdStitch_4Positions;
    const std::vector<PrintPreviewMark> marks = GetFinishingMarks(all);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(Name(marks[0].image), "PRINTPREVIEW_IMG_P2P_LR");
    EXPECT_EQ(Name(marks[1].image), "PRINTPREVIEW_IMG_S2P_LR_NORMAL");
    EXPECT_EQ(Name(marks[2].image), "PRINTPREVIEW_IMG_S4P_LR");
}

TEST(PrintPreviewMarks, TheFactorFitsTheMarksToTheFinalPageAlongTheBindingEdge)
{
    const struct {
        const char* what;
        std::uint32_t width, height;
        bool landscapeSheet;
        PdBinding_e binding;
        double factor;
    } cases[] = {
        {"A3, portrait sheet, left: the long edges, raised to the lower limit", 297000, 420000, false, PdBinding_Left,
         0.7443229275647869},
        {"the same lying", 420000, 297000, false, PdBinding_Left, 0.7443229275647869},
        {"B4, portrait sheet, right: the long edges", 257000, 364000, false, PdBinding_Right, 297000.0 / 364000},
        {"B4, portrait sheet, top: the short edges", 257000, 364000, false, PdBinding_Top, 210000.0 / 257000},
        {"B4, landscape sheet, left: the short edges", 364000, 257000, true, PdBinding_Left, 210000.0 / 257000},
        {"B4, landscape sheet, top: the long edges", 364000, 257000, true, PdBinding_Top, 297000.0 / 364000},
        {"A5, landscape sheet, left: cut to the upper limit", 148000, 210000, true, PdBinding_Left, 1.1785113019775793},
        {"A4", 210000, 297000, false, PdBinding_Left, 1.0},
        {"no width", 0, 297000, false, PdBinding_Left, 1.0},
        {"no height", 210000, 0, true, PdBinding_Top, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(GetFinishOptionFactor(c.width, c.height, c.landscapeSheet, c.binding), c.factor) << c.what;
}

TEST(PrintPreviewMarks, AMarkScalesToTheRecordsFinalPageKeepingAtMostItsThickness)
{
    PdCoreData a3 = Record(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left));
    a3.Member<DtPageSize>().Set(PdPageSize_A3);
    ASSERT_EQ(PdGetFinalPageSize(a3).height, 420000u);
    PdCoreData a5 = Record(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Land, PdBinding_Left));
    a5.Member<DtPageSize>().Set(PdPageSize_A5);
    ASSERT_EQ(std::min(PdGetFinalPageSize(a5).width, PdGetFinalPageSize(a5).height), 148000u);

    const struct {
        const char* what;
        const PdCoreData& record;
        wxSize mark, scaled;
    } cases[] = {
        // 0.7443 rather than 0.7071 (which would give 70 pixels); a shrinking mark thins too.
        {"A3: a strip shrinks", a3, {100, 20}, {74, 14}},
        {"A3: a bar shrinks", a3, {20, 100}, {14, 74}},
        // 1.1785: the length grows, the thickness stays.
        {"A5: a strip grows along", a5, {100, 20}, {117, 20}},
        {"A5: a bar grows along", a5, {20, 100}, {20, 117}},
    };
    for (const auto& c : cases) {
        const wxImage mark = SolidImage(c.mark.x, c.mark.y, *wxBLUE, 255);
        const wxImage scaled = ScaleFinishOption(mark, c.record);
        ASSERT_TRUE(scaled.IsOk()) << c.what;
        EXPECT_EQ(scaled.GetSize(), c.scaled) << c.what;
        EXPECT_TRUE(Near(PixelAt(scaled, c.scaled.x / 2, c.scaled.y / 2), *wxBLUE)) << c.what;
    }

    // The grown bar is cut from the middle of its scaled width (23 wide, cut at x 1).
    wxImage bar = SolidImage(20, 100, *wxBLUE, 255);
    bar.SetRGB(wxRect(0, 0, 1, 100), 255, 0, 0);
    const wxImage grown = ScaleFinishOption(bar, a5);
    EXPECT_GT(PixelAt(grown, 0, 50).Red(), 0);
    EXPECT_LT(PixelAt(grown, 0, 50).Red(), 255);

    // A final page without a size leaves the mark as it is.
    PdCoreData empty = a3;
    empty.Member<DtPageSize>().SetVal(sc_customPageSize);
    empty.Member<DtCustomPageSizeWidth>().SetVal(0);
    ASSERT_EQ(PdGetFinalPageSize(empty).width, 0u);
    const wxImage mark = SolidImage(30, 10, *wxBLUE, 255);
    EXPECT_TRUE(ScaleFinishOption(mark, empty).IsSameAs(mark));
}

// The marks in the sheets: at the binding edge of the page's area, the centred ones in the
// middle of the layout's area.
TEST(PrintPreviewMarks, MarksLandInThePrintableArea)
{
    {
        // Portrait A4 sheet 200 × 280, area (9, 9, 182, 262), bound left: the 10 × 100 punch strip at
        // (9, 90), scaled by 1.
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left);
        settings.punch = PdPunch_2Holes;
        const std::array<wxImage, 3> sheets = DrawPrintPreviewSheets(Record(settings));
        for (const wxImage& sheet : sheets) {
            EXPECT_TRUE(Near(PixelAt(sheet, 13, 95), TestPrintPreviewUpper(L"PRINTPREVIEW_IMG_P2P_LR")));
            EXPECT_TRUE(Near(PixelAt(sheet, 13, 185), TestPrintPreviewLower(L"PRINTPREVIEW_IMG_P2P_LR")));
            EXPECT_EQ(PixelAt(sheet, 13, 85), TestPrintPreviewUpper(L"PRINTPREVIEW_IMG_PORTRAIT"));
        }
    }
    {
        // Six pages a side narrow the layout's area, not the page's: the punch stays at the edge.
        // On the portrait sheet the band starts at y 41; the strip bound on top stays at y 9.
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_6, PdOrientation_Land, PdBinding_Top);
        settings.punch = PdPunch_3Holes;
        const PdCoreData record = Record(settings);
        const wxSize size = ScaleFinishOption(GetPrintPreviewImage(L"PRINTPREVIEW_IMG_P3L_T"), record).GetSize();
        const wxImage sheet = DrawPrintPreviewSheets(record)[0];
        EXPECT_TRUE(Near(PixelAt(sheet, 9 + (182 - size.x) / 2 + 3, 9 + 2), TestPrintPreviewUpper(L"PRINTPREVIEW_IMG_P3L_T")));
    }
    {
        // The double comb strip (8 × 200, unscaled) at (9, 40) and again centred at (96, 40).
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Left);
        settings.punch = PdPunch_GBCDoubleStreampunch;
        const wxImage sheet = DrawPrintPreviewSheets(Record(settings))[1];
        const wxColour strip = TestPrintPreviewUpper(L"PRINTPREVIEW_IMG_P10P_LR");
        EXPECT_EQ(PixelAt(sheet, 9, 41), strip);
        EXPECT_EQ(PixelAt(sheet, 16, 41), strip);
        EXPECT_EQ(PixelAt(sheet, 96, 60), strip);
        EXPECT_EQ(PixelAt(sheet, 103, 60), strip);
        EXPECT_EQ(PixelAt(sheet, 95, 60), TestPrintPreviewUpper(Tile("1_1_P")));
    }
    {
        // One staple, bound on top of a landscape sheet 280 × 200 (area (9, 9, 262, 182)): the right
        // one (14 × 14) in the top right corner.
        PrintPreviewLayout settings = TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Land, PdBinding_Top);
        settings.staple = PdStaple_1StapleRight;
        const wxImage sheet = DrawPrintPreviewSheets(Record(settings))[0];
        EXPECT_TRUE(Near(PixelAt(sheet, 266, 20), TestPrintPreviewLower(L"PRINTPREVIEW_IMG_S1L_R")));
        EXPECT_EQ(PixelAt(sheet, 256, 20), TestPrintPreviewUpper(Tile("1_1_L")));
    }
    {
        // Four stitches in the middle of a booklet's landscape sheet, scaled for its final page.
        PrintPreviewLayout settings = TestLayout(PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Left);
        settings.stitch = PdStitch_4Positions;
        const PdCoreData record = Record(settings);
        const wxSize size = ScaleFinishOption(GetPrintPreviewImage(L"PRINTPREVIEW_IMG_S4P_LR"), record).GetSize();
        const wxPoint at(9 + (262 - size.x) / 2, 9 + (182 - size.y) / 2);
        const wxImage sheet = DrawPrintPreviewSheets(record)[2];
        EXPECT_TRUE(Near(PixelAt(sheet, at.x + size.x / 2, at.y + 3), TestPrintPreviewUpper(L"PRINTPREVIEW_IMG_S4P_LR")));
        EXPECT_TRUE(Near(PixelAt(sheet, at.x + size.x / 2, at.y + size.y - 3),
                         TestPrintPreviewLower(L"PRINTPREVIEW_IMG_S4P_LR")));
        EXPECT_NE(PixelAt(sheet, at.x - 1, at.y + 3), PixelAt(sheet, at.x + 1, at.y + 3));
    }
}

TEST(PrintPreviewCutInTwo, ScissorsTurnAndSitByTheSheetAndTheBinding)
{
    const struct {
        PrintPreviewLayout settings;
        ScissorsTurn_e turn;
        PR_Alignment alignment;
    } cases[] = {
        {TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Top), ScissorsTurn_e::Half, PR_TopCenter},
        {TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Left), ScissorsTurn_e::AsStored, PR_BottomCenter},
        {TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Right), ScissorsTurn_e::AsStored, PR_BottomCenter},
        {TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land, PdBinding_Top), ScissorsTurn_e::Clockwise, PR_CenterLeft},
        {TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land, PdBinding_Left), ScissorsTurn_e::Clockwise, PR_CenterLeft},
        {TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land, PdBinding_Right), ScissorsTurn_e::CounterClockwise,
         PR_CenterRight},
    };
    for (const auto& c : cases) {
        const PrintPreviewScissors scissors = GetCutInTwoScissors(c.settings);
        EXPECT_EQ(scissors.turn, c.turn) << c.settings.orientation << " " << c.settings.binding;
        EXPECT_EQ(scissors.alignment, c.alignment) << c.settings.orientation << " " << c.settings.binding;
    }
    const wxRect area(9, 9, 262, 182);
    EXPECT_EQ(GetCutInTwoLine(area, true)[0], wxPoint(140, 9));
    EXPECT_EQ(GetCutInTwoLine(area, true)[1], wxPoint(140, 190));
    EXPECT_EQ(GetCutInTwoLine(area, false)[0], wxPoint(9, 100));
    EXPECT_EQ(GetCutInTwoLine(area, false)[1], wxPoint(270, 100));
}

TEST(PrintPreviewCutInTwo, EverySheetShowsTheDashedLineAndTheScissors)
{
    const wxColour black(0, 0, 0);
    const wchar_t* const scissors = L"PRINTPREVIEW_IMG_SCISSORS";
    {
        // Landscape sheet 280 × 200: the line at x 140, dashes from y 12; the 16 × 12 scissors as
        // stored at the bottom centre (132, 179).
        const std::array<wxImage, 3> sheets =
            DrawPrintPreviewSheets(Record(TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Port, PdBinding_Left)));
        for (const wxImage& sheet : sheets) {
            EXPECT_NE(PixelAt(sheet, 140, 11), black);
            EXPECT_EQ(PixelAt(sheet, 140, 12), black);
            EXPECT_EQ(PixelAt(sheet, 140, 17), black);
            EXPECT_NE(PixelAt(sheet, 140, 18), black);
            EXPECT_EQ(PixelAt(sheet, 140, 24), black);
            EXPECT_EQ(PixelAt(sheet, 133, 180), TestPrintPreviewUpper(scissors));
            EXPECT_EQ(PixelAt(sheet, 146, 189), TestPrintPreviewLower(scissors));
            EXPECT_NE(PixelAt(sheet, 131, 189), TestPrintPreviewLower(scissors));
        }
    }
    {
        // Portrait sheet 200 × 280 bound right: the line at y 140; the scissors turned counter-clockwise
        // (12 × 16, their top on the left) at the right (179, 132).
        const wxImage sheet =
            DrawPrintPreviewSheets(Record(TestLayout(PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land, PdBinding_Right)))[0];
        EXPECT_EQ(PixelAt(sheet, 12, 140), black);
        EXPECT_NE(PixelAt(sheet, 18, 140), black);
        EXPECT_EQ(PixelAt(sheet, 180, 133), TestPrintPreviewUpper(scissors));
        EXPECT_EQ(PixelAt(sheet, 189, 146), TestPrintPreviewLower(scissors));
    }
}

TEST(PrintPreview, TheThreeSheetsLieStackedOnTheBackground)
{
    const std::array<wxPoint, 3> places = GetPrintPreviewStack(wxSize(340, 260), wxSize(280, 200));
    EXPECT_EQ(places[0], wxPoint(0, 60));
    EXPECT_EQ(places[1], wxPoint(30, 30));
    EXPECT_EQ(places[2], wxPoint(60, 0));

    // Two pages a side on a landscape sheet (280 × 200) over the 340 × 260 background, at its own
    // size and so unscaled.
    const PdCoreData record = Fresh(Record(TestLayout(PdLayout_None, PdNUpCount_2, PdOrientation_Port)));
    const wxImage picture = PreviewManager::GetPrintPreview(record, wxSize(340, 260));
    ASSERT_EQ(picture.GetSize(), wxSize(340, 260));
    const wchar_t* const sheet = L"PRINTPREVIEW_IMG_LANDSCAPE";
    const wchar_t* const background = L"PRINTPREVIEW_IMG_TARGETLANDSCAPE";
    EXPECT_EQ(PixelAt(picture, 2, 2), TestPrintPreviewUpper(background));
    EXPECT_EQ(PixelAt(picture, 339, 259), TestPrintPreviewLower(background));
    EXPECT_EQ(PixelAt(picture, 339, 1), TestPrintPreviewUpper(sheet));   // sheet 3's top right
    EXPECT_EQ(PixelAt(picture, 70, 10), TestDigitTop(5));                // sheet 3's first number
    EXPECT_EQ(PixelAt(picture, 305, 100), TestPrintPreviewUpper(sheet)); // sheet 2 over sheet 3's tile
    EXPECT_EQ(PixelAt(picture, 66, 147), TestDigitTop(1));               // sheet 1's first number, centred
    EXPECT_EQ(PixelAt(picture, 279, 259), TestPrintPreviewLower(sheet)); // sheet 1's bottom right

    // Smaller windows get the picture scaled, from a composition of the same snapshot.
    EXPECT_EQ(PreviewManager::GetPrintPreview(record, wxSize(170, 200)).GetSize(), wxSize(170, 130));
}

// The images a composition decodes are dropped when the application next handles its pending
// events, not before: a second composition in the same turn finds them; one after the drop decodes
// them anew and is the same picture, pixel for pixel.
TEST(PrintPreview, TheDecodedImagesLastUntilThePendingEventsAndComposeTheSameAgain)
{
    wxAppConsole* const app = wxAppConsole::GetInstance();
    ASSERT_NE(app, nullptr);
    app->ProcessPendingEvents();
    ASSERT_EQ(GetLoadedPrintPreviewImageCount(), 0u);
    const SheetCase cases[] = {
        {PdLayout_None, PdNUpCount_1, PdOrientation_Port, true},
        {PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, true},
        {PdLayout_CutInTwo, PdNUpCount_1, PdOrientation_Land, false},
    };
    for (const auto& c : cases) {
        const PdCoreData record = Fresh(Record(TestLayout(c.layout, c.nUp, c.orientation), c.duplex));
        const wxImage first = ComposePrintPreview(PrintOptions(record), record);
        const std::size_t loaded = GetLoadedPrintPreviewImageCount();
        EXPECT_GE(loaded, 2u) << c.layout << ": a sheet and its content at least";
        EXPECT_TRUE(ComposePrintPreview(PrintOptions(record), record).IsOk());
        EXPECT_EQ(GetLoadedPrintPreviewImageCount(), loaded) << c.layout << ": nothing decoded twice";
        app->ProcessPendingEvents();
        EXPECT_EQ(GetLoadedPrintPreviewImageCount(), 0u) << c.layout;
        const wxImage again = ComposePrintPreview(PrintOptions(record), record);
        app->ProcessPendingEvents();
        EXPECT_TRUE(SamePicture(again, first)) << c.layout;
    }
}

// A caller done with its pictures lets the work behind them go at once: nothing decoded stays,
// and the cached pictures do. A size held is handed out as it was; a new size of that snapshot
// composes again from images decoded anew, and the picture is the one a composition kept beside
// its decoded images gives. The background becomes each composition's picture and is never kept.
TEST(PrintPreview, ReleasedWorkKeepsTheCachedPicturesAndComposesTheSameAgain)
{
    wxAppConsole* const app = wxAppConsole::GetInstance();
    ASSERT_NE(app, nullptr);
    const SheetCase cases[] = {
        {PdLayout_None, PdNUpCount_1, PdOrientation_Port, true},
        {PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, true},
        {PdLayout_4Repeat, PdNUpCount_1, PdOrientation_Land, false},
    };
    for (const auto& c : cases) {
        const PdCoreData record = Fresh(Record(TestLayout(c.layout, c.nUp, c.orientation), c.duplex));
        app->ProcessPendingEvents();
        const wxImage natural = ComposePrintPreview(PrintOptions(record), record);
        ASSERT_TRUE(natural.IsOk()) << c.layout;
        const std::size_t loaded = GetLoadedPrintPreviewImageCount();
        GetPrintPreviewImage(IsLandscapeSheet(PrintPreviewLayout::FromRecord(record))
                                 ? L"PRINTPREVIEW_IMG_TARGETLANDSCAPE"
                                 : L"PRINTPREVIEW_IMG_TARGETPORTRAIT");
        EXPECT_EQ(GetLoadedPrintPreviewImageCount(), loaded + 1) << c.layout << ": the background was not kept";

        const wxImage held = PreviewManager::GetPrintPreview(record, wxSize(170, 200));
        PreviewManager::ReleasePrintPreviewWork();
        EXPECT_EQ(GetLoadedPrintPreviewImageCount(), 0u) << c.layout;
        EXPECT_TRUE(PreviewManager::GetPrintPreview(record, wxSize(170, 200)).IsSameAs(held)) << c.layout;
        EXPECT_EQ(GetLoadedPrintPreviewImageCount(), 0u) << c.layout << ": a held size composes nothing";

        const wxImage again = PreviewManager::GetPrintPreview(record, natural.GetSize());
        EXPECT_GT(GetLoadedPrintPreviewImageCount(), 0u) << c.layout << ": a new size decodes anew";
        PreviewManager::ReleasePrintPreviewWork();
        EXPECT_TRUE(SamePicture(again, natural)) << c.layout;
    }
}

TEST(PrintPreview, GreyScaleGivesTheGreyOfTheColourPicture)
{
    PdCoreData record = Fresh(Record(TestLayout(PdLayout_4Repeat, PdNUpCount_1, PdOrientation_Port)));
    record.Member<DtColorMode>().Set(PdColorMode_Color);
    const wxImage colour = PreviewManager::GetPrintPreview(record, wxSize(260, 340));
    record.Member<DtColorMode>().Set(PdColorMode_GrayScale);
    const wxImage grey = PreviewManager::GetPrintPreview(record, wxSize(260, 340));
    ASSERT_EQ(grey.GetSize(), colour.GetSize());
    ASSERT_TRUE(grey.HasAlpha());
    const wxImage expected = colour.ConvertToGreyscale();
    for (const wxPoint& p : {wxPoint(5, 5), wxPoint(30, 300), wxPoint(100, 150), wxPoint(250, 20)}) {
        const wxColour pixel = PixelAt(grey, p.x, p.y);
        EXPECT_EQ(pixel.Red(), pixel.Green()) << p.x << ", " << p.y;
        EXPECT_EQ(pixel.Green(), pixel.Blue()) << p.x << ", " << p.y;
        EXPECT_EQ(pixel, PixelAt(expected, p.x, p.y)) << p.x << ", " << p.y;
        EXPECT_NE(PixelAt(colour, p.x, p.y).Red(), PixelAt(colour, p.x, p.y).Blue()) << p.x << ", " << p.y;
    }
}

// N-to-1 keys the cache without changing the picture.
TEST(PrintPreview, TogglingNTo1AloneAddsAnEntryWithTheSamePicture)
{
    PdCoreData record = Fresh(Record(TestLayout(PdLayout_None, PdNUpCount_4, PdOrientation_Port)));
    record.Member<DtNTo1>().Set(PdNTo1_False);
    const wxImage first = PreviewManager::GetPrintPreview(record, wxSize(260, 340));
    record.Member<DtNTo1>().Set(PdNTo1_True);
    const wxImage toggled = PreviewManager::GetPrintPreview(record, wxSize(260, 340));
    EXPECT_FALSE(toggled.IsSameAs(first));
    ASSERT_EQ(toggled.GetSize(), first.GetSize());
    EXPECT_EQ(std::memcmp(toggled.GetData(), first.GetData(), 260 * 340 * 3), 0);
    EXPECT_EQ(std::memcmp(toggled.GetAlpha(), first.GetAlpha(), 260 * 340), 0);
    record.Member<DtNTo1>().Set(PdNTo1_False);
    EXPECT_TRUE(PreviewManager::GetPrintPreview(record, wxSize(260, 340)).IsSameAs(first));
}

// A duplex front sheet with its turned-up corner, through the whole picture: portrait sheet
// 200 × 280 at the bottom left (0, 60) of the 260 × 340 background.
TEST(PrintPreview, DuplexSheetsTurnUpTheirCornerInTheStack)
{
    const PdCoreData record = Fresh(Record(TestLayout(PdLayout_None, PdNUpCount_1, PdOrientation_Port), true));
    const wxImage picture = PreviewManager::GetPrintPreview(record, wxSize(260, 340));
    const wxColour corner = TestCornerColour(L"PRINTPREVIEW_IMG_EDTR");
    EXPECT_EQ(PixelAt(picture, 199, 60 + 29), corner);
    EXPECT_TRUE(Near(PixelAt(picture, 200 - 30 + 4, 60 + 30 - 7), TestDigitTop(2)));
    EXPECT_EQ(PixelAt(picture, 92, 60 + 127), TestDigitTop(1));
}
