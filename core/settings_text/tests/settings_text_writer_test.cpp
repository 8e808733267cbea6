// The settings text writer: line form, value forms per storage kind, sizes and password blanking.

#include "core/settings_text/settings_text_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/record/feature_list.h"
#include "core/settings_text/enum_value_text.h"
#include "core/settings_text/feature_value_text.h"
#include "core/settings_text/settings_text_features.h"
#include "tests/support/process_pins.h"

namespace {

// A value without a named choice is written as this prefix followed by its decimal number, so 255
// in Staple becomes the seven marker characters and then "255".
const std::string sc_marker = ".#*_\"//";

// Cuts the text at line feeds and drops them. The closing line feed starts no extra empty line, so
// "a\nb\n" gives two entries; a last line without a line feed is still returned, which lets the
// line count be checked on its own.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Value text by feature name.
std::map<std::string, std::string> ValuesOf(const std::string& text)
{
    std::map<std::string, std::string> values;
    for (const std::string& line : SplitLines(text)) {
        // Only the first '=' separates, so a value may contain further ones. A repeated name would
        // overwrite its earlier entry, which makes the size of the map a count of distinct names.
        const std::string::size_type separator = line.find('=');
        values[line.substr(0, separator)] = line.substr(separator + 1);
    }
    return values;
}

// Every byte behind the header random: values far outside their choices and limits.
PdCoreData RandomRecord(unsigned int seed)
{
    PdCoreData record = PdGetCoreDefaults();
    // The seed fixes the byte sequence, so a failing parameter can be run again with the same
    // record.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    // The first nine bytes are the header and keep their default content; everything from offset 9
    // to the end of the record is overwritten.
    for (std::size_t i = 9; i < sizeof(PdCoreData); ++i)
        record.GetImage()[i] = static_cast<unsigned char>(byte(random));
    return record;
}

// Storage kind by position. ForEach visits the features in record order, which is also the line
// order of the text, so entry i describes line i.
std::vector<PdStorageKind_e> KindsInRecordOrder()
{
    std::vector<PdStorageKind_e> kinds;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        kinds.push_back(Dt::sc_storageKind);
    });
    return kinds;
}

// Runs each TEST_P below once per parameter, so the same size and form rules are checked on
// default values and on arbitrary bytes.
class SettingsTextWriterRecords : public ::testing::TestWithParam<unsigned int> {
protected:
    // 0: the default record; any other number: a random record seeded with it.
    PdCoreData Record() const { return GetParam() == 0 ? PdGetCoreDefaults() : RandomRecord(GetParam()); }
};

}  // namespace

TEST_P(SettingsTextWriterRecords, Writes513LinesInRecordOrderWithLineFeedsOnly)
{
    ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset";
    for (PdSettingsTextMode_e mode : {PdSettingsTextForHost, PdSettingsTextForFile}) {
        const std::string text = PdCoreData2String(Record(), mode);
        ASSERT_FALSE(text.empty());
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that does not scan the whole text.
        EXPECT_EQ(text.rfind("PageSize=", 0), 0u);
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(text.find('\0'), std::string::npos);
        // Printable ASCII and line feeds only. Bytes from 0x80 fail whether char is signed or not:
        // as negative numbers they are below 0x20, as positive ones above 0x7E.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); }));

        const std::vector<std::string> lines = SplitLines(text);
        // Has to be an ASSERT, because the loop over the features below indexes the lines without
        // checking the bound.
        ASSERT_EQ(lines.size(), 513u);
        EXPECT_EQ(lines.back().rfind("CoreDataLoadedFromPdUi=", 0), 0u);
        std::size_t i = 0;
        PdCoreDataFeatures_t::ForEach([&](auto tag) {
            using Dt = typename decltype(tag)::Trait_t;
            EXPECT_EQ(lines[i].substr(0, lines[i].find('=')), Dt::GetFeatureName()) << "line " << i;
            ++i;
        });
    }
}

