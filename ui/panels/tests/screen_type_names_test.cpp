/*
 * Checks the table that pairs installed screen codes with text ids, and the lookup that turns a
 * screen type plus the installed options into one of those ids. The first test pins the table row
 * by row; the other two build an options object, ask the lookup for an id and compare either its
 * English text or sc_noTextId. Each test makes its own options, so the order of the tests does not
 * matter.
 */
#include "ui/panels/screen_type_names.h"

#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/text_table/text_table.h"

namespace {

// The language is fixed to US English, so the expected names do not depend on a current language
// setting.
std::wstring English(PdTextId_t id)
{
    return PdTextTable::LocalizeFeature(PdLanguage_USEnglish, static_cast<unsigned long>(id));
}

// The text and graphics codes come first, then the image ones. All five share one type, so swapped
// arguments would still compile.
PdInstallableOptions Installed(unsigned char tgDot1, unsigned char tgDot2, unsigned char imageDot1,
                               unsigned char imageDot2, unsigned char imageError)
{
    PdInstallableOptions options;
    options.Member<DtScreenTypeNameTextGraphicsDot1>().SetVal(tgDot1);
    options.Member<DtScreenTypeNameTextGraphicsDot2>().SetVal(tgDot2);
    options.Member<DtScreenTypeNameImageDot1>().SetVal(imageDot1);
    options.Member<DtScreenTypeNameImageDot2>().SetVal(imageDot2);
    options.Member<DtScreenTypeNameImageError>().SetVal(imageError);
    return options;
}

}  // namespace

// Nine dot and line screens, then three stochastic ones, named by consecutive texts.
TEST(ScreenTypeNames, TheTableNamesEachInstalledScreenOnce)
{
    // Fatal on a mismatch, because the loop indexes the twelve names by the table's own count and
    // a longer table would read past them.
    ASSERT_EQ(sc_screenTypeNameAdditionCount, 12u);
    const wchar_t* const names[] = {L"Dot270",  L"Dot210",  L"Dot190",  L"Dot175", L"Dot150", L"Dot130",
                                    L"Line200", L"Line180", L"Line150", L"FM1",    L"FM2",    L"FM3"};
    for (std::size_t row = 0; row < sc_screenTypeNameAdditionCount; ++row) {
        const PdScreenTypeNameAddition& addition = sc_screenTypeNameAdditions[row];
        EXPECT_EQ(addition.textId, 1676 + row);
        EXPECT_EQ(English(addition.textId), names[row]) << row;
        const bool dot = row < 9;
        for (std::uint32_t code : {addition.textGraphicsDot1, addition.textGraphicsDot2, addition.imageDot1,
                                   addition.imageDot2})
            EXPECT_EQ(code, dot ? row + 1 : 10u) << row;
        // Rows 9 to 11 give error codes 1 to 3; the dot and line rows all hold 4, which must not
        // match as a code.
        EXPECT_EQ(addition.imageError, dot ? 4u : row - 8) << row;
    }
}

// The five codes differ from one another, so a lookup that reads a neighbouring option yields
// another result.
TEST(ScreenTypeNames, EachScreenTypeReadsItsOwnInstalledOption)
{
    // Image: Dot190, none, FM2; text and graphics: Line150, Dot270.
    const PdInstallableOptions options = Installed(9, 1, 3, 0, 2);
    EXPECT_EQ(English(PdLocalizeScreenTypeName(PdScreenTypeImage_Dot1, options)), L"Dot190");
    EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeImage_Dot2, options), sc_noTextId) << "\"None\" names nothing";
    EXPECT_EQ(English(PdLocalizeScreenTypeName(PdScreenTypeImage_Error, options)), L"FM2");
    EXPECT_EQ(English(PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_Dot1, options)), L"Line150");
    EXPECT_EQ(English(PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_Dot2, options)), L"Dot270");
    EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_SameAsImage, options), sc_noTextId);
    // A type past the image choices reads the first screen's option.
    EXPECT_EQ(English(PdLocalizeScreenTypeName(static_cast<PdScreenTypeImage_e>(7), options)), L"Dot190");
}

// Codes no row holds leave the items plain: "None", the dot columns' marker 10 and anything past
// it, and an error code past "FM3".
TEST(ScreenTypeNames, ACodeNoRowHoldsNamesNothing)
{
    // Rows 9 to 11 do hold 10 in their dot columns, so a bare equality search would wrongly find
    // "FM1" for it.
    for (unsigned char code : {0, 10, 11, 200, 255}) {
        const PdInstallableOptions options = Installed(code, code, code, code, code);
        EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeImage_Dot1, options), sc_noTextId) << int{code};
        EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeImage_Dot2, options), sc_noTextId) << int{code};
        EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_Dot1, options), sc_noTextId) << int{code};
        EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_Dot2, options), sc_noTextId) << int{code};
    }
    // 4 is what the dot rows carry in the error column, and 9 is valid only as a dot code.
    for (unsigned char code : {0, 4, 9, 255})
        EXPECT_EQ(PdLocalizeScreenTypeName(PdScreenTypeImage_Error, Installed(0, 0, 0, 0, code)), sc_noTextId)
            << int{code};
}
