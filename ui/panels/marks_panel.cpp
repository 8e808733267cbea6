/*
 * Offers the marks page's rows from one table and draws the cut-mark preview with its caption. The
 * table's prepare function goes to the base class through the description, and CompleteRow then
 * adds a button to the one row that needs more. On each paint the caption is worked out afresh
 * from the settings record, so no caption has to be kept in step with them. Initialize ties the
 * picture to the features that make it repaint.
 */
#include "ui/panels/marks_panel.h"

#include <utility>

#include <wx/button.h>
#include <wx/statbox.h>

#include "ui/controls/feature_size_choices.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/xml_resources.h"

// Saved general-panel rows refer to their panel by class name, so a new name here would make the
// stored ones unknown.
wxIMPLEMENT_DYNAMIC_CLASS(MarksPanel, Base4Panels);

namespace {

using MarksRows = PdFeatureRows<
    PD_FEATURE_ROW(CutMarks, Choice, Choice), PD_FEATURE_ROW(CutMarkScope, RadioPanel, RadioPanel),
    PD_FEATURE_ROW(CutMarkDuplex, CheckBox, CheckBox), PD_FEATURE_ROW(CutMarkType, RadioPanel, Choice),
    PD_FEATURE_ROW(CutLength, Spin, Spin), PD_FEATURE_ROW(CutMarkHoriShift, Spin, Spin),
    PD_FEATURE_ROW(CutMarkVertShift, Spin, Spin), PD_FEATURE_ROW(TrimLine, Choice, Choice),
    PD_FEATURE_ROW(TrimUsePdfTrimBox, CheckBox, CheckBox), PD_FEATURE_CHOICE_ROW(TrimLineSize, PdCcTrimLineSizeChoice),
    PD_FEATURE_ROW(TrimLineMargin, Spin, Spin), PD_FEATURE_ROW(TrimLineColor, Choice, Choice),
    PD_FEATURE_ROW(TrimLineWidth, Spin, Spin)>;

// The page's group boxes and caption with their texts.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"MARKS_GRP_CUTMARKS", 1372},  // "Crop Marks"
    {"MARKS_GRP_PREVIEW", 673},    // "Preview"
    {"MARKS_GRP_TRIMLINE", 1810},  // "Trim Line"
};
constexpr const char* sc_previewCaptionName = "MARKS_LBL_PRVCUTMARKS";
constexpr PdTextId_t sc_previewCaptionTextId = 1373;  // "Crop Marks"

constexpr const char* sc_customSizeButtonName = "MARKS_BTN_TRIMLINECUSTOMSIZE";
constexpr PdTextId_t sc_customSizeButtonTextId = 1048;  // "Custom Size…"
// The custom sizes dialog's trim-line page (ShowCustomSizeDialogKind_e).
constexpr int sc_trimLineCustomSizeDialog = 4;

// The caption under the preview: right-aligned in a strip of its own at the bottom, both it and its
// picture 3 pixels up.
constexpr int sc_previewCaptionMode = TlDrawCentered_ReserveStrip | TlDrawCentered_BottomRight;
// Stops the build if the value of either drawing flag changes, since the caption's place depends
// on their combination.
static_assert(sc_previewCaptionMode == 0x600);
const wxPoint sc_previewCaptionOffset(0, -3);

// Passing the table here is what lets this panel do without a PrepareControl of its own.
constexpr Base4Panels::Description sc_description{"MARKS", Base4Panels::Offers_e::Unconditional, &MarksRows::Prepare};

}  // namespace

MarksPanel::MarksPanel() : Base4Panels(sc_description) {}

void MarksPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    // The other twelve rows are complete as the table makes them.
    if (id != GeneralPanelFeature_TrimLineSize)
        return;
    PdAddCustomSizeButton(*this, GetUiContext()->GetCoreData().Member<DtTrimLineSize>(), parent, row,
                          sc_customSizeButtonName, sc_customSizeButtonTextId, &MarksPanel::OnCustomTrimLineSizeButton);
}

void MarksPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
    app->AutoLocalize(FindInPanel<wxStaticText>(sc_previewCaptionName), sc_previewCaptionTextId);
    ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("MARKS_IMG_CUTMARKS"),
                                       &MarksPanel::OnDrawCutMarkPreview, this,
                                       &PreviewManager::GetCutMarkPreviewUsage);
}

void MarksPanel::OnCustomTrimLineSizeButton(wxCommandEvent& event)
{
    event.Skip();
    if (PdPanelHost* host = GetMainDialog())
        host->ShowCustomSizeDialog(sc_trimLineCustomSizeDialog);
}

// Corner marks take precedence over the trim line: with both on, the caption names the mark type
// and the trim line's size is not shown.
MarksPanel::PreviewCaption MarksPanel::GetPreviewCaption(PdUiContext& app)
{
    const PdCoreData& record = app.GetCoreData();
    // Centre marks count as no corner marks, so they lead to the corner-off picture just as Off
    // does.
    const bool cornerMarks =
        record.Member<DtCutMarks>() != PdCutMarks_Off && record.Member<DtCutMarks>() != PdCutMarks_Center;
    // A trim line taken from the PDF's trim box does not use the size set on this page, so that
    // size is not shown for it.
    const bool trimLine =
        record.Member<DtTrimLine>() != PdTrimLine_Off && record.Member<DtTrimUsePdfTrimBox>() == PdTrimUsePdfTrimBox_False;
    if (cornerMarks) {
        const PdEnumFeature& types = DtCutMarkType::GetFeatureData();
        const unsigned int type = record.Member<DtCutMarkType>().Val();
        // The value is checked before it is used as an index: a type at or above the option count
        // gets a blank name instead of a read past the table.
        const wxString name = type < types.optionCount ? app.Localize(types.options[type].textId) : wxString(" ");
        return {PreviewManager::GetCutMarkTypeImage(record), name};
    }
    // Loaded once, the first time a preview without corner marks is painted, and shared by later
    // paints.
    static const wxImage s_cornerOff = TlLoadImage(L"CUTMARKS_IMG_CORNER_OFF");
    if (trimLine)
        return {s_cornerOff, PdGetPreviewTrimLineSizeDescription(&app.GetModel(), PdAppModel::PageSizeDescription_NameAndSize)};
    return {s_cornerOff, wxString(" ")};
}

void MarksPanel::OnDrawCutMarkPreview(wxPaintEvent& event)
{
    PdUiContext* app = GetUiContext();
    // Without a context the caption is empty, but the helper is still called, because a paint
    // event has to be answered with a paint device context even when there is little to draw.
    const PreviewCaption caption = app != nullptr ? GetPreviewCaption(*app) : PreviewCaption();
    PdDrawPanelPreview(event, *this, &PreviewManager::GetCutMarkPreview, sc_previewCaptionMode, caption.text,
                       sc_previewCaptionOffset, caption.icon, sc_previewCaptionOffset);
}
