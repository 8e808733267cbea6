// Value names of earlier versions and their identifier form.

#include "core/settings_text/enum_name_mapping.h"

#include <gtest/gtest.h>

TEST(SettingsTextEnumNameMapping, RenamesAndIdentifierForm)
{
    const struct {
        const char* feature;
        const char* value;
        bool toLower;
        const char* expected;
    } cases[] = {
        {"Stitch", "False", false, "None"},
        {"Stitch", "True", false, "2Positions"},
        {"stitch", "fALSE", false, "None"},  // both compared without regard to case
        {"STITCH", "true", true, "2positions"},
        {"Stitch", "False", true, "none"},
        {"Stitch", "Falsey", false, "Falsey"},
        {"Stitch", "", false, ""},
        {"Stitch ", "False", false, "False"},  // blanks count
        {"Staple", "False", false, "False"},   // the rows are the stitch's only
        {"Duplex", "True", false, "True"},
        {"Staple", "2Staples-Wide (x)", true, "2stapleswidex"},
        {"", "A_b.C9", true, "a_bc9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MapEnumFeatures(c.feature, c.value, c.toLower), c.expected) << c.feature << "/" << c.value;
}

TEST(SettingsTextEnumNameMapping, ZeroByteInsideANameDoesNotMatchItsFront)
{
    EXPECT_EQ(MapEnumFeatures("Stitch", std::string("False\0x", 7), false), std::string("False\0x", 7));
    EXPECT_EQ(MapEnumFeatures(std::string("Stitch\0", 7), "False", false), "False");
}
