#pragma once
// The paint step a panel's preview window shares: the preview of the application's working record
// at the size the window leaves for it, centred on white, with an optional caption and the caption's
// picture. A panel without an application paints the window white.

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
