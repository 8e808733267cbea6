#include "ui/previews/print_preview.h"

#include <algorithm>
#include <iterator>

#include "core/definitions/page_size_table.h"
#include "core/paper/final_page_size.h"
#include "ui/previews/page_numbers.h"
#include "ui/previews/preview_composition.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/xml_resources.h"

namespace {

// --- Content ---------------------------------------------------------------------------------

// The content tiles by the part of a sheet they show; each comes lying portrait and landscape.
enum class Tile_e : unsigned char { Whole, Half, Quarter, Eighth, BookletEighth, Sixteenth, BookletSixteenth };
constexpr const wchar_t* sc_tileNames[][2] = {
    // portrait, landscape
    {L"PRINTPREVIEW_IMG_CONTENT_1_1_P", L"PRINTPREVIEW_IMG_CONTENT_1_1_L"},
    {L"PRINTPREVIEW_IMG_CONTENT_1_2_P", L"PRINTPREVIEW_IMG_CONTENT_1_2_L"},
    {L"PRINTPREVIEW_IMG_CONTENT_1_4_P", L"PRINTPREVIEW_IMG_CONTENT_1_4_L"},
    {L"PRINTPREVIEW_IMG_CONTENT_1_8_P", L"PRINTPREVIEW_IMG_CONTENT_1_8_L"},
    {L"PRINTPREVIEW_IMG_CONTENT_1_8_BOOKLET_P", L"PRINTPREVIEW_IMG_CONTENT_1_8_BOOKLET_L"},
    {L"PRINTPREVIEW_IMG_CONTENT_1_16_P", L"PRINTPREVIEW_IMG_CONTENT_1_16_L"},
    {L"PRINTPREVIEW_IMG_CONTENT_1_16_BOOKLET_P", L"PRINTPREVIEW_IMG_CONTENT_1_16_BOOKLET_L"},
};
static_assert(std::size(sc_tileNames) == 7, "five parts of a sheet, two of them with booklet tiles too");

// Which of a part's two tiles a sheet takes: the one lying as the sheet lies, or the one across.
enum class TileLie_e : unsigned char { AsSheet, Across };

constexpr int sc_any = sc_anyPagesPerSheet;

// The content of the layouts a row names: the tile and its cells; a booklet row's tiles come from
// the booklet half rows.
struct ContentRow {
    PrintPreviewLayoutKey keys[5];
    Tile_e tile;
    TileLie_e lie;
    std::size_t cells;
    bool booklet;
};

// clang-format off
constexpr ContentRow sc_sheetContent[] = {
    {{{PdLayout_AdhBinding, sc_any}, {PdLayout_2in1, sc_any}, {PdLayout_2Repeat, sc_any},
      {PdLayout_CutInTwo, sc_any}, {PdLayout_Booklet, 1}},
     Tile_e::Half, TileLie_e::Across, 2, false},
    {{{PdLayout_Booklet, sc_any}}, Tile_e::Half, TileLie_e::Across, 1, true},
    {{{PdLayout_4in1Horizontal, sc_any}, {PdLayout_4in1Vertical, sc_any}, {PdLayout_4Repeat, sc_any}},
     Tile_e::Quarter, TileLie_e::AsSheet, 4, false},
    {{{PdLayout_2RepeatReverseLeft, sc_any}, {PdLayout_2RepeatReverseTop, sc_any},
      {PdLayout_2RepeatReverseRight, sc_any}, {PdLayout_2RepeatReverseBottom, sc_any}},
     Tile_e::Half, TileLie_e::Across, 2, false},
    {{{PdLayout_8Repeat, sc_any}}, Tile_e::Eighth, TileLie_e::Across, 8, false},
    {{{PdLayout_None, 1}}, Tile_e::Whole, TileLie_e::AsSheet, 1, false},
    {{{PdLayout_None, 2}}, Tile_e::Half, TileLie_e::Across, 2, false},
    {{{PdLayout_None, 4}}, Tile_e::Quarter, TileLie_e::AsSheet, 4, false},
    {{{PdLayout_None, 6}}, Tile_e::Eighth, TileLie_e::Across, 6, false},
    {{{PdLayout_None, 8}}, Tile_e::Eighth, TileLie_e::Across, 8, false},
    {{{PdLayout_None, 9}}, Tile_e::Eighth, TileLie_e::AsSheet, 9, false},
    {{{PdLayout_None, 16}}, Tile_e::Sixteenth, TileLie_e::AsSheet, 16, false},
};

// A booklet's half sheet by its pages a side (keyed as layout "None"); the last row takes every
// other count.
constexpr ContentRow sc_bookletHalfContent[] = {
    {{{PdLayout_None, 2}}, Tile_e::Quarter, TileLie_e::AsSheet, 2, false},
    {{{PdLayout_None, 4}}, Tile_e::Eighth, TileLie_e::Across, 4, false},
    {{{PdLayout_None, 6}}, Tile_e::BookletEighth, TileLie_e::AsSheet, 6, false},
    {{{PdLayout_None, 8}}, Tile_e::Sixteenth, TileLie_e::AsSheet, 8, false},
    {{{PdLayout_None, 9}}, Tile_e::BookletEighth, TileLie_e::Across, 9, false},
    {{{PdLayout_None, 16}}, Tile_e::BookletSixteenth, TileLie_e::Across, 16, false},
    {{{PdLayout_None, sc_any}}, Tile_e::Half, TileLie_e::Across, 1, false},
};
// clang-format on

template <std::size_t N>
const ContentRow* FindContentRow(const ContentRow (&rows)[N], const PrintPreviewLayout& settings)
{
    for (const ContentRow& row : rows)
        for (const PrintPreviewLayoutKey& key : row.keys)
            if (key.Matches(settings))
                return &row;
    return nullptr;
}

const wchar_t* GetTileName(const ContentRow& row, bool landscapeSheet)
{
    const bool landscapeTile = (row.lie == TileLie_e::AsSheet) == landscapeSheet;
    return sc_tileNames[static_cast<std::size_t>(row.tile)][landscapeTile ? 1 : 0];
}

void PasteTiles(const wxImage& tile, wxImage& destination, const PrintPreviewTiles& tiles, const wxRect& area)
{
    if (tiles.cells == 1) {
        PasteCentered(tile, destination, area, tiles.turned[0]);
        return;
    }
    bool turned[16] = {tiles.turned[0], tiles.turned[1]};
    PasteGrid(tile, destination, tiles.rowsFirst, area, turned, std::min<std::size_t>(tiles.cells, std::size(turned)));
}

// --- Finishing marks -------------------------------------------------------------------------

// Where a mark goes: at the binding edge (centred along it), in a corner at the binding, or in the
// middle of the sheet.
enum class MarkPlace_e : unsigned char { BindingEdge, Corner, Centre };

// One choice of a finishing feature and its mark. The images are indexed [side][landscape sheet],
// the side being binding "Top" for an edge mark and the right-hand staple for a corner one; a
// centred mark has one pair.
struct MarkRow {
    int value;
    const wchar_t* images[2][2];
    MarkPlace_e place;
    bool scaled;
    bool againCentred;    // placed a second time in the middle of the sheet
    bool topRightImage;   // a corner staple bound at the top: the right-hand image
    bool topRightCorner;  // … placed in the top right corner
};

constexpr bool sc_scaled = true;

// The preview set's name of a mark image.
#define PD_IMG(suffix) L"PRINTPREVIEW_IMG_" suffix

// clang-format off
constexpr MarkRow sc_punchMarks[] = {
    {PdPunch_2Holes,
     {{PD_IMG("P2P_LR"), PD_IMG("P2P_LR")},
      {PD_IMG("P2L_T"), PD_IMG("P2L_T")}},
     MarkPlace_e::BindingEdge, sc_scaled, false, false, false},
    {PdPunch_3Holes,
     {{PD_IMG("P3P_LR"), PD_IMG("P3P_LR")},
      {PD_IMG("P3L_T"), PD_IMG("P3L_T")}},
     MarkPlace_e::BindingEdge, sc_scaled, false, false, false},
    {PdPunch_4Holes,
     {{PD_IMG("P4P_LR"), PD_IMG("P4P_LR")},
      {PD_IMG("P4L_T"), PD_IMG("P4L_T")}},
     MarkPlace_e::BindingEdge, sc_scaled, false, false, false},
    // The comb-binding strips keep their size.
    {PdPunch_GBCStreampunch,
     {{PD_IMG("P10P_LR"), PD_IMG("P10L_LR")},
      {PD_IMG("P10P_T"), PD_IMG("P10L_T")}},
     MarkPlace_e::BindingEdge, !sc_scaled, false, false, false},
    {PdPunch_GBCDoubleStreampunch,
     {{PD_IMG("P10P_LR"), PD_IMG("P10L_LR")},
      {PD_IMG("P10P_T"), PD_IMG("P10L_T")}},
     MarkPlace_e::BindingEdge, !sc_scaled, true, false, false},
};

constexpr MarkRow sc_stapleMarks[] = {
    {PdStaple_1StapleLeft,
     {{PD_IMG("S1P_L"), PD_IMG("S1L_L")},
      {PD_IMG("S1P_R"), PD_IMG("S1L_R")}},
     MarkPlace_e::Corner, sc_scaled, false, false, false},
    {PdStaple_1StapleRight,
     {{PD_IMG("S1P_L"), PD_IMG("S1L_L")},
      {PD_IMG("S1P_R"), PD_IMG("S1L_R")}},
     MarkPlace_e::Corner, sc_scaled, false, true, true},
    {PdStaple_1Staple,
     {{PD_IMG("S1P_L"), PD_IMG("S1L_L")},
      {PD_IMG("S1P_R"), PD_IMG("S1L_R")}},
     MarkPlace_e::Corner, sc_scaled, false, false, true},
    {PdStaple_2StaplesWide,
     {{PD_IMG("S2P_LR_WIDE"), PD_IMG("S2P_LR_WIDE")},
      {PD_IMG("S2L_T_WIDE"), PD_IMG("S2L_T_WIDE")}},
     MarkPlace_e::BindingEdge, sc_scaled, false, false, false},
    {PdStaple_2StaplesNormal,
     {{PD_IMG("S2P_LR_NORMAL"), PD_IMG("S2P_LR_NORMAL")},
      {PD_IMG("S2L_T_NORMAL"), PD_IMG("S2L_T_NORMAL")}},
     MarkPlace_e::BindingEdge, sc_scaled, false, false, false},
    {PdStaple_2StaplesNarrow,
     {{PD_IMG("S2P_LR_NARROW"), PD_IMG("S2P_LR_NARROW")},
      {PD_IMG("S2L_T_NARROW"), PD_IMG("S2L_T_NARROW")}},
     MarkPlace_e::BindingEdge, sc_scaled, false, false, false},
};

// Saddle stitches run along the fold in the middle of the sheet, whatever the binding.
constexpr MarkRow sc_stitchMarks[] = {
    {PdStitch_2Positions,
     {{PD_IMG("S2L_T_NORMAL"), PD_IMG("S2P_LR_NORMAL")}, {}},
     MarkPlace_e::Centre, sc_scaled, false, false, false},
    {PdStitch_4Positions,
     {{PD_IMG("S4L_T"), PD_IMG("S4P_LR")}, {}},
     MarkPlace_e::Centre, sc_scaled, false, false, false},
};
// clang-format on
#undef PD_IMG

// The middle of the binding edge.
PR_Alignment GetBindingEdgeAlignment(PdBinding_e binding)
{
    switch (binding) {
    case PdBinding_Right: return PR_CenterRight;
    case PdBinding_Top: return PR_TopCenter;
    default: return PR_CenterLeft;
    }
}

template <std::size_t N>
void AppendMarks(const MarkRow (&rows)[N], int value, const PrintPreviewLayout& settings, bool landscapeSheet,
                 std::vector<PrintPreviewMark>& marks)
{
    const bool top = settings.binding == PdBinding_Top;
    for (const MarkRow& row : rows) {
        if (row.value != value)
            continue;
        std::size_t side = 0;
        PR_Alignment alignment = PR_Center;
        switch (row.place) {
        case MarkPlace_e::BindingEdge:
            side = top ? 1 : 0;
            alignment = GetBindingEdgeAlignment(settings.binding);
            break;
        case MarkPlace_e::Corner: {
            side = settings.binding == PdBinding_Right || (top && row.topRightImage) ? 1 : 0;
            const bool right = settings.binding == PdBinding_Right || (top && row.topRightCorner);
            alignment = right ? PR_TopRight : PR_TopLeft;
            break;
        }
        case MarkPlace_e::Centre: break;
        }
        const wchar_t* image = row.images[side][landscapeSheet ? 1 : 0];
        const bool layoutArea = row.place == MarkPlace_e::Centre;
        marks.push_back({image, alignment, layoutArea, row.scaled});
        if (row.againCentred)
            marks.push_back({image, PR_Center, layoutArea, row.scaled});
    }
}

// The limits of the finishing marks' scale: the marks neither shrink nor grow beyond what still
// reads as the mark of an A4 sheet.
constexpr double sc_minFinishFactor = 0.7443229275647869;
constexpr double sc_maxFinishFactor = 1.1785113019775793;

// --- Cut in two ------------------------------------------------------------------------------

// The scissors as stored and turned, made once.
const wxImage& GetScissors(ScissorsTurn_e turn)
{
    static const std::array<wxImage, 4> s_scissors = [] {
        const wxImage& stored = GetPrintPreviewImage(L"PRINTPREVIEW_IMG_SCISSORS");
        if (!stored.IsOk())
            return std::array<wxImage, 4>{};
        return std::array<wxImage, 4>{stored, stored.Rotate180(), stored.Rotate90(true), stored.Rotate90(false)};
    }();
    return s_scissors[static_cast<std::size_t>(turn)];
}

}  // namespace

