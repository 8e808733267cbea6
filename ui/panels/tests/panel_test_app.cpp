// The panels' tests run under the small test application with its UI context over a model of its
// own, and an error logged by wxWidgets fails the running test.

#include "tests/support/gui/test_ui_context.h"

namespace {

const GuiAppRegistration s_app(PdMakeTestUiApp);

const WxLoggedErrorsFailTests s_errorLog;

}  // namespace
