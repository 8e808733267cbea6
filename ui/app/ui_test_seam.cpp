#include "ui/app/ui_test_seam.h"

// A tree without the tests has no test to drive its dialog, and a shipped program never acts on a
// file that merely lies in a user's preference folder: nothing to run.
void PdRunUiTestScriptWhenShown(MainDialog& /*dialog*/) {}
