/*
 * Composes two previews: a sheet whose printed image is moved by the image shifts, and a tray with
 * a sheet moved for the print position. For the first, layout and page count pick a row of the
 * step table, the row gives the content tile and the step sizes, and the signs of the shifts turn
 * the steps into front and back offsets. ComposeShiftingPreview then pastes from the rearmost
 * layer to the foremost, so the order of its calls decides what covers what. Source pictures stay
 * in function-local statics, and the compositions paint on images of their own.
 */
#include "ui/previews/shifting_preview.h"

#include <array>
#include <cstring>
#include <iterator>

#include "core/paper/final_page_size.h"
#include "ui/previews/image_composition.h"
#include "ui/previews/preview_composition.h"
#include "ui/previews/preview_images.h"
#include "ui/previews/preview_tiles.h"
#include "ui/previews/print_preview_sheet.h"

namespace {

// --- Sheets and content --------------------------------------------------------------------------

// The sheet, its lines and the canvas they are drawn on, by the sheet's lie: portrait, landscape.
constexpr std::array<const wchar_t*, 2> sc_sheetImages = {L"SHIFTING_IMG_PORTRAIT", L"SHIFTING_IMG_LANDSCAPE"};
constexpr std::array<const wchar_t*, 2> sc_linesImages = {L"SHIFTING_IMG_PORTRAITLINES",
                                                          L"SHIFTING_IMG_LANDSCAPELINES"};
constexpr std::array<const wchar_t*, 2> sc_canvasImages = {L"PRINTPREVIEW_IMG_TARGETPORTRAIT",
                                                           L"PRINTPREVIEW_IMG_TARGETLANDSCAPE"};

// The content tiles by the part of a sheet they show; each comes lying portrait and landscape.
enum class Content_e : unsigned char { Full, Half, Quarter, Eighth, Sixteenth };
// Indexed by Content_e times two, plus one for landscape, so the pairs must stay in the order of
// the enum.
constexpr std::array<const wchar_t*, 10> sc_contentImages = {
    // portrait, landscape
    L"SHIFTING_IMG_CONTENT_1_1_P",  L"SHIFTING_IMG_CONTENT_1_1_L",  L"SHIFTING_IMG_CONTENT_1_2_P",
    L"SHIFTING_IMG_CONTENT_1_2_L",  L"SHIFTING_IMG_CONTENT_1_4_P",  L"SHIFTING_IMG_CONTENT_1_4_L",
    L"SHIFTING_IMG_CONTENT_1_8_P",  L"SHIFTING_IMG_CONTENT_1_8_L",  L"SHIFTING_IMG_CONTENT_1_16_P",
    L"SHIFTING_IMG_CONTENT_1_16_L",
};

// Whether a grid's tiles lie as the sheet does or across it.
enum class Lie_e : unsigned char { AsSheet, Across };

// The step S of a sheet's grid, portrait and landscape.
constexpr int sc_portraitStep = 16;
constexpr int sc_landscapeStep = 13;

// One tile grid: its content, cells and, for each sheet lie, the steps X and Y; and the margin M.
struct StepRow {
    PdPreviewTiles_e tiles;
    Content_e content;
    Lie_e lie;
    std::size_t cells;
    int portraitX, portraitY;
    int landscapeX, landscapeY;
    int backMargin;
};

// clang-format off
constexpr StepRow sc_stepRows[] = {
    {PdPreviewTiles_e::Two,     Content_e::Half,      Lie_e::Across,  2,  11, 9,  9, 7,   2},
    {PdPreviewTiles_e::Four,    Content_e::Quarter,   Lie_e::AsSheet, 4,   7, 6,  6, 5,   2},
    {PdPreviewTiles_e::Eight,   Content_e::Eighth,    Lie_e::Across,  8,   5, 3,  4, 2,   0},
    {PdPreviewTiles_e::Six,     Content_e::Eighth,    Lie_e::Across,  6,   5, 3,  5, 3,   1},
    {PdPreviewTiles_e::Nine,    Content_e::Eighth,    Lie_e::AsSheet, 9,   4, 2,  4, 2,   0},
    {PdPreviewTiles_e::Sixteen, Content_e::Sixteenth, Lie_e::AsSheet, 16,  5, 3,  4, 2,   0},
    {PdPreviewTiles_e::One,     Content_e::Full,      Lie_e::AsSheet, 1,  16, 16, 13, 13, 3},
};
// clang-format on
static_assert(std::size(sc_stepRows) == 7, "one row per tile grid");

// The steps above as the grid rules give them for a step S (divisions truncate, | is bitwise or).
constexpr int StepX(PdPreviewTiles_e tiles, int s)
{
    // With S = 16 and S = 13, two tiles give 8 + 3 = 11 and 6 + 3 = 9. Sixteen tiles give 1 | 4 =
    // 5 and 0 | 4 = 4. A single tile falls to the default and moves by S itself.
    switch (tiles) {
    case PdPreviewTiles_e::Two: return s / 2 + 3;
    case PdPreviewTiles_e::Four: return s / 4 + 3;
    case PdPreviewTiles_e::Eight: return s / 8 + 3;
    case PdPreviewTiles_e::Six: return 5;
    case PdPreviewTiles_e::Nine: return 4;
    case PdPreviewTiles_e::Sixteen: return (s / 16) | 4;
    default: return s;
    }
}
constexpr int StepY(PdPreviewTiles_e tiles, int s)
{
    switch (tiles) {
    // The bitwise or makes the step odd: 16 / 2 = 8 becomes 9, and 13 / 2 = 6 becomes 7.
    case PdPreviewTiles_e::Two: return (s / 2) | 1;
    case PdPreviewTiles_e::Four: return s / 4 + 2;
    case PdPreviewTiles_e::Eight: return s / 8 + 1;
    case PdPreviewTiles_e::Six: return 3;
    case PdPreviewTiles_e::Nine: return 2;
    case PdPreviewTiles_e::Sixteen: return StepX(tiles, s) - 2;
    default: return s;
    }
}
// Evaluated at compile time by the assertion below, so a change to a step in the table, to a rule
// or to S stops the build until all three agree again. A new tile grid needs a case in both StepX
// and StepY, or its steps are expected to equal S.
constexpr bool StepsFollowTheRules()
{
    for (const StepRow& row : sc_stepRows) {
        if (row.portraitX != StepX(row.tiles, sc_portraitStep) || row.portraitY != StepY(row.tiles, sc_portraitStep) ||
            row.landscapeX != StepX(row.tiles, sc_landscapeStep) ||
            row.landscapeY != StepY(row.tiles, sc_landscapeStep))
            return false;
    }
    return true;
}
static_assert(StepsFollowTheRules(), "the steps of the table are those of the grid rules for S = 16 and S = 13");

const StepRow& FindStepRow(PdPreviewTiles_e tiles)
{
    for (const StepRow& row : sc_stepRows) {
        if (row.tiles == tiles)
            return row;
    }
    // A grid without a row of its own is treated as a single page. This relies on the row for
    // PdPreviewTiles_e::One staying last in the table.
    return sc_stepRows[std::size(sc_stepRows) - 1];
}

// --- Arrows --------------------------------------------------------------------------------------

enum Arrow_e : std::size_t { Arrow_Up, Arrow_Down, Arrow_Left, Arrow_Right };
// [landscape][side][direction], flattened.
constexpr std::array<const wchar_t*, 16> sc_arrowImages = {
    L"SHIFTING_IMG_APFT", L"SHIFTING_IMG_APFB", L"SHIFTING_IMG_APFL", L"SHIFTING_IMG_APFR",
    L"SHIFTING_IMG_APBT", L"SHIFTING_IMG_APBB", L"SHIFTING_IMG_APBL", L"SHIFTING_IMG_APBR",
    L"SHIFTING_IMG_ALFT", L"SHIFTING_IMG_ALFB", L"SHIFTING_IMG_ALFL", L"SHIFTING_IMG_ALFR",
    L"SHIFTING_IMG_ALBT", L"SHIFTING_IMG_ALBB", L"SHIFTING_IMG_ALBL", L"SHIFTING_IMG_ALBR",
};

const wchar_t* ArrowName(bool portrait, ShiftSide_e side, Arrow_e arrow)
{
    // Each lie takes eight entries and each side four. The left arrow for the back of a landscape
    // sheet is 8 + 4 + 2 = 14, SHIFTING_IMG_ALBL. The values of Arrow_e must therefore keep the
    // order of the columns.
    return sc_arrowImages[(portrait ? 0 : 8) + (side == ShiftSide_Back ? 4 : 0) + arrow];
}

template <class T>
int Sign(T value)
{
    // The difference of the two comparisons is 1, 0 or -1, which drops the size of a shift and
    // keeps its direction.
    return (value > T(0)) - (value < T(0));
}

// --- Print position ------------------------------------------------------------------------------

constexpr std::array<const wchar_t*, 3> sc_printPositionImages = {L"PRINTPOS_IMG_TRAY", L"PRINTPOS_IMG_GRAY",
                                                                  L"PRINTPOS_IMG_ARROW"};

// The images of each table, loaded at the first use of the table.
const wxImage& SheetImage(bool portrait)
{
    // Initialised on the first call and kept until the process ends, so the reference returned
    // stays valid. Whatever that first load gave is used from then on, with no second attempt. The
    // accessors below work the same way.
    static const auto s_images = PdLoadPreviewImages(sc_sheetImages);
    return s_images[portrait ? 0 : 1];
}
const wxImage& LinesImage(bool portrait)
{
    static const auto s_images = PdLoadPreviewImages(sc_linesImages);
    return s_images[portrait ? 0 : 1];
}
const wxImage& CanvasImage(bool portrait)
{
    static const auto s_images = PdLoadPreviewImages(sc_canvasImages);
    return s_images[portrait ? 0 : 1];
}
const wxImage& ContentImage(const wchar_t* name)
{
    static const auto s_images = PdLoadPreviewImages(sc_contentImages);
    // The name is looked up in the same table the images were loaded from, so it has to be one of
    // that table's names, as GetShiftingSteps provides.
    return PdGetLoadedPreviewImage(s_images, sc_contentImages, name);
}
const wxImage& ArrowImage(const wchar_t* name)
{
    static const auto s_images = PdLoadPreviewImages(sc_arrowImages);
    return PdGetLoadedPreviewImage(s_images, sc_arrowImages, name);
}
const wxImage& PrintPositionImage(std::size_t index)
{
    static const auto s_images = PdLoadPreviewImages(sc_printPositionImages);
    return s_images[index];
}

}  // namespace

