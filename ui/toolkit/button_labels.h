#pragma once
// The text a button of a stock id shows. Given the stock label of its id ("OK" for wxID_OK,
// "Cancel" for wxID_CANCEL), wxWidgets makes a GTK button a stock item, which GTK draws in its own
// translation for the process locale of the moment ("Valider" in French, "OK(O)" in Japanese)
// instead of the driver's text, and keeps while the same label is set again, after the language
// has changed.

class wxWindow;

// Makes the button draw its own label (mnemonics as wxWidgets writes them) if it was a stock item;
// true when it was. Nothing for a window that is no button, or null.
bool TlShowButtonLabelAsGiven(wxWindow* button);
