#include "ui/panels/panel_previews.h"

#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/previews/preview_manager.h"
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

void PdDrawPanelPreviewAtOwnSize(wxPaintEvent& event, const Base4Panels& panel, PdPanelNaturalPreview_t preview)
{
    const PdUiContext* app = panel.GetUiContext();
    TlDrawCentered(
        event,
        [app, preview] { return app != nullptr && preview != nullptr ? preview(app->GetCoreData()) : wxImage(); },
        TlDrawCentered_NoCaption, TlPreviewPath_t());
}

wxString PdGetPreviewPageSizeCaption(const Base4Panels& panel)
{
    PdUiContext* app = panel.GetUiContext();
    if (app == nullptr || app->GetModel().IsPlixMode())
        return wxString();
    return app->GetModel().GetPreviewPageSizeDescription(&app->GetCoreData(),
                                                         PdAppModel::PageSizeDescription_NameAndSize);
}

void PdDrawPrintPreviewWithPageSize(wxPaintEvent& event, const Base4Panels& panel)
{
    PdDrawPanelPreview(event, panel, &PreviewManager::GetPrintPreview,
                       TlDrawCentered_ReserveStrip | TlDrawCentered_BottomRight, PdGetPreviewPageSizeCaption(panel));
}
