// A printer's text page as the device layer decodes it: the first byte chooses the labels (bit 0 a
// Content-Type naming UTF-8, bit 1 a charset naming it), the rest is the body.
#include <string>

#include <wx/mstream.h>
#include <wx/string.h>

#include "device/host_manager.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Well-formed UTF-8 as the standard defines it: no overlong form, no surrogate, nothing above
// U+10FFFF. Decoders may differ on anything else, so only such a body must come back unchanged.
bool IsWellFormedUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char byte = static_cast<unsigned char>(text[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

void CheckDeviceText(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t labels = input.Byte();
    const std::string body = input.RestText();
    wxMemoryInputStream stream(body.data(), body.size());
    wxString text;
    PD_FUZZ_REQUIRE(HostManager::ReadHtmlStream(text, &stream, (labels & 1) != 0 ? "text/html; charset=UTF-8" : "text/html",
                                                (labels & 2) != 0 ? "utf8" : ""));
    // A body of well-formed UTF-8 text comes back unchanged, labelled or not.
    if (body.find('\0') == std::string::npos && IsWellFormedUtf8(body))
        PD_FUZZ_REQUIRE(text == wxString::FromUTF8(body.data(), body.size()));
    // Each character comes from at least one byte.
    PD_FUZZ_REQUIRE(text.length() <= body.size());
}
