/*
 * Holds a description of controls and servers and converts it to and from a byte image of fixed
 * size. VantApiImageCodec walks the fields once for both directions; GetImage and SetImage run it
 * over the whole description, and SetControls passes each control through it so that memory holds
 * what the image can hold. Numbers read from an image are kept as they came, and the getters limit
 * them on the way out, so callers should rely on the getters. VantApiUiManager adds a renewal flag
 * that stays set until it is reset.
 */
#include "app_model/ui_state/vant_api_ui.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "util/text/utf8_text.h"

namespace {

// The stored image: packed, little-endian.
constexpr std::size_t sc_formatWordOffset = 0;
// The format word takes bytes 0 to 7, and bytes 8 to 11 belong to no field: reading skips them,
// and GetImage leaves them zero.
constexpr std::size_t sc_authTypeOffset = 12;
constexpr std::size_t sc_publicModeOffset = 16;
constexpr std::size_t sc_trackTypeOffset = 20;
constexpr std::size_t sc_renewalValueOffset = 24;
constexpr std::size_t sc_screenIdOffset = 28;
constexpr std::size_t sc_controlCountOffset = 45;
constexpr std::size_t sc_firstControlOffset = 53;
// Every control takes the same space whatever its kind, so a slot's position follows from its
// index alone: slot 2 starts at 53 + 2 * 3022 = 6097.
constexpr std::size_t sc_controlSize = 3022;
constexpr std::size_t sc_serverCountOffset = 18185;
constexpr std::size_t sc_firstServerOffset = 18193;
// Two bytes of index, which leaves 129 for the name and its closing zero.
constexpr std::size_t sc_serverSize = 131;

// Within a control: the fields every kind has, then its kind's data from offset 63.
constexpr std::size_t sc_kindOffset = 0;
constexpr std::size_t sc_editTypeOffset = 4;
constexpr std::size_t sc_usageTypeOffset = 8;
constexpr std::size_t sc_iconOffset = 12;
constexpr std::size_t sc_nameOffset = 13;
constexpr std::size_t sc_idOffset = 46;
constexpr std::size_t sc_kindDataOffset = 63;
// A choice's selections: an id and a name each.
constexpr std::size_t sc_firstSelectionOffset = 102;
// Each + 1 is the zero byte that ends the text.
constexpr std::size_t sc_selectionSize =
    (VantApiControl::sc_maxIdBytes + 1) + (VantApiControl::sc_maxSelectionNameBytes + 1);

// These checks tie the written-out offsets to the limits of the classes, so changing a limit stops
// the build instead of shifting fields silently. Here 28 + 16 + 1 gives 45.
static_assert(sc_screenIdOffset + VantApiUi::sc_maxScreenIdBytes + 1 == sc_controlCountOffset,
              "the control count follows the screen id");
// Holds for six controls: 53 + 6 * 3022 = 18185.
static_assert(sc_firstControlOffset + VantApiUi::sc_maxControls * sc_controlSize == sc_serverCountOffset,
              "the server count follows the controls");
static_assert(sc_firstServerOffset + VantApiUi::sc_maxServers * sc_serverSize + 1 == VantApiUi::sc_imageSize,
              "one reserved byte ends the image");
static_assert(sc_idOffset + VantApiControl::sc_maxIdBytes + 1 == sc_kindDataOffset, "the kind data follows the id");
static_assert(sc_firstSelectionOffset + VantApiControl::sc_maxSelections * sc_selectionSize == sc_controlSize,
              "the selections fill a choice control");

// Compared with the display type of string controls in BlankMaskedControls.
constexpr int sc_maskedDisplayType = 1;

}  // namespace

// Moves a description's fields between it and the image, in either direction: the layout is
// written once, and reading and writing cannot drift apart. Reading ends every text within its
// field (at a whole UTF-8 character) and leaves out the selections beyond a choice's count.
class VantApiImageCodec {
public:
    // The constness of the pointer picks the direction: const bytes are read, writable bytes are
    // written. Just one of the two members is set, and Number and Text branch on m_in. The caller
    // must supply a buffer that covers every offset used, as no length is checked here.
    explicit VantApiImageCodec(const unsigned char* in) : m_in(in) {}
    explicit VantApiImageCodec(unsigned char* out) : m_out(out) {}

