/*
 * Fixes the byte format of a stored tray list, and with it what encoder and decoder promise each
 * other. A list is a five-byte header, which is two marker bytes, a version and a count, followed
 * by entries of varying length. Some tests compare exact bytes, others encode a list, change or
 * cut the bytes at known offsets, and decode the result. Round trips go through PdEncodeFromList
 * and PdDecodeToList and are compared field by field. Failure cases cover a wrong version, too
 * large a size and truncation, and check what each side leaves behind.
 */
#include "core/ranges/tray_list_bytes.h"

#include "core/definitions/feature_definitions.h"
#include "core/record/core_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using Bytes_t = std::vector<unsigned char>;
using Entry_t = PdRangeOf<PdTrayData>;

// Offsets inside the first entry of an encoded list whose colour name is empty.
constexpr std::size_t kFirstEntry = 5;
// An entry starts with print type and punch, one byte each, and then this byte.
constexpr std::size_t kStaple = kFirstEntry + 2;
// Five single bytes, a two-byte profile number, and the media type, weight and colour come before
// the name, which gives 10.
constexpr std::size_t kColourName = kFirstEntry + 10;
// This offset counts one byte for the name, its terminator. A name of three letters would move
// this field and those after it by three.
constexpr std::size_t kMultiInsertion = kFirstEntry + 13;

// The media stays at its default, so the colour name is empty and the offsets above hold for this
// entry.
Entry_t Entry(int printType, const PdPageRanges_t& ranges)
{
    Entry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(printType);
    entry.ranges = ranges;
    return entry;
}

// Position, text and one sheet are set whatever the insert value is, so a test can see whether
// reading keeps or strips them.
Entry_t Tab(int insert, int pageMode, const PdPageRanges_t& ranges)
{
    Entry_t entry = Entry(PdPPSPrintType_Tab, ranges);
    entry.value.tab.insert = static_cast<std::uint8_t>(insert);
    entry.value.tab.pageMode = static_cast<std::uint8_t>(pageMode);
    entry.value.tab.tabPosition = 4;
    entry.value.tab.tabText = "Chapter";
    PdTrayData sheet;
    sheet.printType = PdPPSPrintType_Tab;
    entry.value.insertedTabSheets.push_back(sheet);
    return entry;
}

Bytes_t Encode(const PdTrayRanges_t& list, std::size_t size = 400)
{
    // The fill differs from zero, so bytes that the encoder should have cleared stand out.
    Bytes_t bytes(size, 0xEE);
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    return bytes;
}

// The fields are compared one by one, so a failure names the field, which a single comparison of
// the objects would not.
void ExpectSameTab(const PdTabSubData& a, const PdTabSubData& b)
{
    EXPECT_EQ(a.pageMode, b.pageMode);
    EXPECT_EQ(a.tabType, b.tabType);
    EXPECT_EQ(a.insert, b.insert);
    EXPECT_EQ(a.tabPosition, b.tabPosition);
    EXPECT_EQ(a.textColor, b.textColor);
    EXPECT_EQ(a.tabText, b.tabText);
}

