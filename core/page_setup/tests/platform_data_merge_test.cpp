/*
 * Checks PlatformData2CoreData, which carries a print system's page setup values into a settings
 * record. Each test starts from the default record, fills the platform data by hand, merges, and
 * compares the record's members or the list of changed traits. The custom paper tests also write
 * to the user's paper store, which the fixture redirects to a temporary folder, so the redirection
 * has to stand before the merge looks a name up.
 */
#include "core/page_setup/platform_data_merge.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/paper/custom_papers.h"
#include "tests/support/process_pins.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

class PlatformDataMergeTest : public ::testing::Test {
protected:
    // The main run of the program pins a metric locale. The user's custom papers are the test's own.
    void SetUp() override
    {
        ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset";
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to write
        // papers without a folder of its own.
        ASSERT_FALSE(m_folder.Path().empty());
        TlSetUserPreferencesFolder(m_folder.Path());
    }
    void TearDown() override { TlSetUserPreferencesFolder(std::string()); }

    // As a member it is built before SetUp and destroyed after TearDown, so the preferences path
    // is reset while the folder object still exists.
    TempFolder m_folder;

    template <class Dt>
    bool Changed(const PdCoreData& record, const std::list<PdDataTraitReference>& changed) const
    {
        return std::find(changed.begin(), changed.end(), PdDataTraitReference(record.Member<Dt>())) != changed.end();
    }
};

TEST_F(PlatformDataMergeTest, KeepValuesAndHandlingLeaveTheRecordAlone)
{
    struct Case {
        unsigned char orientation;
        unsigned char inputSlot;
        ModificationHandling_e handling;
        unsigned char expectedOrientation;
        unsigned char expectedInputSlot;
    };
    // The record starts with orientation 1 and slot 2. Row one keeps the 1 but takes slot 3; row
    // two writes orientation 0 while the slot's keep value leaves 2; row three offers the real
    // slot 3, yet the handling alone holds the record at 2.
    const Case cases[] = {
        {PdPlatformData::sc_keepOrientation, 3, ModificationHandling_TakeInputSlot, 1, 3},
        {0, PdPlatformData::sc_keepInputSlot, ModificationHandling_TakeInputSlot, 0, 2},
        {0, 3, ModificationHandling_KeepInputSlot, 0, 2},
    };
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        // Both start values differ from the 0 and 3 that the cases offer, so a kept value cannot
        // be mistaken for a merged one.
        record.Member<DtOrientation>().SetVal(1);
        record.Member<DtInputSlot>().SetVal(2);
        PdPlatformData platform;
        platform.m_orientation.SetVal(c.orientation);
        platform.m_inputSlot.SetVal(c.inputSlot);
        PlatformData2CoreData(&record, &platform, nullptr, c.handling, nullptr);
        EXPECT_EQ(record.Member<DtOrientation>().Val(), c.expectedOrientation) << int(c.orientation);
        EXPECT_EQ(record.Member<DtInputSlot>().Val(), c.expectedInputSlot) << int(c.inputSlot);
    }
}

TEST_F(PlatformDataMergeTest, OnlyACustomPageSizeCarriesItsExtents)
{
    PdCoreData record = PdGetCoreDefaults();
    PdPlatformData platform;
    platform.m_pageSize.SetVal(19);
    platform.m_pageSizeName.SetVal("Letter");
    platform.m_customPageSizeWidth.SetVal(1234567);
    platform.m_customPageSizeHeight.SetVal(7654321);
    std::list<PdDataTraitReference> changed;
    PlatformData2CoreData(&record, &platform, nullptr, ModificationHandling_KeepInputSlot, &changed);
    EXPECT_EQ(record.Member<DtPageSize>().Val(), 19);
    EXPECT_STREQ(record.Member<DtPageSizeName>().Val(), "Letter");
    // Size and name were taken, but the extents read 0 although the platform data holds 1234567
    // and 7654321.
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 0u);
    EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 0u);
    EXPECT_TRUE(Changed<DtPageSize>(record, changed));

    // Only the size number changes here. The extents still in the platform data from the first
    // merge now reach the record, so it is the size that decides whether they count.
    platform.m_pageSize.SetVal(26);
    PlatformData2CoreData(&record, &platform, nullptr, ModificationHandling_KeepInputSlot, &changed);
    EXPECT_EQ(record.Member<DtPageSize>().Val(), 26);
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 1234567u);
    EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 7654321u);
}

