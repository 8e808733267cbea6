/*
 * Runs InitializePrinterDriverApp on temporary configuration folders and checks the model's state,
 * the stored keys and the order of the calls made on the way. A test writes keys through
 * OfficeConfig or UserConfig, starts the model, then reads the model or the calls that the
 * recorder kept. Model, stores and recorded calls all carry over from one start to the next within
 * a test, so loops clear the record before a start whose calls they check. The last tests give no
 * host name, so that the start has to ask the print system for it.
 */
#include "app_model/app_model.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/tests/app_model_start_fixture.h"
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/localization/localization.h"
#include "device/host_manager.h"
#include "platform/library_on_demand.h"
#include "tests/support/private_cupsd.h"
#include "util/config/config.h"

namespace {

using Names = std::vector<std::string>;

// Adds filtered views of the recorded calls to the fixture. They work on copies, so the record
// itself stays whole and a test can use several of them after one start.
class StartUpTest : public AppModelStartTest {
protected:
    // The notifications of the whole record (flag 4096).
    std::vector<AppSeamRecorder::Call> FullRefreshes() const
    {
        // The bit is tested, not the whole value, so a notification that carries further flags
        // counts as well. Tests that expect the flag alone compare the value themselves.
        std::vector<AppSeamRecorder::Call> found;
        for (const AppSeamRecorder::Call& call : m_seams.CallsOf("UpdateBoundListeners"))
            if ((call.value & 4096) != 0)
                found.push_back(call);
        return found;
    }
    // The start's steps, without the UI-state rules and the favourites refresh that every
    // notification pass runs.
    Names StepNames() const
    {
        Names names = m_seams.Names();
        // remove_if only moves the kept names to the front, so erase has to cut off what is left
        // behind them.
        names.erase(std::remove_if(names.begin(), names.end(),
                                   [](const std::string& name) {
                                       return name == "AutoMediaDataConstraints" ||
                                              name == "AutoInstallableOptionConstraints" ||
                                              name == "MainDialog::UpdateFavoriteSettingsButtonUi";
                                   }),
                    names.end());
        return names;
    }
    // The first step after the intake and its own re-application and refresh.
    std::string StepAfterIntake() const
    {
        // Searches in two hops, first the intake, then the first notification behind it, and
        // returns the name that follows. For the sequence in StepsRunInTheirOrder that is
        // "PdUpdateSpecialDefaultSettings".
        const Names names = StepNames();
        auto at = std::find(names.begin(), names.end(), "SetPlatformDataAndCoreData");
        // Starting at the intake skips the notifications of the colour-management groups, which
        // come earlier in the list.
        at = std::find(at, names.end(), "UpdateBoundListeners");
        // If the intake is missing, the second search runs over an empty range and also yields the
        // end. That case, and a notification that is the very last step, give an empty string and
        // no read past the vector.
        return at == names.end() || at + 1 == names.end() ? "" : *(at + 1);
    }
};

// A source whose detected language is not US English, so that a fallback to it shows.
class GermanSystem : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        // The text carries both arguments, so a test can read from the result which language was
        // asked for: French and text 42 give "1:42".
        return std::to_string(static_cast<int>(language)) + ":" + std::to_string(textId);
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return PdLanguage_German; }
};

// Puts a localization source in place for the length of a block and restores the one before. Only
// pointers are kept, so the source must outlive this object; the tests declare it first for that
// reason. Copying is ruled out because each copy would restore the previous source once more.
class ScopedLocalizationSource {
public:
    explicit ScopedLocalizationSource(const PdLocalizationSource& source)
        : m_previous(PdInstallLocalizationSource(&source))
    {
    }
    ~ScopedLocalizationSource() { PdInstallLocalizationSource(m_previous); }
    ScopedLocalizationSource(const ScopedLocalizationSource&) = delete;
    ScopedLocalizationSource& operator=(const ScopedLocalizationSource&) = delete;

private:
    const PdLocalizationSource* m_previous;
};

