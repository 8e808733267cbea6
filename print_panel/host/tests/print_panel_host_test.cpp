// The print path as a new user walks it, from the installed tree: a private print scheduler with
// the installed filter gets a queue made by lpadmin from the installed PPD; the installed panel
// host, in its queue form, loads the installed panel for that queue, the settings dialog changes a
// setting (in the host's process, then through the installed helper), the host saves and prints,
// and the job reaches the installed filter with exactly what the panel stored. A second queue of
// the same PPD prints through the print system's socket backend to a printer on a loopback port:
// the host prints a user's own files there, a PDF and a PostScript file. The dialog is driven by
// the small script runner of test builds; everything runs under this program's X server.
#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_definitions.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/record/feature_traits.h"
#include "platform/print_dialog.h"
#include "print_panel/panel_texts.h"
#include "print_panel/record_pieces.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/installed_queues.h"
#include "tests/support/job_settings_comment.h"
#include "tests/support/loopback_printer.h"
#include "tests/support/option_setters.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/program_run.h"
#include "tests/support/small_pdf.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"
#include "util/config/preference_folders.h"

#include <cups/cups.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock_t = std::chrono::steady_clock;

const char sc_queue[] = "X7700";
const char sc_socketQueue[] = "X7700Socket";
const char sc_title[] = "Print path check";
// What the scripts wait for once the dialog shows, so that its picture is taken first.
const char sc_goOn[] = "pd-ui-test-go-on";

// The system-wide preferences file of this tree, with the helper start for the life of the object.
// It lies in the build tree; anywhere else (the machine's own folder) it is not written.
class HelperStartSetting {
public:
    static constexpr const char* sc_helperStart = "SettingsDialogStart=helper\n";

    HelperStartSetting()
    {
        const std::string folder = TlGetSystemPreferencesFolder();
        if (folder != PD_SYSTEM_PREFERENCES_FOLDER || folder.rfind(PD_BUILD_TREE, 0) != 0) {
            ADD_FAILURE() << "the system preferences folder " << folder << " is not this build tree's";
            return;
        }
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        m_file = TlGetSystemDriverPreferencesFile();
        WriteWholeFile(m_file, sc_helperStart);
        if (ReadWholeFile(m_file) != sc_helperStart) {
            ADD_FAILURE() << "cannot write " << m_file;
            m_file.clear();
        }
    }
    ~HelperStartSetting()
    {
        if (!m_file.empty())
            std::remove(m_file.c_str());
    }
    HelperStartSetting(const HelperStartSetting&) = delete;
    HelperStartSetting& operator=(const HelperStartSetting&) = delete;

    bool Written() const { return !m_file.empty(); }

private:
    std::string m_file;
};

// A process's environment, one variable an entry; empty when it cannot be read.
std::vector<std::string> EnvironmentOf(pid_t pid)
{
    const std::string text = ReadWholeFile("/proc/" + std::to_string(pid) + "/environ");
    std::vector<std::string> variables;
    std::string::size_type at = 0;
    for (std::string::size_type end = text.find('\0'); end != std::string::npos; end = text.find('\0', at)) {
        variables.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return variables;
}

// The child of `parent` that runs `program`, or 0.
pid_t ChildRunning(pid_t parent, const std::string& program)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream status(entry.path() / "status");
        bool child = false;
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("PPid:", 0) == 0) {
                child = std::atoi(line.c_str() + 5) == parent;
                break;
            }
        }
        std::error_code unreadable;
        if (child && std::filesystem::equivalent(std::filesystem::read_symlink(entry.path() / "exe", unreadable),
                                                 program, unreadable))
            return static_cast<pid_t>(std::atoi(name.c_str()));
    }
    return 0;
}

bool Ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::string::size_type close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z';
}

