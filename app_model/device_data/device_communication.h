#pragma once
// The device queries the model makes at start-up. Each is reported to the model's seam observer
// (app_model_seams.h) before the device is asked; an observer's answer wins. The MAC query asks
// the device through the device layer; the options query still answers only when an observer does.

#include "app_model/app_model.h"
#include "device/snmp_host.h"

namespace Communication {

// True with the device's MAC address in `mac`; false, `mac` untouched, when the device at the
// host data's effective host does not answer.
bool GetMacAddress(const PdAppModel::HostData& host, unsigned char (&mac)[6]);

// True with the device's installed options in `options`; false, `options` untouched, without an
// answer. `full` chooses the full query over the quick one.
bool GetInstallableOptions(const PdAppModel::HostData& host, PdInstallableOptions& options, bool full);

}  // namespace Communication

// How the device layer reaches the queue's device over SNMP: the effective host and the SNMP
// settings of the host data, secrets included (the device layer never shows or logs them).
PdSnmpHost PdDescribeSnmpHost(const PdAppModel::HostData& host);
