// The stored authentication description: only a whole image of the current format is taken, with
// its reserved last byte cleared; the input as an image: counts beyond the slots give empty lists,
// every text ends within its field, blanking its masked controls is idempotent, the manager's
// lists take back what they gave, and what is stored reads back to the same description.
#include "app_model/stored/app_setting_store.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/codecs/base64.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::uint64_t StoredCount(const VantApiUi::Image_t& image, std::size_t offset)
{
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < 8; ++i)
        count |= static_cast<std::uint64_t>(image[offset + i]) << (8 * i);
    return count;
}

// A text of at most maxBytes, without a zero byte inside.
bool Fits(const std::string& text, std::size_t maxBytes)
{
    return text.size() <= maxBytes && text.find('\0') == std::string::npos;
}

bool ControlFits(const VantApiControl& control)
{
    bool fits = Fits(control.id, VantApiControl::sc_maxIdBytes) && Fits(control.name, VantApiControl::sc_maxNameBytes) &&
                Fits(control.text, VantApiControl::sc_maxStringBytes) &&
                Fits(control.deviceText, VantApiControl::sc_maxStringBytes) &&
                Fits(control.trueLabel, VantApiControl::sc_maxButtonLabelBytes) &&
                Fits(control.falseLabel, VantApiControl::sc_maxButtonLabelBytes) &&
                control.selections.size() <= VantApiControl::sc_maxSelections;
    for (const VantApiSelection& selection : control.selections)
        fits = fits && Fits(selection.id, VantApiControl::sc_maxIdBytes) &&
               Fits(selection.name, VantApiControl::sc_maxSelectionNameBytes);
    return fits;
}

}  // namespace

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

    const std::uint64_t controls = StoredCount(image, 45);
    const std::uint64_t servers = StoredCount(image, 18185);
    PD_FUZZ_REQUIRE(ui.GetControlCount() == (controls <= VantApiUi::sc_maxControls ? controls : 0));
    PD_FUZZ_REQUIRE(ui.GetServerCount() == (servers <= VantApiUi::sc_maxServers ? servers : 0));
    PD_FUZZ_REQUIRE(Fits(ui.GetScreenId(), VantApiUi::sc_maxScreenIdBytes));
    for (const VantApiControl& control : ui.GetControls())
        PD_FUZZ_REQUIRE(ControlFits(control));
    for (const VantApiServer& server : ui.GetServers())
        PD_FUZZ_REQUIRE(Fits(server.name, VantApiServer::sc_maxNameBytes));

    // What the manager gives back, it takes back unchanged.
    VantApiUiManager manager;
    manager.SetUi(ui);
    manager.SetControlList(manager.GetControls());
    manager.SetServerList(manager.GetServers());
    manager.SetScreenId(manager.GetScreenId());
    PD_FUZZ_REQUIRE(manager.GetUi().GetControlCount() == ui.GetControlCount());
    PD_FUZZ_REQUIRE(manager.GetServers() == ui.GetServers());
    PD_FUZZ_REQUIRE(manager.GetScreenId() == ui.GetScreenId());
    for (std::size_t i = 0; i < ui.GetControlCount(); ++i)
        PD_FUZZ_REQUIRE(manager.GetControls()[i].GetValue() == ui.GetControls()[i].GetValue());

    ui.BlankMaskedControls();
    VantApiUi twice = ui;
    twice.BlankMaskedControls();
    PD_FUZZ_REQUIRE(twice.GetImage() == ui.GetImage());

    const VantApiUi::Image_t taken = ui.GetImage();
    PD_FUZZ_REQUIRE(taken[28 + VantApiUi::sc_maxScreenIdBytes] == 0);
    const std::string stored = TlBase64Encode(taken.data(), taken.size());
    VantApiUi back;
    PD_FUZZ_REQUIRE(PdDecodeUserAuthenticationSettings(stored, ui.GetFormatWord(), back));
    PD_FUZZ_REQUIRE(back.GetImage() == taken);
}