// One run of the installed host for the queue.
struct HostRun {
    ProgramRun program;
    PmPrintSettings settings;  // the options the host printed with
    std::vector<std::string> optionArguments;  // the same as the host's key=value arguments
    int job = 0;
    std::string scriptLog;
    std::vector<std::string> helperEnvironment;  // when a helper ran
    std::string screenshot;
    std::string preferences;  // the user's driver preferences file as the run left it
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The record the print settings' pieces hold, as the filter reads them: joined and decoded, not
// verified. False unless they decode to one whole record.
bool StoredRecord(const PmPrintSettings& settings, PdCoreData& record)
{
    unsigned long written = 0;
    return TlBase64Decode(PdJoinRecordPieces(settings), record.GetImage(), sizeof(PdCoreData), &written) &&
           written == sizeof(PdCoreData);
}

const std::string* Text(const PmPrintSettings& settings, const std::string& key)
{
    const auto found = settings.Values().find(key);
    return found == settings.Values().end() ? nullptr : std::get_if<std::string>(&found->second);
}

bool Same(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

class InstalledPrintPath : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!s_printer.Start(s_problem))
            return;
        s_scheduler = std::make_unique<PdPrivateCupsd>();
        PdPrivateCupsd::Setup setup = PdInstalledDriverSetup({PD_PSTOPS});
        setup.backends = {PdPrivateCupsd::CaptureBackend("pdcapture")};
        // A user's PDF becomes PostScript for the filter through the print system's own filters.
        setup.systemFilters = {"pdftopdf", "pdftops"};
        if (!s_scheduler->Start(setup, s_problem)) {
            s_problem = "the print scheduler did not start: " + s_problem;
            return;
        }
        PdAddInstalledQueues(*s_scheduler, {{sc_queue, "pdcapture:/capture"}, {sc_socketQueue, s_printer.DeviceUri()}},
                             s_problem);
    }
    static void TearDownTestSuite()
    {
        s_run1.reset();
        s_scheduler.reset();
        s_printer.Stop();
    }

    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        ASSERT_TRUE(s_problem.empty()) << s_problem;
        // Run 1 starts the dialog in the host's process from no print settings at all; the cases
        // that go on from its print settings share it.
        if (!s_run1) {
            s_run1 = std::make_unique<HostRun>(
                RunHost({"page LayoutPanel", "set LAYOUT_CHK_ROTATE180 1", "ok"}, {}, false, "in_process"));
        }
    }

    // The host for the queue, with a home of its own holding the dialog's script (the picture is
    // taken when the dialog shows), the print settings `arguments` and this program's display.
    // `preferencesFile`, when not empty: the user's driver preferences file before the run.
    static HostRun RunHost(std::vector<std::string> script, const std::vector<std::string>& arguments, bool helper,
                           const std::string& pictureName, const std::string& queue = sc_queue,
                           const std::string& preferencesFile = std::string())
    {
        HostRun run;
        const TempFolder home;
        const TempFolder runtime;
        const std::string preferences = home.Path() + "/.config";
        std::filesystem::create_directories(preferences);
        const std::string driverPreferences = preferences + "/ORVANTI X7700 Printer Driver Preferences";
        if (!preferencesFile.empty())
            WriteWholeFile(driverPreferences, preferencesFile);
        // The picture is taken before the closing step, once the step before it is logged (done, or
        // what a text step read).
        const std::string lastChange = script.size() >= 2 ? "\n" + script[script.size() - 2] + ": " : "shown\n";
        script.insert(script.end() - 1, std::string("await ") + sc_goOn);
        std::string scriptText;
        for (const std::string& step : script)
            scriptText += step + "\n";
        WriteWholeFile(preferences + "/pd-ui-test-script", scriptText);
        std::unique_ptr<HelperStartSetting> helperStart;
        if (helper) {
            helperStart = std::make_unique<HelperStartSetting>();
            if (!helperStart->Written())
                return run;
        }

        std::vector<std::string> command{PdInstalled(PD_INSTALLED_BIN_FOLDER "/print_panel_host"), "-q", queue,
                                         "-h", s_scheduler->Server(), "-t", sc_title};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // A variable of no desktop session, which the helper must not get; the leak check stays off
        // in the host, as the library it loads keeps the toolkit's caches.
        PdStartedProgram host(command, {"PATH=/usr/bin:/bin", "HOME=" + home.Path(), "LANG=C.UTF-8",
                                        std::string("DISPLAY=") + std::getenv("DISPLAY"),
                                        "XDG_RUNTIME_DIR=" + runtime.Path(), "ASAN_OPTIONS=detect_leaks=0",
                                        "PD_NOT_FOR_THE_HELPER=1"});
        const std::string helperProgram = PdInstalled(PD_INSTALLED_PANEL_FOLDER "/settings_ui_helper");
        const std::string log = preferences + "/pd-ui-test-script.log";
        // Each step of the run has a minute: the dialog's start, each scripted step, the end after
        // the last. A loaded machine slows the run down without failing it.
        auto deadline = Clock_t::now() + std::chrono::seconds(60);
        std::string::size_type logged = 0;
        while (host.Pid() != 0 && !Ended(host.Pid()) && Clock_t::now() < deadline) {
            if (helper && run.helperEnvironment.empty()) {
                if (const pid_t child = ChildRunning(host.Pid(), helperProgram))
                    run.helperEnvironment = EnvironmentOf(child);
            }
            const std::string steps = ReadWholeFile(log);
            if (steps.size() > logged) {
                logged = steps.size();
                deadline = Clock_t::now() + std::chrono::seconds(60);
            }
            // The picture is of the whole screen, the dialog being another process's window; the
            // script logs a step once the dialog has drawn what it changed.
            if (run.screenshot.empty() && steps.find(lastChange) != std::string::npos) {
                run.screenshot = PdSaveScreenshot(nullptr, pictureName);
                WriteWholeFile(preferences + "/" + sc_goOn, "");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // A host that hangs fails its case instead of the whole program.
        if (host.Pid() != 0 && !Ended(host.Pid())) {
            ADD_FAILURE() << "the host did not end within a minute of its last step; the script logged:\n"
                          << ReadWholeFile(log);
            kill(host.Pid(), SIGKILL);
        }
        run.program = host.Wait();
        run.scriptLog = ReadWholeFile(log);
        run.preferences = ReadWholeFile(driverPreferences);
        for (const std::string& line : Lines(run.program.output)) {
            if (line.rfind("option: ", 0) == 0) {
                const std::string pair = line.substr(8);
                const std::string::size_type equals = pair.find('=');
                run.settings.SetString(pair.substr(0, equals), pair.substr(equals + 1));
                run.optionArguments.push_back(pair);
            } else if (line.rfind("job: ", 0) == 0) {
                run.job = std::atoi(line.c_str() + 5);
            }
        }
        return run;
    }

    // Every job the scheduler knows of, whatever its state.
    static int JobCount()
    {
        const PdScopedCupsServer server(s_scheduler->Server());
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        cupsFreeJobs(count, jobs);
        return count;
    }

    static std::string Expected(const std::vector<std::string>& steps)
    {
        std::string log = "shown\n";
        for (std::size_t index = 0; index < steps.size(); ++index) {
            if (index + 1 == steps.size())
                log += std::string("await ") + sc_goOn + ": done\n";
            log += steps[index] + ": done\n";
        }
        return log;
    }

    // The job as the scheduler handed it to the printer, once the job has ended completed: a filter
    // that fails at its end has written the whole job, but the scheduler aborts it then.
    static bool PrintedAndCompleted(int job, PdPrivateCupsd::Capture& capture, std::string& problem)
    {
        if (!s_scheduler->WaitForCapture(job, std::chrono::seconds(60), capture)) {
            problem = "no job " + std::to_string(job) + " reached the printer\n" + s_scheduler->Log();
            return false;
        }
        std::string reasons;
        if (s_scheduler->WaitForJobEnd(job, std::chrono::seconds(60), reasons) != IPP_JSTATE_COMPLETED) {
            problem = "job " + std::to_string(job) + " did not complete (" + reasons + ")\n" + s_scheduler->Log();
            return false;
        }
        return true;
    }

    // What every printed job shows: the pieces as keys of their own, the PPD pairs as keys, the
    // input-slot keys by the rule, and the job as the filter wrote it from them.
    static void ExpectPrintedAsStored(const HostRun& run, const PdCoreData& record)
    {
        // The record in 146 pieces, nothing more.
        std::vector<std::string> pieces;
        for (const auto& entry : run.settings.Values()) {
            if (entry.first.rfind("S_PCD", 0) == 0)
                pieces.push_back(entry.first);
        }
        ASSERT_EQ(pieces.size(), 146u);
        for (unsigned long n = 1; n <= 146; ++n) {
            const std::string* piece = Text(run.settings, PdRecordPieceKey(n));
            ASSERT_NE(piece, nullptr) << n;
            EXPECT_EQ(piece->size(), n < 146 ? 255u : 9u) << n;
        }

        PdPpdCodes_t pairs;
        PdConvertToPpdCode(record, pairs, nullptr);
        ASSERT_FALSE(pairs.empty());
        for (const auto& [keyword, choice] : pairs) {
            const std::string* value = Text(run.settings, keyword);
            ASSERT_NE(value, nullptr) << keyword;
            EXPECT_EQ(*value, choice) << keyword;
        }
        EXPECT_EQ(Text(run.settings, "PageSize"), nullptr);
        const unsigned int slot = record.Member<DtInputSlot>().Val();
        const std::string slotChoice = slot != 0 ? DtInputSlot::GetFeatureData().options[slot].languages.ppdCode : "";
        if (slot != 0) {
            ASSERT_NE(Text(run.settings, "InputSlot"), nullptr);
            EXPECT_EQ(*Text(run.settings, "InputSlot"), slotChoice);
            EXPECT_EQ(Text(run.settings, "AP_D_InputSlot"), nullptr);
        } else {
            EXPECT_EQ(Text(run.settings, "InputSlot"), nullptr);
            ASSERT_NE(Text(run.settings, "AP_D_InputSlot"), nullptr);
            EXPECT_EQ(*Text(run.settings, "AP_D_InputSlot"), "");
        }

        // The job as the scheduler handed it to the printer, with the options the filter had.
        ASSERT_GT(run.job, 0) << run.program.errors;
        PdPrivateCupsd::Capture capture;
        std::string problem;
        ASSERT_TRUE(PrintedAndCompleted(run.job, capture, problem)) << problem;
        cups_option_t* options = nullptr;
        const int count = cupsParseOptions(capture.options.c_str(), 0, &options);
        std::map<std::string, std::string> received;
        for (int index = 0; index < count; ++index)
            received[options[index].name] = options[index].value;
        cupsFreeOptions(count, options);
        for (const std::string& key : pieces)
            EXPECT_EQ(received[key], *Text(run.settings, key)) << key;
        // Booleans and the letter case of choices are the printing library's: choices compare as
        // the PPD compares them.
        for (const auto& [keyword, choice] : pairs) {
            ASSERT_TRUE(received.count(keyword)) << keyword;
            EXPECT_EQ(strcasecmp(received[keyword].c_str(), choice.c_str()), 0)
                << keyword << ": " << received[keyword] << " for " << choice;
        }
        if (slot != 0)
            EXPECT_EQ(received["InputSlot"], slotChoice);
        else
            EXPECT_EQ(received.count("InputSlot"), 0u);
        // Nothing for the filter's own page setup to change.
        for (const char* key : {"media", "orientation-requested", "landscape", "PageSize"})
            EXPECT_EQ(received.count(key), 0u) << key;
        EXPECT_TRUE(received.count("copies") == 0 || received["copies"] == "1") << received["copies"];

        const std::string& job = capture.data;
        ASSERT_EQ(job.rfind("\x1b%-12345X@PJL\n", 0), 0u) << job.substr(0, 200);
        const std::string::size_type enter = job.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
        ASSERT_NE(enter, std::string::npos);
        PdCoreData decoded;
        ASSERT_TRUE(DecodeJobSettings(job.substr(enter), decoded));
        EXPECT_TRUE(Same(decoded, record)) << "features that differ:" << DifferingFeatures(decoded, record);
        const std::string ticket = job.substr(0, enter);
        EXPECT_NE(ticket.find(std::string("@PJL SET USERNAME=\"") + cupsUser() + "\"\r\n"), std::string::npos)
            << ticket;
        EXPECT_NE(ticket.find(std::string("@PJL SET JOBNAME=\"") + sc_title + "\"\r\n"), std::string::npos) << ticket;
    }

    static PdLoopbackPrinter s_printer;
    static std::unique_ptr<PdPrivateCupsd> s_scheduler;
    static std::string s_problem;
    static std::unique_ptr<HostRun> s_run1;
};

PdLoopbackPrinter InstalledPrintPath::s_printer;
std::unique_ptr<PdPrivateCupsd> InstalledPrintPath::s_scheduler;
std::string InstalledPrintPath::s_problem;
std::unique_ptr<HostRun> InstalledPrintPath::s_run1;

}  // namespace

