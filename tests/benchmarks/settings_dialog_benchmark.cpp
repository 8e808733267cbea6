// What the settings dialog costs a user, measured side by side in one run under the GUI tests' X
// server, fonts and theme (tests/support/gui/):
//   - its start as a program of its own up to the first painted main dialog with every panel made,
//     against a minimal wxWidgets program that shows one frame (both started alternately, each
//     reporting the monotonic clock of its first paint);
//   - in this process, under the settings application: each panel's activation through its toolbar
//     button, first (with the panel's set-up) and again (a switch), painted;
//   - a whole-record intake with every panel bound;
//   - the process's memory after 1000 changes through Set, each recorded by the automatic undo.
// Not a test: run by scripts/run_benchmarks.sh, never by CTest.
//   pd_settings_dialog_benchmark [--starts N] [--intakes N]
#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/option_setters.h"
#include "tests/support/temp_folder.h"
#include "ui/app/printer_driver_app.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/base4panels.h"
#include "ui/widgets/bitmap_button.h"
#include "util/config/preference_folders.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <vector>

#ifndef PD_MINIMAL_WX_FRAME_PATH
#define PD_MINIMAL_WX_FRAME_PATH "pd_minimal_wx_frame"
#endif

namespace {

const char sc_dialogStartArgument[] = "--dialog-start";

int s_starts = 5;     // of each program
int s_intakes = 21;   // whole records taken in
constexpr int sc_changes = 1000;

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// ---- The settings dialog's start, in a process of its own ----

// The application as settings_ui runs it alone (no peer, start mode 0), which reports its main
// dialog's first paint and ends there.
class FirstPaintApp : public PrinterDriverApp {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && GetMainDialog() != nullptr) {
            auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
            if (window != nullptr && wxGetTopLevelParent(window) == GetMainDialog())
                Report();
        }
        return PrinterDriverApp::FilterEvent(event);
    }

private:
    void Report()
    {
        const long long painted = MonotonicNanoseconds();
        // Every panel the dialog can make was made before it was shown.
        int made = 0;
        int creatable = 0;
        for (const MainDialogPanelData& row : GetMainDialog()->GetPanels()) {
            creatable += wxClassInfo::FindClass(row.className) != nullptr ? 1 : 0;
            made += row.panel != nullptr ? 1 : 0;
        }
        std::printf("painted %lld panels %d of %d\n", painted, made, creatable);
        std::fflush(stdout);
        _exit(made == creatable ? 0 : 1);  // the start is measured, not the end
    }
};

int RunDialogStart()
{
    const TempFolder preferences;
    TlSetUserPreferencesFolder(preferences.Path() + "/user");
    TlSetSystemPreferencesFolder(preferences.Path() + "/system");
    ::unsetenv("TALMOPDECONNECTION");
    ::unsetenv("TALMOPLIXCONNECTION");
    wxApp::SetInstance(new FirstPaintApp);  // wxWidgets owns it
    static char name[] = "settings_ui";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    return wxEntry(argc, argv);
}

