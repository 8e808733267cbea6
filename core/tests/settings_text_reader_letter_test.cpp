// The settings text reader where the default record starts with Letter. Its own program: the
// locale default is decided once per process.

#include "core/settings_text/settings_text_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/paper/locale_defaults.h"
#include "core/record/core_defaults.h"

namespace {

std::string UsMeasurementSystem()
{
    return "U.S.";
}

const bool sc_usLocale = [] {
    PdSetMeasurementSystemProvider(&UsMeasurementSystem);
    return true;
}();

}  // namespace

TEST(SettingsTextReaderLetter, UnknownPageSizeNameGivesTheDefinitionDefault)
{
    ASSERT_TRUE(sc_usLocale);
    ASSERT_EQ(PdGetCoreDefaults().Member<DtPageSize>().Enum(), PdPageSize_Letter);

    PdCoreData record;
    EXPECT_FALSE(PdString2CoreData("PageSize=Bogus\n", record));
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_A4);

    EXPECT_FALSE(PdString2CoreData("Duplex=False\n", record));
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_Letter);
}
