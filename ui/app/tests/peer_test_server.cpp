// A stand-in for the programs that start settings_ui, for the entry tests: it serves the dialog
// over the peer link as the print dialog's helper or a PLIX host would, is a foreign server, or
// runs the dialog in its own process through the entry functions. It reports what it saw on
// standard output, one "key=value" line each.
#include "app_model/plix/plix_call.h"
#include "core/defaults/core_defaults.h"
#include "core/paper/platform_data.h"
#include "core/settings_text/settings_text_writer.h"
#include "core/verification/record_verification.h"
#include "platform/peer_link.h"
#include "platform/peer_protocol.h"
#include "print_panel/settings_panel.h"
#include "ui/app/entry_classes.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/app/printer_driver_app.h"

#include <cups/ppd.h>
#include <glib.h>
#include <wx/app.h>
#include <wx/dialog.h>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

void Report(const std::string& key, const std::string& value)
{
    std::printf("%s=%s\n", key.c_str(), value.c_str());
    std::fflush(stdout);
}

// The record and page setup the server hands out: recognisable values.
PdCoreData ServedRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(0);  // not the default
    return record;
}

std::string Image(const void* data, std::size_t size)
{
    return std::string(static_cast<const char*>(data), size);
}

// Bytes that look like a record of this build: the version word, then random bytes.
std::string RandomRecordImage()
{
    const PdCoreData defaults = PdGetCoreDefaults();
    std::string image = Image(defaults.GetImage(), 4);
    unsigned int state = 20261218;
    while (image.size() < sizeof(PdCoreData)) {
        state = state * 1103515245u + 12345u;
        image.push_back(static_cast<char>(state >> 16));
    }
    return image;
}

// The record image a server hands out for "whole", "cut" (one byte short) or "random".
std::string RecordImageOfKind(const std::string& kind)
{
    const PdCoreData served = ServedRecord();
    const std::string whole = Image(served.GetImage(), sizeof(PdCoreData));
    if (kind == "cut")
        return whole.substr(0, whole.size() - 1);
    if (kind == "random")
        return RandomRecordImage();
    return whole;
}

// "yes" when the record verifies unchanged: every value within its bounds.
std::string Verified(const PdCoreData& record)
{
    PdCoreData copy = record;
    return PdVerifyCoreData(copy) ? "yes" : "no";
}

// The server protocol as the helper answers it; counts what it is asked.
class TestServer : public PdPeerServer {
public:
    int delegates = 0;
    int coreDataRequests = 0;
    int recordsReceived = 0;
    int closed = 0;
    std::string lastRecordDuplex;
    std::string lastRecordVerified;
    std::string recordImage = RecordImageOfKind("whole");

    bool SetDelegate() override
    {
        ++delegates;
        return true;
    }
    bool GetPrinterId(std::optional<std::string>& id) override
    {
        id = std::string("X7700_test");
        return true;
    }
    bool GetUserName(std::optional<std::string>& name) override
    {
        name = std::string("peer.user");
        return true;
    }
    bool GetCoreData(std::optional<std::string>& record) override
    {
        ++coreDataRequests;
        record = recordImage;
        return true;
    }
    bool SetCoreData(const std::string& record) override
    {
        ++recordsReceived;
        if (record.size() == sizeof(PdCoreData)) {
            PdCoreData copy;
            std::memcpy(copy.GetImage(), record.data(), sizeof(PdCoreData));
            lastRecordDuplex = std::to_string(copy.Member<DtDuplex>().Val());
            lastRecordVerified = Verified(copy);
        }
        return true;
    }
    bool GetPlatformData(std::optional<std::string>& data) override
    {
        PdPlatformData platform;
        platform.m_inputSlot.SetVal(12);  // beyond the print system's: repaired by the dialog
        data = Image(platform.GetImage(), sizeof(PdPlatformData));
        return true;
    }
    bool UiClosed() override
    {
        ++closed;
        return true;
    }
    bool GetPdeWindowLevel(std::int64_t& level) override
    {
        level = 3;
        return true;
    }
};

pid_t Spawn(const char* program, const char* variable, const std::string& value)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (variable != nullptr)
            ::setenv(variable, value.c_str(), 1);
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

