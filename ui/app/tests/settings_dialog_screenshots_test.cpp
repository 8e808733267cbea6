// The settings dialog as a user starts it and sees it: the installed settings_ui in a process of
// its own, as the print dialog's helper starts it for a queue (this program plays the helper's part
// over the peer link: the queue, a new job's record and page setup), or as a user starts it alone,
// with nothing of the tests in it but the small script runner of test trees, driven with the X
// server's own pointer and keyboard events; one run per locale (its LANG alone decides the language,
// the unit and the default paper) and per set of installed options, none or every unit, as the
// dialog keeps them for the queue between runs (a start alone has no queue to keep options for:
// none). Each run checks the language of the dialog's words and its window title as the X server
// holds it, presses every toolbar button
// and opens every notebook page, opens each secondary dialog through its own button and cancels it,
// keeps a picture of each with an index beside them, and checks what a machine can
// (tests/support/gui/dialog_checks.h). The runner only tells where the windows are: every action is
// a click or key press. A run is one test whose steps follow each other on the one dialog
// (FromItsStartToItsCancel): each goes on where the step before left the dialog, and the last ones
// judge what the earlier ones gathered, so that no split of the program's tests parts them.
//
// The faults known today are listed in settings_dialog_known_faults.txt beside this file: a fault
// found there is reported without failing, one found nowhere fails, and an entry that no longer
// breaks in a run that showed its panel fails too, so the list stays true until it is empty.
//
// The lines GTK draws for every named label, check box and radio button of every panel are the
// same as recorded for the run (fixtures/label_wraps_<locale>_<options>.txt beside this file), so
// that a change to how labels are measured or laid out cannot change what a user reads unnoticed;
// what the run drew is written beside its pictures as label_wraps.txt. PD_SCREENSHOT_RECORD=1
// writes the run's lines into its record instead (for the panels the run showed), after a change
// that means to change them.
//
// PD_SCREENSHOT_OPTIONS ("none" or "all"), PD_SCREENSHOT_START ("alone" for a start without the
// helper, with the options "none") and LANG choose the run; PD_SCREENSHOT_ONLY, a list of
// panel class names and secondary dialog names separated by commas, limits it to those (a step
// about a panel the list leaves out says so and checks nothing); PD_SCREENSHOT_REPORTS keeps the
// window report of each picture beside it.

#include "app_model/stored/driver_config.h"
#include "core/defaults/core_defaults.h"
#include "core/paper/platform_data.h"
#include "core/record/installable_options.h"
#include "core/text_table/text_table.h"
#include "platform/peer_link.h"
#include "platform/peer_protocol.h"
#include "platform/peer_server.h"
#include "tests/support/gui/dialog_checks.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/gui/window_report.h"
#include "tests/support/gui/x_test_input.h"
#include "tests/support/option_setters.h"
#include "tests/support/program_run.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/main_dialog.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <pwd.h>
#include <signal.h>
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

// This program's list of what the GTK stack keeps for the life of a process; the started program
// gets the same list.
extern "C" const char* __lsan_default_suppressions();

namespace {

using Clock_t = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Every wait counts from the step it guards. The sanitized program takes seconds to start and to
// build a panel on its first activation; a loaded machine takes several times that.
constexpr auto sc_startDeadline = 180s;  // from the start to the shown dialog
constexpr auto sc_stepDeadline = 90s;    // from a step sent to the runner to its answer
constexpr auto sc_endDeadline = 60s;     // from Cancel to the program's end
constexpr auto sc_pollPause = 20ms;
// How many answers in a row show no change after an action before it counts as done without
// effect: the runner answers from its timer, and a second answer comes only after the toolkit has
// read the events that were waiting before the first.
constexpr int sc_unchangedAnswers = 4;

const char sc_queue[] = "X7700";
constexpr int sc_okId = 5100;
constexpr int sc_cancelId = 5101;

// ---- The run ----

struct RunKind {
    std::string locale;   // "en_GB", "en_US", "de_DE", ...
    std::string lang;     // "en_GB.UTF-8"
    std::string options;  // "none", "all"
    bool alone = false;   // started without the helper: no queue
    PdLengthUnit_t unit;  // "mm", "inch"
    unsigned long textColumn = 0;  // of the built-in text table, the dialog's language
    std::string folder;   // of the pictures: "en_GB_all"
    std::set<std::string> only;
    std::string problem;  // empty when the run can go
};

// The runs' locales: the unit each decides and the text table's column of the language the dialog
// shows there. CMake configures runs for the first six; the others are for a run by hand (their
// label wraps have no record until PD_SCREENSHOT_RECORD=1 writes one).
const struct {
    const char* locale;
    const char* unit;
    unsigned long textColumn;
} sc_runLocales[] = {
    {"en_GB", "mm", 0}, {"en_US", "inch", 0}, {"de_DE", "mm", 4}, {"fr_FR", "mm", 2}, {"ja_JP", "mm", 1},
    {"zh_CN", "mm", 7}, {"it_IT", "mm", 3},   {"es_ES", "mm", 5}, {"zh_TW", "mm", 6}, {"ko_KR", "mm", 8},
};

RunKind ReadRunKind()
{
    RunKind run;
    const char* lang = std::getenv("LANG");
    const char* options = std::getenv("PD_SCREENSHOT_OPTIONS");
    const char* start = std::getenv("PD_SCREENSHOT_START");
    run.lang = lang != nullptr ? lang : "";
    run.options = options != nullptr ? options : "";
    std::string known;
    for (const auto& each : sc_runLocales) {
        known += std::string(known.empty() ? "" : ", ") + each.locale + ".UTF-8";
        if (run.lang == std::string(each.locale) + ".UTF-8") {
            run.locale = each.locale;
            run.unit = each.unit;
            run.textColumn = each.textColumn;
        }
    }
    if (run.locale.empty())
        run.problem = "LANG is '" + run.lang + "', not one of the runs' locales " + known;
    if (run.options != "none" && run.options != "all")
        run.problem = "PD_SCREENSHOT_OPTIONS is '" + run.options + "', not none or all";
    run.alone = start != nullptr && std::string(start) == "alone";
    if (start != nullptr && start[0] != '\0' && !run.alone)
        run.problem = std::string("PD_SCREENSHOT_START is '") + start + "', not alone";
    if (run.alone && run.options != "none")
        run.problem = "a start alone has no queue to keep the options '" + run.options + "' for";
    for (const char* overriding : {"LC_ALL", "LC_MEASUREMENT", "LC_PAPER"})
        if (const char* value = std::getenv(overriding); value != nullptr && value[0] != '\0')
            run.problem = std::string(overriding) + "=" + value + " would decide in place of LANG";
    run.folder = run.locale + "_" + (run.alone ? std::string("alone") : run.options);
    if (const char* only = std::getenv("PD_SCREENSHOT_ONLY")) {
        std::stringstream names(only);
        for (std::string name; std::getline(names, name, ',');)
            if (!name.empty())
                run.only.insert(name);
    }
    return run;
}

bool Ended(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::string::size_type close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z';
}

std::string LoginName()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "user";
}

// The print dialog's helper as the dialog sees it: the queue, a new job's record and page setup.
class HelperStandIn : public PdPeerServer {
public:
    bool closed = false;

    bool SetDelegate() override { return true; }
    bool GetPrinterId(std::optional<std::string>& id) override
    {
        id = std::string(sc_queue);
        return true;
    }
    bool GetUserName(std::optional<std::string>& name) override
    {
        name = LoginName();
        return true;
    }
    // The defaults of this process's locale, the run's.
    bool GetCoreData(std::optional<std::string>& record) override
    {
        const PdCoreData defaults = PdGetCoreDefaults();
        record = std::string(reinterpret_cast<const char*>(defaults.GetImage()), sizeof(PdCoreData));
        return true;
    }
    bool SetCoreData(const std::string& /*record*/) override { return true; }
    bool GetPlatformData(std::optional<std::string>& data) override
    {
        PdPlatformData platform;
        platform.m_inputSlot.SetVal(PdPlatformData::sc_keepInputSlot);
        data = std::string(reinterpret_cast<const char*>(platform.GetImage()), sizeof(PdPlatformData));
        return true;
    }
    bool UiClosed() override
    {
        closed = true;
        return true;
    }
    bool GetPdeWindowLevel(std::int64_t& level) override
    {
        level = 0;
        return true;
    }
};

// The installed settings_ui running, with the folders of its own user and the script it follows.
class DialogSession {
public:
    ~DialogSession()
    {
        if (m_program != nullptr && m_program->Pid() != 0 && !Ended(m_program->Pid()))
            ::kill(m_program->Pid(), SIGKILL);
    }