TEST_P(SettingsTextWriterRecords, FixedPartIs64333AndWholeTextWithinItsLimits)
{
    const std::string text = PdCoreData2String(Record(), PdSettingsTextForHost);
    const std::vector<std::string> lines = SplitLines(text);
    const std::vector<PdStorageKind_e> kinds = KindsInRecordOrder();
    ASSERT_EQ(lines.size(), kinds.size());
    // Adds up the bytes that do not depend on the record's values.
    std::size_t fixed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Text and Bytes members are written as hexadecimal digits over their full size, so their
        // whole line counts, plus its line feed. Of the other lines only the name, the '=' and the
        // line feed count: in a Staple line the '=' is at index 6, which gives 8 bytes.
        const bool array = kinds[i] == PdStorageKind_e::Text || kinds[i] == PdStorageKind_e::Bytes;
        fixed += array ? lines[i].size() + 1 : lines[i].find('=') + 2;
    }
    EXPECT_EQ(fixed, 64333u);
    // The values of the enumerated and range features therefore take between 1943 and 4654
    // characters together, the two limits less the fixed part.
    EXPECT_GE(text.size(), 66276u);
    EXPECT_LE(text.size(), 68987u);
}

TEST_P(SettingsTextWriterRecords, WritingTwiceGivesTheSameText)
{
    // Both calls of a pair get this one record, so a difference could come only from the writer
    // itself, for instance from state kept between calls.
    const PdCoreData record = Record();
    EXPECT_EQ(PdCoreData2String(record, PdSettingsTextForHost), PdCoreData2String(record, PdSettingsTextForHost));
    EXPECT_EQ(PdCoreData2String(record, PdSettingsTextForFile), PdCoreData2String(record, PdSettingsTextForFile));
}

INSTANTIATE_TEST_SUITE_P(DefaultAndRandom, SettingsTextWriterRecords, ::testing::Values(0u, 1u, 2u, 77u));

// The shortest and longest text each value can take, chosen per feature: the stated bounds.
TEST(SettingsTextWriter, ShortestAndLongestRecordsMeetTheStatedBounds)
{
    // Text and Bytes members stay at their defaults in both records, since their content does not
    // change the length of their lines.
    PdCoreData shortest = PdGetCoreDefaults();
    PdCoreData longest = PdGetCoreDefaults();
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        using Value_t = typename Dt::CoreData_t;
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
            // Tries the numbers 0 to 300, or up to the type's maximum if that is smaller, and the
            // maximum itself. The maximum matters because a number without a name is written in
            // digits: 4294967295 takes ten after the marker.
            const unsigned long long largest = std::numeric_limits<Value_t>::max();
            std::vector<unsigned long long> candidates{largest};
            // The counter is wider than the value type on purpose: an unsigned char counter would
            // wrap at 255 and the loop would not end.
            for (unsigned long long i = 0; i <= std::min<unsigned long long>(largest, 300); ++i)
                candidates.push_back(i);
            auto length = [](unsigned long long i) { return SafeGetEnumName(Dt::GetFeatureData(), i).size(); };
            // Orders candidates by the length of the text written for them, not by their number,
            // so the shortest can be a brief choice name at any index.
            auto byLength = [&](unsigned long long a, unsigned long long b) { return length(a) < length(b); };
            shortest.Member<Dt>().SetVal(static_cast<Value_t>(*std::min_element(candidates.begin(), candidates.end(), byLength)));
            longest.Member<Dt>().SetVal(static_cast<Value_t>(*std::max_element(candidates.begin(), candidates.end(), byLength)));
        } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range) {
            // "0" is the shortest decimal text, a single character.
            shortest.Member<Dt>().SetVal(0);
            // For a signed type the minimum is longest because of its sign: -2147483648 has 11
            // characters, 2147483647 only 10. An unsigned type has a minimum of 0 and so takes its
            // maximum.
            longest.Member<Dt>().SetVal(std::numeric_limits<Value_t>::min() < 0 ? std::numeric_limits<Value_t>::min()
                                                                                 : std::numeric_limits<Value_t>::max());
        }
    });
    EXPECT_EQ(PdCoreData2String(shortest, PdSettingsTextForHost).size(), 66276u);
    EXPECT_EQ(PdCoreData2String(longest, PdSettingsTextForHost).size(), 68987u);
}

