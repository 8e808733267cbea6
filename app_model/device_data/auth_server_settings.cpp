// The device web service's authentication settings: asked for, then kept or removed.

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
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
    // Either way the record follows the description, a fresh one after a failure. Controls too long
    // for the record's stream leave the stored stream in place; there is no one to tell here.
    m_vantApiUiManager.VantApiToCoreData(*this);
    return answered;
}
