#include "app_model/device_data/device_communication.h"

#include <cstring>

#include "app_model/device_data/app_model_seams.h"
#include "device/engine_presence.h"
#include "device/installable_options_reader.h"
#include "device/mac_address.h"
#include "device/tray_media_reader.h"

namespace {

// A text field up to its first zero byte, never past its end.
template <class Dt>
std::string FieldText(const PdHostData& host)
{
    const char* text = host.Member<Dt>().Val();
    return std::string(text, strnlen(text, Dt::sc_count));
}

}  // namespace

namespace Communication {

bool GetMacAddress(const PdHostData& host, unsigned char (&mac)[6])
{
    unsigned char answer[6] = {};
    PdAppSeamCall call;
    call.name = "Communication::GetMacAddress";
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    call.macAnswer = answer;
    if (PdReportAppSeamCall(call)) {
        std::memcpy(mac, answer, sizeof answer);
        return true;
    }
    return call.askDevice && PdReadMacAddress(PdDescribeSnmpHost(host), mac);
}

bool IsEngineAvailable(const PdHostData& host)
{
    return PdIsEngineAvailable(PdDescribeSnmpHost(host));
}

bool GetInstallableOptions(const PdHostData& host, PdInstallableOptions& options, bool full,
                           bool plixMode)
{
    PdInstallableOptions answer = options;
    PdAppSeamCall call;
    call.name = "Communication::GetInstallableOptions";
    call.value = full ? 1 : 0;
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    call.optionsAnswer = &answer;
    if (PdReportAppSeamCall(call)) {
        options = answer;
        return true;
    }
    return call.askDevice && PdReadInstalledOptions(PdDescribeSnmpHost(host), options,
                                                    full ? PdOptionsRead_e::Full : PdOptionsRead_e::Partial, plixMode);
}

bool GetMediaInformation(const PdHostData& host, const PdInstallableOptions& options, PdAdditionalTrayData& trays)
{
    PdAdditionalTrayData answer;
    PdAppSeamCall call;
    call.name = "Communication::GetMediaInformation";
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    call.mediaAnswer = &answer;
    if (PdReportAppSeamCall(call)) {
        trays = answer;
        return true;
    }
    return call.askDevice &&
           PdReadTrayMedia(PdDescribeSnmpHost(host), options, trays);
}

}  // namespace Communication

PdSnmpHost PdDescribeSnmpHost(const PdHostData& host)
{
    PdSnmpHost snmp;
    snmp.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    switch (host.Member<DtSnmpVersion>().Val()) {
    case PdSnmpVersion_V12: snmp.version = static_cast<int>(PdSnmpHost::Version_e::V1); break;
    case PdSnmpVersion_V3: snmp.version = static_cast<int>(PdSnmpHost::Version_e::V3); break;
    // A stored value that is no version makes every query fail, as the device layer documents.
    default: snmp.version = -1; break;
    }
    snmp.community = FieldText<DtSnmpV12ReadCommunityName>(host);
    snmp.v3User = FieldText<DtSnmpV3ReadUserName>(host);
    snmp.authPassword = FieldText<DtSnmpV3ReadUserAuthPw>(host);
    snmp.privPassword = FieldText<DtSnmpV3ReadUserPrivPw>(host);
    snmp.contextName = FieldText<DtSnmpV3ContextName>(host);
    snmp.authMethod = host.Member<DtSnmpV3AuthenticationMethod>().Val() == PdSnmpV3AuthenticationMethod_Sha1
                          ? PdSnmpHost::AuthMethod_e::Sha1
                          : PdSnmpHost::AuthMethod_e::Md5;
    snmp.privMethod = host.Member<DtSnmpV3EncryptionAlgorithm>().Val() == PdSnmpV3EncryptionAlgorithm_Aes128
                          ? PdSnmpHost::PrivMethod_e::Aes128
                          : PdSnmpHost::PrivMethod_e::Des;
    switch (host.Member<DtSnmpV3SecurityLevel>().Val()) {
    case PdSnmpV3SecurityLevel_Auth: snmp.level = PdSnmpHost::Level_e::Auth; break;
    case PdSnmpV3SecurityLevel_AuthPriv: snmp.level = PdSnmpHost::Level_e::AuthPriv; break;
    default: snmp.level = PdSnmpHost::Level_e::NoAuth; break;
    }
    return snmp;
}
