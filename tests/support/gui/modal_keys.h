#pragma once
// A user's key in a modal dialog of this process: the dialog runs modally for real, and once it
// shows, the keyboard goes where the user would have it and the key is pressed through the X
// server's test extension (wxUIActionSimulator), as a person's would be. Every wait has the step
// deadline of the GUI tests, counted from the step it guards.

#include <functional>
#include <string>

class wxDialog;
class wxWindow;

struct PdKeyInDialog {
    // The window that holds the keyboard before the key, given the focus as a click would; null
    // (or a null answer): the window the dialog gave it.
    std::function<wxWindow*(wxDialog&)> focus;
    // Tab presses after that, each waiting for the keyboard to move on.
    int tabs = 0;
    // Anything else the user does first (typing), once the keyboard is where `focus` put it.
    std::function<void(wxDialog&)> before;
    int key = 0;            // a wxKeyCode: WXK_ESCAPE, WXK_RETURN, WXK_SPACE, ...
    int modifiers = 0;      // wxMOD_*
};

struct PdKeyInDialogResult {
    bool shown = false;       // a modal dialog showed and the keys were pressed in it
    bool stayedOpen = false;  // it was still open once the key's events were handled (then ended here)
    // What held the keyboard when the key went: its address, for comparison only (the window may
    // be gone with its dialog), its id and its name.
    const wxWindow* focusAtKey = nullptr;
    int focusIdAtKey = 0;
    std::string focusNameAtKey;
    std::string problem;      // why the keys could not be pressed
};

// Runs `show`, which shows a modal dialog and returns when it ends; the dialog pressed on is the
// modal one shown last. A dialog the key left open is ended with wxID_NONE, so that `show` returns.
PdKeyInDialogResult PdPressKeyInModalDialog(const std::function<void()>& show, const PdKeyInDialog& press);

// The same for the toolkit's own dialogs, which are no windows of wxWidgets (the message box, the
// file chooser): the key goes to the toolkit dialog shown last, with the keyboard where the dialog
// put it; `focus` and `tabs` are not used. One the key left open gets the toolkit's "no answer".
PdKeyInDialogResult PdPressKeyInToolkitDialog(const std::function<void()>& show, const PdKeyInDialog& press);
