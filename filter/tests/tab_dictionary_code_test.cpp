#include "filter/tab_dictionary_code.h"

#include <gtest/gtest.h>

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/record/feature_traits.h"
#include "filter/tests/filter_test_records.h"

namespace {

// The value list of one dictionary entry, between "[ " and " ] def".
std::string Entry(const std::string& code, const std::string& name)
{
    const std::string begin = "/" + name + " [ ";
    const std::string::size_type at = code.find(begin);
    if (at == std::string::npos)
        return "<missing>";
    const std::string::size_type end = code.find("] def\r\n", at);
    return code.substr(at + begin.size(), end - at - begin.size());
}

PdCoreData TwoTabs()
{
    return PdTestRecordWith({PdTestTab(3, 1, 1, "A"), PdTestTab(9, 2, 4, "B")});
}

}  // namespace

TEST(TabDictionaryCode, NoDictionaryWithoutTabsOrWithTabImageShift)
{
    EXPECT_EQ(PdGetTabCode(PdTestRecordWith({}), PdSetupCodeMode_Filter, 1), "");
    EXPECT_EQ(PdGetTabCode(PdTestRecordWith({PdTestEntry(PdPPSPrintType_PrintSingleSided, 2, 4)}),
                           PdSetupCodeMode_Filter, 1),
              "");
    PdCoreData shifted = TwoTabs();
    shifted.Member<DtTabImageShift>().SetVal(PdTabImageShift_True);
    EXPECT_EQ(PdGetTabCode(shifted, PdSetupCodeMode_Filter, 1), "");
}