PrintPreviewContent GetPrintPreviewContent(const PrintPreviewLayout& settings)
{
    const bool landscapeSheet = IsLandscapeSheet(settings);
    const ContentRow* row = FindContentRow(sc_sheetContent, settings);
    if (row == nullptr)
        return {};
    PrintPreviewContent content;
    content.booklet = row->booklet;
    if (row->booklet) {
        PrintPreviewLayout half = settings;
        half.layout = PdLayout_None;
        row = FindContentRow(sc_bookletHalfContent, half);
    }
    content.tiles.tile = GetTileName(*row, landscapeSheet);
    content.tiles.cells = row->cells;
    // A booklet's half holds its pages the other way round.
    content.tiles.rowsFirst = content.booklet ? landscapeSheet : !landscapeSheet;
    content.tiles.turned = {IsHalfTurned(settings.layout, 0), IsHalfTurned(settings.layout, 1)};
    return content;
}

void DrawPrintPreviewContent(wxImage& sheet, const PrintPreviewLayout& settings)
{
    const PrintPreviewContent content = GetPrintPreviewContent(settings);
    if (content.tiles.tile == nullptr || !sheet.IsOk())
        return;
    const wxImage& tile = GetPrintPreviewImage(content.tiles.tile);
    if (!content.booklet) {
        PasteTiles(tile, sheet, content.tiles, GetPrintableArea(sheet.GetSize(), settings.layout, settings.nUpCount));
        return;
    }
    const bool landscapeSheet = IsLandscapeSheet(settings);
    const wxSize halfSize = landscapeSheet ? wxSize(sheet.GetWidth() / 2, sheet.GetHeight())
                                           : wxSize(sheet.GetWidth(), sheet.GetHeight() / 2);
    if (halfSize.x < 1 || halfSize.y < 1)
        return;
    wxImage half(halfSize, true);
    TlMakeAlpha(half);  // only the tiles cover the sheet
    PasteTiles(tile, half, content.tiles, GetPrintableArea(halfSize, PdLayout_None, settings.nUpCount));
    PasteDoubled(half, sheet, !landscapeSheet, GetPrintableArea(sheet.GetSize(), PdLayout_None, PdNUpCount_2));
}

