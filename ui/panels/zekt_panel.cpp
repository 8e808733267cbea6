#include "ui/panels/zekt_panel.h"

#include <list>
#include <optional>
#include <utility>

#include <wx/statbox.h>

#include "ui/controls/target_settings_choice.h"
#include "ui/panels/feature_rows.h"
#include "ui/panels/panel_button_rules.h"

wxIMPLEMENT_DYNAMIC_CLASS(ZektPanel, Base4Panels);

namespace {

using ZektRows = PdFeatureRows<PD_FEATURE_CHOICE_ROW(TargetSettings, PdCcTargetSettingsChoice),
                               PD_FEATURE_ROW(AutoImageAdjustment, Choice, Choice),
                               PD_FEATURE_ROW(ZektColorPatchPosition, Spin, Spin)>;

constexpr const char* sc_refreshButtonName = "ZEKT_BTN_TARGETSETTINGSUPDATE";

// The page's group boxes with their texts.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"ZEKT_GRP_ZEKT", 1874},             // "Quality Optimization"
    {"ZEKT_GRP_COLORVALIDATION", 1875},  // "Color Validation"
};

// The relay-unit configurations that contain the colour-care unit, the last eight of the choices.
constexpr PdRelayUnit_e sc_firstWithUnit = PdRelayUnit_ZV_208_ZV_222_223;
constexpr PdRelayUnit_e sc_lastWithUnit = PdRelayUnit_ZV_208_ZV_230_ZV_223_223_234;
static_assert(sc_firstWithUnit == 7 && sc_lastWithUnit == 14);

// Shown exactly while a relay unit with the colour-care unit is installed: decided at the start
// and after each change of the installed relay unit.
PdPanelButtonDecision DecideButton(const PdAppModel& model, const CoreDataUpdateFlags_t* flags)
{
    if (flags != nullptr && !flags->IsSet(CoreDataValueChanged))
        return {};
    return {!ZektPanel::ShouldPanelBeHidden(model.GetInstallableOptions()), std::nullopt};
}

const PdPanelButtonRulesRegistration s_buttonRules(
    "ZektPanel",
    {{{[](const PdAppModel& model) {
           return std::list<PdDataTraitReference>{model.GetInstallableOptions().Member<DtRelayUnit>()};
       },
       &DecideButton}}});

constexpr Base4Panels::Description sc_description{"ZEKT", Base4Panels::Offers_e::Unconditional, &ZektRows::Prepare};

}  // namespace

bool ZektPanel::ShouldPanelBeHidden(const PdInstallableOptions& options)
{
    const auto relayUnit = static_cast<unsigned int>(options.Member<DtRelayUnit>().Val());
    return relayUnit < sc_firstWithUnit || relayUnit > sc_lastWithUnit;
}

ZektPanel::ZektPanel() : Base4Panels(sc_description) {}

void ZektPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    if (id != GeneralPanelFeature_TargetSettings)
        return;
    AddAndBindRefreshButton(GetUiContext()->GetCoreData().Member<DtTargetSettings>(), parent, row,
                            sc_refreshButtonName, &ZektPanel::OnUpdateProfiles, this);
}

void ZektPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
}

void ZektPanel::PreInitialize()
{
    Base4Panels::PreInitialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    ShowByRelayUnit(nullptr);
    PdAppModel& model = app->GetModel();
    model.BindSecondary(model.GetInstallableOptions().Member<DtRelayUnit>(),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &ZektPanel::OnAnyMemberUpdated));
}

void ZektPanel::OnUpdateProfiles(wxEvent& event)
{
    RefreshDeviceList(event, &PdAppModel::UpdateTargetSettings);
}

void ZektPanel::OnAnyMemberUpdated(CoreDataUpdateFlags_t flags)
{
    ShowByRelayUnit(&flags);
}

void ZektPanel::ShowByRelayUnit(const CoreDataUpdateFlags_t* flags)
{
    PdPanelHost* host = GetMainDialog();
    PdUiContext* app = GetUiContext();
    if (host == nullptr || app == nullptr)
        return;
    if (const std::optional<bool> show = DecideButton(app->GetModel(), flags).shown)
        host->ShowPanel(GetClassInfo()->GetClassName(), *show, PdPanelHost::eConstraint);
}