// Run 1: no print settings, the dialog in the host's own process, one feature with a PPD keyword
// and a job-ticket line changed through its check box, OK.
TEST_F(InstalledPrintPath, TheDialogInTheHostsProcessChangesWhatThePanelStoresAndPrints)
{
    const HostRun& run = *s_run1;
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output << run.program.errors;
    EXPECT_NE(run.program.output.find("panel: ORVANTI X7700Series PS (print_panel.qav770)\n"), std::string::npos);
    // Shown, with the summary, and restored from no pieces at all: the defaults with the page setup.
    EXPECT_NE(run.program.output.find("\nview: [Settings] "), std::string::npos) << run.program.output;
    EXPECT_NE(run.program.output.find("\nsummary: Original Size = A4\n"), std::string::npos) << run.program.output;
    EXPECT_EQ(run.program.output.find("\nsettings: "), std::string::npos) << run.program.output;
    EXPECT_EQ(run.scriptLog, Expected({"page LayoutPanel", "set LAYOUT_CHK_ROTATE180 1", "ok"}));
    EXPECT_FALSE(run.screenshot.empty());

    PdCoreData record;
    ASSERT_TRUE(StoredRecord(run.settings, record));
    EXPECT_EQ(record.Member<DtRotate180>().Val(), PdRotate180_True);
    EXPECT_EQ(record.Member<DtInputSlot>().Val(), 0u);
    ExpectPrintedAsStored(run, record);
    PdPrivateCupsd::Capture capture;
    std::string problem;
    ASSERT_TRUE(PrintedAndCompleted(run.job, capture, problem)) << problem;
    EXPECT_NE(capture.data.find("@PJL SET ROTATE180=ON\r\n"), std::string::npos);
}

