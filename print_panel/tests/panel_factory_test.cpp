// The built library as the print dialog meets it: found by its one exported function, and run by
// the least host program.
#include "core/record/feature_traits.h"
#include "print_panel/panel_texts.h"
#include "print_panel/print_panel_interface.h"
#include "print_panel/settings_dialog_start.h"
#include "print_panel/tests/panel_test_support.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};

struct HostRun {
    int status = -1;
    std::string output;
};

// `environment`: the host started through env(1) with these changes to the test's environment.
HostRun RunHost(const std::string& arguments, const std::string& environment = std::string())
{
    HostRun run;
    const std::string command = (environment.empty() ? std::string() : "env " + environment + " ") +
                                PD_PRINT_PANEL_HOST + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool HasLine(const std::string& output, const std::string& line)
{
    return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
}

class PanelFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_library.reset(dlopen(PD_PRINT_PANEL_LIBRARY, RTLD_NOW | RTLD_LOCAL));
        ASSERT_NE(m_library, nullptr) << dlerror();
        m_create = reinterpret_cast<PdCreatePrintPanelFactory_t>(dlsym(m_library.get(), sc_printPanelFactoryFunction));
        ASSERT_NE(m_create, nullptr);
    }

    std::unique_ptr<void, LibraryCloser> m_library;
    PdCreatePrintPanelFactory_t m_create = nullptr;
};

}  // namespace

TEST_F(PanelFactoryTest, AnotherInterfaceVersionGetsNoFactory)
{
    for (const unsigned int version : {0u, sc_printPanelInterfaceVersion + 1})
        EXPECT_EQ(m_create(version, "/tmp"), nullptr) << version;
}

TEST_F(PanelFactoryTest, OnePanelOnlyForThePrinterModuleTypeAndTheMakersPpd)
{
    std::unique_ptr<PdPrintDialogPanelFactory> factory(m_create(sc_printPanelInterfaceVersion, "/tmp"));
    ASSERT_NE(factory, nullptr);
    const TestPpd ours;
    const TestPpd other("*Manufacturer: \"ORVANTI \"");
    PmPrintSettings settings;
    PmPageFormat format;
    const struct {
        const char* type;
        ppd_file_t* ppd;
        std::size_t panels;
    } cases[] = {
        {sc_printerModulePanelType, ours.Get(), 1},
        {"bdb091f4-e57f-11d3-b5cc-0050e4603277", ours.Get(), 0},
        {"", ours.Get(), 0},
        {sc_printerModulePanelType, other.Get(), 0},
        {sc_printerModulePanelType, nullptr, 0},
    };
    for (const auto& c : cases) {
        const PmPrintDialogCallback callback{&settings, &format, c.ppd};
        const auto panels = factory->PanelsForType(c.type, callback);
        ASSERT_EQ(panels.size(), c.panels) << c.type;
        if (!panels.empty())
            EXPECT_EQ(panels.front()->PanelName(), "ORVANTI X7700Series PS");
    }
}

TEST(PrintPanelHost, RunsThePanelAndHandsEveryTextSettingOnAsAJobOption)
{
    const HostRun run = RunHost(std::string("-l ") + PD_PRINT_PANEL_LIBRARY + " -n 3 " + PD_SAMPLE_PPD +
                                " InputSlot=Tray2 com.apple.print.PrintSettings.PMPrimaryPaperFeed=upper");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(HasLine(run.output, "panel: ORVANTI X7700Series PS (print_panel.qav770)")) << run.output;
    // An English PPD shows the copyright row in the detected language, US English.
    const PdLanguage_e usEnglish = static_cast<PdLanguage_e>(0);
    const std::string copyright2 = PdPanelText(usEnglish, sc_panelCopyrightLine2TextId);
    ASSERT_FALSE(copyright2.empty());
    EXPECT_NE(run.output.find("view: [Settings] "), std::string::npos);
    EXPECT_NE(run.output.find(" | " + copyright2 + " | 2.0.129\n"), std::string::npos) << run.output;
    // The summary opens with the dialog's paper under the page size's title.
    const std::string paperTitle =
        PdPanelText(usEnglish, PdPanelSummaryTextId(DtPageSize::GetFeatureData().labelTextId));
    ASSERT_FALSE(paperTitle.empty());
    EXPECT_NE(run.output.find("panel: ORVANTI X7700Series PS (print_panel.qav770)\nview: "), std::string::npos);
    EXPECT_NE(run.output.find("\nsummary: " + paperTitle + " = A4\n"), std::string::npos) << run.output;
    for (const char* option : {"option: InputSlot=Tray2", "option: QXStaple=None",
                               "option: com.apple.print.PrintSettings.PMPrimaryPaperFeed=upper"})
        EXPECT_TRUE(HasLine(run.output, option)) << option;
    EXPECT_NE(run.output.find("option: S_PCD0146="), std::string::npos);
    EXPECT_EQ(run.output.find("option: S_PCD0147="), std::string::npos);
    EXPECT_EQ(run.output.find("option: PageSize="), std::string::npos);
    EXPECT_EQ(run.output.find("option: AP_D_InputSlot="), std::string::npos);
    // The copy count is a number among the print settings: it goes with the record, not as an option.
    EXPECT_EQ(run.output.find("PMCopies"), std::string::npos);
    // The settings button, with no settings_ui beside the panel's library, says why no dialog came.
    const std::string library = PD_PRINT_PANEL_LIBRARY;
    ASSERT_NE(access(PdGetSettingsUiLibrary(library.substr(0, library.rfind('/'))).c_str(), F_OK), 0);
    EXPECT_TRUE(HasLine(run.output,
                        "settings: " + PdPanelSettingsStartFailureText(usEnglish, PdSettingsStartFailure_NoLibrary)))
        << run.output;
}