    // All slots are moved whatever the counts say, so an image may carry contents in slots beyond
    // its control or server count.
    void Description(VantApiUi& ui)
    {
        Number<std::uint64_t>(sc_formatWordOffset, ui.m_formatWord);
        Number<std::uint32_t>(sc_authTypeOffset, ui.m_authType);
        Number<std::uint32_t>(sc_publicModeOffset, ui.m_publicMode);
        Number<std::uint32_t>(sc_trackTypeOffset, ui.m_trackType);
        Number<std::uint32_t>(sc_renewalValueOffset, ui.m_renewalValue);
        Text(sc_screenIdOffset, VantApiUi::sc_maxScreenIdBytes, ui.m_screenId);
        Number<std::uint64_t>(sc_controlCountOffset, ui.m_controlCount);
        for (std::size_t slot = 0; slot < VantApiUi::sc_maxControls; ++slot)
            Control(sc_firstControlOffset + slot * sc_controlSize, ui.m_controls[slot]);
        Number<std::uint64_t>(sc_serverCountOffset, ui.m_serverCount);
        for (std::size_t slot = 0; slot < VantApiUi::sc_maxServers; ++slot)
            Server(sc_firstServerOffset + slot * sc_serverSize, ui.m_servers[slot]);
    }

    // When reading, only the common fields and those of the control's kind are assigned; the rest
    // keep their old values. Readers therefore pass a freshly constructed control. When writing,
    // the control can change too, since a choice may lose surplus selections.
    void Control(std::size_t at, VantApiControl& control)
    {
        Number<std::uint32_t>(at + sc_kindOffset, control.kind);
        Number<std::uint32_t>(at + sc_editTypeOffset, control.editType);
        Number<std::uint32_t>(at + sc_usageTypeOffset, control.usageType);
        Number<std::uint8_t>(at + sc_iconOffset, control.icon);
        Text(at + sc_nameOffset, VantApiControl::sc_maxNameBytes, control.name);
        // The kind has been moved by now, which the switch depends on when reading.
        Text(at + sc_idOffset, VantApiControl::sc_maxIdBytes, control.id);
        // The kind's data at the offsets of its row of the layout, from 63 on.
        switch (control.kind) {
        case SoapControlType_String:
            // Each text field runs up to the next offset: 63 + 257 = 320 and 320 + 257 = 577, that
            // is 256 bytes of text and a zero.
            Text(at + 63, VantApiControl::sc_maxStringBytes, control.text);
            Text(at + 320, VantApiControl::sc_maxStringBytes, control.deviceText);
            Number<std::uint32_t>(at + 577, control.displayType);
            Number<std::uint32_t>(at + 581, control.keyboardType);
            Number<std::uint8_t>(at + 585, control.minLength);
            Number<std::uint8_t>(at + 586, control.maxLength);
            break;
        case SoapControlType_Numeric: {
            // A placeholder for four bytes that carry no field: zero is written, and whatever is
            // read is dropped.
            std::int32_t reserved = 0;
            Number<std::uint32_t>(at + 63, control.number);
            Number<std::uint32_t>(at + 67, control.deviceNumber);
            Number<std::uint32_t>(at + 71, reserved);
            Number<std::uint32_t>(at + 75, control.minimum);
            Number<std::uint32_t>(at + 79, control.maximum);
            break;
        }
        case SoapControlType_Toggle:
            Number<std::uint8_t>(at + 63, control.toggle);
            Number<std::uint8_t>(at + 64, control.deviceToggle);
            Text(at + 65, VantApiControl::sc_maxButtonLabelBytes, control.trueLabel);
            Text(at + 98, VantApiControl::sc_maxButtonLabelBytes, control.falseLabel);
            break;
        case SoapControlType_Date:
            Number<std::uint16_t>(at + 63, control.date.year);
            Number<std::uint8_t>(at + 65, control.date.month);
            Number<std::uint8_t>(at + 66, control.date.day);
            Number<std::uint8_t>(at + 67, control.date.hour);
            Number<std::uint8_t>(at + 68, control.date.minute);
            Number<std::uint8_t>(at + 69, control.date.timeZoneHours);
            Number<std::uint8_t>(at + 70, control.date.timeZoneMinutes);
            break;
        case SoapControlType_Choice: {
            Text(at + 63, VantApiControl::sc_maxIdBytes, control.text);
            Text(at + 80, VantApiControl::sc_maxIdBytes, control.deviceText);
            Number<std::uint32_t>(at + 97, control.listType);
            // Matters only when writing. When reading, the next line replaces it with the stored
            // count.
            auto count = static_cast<std::uint8_t>(std::min(control.selections.size(), VantApiControl::sc_maxSelections));
            Number<std::uint8_t>(at + 101, count);
            // A stored count is one byte and may exceed the number of selections a slot has room
            // for. Limiting it again keeps the loop within the control.
            count = static_cast<std::uint8_t>(std::min<std::size_t>(count, VantApiControl::sc_maxSelections));
            // Creates the elements that reading fills in, and drops the surplus ones when writing.
            control.selections.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t selection = at + sc_firstSelectionOffset + i * sc_selectionSize;
                Text(selection, VantApiControl::sc_maxIdBytes, control.selections[i].id);
                Text(selection + VantApiControl::sc_maxIdBytes + 1, VantApiControl::sc_maxSelectionNameBytes,
                     control.selections[i].name);
            }
            break;
        }
        // A label, and a kind the image does not know, which the controls treat as a label.
        default: Text(at + 63, VantApiControl::sc_maxLabelBytes, control.text); break;
        }
    }

    void Server(std::size_t at, VantApiServer& server)
    {
        Number<std::uint16_t>(at, server.index);
        Text(at + 2, VantApiServer::sc_maxNameBytes, server.name);
    }

