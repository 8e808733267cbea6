// Base64 and hexadecimal: the counting and the sized decodes agree, a decode never writes past the
// size it is given, and decoding an encoding gives the bytes back.
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"

#include <cstring>
#include <memory>
#include <string>

namespace {
// Exactly `size` bytes on the heap, so that the address sanitizer sees a write past them.
std::unique_ptr<unsigned char[]> Exact(std::size_t size)
{
    // The bytes are left uninitialised, so a decode that reports more than it wrote leaves
    // arbitrary ones for the comparisons below.
    return std::unique_ptr<unsigned char[]>(new unsigned char[size == 0 ? 1 : size]);
}

void CheckBase64(const std::string& text, std::size_t limit)
{
    unsigned long counted = 0;
    // A null buffer of size 0 only counts. The count is used even when the text is rejected: the
    // full decode must then fail too and still report the same number of bytes.
    const bool countOk = TlBase64Decode(text, nullptr, 0, &counted);
    auto whole = Exact(counted);
    unsigned long written = 0;
    PD_FUZZ_REQUIRE(TlBase64Decode(text, whole.get(), counted, &written) == countOk);
    PD_FUZZ_REQUIRE(written == counted);

    // With 9 bytes counted and a limit of 5 the buffer holds 5. The cut decode must still return
    // the full one's verdict, so a short buffer shows only in the written count.
    const std::size_t size = limit < counted ? limit : counted;
    auto part = Exact(size);
    unsigned long partWritten = 0;
    PD_FUZZ_REQUIRE(TlBase64Decode(text, part.get(), size, &partWritten) == countOk);
    PD_FUZZ_REQUIRE(partWritten <= size);
    PD_FUZZ_REQUIRE(std::memcmp(part.get(), whole.get(), partWritten) == 0);

    std::string decrypted;
    if (TlBase64Decrypt(text, decrypted))
        PD_FUZZ_REQUIRE(decrypted.find('\0') == std::string::npos);
}

void CheckBase64RoundTrip(const unsigned char* bytes, std::size_t size)
{
    const std::string encoded = TlBase64Encode(bytes, size);
    // Padding is included: 4 bytes give (4 + 2) / 3 = 2 groups, so 8 characters.
    PD_FUZZ_REQUIRE(encoded.size() == 4 * ((size + 2) / 3));
    auto decoded = Exact(size);
    unsigned long written = 0;
    // For no bytes the verdict on the empty text is left open, but the written count must still be
    // 0.
    PD_FUZZ_REQUIRE(TlBase64Decode(encoded, decoded.get(), size, &written) || size == 0);
    PD_FUZZ_REQUIRE(written == size);
    PD_FUZZ_REQUIRE(std::memcmp(decoded.get(), bytes, size) == 0);
}

void CheckHex(const std::string& text, std::size_t limit, const unsigned char* bytes, std::size_t size)
{
    const unsigned long pairs = TlHexDecode(text, nullptr, 0);
    auto whole = Exact(pairs);
    PD_FUZZ_REQUIRE(TlHexDecode(text, whole.get(), pairs) == pairs);
    const std::size_t partSize = limit < pairs ? limit : pairs;
    auto part = Exact(partSize);
    // Unlike Base64, this returns the pairs in the text, not those stored: 10 pairs into 4 bytes
    // return 10, so only partSize bytes can be compared.
    PD_FUZZ_REQUIRE(TlHexDecode(text, part.get(), partSize) == pairs);
    PD_FUZZ_REQUIRE(std::memcmp(part.get(), whole.get(), partSize) == 0);
    bool ok = false;
    TlHexDecode(text, &ok);

    const std::string encoded = TlHexEncode(bytes, size);
    PD_FUZZ_REQUIRE(encoded.size() == 2 * size);
    auto decoded = Exact(size);
    PD_FUZZ_REQUIRE(TlHexDecode(encoded, decoded.get(), size) == size);
    PD_FUZZ_REQUIRE(std::memcmp(decoded.get(), bytes, size) == 0);

    // Input shorter than the value leaves its other bytes zero, so empty input tests 0.
    unsigned long long value = 0;
    std::memcpy(&value, bytes, size < sizeof value ? size : sizeof value);
    bool valueOk = false;
    PD_FUZZ_REQUIRE(TlHexDecode(TlHexEncode(value), &valueOk) == value);
    PD_FUZZ_REQUIRE(valueOk);
}
}  // namespace

void CheckCodecs(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t limit = input.Word();
    const std::string text = input.RestText();
    CheckBase64(text, limit);
    CheckBase64RoundTrip(input.Rest(), input.RestSize());
    CheckHex(text, limit, input.Rest(), input.RestSize());
}
