#include "app_model/stored/stored_user_data_values.h"

#include <cstring>

#include "util/codecs/hex.h"

template <>
std::string ConvertToStringWrapper<unsigned char>(unsigned char value, unsigned long)
{
    return std::to_string(static_cast<unsigned long>(value));
}

template <>
std::string ConvertToStringWrapper<const char*>(const char* value, unsigned long)
{
    return value != nullptr ? std::string(value) : std::string();
}

std::string ConvertToStringWrapper(const unsigned char* bytes, unsigned long count)
{
    return TlHexEncode(bytes, count);
}

bool PdParseStoredChoice(const std::string& text, unsigned char& value)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t firstDigit = i;
    unsigned long long number = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = number > 255 ? number : number * 10 + static_cast<unsigned long long>(text[i] - '0');
    if (i == firstDigit)
        return false;
    // A negative number reads as its huge unsigned wrap-around.
    value = (negative && number != 0) || number > 255 ? 255 : static_cast<unsigned char>(number);
    return true;
}

void PdParseStoredText(const std::string& text, char* value, unsigned long size)
{
    if (value == nullptr || size == 0)
        return;
    std::memset(value, 0, size);
    std::size_t length = std::strlen(text.c_str());
    if (length > size - 1) {
        length = size - 1;
        // The first byte left out must begin a character, or the last one kept would be cut.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(value, text.data(), length);
}

bool PdParseStoredBytes(const std::string& text, unsigned char* value, unsigned long size)
{
    if (text.size() % 2 != 0 || value == nullptr)
        return false;
    std::memset(value, 0, size);
    TlHexDecode(text, value, size);
    return true;
}
