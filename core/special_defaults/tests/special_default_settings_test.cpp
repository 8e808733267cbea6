/*
 * Checks how PdUpdateSpecialDefaultSettings changes a fresh core record from a PPD's duplex
 * default, the installable options and the dialog language. TestPpd turns the text from
 * DuplexOption into an open, marked PPD for the length of a scope. DialogLanguageTest installs
 * DialogLanguage as the language source, so its tests steer the language through s_dialogLanguage.
 * The by-queue fixture builds on it with a CUPS scheduler and a TMPDIR that can be checked for
 * leftovers. The expectations rest on PdGetCoreDefaults starting with duplex on and the loaded
 * mark off.
 */
#include "core/special_defaults/special_default_settings.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <cstring>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// A PPD holding only the default-duplex option, as the tests need it.
class TestPpd {
public:
    // Writes a fixed PPD header plus the option text to a file, since ppdOpenFile takes a path and
    // not the text. Get() gives null when the file cannot be opened or parsed, so tests assert on
    // it before use.
    explicit TestPpd(const std::string& option)
    {
        // mkstemp replaces the six X characters in place, so this must be a writable array, and
        // m_path may only be set after the call.
        char path[] = "/tmp/special_defaults_XXXXXX";
        const int fd = mkstemp(path);
        m_path = path;
        const std::string text = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
                                 "*LanguageEncoding: ISOLatin1\n*ModelName: \"Test\"\n*NickName: \"Test\"\n" +
                                 option;
        if (fd >= 0) {
            // A non-fatal check, because the ASSERT macros return from the function and cannot be
            // used in a constructor.
            EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
            close(fd);
        }
        m_ppd = ppdOpenFile(m_path.c_str());
        // A freshly opened PPD has no marked choice. This call marks the one named by the Default
        // keyword, so "*DefaultQXOpDefaultDuplex: Off" becomes the marked choice Off.
        if (m_ppd != nullptr)
            ppdMarkDefaults(m_ppd);
    }
    ~TestPpd()
    {
        if (m_ppd != nullptr)
            ppdClose(m_ppd);
        std::remove(m_path.c_str());
    }
    // A copy would close the same ppd_file_t and remove the same file a second time.
    TestPpd(const TestPpd&) = delete;
    TestPpd& operator=(const TestPpd&) = delete;

    ppd_file_t* Get() const { return m_ppd; }

private:
    std::string m_path;
    ppd_file_t* m_ppd = nullptr;
};

// Gives one complete option group with the choices On and Off. With "PickOne" and "Off" it starts
// with "*OpenUI *QXOpDefaultDuplex: PickOne" and names Off as the default.
std::string DuplexOption(const char* ui, const char* defaultChoice)
{
    return std::string("*OpenUI *QXOpDefaultDuplex: ") + ui + "\n*DefaultQXOpDefaultDuplex: " + defaultChoice +
           "\n*QXOpDefaultDuplex On: \"\"\n*QXOpDefaultDuplex Off: \"\"\n*CloseUI: *QXOpDefaultDuplex\n";
}

TEST(SpecialDefaultSettingsTest, DefaultDuplexNeedsExactlyOneMarkedChoice)
{
    bool on = false;
    EXPECT_FALSE(GetDefaultDuplex(on, nullptr));
    {
        TestPpd ppd(DuplexOption("PickOne", "Off"));
        ASSERT_NE(ppd.Get(), nullptr);
        // Preset to the opposite of the expected result, so that the false below can only come
        // from the call. The next block starts from that false and expects true.
        on = true;
        EXPECT_TRUE(GetDefaultDuplex(on, ppd.Get()));
        EXPECT_FALSE(on);
    }
    {
        TestPpd ppd(DuplexOption("PickOne", "On"));
        ASSERT_NE(ppd.Get(), nullptr);
        EXPECT_TRUE(GetDefaultDuplex(on, ppd.Get()));
        EXPECT_TRUE(on);
    }
    {
        TestPpd ppd("");
        ASSERT_NE(ppd.Get(), nullptr);
        EXPECT_FALSE(GetDefaultDuplex(on, ppd.Get()));
    }
}

