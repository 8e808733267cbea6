#include "core/postscript/ps_comment_reader.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/definitions/definition_enums.h"
#include "core/postscript/job_settings_comments.h"
#include "core/record/password_features.h"
#include "core/schema/description_writer.h"
#include "util/codecs/base64.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class PsCommentReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/pd_ps_comments_XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        const int removed = std::system(("rm -rf " + m_folder).c_str());
        static_cast<void>(removed);
    }

    // Writes the bytes to a file of the folder and returns its path as wide text.
    std::wstring Write(const std::string& bytes, const char* name = "job.ps")
    {
        const std::string path = m_folder + "/" + name;
        std::FILE* file = std::fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        if (file != nullptr) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
            std::fclose(file);
        }
        return std::wstring(path.begin(), path.end());
    }

    std::string m_folder;
};

const char sc_key[] = "TALMO-JobSettings";

PdCoreData DistinctRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtZoom>().SetVal(321);
    record.Member<DtUserAuthenticationUserName>().SetVal("alice");
    return record;
}

std::string Job(const std::string& comments)
{
    return "%!PS-Adobe-3.0\r\n%%Title: test\r\n" + comments + "%%EndComments\r\n%%BeginProlog\r\nshowpage\r\n";
}

bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

int OpenDescriptorCount()
{
    int count = 0;
    if (DIR* folder = opendir("/proc/self/fd")) {
        while (readdir(folder) != nullptr)
            ++count;
        closedir(folder);
    }
    return count;
}

}  // namespace

TEST_F(PsCommentReader, ReadsBackWhatTheWriterEmbeddedWithBlankPasswords)
{
    PdCoreData written = DistinctRecord();
    written.Member<DtAccountTrackPassword>().SetVal("1234");
    written.Member<DtUserAuthenticationPassword>().SetVal("secret");
    const std::wstring path = Write(Job(PdGetCommentsCode(written)));
    PdCoreData read = PdGetCoreDefaults();
    ASSERT_TRUE(PdReadCoreDataFromPsFile(path.c_str(), read));
    EXPECT_TRUE(SameImage(read, PdWithoutPasswords(written)));
    EXPECT_STREQ(read.Member<DtUserAuthenticationPassword>().Val(), "");
}

TEST_F(PsCommentReader, CommentsWithPasswordsAreReadWithThem)
{
    PdCoreData written = DistinctRecord();
    written.Member<DtPdfPassword>().SetVal("pdf-secret");
    const std::string comments =
        MakeCommentsCode(sc_jobSettingsKey, TlBase64Encode(written.GetImage(), sizeof(PdCoreData))) +
        MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());
    PdCoreData read;
    ASSERT_TRUE(PdReadCoreDataFromPsFile(Write(Job(comments)).c_str(), read));
    EXPECT_TRUE(read.Member<DtPdfPassword>() == "pdf-secret");
}

TEST_F(PsCommentReader, ValueThatFillsItsLineComesBackWhole)
{
    const std::string value(139, 'Q');
    const std::wstring path = Write(Job(MakeCommentsCode(sc_key, value)));
    EXPECT_EQ(GetPsCommentValue(sc_key, path.c_str()), value);
}

TEST_F(PsCommentReader, AcceptsEveryLineEndAndSkipsBlankLines)
{
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"%%TALMO-JobSettings: ab\r\n%%+ cd\r\n%%+ ef\r\nrest", "abcdef"},
        {"%%TALMO-JobSettings: ab\n%%+ cd\n%%+ ef\n", "abcdef"},
        {"%%TALMO-JobSettings: ab\r%%+ cd\r%%+ ef", "abcdef"},
        {"%%TALMO-JobSettings: ab\r\n\r\n\n\r%%+ cd\n\n%%+ ef", "abcdef"},
        {"%%TALMO-JobSettings: ab\r\n%%+cd\r\n", "ab"},         // a continuation needs its space
        {"%%TALMO-JobSettings: ab\r\n%%EndComments\r\n%%+ cd", "ab"},
        {"%%TALMO-JobSettings: \r\n%%+ cd", "cd"},
        {"%%TALMO-JobSettings: ab", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPsCommentValue(sc_key, Write(c.text).c_str()), c.value) << c.text;
}