// "exited <code>", "signal <n>", or "running" when it did not end in time (it is killed then).
std::string WaitFor(pid_t child, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return "running";
        }
        ::usleep(20000);
    }
    if (WIFEXITED(status))
        return "exited " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
}

std::string LinkName()
{
    return "pd-test-" + std::to_string(::getpid());
}

// serve <settings_ui> <variable>: the helper (TALMOPDECONNECTION) or a PLIX host
// (TALMOPLIXCONNECTION).
int Serve(const char* program, const char* variable)
{
    std::string error;
    const std::string name = LinkName();
    auto listener = PdPeerListener::Listen(name, error);
    if (!listener) {
        Report("error", error);
        return 1;
    }
    const pid_t child = Spawn(program, variable, name);
    std::unique_ptr<PdPeerLink> link = listener->Accept(child, 30s, error);
    if (!link) {
        Report("error", error);
        Report("settings_ui", WaitFor(child, 1s));
        return 1;
    }
    TestServer server;
    link->SetRequestHandler([&server](const PdPeerMessage& request) { return PdAnswerServerRequest(server, request); });
    const bool plix = std::strcmp(variable, "TALMOPLIXCONNECTION") == 0;
    // The dialog starts: setDelegate, and in the helper's start the printer, page setup and record.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (link->IsAlive() && std::chrono::steady_clock::now() < deadline &&
           (server.delegates == 0 || (!plix && server.coreDataRequests == 0)))
        link->Serve(50ms);
    Report("delegate", std::to_string(server.delegates));
    Report("coreData", std::to_string(server.coreDataRequests));

    // Each call waits for its answer (what the dialog asks meanwhile is answered), which comes once
    // the dialog serves its link: no wait of its own for the dialog's loop.
    PdPeerClientProxy dialog(*link);
    dialog.RaiseUi(5);
    Report("raise", link->IsAlive() ? "answered" : "dead");
    PlixDictionary out = {{9, PlixMakeString("old")}};
    const unsigned int revision = 1;
    const PlixDictionary in = {{1, PlixMakeData(&revision, sizeof(revision))}};
    const PlixArray caller(11, PlixMakeNumber(48));  // one item short: no caller record
    const bool called = dialog.PlixCallFunctionEx("GetInterfaceRevisionCrc", &in, &out, &caller);
    unsigned int crc = 0;
    if (called && out.count(0) != 0 && out[0] && out[0]->bytes.size() == 4)
        std::memcpy(&crc, out[0]->bytes.data(), 4);
    Report("plix", called && out.count(9) == 0 && crc == PlixCall::GetInterfaceRevisionCrc(1, nullptr) ? "crc" : "wrong");
    PlixDictionary kept = {{9, PlixMakeString("old")}};
    const bool wrongCase = dialog.PlixCallFunctionEx("initialize", &in, &kept, nullptr);
    Report("plixCase", !wrongCase && kept.size() == 1 ? "refused" : "wrong");

    // The helper goes away: the dialog's process ends.
    link.reset();
    Report("settings_ui", WaitFor(child, 20s));
    return 0;
}

// serve-record <settings_ui> <kind>: the helper's start handing out the record image of the kind
// ("whole", "cut"); the dialog's process is served until it ends or has had time to reach its loop,
// then the link goes.
int ServeRecord(const char* program, const std::string& kind)
{
    std::string error;
    const std::string name = LinkName();
    auto listener = PdPeerListener::Listen(name, error);
    if (!listener) {
        Report("error", error);
        return 1;
    }
    const pid_t child = Spawn(program, "TALMOPDECONNECTION", name);
    std::unique_ptr<PdPeerLink> link = listener->Accept(child, 30s, error);
    if (!link) {
        Report("error", error);
        Report("settings_ui", WaitFor(child, 1s));
        return 1;
    }
    TestServer server;
    server.recordImage = RecordImageOfKind(kind);
    link->SetRequestHandler([&server](const PdPeerMessage& request) { return PdAnswerServerRequest(server, request); });
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (link->IsAlive() && std::chrono::steady_clock::now() < deadline && server.coreDataRequests == 0)
        link->Serve(50ms);
    // A dialog that started answers a call once it serves its link; one that did not has ended, and
    // the link with it.
    if (link->IsAlive()) {
        PdPeerClientProxy dialog(*link);
        PlixDictionary out;
        const unsigned int revision = 1;
        const PlixDictionary in = {{1, PlixMakeData(&revision, sizeof(revision))}};
        dialog.PlixCallFunctionEx("GetInterfaceRevisionCrc", &in, &out, nullptr);
    }
    Report("coreData", std::to_string(server.coreDataRequests));
    Report("alive", link->IsAlive() ? "yes" : "no");
    link.reset();
    Report("settings_ui", WaitFor(child, 20s));
    Report("setCoreData", std::to_string(server.recordsReceived));
    return 0;
}