TEST_F(StartUpTest, StepsRunInTheirOrder)
{
    Start(OfficeStart());
    const Names expected = {
        "UpdateLocale", "ReadHostCredentialsFromKeyChain",
        // MAC address and options: nothing stored, the device asked
        "Communication::GetMacAddress", "Communication::GetInstallableOptions",
        // caches (read without calls) and papers
        "ReadNormalPapers", "ReadTrimLinePapers",
        // the working record
        // the colour-management defaults: four groups, each set and notified
        "UninitializePaperProfileAutoAdaption", "SetToColorManagementDefaults", "UpdateBoundListeners",
        "UpdateBoundListeners", "UpdateBoundListeners", "UpdateBoundListeners", "PdUpdateSpecialDefaultSettings",
        "SetPlatformDataAndCoreData", "UpdateBoundListeners", "PdUpdateSpecialDefaultSettings",
        "PersistentUserData::Load",
        "InitializePaperProfileAutoAdaption",
        // no configured options were stored: gathered from the device, which does not answer; each list is
        // stored and its features told all the same
        "UpdatePaperProfiles", "Communication::GetPaperProfiles", "UpdateBoundListeners", "UpdateColorProfiles",
        "Communication::GetColorProfiles", "Communication::GetColorManagementDefaults", "UpdateBoundListeners",
        "SetToColorManagementDefaults", "UpdateBoundListeners", "UpdateBoundListeners", "UpdateBoundListeners",
        "UpdateBoundListeners", "UpdateAuthenticationServerSettings", "Communication::GetAuthenticationServerSettings",
        // the record follows the (empty) description: one Set and its notification
        "UpdateBoundListeners", "UpdateTrimmingProfiles",
        "Communication::GetTrimmingProfiles", "UpdateBoundListeners",
        // no record given
        "UpdateBoundListeners"};
    EXPECT_EQ(StepNames(), expected);
    // at(0) throws if the step was never recorded, which fails the test and avoids a read from an
    // empty vector.
    EXPECT_EQ(m_seams.CallsOf("SetPlatformDataAndCoreData").at(0).value, 1);
    // 2 is the value of a start outside Plix mode; a Plix start passes 1, as
    // PlixStartAppliesTheSpecialDefaultsOfThePlixMode checks.
    EXPECT_EQ(m_seams.CallsOf("PdUpdateSpecialDefaultSettings").at(0).value, 2);
    EXPECT_EQ(m_seams.CallsOf("Communication::GetInstallableOptions").at(0).value, 1) << "the full query";
}

TEST_F(StartUpTest, NamesAndConfigurationComeFromTheParameters)
{
    // OfficeStart leaves the configuration names alone, so the values set here can only reach the
    // model through the parameters.
    Parameters parameters = OfficeStart();
    parameters.configFileName = L"App";
    parameters.configVendorName = L"Vendor";
    parameters.configGroupPrefix = L"Printers";
    parameters.configPathFlags = PlixData::ConfigPathUserFolder;
    Start(parameters);
    EXPECT_EQ(m_model->GetRealPrinterName(), L"Office");
    EXPECT_EQ(m_model->GetUiPrinterName(), L"Office Printer");
    EXPECT_EQ(m_model->GetHostData().GetHostName(), L"office-printer.example");
    EXPECT_EQ(m_model->GetConfigFileName(), L"App");
    EXPECT_EQ(m_model->GetConfigVendorName(), L"Vendor");
    EXPECT_EQ(m_model->GetConfigGroupPrefix(), L"Printers");
    EXPECT_TRUE(m_model->GetConfigPathFlags().IsEqual(PlixData::ConfigPathUserFolder));
    // The printer group's root is the prefix and the real printer name joined by a slash, here
    // "Printers" and "Office".
    EXPECT_EQ(m_model->GetConfig(PdConfigBase::ConfigPrinter)->GetRootPath(), L"Printers/Office");

    // A later start without names empties them; the host name stays without a queue to ask.
    Start(Parameters());
    EXPECT_EQ(m_model->GetRealPrinterName(), L"");
    EXPECT_EQ(m_model->GetUiPrinterName(), L"");
    EXPECT_EQ(m_model->GetConfigGroupPrefix(), L"");
    EXPECT_EQ(m_model->GetHostData().GetHostName(), L"office-printer.example");
}

