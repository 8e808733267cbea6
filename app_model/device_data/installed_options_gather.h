#pragma once
// The gather of the installed options from the printer (the options panel's and the paper panel's
// gather buttons): a full read, after which the model follows the printer's hardware.

#include "app_model/set/set_state.h"
#include "app_model/stored/host_data.h"

namespace Communication {

// Reads every option of the host's printer into a copy of the Set operation's; on an answer its
// options become the copy, and each option that changed is set through it in record order, for the
// whole undo history, so that the working record and the features that hang on the options follow.
// False, nothing touched, when the printer does not answer; an unchanged answer sets nothing.
bool GetInstallableOptions(const PdHostData& host, bool plixMode, PdSetOperation& set);

}  // namespace Communication
