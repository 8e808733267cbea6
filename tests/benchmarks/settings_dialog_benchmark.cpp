// What the settings dialog costs a user, measured side by side in one run under the GUI tests' X
// server, fonts and theme (tests/support/gui/), each figure printed against its target:
//   - its start as a program of its own up to the first painted main dialog and to its main loop's
//     first idle time after that paint, with the peak resident memory then, against a minimal
//     wxWidgets program that shows one dialog of the same size with a label and OK and Cancel (both
//     started alternately); then how long the idle steps that make the other panels block input;
//   - in this process, under the settings application: each panel's first activation through its
//     toolbar button (with the panel's set-up) and later switches, painted;
//   - a whole-record intake with every panel bound;
//   - the process's memory after 1000 changes through Set, each recorded by the automatic undo.
// Not a test: run by scripts/run_benchmarks.sh, never by CTest.
//   pd_settings_dialog_benchmark [--starts N] [--intakes N] [--start-only]
// PD_BENCHMARK_MAPS=<folder> keeps each start's mappings and heap statistics at its first idle time;
// PD_BENCHMARK_END_AT_IDLE ends a start run by hand (--dialog-start) there, for a heap profiler;
// PD_BENCHMARK_CHILD_WRAPPER="<command line>" runs each dialog start under that command (a heap
// profiler, say): the start's report takes a descriptor of its own, the wrapper's output goes to
// stderr.
#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "tests/benchmarks/process_measures.h"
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
#include <optional>
#include <string>
#include <vector>

#ifndef PD_MINIMAL_WX_DIALOG_PATH
#define PD_MINIMAL_WX_DIALOG_PATH "pd_minimal_wx_dialog"
#endif

namespace {

const char sc_dialogStartArgument[] = "--dialog-start";
// Where a dialog start run under a wrapper finds its report's descriptor.
const char sc_reportDescriptorVariable[] = "PD_BENCHMARK_REPORT_FD";
constexpr int sc_wrappedReportDescriptor = 3;

int s_starts = 9;     // of each program
int s_intakes = 21;   // whole records taken in
bool s_startOnly = false;  // the starts' figures alone, for comparing the start or memory of two builds
constexpr int sc_changes = 1000;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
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

// The application as settings_ui runs it alone (no peer, start mode 0). It reports its main
// dialog's first paint with the panels made by then, its main loop's first idle time after that
// with the peak memory and the undo history then, and the idle steps until every panel is made;
// it ends there.
class FirstPaintApp : public PrinterDriverApp {
public:
    int FilterEvent(wxEvent& event) override
    {
        const long long now = MonotonicNanoseconds();
        MainDialog* dialog = GetMainDialog();
        if (m_stepStarted != 0 && event.GetEventType() == wxEVT_IDLE) {
            // The dialog's idle handler is through once the next window hears of idle time (its
            // children, after it); what the handler itself makes and lays out comes before. The
            // panel it worked on is the client area's last child.
            const long long step = now - m_stepStarted;
            wxWindow* client = dialog != nullptr ? dialog->FindWindow("MAIN_PNL_CLIENT4OTHERS") : nullptr;
            const wxString panel =
                client != nullptr && !client->GetChildren().empty() ? client->GetChildren().back()->GetName() : "";
            if (step > m_longestStep) {
                m_longestStep = step;
                m_longestPanel = panel.empty() ? std::string("-") : panel.utf8_string();
            }
            if (std::getenv("PD_BENCHMARK_STEPS") != nullptr)
                std::fprintf(stderr, "step %d %.1f ms %s\n", m_steps, static_cast<double>(step) / 1e6,
                             panel.utf8_string().c_str());
            m_stepStarted = 0;
            ++m_steps;
        }
        if (dialog != nullptr && event.GetEventType() == wxEVT_PAINT && m_painted == 0) {
            auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
            if (window != nullptr && wxGetTopLevelParent(window) == dialog) {
                m_painted = now;
                // A profile of the start is cut at this clock (perf record -k CLOCK_MONOTONIC).
                if (std::getenv("PD_BENCHMARK_STEPS") != nullptr)
                    std::fprintf(stderr, "pid %d painted at %lld ns\n", static_cast<int>(getpid()), now);
                for (const MainDialogPanelData& row : dialog->GetPanelRows()) {
                    m_creatable += wxClassInfo::FindClass(row.className) != nullptr ? 1 : 0;
                    m_madeAtPaint += row.panel != nullptr ? 1 : 0;
                }
            }
        } else if (dialog != nullptr && event.GetEventType() == wxEVT_IDLE && m_painted != 0) {
            if (m_idle == 0) {
                m_idle = now;
                m_peakAtIdle = PeakResidentKilobytes();
                m_ownAtIdle = OwnMemoryNow();
                WriteMemoryMapsIfAsked("dialog");
                // For a heap profiler: what is still allocated at its end is what the first idle
                // time holds. The figures known by then still reach a parent waiting for them.
                if (std::getenv("PD_BENCHMARK_END_AT_IDLE") != nullptr) {
                    std::printf("painted %lld idle %lld hwm %ld pss %ld dirty %ld\n", m_painted, m_idle, m_peakAtIdle,
                                m_ownAtIdle.proportional, m_ownAtIdle.privateDirty);
                    std::fflush(stdout);
                    _exit(0);
                }
                m_undoAtIdle = static_cast<long>(GetModel().GetUndoHistory().size() * sizeof(PdAppModel::UpdateData));
            }
            if (event.GetEventObject() == dialog)
                m_stepStarted = now;
            else if (!dialog->HasPanelsToMake())
                Report(now);
        }
        return PrinterDriverApp::FilterEvent(event);
    }

private:
    void Report(long long now)
    {
        std::printf("painted %lld idle %lld hwm %ld pss %ld dirty %ld undo %ld made %d of %d steps %d longest %lld all "
                    "%lld in %s\n",
                    m_painted, m_idle, m_peakAtIdle, m_ownAtIdle.proportional, m_ownAtIdle.privateDirty, m_undoAtIdle, m_madeAtPaint, m_creatable, m_steps, m_longestStep,
                    now, m_longestPanel.c_str());
        std::fflush(stdout);
        _exit(0);  // the start is measured, not the end
    }