void ExpectSameEntry(const Entry_t& a, const Entry_t& b)
{
    const PdTrayData& x = a.value;
    const PdTrayData& y = b.value;
    EXPECT_EQ(x.printType, y.printType);
    EXPECT_EQ(x.inputSlot, y.inputSlot);
    EXPECT_EQ(x.multiInsertionCount, y.multiInsertionCount);
    EXPECT_EQ(x.paperSizeCode, y.paperSizeCode);
    EXPECT_EQ(x.pageSize, y.pageSize);
    EXPECT_EQ(x.width, y.width);
    EXPECT_EQ(x.height, y.height);
    EXPECT_EQ(x.paperProfileIndex, y.paperProfileIndex);
    EXPECT_EQ(x.media, y.media);
    EXPECT_EQ(x.punch, y.punch);
    EXPECT_EQ(x.staple, y.staple);
    EXPECT_EQ(x.finishStapling, y.finishStapling);
    EXPECT_EQ(x.feedDirection, y.feedDirection);
    ExpectSameTab(x.tab, y.tab);
    // A failed ASSERT returns from this helper alone. It keeps the loop from reading past the
    // shorter list, while the calling test goes on.
    ASSERT_EQ(x.insertedTabSheets.size(), y.insertedTabSheets.size());
    for (std::size_t i = 0; i < x.insertedTabSheets.size(); ++i)
    {
        // Just the sheet fields listed here are compared, not the tray and paper fields that a
        // sheet also has as an object.
        const PdTrayData& s = x.insertedTabSheets[i];
        const PdTrayData& t = y.insertedTabSheets[i];
        EXPECT_EQ(s.printType, t.printType);
        EXPECT_EQ(s.punch, t.punch);
        EXPECT_EQ(s.staple, t.staple);
        EXPECT_EQ(s.finishStapling, t.finishStapling);
        EXPECT_EQ(s.tabSheetValue, t.tabSheetValue);
        ExpectSameTab(s.tab, t.tab);
    }
    EXPECT_EQ(a.ranges, b.ranges);
}

// An entry with every field away from its default.
Entry_t FullEntry()
{
    Entry_t entry = Entry(PdPPSPrintType_InsertTabAfter, {PdPageRange(3, 4), PdPageRange(9)});
    PdTrayData& tray = entry.value;
    // Many of the values here are the highest that decoding lets through, such as slot 12, punch
    // 6, staple 7 and tab position 15. Round trips of this entry therefore show that the limits
    // themselves are allowed.
    tray.inputSlot = 12;
    tray.multiInsertionCount = 3;
    tray.paperSizeCode = "A4";
    tray.pageSize = 5;
    tray.width = 210000;
    tray.height = 297000;
    // 700 needs both bytes of the stored number.
    tray.paperProfileIndex = 700;
    tray.media = PdMediaData(static_cast<PdMediaTypeAuto_e>(3), static_cast<PdMediaWeightAuto_e>(7),
                             static_cast<PdMediaColorAuto_e>(13), "Sky", static_cast<PdMediaPrepunchedAuto_e>(1),
                             static_cast<PdWeightUnitAuto_e>(11));
    tray.punch = 6;
    tray.staple = 7;
    tray.finishStapling = 1;
    tray.feedDirection = 2;
    // The order is page mode, tab type, insert, position, text colour and text, which is also the
    // order in the stream.
    tray.tab = {1, 1, 2, 15, 14, "Intro"};
    for (int i = 0; i < 2; ++i)
    {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        // The two sheets differ in punch, tab type and position, so sheets that change places are
        // noticed.
        sheet.punch = static_cast<std::uint8_t>(i + 1);
        sheet.staple = 2;
        sheet.finishStapling = 1;
        sheet.tabSheetValue = 100;
        sheet.tab = {0, static_cast<std::uint8_t>(i), 0, static_cast<std::uint8_t>(i + 2), 3, "Sheet"};
        tray.insertedTabSheets.push_back(sheet);
    }
    return entry;
}
} // namespace

