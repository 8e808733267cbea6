/*
 * Compares the PostScript generated for the end of the setup, each page's setup and trailer, and
 * the job's trailer with texts put together from a few shared fragments. Records are either the
 * core defaults or hold page-specific entries, which change the paper argument and with it the
 * page code. Much of the checking is about order, because the code must create the dictionary
 * before it uses it.
 */
#include "filter/filter_postscript_code.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/record/feature_traits.h"
#include "filter/tests/filter_test_records.h"

namespace {

// Creates the dictionary only if it is missing, so repeating this on each page keeps what earlier
// code put there.
const std::string sc_creation = "\r\nuserdict /TLOVFeatures known not { userdict /TLOVFeatures 100 dict put } if\r\n";
const std::string sc_tabCall =
    "\r\nuserdict /TalmoTABdict known { userdict /TalmoTABdict get /Talmo_TP1 known { userdict /TalmoTABdict get "
    "/Talmo_TP1 get exec } if } if\r\n";
const std::string sc_undefCallBack = "\r\nuserdict /TLOVPluginEndPageSetupCallBack undef\r\n";

// Call("Talmo_P8", "/A4") gives "TLOVFeatures /Talmo_P8 known { /A4 TLOVFeatures /Talmo_P8 get
// exec } if". The argument stands inside the braces, so nothing is left on the operand stack when
// the procedure is not defined.
std::string Call(const std::string& name, const std::string& argument = "")
{
    return "TLOVFeatures /" + name + " known { " + (argument.empty() ? "" : argument + " ") + "TLOVFeatures /" + name +
           " get exec } if\r\n";
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The extents appear in the page code divided by 100: 210000 by 297000 becomes "[2100 2970]".
PdTestEntry_t CustomPage(unsigned short page)
{
    PdTestEntry_t entry = PdTestEntry(PdPPSPrintType_PrintSingleSided, page, page);
    entry.value.pageSize = 26;
    entry.value.paperSizeCode = "Custom";
    entry.value.width = 210000;
    entry.value.height = 297000;
    return entry;
}

}  // namespace

TEST(FilterPostScriptCode, EndSetupDefinesTheMarkerAndStartsNup)
{
    const std::string code = PdGetEndSetupCode(PdGetCoreDefaults(), PdSetupCodeMode_Filter, 1);
    // The put has no guard of its own, so the creation code has to come first.
    EXPECT_EQ(code, sc_creation + "TLOVFeatures /Talmo_V11 <252554414C4D4F50414745545241494C45522525> put\r\n" +
                        Call("Talmo_NupP0"));
}

TEST(FilterPostScriptCode, EndSetupEndsWithTheTabDictionary)
{
    const std::string code =
        PdGetEndSetupCode(PdTestRecordWith({PdTestTab(2, 1, 1, "x")}), PdSetupCodeMode_Filter, 1);
    EXPECT_LT(code.find(Call("Talmo_NupP0")), code.find("TalmoTABdict begin"));
}

TEST(FilterPostScriptCode, PageWithoutPageSpecificSettings)
{
    const std::string code = PdGetPageSetupCode(PdGetCoreDefaults(), 1, PdSetupCodeMode_Filter);
    // A search from the end that may start only at position 0 is a test for a prefix. It must stop
    // the test on failure: the prefix is longer than the tail cut off below, so the subtraction
    // there cannot wrap.
    ASSERT_EQ(code.rfind(sc_tabCall + sc_creation + Call("Talmo_P4"), 0), 0u);
    EXPECT_EQ(Count(code, "known not"), 1u);
    // The blank after the name keeps Talmo_P8_MAC, which is expected, from matching.
    EXPECT_EQ(code.find("Talmo_P8 "), std::string::npos);
    EXPECT_NE(code.find("/HiResPageSize"), std::string::npos);
    const std::string tail = Call("Talmo_P8_MAC") + sc_undefCallBack;
    EXPECT_EQ(code.substr(code.size() - tail.size()), tail);
}

TEST(FilterPostScriptCode, PagePaperFromTheCoveringEntryElseTheTarget)
{
    // Pages 3 and 4 have entries but no paper of their own, so they get the target paper just as
    // page 1 does, which has no entry.
    const PdCoreData record = PdTestRecordWith({CustomPage(2), PdTestTab(3, 1, 1, "t"),
                                                PdTestEntry(PdPPSPrintType_InsertBlankSheet, 4, 4)});
    EXPECT_EQ(PdGetPagePaperArgument(record, 2, PdSetupCodeMode_Filter), "[2100 2970]");
    EXPECT_EQ(PdGetPagePaperArgument(record, 3, PdSetupCodeMode_Filter), "/None");
    EXPECT_EQ(PdGetPagePaperArgument(record, 4, PdSetupCodeMode_Filter), "/None");
    EXPECT_EQ(PdGetPagePaperArgument(record, 1, PdSetupCodeMode_Filter), "/None");
    // Entries hold pages as unsigned short, so 65535 is the highest they can name. Outside 1 to
    // 65535 the argument is empty, which is not the same as "/None": the Talmo_P8 call is then
    // left out altogether, as page 70000 shows below.
    EXPECT_EQ(PdGetPagePaperArgument(record, 65536, PdSetupCodeMode_Filter), "");
    EXPECT_EQ(PdGetPagePaperArgument(record, 0, PdSetupCodeMode_Filter), "");

    PdCoreData a4 = record;
    a4.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_A4);
    EXPECT_EQ(PdGetPagePaperArgument(a4, 3, PdSetupCodeMode_Filter), "/A4");

