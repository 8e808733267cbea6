#pragma once
// Where a test may take over the settings dialog once its main dialog shows. A tree built with the
// tests links the script runner here (tests/support/ui_script/ui_test_script.h), which follows the
// steps a test leaves in the user's preference folder; every other tree links the stand-in beside
// this header, which does nothing.

class MainDialog;

void PdRunUiTestScriptWhenShown(MainDialog& dialog);
