#include "util/codecs/base64.h"

#include "util/base/byte_order.h"
#include "util/memory/buffers.h"

#include <array>
#include <cstring>
#include <limits>

const char sc_base64Chars[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

namespace {

// Alphabet index of each byte value, -1 outside the alphabet (= included).
const std::array<signed char, 256>& DecodeTable()
{
    static const std::array<signed char, 256> s_table = [] {
        std::array<signed char, 256> table;
        table.fill(-1);
        for (int i = 0; i < 64; ++i)
            table[static_cast<unsigned char>(sc_base64Chars[i])] = static_cast<signed char>(i);
        return table;
    }();
    return s_table;
}

int ValueOf(char c)
{
    return DecodeTable()[static_cast<unsigned char>(c)];
}

// The two characters of every 12-bit value, so that a group of three bytes is two lookups; made
// when the program is built, so a one-record job neither builds nor first touches a table.
constexpr std::array<char, 2 * 4096> MakeEncodePairTable()
{
    constexpr const char* sc_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<char, 2 * 4096> table{};
    for (unsigned int value = 0; value < 4096; ++value) {
        table[2 * value] = sc_alphabet[value >> 6];
        table[2 * value + 1] = sc_alphabet[value & 0x3F];
    }
    return table;
}

constexpr std::array<char, 2 * 4096> sc_encodePairs = MakeEncodePairTable();

class ByteSink {
public:
    ByteSink(unsigned char* buffer, unsigned long limit) : m_buffer(buffer), m_limit(limit) {}

    void Emit(unsigned char byte)
    {
        if (m_count >= m_limit)
            return;
        if (m_buffer != nullptr)
            m_buffer[m_count] = byte;
        ++m_count;
    }

    unsigned long Count() const { return m_count; }

private:
    unsigned char* m_buffer;
    unsigned long m_limit;
    unsigned long m_count = 0;
};

bool Decode(const std::string& text, ByteSink& sink)
{
    const std::string::size_type length = text.size();
    if (length == 0)
        return true;
    if (length < 4)
        return false;

    // Foreign characters at the end (a trailing line feed, say) would hide the padding.
    for (std::string::size_type i = length - 3; i < length; ++i) {
        if (ValueOf(text[i]) < 0 && text[i] != '=') {
            std::string cleaned;
            cleaned.reserve(length);
            for (char c : text) {
                if (ValueOf(c) >= 0 || c == '=')
                    cleaned += c;
            }
            return Decode(cleaned, sink);
        }
    }

    const std::string::size_type padding = text[length - 1] != '=' ? 0 : (text[length - 2] == '=' ? 2 : 1);
    const std::string::size_type dataEnd = length - padding;  // positions from here read as 0
    std::string::size_type position = 0;
    for (;;) {
        unsigned long group = 0;
        for (int collected = 0; collected < 4;) {
            if (position >= length)
                return false;  // the last group is incomplete
            int value = 0;
            if (position < dataEnd) {
                value = ValueOf(text[position]);
                ++position;
                if (value < 0)
                    continue;
            } else {
                ++position;
            }
            group = (group << 6) | static_cast<unsigned long>(value);
            ++collected;
        }
        const bool atPadding = position >= dataEnd;
        sink.Emit(static_cast<unsigned char>(group >> 16));
        if (!(padding == 2 && atPadding))
            sink.Emit(static_cast<unsigned char>(group >> 8));
        if (!(padding != 0 && atPadding))
            sink.Emit(static_cast<unsigned char>(group));
        if (atPadding)
            return true;
    }
}

}  // namespace

unsigned long TlBase64EncodeInto(const unsigned char* data, unsigned long length, char* out)
{
    // Two characters per lookup: every job's record goes through here, and the filter's start is
    // most of a one-page job.
    const std::array<char, 2 * 4096>& pairs = sc_encodePairs;
    const char* const start = out;
    unsigned long i = 0;
    // Six bytes per step from one big-endian word, while eight can be read.
    for (; i + 8 <= length; i += 6, out += 8) {
        unsigned long long word;
        std::memcpy(&word, data + i, sizeof word);
        word = TlNetworkToHost64(word);
        std::memcpy(out, &pairs[2 * ((word >> 52) & 0xFFF)], 2);
        std::memcpy(out + 2, &pairs[2 * ((word >> 40) & 0xFFF)], 2);
        std::memcpy(out + 4, &pairs[2 * ((word >> 28) & 0xFFF)], 2);
        std::memcpy(out + 6, &pairs[2 * ((word >> 16) & 0xFFF)], 2);
    }
    for (; i + 3 <= length; i += 3, out += 4) {
        const unsigned long group = (static_cast<unsigned long>(data[i]) << 16) |
                                    (static_cast<unsigned long>(data[i + 1]) << 8) | data[i + 2];
        std::memcpy(out, &pairs[2 * (group >> 12)], 2);
        std::memcpy(out + 2, &pairs[2 * (group & 0xFFF)], 2);
    }
    if (i < length) {
        const bool two = length - i == 2;
        const unsigned long group =
            (static_cast<unsigned long>(data[i]) << 16) | (two ? static_cast<unsigned long>(data[i + 1]) << 8 : 0);
        out[0] = sc_base64Chars[(group >> 18) & 0x3F];
        out[1] = sc_base64Chars[(group >> 12) & 0x3F];
        out[2] = two ? sc_base64Chars[(group >> 6) & 0x3F] : '=';
        out[3] = '=';
        out += 4;
    }
    return static_cast<unsigned long>(out - start);
}

std::string TlBase64Encode(const unsigned char* data, unsigned long length)
{
    std::string text;
    if (data == nullptr || length == 0)
        return text;
    text.resize(TlBase64EncodedLength(length));
    TlBase64EncodeInto(data, length, &text[0]);
    return text;
}

bool TlBase64Decode(const std::string& text, unsigned char* buffer, unsigned long size, unsigned long* written)
{
    if (written != nullptr)
        *written = 0;
    ByteSink sink(buffer, buffer != nullptr ? size : std::numeric_limits<unsigned long>::max());
    const bool ok = Decode(text, sink);
    if (written != nullptr)
        *written = sink.Count();
    return ok;
}

std::string TlBase64Encrypt(const std::string& text)
{
    return TlBase64Encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned long>(text.size()));
}

bool TlBase64Decrypt(const std::string& text, std::string& out)
{
    unsigned long needed = 0;
    if (!TlBase64Decode(text, nullptr, 0, &needed))
        return false;
    TlAutoArray<unsigned char> bytes(needed + 1, TlBuffer::InitMode_ZeroFill);
    unsigned long decoded = 0;
    if (!TlBase64Decode(text, bytes, bytes.GetCount(), &decoded) || decoded != needed || needed >= bytes.GetCount())
        return false;
    out.assign(reinterpret_cast<const char*>(static_cast<unsigned char*>(bytes)));
    return true;
}
