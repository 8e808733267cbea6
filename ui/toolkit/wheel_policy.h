#pragma once
// The mouse wheel over a control that holds a value (a closed choice, a combo box, a spin control,
// a slider). GTK gives every wheel step over such a control to its value, so a page that scrolls
// under the wheel changes whatever control comes under the pointer, and a control whose page does
// not scroll changes as the pointer merely passes. Here a wheel step changes the value only while
// the keyboard focus lies in the control, where the user has picked it (with a click or the Tab
// key); otherwise the step goes on to the windows around it as if the control were not there: the
// page around it scrolls, and where nothing scrolls nothing happens.

class wxWindow;

// Binds the control's own wheel events: they reach the control's other handlers (and its toolkit
// part) only while the focus is in `focusOwner`, the control itself when null (for the parts of a
// composed control, the control they make up). Works before and after the control's Create; a null
// control does nothing.
void TlWheelChangesValueOnlyWithFocus(wxWindow* control, wxWindow* focusOwner = nullptr);

// Whether the focus lies in the window or in one of its descendants; false for null.
bool TlHasFocusWithin(const wxWindow* window);
