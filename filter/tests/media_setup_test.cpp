#include "filter/media_setup.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "tests/support/process_pins.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MediaSetupTest : public ::testing::Test {
protected:
    // The main run of the program pins a metric locale.
    void SetUp() override { ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset"; }
};

TEST_F(MediaSetupTest, NamedAndCustomSizes)
{
    struct Case {
        const char* media;
        bool applied;
        unsigned int pageSize;
        unsigned int width;  // 1/10000 mm
        unsigned int height;
    };
    const Case cases[] = {
        {"Custom.210x297mm", true, 26, 2100000, 2970000},
        {"Custom.612x792", true, 26, 2159000, 2794000},
        {"Custom.8.5x11in", true, 26, 2159000, 2794000},
        {"Custom.21x29.7cm", true, 26, 2100000, 2970000},
        {"custom.210x297mm", true, 26, 2100000, 2970000},  // the expression ignores case
        {"Custom.210x297MM", false, 0, 0, 0},              // the unit does not
        {"Custom.-10x297mm", false, 0, 0, 0},
        {"Custom.210x", false, 0, 0, 0},
        {"Custom.200x39999999999999999999999999999999999999999999999999999999999999999900mm", false, 0, 0, 0},
        {"Custom.0x0", false, 0, 0, 0},                    // a side of no length is no paper
        {"Custom.-00x300mm", false, 0, 0, 0},
        {"Custom.0.0001x300mm", false, 0, 0, 0},           // rounds to no length
        {"Custom.100x60000mm", true, 26, 1000000, 600000000},  // the longest side the record holds
        {"Custom.100x60000.1mm", false, 0, 0, 0},
        {"Custom.200x399999", false, 0, 0, 0},                 // 141 m
        {"Custom.0x300mm,Custom.100x150mm", true, 26, 1000000, 1500000},
        {"Letter", true, 19, 0, 0},
        {"Letter,Custom.210x297mm", true, 19, 0, 0},
        {"Bogus,,Custom.100x150mm", true, 26, 1000000, 1500000},
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PdPlatformData platform = PdMakeFilterPlatformData(PdGetCoreDefaults(), 2);
        const PdPlatformData before = platform;
        ASSERT_EQ(PdApplyMediaText(c.media, platform), c.applied) << c.media;
        if (!c.applied) {
            EXPECT_EQ(std::memcmp(before.GetImage(), platform.GetImage(), sizeof(platform)), 0) << c.media;
            continue;
        }
        EXPECT_EQ(platform.m_pageSize.Val(), c.pageSize) << c.media;
        if (c.pageSize == 26) {
            EXPECT_EQ(platform.m_customPageSizeWidth.Val(), c.width) << c.media;
            EXPECT_EQ(platform.m_customPageSizeHeight.Val(), c.height) << c.media;
        } else {
            EXPECT_STREQ(platform.m_pageSizeName.Val(), "Letter") << c.media;
        }
    }
}

TEST_F(MediaSetupTest, PlatformSetupFromTheRecord)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCustomPageSizeWidth>().SetVal(1234);
    record.Member<DtNumCopies>().SetVal(7);
    PdPlatformData platform = PdMakeFilterPlatformData(record, 1);
    EXPECT_EQ(platform.m_customPageSizeWidth.Val(), 0u);  // only a custom page size carries its size
    EXPECT_EQ(platform.m_orientation.Val(), 1);
    EXPECT_EQ(platform.m_numCopies.Val(), 7);
    record.Member<DtPageSize>().SetVal(26);
    platform = PdMakeFilterPlatformData(record, 2);
    EXPECT_EQ(platform.m_customPageSizeWidth.Val(), 1234u);
    EXPECT_EQ(platform.m_orientation.Val(), 2);
}

}  // namespace
