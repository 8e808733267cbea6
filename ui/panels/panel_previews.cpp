#include "ui/panels/panel_previews.h"

#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/widgets/image_helpers.h"

void PdDrawPanelPreview(wxPaintEvent& event, const Base4Panels& panel, PdPanelPreview_t preview, int captionMode,
                        const wxString& caption, const wxPoint& captionOffset, const wxImage& captionIcon,
                        const wxPoint& iconOffset)
{
    const PdUiContext* app = panel.GetUiContext();
    TlDrawCentered(
        event,
        [app, preview](const wxSize& size) {
            return app != nullptr && preview != nullptr ? preview(app->GetCoreData(), size) : wxImage();
        },
        captionMode, caption, captionOffset, captionIcon, iconOffset, TlPreviewPath_t());
}
