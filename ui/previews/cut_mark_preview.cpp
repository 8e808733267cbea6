#include "ui/previews/cut_mark_preview.h"

#include <iterator>

#include "core/paper/final_page_size.h"
#include "ui/previews/preview_composition.h"
#include "ui/previews/preview_images.h"
#include "ui/previews/preview_tiles.h"
#include "ui/widgets/xml_resources.h"

namespace {

PdPreviewTiles_e TilesOf(const CutMarkOptions& options)
{
    return GetPreviewTiles(options.Get<DtLayout>().Enum(), options.Get<DtNUpCount>().Enum());
}

bool HasCornerMarks(const CutMarkOptions& options)
{
    return options.Get<DtCutMarks>() == PdCutMarks_Corner || options.Get<DtCutMarks>() == PdCutMarks_CornerCenter;
}

bool HasCenterMarks(const CutMarkOptions& options)
{
    return options.Get<DtCutMarks>() == PdCutMarks_Center || options.Get<DtCutMarks>() == PdCutMarks_CornerCenter;
}

// --- Images --------------------------------------------------------------------------------------

constexpr const wchar_t* sc_paperImage = L"CUTMARKS_IMG_PAPER";
constexpr const wchar_t* sc_centerImage = L"CUTMARKS_IMG_CENTER";
constexpr const wchar_t* sc_defaultCornerImage = L"CUTMARKS_IMG_CORNER_DEFAULT_TL";

// The corner types' pictures, by type; the first also stands for every value past the types.
constexpr std::array<const wchar_t*, 3> sc_cornerTypeImages = {
    L"CUTMARKS_IMG_CORNER_TYPE1_TL", L"CUTMARKS_IMG_CORNER_TYPE2_TL", L"CUTMARKS_IMG_CORNER_TYPE3_TL"};
static_assert(PdCutMarkType_Type1 == 0 && PdCutMarkType_Type2 == 1 && PdCutMarkType_Type3 == 2);

const wchar_t* CornerTypeImageName(unsigned int type)
{
    return sc_cornerTypeImages[type < sc_cornerTypeImages.size() ? type : 0];
}

// The page content by tile grid.
constexpr struct {
    PdPreviewTiles_e tiles;
    const wchar_t* content;
} sc_contentImages[] = {
    {PdPreviewTiles_e::One, L"CUTMARKS_IMG_1UPCONTENT"},   {PdPreviewTiles_e::Two, L"CUTMARKS_IMG_2UPCONTENT"},
    {PdPreviewTiles_e::Four, L"CUTMARKS_IMG_4UPCONTENT"},  {PdPreviewTiles_e::Six, L"CUTMARKS_IMG_6UPCONTENT"},
    {PdPreviewTiles_e::Eight, L"CUTMARKS_IMG_8UPCONTENT"}, {PdPreviewTiles_e::Nine, L"CUTMARKS_IMG_9UPCONTENT"},
    {PdPreviewTiles_e::Sixteen, L"CUTMARKS_IMG_16UPCONTENT"},
};
static_assert(std::size(sc_contentImages) == 7, "one content per tile grid");

constexpr std::array<const wchar_t*, 9> sc_fixedImages = {
    sc_paperImage,           sc_centerImage,          L"CUTMARKS_IMG_1UPCONTENT", L"CUTMARKS_IMG_2UPCONTENT",
    L"CUTMARKS_IMG_4UPCONTENT", L"CUTMARKS_IMG_6UPCONTENT", L"CUTMARKS_IMG_8UPCONTENT", L"CUTMARKS_IMG_9UPCONTENT",
    L"CUTMARKS_IMG_16UPCONTENT"};

// The paper, the centre mark and the contents, loaded at the first composition.
const wxImage& FixedImage(const wchar_t* name)
{
    static const auto s_images = PdLoadPreviewImages(sc_fixedImages);
    return PdGetLoadedPreviewImage(s_images, sc_fixedImages, name);
}

// --- Corner marks --------------------------------------------------------------------------------

// Which sheets a group of corner marks belongs to: every sheet, or one marked page by page, and of
// those only the four-up and eight-up ones or only the eight-up ones.
enum class Marks_e : unsigned char { Always, PerPage, PerPageFourOrEightUp, PerPageEightUp };

// One corner mark: its image at (x of point px, y of point py + pitches row pitches).
struct CornerMarkRow {
    Marks_e marks;
    CutMarkCorner_e corner;
    unsigned char px;
    unsigned char py;
    unsigned char pitches;
};

constexpr CutMarkCorner_e TL = CutMarkCorner_TopLeft;
constexpr CutMarkCorner_e TR = CutMarkCorner_TopRight;
constexpr CutMarkCorner_e BL = CutMarkCorner_BottomLeft;
constexpr CutMarkCorner_e BR = CutMarkCorner_BottomRight;

// clang-format off
constexpr CornerMarkRow sc_cornerMarks[] = {
    // the sheet's corners
    {Marks_e::Always, TL, 0, 0, 0}, {Marks_e::Always, TR, 1, 0, 0},
    {Marks_e::Always, BL, 0, 1, 0}, {Marks_e::Always, BR, 1, 1, 0},
    // top-left corners of the pages
    {Marks_e::PerPage, TL, 2, 2, 0},
    {Marks_e::PerPageFourOrEightUp, TR, 5, 2, 0}, {Marks_e::PerPageFourOrEightUp, BR, 5, 1, 0},
    {Marks_e::PerPageEightUp, TL, 2, 2, 1}, {Marks_e::PerPageEightUp, TL, 4, 4, 1},
    {Marks_e::PerPageEightUp, TL, 2, 2, 2}, {Marks_e::PerPageEightUp, TL, 4, 4, 2},
    // top-right corners
    {Marks_e::PerPage, TR, 3, 2, 0},
    {Marks_e::PerPageFourOrEightUp, TL, 4, 2, 0}, {Marks_e::PerPageFourOrEightUp, BL, 4, 1, 0},
    {Marks_e::PerPageEightUp, TR, 3, 2, 1}, {Marks_e::PerPageEightUp, TR, 5, 4, 1},
    {Marks_e::PerPageEightUp, TR, 3, 2, 2}, {Marks_e::PerPageEightUp, TR, 5, 4, 2},
    // bottom-left corners
    {Marks_e::PerPage, BL, 2, 3, 0},
    {Marks_e::PerPageFourOrEightUp, BR, 5, 5, 0}, {Marks_e::PerPageFourOrEightUp, TR, 5, 0, 0},
    {Marks_e::PerPageEightUp, BL, 2, 3, 1}, {Marks_e::PerPageEightUp, BL, 4, 5, 1},
    {Marks_e::PerPageEightUp, BL, 2, 3, 2}, {Marks_e::PerPageEightUp, BL, 4, 5, 2},
    // bottom-right corners
    {Marks_e::PerPage, BR, 3, 3, 0},
    {Marks_e::PerPageFourOrEightUp, BL, 4, 3, 0}, {Marks_e::PerPageFourOrEightUp, TL, 4, 0, 0},
    {Marks_e::PerPageEightUp, BR, 3, 3, 1}, {Marks_e::PerPageEightUp, BR, 5, 5, 1},
    {Marks_e::PerPageEightUp, BR, 3, 3, 2}, {Marks_e::PerPageEightUp, BR, 5, 5, 2},
};
// clang-format on
static_assert(std::size(sc_cornerMarks) == 32, "4 sheet corners, then 4 + 3 × (1 + 2 + 4) page corners");

bool AppliesTo(Marks_e marks, bool singleFrame, PdPreviewTiles_e tiles)
{
    switch (marks) {
    case Marks_e::Always: return true;
    case Marks_e::PerPage: return !singleFrame;
    case Marks_e::PerPageFourOrEightUp:
        return !singleFrame && (tiles == PdPreviewTiles_e::Four || tiles == PdPreviewTiles_e::Eight);
    default: return !singleFrame && tiles == PdPreviewTiles_e::Eight;
    }
}

// The corner image turned into the corner's: mirrored left to right, top to bottom, or both.
wxImage CornerImageFor(const wxImage& topLeft, CutMarkCorner_e corner)
{
    if (!topLeft.IsOk() || corner == CutMarkCorner_TopLeft)
        return topLeft;
    if (corner == CutMarkCorner_TopRight)
        return topLeft.Mirror(true);
    if (corner == CutMarkCorner_BottomLeft)
        return topLeft.Mirror(false);
    return topLeft.Mirror(true).Mirror(false);
}

// --- Drawing -------------------------------------------------------------------------------------

void DrawTrimLine(const CutMarkOptions& options, wxImage& paper, bool portrait, CalculateParamsFor_e purpose)
{
    const MarksAndTrimLineDrawingParameters params =
        CalculateDrawingParameters(options, paper.GetSize(), portrait, purpose);
    for (const std::array<wxPoint, 2>& rectangle : GetTrimLineRectangles(options, params, purpose))
        DrawRectangle(paper, params.lineStyle, rectangle[0], rectangle[1], params.colour.Red(), params.colour.Green(),
                      params.colour.Blue());
}

void DrawCornerCutMarks(const CutMarkOptions& options, wxImage& paper, bool portrait)
{
    if (!HasCornerMarks(options))
        return;
    const MarksAndTrimLineDrawingParameters params =
        CalculateDrawingParameters(options, paper.GetSize(), portrait, CalculateParamsFor_CornerMarks);
    const std::array<wxImage, 4> corners = {
        CornerImageFor(params.cornerImage, TL), CornerImageFor(params.cornerImage, TR),
        CornerImageFor(params.cornerImage, BL), CornerImageFor(params.cornerImage, BR)};
    for (const CornerCutMark& mark : GetCornerCutMarks(options, params))
        PasteEx(corners[mark.corner], paper, mark.at.x, mark.at.y, false);
    DrawTrimLine(options, paper, portrait, CalculateParamsFor_CornerFrame);
}

void DrawCenterCutMarks(const CutMarkOptions& options, wxImage& paper, bool portrait)
{
    const wxImage& mark = FixedImage(sc_centerImage);
    for (const wxPoint& at : GetCenterCutMarkPositions(options, paper.GetSize(), mark.GetSize(), portrait))
        PasteEx(mark, paper, at.x, at.y, false);
}

template <class T>
int Sign(T value)
{
    return (value > T(0)) - (value < T(0));
}

}  // namespace