    // Empty once the dialog shows, else why it does not.
    std::string Start(const RunKind& run)
    {
        if (m_home.Path().empty() || m_runtime.Path().empty())
            return "no temporary folders";
        m_config = m_home.Path() + "/config";
        std::error_code error;
        std::filesystem::create_directories(m_config + "/gtk-3.0", error);
        // No fades and no blinking caret: a picture shows the state, not a moment of a change.
        WriteWholeFile(m_config + "/gtk-3.0/settings.ini",
                       "[Settings]\ngtk-enable-animations=false\ngtk-cursor-blink=false\n");
        WriteWholeFile(Script(), "follow\n");
        const std::string suppressions = m_runtime.Path() + "/lsan_suppressions.txt";
        WriteWholeFile(suppressions, __lsan_default_suppressions());

        std::vector<std::string> environment = {
            "PATH=/usr/bin:/bin",
            "HOME=" + m_home.Path(),
            "LANG=" + run.lang,
            "XDG_CONFIG_HOME=" + m_config,
            "XDG_RUNTIME_DIR=" + m_runtime.Path(),
            "LSAN_OPTIONS=suppressions=" + suppressions,
            // No print scheduler: the printer lookups fail at once.
            "CUPS_SERVER=" + m_runtime.Path() + "/no-cupsd",
            // No session bus, so no keychain: the desktop's own must never be met, and looking for a
            // bus to start stalls the dialog for minutes.
            "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/pd-test-bus",
        };
        // The X server, fonts, theme and locales of the GUI tests, which decide sizes and texts.
        for (const char* inherited : {"DISPLAY", "FONTCONFIG_FILE", "GTK_THEME", "LOCPATH", "XDG_CONFIG_DIRS",
                                      "XDG_DATA_HOME", "NO_AT_BRIDGE", "GTK_A11Y", "GSETTINGS_BACKEND", "GDK_BACKEND"})
            if (const char* value = std::getenv(inherited))
                environment.push_back(std::string(inherited) + "=" + value);

        const std::string name = "pd-screenshots-" + std::to_string(::getpid());
        if (!run.alone) {
            if (!StoreInstalledOptions(run.options == "all"))
                return "cannot store the installed options for the queue";
            std::string problem;
            const ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", m_runtime.Path().c_str());
            m_listener = PdPeerListener::Listen(name, problem);
            if (!m_listener)
                return "the peer link does not listen: " + problem;
            environment.push_back("TALMOPDECONNECTION=" + name);
        }
        m_program = std::make_unique<PdStartedProgram>(
            std::vector<std::string>{std::string(PD_INSTALLED_ROOT) + PD_INSTALLED_BIN_FOLDER + "/settings_ui"},
            environment);
        if (m_program->Pid() == 0)
            return "settings_ui did not start";
        if (!run.alone) {
            std::string problem;
            m_link = m_listener->Accept(m_program->Pid(), std::chrono::duration_cast<std::chrono::milliseconds>(
                                                               sc_startDeadline),
                                        problem);
            if (!m_link)
                return "settings_ui did not connect: " + problem;
            m_link->SetRequestHandler(
                [this](const PdPeerMessage& request) { return PdAnswerServerRequest(m_helper, request); });
        }
        const auto deadline = Clock_t::now() + sc_startDeadline;
        while (Log().find("shown\n") == std::string::npos) {
            if (!IsRunning())
                return "settings_ui ended before its dialog showed:\n" + End().errors;
            if (Clock_t::now() >= deadline)
                return "no dialog within " + std::to_string(sc_startDeadline.count()) + " s";
            Pump();
        }
        return std::string();
    }

    bool IsRunning() const { return m_program != nullptr && m_program->Pid() != 0 && !Ended(m_program->Pid()); }

    // What the runner answered to the step: "done" or why not; empty when no answer came in time
    // or the program ended.
    std::string Step(const std::string& step)
    {
        std::ofstream(Script(), std::ios::app) << step << '\n' << std::flush;
        const std::string answer = step + ": ";
        const auto deadline = Clock_t::now() + sc_stepDeadline;
        while (Clock_t::now() < deadline && IsRunning()) {
            const std::string log = Log();
            const std::string::size_type at = log.find("\n" + answer);
            if (at != std::string::npos) {
                const std::string::size_type start = at + 1 + answer.size();
                return log.substr(start, log.find('\n', start) - start);
            }
            Pump();
        }
        return std::string();
    }

    // The windows as the runner reports them; false with why not.
    bool Report(PdWindowReport& report, bool whole, std::string& problem)
    {
        const std::string name = "pd-report-" + std::to_string(++m_reports);
        const std::string answer = Step((whole ? "report " : "state ") + name);
        if (answer != "done") {
            problem = answer.empty() ? (IsRunning() ? "the dialog did not answer within " +
                                                          std::to_string(sc_stepDeadline.count()) + " s"
                                                    : "settings_ui has ended: " + EndedWith())
                                     : "the dialog answered: " + answer;
            return false;
        }
        const std::string path = m_config + "/" + name;
        m_lastReport = ReadWholeFile(path);
        std::remove(path.c_str());
        const std::string& text = m_lastReport;
        if (!PdReadWindowReport(text, report, problem)) {
            problem = "the report does not read: " + problem;
            return false;
        }
        return true;
    }

    // The program's end, waited for until the deadline and forced after it.
    ProgramRun End()
    {
        const auto deadline = Clock_t::now() + sc_endDeadline;
        while (IsRunning() && Clock_t::now() < deadline)
            Pump();
        if (IsRunning()) {
            m_timedOut = true;
            ::kill(m_program->Pid(), SIGKILL);
        }
        ProgramRun run = m_program != nullptr ? m_program->Wait() : ProgramRun{};
        m_program.reset();
        return run;
    }

    // The working record and installed options as the runner writes them; empty when it did not.
    std::string Record()
    {
        const std::string name = "pd-record-" + std::to_string(++m_reports);
        if (Step("record " + name) != "done")
            return std::string();
        const std::string path = m_config + "/" + name;
        std::string text = ReadWholeFile(path);
        std::remove(path.c_str());
        return text;
    }

    bool TimedOut() const { return m_timedOut; }
    // The text of the last report read.
    const std::string& LastReport() const { return m_lastReport; }

    // How a program that ended by itself ended, told once: its exit and the end of its errors.
    std::string EndedWith()
    {
        if (m_program == nullptr)
            return "(told before)";
        const ProgramRun run = End();
        const std::string::size_type keep = 4000;
        return "exit code " + std::to_string(run.exitCode) + ", errors:\n" +
               (run.errors.size() > keep ? "..." + run.errors.substr(run.errors.size() - keep) : run.errors);
    }
    bool HelperWasToldTheDialogClosed() const { return m_helper.closed; }
    std::string Log() const { return "\n" + ReadWholeFile(m_config + "/pd-ui-test-script.log"); }

private:
    std::string Script() const { return m_config + "/pd-ui-test-script"; }

    // The peer's requests are answered while this program waits.
    void Pump()
    {
        if (m_link && m_link->IsAlive())
            m_link->Serve(sc_pollPause);
        else
            std::this_thread::sleep_for(sc_pollPause);
    }

    // No option, or every unit a panel asks for, as the dialog keeps them for the queue between
    // runs: stored as learned, so that the start asks no printer for them.
    bool StoreInstalledOptions(bool everyUnit) const
    {
        PdInstallableOptions options = everyUnit ? pd_option_test::FullyEquipped() : PdInstallableOptions();
        options.Member<DtInstallableOptionsConfigured>().SetVal(1);
        TlSetUserPreferencesFolder(m_config);
        Config::SaveInstallableOptions(options, sc_queue, L"", L"", L"", PlixData::ConfigPathUserFolder);
        PdInstallableOptions stored;
        Config::ReadLastInstallableOptions(stored, sc_queue, L"", L"", L"", PlixData::ConfigPathUserFolder);
        TlSetUserPreferencesFolder("");
        return std::memcmp(stored.GetImage(), options.GetImage(), sizeof(PdInstallableOptions)) == 0;
    }

    TempFolder m_home;
    TempFolder m_runtime;
    std::string m_config;
    HelperStandIn m_helper;
    std::unique_ptr<PdPeerListener> m_listener;
    std::unique_ptr<PdPeerLink> m_link;
    std::unique_ptr<PdStartedProgram> m_program;
    int m_reports = 0;
    std::string m_lastReport;
    bool m_timedOut = false;
};

// The secondary dialogs, each opened through its button on its panel (on that notebook page),
// after what the panel needs first: a value chosen in a choice.
const struct SecondaryDialog {
    const char* name;
    const char* panel;
    const char* page;           // the notebook page's window name, or null
    const char* choice;         // chosen first, or null
    const char* choiceItem;     // the key of the item's text in the text table, chosen by its start
    const char* opener;         // the button that opens it
} sc_secondaryDialogs[] = {
    {"custom_sizes_add_custom_paper", "LayoutPanel", nullptr, nullptr, nullptr, "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE"},
    {"custom_sizes_perfect_bind_cover", "PerfectBindingPanel", nullptr, "PERFECTBINDING_CH_PERFECTBINDMODE",
     "L10N_OPT_PERFECTBINDMODE_BLANK",
     "PERFECTBINDING_BTN_PERFECTBINDCUSTOMSIZE"},
    {"custom_sizes_trim_line", "MarksPanel", nullptr, "MARKS_CH_TRIMLINE", "L10N_OPT_TRIMLINE_SOLIDLINE",
     "MARKS_BTN_TRIMLINECUSTOMSIZE"},
    {"panel_order", "OptionsPanel", "OPTIONS_PNL_DRIVER", nullptr, nullptr, "OPTIONS_BTN_CUSTOMIZEPANELORDER"},
    {"general_panel_customisation", "OptionsPanel", "OPTIONS_PNL_DRIVER", nullptr, nullptr,
     "OPTIONS_BTN_CUSTOMIZEGENERALPANEL"},
    // OK on a job whose output needs a secure-print password it has not got asks for one.
    {"secure_print_password", "WorkflowPanel", nullptr, "WORKFLOW_CH_OUTPUTMETHOD", "L10N_OPT_OUTPUTMETHOD_SECURE",
     "wxID_OK"},
};

