/*
 * Connects the layout page to the printer settings: previews are tied to their paint handlers and
 * to the features that make them repaint, captions get localised texts, and some windows take over
 * the state of the features they belong to. The drawing methods pass the paint event on to shared
 * preview helpers. The layout and binding handlers are attached by PrepareControl when it makes
 * the rows, so they serve the page's controls and those on the general panel alike. What they
 * change depends on the settings record at the moment of the event.
 */
#include "ui/panels/layout_panel.h"

#include <utility>

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app_model/papers/papers.h"
#include "app_model/set/set_operation.h"
#include "core/allowances/feature_defaults.h"
#include "core/engine/value_set_catalogue.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"

// Stored general-panel rows name their owner by class name, and a row with an unknown name is
// skipped on reading. Renaming this class would therefore lose the rows users have saved.
wxIMPLEMENT_DYNAMIC_CLASS(LayoutPanel, Base4Panels);

namespace {

// The page's group boxes, preview captions and the creep spin's label with their texts.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"LAYOUT_GRP_LAYOUT", 681},   // "Layout"
    {"LAYOUT_GRP_PREVIEW", 666},  // "Preview"
};
constexpr std::pair<const char*, PdTextId_t> sc_captionTexts[] = {
    {"LAYOUT_LBL_IMPOSITIONANDFINISHING", 675},  // "Layout and Finishing"
    {"LAYOUT_LBL_PRVFOLD", 1013},                // "Finishing-Fold"
    {"LAYOUT_LBL_PRVPOSTERPRINT", 1849},         // "Poster Printing"
    {"LAYOUT_LBL_CREEP", 2019},                  // "Creep"
};

// The custom sizes dialog's page for a new custom paper made the output size
// (ShowCustomSizeDialogKind_e).
constexpr int sc_addCustomPaperDialog = 2;

// The windows of the page with those names that exist.
std::list<wxWindow*> WindowsNamed(const Base4Panels& panel, std::initializer_list<const char*> names)
{
    std::list<wxWindow*> windows;
    for (const char* name : names)
        if (wxWindow* window = panel.FindInPanel<wxWindow>(name))
            windows.push_back(window);
    return windows;
}

// There is no row-preparing function as a third member, as the marks panel has, because this panel
// overrides PrepareControl itself.
constexpr Base4Panels::Description sc_description{"LAYOUT", Base4Panels::Offers_e::Unconditional};

}  // namespace

LayoutPanel::LayoutPanel() : Base4Panels(sc_description) {}

LayoutPanel::~LayoutPanel() = default;

void LayoutPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& r = app->GetCoreData();

    // The window is kept because this preview also shows the page size as text. It needs a second
    // set of features to repaint on, connected below, or the text would go stale while the picture
    // stayed the same.
    wxWindow* preview = ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("LAYOUT_IMG_PREVIEW"),
                                                           &LayoutPanel::OnDrawTHEPreview, this,
                                                           &PreviewManager::GetPrintPreviewUsage);
    ConnectRepaintHandlers(&PdPreviewPageSizeDescriptionUsage, preview);
    ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("LAYOUT_IMG_FOLD"), &LayoutPanel::OnDrawFold,
                                       this, &PreviewManager::GetFoldPreviewUsage);
    ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("LAYOUT_IMG_POSTERPRINT"),
                                       &LayoutPanel::OnDrawPosterPrintPreview, this,
                                       &PreviewManager::GetPosterPrintPreviewUsage);

    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
    for (const auto& [name, textId] : sc_captionTexts)
        app->AutoLocalize(FindInPanel<wxStaticText>(name), textId);

    // The fold picture stands for stitching, trimming and folding together, so it and its caption
    // follow four features, while the poster preview follows one.
    EnforceSameState({r.Member<DtStitch>(), r.Member<DtTrim>(), r.Member<DtFold>(), r.Member<DtFoldDirection>()},
                     WindowsNamed(*this, {"LAYOUT_LBL_PRVFOLD", "LAYOUT_IMG_FOLD"}));
    // The overlaps' label column is an empty panel of its own on each line.
    EnforceSameState(r.Member<DtHorizontalOverlap>(), FindInPanel<wxWindow>("LAYOUT_PNL_DUMMYFORHORIZONTALOVERLAP"));
    EnforceSameState(r.Member<DtVerticalOverlap>(), FindInPanel<wxWindow>("LAYOUT_PNL_DUMMYFORVERTICALOVERLAP"));
    EnforceSameState(r.Member<DtPosterPrint>(),
                     WindowsNamed(*this, {"LAYOUT_LBL_PRVPOSTERPRINT", "LAYOUT_IMG_POSTERPRINT"}));
}

