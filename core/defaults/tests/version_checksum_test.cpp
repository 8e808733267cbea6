#include "core/defaults/version_checksum.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "core/definitions/feature_definitions.h"
#include "core/record/core_data.h"
#include "core/record/crc32.h"

namespace {
constexpr unsigned int kRecordSize = 27738;

unsigned int ChecksumOf(const std::vector<PdVersionEntry>& entries)
{
    return PdCalcCoreDataVersion(kRecordSize, entries);
}

// The entry of one feature, to be edited in a copy of the table.
PdVersionEntry& EntryOf(std::vector<PdVersionEntry>& entries, const char* name)
{
    for (PdVersionEntry& entry : entries)
        if (std::strcmp(entry.name, name) == 0)
            return entry;
    ADD_FAILURE() << name << " is not a feature";
    return entries.front();
}
}  // namespace

TEST(VersionChecksum, ConcurrentFirstCallsAgree)
{
    unsigned int results[4] = {};
    std::vector<std::thread> threads;
    for (unsigned int& result : results)
        threads.emplace_back([&result] { result = PdGetCoreDataVersion(); });
    for (std::thread& thread : threads)
        thread.join();
    for (unsigned int result : results)
        EXPECT_EQ(result, results[0]);
}

TEST(VersionChecksum, IsComputedOnceAndPinned)
{
    const unsigned int version = PdGetCoreDataVersion();
    EXPECT_EQ(PdGetCoreDataVersion(), version);
    EXPECT_EQ(version, ChecksumOf(PdGetCoreDataVersionEntries()));
    // Changes whenever the record's vocabulary changes: a new value here means records written by
    // earlier builds are no longer read as they are, so update it only on purpose.
    EXPECT_EQ(version, 0xCBF5E0D2u) << std::hex << version;
}

TEST(VersionChecksum, WalksTheRecordInOrder)
{
    const std::vector<PdVersionEntry> entries = PdGetCoreDataVersionEntries();
    ASSERT_EQ(entries.size(), 513u);
    EXPECT_STREQ(entries.front().name, "PageSize");
    EXPECT_STREQ(entries.back().name, "CoreDataLoadedFromPdUi");
    unsigned int bytes = 0;
    for (const PdVersionEntry& entry : entries)
        bytes += entry.length != 0 ? entry.length : entry.elementWidth;
    EXPECT_EQ(bytes + 9, kRecordSize);

    // The steps spelled out for the first feature alone.
    unsigned int state = 0xFFFFFFFFu;
    PdCalcCrcHtoN(state, kRecordSize);
    PdCalcCrcLowerCase(state, "PageSize");
    PdCalcCrcHtoN(state, gc_dfPageSize);
    PdCalcCrcHtoN(state, 1u);
    PdCalcCrcHtoN(state, 1u);
    EXPECT_EQ(ChecksumOf({entries.front()}), state);
}

TEST(VersionChecksum, ChoiceNamesCountOnlyAsLowerCaseIdentifiers)
{
    const std::vector<PdVersionEntry> original = PdGetCoreDataVersionEntries();
    const unsigned int version = ChecksumOf(original);

    struct Case {
        const char* a4Name;
        bool changes;
    };
    const Case cases[] = {{"a4", false}, {"A-4", false}, {"A5", true}, {"A4x", true}};
    for (const Case& c : cases) {
        PdEnumFeature pageSize = gc_dfPageSize;
        pageSize.options[PdPageSize_A4].name = c.a4Name;
        std::vector<PdVersionEntry> edited = original;
        EntryOf(edited, "PageSize").definition = &pageSize;
        EXPECT_EQ(ChecksumOf(edited) != version, c.changes) << c.a4Name;
    }
}

TEST(VersionChecksum, DefaultsLimitsTextIdsAndCodesDoNotCount)
{
    const std::vector<PdVersionEntry> original = PdGetCoreDataVersionEntries();
    const unsigned int version = ChecksumOf(original);

    PdEnumFeature pageSize = gc_dfPageSize;
    pageSize.defaultIndex = PdPageSize_Letter;
    pageSize.labelTextId = 7;
    pageSize.options[0].textId = 9;
    pageSize.options[0].languages = PdPdlLanguages::Ppd("Other");
    PdRangeFeature<unsigned int> zoom = gc_dfZoom;
    zoom.minimum = 5;
    zoom.maximum = 50;
    zoom.defaultValue = 7;
    std::vector<PdVersionEntry> edited = original;
    EntryOf(edited, "PageSize").definition = &pageSize;
    EntryOf(edited, "Zoom").definition = &zoom;
    EXPECT_EQ(ChecksumOf(edited), version);
}

TEST(VersionChecksum, UnitsWidthsLengthsAndNamesCount)
{
    const std::vector<PdVersionEntry> original = PdGetCoreDataVersionEntries();
    const unsigned int version = ChecksumOf(original);

    PdRangeFeature<unsigned int> zoom = gc_dfZoom;
    zoom.unitValue = 10;
    std::vector<PdVersionEntry> unit = original;
    EntryOf(unit, "Zoom").definition = &zoom;
    EXPECT_NE(ChecksumOf(unit), version);

    std::vector<PdVersionEntry> width = original;
    EntryOf(width, "Zoom").elementWidth = 4;
    EXPECT_NE(ChecksumOf(width), version);

    std::vector<PdVersionEntry> length = original;
    EntryOf(length, "PageSizeName").length = 129;
    EXPECT_NE(ChecksumOf(length), version);

    std::vector<PdVersionEntry> renamed = original;
    EntryOf(renamed, "Zoom").name = "Zoom2";
    EXPECT_NE(ChecksumOf(renamed), version);

    std::vector<PdVersionEntry> reordered = original;
    std::swap(reordered[0], reordered[1]);
    EXPECT_NE(ChecksumOf(reordered), version);

    EXPECT_NE(PdCalcCoreDataVersion(kRecordSize + 1, original), version);
}