// The row's text in the language of the run, as UTF-8; empty for an unknown row.
std::string RunText(unsigned long row, unsigned long column)
{
    if (row >= PdTextTable::sc_textTableRows || column >= PdTextTable::sc_textTableKeyColumn)
        return std::string();
    const wchar_t* text = PdTextTable::sc_builtInLocalizations[row][column];
    return text != nullptr ? wxString(text).utf8_string() : std::string();
}

std::string RunText(const char* key, unsigned long column)
{
    const std::wstring wide(key, key + std::strlen(key));
    return RunText(PdTextTable::FindI18nIdForKey(wide.c_str()), column);
}

// A label's letters without the places it may break: the report gives a toolbar button's label as
// the button draws it, on lines, with a hyphen where it broke at a zero-width space.
std::string Letters(const std::string& label)
{
    std::string letters;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label.compare(i, 3, "\u200B") == 0)
            i += 2;
        else if (label.compare(i, 2, "-\n") == 0)
            ++i;
        else if (label[i] != '\n' && label[i] != ' ')
            letters += label[i];
    }
    return letters;
}

// The main dialog's title as the run should show it: the driver and the queue the helper names, the
// driver alone without a queue.
std::string ExpectedTitle(const RunKind& run)
{
    if (run.alone)
        return RunText("L10N_MAIN_LBL_TITLE", run.textColumn);
    std::string title = RunText("L10N_MAIN_LBL_TITLEWITHQUEUE", run.textColumn);
    const std::string::size_type at = title.find("%s");
    return at == std::string::npos ? title : title.replace(at, 2, sc_queue);
}

// The window's _NET_WM_NAME as xprop reads it from the X server, which is what a title bar and a
// task switcher show; empty with why not in `problem`.
std::string WindowManagerName(unsigned long window, std::string& problem)
{
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", window);
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    if (const char* display = std::getenv("DISPLAY"))
        environment.push_back(std::string("DISPLAY=") + display);
    // The X server answers at once; the limit only keeps a stuck one from holding the run.
    const ProgramRun run = RunProgram({"/usr/bin/timeout", "30", PD_XPROP, "-id", id, "-notype", "_NET_WM_NAME"},
                                      environment);
    const std::string prefix = "_NET_WM_NAME = \"";
    const std::string::size_type end = run.output.rfind('"');
    if (run.exitCode != 0 || run.output.rfind(prefix, 0) != 0 || end < prefix.size()) {
        problem = "xprop -id " + std::string(id) + " answered " + std::to_string(run.exitCode) + ": " + run.output +
                  run.errors;
        return std::string();
    }
    return run.output.substr(prefix.size(), end - prefix.size());
}

// The drawn lines of the labels, per panel and control, in the record's one-line form: a line
// feed written as a backslash and "n", a backslash doubled.
using LabelWraps_t = std::map<std::string, std::map<std::string, std::string>>;

std::string OneLine(const std::string& lines)
{
    std::string text;
    for (const char c : lines)
        text += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return text;
}

// The record's lines "<panel>\t<control>\t<lines>"; '#' starts a comment. False with the line at
// fault.
bool ReadLabelWraps(const std::string& text, LabelWraps_t& wraps, std::string& problem)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        const std::string::size_type first = line.find('\t');
        const std::string::size_type second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) {
            problem = "line " + std::to_string(number) + " has not three columns";
            return false;
        }
        wraps[line.substr(0, first)][line.substr(first + 1, second - first - 1)] = line.substr(second + 1);
    }
    return true;
}

std::string WriteLabelWraps(const LabelWraps_t& wraps)
{
    std::string text =
        "# The lines GTK draws for each named label, check box and radio button of each panel in this run of\n"
        "# pd_screenshot_tests, which every such run is compared with: panel, control, lines (\"\\n\" between\n"
        "# them). Written by a run with PD_SCREENSHOT_RECORD=1, after a change meant to change them.\n";
    for (const auto& [panel, controls] : wraps)
        for (const auto& [control, lines] : controls)
            text += panel + "\t" + control + "\t" + lines + "\n";
    return text;
}

// Each difference between the record and what a run drew, in words: a label that wraps otherwise
// (the control, both texts), one the record lacks, one recorded and not drawn, for the panels the
// run drew; with `wholeRun`, a recorded panel the run did not draw at all too.
std::vector<std::string> CompareLabelWraps(const LabelWraps_t& recorded, const LabelWraps_t& drawn,
                                           const std::string& place, bool wholeRun)
{
    std::vector<std::string> differences;
    const std::map<std::string, std::string> none;
    for (const auto& [panel, lines] : drawn) {
        const auto was = recorded.find(panel);
        const std::map<std::string, std::string>& then = was != recorded.end() ? was->second : none;
        for (const auto& [control, now] : lines) {
            const auto at = then.find(control);
            if (at == then.end())
                differences.push_back(panel + " " + control + place + " draws \"" + now + "\", which the record lacks");
            else if (at->second != now)
                differences.push_back(panel + " " + control + place + " wraps differently:\n  recorded \"" +
                                      at->second + "\"\n  drawn    \"" + now + "\"");
        }
        for (const auto& [control, before] : then)
            if (lines.count(control) == 0)
                differences.push_back(panel + " " + control + place + " recorded as \"" + before +
                                      "\" was not shown with a label");
    }
    if (wholeRun)
        for (const auto& entry : recorded)
            if (drawn.count(entry.first) == 0)
                differences.push_back(entry.first + place + " is in the record, but the run showed none of its labels");
    return differences;
}

PdReportRect Centre(const PdReportRect& r)
{
    return PdReportRect{r.x + r.w / 2, r.y + r.h / 2, 0, 0};
}

std::string Place(const PdFaultPlace& place)
{
    return place.panel + " " + place.page + " (" + place.locale + ", options " + place.options + ")";
}

