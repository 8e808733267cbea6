#include "core/postscript/job_settings_comments.h"

#include "core/defaults/core_defaults.h"
#include "core/record/password_features.h"
#include "core/schema/description_writer.h"
#include "util/codecs/base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The lines of a comment block, each without its CR LF; fails the test on a line end of another kind.
std::vector<std::string> Lines(const std::string& block)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < block.size()) {
        const std::string::size_type end = block.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the block does not end with CR LF";
            break;
        }
        lines.push_back(block.substr(start, end - start));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos);
        start = end + 2;
    }
    return lines;
}

PdCoreData RecordWithPasswords()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtAccountTrackPassword>().SetVal("12345678");
    record.Member<DtOutputMethodFolderNamePassword>().SetVal("folder-secret");
    record.Member<DtWaitModePassword>().SetVal("4711");
    record.Member<DtPdfPassword>().SetVal("pdf-secret");
    record.Member<DtUserAuthenticationPassword>().SetVal("user-secret");
    record.Member<DtAccountTrackDepartmentName>().SetVal("sales");
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");
    return record;
}

// A record whose every byte differs from its neighbours, passwords included to their last byte.
PdCoreData RecordOfVariedBytes()
{
    PdCoreData record;
    for (std::size_t i = 0; i < sizeof(PdCoreData); ++i)
        record.GetImage()[i] = static_cast<unsigned char>(1 + i * 31 % 251);
    return record;
}

}  // namespace

TEST(MakeCommentsCode, SplitsIntoLinesOfAtMost160Characters)
{
    const std::string key = sc_jobSettingsKey;  // room of 139, then 156 per line
    const struct {
        std::size_t valueLength;
        std::vector<std::size_t> partLengths;
    } cases[] = {
        {1, {1}},
        {138, {138}},
        {139, {139, 0}},
        {140, {139, 1}},
        {139 + 155, {139, 155}},
        {139 + 156, {139, 156, 0}},
        {139 + 2 * 156 + 29, {139, 156, 156, 29}},
    };
    for (const auto& c : cases) {
        std::string value;
        for (std::size_t i = 0; i < c.valueLength; ++i)
            value += static_cast<char>('A' + i % 26);
        const std::vector<std::string> lines = Lines(MakeCommentsCode(key, value));
        ASSERT_EQ(lines.size(), c.partLengths.size()) << c.valueLength;
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string prefix = i == 0 ? "%%TALMO-JobSettings: " : "%%+ ";
            EXPECT_EQ(lines[i].compare(0, prefix.size(), prefix), 0);
            EXPECT_EQ(lines[i].size() - prefix.size(), c.partLengths[i]) << c.valueLength << " line " << i;
            EXPECT_LE(lines[i].size(), 160u);
            joined += lines[i].substr(prefix.size());
        }
        EXPECT_EQ(joined, value);
    }
}

TEST(MakeCommentsCode, DescriptionKeyLeaves128OnTheFirstLine)
{
    const std::vector<std::string> lines = Lines(MakeCommentsCode(sc_jobSettingsDescriptionKey, std::string(300, 'x')));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "%%TALMO-JobSettingsDescription: " + std::string(128, 'x'));
    EXPECT_EQ(lines[1], "%%+ " + std::string(156, 'x'));
    EXPECT_EQ(lines[2], "%%+ " + std::string(16, 'x'));
}

TEST(MakeCommentsCode, EmptyValueOrOverlongKeyGivesNothing)
{
    EXPECT_EQ(MakeCommentsCode(sc_jobSettingsKey, ""), "");
    EXPECT_EQ(MakeCommentsCode(std::string(156, 'K'), "value"), "");
    // A prefix of 159 characters leaves room for one.
    EXPECT_EQ(MakeCommentsCode(std::string(155, 'K'), "v"), "%%" + std::string(155, 'K') + ": v\r\n%%+ \r\n");
}

TEST(CommentsCode, CurrentRecordGives238LinesOf36984Characters)
{
    const std::string block = PdGetCommentsCode(PdGetCoreDefaults());
    const std::string settings = MakeCommentsCode(sc_jobSettingsKey,
                                                  TlBase64Encode(PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)));
    const std::vector<std::string> lines = Lines(settings);
    ASSERT_EQ(lines.size(), 238u);
    EXPECT_EQ(lines.front().size(), std::strlen("%%TALMO-JobSettings: ") + 139);
    for (std::size_t i = 1; i < 237; ++i)
        EXPECT_EQ(lines[i].size(), 160u) << i;
    EXPECT_EQ(lines.back().size(), 4u + 29u);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        characters += lines[i].size() - (i == 0 ? std::strlen("%%TALMO-JobSettings: ") : 4u);
    EXPECT_EQ(characters, 36984u);
    EXPECT_EQ(block, settings + MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription()));
}

