// The generic controls' tests run under a plain wxApp: they need neither the model nor the settings
// application. An error logged by wxWidgets (an XRC object that does not load, an image it cannot
// read) fails the running test.

#include "tests/support/gui/gui_test_environment.h"

namespace {

const WxLoggedErrorsFailTests s_errorLog;

}  // namespace