class SettingsDialogAsAUserSeesIt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_run = ReadRunKind();
        if (!s_run.problem.empty())
            return;
        if (!StartGui()) {
            s_run.problem = "the GUI did not start";
            return;
        }
        s_input = std::make_unique<PdXTestInput>();
        if (!s_input->IsOpen()) {
            s_run.problem = "the X server has no test extension";
            return;
        }
        std::string problem;
        if (!PdReadKnownFaults(ReadWholeFile(PD_KNOWN_FAULTS_FILE), s_known, problem)) {
            s_run.problem = std::string(PD_KNOWN_FAULTS_FILE) + ": " + problem;
            return;
        }
        s_knownSeen.assign(s_known.size(), false);
        // A run's pictures replace the last run's whole.
        const std::filesystem::path folder = std::filesystem::path(PdScreenshotPath(s_run.folder + "/index")).parent_path();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        std::filesystem::create_directories(folder, error);
        s_index = std::make_unique<std::ofstream>(folder / "index.txt", std::ios::trunc);
        *s_index << "window\tlocale\toptions\tsize\tpicture\n";
        s_faults = std::make_unique<std::ofstream>(folder / "faults.txt", std::ios::trunc);
        *s_faults << "known\tpanel\tpage\tlocale\toptions\tkind\tcontrol\twhat\n";

        const auto started = Clock_t::now();
        s_session = std::make_unique<DialogSession>();
        s_run.problem = s_session->Start(s_run);
        std::printf("settings_ui (%s, options %s) showed its dialog after %.1f s\n", s_run.locale.c_str(),
                    s_run.options.c_str(), std::chrono::duration<double>(Clock_t::now() - started).count());
    }

    static void TearDownTestSuite()
    {
        s_session.reset();
        s_input.reset();
        s_index.reset();
        s_faults.reset();
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_run.problem.empty()) << s_run.problem;
        ASSERT_TRUE(s_session != nullptr && s_session->IsRunning()) << "settings_ui has ended";
    }

    static bool Wanted(const std::string& name) { return s_run.only.empty() || s_run.only.count(name) != 0; }

    // The report, or a failure of the running step.
    static bool Take(PdWindowReport& report, bool whole = true)
    {
        std::string problem;
        if (s_session->Report(report, whole, problem))
            return true;
        ADD_FAILURE() << problem;
        return false;
    }

    static void Click(const PdReportRect& where)
    {
        const PdReportRect centre = Centre(where);
        s_input->Click(centre.x, centre.y);
        // Away before the picture: no hover look, no tooltip.
        s_input->ParkPointer();
    }

    // Takes reports until `reached` holds, or the dialog has answered unchanged often enough to
    // have handled the action: false then.
    template <class Reached, class Key>
    static bool AwaitState(PdWindowReport& report, bool whole, Reached reached, Key key)
    {
        std::string last;
        for (int unchanged = 0; unchanged < sc_unchangedAnswers;) {
            if (!Take(report, whole))
                return false;
            if (reached(report))
                return true;
            const std::string now = key(report);
            unchanged = now == last ? unchanged + 1 : 0;
            last = now;
        }
        return false;
    }

    // The nearest window around `window` that scrolls its content vertically, if any.
    static const PdReportedWindow* ScrollingAround(const PdWindowReport& report, const PdReportedWindow& window)
    {
        for (const PdReportedWindow* at = report.Parent(window); at != nullptr; at = report.Parent(*at))
            if (at->scrolled && at->scrollsVertically)
                return at;
        return nullptr;
    }

    // The wheel turned over the page that scrolls the named control of the current panel until the
    // control shows whole, as a user brings a button below the page's edge into view; false when the
    // control is not there or does not come into view.
    static bool ScrollIntoView(const std::string& name, PdWindowReport& report)
    {
        // A page scrolls a few rows a notch: a few dozen notches reach the end of the longest.
        for (int notch = 0; notch < 40; ++notch) {
            const PdReportedWindow* control = report.Find(name, report.CurrentPanel());
            if (control == nullptr)
                return false;
            const PdReportedWindow* page = ScrollingAround(report, *control);
            if (page == nullptr || page->client.Contains(control->rect))
                return true;
            const PdReportRect before = control->rect;
            const PdReportRect over = Centre(page->client);
            s_input->Wheel(over.x, over.y, control->rect.y < page->client.y);
            s_input->ParkPointer();
            const auto moved = [&](const PdWindowReport& now) {
                const PdReportedWindow* at = now.Find(name, now.CurrentPanel());
                return at != nullptr && at->rect.y != before.y;
            };
            const auto state = [&](const PdWindowReport& now) {
                const PdReportedWindow* at = now.Find(name, now.CurrentPanel());
                return at != nullptr ? at->rect.Text() : std::string("none");
            };
            if (!AwaitState(report, true, moved, state))
                return false;
        }
        return false;
    }

    // A picture of the area, listed in the index as `what`; with PD_SCREENSHOT_REPORTS set, the
    // report it was checked by beside it.
    static void Picture(const std::string& what, const std::string& file, const PdReportRect& area)
    {
        const std::string path = PdSaveScreenArea(area.x, area.y, area.w, area.h, s_run.folder + "/" + file);
        if (!path.empty() && std::getenv("PD_SCREENSHOT_REPORTS") != nullptr)
            WriteWholeFile(std::filesystem::path(path).replace_extension(".report.txt").string(), s_session->LastReport());
        if (!path.empty() && s_index != nullptr)
            *s_index << what << '\t' << s_run.locale << '\t' << s_run.options << '\t' << area.w << 'x' << area.h
                     << '\t' << std::filesystem::path(path).filename().string() << '\n'
                     << std::flush;
    }

    // Each fault: reported, and a failure unless the list knows it.
    static void Judge(const PdFaultPlace& place, const std::vector<PdDialogFault>& faults)
    {
        for (const PdDialogFault& fault : faults) {
            const int known = PdFindKnownFault(s_known, place, fault);
            if (s_faults != nullptr)
                *s_faults << (known >= 0 ? "line " + std::to_string(s_known[static_cast<std::size_t>(known)].line)
                                         : std::string("NEW"))
                          << '\t' << place.panel << '\t' << place.page << '\t' << place.locale << '\t'
                          << place.options << '\t' << fault.kind << '\t' << fault.control << '\t' << fault.detail
                          << '\n'
                          << std::flush;
            if (known >= 0) {
                s_knownSeen[static_cast<std::size_t>(known)] = true;
                std::printf("known fault (list line %d), %s: %s %s: %s\n", s_known[static_cast<std::size_t>(known)].line,
                            Place(place).c_str(), fault.kind.c_str(), fault.control.c_str(), fault.detail.c_str());
            } else {
                ADD_FAILURE() << "new fault, " << Place(place) << ": " << fault.kind << " " << fault.control << ": "
                              << fault.detail;
            }
        }
    }

    static PdFaultPlace PlaceOf(const std::string& panel, const std::string& page)
    {
        return PdFaultPlace{panel, page, s_run.locale, s_run.options};
    }

    // The page shown of the panel's first notebook, "-" for a panel without one.
    static std::string PageOf(const PdWindowReport& report)
    {
        const PdReportedWindow* panel = report.CurrentPanel();
        if (panel == nullptr)
            return "-";
        for (const PdReportedWindow* window : report.Subtree(*panel))
            if (!window->tabs.empty())
                return !window->children.empty() ? report.Window(window->children.front())->name : "-";
        return "-";
    }

    // The toolbar button of the row pressed, the strip first scrolled with its arrows until the
    // button shows whole; false with the reason when its panel does not open. A click that does not
    // open the panel is a fault of the strip; the next click is tried.
    static bool OpenPanel(const PdReportedRow row, PdWindowReport& report, std::vector<PdDialogFault>& faults,
                          std::string& problem)
    {
        // A strip of 22 buttons scrolls at most 22 steps either way.
        for (int attempt = 0; attempt < 2 * 22 + 3; ++attempt) {
            if (!Take(report)) {
                problem = "no report";
                return false;
            }
            if (report.currentPanel == row.className)
                return true;
            const PdReportedWindow* main = report.MainDialog();
            const PdReportedWindow* strip = main != nullptr ? report.Find("MAIN_PNL_TOOLSSCROLLER", main) : nullptr;
            const PdReportedWindow* button = strip != nullptr ? report.Find(row.button, strip) : nullptr;
            if (button == nullptr) {
                problem = row.button + " is not shown";
                return false;
            }
            const PdReportRect shows = button->rect.Intersection(strip->client);
            if (shows.w != button->rect.w || shows.h != button->rect.h) {
                const char* arrow = button->rect.x < strip->client.x ? "MAIN_BTN_PREV" : "MAIN_BTN_NEXT";
                const PdReportedWindow* scroll = report.Find(arrow, main);
                if (scroll == nullptr || !scroll->enabled) {
                    problem = row.button + " at " + button->rect.Text() + " lies beyond the strip's " +
                              strip->client.Text() + " and " + arrow + " cannot scroll to it";
                    return false;
                }
                Click(scroll->rect);
                continue;
            }
            // Kept: the reports taken from here on replace the windows `button` points into.
            const PdReportRect aimed = button->rect;
            Click(aimed);
            const auto opened = [&](const PdWindowReport& now) { return now.currentPanel == row.className; };
            const auto state = [](const PdWindowReport& now) { return now.currentPanel; };
            if (AwaitState(report, false, opened, state))
                continue;  // the whole report at the top of the loop
            // A button that has moved since the report the click was aimed from (the strip was still
            // being laid out) was missed, not refused: aim again from where it is now.
            if (!Take(report)) {
                problem = "no report";
                return false;
            }
            const PdReportedWindow* mainNow = report.MainDialog();
            const PdReportedWindow* stripNow = mainNow != nullptr ? report.Find("MAIN_PNL_TOOLSSCROLLER", mainNow) : nullptr;
            const PdReportedWindow* buttonNow = stripNow != nullptr ? report.Find(row.button, stripNow) : nullptr;
            if (report.currentPanel == row.className ||
                (buttonNow != nullptr && (buttonNow->rect.x != aimed.x || buttonNow->rect.y != aimed.y)))
                continue;
            faults.push_back(PdDialogFault{"toolbar", row.button,
                                           "a click on " + row.button + " at " + aimed.Text() +
                                               " did not open its panel " + row.className});
        }
        problem = "its panel does not open";
        return false;
    }

    // The notebook's page shown through a click on its tab.
    static bool ShowPage(const std::string& notebook, std::size_t page, PdWindowReport& report, std::string& problem)
    {
        const PdReportedWindow* book = report.Find(notebook, report.CurrentPanel());
        if (book == nullptr || page >= book->tabs.size() || book->tabs[page].IsEmpty()) {
            problem = "no tab " + std::to_string(page) + " of " + notebook;
            return false;
        }
        // Kept: the reports taken from here on replace the windows `book` points into. A tab that
        // moved under the pointer while the page was still being laid out is aimed at again, as a
        // user clicks again on a tab that did not react.
        PdReportRect tab = book->tabs[page];
        const auto shown = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(notebook, now.CurrentPanel());
            return at != nullptr && at->value == static_cast<int>(page);
        };
        const auto state = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(notebook, now.CurrentPanel());
            return at != nullptr ? std::to_string(at->value) : std::string("none");
        };
        for (int attempt = 0; attempt < 3; ++attempt) {
            Click(tab);
            if (AwaitState(report, true, shown, state))
                return true;
            const PdReportedWindow* now = report.Find(notebook, report.CurrentPanel());
            if (now == nullptr || page >= now->tabs.size())
                break;
            const PdReportRect moved = now->tabs[page];
            if (moved.x == tab.x && moved.y == tab.y && attempt > 0)
                break;
            tab = moved;
        }
        problem = "a click on the tab at " + tab.Text() + " did not show page " + std::to_string(page) + " of " +
                  notebook;
        return false;
    }

    // Every window's place, size and text, in one text.
    static std::string Geometry(const PdWindowReport& report)
    {
        std::string text;
        for (const PdReportedWindow& window : report.windows)
            text += window.name + " " + window.rect.Text() + " " + window.label + " " +
                    std::to_string(window.needsWidth) + "x" + std::to_string(window.needsHeight) + "\n";
        return text;
    }

    // Reports until two in a row show the same windows in the same places: a page just shown, or a
    // dialog just mapped, is laid out and drawn over a few turns of the dialog's loop. False (the last
    // report kept) when it does not come to rest within a few answers.
    static bool Steady(PdWindowReport& report)
    {
        std::string last = Geometry(report);
        for (int answers = 0; answers < 2 * sc_unchangedAnswers; ++answers) {
            if (!Take(report))
                return false;
            std::string now = Geometry(report);
            if (now == last)
                return true;
            last = std::move(now);
        }
        std::printf("the dialog did not come to rest within %d answers\n", 2 * sc_unchangedAnswers);
        return false;
    }

    // The drawn lines of the panel's named labels, check boxes and radio buttons; a control shown on
    // several pages keeps the lines it had first. A name the panel gives several controls counts
    // them in the window tree's order ("NAME#2").
    static void CollectLabelWraps(const std::string& className, const PdWindowReport& report)
    {
        const PdReportedWindow* panel = report.CurrentPanel();
        if (panel == nullptr)
            return;
        std::map<std::string, int> seen;
        std::map<std::string, std::string>& wraps = s_labelWraps[className];
        for (const PdReportedWindow* window : report.Subtree(*panel)) {
            if (!window->hasLabel || window->lines.empty() || !PdIsLayoutName(window->name))
                continue;
            const int count = ++seen[window->name];
            const std::string key = count == 1 ? window->name : window->name + "#" + std::to_string(count);
            wraps.emplace(key, OneLine(window->lines));
        }
    }

    // The main dialog's shown page once it has come to rest: pictured, checked.
    static void ShowState(std::size_t index, const std::string& className, PdWindowReport& report)
    {
        Steady(report);
        const std::string page = PageOf(report);
        char number[8];
        std::snprintf(number, sizeof number, "%02zu", index);
        const PdReportedWindow* main = report.MainDialog();
        if (main != nullptr)
            Picture(page == "-" ? className : className + " " + page,
                    std::string(number) + "-" + className + (page == "-" ? "" : "-" + page), main->rect);
        Judge(PlaceOf(className, page), PdCheckMainDialog(report, s_run.unit));
        CollectLabelWraps(className, report);
        if (const PdReportedWindow* panel = report.CurrentPanel())
            for (const std::string& text : PdLengthUnitTexts(report, *panel))
                s_unitTexts.insert(text);
    }

    // The entry of the choice whose text starts with `item`, chosen in its pop-up with a click.
    static bool Choose(const std::string& name, const std::string& item, PdWindowReport& report, std::string& problem)
    {
        const PdReportedWindow* choice = report.Find(name, report.CurrentPanel());
        if (choice == nullptr || !choice->enabled) {
            problem = name + (choice == nullptr ? " is not shown" : " is disabled");
            return false;
        }
        int entry = -1;
        for (std::size_t i = 0; i < choice->items.size() && entry < 0; ++i)
            if (choice->items[i].rfind(item, 0) == 0)
                entry = static_cast<int>(i);
        if (entry < 0) {
            problem = name + " offers no \"" + item + "\"";
            return false;
        }
        if (choice->value == entry)
            return true;
        const PdReportRect where = choice->rect;
        s_input->Click(Centre(where).x, Centre(where).y);
        const auto open = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(name, now.CurrentPanel());
            return at != nullptr && static_cast<std::size_t>(entry) < at->popUp.size() &&
                   !at->popUp[static_cast<std::size_t>(entry)].IsEmpty();
        };
        const auto popUp = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(name, now.CurrentPanel());
            return at != nullptr ? std::to_string(at->popUp.size()) : std::string("none");
        };
        if (!AwaitState(report, true, open, popUp)) {
            problem = "a click on " + name + " at " + where.Text() + " opened no pop-up with its entry \"" + item + "\"";
            return false;
        }
        Click(report.Find(name, report.CurrentPanel())->popUp[static_cast<std::size_t>(entry)]);
        const auto chosen = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(name, now.CurrentPanel());
            return at != nullptr && at->value == entry && at->popUp.empty();
        };
        const auto value = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(name, now.CurrentPanel());
            return at != nullptr ? std::to_string(at->value) : std::string("none");
        };
        if (AwaitState(report, true, chosen, value))
            return true;
        problem = "a click on \"" + item + "\" in " + name + "'s pop-up did not choose it";
        return false;
    }

    // The secondary dialog opened as a user opens it, pictured, checked and cancelled with its own
    // Cancel button.
    static void OpenAndCancel(const SecondaryDialog& secondary)
    {
        PdWindowReport report;
        ASSERT_TRUE(Take(report, false));
        const PdReportedRow* row = report.Row(secondary.panel);
        ASSERT_NE(row, nullptr) << secondary.panel;
        if (!row->shown) {
            EXPECT_EQ(s_run.options, "none") << secondary.panel << "'s button is hidden with every unit installed";
            std::printf("%s: %s is hidden without the units it needs\n", secondary.name, secondary.panel);
            return;
        }
        std::vector<PdDialogFault> strip;
        std::string problem;
        const bool opened = OpenPanel(*row, report, strip, problem);
        Judge(PlaceOf(secondary.panel, opened ? PageOf(report) : "-"), strip);
        ASSERT_TRUE(opened) << secondary.panel << ": " << problem;
        if (secondary.page != nullptr && PageOf(report) != secondary.page) {
            std::string notebook;
            std::size_t pages = 0;
            for (const PdReportedWindow* window : report.Subtree(*report.CurrentPanel()))
                if (!window->tabs.empty() && notebook.empty()) {
                    notebook = window->name;
                    pages = window->tabs.size();
                }
            for (std::size_t page = 0; page < pages && PageOf(report) != secondary.page; ++page)
                ASSERT_TRUE(ShowPage(notebook, page, report, problem)) << problem;
            ASSERT_EQ(PageOf(report), secondary.page) << secondary.panel << " has no such page";
        }
        if (secondary.choice != nullptr) {
            const std::string item = RunText(secondary.choiceItem, s_run.textColumn);
            ASSERT_FALSE(item.empty()) << "the text table has no text " << secondary.choiceItem;
            ASSERT_TRUE(Choose(secondary.choice, item, report, problem)) << problem;
        }
        if (std::strcmp(secondary.opener, "wxID_OK") != 0)
            ScrollIntoView(secondary.opener, report);
        const PdReportedWindow* main = report.MainDialog();
        ASSERT_NE(main, nullptr);
        const PdReportedWindow* opener = std::strcmp(secondary.opener, "wxID_OK") == 0
                                             ? report.FindById(sc_okId, main)
                                             : report.Find(secondary.opener, report.CurrentPanel());
        ASSERT_NE(opener, nullptr) << secondary.opener << " is not shown";
        ASSERT_TRUE(opener->enabled) << secondary.opener << " is disabled";
        // A button out of a user's reach: the dialog cannot be opened, a fault of the dialog's own
        // (the panel's check names the button too).
        PdReportRect reachable = main->client.Intersection(report.workArea);
        if (const PdReportedWindow* page = ScrollingAround(report, *opener))
            reachable = reachable.Intersection(page->client);
        if (opener->rect.IsEmpty() || !reachable.Contains(opener->rect)) {
            s_shown.insert(secondary.name);
            Judge(PlaceOf(secondary.name, "-"),
                  {PdDialogFault{"outside", opener->name,
                                 "its button " + opener->name + " at " + opener->rect.Text() +
                                     " lies outside what the dialog shows, " + reachable.Text() +
                                     ": a user cannot open it"}});
            return;
        }
        Click(opener->rect);
        const auto dialogShown = [](const PdWindowReport& now) { return !now.SecondaryDialogs().empty(); };
        const auto tops = [](const PdWindowReport& now) { return std::to_string(now.TopLevels().size()); };
        ASSERT_TRUE(AwaitState(report, true, dialogShown, tops))
            << "a click on " << secondary.opener << " opened no dialog";
        // Drawn where it stays: a window just mapped is painted once the X server has exposed it.
        Steady(report);
        ASSERT_FALSE(report.SecondaryDialogs().empty()) << secondary.name << " closed by itself";
        s_shown.insert(secondary.name);
        const PdReportedWindow& dialog = *report.SecondaryDialogs().front();
        Picture(secondary.name, secondary.name, dialog.rect);
        Judge(PlaceOf(secondary.name, "-"), PdCheckSecondaryDialog(report, dialog, s_run.unit));
        for (const std::string& text : PdLengthUnitTexts(report, dialog))
            s_unitTexts.insert(text);

        const PdReportedWindow* cancel = report.FindById(sc_cancelId, &dialog);
        ASSERT_NE(cancel, nullptr) << secondary.name << " has no Cancel button";
        // Where the screen shows the button: a user clicks what is left of it.
        const PdReportRect shows = cancel->rect.Intersection(report.workArea);
        if (!shows.IsEmpty()) {
            Click(shows);
        } else {
            // Wholly off the screen (a fault found above): Escape, the keyboard given to the
            // dialog as a window manager gives it to the window clicked on.
            const PdReportRect visible = Centre(dialog.rect.Intersection(report.workArea));
            ASSERT_TRUE(s_input->FocusTopLevelAt(visible.x, visible.y)) << "no window at " << visible.Text();
            ASSERT_TRUE(s_input->Key("Escape"));
        }
        const auto closed = [](const PdWindowReport& now) { return now.SecondaryDialogs().empty(); };
        ASSERT_TRUE(AwaitState(report, false, closed, tops)) << "Cancel did not close " << secondary.name;
        ASSERT_NE(report.MainDialog(), nullptr) << "the main dialog closed with " << secondary.name;
    }

    // The kind of value control a window is, for the wheel, by the end of its class name (a panel
    // sized like a combo box is none); empty for any other window.
    static std::string ValueControlKind(const PdReportedWindow& window)
    {
        const std::string& name = window.className;
        const auto endsWith = [&name](const std::string& end) {
            return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
        };
        if (endsWith("ComboBox"))
            return "combo box";
        if (endsWith("Choice"))
            return "choice";
        if (endsWith("SpinCtrl"))
            return "spin control";
        if (endsWith("Slider"))
            return "slider";
        return std::string();
    }

    // The wheel turned over one control of each kind the scrolling page shows whole, three notches
    // towards the page's end and three back, the pointer resting where the control was while the
    // page moves other controls under it, as a user scrolls a page: false with what went wrong.
    // After each notch the working record and installed options are compared with `record`, byte
    // for byte (a notch back could undo what the one before changed); each change is a failure
    // naming the control, and the changed record is the next notch's baseline.
    static bool TurnTheWheelOverEachKind(const std::string& pageName, PdWindowReport& report,
                                         std::set<std::string>& kinds, std::string& record, std::string& problem)
    {
        const PdReportedWindow* page = report.Find(pageName, report.MainDialog());
        if (page == nullptr) {
            problem = pageName + " is not shown";
            return false;
        }
        // Picked by the user, the control with the keyboard focus takes the wheel as GTK has it:
        // it is not the one to turn it over here.
        struct Target {
            std::string kind;
            std::string what;
            PdReportRect over;
        };
        std::vector<Target> targets;
        std::set<std::string> found;
        for (const PdReportedWindow* window : report.Subtree(*page)) {
            const std::string kind = ValueControlKind(*window);
            if (kind.empty() || found.count(kind) != 0 || window->focus || !window->enabled ||
                !page->client.Contains(window->rect))
                continue;
            found.insert(kind);
            targets.push_back(Target{kind, kind + " " + PdDescribeWindow(report, *window), Centre(window->rect)});
        }
        const auto view = [&](const PdWindowReport& now) {
            const PdReportedWindow* at = now.Find(pageName, now.MainDialog());
            return at != nullptr ? std::to_string(at->viewY) : std::string("none");
        };
        for (const Target& target : targets) {
            const std::string& what = target.what;
            const PdReportRect& over = target.over;
            for (const bool up : {false, false, false, true, true, true}) {
                const std::string before = view(report);
                s_input->Wheel(over.x, over.y, up);
                AwaitState(report, true, [&](const PdWindowReport& now) { return view(now) != before; }, view);
                if (report.Find(pageName, report.MainDialog()) == nullptr) {
                    problem = "the wheel over " + what + " took " + pageName + " away";
                    return false;
                }
                const std::string now = s_session->Record();
                if (now.empty()) {
                    problem = "the runner wrote no record";
                    return false;
                }
                if (now != record)
                    ADD_FAILURE() << "a wheel notch " << (up ? "up" : "down") << " with the pointer where " << what
                                  << " was on " << pageName << " changed the record";
                record = now;
            }
            kinds.insert(target.kind);
        }
        s_input->ParkPointer();
        return true;
    }

    // The run's steps, in the order the run takes them (FromItsStartToItsCancel, below): each goes on
    // with the dialog where the step before left it, and the later ones judge what the earlier ones
    // gathered (the panels and dialogs shown, the lines their labels drew, the known faults met).
    static void EveryPanelAndEveryNotebookPageShowsWhole();
    static void EveryPanelsLabelsWrapAsRecorded();
    static void EverySecondaryDialogOpensOnTheScreen();
    static void TheUnitTextsAreTheLocales();
    static void TheWheelOverTheControlsOfEveryScrollingPageChangesNoValue();
    static void AUnitTheRulesChangedSaysWhyUnderThePointer();
    static void TheDialogSpeaksTheLanguageOfTheLocaleAndItsTitleNamesTheDriverAndTheQueue();
    static void CancelEndsTheProgramAndTheKnownFaultsAreStillThere();

    static RunKind s_run;
    static std::unique_ptr<DialogSession> s_session;
    static std::unique_ptr<PdXTestInput> s_input;
    static std::vector<PdKnownFault> s_known;
    static std::vector<bool> s_knownSeen;
    static std::set<std::string> s_shown;  // the panels and dialogs the run showed
    static std::set<std::string> s_unitTexts;
    static std::unique_ptr<std::ofstream> s_index;
    static std::unique_ptr<std::ofstream> s_faults;
    static LabelWraps_t s_labelWraps;  // what the run drew, of the panels it showed
};

