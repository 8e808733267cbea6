#include "ui/panels/options_panel.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/utils.h>

#include "app_model/device_data/installed_options_gather.h"
#include "app_model/member_access.h"
#include "device/device_deadlines.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/language_choice.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/secure_print_mandatory_check_box.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/app_setting_bindings.h"
#include "ui/panels/constraint_icon.h"
#include "ui/widgets/min_size_panels.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel, Base4Panels);

namespace {

constexpr std::uint64_t sc_gatherTextId = 684;  // "Acquire Device Information"
constexpr std::uint64_t sc_normalizePostScriptTextId = 756;
constexpr std::uint64_t sc_customizeGeneralPanelTextId = 1442;
constexpr std::uint64_t sc_customizePanelOrderTextId = 1836;
// The notebook's tabs, in page order.
constexpr std::uint64_t sc_tabTextIds[OptionsPanel::Page_Count] = {683, 1487, 1450};

// A unit of the device page by its label's text in the model's language; empty for any other trait.
wxString DeviceOptionName(const PdAppModel& model, const PdDataTraitReference& trait);

// The icon of one unit of the device page. A change of the installed options refreshes every
// window, which keeps no record of the current change, so the icon decides from the model's record
// of the latest change of an installed option instead: the unit the user chose tells that its
// change changed others, a unit its rules changed tells that it was changed, and why.
class InstalledOptionIconFunctor : public PdConstraintIconPreShowFunctor {
public:
    InstalledOptionIconFunctor(const PdAppModel& model, const PdDataTrait& option) : m_model(model), m_option(option) {}

    std::uint64_t GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t /*toBeSet*/,
                         PdConstraintIconOtherTraitUpdate_t /*other*/) override
    {
        if (IsRequested())
            return PdCcConstraintIcon::sc_changedOtherFeatureTextId;
        return IsChangedByRules() ? PdCcConstraintIcon::sc_changedByOtherFeatureTextId : key;
    }
    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& /*changed*/,
                 PdConstraintIconOtherTraitUpdate_t /*other*/) override
    {
        // Lists from outside the record change nothing the icon tells of.
        if (flags == CoreDataExternalRefresh)
            return wouldShow;
        return (IsRequested() && OthersChanged().size() > 0) || IsChangedByRules();
    }
    bool NameFeatures(std::list<PdDataTraitReference>& changedByRule, std::list<PdDataTraitReference>& causes,
                      std::list<PdDataTraitReference>& alsoChanged) override
    {
        const auto& change = m_model.GetInstalledOptionChange();
        changedByRule.clear();
        causes.clear();
        alsoChanged.clear();
        if (IsRequested()) {
            alsoChanged = OthersChanged();
        } else if (IsChangedByRules()) {
            changedByRule.push_back(m_option);
            causes.emplace_back(*change.requested);
        }
        return true;
    }
    wxString NameOf(const PdDataTraitReference& feature) const override { return DeviceOptionName(m_model, feature); }

private:
    bool IsRequested() const
    {
        const PdDataTrait* requested = m_model.GetInstalledOptionChange().requested;
        return requested != nullptr && PdDataTraitReference(*requested) == m_option;
    }
    bool IsChangedByRules() const
    {
        const auto& change = m_model.GetInstalledOptionChange();
        return change.requested != nullptr && !IsRequested() &&
               std::find(change.changed.begin(), change.changed.end(), m_option) != change.changed.end();
    }
    // The other installed options the change made follow.
    std::list<PdDataTraitReference> OthersChanged() const
    {
        std::list<PdDataTraitReference> others;
        for (const PdDataTraitReference& trait : m_model.GetInstalledOptionChange().changed)
            if (trait.Valid() && trait != m_option && m_model.IsInstallableOptions(*trait.Get()) &&
                std::find(others.begin(), others.end(), trait) == others.end())
                others.push_back(trait);
        return others;
    }

    const PdAppModel& m_model;
    PdDataTraitReference m_option;
};

