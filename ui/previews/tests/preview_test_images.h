#pragma once
// Small solid test pictures registered under the preview names before any test runs, so that the
// previews load them through the layout resources as the dialog loads its own. Every colour is
// chosen so a sampled pixel tells which picture (and which part of it) landed there. Also the page
// preview's settings the tests start from.

#include <wx/colour.h>
#include <wx/image.h>

#include <ostream>

#include "ui/previews/print_preview_sheet.h"

// Digit n is 20 wide and 30 high (the "3" is 24 high): its upper half TestDigitTop(n), its lower half
// TestDigitBottom(n), opaque but for its top-left pixel (so that it has an alpha plane).
constexpr int sc_testDigitWidth = 20;
constexpr int sc_testDigitHeight = 30;
constexpr int sc_testShortDigitHeight = 24;
wxColour TestDigitTop(unsigned int n);
wxColour TestDigitBottom(unsigned int n);

// The three turned-up corners are 30 × 30, each its own colour, opaque but for the top-left pixel.
constexpr int sc_testCornerSize = 30;
wxColour TestCornerColour(const wchar_t* name);

// The chosen pictures (fold, collate, cover, perfect binding, poster, forms pattern) are opaque and
// solid, each of its own colour; the front covers are 120 × 80, the back covers 100 × 100, the
// others 12 × 8. A few names stay unregistered, so that those previews meet a missing image.
constexpr int sc_testChosenWidth = 12;
constexpr int sc_testChosenHeight = 8;
extern const wxSize sc_testFrontCoverSize;
extern const wxSize sc_testBackCoverSize;
extern const wchar_t* const sc_testMissingFoldImage;   // "FOLDPREVIEW_IMG_MULTILETTEROUTSIDE"
extern const wchar_t* const sc_testMissingCoverImage;  // "COVER_IMG_BLANKPIB"
extern const wchar_t* const sc_testMissingPosterImage; // "POSTERPRINT_IMG_CENTRALDIVIDED"
// The colour of a chosen picture; black for a name that is not registered.
wxColour TestChosenColour(const wxString& name);

// The page preview's other pictures (sheets, backgrounds, content tiles, punch, staple and stitch
// marks, scissors) are split across: their upper half one colour, their lower half another (rows
// height / 2 on), so a sampled pixel also tells whether the picture was turned; opaque but for the
// top-left pixel. Sheets are 200 × 280 (portrait) and 280 × 200, backgrounds 260 × 340 and
// 340 × 260; every tile fits its cell with room to spare.
wxSize TestPrintPreviewSize(const wxString& name);
wxColour TestPrintPreviewUpper(const wxString& name);
wxColour TestPrintPreviewLower(const wxString& name);

// The shifting, print-position and cut-mark pictures, each of its own colour:
// - the shift canvases are the page preview's backgrounds above (260 × 340 and 340 × 260); the
//   sheets are 100 × 140 and 140 × 100, their lines pictures of the same sizes, opaque but for the
//   bottom-right pixel; the content tiles are small and opaque but for the bottom-right pixel;
// - each shift arrow is as large as its canvas and transparent but for a 4 × 4 spot near the
//   canvas edge it points to, the back's spots nearer a corner than the front's (TestArrowSpot);
// - the tray is 60 × 60, the grey sheet 20 × 20, both opaque but for the bottom-right pixel, the
//   feed arrow 60 × 60 with a spot at (40, 40);
// - the cut-mark paper is 155 × 220 and opaque without an alpha plane; each page content as large
//   and transparent but for a spot at (60, 100); the centre mark, the corner marks and the
//   corner-off picture 15 × 15 and opaque but for the centre pixel, the top-left pixel in a second colour
//   (TestMarkSecondColour) so that a sampled corner tells how it was mirrored.
constexpr int sc_testSpotSize = 4;
extern const wxSize sc_testShiftingSheetSize;
extern const wxSize sc_testTraySize;
extern const wxSize sc_testGreySheetSize;
extern const wxPoint sc_testFeedArrowSpot;
extern const wxSize sc_testCutMarkPaperSize;
extern const wxPoint sc_testCutMarkContentSpot;
constexpr int sc_testCornerMarkSize = 15;
// The size of a shifting content tile.
wxSize TestShiftingContentSize(const wxString& name);
// Where a shift arrow's spot lies in its picture (and so on the canvas).
wxPoint TestArrowSpot(const wxString& name);
// The colour of one of these pictures, and a corner mark's second colour; black for other names.
wxColour TestMarkColour(const wxString& name);
wxColour TestMarkSecondColour(const wxString& name);

// Page preview settings without finishing marks.
PrintPreviewLayout TestLayout(PdLayout_e layout, PdNUpCount_e nUpCount, PdOrientation_e orientation,
                              PdBinding_e binding = PdBinding_Left, bool duplex = false);

// An opaque image of one colour.
wxImage SolidImage(int width, int height, const wxColour& colour);
// An image of one colour with one alpha value everywhere.
wxImage SolidImage(int width, int height, const wxColour& colour, unsigned char alpha);

// The colour of one pixel.
wxColour PixelAt(const wxImage& image, int x, int y);

// GoogleTest prints a colour by its channels.
void PrintTo(const wxColour& colour, std::ostream* out);
