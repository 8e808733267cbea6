#pragma once
// The cut-mark preview: a sheet with its page tiles, the corner cut marks with the frame between
// them, the centre marks and the trim lines (with and without their margin), drawn on a portrait
// sheet and turned for a landscape one; and the pictures of the corner-mark types for the marks
// panel. Only the sign of the mark length, the shifts and the trim margin counts. Each choice of
// images and places is a function of its own; ComposeCutMarkPreview (preview_composition.h) puts
// them together. UI thread only.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <array>
#include <vector>

#include "ui/previews/image_composition.h"
#include "ui/previews/preview_snapshots.h"

// The tile grids the marks follow: layout first, then the pages per sheet.
bool IsLikeNup2(const CutMarkOptions& options);
bool IsLikeNup4(const CutMarkOptions& options);
bool IsLikeNup8(const CutMarkOptions& options);

// The page content drawn on the paper before the marks.
const wchar_t* GetCutMarkContentName(const CutMarkOptions& options);

// What one parameter computation is for.
enum CalculateParamsFor_e : int {
    CalculateParamsFor_CornerMarks = 0,
    CalculateParamsFor_CornerFrame = 1,  // the frame between the corner marks
    CalculateParamsFor_TrimLine = 2,
    CalculateParamsFor_TrimLineMargin = 3,  // the trim line with its margin
};

// The working record of the cut-mark drawing.
struct MarksAndTrimLineDrawingParameters {
    wxImage cornerImage;                 // the top-left corner mark
    std::array<wxPoint, 6> points{};     // the marks' and lines' corners (points 0 to 5)
    int rowPitch = 0;                    // between the rows of an eight-up sheet
    bool singleFrame = true;             // marks and lines surround the whole sheet only
    wxColour colour = wxColour(0, 0, 0, 255);
    DrawLineStyle_e lineStyle = DrawLine_Solid;
};

// The top-left corner picture the marks use: the default one for a mark length of 0, else the
// type's ("CUTMARKS_IMG_CORNER_TYPE2_TL", …; type 1 for any value but types 2 and 3).
const wchar_t* GetCornerImageName(const CutMarkOptions& options);

// The parameters for a paper of `paper` size (the corner image loaded anew on every call).
MarksAndTrimLineDrawingParameters CalculateDrawingParameters(const CutMarkOptions& options, const wxSize& paper,
                                                             bool portrait, CalculateParamsFor_e purpose);

// One corner mark: which corner it marks and where its image goes.
enum CutMarkCorner_e : int { CutMarkCorner_TopLeft, CutMarkCorner_TopRight, CutMarkCorner_BottomLeft, CutMarkCorner_BottomRight };
struct CornerCutMark {
    CutMarkCorner_e corner;
    wxPoint at;
};
// The corner marks of the parameters (purpose 0) in pasting order; none unless the marks are
// corner or corner and centre marks.
std::vector<CornerCutMark> GetCornerCutMarks(const CutMarkOptions& options,
                                             const MarksAndTrimLineDrawingParameters& params);

// The two centre marks' places for a paper of `paper` size and a centre image of `mark` size; none
// unless the marks are centre or corner and centre marks.
std::vector<wxPoint> GetCenterCutMarkPositions(const CutMarkOptions& options, const wxSize& paper, const wxSize& mark,
                                               bool portrait);

// The rectangles (first corner, opposite corner) of a trim line or of the frame between the corner
// marks; none when that line is off.
std::vector<std::array<wxPoint, 2>> GetTrimLineRectangles(const CutMarkOptions& options,
                                                          const MarksAndTrimLineDrawingParameters& params,
                                                          CalculateParamsFor_e purpose);

// A rectangle of four lines: p1 to (p2.x, p1.y), on to p2, to (p1.x, p2.y) and back to p1.
void DrawRectangle(wxImage& image, DrawLineStyle_e style, const wxPoint& p1, const wxPoint& p2, unsigned char red,
                   unsigned char green, unsigned char blue);

// The picture of a corner-mark type as the bottom-right corner ("CUTMARKS_IMG_CORNER_TYPE1_TL"
// mirrored both ways; types 2 and 3 their own), made once per process.
const wxImage& GetCornerCutMarkTypeImage(PdCutMarkType_e type);
