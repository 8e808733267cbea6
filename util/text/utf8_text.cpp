#include "util/text/utf8_text.h"

#include "platform/utf8_scalar.h"

#include <cstring>
#include <vector>

namespace {

// Bytes of the character a valid lead byte starts (1 for ASCII), 0 for a byte that cannot start one.
unsigned long SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Structure only: lead bytes and continuation counts; overlong three- and four-byte forms,
// surrogates and values above U+10FFFF pass.
bool IsValidUTF8(const char* text)
{
    if (text == nullptr)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes != 0) {
        const unsigned long length = SequenceLength(*bytes);
        if (length == 0)
            return false;
        for (unsigned long i = 1; i < length; ++i) {
            if ((bytes[i] & 0xC0) != 0x80)
                return false;  // a NUL ends the text here and fails the test too
        }
        bytes += length;
    }
    return true;
}

}  // namespace

char* TlUtf8Copy(char* buffer, const char* text, unsigned long size)
{
    if (buffer == nullptr)
        return buffer;
    if (size == 0 || text == nullptr) {
        std::memset(buffer, 0, size);
        return buffer;
    }
    const unsigned long limit = size - 1;
    unsigned long copied = 0;
    if (IsValidUTF8(text)) {
        while (copied < limit && text[copied] != '\0') {
            const unsigned long length = SequenceLength(static_cast<unsigned char>(text[copied]));
            if (copied + length > limit)
                break;
            std::memcpy(buffer + copied, text + copied, length);
            copied += length;
        }
    } else {
        for (; copied < limit && text[copied] != '\0'; ++copied) {
            const char c = text[copied];
            buffer[copied] = static_cast<unsigned char>(c) >= 0x80 ? '?' : c;
        }
    }
    std::memset(buffer + copied, 0, size - copied);
    return buffer;
}

std::string TlUtf8Cut(const std::string& text, std::size_t maxBytes)
{
    std::vector<char> cut(maxBytes + 1);
    return TlUtf8Copy(cut.data(), text.c_str(), static_cast<unsigned long>(cut.size()));
}

std::string TlUtf8ToIsoLatin1(const std::string& text)
{
    const std::size_t length = std::strlen(text.c_str());
    std::string latin1;
    latin1.reserve(length);
    for (std::size_t position = 0; position < length;) {
        char32_t scalar = 0;
        if (!platform::NextUtf8Scalar(text.c_str(), length, position, scalar) || scalar > 0xFF)
            return text;
        latin1 += static_cast<char>(static_cast<unsigned char>(scalar));
    }
    return latin1;
}
