// The plug-in functions as a host in this process reaches them: by name, with number-keyed
// parameter dictionaries and a caller description, through the call interface's entry.
#include "app_model/plix/plix_functions.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/plix/job_file_processing.h"
#include "app_model/plix/plix_model_functions.h"
#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_merge.h"
#include "core/settings_text/settings_text_writer.h"
#include "core/text_table/text_table_source.h"
#include "platform/user_name.h"
#include "tests/support/preference_folders_test.h"
#include "tests/support/scoped_app_model.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

namespace {

constexpr char sc_uel[] = "\x1b%-12345X";

// A caller without a queue, so that no print system is asked.
PlixArray Caller(std::uint16_t languageId = 0x0409)
{
    const unsigned char noMac[6] = {};
    return {PlixMakeNumber(48),       PlixMakeString("Front office"), PlixMakeString(""), PlixMakeString(""),
            PlixMakeString("Job 1"),  PlixMakeNumber(languageId),     PlixMakeString(""), PlixMakeString(""),
            PlixMakeString(""),       PlixMakeNumber(0),              PlixMakeData(noMac, sizeof(noMac)),
            PlixMakeString("")};
}

std::string Bytes(const PlixDictionary& dictionary, std::int64_t key)
{
    const auto found = dictionary.find(key);
    return found == dictionary.end() || found->second == nullptr ? std::string("<none>") : found->second->Text();
}

class PlixCallFunctionsTest : public PreferenceFoldersTest {
protected:
    void SetUp() override
    {
        PreferenceFoldersTest::SetUp();
        if (HasFatalFailure())
            return;
        m_previousHooks = PdInstallPlixApplicationHooks(PdPlixApplicationHooks());
        m_previousSource = PdInstallTextTableSource();
    }
    void TearDown() override
    {
        PdInstallLocalizationSource(m_previousSource);
        PdInstallPlixApplicationHooks(m_previousHooks);
        PreferenceFoldersTest::TearDown();
    }

    std::string Write(const std::string& name, const std::string& content) { return WriteFile(name, content); }

    bool Call(const char* name, const PlixDictionary& in, PlixDictionary& out, const PlixArray* caller)
    {
        return PdPlixCallFunction(name, &in, &out, caller);
    }