// plixhost <settings_ui>: a PLIX host of our own in a process of its own, calling the plug-in
// functions over the link: the dialog for a host, the summary string and the file types.
int PlixHost(const char* program)
{
    std::string error;
    const std::string name = LinkName();
    auto listener = PdPeerListener::Listen(name, error);
    if (!listener) {
        Report("error", error);
        return 1;
    }
    const pid_t child = Spawn(program, "TALMOPLIXCONNECTION", name);
    std::unique_ptr<PdPeerLink> link = listener->Accept(child, 30s, error);
    if (!link) {
        Report("error", error);
        Report("settings_ui", WaitFor(child, 1s));
        return 1;
    }
    TestServer server;
    link->SetRequestHandler([&server](const PdPeerMessage& request) { return PdAnswerServerRequest(server, request); });
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (link->IsAlive() && std::chrono::steady_clock::now() < deadline && server.delegates == 0)
        link->Serve(50ms);

    PdPeerClientProxy dialog(*link);
    const unsigned char noMac[6] = {};
    // No queue, so that the dialog's process asks no print system.
    const PlixArray caller = {PlixMakeNumber(48),  PlixMakeString("Front office"), PlixMakeString(""),
                              PlixMakeString(""),   PlixMakeString("Job"),          PlixMakeNumber(0x0409),
                              PlixMakeString(""),   PlixMakeString(""),             PlixMakeString(""),
                              PlixMakeNumber(0),    PlixMakeData(noMac, sizeof(noMac)), PlixMakeString("")};
    const PlixArray noCaller(11, PlixMakeNumber(48));
    const auto result = [](const PlixDictionary& out) -> std::string {
        const auto found = out.find(0);
        if (found == out.end() || !found->second || found->second->bytes.size() != 1)
            return "none";
        return found->second->bytes[0] != 0 ? "true" : "false";
    };
    const PlixDictionary show = {{1, PlixMakeData(nullptr, 0, true)}};
    PlixDictionary out;
    Report("showWithoutCaller",
           dialog.PlixCallFunctionEx("ShowPluginAndGetChangedSettings", &show, &out, &noCaller) ? result(out) : "failed");
    out.clear();
    Report("show", dialog.PlixCallFunctionEx("ShowPluginAndGetChangedSettings", &show, &out, &caller) ? result(out)
                                                                                                      : "failed");
    // A second dialog replaces the first; the call still returns at once.
    out.clear();
    Report("showAgain", dialog.PlixCallFunctionEx("ShowPluginAndGetChangedSettings", &show, &out, &caller) ? result(out)
                                                                                                           : "failed");
    const std::string text = PdCoreData2String(PdGetCoreDefaults(), PdSettingsTextForHost);
    const PlixDictionary summaryIn = {{1, PlixMakeData(text.c_str(), text.size() + 1)}, {2, PlixMakeString("", true)}};
    out.clear();
    const bool summarised = dialog.PlixCallFunctionEx("MakeFeatureInfoString", &summaryIn, &out, &caller);
    Report("summary", summarised && out.count(2) != 0 && out[2] ? out[2]->Text().substr(0, 8) : "failed");
    out.clear();
    const bool typed = dialog.PlixCallFunctionEx("GetSupportedFileTypes", nullptr, &out, nullptr);
    Report("fileTypes", typed && out.count(0) != 0 && out[0] && out[0]->bytes == std::vector<unsigned char>{0, 0, 0, 0xFF}
                            ? "00 00 00 FF"
                            : "wrong");

    link.reset();
    Report("settings_ui", WaitFor(child, 20s));
    return 0;
}

