// The device web service's authentication settings: asked for, then kept or removed.

#include "app_model/app_model.h"
#include "app_model/app_model_seams.h"
#include "app_model/device_data/device_data_source.h"

bool PdAppModel::UpdateAuthenticationServerSettings()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("UpdateAuthenticationServerSettings");
    const bool answered = PdGetDeviceDataSource().GetAuthenticationServerSettings(
        m_hostData, static_cast<int>(m_Language.Val()), m_vantApiUiManager, IsPlixMode() ? 1 : 0);
    if (answered) {
        SaveUserAuthenticationSettings();
    } else {
        RemoveUserAuthenticationSettings();
        m_vantApiUiManager.ResetUi();
    }
    // Until the web-service controls exist, moving their values into the record is a stand-in.
    PdReportAppSeamCall("VantApiUiManager::VantApiToCoreData");
    return answered;
}
