// The device's authentication settings taken into the description of the web service, and the
// check of the credentials the user typed.

#include "app_model/device_data/app_model_seams.h"
#include "app_model/device_data/device_communication.h"
#include "core/text_table/text_table.h"
#include "device/authentication_exchanges.h"
#include "device/vant_api_client.h"

namespace {

// The text id of a message's key.
unsigned long MessageId(const char* key)
{
    const std::string narrow(key);
    return PdTextTable::FindI18nIdForKey(std::wstring(narrow.begin(), narrow.end()).c_str());
}

bool GetAuthCaps(const PdSnmpHost& host, VantApiUiManager& manager)
{
    PdAuthCapabilities capabilities;
    const bool complete = PdGetAuthCapabilities(host, capabilities);
    // What came before a missing answer is kept all the same.
    if (capabilities.authType)
        manager.SetAuthType(*capabilities.authType);
    if (capabilities.trackType)
        manager.SetTrackType(*capabilities.trackType);
    if (capabilities.publicUser)
        manager.SetPublic(*capabilities.publicUser);
    if (!complete)
        return false;
    switch (manager.GetUi().GetAuthType()) {
    case SoapAuthType_MiddleServer:
        // The relay server's fields stay until the device reports another renewal value, or none.
        manager.SetRelayServerRenewalFlag(capabilities.renewalValue.value_or(manager.GetUi().GetRenewalValue()),
                                          !capabilities.renewalNamed || manager.GetControlCount() == 0);
        manager.SetServerList({});
        return true;
    case SoapAuthType_Server: manager.SetServerList(capabilities.servers); break;
    default: manager.SetServerList({}); break;
    }
    manager.SetControlList({});
    manager.ResetRelayServerRenewalFlag();
    return true;
}

bool GetRelayServerSettings(const PdSnmpHost& host, int language, VantApiUiManager& manager, PdPluginMode_e mode)
{
    PdRelayServerSettings settings;
    const bool complete = PdGetRelayServerSettings(host, language, mode, settings);
    if (!settings.controlsTaken)
        return false;
    // The fields are taken even when the screen id is missing, though the query has failed.
    manager.SetControlList(settings.controls, settings.describedCount);
    if (settings.screenId)
        manager.SetScreenId(*settings.screenId);
    return complete;
}

}  // namespace

namespace Communication {

bool GetAuthenticationServerSettings(const PdHostData& host, int language, VantApiUiManager& manager,
                                     int plixMode)
{
    const PdSnmpHost snmp = PdDescribeSnmpHost(host);
    if (!GetAuthCaps(snmp, manager))
        return false;
    if (!manager.MustRenew())
        return true;
    manager.Renewed();
    return GetRelayServerSettings(snmp, language, manager, plixMode != 0 ? PdPluginModePlix : PdPluginModePrintDialog);
}

bool VerifyAuthenticationSettings(const PdHostData& host, int language, int mode, bool publicUser,
                                  bool accountTrack, const std::string& userName, const std::string& password,
                                  unsigned short server, const std::string& accountName,
                                  const std::string& accountPassword, const std::string& screenId,
                                  const std::vector<VantApiControl>& controls, unsigned long& message)
{
    message = MessageId(MapSoapResultMessage("Failure"));
    PdAppSeamCall call;
    call.name = "Communication::VerifyAuthenticationSettings";
    call.value = mode;
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    PdReportAppSeamCall(call);
    if (!call.askDevice)
        return false;
    PdVantApiRequest login;
    login.action = SoapAction_Login;
    login.language = language;
    login.userAuthentication = mode;
    login.publicUser = publicUser;
    login.accountTrack = accountTrack;
    login.userName = userName;
    login.password = password;
    login.serverIndex = server;
    login.accountName = accountName;
    login.accountPassword = accountPassword;
    login.screenId = screenId;
    login.controls = controls;
    const char* key = nullptr;
    const bool accepted = PdVerifyCredentials(PdDescribeSnmpHost(host), login, key);
    message = MessageId(key);
    return accepted;
}

}  // namespace Communication
