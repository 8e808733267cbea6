// The two transfers between the web service's description and the settings record: the
// description into the authentication features through the Set operation, and the record's stored
// control values back into the held controls. They stand here, with the device answers taken in,
// because the description's own folder lies below the Set operation.

#include "app_model/device_data/vant_api_record_transfer.h"

#include <string>
#include <vector>

#include "app_model/set/set_operation.h"

namespace {

// Record values are the features' stored bytes.
unsigned char UserAuthenticationOf(SoapAuthType_e type, unsigned char current)
{
    switch (type) {
    case SoapAuthType_None: return PdUserAuthentication_Off;
    case SoapAuthType_Device: return PdUserAuthentication_MainBody;
    case SoapAuthType_Server: return PdUserAuthentication_ExternalServer;
    case SoapAuthType_MiddleServer: return PdUserAuthentication_RelayServer;
    // Without an answer a server mode has nothing to stand on; the modes of the device itself stay.
    default:
        return current == PdUserAuthentication_MainBody ? PdUserAuthentication_MainBody : PdUserAuthentication_Off;
    }
}

unsigned char AccountTrackOf(SoapTrackType_e type, unsigned char current)
{
    switch (type) {
    case SoapTrackType_Unknown: return current;
    case SoapTrackType_None: return PdAccountTrack_False;
    default: return PdAccountTrack_True;
    }
}

}  // namespace

bool PdVantApiToCoreData(const VantApiUiManager& manager, PdSetOperation& set)
{
    unsigned char stream[DtRelayServerSettings::sc_count];
    const bool fits = PdEncodeFromList(manager.GetControls(), stream, sizeof stream);
    const PdCoreData& record = set.Record();
    const std::string screenId = manager.GetScreenId();
    const VantApiUi& ui = manager.GetUi();
    PdRelayServerMultiVals_t values(
        &stream, screenId.c_str(),
        UserAuthenticationOf(ui.GetAuthType(), record.Member<DtUserAuthentication>().Val()),
        PdUserAuthenticationPublic_False, AccountTrackOf(ui.GetTrackType(), record.Member<DtAccountTrack>().Val()),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // A cut stream would send the device half a screen: the stored one and its screen id stay.
    if (!fits) {
        PdSetMultiValueMemberValidity<0>(values, false);
        PdSetMultiValueMemberValidity<1>(values, false);
    }
    // Public off only where the device offers no public user.
    if (ui.GetPublicMode() != SoapPublicMode_NotPublic)
        PdSetMultiValueMemberValidity<3>(values, false);
    set.Set(PdSetFlags::AutoUndoApplyToHistory, values);
    return fits;
}

bool VantApiUiManager::CoreDataToVantApi(const PdCoreData& record)
{
    switch (record.Member<DtUserAuthentication>().Val()) {
    case PdUserAuthentication_ExternalServer: {
        const unsigned int index = record.Member<DtUserAuthenticationServer>().Val();
        for (const VantApiServer& server : GetServers())
            if (server.index == index)
                return true;
        return false;
    }
    case PdUserAuthentication_RelayServer: {
        std::vector<VantApiControl> stored;
        PdDecodeToList(record.Member<DtRelayServerSettings>().Val(), DtRelayServerSettings::sc_count, stored);
        const std::vector<VantApiControl*> held = GetControlRefs();
        if (stored.size() != held.size())
            return false;
        for (std::size_t i = 0; i < held.size(); ++i)
            if (stored[i].kind != held[i]->kind)
                return false;
        for (std::size_t i = 0; i < held.size(); ++i)
            held[i]->SetValue(stored[i].GetValue());
        return true;
    }
    default: return true;
    }
}
