/*
 * Feeds hand-built images and description entries to the choice, range and array converters and
 * checks the member each one writes. A case usually presets the target with a value the conversion
 * should replace or keep, puts a number or bytes into a zeroed image, converts, and reads the
 * member back. Definitions are often made up on the spot, so that the expected numbers follow from
 * the test and not from the features' real choice lists.
 */
#include "core/conversion/feature_value_conversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

namespace {

// A stored record of `length` bytes, all zero except what the test puts in.
class StoredImage {
public:
    explicit StoredImage(unsigned long length) : m_bytes(length, 0) {}

    // Writes the value in network byte order, the order the converters read. There is no bounds
    // check: offset plus width must fit the image, as with four bytes at offset 9 of 16, which
    // fill bytes 9 to 12.
    template <class T>
    StoredImage& Put(unsigned int offset, T value)
    {
        const T stored = TlHostToNetwork(value);
        // Copied bytewise because the tests use odd offsets such as 9, where a direct store could
        // be misaligned.
        std::memcpy(m_bytes.data() + offset, &stored, sizeof stored);
        return *this;
    }
    // Takes the bytes as they are, without a terminator; the caller keeps them within the image.
    StoredImage& PutBytes(unsigned int offset, const std::string& bytes)
    {
        std::memcpy(m_bytes.data() + offset, bytes.data(), bytes.size());
        return *this;
    }
    const unsigned char* data() const { return m_bytes.data(); }
    unsigned long size() const { return static_cast<unsigned long>(m_bytes.size()); }

private:
    std::vector<unsigned char> m_bytes;
};

// Builds an entry directly, without the description parser, so a test can also combine sizes,
// counts and signs that fit no feature.
PdDescriptionData Entry(const char* name, unsigned int size, unsigned int count, unsigned int offset, bool isSigned,
                        std::vector<std::string> valueNames = {}, unsigned int unitValue = 0)
{
    PdDescriptionData entry;
    entry.name = name;
    entry.size = size;
    entry.count = count;
    entry.offset = offset;
    entry.isSigned = isSigned;
    // Derived from the other arguments for completeness. The converters do not read it, so a range
    // entry with unit 0 still serves as one although it gets "A" here.
    entry.kind = unitValue != 0 ? "R" : valueNames.empty() ? "A" : "S";
    entry.unitValue = unitValue;
    entry.valueNames = std::move(valueNames);
    return entry;
}

// A definition whose choices carry the given names, in index order.
PdEnumFeature Choices(std::vector<const char*> names)
{
    // The names are kept as pointers, so callers pass string literals, and no more of them than
    // the definition has option slots.
    PdEnumFeature definition;
    definition.optionCount = static_cast<std::uint32_t>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        definition.options[i].name = names[i];
    return definition;
}

// A copy of a real range definition with only its unit replaced. The range converter reads nothing
// else from it, so the same helper also serves a 16-bit feature.
PdRangeFeature<unsigned int> UnsignedUnit(unsigned int unitValue)
{
    PdRangeFeature<unsigned int> definition = DtCustomPageSizeWidth::GetFeatureData();
    definition.unitValue = unitValue;
    return definition;
}

// Each call gives a fresh default record, so no case sees what an earlier one converted.
PdCoreData Target()
{
    return PdGetCoreDefaults();
}

// The stored value, converted into the one-byte, two-byte and four-byte choice features.
template <class Dt>
unsigned long long ConvertChoice(unsigned long long storedValue, const std::vector<std::string>& oldNames,
                                 const PdEnumFeature& definition)
{
    using S = typename Dt::Storage_t::CoreData_t;
    // Room for the widest choice: four bytes from offset 9 end at byte 12.
    StoredImage image(16);
    image.Put<S>(9, static_cast<S>(storedValue));
    PdCoreData target = Target();
    ConvertCoreDataSingle<Dt>(target, image.data(), image.size(), Entry("feature", sizeof(S), 1, 9, false, oldNames),
                              definition);
    return target.Member<Dt>().Val();
}

}  // namespace