// foreign <settings_ui>: the name is served by another process than the one that starts the
// dialog; the dialog must leave before sending anything.
int Foreign(const char* program)
{
    const std::string name = LinkName();
    std::string path;
    std::string error;
    if (!PdPeerSocketPath(name, true, path, error))
        return 1;
    int ready[2];
    int counted[2];
    if (::pipe(ready) != 0 || ::pipe(counted) != 0)
        return 1;
    const pid_t foreign = ::fork();
    if (foreign == 0) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(socket, 1) != 0)
            ::_exit(1);
        ::write(ready[1], "r", 1);
        pollfd entry {socket, POLLIN, 0};
        long received = -1;
        if (::poll(&entry, 1, 20000) == 1) {
            const int client = ::accept(socket, nullptr, nullptr);
            received = 0;
            char buffer[256];
            ssize_t count = 0;
            while ((count = ::recv(client, buffer, sizeof(buffer), 0)) > 0)
                received += count;
        }
        ::unlink(path.c_str());
        const std::string text = std::to_string(received);
        ::write(counted[1], text.data(), text.size());
        ::_exit(0);
    }
    char byte = 0;
    if (::read(ready[0], &byte, 1) != 1)
        return 1;
    const pid_t child = Spawn(program, "TALMOPDECONNECTION", name);
    Report("settings_ui", WaitFor(child, 20s));
    ::close(counted[1]);
    char text[32] = {};
    const ssize_t length = ::read(counted[0], text, sizeof(text) - 1);
    Report("received", length > 0 ? std::string(text, static_cast<std::size_t>(length)) : "none");
    WaitFor(foreign, 5s);
    return 0;
}

// noserver <settings_ui>: a name nobody serves.
int NoServer(const char* program)
{
    const pid_t child = Spawn(program, "TALMOPDECONNECTION", LinkName());
    Report("settings_ui", WaitFor(child, 20s));
    return 0;
}

// ---- In this process, through the entry functions ----

com_talmo_ovrx_qav770_129_ui* g_ui = nullptr;
guint g_watch = 0;  // while the dialog is awaited
com_talmo_ovrx_qav770_129_ui_launcher* g_launcher = nullptr;
TestServer* g_server = nullptr;

// Run from the toolkit's loop while the dialog is up: a second start answers at once, then the
// dialog is confirmed with OK as the user would.
gboolean WhileTheDialogRuns(gpointer)
{
    auto* const app = dynamic_cast<PrinterDriverApp*>(wxTheApp);
    MainDialog* const dialog = app != nullptr ? app->GetMainDialog() : nullptr;
    if (dialog == nullptr || !dialog->IsShown())
        return G_SOURCE_CONTINUE;
    Report("plugIn", app->IsRunningAsPlugIn() ? "yes" : "no");
    Report("dialogDuplex", std::to_string(app->GetCoreData().Member<DtDuplex>().Val()));
    Report("dialogVerified", Verified(app->GetCoreData()));
    Report("secondRunUI", com_talmo_ovrx_qav770_129_ui_runUI(g_ui, g_server) ? "YES" : "NO");
    Report("secondRunUi", com_talmo_ovrx_qav770_129_ui_launcher_runUi(g_launcher, 0, nullptr) ? "YES" : "NO");
    Report("secondInit", com_talmo_ovrx_qav770_129_ui_init() == nullptr ? "nil" : "object");
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog);
    if (dialog->IsModal())
        dialog->GetEventHandler()->ProcessEvent(ok);
    else
        dialog->Close(true);
    g_watch = 0;
    return G_SOURCE_REMOVE;
}

void StopWatch()
{
    if (g_watch != 0)
        g_source_remove(g_watch);
    g_watch = 0;
}

