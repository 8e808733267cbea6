/*
 * Checks the saved-settings file in both directions: text made from a model is taken apart entry
 * by entry, and hand-built files are read back into a record and a page setup. The content has two
 * layers, Base64 around the whole text and hex around the record and the page setup inside it, and
 * the helpers at the top wrap and unwrap these so that cases can be written in clear text. The
 * fixture starts a model before each of its tests, and tests that need real files put them in the
 * fixture's folder. Reads that could block run in a child process. The final test covers file
 * dialog patterns and name extensions and needs no model.
 */
#include "app_model/stored/saved_settings_file.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/stored/persistent_user_data.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "core/defaults/core_defaults.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"

namespace {

// A failed decode is recorded with EXPECT, because ASSERT cannot be used in a function that
// returns a value. The test then goes on with whatever text came back.
std::string Decoded(const std::string& file)
{
    std::string text;
    EXPECT_TRUE(TlBase64Decrypt(file, text));
    return text;
}

// The length is passed along, so no terminating NUL is encoded: the 12 characters of
// "NumCopies=4\n" become 24 digits.
std::string Hex(const std::string& text)
{
    return TlHexEncode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string TextOfHex(const std::string& hex)
{
    // One byte more than the digits fill stays zero and ends the string: 24 digits use 12 of 13
    // bytes. The returned text stops at the first NUL, so this suits text records and not binary
    // ones.
    std::vector<unsigned char> bytes(hex.size() / 2 + 1, 0);
    TlHexDecode(hex, bytes.data(), hex.size() / 2);
    return std::string(reinterpret_cast<const char*>(bytes.data()));
}

// A file of the given entries, each "key=value\n".
std::string FileOf(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string settings;
    // Entries go in as listed, so a case can leave one out, leave its value empty or damage it
    // without touching the rest.
    for (const auto& entry : entries)
        AddSettingToSettings(settings, entry.first, entry.second);
    return TlBase64Encrypt(settings);
}

class SavedSettingsFileTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run before Start, which builds on the fixture's state.
        AppModelStartTest::SetUp();
        Start(OfficeStart());
    }
    // The page setup handed to the reader as the one in use. Tests that put a page setup into the
    // file give it other values in these four members, so a result shows which side a value came
    // from.
    PdPlatformData Current() const
    {
        PdPlatformData platform;
        platform.m_orientation.SetVal(0);
        platform.m_inputSlot.SetVal(2);
        platform.m_numCopies.SetVal(1);
        platform.m_pageSizeName.SetVal("iso-a4");
        return platform;
    }
};

