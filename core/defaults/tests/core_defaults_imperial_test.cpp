// The default record in a locale that does not measure in metric, with Japanese detected as the
// user's language: run in the process pinned to both, since the locale defaults are decided once
// per process.

#include "core/defaults/core_defaults.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults/locale_defaults.h"
#include "tests/support/process_pins.h"

TEST(CoreDefaultsImperial, LetterBasedDefaults)
{
    ASSERT_TRUE(PdGetTestPins().usMeasurement && PdGetTestPins().japaneseDetected)
        << "run with PD_TEST_PINS=us,japanese";
    const PdCoreData& d = PdGetCoreDefaults();
    EXPECT_EQ(d.Member<DtPageSize>().Enum(), PdPageSize_Letter);
    EXPECT_EQ(d.Member<DtTrimLineSize>().Enum(), PdTrimLineSize_Letter);
    EXPECT_EQ(d.Member<DtTab1PageSize>().Enum(), PdTab1PageSize_OVLetterTab);
    EXPECT_EQ(d.Member<DtTab2PageSize>().Enum(), PdTab2PageSize_OVLetterTab);
    // Lengths in ten-thousandths of a millimetre: 34.3 mm tabs, 215.9 x 279.4 mm Letter.
    EXPECT_EQ(d.Member<DtTab1Height>().Val(), 343000u);
    EXPECT_EQ(d.Member<DtTab2Height>().Val(), 343000u);
    EXPECT_EQ(d.Member<DtPerfectBindCustomPageSizeWidth>().Val(), 2159000u);
    EXPECT_EQ(d.Member<DtPerfectBindCustomPageSizeHeight>().Val(), 2794000u);
    EXPECT_EQ(d.Member<DtTrimLineCustomPageSizeWidth>().Val(), 2159000u);
    EXPECT_EQ(d.Member<DtTrimLineCustomPageSizeHeight>().Val(), 2794000u);
    // Resetting one member gives what the record holds.
    PdCoreData record;
    PdResetFeatureToDefault(record.Member<DtTab2Height>());
    PdResetFeatureToDefault(record.Member<DtPageSize>());
    EXPECT_EQ(record.Member<DtTab2Height>().Val(), 343000u);
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_Letter);
}

TEST(CoreDefaultsImperial, JapaneseDetectedGivesTheJapaneseTabFontOnlyInTheRecord)
{
    ASSERT_TRUE(PdGetTestPins().usMeasurement && PdGetTestPins().japaneseDetected)
        << "run with PD_TEST_PINS=us,japanese";
    EXPECT_EQ(PdGetDefaultTabFont(static_cast<PdLanguage_e>(9)), "Ryumin-Light");
    const PdCoreData& d = PdGetCoreDefaults();
    EXPECT_STREQ(d.Member<DtTab1FontName>().Val(), "Ryumin-Light");
    EXPECT_STREQ(d.Member<DtTab2FontName>().Val(), "Ryumin-Light");
    // A single reset takes the definition's text, not the language-dependent font.
    PdCoreData record = d;
    PdResetFeatureToDefault(record.Member<DtTab1FontName>());
    EXPECT_STREQ(record.Member<DtTab1FontName>().Val(), "ArialMT");
    EXPECT_STREQ(record.Member<DtTab2FontName>().Val(), "Ryumin-Light");
}
