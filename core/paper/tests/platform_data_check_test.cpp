#include "core/paper/platform_data_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<unsigned char> ImageOf(const PdPlatformData& data)
{
    return std::vector<unsigned char>(data.GetImage(), data.GetImage() + sizeof(PdPlatformData));
}

PdPlatformData HeldPageSetup()
{
    PdPlatformData held;
    held.m_pageSizeName.SetVal("held");
    held.m_orientation.SetVal(1);
    return held;
}

}  // namespace

TEST(PlatformDataCheck, AWholePageSetupWithinItsRangesIsTakenByteForByte)
{
    PdPlatformData sent;
    sent.m_pageSize.SetVal(26);
    sent.m_customPageSizeWidth.SetVal(2100);
    sent.m_orientation.SetVal(PdPlatformData::sc_keepOrientation);
    sent.m_inputSlot.SetVal(PdPlatformData::sc_keepInputSlot);
    sent.m_numCopies.SetVal(65535);  // bounded by the cascade that merges it, not here
    sent.m_pageSizeName.SetVal("Custom");
    const_cast<unsigned char*>(sent.GetImage())[20] = 'x';  // behind the name's terminator
    PdPlatformData held = HeldPageSetup();
    EXPECT_TRUE(PdTakePlatformDataImage(sent.GetImage(), sizeof sent, held));
    EXPECT_EQ(ImageOf(held), ImageOf(sent));
}

TEST(PlatformDataCheck, AnImageOutOfItsRangesOrCutIsRefusedAndLeavesThePageSetup)
{
    const auto spoilt = [](void (*spoil)(PdPlatformData&)) {
        PdPlatformData data;
        spoil(data);
        return ImageOf(data);
    };
    const struct {
        const char* name;
        std::vector<unsigned char> image;
    } cases[] = {
        {"page size beyond the custom one", spoilt([](PdPlatformData& d) { d.m_pageSize.SetVal(27); })},
        {"orientation", spoilt([](PdPlatformData& d) { d.m_orientation.SetVal(3); })},
        {"input slot", spoilt([](PdPlatformData& d) { d.m_inputSlot.SetVal(12); })},
        {"unterminated name", spoilt([](PdPlatformData& d) {
             std::memset(const_cast<unsigned char*>(d.GetImage()), 'A', sizeof(DtPageSizeName));
         })},
        {"cut", std::vector<unsigned char>(sizeof(PdPlatformData) - 1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdPlatformData held = HeldPageSetup();
        const std::vector<unsigned char> before = ImageOf(held);
        EXPECT_FALSE(PdTakePlatformDataImage(c.image.data(), c.image.size(), held));
        EXPECT_EQ(ImageOf(held), before);
    }
    PdPlatformData held = HeldPageSetup();
    EXPECT_FALSE(PdTakePlatformDataImage(nullptr, sizeof held, held));
}