TEST_F(SavedSettingsFileTest, AFileHoldsSixEntriesInOrderWithoutPasswordsOrUserData)
{
    // GetCoreData gives a reference, so the three values are planted in the model's own record.
    // The check at the end of the test relies on this to see that making the file did not clear
    // them there.
    PdCoreData& record = m_model->GetCoreData();
    record.Member<DtPdfPassword>().SetVal("pdfsecret");
    record.Member<DtWaitModePassword>().SetVal("waitpw");
    record.Member<DtRelayServerScreenId>().SetVal("myscreen");
    const std::string settings = Decoded(PdMakeSavedSettingsFile(*m_model));

    const char* const keys[] = {"SavedSettingsVersionNumber", "CoreDataVersion", "CoreDataDescription",
                                "CoreData", "Platform", "PlatformData"};
    // Position of the line being checked; it moves to the start of the next line after each key.
    std::string::size_type at = 0;
    for (const char* key : keys) {
        // The "=" is part of the comparison, so "CoreData" cannot be satisfied by a line that
        // starts with "CoreDataVersion".
        ASSERT_EQ(settings.compare(at, std::strlen(key) + 1, std::string(key) + "="), 0) << key;
        at = settings.find('\n', at);
        // This must stop the test: incrementing npos would wrap to 0, and the next key would be
        // compared with the first line.
        ASSERT_NE(at, std::string::npos) << key;
        ++at;
    }
    // The walk has to end exactly at the end of the text, so a seventh entry would be noticed.
    EXPECT_EQ(at, settings.size());
    EXPECT_EQ(GetValueForKeyFromSettings(settings, "SavedSettingsVersionNumber"), "2");
    EXPECT_EQ(GetValueForKeyFromSettings(settings, "Platform"), "OSX");
    // Two digits for each byte: 282 digits are a page setup of 141 bytes.
    EXPECT_EQ(GetValueForKeyFromSettings(settings, "PlatformData").size(), 282u);
    // The record is hex inside the settings text, so a search for the secrets in the settings
    // themselves would find nothing even if they were there. They are searched for in the decoded
    // text.
    const std::string text = TextOfHex(GetValueForKeyFromSettings(settings, "CoreData"));
    // Shows that the decoded text really is a record; without this the search for secrets would
    // also pass on an empty string.
    EXPECT_NE(text.find("NumCopies="), std::string::npos);
    for (const char* secret : {"pdfsecret", "waitpw", "myscreen"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    EXPECT_STREQ(m_model->GetCoreData().Member<DtPdfPassword>().Val(), "pdfsecret") << "the working record keeps it";
}

TEST_F(SavedSettingsFileTest, BrokenFilesAreRefusedAndAnyVersionIsRead)
{
    // A record text with a single feature, enough to tell a value that was read from one that was
    // left at its default.
    const std::string coreData = Hex("NumCopies=4\n");
    struct Case {
        const char* what;
        std::string file;
        bool reads;
    };
    // The version has to be present and not empty, but its number is not compared, so 7 reads like
    // 2. "odd record" has 25 digits, while "damaged record" has an even six of which four are no
    // hex digits, so the two fail for different reasons. The last case shows that a key is found
    // in the middle of a line too.
    const Case cases[] = {
        {"empty", "", false},
        {"no Base64", "!!!", false},
        {"no version", FileOf({{"CoreData", coreData}}), false},
        {"empty version", FileOf({{"SavedSettingsVersionNumber", ""}, {"CoreData", coreData}}), false},
        {"no record", FileOf({{"SavedSettingsVersionNumber", "2"}}), false},
        {"odd record", FileOf({{"SavedSettingsVersionNumber", "2"}, {"CoreData", coreData + "4"}}), false},
        {"damaged record", FileOf({{"SavedSettingsVersionNumber", "2"}, {"CoreData", "4E" + std::string(4, 'z')}}), false},
        {"version 7", FileOf({{"SavedSettingsVersionNumber", "7"}, {"CoreData", coreData}}), true},
        {"key inside a line", TlBase64Encrypt("x SavedSettingsVersionNumber=2\nyCoreData=" + coreData + "\n"), true},
    };
    for (const Case& c : cases) {
        // A new result for each case, so a refused file cannot pass or fail on values left by the
        // one before.
        PdSavedSettings result;
        EXPECT_EQ(PdReadSavedSettingsFile(c.file, Current(), result), c.reads) << c.what;
        if (c.reads) {
            EXPECT_EQ(result.record.Member<DtNumCopies>().Val(), 4u) << c.what;
            EXPECT_EQ(result.record.Member<DtGutter>().Val(), PdGetCoreDefaults().Member<DtGutter>().Val())
                << c.what << ": a feature the text leaves out keeps its default";
        }
    }
    EXPECT_EQ(GetValueForKeyFromSettings("a=1\nb=2", "b"), "") << "no line end after the value";
    // A missing key and a value without a line end both come back as an empty string. A caller
    // cannot tell them apart, which fits the table above, where a missing and an empty version are
    // both refused.
    EXPECT_EQ(GetValueForKeyFromSettings("a=1\nb=2", "c"), "");
}

TEST_F(SavedSettingsFileTest, ThisPlatformsPageSetupGivesOrientationSlotAndCopiesButNotThePaper)
{
    PdPlatformData fromFile = Current();
    fromFile.m_orientation.SetVal(1);
    fromFile.m_inputSlot.SetVal(5);
    fromFile.m_numCopies.SetVal(9);
    fromFile.m_pageSizeName.SetVal("na-letter");
    // The whole image of the structure is encoded, so its size in digits is fixed by sizeof and
    // can serve as a check when the file is read.
    const std::string platformHex = TlHexEncode(fromFile.GetImage(), sizeof(PdPlatformData));
    const std::string coreData = Hex("NumCopies=4\n");

    // The same result is used for all reads in this test, so each of them must also replace what
    // the one before left behind.
    PdSavedSettings result;
    ASSERT_TRUE(PdReadSavedSettingsFile(
        FileOf({{"SavedSettingsVersionNumber", "2"}, {"CoreData", coreData}, {"Platform", "OSX"}, {"PlatformData", platformHex}}),
        Current(), result));
    // Stops here when there is no page setup, since the next lines dereference it.
    ASSERT_TRUE(result.platform);
    EXPECT_EQ(result.platform->m_orientation.Val(), 1u);
    EXPECT_EQ(result.platform->m_inputSlot.Val(), 5u);
    EXPECT_EQ(result.platform->m_numCopies.Val(), 9u);
    EXPECT_STREQ(result.platform->m_pageSizeName.Val(), "iso-a4");
    // False when the slot was taken from the file, true further down where the current page setup
    // supplied it.
    EXPECT_FALSE(result.inputSlotFromPlatform);

    // Dropping two digits removes one whole byte. The length stays even, so it is the wrong size
    // that costs the page setup, while the record in the same file is still read.
    ASSERT_TRUE(PdReadSavedSettingsFile(FileOf({{"SavedSettingsVersionNumber", "2"}, {"CoreData", coreData},
                                                {"Platform", "OSX"}, {"PlatformData", platformHex.substr(2)}}),
                                        Current(), result));
    EXPECT_FALSE(result.platform) << "280 digits: no page setup";
    EXPECT_EQ(result.record.Member<DtNumCopies>().Val(), 4u);

    // A page setup written under another platform name is not used even though its size is right:
    // the current one is returned byte for byte, paper, slot and all.
    ASSERT_TRUE(PdReadSavedSettingsFile(
        FileOf({{"SavedSettingsVersionNumber", "2"}, {"CoreData", coreData}, {"Platform", "Win"}, {"PlatformData", platformHex}}),
        Current(), result));
    ASSERT_TRUE(result.platform);
    EXPECT_EQ(std::memcmp(result.platform->GetImage(), Current().GetImage(), sizeof(PdPlatformData)), 0);
    EXPECT_TRUE(result.inputSlotFromPlatform);

    // Values beyond the keep markers keep the record's.
    fromFile.m_orientation.SetVal(200);
    fromFile.m_inputSlot.SetVal(200);
    ASSERT_TRUE(PdReadSavedSettingsFile(FileOf({{"SavedSettingsVersionNumber", "2"}, {"CoreData", coreData},
                                                {"Platform", "OSX"},
                                                {"PlatformData", TlHexEncode(fromFile.GetImage(), sizeof(PdPlatformData))}}),
                                        Current(), result));
    // Both stored 200s come back as the marker itself, so whoever applies the result meets a known
    // value instead of one out of range.
    EXPECT_EQ(result.platform->m_orientation.Val(), PdPlatformData::sc_keepOrientation);
    EXPECT_EQ(result.platform->m_inputSlot.Val(), PdPlatformData::sc_keepInputSlot);
}

TEST_F(SavedSettingsFileTest, ASavedFileReadsBackIntoTheSameSettings)
{
    // Set on the working record only, so the value has to pass through the file on disk to show up
    // in the new result.
    m_model->GetCoreData().Member<DtZoom>().SetVal(150);
    const std::string path = m_folder.Path() + "/settings.pdcfg";
    ASSERT_TRUE(PdWriteSavedSettingsFile(path, PdMakeSavedSettingsFile(*m_model)));
    PdSavedSettings result;
    // The model's page setup is both in the file and handed over as the current one, so the result
    // has to equal it byte for byte whichever side a member is taken from.
    ASSERT_EQ(PdLoadSavedSettingsFile(path, m_model->GetPlatformData(), result), PdSavedSettingsRefusal_e::None);
    EXPECT_EQ(result.record.Member<DtZoom>().Val(), 150);
    ASSERT_TRUE(result.platform);
    EXPECT_EQ(std::memcmp(result.platform->GetImage(), m_model->GetPlatformData().GetImage(), sizeof(PdPlatformData)), 0);

    // The folder does not exist, and the writer reports that through its result.
    EXPECT_FALSE(PdWriteSavedSettingsFile(m_folder.Path() + "/no/such/folder.pdcfg", "x"));
}

// Whether the read refuses the path for `reason` within two seconds, run in a child process so
// that a read that blocks or never ends fails the test instead of holding it.
bool RefusedPromptly(const std::string& path, PdSavedSettingsRefusal_e reason)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // The child passes its verdict on as an exit status, 0 for the expected reason with
        // nothing left in contents. It leaves through _exit so that the test program's exit
        // handlers and buffered output do not run a second time.
        std::string contents;
        ::_exit(PdReadWholeSavedSettingsFile(path, contents) == reason && contents.empty() ? 0 : 1);
    }
    // Without a child nothing was checked, and that counts as a failure.
    if (child < 0)
        return false;
    int status = 0;
    // 200 polls with 10 ms between them make up the two seconds. WNOHANG lets waitpid return at
    // once while the child is still running.
    for (int i = 0; i < 200; ++i) {
        // A child that was ended by a signal did not exit normally, so a crash during the read
        // fails the check too.
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    // By now the child has been killed and collected, so neither a stuck process nor a zombie is
    // left for the following checks.
    return false;
}

// Only a regular file is read, and only up to the limit: a named pipe would wait for a writer and
// an endless device would fill the memory, so both are refused, each with the reason the user is
// told; so is a file that is no settings file, and the record is then not touched.
TEST_F(SavedSettingsFileTest, OnlyARegularFileWithinTheLimitIsReadAndARefusalSaysWhy)
{
    using Refusal = PdSavedSettingsRefusal_e;
    const std::string folder = m_folder.Path();
    const std::string valid = folder + "/valid.pdcfg";
    ASSERT_TRUE(PdWriteSavedSettingsFile(valid, PdMakeSavedSettingsFile(*m_model)));
    std::string contents;
    // The contents read here are used again below for the file without read permission, so that
    // file differs from a valid one in its mode alone.
    ASSERT_EQ(PdReadWholeSavedSettingsFile(valid, contents), Refusal::None);
    // A valid file must stay below an eighth of the limit.
    EXPECT_LT(contents.size() * 8, sc_savedSettingsFileLimit) << "the limit stands far above a valid file";

    // Nobody opens the pipe for writing, so an ordinary blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo((folder + "/pipe.pdcfg").c_str(), 0600), 0);
    // Reached through a link, so the decision has to rest on what the path leads to: the device is
    // refused, while the link to the valid file further down is read.
    ASSERT_EQ(::symlink("/dev/zero", (folder + "/zero.pdcfg").c_str()), 0);
    ASSERT_EQ(::mkdir((folder + "/folder.pdcfg").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(valid.c_str(), (folder + "/link.pdcfg").c_str()), 0);
    ASSERT_TRUE(PdWriteSavedSettingsFile(folder + "/empty.pdcfg", ""));
    const std::string large = folder + "/large.pdcfg";
    // One byte over the limit here and exactly the limit below, to test both sides of the
    // boundary.
    ASSERT_TRUE(PdWriteSavedSettingsFile(large, std::string(sc_savedSettingsFileLimit + 1, 'A')));
    const std::string atLimit = folder + "/limit.pdcfg";
    ASSERT_TRUE(PdWriteSavedSettingsFile(atLimit, std::string(sc_savedSettingsFileLimit, 'A')));
    const std::string locked = folder + "/locked.pdcfg";
    ASSERT_TRUE(PdWriteSavedSettingsFile(locked, contents));
    // Mode 0 takes the read permission from the owner as well, but a superuser can still open the
    // file. The access call below finds out which applies.
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    const bool lockedForMe = ::access(locked.c_str(), R_OK) != 0;  // not for a user who reads everything

    // "missing.pdcfg" is never created; the other names were set up above.
    const struct {
        const char* name;
        Refusal reason;
    } refused[] = {
        {"pipe.pdcfg", Refusal::NotSettingsFile},  {"zero.pdcfg", Refusal::NotSettingsFile},
        {"folder.pdcfg", Refusal::NotSettingsFile}, {"empty.pdcfg", Refusal::NotSettingsFile},
        {"large.pdcfg", Refusal::TooLarge},         {"missing.pdcfg", Refusal::Unreadable},
    };
    for (const auto& file : refused)
        EXPECT_TRUE(RefusedPromptly(folder + "/" + file.name, file.reason)) << file.name;
    if (lockedForMe)
        EXPECT_TRUE(RefusedPromptly(locked, Refusal::Unreadable));
    // A link to a regular file is read like the file, and a file of exactly the limit is read whole.
    EXPECT_EQ(PdReadWholeSavedSettingsFile(folder + "/link.pdcfg", contents), Refusal::None);
    EXPECT_EQ(PdReadWholeSavedSettingsFile(atLimit, contents), Refusal::None);
    // The variable still held the linked file's text, so the exact size also shows that a read
    // replaces the old contents and does not append to them.
    EXPECT_EQ(contents.size(), sc_savedSettingsFileLimit);

    // Bytes that are no settings file, read whole: random ones, and the limit's worth of letters.
    const std::string random = folder + "/random.pdcfg";
    std::string bytes(4096, '\0');
    // A fixed start value gives the same bytes in every run, so a failure can be repeated. It must
    // not be zero, since shifting and xoring zero gives zero forever.
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    ASSERT_TRUE(PdWriteSavedSettingsFile(random, bytes));
    PdSavedSettings result;
    // The letters passed the plain read above, so here it is their content that is refused.
    for (const std::string& path : {random, atLimit})
        EXPECT_EQ(PdLoadSavedSettingsFile(path, m_model->GetPlatformData(), result), Refusal::NotSettingsFile) << path;
    // The reason from the plain read comes through the load unchanged and is not turned into
    // NotSettingsFile.
    EXPECT_EQ(PdLoadSavedSettingsFile(large, m_model->GetPlatformData(), result), Refusal::TooLarge);
    EXPECT_EQ(PdLoadSavedSettingsFile(valid, m_model->GetPlatformData(), result), Refusal::None);

    // Each reason has its row in the built-in table, none for no refusal.
    EXPECT_EQ(PdSavedSettingsRefusalKey(Refusal::None), nullptr);
    // Wrapped in a wstring so that characters are compared and not addresses.
    EXPECT_EQ(std::wstring(PdSavedSettingsRefusalKey(Refusal::NotSettingsFile)), L"L10N_LBL_FILEREFUSED_NOTSETTINGS");
    EXPECT_EQ(std::wstring(PdSavedSettingsRefusalKey(Refusal::TooLarge)), L"L10N_LBL_FILEREFUSED_TOOLARGE");
    EXPECT_EQ(std::wstring(PdSavedSettingsRefusalKey(Refusal::Unreadable)), L"L10N_LBL_FILEREFUSED_UNREADABLE");
}

TEST(SavedSettingsFileNames, FilterAndExtension)
{
    struct Wildcard {
        const wchar_t* text;
        const wchar_t* used;
    };
    // A filter is used as given when it has exactly one bar with a pattern after it. Null, empty,
    // no bar, two bars and nothing after the bar all fall back to the built-in filter.
    const Wildcard wildcards[] = {
        {nullptr, sc_savedSettingsWildcard},
        {L"", sc_savedSettingsWildcard},
        {L"Einstellungen (*.pdcfg)|*.pdcfg", L"Einstellungen (*.pdcfg)|*.pdcfg"},
        {L"no bar", sc_savedSettingsWildcard},
        {L"a|b|c", sc_savedSettingsWildcard},
        {L"ends|", sc_savedSettingsWildcard},
    };
    for (const Wildcard& w : wildcards)
        EXPECT_EQ(VerifyWildcard(w.text), w.used) << (w.text != nullptr ? w.text : L"null");

    // The extension comes from the filter's pattern and is added when the last part of the path
    // has no dot. "office.txt" therefore stays as it is, the dot in the folder "u.d" does not
    // count, and the pattern "*" has no extension to give.
    EXPECT_EQ(PdAddSettingsFileExtension(L"/home/u/office", sc_savedSettingsWildcard), L"/home/u/office.pdcfg");
    EXPECT_EQ(PdAddSettingsFileExtension(L"/home/u/office.txt", sc_savedSettingsWildcard), L"/home/u/office.txt");
    EXPECT_EQ(PdAddSettingsFileExtension(L"/home/u.d/office", sc_savedSettingsWildcard), L"/home/u.d/office.pdcfg");
    EXPECT_EQ(PdAddSettingsFileExtension(L"/home/u/office", L"All|*"), L"/home/u/office");
}

}  // namespace