TEST(SpecialDefaultSettingsTest, ReferenceRecordFollowsThePpdAndStaysUnmarked)
{
    TestPpd ppd(DuplexOption("PickOne", "Off"));
    PdCoreData record = PdGetCoreDefaults();
    // The PPD says Off, so the record must start with duplex on, or the change to False would
    // prove nothing.
    ASSERT_EQ(record.Member<DtDuplex>(), PdDuplex_True);
    std::list<PdDataTraitReference> changed;
    EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Reference,
                                               ppd.Get(), &changed));
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_False);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_False);
    EXPECT_NE(std::find(changed.begin(), changed.end(), PdDataTraitReference(record.Member<DtDuplex>())),
              changed.end());
    // Not refused a second time, but nothing more to do.
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Reference,
                                                ppd.Get(), nullptr));
}

TEST(SpecialDefaultSettingsTest, MarkedRecordIsNeverTouched)
{
    TestPpd ppd(DuplexOption("PickOne", "Off"));
    PdCoreData record = PdGetCoreDefaults();
    // Puts the record in the state that a Plix or print dialog update leaves behind. The PPD's Off
    // would otherwise switch duplex off, and the Plix source would switch full bleed on.
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Plix, ppd.Get(),
                                                nullptr));
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_True);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_False);
}

TEST(SpecialDefaultSettingsTest, PlixRecordGetsFaceUpAndFullBleed)
{
    PdInstallableOptions options;
    options.Member<DtFactoryDefaultModeFaceUp>().SetVal(1);
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, &options, PdUpdateSpecialDefaultSettingSource_Plix, nullptr,
                                               nullptr));
    EXPECT_EQ(record.Member<DtFaceUp>(), PdFaceUp_True);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_True);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_True);
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_True);  // no PPD: duplex unchanged

    PdCoreData dialogRecord = PdGetCoreDefaults();
    // Same options, other source: face up stays off. The call returns false although it sets the
    // loaded mark, so the return value does not count the mark as a change.
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(dialogRecord, &options, PdUpdateSpecialDefaultSettingSource_PrintDialog,
                                                nullptr, nullptr));
    EXPECT_EQ(dialogRecord.Member<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(dialogRecord.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_True);
}

// The dialog language of the settings application, for the copy-protection language.
PdLanguage_e s_dialogLanguage = static_cast<PdLanguage_e>(0);

// Takes no argument, so the language reaches it through the file-level variable. That variable is
// not reset between tests; a test that depends on it sets it first.
PdLanguage_e DialogLanguage()
{
    return s_dialogLanguage;
}

// Installing a source returns the one it replaces. SetUp keeps that one and TearDown puts it back,
// so tests outside this fixture do not see the fake language.
class DialogLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = PdInstallDialogLanguageSource(&DialogLanguage); }
    void TearDown() override { PdInstallDialogLanguageSource(m_previous); }

    PdDialogLanguageSource_t m_previous = nullptr;
};

TEST_F(DialogLanguageTest, CopyProtectionLanguageFollowsTheDialogLanguage)
{
    // The index is the dialog language, the entry the copy-protection language: 4 gives 4, 5 to 7
    // fall back to 0, 8 gives 5, and 9 falls back to 0.
    const int expected[] = {0, 1, 2, 3, 4, 0, 0, 0, 5, 0};  // languages 0 to 8, then one beyond
    for (int language = 0; language < static_cast<int>(std::size(expected)); ++language) {
        s_dialogLanguage = static_cast<PdLanguage_e>(language);
        PdCoreData record = PdGetCoreDefaults();
        // Starts from a value that differs from the expected one: 1 where 0 is expected, 0
        // otherwise. Without this, an entry could already match and the call would have no change
        // to report.
        record.Member<DtCopyProtectLanguage>().SetVal(expected[language] == 0 ? 1 : 0);
        EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_PrintDialog,
                                                   nullptr, nullptr));
        EXPECT_EQ(record.Member<DtCopyProtectLanguage>().Val(), expected[language]) << language;
    }
    EXPECT_EQ(PdCopyProtectLanguageFor(static_cast<PdLanguage_e>(-1)), 0);
}

TEST_F(DialogLanguageTest, SourceZeroSetsOnlyDuplexAndTheLanguageAndDoesNotMark)
{
    s_dialogLanguage = static_cast<PdLanguage_e>(3);
    TestPpd ppd(DuplexOption("PickOne", "Off"));
    PdInstallableOptions options;
    // The option asks for face up, so the False expected below shows that the reference source
    // ignores it.
    options.Member<DtFactoryDefaultModeFaceUp>().SetVal(1);
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, &options, PdUpdateSpecialDefaultSettingSource_Reference,
                                               ppd.Get(), nullptr));
    EXPECT_EQ(record.Member<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(record.Member<DtCopyProtectLanguage>().Val(), 3);
    EXPECT_EQ(record.Member<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_False);
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_False);
}

