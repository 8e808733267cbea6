// A printer's text page as the device layer decodes it: the first byte chooses the labels (bit 0 a
// Content-Type naming UTF-8, bit 1 a charset naming it), the rest is the body.
#include <wx/mstream.h>
#include <wx/string.h>

#include "device/host_manager.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

void CheckDeviceText(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t labels = input.Byte();
    const std::string body = input.RestText();
    wxMemoryInputStream stream(body.data(), body.size());
    wxString text;
    PD_FUZZ_REQUIRE(HostManager::ReadHtmlStream(text, &stream, (labels & 1) != 0 ? "text/html; charset=UTF-8" : "text/html",
                                                (labels & 2) != 0 ? "utf8" : ""));
    // A body of UTF-8 text comes back unchanged, labelled or not.
    const wxString utf8 = wxString::FromUTF8(body.data(), body.size());
    if (body.find('\0') == std::string::npos && (!utf8.empty() || body.empty()))
        PD_FUZZ_REQUIRE(text == utf8);
    // Each character comes from at least one byte.
    PD_FUZZ_REQUIRE(text.length() <= body.size());
}