TEST(TabDictionaryCode, EntriesInOrderWithThePerTabLists)
{
    const std::string code = PdGetTabCode(TwoTabs(), PdSetupCodeMode_Filter, 1);
    ASSERT_EQ(code.rfind("userdict /TalmoTABdict known not { userdict /TalmoTABdict 100 dict put } if "
                         "TalmoTABdict begin\r\n",
                         0),
              0u);
    const char* const order[] = {"TABsets_pagesize", "TABsets_width",      "TABsets_tabs",     "TABsets_topspace",
                                 "TABsets_bottomspace", "TABsets_height",  "TABsets_orient",   "TABsets_direct",
                                 "TABsets_pos",      "TABsets_textpos",    "TABsets_fontsize", "TABsets_fontbold",
                                 "TABsets_fontitalic", "TABsets_fontname", "TABsets_linespace", "TABpagenumbers",
                                 "TABinsertflags",   "TABposnumbers",      "TABsets",          "TABcolors",
                                 "TABtexts"};
    std::string::size_type last = 0;
    for (const char* name : order) {
        const std::string::size_type at = code.find(std::string("/") + name + " [");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
    EXPECT_NE(code.find("end\r\n", last), std::string::npos);

    EXPECT_EQ(Entry(code, "TABpagenumbers"), "3 9 ");
    EXPECT_EQ(Entry(code, "TABsets"), "0 1 ");
    EXPECT_EQ(Entry(code, "TABposnumbers"), "0 3 ");
    EXPECT_EQ(Entry(code, "TABinsertflags"), "0 0 ");
    EXPECT_EQ(Entry(code, "TABcolors"), "<000000><000000> ");
    EXPECT_EQ(Entry(code, "TABtexts"), "[<41>] [<42>] ");
    EXPECT_EQ(Entry(code, "TABsets_tabs"), "5 5 ");
    // A4 tab paper is half an inch wider than A4.
    EXPECT_EQ(Entry(code, "TABsets_pagesize"), "/OVA4Tab1 /OVA4Tab1 ");
    EXPECT_EQ(Entry(code, "TABsets_width"), "36.0000 36.0000 ");
    EXPECT_EQ(Entry(code, "TABsets_orient"), "-90 -90 ");
    EXPECT_EQ(Entry(code, "TABsets_direct"), "(LR) (LR) ");
    EXPECT_EQ(Entry(code, "TABsets_pos"), "(Center) (Center) ");
    // 12 pt at the default line spacing 1.2; 34 mm above the first tab.
    EXPECT_EQ(Entry(code, "TABsets_fontsize"), "12.0000 12.0000 ");
    EXPECT_EQ(Entry(code, "TABsets_linespace"), "14.4000 14.4000 ");
    EXPECT_EQ(Entry(code, "TABsets_topspace"), "96.3780 96.3780 ");
}

TEST(TabDictionaryCode, BothFontNamesShareOneNumberAndEqualFacesAreDefinedOnce)
{
    const std::string code = PdGetTabCode(TwoTabs(), PdSetupCodeMode_Filter, 42);
    const std::string names = Entry(code, "TABsets_fontname");
    ASSERT_EQ(names.rfind("/T1PLF_", 0), 0u);
    const std::string number = names.substr(7, names.find(' ') - 7);
    EXPECT_EQ(names, "/T1PLF_" + number + " /T2PLF_" + number + " ");
    EXPECT_NE(code.find("/T1PLF_" + number + " /ArialMT findfont"), std::string::npos);
    EXPECT_EQ(code.find("/T2PLF_" + number + " /"), std::string::npos);
    EXPECT_EQ(PdGetTabCode(TwoTabs(), PdSetupCodeMode_Filter, 42), code);

    PdCoreData bold = TwoTabs();
    bold.Member<DtTab2FontBold>().SetVal(PdTab2FontBold_True);
    const std::string both = PdGetTabCode(bold, PdSetupCodeMode_Filter, 42);
    EXPECT_NE(both.find("/T2PLF_" + number + " /Arial-BoldMT findfont"), std::string::npos);
    EXPECT_EQ(Entry(both, "TABsets_fontbold"), "false false ");
}

TEST(TabDictionaryCode, TextLinesBecomeHexStrings)
{
    EXPECT_EQ(PdGetTabTextArray("ab\r\ncd", true), "[<6162> <6364>]");
    EXPECT_EQ(PdGetTabTextArray("ab\n", true), "[<6162> <>]");
    EXPECT_EQ(PdGetTabTextArray("a\rb\n\rc", true), "[<61> <62> <63>]");
    EXPECT_EQ(PdGetTabTextArray("", true), "[<>]");
    // Single-byte fonts get ISO 8859-1; the Japanese fonts keep UTF-8.
    EXPECT_EQ(PdGetTabTextArray("\xC3\xA9", true), "[<E9>]");
    EXPECT_EQ(PdGetTabTextArray("\xC3\xA9", false), "[<C3A9>]");
    EXPECT_EQ(PdGetTabTextArray("\xE4\xB8\xAD", true), "[<E4B8AD>]");
}

TEST(TabDictionaryCode, SeedsGiveTheFontNumberAndTheFontKindTheTextEncoding)
{
    const PdCoreData record = PdTestRecordWith({PdTestTab(3, 1, 1, "\xC3\xA9"), PdTestTab(9, 2, 4, "\xC3\xA9")});
    EXPECT_NE(Entry(PdGetTabCode(record, PdSetupCodeMode_Filter, 1), "TABsets_fontname"),
              Entry(PdGetTabCode(record, PdSetupCodeMode_Filter, 2), "TABsets_fontname"));

    PdCoreData japanese = record;
    japanese.Member<DtTab2FontName>().SetVal("Ryumin-Light");
    const std::string code = PdGetTabCode(japanese, PdSetupCodeMode_Filter, 1);
    EXPECT_EQ(Entry(code, "TABtexts"), "[<E9>] [<C3A9>] ");
    EXPECT_NE(code.find("-UniJIS-UTF8-H /Ryumin-Light-UniJIS-UTF8-H"), std::string::npos);
}

TEST(TabDictionaryCode, SetChoicesAndSignedTextPosition)
{
    PdCoreData record = TwoTabs();
    record.Member<DtTab1Orientation>().SetVal(PdTab1Orientation_Flipped);
    record.Member<DtTab2Orientation>().SetVal(PdTab2Orientation_Vertical);
    record.Member<DtTab1Position>().SetVal(PdTab1Position_Top);
    record.Member<DtTab2Position>().SetVal(PdTab2Position_Bottom);
    record.Member<DtTab1TextPosition>().SetVal(-50800);  // -5.08 mm
    record.Member<DtTab1FontItalic>().SetVal(PdTab1FontItalic_True);
    record.Member<DtTab1FontName>().SetVal("Clarendon");  // no italic face
    const std::string code = PdGetTabCode(record, PdSetupCodeMode_Filter, 1);
    EXPECT_EQ(Entry(code, "TABsets_orient"), "90 -90 ");
    EXPECT_EQ(Entry(code, "TABsets_direct"), "(LR) (TB) ");
    EXPECT_EQ(Entry(code, "TABsets_pos"), "(Top) (Bottom) ");
    EXPECT_EQ(Entry(code, "TABsets_textpos"), "-14.4000 0.0000 ");
    EXPECT_EQ(Entry(code, "TABsets_fontitalic"), "true false ");
}