bool IsLikeNup2(const CutMarkOptions& options)
{
    return TilesOf(options) == PdPreviewTiles_e::Two;
}

bool IsLikeNup4(const CutMarkOptions& options)
{
    return TilesOf(options) == PdPreviewTiles_e::Four;
}

bool IsLikeNup8(const CutMarkOptions& options)
{
    return TilesOf(options) == PdPreviewTiles_e::Eight;
}

const wchar_t* GetCutMarkContentName(const CutMarkOptions& options)
{
    const PdPreviewTiles_e tiles = TilesOf(options);
    for (const auto& row : sc_contentImages) {
        if (row.tiles == tiles)
            return row.content;
    }
    return sc_contentImages[0].content;
}

const wchar_t* GetCornerImageName(const CutMarkOptions& options)
{
    if (options.Get<DtCutLength>().Val() == 0)
        return sc_defaultCornerImage;
    return CornerTypeImageName(options.Get<DtCutMarkType>().Val());
}

MarksAndTrimLineDrawingParameters CalculateDrawingParameters(const CutMarkOptions& options, const wxSize& paper,
                                                             bool portrait, CalculateParamsFor_e purpose)
{
    MarksAndTrimLineDrawingParameters params;
    params.cornerImage = TlLoadImage(GetCornerImageName(options));
    const int cw = params.cornerImage.IsOk() ? params.cornerImage.GetWidth() : 0;
    const int ch = params.cornerImage.IsOk() ? params.cornerImage.GetHeight() : 0;
    const int hw = cw / 2;
    const int hh = ch / 2;
    const int w = paper.GetWidth();
    const int h = paper.GetHeight();
    const int t2 = IsLikeNup2(options) ? 1 : 0;
    const int t4 = IsLikeNup4(options) ? 1 : 0;
    const int t8 = IsLikeNup8(options) ? 1 : 0;

    // The marks move outward by half a corner (less on an eight-up sheet) for a positive shift and
    // inward by half a corner for a negative one; the trim line's margin moves it outward.
    int sx = 0;
    int sy = 0;
    const bool marks = purpose == CalculateParamsFor_CornerMarks || purpose == CalculateParamsFor_CornerFrame;
    if (marks) {
        const int across = portrait ? options.Get<DtCutMarkHoriShift>().Val() : options.Get<DtCutMarkVertShift>().Val();
        const int along = portrait ? options.Get<DtCutMarkVertShift>().Val() : options.Get<DtCutMarkHoriShift>().Val();
        sx = across > 0 ? hw / (t8 + 1) : across < 0 ? -hw : 0;
        sy = along > 0 ? hh / (t8 + 1) : along < 0 ? -hh : 0;
    } else if (purpose == CalculateParamsFor_TrimLineMargin && options.Get<DtTrimLineMargin>().Val() > 0) {
        sx = hw / (t8 + 1);
        sy = hh / (t8 + 1);
    }

    const int top = 29 - hh;
    const int gutter = t8 != 0 ? sx + 16 : sx;
    const int rowShift = t2 != 0 ? sy - 5 : t4 != 0 ? sy + 2 : sy;
    std::array<wxPoint, 6>& p = params.points;
    p[0] = wxPoint(26 - hw - sx, top - sy);
    p[1] = wxPoint(w - cw + hw + sx - 26 - t4, h - ch + hh + sy - 29);
    p[2] = wxPoint(p[0].x, top - rowShift + h / (2 * t8 + 2) - ch);
    p[3] = wxPoint(p[1].x - t4, rowShift - top + h / 2 - 24 * t8);
    p[4] = wxPoint(5 - gutter + w / 2 - 10 * t4, p[2].y);
    p[5] = wxPoint(gutter + w / 2 - 5 - cw + 10 * t4, p[3].y);
    params.rowPitch = h / 4 - 15;
    params.singleFrame = options.Get<DtLayout>() == PdLayout_None && options.Get<DtNUpCount>() == PdNUpCount_1;

    if (marks) {
        if (options.Get<DtCutMarkScope>() == PdCutMarkScope_PerSheet)
            params.singleFrame = true;
        params.lineStyle = DrawLine_Solid;
        params.colour = wxColour(128, 128, 128, 255);
        return params;
    }
    params.lineStyle = options.Get<DtTrimLine>() == PdTrimLine_SolidLine ? DrawLine_Solid : DrawLine_Dotted;
    switch (options.Get<DtTrimLineColor>().Val()) {
    case PdTrimLineColor_Magenta: params.colour = wxColour(255, 0, 255, 255); break;
    case PdTrimLineColor_Yellow: params.colour = wxColour(255, 255, 0, 255); break;
    case PdTrimLineColor_Black: params.colour = wxColour(0, 0, 0, 255); break;
    default: params.colour = wxColour(0, 255, 255, 255); break;
    }
    return params;
}

