#pragma once
// The platform's strict reading of UTF-8: shortest forms only, no surrogates, nothing above
// U+10FFFF. Text the platform accepts as UTF-8 passes this check byte for byte.

#include <cstddef>

namespace platform {

// Reads the character at `position` of `text` (of `length` bytes) into `scalar` and advances
// `position` past it. Returns false, with `position` unchanged, at a malformed sequence.
inline bool NextUtf8Scalar(const char* text, std::size_t length, std::size_t& position, char32_t& scalar)
{
    if (position >= length)
        return false;
    const auto byteAt = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byteAt(position);
    if (lead < 0x80) {
        scalar = lead;
        ++position;
        return true;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    // The second byte's range excludes overlong forms, surrogates and values above U+10FFFF.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0Fu;
        if (lead == 0xE0)
            secondLow = 0xA0;
        else if (lead == 0xED)
            secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07u;
        if (lead == 0xF0)
            secondLow = 0x90;
        else if (lead == 0xF4)
            secondHigh = 0x8F;
    } else {
        return false;
    }
    if (length - position <= extra)
        return false;
    for (std::size_t i = 1; i <= extra; ++i) {
        const unsigned char next = byteAt(position + i);
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (next < low || next > high)
            return false;
        value = (value << 6) | (next & 0x3Fu);
    }
    scalar = value;
    position += extra + 1;
    return true;
}

}  // namespace platform
