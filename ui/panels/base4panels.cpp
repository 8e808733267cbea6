/*
 * Carries a settings panel through its life for the main dialog and links its rows to printer
 * features. The panel's run-time class name is the key for both the dialog's record and the offers
 * table, while its description supplies the base name and the function that builds rows.
 * Initialize lists the panel's own rows and sends each through the virtual PrepareControl, which
 * finds or creates the controls. Application data is reached through the main dialog, so
 * SetMainDialog has to come before Initialize; without it most operations quietly do nothing.
 * Pending edits are flushed by the same helpers on activation, deactivation and settings load.
 */
#include "ui/panels/base4panels.h"

#include <memory>

#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "device/device_deadlines.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/window_helpers.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/general_panel_offers.h"
#include "ui/panels/panel_icon.h"

// The class name registered here is what GetClassInfo() reports. A derived panel needs its own
// such macro, or its record and its offered rows would be looked up under the name of its base.
wxIMPLEMENT_DYNAMIC_CLASS(Base4Panels, wxPanel);

namespace {

const char* const sc_generalPanelClassName = "GenericPanel";
const char* const sc_labelBaseName = "LBL";
const char* const sc_unitSuffix = "UNIT";
// The name of a label created for a row of the general panel.
const char* const sc_createdLabelName = "staticText";

// A label of a general-panel row, made on the row's parent (which owns it).
wxStaticText* CreateRowLabel(wxWindow* parent)
{
    auto* label = new PdPanelLabel_t();
    label->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, sc_createdLabelName);
    return label;
}

}  // namespace

// The default description has an empty base name, no offers and no row function, so such a panel
// lists and builds no rows unless it overrides the virtual methods.
Base4Panels::Base4Panels() = default;

Base4Panels::Base4Panels(const Description& description) : m_description(description) {}

Base4Panels::~Base4Panels() = default;

PdUiContext* Base4Panels::GetUiContext() const
{
    return m_mainDialog != nullptr ? m_mainDialog->GetUiContext() : nullptr;
}

bool Base4Panels::IsInitialized() const
{
    if (m_mainDialog == nullptr)
        return false;
    const MainDialogPanelData* record = m_mainDialog->FindPanel(GetClassInfo()->GetClassName());
    return record != nullptr && record->isInitialized;
}

wxString Base4Panels::GetPanelBaseName() const
{
    return m_description.baseName;
}

void Base4Panels::GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const
{
    const PdUiContext* app = GetUiContext();
    // Leaves `entries` as it came in; otherwise rows are appended to what the caller already
    // holds.
    if (m_description.offers == Offers_e::None || app == nullptr)
        return;
    PdAppendPanelOffers(GetClassInfo()->GetClassName(), flags, app->GetModel(),
                        m_description.offers == Offers_e::AndConditional, entries);
}

PrepareControlData Base4Panels::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                               const CustomGeneralPanelControlDatas_t& /*entries*/)
{
    PrepareControlData row;
    // CompleteRow runs after the row function reported success, so an override can rely on the id
    // being one of the description's rows. For another id the row is returned as it was
    // default-constructed or as the function left it.
    if (m_description.prepareRows != nullptr && m_description.prepareRows(*this, id, parent, row))
        CompleteRow(id, parent, row);
    return row;
}

void Base4Panels::CompleteRow(CustomGeneralPanelFeature_e /*id*/, wxWindow* /*parent*/, PrepareControlData& /*row*/)
{
}

void Base4Panels::Initialize()
{
    // Checked once here so that no PrepareControl override is called from this loop without an
    // application.
    if (GetUiContext() == nullptr)
        return;
    CustomGeneralPanelControlDatas_t entries;
    GetShownFeatures(entries, PrepareFeatureFlag_OwnPanel);
    // The null parent selects the controls already in the panel's layout, and the returned
    // placement data is dropped because nothing has to be placed. Each call also receives the
    // complete list, so a row can take its neighbours into account.
    for (const CustomGeneralPanelControlData& entry : entries)
        PrepareControl(entry.GetFeature(), nullptr, entries);
}

