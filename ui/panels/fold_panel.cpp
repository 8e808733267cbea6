#include "ui/panels/fold_panel.h"

#include <optional>
#include <utility>

#include <wx/statbox.h>

#include "app_model/app_model.h"
#include "ui/controls/mismatch_panel.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/page_specific_icon_functors.h"
#include "ui/panels/panel_button_rules.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"

wxIMPLEMENT_DYNAMIC_CLASS(FoldPanel, Base4Panels);

namespace {

// On the page the crease positions' icons stand right of their spins, on the general panel left.
using FoldRows = PdFeatureRows<
    PD_FEATURE_ROW(Fold, Choice, Choice), PD_FEATURE_ROW(FoldDirection, RadioPanel, RadioPanel),
    PD_FEATURE_ROW(Stitch, Choice, Choice), PD_FEATURE_ROW(Trim, CheckBox, CheckBox),
    PD_FEATURE_ROW(SquareFold, CheckBox, CheckBox), PD_FEATURE_ROW(SquareFoldStrength, Choice, Choice),
    PD_FEATURE_ROW(Slit, Choice, Choice), PD_FEATURE_ROW(SlitPositionTop, Spin, Spin),
    PD_FEATURE_ROW(SlitPositionBottom, Spin, Spin), PD_FEATURE_ROW(SlitMargin, Spin, Spin),
    PD_FEATURE_ROW(Crease, Choice, Choice), PD_FEATURE_ROW(CreaseSide, RadioPanel, RadioPanel),
    PdOwnPageIconRight<PD_FEATURE_ROW(CreasePosition1Value, Spin, Spin)>,
    PdOwnPageIconRight<PD_FEATURE_ROW(CreasePosition2Value, Spin, Spin)>,
    PdOwnPageIconRight<PD_FEATURE_ROW(CreasePosition3Value, Spin, Spin)>,
    PdOwnPageIconRight<PD_FEATURE_ROW(CreasePosition4Value, Spin, Spin)>>;

constexpr PdTextId_t sc_multiFoldCancelledTextId = 1756;  // "Multi fold will be canceled."

// The page's texts, by window name.
constexpr std::pair<const char*, PdTextId_t> sc_localizedWindows[] = {
    {"FOLD_GRP_FOLD", 62},                      // "Fold"
    {"FOLD_GRP_PREVIEW", 671},                  // "Preview"
    {"FOLD_LBL_IMPOSITIONANDFINISHING", 676},   // "Layout and Finishing"
    {"FOLD_GRP_HALFFOLDEXTRA", 74},             // "Multi Half-Fold Details"
    {"FOLD_LBL_PRVFOLD", 1015},                 // "Finishing-Fold"
    {"FOLD_GRP_SLIT", 913},                     // empty
    {"FOLD_GRP_CREASE", 914},                   // empty
    {"FOLD_GRP_CREASEPOSITION", 101},           // "Crease Position"
};

// The features whose state decides whether the panel's button is shown: those only this panel shows.
std::list<PdDataTraitReference> VisibilityFeatures(const PdCoreData& r)
{
    return {r.Member<DtSquareFold>(), r.Member<DtSquareFoldStrength>(), r.Member<DtSlit>(), r.Member<DtCrease>()};
}

// A hide of one of the panel's own features hides its button; any other change of their state
// shows it again exactly when fold is shown. A value change alone decides nothing.
PdPanelButtonDecision DecideButton(const PdAppModel& model, const CoreDataUpdateFlags_t* flags)
{
    if (flags == nullptr || flags->Get() == CoreDataValueChanged)
        return {};
    bool show = false;
    if (!flags->IsSet(CoreDataHidden) || flags->IsSet(CoreDataShown) || flags->IsSet(CoreDataValuesShown))
        show = model.GetTargetUiStates().IsShown(model.GetCoreData().Member<DtFold>());
    return {show, std::nullopt};
}

const PdPanelButtonRulesRegistration s_buttonRules(
    "FoldPanel", {{{[](const PdAppModel& model) { return VisibilityFeatures(model.GetCoreData()); }, &DecideButton}}});

// Creasing or slitting a multi tri-fold cancels the multi fold.
bool IsMultiFoldCancelled(const PdCoreData& r)
{
    return r.Member<DtFold>().Val() == PdFold_MultiLetterFold &&
           (r.Member<DtCrease>().Val() != PdCrease_Off || r.Member<DtSlit>().Val() != PdSlit_Off);
}

constexpr Base4Panels::Description sc_description{"FOLD", Base4Panels::Offers_e::Unconditional, &FoldRows::Prepare};

}  // namespace

