/*
 * Checks the one-line text that describes the core data record, and its base64 form, against
 * literal names, offsets, sizes and totals. The text holds three header tokens and then entries of
 * the form name:size:count:offset:signed:kind, followed by choice names for kind S or one unit
 * value for kind R. The helpers fetch and cut up the text afresh on each call, so the tests share
 * no state. The literals of different tests depend on one another: the row counts by shape add up
 * to the 513 entries, and the last offset plus its size gives the total in the header. A change to
 * one field of the record therefore tends to need updates in several tests.
 */
#include "core/schema/description_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults/version_checksum.h"
#include "util/codecs/base64.h"

namespace {
// Empty pieces between two separators are kept, but a separator at the very end adds nothing: "a b
// " gives "a" and "b". The tests rely on this, because the description ends with a blank.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    return parts;
}

std::string Decoded(const std::string& base64)
{
    unsigned long length = 0;
    // The first call passes no buffer and asks only for the length; the second fills a string of
    // that size. EXPECT is used because the fatal ASSERT macros work only in functions that return
    // void.
    EXPECT_TRUE(TlBase64Decode(base64, nullptr, 0, &length));
    std::string bytes(length, '\0');
    EXPECT_TRUE(TlBase64Decode(base64, reinterpret_cast<unsigned char*>(&bytes[0]), length, nullptr));
    return bytes;
}

// The entries of this build's description, after the three header tokens.
std::vector<std::string> Entries()
{
    std::vector<std::string> tokens = Split(PdGetCoreDataDescriptionText(PdGetCoreDataVersion()), ' ');
    return std::vector<std::string>(tokens.begin() + 3, tokens.end());
}

// The colon is part of the comparison, so "pagesize" does not find "pagesizetype" or
// "pagesizename". A name without an entry gives an empty string.
std::string EntryNamed(const std::string& name)
{
    for (const std::string& entry : Entries())
        if (entry.compare(0, name.size() + 1, name + ":") == 0)
            return entry;
    return {};
}
}  // namespace

TEST(DescriptionWriter, EncodesTheTextWithItsNul)
{
    const std::string description = PdGetCoreDataDescription();
    const std::string text = PdGetCoreDataDescriptionText(PdGetCoreDataVersion());
    // The NUL has to be added as a counted string; appending the literal "\0" would add no
    // characters.
    EXPECT_EQ(Decoded(description), text + std::string(1, '\0'));
    EXPECT_EQ(description, PdGetCoreDataDescription());
    EXPECT_EQ(description.find_first_not_of(sc_base64Chars), description.size() - 2);  // only the "=="
}

TEST(DescriptionWriter, EightDigitVersionGivesItsKnownLength)
{
    ASSERT_GE(PdGetCoreDataVersion(), 0x10000000u) << "this build's version has fewer than eight digits";
    const std::string description = PdGetCoreDataDescription();
    // The three expectations hang together: 27732 characters and the NUL are 27733 bytes, one more
    // than a multiple of three, so base64 needs 9245 groups of four, 36980 characters, the last
    // group ending in "==".
    EXPECT_EQ(PdGetCoreDataDescriptionText(PdGetCoreDataVersion()).size(), 27732u);
    EXPECT_EQ(description.size(), 36980u);
    EXPECT_EQ(description.substr(description.size() - 2), "==");
}

TEST(DescriptionWriter, HeaderCarriesTheVersionUnpadded)
{
    // Leading zero bytes are dropped, but a byte that is written keeps both its digits: 0x0000000F
    // gives 0F, 0x01000000 gives 01000000, and zero still gives 00. The size token behind the
    // version stays the same.
    const struct {
        unsigned int version;
        const char* header;
    } cases[] = {
        {0xCBF5E0D2u, "1 CBF5E0D2 27738 pagesize:"}, {0x00ABCDEFu, "1 ABCDEF 27738 pagesize:"},
        {0x0000A0B1u, "1 A0B1 27738 pagesize:"},     {0x0000000Fu, "1 0F 27738 pagesize:"},
        {0x01000000u, "1 01000000 27738 pagesize:"}, {0u, "1 00 27738 pagesize:"},
    };
    for (const auto& c : cases) {
        const std::string text = PdGetCoreDataDescriptionText(c.version);
        EXPECT_EQ(text.compare(0, std::string(c.header).size(), c.header), 0) << text.substr(0, 40);
    }
}

