#include "core/paper/paper_profile_data.h"

#include "core/definitions/page_size_table.h"

#include <gtest/gtest.h>

namespace {

PdPaperProfileData Profile(std::uint16_t number, PdPageSize_e size, std::uint32_t width, std::uint32_t height,
                           bool hidden = false)
{
    PdPaperProfileData profile;
    profile.number = number;
    profile.pageSize = size;
    profile.width = width;
    profile.height = height;
    profile.hidden = hidden;
    return profile;
}

}  // namespace

TEST(PaperProfileData, DefaultsAndFind)
{
    const PdPaperProfileData profile;
    EXPECT_EQ(profile.number, 0);
    EXPECT_EQ(profile.pageSize, sc_noPageSize);
    EXPECT_EQ(profile.feedDirection, 3u);
    EXPECT_TRUE(profile.hidden);
    EXPECT_EQ(profile.media, PdMediaData());

    PdPaperProfiles_t profiles;
    EXPECT_EQ(profiles.find(1), nullptr);
    profiles.push_back(Profile(4, sc_noPageSize, 1, 1));
    profiles.push_back(Profile(9, PdPageSize_A4, 0, 0));
    profiles.push_back(Profile(9, PdPageSize_A3, 0, 0));
    ASSERT_NE(profiles.find(9), nullptr);
    EXPECT_EQ(profiles.find(9)->pageSize, PdPageSize_A4);  // the first with that number
    EXPECT_EQ(profiles.find(5), nullptr);
}