// Run 2: run 1's print settings, the dialog through the installed helper, a second such feature
// changed through its choice, OK.
TEST_F(InstalledPrintPath, TheDialogThroughTheHelperChangesWhatThePanelStoresAndPrints)
{
    ASSERT_EQ(s_run1->program.exitCode, 0);
    const HostRun run = RunHost({"page LayoutPanel", "set LAYOUT_CH_NUPCOUNT 1", "ok"}, s_run1->optionArguments,
                                true, "through_the_helper");
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output << run.program.errors;
    EXPECT_EQ(run.program.output.find("\nsettings: "), std::string::npos) << run.program.output;
    EXPECT_EQ(run.scriptLog, Expected({"page LayoutPanel", "set LAYOUT_CH_NUPCOUNT 1", "ok"}));
    EXPECT_FALSE(run.screenshot.empty());

    // The helper's environment: the six values and this session's variables, nothing else.
    std::set<std::string> names;
    std::map<std::string, std::string> values;
    for (const std::string& variable : run.helperEnvironment) {
        const std::string::size_type equals = variable.find('=');
        names.insert(variable.substr(0, equals));
        values[variable.substr(0, equals)] = variable.substr(equals + 1);
    }
    EXPECT_EQ(names, (std::set<std::string>{"TALMOPDECONNECTION", "TALMOCOREDATA", "TALMOPLATFORMDATA",
                                            "TALMOPRINTERID", "TALMOPDEWINDOWLEVEL", "TALMOUSERNAME", "HOME",
                                            "LANG", "DISPLAY", "XDG_RUNTIME_DIR"}));
    EXPECT_EQ(values["TALMOPRINTERID"], sc_queue);

    PdCoreData before;
    ASSERT_TRUE(StoredRecord(s_run1->settings, before));
    PdCoreData record;
    ASSERT_TRUE(StoredRecord(run.settings, record));
    // The helper started with the restored record: run 1's.
    PdCoreData started;
    ASSERT_EQ(values["TALMOCOREDATA"].size(), 2 * sizeof(PdCoreData));
    ASSERT_EQ(TlHexDecode(values["TALMOCOREDATA"], reinterpret_cast<unsigned char*>(started.GetImage()),
                          sizeof(PdCoreData)),
              sizeof(PdCoreData));
    EXPECT_TRUE(Same(started, before)) << "features that differ:" << DifferingFeatures(started, before);
    // What OK sent back is what the panel stores and prints: both changes.
    EXPECT_EQ(record.Member<DtRotate180>().Val(), PdRotate180_True);
    EXPECT_EQ(record.Member<DtNUpCount>().Val(), PdNUpCount_2);
    ExpectPrintedAsStored(run, record);
    PdPrivateCupsd::Capture capture;
    std::string problem;
    ASSERT_TRUE(PrintedAndCompleted(run.job, capture, problem)) << problem;
    EXPECT_NE(capture.data.find("@PJL SET ROTATE180=ON\r\n"), std::string::npos);
    EXPECT_NE(capture.data.find("@PJL SET INFONIN1=N2\r\n"), std::string::npos);
}