private:
    // `Stored`: the unsigned type of the field's width; signed values pass through it unchanged in bits.
    template <class Stored, class T>
    void Number(std::size_t offset, T& value)
    {
        // Builds the value from the lowest byte up: bytes 0x2C, 0x01 give 0x012C, which is 300.
        // Each byte is widened to Stored before the shift, because shifting a plain int by 32 or
        // more, as the eight-byte counts need, would be undefined.
        if (m_in != nullptr) {
            Stored bits = 0;
            for (std::size_t i = 0; i < sizeof(Stored); ++i)
                bits = static_cast<Stored>(bits | static_cast<Stored>(static_cast<Stored>(m_in[offset + i]) << (8 * i)));
            if constexpr (std::is_same<T, bool>::value)
                value = bits != 0;
            else
                value = static_cast<T>(bits);
        } else {
            // A negative number keeps its bit pattern: an int32_t of -1 is stored as four bytes
            // 0xFF and reads back as -1.
            const Stored bits = static_cast<Stored>(value);
            for (std::size_t i = 0; i < sizeof(Stored); ++i)
                m_out[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
        }
    }

    // A field of maxBytes + 1 bytes: the text and at least one zero byte.
    void Text(std::size_t offset, std::size_t maxBytes, std::string& text)
    {
        if (m_in != nullptr) {
            const char* field = reinterpret_cast<const char*>(m_in + offset);
            // strnlen stops at maxBytes, so a field that lacks its zero byte does not run into the
            // next one. The cut then removes a character left incomplete at the end.
            text = TlUtf8Cut(std::string(field, strnlen(field, maxBytes)), maxBytes);
        } else {
            TlUtf8Copy(reinterpret_cast<char*>(m_out + offset), text.c_str(), static_cast<unsigned long>(maxBytes + 1));
        }
    }

    const unsigned char* m_in = nullptr;
    unsigned char* m_out = nullptr;
};

namespace {

// A control as the image keeps it: texts cut, only its kind's data.
VantApiControl AsStored(VantApiControl control)
{
    // Zeroed because writing touches only the common fields and those of the control's kind.
    std::array<unsigned char, sc_controlSize> slot{};
    VantApiImageCodec(slot.data()).Control(0, control);
    VantApiControl stored;
    // The cast is what selects reading; without it the writable array would pick the writing
    // constructor.
    VantApiImageCodec(static_cast<const unsigned char*>(slot.data())).Control(0, stored);
    return stored;
}

}  // namespace

VantApiUi::VantApiUi() = default;

// A number beyond the last known type is reported as unknown, but the member keeps it, so GetImage
// writes back the same number. The public mode and the track type work alike.
SoapAuthType_e VantApiUi::GetAuthType() const
{
    return m_authType <= SoapAuthType_MiddleServer ? static_cast<SoapAuthType_e>(m_authType) : SoapAuthType_Unknown;
}

SoapPublicMode_e VantApiUi::GetPublicMode() const
{
    return m_publicMode <= SoapPublicMode_NotPublic ? static_cast<SoapPublicMode_e>(m_publicMode)
                                                    : SoapPublicMode_Unknown;
}

SoapTrackType_e VantApiUi::GetTrackType() const
{
    return m_trackType <= SoapTrackType_OnWithUserAuthentication ? static_cast<SoapTrackType_e>(m_trackType)
                                                                  : SoapTrackType_Unknown;
}

void VantApiUi::SetScreenId(const std::string& screenId)
{
    m_screenId = TlUtf8Cut(screenId, sc_maxScreenIdBytes);
}