TEST_F(StartUpTest, PpdPathGivesTheFileNameAndTheTargetLanguage)
{
    struct Case {
        const wchar_t* path;  // null: no PPD path
        const wchar_t* name;
        int pdl;
    };
    // One model through the sequence: an unknown ending and a missing path keep what was there.
    const Case cases[] = {
        {L"/etc/cups/ppd/other.txt", L"other.txt", 1}, {L"/usr/share/ppd/X.PPD", L"X.PPD", 1},
        {L"a\\b\\c.xpi", L"c.xpi", 2},                  {L"/p/readme", L"readme", 2},
        {nullptr, L"readme", 2},                        {L"x/Y.Gpd", L"Y.Gpd", 2},
        {L"C:\\ppd\\Z.ppd", L"Z.ppd", 1},               {L"plain.PPD", L"plain.PPD", 1},
    };
    // The order of the rows matters. "/p/readme" and the null path expect 2 only because the .xpi
    // row before them set it, and the null row expects the name "readme" from its predecessor.
    for (const Case& c : cases) {
        Parameters parameters = OfficeStart();
        parameters.ppdPath = c.path;
        Start(parameters);
        // Both slash and backslash end a folder name, and the case of the ending does not count:
        // X.PPD and Z.ppd give 1, c.xpi and Y.Gpd give 2. The first row's 1 is the value from
        // construction, since .txt changes nothing.
        EXPECT_EQ(m_model->GetPpdFileName(), c.name) << (c.path ? c.path : L"(null)");
        EXPECT_EQ(m_model->GetTargetPdl(), c.pdl) << (c.path ? c.path : L"(null)");
    }
}

TEST_F(StartUpTest, StoredLanguageIsKeptOnlyWhenValidAndCheckedAndTheCheckValueIsWrittenZero)
{
    const GermanSystem german;
    const ScopedLocalizationSource useGerman(german);
    struct Case {
        long language;  // -100: no key
        long crc;       // -100: no key
        int expected;
        bool keyKept;
    };
    // A missing check value passes, as with 3, while any stored one other than 0 fails, as with 5
    // and 7. Language 8 is still accepted and 9 is not. The detected German is itself 3, so in the
    // row with 3 only the kept key shows that the stored value was taken.
    const Case cases[] = {
        {-100, -100, PdLanguage_German, false}, {9, -100, PdLanguage_German, false},
        {3, -100, 3, true},                     {8, 0, 8, true},
        {0, 0, 0, true},                        {-2, 0, PdLanguage_German, false},
        {5, 7, PdLanguage_German, false},       {200, -100, PdLanguage_German, false},
    };
    // wxFileConfig 3.2 fails on a write into a top level whose entries this process wrote and then
    // all deleted; an entry of its own keeps the level from emptying between the cases.
    UserConfig()->Write(1L, L"KeepTopLevel");
    for (const Case& c : cases) {
        {
            // The inner block gives up this handle on the store before the start reads the same
            // keys.
            const auto user = UserConfig();
            // The start of the previous row wrote the check value and may have left its language,
            // so both keys must go before a row marked -100 can stand for a missing key.
            user->Delete(L"Language");
            user->Delete(L"LanguageCrc");
            if (c.language != -100)
                user->Write(c.language, L"Language");
            if (c.crc != -100)
                user->Write(c.crc, L"LanguageCrc");
        }
        // Without this, at(0) below would find the locale step of the first row every time.
        m_seams.Clear();
        Start(OfficeStart());
        EXPECT_EQ(m_model->GetCurrentLanguage().Val(), c.expected) << c.language << " " << c.crc;
        // The locale must follow the language finally chosen, so a rejected value may not reach
        // this step.
        EXPECT_EQ(m_seams.CallsOf("UpdateLocale").at(0).value, c.expected);
        const auto user = UserConfig();
        // A rejected language is also deleted from the store: after 5 with check value 7 the key
        // is gone, while an accepted 8 stays.
        EXPECT_EQ(user->Exists(L"Language"), c.keyKept) << c.language;
        EXPECT_TRUE(user->Exists(L"LanguageCrc"));
        // The fallback of -1 differs from the expected 0, so a key that cannot be read does not
        // pass as a written zero.
        EXPECT_EQ(user->Read(-1L, L"LanguageCrc"), 0);
    }
}

