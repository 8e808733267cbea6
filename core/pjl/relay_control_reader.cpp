#include "core/pjl/relay_control_reader.h"

#include <vector>

#include "core/ranges/byte_stream.h"
#include "util/conversions/string_conversions.h"
#include "util/text/utf8_text.h"

namespace {

constexpr std::size_t sc_maxStreamLength = 65535;

// Texts are cut at a whole UTF-8 character to their field's size.
std::string CutText(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::vector<char> buffer(maxBytes + 1);
    TlUtf8Copy(buffer.data(), text.c_str(), static_cast<unsigned long>(buffer.size()));
    return std::string(buffer.data());
}

std::string SignedText(long long value)
{
    return value < 0 ? "-" + TlConvertToString(static_cast<unsigned long long>(-value))
                     : TlConvertToString(static_cast<unsigned long long>(value));
}

}  // namespace

std::string VantApiControl::GetValue() const
{
    switch (kind) {
    case SoapControlType_String: return text;
    case SoapControlType_Numeric:
        return SignedText(number);
    case SoapControlType_Toggle: return toggle ? "true" : "false";
    case SoapControlType_Date:
        return TlConvertToString(static_cast<unsigned int>(date.year)) + "," +
               TlConvertToString(static_cast<unsigned int>(date.month)) + "," +
               TlConvertToString(static_cast<unsigned int>(date.day)) + "," +
               TlConvertToString(static_cast<unsigned int>(date.hour)) + "," +
               TlConvertToString(static_cast<unsigned int>(date.minute)) + "," + SignedText(date.timeZoneHours) +
               "," + SignedText(date.timeZoneMinutes);
    case SoapControlType_Choice: return text;
    default: return text;
    }
}

bool PdDecodeToList(const unsigned char* bytes, std::size_t length, std::vector<VantApiControl>& controls)
{
    controls.clear();
    if (length > sc_maxStreamLength)
        return false;
    std::size_t position = 0;
    const auto count = PdReadFromByteStream<std::uint16_t>(bytes, length, position, 0);
    if (count > sc_maxRelayControls)
        return false;
    for (std::size_t i = 0; i < count && position < length; ++i) {
        VantApiControl control;
        control.kind = PdReadFromByteStream<std::uint8_t>(bytes, length, position, SoapControlType_Label);
        control.id = CutText(PdReadFromByteStream(bytes, length, position, std::string()),
                             VantApiControl::sc_maxIdBytes);
        switch (control.kind) {
        case SoapControlType_String:
            control.text = CutText(PdReadFromByteStream(bytes, length, position, std::string()),
                                   VantApiControl::sc_maxStringBytes);
            break;
        case SoapControlType_Numeric:
            control.number = PdReadFromByteStream<std::int32_t>(bytes, length, position, 0);
            break;
        case SoapControlType_Toggle:
            control.toggle = PdReadFromByteStream<std::uint8_t>(bytes, length, position, 1) != 0;
            break;
        case SoapControlType_Date:
            control.date.year = PdReadFromByteStream<std::uint16_t>(bytes, length, position, 0);
            control.date.month = PdReadFromByteStream<std::uint8_t>(bytes, length, position, 0);
            control.date.day = PdReadFromByteStream<std::uint8_t>(bytes, length, position, 0);
            control.date.hour = PdReadFromByteStream<std::uint8_t>(bytes, length, position, 0);
            control.date.minute = PdReadFromByteStream<std::uint8_t>(bytes, length, position, 0);
            control.date.timeZoneHours = PdReadFromByteStream<std::int8_t>(bytes, length, position, 0);
            control.date.timeZoneMinutes = PdReadFromByteStream<std::int8_t>(bytes, length, position, 0);
            break;
        case SoapControlType_Choice:
            control.text = CutText(PdReadFromByteStream(bytes, length, position, std::string()),
                                   VantApiControl::sc_maxIdBytes);
            break;
        default:
            control.text = CutText(PdReadFromByteStream(bytes, length, position, std::string()),
                                   VantApiControl::sc_maxLabelBytes);
            break;
        }
        controls.push_back(control);
    }
    return position <= length;
}
