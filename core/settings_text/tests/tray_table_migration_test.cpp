// Page-specific tray tables of the layout without custom colour names, carried into the current
// layout by the settings text reader.

#include "core/settings_text/tray_table_migration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/settings_text/settings_text_reader.h"
#include "tests/support/process_pins.h"
#include "util/codecs/hex.h"

namespace {

constexpr std::size_t sc_headerSize = 5;      // magic, version, count
constexpr std::size_t sc_colourNameAt = 10;  // within an entry: five bytes, profile index, three media bytes
// Size of the tray member in the record; its value in the text has twice as many digits.
constexpr std::size_t sc_memberSize = 18202;

// An entry for pages 2 to 4 and page 9 without a colour name. The paper size code is the part the
// tests vary, since its length sets the length of the encoded entry.
PdRangeOf<PdTrayData> Entry(const std::string& paperSizeCode)
{
    PdTrayData tray;
    tray.printType = 1;
    tray.inputSlot = 2;
    tray.paperProfileIndex = 7;
    tray.paperSizeCode = paperSizeCode;
    return PdRangeOf<PdTrayData>(tray, PdPageRanges_t{PdPageRange(2, 4), PdPageRange(9)});
}

// The current encoding of the list, exactly as long as it needs to be.
std::vector<unsigned char> Encode(const PdTrayRanges_t& list)
{
    // Tries one byte more each time until the encoder accepts the buffer, so the first success has
    // no padding. The loop has no upper limit and relies on the list being encodable at some size.
    for (std::size_t size = sc_headerSize;; ++size) {
        std::vector<unsigned char> bytes(size);
        if (PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr))
            return bytes;
    }
}

// A table of `count` equal entries as the earlier layout stored it: no colour name in any entry.
std::vector<unsigned char> OldTable(const PdRangeOf<PdTrayData>& entry, unsigned short count)
{
    // Derives the old entry from the current encoding: the table header is cut off, then the
    // colour name is taken out.
    std::vector<unsigned char> one = Encode(PdTrayRanges_t{entry});
    std::vector<unsigned char> oldEntry(one.begin() + sc_headerSize, one.end());
    EXPECT_EQ(oldEntry.at(sc_colourNameAt), 0);  // the empty name's terminator
    // An empty name is just its terminator, so erasing one byte removes the whole field. The check
    // above guards the offset: if the entry layout shifts, it reports that instead of letting a
    // wrong byte go.
    oldEntry.erase(oldEntry.begin() + sc_colourNameAt);

    // The count is stored high byte first, so 2 entries give 00 02. Magic and version are the same
    // as in a current table, which leaves only the entries to tell the layouts apart.
    std::vector<unsigned char> table{0xFF, 0xFF, sc_nTrayDataDescriptionVersion,
                                     static_cast<unsigned char>(count >> 8), static_cast<unsigned char>(count)};
    for (unsigned short i = 0; i < count; ++i)
        table.insert(table.end(), oldEntry.begin(), oldEntry.end());
    return table;
}

std::vector<unsigned char> Padded(std::vector<unsigned char> bytes)
{
    // Zero-fills behind the table, as the member in the record is filled, so that whole members
    // can be compared.
    bytes.resize(sc_memberSize, 0);
    return bytes;
}

std::vector<unsigned char> TraysOf(const PdCoreData& record)
{
    const unsigned char* trays = record.Member<DtPageSpecificTrays>().Val();
    return std::vector<unsigned char>(trays, trays + sc_memberSize);
}

std::string Hex(const std::vector<unsigned char>& bytes)
{
    return TlHexEncode(bytes.data(), static_cast<unsigned long>(bytes.size()));
}

}  // namespace

TEST(SettingsTextTrayMigration, RewritesAnOldTableInTheCurrentLayout)
{
    ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset";
    const PdRangeOf<PdTrayData> entry = Entry("A4");
    const std::vector<unsigned char> old = OldTable(entry, 2);
    // The 0xEE filling shows that the function itself zeroes the rest of the target; a zeroed
    // buffer would hide it if it did not.
    std::vector<unsigned char> target(sc_memberSize, 0xEE);
    EXPECT_TRUE(MapPageSpecificTraySettings(old.data(), old.size(), target.data(), target.size()));
    EXPECT_EQ(target, Padded(Encode(PdTrayRanges_t{entry, entry})));
}

TEST(SettingsTextTrayMigration, EmptyOrNullTableBecomesAnEmptyTable)
{
    std::vector<unsigned char> target(sc_memberSize, 0xEE);
    EXPECT_TRUE(MapPageSpecificTraySettings(nullptr, 0, target.data(), target.size()));
    EXPECT_EQ(target, Padded(Encode(PdTrayRanges_t{})));
    // Null data is accepted only with a length of 0. A null target is refused in any case, before
    // the data is read.
    EXPECT_FALSE(MapPageSpecificTraySettings(nullptr, 4, target.data(), target.size()));
    EXPECT_FALSE(MapPageSpecificTraySettings(target.data(), 4, nullptr, 0));
}