// Cancel is no job, as in a desktop print dialog: in the host's process and through the helper
// alike, the host lists no options, prints nothing and says so in its exit code; the helper was
// started with the record the panel restored (run 1's with the print dialog's paper feed merged in).
TEST_F(InstalledPrintPath, CancelPrintsNothing)
{
    ASSERT_EQ(s_run1->program.exitCode, 0);
    std::vector<std::string> arguments = s_run1->optionArguments;
    arguments.push_back("InputSlot=Tray1");
    for (const bool helper : {false, true}) {
        SCOPED_TRACE(helper ? "through the helper" : "in the host's process");
        const int jobsBefore = JobCount();
        ASSERT_GE(jobsBefore, 1);
        const std::vector<std::string> steps{"page LayoutPanel", "set LAYOUT_CH_NUPCOUNT 1", "cancel"};
        const HostRun run =
            RunHost(steps, arguments, helper, helper ? "cancelled_through_the_helper" : "cancelled_in_process");
        EXPECT_EQ(run.program.exitCode, 5) << run.program.output << run.program.errors;
        EXPECT_EQ(run.scriptLog, Expected(steps));
        EXPECT_NE(run.program.output.find("\ndialog: cancelled\n"), std::string::npos) << run.program.output;
        EXPECT_EQ(run.program.output.find("\nsettings: "), std::string::npos) << run.program.output;
        EXPECT_TRUE(run.optionArguments.empty()) << run.program.output;
        EXPECT_EQ(run.job, 0) << run.program.output;
        EXPECT_EQ(JobCount(), jobsBefore) << s_scheduler->Log();
        if (!helper)
            continue;
        std::string startedImage;
        for (const std::string& variable : run.helperEnvironment) {
            if (variable.rfind("TALMOCOREDATA=", 0) == 0)
                startedImage = variable.substr(14);
        }
        PdCoreData started;
        ASSERT_EQ(TlHexDecode(startedImage, reinterpret_cast<unsigned char*>(started.GetImage()), sizeof(PdCoreData)),
                  sizeof(PdCoreData));
        EXPECT_EQ(started.Member<DtInputSlot>().Val(), 1u);
        PdCoreData before;
        ASSERT_TRUE(StoredRecord(s_run1->settings, before));
        EXPECT_EQ(started.Member<DtNUpCount>().Val(), before.Member<DtNUpCount>().Val());
    }
}