std::vector<PrintPreviewMark> GetFinishingMarks(const PrintPreviewLayout& settings)
{
    const bool landscapeSheet = IsLandscapeSheet(settings);
    std::vector<PrintPreviewMark> marks;
    AppendMarks(sc_punchMarks, settings.punch, settings, landscapeSheet, marks);
    AppendMarks(sc_stapleMarks, settings.staple, settings, landscapeSheet, marks);
    AppendMarks(sc_stitchMarks, settings.stitch, settings, landscapeSheet, marks);
    return marks;
}

double GetFinishOptionFactor(std::uint32_t width, std::uint32_t height, bool landscapeSheet, PdBinding_e binding)
{
    if (width == 0 || height == 0)
        return 1.0;
    const TlDimension a4 = PdGetPaperSizeExtensions(PdPageSize_A4, 1000, PdGetPaperSizeAccuracy_Micrometres);
    const bool top = binding == PdBinding_Top;
    const bool alongShortEdge = landscapeSheet != top;
    const double factor = alongShortEdge ? double(std::min(a4.width, a4.height)) / std::min(width, height)
                                         : double(std::max(a4.width, a4.height)) / std::max(width, height);
    return std::clamp(factor, sc_minFinishFactor, sc_maxFinishFactor);
}

wxImage ScaleFinishOption(const wxImage& mark, const PdCoreData& record)
{
    const PdFinalPageSize page = PdGetFinalPageSize(record);
    if (!mark.IsOk() || page.width == 0 || page.height == 0)
        return mark;
    const PrintPreviewLayout settings = PrintPreviewLayout::FromRecord(record);
    const wxImage scaled =
        TlScale(mark, GetFinishOptionFactor(page.width, page.height, IsLandscapeSheet(settings), settings.binding));
    if (!scaled.IsOk())
        return scaled;
    const wxSize was = mark.GetSize();
    const wxSize now = scaled.GetSize();
    if (now.x > now.y)
        return scaled.GetSubImage(wxRect(0, std::max((now.y - was.y) / 2, 0), now.x, std::min(was.y, now.y)));
    return scaled.GetSubImage(wxRect(std::max((now.x - was.x) / 2, 0), 0, std::min(was.x, now.x), now.y));
}

