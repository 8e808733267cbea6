// This build installed with `cmake --install` into a temporary root (DESTDIR, by the test fixture
// that runs before this program), and run from there:
// every deliverable in its place and nothing else, the programs finding their partners from their
// own places, the installed PPDs read by the printing library and by cupstestppd, the installed
// filter writing the same job as the build's.
#include "core/definitions/feature_definitions.h"
#include "core/localization/localization.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/ppd_language.h"
#include "core/ppd/print_system_options.h"
#include "print_panel/print_panel_interface.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <cups/ppd.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {


struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
struct LibraryCloser {
    void operator()(void* library) const { dlclose(library); }
};

const char* const sc_modelPpds[] = {"QAVX7700_.ppd", "QAVX7700J.ppd"};

// The installation the fixture made for the test programs of the installed tree.
class InstalledTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::is_directory(PD_INSTALLED_ROOT)) << "no installed tree at " PD_INSTALLED_ROOT;
    }

    static std::string Root() { return PD_INSTALLED_ROOT; }
    // An installed place: the configured absolute path under the root.
    static std::string Installed(const std::string& path) { return Root() + path; }
    static std::string InstalledPpd(const char* name)
    {
        return Installed(std::string(PD_MODEL_PPD_FOLDER) + "/" + name);
    }
};

std::string Normal(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

TEST_F(InstalledTree, EveryDeliverableLiesInItsPlaceAndNothingElseIsInstalled)
{
    const std::string bin = PD_INSTALLED_BIN_FOLDER;
    const std::string panel = PD_INSTALLED_PANEL_FOLDER;
    const std::string filters = PD_CUPS_FILTER_FOLDER;
    const std::string ppds = PD_MODEL_PPD_FOLDER;
    const std::set<std::string> expected{
        Normal(bin + "/settings_ui"),
        Normal(bin + "/print_panel_host"),
        Normal(panel + "/libprint_panel.so"),
        Normal(panel + "/libsettings_ui.so"),
        Normal(panel + "/settings_ui_helper"),
        Normal(std::string(PD_INSTALLED_LIBEXEC_FOLDER) + "/wol_service"),
        Normal(std::string(PD_INSTALLED_UNIT_FOLDER) + "/orvanti-x7700-wol.socket"),
        Normal(std::string(PD_INSTALLED_UNIT_FOLDER) + "/orvanti-x7700-wol.service"),
        Normal(filters + "/ps_filter"),
        Normal(filters + "/ps_filter_helper"),
        Normal(ppds + "/QAVX7700_.ppd"),
        Normal(ppds + "/QAVX7700J.ppd"),
    };
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Root())) {
        if (!entry.is_directory())
            found.insert(entry.path().string().substr(Root().size()));
    }
    EXPECT_EQ(found, expected);

    // Programs run for anyone, and no one but the owner may change what the print system runs.
    for (const std::string& path : expected) {
        struct stat status {};
        ASSERT_EQ(stat(Installed(path).c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_mode & (S_IWGRP | S_IWOTH), 0u) << path;
        const bool program = path.find(".ppd") == std::string::npos && path.find("orvanti-x7700-wol.") == std::string::npos &&
                             path.find(".so") == std::string::npos;
        if (program)
            EXPECT_EQ(status.st_mode & 0555, 0555u) << path;
    }
    for (const char* name : sc_modelPpds)
        EXPECT_TRUE(ReadWholeFile(InstalledPpd(name)) ==
                    ReadWholeFile(std::string(PD_BUILT_MODEL_PPD_FOLDER) + "/" + name))
            << name;
    // The service unit starts the service where it was installed.
    EXPECT_NE(ReadWholeFile(Installed(std::string(PD_INSTALLED_UNIT_FOLDER) + "/orvanti-x7700-wol.service"))
                  .find(Normal(std::string(PD_INSTALLED_LIBEXEC_FOLDER) + "/wol_service")),
              std::string::npos);
}

// The Wake-on-LAN service's units follow the prefix the tree is installed with, not the one it was
// configured with: installed under another, the socket and the service lie in its unit folder and
// the service starts the program where that installation put it.
TEST_F(InstalledTree, TheServiceUnitsFollowTheInstallPrefix)
{
    const TempFolder prefix;
    ASSERT_FALSE(prefix.Path().empty());
    const ProgramRun install = RunProgram({PD_CMAKE_COMMAND, "--install", PD_BUILD_TREE, "--prefix", prefix.Path(),
                                           "--component", "orvanti-x7700-wol"},
                                          {"PATH=/usr/bin:/bin", "LANG=C"});
    ASSERT_EQ(install.exitCode, 0) << install.output << install.errors;
    const std::string program = prefix.Path() + "/" PD_INSTALLED_LIBEXEC_SUBFOLDER "/wol_service";
    struct stat status {};
    EXPECT_EQ(stat(program.c_str(), &status), 0) << program;
    EXPECT_EQ(stat((prefix.Path() + "/lib/systemd/system/orvanti-x7700-wol.socket").c_str(), &status), 0);
    const std::string unit = ReadWholeFile(prefix.Path() + "/lib/systemd/system/orvanti-x7700-wol.service");
    EXPECT_NE(unit.find("\nExecStart=" + program + " "), std::string::npos) << unit;
    EXPECT_EQ(unit.find(PD_INSTALLED_UNIT_FOLDER), std::string::npos) << unit;
}