    const std::string page2 = PdGetPageSetupCode(record, 2, PdSetupCodeMode_Filter);
    EXPECT_NE(page2.find(Call("Talmo_P8", "[2100 2970]") + Call("Talmo_P8_MAC")), std::string::npos);
    // A page with its own paper must not remove the callback, while a page without one ends with
    // the code that does.
    EXPECT_EQ(page2.find("TLOVPluginEndPageSetupCallBack"), std::string::npos);
    EXPECT_EQ(PdGetPageSetupCode(record, 70000, PdSetupCodeMode_Filter).find("Talmo_P8 "), std::string::npos);
}

TEST(FilterPostScriptCode, PageTrailerAndTrailer)
{
    EXPECT_EQ(PdGetPageTrailerCode(PdGetCoreDefaults(), 3),
              "\r\n" + sc_creation + Call("Talmo_NupP3") + "%%TALMOPAGETRAILER%%\r\n");
    EXPECT_EQ(PdGetTrailerCode(PdGetCoreDefaults(), 3), sc_tabCall + sc_creation + Call("Talmo_P6"));
}

TEST(FilterPostScriptCode, PageSetupCodeIsFixedExactlyWhenNoPageCanDiffer)
{
    const PdCoreData plain = PdGetCoreDefaults();
    EXPECT_TRUE(PdIsPageSetupCodeFixed(plain, PdSetupCodeMode_Filter));
    const std::string first = PdGetPageSetupCode(plain, 1, PdSetupCodeMode_Filter);
    // A fixed answer has to hold for page numbers above 65535 too, which no entry can cover.
    for (unsigned int page : {2u, 3u, 65535u, 65536u, 70000u})
        EXPECT_EQ(PdGetPageSetupCode(plain, page, PdSetupCodeMode_Filter), first) << page;

    struct Case {
        const char* name;
        PdCoreData record;
    };
    const Case cases[] = {
        {"a page of its own paper", PdTestRecordWith({CustomPage(2)})},
        {"a tab", PdTestRecordWith({PdTestTab(3, 1, 1, "t")})},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(PdIsPageSetupCodeFixed(c.record, PdSetupCodeMode_Filter)) << c.name;
    // Shows why the answer is no for the first record: page 2 carries its own paper and page 1
    // does not.
    EXPECT_NE(PdGetPageSetupCode(cases[0].record, 2, PdSetupCodeMode_Filter),
              PdGetPageSetupCode(cases[0].record, 1, PdSetupCodeMode_Filter));
}
