#pragma once
// Escape and Enter in a dialog, whatever has the keyboard focus inside it, as a desktop dialog
// takes them: Escape presses the dialog's escape button (Cancel) and Enter its affirmative button
// (OK), each only while a click could press it (shown and enabled), and as a click does: the
// button takes the focus first, so that a field being edited hands over its text.
//
// Enter keeps the meaning the control under the focus gives it: a new line in a multi-line field,
// the field's own action where it asks for Enter (wxTE_PROCESS_ENTER: the list's cell editors, the
// custom size name), and the press of a focused button, as the toolkit presses it. A dialog that
// sets its escape or affirmative id to wxID_NONE (the list does while a cell editor is open) leaves
// that key to the control.
//
// The dialogs' contents come from the layout document with wxWS_EX_BLOCK_EVENTS, which stops a key
// on its way up from the control to the dialog: the keys are taken at each such window inside the
// dialog as well as at the dialog itself.

class wxDialog;

// Once per dialog, when its windows are made; the affirmative button becomes the default one,
// which the toolkit draws as such.
void TlHandleDialogKeys(wxDialog& dialog);