TEST(PdTrayListBytesTest, EmptyListIsTheHeaderThenZeros)
{
    Bytes_t bytes(12, 0xEE);
    PdTrayRanges_t::const_iterator next;
    // The list has a name because next is compared with its end, and iterators of two different
    // lists cannot be compared.
    const PdTrayRanges_t list;
    EXPECT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), &next));
    // Marker, version and a count of 0 take five bytes, and the other seven are cleared from 0xEE
    // to 0.
    EXPECT_EQ(bytes, (Bytes_t{0xFF, 0xFF, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(next == list.end());
}

TEST(PdTrayListBytesTest, DefaultEntryLayout)
{
    // 54 bytes hold the header of 5, one default entry of 39 and 10 spare bytes that must be zero.
    const Bytes_t bytes = Encode({Entry(PdPPSPrintType_InsertBlankSheet, {PdPageRange(2)})}, 54);
    // Numbers of two bytes are stored high byte first. The ranges at the end are a count of 1
    // followed by from and to, each 2. The paper code is text with a terminator, so the body
    // marker takes two bytes.
    const Bytes_t expected = {0xFF, 0xFF, 0x11, 0, 1,
                              2, 0, 0, 0, 0,       // print type, punch, staple, finish stapling, feed
                              0, 0,                // paper profile
                              8, 14, 14, 0, 2,     // media: any type, weight, colour; no name; any prepunched
                              0, 0, 0,             // input slot, multi-insertion count
                              0xFF, 0,             // the body's paper-size code
                              26, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0, 0, 0,    // tab data with empty text
                              0,                   // no inserted sheets
                              0, 1, 0, 2, 0, 2,    // ranges
                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bytes, expected);
}

TEST(PdTrayListBytesTest, RecordMemberRoundTrips)
{
    const PdTrayRanges_t list = {FullEntry(), Entry(PdPPSPrintType_SameAsBody, {PdPageRange(1, 2)}),
                                 Tab(PdTPPSInsert_Before, 0, {PdPageRange(20)})};
    // The buffer is as long as the record member, because SetVal is given a pointer without a
    // length.
    Bytes_t bytes(DtPageSpecificTrays::sc_count, 0xEE);
    ASSERT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
    PdCoreData record;
    record.Member<DtPageSpecificTrays>().SetVal(bytes.data());

    // This entry must not be there after decoding.
    PdTrayRanges_t read = {Entry(0, {})};
    ASSERT_TRUE(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, read,
                               false, false));
    // The loop below moves expected along with read, so the sizes have to match first.
    ASSERT_EQ(read.size(), list.size());
    auto expected = list.begin();
    for (const Entry_t& entry : read)
        ExpectSameEntry(entry, *expected++);
}

TEST(PdTrayListBytesTest, OtherVersionFailsAndLeavesTheListEmpty)
{
    Bytes_t bytes = Encode({Entry(0, {PdPageRange(1)})});
    // Byte 2 is the version. A list with another one is refused rather than read with the wrong
    // layout.
    bytes[2] = 0x10;
    // The list starts with an entry to show that a failure also empties it, so a caller does not
    // go on with old entries.
    PdTrayRanges_t read = {Entry(0, {PdPageRange(1)})};
    EXPECT_FALSE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
    EXPECT_TRUE(read.empty());
}

TEST(PdTrayListBytesTest, ListWithoutHeaderIsReadFromItsCount)
{
    const PdTrayRanges_t list = {FullEntry(), Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(5, 8)})};
    const Bytes_t bytes = Encode(list);
    // Leaving out the two marker bytes and the version makes the count the first thing in the
    // stream.
    const Bytes_t headerless(bytes.begin() + 3, bytes.end());
    // The count of 2 starts with a zero byte, so these bytes cannot be taken for the marker.
    ASSERT_EQ(headerless[0], 0);
    ASSERT_EQ(headerless[1], 2);
    PdTrayRanges_t read;
    ASSERT_TRUE(PdDecodeToList(headerless.data(), headerless.size(), read, false, false));
    ASSERT_EQ(read.size(), 2u);
    ExpectSameEntry(read.front(), list.front());
    ExpectSameEntry(read.back(), list.back());
}

