#include "util/text/text_helpers.h"

#include <strings.h>

#include <cstring>

namespace {
bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Null first, then the comparison of two texts.
template <class Compare>
int CompareAllowingNull(const char* a, const char* b, Compare compare)
{
    if (a == nullptr || b == nullptr)
        return (a != nullptr) - (b != nullptr);
    return compare(a, b);
}
}  // namespace

std::string& TlLtrim(std::string& text)
{
    std::string::size_type first = 0;
    while (first < text.size() && IsWhiteSpace(text[first]))
        ++first;
    text.erase(0, first);
    return text;
}

std::string& TlRtrim(std::string& text)
{
    std::string::size_type end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1]))
        --end;
    text.erase(end);
    return text;
}

std::string& TlTrim(std::string& text)
{
    return TlLtrim(TlRtrim(text));
}

int TlStricmp(const char* a, const char* b)
{
    return CompareAllowingNull(a, b, [](const char* x, const char* y) { return strcasecmp(x, y); });
}

int TlStrcmp(const char* a, const char* b)
{
    return CompareAllowingNull(a, b, [](const char* x, const char* y) { return std::strcmp(x, y); });
}

std::string TlIdentifierToLower(const char* name, unsigned long length)
{
    std::string identifier;
    if (name == nullptr)
        return identifier;
    for (unsigned long i = 0; i < length && name[i] != '\0'; ++i) {
        const char c = name[i];
        if (IsAsciiLetter(c))
            identifier += static_cast<char>(c | 0x20);
        else if ((c >= '0' && c <= '9') || c == '_')
            identifier += c;
    }
    return identifier;
}

const unsigned char* TlMemFind(const unsigned char* data, unsigned long dataLength, const unsigned char* pattern,
                               unsigned long patternLength)
{
    if (data == nullptr || pattern == nullptr || dataLength == 0 || patternLength == 0 || patternLength > dataLength)
        return nullptr;
    const unsigned long lastStart = dataLength - patternLength;
    for (unsigned long i = 0; i <= lastStart; ++i) {
        if (data[i] == pattern[0] && std::memcmp(data + i + 1, pattern + 1, patternLength - 1) == 0)
            return data + i;
    }
    return nullptr;
}
