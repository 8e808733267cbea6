#pragma once
// A small runner of user actions for trees built with the tests, so that a test can drive the
// settings dialog where it runs in a process the test does not control (inside a print dialog's
// process or in the helper's). Once the main dialog shows, it reads the script file
// "pd-ui-test-script" from the user's preference folder, one step a line:
//   page <panel class>      activate that page, as its toolbar button does
//   set <control> <value>   give the named control, shown and enabled, the value a user's change
//                           gives: a check box 1 or 0, a radio button 1, a choice its item's index
//   ok | cancel             press the dialog's button
//   await <file name>       go on once that file is in the folder (30 seconds at most), so that a
//                           test can look at the dialog first
// and appends what each step did to "pd-ui-test-script.log" beside it: "shown", then the step and
// "done" or why not, each line once what it changed has been drawn. A step that fails ends the script and cancels the dialog, so that nothing
// waits for a user. Without the file nothing happens.

class MainDialog;

constexpr const char* sc_pdUiTestScriptName = "pd-ui-test-script";
constexpr const char* sc_pdUiTestScriptLogName = "pd-ui-test-script.log";

void PdRunUiTestScriptWhenShown(MainDialog& dialog);
