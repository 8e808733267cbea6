#pragma once
// A small runner of user actions for trees built with the tests, so that a test can drive the
// settings dialog where it runs in a process the test does not control (inside a print dialog's
// process or in the helper's). Once the main dialog shows, it reads the script file
// "pd-ui-test-script" from the user's preference folder, one step a line, each line ended by a
// line feed:
//   page <panel class>      activate that page, as its toolbar button does
//   set <control> <value>   give the named control, shown and enabled, the value a user's change
//                           gives: a check box 1 or 0, a radio button 1, a choice its item's index
//   text <control>          note what the named control shows: a static text or text field its
//                           text, a choice its selected item, a list its shown column titles
//                           ("|"), a radio panel its set button's label
//   press <button>          press the named button, shown and enabled, as a click does (a
//                           quick-print button closes the dialog as OK does)
//   ok | cancel             press the dialog's button
//   await <file name>       go on once that file is in the folder (30 seconds at most), so that a
//                           test can look at the dialog first
//   report <file name>      write what the test cannot see from outside into that file of the
//                           folder, whole before the name appears: "main current=<class of the
//                           active panel>", a "row index= class= button= shown= built=" line per
//                           row of the panel table, then the shown windows (ui_test_report.h),
//                           painted on the screen first; it runs inside a modal dialog's loop too
//   state <file name>       the same without what the top-level windows hold, and nothing painted
//   record <file name>      write the working record and the installed options into that file,
//                           whole before the name appears: "record <hex bytes>", "options <hex>"
//   follow                  go on with the steps appended to the file later, for a test that
//                           works step by step (its own actions being those of a user's mouse and
//                           keyboard); a minute without a new step cancels the dialog
// and appends what each step did to "pd-ui-test-script.log" beside it: "shown", then the step and
// "done" (for a text step: "shows" and the text in quotes) or why not, each line once what it
// changed has been drawn. A step that fails ends the script and cancels the dialog, so that nothing
// waits for a user. Without the file nothing happens.

#include "ui/app/ui_test_seam.h"

constexpr const char* sc_pdUiTestScriptName = "pd-ui-test-script";
constexpr const char* sc_pdUiTestScriptLogName = "pd-ui-test-script.log";

// PdRunUiTestScriptWhenShown (ui/app/ui_test_seam.h) starts it.
