/*
 * Checks the tab font table through its two accessors, the whole list with its count and the
 * lookup by PostScript name. The list test pins the size, the order and the flags that set the
 * Japanese rows apart; the lookup test pins which strings count as a key.
 */
#include "core/tabs/tab_fonts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

TEST(TabFonts, ListHasEveryRowOnceWithTheJapaneseFontsFirst)
{
    unsigned int count = 0;
    const TabSettingsFont* fonts = GetTabSettingsFontList(count);
    // Stops the test on a wrong count, because the checks below index up to row 61.
    ASSERT_EQ(count, 62u);
    std::set<std::string> names;
    for (unsigned int i = 0; i < count; ++i) {
        const bool japanese = i < 2;
        EXPECT_EQ(fonts[i].fontKind, japanese ? 2 : 0) << i;
        EXPECT_EQ(fonts[i].singleByte, japanese ? 0 : 1) << i;
        // The set holds std::string, so a repeated name is caught by its text and not by its
        // address.
        EXPECT_TRUE(names.insert(fonts[i].postScriptName).second) << fonts[i].postScriptName;
    }
    EXPECT_STREQ(fonts[0].postScriptName, "Ryumin-Light");
    EXPECT_STREQ(fonts[61].postScriptName, "ZapfDingbats");
}

TEST(TabFonts, LookupByPostScriptName)
{
    const TabSettingsFont* arial = GetTabSettingsFont("ArialMT");
    ASSERT_NE(arial, nullptr);
    EXPECT_STREQ(arial->displayName, "Arial");
    EXPECT_STREQ(arial->boldItalicName, "Arial-BoldItalicMT");
    const TabSettingsFont* univers = GetTabSettingsFont("Univers-CondensedBold");
    ASSERT_NE(univers, nullptr);
    EXPECT_STREQ(univers->displayName, "Univers 47 CondensedLight");
    EXPECT_STREQ(GetTabSettingsFont("GothicBBB-Medium")->displayName, "M \xE4\xB8\xAD\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF BBB");

    EXPECT_EQ(GetTabSettingsFont(nullptr), nullptr);
    EXPECT_EQ(GetTabSettingsFont(""), nullptr);
    EXPECT_EQ(GetTabSettingsFont("arialmt"), nullptr);  // byte comparison
    EXPECT_EQ(GetTabSettingsFont("Arial"), nullptr);  // display names are not keys
}
