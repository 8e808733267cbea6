/*
 * Edits the cover of a perfect-bound book: a table of rows ties the controls to the record, and a
 * preview shows the result with the cover size as its caption. PreInitialize decides from the
 * installed binder whether the panel is shown and listens for later changes; Initialize then binds
 * the rows, sets the texts and ties the preview's repaint to the members it depends on. The
 * decision itself lies in DecideButton alone, which serves both the rule registered for the
 * panel's button and the panel's own ShowByInstalledOptions, so the two cannot disagree.
 */
#include "ui/panels/perfect_binding_panel.h"

#include <list>
#include <optional>
#include <utility>

#include <wx/statbox.h>

#include "app_model/app_model.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "ui/panels/panel_button_rules.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindingPanel, Base4Panels);

namespace {

using PerfectBindingRows = PdFeatureRows<
    PD_FEATURE_ROW(PerfectBindMode, Choice, Choice), PD_FEATURE_ROW(PerfectBindTrim, CheckBox, CheckBox),
    PD_FEATURE_ROW(PerfectBindTrimSpine, Spin, Spin), PD_FEATURE_ROW(PerfectBindDuplex, CheckBox, CheckBox),
    PD_FEATURE_ROW(PerfectBindTray, Choice, Choice),
    PD_FEATURE_CHOICE_ROW(PerfectBindPaperSize, PdCcPerfectBindPaperSizeChoice),
    PD_FEATURE_CHOICE_ROW(PerfectBindPaperProfileIndex, PdCcPaperProfileChoice),
    PD_FEATURE_ROW(PerfectBindSlit, CheckBox, CheckBox), PD_FEATURE_ROW(PerfectBindSlitPositionTop, Spin, Spin),
    PD_FEATURE_ROW(PerfectBindSlitPositionBottom, Spin, Spin), PD_FEATURE_ROW(PerfectBindCrease, Choice, Choice)>;

// The page's texts, by window name.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"PERFECTBINDING_GRP_PERFECTBINDING", 759},  // "Perfect Binding"
    {"PERFECTBINDING_GRP_PREVIEW", 672},         // "Preview"
};
constexpr const char* sc_previewCaptionName = "PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW";
constexpr PdTextId_t sc_previewCaptionTextId = 760;  // "Perfect Binding"
constexpr const char* sc_previewName = "PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW";

constexpr const char* sc_customSizeButtonName = "PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE";
constexpr PdTextId_t sc_customSizeButtonTextId = 1047;  // "Custom Size…"
// The custom sizes dialog's perfect-binding cover page (ShowCustomSizeDialogKind_e).
constexpr int sc_perfectBindCoverCustomSizeDialog = 3;

// The layout's glossy check box: no feature says whether the cover is glossy.
constexpr const char* sc_unboundCheckBox = "PERFECTBINDING_CHK_PERFECTBINDGLOSSY";

// The cover size at the preview's bottom right, in a strip of its own.
constexpr int sc_previewCaptionMode = TlDrawCentered_ReserveStrip | TlDrawCentered_BottomRight;
// The build stops here if either flag changes its value, so the combined mode stays 0x600.
static_assert(sc_previewCaptionMode == 0x600);

// Shown exactly while the perfect binder is installed: decided at the start and after each change
// of the installed binder.
PdPanelButtonDecision DecideButton(const PdAppModel& model, const CoreDataUpdateFlags_t* flags)
{
    // A notification that carries no value change gives an empty decision, and the caller then
    // leaves the visibility as it is. Null flags stand for the first decision and go straight on
    // to the binder.
    if (flags != nullptr && !flags->IsSet(CoreDataValueChanged))
        return {};
    return {!PerfectBindingPanel::ShouldPanelBeHidden(model.GetInstallableOptions()), std::nullopt};
}

// The rule is registered during static initialization under the class name, the same name
// ShowByInstalledOptions passes to the host.
const PdPanelButtonRulesRegistration s_buttonRules(
    "PerfectBindingPanel",
    {{{[](const PdAppModel& model) {
           // The binder is the one member to watch because DecideButton reads nothing else; a
           // further condition there needs its member in this list too.
           return std::list<PdDataTraitReference>{model.GetInstallableOptions().Member<DtBinder>()};
       },
       &DecideButton}}});

// It has static storage, so it outlives every panel whose base was built from it.
constexpr Base4Panels::Description sc_description{"PERFECTBINDING", Base4Panels::Offers_e::Unconditional,
                                                    &PerfectBindingRows::Prepare};

}  // namespace

bool PerfectBindingPanel::ShouldPanelBeHidden(const PdInstallableOptions& options)
{
    // The test is for one value, so every other binder value, no binder included, hides the panel.
    return options.Member<DtBinder>().Val() != PdBinder_ZV_214;
}

