#pragma once
// The fields of a relay server's custom authentication screen as the settings record keeps them
// (DtRelayServerSettings): kind, identifier and value of each control, read back from their byte
// stream. Names, limits, labels and selections come from the device and are not stored.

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

// One control; only the member of its kind is meaningful. A stored kind byte outside 1 to 6 is
// kept as it is and treated as a label.
struct VantApiControl {
    static constexpr std::size_t sc_maxIdBytes = 16;
    static constexpr std::size_t sc_maxStringBytes = 256;
    static constexpr std::size_t sc_maxLabelBytes = 120;

    int kind = 0;
    std::string id;
    std::string text;  // string value, chosen id (choice) or label text
    std::int32_t number = 0;
    bool toggle = false;
    VantApiDateValue date;

    // String: the text; numeric: decimal; toggle: "true"/"false"; date: year, month, day, hour,
    // minute and time-zone hours and minutes joined by ","; choice: the chosen id; else the label.
    std::string GetValue() const;
};

// At most six controls travel in the stream.
constexpr std::size_t sc_maxRelayControls = 6;

// Reads the stream: a big-endian count, then per control its kind byte, id text and value. Every
// read stays inside `length` bytes; what lies past the end takes its default (a toggle reads
// true, a kind reads as label). False, with an empty list, for a length above 65535 or a count
// above six; false, with the controls read so far, when the stream was cut short.
bool PdDecodeToList(const unsigned char* bytes, std::size_t length, std::vector<VantApiControl>& controls);
