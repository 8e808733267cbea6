#include "util/memory/buffers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
struct Record {
    unsigned int a;
    unsigned short b;
};
}  // namespace

TEST(ByteBuffer, ZeroFillsAndCountsBytes)
{
    TlByteBuffer<unsigned int> buffer(12, TlBuffer::InitMode_ZeroFill);
    EXPECT_EQ(buffer.GetByteCount(), 12u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(buffer[i], 0u);
    buffer[2ul] = 7;
    EXPECT_EQ(buffer.data()[2], 7u);
}

TEST(ByteBuffer, SecondAllocateStartsZeroedWithoutTheOldContents)
{
    TlByteBuffer<unsigned char> buffer(8, TlBuffer::InitMode_ZeroFill);
    std::memset(buffer.data(), 0xAB, 8);
    unsigned char* fresh = buffer.Allocate(16, TlBuffer::InitMode_ZeroFill);
    EXPECT_EQ(fresh, buffer.data());
    EXPECT_EQ(buffer.GetByteCount(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(buffer[i], 0) << i;
}

TEST(ByteBuffer, ZeroAndUnevenCountsAreValid)
{
    TlByteBuffer<char> empty(0, TlBuffer::InitMode_ZeroFill);
    EXPECT_EQ(empty.GetByteCount(), 0u);
    TlByteBuffer<Record> uneven(sizeof(Record) + 3, TlBuffer::InitMode_ZeroFill);
    EXPECT_EQ(uneven.GetByteCount(), sizeof(Record) + 3);
    uneven[0].a = 1;
    static_cast<unsigned char*>(uneven)[sizeof(Record) + 2] = 9;  // the last byte is ours
}

TEST(AutoArray, CountsElementsAndZeroFills)
{
    TlAutoArray<unsigned short> array(5);
    EXPECT_EQ(array.GetCount(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(array[i], 0);
    array[4] = 3;
    array.Allocate(2, TlBuffer::InitMode_ZeroFill);
    EXPECT_EQ(array.GetCount(), 2u);
    EXPECT_EQ(array[0], 0);
    EXPECT_EQ(array[1], 0);
    TlAutoArray<char> none(0, TlBuffer::InitMode_ZeroFill);
    EXPECT_EQ(none.GetCount(), 0u);
}