PrintPreviewScissors GetCutInTwoScissors(const PrintPreviewLayout& settings)
{
    if (IsLandscapeSheet(settings)) {
        if (settings.binding == PdBinding_Top)
            return {ScissorsTurn_e::Half, PR_TopCenter};
        return {ScissorsTurn_e::AsStored, PR_BottomCenter};
    }
    if (settings.binding == PdBinding_Right)
        return {ScissorsTurn_e::CounterClockwise, PR_CenterRight};
    return {ScissorsTurn_e::Clockwise, PR_CenterLeft};
}

std::array<wxPoint, 2> GetCutInTwoLine(const wxRect& area, bool landscapeSheet)
{
    if (landscapeSheet) {
        const int x = area.x + area.width / 2;
        return {wxPoint(x, area.y), wxPoint(x, area.y + area.height - 1)};
    }
    const int y = area.y + area.height / 2;
    return {wxPoint(area.x, y), wxPoint(area.x + area.width - 1, y)};
}

std::array<wxImage, 3> DrawPrintPreviewSheets(const PdCoreData& record)
{
    const PrintPreviewLayout settings = PrintPreviewLayout::FromRecord(record);
    const bool landscapeSheet = IsLandscapeSheet(settings);
    wxImage sheet = GetPrintPreviewImage(landscapeSheet ? L"PRINTPREVIEW_IMG_LANDSCAPE" : L"PRINTPREVIEW_IMG_PORTRAIT");
    if (!sheet.IsOk())
        return {};

    // What the three sheets share is drawn once, before they part.
    DrawPrintPreviewContent(sheet, settings);
    const wxRect area = GetPrintableArea(sheet.GetSize(), settings.layout, settings.nUpCount);
    const wxRect pageArea = GetPrintableArea(sheet.GetSize(), PdLayout_None, PdNUpCount_1);
    for (const PrintPreviewMark& mark : GetFinishingMarks(settings)) {
        const wxImage& image = GetPrintPreviewImage(mark.image);
        PasteRelative(mark.scaled ? ScaleFinishOption(image, record) : image, sheet, mark.layoutArea ? area : pageArea,
                      mark.alignment, false, wxPoint(0, 0));
    }

    std::array<wxImage, 3> sheets = {sheet, sheet, sheet};
    // The numbers make each sheet a copy of its own; the shared one would be a fourth.
    sheet = wxImage();
    DrawPageNumbers(sheets[0], sheets[1], sheets[2], settings);
    if (settings.layout == PdLayout_CutInTwo) {
        const std::array<wxPoint, 2> line = GetCutInTwoLine(area, landscapeSheet);
        const PrintPreviewScissors scissors = GetCutInTwoScissors(settings);
        for (wxImage& each : sheets) {
            DrawLine(each, DrawLine_Dashed, line[0], line[1], 0, 0, 0);
            PasteRelative(GetScissors(scissors.turn), each, area, scissors.alignment, false, wxPoint(0, 0));
        }
    }
    return sheets;
}

