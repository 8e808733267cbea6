/*
 * Keeps the finishing page, its toolbar button and that button's warning icon in step with the
 * job's finishing features. PreInitialize ties listeners to two feature lists, one deciding
 * whether the button is shown, the other whether the fold group gives way to the fold panel, while
 * Initialize wires the page's previews, texts and windows. The listeners and the registered button
 * rules share the same two decision functions, so the same flags and model give both the same
 * answer. The fold outcome is kept in m_foldGroupHidden, which the icon's pre-show hook reads to
 * leave fold features out of the warning.
 */
#include "ui/panels/finishing_panel.h"

#include <optional>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "app_model/app_model.h"
#include "app_model/papers/papers.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/panel_button_rules.h"
#include "ui/panels/panel_previews.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

// The class name registered here is the key under which the panel asks its host for its own row,
// button and visibility.
wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);

namespace {

// The features this panel's fold group shows, and those only the fold panel shows: while the
// fold panel's are shown, the fold features live there.
std::list<PdDataTraitReference> FoldFeatures(const PdCoreData& r)
{
    // The icon's pre-show hook skips exactly these once the fold group is hidden. Initialize lists
    // the same four again for the fold windows' state, so a feature added to the group belongs in
    // both places.
    return {r.Member<DtFold>(), r.Member<DtFoldDirection>(), r.Member<DtStitch>(), r.Member<DtTrim>()};
}

std::list<PdDataTraitReference> FoldPanelFeatures(const PdCoreData& r)
{
    // Both the registered picture rule and the listener bound in PreInitialize take this list; the
    // button's pictures and the page's fold group therefore react to the same features.
    return {r.Member<DtSquareFold>(), r.Member<DtSquareFoldStrength>(), r.Member<DtSlit>(), r.Member<DtCrease>()};
}

// The features whose state decides whether the panel's button is shown.
std::list<PdDataTraitReference> VisibilityFeatures(const PdCoreData& r)
{
    // Used by the button's registered rule and by OnAnyMemberUpdated's binding. The features of
    // FoldPanelFeatures are not among them, so their updates do not reach DecideButton.
    return {r.Member<DtStaple>(),           r.Member<DtPunch>(),          r.Member<DtFold>(),
            r.Member<DtStitch>(),           r.Member<DtTrim>(),           r.Member<DtFoldDirection>(),
            r.Member<DtDivideOutput>(),     r.Member<DtDivideOutputPages>(), r.Member<DtOutputBin>(),
            r.Member<DtCollate>(),          r.Member<DtFaceUp>(),         r.Member<DtNTo1>(),
            r.Member<DtOffsetCopies>(),     r.Member<DtOffsetCopiesCount>(), r.Member<DtOffsetPages>(),
            r.Member<DtOffsetPagesCount>(), r.Member<DtPileSetting>(),    r.Member<DtThirdPartyFinisherMode>()};
}

// The windows of the layout that carry a text of their own.
struct LocalizedWindow {
    const char* name;
    std::uint64_t textId;
};
// Initialize finds each window by its layout name inside the panel and ties it to its text id, so
// a further window with a text of its own needs just an entry here.
constexpr LocalizedWindow sc_localizedWindows[] = {
    {"FINISHING_GRP_FOLD", 924},        {"FINISHING_GRP_FINISHING", 663},
    {"FINISHING_GRP_PREVIEW", 665},     {"FINISHING_LBL_IMPOSITIONANDFINISHING", 674},
    {"FINISHING_LBL_PRVFOLD", 1014},    {"FINISHING_LBL_OUTPUTORDER", 1363},
    {"FINISHING_LBL_PRVCOLLATE", 24},
};

// The toolbar button's pictures of one set: as it is, focused and pressed.
struct ButtonImages {
    wxImage label;
    wxImage focus;
    wxImage selected;
};

const ButtonImages& ButtonImagesOf(FinishingPanel::ButtonType_e type)
{
    // Function-local statics load on the first call, when the program is already running, rather
    // than during static initialization. That first call loads both sets, whichever type it asks
    // for, and later switches reuse the images.
    static const ButtonImages s_foldAndFinishing{TlLoadImage(L"TOOLBAR_IMG_FOLDFINISHING"),
                                                 TlLoadImage(L"TOOLBAR_IMG_FOLDFINISHING_FOCUS"),
                                                 TlLoadImage(L"TOOLBAR_IMG_FOLDFINISHING_SELECT")};
    static const ButtonImages s_finishing{TlLoadImage(L"TOOLBAR_IMG_FINISHING"),
                                          TlLoadImage(L"TOOLBAR_IMG_FINISHING_FOCUS"),
                                          TlLoadImage(L"TOOLBAR_IMG_FINISHING_SELECT")};
    // Any value other than eFoldAndFinishingImages gives the finishing set, so a third button type
    // would need its own case here.
    return type == FinishingPanel::eFoldAndFinishingImages ? s_foldAndFinishing : s_finishing;
}

void PutButtonImages(PdCcBitmapButton& button, int type)
{
    // The rules carry the picture set as a plain int, hence the cast back to the enum. All three
    // states are replaced together, or a focused or pressed button would still show the other set.
    const ButtonImages& images = ButtonImagesOf(static_cast<FinishingPanel::ButtonType_e>(type));
    button.SetBitmapLabel(wxBitmap(images.label));
    button.SetBitmapFocus(wxBitmap(images.focus));
    button.SetBitmapPressed(wxBitmap(images.selected));
}

// The button hides by constraint once all the panel's features are hidden and shows again with
// the first shown; a value change alone decides nothing.
PdPanelButtonDecision DecideButton(const PdAppModel& /*model*/, const CoreDataUpdateFlags_t* flags)
{
    // The comparison is with the whole flag value: a value change combined with another flag still
    // goes on to the decision below. An empty result leaves the button as it is.
    if (flags == nullptr || flags->Get() == CoreDataValueChanged)
        return {};
    // Hidden alone gives false; Hidden together with Shown or ValuesShown gives true, as some
    // feature is still there to see. Without Hidden the answer is true. The pictures stay
    // undecided, being the other rule's matter.
    return {!flags->IsSet(CoreDataHidden) || flags->IsSet(CoreDataShown) || flags->IsSet(CoreDataValuesShown),
            std::nullopt};
}

// The button starts with the fold-and-finishing pictures. A show update of the fold panel's own
// features hides the fold group (the finishing pictures); a hide update shows it again while fold
// is shown at all.
PdPanelButtonDecision DecidePictures(const PdAppModel& model, const CoreDataUpdateFlags_t* flags)
{
    // Null flags ask for the starting state, not for the answer to an update; PreInitialize calls
    // it this way and so gets a value.
    if (flags == nullptr)
        return {std::nullopt, FinishingPanel::eFoldAndFinishingImages};
    // ValuesShown on its own ends here too, without a decision; it matters below only beside
    // Hidden.
    if (!flags->IsSet(CoreDataShown) && !flags->IsSet(CoreDataHidden))
        return {};
    // Shown, with or without Hidden, keeps this true and gives the finishing pictures. So does
    // Hidden with ValuesShown. Hidden without either asks the model: with DtFold shown the result
    // is the fold-and-finishing pictures, with DtFold itself hidden there is nothing to fold and
    // the finishing pictures remain.
    bool hidden = true;
    if (!flags->IsSet(CoreDataShown) && !flags->IsSet(CoreDataValuesShown))
        hidden = !model.GetTargetUiStates().IsShown(model.GetCoreData().Member<DtFold>());
    return {std::nullopt, hidden ? FinishingPanel::eFinishingImages : FinishingPanel::eFoldAndFinishingImages};
}

// Built during static initialization, before any record exists, so the feature lists are given as
// functions that take the model when called. The first rule decides only visibility and the second
// only pictures; neither overrides the other.
const PdPanelButtonRulesRegistration s_buttonRules(
    "FinishingPanel",
    {{{[](const PdAppModel& model) { return VisibilityFeatures(model.GetCoreData()); }, &DecideButton},
      {[](const PdAppModel& model) { return FoldPanelFeatures(model.GetCoreData()); }, &DecidePictures}},
     &PutButtonImages});

constexpr Base4Panels::Description sc_description{"FINISHING"};

}  // namespace