// Old yes/no names must be mapped to the present stitch names before the lookup; the raw index is
// not what counts.
TEST(ConvertCoreDataSingle, StitchStoredAsYesNoTakesTheCurrentPositions)
{
    const struct {
        unsigned char stored;
        unsigned char expected;
    } cases[] = {{0, PdStitch_None}, {1, PdStitch_2Positions}};
    for (const auto& c : cases) {
        PdCoreData target = Target();
        // Differs from both expected values, so a conversion that did nothing would fail either
        // case.
        target.Member<DtStitch>().SetVal(PdStitch_4Positions);
        // Put returns a reference to the temporary, and the declaration copies it before the
        // temporary is gone. Binding a reference here instead would leave it dangling.
        const StoredImage image = StoredImage(12).Put<unsigned char>(10, c.stored);
        ConvertCoreDataSingle<DtStitch>(target, image.data(), image.size(),
                                        Entry("stitch", 1, 1, 10, false, {"false", "true"}), DtStitch::GetFeatureData());
        EXPECT_EQ(target.Member<DtStitch>().Val(), c.expected) << int(c.stored);
    }
}

// Names are matched in lower case, so the old "c" finds "C" at index 0. A value without a match
// becomes value minus old count plus current count: 200 - 3 + 2 = 199.
TEST(ConvertCoreDataSingle, ChoicesFollowTheirNamesAndUnnamedValuesTheirDistanceFromTheEnd)
{
    const PdEnumFeature current = Choices({"C", "a"});
    const struct {
        unsigned long long stored;
        unsigned long long expected;
    } cases[] = {
        {0, 1},      // a
        {2, 0},      // c
        {1, 0},      // b is gone: 1 - 3 + 2
        {3, 2},      // past the old names
        {200, 199},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertChoice<DtOrientation>(c.stored, {"a", "b", "c"}, current), c.expected) << c.stored;
}

// None of the old names exists any more, so 1 becomes 1 - 5 + 2 = -2, which wraps to 254 in one
// byte, 65534 in two and 4294967294 in four.
TEST(ConvertCoreDataSingle, FormulaWrapsAtTheStorageWidth)
{
    const PdEnumFeature current = Choices({"x", "y"});
    const std::vector<std::string> oldNames = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(ConvertChoice<DtOrientation>(1, oldNames, current), 254u);
    EXPECT_EQ(ConvertChoice<DtMainPaperProfileIndex>(1, oldNames, current), 65534u);
    EXPECT_EQ(ConvertChoice<DtJobForm>(1, oldNames, current), 4294967294u);
}

// With no old names the formula only adds the current count: 7 + 3 = 10. In one byte 254 + 3 = 257
// wraps to 1, and in two bytes 65535 + 1 wraps to 0. With no current choices either, the value
// passes through unchanged.
TEST(ConvertCoreDataSingle, EntryWithoutNamesAddsTheCurrentCount)
{
    EXPECT_EQ(ConvertChoice<DtOrientation>(7, {}, Choices({"x", "y", "z"})), 10u);
    EXPECT_EQ(ConvertChoice<DtOrientation>(254, {}, Choices({"x", "y", "z"})), 1u);
    EXPECT_EQ(ConvertChoice<DtMainPaperProfileIndex>(65535, {}, Choices({"x"})), 0u);
    EXPECT_EQ(ConvertChoice<DtJobForm>(123456789, {}, Choices({})), 123456789u);
}

// The search runs upwards on lower-cased names, so "q" stops at "Q" in slot 1 and never reaches
// slot 2. Null and empty names are passed over but still take up an index, which is why "P" is
// found at 2.
TEST(ConvertCoreDataSingle, FirstOfTwoEqualNamesWinsAndNamelessSlotsAreSkipped)
{
    EXPECT_EQ(ConvertChoice<DtOrientation>(1, {"p", "q"}, Choices({"x", "Q", "q"})), 1u);
    EXPECT_EQ(ConvertChoice<DtOrientation>(0, {"p"}, Choices({nullptr, "", "P"})), 2u);
}

