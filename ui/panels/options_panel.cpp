#include "ui/panels/options_panel.h"

#include <algorithm>
#include <iterator>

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

// The device page: every installed option the user may set by hand, in binding order, with the
// name stem of its control and label.
template <class Dt>
void BindOptionChoice(const OptionsPanel& panel, PdAppModel& model, const wxString& stem)
{
    panel.BindChoice(stem, PdMember<Dt>(model));
}
template <class Dt>
void BindOptionCheckBox(const OptionsPanel& panel, PdAppModel& model, const wxString& stem)
{
    panel.BindCheckBox(stem, PdMember<Dt>(model));
}
const struct {
    const char* stem;
    void (*bind)(const OptionsPanel& panel, PdAppModel& model, const wxString& stem);
} sc_deviceControls[] = {
    {"MULTIFOLDER", &BindOptionChoice<DtMultiFolder>},
    {"STACKER", &BindOptionChoice<DtStacker>},
    {"SADDLESTITCHER", &BindOptionChoice<DtSaddleStitcher>},
    {"CREASINGUNIT", &BindOptionCheckBox<DtCreasingUnit>},
    {"SQUAREFOLDUNIT", &BindOptionCheckBox<DtSquareFoldUnit>},
    {"TRIMUNIT", &BindOptionCheckBox<DtTrimUnit>},
    {"TRIMMER", &BindOptionCheckBox<DtTrimmer>},
    {"TRIMMERSUBUNIT", &BindOptionCheckBox<DtTrimmerSubUnit>},
    {"CREASERDEBOSS", &BindOptionCheckBox<DtCreaserDeboss>},
    {"CREASEREMBOSS", &BindOptionCheckBox<DtCreaserEmboss>},
    {"JOBSEPARATOR", &BindOptionCheckBox<DtJobSeparator>},
    {"LONGPAPERUNIT", &BindOptionCheckBox<DtLongPaperUnit>},
    {"FDPERFORATIONUNIT", &BindOptionCheckBox<DtFdPerforationUnit>},
    {"CDPERFORATIONUNIT", &BindOptionCheckBox<DtCdPerforationUnit>},
    {"STAPLER", &BindOptionChoice<DtStapler>},
    {"BINDER", &BindOptionCheckBox<DtBinder>},
    {"MULTIHOLEPUNCHUNIT", &BindOptionChoice<DtMultiHolePunch>},
    {"PUNCHUNIT", &BindOptionChoice<DtPunchUnit>},
    {"SADDLEUNIT", &BindOptionCheckBox<DtSaddleUnit>},
    {"PAPERSOURCES", &BindOptionChoice<DtPaperSources>},
    {"POSTINSERTER", &BindOptionCheckBox<DtPostInserter>},
    // The layout names the external finisher after the finisher it was made for.
    {"THIRDPARTYFINISHERDEGAS", &BindOptionChoice<DtThirdPartyFinisher>},
    {"ENVELOPEFUSINGUNIT", &BindOptionCheckBox<DtEnvelopeFusingUnit>},
    {"RELAYUNIT", &BindOptionChoice<DtRelayUnit>},
};
static_assert(std::size(sc_deviceControls) == 24, "the device page has 24 installed options");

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