RunKind SettingsDialogAsAUserSeesIt::s_run;
std::unique_ptr<DialogSession> SettingsDialogAsAUserSeesIt::s_session;
std::unique_ptr<PdXTestInput> SettingsDialogAsAUserSeesIt::s_input;
std::vector<PdKnownFault> SettingsDialogAsAUserSeesIt::s_known;
std::vector<bool> SettingsDialogAsAUserSeesIt::s_knownSeen;
std::set<std::string> SettingsDialogAsAUserSeesIt::s_shown;
std::set<std::string> SettingsDialogAsAUserSeesIt::s_unitTexts;
std::unique_ptr<std::ofstream> SettingsDialogAsAUserSeesIt::s_index;
std::unique_ptr<std::ofstream> SettingsDialogAsAUserSeesIt::s_faults;
LabelWraps_t SettingsDialogAsAUserSeesIt::s_labelWraps;

// Every toolbar button pressed, in the strip's order, and every page of each notebook opened with a
// click on its tab: each state pictured and checked.
void SettingsDialogAsAUserSeesIt::EveryPanelAndEveryNotebookPageShowsWhole()
{
    const auto started = Clock_t::now();
    PdWindowReport report;
    ASSERT_TRUE(Take(report, false));
    ASSERT_EQ(report.rows.size(), 22u);
    const std::vector<PdReportedRow> rows = report.rows;
    for (const PdReportedRow& row : rows) {
        if (!Wanted(row.className))
            continue;
        if (!row.shown) {
            if (s_run.options == "all")
                ADD_FAILURE() << row.className << "'s button is hidden with every unit installed";
            else
                std::printf("%s: its button is hidden without the units it needs\n", row.className.c_str());
            continue;
        }
        const auto panelStarted = Clock_t::now();
        std::vector<PdDialogFault> strip;
        std::string problem;
        const bool opened = OpenPanel(row, report, strip, problem);
        Judge(PlaceOf(row.className, opened ? PageOf(report) : "-"), strip);
        if (!opened) {
            ADD_FAILURE() << row.className << ": " << problem;
            continue;
        }
        s_shown.insert(row.className);
        ShowState(static_cast<std::size_t>(row.index), row.className, report);
        // Every notebook of the panel, each page but the one it opened on.
        std::vector<std::pair<std::string, std::size_t>> pages;
        for (const PdReportedWindow* window : report.Subtree(*report.CurrentPanel()))
            for (std::size_t page = 0; page < window->tabs.size(); ++page)
                if (static_cast<int>(page) != window->value)
                    pages.emplace_back(window->name, page);
        for (const auto& [notebook, page] : pages) {
            if (!ShowPage(notebook, page, report, problem)) {
                ADD_FAILURE() << row.className << ": " << problem;
                continue;
            }
            ShowState(static_cast<std::size_t>(row.index), row.className, report);
        }
        std::printf("%s: %zu page(s) in %.1f s\n", row.className.c_str(), pages.size() + 1,
                    std::chrono::duration<double>(Clock_t::now() - panelStarted).count());
    }
    std::printf("the panels took %.1f s\n", std::chrono::duration<double>(Clock_t::now() - started).count());
}