// The queue's preferences edited by hand: a row with the immutable prefix in the queue's group and
// rows of "[.]" and "[..]" groups take nothing of the stored installed options, so the dialog shows
// the queue's stapler and punch kit; and a run cancelled leaves the file as it was, byte for byte.
TEST_F(InstalledPrintPath, AHandEditedPreferencesFileKeepsTheQueuesUnitsAndCancelWritesNothing)
{
    using namespace pd_option_test;
    PdInstallableOptions options =
        Options({Set<DtStapler>(PdStapler_ZV_207), Set<DtPunchUnit>(PdPunchUnit_ZV_221_24)});
    options.Member<DtInstallableOptionsConfigured>().SetVal(1);
    const std::string image = TlBase64Encode(options.GetImage(), sizeof(PdInstallableOptions));
    const std::string stored = TlBase64Encode(reinterpret_cast<const unsigned char*>(image.data()), image.size());
    // As a file is after its first start: the top level holds the language check value.
    const std::string edited = std::string("LanguageCrc=0\n[.]\nInstallableOptions=zzz\n[") + sc_queue +
                               "]\nInstallableOptions=" + stored + "\n!InstallableOptions=zzz\n[..]\n"
                               "InstallableOptions=zzz\nLanguage=7\n";
    const std::vector<std::string> steps{"page OptionsPanel", "text OPTIONS_CH_STAPLER", "text OPTIONS_CH_PUNCHUNIT",
                                         "cancel"};
    const HostRun run = RunHost(steps, {}, false, "hand_edited_preferences", sc_queue, edited);
    EXPECT_EQ(run.program.exitCode, 5) << run.program.output << run.program.errors;
    const auto shows = [](const PdEnumFeature& definition, unsigned int value) {
        return "shows \"" + PdPanelText(static_cast<PdLanguage_e>(0), definition.options[value].textId) + "\"";
    };
    EXPECT_EQ(run.scriptLog, "shown\npage OptionsPanel: done\ntext OPTIONS_CH_STAPLER: " +
                                 shows(DtStapler::GetFeatureData(), PdStapler_ZV_207) +
                                 "\ntext OPTIONS_CH_PUNCHUNIT: " +
                                 shows(DtPunchUnit::GetFeatureData(), PdPunchUnit_ZV_221_24) + "\nawait " + sc_goOn +
                                 ": done\ncancel: done\n");
    EXPECT_EQ(run.preferences, edited);
}