// ---- The toolbar button's warning ----

FinishingPanel::PanelIconPreShowFunctor::PanelIconPreShowFunctor(FinishingPanel* panel,
                                                                 const std::list<PdDataTraitReference>& features,
                                                                 const std::list<PdDataTraitReference>& foldFeatures)
    : ::PanelIconPreShowFunctor(panel, features), m_foldFeatures(foldFeatures)
{
}

FinishingPanel::PanelIconPreShowFunctor::~PanelIconPreShowFunctor() = default;

bool FinishingPanel::PanelIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags,
                                                      const PdChangedTraitFlags_t& changed,
                                                      PdConstraintIconOtherTraitUpdate_t other)
{
    // The base's refusal is final: the code below can withdraw a warning but never add one.
    if (!::PanelIconPreShowFunctor::PreShow(wouldShow, flags, changed, other))
        return false;
    // The flag is read through the panel, which may have gone before its button's icon.
    const auto* panel = static_cast<const FinishingPanel*>(m_panel.get());
    // While the fold group is on this page its features count like the rest, and the base's answer
    // stands.
    if (panel == nullptr || !panel->IsFoldGroupHidden())
        return wouldShow;
    // Each remaining trait is asked about alone. With DtFold and DtStaple changed, DtFold is
    // skipped and DtStaple decides; with DtStitch alone nothing is asked and the warning is
    // withdrawn.
    for (const auto& [trait, toBeSet] : changed) {
        if (!trait.Valid() || PdIsTraitInTraits(m_foldFeatures, *trait.Get()))
            continue;
        if (PdCcConstraintIcon::WouldShow(panel->GetUiContext(), {trait}, nullptr, flags, toBeSet, other, wouldShow))
            return true;
    }
    return false;
}