// The lines of every named label, check box and radio button of every panel the run showed, as GTK
// drew them on the pages above, are those of the run's record; with PD_SCREENSHOT_RECORD=1 they
// become the record. What the run drew is written beside its pictures (label_wraps.txt).
void SettingsDialogAsAUserSeesIt::EveryPanelsLabelsWrapAsRecorded()
{
    if (s_labelWraps.empty() && !s_run.only.empty()) {
        std::printf("the run shows no panel: no labels to compare\n");
        return;
    }
    ASSERT_FALSE(s_labelWraps.empty()) << "the run showed no panel";
    const std::filesystem::path folder = std::filesystem::path(PdScreenshotPath(s_run.folder + "/index")).parent_path();
    WriteWholeFile((folder / "label_wraps.txt").string(), WriteLabelWraps(s_labelWraps));
    const std::string recordPath = std::string(PD_LABEL_WRAPS_FOLDER) + "/label_wraps_" + s_run.folder + ".txt";
    LabelWraps_t recorded;
    std::string problem;
    const bool hasRecord = std::filesystem::exists(recordPath);
    ASSERT_TRUE(!hasRecord || ReadLabelWraps(ReadWholeFile(recordPath), recorded, problem))
        << recordPath << ": " << problem;

    const char* record = std::getenv("PD_SCREENSHOT_RECORD");
    if (record != nullptr && std::string(record) == "1") {
        // A run limited to some panels leaves the others' recorded lines as they are.
        if (s_run.only.empty())
            recorded.clear();
        for (const auto& [panel, controls] : s_labelWraps)
            recorded[panel] = controls;
        WriteWholeFile(recordPath, WriteLabelWraps(recorded));
        std::printf("recorded the labels' lines of %zu panel(s) in %s\n", s_labelWraps.size(), recordPath.c_str());
        return;
    }
    ASSERT_TRUE(hasRecord) << "no record " << recordPath
                           << " (PD_SCREENSHOT_RECORD=1 writes it); the run's lines are in "
                           << (folder / "label_wraps.txt").string();
    const std::string place = " (" + s_run.locale + ", options " + s_run.options + ")";
    for (const std::string& difference : CompareLabelWraps(recorded, s_labelWraps, place, s_run.only.empty()))
        ADD_FAILURE() << difference << "\n(the run's lines are in " << (folder / "label_wraps.txt").string() << ")";
}