TEST_F(StartUpTest, SettingsAreReadOnlyWhereTheirKeyExists)
{
    {
        const auto office = OfficeConfig();
        office->Write(1L, L"TargetRipMode");
        office->Write(wxString(L"192.0.2.5"), L"ManualPrinterIp", true);
        office->Write(0L, L"AllowChangeUserName");
        office->Write(1L, L"GatherOnStartup");
        office->Write(1L, L"SnmpVersion");
        office->Write(1L, L"SnmpSecurityLevel");
        office->Write(wxString(L"admin"), L"SnmpReadUserName", true);
        // The percent signs and the blank do not belong to the base64 alphabet, so the text cannot
        // be decoded and the context name is expected to stay empty.
        office->Write(wxString(L"%%not base64%%"), L"SnmpContextName", false);
        // Credentials in the file are never taken from it.
        office->Write(wxString(L"secret"), L"SnmpCommunity", true);
        office->Write(wxString(L"secret"), L"SnmpAuthPw", true);
        const auto user = UserConfig();
        user->Write(1L, L"KeyChain");
        // The value depends on the machine's default unit, so that the start must end on the other
        // one; a fixed value could match the default and prove nothing. Where the default is
        // metric, 1 is written and the unit read back must not be metric.
        user->Write(PdGetDefaultMeasuringUnit() == PdMeasureUnit_Metric ? 1L : 0L, L"Metric");
    }
    Start(OfficeStart());
    const PdAppModel& m = *m_model;
    const PdAppModel::HostData& host = m.GetHostData();
    EXPECT_EQ(host.Member<DtTargetRipMode>().Val(), 1);
    EXPECT_STREQ(host.Member<DtManualPrinterIp>().Val(), "192.0.2.5");
    EXPECT_EQ(m.GetAllowChangeUserName().Val(), 0);
    EXPECT_EQ(m.GetGatherOnStartup().Val(), 1);
    EXPECT_EQ(host.Member<DtSnmpVersion>().Val(), 1);
    EXPECT_EQ(host.Member<DtSnmpV3SecurityLevel>().Val(), 1);
    EXPECT_STREQ(host.Member<DtSnmpV3ReadUserName>().Val(), "admin");
    EXPECT_STREQ(host.Member<DtSnmpV3ContextName>().Val(), "");
    EXPECT_STREQ(host.Member<DtSnmpV12ReadCommunityName>().Val(), "public");
    // Compared with the definition's own default, which shows that the stored "secret" was not
    // taken.
    EXPECT_STREQ(host.Member<DtSnmpV3ReadUserAuthPw>().Val(), DtSnmpV3ReadUserAuthPw::GetFeatureData().defaultText);
    EXPECT_EQ(m.GetKeyChain().Val(), 1);
    EXPECT_NE(m.GetCurrentMeasureUnit().Val(), PdGetDefaultMeasuringUnit());
    // Without a key the default stays.
    EXPECT_EQ(m.GetAllowChangeAuthPw().Val(), 1);
    EXPECT_EQ(m.GetSecurePrintPwDialog().Val(), 0);
    EXPECT_EQ(m.GetKeepAuthSettings().Val(), 0);
    EXPECT_EQ(host.Member<DtSnmpV3EncryptionAlgorithm>().Val(), 0);
    EXPECT_EQ(host.Member<DtSnmpV3AuthenticationMethod>().Val(), 0);

    // A start for a queue without keys puts every setting back to its start-up default.
    Parameters other = OfficeStart();
    // Another queue name leads to another printer store, which has no keys. The model is still the
    // same one, so a value left over from "Office" would show below.
    other.realPrinterName = L"Basement";
    Start(other);
    const PdAppModel fresh;
    // The byte comparison with a model never started covers every host field at once, including
    // those without a key in this test.
    EXPECT_EQ(std::memcmp(m.GetHostData().GetRecord().GetImage(), fresh.GetHostData().GetRecord().GetImage(),
                          sizeof(PdAppModel::HostRecord)),
              0);
    EXPECT_EQ(m.GetAllowChangeUserName().Val(), 1);
    EXPECT_EQ(m.GetGatherOnStartup().Val(), 0);
    EXPECT_EQ(m.GetKeyChain().Val(), 1) << "the user level is shared by every printer";
}