std::vector<CornerCutMark> GetCornerCutMarks(const CutMarkOptions& options,
                                             const MarksAndTrimLineDrawingParameters& params)
{
    std::vector<CornerCutMark> marks;
    if (!HasCornerMarks(options))
        return marks;
    const PdPreviewTiles_e tiles = TilesOf(options);
    for (const CornerMarkRow& row : sc_cornerMarks) {
        if (AppliesTo(row.marks, params.singleFrame, tiles))
            marks.push_back({row.corner, wxPoint(params.points[row.px].x,
                                                 params.points[row.py].y + row.pitches * params.rowPitch)});
    }
    return marks;
}

std::vector<wxPoint> GetCenterCutMarkPositions(const CutMarkOptions& options, const wxSize& paper, const wxSize& mark,
                                               bool portrait)
{
    if (!HasCenterMarks(options))
        return {};
    const int shift = Sign(portrait ? options.Get<DtCutMarkHoriShift>().Val() : options.Get<DtCutMarkVertShift>().Val());
    // Quarters of the mark's width the left and the right mark stand in from the paper's edge.
    const int left = shift > 0 ? 7 : shift == 0 ? 5 : 3;
    const int right = left - 4;
    const int y = paper.GetHeight() / 2 - mark.GetHeight() / 2;
    return {wxPoint(36 - (left * mark.GetWidth()) / 4, y),
            wxPoint(paper.GetWidth() + (right * mark.GetWidth()) / 4 - 36, y)};
}

