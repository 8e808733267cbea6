/*
 * Sets up a page that shifts the printed image: a row table supplies the bound controls, and two
 * previews show the result. The constructor gives the base class the page's name and the row
 * table's Prepare function, so what remains here is texts, drawing and state. Initialize lets the
 * base class run first and then adds these to the windows it finds. Each preview pairs a paint
 * handler with a usage function of the preview manager, which decides the features that repaint
 * it.
 */
#include "ui/panels/shifting_panel.h"

#include <utility>

#include <wx/statbox.h>

#include "ui/controls/named_controls.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(ShiftingPanel, Base4Panels);

namespace {

using ShiftingRows = PdFeatureRows<PD_FEATURE_ROW(ImageShiftType, RadioPanel, Choice),
                                   PD_FEATURE_ROW(HorizontalShift, Spin, Spin), PD_FEATURE_ROW(VerticalShift, Spin, Spin),
                                   PD_FEATURE_ROW(HorizontalShiftBack, Spin, Spin),
                                   PD_FEATURE_ROW(VerticalShiftBack, Spin, Spin),
                                   PD_FEATURE_ROW(PrintPosition, RadioPanel, Choice)>;

// The page's texts, by window name.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"SHIFTING_GRP_IMAGESHIFT", 640},  // "Image Shift"
    {"SHIFTING_GRP_PREVIEW", 668},     // "Preview"
};
constexpr std::pair<const char*, PdTextId_t> sc_captionTexts[] = {
    {"SHIFTING_LBL_PRVSHIFTING", 1028},      // "Image Shift"
    {"SHIFTING_LBL_PRVPRINTPOSITION", 485},  // "Image Position"
};

constexpr Base4Panels::Description sc_description{"SHIFTING", Base4Panels::Offers_e::Unconditional,
                                                    &ShiftingRows::Prepare};

}  // namespace

ShiftingPanel::ShiftingPanel() : Base4Panels(sc_description) {}

PrepareControlData ShiftingPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                 const CustomGeneralPanelControlDatas_t& entries)
{
    // The page's check box is a leftover of the layout: the mode's radio panel says whether the
    // image is shifted.
    TlVerifiedShow(FindInPanel<PdCcCheckBox>("SHIFTING_CHK_IMAGESHIFT"), false);
    // The row comes from the base class, which got ShiftingRows::Prepare through the description.
    return Base4Panels::PrepareControl(id, parent, entries);
}

void ShiftingPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    // Texts, repaints and states all need the context, so without one only the base class's setup
    // is done.
    if (app == nullptr)
        return;
    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
    for (const auto& [name, textId] : sc_captionTexts)
        app->AutoLocalize(FindInPanel<wxStaticText>(name), textId);
    // The usage function must belong to the same preview as the one the paint handler draws, or a
    // change of a shown feature would leave an old picture.
    ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PREVIEW"),
                                       &ShiftingPanel::OnDrawShiftPreview, this,
                                       &PreviewManager::GetShiftingPreviewUsage);
    wxWindow* printPosition = ConnectPaintAndNeedRepaintHandlers(
        FindInPanel<PdCcParentDrawnPanel>("SHIFTING_IMG_PRINTPOSITION"), &ShiftingPanel::OnDrawPrintPositionPreview,
        this, &PreviewManager::GetPrintPositionPreviewUsage);
    std::list<wxWindow*> followers;
    // The casts give both entries one pointer type for the initializer list. A window the layout
    // lacks is left out, so the list holds no null.
    for (wxWindow* window : {static_cast<wxWindow*>(FindInPanel<wxStaticText>("SHIFTING_LBL_PRVPRINTPOSITION")),
                             printPosition})
        if (window != nullptr)
            followers.push_back(window);
    EnforceSameState(app->GetCoreData().Member<DtPrintPosition>(), followers);
}

void ShiftingPanel::OnDrawShiftPreview(wxPaintEvent& event)
{
    PdDrawPanelPreview(event, *this, &PreviewManager::GetShiftingPreview);
}

void ShiftingPanel::OnDrawPrintPositionPreview(wxPaintEvent& event)
{
    PdDrawPanelPreview(event, *this, &PreviewManager::GetPrintPositionPreview);
}
