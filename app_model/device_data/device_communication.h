#pragma once
// The device queries of the model. Each is reported to the model's seam observer
// (app_model_seams.h) under its name before the device is asked; an observer's answer wins, and an
// observer that does not answer keeps the device unasked unless it lets the call through. The
// device itself is asked through the device layer, which gets the queue's SNMP settings.

#include <string>
#include <vector>

#include "app_model/stored/host_data.h"
#include "app_model/ui_state/vant_api_ui.h"
#include "core/paper/vexa_printer_data.h"
#include "core/record/installable_options.h"
#include "device/snmp_host.h"

namespace Communication {

// True with the device's MAC address in `mac`; false, `mac` untouched, when the device at the
// host data's effective host does not answer.
bool GetMacAddress(const PdHostData& host, unsigned char (&mac)[6]);

// Whether the printer's engine answers; a printer that does not is left alone for 15 seconds. Not
// reported: it is the first step of the device reads, not a query of its own.
bool IsEngineAvailable(const PdHostData& host);

// True with the device's installed options in `options`; false, `options` untouched, without an
// answer. `full` chooses the full query (every option, made a valid configuration) over the quick
// one (the secure-print and face-up flags); the plug-in mode also asks for the face-up mode.
bool GetInstallableOptions(const PdHostData& host, PdInstallableOptions& options, bool full,
                           bool plixMode);

// True with what the printer reports of the trays the model's installed options say exist, each
// value with its present flag; false, `trays` untouched, when the printer does not answer at all.
bool GetMediaInformation(const PdHostData& host, const PdInstallableOptions& options, PdAdditionalTrayData& trays);

// Reads how the device authenticates users into the manager (auth type, account track, public
// user, the external servers) and, when the manager's must-renew flag asks for them, a relay
// server's fields and screen id; `plixMode` 1 in the plug-in mode, else 0. False when the
// capabilities could not be read, or the fields were due and could not be; the manager then holds
// what the answers gave up to the point where they failed. Not reported: the device-data source
// reports its reads (device_backed_source.h).
bool GetAuthenticationServerSettings(const PdHostData& host, int language, VantApiUiManager& manager,
                                     int plixMode);

// Logs in at the device's web service with these values (`mode` as DtUserAuthentication, texts
// UTF-8) and out again. True when the device accepted them; `message` is then the text id of
// "Verification has succeeded.", and otherwise that of the device's error code or, when nothing
// more precise is known (the device does not answer, or answers no fault), of "Check if the
// settings are correct."; the device is asked only when the seam observer lets the report of the
// call through (app_model_seams.h), as a printer that cannot be reached otherwise.
bool VerifyAuthenticationSettings(const PdHostData& host, int language, int mode, bool publicUser,
                                  bool accountTrack, const std::string& userName, const std::string& password,
                                  unsigned short server, const std::string& accountName,
                                  const std::string& accountPassword, const std::string& screenId,
                                  const std::vector<VantApiControl>& controls, unsigned long& message);

}  // namespace Communication

// How the device layer reaches the queue's device over SNMP: the effective host and the SNMP
// settings of the host data, secrets included (the device layer never shows or logs them).
PdSnmpHost PdDescribeSnmpHost(const PdHostData& host);
