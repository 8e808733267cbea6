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
