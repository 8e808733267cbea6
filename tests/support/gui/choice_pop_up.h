#pragma once
// A user's choice in the open pop-up of a choice, for tests of what a choice does with it.

class wxWindow;

// Chooses the entry of the choice's open pop-up as a click on it does: GTK closes the pop-up and
// then takes the entry, reporting a change only when the entry differs from the one shown. False
// when the pop-up is not open or has no such entry.
bool PdChooseInOpenPopUp(wxWindow* choice, unsigned int entry);
