#include "util/text/utf8_converter.h"

#include "util/memory/buffers.h"

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <utility>

const char* const TlUtf8Converter::sc_pFallBack1 = "";
const wchar_t* const TlUtf8Converter::sc_pFallBack2 = L"";
const CfStringRef TlUtf8Converter::sc_pFallBack3 = &sc_cfEmptyString;

namespace {

static_assert(sizeof(wchar_t) == 4, "one wide element per character needs a 32-bit wchar_t");

// Where a caller writes, or only counts, the converted elements.
template <class Element>
class Output {
public:
    Output(Element* out, unsigned long capacity) : m_out(out), m_capacity(capacity) {}

    // Stores `count` elements when they leave room for the terminator; false means stop.
    bool Put(const Element* elements, unsigned long count)
    {
        if (m_out != nullptr) {
            if (m_capacity - m_used <= count)
                return false;
            std::memcpy(m_out + m_used, elements, count * sizeof(Element));
        }
        m_used += count;
        return true;
    }

    bool Put(Element element) { return Put(&element, 1); }

    unsigned long Finish()
    {
        if (m_out != nullptr && m_used < m_capacity)
            m_out[m_used] = Element(0);
        return m_used + 1;
    }

private:
    Element* m_out;
    unsigned long m_capacity;
    unsigned long m_used = 0;
};

// Out and capacity come together (writing) or not at all (counting).
template <class Element>
bool IsValidRequest(const void* in, const Element* out, unsigned long capacity)
{
    return in != nullptr && (out == nullptr) == (capacity == 0);
}

// The longest form read is the four-byte one of the encoder; a byte above F4 starts no sequence
// that can hold a value up to U+10FFFF, so it is a character of its own, '?'.
constexpr unsigned char sc_lastLeadByte = 0xF4;

// Continuation bytes after a lead byte C0-F4: 1 for C0-DF, 2 for E0-EF, 3 for F0-F4.
unsigned int ContinuationCount(unsigned char lead)
{
    return lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
}

// Largest value of the next shorter form, for k continuation bytes (k = 1 to 3).
constexpr std::uint32_t sc_shorterFormMaximum[4] = {0, 0x7F, 0x7FF, 0xFFFF};

template <class Element>
std::unique_ptr<Element[]> CopyText(const Element* text, unsigned long count)
{
    auto copy = std::make_unique<Element[]>(count);
    std::memcpy(copy.get(), text, count * sizeof(Element));
    return copy;
}

}  // namespace

unsigned long TlUtf8Converter::DecodeFromUtf8(wchar_t* out, const char* in, unsigned long capacity)
{
    if (!IsValidRequest(in, out, capacity))
        return 0;
    Output<wchar_t> output(out, capacity);
    const auto byteAt = [in](std::size_t index) { return static_cast<unsigned char>(in[index]); };
    std::size_t position = 0;
    for (;;) {
        const unsigned char lead = byteAt(position);
        if (lead == 0)
            break;
        // A character of its own, a continuation byte where one should start, or a byte that
        // starts no sequence; what follows the last is read afresh.
        if (lead <= 0xBF || lead > sc_lastLeadByte) {
            if (!output.Put(lead < 0x80 ? static_cast<wchar_t>(lead) : L'?'))
                break;
            ++position;
            continue;
        }
        const unsigned int k = ContinuationCount(lead);
        std::uint32_t value = lead & (0x3Fu >> k);
        unsigned int read = 1;  // bytes of the sequence taken so far
        while (read <= k && (byteAt(position + read) & 0xC0) == 0x80) {
            value = (value << 6) | (byteAt(position + read) & 0x3Fu);
            ++read;
        }
        // A broken sequence gives one '?' per byte read; an overlong one per byte of it. Either
        // way decoding resumes right after those bytes.
        const bool complete = read == k + 1;
        if (complete && value > sc_shorterFormMaximum[k]) {
            if (!output.Put(static_cast<wchar_t>(value)))
                break;
        } else {
            bool stopped = false;
            for (unsigned int i = 0; i < read && !stopped; ++i)
                stopped = !output.Put(L'?');
            if (stopped)
                break;
        }
        position += read;
    }
    return output.Finish();
}