// A unit whose value the rules changed, not the user (another unit that cannot stand beside it,
// or one it needs gone), shows the constraint icon with its reason, as the settings panels'
// controls do; the rules stay as the hardware has them. Right of the control: a choice fills its
// row up to the page's edge, so its mark goes inside the choice's right end.
void MarkChangesByRules(const OptionsPanel& panel, wxWindow* control, const PdDataTrait& option)
{
    const PdConstraintIconAlignment_e side = ConstraintIconAlignRight;
    PdUiContext* app = panel.GetUiContext();
    if (control == nullptr || app == nullptr)
        return;
    auto made = std::make_unique<PdCcConstraintIcon>();
    if (!made->Create(control, PdConstraintIconAlignment_t(side) | ConstraintIconAlignVCenter))
        return;
    PdCcConstraintIcon* icon = made.release();  // its parent window owns it
    icon->SetPreShowFunctor(
        TlSharedPointer<PdConstraintIconPreShowFunctor>(new InstalledOptionIconFunctor(app->GetModel(), option)));
    icon->BindToPrinterDriver(option, app, PdCcConstraintIcon::sc_wholeFeature);
}

// The device page: every installed option the user may set by hand, in binding order, with the
// name stem of its control and label.
template <class Dt>
void BindOptionChoice(const OptionsPanel& panel, PdAppModel& model, const wxString& stem)
{
    MarkChangesByRules(panel, panel.BindChoice(stem, PdMember<Dt>(model)), PdMember<Dt>(model));
}
template <class Dt>
void BindOptionCheckBox(const OptionsPanel& panel, PdAppModel& model, const wxString& stem)
{
    MarkChangesByRules(panel, panel.BindCheckBox(stem, PdMember<Dt>(model)), PdMember<Dt>(model));
}
template <class Dt>
const PdDataTrait& OptionTrait(const PdAppModel& model)
{
    return model.GetInstallableOptions().Member<Dt>();
}
template <class Dt>
PdTextId_t OptionLabel()
{
    return Dt::GetFeatureData().labelTextId;
}
const struct {
    const char* stem;
    void (*bind)(const OptionsPanel& panel, PdAppModel& model, const wxString& stem);
    const PdDataTrait& (*trait)(const PdAppModel& model);
    PdTextId_t (*label)();
} sc_deviceControls[] = {
    {"MULTIFOLDER", &BindOptionChoice<DtMultiFolder>, &OptionTrait<DtMultiFolder>, &OptionLabel<DtMultiFolder>},
    {"STACKER", &BindOptionChoice<DtStacker>, &OptionTrait<DtStacker>, &OptionLabel<DtStacker>},
    {"SADDLESTITCHER", &BindOptionChoice<DtSaddleStitcher>, &OptionTrait<DtSaddleStitcher>, &OptionLabel<DtSaddleStitcher>},
    {"CREASINGUNIT", &BindOptionCheckBox<DtCreasingUnit>, &OptionTrait<DtCreasingUnit>, &OptionLabel<DtCreasingUnit>},
    {"SQUAREFOLDUNIT", &BindOptionCheckBox<DtSquareFoldUnit>, &OptionTrait<DtSquareFoldUnit>, &OptionLabel<DtSquareFoldUnit>},
    {"TRIMUNIT", &BindOptionCheckBox<DtTrimUnit>, &OptionTrait<DtTrimUnit>, &OptionLabel<DtTrimUnit>},
    {"TRIMMER", &BindOptionCheckBox<DtTrimmer>, &OptionTrait<DtTrimmer>, &OptionLabel<DtTrimmer>},
    {"TRIMMERSUBUNIT", &BindOptionCheckBox<DtTrimmerSubUnit>, &OptionTrait<DtTrimmerSubUnit>, &OptionLabel<DtTrimmerSubUnit>},
    {"CREASERDEBOSS", &BindOptionCheckBox<DtCreaserDeboss>, &OptionTrait<DtCreaserDeboss>, &OptionLabel<DtCreaserDeboss>},
    {"CREASEREMBOSS", &BindOptionCheckBox<DtCreaserEmboss>, &OptionTrait<DtCreaserEmboss>, &OptionLabel<DtCreaserEmboss>},
    {"JOBSEPARATOR", &BindOptionCheckBox<DtJobSeparator>, &OptionTrait<DtJobSeparator>, &OptionLabel<DtJobSeparator>},
    {"LONGPAPERUNIT", &BindOptionCheckBox<DtLongPaperUnit>, &OptionTrait<DtLongPaperUnit>, &OptionLabel<DtLongPaperUnit>},
    {"FDPERFORATIONUNIT", &BindOptionCheckBox<DtFdPerforationUnit>, &OptionTrait<DtFdPerforationUnit>, &OptionLabel<DtFdPerforationUnit>},
    {"CDPERFORATIONUNIT", &BindOptionCheckBox<DtCdPerforationUnit>, &OptionTrait<DtCdPerforationUnit>, &OptionLabel<DtCdPerforationUnit>},
    {"STAPLER", &BindOptionChoice<DtStapler>, &OptionTrait<DtStapler>, &OptionLabel<DtStapler>},
    {"BINDER", &BindOptionCheckBox<DtBinder>, &OptionTrait<DtBinder>, &OptionLabel<DtBinder>},
    {"MULTIHOLEPUNCHUNIT", &BindOptionChoice<DtMultiHolePunch>, &OptionTrait<DtMultiHolePunch>, &OptionLabel<DtMultiHolePunch>},
    {"PUNCHUNIT", &BindOptionChoice<DtPunchUnit>, &OptionTrait<DtPunchUnit>, &OptionLabel<DtPunchUnit>},
    {"SADDLEUNIT", &BindOptionCheckBox<DtSaddleUnit>, &OptionTrait<DtSaddleUnit>, &OptionLabel<DtSaddleUnit>},
    {"PAPERSOURCES", &BindOptionChoice<DtPaperSources>, &OptionTrait<DtPaperSources>, &OptionLabel<DtPaperSources>},
    {"POSTINSERTER", &BindOptionCheckBox<DtPostInserter>, &OptionTrait<DtPostInserter>, &OptionLabel<DtPostInserter>},
    // The layout names the external finisher after the finisher it was made for.
    {"THIRDPARTYFINISHERDEGAS", &BindOptionChoice<DtThirdPartyFinisher>, &OptionTrait<DtThirdPartyFinisher>, &OptionLabel<DtThirdPartyFinisher>},
    {"ENVELOPEFUSINGUNIT", &BindOptionCheckBox<DtEnvelopeFusingUnit>, &OptionTrait<DtEnvelopeFusingUnit>, &OptionLabel<DtEnvelopeFusingUnit>},
    {"RELAYUNIT", &BindOptionChoice<DtRelayUnit>, &OptionTrait<DtRelayUnit>, &OptionLabel<DtRelayUnit>},
};
static_assert(std::size(sc_deviceControls) == 24, "the device page has 24 installed options");

