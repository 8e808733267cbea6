#pragma once
// Image helpers of the dialog: bicubic resampling, colours from hex text, the clipboard, and the
// painting of a preview image centred in a window with an optional caption.


#include <wx/colour.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <functional>

// A cubic B-spline resampling to width x height (no half-pixel offset). A masked image without alpha
// gets its alpha from the mask first; the result has alpha when the source has. A null image or a
// size below 1 x 1 gives the null image.
wxImage TlResampleBicubic(const wxImage& image, int width, int height);
// Resampled to the size times the factor, each dimension truncated toward zero.
wxImage TlScale(const wxImage& image, double factor);
// An image without alpha becomes fully transparent white; one with alpha stays as it is.
void TlMakeAlpha(wxImage& image);

// Six hex digits RRGGBB, without "#"; a character that is no hex digit counts 0. Null, or a text
// of another length, gives black.
wxColour TlGetColorFromHexString(const char* text);

// Puts the image on the clipboard as a bitmap that outlives the program. False for a null image or
// a clipboard that does not open.
bool TlCopyToClipboard(const wxImage& image);

// The preview builders of the dialog: the image at a size, or at its own size, and the path an
// exported preview is saved to. A builder of a record's preview holds the record it shows.
using TlPreviewAtSize_t = std::function<wxImage(const wxSize&)>;
using TlPreview_t = std::function<wxImage()>;
using TlPreviewPath_t = std::function<wxString()>;

// Caption modes: the bits 0x300 place the caption (0 bottom left, 0x200 bottom right); the bits
// 0xC00 equal to 0x400 reserve a strip at the bottom for it. 0 draws no caption; -1 exports the
// preview to the path as PNG (nothing is drawn over an existing file).
enum TlDrawCenteredMode_e : int {
    TlDrawCentered_Export = -1,
    TlDrawCentered_NoCaption = 0,
    TlDrawCentered_PlaceMask = 0x300,
    TlDrawCentered_BottomLeft = 0,
    TlDrawCentered_BottomRight = 0x200,
    TlDrawCentered_StripMask = 0xC00,
    TlDrawCentered_ReserveStrip = 0x400,
};

// Paint handlers' helper: clears the window white and draws the builder's image for the area left
// above the caption strip, centred, then the caption with its icon. Returns the image area, or 0 x 0
// when nothing was drawn (no builder, no window, an invalid image, an existing export file).
wxSize TlDrawCentered(wxPaintEvent& event, const TlPreviewAtSize_t& preview, int captionMode, const wxString& caption, const wxPoint& captionOffset,
                      const wxImage& captionIcon, const wxPoint& iconOffset, const TlPreviewPath_t& path);
// The same without caption: the builder's image at its own size, centred in the client area.
wxSize TlDrawCentered(wxPaintEvent& event, const TlPreview_t& preview, int mode, const TlPreviewPath_t& path);