PerfectBindingPanel::PerfectBindingPanel() : Base4Panels(sc_description) {}

void PerfectBindingPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    PdUiContext* app = GetUiContext();  // the rows build none without one
    // Two rows need more than the table gives them; all other ids pass through with the row
    // unchanged.
    if (id == GeneralPanelFeature_PerfectBindMode)
        PdSetFirstIconPreShowFunctor<TabsAllowedIconPreShowFunctor>(app, row);
    else if (id == GeneralPanelFeature_PerfectBindPaperSize)
        PdAddCustomSizeButton(*this, app->GetCoreData().Member<DtPerfectBindPaperSize>(), parent, row,
                              sc_customSizeButtonName, sc_customSizeButtonTextId,
                              &PerfectBindingPanel::OnCustomPageSizeButton);
}

void PerfectBindingPanel::PreInitialize()
{
    Base4Panels::PreInitialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // Null flags force a decision from the present binder, so the panel starts out right without
    // waiting for a change.
    ShowByInstalledOptions(nullptr);
    // A secondary listener on the same member the button rule watches; it passes its flags on, so
    // that notifications without a value change end in DecideButton.
    app->GetModel().BindSecondary(
        app->GetModel().GetInstallableOptions().Member<DtBinder>(),
        PdNewMemberListener<SecondaryCoreDataListener>(this, &PerfectBindingPanel::OnAnyMemberUpdated));
}

void PerfectBindingPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // The window comes back from the connecting call and can be null, which is why it is tested
    // before more members are tied to it.
    wxWindow* preview = ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>(sc_previewName),
                                                           &PerfectBindingPanel::OnDrawPerfectBindingPreview, this,
                                                           &PreviewManager::GetPerfectBindingPreviewUsage);
    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
    app->AutoLocalize(FindInPanel<wxStaticText>(sc_previewCaptionName), sc_previewCaptionTextId);
    // The cover size under the picture changes with these too.
    const PdCoreData& record = app->GetCoreData();
    // The custom width and height are listed beside the paper size because editing them changes
    // the caption while the size choice itself stays on the same custom entry.
    if (preview != nullptr)
        ConnectRepaintHandlers({record.Member<DtPerfectBindPaperSize>(), record.Member<DtPerfectBindPaperProfileIndex>(),
                                record.Member<DtPerfectBindPaperProfileSize>(),
                                record.Member<DtPerfectBindCustomPageSizeWidth>(),
                                record.Member<DtPerfectBindCustomPageSizeHeight>(), record.Member<DtPerfectBindMode>()},
                               preview);
    wxWindow* checkBox = FindInPanel<PdCcCheckBox>(sc_unboundCheckBox);
    // The sizer is laid out again only when the call reports true, which spares a layout where
    // hiding changed nothing.
    if (TlVerifiedShow(checkBox, false))
        TlUpdateContainingSizer(checkBox);
}

void PerfectBindingPanel::ShowByInstalledOptions(const CoreDataUpdateFlags_t* flags)
{
    PdPanelHost* host = GetMainDialog();
    const PdUiContext* app = GetUiContext();
    if (host == nullptr || app == nullptr)
        return;
    // An empty optional means no decision was due, and the host is not called. The constraint
    // reason marks the change as coming from the installed options.
    if (const std::optional<bool> show = DecideButton(app->GetModel(), flags).shown)
        host->ShowPanel(GetClassInfo()->GetClassName(), *show, PdPanelHost::eConstraint);
}

void PerfectBindingPanel::OnAnyMemberUpdated(CoreDataUpdateFlags_t flags)
{
    ShowByInstalledOptions(&flags);
}

void PerfectBindingPanel::OnCustomPageSizeButton(wxCommandEvent& event)
{
    // Skipping the event lets other handlers of the same click run as well.
    event.Skip();
    if (PdPanelHost* host = GetMainDialog())
        host->ShowCustomSizeDialog(sc_perfectBindCoverCustomSizeDialog);
}

void PerfectBindingPanel::OnDrawPerfectBindingPreview(wxPaintEvent& event)
{
    PdUiContext* app = GetUiContext();
    // Without a context the caption is an empty string, but the preview drawing is still called,
    // so the paint event is handled either way.
    const wxString coverSize =
        app != nullptr ? PdGetFormattedPerfectBindingCoverSize(&app->GetModel(), PdAppModel::PageSizeDescription_NameAndSize)
                       : wxString();
    PdDrawPanelPreview(event, *this, &PreviewManager::GetPerfectBindingPreview, sc_previewCaptionMode, coverSize);
}