// Starts the program and waits for its report: the seconds from the start to its first paint,
// negative when it reported nothing within a minute.
double TimeToFirstPaint(const std::vector<std::string>& arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const long long started = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string report;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (report.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[128];
        const ssize_t count = read(fds[0], chunk, sizeof chunk);
        if (count <= 0)
            break;
        report.append(chunk, static_cast<std::size_t>(count));
    }
    close(fds[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    long long painted = 0;
    if (std::sscanf(report.c_str(), "painted %lld", &painted) != 1 || painted < started) {
        std::fprintf(stderr, "%s reported no paint: '%s'\n", arguments[0].c_str(), report.c_str());
        return -1;
    }
    if (report.find("panels") != std::string::npos) {
        int made = 0;
        int creatable = 0;
        if (std::sscanf(report.c_str(), "painted %*lld panels %d of %d", &made, &creatable) != 2 || made != creatable) {
            std::fprintf(stderr, "the dialog showed before every panel was made: '%s'\n", report.c_str());
            return -1;
        }
    }
    return static_cast<double>(painted - started) / 1e9;
}

// ---- In this process, under the settings application ----

std::unique_ptr<wxApp> MakePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>();
}
const GuiAppRegistration s_app(MakePrinterDriverApp);

void Click(wxWindow& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}

struct Figure {
    std::string what;
    double value;
    std::string unit;  // "ms", "bytes", "count" or "" (a ratio)
    std::string target;
    bool met;
};

void Print(const std::vector<Figure>& figures)
{
    std::printf("\n| settings dialog benchmark | figure | target | met |\n|---|---|---|---|\n");
    for (const Figure& f : figures) {
        char value[64];
        if (f.unit == "ms")
            std::snprintf(value, sizeof value, "%.1f ms", f.value);
        else if (f.unit == "bytes")
            std::snprintf(value, sizeof value, "%.0f bytes", f.value);
        else if (f.unit == "count")
            std::snprintf(value, sizeof value, "%.0f", f.value);
        else
            std::snprintf(value, sizeof value, "%.2f", f.value);
        std::printf("| %s | %s | %s | %s |\n", f.what.c_str(), value, f.target.empty() ? "" : f.target.c_str(),
                    f.target.empty() ? "" : (f.met ? "yes" : "no"));
    }
    std::fflush(stdout);
}

TEST(SettingsDialogBenchmark, Figures)
{
    ASSERT_TRUE(StartGui());
    std::vector<Figure> figures;

    // The two starts alternately, so that both carry the same load.
    std::vector<double> dialogStarts;
    std::vector<double> frameStarts;
    for (int i = 0; i < s_starts; ++i) {
        dialogStarts.push_back(TimeToFirstPaint({"/proc/self/exe", sc_dialogStartArgument}));
        frameStarts.push_back(TimeToFirstPaint({PD_MINIMAL_WX_FRAME_PATH}));
    }
    ASSERT_TRUE(std::none_of(dialogStarts.begin(), dialogStarts.end(), [](double s) { return s < 0; }));
    ASSERT_TRUE(std::none_of(frameStarts.begin(), frameStarts.end(), [](double s) { return s < 0; }));
    const double dialogStart = Median(dialogStarts);
    const double frameStart = Median(frameStarts);
    figures.push_back({"start to the first painted main dialog (median of " + std::to_string(s_starts) + ")", dialogStart * 1000, "ms", "", true});
    figures.push_back({"start to the first painted frame (minimal program)", frameStart * 1000, "ms", "", true});
    figures.push_back({"start, dialog / minimal program", dialogStart / frameStart, "", "at most 3",
                       dialogStart <= 3 * frameStart});

    auto* app = wxDynamicCast(wxTheApp, PrinterDriverApp);
    ASSERT_NE(app, nullptr);
    const TempFolder preferences;
    TlSetUserPreferencesFolder(preferences.Path() + "/user");
    TlSetSystemPreferencesFolder(preferences.Path() + "/system");
    PdAppModel& model = app->GetModel();
    model.SetStartMode(PdAppModel::StartMode_None);
    // Every unit installed: every panel has its controls to bind.
    model.GetInstallableOptions() = pd_option_test::FullyEquipped();
    std::list<PdDataTraitReference> changed;
    model.UpdateBasedDueToInstallableOptions(changed);
    ASSERT_TRUE(app->OnInit());
    app->PrepareMainDialog();
    MainDialog* dialog = app->GetMainDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->Show(true);
    dialog->SetSize(dialog->GetBestSize());
    wxTheApp->Yield(true);

    // Each panel in turn through its button, painted: the first time with its set-up, then as a
    // switch between panels already shown once.
    std::vector<double> first;
    std::vector<double> switches;
    std::string slowest;
    double slowestSwitch = 0;
    for (int round = 0; round < 3; ++round) {
        for (const MainDialogPanelData& row : dialog->GetPanels()) {
            if (row.panel == nullptr || row.button == nullptr)
                continue;
            const auto start = std::chrono::steady_clock::now();
            Click(*row.button);
            dialog->Update();
            wxTheApp->ProcessPendingEvents();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (round == 0) {
                first.push_back(seconds);
                continue;
            }
            switches.push_back(seconds);
            if (seconds > slowestSwitch) {
                slowestSwitch = seconds;
                slowest = wxString(row.className).utf8_string();
            }
        }
    }
    figures.push_back({"a panel's first activation (" + std::to_string(first.size()) + " panels)",
                       Median(first) * 1000, "ms", "", true});
    figures.push_back({"a panel switch", Median(switches) * 1000, "ms", "under 50 ms", Median(switches) < 0.05});
    figures.push_back({"the slowest panel switch (" + slowest + ")", slowestSwitch * 1000, "ms", "under 50 ms",
                       slowestSwitch < 0.05});

    // Whole records with every panel bound: two that differ, taken in alternately.
    PdCoreData records[2] = {PdGetCoreDefaults(), PdGetCoreDefaults()};
    records[1].Member<DtNumCopies>().SetVal(3);
    records[1].Member<DtDuplex>().SetVal(static_cast<decltype(records[1].Member<DtDuplex>().Val())>(
        records[0].Member<DtDuplex>().Val() == 0 ? 1 : 0));
    std::vector<double> intakes;
    for (int i = 0; i < s_intakes; ++i) {
        const auto start = std::chrono::steady_clock::now();
        model.SetPlatformDataAndCoreData(nullptr, &records[i % 2], PdAppModel::SetPlatCoreDataFlags_t());
        intakes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    figures.push_back({"a whole-record intake (median of " + std::to_string(s_intakes) + ")", Median(intakes) * 1000, "ms", "under 50 ms", Median(intakes) < 0.05});

    // Changes of two features in turn: each one a new entry of the undo history.
    const std::size_t entriesBefore = model.GetUndoHistory().size();
    const long before = ResidentBytes();
    const auto changesStart = std::chrono::steady_clock::now();
    for (int i = 0; i < sc_changes; ++i) {
        if (i % 2 == 0)
            model.Set<DtGutter>(i % 50);
        else
            model.Set<DtZoom>(static_cast<unsigned short>(50 + i % 50));
    }
    const double changeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - changesStart).count();
    const long after = ResidentBytes();
    const std::size_t entries = model.GetUndoHistory().size() - entriesBefore;
    const double growth = static_cast<double>(after - before) / sc_changes;
    figures.push_back({"a change through Set with every panel bound", changeSeconds / sc_changes * 1000, "ms", "", true});
    figures.push_back({"undo entries added by " + std::to_string(sc_changes) + " changes", static_cast<double>(entries),
                       "count", "", true});
    figures.push_back({"an undo entry (a record and what restores it)",
                       static_cast<double>(sizeof(PdAppModel::UpdateData)), "bytes", "", true});
    figures.push_back({"resident memory growth per change (record " + std::to_string(sizeof(PdCoreData)) + " bytes)",
                       growth, "bytes", "at most one record", growth <= static_cast<double>(sizeof(PdCoreData))});
    Print(figures);

    dialog->Destroy();
    for (int i = 0; i < 100 && app->GetMainDialog() != nullptr; ++i)
        app->ProcessIdle();
    TlSetUserPreferencesFolder("");
    TlSetSystemPreferencesFolder("");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], sc_dialogStartArgument) == 0)
        return RunDialogStart();
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--starts") == 0)
            s_starts = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--intakes") == 0)
            s_intakes = std::max(1, std::atoi(argv[i + 1]));
    }
    return RUN_ALL_TESTS();
}