std::vector<std::array<wxPoint, 2>> GetTrimLineRectangles(const CutMarkOptions& options,
                                                          const MarksAndTrimLineDrawingParameters& params,
                                                          CalculateParamsFor_e purpose)
{
    switch (purpose) {
    case CalculateParamsFor_CornerFrame:
        if (!HasCornerMarks(options))
            return {};
        break;
    case CalculateParamsFor_TrimLine:
    case CalculateParamsFor_TrimLineMargin:
        if (options.Get<DtTrimLine>() == PdTrimLine_Off)
            return {};
        break;
    default: return {};
    }
    const int w = params.cornerImage.IsOk() ? params.cornerImage.GetWidth() : 0;
    const int h = params.cornerImage.IsOk() ? params.cornerImage.GetHeight() : 0;
    const std::array<wxPoint, 6>& p = params.points;
    const auto inner = [w, h](const wxPoint& corner, int down = 0) { return wxPoint(w + corner.x, h + corner.y + down); };
    if (params.singleFrame)
        return {{inner(p[0]), p[1]}};
    switch (TilesOf(options)) {
    case PdPreviewTiles_e::Two:
        return {{inner(wxPoint(p[2].x, p[0].y)), p[3]}, {inner(p[2]), wxPoint(p[3].x, p[1].y)}};
    case PdPreviewTiles_e::Four:
        return {{inner(p[0]), p[5]},
                {inner(p[2]), wxPoint(p[5].x, p[1].y)},
                {inner(wxPoint(p[4].x, p[0].y)), p[3]},
                {inner(p[4]), p[1]}};
    case PdPreviewTiles_e::Eight: {
        // The four rows of pages, the lower two one pixel up.
        const int d = params.rowPitch;
        std::vector<std::array<wxPoint, 2>> rectangles;
        for (const int k : {0, d, 2 * d - 1, 3 * d - 1}) {
            rectangles.push_back({inner(p[0], k), wxPoint(p[5].x, p[5].y + k)});
            rectangles.push_back({inner(wxPoint(p[4].x, p[0].y), k), wxPoint(p[1].x, p[5].y + k)});
        }
        return rectangles;
    }
    default: return {};
    }
}

