// The controls' tests run under the settings dialog's own application, and an error logged by
// wxWidgets (an XRC object that does not load, an image it cannot read) fails the running test.

#include "tests/support/gui/gui_test_environment.h"
#include "ui/app/printer_driver_app.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<wxApp> MakePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>();
}
const GuiAppRegistration s_app(MakePrinterDriverApp);

const WxLoggedErrorsFailTests s_errorLog;

}  // namespace