// Each secondary dialog opened through its button as a user opens it, pictured, checked and
// cancelled with its own Cancel button.
void SettingsDialogAsAUserSeesIt::EverySecondaryDialogOpensOnTheScreen()
{
    const auto started = Clock_t::now();
    for (const SecondaryDialog& secondary : sc_secondaryDialogs) {
        if (!Wanted(secondary.name))
            continue;
        SCOPED_TRACE(secondary.name);
        OpenAndCancel(secondary);
        ASSERT_TRUE(s_session->IsRunning()) << "settings_ui has ended";
    }
    std::printf("the secondary dialogs took %.1f s\n", std::chrono::duration<double>(Clock_t::now() - started).count());
}

// The locale decides the unit: the image position page shows its shift distances in it, and every
// length unit text the run met names it (a text that named another unit is a fault of its page).
void SettingsDialogAsAUserSeesIt::TheUnitTextsAreTheLocales()
{
    if (!Wanted("ShiftingPanel")) {
        std::printf("the run leaves out ShiftingPanel: no unit texts to check\n");
        return;
    }
    PdWindowReport report;
    ASSERT_TRUE(Take(report, false));
    const PdReportedRow* row = report.Row("ShiftingPanel");
    ASSERT_NE(row, nullptr);
    std::vector<PdDialogFault> strip;
    std::string problem;
    const bool opened = OpenPanel(*row, report, strip, problem);
    Judge(PlaceOf("ShiftingPanel", "-"), strip);
    ASSERT_TRUE(opened) << problem;
    for (const char* name : {"SHIFTING_LBL_HORIZONTALSHIFTUNIT", "SHIFTING_LBL_VERTICALSHIFTUNIT",
                             "SHIFTING_LBL_HORIZONTALSHIFTBACKUNIT", "SHIFTING_LBL_VERTICALSHIFTBACKUNIT"}) {
        const PdReportedWindow* unit = report.Find(name, report.CurrentPanel());
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_EQ(unit->label.rfind(s_run.unit + " [", 0), 0u) << name << " shows \"" << unit->label << "\"";
    }
    std::string texts;
    for (const std::string& text : s_unitTexts)
        texts += "\n  " + text;
    std::printf("the unit texts of the run:%s\n", texts.c_str());
}

// On every page that scrolls, the wheel turned over a choice, a combo box, a spin control and a
// slider (each kind the page has) scrolls the page and changes no value: the working record and the
// installed options stay as they were, byte for byte.
void SettingsDialogAsAUserSeesIt::TheWheelOverTheControlsOfEveryScrollingPageChangesNoValue()
{
    PdWindowReport report;
    ASSERT_TRUE(Take(report, false));
    const std::vector<PdReportedRow> rows = report.rows;
    std::string record = s_session->Record();
    ASSERT_FALSE(record.empty()) << "the runner wrote no record";
    std::set<std::string> kinds;
    int pages = 0;
    for (const PdReportedRow& row : rows) {
        if (!Wanted(row.className) || !row.shown)
            continue;
        std::vector<PdDialogFault> strip;
        std::string problem;
        const bool opened = OpenPanel(row, report, strip, problem);
        Judge(PlaceOf(row.className, opened ? PageOf(report) : "-"), strip);
        if (!opened) {
            ADD_FAILURE() << row.className << ": " << problem;
            continue;
        }
        // The panel's own pages, and the panel area around them.
        std::vector<std::pair<std::string, std::size_t>> notebookPages = {{"", 0}};
        for (const PdReportedWindow* window : report.Subtree(*report.CurrentPanel()))
            for (std::size_t page = 0; page < window->tabs.size(); ++page)
                if (static_cast<int>(page) != window->value)
                    notebookPages.emplace_back(window->name, page);
        for (const auto& [notebook, page] : notebookPages) {
            if (!notebook.empty() && !ShowPage(notebook, page, report, problem)) {
                ADD_FAILURE() << row.className << ": " << problem;
                continue;
            }
            Steady(report);
            // The panel's own scrolling pages, and the panel area around the panel when it scrolls.
            std::vector<std::string> scrolling;
            const auto scrolls = [](const PdReportedWindow& window) {
                return window.scrolled && window.scrollsVertically && window.virtualHeight > window.client.h &&
                       PdIsLayoutName(window.name);
            };
            for (const PdReportedWindow* around = report.Parent(*report.CurrentPanel()); around != nullptr;
                 around = report.Parent(*around))
                if (scrolls(*around))
                    scrolling.push_back(around->name);
            for (const PdReportedWindow* window : report.Subtree(*report.CurrentPanel()))
                if (scrolls(*window))
                    scrolling.push_back(window->name);
            for (const std::string& name : scrolling) {
                ++pages;
                if (!TurnTheWheelOverEachKind(name, report, kinds, record, problem))
                    ADD_FAILURE() << row.className << " " << PageOf(report) << ": " << problem;
            }
        }
    }
    std::string turned;
    for (const std::string& kind : kinds)
        turned += " " + kind;
    std::printf("the wheel went over the controls of %d scrolling page(s):%s\n", pages, turned.c_str());
}

// The device page: the user's choice of a 2/4-hole punch kit beside a 2/3-hole folder makes the
// rules turn the folder to 2/4 (the dialog keeps the queue's units for the runs after this one's
// end, which start afresh). The folder's constraint mark shows; the pointer resting on it
// brings up the tooltip that says, in the run's language, that it was changed, what and why; the
// mark and the folder's choice carry the same words for the keyboard and assistive technologies.
void SettingsDialogAsAUserSeesIt::AUnitTheRulesChangedSaysWhyUnderThePointer()
{
    if (!Wanted("OptionsPanel")) {
        std::printf("the run leaves out OptionsPanel: no rule mark to check\n");
        return;
    }
    PdWindowReport report;
    ASSERT_TRUE(Take(report, false));
    const PdReportedRow* row = report.Row("OptionsPanel");
    ASSERT_NE(row, nullptr);
    std::vector<PdDialogFault> strip;
    std::string problem;
    const bool opened = OpenPanel(*row, report, strip, problem);
    Judge(PlaceOf("OptionsPanel", "-"), strip);
    ASSERT_TRUE(opened) << problem;
    if (PageOf(report) != "OPTIONS_PNL_DEVICE")
        ASSERT_TRUE(ShowPage("OPTIONS_NTB_OPTIONS", 0, report, problem)) << problem;
    // The stapler the punch kit sits in, a kit of the folder's hole type beside a 2/3-hole folder,
    // then the user's kit of the other type; each chosen whatever the queue had before.
    for (const auto& [choice, item] :
         {std::pair<const char*, const char*>{"OPTIONS_CH_STAPLER", "L10N_OPT_STAPLER_ZV_207"},
          {"OPTIONS_CH_PUNCHUNIT", "L10N_OPT_PUNCHUNIT_ZV_221_23"},
          {"OPTIONS_CH_MULTIFOLDER", "L10N_OPT_MULTIFOLDER_ZV_205_23"},
          {"OPTIONS_CH_PUNCHUNIT", "L10N_OPT_PUNCHUNIT_ZV_221_24"}}) {
        const std::string text = RunText(item, s_run.textColumn);
        ASSERT_FALSE(text.empty()) << item;
        ASSERT_TRUE(ScrollIntoView(choice, report)) << choice << " does not come into view";
        ASSERT_TRUE(Choose(choice, text, report, problem)) << problem;
    }
    const std::string folder = RunText("L10N_OPT_MULTIFOLDER_ZV_205_24", s_run.textColumn);
    const PdReportedWindow* folderChoice = report.Find("OPTIONS_CH_MULTIFOLDER", report.CurrentPanel());
    ASSERT_NE(folderChoice, nullptr);
    ASSERT_TRUE(folderChoice->value >= 0 && static_cast<std::size_t>(folderChoice->value) < folderChoice->items.size());
    const PdReportedWindow* kitChoice = report.Find("OPTIONS_CH_PUNCHUNIT", report.CurrentPanel());
    ASSERT_NE(kitChoice, nullptr);
    EXPECT_EQ(folderChoice->items[static_cast<std::size_t>(folderChoice->value)], folder)
        << "the rule stays; the kit shows item " << kitChoice->value << " of " << kitChoice->items.size();

    ASSERT_TRUE(ScrollIntoView("OPTIONS_CH_MULTIFOLDER", report));
    const PdReportedWindow* mark = report.Find("OPTIONS_CH_MULTIFOLDER_ICON", report.CurrentPanel());
    ASSERT_NE(mark, nullptr) << "the folder shows no constraint mark";
    const std::string words = mark->explanation;
    const std::string sentence = RunText("L10N_LBL_CONSTRAINTINFOFORFEATURE", s_run.textColumn);
    EXPECT_EQ(words.rfind(sentence, 0), 0u) << words;
    EXPECT_NE(words.find(RunText("L10N_LBL_PUNCHUNIT", s_run.textColumn)), std::string::npos) << words;
    EXPECT_EQ(report.Find("OPTIONS_CH_MULTIFOLDER", report.CurrentPanel())->explanation.find(words) !=
                  std::string::npos,
              true);
    Picture("OptionsPanel OPTIONS_PNL_DEVICE, a unit the rules changed", "options-device-rule-mark",
            report.MainDialog()->rect);

    // Kept: the reports taken from here on replace the windows `mark` points into.
    const PdReportRect markRect = mark->rect;
    const PdReportRect over = Centre(markRect);
    s_input->Move(over.x, over.y);
    // GTK shows a tooltip once the pointer has rested a moment; the wait counts from the move.
    const auto deadline = Clock_t::now() + sc_stepDeadline;
    while (Take(report) && report.toolTip.empty() && Clock_t::now() < deadline)
        std::this_thread::sleep_for(sc_pollPause);
    EXPECT_FALSE(report.toolTip.empty()) << "no tooltip came on the mark at " << markRect.Text();
    // The mark's own words, or the choice's tooltip with them (where GTK finds the choice under it).
    EXPECT_NE(report.toolTip.find(words), std::string::npos) << report.toolTip;
    if (const PdReportedWindow* main = report.MainDialog())
        Picture("OptionsPanel OPTIONS_PNL_DEVICE, the mark's tooltip", "options-device-rule-mark-tooltip",
                PdReportRect{main->rect.x, main->rect.y, main->rect.w, main->rect.h + 120}.Intersection(
                    PdReportRect{0, 0, report.screenWidth, report.screenHeight}));
    s_input->ParkPointer();
}

