/*
 * Pins the start values of the tray and target records and the limit on trimming modes. Each tray
 * value is a pair of a flag for whether it was reported and the value itself, so a default has to
 * show false along with its not-set number.
 */
#include "core/paper/device_data_lists.h"

#include <gtest/gtest.h>

TEST(DeviceDataLists, EveryTrayStartsWithNothingReportedAndTheNotSetValues)
{
    const PdAdditionalTrayData data;
    for (const PdAdditionalTrayData::TrayData& tray : data.trays) {
        EXPECT_EQ(tray.paperProfileIndex, std::make_pair(false, std::uint16_t{0}));
        EXPECT_EQ(tray.targetPaperSize, std::make_pair(false, 0u));
        EXPECT_EQ(tray.sideLength1, std::make_pair(false, 0u));
        EXPECT_EQ(tray.sideLength2, std::make_pair(false, 0u));
        EXPECT_EQ(tray.feedDirection, std::make_pair(false, 3u));
        EXPECT_EQ(tray.mediaType, std::make_pair(false, 8u));
        EXPECT_EQ(tray.mediaWeight, std::make_pair(false, 14u));
        EXPECT_EQ(tray.mediaColor, std::make_pair(false, 14u));
        EXPECT_EQ(tray.customMediaColorName, std::make_pair(false, std::string()));
        EXPECT_EQ(tray.mediaPrepunched, std::make_pair(false, 2u));
        EXPECT_EQ(tray.weightUnit, std::make_pair(false, 11u));
    }
    // Fixes the number of trays, which the loop above would not notice if it changed.
    EXPECT_EQ(sizeof data.trays / sizeof data.trays[0], 12u);

    const PdTargetSettings settings;
    EXPECT_EQ(settings.number, 0);
    EXPECT_STREQ(settings.name, "");
}

// Modes 0 to 4 pass through and everything above becomes 5, so 6 and 5 can no longer be told
// apart. The largest 32-bit value would be -1 as a signed number and slip under an upper limit,
// hence the last case.
TEST(DeviceDataLists, TrimmingModesBeyondFourAreHeldAsFive)
{
    EXPECT_EQ(PdTrimmingProfile::ModeOf(0), 0);
    EXPECT_EQ(PdTrimmingProfile::ModeOf(4), 4);
    EXPECT_EQ(PdTrimmingProfile::ModeOf(5), 5);
    EXPECT_EQ(PdTrimmingProfile::ModeOf(6), 5);
    EXPECT_EQ(PdTrimmingProfile::ModeOf(0xFFFFFFFFu), 5);
}