void Base4Panels::Deactivate()
{
    PrepareForMajorDataChange();
}

void Base4Panels::Activate(bool /*firstActivation*/)
{
    CallFinishControlOfAllPdCcListCtrl();
}

void Base4Panels::SettingsLoaded(bool /*flag*/)
{
    CallFinishControlOfAllPdCcListCtrl();
}

void Base4Panels::Uninitialize() {}

void Base4Panels::GetCustomizedFeatureList(CustomGeneralPanelControlDatas_t& /*entries*/) const {}

bool Base4Panels::IsGeneralPanel() const
{
    // An exact match of the run-time name: a class derived from the general panel with a name of
    // its own does not count.
    return wxString(GetClassInfo()->GetClassName()) == sc_generalPanelClassName;
}

void Base4Panels::GetPanelButtonFeatures(std::list<PdDataTraitReference>& features)
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    CustomGeneralPanelControlDatas_t entries;
    if (IsGeneralPanel())
        GetCustomizedFeatureList(entries);
    else
        GetShownFeatures(entries, PrepareFeatureFlag_OwnPanel);
    PdAppendFeaturesOfEntries(entries, app->GetCoreData(), features);
}

void Base4Panels::PreInitialize()
{
    // The general panel gets no icon here, although GetPanelButtonFeatures can still list features
    // for it.
    if (IsGeneralPanel())
        return;
    std::list<PdDataTraitReference> features;
    GetPanelButtonFeatures(features);
    if (m_mainDialog == nullptr)
        return;
    const MainDialogPanelData* record = m_mainDialog->FindPanel(GetClassInfo()->GetClassName());
    if (record == nullptr || record->button == nullptr)
        return;
    auto made = std::make_unique<PdCcConstraintIcon>();
    // Until Create succeeds the icon has no owning window, so the unique_ptr deletes it on this
    // early return. Releasing it afterwards is essential, since wxWidgets parents delete their
    // children and the icon would otherwise be deleted twice.
    if (!made->Create(record->button, PdConstraintIconAlignment_t(ConstraintIconAlignTop) | ConstraintIconAlignRight))
        return;
    // Its parent window owns it from now on.
    PdCcConstraintIcon* icon = made.release();
    icon->BindToPrinterDriver(features, GetUiContext());
    icon->SetPreShowFunctor(
        TlSharedPointer<PdConstraintIconPreShowFunctor>(new PanelIconPreShowFunctor(this, features)));
}

void Base4Panels::AddRowIcon(const PdDataTrait& trait, PdConstraintIconAlignment_t alignment,
                             PrepareControlData& data) const
{
    if (data.GetControl() == nullptr || GetUiContext() == nullptr)
        return;
    auto made = std::make_unique<PdCcConstraintIcon>();
    if (!made->Create(data.GetControl(), alignment))
        return;
    // Its parent window owns it from now on.
    PdCcConstraintIcon* icon = made.release();
    icon->BindToPrinterDriver(trait, GetUiContext(), PdCcConstraintIcon::sc_wholeFeature);
    data.AddIcon(icon);
}

void Base4Panels::LocalizeRowLabel(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                   const PrepareControlData& data) const
{
    PdUiContext* app = GetUiContext();
    if (parent == nullptr || data.GetLabel() == nullptr || app == nullptr)
        return;
    const PdTextId_t textId = CustomGeneralPanelControlData::GetLocalization(id);
    // A row without a text of its own keeps its label as it is.
    if (textId != sc_noTextId)
        app->AutoLocalize(data.GetLabel(), textId);
}

void Base4Panels::PrepareForMajorDataChange()
{
    // Cell editors are finished before the focus is looked up, so the search below sees the focus
    // as it stands once they have closed.
    CallFinishControlOfAllPdCcListCtrl();
    // Losing the focus delivers the field's pending edit.
    if (auto* text = dynamic_cast<wxTextCtrl*>(TlGetFocussedChildCtrl(this, wxCLASSINFO(wxTextCtrl))))
        TlRemoveKeyboardFocus(text);
}