std::array<wxPoint, 3> GetPrintPreviewStack(const wxSize& background, const wxSize& sheet)
{
    const wxSize room = background - sheet;
    return {wxPoint(0, room.y), wxPoint(room.x / 2, room.y / 2), wxPoint(room.x, 0)};
}

wxImage ComposePrintPreview(const PrintOptions& options, const PdCoreData& record)
{
    // The background is the largest image of the picture and becomes the picture itself: decoded
    // for this composition alone, it is drawn on in place rather than copied from a kept one; and
    // decoded before the sheets are drawn, what its decoding takes is not held beside them.
    const bool landscapeSheet = IsLandscapeSheet(PrintPreviewLayout::FromRecord(record));
    wxImage stack =
        TlLoadImage(landscapeSheet ? L"PRINTPREVIEW_IMG_TARGETLANDSCAPE" : L"PRINTPREVIEW_IMG_TARGETPORTRAIT");
    if (!stack.IsOk())
        return wxImage();
    const std::array<wxImage, 3> sheets = DrawPrintPreviewSheets(record);
    if (!sheets[0].IsOk())
        return wxImage();
    const std::array<wxPoint, 3> places = GetPrintPreviewStack(stack.GetSize(), sheets[0].GetSize());
    for (std::size_t k = sheets.size(); k-- > 0;)
        PasteEx(sheets[k], stack, places[k].x, places[k].y, false);
    if (options.Get<DtColorMode>() == PdColorMode_GrayScale)
        stack = stack.ConvertToGreyscale();
    return stack;
}
