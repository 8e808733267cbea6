// A wxWidgets assertion is a broken property of the input at hand: the fuzz targets abort on it,
// so that libFuzzer keeps the input, and the replay test reports it for the file it replays.
// wxWidgets' own handler only logs the assertion and goes on.
#include "tests/fuzz/fuzz_check.h"

#include <wx/debug.h>
#include <wx/string.h>

#include <string>

namespace {

void FailOnWxAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                    const wxString& message)
{
    const std::string text =
        "wxWidgets assertion \"" + condition.utf8_string() + "\" in " + function.utf8_string() + ": " +
        message.utf8_string();
    PdFuzzFail(file.utf8_string().c_str(), line, text.c_str());
}

const wxAssertHandler_t s_wxDefaultAssertHandler = wxSetAssertHandler(&FailOnWxAssert);

}  // namespace
