// The panels' tests run under the settings dialog's own application, and an error logged by
// wxWidgets fails the running test.

#include "tests/support/gui/gui_test_environment.h"
#include "ui/app/printer_driver_app.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <memory>

namespace {

std::unique_ptr<wxApp> MakePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>();
}
const GuiAppRegistration s_app(MakePrinterDriverApp);

class FailOnErrorLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Error)
            ADD_FAILURE() << "wxWidgets logged an error: " << text.utf8_string();
    }
};

// wxWidgets' start drops a log target set before it, so the GUI starts first.
class ErrorLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (StartGui())
            delete wxLog::SetActiveTarget(new FailOnErrorLog);
    }
    void TearDown() override { delete wxLog::SetActiveTarget(nullptr); }
};
::testing::Environment* const s_errorLog = ::testing::AddGlobalTestEnvironment(new ErrorLogEnvironment);

}  // namespace
