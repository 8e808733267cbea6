// The settings text reader where the default record starts with Letter: run in the process pinned
// to U.S. units, since the locale default is decided once per process.

#include "core/settings_text/settings_text_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "tests/support/process_pins.h"

TEST(SettingsTextReaderLetter, UnknownPageSizeNameGivesTheDefinitionDefault)
{
    ASSERT_TRUE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS=us";
    ASSERT_EQ(PdGetCoreDefaults().Member<DtPageSize>().Enum(), PdPageSize_Letter);

    PdCoreData record;
    EXPECT_FALSE(PdString2CoreData("PageSize=Bogus\n", record));
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_A4);

    EXPECT_FALSE(PdString2CoreData("Duplex=False\n", record));
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_Letter);
}
