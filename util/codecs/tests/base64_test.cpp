#include "util/codecs/base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
std::string Encode(const std::string& text)
{
    return TlBase64Encode(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned long>(text.size()));
}

// Decodes with a buffer of `size` bytes; the result holds the bytes reported as written.
bool Decode(const std::string& text, std::string& decoded, unsigned long size = 64)
{
    std::vector<unsigned char> buffer(size + 1, 0);
    unsigned long written = 99;
    const bool ok = TlBase64Decode(text, buffer.data(), size, &written);
    decoded.assign(reinterpret_cast<const char*>(buffer.data()), written);
    return ok;
}

// Six bits at a time from a bit string: slow and plain, to hold the table-driven encoder against.
std::string PlainEncode(const std::string& bytes)
{
    std::string text;
    const std::size_t bits = bytes.size() * 8;
    for (std::size_t bit = 0; bit < bits; bit += 6) {
        unsigned int value = 0;
        for (std::size_t k = bit; k < bit + 6; ++k) {
            const bool set = k < bits && (static_cast<unsigned char>(bytes[k / 8]) >> (7 - k % 8)) & 1;
            value = value << 1 | (set ? 1u : 0u);
        }
        text += sc_base64Chars[value];
    }
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}
}  // namespace

TEST(Base64Encode, PadsTheLastGroup)
{
    EXPECT_EQ(Encode("abc"), "YWJj");
    EXPECT_EQ(Encode("ab"), "YWI=");
    EXPECT_EQ(Encode("a"), "YQ==");
    EXPECT_EQ(Encode(""), "");
    const unsigned char high[] = {0xFB, 0xFF};
    EXPECT_EQ(TlBase64Encode(high, 2), "+/8=");
}

TEST(Base64Encode, EveryLengthAndByteValueEncodesAsThePlainBitString)
{
    std::string bytes;
    for (int length = 0; length <= 70; ++length) {
        EXPECT_EQ(Encode(bytes), PlainEncode(bytes)) << length;
        bytes += static_cast<char>(length * 73 + 255);
    }
    std::string all;
    for (int value = 0; value < 256; ++value)
        all += static_cast<char>(value);
    EXPECT_EQ(Encode(all), PlainEncode(all));
}

TEST(Base64Encode, PiecesOfWholeGroupsEncodeToTheTextOfTheWhole)
{
    std::string bytes;
    for (int i = 0; i < 301; ++i)
        bytes += static_cast<char>(i * 37);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::string whole = TlBase64Encode(data, static_cast<unsigned long>(bytes.size()));
    ASSERT_EQ(whole.size(), TlBase64EncodedLength(301));
    for (const unsigned long piece : {3ul, 30ul, 300ul, 303ul}) {
        std::string joined(whole.size() + 8, '#');
        unsigned long written = 0;
        for (unsigned long offset = 0; offset < bytes.size(); offset += piece)
            written +=
                TlBase64EncodeInto(data + offset, std::min<unsigned long>(piece, 301 - offset), &joined[written]);
        EXPECT_EQ(written, whole.size()) << piece;
        EXPECT_EQ(joined.substr(0, written), whole) << piece;
        EXPECT_EQ(joined.substr(written), std::string(8, '#')) << "nothing beyond the count is written";
    }
}

TEST(Base64Decode, SkipsLineBreaksAnywhere)
{
    const char* const texts[] = {"YWJj", "YWJj\n", "YW\nJj", "\r\nYWJj\r\n", "Y W J j"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string decoded;
        EXPECT_TRUE(Decode(text, decoded));
        EXPECT_EQ(decoded, "abc");
    }
}

TEST(Base64Decode, HonoursPaddingAndRefusesShortOrIncompleteText)
{
    struct Case {
        const char* text;
        bool ok;
        const char* decoded;
    };
    const Case cases[] = {
        {"YQ==", true, "a"},
        {"YWI=", true, "ab"},
        {"YWJjYQ==", true, "abca"},
        {"YWI", false, ""},
        {"Y", false, ""},
        {"YWJjY", false, "abc"},  // the finished group stays decoded
        {"", true, ""},
        {"\n\n\n\n", true, ""},
        {"\n\n\n\n\n\n\n", true, ""},
        {"\n\n\n", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string decoded;
        EXPECT_EQ(Decode(c.text, decoded), c.ok);
        EXPECT_EQ(decoded, c.decoded);
    }
}

TEST(Base64Decode, CountsWithoutABufferAndDropsWhatDoesNotFit)
{
    unsigned long written = 0;
    EXPECT_TRUE(TlBase64Decode("YWJjZGVm", nullptr, 0, &written));
    EXPECT_EQ(written, 6u);
    EXPECT_TRUE(TlBase64Decode("YWJjZGVm", nullptr, 2, &written));  // no buffer: no limit
    EXPECT_EQ(written, 6u);

    std::string decoded;
    EXPECT_TRUE(Decode("YWJj", decoded, 2));
    EXPECT_EQ(decoded, "ab");
    EXPECT_TRUE(TlBase64Decode("YWJj", nullptr, 0, nullptr));
}

TEST(Base64, RoundTripsARecordSizedImage)
{
    std::vector<unsigned char> image(27738);
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<unsigned char>(i * 131 + (i >> 8));
    const std::string text = TlBase64Encode(image.data(), static_cast<unsigned long>(image.size()));
    EXPECT_EQ(text.size(), 36984u);
    EXPECT_EQ(text.find_first_not_of(sc_base64Chars), std::string::npos);

    std::vector<unsigned char> decoded(image.size(), 0);
    unsigned long needed = 0;
    ASSERT_TRUE(TlBase64Decode(text, nullptr, 0, &needed));
    ASSERT_EQ(needed, image.size());
    unsigned long written = 0;
    ASSERT_TRUE(TlBase64Decode(text, decoded.data(), static_cast<unsigned long>(decoded.size()), &written));
    EXPECT_EQ(written, image.size());
    EXPECT_EQ(decoded, image);
}

TEST(Base64Crypt, RoundTripsTextAndStopsAtANul)
{
    std::string out = "unchanged";
    EXPECT_TRUE(TlBase64Decrypt("", out));
    EXPECT_EQ(out, "");

    EXPECT_EQ(TlBase64Encrypt("secret"), "c2VjcmV0");
    EXPECT_TRUE(TlBase64Decrypt(TlBase64Encrypt("secret"), out));
    EXPECT_EQ(out, "secret");

    EXPECT_TRUE(TlBase64Decrypt(TlBase64Encrypt(std::string("ab\0cd", 5)), out));
    EXPECT_EQ(out, "ab");

    out = "unchanged";
    EXPECT_FALSE(TlBase64Decrypt("YWI", out));
    EXPECT_EQ(out, "unchanged");
}