    PdAppModel m_model;
    ScopedAppModel m_useModel{m_model};
    PdPlixApplicationHooks m_previousHooks;
    const PdLocalizationSource* m_previousSource = nullptr;
    const PlixArray m_caller = Caller();
};

TEST_F(PlixCallFunctionsTest, ModelsAndFileTypesFillTheirBuffers)
{
    PlixDictionary out;
    ASSERT_TRUE(Call("GetSupportedFileTypes", {}, out, nullptr));
    EXPECT_EQ(Bytes(out, 0), std::string("\0\0\0\xFF", 4));
    ASSERT_TRUE(Call("GetSupportedModelNames", {}, out, nullptr));
    const std::vector<unsigned char> names = PdSupportedModelNamesBytes();
    EXPECT_EQ(Bytes(out, 0), std::string(names.begin(), names.end()));
}

TEST_F(PlixCallFunctionsTest, SettingsOfAJobFileOrFalseWithTheBufferAsPassed)
{
    const std::string withPjl = Write("a.pdf", std::string(sc_uel) + "@PJL\r\n@PJL SET DUPLEX=OFF\r\n@PJL ENTER LANGUAGE = PDF\r\n%PDF\n");
    const std::string withoutPjl = Write("b.pdf", "%PDF\n");
    PlixDictionary out;
    ASSERT_TRUE(Call("GetSettings", {{1, PlixMakeString(withoutPjl)}, {2, PlixMakeString("", false)}}, out, &m_caller));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\0'));
    EXPECT_EQ(Bytes(out, 2), "");

    ASSERT_TRUE(Call("GetSettings", {{1, PlixMakeString(withPjl)}}, out, &m_caller));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\1'));
    PdCoreData expected = PdGetCoreDefaults();
    expected.Member<DtDuplex>().Set(PdDuplex_False);
    const std::string text = PdCoreData2String(expected, PdSettingsTextForHost);
    EXPECT_EQ(Bytes(out, 2), std::string(text.c_str(), text.size() + 1));
}

TEST_F(PlixCallFunctionsTest, AJobFileGoesOutCallByCallThroughTheDictionaries)
{
    const std::string content = "%PDF-1.4\nbody\n%%EOF\n";
    const std::string file = Write("REPORT.PDF", content);
    std::string sent;
    std::string info;
    std::vector<unsigned int> statuses;
    for (int call = 0; call < 10; ++call) {
        const std::int64_t noRange[2] = {-1, -1};
        PlixDictionary in = {{1, PlixMakeString(file)},
                             {3, PlixMakeData(noRange, sizeof(noRange))},
                             {4, PlixMakeData(nullptr, 0, true)},
                             {5, PlixMakeData(info.data(), info.size(), true)}};
        PlixDictionary out;
        ASSERT_TRUE(Call("ProcessJobData", in, out, &m_caller));
        unsigned int status = 0;
        const std::string statusBytes = Bytes(out, 0);
        ASSERT_EQ(statusBytes.size(), sizeof(status));
        std::memcpy(&status, statusBytes.data(), sizeof(status));
        statuses.push_back(status);
        const std::string jobData = Bytes(out, 4);
        std::int64_t range[2];
        ASSERT_EQ(Bytes(out, 3).size(), sizeof(range));
        std::memcpy(range, Bytes(out, 3).data(), sizeof(range));
        if (!jobData.empty())
            sent += jobData;
        else if (range[0] >= 0 && range[1] >= range[0])
            sent += content.substr(static_cast<std::size_t>(range[0]), static_cast<std::size_t>(range[1] - range[0] + 1));
        info = Bytes(out, 5);
        if (status != 0)
            break;
    }
    EXPECT_EQ(statuses, (std::vector<unsigned int>{0, 0, 1}));
    EXPECT_EQ(info.size(), sc_processJobDataInfoSize);
    const std::string header = PdGetMergedPjlSettings(PdGetCoreDefaults(), "", TlGetUserName().c_str(), "Job 1", nullptr,
                                                      PdJobTicketLanguage_Other, PjlParser::JobType_Pdf,
                                                      PdSetupCodeMode_JobFile);
    EXPECT_EQ(sent, header + content + sc_uel);

    // A missing file fails and leaves the status as the host passed it.
    PlixDictionary out;
    ASSERT_TRUE(Call("ProcessJobData", {{1, PlixMakeString(m_folder.Path() + "/missing.pdf")}, {5, PlixMakeData("xy", 2, true)}},
                     out, &m_caller));
    EXPECT_EQ(Bytes(out, 0), std::string("\2\0\0\0", 4));
    EXPECT_EQ(Bytes(out, 5), "xy");
}

TEST_F(PlixCallFunctionsTest, TheSummaryStringAndTheDialogNeedACallerAndTheDialogAnApplication)
{
    PdCoreData record = PdGetCoreDefaults();
    const std::vector<unsigned char> text = PdSettingsTextBytes(record);
    const PlixDictionary in = {{1, PlixMakeData(text.data(), text.size())}, {2, PlixMakeString("old", true)}};
    PlixDictionary out;
    ASSERT_TRUE(Call("MakeFeatureInfoString", in, out, nullptr));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\0'));
    EXPECT_EQ(Bytes(out, 2), "old");
    ASSERT_TRUE(Call("MakeFeatureInfoString", in, out, &m_caller));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\1'));
    EXPECT_EQ(Bytes(out, 2).compare(0, 8, "JSIV=10;"), 0);
    EXPECT_TRUE(m_model.IsPlixMode());

    // No application has installed the dialog: the call reports failure.
    ASSERT_TRUE(Call("ShowPluginAndGetChangedSettings", {{1, PlixMakeData(nullptr, 0, true)}}, out, &m_caller));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\0'));
    int shown = 0;
    PdPlixApplicationHooks hooks;
    hooks.showDialog = [&shown](const std::vector<unsigned char>&, unsigned int flags, const PlixData* plix) {
        ++shown;
        return plix != nullptr && flags == 1;
    };
    PdInstallPlixApplicationHooks(hooks);
    const unsigned int readOnly = 1;
    ASSERT_TRUE(Call("ShowPluginAndGetChangedSettings", {{2, PlixMakeData(&readOnly, sizeof(readOnly))}}, out, nullptr));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\0'));
    EXPECT_EQ(shown, 0);
    ASSERT_TRUE(Call("ShowPluginAndGetChangedSettings", {{2, PlixMakeData(&readOnly, sizeof(readOnly))}}, out, &m_caller));
    EXPECT_EQ(Bytes(out, 0), std::string(1, '\1'));
    EXPECT_EQ(shown, 1);
}

TEST(PlixLanguageTest, TheHostsLanguageIdPicksTheDriverLanguageOrLanguageZero)
{
    EXPECT_EQ(PdLanguageOfHost(0x0411), static_cast<PdLanguage_e>(8));
    EXPECT_EQ(PdLanguageOfHost(0x0407), static_cast<PdLanguage_e>(3));
    EXPECT_EQ(PdLanguageOfHost(0x1234), static_cast<PdLanguage_e>(0));
    EXPECT_EQ(PdLanguageOfHost(0), static_cast<PdLanguage_e>(0));
}

}  // namespace