void DrawRectangle(wxImage& image, DrawLineStyle_e style, const wxPoint& p1, const wxPoint& p2, unsigned char red,
                   unsigned char green, unsigned char blue)
{
    DrawLine(image, style, p1, wxPoint(p2.x, p1.y), red, green, blue);
    DrawLine(image, style, wxPoint(p2.x, p1.y), p2, red, green, blue);
    DrawLine(image, style, p2, wxPoint(p1.x, p2.y), red, green, blue);
    DrawLine(image, style, wxPoint(p1.x, p2.y), p1, red, green, blue);
}

const wxImage& GetCornerCutMarkTypeImage(PdCutMarkType_e type)
{
    // Turned into the bottom-right corner, where the preview shows it beside its type's name.
    static const auto s_turned = [] {
        std::array<wxImage, sc_cornerTypeImages.size()> images = PdLoadPreviewImages(sc_cornerTypeImages);
        for (wxImage& image : images)
            image = CornerImageFor(image, BR);
        return images;
    }();
    const auto index = static_cast<unsigned int>(type);
    return s_turned[index < s_turned.size() ? index : 0];
}

wxImage ComposeCutMarkPreview(const CutMarkOptions& options, const PdCoreData& /*record*/)
{
    wxImage paper = PdMakeOpaqueWorkingCopy(FixedImage(sc_paperImage));
    if (!paper.IsOk())
        return wxImage();
    PasteEx(FixedImage(GetCutMarkContentName(options)), paper, 0, 0, false);
    const bool portrait = PdGetFinalOrientation(options.Get<DtLayout>().Enum(), options.Get<DtNUpCount>().Enum(),
                                                options.Get<DtOrientation>().Enum()) == PdOrientation_Port;
    DrawCornerCutMarks(options, paper, portrait);
    DrawCenterCutMarks(options, paper, portrait);
    DrawTrimLine(options, paper, portrait, CalculateParamsFor_TrimLine);
    DrawTrimLine(options, paper, portrait, CalculateParamsFor_TrimLineMargin);
    if (!portrait)
        paper = paper.Rotate90(true).Mirror(true);
    return paper;
}