wxString DeviceOptionName(const PdAppModel& model, const PdDataTraitReference& trait)
{
    for (const auto& control : sc_deviceControls)
        if (trait == PdDataTraitReference(control.trait(model)))
            return model.Localize(static_cast<unsigned long>(control.label()));
    return wxString();
}

// The rules that enable the address and SNMP controls, each on the queue's host settings alone.
bool IsManualTarget(const PdHostData& host)
{
    return host.Member<DtTargetRipMode>().Val() != PdTargetRipMode_ByPort;
}
bool IsV12(const PdHostData& host)
{
    return host.Member<DtSnmpVersion>().Val() == PdSnmpVersion_V12;
}
bool IsV3(const PdHostData& host)
{
    return host.Member<DtSnmpVersion>().Val() == PdSnmpVersion_V3;
}
bool IsV3AuthPriv(const PdHostData& host)
{
    return IsV3(host) && host.Member<DtSnmpV3SecurityLevel>().Val() == PdSnmpV3SecurityLevel_AuthPriv;
}
bool IsV3WithAuth(const PdHostData& host)
{
    const auto level = host.Member<DtSnmpV3SecurityLevel>().Val();
    return IsV3(host) && (level == PdSnmpV3SecurityLevel_Auth || level == PdSnmpV3SecurityLevel_AuthPriv);
}

