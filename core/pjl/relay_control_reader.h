#pragma once
// The fields of a relay server's custom authentication screen (up to six device-defined controls)
// and their byte stream as the settings record keeps it (DtRelayServerSettings): kind, identifier
// and value of each control. Names, limits, labels and selections come from the device and are
// not stored in the stream.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/pjl/pjl_value_texts.h"  // SoapControlType_e

struct VantApiDateValue {
    std::uint16_t year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::uint8_t hour = 0;
    std::uint8_t minute = 0;
    std::int8_t timeZoneHours = 0;
    std::int8_t timeZoneMinutes = 0;
};

// One entry of a choice control.
struct VantApiSelection {
    std::string id;    // at most 16 bytes
    std::string name;  // at most 128 bytes
};

// One control; only the members of its kind are meaningful. A stored kind byte outside 1 to 6 is
// kept as it is and treated as a label. Texts are UTF-8, cut at a whole character to their sizes.
struct VantApiControl {
    static constexpr std::size_t sc_maxIdBytes = 16;
    static constexpr std::size_t sc_maxNameBytes = 32;
    static constexpr std::size_t sc_maxStringBytes = 256;
    static constexpr std::size_t sc_maxLabelBytes = 120;
    static constexpr std::size_t sc_maxButtonLabelBytes = 32;
    static constexpr std::size_t sc_maxSelectionNameBytes = 128;
    static constexpr std::size_t sc_maxSelections = 20;

    int kind = 0;
    std::string id;
    std::string text;  // string value, chosen id (choice) or label text
    std::int32_t number = 0;
    bool toggle = false;
    VantApiDateValue date;

    // What the device described besides the value.
    int editType = 0;   // 0 to 3
    int usageType = 0;  // 0 or 1
    std::uint8_t icon = 0;
    std::string name;
    // The value as the device described it: string and choice (the selected id) in `deviceText`.
    std::string deviceText;
    std::int32_t deviceNumber = 0;
    bool deviceToggle = false;
    // String: display type (0 or 1), keyboard type (0 to 2), length limits.
    int displayType = 0;
    int keyboardType = 0;
    std::uint8_t minLength = 0;
    std::uint8_t maxLength = 0;
    // Numeric limits.
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    // Toggle: the labels of its two buttons.
    std::string trueLabel;
    std::string falseLabel;
    // Choice: list type (0 to 2) and at most 20 selections.
    int listType = 0;
    std::vector<VantApiSelection> selections;

    // String: the text; numeric: decimal; toggle: "true"/"false"; date: year, month, day, hour,
    // minute and time-zone hours and minutes joined by ","; choice: the chosen id; else the label.
    std::string GetValue() const;
    // Sets the value from its text form. String: the text (256 bytes at most); numeric: a signed
    // decimal number, beyond 32 bits the nearest limit, no number leaves the value; toggle: true
    // only for "true" in any letter case; date: unchanged; choice: the id of one of its selections,
    // else the selection stays; a label: the text (120 bytes at most).
    void SetValue(const std::string& value);
};

// At most six controls travel in the stream.
constexpr std::size_t sc_maxRelayControls = 6;

// Writes the stream into `length` bytes (cleared first): a big-endian count (six at most), then
// per control its kind byte, id text and value, a control that does not fit cut off at the end.
// False for a length above 65535 (nothing is written) and when the controls did not fit. A null
// buffer writes nothing.
bool PdEncodeFromList(const std::vector<VantApiControl>& controls, unsigned char* bytes, std::size_t length);

// Reads the stream: a big-endian count, then per control its kind byte, id text and value. Every
// read stays inside `length` bytes; what lies past the end takes its default (a toggle reads
// true, a kind reads as label). False, with an empty list, for a length above 65535 or a count
// above six; false, with the controls read so far, when the stream was cut short.
bool PdDecodeToList(const unsigned char* bytes, std::size_t length, std::vector<VantApiControl>& controls);