// plugin: the panel's start, twice one after the other.
int PlugIn()
{
    g_launcher = com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("/test/bundle");
    TestServer server;
    g_server = &server;
    for (int run = 1; run <= 2; ++run) {
        g_ui = com_talmo_ovrx_qav770_129_ui_init();
        g_watch = g_timeout_add(50, &WhileTheDialogRuns, nullptr);
        const bool ran = com_talmo_ovrx_qav770_129_ui_runUI(g_ui, &server);
        StopWatch();
        Report("run" + std::to_string(run), ran ? "YES" : "NO");
        com_talmo_ovrx_qav770_129_ui_release(g_ui);
    }
    Report("coreData", std::to_string(server.coreDataRequests));
    Report("setCoreData", std::to_string(server.recordsReceived));
    Report("duplex", server.lastRecordDuplex);
    com_talmo_ovrx_qav770_129_ui_launcher_release(g_launcher);
    return 0;
}

// plugin-record <kind>: the panel's start with the record image of the kind ("whole", "cut",
// "random"); a dialog that starts is confirmed with OK.
int PlugInWithRecord(const std::string& kind)
{
    g_launcher = com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("/test/bundle");
    TestServer server;
    server.recordImage = RecordImageOfKind(kind);
    g_server = &server;
    g_ui = com_talmo_ovrx_qav770_129_ui_init();
    g_watch = g_timeout_add(50, &WhileTheDialogRuns, nullptr);
    Report("run1", com_talmo_ovrx_qav770_129_ui_runUI(g_ui, &server) ? "YES" : "NO");
    StopWatch();
    com_talmo_ovrx_qav770_129_ui_release(g_ui);
    Report("coreData", std::to_string(server.coreDataRequests));
    Report("setCoreData", std::to_string(server.recordsReceived));
    Report("returnedVerified", server.lastRecordVerified);
    com_talmo_ovrx_qav770_129_ui_launcher_release(g_launcher);
    return 0;
}

// The print-dialog panel as the plug-in start's server, answering as the panel does.
class PanelServer : public PdPeerServer {
public:
    explicit PanelServer(com_talmo_ovrx_qav770_129_settings_panel& panel) : m_panel(panel) {}
    int recordsReceived = 0;

    bool SetDelegate() override { return true; }
    bool GetCoreData(std::optional<std::string>& record) override
    {
        record = Image(m_panel.GetCoreData().GetImage(), sizeof(PdCoreData));
        return true;
    }
    bool SetCoreData(const std::string& record) override
    {
        ++recordsReceived;
        m_panel.SetCoreData(reinterpret_cast<const unsigned char*>(record.data()), record.size());
        return true;
    }
    bool GetPlatformData(std::optional<std::string>& data) override
    {
        PdPlatformData platform;
        m_panel.GetPlatformData(platform);
        data = Image(platform.GetImage(), sizeof(PdPlatformData));
        return true;
    }

private:
    com_talmo_ovrx_qav770_129_settings_panel& m_panel;
};

// plugin-panel <ppd>: the panel's start with the panel itself as the server; the panel holds a
// record with duplex off, and what the dialog hands back on OK becomes the panel's.
int PlugInWithPanel(const char* ppdPath)
{
    ppd_file_t* const ppd = ppdOpenFile(ppdPath);
    PmPrintSettings settings;
    PmPageFormat pageFormat;
    pageFormat.paper = {"A4", "A4", 595.0, 842.0};
    PmPrintDialogCallback callback;
    callback.printSettings = &settings;
    callback.pageFormat = &pageFormat;
    callback.ppd = ppd;
    auto panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp");
    if (!panel) {
        Report("error", "no panel");
        return 1;
    }
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtDuplex>().SetVal(0);  // not the default
    panel->SetCoreData(record.GetImage(), sizeof(PdCoreData));
    PanelServer server(*panel);
    TestServer unused;
    g_server = &unused;
    g_ui = com_talmo_ovrx_qav770_129_ui_init();
    g_watch = g_timeout_add(50, &WhileTheDialogRuns, nullptr);
    Report("run1", com_talmo_ovrx_qav770_129_ui_runUI(g_ui, &server) ? "YES" : "NO");
    StopWatch();
    com_talmo_ovrx_qav770_129_ui_release(g_ui);
    Report("setCoreData", std::to_string(server.recordsReceived));
    Report("panelDuplex", std::to_string(panel->GetCoreData().Member<DtDuplex>().Val()));
    panel.reset();
    ppdClose(ppd);
    return 0;
}