TEST(CommentsCode, ImageHasEmptyPasswordsAndTheCallersRecordKeepsThem)
{
    const PdCoreData record = RecordWithPasswords();
    const PdCoreData before = record;
    const std::string block = PdGetCommentsCode(record);
    EXPECT_EQ(std::memcmp(record.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);

    // The value of the first comment, joined again.
    std::string encoded;
    const std::vector<std::string> lines = Lines(block);
    for (std::size_t i = 0; i < 238; ++i)
        encoded += lines[i].substr(i == 0 ? std::strlen("%%TALMO-JobSettings: ") : 4u);
    std::vector<unsigned char> image(sizeof(PdCoreData));
    unsigned long decoded = 0;
    ASSERT_TRUE(TlBase64Decode(encoded, image.data(), image.size(), &decoded));
    ASSERT_EQ(decoded, sizeof(PdCoreData));
    PdCoreData embedded;
    std::memcpy(embedded.GetImage(), image.data(), image.size());

    const auto zero = [](const auto& member) {
        for (unsigned long i = 0; i < member.sc_count; ++i) {
            if (member.Val()[i] != 0)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(zero(embedded.Member<DtAccountTrackPassword>()));
    EXPECT_TRUE(zero(embedded.Member<DtOutputMethodFolderNamePassword>()));
    EXPECT_TRUE(zero(embedded.Member<DtWaitModePassword>()));
    EXPECT_TRUE(zero(embedded.Member<DtPdfPassword>()));
    EXPECT_TRUE(zero(embedded.Member<DtUserAuthenticationPassword>()));
    EXPECT_TRUE(embedded.Member<DtAccountTrackDepartmentName>() == "sales");
    EXPECT_TRUE(embedded.Member<DtUserAuthenticationUserName>() == "alice");

    // Apart from the passwords the image is the record.
    PdCoreData expected = record;
    expected.Member<DtAccountTrackPassword>().SetVal(nullptr);
    expected.Member<DtOutputMethodFolderNamePassword>().SetVal(nullptr);
    expected.Member<DtWaitModePassword>().SetVal(nullptr);
    expected.Member<DtPdfPassword>().SetVal(nullptr);
    expected.Member<DtUserAuthenticationPassword>().SetVal(nullptr);
    EXPECT_EQ(std::memcmp(embedded.GetImage(), expected.GetImage(), sizeof(PdCoreData)), 0);
}

TEST(CommentsCode, PasswordsEmptiedPieceByPieceAreThoseOfTheWholeRecord)
{
    const PdCoreData record = RecordOfVariedBytes();
    const PdCoreData expected = PdWithoutPasswords(record);
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{7}, std::size_t{3072}, sizeof(PdCoreData)}) {
        std::vector<unsigned char> joined;
        for (std::size_t offset = 0; offset < sizeof(PdCoreData); offset += pieceSize) {
            const std::size_t size = std::min(pieceSize, sizeof(PdCoreData) - offset);
            std::vector<unsigned char> piece(record.GetImage() + offset, record.GetImage() + offset + size);
            PdPasswordFeatures_t::ClearInWindow(piece.data(), offset, size);
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
        ASSERT_EQ(joined.size(), sizeof(PdCoreData));
        EXPECT_EQ(std::memcmp(joined.data(), expected.GetImage(), sizeof(PdCoreData)), 0) << pieceSize;
    }
}

TEST(CommentsCode, SettingsCommentIsTheCommentOfTheWholeImagesBase64)
{
    for (const PdCoreData& record : {PdGetCoreDefaults(), RecordWithPasswords(), RecordOfVariedBytes()}) {
        const PdCoreData image = PdWithoutPasswords(record);
        const std::string expected =
            MakeCommentsCode(sc_jobSettingsKey, TlBase64Encode(image.GetImage(), sizeof(PdCoreData)));
        EXPECT_TRUE(PdGetSettingsCommentCode(record) == expected);
    }
}
