/*
 * For the length of a test run, turns what wxWidgets logs as an error into a failure of the
 * running test.
 */
#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/log.h>

namespace {

class FailOnErrorLog : public wxLog {
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        // Smaller levels are graver, so fatal errors count too; warnings and plain messages end
        // here without output.
        if (level <= wxLOG_Error)
            ADD_FAILURE() << "wxWidgets logged an error: " << text.utf8_string();
    }
};

class ErrorLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (StartGui())
            delete wxLog::SetActiveTarget(new FailOnErrorLog);
    }
    void TearDown() override { delete wxLog::SetActiveTarget(nullptr); }
};

}  // namespace

WxLoggedErrorsFailTests::WxLoggedErrorsFailTests()
{
    ::testing::AddGlobalTestEnvironment(new ErrorLogEnvironment);
}