TEST(SettingsTextWriter, DefaultRecordWritesExactlyTheChoicelessFeaturesWithTheMarker)
{
    // Every default is a named choice, except for the 97 features that have no choices at all.
    std::size_t marked = 0;
    // Counts values that begin with the marker; a marker further inside a value would not count.
    for (const auto& [name, value] : ValuesOf(PdCoreData2String(PdGetCoreDefaults(), PdSettingsTextForHost)))
        marked += value.rfind(sc_marker, 0) == 0 ? 1 : 0;
    EXPECT_EQ(marked, 97u);
}

TEST(SettingsTextWriter, ValueTextsOfEachStorageKind)
{
    PdCoreData record = PdGetCoreDefaults();
    // Numbers without a choice, in members of different widths: each must come out as the marker
    // and the full unsigned number, up to 4294967295 for JobForm.
    record.Member<DtMainPaperProfileFeedDir>().SetVal(0);
    record.Member<DtStaple>().SetVal(255);
    record.Member<DtDuplex>().SetVal(0);
    record.Member<DtJobForm>().SetVal(4294967295u);
    record.Member<DtTrimUnitProfileId>().SetVal(65535);
    // Range features are written as plain decimal numbers without the marker, so the extremes here
    // check the sign and the full width of each type.
    record.Member<DtGutter>().SetVal(-5);
    record.Member<DtCreep>().SetVal(std::numeric_limits<int>::min());
    record.Member<DtCustomPageSizeWidth>().SetVal(4294967295u);
    record.Member<DtCustomPageSizeHeight>().SetVal(0);
    record.Member<DtNumCopies>().SetVal(65535);
    record.Member<DtAccountTrackDepartmentName>().SetVal("abc");
    // The 118 bytes not listed are zero. With two digits per byte the value is 244 digits long:
    // the eight of the first four bytes and 236 zeros.
    const unsigned char chapters[122] = {0x00, 0xAB, 0x00, 0xFF};
    record.Member<DtChapterPages>().SetVal(chapters);

    const std::map<std::string, std::string> values = ValuesOf(PdCoreData2String(record, PdSettingsTextForHost));
    const struct {
        const char* name;
        std::string value;
    } cases[] = {
        {"MainPaperProfileIndex", "None"},
        {"MainPaperProfileFeedDir", sc_marker + "0"},
        {"Staple", sc_marker + "255"},
        {"Duplex", "False"},
        {"PageSize", "A4"},
        {"JobForm", sc_marker + "4294967295"},
        {"TrimUnitProfileId", sc_marker + "65535"},
        {"Gutter", "-5"},
        {"Creep", "-2147483648"},
        {"CustomPageSizeWidth", "4294967295"},
        {"CustomPageSizeHeight", "0"},
        {"NumCopies", "65535"},
        {"AccountTrackDepartmentName", "616263000000000000"},
        {"ChapterPages", "00AB00FF" + std::string(236, '0')},
    };
    // at() throws for a name that is not in the text, so a feature whose line is absent fails the
    // test instead of comparing as empty.
    for (const auto& c : cases)
        EXPECT_EQ(values.at(c.name), c.value) << c.name;
}

TEST(SettingsTextWriter, ProfileIndexBeyondItsOneChoiceUsesTheMarker)
{
    PdCoreData record = PdGetCoreDefaults();
    // The default index is written as "None"; 5 has no choice behind it and falls back to the
    // marker.
    record.Member<DtMainPaperProfileIndex>().SetVal(5);
    EXPECT_EQ(ValuesOf(PdCoreData2String(record, PdSettingsTextForHost)).at("MainPaperProfileIndex"), sc_marker + "5");
}

