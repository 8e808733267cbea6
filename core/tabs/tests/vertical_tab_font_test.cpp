/*
 * Checks that vertical printing and Unicode text are granted to the same two fonts, and that the
 * suggested vertical font is itself one of them.
 */
#include "core/tabs/vertical_tab_font.h"

#include <string>

#include "core/defaults/core_defaults.h"

#include <gtest/gtest.h>

TEST(VerticalTabFont, OnlyTheFirstTwoTableFontsPrintVerticallyAndTakeUnicode)
{
    // The names in other case or with a trailing space show that only an exact match counts.
    const struct {
        const char* name;
        bool vertical;
    } cases[] = {{"Ryumin-Light", true},  {"GothicBBB-Medium", true}, {"ArialMT", false},
                 {"ryumin-light", false}, {"Ryumin-Light ", false},   {"", false},
                 {nullptr, false}};
    for (const auto& c : cases) {
        // A null name must not reach the stream, so it is replaced by a word.
        EXPECT_EQ(CanHandleVerticalOrientation(c.name), c.vertical) << (c.name ? c.name : "null");
        EXPECT_EQ(CanHandleUTF8(c.name), c.vertical) << (c.name ? c.name : "null");
    }
    const std::string font = GetValidVerticalFont();
    EXPECT_TRUE(CanHandleVerticalOrientation(font.c_str())) << font;
    // The detected language's default tab font when it prints vertically, else the first such font.
    const std::string languageDefault = PdGetDefaultTabFont(static_cast<PdLanguage_e>(9));
    EXPECT_EQ(font, CanHandleVerticalOrientation(languageDefault.c_str()) ? languageDefault : "Ryumin-Light");
}