TEST_F(DialogLanguageTest, AMarkedRecordKeepsEvenItsCopyProtectionLanguage)
{
    // Language 8 maps to copy-protection language 5, so an update that ignored the mark would show
    // in the record.
    s_dialogLanguage = static_cast<PdLanguage_e>(8);
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    // Copied after the mark is set, so that the comparison sees only what the call does. Comparing
    // the whole image also catches changes in traits that no test names.
    const PdCoreData before = record;
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_Plix, nullptr,
                                                nullptr));
    EXPECT_EQ(std::memcmp(record.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
}

// The by-queue form against a scheduler of the test's own.
class SpecialDefaultsByQueueTest : public DialogLanguageTest {
protected:
    // A failed ASSERT in here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        DialogLanguageTest::SetUp();
        ASSERT_FALSE(m_temporary.Path().empty());
        PdPrivateCupsd::Setup setup;
        const std::string head = "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
                                 "*LanguageEncoding: ISOLatin1\n*ModelName: \"Test\"\n*NickName: \"Test\"\n";
        // One queue with a usable PPD, one whose PPD text cannot be parsed and one with none. The
        // "Unknown" queue of the test is left out on purpose of this list.
        setup.queues = {{"DuplexOff", "", "socket://127.0.0.1", head + DuplexOption("PickOne", "Off")},
                        {"Broken", "", "socket://127.0.0.1", "no PPD at all\n"},
                        {"NoPpd", "", "socket://127.0.0.1"}};
        std::string error;
        ASSERT_TRUE(m_cupsd.Start(setup, error)) << error;
        m_server = std::make_unique<PdScopedCupsServer>(m_cupsd.Server());
        // The scheduler's own folder is made before: the temporary folder holds only PPD copies.
        m_tmpdir.emplace("TMPDIR", m_temporary.Path().c_str());
    }
    // Undoes SetUp in reverse order. Resetting an optional or unique_ptr that was never filled
    // does nothing, so this part also works after a SetUp that stopped early.
    void TearDown() override
    {
        m_tmpdir.reset();
        m_server.reset();
        m_cupsd.Stop();
        DialogLanguageTest::TearDown();
    }

    TempFolder m_temporary;
    PdPrivateCupsd m_cupsd;
    // Optional, because the variable may only be set at the end of SetUp and not when the fixture
    // is constructed.
    std::optional<ScopedEnvironmentVariable> m_tmpdir;
    std::unique_ptr<PdScopedCupsServer> m_server;
};

TEST_F(SpecialDefaultsByQueueTest, TheQueuesPpdGivesDuplexAndWithoutOneTheRestApplies)
{
    s_dialogLanguage = static_cast<PdLanguage_e>(1);
    PdInstallableOptions options;
    options.Member<DtFactoryDefaultModeFaceUp>().SetVal(1);
    struct Case {
        const wchar_t* queue;
        PdDuplex_e expectedDuplex;
    };
    // True is the default left as it was: without a readable PPD the duplex step is passed over.
    const Case cases[] = {{L"DuplexOff", PdDuplex_False}, {L"NoPpd", PdDuplex_True}, {L"Broken", PdDuplex_True},
                          {L"Unknown", PdDuplex_True}};
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        // Returns true for each queue, even where duplex stays the same, because face up, full
        // bleed and the other settings still apply.
        EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, &options, c.queue, PdUpdateSpecialDefaultSettingSource_Plix));
        EXPECT_EQ(record.Member<DtDuplex>(), c.expectedDuplex);
        EXPECT_EQ(record.Member<DtFaceUp>(), PdFaceUp_True);
        EXPECT_EQ(record.Member<DtFullBleed>(), PdFullBleed_True);
        EXPECT_EQ(record.Member<DtCopyProtectLanguage>().Val(), 1);
        EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_True);
        // The temporary copy of the PPD is gone.
        EXPECT_TRUE(std::filesystem::is_empty(m_temporary.Path()));
    }
    PdCoreData record = PdGetCoreDefaults();
    // A null queue name refuses the whole update and leaves the mark off, unlike an unknown name,
    // which only loses the duplex step.
    EXPECT_FALSE(PdUpdateSpecialDefaultSettings(record, &options, nullptr, PdUpdateSpecialDefaultSettingSource_Plix));
    EXPECT_EQ(record.Member<DtCoreDataLoadedFromPdUi>(), PdCoreDataLoadedFromPdUi_False);
}

}  // namespace