TEST(SettingsTextTrayMigration, ReaderMigratesOnlyWithoutTheColourNameKey)
{
    const PdRangeOf<PdTrayData> entry = Entry("A4");
    const std::vector<unsigned char> old = OldTable(entry, 1);
    const std::string pair = "PageSpecificTrays=" + Hex(old) + "\n";
    const std::vector<unsigned char> migrated = Padded(Encode(PdTrayRanges_t{entry}));
    // What the member holds when the old bytes are taken over without migration.
    const std::vector<unsigned char> asStored = Padded(old);

    const struct {
        const char* what;
        std::string text;
        const std::vector<unsigned char>& expected;
    } cases[] = {
        {"no colour name key", pair, migrated},
        {"key after the trays", pair + "MainPaperProfileCustomMediaColorName=00\n", asStored},
        {"key before the trays", "MainPaperProfileCustomMediaColorName=00\n" + pair, asStored},
        {"key in another case", pair + "mainPaperProfileCustomMediaColorName=00\n", migrated},
        {"key only in an unfinished pair", pair + "MainPaperProfileCustomMediaColorName=00", migrated},
    };
    // The key counts before or after the trays, but only in its exact letter case and only in a
    // pair closed by its line feed.
    for (const auto& c : cases) {
        PdCoreData record;
        PdString2CoreData(c.text, record);
        EXPECT_EQ(TraysOf(record), c.expected) << c.what;
    }
}

TEST(SettingsTextTrayMigration, TableThatCannotBeCarriedOverWholeIsNotStored)
{
    const PdRangeOf<PdTrayData> entry = Entry("A4");
    std::vector<unsigned char> cutShort = OldTable(entry, 2);
    // The header still announces two entries, but the last three bytes of the second are gone.
    cutShort.resize(cutShort.size() - 3);
    std::vector<unsigned char> otherVersion = OldTable(entry, 1);
    // Byte 2 of the header is the version.
    otherVersion[2] = 1;

    // Entries that fill the member in the old layout overflow it once each gains its colour name.
    std::vector<unsigned char> overflowing;
    for (std::size_t codeLength = 100; codeLength < 400 && overflowing.empty(); ++codeLength) {
        const PdRangeOf<PdTrayData> big = Entry(std::string(codeLength, 'X'));
        const std::size_t oldEntrySize = OldTable(big, 1).size() - sc_headerSize;
        // Takes as many old entries as the member can hold. Each grows by one byte in the new
        // layout, so the table overflows when the free rest is smaller than the count: 101 entries
        // of 180 bytes leave 17 bytes free but need 101 more.
        const std::size_t count = (sc_memberSize - sc_headerSize) / oldEntrySize;
        if (sc_headerSize + count * (oldEntrySize + 1) > sc_memberSize)
            overflowing = OldTable(big, static_cast<unsigned short>(count));
    }
    // Makes sure the search above found a fitting length; an empty table would migrate
    // successfully and test nothing.
    ASSERT_FALSE(overflowing.empty());
    ASSERT_LE(overflowing.size(), sc_memberSize);

    const std::vector<unsigned char> defaults = TraysOf(PdGetCoreDefaults());
    for (const auto& table : {cutShort, otherVersion, overflowing}) {
        std::vector<unsigned char> target(sc_memberSize);
        EXPECT_FALSE(MapPageSpecificTraySettings(table.data(), table.size(), target.data(), target.size()));

        PdCoreData record;
        // An earlier, sound table does not survive a later one that is lost.
        const std::string text = "PageSpecificTrays=" + Hex(OldTable(entry, 1)) + "\nPageSpecificTrays=" + Hex(table) +
                                 "\nStaple=1Staple\n";
        EXPECT_TRUE(PdString2CoreData(text, record));
        // The member is back at its default, neither the first table nor parts of the second.
        EXPECT_EQ(TraysOf(record), defaults);
        EXPECT_EQ(record.Member<DtStaple>().Val(), 3u);  // the rest of the text still counts
    }
}

TEST(SettingsTextTrayMigration, ValueMigrationKeepsTheValueWhenItFails)
{
    // Three bytes, magic and version only: the count is absent, so decoding fails and the text
    // must stay as it was.
    std::string value = "FFFF01";
    EXPECT_FALSE(MigratePageSpecificTraysValue(value));
    EXPECT_EQ(value, "FFFF01");
    // An empty value counts as an empty table and is written out for the whole member, 36404
    // digits.
    value = "";
    EXPECT_TRUE(MigratePageSpecificTraysValue(value));
    EXPECT_EQ(value.size(), 2 * sc_memberSize);
}