// Enables its window while the rule holds; never shows or hides it.
template <bool (*Enabled)(const PdHostData&)>
class HostSettingFunctor final : public Base4Panels::UiFunctor {
public:
    CoreDataUpdateFlags_t GetTargetState(const PdCoreData& /*record*/, const PdInstallableOptions& /*options*/,
                                         const PdUiContext* app, CoreDataUpdateFlags_t /*flags*/) const override
    {
        return app != nullptr && Enabled(app->GetModel().GetHostData()) ? CoreDataEnabled : CoreDataDisabled;
    }
};
using ManualPrinterFunctor = HostSettingFunctor<&IsManualTarget>;
using SnmpV12ReadCommunityNameFunctor = HostSettingFunctor<&IsV12>;
using SnmpV3EncryptionAlgorithmFunctor = HostSettingFunctor<&IsV3>;
using SnmpV3AuthenticationMethodFunctor = HostSettingFunctor<&IsV3>;
using SnmpV3SecurityLevelFunctor = HostSettingFunctor<&IsV3>;
using SnmpV3ContextNameFunctor = HostSettingFunctor<&IsV3>;
using SnmpV3ReadUserNameFunctor = HostSettingFunctor<&IsV3>;
using SnmpV3ReadUserPrivPwFunctor = HostSettingFunctor<&IsV3AuthPriv>;
using SnmpV3ReadUserAuthPwFunctor = HostSettingFunctor<&IsV3WithAuth>;

template <class Functor>
TlSharedPointer<Base4Panels::UiFunctor> MakeFunctor()
{
    return TlSharedPointer<Base4Panels::UiFunctor>(new Functor());
}

// The SNMP page's rules: the window, whether the security level is watched besides the version.
const struct {
    const char* window;
    bool watchesLevel;
    TlSharedPointer<Base4Panels::UiFunctor> (*make)();
} sc_snmpRules[] = {
    {"OPTIONS_PW_SNMPV12READCOMMUNITYNAME", false, &MakeFunctor<SnmpV12ReadCommunityNameFunctor>},
    {"OPTIONS_CH_SNMPV3ENCRYPTIONALGORITHM", false, &MakeFunctor<SnmpV3EncryptionAlgorithmFunctor>},
    {"OPTIONS_CH_SNMPV3AUTHENTICATIONMETHOD", false, &MakeFunctor<SnmpV3AuthenticationMethodFunctor>},
    {"OPTIONS_CH_SNMPV3SECURITYLEVEL", false, &MakeFunctor<SnmpV3SecurityLevelFunctor>},
    {"OPTIONS_TXT_SNMPV3CONTEXTNAME", false, &MakeFunctor<SnmpV3ContextNameFunctor>},
    {"OPTIONS_TXT_SNMPV3READUSERNAME", false, &MakeFunctor<SnmpV3ReadUserNameFunctor>},
    {"OPTIONS_PW_SNMPV3READUSERPRIVPW", true, &MakeFunctor<SnmpV3ReadUserPrivPwFunctor>},
    {"OPTIONS_PW_SNMPV3READUSERAUTHPW", true, &MakeFunctor<SnmpV3ReadUserAuthPwFunctor>},
};