// The helper reaches settings_ui by the relative path fixed for it, from its own folder.
TEST_F(InstalledTree, TheHelpersPathReachesTheInstalledSettingsUi)
{
    const std::string fromHelper = Installed(std::string(PD_INSTALLED_PANEL_FOLDER) + "/" + PD_SETTINGS_UI_FROM_HELPER);
    EXPECT_EQ(std::string(PD_SETTINGS_UI_FROM_HELPER).front(), '.');
    EXPECT_TRUE(std::filesystem::equivalent(fromHelper, Installed(std::string(PD_INSTALLED_BIN_FOLDER) + "/settings_ui")))
        << fromHelper;
}

// The installed host, given no library, loads the installed panel and runs it on an installed PPD.
// Its settings button starts the settings dialog from the library installed beside the panel,
// whose toolkit finds no display here and says so. (What the toolkit keeps in the library's
// globals is unreachable once the panel unloads the library, so the leak check stays off.)
TEST_F(InstalledTree, TheInstalledPanelHostRunsTheInstalledPanel)
{
    const TempFolder home;
    for (const char* name : sc_modelPpds) {
        const ProgramRun run = RunProgram({Installed(std::string(PD_INSTALLED_BIN_FOLDER) + "/print_panel_host"),
                                           InstalledPpd(name)},
                                          {"PATH=/usr/bin:/bin", "HOME=" + home.Path(), "ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.output << run.errors;
        EXPECT_NE(run.errors.find("Unable to initialize GTK+"), std::string::npos) << run.errors;
        EXPECT_NE(run.output.find("panel: ORVANTI X7700Series PS (print_panel.qav770)\n"), std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("\noption: S_PCD0146="), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("\noption: QXStaple=None\n"), std::string::npos) << run.output;
    }
}

// As CUPS runs a filter: the queue's PPD in the environment, the job file as the last argument.
TEST_F(InstalledTree, TheInstalledFilterWritesTheSameJobAsTheBuiltOne)
{
    // The printing library (2.4) never frees the sides' names of the PPD cache it makes for a PPD
    // with a duplex option once a job's options name a standard attribute ("media", "sides"): its
    // own memory, which the sanitized filter's leak check would report.
    const TempFolder folder;
    const std::string suppressions = folder.Path() + "/lsan_suppressions";
    WriteWholeFile(suppressions, "leak:_ppdCacheCreateWithPPD\n");
    const std::vector<std::string> environment{"PATH=/usr/bin:/bin", "PPD=" + InstalledPpd("QAVX7700_.ppd"),
                                               "PRINTER=installed", "LSAN_OPTIONS=suppressions=" + suppressions};
    for (const char* options : {"media=A4", "media=Letter sides=two-sided-long-edge QXStaple=1Staple(Left)"}) {
        const std::vector<std::string> arguments{"7", "alice", "Sample job", "1", options, PD_SAMPLE_JOB};
        std::vector<std::string> installed{Installed(std::string(PD_CUPS_FILTER_FOLDER) + "/ps_filter")};
        installed.insert(installed.end(), arguments.begin(), arguments.end());
        std::vector<std::string> built{PD_BUILT_PS_FILTER};
        built.insert(built.end(), arguments.begin(), arguments.end());
        const ProgramRun fromInstalled = RunProgram(installed, environment);
        const ProgramRun fromBuilt = RunProgram(built, environment);
        ASSERT_EQ(fromInstalled.exitCode, 0) << fromInstalled.errors;
        ASSERT_EQ(fromBuilt.exitCode, 0) << fromBuilt.errors;
        EXPECT_EQ(fromInstalled.output.compare(0, 9, "\x1b%-12345X"), 0) << options;
        EXPECT_NE(fromInstalled.output.find("%!PS"), std::string::npos) << options;
        EXPECT_TRUE(fromInstalled.output == fromBuilt.output) << options << ": " << fromInstalled.output.size()
                                                              << " and " << fromBuilt.output.size() << " bytes";
    }
}

namespace {

// The PPD choice that offers one of the driver's choices: the choice itself, or where one of the
// print system's options stands in for the driver's, that option's choice for the value the
// driver's choice stands for.
std::pair<std::string, std::string> OfferedAs(const std::string& keyword, const std::string& choice)
{
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.standsFor == nullptr || keyword != attribute.standsFor)
            continue;
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            for (std::size_t at = 0; value.offered && at < PdDriverChoiceCount(value); ++at) {
                if (keyword == value.choices[at].keyword && choice == value.choices[at].choice)
                    return {attribute.ppdOption, PdPrintSystemChoiceOf(value)};
            }
        }
    }
    return {keyword, choice};
}

}  // namespace

