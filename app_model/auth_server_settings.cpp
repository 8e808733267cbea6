// The device web service's authentication settings: asked for, then kept or removed.

#include "app_model/app_model.h"
#include "app_model/app_model_seams.h"
#include "app_model/device_data_source.h"

bool PdAppModel::UpdateAuthenticationServerSettings()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("UpdateAuthenticationServerSettings");
    const bool answered = PdGetDeviceDataSource().GetAuthenticationServerSettings(
        m_hostData, static_cast<int>(m_Language.Val()), m_vantApiUiManager, IsPlixMode() ? 1 : 0);
    // Until the stored description exists, keeping and removing it are stand-ins.
    PdReportAppSeamCall(answered ? "SaveUserAuthenticationSettings" : "RemoveUserAuthenticationSettings");
    // Until the web-service controls exist, moving their values into the record is a stand-in.
    PdReportAppSeamCall("VantApiUiManager::VantApiToCoreData");
    return answered;
}