// The refused entries are, in order, marked signed, two bytes wide, of size 0, of count 0, one
// byte too far, and far beyond the image. The last one ends at 8589934590, a sum that needs 64
// bits.
TEST(ConvertCoreDataSingle, EntryOfAnotherWidthOrSignOrOutsideTheImageChangesNothing)
{
    const StoredImage image = StoredImage(16).Put<unsigned int>(9, 0x01010101u);
    const PdDescriptionData entries[] = {
        Entry("orientation", 1, 1, 9, true, {"port", "land"}),
        Entry("orientation", 2, 1, 9, false, {"port", "land"}),
        Entry("orientation", 0, 1, 9, false, {"port", "land"}),
        Entry("orientation", 1, 0, 9, false, {"port", "land"}),
        Entry("orientation", 1, 1, 16, false, {"port", "land"}),  // one byte past the end
        Entry("orientation", 1, 0xFFFFFFFFu, 0xFFFFFFFFu, false, {"port", "land"}),
    };
    for (const PdDescriptionData& entry : entries) {
        PdCoreData target = Target();
        // A marker value; still finding it afterwards shows that the converter returned before
        // writing.
        target.Member<DtOrientation>().SetVal(77);
        ConvertCoreDataSingle<DtOrientation>(target, image.data(), image.size(), entry, DtOrientation::GetFeatureData());
        EXPECT_EQ(target.Member<DtOrientation>().Val(), 77) << entry.size << " " << entry.count << " " << entry.offset;
    }
    // The last byte of the image is still readable.
    PdCoreData target = Target();
    // Offset 15 plus one byte ends exactly at 16, which is allowed. The byte is 0 and the entry
    // has no names, so the result is 0 - 0 + 1 = 1.
    ConvertCoreDataSingle<DtOrientation>(target, image.data(), image.size(), Entry("o", 1, 1, 15, false),
                                         Choices({"x"}));
    EXPECT_EQ(target.Member<DtOrientation>().Val(), 1);
}

// The value is multiplied by the current unit and divided by the old one: 2100 grows tenfold to
// 21000, while 21005 shrinks to 2100.5 and rounds to 2101, and 21004 to 2100.4 and rounds to 2100.
TEST(ConvertCoreDataRange, ValuesAreRescaledByUnitRoundingHalfUpWhenScalingDown)
{
    const struct {
        unsigned int stored;
        unsigned int oldUnit;
        unsigned int currentUnit;
        unsigned int expected;
    } cases[] = {
        {2100, 1000, 10000, 21000},
        {21005, 10000, 1000, 2101},
        {21004, 10000, 1000, 2100},
        {4000000000u, 10000, 10000, 4000000000u},  // no clamping to the definition's limits
        {3, 0, 10000, 30000},                        // a unit of 0 counts as 1
    };
    for (const auto& c : cases) {
        PdCoreData target = Target();
        const StoredImage image = StoredImage(20).Put<unsigned int>(12, c.stored);
        ConvertCoreDataRange<DtCustomPageSizeWidth>(target, image.data(), image.size(),
                                                    Entry("w", 4, 1, 12, false, {}, c.oldUnit),
                                                    UnsignedUnit(c.currentUnit));
        EXPECT_EQ(target.Member<DtCustomPageSizeWidth>().Val(), c.expected) << c.stored << " " << c.oldUnit;
    }
}

// A signed entry caps a 32-bit result at 1023 and a 16-bit one at 255; unsigned entries have no
// cap. The cap is applied after rescaling, but the units agree here, so stored and converted
// values are the same.
TEST(ConvertCoreDataRange, EntriesMarkedSignedLimitUnsignedFeatures)
{
    const struct {
        unsigned int stored;
        bool isSigned;
        bool taken;
    } wide[] = {{1023, true, true}, {1024, true, false}, {1024, false, true}, {0xFFFFFFFFu, false, true}};
    for (const auto& c : wide) {
        PdCoreData target = Target();
        // No case stores 5, so finding it afterwards means the value was refused.
        target.Member<DtCustomPageSizeWidth>().SetVal(5);
        const StoredImage image = StoredImage(8).Put<unsigned int>(4, c.stored);
        ConvertCoreDataRange<DtCustomPageSizeWidth>(target, image.data(), image.size(),
                                                    Entry("w", 4, 1, 4, c.isSigned, {}, 10000),
                                                    DtCustomPageSizeWidth::GetFeatureData());
        EXPECT_EQ(target.Member<DtCustomPageSizeWidth>().Val(), c.taken ? c.stored : 5u) << c.stored;
    }
    // The same pairs around the lower limit of the two-byte features.
    const struct {
        unsigned short stored;
        bool isSigned;
        bool taken;
    } narrow[] = {{255, true, true}, {256, true, false}, {256, false, true}, {65535, false, true}};
    for (const auto& c : narrow) {
        PdCoreData target = Target();
        target.Member<DtZoom>().SetVal(5);
        const StoredImage image = StoredImage(8).Put<unsigned short>(6, c.stored);
        ConvertCoreDataRange<DtZoom>(target, image.data(), image.size(), Entry("zoom", 2, 1, 6, c.isSigned, {}, 1),
                                     DtZoom::GetFeatureData());
        EXPECT_EQ(target.Member<DtZoom>().Val(), c.taken ? c.stored : 5) << c.stored;
    }
}