// The dialog speaks the run's language: the title a title bar and a task switcher show (the X
// server's _NET_WM_NAME) names the driver and the helper's queue, or the driver alone when started
// alone; every toolbar button and OK and Cancel read their texts of the run's column.
void SettingsDialogAsAUserSeesIt::TheDialogSpeaksTheLanguageOfTheLocaleAndItsTitleNamesTheDriverAndTheQueue()
{
    PdWindowReport report;
    ASSERT_TRUE(Take(report, false));
    const PdReportedWindow* main = report.MainDialog();
    ASSERT_NE(main, nullptr);
    const std::string expected = ExpectedTitle(s_run);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(main->title, expected);
    const PdReportRect centre = Centre(main->rect);
    const unsigned long window = s_input->TopLevelAt(centre.x, centre.y);
    ASSERT_NE(window, 0ul) << "no window at " << centre.Text();
    std::string problem;
    EXPECT_EQ(WindowManagerName(window, problem), expected) << problem;

    ASSERT_TRUE(Take(report));
    main = report.MainDialog();
    ASSERT_NE(main, nullptr);
    const PdReportedWindow* strip = report.Find("MAIN_PNL_TOOLSSCROLLER", main);
    ASSERT_NE(strip, nullptr);
    int buttons = 0;
    for (const MainDialogPanelData& row : arrPanels) {
        const PdReportedWindow* button = report.Find(wxString(row.buttonName).utf8_string(), strip);
        if (button == nullptr)
            continue;  // hidden without the units its panel needs
        ++buttons;
        EXPECT_EQ(Letters(button->label), Letters(RunText(static_cast<unsigned long>(row.titleId), s_run.textColumn)))
            << button->name;
    }
    EXPECT_GT(buttons, 0);
    const std::pair<int, const char*> bottomRow[] = {{sc_okId, "L10N_MAIN_BTN_OK"}, {sc_cancelId, "L10N_MAIN_BTN_CANCEL"}};
    for (const auto& [id, key] : bottomRow) {
        const PdReportedWindow* button = report.FindById(id, main);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_EQ(Letters(button->label), Letters(RunText(key, s_run.textColumn))) << key;
    }
}

// Cancel, clicked, ends the program cleanly, and the toolkit has complained of none of its windows;
// the faults the list knows for what the run showed are all still there.
void SettingsDialogAsAUserSeesIt::CancelEndsTheProgramAndTheKnownFaultsAreStillThere()
{
    PdWindowReport report;
    ASSERT_TRUE(Take(report));
    const PdReportedWindow* main = report.MainDialog();
    ASSERT_NE(main, nullptr);
    const PdReportedWindow* cancel = report.FindById(sc_cancelId, main);
    if (cancel != nullptr && main->client.Contains(cancel->rect)) {
        Click(cancel->rect);
    } else {
        // Reported with the panel that hides it; the program still has to end.
        EXPECT_EQ(s_session->Step("cancel"), "done");
    }
    const ProgramRun end = s_session->End();
    EXPECT_FALSE(s_session->TimedOut()) << "settings_ui did not end within " << sc_endDeadline.count() << " s";
    EXPECT_EQ(end.exitCode, 0) << end.errors;
    for (const char* sanitizer : {"runtime error:", "Sanitizer"})
        EXPECT_EQ(end.errors.find(sanitizer), std::string::npos) << end.errors;
    // What the toolkit said of the windows: an allocation or a size it could not take.
    for (const char* complaint : {"Gtk-CRITICAL", "Gtk-WARNING", "Gdk-CRITICAL", "Gdk-WARNING"})
        EXPECT_EQ(end.errors.find(complaint), std::string::npos) << end.errors;
    if (!s_run.alone)
        EXPECT_TRUE(s_session->HelperWasToldTheDialogClosed());

    for (std::size_t i = 0; i < s_known.size(); ++i) {
        const PdKnownFault& entry = s_known[i];
        const bool shown = std::any_of(s_shown.begin(), s_shown.end(), [&](const std::string& name) {
            return PdKnownFaultApplies(entry, name, s_run.locale, s_run.options);
        });
        EXPECT_TRUE(!shown || s_knownSeen[i])
            << "list line " << entry.line << " (" << entry.panel << " " << entry.page << " " << entry.kind << " "
            << entry.control << ": " << entry.what << ") no longer breaks in this run: take it off the list";
    }
}

// The run as a user takes it, from the dialog's start to its Cancel: the steps above one after the
// other, in one process with one dialog, whatever splits the program's tests into processes. A step
// that fails fatally ends itself, and the next goes on with the dialog as it is; once the program
// has ended, the steps left cannot run.
TEST_F(SettingsDialogAsAUserSeesIt, FromItsStartToItsCancel)
{
    const struct {
        const char* name;
        void (*take)();
    } steps[] = {
        {"EveryPanelAndEveryNotebookPageShowsWhole", EveryPanelAndEveryNotebookPageShowsWhole},
        {"EveryPanelsLabelsWrapAsRecorded", EveryPanelsLabelsWrapAsRecorded},
        {"EverySecondaryDialogOpensOnTheScreen", EverySecondaryDialogOpensOnTheScreen},
        {"TheUnitTextsAreTheLocales", TheUnitTextsAreTheLocales},
        {"TheWheelOverTheControlsOfEveryScrollingPageChangesNoValue",
         TheWheelOverTheControlsOfEveryScrollingPageChangesNoValue},
        {"AUnitTheRulesChangedSaysWhyUnderThePointer", AUnitTheRulesChangedSaysWhyUnderThePointer},
        {"TheDialogSpeaksTheLanguageOfTheLocaleAndItsTitleNamesTheDriverAndTheQueue",
         TheDialogSpeaksTheLanguageOfTheLocaleAndItsTitleNamesTheDriverAndTheQueue},
        {"CancelEndsTheProgramAndTheKnownFaultsAreStillThere", CancelEndsTheProgramAndTheKnownFaultsAreStillThere},
    };
    for (const auto& step : steps) {
        if (!s_session->IsRunning()) {
            ADD_FAILURE() << "settings_ui ended before the step " << step.name;
            break;
        }
        std::printf("step %s\n", step.name);
        SCOPED_TRACE(step.name);
        step.take();
    }
}

// The record and its comparison, on a record read back from its own form with one difference of
// each kind planted: each is found, named by its control, with both texts where it wrapped.
TEST(LabelWrapRecord, FindsEveryKindOfDifference)
{
    const LabelWraps_t drawn = {
        {"LayoutPanel", {{"LAYOUT_LBL_ZOOM", OneLine("Zoom")}, {"LAYOUT_CHK_DUPLEX", OneLine("2-Sided\nprinting")}}},
        {"FinishingPanel", {{"FINISHING_LBL_COLLATE", OneLine("Sort/\nGroup")}}},
    };
    LabelWraps_t read;
    std::string problem;
    ASSERT_TRUE(ReadLabelWraps(WriteLabelWraps(drawn), read, problem)) << problem;
    EXPECT_EQ(read, drawn);
    EXPECT_TRUE(CompareLabelWraps(read, drawn, "", true).empty());
    EXPECT_FALSE(ReadLabelWraps("LayoutPanel\tLAYOUT_LBL_ZOOM\n", read, problem));
    EXPECT_EQ(problem, "line 1 has not three columns");

    LabelWraps_t recorded = drawn;
    recorded["LayoutPanel"]["LAYOUT_CHK_DUPLEX"] = OneLine("2-Sided printing");  // wrapped since
    recorded["LayoutPanel"].erase("LAYOUT_LBL_ZOOM");                            // new since
    recorded["LayoutPanel"]["LAYOUT_LBL_GONE"] = "Gone";                         // gone since
    recorded["ColorPanel"]["COLOR_LBL_MODE"] = "Mode";                           // a panel not shown
    const std::vector<std::string> found = CompareLabelWraps(recorded, drawn, " (en_GB, options all)", true);
    const std::vector<std::string> expected = {
        "LayoutPanel LAYOUT_CHK_DUPLEX (en_GB, options all) wraps differently:\n"
        "  recorded \"2-Sided printing\"\n  drawn    \"2-Sided\\nprinting\"",
        "LayoutPanel LAYOUT_LBL_ZOOM (en_GB, options all) draws \"Zoom\", which the record lacks",
        "LayoutPanel LAYOUT_LBL_GONE (en_GB, options all) recorded as \"Gone\" was not shown with a label",
        "ColorPanel (en_GB, options all) is in the record, but the run showed none of its labels",
    };
    EXPECT_EQ(found, expected);
    // A run limited to some panels owes nothing for the others.
    EXPECT_EQ(CompareLabelWraps(recorded, drawn, " (en_GB, options all)", false).size(), 3u);
}

}  // namespace