void LayoutPanel::OnDrawTHEPreview(wxPaintEvent& event)
{
    PdDrawPrintPreviewWithPageSize(event, *this);
}

void LayoutPanel::OnDrawFold(wxPaintEvent& event)
{
    PdDrawPanelPreviewAtOwnSize(event, *this, &PreviewManager::GetFoldPreview);
}

void LayoutPanel::OnDrawPosterPrintPreview(wxPaintEvent& event)
{
    PdDrawPanelPreviewAtOwnSize(event, *this, &PreviewManager::GetPosterPrintPreview);
}

void LayoutPanel::OnSetLayoutDefaults(wxEvent& event)
{
    // Skipping comes before the early return, so that other handlers of the event run even without
    // a context.
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    PdFold_e fold{};
    PdFoldDirection_e foldDirection{};
    PdStitch_e stitch{};
    PdTrim_e trim{};
    PdGetLayoutDefaults(static_cast<PdLayout_e>(record.Member<DtLayout>().Val()),
                        static_cast<PdCrease_e>(record.Member<DtCrease>().Val()), fold, foldDirection, stitch, trim);
    // A result at its feature's option count says "no default".
    auto values = PdMakeValueSet<PdLayoutFinishingDefaultsMultiVals_t>(
        static_cast<PdSlotValue_t<DtFold>>(fold), static_cast<PdSlotValue_t<DtFoldDirection>>(foldDirection),
        static_cast<PdSlotValue_t<DtStitch>>(stitch), static_cast<PdSlotValue_t<DtTrim>>(trim));
    // Both arrays and the value set above use the same slot order: fold, direction, stitch, trim.
    // The loop pairs them by index, so a feature added or moved has to change in all three places.
    const unsigned int results[] = {static_cast<unsigned int>(fold), static_cast<unsigned int>(foldDirection),
                                    static_cast<unsigned int>(stitch), static_cast<unsigned int>(trim)};
    const unsigned int markers[] = {DtFold::GetFeatureData().optionCount, DtFoldDirection::GetFeatureData().optionCount,
                                    DtStitch::GetFeatureData().optionCount, DtTrim::GetFeatureData().optionCount};
    bool any = false;
    for (std::size_t slot = 0; slot < std::size(results); ++slot) {
        // Each slot is judged alone. If only the fold equals its option count, slot 0 is marked
        // invalid and slots 1 to 3 are still set.
        values.MarkInvalid(slot, results[slot] == markers[slot]);
        any = any || results[slot] != markers[slot];
    }
    // With four results at their markers there is nothing to set, and the model is left alone.
    // Otherwise the defaults join the user's last undo step rather than forming one of their own.
    if (any)
        app->GetModel().Set(PdAppModel::AutoUndoAddToLast, values);
}

void LayoutPanel::UpdateBindingDefaults(wxEvent& event)
{
    PdApplyBindingDefault(*this, event);
}

void LayoutPanel::OnCustomTargetPaperSizeButton(wxCommandEvent& event)
{
    event.Skip();
    if (PdPanelHost* host = GetMainDialog())
        host->ShowCustomSizeDialog(sc_addCustomPaperDialog);
}
