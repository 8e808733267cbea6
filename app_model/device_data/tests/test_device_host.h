#pragma once
// The queue's host data aimed at the loopback test device: its address, SNMP v1/v2c and the
// device's community.

#include <wx/string.h>

#include "app_model/stored/host_data.h"
#include "tests/support/test_device/test_device.h"

inline void PdAimAtTestDevice(PdHostData& host, const PdTestDevice& device)
{
    host.SetHostName(wxString::FromUTF8("127.0.0.1"));
    host.Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
    host.Member<DtSnmpV12ReadCommunityName>().Set(device.Community().c_str());
}