TEST_F(StartUpTest, StoredChoicesTheSettingDoesNotListAreIgnored)
{
    // The counts come from the definitions, so the values one past the end and at the end stay
    // right when a choice is added.
    const std::uint32_t ripModes = DtTargetRipMode::GetFeatureData().optionCount;
    const std::uint32_t algorithms = DtSnmpV3EncryptionAlgorithm::GetFeatureData().optionCount;
    ASSERT_GT(ripModes, 1U);
    // With a single algorithm the last choice would be 0, which is also the default, and the final
    // check could not tell a stored value from an ignored one.
    ASSERT_GT(algorithms, 1U);
    {
        const auto office = OfficeConfig();
        office->Write(static_cast<long>(ripModes), L"TargetRipMode");  // one past the last choice
        office->Write(-1L, L"SnmpVersion");
        office->Write(256L, L"GatherOnStartup");  // would wrap to 0 in a byte
        // No number can be read from this text, so the setting has to keep its default.
        office->Write(wxString(L"two"), L"SnmpSecurityLevel", false);
        office->Write(static_cast<long>(algorithms - 1), L"SnmpEncryptionAlgorithm");
        const auto user = UserConfig();
        // Cut down to a byte this would be 64, as 1000000 is 3906 * 256 + 64, so the range has to
        // be checked on the full number.
        user->Write(1000000L, L"KeyChain");
    }
    Start(OfficeStart());
    // The expected values come from a model never started and not from literals, so a changed
    // default needs no edit here.
    const PdAppModel fresh;
    const PdAppModel::HostData& host = m_model->GetHostData();
    EXPECT_EQ(host.Member<DtTargetRipMode>().Val(), fresh.GetHostData().Member<DtTargetRipMode>().Val());
    EXPECT_EQ(host.Member<DtSnmpVersion>().Val(), fresh.GetHostData().Member<DtSnmpVersion>().Val());
    EXPECT_EQ(m_model->GetGatherOnStartup().Val(), fresh.GetGatherOnStartup().Val());
    EXPECT_EQ(host.Member<DtSnmpV3SecurityLevel>().Val(), fresh.GetHostData().Member<DtSnmpV3SecurityLevel>().Val());
    EXPECT_EQ(m_model->GetKeyChain().Val(), fresh.GetKeyChain().Val());
    // The last listed choice beside them is still taken.
    EXPECT_EQ(host.Member<DtSnmpV3EncryptionAlgorithm>().Val(), algorithms - 1);
}

TEST_F(StartUpTest, WithoutPrinterNameAndPrefixNothingIsWrittenButTheLanguageCheck)
{
    Start(Parameters());
    EXPECT_FALSE(m_model->GetConfig(PdConfigBase::ConfigPrinter));
    // Without a printer store the options count as configured all the same, but only in the model.
    EXPECT_EQ(m_model->GetInstallableOptions().Member<DtInstallableOptionsConfigured>().Val(), 1);
    // The whole content is compared, so any further key that the start writes at user level fails
    // the test.
    EXPECT_EQ(ReadWholeFile(DriverFile()), "LanguageCrc=0\n");
}

TEST_F(StartUpTest, WithoutDeviceAccessTheDeviceIsNotAskedForMacOrMedia)
{
    {
        const auto office = OfficeConfig();
        // This key asks for gathering at each start. The empty list in the second row shows that
        // UiMode_NoDeviceAccess overrides it; the next test has the same stored state without that
        // flag and does gather.
        office->Write(1L, L"GatherOnStartup");
    }
    struct Case {
        bool optionsStored;
        Names gathered;
    };
    const Case cases[] = {
        // nothing stored: profiles still gathered, the media never
        {false,
         {"UpdatePaperProfiles", "UpdateColorProfiles", "UpdateAuthenticationServerSettings", "UpdateTrimmingProfiles"}},
        {true, {}},
    };
    for (const Case& c : cases) {
        if (c.optionsStored) {
            // Once options marked as configured are stored, the start no longer gathers for want
            // of them. They are saved under the same empty configuration names that OfficeStart
            // uses, or the start would not find them.
            PdInstallableOptions stored;
            stored.Member<DtInstallableOptionsConfigured>().SetVal(1);
            Config::SaveInstallableOptions(stored, L"Office", L"", L"", L"", TlFlagSet<PlixData::ConfigPath_e, 0>());
        }
        m_seams.Clear();
        Parameters parameters = OfficeStart();
        parameters.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
        Start(parameters);
        EXPECT_TRUE(m_seams.CallsOf("Communication::GetMacAddress").empty());
        Names gathered;
        // rfind with position 0 tests for a name that begins with "Update". The two excluded names
        // share that beginning but gather nothing, and UpdateMediaInformation would be caught here
        // if it ran.
        for (const std::string& name : m_seams.Names())
            if (name.rfind("Update", 0) == 0 && name != "UpdateLocale" && name != "UpdateBoundListeners")
                gathered.push_back(name);
        EXPECT_EQ(gathered, c.gathered) << c.optionsStored;
    }
}

