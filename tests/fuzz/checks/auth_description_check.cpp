// The stored authentication description: only a whole image of the current format is taken, with
// its reserved last byte cleared; the input as an image: blanking its masked controls is idempotent,
// and what is stored reads back to the same description.
#include "app_model/stored/app_setting_store.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/codecs/base64.h"

#include <algorithm>
#include <string>

void CheckAuthDescription(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    VantApiUi decoded;
    if (PdDecodeUserAuthenticationSettings(text, VantApiUi::sc_formatWord, decoded)) {
        PD_FUZZ_REQUIRE(decoded.GetFormatWord() == VantApiUi::sc_formatWord);
        PD_FUZZ_REQUIRE(decoded.GetImage()[VantApiUi::sc_imageSize - 1] == 0);
    }

    VantApiUi::Image_t image;
    image.fill(0);
    std::copy(data, data + std::min(size, image.size()), image.begin());
    VantApiUi ui;
    ui.SetImage(image);
    ui.BlankMaskedControls();
    VantApiUi twice = ui;
    twice.BlankMaskedControls();
    PD_FUZZ_REQUIRE(twice.GetImage() == ui.GetImage());

    const std::string stored = TlBase64Encode(ui.GetImage().data(), ui.GetImage().size());
    VantApiUi back;
    PD_FUZZ_REQUIRE(PdDecodeUserAuthenticationSettings(stored, ui.GetFormatWord(), back));
    PD_FUZZ_REQUIRE(back.GetImage() == ui.GetImage());
}