bool IsPortraitShiftingSheet(const ShiftingOptions& options)
{
    return PdGetFinalOrientation(options.Get<DtLayout>().Enum(), options.Get<DtNUpCount>().Enum(),
                                 options.Get<DtOrientation>().Enum()) == PdOrientation_Port;
}

ShiftingSteps GetShiftingSteps(const ShiftingOptions& options)
{
    const bool portrait = IsPortraitShiftingSheet(options);
    const StepRow& row = FindStepRow(GetPreviewTiles(options.Get<DtLayout>().Enum(), options.Get<DtNUpCount>().Enum()));
    // Landscape content is needed when exactly one of the two turns applies: tiles lying across a
    // portrait sheet, or tiles lying as a landscape sheet does. Tiles across a landscape sheet
    // come out portrait again.
    const bool landscapeContent = (row.lie == Lie_e::Across) == portrait;
    ShiftingSteps steps;
    // Half-sheet content on a portrait sheet lies across, so the index is 1 * 2 + 1 = 3,
    // SHIFTING_IMG_CONTENT_1_2_L.
    steps.content = sc_contentImages[static_cast<std::size_t>(row.content) * 2 + (landscapeContent ? 1 : 0)];
    steps.cells = row.cells;
    steps.x = portrait ? row.portraitX : row.landscapeX;
    steps.y = portrait ? row.portraitY : row.landscapeY;
    steps.backMargin = row.backMargin;
    return steps;
}