TEST_F(StartUpTest, GatheringOnStartupAlsoAsksForTheMediaAndManualModeSkipsAuthentication)
{
    {
        // The options are stored as configured so that the gathering below comes from the
        // GatherOnStartup key and not from missing options.
        PdInstallableOptions stored;
        stored.Member<DtInstallableOptionsConfigured>().SetVal(1);
        Config::SaveInstallableOptions(stored, L"Office", L"", L"", L"", TlFlagSet<PlixData::ConfigPath_e, 0>());
        const auto office = OfficeConfig();
        office->Write(1L, L"GatherOnStartup");
        // With this value stored, UpdateAuthenticationServerSettings must be absent between the
        // colour and the trimming profiles, where a start in the default mode has it.
        office->Write(1L, L"TargetRipMode");
    }
    Start(OfficeStart());
    const Names expectedTail = {"UpdatePaperProfiles",
                                "Communication::GetPaperProfiles",
                                "UpdateBoundListeners",
                                "UpdateColorProfiles",
                                "Communication::GetColorProfiles",
                                "Communication::GetColorManagementDefaults",
                                "UpdateBoundListeners",
                                "SetToColorManagementDefaults",
                                "UpdateBoundListeners",
                                "UpdateBoundListeners",
                                "UpdateBoundListeners",
                                "UpdateBoundListeners",
                                "UpdateMediaInformation",
                                "Communication::GetMediaInformation",
                                "UpdateTrimmingProfiles",
                                "Communication::GetTrimmingProfiles",
                                "UpdateBoundListeners",
                                "UpdateBoundListeners"};
    const Names names = StepNames();
    // A shorter list would make the iterator below point before its beginning, so the test has to
    // stop here in that case.
    ASSERT_GE(names.size(), expectedTail.size());
    EXPECT_EQ(Names(names.end() - static_cast<long>(expectedTail.size()), names.end()), expectedTail);
}

TEST_F(StartUpTest, IncomingRecordIsTakenMergedOnlyWithPlatformData)
{
    PdCoreData incoming = PdGetCoreDefaults();
    incoming.Member<DtNumCopies>().SetVal(7);
    // This mark makes the record count as coming from the dialog, which spares it the second pass
    // of colour-management defaults. The next test leaves it out and gets that pass.
    incoming.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    PdPlatformData platform;
    platform.m_numCopies.SetVal(3);
    struct Case {
        const PdPlatformData* platform;
        unsigned int copies;
    };
    // The record says 7 copies and the platform data 3: without platform data the 7 stays, with it
    // the 3 wins.
    const Case cases[] = {{nullptr, 7}, {&platform, 3}};
    for (const Case& c : cases) {
        m_seams.Clear();
        Parameters parameters = OfficeStart();
        parameters.coreData = &incoming;
        parameters.platformData = c.platform;
        Start(parameters);
        EXPECT_EQ(m_model->GetCoreData().Member<DtNumCopies>().Val(), c.copies);
        EXPECT_EQ(incoming.Member<DtNumCopies>().Val(), 7u) << "the caller's record is not changed";
        // The intake's full refresh of every feature is the only one: a given record is not verified
        // again.
        const auto notifications = FullRefreshes();
        // An assertion that ends the test, because the first element is read right after it.
        ASSERT_EQ(notifications.size(), 1u);
        EXPECT_EQ(notifications[0].value, 4096);
        // The length of the list of changed features handed along. An intake without a given
        // record hands along an empty list, as
        // WithoutRecordTheDefaultsAreVerifiedAndEveryListenerRefreshed checks.
        EXPECT_EQ(notifications[0].changedCount, 513u);
        // A record that came from the dialog keeps its colour-management values.
        EXPECT_EQ(StepAfterIntake(), "PdUpdateSpecialDefaultSettings");
    }
    // The platform data given to the last start stays in the model after it.
    EXPECT_EQ(m_model->GetPlatformData().m_numCopies.Val(), 3u);
}

