#include "core/paper/paper_profile_data.h"

#include "core/definitions/page_size_table.h"
#include "tests/support/paper_profiles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

PdPaperProfileData::FavoriteSpecialData Group(std::uint16_t number, const char* name)
{
    PdPaperProfileData::FavoriteSpecialData group;
    group.number = number;
    std::strcpy(group.name, name);
    return group;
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
    profiles.push_back(PaperProfile(4, sc_noPageSize, 1, 1));
    profiles.push_back(PaperProfile(9, PdPageSize_A4, 0, 0));
    profiles.push_back(PaperProfile(9, PdPageSize_A3, 0, 0));
    ASSERT_NE(profiles.find(9), nullptr);
    EXPECT_EQ(profiles.find(9)->pageSize, PdPageSize_A4);  // the first with that number
    EXPECT_EQ(profiles.find(5), nullptr);
}

TEST(PaperProfileData, OnlyTheFirstGroupMakesAFavouriteOrSpecialPaper)
{
    using Groups = std::vector<PdPaperProfileData::FavoriteSpecialData>;
    struct Case {
        Groups groups;
        bool member;
        const char* text;
    };
    const Case cases[] = {
        {{}, false, ""},
        {{Group(0, "Group A"), Group(2, "Group B")}, false, ""},
        {{Group(1, ""), Group(2, "Group B")}, false, ""},
        {{Group(1, "Group A")}, true, "Group A"},
        {{Group(1, "Group A"), Group(0, ""), Group(3, "Group B")}, true, "Group A, Group B"},
        {{Group(1, "Group A"), Group(2, "Group B"), Group(0, "Group C")}, true, "Group A, Group B, Group C"},
    };
    for (const Case& c : cases) {
        PdPaperProfileData favourite;
        favourite.favorites = c.groups;
        EXPECT_EQ(favourite.IsFavorite(), c.member) << c.text;
        EXPECT_EQ(favourite.GetConcatenatedFavoriteString(), c.text);
        EXPECT_FALSE(favourite.IsSpecial());
        EXPECT_EQ(favourite.GetConcatenatedSpecialString(), "");

        PdPaperProfileData special;
        special.specials = c.groups;
        EXPECT_EQ(special.IsSpecial(), c.member) << c.text;
        EXPECT_EQ(special.GetConcatenatedSpecialString(), c.text);
        EXPECT_FALSE(special.IsFavorite());
    }
}

TEST(PaperProfileData, AProfileWithoutPageSizeIsANamedCustomSizeWithoutLengths)
{
    EXPECT_TRUE(PaperProfile(5, sc_noPageSize, 0, 0).IsPaperProfileWithoutPageSize());
    EXPECT_FALSE(PaperProfile(0, sc_noPageSize, 0, 0).IsPaperProfileWithoutPageSize());
    EXPECT_FALSE(PaperProfile(5, sc_noPageSize, 210000, 0).IsPaperProfileWithoutPageSize());
    EXPECT_FALSE(PaperProfile(5, sc_noPageSize, 0, 297000).IsPaperProfileWithoutPageSize());
    EXPECT_FALSE(PaperProfile(5, PdPageSize_A4, 0, 0).IsPaperProfileWithoutPageSize());
}

TEST(PaperProfileData, FindByNameIsExactAndFindByNumberChanges)
{
    PdPaperProfiles_t profiles;
    profiles.push_back(PaperProfile(4, sc_noPageSize, 1, 1));
    std::strcpy(profiles.back().name, "Coated");
    profiles.push_back(PaperProfile(9, PdPageSize_A4, 0, 0));
    std::strcpy(profiles.back().name, "Coated");
    const PdPaperProfiles_t& constant = profiles;
    ASSERT_NE(constant.find("Coated"), nullptr);
    EXPECT_EQ(constant.find("Coated")->number, 4);
    EXPECT_EQ(constant.find("coated"), nullptr);
    EXPECT_EQ(constant.find("Coate"), nullptr);
    EXPECT_EQ(constant.find("Coated "), nullptr);
    EXPECT_EQ(constant.find(static_cast<const char*>(nullptr)), nullptr);

    PdPaperProfileData* const changed = profiles.find(static_cast<std::uint16_t>(9));
    ASSERT_NE(changed, nullptr);
    changed->hidden = true;
    EXPECT_TRUE(constant.find(static_cast<std::uint16_t>(9))->hidden);
}