TEST(PdTrayListBytesTest, StoredValuesAreCutToTheirLimits)
{
    struct Case
    {
        std::size_t offset;
        Bytes_t stored;
        const char* field;
    };
    // Each row holds values above a limit, many by just one, such as 13 for a highest input slot
    // of 12. The bytes 0x02 and 0x58 make 600, which is cut to 500.
    const Case cases[] = {
        {kFirstEntry, {9}, "print type"},
        {kFirstEntry + 1, {200}, "punch"},
        {kStaple, {9}, "staple"},
        {kFirstEntry + 3, {2}, "finish stapling"},
        {kFirstEntry + 4, {3}, "feed direction"},
        {kFirstEntry + 7, {9}, "media type"},
        {kFirstEntry + 8, {15}, "media weight"},
        {kFirstEntry + 9, {99}, "media colour"},
        {kFirstEntry + 11, {3}, "prepunched"},
        {kFirstEntry + 12, {13}, "input slot"},
        {kMultiInsertion, {0x02, 0x58}, "multi-insertion count"},
        {kFirstEntry + 17, {40}, "page size"},
        {kFirstEntry + 18, {0xFF, 0xFF, 0xFF, 0xFF}, "width"},
        {kFirstEntry + 22, {0xFF, 0xFF, 0xFF, 0xFF}, "height"},
        {kFirstEntry + 26, {2, 2, 3, 16, 15}, "tab data"},
    };
    for (const Case& c : cases)
    {
        Bytes_t bytes = Encode({Entry(PdPPSPrintType_SameAsBody, {PdPageRange(1)})});
        // The stored bytes are replaced and none are added, so the fields behind them stay at
        // their offsets.
        std::copy(c.stored.begin(), c.stored.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.offset));
        PdTrayRanges_t read;
        ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false)) << c.field;
        ASSERT_EQ(read.size(), 1u) << c.field;
        const PdTrayData& tray = read.front().value;
        const PdTrayData defaults;
        const bool printType = c.offset == kFirstEntry;
        // Print type 9 becomes 7, a tab insertion. The entry survives because it has a page;
        // without one it would be dropped. The other rows expect 0 here, which shows that cutting
        // one field leaves its neighbours alone.
        EXPECT_EQ(tray.printType, printType ? 7 : 0) << c.field;
        EXPECT_EQ(tray.punch, c.offset == kFirstEntry + 1 ? 6 : 0) << c.field;
        EXPECT_EQ(tray.staple, c.offset == kStaple ? 7 : 0) << c.field;
        EXPECT_EQ(tray.finishStapling, c.offset == kFirstEntry + 3 ? 1 : 0) << c.field;
        EXPECT_EQ(tray.feedDirection, c.offset == kFirstEntry + 4 ? 2 : 0) << c.field;
        // The highest media values are also the defaults, so a cut value and an untouched one look
        // alike and no row needs a number of its own.
        EXPECT_EQ(tray.media.mediaType, 8) << c.field;
        EXPECT_EQ(tray.media.mediaWeight, 14) << c.field;
        EXPECT_EQ(tray.media.mediaColor, 14) << c.field;
        EXPECT_EQ(tray.media.prepunched, 2) << c.field;
        EXPECT_EQ(tray.inputSlot, c.offset == kFirstEntry + 12 ? 12 : 0) << c.field;
        EXPECT_EQ(tray.multiInsertionCount, c.offset == kMultiInsertion ? 500 : 0) << c.field;
        // 40 is cut to 26, which is what an untouched entry holds too.
        EXPECT_EQ(tray.pageSize, 26) << c.field;
        // The limit comes from the feature definition, so the test follows if that changes.
        EXPECT_EQ(tray.width, c.offset == kFirstEntry + 18 ? gc_dfCustomPageSizeWidth.maximum : 0u) << c.field;
        EXPECT_EQ(tray.height, c.offset == kFirstEntry + 22 ? gc_dfCustomPageSizeHeight.maximum : 0u) << c.field;
        // This row replaces five bytes at once, 2, 2, 3, 16 and 15, and each of them is one too
        // high.
        const bool tab = c.offset == kFirstEntry + 26;
        EXPECT_EQ(tray.tab.pageMode, tab ? 1 : 0) << c.field;
        EXPECT_EQ(tray.tab.tabType, tab ? 1 : 0) << c.field;
        EXPECT_EQ(tray.tab.insert, tab ? 2 : 0) << c.field;
        EXPECT_EQ(tray.tab.tabPosition, tab ? 15 : 0) << c.field;
        EXPECT_EQ(tray.tab.textColor, tab ? 14 : 0) << c.field;
        EXPECT_EQ(tray.paperSizeCode, defaults.paperSizeCode) << c.field;
    }
}

