// settings_ui: the settings dialog as a program of its own, started by the print dialog's helper,
// by a PLIX host, or alone.
#include "ui/app/printer_driver_app.h"

wxIMPLEMENT_APP(PrinterDriverApp);