// The described number of controls, which may exceed the six slots. The limit matters where size_t
// is narrower than 64 bits: a plain cast there would turn 2^32 + 1 into 1.
std::size_t VantApiUi::GetControlCount() const
{
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(m_controlCount, std::numeric_limits<std::size_t>::max()));
}

// The bound for access to the slots; the described count alone could lead past the last one.
std::size_t VantApiUi::HeldControlCount() const
{
    return std::min(GetControlCount(), sc_maxControls);
}

std::vector<VantApiControl> VantApiUi::GetControls() const
{
    const auto count = static_cast<std::ptrdiff_t>(HeldControlCount());
    return std::vector<VantApiControl>(m_controls.begin(), m_controls.begin() + count);
}

// The pointers lead into the slots themselves, so edits take effect at once but bypass AsStored:
// an overlong text stays whole in memory and is cut only in the image. A later SetControls
// replaces the contents behind them.
std::vector<VantApiControl*> VantApiUi::GetControlRefs()
{
    std::vector<VantApiControl*> refs;
    for (std::size_t i = 0; i < HeldControlCount(); ++i)
        refs.push_back(&m_controls[i]);
    return refs;
}

// Slots past the held ones are emptied: nothing of an earlier server's controls stays behind.
void VantApiUi::SetControls(const std::vector<VantApiControl>& controls, std::size_t describedCount)
{
    // The count may exceed what is kept: nine controls passed in give a count of 9, while six are
    // stored.
    m_controlCount = std::max(controls.size(), describedCount);
    const std::size_t held = std::min(controls.size(), sc_maxControls);
    for (std::size_t slot = 0; slot < sc_maxControls; ++slot)
        m_controls[slot] = slot < held ? AsStored(controls[slot]) : VantApiControl();
}

// A count above the maximum yields no servers at all, unlike the control count, which is limited
// to the slots. SetServers does not store such a count, but an image can bring one.
std::size_t VantApiUi::GetServerCount() const
{
    return m_serverCount <= sc_maxServers ? static_cast<std::size_t>(m_serverCount) : 0;
}

std::vector<VantApiServer> VantApiUi::GetServers() const
{
    const auto count = static_cast<std::ptrdiff_t>(GetServerCount());
    return std::vector<VantApiServer>(m_servers.begin(), m_servers.begin() + count);
}

void VantApiUi::SetServers(const std::vector<VantApiServer>& servers)
{
    // Set before the loop, which uses it to tell filled slots from those to be emptied.
    m_serverCount = std::min(servers.size(), sc_maxServers);
    for (std::size_t slot = 0; slot < sc_maxServers; ++slot) {
        m_servers[slot] = slot < m_serverCount ? servers[slot] : VantApiServer();
        m_servers[slot].name = TlUtf8Cut(m_servers[slot].name, VantApiServer::sc_maxNameBytes);
    }
}

VantApiUi::Image_t VantApiUi::GetImage() const
{
    // Zeroed first, so bytes that no field covers have a fixed value and equal descriptions do not
    // differ in leftovers.
    Image_t image{};
    // The codec takes its description by non-const reference and may shorten selections, so it
    // works on a copy.
    VantApiUi fields = *this;
    VantApiImageCodec(image.data()).Description(fields);
    return image;
}

void VantApiUi::SetImage(const Image_t& image)
{
    // Reads into a new description, so fields that a control's kind does not store fall back to
    // their defaults instead of keeping earlier values. If an allocation throws while reading, the
    // current description is still intact.
    VantApiUi taken;
    VantApiImageCodec(image.data()).Description(taken);
    *this = taken;
}

void VantApiUi::BlankMaskedControls()
{
    // Goes through all slots, not just the held ones, because slots beyond the count can also have
    // contents and are written to the image.
    for (VantApiControl& control : m_controls) {
        if (control.kind == SoapControlType_String && control.displayType == sc_maskedDisplayType) {
            control.text.clear();
            control.deviceText.clear();
        }
    }
}

// The flag is only ever raised here: repeating the stored value without force leaves it as it is,
// set or not. Starting from 0, a value of 5 raises it, and another 5 changes nothing.
void VantApiUiManager::SetRelayServerRenewalFlag(std::uint32_t value, bool force)
{
    if (value != m_ui.GetRenewalValue()) {
        m_ui.SetRenewalValue(value);
        m_mustRenew = true;
    }
    if (force)
        m_mustRenew = true;
}

void VantApiUiManager::ResetRelayServerRenewalFlag()
{
    m_mustRenew = false;
    // The value goes back to 0 along with the flag, so the next nonzero value counts as a change
    // even if it equals the one before the reset.
    m_ui.SetRenewalValue(0);
}