TEST(PdTrayListBytesTest, InsertedSheetValuesAreCutToTheirLimits)
{
    Entry_t entry = Tab(PdTPPSInsert_After, 0, {PdPageRange(2)});
    PdTrayData& sheet = entry.value.insertedTabSheets.front();
    // The values are too high in the list itself, so they pass through both encoding and decoding.
    // The test checks what comes out, whichever side cuts them.
    sheet.punch = 9;
    sheet.staple = 8;
    sheet.finishStapling = 4;
    sheet.tabSheetValue = 101;
    sheet.tab.tabPosition = 99;
    const Bytes_t bytes = Encode({entry});
    PdTrayRanges_t read;
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
    ASSERT_EQ(read.size(), 1u);
    // Guards the front() call below.
    ASSERT_EQ(read.front().value.insertedTabSheets.size(), 1u);
    const PdTrayData& stored = read.front().value.insertedTabSheets.front();
    EXPECT_EQ(stored.printType, PdPPSPrintType_Tab);
    EXPECT_EQ(stored.punch, 6);
    EXPECT_EQ(stored.staple, 7);
    EXPECT_EQ(stored.finishStapling, 1);
    EXPECT_EQ(stored.tabSheetValue, 100);
    EXPECT_EQ(stored.tab.tabPosition, 15);
}

TEST(PdTrayListBytesTest, AtMost255InsertedSheetsAreStored)
{
    Entry_t entry = Tab(PdTPPSInsert_After, 0, {PdPageRange(2)});
    // The number of sheets is stored in one byte. 300 would wrap round to 44, so the encoder has
    // to stop at 255 instead.
    entry.value.insertedTabSheets.resize(300, entry.value.insertedTabSheets.front());
    // There is room enough for 255 sheets, so the count is the limit here and not the space.
    Bytes_t bytes(4000, 0);
    ASSERT_TRUE(PdEncodeFromList({entry}, bytes.data(), bytes.size(), nullptr));
    PdTrayRanges_t read;
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().value.insertedTabSheets.size(), 255u);
    // The ranges come after the sheets in the stream, so they are read correctly only if as many
    // sheets were written as the count says.
    EXPECT_EQ(read.front().ranges, entry.ranges);
}

TEST(PdTrayListBytesTest, TabEntryWithoutPagesIsDropped)
{
    // Two tab kinds without pages are stored beside an ordinary entry without pages and a tab with
    // one.
    const Bytes_t bytes = Encode({Tab(PdTPPSInsert_Off, 0, {}), Entry(PdPPSPrintType_SameAsBody, {}),
                                  Entry(PdPPSPrintType_InsertTabBefore, {}), Tab(PdTPPSInsert_Off, 0, {PdPageRange(7)})});
    PdTrayRanges_t read;
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
    // Having no pages is a reason to drop the two tab kinds, but not the ordinary entry. Dropping
    // them is no failure, since the bytes themselves are well formed.
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read.front().value.printType, PdPPSPrintType_SameAsBody);
    EXPECT_EQ(read.back().ranges, (PdPageRanges_t{PdPageRange(7)}));
}

