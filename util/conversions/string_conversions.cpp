#include "util/conversions/string_conversions.h"

#include "util/codecs/hex.h"
#include "util/threading/critical_section.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

TL_STATIC_CRITICAL_SECTION(DoubleStringConversion);

// One "C" locale object for the process; each conversion installs it on its own thread only, so
// other threads keep their locale.
class CLocale {
public:
    CLocale() : m_locale(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {}
    ~CLocale()
    {
        if (m_locale != static_cast<locale_t>(nullptr))
            freelocale(m_locale);
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;

    locale_t Get() const { return m_locale; }

private:
    locale_t m_locale;
};

// Runs one double conversion under the locale rule of `mode`.
template <class Conversion>
auto WithNumericLocale(ConvertFloatToString_e mode, Conversion&& conversion)
{
    if (mode == ConvertFloatToString_Default || mode == ConvertFloatToString_Serialised) {
        TlCriticalSectionLocker lock(s_csDoubleStringConversion);
        return conversion();
    }
    static const CLocale s_cLocale;
    if (s_cLocale.Get() == static_cast<locale_t>(nullptr))
        return conversion();  // no locale object to be had: the thread's own locale must do
    const locale_t previous = uselocale(s_cLocale.Get());
    auto result = conversion();
    uselocale(previous);
    return result;
}

template <class T>
std::string FormatWith(const char* format, T value)
{
    char text[32];  // enough for any 64-bit integer with its sign
    const int length = std::snprintf(text, sizeof text, format, value);
    return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

std::string TlConvertToString(unsigned long long value)
{
    return FormatWith("%llu", value);
}

std::string TlConvertToString(unsigned long value)
{
    return TlConvertToString(static_cast<unsigned long long>(value));
}

std::string TlConvertToString(unsigned int value)
{
    return FormatWith("%lu", static_cast<unsigned long>(value));
}

std::string TlConvertToString(unsigned short value)
{
    return TlConvertToString(static_cast<unsigned int>(value));
}

std::string TlConvertToString(unsigned char value)
{
    return TlConvertToString(static_cast<unsigned int>(value));
}

std::string TlConvertToString(int value)
{
    return FormatWith("%ld", static_cast<long>(value));
}

std::string TlConvertToString(signed char value)
{
    return TlConvertToString(static_cast<int>(value));
}

std::string TlConvertToString(const char* text, unsigned long length)
{
    if (text == nullptr || length == 0)
        return std::string();
    if (length == std::numeric_limits<unsigned long>::max())
        return std::string(text);
    return std::string(text, strnlen(text, length));
}

std::string TlConvertToString(const unsigned char* bytes, unsigned long length)
{
    return TlHexEncode(bytes, length);
}

std::string TlConvertToString(double value, unsigned char decimals, ConvertFloatToString_e mode)
{
    const int precision = decimals < 16 ? decimals : 16;
    return WithNumericLocale(mode, [value, precision] {
        char text[256];
        const int length = std::snprintf(text, sizeof text, "%.*f", precision, value);
        if (length < 0)
            return std::string();
        if (static_cast<std::size_t>(length) < sizeof text)
            return std::string(text, static_cast<std::size_t>(length));
        // Very large values need more room; cutting their digits would change the number.
        std::vector<char> wide(static_cast<std::size_t>(length) + 1);
        std::snprintf(wide.data(), wide.size(), "%.*f", precision, value);
        return std::string(wide.data(), static_cast<std::size_t>(length));
    });
}

std::pair<unsigned long long, bool> TlConvertFromStringToUnsigned(const std::string& text)
{
    // strtoull accepts exactly what "%llu" reads and, unlike scanf, defines the overflow result.
    const char* begin = text.c_str();
    char* end = nullptr;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    if (end == begin)
        return {0ull, false};
    return {value, true};
}

std::pair<long long, bool> TlConvertFromStringToSigned(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin)
        return {0ll, false};
    return {value, true};
}

template <class T>
bool TlConvertFromStringToUnsigned(const std::string& text, T& out)
{
    const std::pair<unsigned long long, bool> parsed = TlConvertFromStringToUnsigned(text);
    if (!parsed.second)
        return false;
    constexpr unsigned long long largest = std::numeric_limits<T>::max();
    out = static_cast<T>(parsed.first > largest ? largest : parsed.first);
    return true;
}

template <class T>
bool TlConvertFromStringToSigned(const std::string& text, T& out)
{
    const std::pair<long long, bool> parsed = TlConvertFromStringToSigned(text);
    if (!parsed.second)
        return false;
    constexpr long long smallest = std::numeric_limits<T>::min();
    constexpr long long largest = std::numeric_limits<T>::max();
    if (parsed.first < smallest)
        out = static_cast<T>(smallest);
    else if (parsed.first > largest)
        out = static_cast<T>(largest);
    else
        out = static_cast<T>(parsed.first);
    return true;
}

template bool TlConvertFromStringToUnsigned<unsigned char>(const std::string&, unsigned char&);
template bool TlConvertFromStringToUnsigned<unsigned short>(const std::string&, unsigned short&);
template bool TlConvertFromStringToUnsigned<unsigned int>(const std::string&, unsigned int&);
template bool TlConvertFromStringToUnsigned<unsigned long long>(const std::string&, unsigned long long&);
template bool TlConvertFromStringToSigned<int>(const std::string&, int&);

bool TlConvertFromString(const std::string& text, unsigned char& out)
{
    return TlConvertFromStringToUnsigned(text, out);
}

bool TlConvertFromString(const std::string& text, unsigned short& out)
{
    return TlConvertFromStringToUnsigned(text, out);
}

bool TlConvertFromString(const std::string& text, unsigned int& out)
{
    return TlConvertFromStringToUnsigned(text, out);
}

bool TlConvertFromString(const std::string& text, unsigned long long& out)
{
    return TlConvertFromStringToUnsigned(text, out);
}

bool TlConvertFromString(const std::string& text, int& out)
{
    return TlConvertFromStringToSigned(text, out);
}

bool TlConvertFromString(const std::string& text, double& out, ConvertFloatToString_e mode)
{
    const char* begin = text.c_str();
    const char* whole = begin + text.size();
    return WithNumericLocale(mode, [begin, whole, &out] {
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        if (end != whole)
            return false;
        out = value;
        return true;
    });
}

bool TlConvertFromString(const std::string& text, char* buffer, unsigned long size)
{
    if (buffer == nullptr || size == 0)
        return false;
    const unsigned long withTerminator = static_cast<unsigned long>(text.size()) + 1;
    std::memcpy(buffer, text.c_str(), size < withTerminator ? size : withTerminator);
    return true;
}

bool TlConvertFromString(const std::string& text, unsigned char* buffer, unsigned long size)
{
    if (buffer == nullptr || size == 0 || text.size() % 2 != 0)
        return false;
    TlHexDecode(text, buffer, size);
    return true;
}