TEST_F(StartUpTest, RecordFromOutsideTheDialogGetsTheColourManagementDefaultsAgain)
{
    PdCoreData incoming = PdGetCoreDefaults();
    Parameters parameters = OfficeStart();
    parameters.coreData = &incoming;
    Start(parameters);
    // The helper looks only behind the intake, so this is a further pass and not the one that runs
    // before the working record is set.
    EXPECT_EQ(StepAfterIntake(), "SetToColorManagementDefaults");
    EXPECT_EQ(m_model->GetCoreData().Member<DtCoreDataLoadedFromPdUi>().Val(), 1) << "marked by the second pass";
}

TEST_F(StartUpTest, WithoutRecordTheDefaultsAreVerifiedAndEveryListenerRefreshed)
{
    Start(OfficeStart());
    // The colour-management groups notify their own changes; of the full refreshes, the intake's
    // has nothing to announce, then the start's follows the verification.
    const auto notifications = FullRefreshes();
    ASSERT_EQ(notifications.size(), 2u);
    EXPECT_EQ(notifications[0].value, 4096);
    EXPECT_EQ(notifications[0].changedCount, 0u);
    EXPECT_EQ(notifications[1].value, 4096);
    // The full refresh must come last; a step behind it could change values that the listeners
    // would not hear of from this pass.
    EXPECT_EQ(StepNames().back(), "UpdateBoundListeners");
    EXPECT_EQ(m_model->GetCoreData().GetVersion(), PdGetCoreDefaults().GetVersion());
    EXPECT_EQ(m_model->GetCoreData().Member<DtCoreDataLoadedFromPdUi>().Val(), 1);
}

TEST_F(StartUpTest, PlixStartAppliesTheSpecialDefaultsOfThePlixMode)
{
    struct Case {
        const wchar_t* printer;
        unsigned int flags;
        long long source;
        unsigned int fullBleed;
    };
    // The Plix flag alone decides: the last row has no printer name and still expects source 1 and
    // full bleed. The first row expects 0, so the 1 in the later rows comes from the Plix start
    // and was not there before.
    const Case cases[] = {
        {L"Office", 0, 2, 0},
        {L"Office", PdAppModel::UiMode_Plix, 1, 1},
        {L"", PdAppModel::UiMode_Plix, 1, 1},
    };
    for (const Case& c : cases) {
        m_seams.Clear();
        Parameters parameters = OfficeStart();
        parameters.realPrinterName = c.printer;
        // The rows hold plain integers because 0 and combinations of flags have no enumerator of
        // their own here, so a cast back is needed.
        parameters.uiModeFlags = static_cast<PdAppModel::UiModeFlags_e>(c.flags);
        Start(parameters);
        EXPECT_EQ(m_seams.CallsOf("PdUpdateSpecialDefaultSettings").at(0).value, c.source);
        EXPECT_EQ(m_model->GetCoreData().Member<DtFullBleed>().Val(), c.fullBleed);
    }
}

TEST_F(StartUpTest, LocalizeTakesTheCurrentLanguage)
{
    const GermanSystem german;
    const ScopedLocalizationSource useGerman(german);
    // Set directly, without a start, to show that Localize reads the setting at the time of the
    // call.
    m_model->GetCurrentLanguage().Set(PdLanguage_French);
    EXPECT_EQ(m_model->Localize(42), L"1:42");
    // No language is stored, so the start replaces French with the detected German and the same
    // text now comes as "3:42".
    Start(OfficeStart());
    EXPECT_EQ(m_model->Localize(42), L"3:42");
}

}  // namespace

