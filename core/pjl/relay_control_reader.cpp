#include "core/pjl/relay_control_reader.h"

#include <algorithm>
#include <cstring>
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

void VantApiControl::SetValue(const std::string& value)
{
    switch (kind) {
    case SoapControlType_String: text = CutText(value, sc_maxStringBytes); break;
    case SoapControlType_Numeric: TlConvertFromStringToSigned(value, number); break;
    case SoapControlType_Toggle:
        toggle = value.size() == 4 && std::equal(value.begin(), value.end(), "true", [](char a, char b) {
                     return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                 });
        break;
    case SoapControlType_Date: break;
    case SoapControlType_Choice: {
        const std::size_t count = std::min(selections.size(), sc_maxSelections);
        if (std::any_of(selections.begin(), selections.begin() + static_cast<std::ptrdiff_t>(count),
                        [&value](const VantApiSelection& selection) { return selection.id == value; }))
            text = CutText(value, sc_maxIdBytes);
        break;
    }
    default: text = CutText(value, sc_maxLabelBytes); break;
    }
}

bool PdEncodeFromList(const std::vector<VantApiControl>& controls, unsigned char* bytes, std::size_t length)
{
    if (length > sc_maxStreamLength)
        return false;
    if (bytes != nullptr)
        std::memset(bytes, 0, length);
    std::size_t position = 0;
    const std::size_t count = std::min(controls.size(), sc_maxRelayControls);
    PdWriteToByteStream(static_cast<std::uint16_t>(count), bytes, length, position);
    for (std::size_t i = 0; i < count && position < length; ++i) {
        const VantApiControl& control = controls[i];
        PdWriteToByteStream(static_cast<std::uint8_t>(control.kind & 0xFF), bytes, length, position);
        PdWriteToByteStream(control.id, bytes, length, position);
        switch (control.kind) {
        case SoapControlType_Numeric: PdWriteToByteStream(control.number, bytes, length, position); break;
        case SoapControlType_Toggle:
            PdWriteToByteStream(static_cast<std::uint8_t>(control.toggle ? 1 : 0), bytes, length, position);
            break;
        case SoapControlType_Date:
            PdWriteToByteStream(control.date.year, bytes, length, position);
            PdWriteToByteStream(control.date.month, bytes, length, position);
            PdWriteToByteStream(control.date.day, bytes, length, position);
            PdWriteToByteStream(control.date.hour, bytes, length, position);
            PdWriteToByteStream(control.date.minute, bytes, length, position);
            PdWriteToByteStream(control.date.timeZoneHours, bytes, length, position);
            PdWriteToByteStream(control.date.timeZoneMinutes, bytes, length, position);
            break;
        // String, choice (the chosen id) and label: the text.
        default: PdWriteToByteStream(control.text, bytes, length, position); break;
        }
    }
    return position <= length;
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