TEST(PdTrayListBytesTest, StrippingTabDetails)
{
    // The tab on page 1 has page mode 1 and the one on page 2 has mode 0, which decides what
    // stripping does with each.
    const PdTrayRanges_t list = {Tab(PdTPPSInsert_After, 1, {PdPageRange(1)}), Tab(PdTPPSInsert_Before, 0, {PdPageRange(2)}),
                                 Entry(PdPPSPrintType_PrintDoubleSided, {PdPageRange(3)})};
    const Bytes_t bytes = Encode(list);

    PdTrayRanges_t kept;
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), kept, false, false));
    // Without stripping all three entries come back, so the loss below is due to the flag.
    ASSERT_EQ(kept.size(), 3u);

    PdTrayRanges_t stripped;
    // The fourth argument asks for stripping. It removes the tab of page mode 1 altogether and
    // resets the insertion, position, text and sheets of the other one.
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), stripped, true, false));
    ASSERT_EQ(stripped.size(), 2u);
    const PdTrayData& tab = stripped.front().value;
    EXPECT_EQ(stripped.front().ranges, (PdPageRanges_t{PdPageRange(2)}));
    EXPECT_EQ(tab.tab.insert, 0);
    EXPECT_EQ(tab.tab.tabPosition, 0);
    EXPECT_TRUE(tab.tab.tabText.empty());
    EXPECT_TRUE(tab.insertedTabSheets.empty());
    EXPECT_EQ(tab.tab.pageMode, 0);
    // Entries that are not tabs pass through with their kind.
    EXPECT_EQ(stripped.back().value.printType, PdPPSPrintType_PrintDoubleSided);
}

TEST(PdTrayListBytesTest, StreamWithoutColourNames)
{
    Entry_t entry = FullEntry();
    // The name has to be empty, because the offset used below holds the terminator only then.
    entry.value.media.customColorName[0] = '\0';
    Bytes_t bytes = Encode({entry});
    ASSERT_EQ(bytes[kColourName], 0);
    // Even the empty name takes one byte, its terminator. Without it the stream has no name field
    // at all.
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(kColourName));

    PdTrayRanges_t read;
    // The last argument says that names are absent. Without it the next byte, the prepunched value
    // 1, would be read as the first character of a name.
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, true));
    ASSERT_EQ(read.size(), 1u);
    ExpectSameEntry(read.front(), entry);
}

TEST(PdTrayListBytesTest, LongColourNameIsCutToFit)
{
    Bytes_t bytes = Encode({Entry(PdPPSPrintType_SameAsBody, {PdPageRange(1)})});
    const std::string name(30, 'x');
    // The letters go in front of the terminator, which makes a name of 30 characters and moves the
    // rest of the entry back by 30.
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(kColourName), name.begin(), name.end());
    PdTrayRanges_t read;
    ASSERT_TRUE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
    ASSERT_EQ(read.size(), 1u);
    // 20 characters are kept, and the rest of the stored name is skipped.
    EXPECT_EQ(std::string(read.front().value.media.customColorName), std::string(20, 'x'));
    // Reading has to go on after the full stored name. If it went on after the 20 kept characters,
    // the remaining ten would be taken for the fields that follow.
    EXPECT_EQ(read.front().ranges, (PdPageRanges_t{PdPageRange(1)}));
}

TEST(PdTrayListBytesTest, FailedEncodeNamesTheFirstEntryNotStored)
{
    const PdTrayRanges_t list = {Entry(2, {PdPageRange(1)}), Entry(3, {PdPageRange(2)}), Entry(4, {PdPageRange(3)})};
    PdTrayRanges_t::const_iterator next;
    // The header and each default entry: 5 + 39 bytes.
    ASSERT_TRUE(PdEncodeFromList(list, nullptr, 5 + 3 * 39, &next));
    // A null buffer runs the encoder for its size check alone, and the end iterator says that all
    // three entries fit into 122 bytes.
    EXPECT_TRUE(next == list.end());
    // The third entry finds 10 of the 39 bytes it needs.
    Bytes_t bytes(5 + 2 * 39 + 10, 0xEE);
    EXPECT_FALSE(PdEncodeFromList(list, bytes.data(), bytes.size(), &next));
    ASSERT_TRUE(next != list.end());
    // The print types 2, 3 and 4 tell the entries apart, so 4 means that the third is the first
    // one not stored. A caller could carry on from there.
    EXPECT_EQ(next->value.printType, 4);
    // Two entries fill this size exactly, and the third is still named when there is no buffer.
    EXPECT_FALSE(PdEncodeFromList(list, nullptr, 5 + 2 * 39, &next));
    EXPECT_EQ(next->value.printType, 4);
}

