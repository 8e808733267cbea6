// The stored authentication description: only a whole image of the current format is taken, with
// its reserved last byte cleared. Whatever the image holds, a description taken over from it reads
// within its slots (a control count above six and a server count above twenty give empty lists, a
// choice's selection count above twenty gives twenty selections) and writes every text of every
// slot ended within its field, whether or not the count reaches the slot; blanking its masked
// controls is idempotent, the manager's lists take back what they gave, and what is stored reads
// back to the same description.
#include "app_model/stored/app_setting_store.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/codecs/base64.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using Image_t = VantApiUi::Image_t;

// The image's layout, written out here on its own so that the check does not take the codec's word.
constexpr std::size_t sc_screenId = 28;
constexpr std::size_t sc_controlCount = 45;
constexpr std::size_t sc_firstControl = 53;
constexpr std::size_t sc_controlSize = 3022;
constexpr std::size_t sc_serverCount = 18185;
constexpr std::size_t sc_firstServer = 18193;
constexpr std::size_t sc_serverSize = 131;
constexpr std::size_t sc_selectionCount = 101;
constexpr std::size_t sc_firstSelection = 102;
constexpr std::size_t sc_selectionSize = 17 + 129;

std::uint64_t LittleEndian(const Image_t& image, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(image[offset + i]) << (8 * i);
    return value;
}

// A field of maxBytes + 1 bytes holds its zero byte.
bool Ended(const Image_t& image, std::size_t offset, std::size_t maxBytes)
{
    return std::memchr(image.data() + offset, 0, maxBytes + 1) != nullptr;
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

// Every text of one control slot of a written image, by the slot's kind.
void CheckControlSlotEnded(const Image_t& image, std::size_t at)
{
    PD_FUZZ_REQUIRE(Ended(image, at + 13, 32) && Ended(image, at + 46, 16));
    switch (LittleEndian(image, at, 4)) {
    case SoapControlType_String: PD_FUZZ_REQUIRE(Ended(image, at + 63, 256) && Ended(image, at + 320, 256)); break;
    case SoapControlType_Numeric:
    case SoapControlType_Date: break;
    case SoapControlType_Toggle: PD_FUZZ_REQUIRE(Ended(image, at + 65, 32) && Ended(image, at + 98, 32)); break;
    case SoapControlType_Choice: {
        PD_FUZZ_REQUIRE(Ended(image, at + 63, 16) && Ended(image, at + 80, 16));
        const std::size_t count = image[at + sc_selectionCount];
        PD_FUZZ_REQUIRE(count <= VantApiControl::sc_maxSelections);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t selection = at + sc_firstSelection + i * sc_selectionSize;
            PD_FUZZ_REQUIRE(Ended(image, selection, 16) && Ended(image, selection + 17, 128));
        }
        break;
    }
    default: PD_FUZZ_REQUIRE(Ended(image, at + 63, 120)); break;
    }
}