void Base4Panels::CallFinishControlOfAllPdCcListCtrl()
{
    std::list<wxWindow*> lists;
    // The matching windows are gathered before any is finished, so the loop does not walk the
    // window tree while finishing an editor may change it. The class filter is what makes the
    // static_cast below valid.
    TlGetAllSpecificChildren(this, wxCLASSINFO(PdCcListCtrl), lists);
    for (wxWindow* list : lists)
        static_cast<PdCcListCtrl*>(list)->FinishControl(TlCcListCtrl::eFinishByKind);
}

void Base4Panels::BindAllEvents(PdCcBindable* bindable, const TlSharedPointer<PdCcBindable::EventListener>& listener)
{
    if (bindable != nullptr)
        bindable->BindAllEvents(listener);
}

wxString Base4Panels::MakeFeatureControlName(const wxString& featureName, const wxString& controlBaseName) const
{
    // With base name "PAPER", kind "LBL" and feature "SIZE" this gives "PAPER_LBL_SIZE". The
    // layout's window names must match exactly, or the lookup finds nothing.
    return GetPanelBaseName() + "_" + controlBaseName + "_" + featureName;
}

wxString Base4Panels::MakeFeatureLabelName(const wxString& featureName) const
{
    return MakeFeatureControlName(featureName, sc_labelBaseName);
}

wxString Base4Panels::MakeFeatureUnitLabelName(const wxString& featureName) const
{
    // The suffix follows without an underscore: "PAPER_LBL_SIZE" becomes "PAPER_LBL_SIZEUNIT".
    return MakeFeatureLabelName(featureName) + sc_unitSuffix;
}

wxString Base4Panels::MakeFeatureRadioButtonOptionName(const wxString& featureName, const wxString& optionName)
{
    return optionName.empty() ? featureName : featureName + "_" + optionName;
}

wxWindow* Base4Panels::FindInPanel(const wxString& name, wxClassInfo* classInfo) const
{
    return TlFindWindowByNameAndClass(name, this, classInfo);
}

wxStaticText* Base4Panels::GetFeatureLabel(const wxString& featureName) const
{
    return FindInPanel<wxStaticText>(MakeFeatureLabelName(featureName));
}

wxStaticText* Base4Panels::GetFeatureUnitLabel(const wxString& featureName) const
{
    return FindInPanel<wxStaticText>(MakeFeatureUnitLabelName(featureName));
}

wxStaticText* Base4Panels::PrepareFeatureLabel(const wxString& featureName, wxWindow* parent) const
{
    if (parent == nullptr)
        return GetFeatureLabel(featureName);
    // The new label carries the common created-label name and not the feature's, so
    // GetFeatureLabel cannot find it later; the caller has to keep the returned pointer.
    return CreateRowLabel(parent);
}

wxStaticText* Base4Panels::PrepareFeatureUnitLabel(const wxString& featureName, wxWindow* parent) const
{
    if (parent == nullptr)
        return GetFeatureUnitLabel(featureName);
    return CreateRowLabel(parent);
}

void Base4Panels::RefreshDeviceList(wxEvent& event, bool (PdAppModel::*update)())
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || app->GetModel().IsReadOnlyMode())
        return;
    // This cursor and the device access below are named locals on purpose: both last until the
    // method returns and so span the whole update.
    const wxBusyCursor busy;
    const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
    // A notification of the new list may rebuild the rows, the button's among them.
    wxWeakRef<wxWindow> sender(dynamic_cast<wxWindow*>(event.GetEventObject()));
    if (sender)
        sender->Disable();
    // The result is dropped, so the button is enabled again whether or not the update succeeded.
    // The weak reference turns null if the button was destroyed meanwhile, which is why it is
    // tested a second time.
    static_cast<void>((app->GetModel().*update)());
    if (sender)
        sender->Enable();
}