// A user whose system speaks German or Japanese reads the button, the summary and why no dialog came
// in that language: every summary title is the language's, in the order of the US English ones.
TEST(PrintPanelHost, TheUsersLanguageNamesTheButtonTheSummaryAndWhyNoDialogCame)
{
    const auto runIn = [](const std::string& locale) {
        return RunHost(std::string("-l ") + PD_PRINT_PANEL_LIBRARY + " " + PD_SAMPLE_PPD + " InputSlot=Tray2",
                       "-u LC_ALL -u LC_MESSAGES LANGUAGE=" + locale + " LANG=" + locale);
    };
    const auto summaryTitles = [](const std::string& output) {
        std::vector<std::string> titles;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("summary: ", 0) == 0)
                titles.push_back(line.substr(9, line.find(" = ") - 9));
        return titles;
    };
    const HostRun english = runIn("en_US.UTF-8");
    ASSERT_EQ(english.status, 0) << english.output;
    const std::vector<std::string> englishTitles = summaryTitles(english.output);
    ASSERT_GT(englishTitles.size(), 10u) << english.output;
    const struct {
        const char* locale;
        int language;
    } cases[] = {{"de_DE.UTF-8", 3}, {"ja_JP.UTF-8", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const HostRun run = runIn(c.locale);
        ASSERT_EQ(run.status, 0) << run.output;
        const auto language = static_cast<PdLanguage_e>(c.language);
        const std::string button = PdPanelSettingsButtonTitle(language);
        EXPECT_NE(button, PdPanelSettingsButtonTitle(static_cast<PdLanguage_e>(0)));
        EXPECT_NE(run.output.find("view: [" + button + "] "), std::string::npos) << run.output;
        const auto title = [language](unsigned long label) {
            return PdPanelText(language, PdPanelSummaryTextId(label));
        };
        const PdEnumFeature& inputSlot = DtInputSlot::GetFeatureData();
        EXPECT_TRUE(HasLine(run.output, "summary: " + title(DtPageSize::GetFeatureData().labelTextId) + " = A4"))
            << run.output;
        EXPECT_TRUE(HasLine(run.output, "summary: " + title(inputSlot.labelTextId) + " = " +
                                            PdPanelText(language, PdPanelSummaryTextId(inputSlot.options[2].textId))))
            << run.output;
        const std::vector<std::string> titles = summaryTitles(run.output);
        ASSERT_EQ(titles.size(), englishTitles.size()) << run.output;
        for (std::size_t i = 0; i < titles.size(); ++i)
            EXPECT_NE(titles[i], englishTitles[i]) << i;
        EXPECT_TRUE(HasLine(run.output, "settings: " + PdPanelSettingsStartFailureText(
                                                           language, PdSettingsStartFailure_NoLibrary)))
            << run.output;
    }
}

TEST(PrintPanelHost, WithoutTheLibraryOrForAnotherMakersPpdNothingIsPrinted)
{
    TempFolder folder;
    const std::string otherPpd = folder.Path() + "/other.ppd";
    std::string text = ReadWholeFile(PD_SAMPLE_PPD);
    text.replace(text.find("\"ORVANTI\""), 9, "\"ORVANTI \"");
    WriteWholeFile(otherPpd, text);
    const struct {
        std::string arguments;
        int status;
    } cases[] = {
        {std::string("-l ") + folder.Path() + "/missing.so " + PD_SAMPLE_PPD, 2},
        {std::string("-l ") + PD_PRINT_PANEL_LIBRARY + " " + otherPpd, 3},
        {std::string("-l ") + PD_PRINT_PANEL_LIBRARY + " " + folder.Path() + "/none.ppd", 1},
        {std::string("-l ") + PD_PRINT_PANEL_LIBRARY + " " + PD_SAMPLE_PPD + " novalue", 1},
    };
    for (const auto& c : cases) {
        const HostRun run = RunHost(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.output.find("option:"), std::string::npos) << c.arguments;
    }
}
