/*
 * Pins down the byte stream helpers: numbers go out and come back high byte first, strings end in
 * a zero byte, and the position moves by the full size even when a number does not fit. Each test
 * steps one position through a small buffer, so the checks depend on the calls before them.
 */
#include "core/ranges/byte_stream.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PdByteStreamTest, WritesBigEndianAndCountsWithoutBuffer)
{
    // Writes of two, four, one and one bytes fill the buffer exactly, so the next one cannot fit.
    std::vector<unsigned char> buffer(8, 0);
    std::size_t position = 0;
    EXPECT_TRUE(PdWriteToByteStream<unsigned short>(0x1234, buffer.data(), buffer.size(), position));
    EXPECT_TRUE(PdWriteToByteStream<unsigned int>(0xA1B2C3D4u, buffer.data(), buffer.size(), position));
    EXPECT_TRUE(PdWriteToByteStream<bool>(true, buffer.data(), buffer.size(), position));
    EXPECT_TRUE(PdWriteToByteStream<unsigned char>(0x7F, buffer.data(), buffer.size(), position));
    EXPECT_EQ(position, 8u);
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 1, 0x7F}));
    EXPECT_FALSE(PdWriteToByteStream<unsigned char>(1, buffer.data(), buffer.size(), position));
    // The failed write still counts its byte, so the position tells how much room was needed.
    EXPECT_EQ(position, 9u);

    position = 0;
    // Without a buffer the bytes are only counted, which lets a caller measure data first.
    EXPECT_TRUE(PdWriteToByteStream<unsigned int>(5u, nullptr, 4, position));
    EXPECT_EQ(position, 4u);
}

TEST(PdByteStreamTest, ReadsBigEndianOrTheDefault)
{
    const unsigned char bytes[] = {0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 2};
    std::size_t position = 0;
    EXPECT_EQ(PdReadFromByteStream<unsigned short>(bytes, sizeof bytes, position, 0), 0x1234);
    EXPECT_EQ(PdReadFromByteStream<unsigned int>(bytes, sizeof bytes, position, 0u), 0xA1B2C3D4u);
    // The byte here is 2: true is not limited to the value 1.
    EXPECT_TRUE(PdReadFromByteStream<bool>(bytes, sizeof bytes, position, false));
    // All seven bytes are used up, so the default comes back while the position goes from 7 to 9.
    EXPECT_EQ(PdReadFromByteStream<unsigned short>(bytes, sizeof bytes, position, 99), 99);
    EXPECT_EQ(position, 9u);
}

TEST(PdByteStreamTest, ByteStringsCarryATerminator)
{
    std::vector<unsigned char> buffer(4, 0xEE);
    std::size_t position = 0;
    EXPECT_TRUE(PdWriteToByteStream(std::string("abc"), buffer.data(), buffer.size(), position));
    EXPECT_EQ(buffer, (std::vector<unsigned char>{'a', 'b', 'c', 0}));
    position = 0;
    // With its terminator the text needs five bytes. The four characters are written and the zero
    // byte is not.
    EXPECT_FALSE(PdWriteToByteStream(std::string("abcd"), buffer.data(), buffer.size(), position));
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(buffer, (std::vector<unsigned char>{'a', 'b', 'c', 'd'}));

    // A zero over the d turns the buffer into a terminated "abc".
    buffer.back() = 0;
    position = 0;
    EXPECT_EQ(PdReadFromByteStream(buffer.data(), buffer.size(), position, std::string("x")), "abc");
    EXPECT_EQ(position, 4u);
    // No zero byte ends this text, so the read gives the default instead of the two characters.
    const unsigned char open[] = {'a', 'b'};
    position = 0;
    EXPECT_EQ(PdReadFromByteStream(open, sizeof open, position, std::string("x")), "x");
}