// A quick-print button closes the dialog as OK does: the job is printed with its preset.
TEST_F(InstalledPrintPath, AQuickPrintButtonPrintsItsPreset)
{
    ASSERT_EQ(s_run1->program.exitCode, 0);
    const std::vector<std::string> steps{"page GenericPanel", "press GENERIC_BTN_SIMPLEX"};
    const HostRun run = RunHost(steps, s_run1->optionArguments, false, "quick_print");
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output << run.program.errors;
    EXPECT_EQ(run.scriptLog, Expected(steps));
    EXPECT_EQ(run.program.output.find("\ndialog: cancelled\n"), std::string::npos) << run.program.output;
    PdCoreData record;
    ASSERT_TRUE(StoredRecord(run.settings, record));
    EXPECT_EQ(record.Member<DtDuplex>().Val(), PdDuplex_False);
    // Run 1's change stays: the preset changes what it names only.
    EXPECT_EQ(record.Member<DtRotate180>().Val(), PdRotate180_True);
    ExpectPrintedAsStored(run, record);
    PdPrivateCupsd::Capture capture;
    std::string problem;
    ASSERT_TRUE(PrintedAndCompleted(run.job, capture, problem)) << problem;
    EXPECT_NE(capture.data.find("@PJL SET DUPLEX=OFF\r\n"), std::string::npos);
}

// The job's values are private to its owner: another user asking for the job's attributes gets
// none of the record pieces, the owner gets them.
TEST_F(InstalledPrintPath, AnotherUserDoesNotGetTheJobsRecordPieces)
{
    ASSERT_GT(s_run1->job, 0);
    const auto piecesSeenBy = [](const char* user) {
        http_t* http =
            httpConnect2("127.0.0.1", s_scheduler->Port(), nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
        if (http == nullptr)
            return -1;
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                     ("ipp://127.0.0.1:" + std::to_string(s_scheduler->Port()) + "/jobs/" +
                      std::to_string(s_run1->job))
                         .c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
        ipp_t* response = cupsDoRequest(http, request, "/");
        int pieces = -1;
        if (response != nullptr && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING) {
            pieces = 0;
            for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
                 attribute = ippNextAttribute(response)) {
                const char* name = ippGetName(attribute);
                if (name != nullptr && std::strncmp(name, "S_PCD", 5) == 0)
                    ++pieces;
            }
        }
        ippDelete(response);
        httpClose(http);
        return pieces;
    };
    EXPECT_EQ(piecesSeenBy(cupsUser()), 146);
    EXPECT_EQ(piecesSeenBy("pd-another-user"), 0);
}

// The copies the host is asked for (-n, a print dialog's copy count) are the job's: the print
// system gets them with the job, the record the panel stores carries them, and the job ticket asks
// the printer for as many, of the one page that goes to it (before, the job had one copy, and the
// filter's ticket asked for one).
TEST_F(InstalledPrintPath, TheHostPrintsTheCopiesItIsAskedFor)
{
    const HostRun run = RunHost({"page LayoutPanel", "ok"}, {"-n", "3"}, false, "three_copies");
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output << run.program.errors;
    PdCoreData record;
    ASSERT_TRUE(StoredRecord(run.settings, record));
    EXPECT_EQ(record.Member<DtNumCopies>().Val(), 3u);
    ASSERT_GT(run.job, 0) << run.program.errors;
    PdPrivateCupsd::Capture capture;
    std::string problem;
    ASSERT_TRUE(PrintedAndCompleted(run.job, capture, problem)) << problem;
    // The print system hands the copies to its filters as their own argument, which the filter's
    // ticket shows.
    const std::string& job = capture.data;
    const std::string::size_type enter = job.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n");
    ASSERT_NE(enter, std::string::npos);
    const std::string ticket = job.substr(0, enter);
    EXPECT_TRUE(ticket.find("@PJL SET QTY=3\r\n") != std::string::npos ||
                ticket.find("@PJL SET COPIES=3\r\n") != std::string::npos)
        << ticket;
    std::size_t pages = 0;
    for (auto at = job.find("\n%%Page: "); at != std::string::npos; at = job.find("\n%%Page: ", at + 1))
        ++pages;
    EXPECT_EQ(pages, 1u) << "the printer makes the copies";
}