ShiftingOffsets GetShiftingOffsets(const ShiftingOptions& options, const ShiftingSteps& steps)
{
    const long horizontal = options.Get<DtHorizontalShift>().Val();
    const long vertical = options.Get<DtVerticalShift>().Val();
    ShiftingOffsets offsets;
    // On a portrait two-up sheet a horizontal shift of -1 and one of -500 both give -11, and a
    // shift of 0 gives no movement.
    offsets.front = wxPoint(Sign(horizontal) * steps.x, Sign(vertical) * steps.y);
    // The back follows the front unless the sides are shifted separately. A simplex sheet, or one
    // with the shift off, leaves here without back arrows.
    offsets.back = offsets.front;
    if (options.Get<DtImageShiftType>() == PdImageShiftType_Off || options.Get<DtDuplex>() != PdDuplex_True)
        return offsets;
    if (options.Get<DtImageShiftType>() == PdImageShiftType_SeparateFrontBack) {
        // Turned over at the top edge, the back's vertical shift reads the other way round.
        const int sigma = options.Get<DtBinding>() == PdBinding_Top ? -1 : 1;
        const long backHorizontal = options.Get<DtHorizontalShiftBack>().Val();
        const long backVertical = options.Get<DtVerticalShiftBack>().Val();
        // The back is drawn as seen through the sheet, so its horizontal direction is mirrored:
        // with left binding a positive shift moves it left. GetShiftArrowNames mirrors the back's
        // horizontal arrow too, which is why backHorizontal below goes without the extra minus
        // sign and arrow and movement still agree.
        offsets.back = wxPoint(-sigma * Sign(backHorizontal) * steps.x, sigma * Sign(backVertical) * steps.y);
        offsets.backArrows = true;
        offsets.backVertical = sigma * backVertical;
        offsets.backHorizontal = sigma * backHorizontal;
    } else if (options.Get<DtImageShiftType>() == PdImageShiftType_AllEqual) {
        offsets.backArrows = true;
        offsets.backVertical = vertical;
        // The back offset is still the front's, so its arrow must point the same way. The minus
        // sign cancels the mirroring in GetShiftArrowNames: a shift of 5 arrives as -5 and yields
        // the right arrow, as on the front.
        offsets.backHorizontal = -horizontal;
    }
    return offsets;
}