namespace {

TEST_F(StartUpTest, PlixModeFollowsFlagTwoAndThePrinterName)
{
    struct Case {
        unsigned int flags;
        const wchar_t* printer;
        int plixMode;
        bool readOnly;
    };
    // With the Plix flag a named printer gives 1, and a null or empty name gives 2; without the
    // flag the mode is 0. Read-only is independent of both. The last row follows a read-only one
    // and expects false, so a flag left standing from the previous start would show.
    const Case cases[] = {
        {0, L"Office", 0, false},
        {PdAppModel::UiMode_ReadOnly | PdAppModel::UiMode_NoDeviceAccess, L"Office", 0, true},
        {PdAppModel::UiMode_Plix, L"Office", 1, false},
        {PdAppModel::UiMode_Plix | PdAppModel::UiMode_ReadOnly, nullptr, 2, true},
        {PdAppModel::UiMode_Plix, L"", 2, false},
    };
    for (const Case& c : cases) {
        Parameters parameters = OfficeStart();
        parameters.realPrinterName = c.printer;
        parameters.uiModeFlags = static_cast<PdAppModel::UiModeFlags_e>(c.flags);
        Start(parameters);
        EXPECT_EQ(m_model->GetPlixMode(), c.plixMode) << c.flags;
        EXPECT_EQ(m_model->IsPlixMode(), c.plixMode != 0) << c.flags;
        EXPECT_EQ(m_model->IsReadOnlyMode(), c.readOnly) << c.flags;
    }
}

}  // namespace

namespace {

TEST_F(StartUpTest, WithoutAGivenHostTheQueueNamesItsDevice)
{
    // No name server is asked for it: a label over 63 characters cannot be put into a query.
    const std::string unresolvable = std::string(70, 'x') + ".invalid";
    PdPrivateCupsd cupsd;
    PdPrivateCupsd::Setup setup;
    setup.queues.push_back({"Office", "", "lpd://" + unresolvable + "/queue"});
    std::string error;
    ASSERT_TRUE(cupsd.Start(setup, error)) << error;
    // Declared after the server and so destroyed before it, which ends the redirection while the
    // server still exists.
    const PdScopedCupsServer server(cupsd.Server());

    Parameters parameters = OfficeStart();
    // OfficeStart fills in a host, and a given host wins, so it has to be removed for the queue to
    // be asked.
    parameters.hostName = nullptr;
    Start(parameters);
    // The name is expected unchanged although it cannot be resolved: the start stores the text and
    // not an address.
    EXPECT_EQ(m_model->GetHostData().GetHostName(), wxString::FromUTF8(unresolvable));

    // A given host wins over the queue's.
    Start(OfficeStart());
    EXPECT_EQ(m_model->GetHostData().GetHostName(), L"office-printer.example");
}

// A queue whose printer could not be looked up for want of the printing library says so when the
// user asks the printer; a start with its host given does not.
TEST_F(StartUpTest, WithoutThePrintingLibraryTheQueuesMissingAddressTellsWhy)
{
    Parameters parameters = OfficeStart();
    parameters.hostName = nullptr;
    // Has to come before the start, which is where the printing library is needed to look up the
    // queue.
    PdOpenLibraryFileForTest<PdLibrary_e::Printing>("libpd-no-such-library.so.2");
    // The capture must enclose the start, since that is when the message is written;
    // GetCapturedStderr ends it and returns the text.
    testing::internal::CaptureStderr();
    Start(parameters);
    const std::string told = testing::internal::GetCapturedStderr();
    // Taken back as soon as the start is over and before the checks, so that the name of the
    // absent library does not stay in force for code that runs later in this process.
    PdOpenLibraryFileForTest<PdLibrary_e::Printing>(nullptr);
    EXPECT_EQ(m_model->GetHostData().GetHostName(), L"");
    EXPECT_EQ(HostManager::GetNoHostReason(), PdDeviceFailure_e::PrintingLibraryMissing);
    // Only a part of the output is looked for, so other messages on the same stream do not disturb
    // the check.
    EXPECT_NE(told.find("the printing library libpd-no-such-library.so.2 cannot be loaded"), std::string::npos)
        << told;

    Start(OfficeStart());
    // The reason is reached through a static call and not through the model, and a new start must
    // replace it: with a host given, the missing library is no longer named as the cause.
    EXPECT_EQ(HostManager::GetNoHostReason(), PdDeviceFailure_e::NameNotFound);
}

}  // namespace
