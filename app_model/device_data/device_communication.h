#pragma once
// The device queries of the model. Each is reported to the model's seam observer
// (app_model_seams.h) under its name before the device is asked; an observer's answer wins, and an
// observer that does not answer keeps the device unasked unless it lets the call through. The
// device itself is asked through the device layer, which gets the queue's SNMP settings.

#include "app_model/app_model.h"
#include "device/snmp_host.h"

namespace Communication {

// True with the device's MAC address in `mac`; false, `mac` untouched, when the device at the
// host data's effective host does not answer.
bool GetMacAddress(const PdAppModel::HostData& host, unsigned char (&mac)[6]);

// Whether the printer's engine answers; a printer that does not is left alone for 15 seconds. Not
// reported: it is the first step of the device reads, not a query of its own.
bool IsEngineAvailable(const PdAppModel::HostData& host);

// True with the device's installed options in `options`; false, `options` untouched, without an
// answer. `full` chooses the full query (every option, made a valid configuration) over the quick
// one (the secure-print and face-up flags); the plug-in mode also asks for the face-up mode.
bool GetInstallableOptions(const PdAppModel::HostData& host, PdInstallableOptions& options, bool full,
                           bool plixMode);

// True with what the printer reports of the trays the model's installed options say exist, each
// value with its present flag; false, `trays` untouched, when the printer does not answer at all.
bool GetMediaInformation(const PdAppModel& model, PdAdditionalTrayData& trays);

}  // namespace Communication

// How the device layer reaches the queue's device over SNMP: the effective host and the SNMP
// settings of the host data, secrets included (the device layer never shows or logs them).
PdSnmpHost PdDescribeSnmpHost(const PdAppModel::HostData& host);
