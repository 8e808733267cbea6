#include "core/postscript/page_size_code.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

#include "tests/support/test_locales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

PdCoreData PageRecord(unsigned char pageSize, unsigned int width, unsigned int height)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().SetVal(pageSize);
    record.Member<DtCustomPageSizeWidth>().SetVal(width);
    record.Member<DtCustomPageSizeHeight>().SetVal(height);
    record.Member<DtOrientation>().SetVal(PdOrientation_Port);
    record.Member<DtNUpCount>().SetVal(PdNUpCount_1);
    return record;
}

std::string Code(const PdCoreData& record)
{
    PostScriptGuard guard;
    guard.MakeGuard();
    return GetPageSizeCode(guard, record);
}

const char sc_customA4Entries[] =
    "TLOVFeatures /HiResPageSize [210000 297000] put\r\n"
    "TLOVFeatures /HiResPageSizePpdPt [595.2755905511811534 841.8897637795275841] put\r\n";

}  // namespace

TEST(PageSizeCode, CustomSizeInMicrometresAndPointsWithSixteenDecimals)
{
    // Lengths are stored in ten-thousandths of a millimetre.
    const std::string code = Code(PageRecord(26, 2100000, 2970000));
    EXPECT_EQ(code.rfind(sc_customA4Entries, 0), 0u) << code;
}

TEST(PageSizeCode, StandardSizeFromTheTableAndNoPointEntry)
{
    EXPECT_EQ(Code(PageRecord(PdPageSize_A4, 1, 1)),
              "TLOVFeatures /HiResPageSize [210000 297000] put\r\n"
              "TLOVFeatures /HiResPageSizePpdPt undef\r\n"
              "TLOVFeatures /TLOVTolerance 0 put\r\n"
              "TLOVFeatures /PageOrient (Port) put\r\n"
              "TLOVFeatures /TLOVPdNup /None put\r\n"
              "TLOVFeatures /Talmo_NupP5 known { TLOVFeatures /Talmo_NupP5 get exec } if\r\n");
}

TEST(PageSizeCode, SizeMissingFromTheTableIsZero)
{
    const std::string code = Code(PageRecord(200, 2100000, 2970000));
    EXPECT_EQ(code.rfind("TLOVFeatures /HiResPageSize [0 0] put\r\nTLOVFeatures /HiResPageSizePpdPt undef\r\n", 0),
              0u)
        << code;
}

TEST(PageSizeCode, LandscapeOrientation)
{
    PdCoreData record = PageRecord(PdPageSize_A4, 0, 0);
    record.Member<DtOrientation>().SetVal(PdOrientation_Land);
    EXPECT_NE(Code(record).find("TLOVFeatures /PageOrient (Land) put\r\n"), std::string::npos);
}

TEST(PageSizeCode, PrologueOnlyWhenTheGuardHasNotGivenItYet)
{
    const PdCoreData record = PageRecord(PdPageSize_A4, 0, 0);
    PostScriptGuard fresh;
    const std::string first = GetPageSizeCode(fresh, record);
    EXPECT_EQ(first.rfind("\r\nuserdict /TLOVFeatures known not", 0), 0u);
    EXPECT_EQ(first.find("known not", 40), std::string::npos);
    EXPECT_EQ(GetPageSizeCode(fresh, record).find("known not"), std::string::npos);
}

TEST(PageSizeCode, NupValues)
{
    const char* const expected[] = {"/None", "/2f", "/2r", "/4f", "/4r", "/6f",  "/6r",
                                    "/8f",   "/8r", "/9f", "/9r", "/16f", "/16r"};
    for (unsigned int value = 0; value < 13; ++value)
        EXPECT_STREQ(PdGetNupDictValue(value), expected[value]) << value;
    EXPECT_STREQ(PdGetNupDictValue(13), "/None");
    EXPECT_STREQ(PdGetNupDictValue(255), "/None");

    PdCoreData record = PageRecord(PdPageSize_A4, 0, 0);
    record.Member<DtNUpCount>().SetVal(PdNUpCount_16Reverse);
    EXPECT_NE(Code(record).find("TLOVFeatures /TLOVPdNup /16r put\r\n"), std::string::npos);
}

TEST(PageSizeCode, PointsKeepTheDecimalPointInADecimalCommaLocale)
{
    std::string code;
    {
        const TestLocalePath localePath;
        ASSERT_TRUE(localePath.IsSet()) << localePath.Failure();
        const ScopedLocale german(LC_NUMERIC, "de_DE.UTF-8");
        ASSERT_FALSE(german.Name().empty()) << "de_DE.UTF-8 was built but cannot be selected";
        code = Code(PageRecord(26, 2100000, 2970000));
    }
    EXPECT_NE(code.find(sc_customA4Entries), std::string::npos) << code;
}
