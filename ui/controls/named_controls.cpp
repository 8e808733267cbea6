/*
 * Supplies the run-time class information that lets the layouts create these controls by name, and
 * one empty event table.
 */
#include "ui/controls/named_controls.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcNotebook, TlCcNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcParentDrawnPanel, TlCcParentDrawnPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcToolsScroller, TlCcToolsScroller);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcBitmapButton, TlCcBitmapButton);

// Empty: the base's table handles every event.
wxBEGIN_EVENT_TABLE(PdCcToolsScroller, TlCcToolsScroller)
wxEND_EVENT_TABLE()
