#pragma once
// The rows of a native combo box that a control disables: GTK draws such a row insensitive, refuses
// it in the pop-up menu and skips it for keys and the wheel. The control answers for each row when
// GTK draws it.

#include "ui/toolkit/native_view.h"

// Asked with the owner given at connection and the row's index (-1 when GTK names no row).
using TlComboBoxRowDisabled_t = bool (*)(const void* owner, int row);

// Makes every cell of the combo box ask `isDisabled` for its row; false (and nothing done) for a
// null view or one that is no combo box.
bool TlConnectComboBoxRowSensitivity(TlNativeView view, TlComboBoxRowDisabled_t isDisabled, const void* owner);
// Gives the cells back their plain drawing; a null view does nothing.
void TlDisconnectComboBoxRowSensitivity(TlNativeView view);
// Has the combo box draw the row afresh (after its disabled state changed); a null view, one that is
// no combo box, or a row it does not have does nothing.
void TlRefreshComboBoxRow(TlNativeView view, int row);
