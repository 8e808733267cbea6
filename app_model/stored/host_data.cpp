#include "app_model/stored/host_data.h"

#include <cstring>

#include "core/defaults/core_defaults.h"

PdHostRecord::PdHostRecord()
{
#define PD_APP_HOST_SETTING(Name, Kind, N) PdResetFeatureToDefault(m_##Name);
#define PD_APP_HOST_BYTES(Name, N) std::memset(m_##Name, 0, sizeof m_##Name);
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_BYTES
#undef PD_APP_HOST_SETTING
}

void PdHostRecord::SetMacAddress(const unsigned char (&mac)[6])
{
    std::memcpy(m_MacAddress, mac, sizeof m_MacAddress);
}

wxString PdHostData::GetEffectiveHostName() const
{
    if (Member<DtTargetRipMode>().Val() != PdTargetRipMode_Manual)
        return m_hostName;
    wxString address = wxString::FromUTF8(Member<DtManualPrinterIp>().Val());
    address.Trim(true).Trim(false);
    return address;
}
