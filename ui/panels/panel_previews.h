#pragma once
// The paint steps a panel's preview window shares: the preview of the application's working record
// at the size the window leaves for it, centred on white, with an optional caption and the caption's
// picture, or at its own size; the page preview with the final page size under it. A panel without
// an application paints the window white.

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include "core/record/core_data.h"

class Base4Panels;

// A preview function of PreviewManager drawn at a size.
using PdPanelPreview_t = wxImage (*)(const PdCoreData& record, const wxSize& size);

// captionMode: the modes of TlDrawCentered (ui/widgets/image_helpers.h), 0 for no caption.
void PdDrawPanelPreview(wxPaintEvent& event, const Base4Panels& panel, PdPanelPreview_t preview, int captionMode = 0,
                        const wxString& caption = wxString(), const wxPoint& captionOffset = wxPoint(0, 0),
                        const wxImage& captionIcon = wxNullImage, const wxPoint& iconOffset = wxPoint(0, 0));

// A preview function of PreviewManager drawn at its own size.
using PdPanelNaturalPreview_t = wxImage (*)(const PdCoreData& record);

void PdDrawPanelPreviewAtOwnSize(wxPaintEvent& event, const Base4Panels& panel, PdPanelNaturalPreview_t preview);

// The text under the page preview: the final page size's name and size; none in PLIX mode or
// without an application.
wxString PdGetPreviewPageSizeCaption(const Base4Panels& panel);
// The page preview with that text at its bottom right, in a strip of its own.
void PdDrawPrintPreviewWithPageSize(wxPaintEvent& event, const Base4Panels& panel);
