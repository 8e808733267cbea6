#include "filter/tab_font_code.h"

#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char* font;
    bool bold;
    bool italic;
    const char* face;
    bool syntheticBold;
    bool syntheticItalic;
};

const FaceCase sc_faceCases[] = {
    {"ArialMT", true, true, "Arial-BoldItalicMT", false, false},
    {"ArialMT", true, false, "Arial-BoldMT", false, false},
    {"ArialMT", false, true, "Arial-ItalicMT", false, false},
    {"ArialMT", false, false, "ArialMT", false, false},
    {"AlbertusMT", true, false, "AlbertusMT", true, false},  // no bold face
    {"AlbertusMT", true, true, "AlbertusMT", true, true},  // no bold-italic face
    {"Clarendon", false, true, "Clarendon", false, true},
    {"NoSuchFont", true, false, "", true, false},
    {"NoSuchFont", false, false, "", false, false},
};

}  // namespace

TEST(TabFontCode, SelectsTheStyledFaceOrMakesTheStyleUp)
{
    for (const FaceCase& c : sc_faceCases) {
        const PdTabFontFace face = SelectTabFontFace(GetTabSettingsFont(c.font), c.bold, c.italic);
        EXPECT_EQ(face.faceName, c.face) << c.font << c.bold << c.italic;
        EXPECT_EQ(face.syntheticBold, c.syntheticBold) << c.font << c.bold << c.italic;
        EXPECT_EQ(face.syntheticItalic, c.syntheticItalic) << c.font << c.bold << c.italic;
    }
}

TEST(TabFontCode, CopiesTheFaceAndAddsTheUtf8CompositesUnderATest)
{
    const std::string copy =
        " findfont dup length dict begin { 1 index /FID ne {def}{pop pop} ifelse } forall currentdict end definefont pop";
    const std::string expected =
        "/T1PLF_7 /Ryumin-Light" + copy + "\r\n" +
        "/T1PLF_7/CIDFont 2 copy resourcestatus\r\n"
        "    {pop pop findresource /CIDSystemInfo get /Ordering get (Japan1) eq}\r\n"
        "    {pop pop false}\r\n"
        "  ifelse\r\n"
        "    {\r\n"
        "        /T1PLF_7-UniJIS-UTF8-H /Ryumin-Light-UniJIS-UTF8-H" + copy + "\r\n" +
        "        /T1PLF_7-UniJIS-UTF8-V /Ryumin-Light-UniJIS-UTF8-V" + copy + "\r\n" +
        "    }\r\n"
        "  if\r\n";
    EXPECT_EQ(PdGetFontCode("Ryumin-Light", "T1PLF_7"), expected);
}

TEST(TabFontCode, AnEmptyFaceLeavesTheSlashAlone)
{
    EXPECT_EQ(PdGetFontCode("", "T2PLF_1").rfind("/T2PLF_1 / findfont ", 0), 0u);
}
