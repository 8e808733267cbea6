// The model's calls over its stored settings: where its settings and persistent user data are
// kept, the device's authentication description in the printer's store, the credentials read at
// start-up and the saved-settings file of the working record.

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
#include "app_model/stored/app_setting_store.h"
#include "app_model/stored/persistent_user_data.h"
#include "app_model/stored/saved_settings_file.h"

PdAppSettingStores PdAppModel::SettingStores() const
{
    return {m_realPrinterName, [this](PdConfigBase::ConfigPath_e kind) { return GetConfig(kind); },
            m_KeyChain.Val() == 1};
}

PdUserDataPlace PdAppModel::UserDataPlace() const
{
    // Nothing of the persistent user data happens in the plug-in mode.
    if (m_uiModeFlags.IsSet(UiMode_Plix))
        return {};
    return {m_realPrinterName, GetConfig(PdConfigBase::ConfigPrinter), m_KeepAuthSettings.Val() == 1,
            m_KeyChain.Val() == 1};
}

void PdAppModel::SaveUserAuthenticationSettings()
{
    PdSaveUserAuthenticationSettings(m_vantApiUiManager, PrinterConfig());
}

bool PdAppModel::LoadUserAuthenticationSettings()
{
    return PdLoadUserAuthenticationSettings(m_vantApiUiManager, PrinterConfig());
}

void PdAppModel::RemoveUserAuthenticationSettings()
{
    PdRemoveUserAuthenticationSettings(m_vantApiUiManager, PrinterConfig());
}

void PdAppModel::PersistentUserData(PdPersistentUserData_e mode, PdAppModel* app, PdCoreData* target)
{
    PdPersistentUserData(mode, app != nullptr ? &m_coreData : nullptr, app != nullptr ? &app->m_set : nullptr, target,
                         UserDataPlace());
}

// The community and the SNMPv3 passwords live in the keychain only, never in the configuration
// file; with the keychain off they keep their start-up defaults and nothing is asked.
void PdAppModel::ReadHostCredentialsFromKeyChain()
{
    PdReportAppSeamCall("ReadHostCredentialsFromKeyChain");
    if (m_KeyChain.Val() == 1)
        PdReadAppSettingCredentials(m_realPrinterName, m_hostData);
}

void PdAppModel::LoadPersistentUserData()
{
    PdReportAppSeamCall("PersistentUserData::Load");
    PersistentUserData(PersistentUserData_Load, this, nullptr);
}

std::string PdMakeSavedSettingsFile(PdAppModel& model)
{
    return PdMakeSavedSettingsFile(model.GetCoreData(), model.GetPlatformData(), model.UserDataPlace());
}