TEST_F(PlatformDataMergeTest, CopiesAndOrientationReachTheChangedList)
{
    PdCoreData record = PdGetCoreDefaults();
    PdPlatformData platform = PdPlatformData();
    platform.m_orientation.SetVal(1);
    platform.m_numCopies.SetVal(5);
    std::list<PdDataTraitReference> changed;
    PlatformData2CoreData(&record, &platform, nullptr, ModificationHandling_KeepInputSlot, &changed);
    EXPECT_EQ(record.Member<DtNumCopies>().Val(), 5);
    EXPECT_TRUE(Changed<DtOrientation>(record, changed));
    EXPECT_TRUE(Changed<DtNumCopies>(record, changed));
    // The handling keeps the slot, and a member the merge leaves alone must not be reported as
    // changed.
    EXPECT_FALSE(Changed<DtInputSlot>(record, changed));
}

TEST_F(PlatformDataMergeTest, AStoredCustomPaperOfTheSameNameGivesTheType)
{
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first merge reads it. The groups cover a flag that is true, false or missing, two groups
    // sharing one name under different headers, and a group without a name that an empty page size
    // name must not match.
    std::ofstream(PdGetCustomPapersFile()) << "[Engine]\nname=Engine\nwidth=600\nheight=800\nfromengine=true\n"
                                              "[Computer]\nname=Computer\nfromengine=false\n"
                                              "[Plain]\nname=Plain\n"
                                              "[Twice]\nname=Twice\nfromengine=true\n"
                                              "[Twice again]\nname=Twice\n"
                                              "[Unnamed]\nfromengine=true\n";
    struct Case {
        const char* name;
        PdCustomPaperLookup_e lookup;
        unsigned char expectedType;
    };
    // A stored paper gives type 1 or 0, so a 2 that is still there afterwards shows that no stored
    // paper was applied.
    const unsigned char recordType = 2;
    const Case cases[] = {
        {"Engine", PdCustomPaperLookup_UserPapers, 1},
        {"Computer", PdCustomPaperLookup_UserPapers, 0},
        {"Plain", PdCustomPaperLookup_UserPapers, 0},
        {"Twice", PdCustomPaperLookup_UserPapers, 1},  // the first in the store's order
        {"engine", PdCustomPaperLookup_UserPapers, recordType},
        {"", PdCustomPaperLookup_UserPapers, recordType},
        {"Engine", PdCustomPaperLookup_None, recordType},
    };
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtPageSizeType>().SetVal(recordType);
        PdPlatformData platform;
        platform.m_pageSize.SetVal(26);
        platform.m_pageSizeName.SetVal(c.name);
        platform.m_customPageSizeWidth.SetVal(2100000);
        platform.m_customPageSizeHeight.SetVal(2970000);
        PlatformData2CoreData(&record, &platform, nullptr, ModificationHandling_KeepInputSlot, nullptr, c.lookup);
        EXPECT_EQ(record.Member<DtPageSizeType>().Val(), c.expectedType) << '"' << c.name << '"' << int(c.lookup);
        // The extents come from the platform data in every case, even for "Engine", whose stored
        // group says 600 by 800 points: the store contributes the type alone.
        EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 2100000u) << c.name;
    }
}

TEST_F(PlatformDataMergeTest, AStoreThatCannotBeReadKeepsTheType)
{
    // Opening a folder for reading can succeed, so this reaches the reader's check for a regular
    // file rather than a plain failure to open.
    std::filesystem::create_directories(PdGetCustomPapersFile());  // a folder where the file belongs
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSizeType>().SetVal(1);
    PdPlatformData platform;
    platform.m_pageSize.SetVal(26);
    platform.m_pageSizeName.SetVal("Engine");
    PlatformData2CoreData(&record, &platform, nullptr, ModificationHandling_KeepInputSlot, nullptr);
    EXPECT_EQ(record.Member<DtPageSizeType>().Val(), 1);
}

TEST_F(PlatformDataMergeTest, NullArgumentsDoNothing)
{
    PdCoreData record = PdGetCoreDefaults();
    PlatformData2CoreData(&record, nullptr, nullptr, ModificationHandling_TakeInputSlot, nullptr);
    PdPlatformData platform;
    PlatformData2CoreData(nullptr, &platform, nullptr, ModificationHandling_TakeInputSlot, nullptr);
    // Comparing the whole image catches a change in any member, not just those the other tests
    // look at.
    EXPECT_EQ(std::memcmp(record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
}

}  // namespace
