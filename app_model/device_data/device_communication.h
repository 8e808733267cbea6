#pragma once
// The device queries the model makes at start-up. Until the device communication is built they ask
// nothing: each reports its call (app_model_seams.h) and answers only when an observer does.

#include "app_model/app_model.h"

namespace Communication {

// True with the device's MAC address in `mac`; false, `mac` untouched, when the device at the
// host data's effective host does not answer.
bool GetMacAddress(const PdAppModel::HostData& host, unsigned char (&mac)[6]);

// True with the device's installed options in `options`; false, `options` untouched, without an
// answer. `full` chooses the full query over the quick one.
bool GetInstallableOptions(const PdAppModel::HostData& host, PdInstallableOptions& options, bool full);

}  // namespace Communication