    long long m_painted = 0;
    long long m_idle = 0;
    long m_peakAtIdle = 0;
    OwnMemoryKilobytes m_ownAtIdle;
    long m_undoAtIdle = 0;
    int m_madeAtPaint = 0;
    int m_creatable = 0;
    long long m_stepStarted = 0;
    long long m_longestStep = 0;
    std::string m_longestPanel = "-";
    int m_steps = 0;
};

int RunDialogStart()
{
    // Under a wrapper whose own output must not reach the parent's pipe.
    if (const char* descriptor = std::getenv(sc_reportDescriptorVariable)) {
        const int report = std::atoi(descriptor);
        if (report > STDERR_FILENO && dup2(report, STDOUT_FILENO) == STDOUT_FILENO)
            close(report);
        ::unsetenv(sc_reportDescriptorVariable);
    }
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

// What one start reported, in seconds from the program's start and kB.
struct Start {
    double painted = 0;
    double idle = 0;
    double peakKilobytes = 0;
    double proportionalKilobytes = 0;
    double privateDirtyKilobytes = 0;
    double undoBytes = 0;
    int madeAtPaint = 0;
    int creatable = 0;
    int steps = 0;
    double longestStep = 0;
    std::string longestPanel;  // the panel the longest step made (part of)
    double allMade = 0;
};

// Starts the program and waits for its report; none when it reported nothing within five minutes
// (a start before the panels were made lazily took seconds, on a loaded machine minutes).
std::optional<Start> StartProgram(const std::vector<std::string>& arguments)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const char* wrapper = std::getenv("PD_BENCHMARK_CHILD_WRAPPER");
    const bool wrapped = wrapper != nullptr && *wrapper != '\0' && arguments.size() > 1 &&
                         arguments[1] == sc_dialogStartArgument;
    // The shell would read /proc/self/exe as itself.
    char* const program = wrapped ? realpath(argv[0], nullptr) : nullptr;
    if (wrapped && program == nullptr) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    const long long started = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        if (wrapped) {
            // The wrapper's words as the shell splits them, then the start's own arguments.
            dup2(fds[1], sc_wrappedReportDescriptor);
            dup2(STDERR_FILENO, STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            setenv(sc_reportDescriptorVariable, std::to_string(sc_wrappedReportDescriptor).c_str(), 1);
            const std::string script = std::string("exec ") + wrapper + " \"$@\"";
            std::vector<char*> shell = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                                        const_cast<char*>(script.c_str()), const_cast<char*>("sh")};
            shell.push_back(program);
            shell.insert(shell.end(), argv.begin() + 1, argv.end());
            execv("/bin/sh", shell.data());
            _exit(127);
        }
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string report;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (report.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[256];
        const ssize_t count = read(fds[0], chunk, sizeof chunk);
        if (count <= 0)
            break;
        report.append(chunk, static_cast<std::size_t>(count));
    }
    close(fds[0]);
    std::free(program);
    if (child > 0) {
        int status = 0;
        // A wrapper that reported gets a minute to finish what it writes after the program.
        const auto wrapperDeadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        bool ended = false;
        while (wrapped && report.find('\n') != std::string::npos && !ended &&
               std::chrono::steady_clock::now() < wrapperDeadline) {
            ended = waitpid(child, &status, WNOHANG) == child;
            if (!ended)
                poll(nullptr, 0, 50);
        }
        if (!ended) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    long long painted = 0;
    long long idle = 0;
    long peak = 0;
    long proportional = 0;
    long privateDirty = 0;
    if (std::sscanf(report.c_str(), "painted %lld idle %lld hwm %ld pss %ld dirty %ld", &painted, &idle, &peak,
                    &proportional, &privateDirty) != 5 ||
        painted < started ||
        idle < painted) {
        std::fprintf(stderr, "%s reported no paint and idle time: '%s'\n", arguments[0].c_str(), report.c_str());
        return std::nullopt;
    }
    Start start;
    start.painted = static_cast<double>(painted - started) / 1e9;
    start.idle = static_cast<double>(idle - started) / 1e9;
    start.peakKilobytes = static_cast<double>(peak);
    start.proportionalKilobytes = static_cast<double>(proportional);
    start.privateDirtyKilobytes = static_cast<double>(privateDirty);
    long undo = 0;
    long long longest = 0;
    long long all = 0;
    char panel[128] = "";
    if (report.find(" undo ") != std::string::npos &&
        std::sscanf(report.c_str(),
                    "painted %*s idle %*s hwm %*s pss %*s dirty %*s undo %ld made %d of %d steps %d longest %lld all %lld in %127s",
                    &undo, &start.madeAtPaint, &start.creatable, &start.steps, &longest, &all, panel) >= 6) {
        start.undoBytes = static_cast<double>(undo);
        start.longestPanel = panel;
        start.longestStep = static_cast<double>(longest) / 1e9;
        start.allMade = static_cast<double>(all - started) / 1e9;
    }
    return start;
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
    std::string unit;  // "ms", "kB", "bytes", "count" or "" (a ratio)
    std::string target;
    bool met;
};

void Print(const std::vector<Figure>& figures)
{
    std::printf("\n| settings dialog benchmark | figure | target | met |\n|---|---|---|---|\n");
    for (const Figure& f : figures) {
        char value[64];
        if (f.unit == "ms" || f.unit == "kB")
            std::snprintf(value, sizeof value, "%.1f %s", f.value, f.unit.c_str());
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
    std::vector<Start> dialogStarts;
    std::vector<Start> minimalStarts;
    for (int i = 0; i < s_starts; ++i) {
        const std::optional<Start> dialog = StartProgram({"/proc/self/exe", sc_dialogStartArgument});
        const std::optional<Start> minimal = StartProgram({PD_MINIMAL_WX_DIALOG_PATH});
        ASSERT_TRUE(dialog && minimal);
        dialogStarts.push_back(*dialog);
        minimalStarts.push_back(*minimal);
    }
    const auto each = [](const std::vector<Start>& starts, double Start::*figure) {
        std::vector<double> values;
        for (const Start& start : starts)
            values.push_back(start.*figure);
        return values;
    };
    const double dialogPaint = Median(each(dialogStarts, &Start::painted));
    const double minimalPaint = Median(each(minimalStarts, &Start::painted));
    std::vector<double> idleAfterPaint;
    for (const Start& start : dialogStarts)
        idleAfterPaint.push_back(start.idle - start.painted);
    const double dialogPeak = Median(each(dialogStarts, &Start::peakKilobytes));
    const double minimalPeak = Median(each(minimalStarts, &Start::peakKilobytes));
    const double undo = Median(each(dialogStarts, &Start::undoBytes)) / 1024;
    const std::string starts = " (median of " + std::to_string(s_starts) + ")";
    figures.push_back({"start to the first painted main dialog" + starts, dialogPaint * 1000, "ms", "", true});
    figures.push_back({"start to the first painted dialog (minimal program)", minimalPaint * 1000, "ms", "", true});
    figures.push_back({"start, dialog / minimal program", dialogPaint / minimalPaint, "", "at most 2.5",
                       dialogPaint <= 2.5 * minimalPaint});
    figures.push_back({"panels made at the first paint (of " + std::to_string(dialogStarts.front().creatable) + ")",
                       static_cast<double>(dialogStarts.front().madeAtPaint), "count", "", true});
    figures.push_back({"first paint to the main loop's first idle time" + starts, Median(idleAfterPaint) * 1000, "ms",
                       "at most 200 ms", Median(idleAfterPaint) <= 0.2});
    const double longestStep = Largest(each(dialogStarts, &Start::longestStep));
    std::string longestPanel;
    for (const Start& start : dialogStarts)
        if (start.longestStep == longestStep)
            longestPanel = start.longestPanel;
    figures.push_back({"the longest idle step making a panel (of " + std::to_string(s_starts) + " starts; " +
                           longestPanel + ")",
                       longestStep * 1000, "ms", "at most 50 ms", longestStep <= 0.05});
    std::vector<double> allMade;
    for (const Start& start : dialogStarts)
        allMade.push_back(start.allMade - start.painted);
    figures.push_back({"first paint to every panel made in idle time" + starts, Median(allMade) * 1000, "ms", "", true});
    figures.push_back({"peak memory at the first idle time, dialog", dialogPeak, "kB", "", true});
    figures.push_back({"peak memory at the first idle time, minimal program", minimalPeak, "kB", "", true});
    // The peak counts the shared libraries' pages that other processes map as well; these are the
    // dialog's own share of its memory and the pages only it wrote, at the same time.
    figures.push_back({"proportional set size at the first idle time, dialog",
                       Median(each(dialogStarts, &Start::proportionalKilobytes)), "kB", "", true});
    figures.push_back({"proportional set size at the first idle time, minimal program",
                       Median(each(minimalStarts, &Start::proportionalKilobytes)), "kB", "", true});
    figures.push_back({"private dirty memory at the first idle time, dialog",
                       Median(each(dialogStarts, &Start::privateDirtyKilobytes)), "kB", "", true});
    figures.push_back({"private dirty memory at the first idle time, minimal program",
                       Median(each(minimalStarts, &Start::privateDirtyKilobytes)), "kB", "", true});
    figures.push_back({"the undo history then", undo, "kB", "", true});
    figures.push_back({"peak memory, dialog / (1.5 x minimal program + undo history)",
                       dialogPeak / (1.5 * minimalPeak + undo), "", "at most 1", dialogPeak <= 1.5 * minimalPeak + undo});
    if (s_startOnly) {
        Print(figures);
        return;
    }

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
    // The panels made in idle time, as a user who clicks a second after the start meets them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (dialog->HasPanelsToMake() && std::chrono::steady_clock::now() < deadline)
        RunUntilIdle(std::chrono::seconds(1));
    ASSERT_FALSE(dialog->HasPanelsToMake());
    if (!RunUntilIdle(std::chrono::seconds(60)))
        std::printf("the dialog was not idle a minute after its panels were made\n");

    // Each panel in turn through its button, painted: the first time with its set-up, then as a
    // switch between panels already shown once.
    std::vector<double> first;
    std::vector<double> switches;
    std::string slowestFirst;
    std::string slowest;
    double slowestFirstActivation = 0;
    double slowestSwitch = 0;
    for (int round = 0; round < 3; ++round) {
        for (const MainDialogPanelData& row : dialog->GetPanelRows()) {
            if (row.panel == nullptr || row.button == nullptr || !row.button->IsShown())
                continue;
            const auto start = std::chrono::steady_clock::now();
            Click(*row.button);
            dialog->Update();
            wxTheApp->ProcessPendingEvents();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::string name = wxString(row.className).utf8_string();
            if (round == 0) {
                first.push_back(seconds);
                if (seconds > slowestFirstActivation) {
                    slowestFirstActivation = seconds;
                    slowestFirst = name;
                }
                continue;
            }
            switches.push_back(seconds);
            if (seconds > slowestSwitch) {
                slowestSwitch = seconds;
                slowest = name;
            }
        }
    }
    figures.push_back({"a panel's first activation (median of " + std::to_string(first.size()) + " panels)",
                       Median(first) * 1000, "ms", "at most 150 ms", Median(first) <= 0.15});
    figures.push_back({"the slowest first activation (" + slowestFirst + ")", slowestFirstActivation * 1000, "ms",
                       "at most 300 ms", slowestFirstActivation <= 0.3});
    figures.push_back({"a panel switch (median of " + std::to_string(switches.size()) + ")", Median(switches) * 1000,
                       "ms", "at most 30 ms", Median(switches) <= 0.03});
    figures.push_back({"the slowest panel switch (" + slowest + ")", slowestSwitch * 1000, "ms", "at most 50 ms",
                       slowestSwitch <= 0.05});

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
    figures.push_back({"a whole-record intake with every panel bound (median of " + std::to_string(s_intakes) + ")",
                       Median(intakes) * 1000, "ms", "under 50 ms", Median(intakes) < 0.05});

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
    // No target: each change keeps an undo entry, a whole record and what restores it, so the growth
    // is that entry and what the allocator and the history's list add to it.
    figures.push_back({"resident memory growth per change (record " + std::to_string(sizeof(PdCoreData)) + " bytes)",
                       growth, "bytes", "", true});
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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--start-only") == 0)
            s_startOnly = true;
        else if (i + 1 == argc)
            break;
        else if (std::strcmp(argv[i], "--starts") == 0)
            s_starts = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--intakes") == 0)
            s_intakes = std::max(1, std::atoi(argv[i + 1]));
    }
    return RUN_ALL_TESTS();
}