// ---- The panel ----

FinishingPanel::FinishingPanel() : Base4Panels(sc_description) {}

FinishingPanel::~FinishingPanel() = default;

void FinishingPanel::PreInitialize()
{
    // Has to come first, since the icon looked up below exists only after the base has run.
    Base4Panels::PreInitialize();
    PdPanelHost* host = GetMainDialog();
    PdUiContext* app = GetUiContext();
    MainDialogPanelData* row = host != nullptr ? host->FindPanel(GetClassInfo()->GetClassName()) : nullptr;
    // Without a button nothing further is bound, neither the icon's hook nor the two listeners.
    if (app == nullptr || row == nullptr || row->button == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();

    // The base put the icon on the button, in the button itself or beside it.
    wxWindow* const button = row->button;
    // The search starts at the button's parent so that it covers both places the icon may stand
    // in.
    wxWindow* const found = TlFindWindowByNameAndClass(PdCcConstraintIcon::MakeIconName(button->GetName()),
                                                       button->GetParent(), wxCLASSINFO(PdCcConstraintIcon));
    if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(found)) {
        std::list<PdDataTraitReference> features;
        GetPanelButtonFeatures(features);
        icon->SetPreShowFunctor(TlSharedPointer<PdConstraintIconPreShowFunctor>(
            new PanelIconPreShowFunctor(this, features, FoldFeatures(record))));
    }
    // Forced because m_buttonType may already hold this type although no pictures have been put on
    // the button yet.
    if (const std::optional<int> pictures = DecidePictures(app->GetModel(), nullptr).pictures)
        SwitchToolBarButtonImages(static_cast<ButtonType_e>(*pictures), true);

    PdAppModel& model = app->GetModel();
    model.BindSecondary(VisibilityFeatures(record),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &FinishingPanel::OnAnyMemberUpdated));
    model.BindSecondary(FoldPanelFeatures(record),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &FinishingPanel::OnFoldMembersUpdated));
}

void FinishingPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& r = app->GetCoreData();

    EnforceSameState({r.Member<DtPageRange>(), r.Member<DtPageRangeFrom>(), r.Member<DtPageRangeTo>()},
                     FindInPanel<wxWindow>("FINISHING_LINE_PAGERANGE"));

    wxWindow* preview = FindInPanel<wxWindow>("FINISHING_IMG_PREVIEW");
    ConnectPaintAndNeedRepaintHandlers(preview, &FinishingPanel::OnDrawTHEPreview, this,
                                       &PreviewManager::GetPrintPreviewUsage);
    // The preview is drawn with a page size caption, so it has a second reason to repaint besides
    // the preview's own usage.
    ConnectRepaintHandlers(&PdPreviewPageSizeDescriptionUsage, preview);
    wxWindow* fold = FindInPanel<wxWindow>("FINISHING_IMG_FOLD");
    ConnectPaintAndNeedRepaintHandlers(fold, &FinishingPanel::OnDrawFold, this, &PreviewManager::GetFoldPreviewUsage);
    wxWindow* collate = FindInPanel<wxWindow>("FINISHING_IMG_COLLATE");
    ConnectPaintAndNeedRepaintHandlers(collate, &FinishingPanel::OnDrawCollate, this,
                                       &PreviewManager::GetCollatePreviewUsage);

    for (const LocalizedWindow& window : sc_localizedWindows)
        app->AutoLocalize(FindInPanel<wxWindow>(window.name), window.textId);

    EnforceSameState({r.Member<DtFaceUp>(), r.Member<DtNTo1>()}, FindInPanel<wxWindow>("FINISHING_LBL_OUTPUTORDER"));
    // Only windows the layout really has are collected, so no null pointer enters the list.
    std::list<wxWindow*> foldWindows;
    for (const char* name : {"FINISHING_GRP_FOLD", "FINISHING_LBL_PRVFOLD", "FINISHING_IMG_FOLD"})
        if (wxWindow* window = FindInPanel<wxWindow>(name))
            foldWindows.push_back(window);
    // This ties the single windows to the state of the fold features. FINISHING_PNL_FOLDING is
    // switched separately, by OnFoldMembersUpdated.
    EnforceSameState({r.Member<DtStitch>(), r.Member<DtTrim>(), r.Member<DtFold>(), r.Member<DtFoldDirection>()},
                     foldWindows);
    std::list<wxWindow*> collateWindows;
    for (const char* name : {"FINISHING_LBL_PRVCOLLATE", "FINISHING_IMG_COLLATE"})
        if (wxWindow* window = FindInPanel<wxWindow>(name))
            collateWindows.push_back(window);
    EnforceSameState(r.Member<DtCollate>(), collateWindows);
}

void FinishingPanel::SwitchToolBarButtonImages(ButtonType_e type, bool force)
{
    // An unforced call for the current type ends early, which spares rebuilding three bitmaps on
    // each fold update.
    if ((type == m_buttonType && !force) || GetMainDialog() == nullptr)
        return;
    MainDialogPanelData* row = GetMainDialog()->FindPanel(GetClassInfo()->GetClassName());
    if (row == nullptr || row->button == nullptr)
        return;
    PutButtonImages(*row->button, type);
    // Recorded only after the pictures are on the button; a call that found no button leaves the
    // old type, and a later one can still make the switch.
    m_buttonType = type;
}

void FinishingPanel::OnFoldMembersUpdated(CoreDataUpdateFlags_t flags)
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const std::optional<int> pictures = DecidePictures(app->GetModel(), &flags).pictures;
    if (!pictures)
        return;
    const bool hidden = *pictures == eFinishingImages;
    // Stored apart from the window's own state because the icon's PreShow reads it through
    // IsFoldGroupHidden.
    m_foldGroupHidden = hidden;
    wxWindow* group = FindInPanel<wxWindow>("FINISHING_PNL_FOLDING");
    // The sizer is updated only when TlVerifiedShow returns true.
    if (TlVerifiedShow(group, !hidden))
        TlUpdateContainingSizer(group);
    SwitchToolBarButtonImages(hidden ? eFinishingImages : eFoldAndFinishingImages, false);
}

void FinishingPanel::OnAnyMemberUpdated(CoreDataUpdateFlags_t flags)
{
    PdPanelHost* host = GetMainDialog();
    const PdUiContext* app = GetUiContext();
    if (host == nullptr || app == nullptr)
        return;
    // An undecided result, as after a plain value change, must not reach the host, or it would be
    // taken for a request to show or hide. eConstraint names the features' state as the ground for
    // the change.
    if (const std::optional<bool> show = DecideButton(app->GetModel(), &flags).shown)
        host->ShowPanel(GetClassInfo()->GetClassName(), *show, PdPanelHost::eConstraint);
}

void FinishingPanel::OnUpdateProfiles(wxEvent& event)
{
    RefreshDeviceList(event, &PdAppModel::UpdateTrimmingProfiles);
}

wxString FinishingPanel::GetPreviewCaption() const
{
    return PdGetPreviewPageSizeCaption(*this);
}

void FinishingPanel::OnDrawTHEPreview(wxPaintEvent& event)
{
    PdDrawPrintPreviewWithPageSize(event, *this);
}

void FinishingPanel::OnDrawFold(wxPaintEvent& event)
{
    PdDrawPanelPreviewAtOwnSize(event, *this, &PreviewManager::GetFoldPreview);
}

void FinishingPanel::OnDrawCollate(wxPaintEvent& event)
{
    PdDrawPanelPreviewAtOwnSize(event, *this, &PreviewManager::GetCollatePreview);
}