TEST_F(PsCommentReader, KeyCountsOnlyAtTheStartOfALine)
{
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"x %%TALMO-JobSettings: inline\n%%TALMO-JobSettings: line\n", "line"},
        {"%%TALMO-JobSettings: first\r\n%%TALMO-JobSettings: second\r\n", "first"},
        {"%%TALMO-JobSettingsDescription: description\r\n", ""},
        {"%%TALMO-JobSettingsDescription: d\r\n%%TALMO-JobSettings: s\r\n", "s"},
        {"%%TALMO-JobSettings:nospace\r\n", ""},
        {"%%talmo-jobsettings: lower\r\n", ""},
        {"%!PS\r%%TALMO-JobSettings: afterCR", "afterCR"},
        {"x%%TALMO-JobSettings: a%%TALMO-JobSettings: b", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPsCommentValue(sc_key, Write(c.text).c_str()), c.value) << c.text;
}

TEST_F(PsCommentReader, OnlyTheFirstMebibyteBeforeAnyNulIsSearched)
{
    const std::string comment = "%%TALMO-JobSettings: found\r\n";
    const std::string filler = "%" + std::string(sc_psCommentReadLimit, 'x') + "\n";
    EXPECT_EQ(GetPsCommentValue(sc_key, Write(filler + comment).c_str()), "");

    std::string nul = "%!PS\r\n";
    nul += '\0';
    EXPECT_EQ(GetPsCommentValue(sc_key, Write(nul + "\r\n" + comment).c_str()), "");

    // A comment that runs past the limit is cut there.
    const std::string head = "%!PS\r\n" + std::string(sc_psCommentReadLimit - 6 - 30, 'y') + "\r\n";
    const std::string cut = head + "%%TALMO-JobSettings: 0123456789abcdef\r\n";
    const std::string value = GetPsCommentValue(sc_key, Write(cut).c_str());
    EXPECT_EQ(value, std::string("0123456789abcdef").substr(0, sc_psCommentReadLimit - head.size() - 21));
    EXPECT_FALSE(value.empty());
}

TEST_F(PsCommentReader, MissingInputGivesEmptyValue)
{
    const std::wstring path = Write("%%TALMO-JobSettings: v\r\n");
    EXPECT_EQ(GetPsCommentValue(nullptr, path.c_str()), "");
    EXPECT_EQ(GetPsCommentValue(sc_key, nullptr), "");
    const std::wstring missing(path + L".missing");
    EXPECT_EQ(GetPsCommentValue(sc_key, missing.c_str()), "");
    const std::wstring folder(m_folder.begin(), m_folder.end());
    EXPECT_EQ(GetPsCommentValue(sc_key, folder.c_str()), "");
    EXPECT_EQ(GetPsCommentValue(sc_key, Write("").c_str()), "");
}

TEST_F(PsCommentReader, WidePathIsOpenedAsUtf8)
{
    const std::string bytes = "%%TALMO-JobSettings: wide\r\n";
    Write(bytes, "j\xC3\xB6" "b.ps");
    const std::wstring path = std::wstring(m_folder.begin(), m_folder.end()) + L"/j\u00F6b.ps";
    EXPECT_EQ(GetPsCommentValue(sc_key, path.c_str()), "wide");
}

TEST_F(PsCommentReader, FileIsClosedOnEveryPath)
{
    const std::wstring found = Write("%%TALMO-JobSettings: v\r\n", "found.ps");
    const std::wstring none = Write("%!PS\r\n", "none.ps");
    const std::wstring empty = Write("", "empty.ps");
    const int before = OpenDescriptorCount();
    PdCoreData record;
    for (int i = 0; i < 50; ++i) {
        GetPsCommentValue(sc_key, found.c_str());
        GetPsCommentValue(sc_key, none.c_str());
        GetPsCommentValue(sc_key, empty.c_str());
        PdReadCoreDataFromPsFile(found.c_str(), record);
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
}

TEST_F(PsCommentReader, RecordUntouchedWhenACommentIsMissingOrTheSettingsAreNotBase64)
{
    const std::string settings = MakeCommentsCode(sc_jobSettingsKey,
                                                  TlBase64Encode(DistinctRecord().GetImage(), sizeof(PdCoreData)));
    const std::string description = MakeCommentsCode(sc_jobSettingsDescriptionKey, PdGetCoreDataDescription());
    const std::string jobs[] = {
        Job(""),
        Job(settings),                                  // no description
        Job(description),                               // no settings
        Job(settings + MakeCommentsCode(sc_jobSettingsDescriptionKey, "")),
        // A whole image followed by an incomplete group.
        Job(MakeCommentsCode(sc_jobSettingsKey, TlBase64Encode(DistinctRecord().GetImage(), sizeof(PdCoreData)) + "A") +
            description),
        Job("%%TALMO-JobSettings: QQ\r\n" + description),
    };
    for (const std::string& job : jobs) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtZoom>().SetVal(77);
        const PdCoreData before = record;
        EXPECT_FALSE(PdReadCoreDataFromPsFile(Write(job).c_str(), record)) << job.substr(0, 120);
        EXPECT_TRUE(SameImage(record, before));
    }
}