TEST(PdTrayListBytesTest, SizesAbove65535Fail)
{
    // One byte more than a 16-bit size can express.
    Bytes_t bytes(65536, 0);
    EXPECT_FALSE(PdEncodeFromList({Entry(0, {PdPageRange(1)})}, bytes.data(), bytes.size(), nullptr));
    PdTrayRanges_t read = {Entry(0, {PdPageRange(1)})};
    EXPECT_FALSE(PdDecodeToList(bytes.data(), bytes.size(), read, false, false));
    // Refusing the size also empties the list, as the wrong version does.
    EXPECT_TRUE(read.empty());
}

TEST(PdTrayListBytesTest, TruncatedListsFail)
{
    // The last entry has two ranges, so one of the cuts falls between them. A decoder that
    // accepted the ranges it had found so far would pass there wrongly.
    const PdTrayRanges_t list = {FullEntry(), Entry(PdPPSPrintType_PrintSingleSided, {PdPageRange(5, 8), PdPageRange(10)})};
    const Bytes_t bytes = Encode(list);
    PdTrayRanges_t::const_iterator next;
    std::size_t needed = 0;
    // Looks for the smallest size that holds the list, by encoding without a buffer. It starts at
    // 5 because the header alone takes that much.
    for (std::size_t size = 5; size < 400; ++size)
        if (PdEncodeFromList(list, nullptr, size, &next))
        {
            needed = size;
            break;
        }
    // Stops the test if no size was found. needed would then be 0 and the loop over the cuts would
    // check nothing.
    ASSERT_GT(needed, 5u);
    PdTrayRanges_t read;
    // The exact size is enough for decoding, so the padding behind the list is not needed.
    EXPECT_TRUE(PdDecodeToList(bytes.data(), needed, read, false, false));
    // Every cut, including one that ends between the ranges of the last entry, is a failure.
    for (std::size_t size = 0; size < needed; ++size)
        EXPECT_FALSE(PdDecodeToList(bytes.data(), size, read, false, false)) << size;
}

TEST(PdTrayListBytesTest, TabDataBlock)
{
    const PdTabSubData tab = {1, 1, 2, 9, 14, "A"};
    Bytes_t bytes(8, 0xEE);
    std::size_t position = 0;
    ASSERT_TRUE(WriteSubTabData(tab, bytes.data(), bytes.size(), position));
    // Five single bytes, the letter and its terminator make 7.
    EXPECT_EQ(position, 7u);
    // The last byte keeps its fill, since this call writes its block and clears nothing after it,
    // unlike the encoder for whole lists.
    EXPECT_EQ(bytes, (Bytes_t{1, 1, 2, 9, 14, 'A', 0, 0xEE}));

    PdTabSubData read;
    // The position is both input and output, so it has to be set back to the start before each
    // call.
    position = 0;
    ASSERT_TRUE(ReadSubTabData(read, bytes.data(), bytes.size(), position));
    ExpectSameTab(read, tab);
    position = 0;
    // Six bytes end after the letter. A text without its terminator is a failure and is not
    // accepted as it stands.
    EXPECT_FALSE(ReadSubTabData(read, bytes.data(), 6, position));
    position = 0;
    EXPECT_FALSE(WriteSubTabData(tab, bytes.data(), 6, position));
    // The position moves on by the full length even when the block does not fit, so it still tells
    // how much room the data needs.
    EXPECT_EQ(position, 7u);
}
