#pragma once
// The gather of the installed options from the printer (the options panel's and the paper panel's
// gather buttons): a full read, after which the model follows the printer's hardware.

#include "app_model/app_model.h"

namespace Communication {

// Reads every option into a copy of the model's; on an answer the model's options become the copy,
// and each option that changed is set through the Set pipeline in record order, for the whole undo
// history, so that the working record and the features that hang on the options follow. False,
// nothing touched, when the printer does not answer; an unchanged answer sets nothing.
bool GetInstallableOptions(PdAppModel& model);

}  // namespace Communication