FoldPanel::FoldPanel() : Base4Panels(sc_description) {}

void FoldPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* /*parent*/, PrepareControlData& row)
{
    if (id == GeneralPanelFeature_Crease)
        PdSetFirstIconPreShowFunctor<TabsAllowedIconPreShowFunctor>(GetUiContext(), row);
}

void FoldPanel::PreInitialize()
{
    Base4Panels::PreInitialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    app->GetModel().BindSecondary(VisibilityFeatures(app->GetCoreData()),
                                  PdNewMemberListener<SecondaryCoreDataListener>(this, &FoldPanel::OnAnyMemberUpdated));
}

void FoldPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& r = app->GetCoreData();

    wxWindow* preview = ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("FOLD_IMG_PREVIEW"),
                                                           &FoldPanel::OnDrawTHEPreview, this,
                                                           &PreviewManager::GetPrintPreviewUsage);
    ConnectRepaintHandlers(&PdPreviewPageSizeDescriptionUsage, preview);
    ConnectPaintAndNeedRepaintHandlers(FindInPanel<PdCcParentDrawnPanel>("FOLD_IMG_FOLD"), &FoldPanel::OnDrawFold,
                                       this, &PreviewManager::GetFoldPreviewUsage);

    for (const auto& [name, textId] : sc_localizedWindows)
        app->AutoLocalize(FindInPanel<wxWindow>(name), textId);

    EnforceSameState({r.Member<DtSlit>(), r.Member<DtSlitPositionTop>(), r.Member<DtSlitPositionBottom>(),
                      r.Member<DtSlitMargin>()},
                     FindInPanel<wxStaticBox>("FOLD_GRP_SLIT"));
    std::list<wxWindow*> creaseGroups;
    for (const char* name : {"FOLD_GRP_CREASE", "FOLD_GRP_CREASEPOSITION"})
        if (wxWindow* group = FindInPanel<wxStaticBox>(name))
            creaseGroups.push_back(group);
    EnforceSameState(r.Member<DtCrease>(), creaseGroups);
    EnforceSameState({r.Member<DtStitch>(), r.Member<DtTrim>()}, FindInPanel<wxStaticBox>("FOLD_GRP_HALFFOLDEXTRA"));

    app->GetModel().BindSecondary({r.Member<DtFold>(), r.Member<DtSlit>(), r.Member<DtCrease>()},
                                  PdNewMemberListener<SecondaryCoreDataListener>(this, &FoldPanel::OnIconFeaturesUpdated));
    // A record loaded before the panel was made may hold the combination already.
    ShowExclamationMark("FOLD", IsMultiFoldCancelled(r));
}

void FoldPanel::OnAnyMemberUpdated(CoreDataUpdateFlags_t flags)
{
    PdUiContext* app = GetUiContext();
    PdPanelHost* host = GetMainDialog();
    if (app == nullptr || host == nullptr)
        return;
    if (const std::optional<bool> show = DecideButton(app->GetModel(), &flags).shown)
        host->ShowPanel(GetClassInfo()->GetClassName(), *show, PdPanelHost::eConstraint);
}

void FoldPanel::OnIconFeaturesUpdated(CoreDataUpdateFlags_t flags)
{
    const PdUiContext* app = GetUiContext();
    if (flags.IsSet(CoreDataValueChanged) && app != nullptr)
        ShowExclamationMark("FOLD", IsMultiFoldCancelled(app->GetCoreData()));
}

void FoldPanel::ShowExclamationMark(const wxString& name, bool on)
{
    if (auto* marker = FindInPanel<PdCcMismatchPanel>("FOLD_PNL_MISMATCH_" + name.Upper()))
        marker->SetState(on ? PdCcMismatchPanel::Mismatch : PdCcMismatchPanel::NoMismatch, GetUiContext(),
                         sc_multiFoldCancelledTextId);
}

void FoldPanel::OnDrawTHEPreview(wxPaintEvent& event)
{
    PdDrawPrintPreviewWithPageSize(event, *this);
}

void FoldPanel::OnDrawFold(wxPaintEvent& event)
{
    PdDrawPanelPreviewAtOwnSize(event, *this, &PreviewManager::GetFoldPreview);
}