// The group captions, found by name whatever their class.
const struct {
    const char* name;
    std::uint64_t textId;
} sc_groupCaptions[] = {
    {"OPTIONS_GRP_OPTIONS", 687},  {"OPTIONS_GRP_DEVICE", 682}, {"OPTIONS_GRP_STAPLER", 915},
    {"OPTIONS_GRP_SADDLESTITCHER", 916}, {"OPTIONS_GRP_DRIVER", 1488}, {"OPTIONS_GRP_SNMP", 1451},
};

// Shows or hides the control and at once the layout row that holds it, so that the page is laid
// out without the gap of a hidden row rather than after the row's own posted update.
void ShowWithRow(wxWindow* window, bool show)
{
    if (window == nullptr)
        return;
    window->Show(show);
    if (auto* row = wxDynamicCast(window->GetParent(), TlCcMinSizePanel))
        row->UpdateVisibleState();
}

constexpr Base4Panels::Description sc_description{"OPTIONS"};

}  // namespace

OptionsPanel::OptionsPanel() : Base4Panels(sc_description) {}

bool OptionsPanel::IsReadOnly() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr && app->GetModel().IsReadOnlyMode();
}

void OptionsPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    PdAppModel& model = app->GetModel();

    for (const auto& control : sc_deviceControls)
        control.bind(*this, model, control.stem);
    m_gatherButton = FindInPanel<wxButton>("OPTIONS_BTN_GATHER");
    if (m_gatherButton != nullptr) {
        app->AutoLocalize(m_gatherButton, sc_gatherTextId);
        m_gatherButton->Bind(wxEVT_BUTTON, &OptionsPanel::OnGatherClicked, this);
        m_gatherButton->Enable(!IsReadOnly());
    }
    m_result = FindInPanel<PdCcSuccessFailurePanel>("OPTIONS_PNL_RESULT");

    // The driver and SNMP pages' settings with their limits; the authentication values are kept
    // only outside the PLIX mode, so that switch is bound only there.
    PdBindApplicationSettings(*this);
    m_normalizePostScript = FindInPanel<wxCheckBox>("OPTIONS_CHK_NORMALIZEPOSTSCRIPT");
    if (m_normalizePostScript != nullptr) {
        app->AutoLocalize(m_normalizePostScript, sc_normalizePostScriptTextId);
        ShowWithRow(m_normalizePostScript, false);
    }
    // Bound with the other settings, but never shown; its label follows it.
    ShowWithRow(FindInPanel<PdCcLanguageChoice>("OPTIONS_CH_LANGUAGE"), false);
    BindCheckBox<PdCcSecurePrintMandatoryCheckBox>("SECUREPRINTMANDATORY", PdMember<DtSecurePrintMandatory>(model));
    for (const char* name : {"OPTIONS_CHK_SECUREPRINTPWDIALOG", "OPTIONS_CHK_KEEPAUTHSETTINGS"})
        ShowWithRow(FindInPanel<wxWindow>(name), !model.IsPlixMode());

    m_customizeGeneralPanel = FindInPanel<wxButton>("OPTIONS_BTN_CUSTOMIZEGENERALPANEL");
    m_customizePanelOrder = FindInPanel<wxButton>("OPTIONS_BTN_CUSTOMIZEPANELORDER");
    if (m_customizeGeneralPanel != nullptr) {
        app->AutoLocalize(m_customizeGeneralPanel, sc_customizeGeneralPanelTextId);
        m_customizeGeneralPanel->Bind(wxEVT_BUTTON, &OptionsPanel::OnCustomizeGeneralPanel, this);
    }
    if (m_customizePanelOrder != nullptr) {
        app->AutoLocalize(m_customizePanelOrder, sc_customizePanelOrderTextId);
        m_customizePanelOrder->Bind(wxEVT_BUTTON, &OptionsPanel::OnCustomizePanelOrder, this);
    }

    PdHostData& host = model.GetHostData();
    if (wxWindow* address = FindInPanel<wxWindow>("OPTIONS_TXT_MANUALPRINTERIP"))
        BindUiFunctor(host.Member<DtTargetRipMode>(), address, MakeFunctor<ManualPrinterFunctor>());
    for (const auto& rule : sc_snmpRules) {
        wxWindow* window = FindInPanel<wxWindow>(rule.window);
        if (window == nullptr)
            continue;
        std::list<PdDataTraitReference> watched;
        if (rule.watchesLevel)
            watched.emplace_back(host.Member<DtSnmpV3SecurityLevel>());
        watched.emplace_back(host.Member<DtSnmpVersion>());
        BindUiFunctor(watched, window, rule.make());
    }

    for (const auto& caption : sc_groupCaptions)
        app->AutoLocalize(FindInPanel<wxWindow>(caption.name), caption.textId);

    m_notebook = FindInPanel<PdCcNotebook>("OPTIONS_NTB_OPTIONS");
    if (m_notebook != nullptr)
        m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &OptionsPanel::OnDevicePanel, this);
    app->BindLocalizationListener(
        PdNewMemberListener<LocalizationListener>(this, &OptionsPanel::LocalizeNoteBookTabs), true, 0);
}

void OptionsPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    if (m_result != nullptr)
        m_result->SetState(TlCcSuccessFailurePanel::State_None);
    if (m_notebook != nullptr && m_notebook->GetCurrentPage() != nullptr &&
        (m_notebook->GetPageCount() != Page_Count || m_notebook->GetSelection() != Page_Device))
        return;
    ProcessGatherOptions();
}

void OptionsPanel::ProcessGatherOptions()
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || IsReadOnly())
        return;
    PdAppModel& model = app->GetModel();
    const wxBusyCursor busy;
    const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
    if (m_gatherButton != nullptr)
        m_gatherButton->Disable();
    // The options come back through the Set operation, so the device page follows by notification;
    // a printer that does not answer changes nothing.
    const bool gathered =
        Communication::GetInstallableOptions(model.GetHostData(), model.IsPlixMode(), model.GetSetOperation());
    if (m_result != nullptr)
        m_result->SetResult(app, gathered, gather.Failure());
    if (m_gatherButton != nullptr)
        m_gatherButton->Enable();
}

void OptionsPanel::OnGatherClicked(wxCommandEvent& /*event*/)
{
    ProcessGatherOptions();
}

void OptionsPanel::OnDevicePanel(wxBookCtrlEvent& event)
{
    event.Skip();
    // A page shown for the first time gets its size only now, and the labels that wrap to it
    // settle their heights after their first size events: the page is laid out again after them.
    CallAfter([this] {
        if (m_notebook != nullptr && m_notebook->GetCurrentPage() != nullptr)
            m_notebook->GetCurrentPage()->Layout();
    });
    if (event.GetSelection() == Page_Device)
        ProcessGatherOptions();
}

void OptionsPanel::OnCustomizeGeneralPanel(wxCommandEvent& event)
{
    event.Skip();
    PdPanelHost* host = GetMainDialog();
    if (host == nullptr || host->GetPanels().empty())
        return;
    // The dialog previews on the general panel, which it brings to the front.
    Base4Panels* current = host->GetCurrentActive();
    if (current == nullptr)
        return;
    if (host->ShowCustomizeGeneralPanelDialog() == wxID_OK && host->IsGenericPanelShown())
        return;
    for (const MainDialogPanelData& row : host->GetPanels()) {
        if (row.panel == current)
            host->ActivatePanel(row);
    }
}

void OptionsPanel::OnCustomizePanelOrder(wxCommandEvent& event)
{
    event.Skip();
    if (PdPanelHost* host = GetMainDialog())
        host->ShowCustomizePanelOrderDialog();
}

void OptionsPanel::LocalizeNoteBookTabs(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (m_notebook == nullptr || app == nullptr)
        return;
    const size_t pages = std::min<size_t>(m_notebook->GetPageCount(), Page_Count);
    for (size_t page = 0; page < pages; ++page)
        m_notebook->SetPageText(page, app->Localize(sc_tabTextIds[page]));
}
