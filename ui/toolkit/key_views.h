#pragma once
// Keyboard focus and the keyboard (tab) order of controls. In the GTK port the order is that of
// the controls among their siblings, so only siblings can be linked.

#include "ui/toolkit/native_view.h"

class wxControl;
class wxTextCtrl;

// The control's window gives up its keyboard focus, wherever it is.
void CocoaRemoveFocus(wxControl* control);

// The next sibling after the text control, in keyboard order and wrapping round, that is shown,
// enabled and takes the focus from the keyboard; null when none.
TlNativeView GetNextValidKeyView(const wxTextCtrl* control);

// Makes `next` (a sibling) follow `control` in keyboard order. False when either is missing, is
// not a sibling, or already follows.
bool SetNextKeyView(const wxControl* control, TlNativeView next);
bool SetNextKeyView(const wxControl* control, const wxControl* next);

// Gives the text control the keyboard focus of its window, when it sits in a parent.
void CocoaMakeFirstResponder(const wxTextCtrl* control);
