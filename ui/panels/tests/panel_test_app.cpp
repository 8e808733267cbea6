#include "tests/support/gui/gui_test_environment.h"
#include "ui/app/printer_driver_app.h"

namespace {

// The program's GUI tests run under the settings dialog's own application.
std::unique_ptr<wxApp> MakePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>();
}
const GuiAppRegistration s_app(MakePrinterDriverApp);

}  // namespace