TEST(SettingsTextWriter, TextBytesBehindTheTerminatorAreWrittenUnchanged)
{
    PdCoreData record = PdGetCoreDefaults();
    // Goes through the raw image, because a C string could not carry the bytes that follow its
    // first zero.
    unsigned char* name = record.GetImage() + PdCoreDataMemberOf<DtAccountTrackDepartmentName>::offset;
    // The terminator is the second byte. The output still has all nine bytes, 18 digits, including
    // 78 and 7F behind it and EE at the very end.
    const unsigned char bytes[9] = {'a', 0, 'x', 0x7F, 0, 0, 0, 0, 0xEE};
    std::memcpy(name, bytes, sizeof bytes);
    EXPECT_EQ(ValuesOf(PdCoreData2String(record, PdSettingsTextForHost)).at("AccountTrackDepartmentName"),
              "6100787F00000000EE");
}

TEST(SettingsTextWriter, PageSpecificTraysCarries36404Digits)
{
    const std::string value = ValuesOf(PdCoreData2String(RandomRecord(5), PdSettingsTextForHost)).at("PageSpecificTrays");
    // Two digits for each of the member's 18202 bytes. The digit set in the next check also rules
    // out lower-case hexadecimal letters.
    EXPECT_EQ(value.size(), 36404u);
    EXPECT_EQ(value.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

TEST(SettingsTextWriter, FileModeBlanksTheFivePasswordsAndNothingElse)
{
    // Random bytes make sure that the passwords which are not set below hold something other than
    // zeros, so blanking them is visible.
    PdCoreData record = RandomRecord(9);
    record.Member<DtAccountTrackPassword>().SetVal("1234");
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");

    const std::map<std::string, std::string> host = ValuesOf(PdCoreData2String(record, PdSettingsTextForHost));
    const std::map<std::string, std::string> file = ValuesOf(PdCoreData2String(record, PdSettingsTextForFile));
    // The numbers are digits, twice the size of each member: 18 stands for 9 bytes, 514 for 257.
    const std::map<std::string, std::size_t> passwords = {
        {"AccountTrackPassword", 18}, {"WaitModePassword", 18}, {"PdfPassword", 66},
        {"UserAuthenticationPassword", 130}, {"OutputMethodFolderNamePassword", 514}};
    ASSERT_EQ(file.size(), 513u);
    for (const auto& [name, value] : file) {
        const auto password = passwords.find(name);
        if (password == passwords.end()) {
            EXPECT_EQ(value, host.at(name)) << name;
            continue;
        }
        // Blanking writes zeros over the full width instead of shortening or dropping the line, so
        // the line keeps its length and its place.
        EXPECT_EQ(value, std::string(password->second, '0')) << name;
        EXPECT_NE(host.at(name), value) << name;  // random bytes: the host text keeps them
    }
    // "1234" is 31 32 33 34, followed by five zero bytes up to the member's nine.
    EXPECT_EQ(host.at("AccountTrackPassword"), "313233340000000000");
    EXPECT_EQ(file.at("UserAuthenticationUserName"), host.at("UserAuthenticationUserName"));
}

TEST(SettingsTextWriter, RecordsDifferingOnlyInPasswordsGiveEqualFileTexts)
{
    PdCoreData a = PdGetCoreDefaults();
    PdCoreData b = PdGetCoreDefaults();
    // Each record gets passwords the other lacks. The host texts must differ, which shows that the
    // equal file texts come from blanking and not from equal records.
    a.Member<DtWaitModePassword>().SetVal("pin1");
    b.Member<DtPdfPassword>().SetVal("open sesame");
    b.Member<DtOutputMethodFolderNamePassword>().SetVal("folder");
    EXPECT_EQ(PdCoreData2String(a, PdSettingsTextForFile), PdCoreData2String(b, PdSettingsTextForFile));
    EXPECT_NE(PdCoreData2String(a, PdSettingsTextForHost), PdCoreData2String(b, PdSettingsTextForHost));
}

TEST(SettingsTextWriter, StreamingChecksKeepSeparatorsOutOfNamesAndLineEndsOutOfValues)
{
    EXPECT_TRUE(IsFeatureNameValidForStreaming("PageSize"));
    EXPECT_FALSE(IsFeatureNameValidForStreaming("Page=Size"));
    // A '=' is harmless in a value since the first one in the line separates, whereas in a name it
    // would move the split.
    EXPECT_TRUE(IsValueValidForStreaming("A=4"));
    EXPECT_FALSE(IsValueValidForStreaming("A4\n"));
    EXPECT_EQ(MakeSettingsTextLine("PageSize", "A4"), "PageSize=A4\n");
    // A name or value that fails its check gives an empty string, never a partial line.
    EXPECT_EQ(MakeSettingsTextLine("Page=Size", "A4"), "");
    EXPECT_EQ(MakeSettingsTextLine("PageSize", "A\n4"), "");
}

TEST(SettingsTextWriter, SafeGetEnumNameNeverReadsBeyondTheOptionCount)
{
    // Two options are defined, so the valid indexes are 0 and 1; the changes below put a name
    // where none may be read and remove one that is expected.
    PdEnumFeature definition = PdMakeEnumFeature(PdPdlLanguages::NoLanguage(), sc_noTextId, 0,
                                                 {{1, "Zero", {}}, {2, "One", {}}});
    definition.options[2].name = "Hidden";  // a slot past the count that is not empty
    definition.options[1].name = nullptr;   // a choice without a name
    EXPECT_EQ(SafeGetEnumName(definition, 0), "Zero");
    EXPECT_EQ(SafeGetEnumName(definition, 1), sc_marker + "1");
    EXPECT_EQ(SafeGetEnumName(definition, 2), sc_marker + "2");
    // The largest 64-bit number must pass the bound check unshortened and appear with all its
    // digits; cut down to a narrower type it would turn into another index.
    EXPECT_EQ(SafeGetEnumName(definition, 18446744073709551615ull), sc_marker + "18446744073709551615");
}

TEST(SettingsTextWriter, PerKindTemplatesWriteTheWholeLine)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtGutter>().SetVal(-5);
    // Duplex is left at its default here, while Gutter was set above.
    EXPECT_EQ(SingleFeatureToString<DtDuplex>("Duplex", record), "Duplex=True\n");
    EXPECT_EQ(RangeFeatureToString<DtGutter>("Gutter", record), "Gutter=-5\n");
    EXPECT_EQ(ArrayFeatureToString<DtAccountTrackPassword>("AccountTrackPassword", record),
              "AccountTrackPassword=000000000000000000\n");
    // A name that would break the format yields no line.
    EXPECT_EQ(RangeFeatureToString<DtGutter>("Gut=ter", record), "");
}

TEST(SettingsTextWriter, MemberTableNamesEveryFeatureOnceInRecordOrder)
{
    const PdSettingsTextFeatures_t& table = PdGetSettingsTextFeatures();
    EXPECT_STREQ(table.front().name, "PageSize");
    EXPECT_STREQ(table.back().name, "CoreDataLoadedFromPdUi");
    std::vector<std::string> names;
    for (const PdSettingsTextFeature& feature : table)
        names.emplace_back(feature.name);
    // Sorting the copied names puts equal ones side by side, so adjacent_find detects any
    // duplicate. The table itself keeps its record order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // Keys match byte for byte: letter case and blanks count.
    const PdSettingsTextFeature* zekt = PdFindSettingsTextFeature("ZektColorPatchPosition");
    // Stops the test on a failed lookup, because the next line dereferences the result.
    ASSERT_NE(zekt, nullptr);
    EXPECT_STREQ(zekt->name, "ZektColorPatchPosition");
    // Near misses that must not be found: other letter case, a trailing blank, the empty key, and
    // "DtPageSize", which the two adjacent literals form.
    for (const char* key : {"zektcolorpatchposition", "ZektColorPatchPosition ", "", "Dt" "PageSize"})
        EXPECT_EQ(PdFindSettingsTextFeature(key), nullptr) << key;
}