// A description taken over from `source`, as it reads and as it writes itself again.
void CheckTakenOver(const VantApiUi& ui, const Image_t& source)
{
    const std::uint64_t controls = LittleEndian(source, sc_controlCount, 8);
    const std::uint64_t servers = LittleEndian(source, sc_serverCount, 8);
    // The count as stored, however many of the six slots it names; the slots it names are held.
    PD_FUZZ_REQUIRE(ui.GetControlCount() == controls);
    PD_FUZZ_REQUIRE(ui.GetControls().size() == std::min<std::uint64_t>(controls, VantApiUi::sc_maxControls));
    PD_FUZZ_REQUIRE(ui.GetServerCount() == (servers <= VantApiUi::sc_maxServers ? servers : 0));
    PD_FUZZ_REQUIRE(ui.GetServers().size() == ui.GetServerCount());
    PD_FUZZ_REQUIRE(Fits(ui.GetScreenId(), VantApiUi::sc_maxScreenIdBytes));
    const std::vector<VantApiControl> held = ui.GetControls();
    for (std::size_t slot = 0; slot < held.size(); ++slot) {
        PD_FUZZ_REQUIRE(ControlFits(held[slot]));
        const std::size_t at = sc_firstControl + slot * sc_controlSize;
        if (held[slot].kind == SoapControlType_Choice)
            PD_FUZZ_REQUIRE(held[slot].selections.size() ==
                            std::min<std::size_t>(source[at + sc_selectionCount], VantApiControl::sc_maxSelections));
    }
    for (const VantApiServer& server : ui.GetServers())
        PD_FUZZ_REQUIRE(Fits(server.name, VantApiServer::sc_maxNameBytes));

    // Every slot is written back, those past the counts too: each of their texts ends in its field.
    const Image_t written = ui.GetImage();
    PD_FUZZ_REQUIRE(written[VantApiUi::sc_imageSize - 1] == 0);
    PD_FUZZ_REQUIRE(Ended(written, sc_screenId, VantApiUi::sc_maxScreenIdBytes));
    for (std::size_t slot = 0; slot < VantApiUi::sc_maxControls; ++slot)
        CheckControlSlotEnded(written, sc_firstControl + slot * sc_controlSize);
    for (std::size_t slot = 0; slot < VantApiUi::sc_maxServers; ++slot)
        PD_FUZZ_REQUIRE(Ended(written, sc_firstServer + slot * sc_serverSize + 2, VantApiServer::sc_maxNameBytes));
}

}  // namespace

void CheckAuthDescription(const std::uint8_t* data, std::size_t size)
{
    // The input as the stored text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    VantApiUi decoded;
    if (PdDecodeUserAuthenticationSettings(text, VantApiUi::sc_formatWord, decoded)) {
        PD_FUZZ_REQUIRE(decoded.GetFormatWord() == VantApiUi::sc_formatWord);
        Image_t stored;
        unsigned long length = 0;
        PD_FUZZ_REQUIRE(TlBase64Decode(text, stored.data(), static_cast<unsigned long>(stored.size()), &length) &&
                        length == VantApiUi::sc_imageSize);
        CheckTakenOver(decoded, stored);
    }

    // The input as the image itself.
    Image_t image;
    image.fill(0);
    std::copy(data, data + std::min(size, image.size()), image.begin());
    VantApiUi ui;
    ui.SetImage(image);
    CheckTakenOver(ui, image);

    // What the manager gives back, it takes back unchanged.
    VantApiUiManager manager;
    manager.SetUi(ui);
    PD_FUZZ_REQUIRE(manager.GetControlRefs().size() == ui.GetControls().size());
    manager.SetControlList(manager.GetControls(), manager.GetControlCount());
    manager.SetServerList(manager.GetServers());
    manager.SetScreenId(manager.GetScreenId());
    PD_FUZZ_REQUIRE(manager.GetUi().GetControlCount() == ui.GetControlCount());
    PD_FUZZ_REQUIRE(manager.GetServers() == ui.GetServers());
    PD_FUZZ_REQUIRE(manager.GetScreenId() == ui.GetScreenId());
    for (std::size_t i = 0; i < ui.GetControls().size(); ++i)
        PD_FUZZ_REQUIRE(manager.GetControls()[i].GetValue() == ui.GetControls()[i].GetValue());

    ui.BlankMaskedControls();
    VantApiUi twice = ui;
    twice.BlankMaskedControls();
    PD_FUZZ_REQUIRE(twice.GetImage() == ui.GetImage());

    const Image_t taken = ui.GetImage();
    const std::string stored = TlBase64Encode(taken.data(), taken.size());
    VantApiUi back;
    PD_FUZZ_REQUIRE(PdDecodeUserAuthenticationSettings(stored, ui.GetFormatWord(), back));
    PD_FUZZ_REQUIRE(back.GetImage() == taken);
}