// launcher: a process of its own without a peer, started twice one after the other.
int Launcher()
{
    g_launcher = com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("/test/bundle");
    Report("sameLauncher", com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("/other") == g_launcher ? "yes" : "no");
    Report("bundle", com_talmo_ovrx_qav770_129_ui_launcher_bundle(g_launcher));
    TestServer server;
    g_server = &server;
    g_ui = com_talmo_ovrx_qav770_129_ui_init();
    static char s_name[] = "settings_ui";
    static char* s_argv[] = {s_name, nullptr};
    for (int run = 1; run <= 2; ++run) {
        g_watch = g_timeout_add(50, &WhileTheDialogRuns, nullptr);
        Report("run" + std::to_string(run),
               com_talmo_ovrx_qav770_129_ui_launcher_runUi(g_launcher, 1, s_argv) ? "YES" : "NO");
        StopWatch();
        // The run has ended: the next init makes a new launcher.
        com_talmo_ovrx_qav770_129_ui_launcher* const next =
            com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("/next");
        Report("newLauncher", com_talmo_ovrx_qav770_129_ui_launcher_bundle(next));
        if (next != g_launcher)
            com_talmo_ovrx_qav770_129_ui_launcher_release(g_launcher);
        g_launcher = next;
    }
    com_talmo_ovrx_qav770_129_ui_release(g_ui);
    com_talmo_ovrx_qav770_129_ui_launcher_release(g_launcher);
    return 0;
}

// Run from the toolkit's loop while the dialog is up: an event handler of the dialog throws, as a
// fault in any handler would.
gboolean ThrowWhileTheDialogRuns(gpointer)
{
    auto* const app = dynamic_cast<PrinterDriverApp*>(wxTheApp);
    MainDialog* const dialog = app != nullptr ? app->GetMainDialog() : nullptr;
    if (dialog == nullptr || !dialog->IsShown())
        return G_SOURCE_CONTINUE;
    constexpr int sc_faultId = 4242;
    dialog->Bind(wxEVT_MENU, [](wxCommandEvent&) { throw std::runtime_error("a fault in a handler"); }, sc_faultId);
    wxCommandEvent fault(wxEVT_MENU, sc_faultId);
    fault.SetEventObject(dialog);
    dialog->GetEventHandler()->SafelyProcessEvent(fault);
    g_watch = 0;
    return G_SOURCE_REMOVE;
}

// launcher-throws: a process of its own without a peer whose run an exception ends.
int LauncherThrows()
{
    g_launcher = com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("/test/bundle");
    static char s_name[] = "settings_ui";
    static char* s_argv[] = {s_name, nullptr};
    g_watch = g_timeout_add(50, &ThrowWhileTheDialogRuns, nullptr);
    Report("run1", com_talmo_ovrx_qav770_129_ui_launcher_runUi(g_launcher, 1, s_argv) ? "YES" : "NO");
    StopWatch();
    com_talmo_ovrx_qav770_129_ui_launcher_release(g_launcher);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (com_talmo_ovrx_qav770_129_ui_interfaceVersion() != sc_settingsUiInterfaceVersion)
        return 2;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "serve" && argc == 4)
        return Serve(argv[2], argv[3]);
    if (mode == "plixhost" && argc == 3)
        return PlixHost(argv[2]);
    if (mode == "foreign" && argc == 3)
        return Foreign(argv[2]);
    if (mode == "noserver" && argc == 3)
        return NoServer(argv[2]);
    if (mode == "plugin")
        return PlugIn();
    if (mode == "plugin-panel" && argc == 3)
        return PlugInWithPanel(argv[2]);
    if (mode == "launcher")
        return Launcher();
    if (mode == "serve-record" && argc == 4)
        return ServeRecord(argv[2], argv[3]);
    if (mode == "plugin-record" && argc == 3)
        return PlugInWithRecord(argv[2]);
    if (mode == "launcher-throws")
        return LauncherThrows();
    std::fprintf(stderr,
                 "usage: %s serve|foreign|noserver|serve-record <settings_ui> [variable|kind] | plugin | "
                 "plugin-record <kind> | launcher | launcher-throws\n",
                 argv[0]);
    return 2;
}
