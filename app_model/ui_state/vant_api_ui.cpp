#include "app_model/ui_state/vant_api_ui.h"

namespace {

// Offsets of the stored image.
constexpr std::size_t sc_publicModeOffset = 16;
constexpr std::size_t sc_trackTypeOffset = 20;
constexpr std::size_t sc_firstControlOffset = 53;
constexpr std::size_t sc_controlSize = 3022;
constexpr std::size_t sc_controlSlots = 6;
// Within a control.
constexpr std::uint32_t sc_stringControlKind = 1;
constexpr std::uint32_t sc_maskedDisplayType = 1;
constexpr std::size_t sc_stringValueOffset = 63;
constexpr std::size_t sc_stringDeviceValueOffset = 320;
constexpr std::size_t sc_stringValueSize = 257;
constexpr std::size_t sc_stringDisplayTypeOffset = 577;

static_assert(sc_firstControlOffset + sc_controlSlots * sc_controlSize == 18185, "the server count follows the controls");

}  // namespace

VantApiUi::VantApiUi()
{
    m_image.fill(0);
    for (std::size_t i = 0; i < 8; ++i)
        m_image[i] = static_cast<unsigned char>(sc_formatWord >> (8 * i));
}

std::uint32_t VantApiUi::ReadU32(std::size_t offset) const
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(m_image[offset + i]) << (8 * i);
    return value;
}

void VantApiUi::WriteU32(std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        m_image[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t VantApiUi::GetFormatWord() const
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(m_image[i]) << (8 * i);
    return value;
}

SoapPublicMode_e VantApiUi::GetPublicMode() const
{
    const std::uint32_t mode = ReadU32(sc_publicModeOffset);
    return mode <= SoapPublicMode_NotPublic ? static_cast<SoapPublicMode_e>(mode) : SoapPublicMode_Unknown;
}

SoapTrackType_e VantApiUi::GetTrackType() const
{
    const std::uint32_t type = ReadU32(sc_trackTypeOffset);
    return type <= SoapTrackType_OnWithUserAuthentication ? static_cast<SoapTrackType_e>(type) : SoapTrackType_Unknown;
}

void VantApiUi::SetImage(const Image_t& image)
{
    m_image = image;
    m_image[sc_imageSize - 1] = 0;
}

// Every slot is looked at, whatever the control count says: a slot beyond it may still hold bytes.
void VantApiUi::BlankMaskedControls()
{
    for (std::size_t slot = 0; slot < sc_controlSlots; ++slot) {
        const std::size_t control = sc_firstControlOffset + slot * sc_controlSize;
        if (ReadU32(control) != sc_stringControlKind || ReadU32(control + sc_stringDisplayTypeOffset) != sc_maskedDisplayType)
            continue;
        for (std::size_t i = 0; i < sc_stringValueSize; ++i) {
            m_image[control + sc_stringValueOffset + i] = 0;
            m_image[control + sc_stringDeviceValueOffset + i] = 0;
        }
    }
}

void VantApiUiManager::SetPublic(const std::string& answer)
{
    m_ui.WriteU32(sc_publicModeOffset, answer == "true" ? SoapPublicMode_Public : SoapPublicMode_NotPublic);
}

void VantApiUiManager::SetTrackType(const std::string& answer)
{
    struct Name {
        const char* answer;
        SoapTrackType_e type;
    };
    static constexpr Name sc_names[] = {
        {"None", SoapTrackType_None},
        {"AccountPassword", SoapTrackType_AccountPassword},
        {"Password", SoapTrackType_Password},
        {"OnWithUserAuthentication", SoapTrackType_OnWithUserAuthentication},
    };
    SoapTrackType_e type = SoapTrackType_Unknown;
    for (const Name& name : sc_names)
        if (answer == name.answer)
            type = name.type;
    m_ui.WriteU32(sc_trackTypeOffset, type);
}