// The cut happens before the sign and limit tests, so they see 4464 and let it through. The
// two-byte image also shows that an entry may fill the whole record.
TEST(ConvertCoreDataRange, SixteenBitResultKeepsItsLowBits)
{
    PdCoreData target = Target();
    const StoredImage image = StoredImage(2).Put<unsigned short>(0, 7);
    // 7 x 10000 = 70000, cut to 16 bits.
    ConvertCoreDataRange<DtZoom>(target, image.data(), image.size(), Entry("zoom", 2, 1, 0, false, {}, 1),
                                 UnsignedUnit(10000));
    EXPECT_EQ(target.Member<DtZoom>().Val(), 70000u & 0xFFFFu);
}

// The same four bytes are read as -1 in both rounds. The mark on the entry decides: signed takes
// -1, unsigned leaves the preset 42.
TEST(ConvertCoreDataRange, NegativeValueOnlyFromAnEntryMarkedSigned)
{
    const StoredImage image = StoredImage(4).Put<unsigned int>(0, 0xFFFFFFFFu);
    for (const bool isSigned : {true, false}) {
        PdCoreData target = Target();
        target.Member<DtGutter>().SetVal(42);
        ConvertCoreDataRange<DtGutter>(target, image.data(), image.size(), Entry("gutter", 4, 1, 0, isSigned, {}, 10000),
                                       DtGutter::GetFeatureData());
        EXPECT_EQ(target.Member<DtGutter>().Val(), isSigned ? -1 : 42);
    }
    // Signed values round half away from zero when scaled down.
    PdRangeFeature<int> millimetres = DtGutter::GetFeatureData();
    // Ten times coarser than the entry's unit, so -21005 becomes -2100.5 and then -2101.
    millimetres.unitValue = 1000;
    PdCoreData target = Target();
    const StoredImage negative = StoredImage(4).Put<int>(0, -21005);
    ConvertCoreDataRange<DtGutter>(target, negative.data(), negative.size(), Entry("gutter", 4, 1, 0, true, {}, 10000),
                                   millimetres);
    EXPECT_EQ(target.Member<DtGutter>().Val(), -2101);
}

// Widths 2 and 1 do not match the four-byte feature, offset 5 plus 4 ends at 9 in an image of 8,
// and a count of 0 describes no data.
TEST(ConvertCoreDataRange, EntryOfAnotherWidthOrOutsideTheImageChangesNothing)
{
    // Both halves hold 9, so a four-byte read at offset 0 would replace the preset 5 visibly.
    const StoredImage image = StoredImage(8).Put<unsigned int>(0, 9).Put<unsigned int>(4, 9);
    const PdDescriptionData entries[] = {
        Entry("w", 2, 1, 0, false, {}, 10000),
        Entry("w", 1, 1, 0, false, {}, 10000),
        Entry("w", 4, 1, 5, false, {}, 10000),
        Entry("w", 4, 0, 0, false, {}, 10000),
    };
    for (const PdDescriptionData& entry : entries) {
        PdCoreData target = Target();
        target.Member<DtCustomPageSizeWidth>().SetVal(5);
        ConvertCoreDataRange<DtCustomPageSizeWidth>(target, image.data(), image.size(), entry,
                                                    DtCustomPageSizeWidth::GetFeatureData());
        EXPECT_EQ(target.Member<DtCustomPageSizeWidth>().Val(), 5u) << entry.size << " " << entry.offset;
    }
}