TEST(DescriptionWriter, TokensAreSeparatedBySingleBlanksOnOneLine)
{
    const std::string text = PdGetCoreDataDescriptionText(PdGetCoreDataVersion());
    EXPECT_EQ(text.find("  "), std::string::npos);
    EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), ' ');
    EXPECT_EQ(Entries().size(), 513u);
}

TEST(DescriptionWriter, BeginsAndEndsWithTheWrittenOutEntries)
{
    // A fixed version keeps the header a literal, whatever version the build has.
    const std::string text = PdGetCoreDataDescriptionText(0x12345678u);
    const std::string first =
        "1 12345678 27738 "
        "pagesize:1:1:9:0:S:a3:a4:a5:a6:b4:b5:b6:isob4:isob5:isob6:postcard:sra3:sra4:tabloid:tabloidextra:13x19:"
        "9x11:legal:8x13:letter:statement:8k:16k:ova4tab1:ova4tab2:ovlettertab "
        "custompagesizewidth:4:1:10:0:R:10000 custompagesizeheight:4:1:14:0:R:10000 "
        "pagesizetype:1:1:18:0:S:notfromengine:fromengine:builtincustomsize pagesizename:1:128:19:1:A "
        "orientation:1:1:147:0:S:port:land ";
    const std::string last = " coredataloadedfrompdui:1:1:27737:0:S:false:true ";
    EXPECT_EQ(text.substr(0, first.size()), first);
    // Without this check a shorter text would make the subtraction below wrap round and substr
    // throw.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

TEST(DescriptionWriter, TellingRows)
{
    const char* const rows[] = {
        "custompagesizewidth:4:1:10:0:R:10000",
        "pagesizename:1:128:19:1:A",
        "mainpaperprofileindex:2:1:149:0:S:none",
        "mainpaperprofilefeeddir:1:1:151:0:S",
        "gutter:4:1:193:1:R:10000",
        "bookletsplittingpages:2:1:203:0:R:1",
        "pagespecifictrays:1:18202:1213:0:A",
        "jobform:4:1:23279:0:S",
        "coredataloadedfrompdui:1:1:27737:0:S:false:true",
    };
    for (const char* row : rows) {
        const std::string name = std::string(row).substr(0, std::string(row).find(':'));
        EXPECT_EQ(EntryNamed(name), row);
    }
    const std::vector<std::string> pageSize = Split(EntryNamed("pagesize"), ':');
    // Six fixed fields come before the 26 choice names, so index 6 is the first choice.
    ASSERT_EQ(pageSize.size(), 6u + 26u);
    EXPECT_EQ(pageSize[6], "a3");
    EXPECT_EQ(pageSize.back(), "ovlettertab");
    // A choice feature without choices is followed at once by the next entry's blank.
    const std::string text = PdGetCoreDataDescriptionText(PdGetCoreDataVersion());
    EXPECT_NE(text.find(" mainpaperprofilefeeddir:1:1:151:0:S mainpaperprofilemediatype:"), std::string::npos);
}

TEST(DescriptionWriter, OffsetsAreContiguousAndKindsMatchTheLayout)
{
    // The first entry starts at byte 9, and each later one must start where the one before it
    // ends. For example, pagesizename at 19 takes 1 * 128 bytes, so orientation follows at 147.
    unsigned long nextOffset = 9;
    std::map<std::string, int> rowsByShape;  // "size kind signed"
    for (const std::string& entry : Entries()) {
        const std::vector<std::string> fields = Split(entry, ':');
        ASSERT_GE(fields.size(), 6u) << entry;
        EXPECT_EQ(std::stoul(fields[3]), nextOffset) << entry;
        nextOffset += std::stoul(fields[1]) * std::stoul(fields[2]);
        // Only arrays may have a count above one.
        if (fields[5] != "A") {
            EXPECT_EQ(fields[2], "1") << entry;
        }
        ++rowsByShape[fields[1] + " " + fields[5] + " " + fields[4]];
    }
    EXPECT_EQ(nextOffset, 27738u);
    const std::map<std::string, int> expected = {
        {"1 S 0", 340}, {"2 S 0", 27}, {"4 S 0", 3}, {"4 R 0", 43},
        {"2 R 0", 23},  {"4 R 1", 15}, {"1 A 1", 58}, {"1 A 0", 4},
    };
    EXPECT_EQ(rowsByShape, expected);
}

TEST(DescriptionWriter, ChoiceAndRangeTailsHaveTheStatedTotals)
{
    unsigned int choiceNames = 0;
    unsigned int withoutChoices = 0;
    std::map<std::string, int> unitValues;
    std::set<std::string> featureNames;
    for (const std::string& entry : Entries()) {
        const std::vector<std::string> fields = Split(entry, ':');
        ASSERT_GE(fields.size(), 6u) << entry;
        EXPECT_EQ(fields[0].find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << entry;
        EXPECT_TRUE(featureNames.insert(fields[0]).second) << entry;
        if (fields[5] == "S") {
            // The set drops repeats, so a smaller size than the number of fields behind the sixth
            // reveals a repeated choice name. An empty name between two colons survives Split and
            // fails the check below.
            std::set<std::string> names(fields.begin() + 6, fields.end());
            EXPECT_EQ(names.size(), fields.size() - 6) << "repeated choice name in " << entry;
            for (const std::string& name : names)
                EXPECT_TRUE(!name.empty() &&
                            name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos)
                    << entry;
            choiceNames += static_cast<unsigned int>(fields.size() - 6);
            withoutChoices += fields.size() == 6 ? 1 : 0;
        } else if (fields[5] == "R") {
            // Fatal, because the seventh field is read next.
            ASSERT_EQ(fields.size(), 7u) << entry;
            ++unitValues[fields[6]];
        } else {
            EXPECT_EQ(fields.size(), 6u) << entry;
        }
    }
    EXPECT_EQ(choiceNames, 1695u);
    EXPECT_EQ(withoutChoices, 97u);
    const std::map<std::string, int> expectedUnits = {{"10000", 52}, {"1", 24}, {"10", 5}};
    EXPECT_EQ(unitValues, expectedUnits);
    // The totals above allow five ranges with the unit 10; these are the five.
    for (const char* name : {"tab1fontsize", "tab2fontsize", "tab1linespacing", "tab2linespacing", "trimlinewidth"})
        EXPECT_EQ(Split(EntryNamed(name), ':').back(), "10") << name;
}

TEST(DescriptionWriter, SignedRangesAreTheFifteenListed)
{
    // The offsets test counts the same fifteen rows as "4 R 1", so a new signed range has to be
    // entered in both places.
    const std::set<std::string> signedRanges = {
        "gutter", "creep", "slitmargin", "tab1textposition", "tab2textposition",
        "zektcolorpatchposition", "horizontalshift", "verticalshift", "horizontalshiftback",
        "verticalshiftback", "cutlength", "cutmarkhorishift", "cutmarkvertshift", "trimlinemargin",
        "trimlinewidth"};
    for (const std::string& entry : Entries()) {
        const std::vector<std::string> fields = Split(entry, ':');
        if (fields.size() >= 6 && fields[5] == "R") {
            EXPECT_EQ(fields[4], signedRanges.count(fields[0]) ? "1" : "0") << entry;
        }
    }
}

TEST(DescriptionWriter, ByteArraysAreUnsignedAndEveryOtherArrayIsText)
{
    for (const std::string& entry : Entries()) {
        const std::vector<std::string> fields = Split(entry, ':');
        if (fields.size() < 6 || fields[5] != "A")
            continue;
        // These four names are the rows that the offsets test counts as "1 A 0"; the other 58
        // arrays are signed.
        const bool isBytes = fields[0] == "chapterpages" || fields[0] == "pagespecifictrays" ||
                             fields[0] == "pagespecificforms" || fields[0] == "relayserversettings";
        EXPECT_EQ(fields[4], isBytes ? "0" : "1") << entry;
    }
    EXPECT_EQ(Split(EntryNamed("chapterpages"), ':')[2], "122");
    EXPECT_EQ(Split(EntryNamed("pagespecificforms"), ':')[2], "1028");
    EXPECT_EQ(Split(EntryNamed("relayserversettings"), ':')[2], "884");
}

TEST(DescriptionWriter, MixedCaseNamesAreLowerCasedWithDigitsKept)
{
    EXPECT_NE(EntryNamed("nto1"), "");
    // The colons on both sides make sure that a whole choice name is matched, not a part of a
    // longer one.
    EXPECT_NE(EntryNamed("pagesize").find(":13x19:"), std::string::npos);
    EXPECT_NE(EntryNamed("pagesize").find(":ova4tab1:"), std::string::npos);
}
