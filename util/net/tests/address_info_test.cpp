#include "util/net/address_info.h"

#include <gtest/gtest.h>

#include "util/net/socket.h"

TEST(TlAddressInfoTest, NumericHostResolves)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    const TlSharedPointer<TlAddressInfo> info = TlAddressInfo::GetAddrInfo("127.0.0.1", nullptr, &hints);
    ASSERT_TRUE(TlAddressInfo::IsValid(info));
    ASSERT_NE(info->get(), nullptr);
    EXPECT_EQ(info->get()->ai_family, AF_INET);
}

TEST(TlAddressInfoTest, FailedResolutionLeavesAnInvalidObject)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    const TlSharedPointer<TlAddressInfo> info = TlAddressInfo::GetAddrInfo("not an address", nullptr, &hints);
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->IsValid());
    EXPECT_EQ(info->get(), nullptr);
    EXPECT_FALSE(TlAddressInfo::IsValid(info));
    EXPECT_FALSE(TlAddressInfo::IsValid(TlSharedPointer<TlAddressInfo>()));
}

TEST(TlAddressInfoTest, HoldsOneStartCountWhileItExists)
{
    const long before = TlSocket::GetUserCount();
    {
        const TlSharedPointer<TlAddressInfo> info = TlAddressInfo::GetAddrInfo(nullptr, nullptr, nullptr);
        EXPECT_EQ(TlSocket::GetUserCount(), before + 1);
    }
    EXPECT_EQ(TlSocket::GetUserCount(), before);
}

TEST(TlAddressInfoTest, EachAddressOncePerSocketTypeWithoutHints)
{
    const TlSharedPointer<TlAddressInfo> info = TlAddressInfo::GetAddrInfo("::1", nullptr, nullptr);
    ASSERT_TRUE(TlAddressInfo::IsValid(info));
    int entries = 0;
    for (const addrinfo* entry = info->get(); entry != nullptr; entry = entry->ai_next)
        ++entries;
    EXPECT_GE(entries, 2);
}