wxRect GetShiftedLinesRect(const wxSize& canvas, const wxPoint& offset, int margin)
{
    // Moving the origin by d and widening by d moves the centre by d + d / 2. On a canvas 100
    // wide, an offset of 11 and a margin of 2 give x = 13 and a width of 113, so the centre goes
    // from 50 to 69.5. With offset and margin 0 the rectangle is the whole canvas.
    return wxRect(offset.x + margin, offset.y + margin, canvas.GetWidth() + offset.x + margin,
                  canvas.GetHeight() + offset.y + margin);
}

std::vector<const wchar_t*> GetShiftArrowNames(bool portrait, long vertical, long horizontal, ShiftSide_e side)
{
    std::vector<const wchar_t*> names;
    if (vertical != 0)
        names.push_back(ArrowName(portrait, side, vertical < 0 ? Arrow_Up : Arrow_Down));
    if (horizontal != 0) {
        // A horizontal value of 0 never gets here, so whatever is not left is right.
        const bool left = side == ShiftSide_Back ? horizontal > 0 : horizontal < 0;
        names.push_back(ArrowName(portrait, side, left ? Arrow_Left : Arrow_Right));
    }
    return names;
}

void AddShiftArrows(wxImage& canvas, bool portrait, long vertical, long horizontal, ShiftSide_e side)
{
    // The arrow's place does not depend on the size of the shift or on the offset of the lines; it
    // comes from the arrow picture itself. A vertical and a horizontal arrow can both be pasted.
    for (const wchar_t* name : GetShiftArrowNames(portrait, vertical, horizontal, side))
        PasteCentered(ArrowImage(name), canvas, Area(canvas), false);
}

wxPoint GetPrintPositionOffset(const PrintPositionOptions& options)
{
    switch (options.Get<DtPrintPosition>().Val()) {
    case PdPrintPosition_Left: return wxPoint(-10, 6);
    case PdPrintPosition_Right: return wxPoint(10, -6);
    default: return wxPoint(0, 0);
    }
}

