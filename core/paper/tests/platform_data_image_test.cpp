#include "core/paper/platform_data_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/defaults/locale_defaults.h"

namespace {

std::string Image(const PdPlatformData& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetImage()), sizeof(PdPlatformData));
}

PdPlatformData Landscape()
{
    PdPlatformData data;
    data.m_orientation.SetVal(1);
    data.m_numCopies.SetVal(7);
    data.m_pageSizeName.SetVal("iso-a4");
    return data;
}

// Values the print system gives stay; the others are put back, and a second repair finds nothing.
TEST(PlatformDataImage, EveryMemberIsPutBackInTheRangeThePrintSystemGives)
{
    const unsigned int regionPageSize = static_cast<unsigned int>(PdGetDefaultPageSize());
    struct Values {
        unsigned int pageSize, orientation, inputSlot, copies, width, height;
    };
    struct Case {
        const char* what;
        Values sent;
        Values taken;
    };
    const Case cases[] = {
        {"the highest values given", {26, 2, 11, 9999, 600000000, 600000000}, {26, 2, 11, 9999, 600000000, 600000000}},
        {"the lowest values given", {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}},
        {"one past each", {27, 3, 12, 10000, 600000001, 600000001}, {regionPageSize, 2, 11, 1, 0, 0}},
        {"the largest values stored", {255, 255, 255, 65535, 0xFFFFFFFF, 0xFFFFFFFF}, {regionPageSize, 2, 11, 1, 0, 0}},
        {"no copies", {4, 1, 3, 0, 0, 0}, {4, 1, 3, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        PdPlatformData data = Landscape();
        data.m_pageSize.SetVal(static_cast<unsigned char>(c.sent.pageSize));
        data.m_orientation.SetVal(static_cast<unsigned char>(c.sent.orientation));
        data.m_inputSlot.SetVal(static_cast<unsigned char>(c.sent.inputSlot));
        data.m_numCopies.SetVal(static_cast<unsigned short>(c.sent.copies));
        data.m_customPageSizeWidth.SetVal(c.sent.width);
        data.m_customPageSizeHeight.SetVal(c.sent.height);
        const bool unchanged = std::memcmp(&c.sent, &c.taken, sizeof(Values)) == 0;
        EXPECT_EQ(PdRepairPlatformData(data), unchanged) << c.what;
        EXPECT_EQ(data.m_pageSize.Val(), c.taken.pageSize) << c.what;
        EXPECT_EQ(data.m_orientation.Val(), c.taken.orientation) << c.what;
        EXPECT_EQ(data.m_inputSlot.Val(), c.taken.inputSlot) << c.what;
        EXPECT_EQ(data.m_numCopies.Val(), c.taken.copies) << c.what;
        EXPECT_EQ(data.m_customPageSizeWidth.Val(), c.taken.width) << c.what;
        EXPECT_EQ(data.m_customPageSizeHeight.Val(), c.taken.height) << c.what;
        EXPECT_STREQ(data.m_pageSizeName.Val(), "iso-a4") << c.what;
        EXPECT_TRUE(PdRepairPlatformData(data)) << c.what;
    }

    // A paper name that fills its member without a terminator would be read past its end.
    PdPlatformData data = Landscape();
    std::memset(static_cast<void*>(&data.m_pageSizeName), 'x', sizeof(data.m_pageSizeName));
    EXPECT_FALSE(PdRepairPlatformData(data));
    EXPECT_STREQ(data.m_pageSizeName.Val(), "");
    EXPECT_EQ(data.m_numCopies.Val(), 7u);
}

TEST(PlatformDataImage, OnlyOneWholeImageIsTakenAndAnythingElseLeavesThePageSetup)
{
    PdPlatformData beyond = Landscape();
    beyond.m_inputSlot.SetVal(40);
    const std::string whole = Image(beyond);
    struct Case {
        const char* what;
        std::string image;
        bool taken;
    };
    const Case cases[] = {
        {"a whole image", whole, true},
        {"one byte short", whole.substr(0, whole.size() - 1), false},
        {"one byte more", whole + '\0', false},
        {"nothing", std::string(), false},
    };
    for (const Case& c : cases) {
        PdPlatformData data;
        data.m_numCopies.SetVal(3);
        const PdPlatformData before = data;
        EXPECT_EQ(PdTakePlatformDataImage(c.image.data(), c.image.size(), data), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(data.m_numCopies.Val(), 7u);
            EXPECT_EQ(data.m_inputSlot.Val(), 11u) << "repaired on the way in";
        } else {
            EXPECT_EQ(std::memcmp(data.GetImage(), before.GetImage(), sizeof(PdPlatformData)), 0) << c.what;
        }
    }
}

}  // namespace
