#include "ui/panels/app_setting_bindings.h"

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/panels/base4panels.h"

void PdBindApplicationSettings(const Base4Panels& panel)
{
    PdUiContext* app = panel.GetUiContext();
    if (app == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    // One row per setting: the form, the setting, and the form's limits.
#define PD_BIND_SETTING(Form, Name) panel.Form(wxString(#Name).Upper(), PdMember<Dt##Name>(model))
#define PD_BIND_LIMITED(Form, Name, ...) panel.Form(wxString(#Name).Upper(), PdMember<Dt##Name>(model), __VA_ARGS__)
    PD_BIND_SETTING(BindCheckBox, KeyChain);
    PD_BIND_SETTING(BindCheckBox, SecurePrintPwDialog);
    PD_BIND_SETTING(BindCheckBox, AllowChangeUserName);
    PD_BIND_SETTING(BindCheckBox, AllowChangeAuthPw);
    if (!model.IsPlixMode())
        PD_BIND_SETTING(BindCheckBox, KeepAuthSettings);
    PD_BIND_SETTING(BindCheckBox, GatherOnStartup);
    PD_BIND_SETTING(BindRadioPanel, MeasureUnit);
    PD_BIND_SETTING(BindRadioPanel, TargetRipMode);
    PD_BIND_SETTING(BindRadioPanel, SnmpVersion);
    PD_BIND_SETTING(BindChoice, Language);
    PD_BIND_SETTING(BindChoice, SnmpV3EncryptionAlgorithm);
    PD_BIND_SETTING(BindChoice, SnmpV3AuthenticationMethod);
    PD_BIND_SETTING(BindChoice, SnmpV3SecurityLevel);
    PD_BIND_SETTING(BindText, ManualPrinterIp);
    PD_BIND_LIMITED(BindText, SnmpV3ContextName, 0, 63, TlExtValAsciiRestricted);
    PD_BIND_LIMITED(BindText, SnmpV3ReadUserName, 1, 32, TlExtValAsciiRestricted);
    PD_BIND_LIMITED(BindPassword, SnmpV12ReadCommunityName, 1, 15, TlExtValAsciiRestricted, 820);
    PD_BIND_LIMITED(BindPassword, SnmpV3ReadUserAuthPw, 8, 32, TlExtValAsciiRestricted, 818);
    PD_BIND_LIMITED(BindPassword, SnmpV3ReadUserPrivPw, 8, 32, TlExtValAsciiRestricted, 819);
#undef PD_BIND_LIMITED
#undef PD_BIND_SETTING
}