wxImage ComposeShiftingPreview(const ShiftingOptions& options, const PdCoreData& /*record*/)
{
    const bool portrait = IsPortraitShiftingSheet(options);
    const wxImage& canvasSize = CanvasImage(portrait);
    // The canvas picture supplies nothing but the size, and without it there is nothing to draw
    // on, so the caller gets a null image.
    if (!canvasSize.IsOk())
        return wxImage();
    wxImage canvas(canvasSize.GetSize());
    canvas.SetRGB(Area(canvas), 255, 255, 255);
    // The alpha plane has to exist before the fill below, because GetAlpha returns null for an
    // image without one. The fill writes one byte per pixel, 255 being opaque.
    canvas.InitAlpha();
    std::memset(canvas.GetAlpha(), 255, static_cast<std::size_t>(canvas.GetWidth()) * canvas.GetHeight());

    const wxImage& sheet = SheetImage(portrait);
    // The content tiles are painted onto this image, so it is a working copy; the loaded lines
    // picture has to stay blank for the next composition.
    wxImage lines = PdMakeOpaqueWorkingCopy(LinesImage(portrait));
    const ShiftingSteps steps = GetShiftingSteps(options);
    const wxImage& content = ContentImage(steps.content);
    // The area is measured on the sheet picture but used on the lines picture, so the tiles sit in
    // the right place when both have the same size.
    const wxRect area =
        GetPrintableArea(sheet.GetSize(), options.Get<DtLayout>().Enum(), options.Get<DtNUpCount>().Enum());
    if (steps.cells == 1) {
        PasteCentered(content, lines, area, false);
    } else {
        // One flag for each cell of the largest grid in the step table, which is 16, all false so
        // that no tile is turned. A table row with more cells needs a longer array.
        static const bool sc_noTurns[16] = {};
        PasteGrid(content, lines, portrait, area, sc_noTurns, steps.cells);
    }

    const ShiftingOffsets offsets = GetShiftingOffsets(options, steps);
    // The back's arrows and lines go onto the canvas before the sheet, which then covers them
    // except where they stick out past its edge.
    if (offsets.backArrows)
        AddShiftArrows(canvas, portrait, offsets.backVertical, offsets.backHorizontal, ShiftSide_Back);
    // The back is drawn for every duplex sheet, even with the shift off. The margin then makes it
    // peek out: a margin of 3 moves its centre by 4.5 pixels on each axis.
    if (options.Get<DtDuplex>() == PdDuplex_True)
        PasteCentered(lines, canvas, GetShiftedLinesRect(canvas.GetSize(), offsets.back, steps.backMargin), false);
    PasteCentered(sheet, canvas, Area(canvas), false);
    // The same lines image serves both sides. The front takes no margin, so without a shift it
    // lies centred on the canvas.
    PasteCentered(lines, canvas, GetShiftedLinesRect(canvas.GetSize(), offsets.front, 0), false);
    // Pasted last so that nothing covers the front's arrows. The raw shifts are passed on, since
    // their signs are all that counts there.
    if (options.Get<DtImageShiftType>() != PdImageShiftType_Off)
        AddShiftArrows(canvas, portrait, options.Get<DtVerticalShift>().Val(), options.Get<DtHorizontalShift>().Val(),
                       ShiftSide_Front);
    return canvas;
}

wxImage ComposePrintPositionPreview(const PrintPositionOptions& options, const PdCoreData& /*record*/)
{
    // Pasting changes the tray, so it is done on a copy of the loaded picture. The check below
    // also covers a tray picture that failed to load.
    wxImage tray = PdMakeOpaqueWorkingCopy(PrintPositionImage(0));
    if (!tray.IsOk())
        return wxImage();
    const wxPoint offset = GetPrintPositionOffset(options);
    // The grey sheet goes first and the arrow over it. The offset applies to the sheet alone; the
    // arrow picture stays at the tray's origin in every position.
    PasteEx(PrintPositionImage(1), tray, offset.x, offset.y, false);
    PasteEx(PrintPositionImage(2), tray, 0, 0, false);
    return tray;
}