// A queue the scheduler does not have: no panel, no job, and the reason.
TEST_F(InstalledPrintPath, AQueueTheSchedulerDoesNotHaveIsReportedAndNothingPrints)
{
    const ProgramRun run = RunProgram({PdInstalled(PD_INSTALLED_BIN_FOLDER "/print_panel_host"), "-q", "NoSuchQueue",
                                       "-h", s_scheduler->Server()},
                                      {"PATH=/usr/bin:/bin", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors.rfind("print_panel_host: no PPD for the queue NoSuchQueue: ", 0), 0u) << run.errors;
}

namespace {

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace

// A user's own files printed with the dialog's settings: the host prints a PDF and a PostScript file
// as one job on the queue whose printer is behind the socket backend; what the printer gets of
// each document carries the record the dialog left, with its change in the ticket.
TEST_F(InstalledPrintPath, TheHostPrintsTheUsersFilesWithTheDialogsSettings)
{
    const TempFolder files;
    const std::string pdf = files.Path() + "/letter.pdf";
    WriteWholeFile(pdf, PdSmallPdf("A user's PDF"));
    const HostRun run = RunHost({"page LayoutPanel", "set LAYOUT_CH_NUPCOUNT 1", "ok"}, {"--", pdf, PD_SAMPLE_JOB},
                                false, "printing_files", sc_socketQueue);
    ASSERT_EQ(run.program.exitCode, 0) << run.program.output << run.program.errors;
    ASSERT_GT(run.job, 0);
    PdCoreData record;
    ASSERT_TRUE(StoredRecord(run.settings, record));
    EXPECT_EQ(record.Member<DtNUpCount>().Val(), PdNUpCount_2);

    // Both documents reach the printer, each with the ticket and the record's settings comment.
    std::string printed;
    const auto deadline = Clock_t::now() + std::chrono::seconds(90);
    for (std::size_t index = 0; Count(printed, "@PJL ENTER LANGUAGE = POSTSCRIPT\n") < 2 && Clock_t::now() < deadline;
         ++index) {
        std::string job;
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - Clock_t::now());
        if (!s_printer.WaitForJob(index, std::max(left, std::chrono::seconds(1)), job))
            break;
        printed += job;
    }
    ASSERT_EQ(Count(printed, "@PJL ENTER LANGUAGE = POSTSCRIPT\n"), 2u) << s_scheduler->Log();
    EXPECT_EQ(Count(printed, "@PJL SET INFONIN1=N2\r\n"), 2u);
    EXPECT_EQ(Count(printed, std::string("@PJL SET JOBNAME=\"") + sc_title + "\"\r\n"), 2u);
    // The PostScript file as it was written, the PDF as the print system made PostScript of it.
    EXPECT_NE(printed.find("72 720 moveto (Page one) show"), std::string::npos);
    for (std::string::size_type at = printed.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n"); at != std::string::npos;
         at = printed.find("@PJL ENTER LANGUAGE = POSTSCRIPT\n", at + 1)) {
        PdCoreData decoded;
        ASSERT_TRUE(DecodeJobSettings(printed.substr(at), decoded));
        EXPECT_TRUE(Same(decoded, record)) << "features that differ:" << DifferingFeatures(decoded, record);
    }
}

// A file the host cannot read: the reason, and nothing printed.
TEST_F(InstalledPrintPath, AFileTheHostCannotReadIsReportedAndNothingPrints)
{
    const ProgramRun run = RunProgram({PdInstalled(PD_INSTALLED_BIN_FOLDER "/print_panel_host"), "-q", sc_socketQueue,
                                       "-h", s_scheduler->Server(), "/nonexistent/report.pdf"},
                                      {"PATH=/usr/bin:/bin", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "print_panel_host: cannot read /nonexistent/report.pdf: No such file or directory\n");
}