unsigned long TlUtf8Converter::EncodeToUtf8(char* out, const wchar_t* in, unsigned long capacity)
{
    if (!IsValidRequest(in, out, capacity))
        return 0;
    Output<char> output(out, capacity);
    for (const wchar_t* character = in; *character != 0; ++character) {
        std::uint32_t value = static_cast<std::uint32_t>(*character) & 0x7FFFFFFFu;
        // A value that the cleared top bit turns into 0 would end the text early.
        if (value > 0x10FFFF || value == 0)
            value = '?';
        char bytes[4];
        unsigned long length = 0;
        if (value <= 0x7F) {
            bytes[length++] = static_cast<char>(value);
        } else {
            const unsigned long continuations = value <= 0x7FF ? 1 : (value <= 0xFFFF ? 2 : 3);
            static const unsigned char sc_leadMarks[4] = {0, 0xC0, 0xE0, 0xF0};
            bytes[length++] = static_cast<char>(sc_leadMarks[continuations] | (value >> (6 * continuations)));
            for (unsigned long i = continuations; i-- > 0;)
                bytes[length++] = static_cast<char>(0x80 | ((value >> (6 * i)) & 0x3F));
        }
        if (!output.Put(bytes, length))
            break;
    }
    return output.Finish();
}

TlUtf8Converter::TlUtf8Converter(CfStringRef string)
{
    if (string == nullptr)
        return;
    const CfIndex maximum = CfStringGetMaximumSizeForUtf8(CfStringGetLength(string));
    TlByteBuffer<char> utf8(static_cast<unsigned long>(maximum) + 2, TlBuffer::InitMode_ZeroFill);
    CfStringGetCString(string, utf8.data(), maximum + 1);
    MakeBoth(utf8.data());
}

TlUtf8Converter::TlUtf8Converter(const TlUtf8Converter& other)
{
    if (other.IsValid())
        MakeBoth(other.wc_str());
}

TlUtf8Converter& TlUtf8Converter::operator=(const TlUtf8Converter& other)
{
    if (this == &other)
        return *this;
    if (other.IsValid())
        MakeBoth(other.wc_str());
    else
        CleanUp();
    return *this;
}

TlUtf8Converter& TlUtf8Converter::operator=(const wchar_t* wide)
{
    MakeBoth(wide);
    return *this;
}

void TlUtf8Converter::MakeBoth(const char* utf8)
{
    if (utf8 == nullptr) {
        CleanUp();
        return;
    }
    const unsigned long wideCount = DecodeFromUtf8(nullptr, utf8, 0);
    auto wide = std::make_unique<wchar_t[]>(wideCount);
    DecodeFromUtf8(wide.get(), utf8, wideCount);
    // The bytes are kept as given, malformed sequences included.
    Adopt(CopyText(utf8, static_cast<unsigned long>(std::strlen(utf8)) + 1), std::move(wide));
}

void TlUtf8Converter::MakeBoth(const wchar_t* wide)
{
    if (wide == nullptr) {
        CleanUp();
        return;
    }
    const unsigned long byteCount = EncodeToUtf8(nullptr, wide, 0);
    auto utf8 = std::make_unique<char[]>(byteCount);
    EncodeToUtf8(utf8.get(), wide, byteCount);
    Adopt(std::move(utf8), CopyText(wide, static_cast<unsigned long>(std::wcslen(wide)) + 1));
}

// The new forms are complete before the old ones go, so a text taken from this converter stays
// readable until then.
void TlUtf8Converter::Adopt(std::unique_ptr<char[]> utf8, std::unique_ptr<wchar_t[]> wide)
{
    PlatformString platform(CfStringCreateWithCString(utf8.get()));
    CleanUp();
    m_utf8 = std::move(utf8);
    m_wide = std::move(wide);
    m_platform = std::move(platform);
}

void TlUtf8Converter::CleanUp()
{
    m_utf8.reset();
    m_wide.reset();
    m_platform.reset();
}