// The text member holds 21 characters including its terminator. An entry of 21 is accepted, but
// the terminator replaces the last one and 20 letters remain; 22 is refused. An entry not marked
// signed describes bytes, not text, and is refused too.
TEST(ConvertCoreDataArray, TextTakesWhatFitsBelowItsTerminator)
{
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    // The letters end at byte 29 of 40, so the entry of 22 is refused for its length and not for
    // leaving the image.
    const StoredImage image = StoredImage(40).PutBytes(3, letters);
    const struct {
        unsigned int count;
        bool isSigned;
        const char* expected;
    } cases[] = {
        {5, true, "abcde"},
        {21, true, "abcdefghijklmnopqrst"},
        {22, true, "kept"},  // longer than the current text: left out, not cut
        {5, false, "kept"},
    };
    for (const auto& c : cases) {
        PdCoreData target = Target();
        target.Member<DtCustomMediaColorNameAuto>().SetVal("kept");
        ConvertCoreDataArray<DtCustomMediaColorNameAuto>(target, image.data(), image.size(),
                                                         Entry("c", 1, c.count, 3, c.isSigned));
        EXPECT_STREQ(target.Member<DtCustomMediaColorNameAuto>().Val(), c.expected) << c.count;
    }
}

// The converter copies into a zero-filled buffer of the member's full size and then sets the whole
// member, so bytes 100 to 121 end up 0 instead of keeping what the target held.
TEST(ConvertCoreDataArray, BytesBeyondTheOldCountBecomeZero)
{
    const std::string bytes(100, '\x5A');
    const StoredImage image = StoredImage(101).PutBytes(1, bytes);
    PdCoreData target = Target();
    // Filled with 0xEE so that leftovers would be told apart from both the stored 0x5A and the
    // zero fill. SetVal gets only a pointer, so the vector must have the member's full 122 bytes.
    std::vector<unsigned char> full(122, 0xEE);
    target.Member<DtChapterPages>().SetVal(full.data());
    ConvertCoreDataArray<DtChapterPages>(target, image.data(), image.size(), Entry("chapterpages", 1, 100, 1, false));
    const unsigned char* taken = target.Member<DtChapterPages>().Val();
    for (unsigned int i = 0; i < 122; ++i)
        EXPECT_EQ(taken[i], i < 100 ? 0x5A : 0) << i;

    // An entry marked signed is a text, not bytes.
    target.Member<DtChapterPages>().SetVal(full.data());
    ConvertCoreDataArray<DtChapterPages>(target, image.data(), image.size(), Entry("chapterpages", 1, 100, 1, true));
    EXPECT_EQ(target.Member<DtChapterPages>().Val()[0], 0xEE);
}

// Three elements of size 2 would fit the ten bytes, but arrays take one-byte elements only. Size 0
// or count 0 is refused before anything is copied.
TEST(ConvertCoreDataArray, EntryReachingPastTheImageOrOfAnotherSizeChangesNothing)
{
    const StoredImage image = StoredImage(10).PutBytes(0, "abcdefghij");
    const PdDescriptionData entries[] = {
        Entry("c", 1, 6, 5, true),  // one byte past the end
        Entry("c", 2, 3, 0, true),
        Entry("c", 1, 0, 0, true),
        Entry("c", 0, 5, 0, true),
    };
    for (const PdDescriptionData& entry : entries) {
        PdCoreData target = Target();
        target.Member<DtCustomMediaColorNameAuto>().SetVal("kept");
        ConvertCoreDataArray<DtCustomMediaColorNameAuto>(target, image.data(), image.size(), entry);
        EXPECT_STREQ(target.Member<DtCustomMediaColorNameAuto>().Val(), "kept") << entry.count << " " << entry.offset;
    }
    PdCoreData target = Target();
    // Bytes 5 to 9 reach the very end of the image and carry no terminator; the zero-filled buffer
    // supplies it.
    ConvertCoreDataArray<DtCustomMediaColorNameAuto>(target, image.data(), image.size(), Entry("c", 1, 5, 5, true));
    EXPECT_STREQ(target.Member<DtCustomMediaColorNameAuto>().Val(), "fghij");
}