// Every choice the driver writes is offered by both installed PPDs, as a choice of its own or of the
// print system's option that stands in for the driver's; their languages are read as the panel
// reads them, and the installed panel offers itself for them.
TEST_F(InstalledTree, BothInstalledPpdsOfferEveryChoiceTheDriverWrites)
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    ASSERT_EQ(known.size(), 83u);
    PdPpdChoicePairs_t pairs;
    for (const PdKnownPpdOption_t& entry : known) {
        for (const auto& pair : entry.second) {
            pairs.push_back(pair);
            if (pair.first == "PageSize")
                pairs.emplace_back("PageRegion", pair.second);
        }
    }
    for (const PdEnumFeature* definition : {&gc_dfOffset, &gc_dfDefaultDuplex}) {
        for (unsigned int choice = 0; choice < definition->optionCount; ++choice)
            pairs.emplace_back(definition->languages.ppdCode, definition->options[choice].languages.ppdCode);
    }

    std::unique_ptr<void, LibraryCloser> library(
        dlopen(Installed(std::string(PD_INSTALLED_PANEL_FOLDER) + "/libprint_panel.so").c_str(), RTLD_NOW | RTLD_LOCAL));
    ASSERT_NE(library, nullptr) << dlerror();
    const auto create =
        reinterpret_cast<PdCreatePrintPanelFactory_t>(dlsym(library.get(), sc_printPanelFactoryFunction));
    ASSERT_NE(create, nullptr);

    const struct {
        const char* name;
        PdLanguage_e language;
    } files[] = {{"QAVX7700_.ppd", PdGetAutoDetectedLanguage()}, {"QAVX7700J.ppd", static_cast<PdLanguage_e>(8)}};
    for (const auto& file : files) {
        std::unique_ptr<ppd_file_t, PpdCloser> ppd(ppdOpenFile(InstalledPpd(file.name).c_str()));
        ASSERT_NE(ppd, nullptr) << file.name;
        for (const auto& pair : pairs) {
            const auto [keyword, choice] = OfferedAs(pair.first, pair.second);
            ppd_option_t* option = ppdFindOption(ppd.get(), keyword.c_str());
            ASSERT_NE(option, nullptr) << file.name << ": " << keyword;
            // The printing library keeps "Custom" for custom options: it reads a choice of that name
            // as "_Custom".
            const std::string asRead = choice == "Custom" ? "_Custom" : choice;
            EXPECT_NE(ppdFindChoice(option, asRead.c_str()), nullptr) << file.name << ": " << keyword << " " << choice;
        }
        EXPECT_EQ(PdGetPpdLanguage(ppd.get()), file.language) << file.name;

        std::unique_ptr<PdPrintDialogPanelFactory> factory(
            create(sc_printPanelInterfaceVersion, Installed(PD_INSTALLED_PANEL_FOLDER).c_str()));
        ASSERT_NE(factory, nullptr);
        PmPrintSettings settings;
        PmPageFormat format;
        const PmPrintDialogCallback callback{&settings, &format, ppd.get()};
        EXPECT_EQ(factory->PanelsForType(sc_printerModulePanelType, callback).size(), 1u) << file.name;
    }
}

// cupstestppd with the root: the filter the PPDs name is found in the installed filter folder.
// Like the scheduler, cupstestppd accepts only a filter owned by root; a tree installed by another
// user is checked without the filter test (the first case checks the filter's place).
TEST_F(InstalledTree, CupsTestPpdFindsNoErrorInTheInstalledPpds)
{
    const bool asRoot = geteuid() == 0;
    std::vector<std::string> arguments{PD_CUPSTESTPPD, "-R", Root()};
    if (!asRoot)
        arguments.insert(arguments.end(), {"-I", "filters"});
    for (const char* name : sc_modelPpds)
        arguments.push_back(InstalledPpd(name));
    const ProgramRun run = RunProgram(arguments, {"PATH=/usr/bin:/bin", "LANG=C"});
    EXPECT_EQ(run.exitCode, 0) << run.output << run.errors;
    EXPECT_EQ(run.output.find("FAIL"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("PASS"), std::string::npos) << run.output;
    // With the translations' faults reported as warnings there are no more warnings than without:
    // the Japanese file's texts in UTF-8 and the English file's are no fault of a translation.
    std::vector<std::string> translations = arguments;
    translations.insert(translations.begin() + 1, {"-W", "translations"});
    const ProgramRun translated = RunProgram(translations, {"PATH=/usr/bin:/bin", "LANG=C"});
    EXPECT_EQ(translated.exitCode, 0) << translated.output << translated.errors;
    EXPECT_EQ(translated.output, run.output);
    EXPECT_EQ(translated.output.find("ranslation"), std::string::npos) << translated.output;
    if (!asRoot)
        return;

    // Without the installed filter the same check fails: it really looks there.
    const ProgramRun elsewhere = RunProgram({PD_CUPSTESTPPD, "-R", "/nonexistent", InstalledPpd("QAVX7700_.ppd")},
                                            {"PATH=/usr/bin:/bin", "LANG=C"});
    EXPECT_NE(elsewhere.exitCode, 0) << elsewhere.output;
    EXPECT_NE(elsewhere.output.find("Missing cupsFilter2 file \"/nonexistent/"), std::string::npos) << elsewhere.output;
}
