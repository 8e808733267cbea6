#pragma once
// The pop-up of a native combo box (a wxChoice's GTK view) opened and closed by the program, and
// told when it opens and closes. GTK returns from opening it at once, and closes the pop-up before
// it reports the entry chosen there.

#include "ui/toolkit/native_view.h"

#include <wx/gdicmn.h>

#include <vector>

// Called with the owner given at connection, whether the pop-up is now shown.
using TlComboBoxPopUpShown_t = void (*)(void* owner, bool shown);

// False (and nothing done) for a null view or one that is no combo box.
bool TlOpenComboBoxPopUp(TlNativeView view);
void TlCloseComboBoxPopUp(TlNativeView view);
// Whether an entry was chosen in the pop-up since TlOpenComboBoxPopUp opened it, the entry that
// was shown before among them (GTK reports no change for that one); false for a null view or one
// that is no combo box.
bool TlWasComboBoxPopUpEntryChosen(TlNativeView view);
// The connection to pass to the disconnection; 0 (nothing connected) for a null view, one that is
// no combo box, or a null callback.
unsigned long TlConnectComboBoxPopUpShown(TlNativeView view, TlComboBoxPopUpShown_t shown, void* owner);
// A null view or the connection 0 does nothing.
void TlDisconnectComboBoxPopUpShown(TlNativeView view, unsigned long connection);

// Where the entries of the combo box's shown pop-up lie on the screen, in the order of its entries
// (an entry the pop-up does not show has an empty rectangle); empty while the pop-up is closed, and
// for a null view or one that is no combo box.
std::vector<wxRect> TlGetComboBoxPopUpEntries(TlNativeView view);