namespace {

// Comments that carry the image under the given (plain) description text.
std::string CommentsOf(const std::vector<unsigned char>& image, const std::string& descriptionText)
{
    const std::string description = TlBase64Encode(reinterpret_cast<const unsigned char*>(descriptionText.c_str()),
                                                    descriptionText.size() + 1);
    return MakeCommentsCode(sc_jobSettingsKey, TlBase64Encode(image.data(), image.size())) +
           MakeCommentsCode(sc_jobSettingsDescriptionKey, description);
}

std::vector<unsigned char> ImageOf(const PdCoreData& record)
{
    return std::vector<unsigned char>(record.GetImage(), record.GetImage() + sizeof(PdCoreData));
}

}  // namespace

TEST_F(PsCommentReader, ImageOfAnotherLayoutIsConvertedAndVerified)
{
    // Another build's layout: zoom rescaled from tenths, stitch under its old names, a renamed
    // width no longer known, and a page size outside the current choices.
    const std::string text =
        "1 0BADF00D 16 zoom:2:1:9:0:R:10 stitch:1:1:11:0:S:false:true pagesizetype:1:1:12:0:S:x "
        "customwidth:4:1:12:0:R:10000 ";
    std::vector<unsigned char> image(16, 0);
    const unsigned char bytes[] = {0x0B, 0xAD, 0xF0, 0x0D, 0, 0, 0, 0, 0, 0x04, 0xB0, 0x01, 200, 0, 0, 1};
    std::memcpy(image.data(), bytes, sizeof bytes);

    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCustomPageSizeWidth>().SetVal(1234);
    record.Member<DtPageSize>().SetVal(2);
    ASSERT_TRUE(PdReadCoreDataFromPsFile(Write(Job(CommentsOf(image, text))).c_str(), record));
    EXPECT_EQ(record.GetVersion(), PdGetCoreDataVersion());
    EXPECT_EQ(record.Member<DtZoom>().Val(), 120);                      // 1200 tenths
    EXPECT_EQ(record.Member<DtStitch>().Val(), PdStitch_2Positions);
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 1234u);
    EXPECT_EQ(record.Member<DtPageSize>().Val(), 2);
    // 200 - 1 + 3 lies outside the choices; verification puts the default back.
    EXPECT_EQ(record.Member<DtPageSizeType>().Val(), PdGetCoreDefaults().Member<DtPageSizeType>().Val());
}

TEST_F(PsCommentReader, RecordOfThisLayoutIsVerifiedToo)
{
    PdCoreData written = DistinctRecord();
    written.Member<DtZoom>().SetVal(5000);  // above the limit
    PdCoreData record = PdGetCoreDefaults();
    ASSERT_TRUE(PdReadCoreDataFromPsFile(Write(Job(PdGetCommentsCode(written))).c_str(), record));
    EXPECT_EQ(record.Member<DtZoom>().Val(), PdGetCoreDefaults().Member<DtZoom>().Val());
    EXPECT_STREQ(record.Member<DtUserAuthenticationUserName>().Val(), "alice");
}

TEST_F(PsCommentReader, UnusableImageGivesFalseAndLeavesTheRecord)
{
    const std::vector<unsigned char> current = ImageOf(DistinctRecord());
    const std::string text = PdGetCoreDataDescriptionText(PdGetCoreDataVersion());
    std::string malformed = text;
    malformed.replace(malformed.find(" zoom:"), 6, " zoom");
    const std::string jobs[] = {
        CommentsOf(current, PdGetCoreDataDescriptionText(PdGetCoreDataVersion() ^ 1u)),  // other version word
        CommentsOf(std::vector<unsigned char>(current.begin(), current.begin() + 4), "1 00 4 x:1:1:0:0:S"),
        CommentsOf(current, "2" + text.substr(1)),                                     // unknown format
        CommentsOf(current, malformed),                                                // an entry rejected
        CommentsOf(std::vector<unsigned char>(current.begin(), current.end() - 1), text),  // shorter than described
    };
    for (const std::string& comments : jobs) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtZoom>().SetVal(77);
        record.SetVersion(0x01020304u);
        const PdCoreData before = record;
        EXPECT_FALSE(PdReadCoreDataFromPsFile(Write(Job(comments)).c_str(), record)) << comments.substr(0, 200);
        EXPECT_TRUE(SameImage(record, before));
    }
}
