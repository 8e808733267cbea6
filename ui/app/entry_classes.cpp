/*
 * Runs the driver's wxWidgets application for two kinds of host. The launcher leaves the whole run
 * to wxEntry, while the UI object's runUI takes the start, initialisation, loop and cleanup one by
 * one, so that it can mark the application as a plug-in in between. Both refuse to run beside an
 * existing application object, and both set the application factory beforehand and clear it
 * afterwards. Requests from the peer come in through hooks that name a client object: the static
 * one for a connected start, the host's own for a plug-in run.
 */
#include "ui/app/entry_classes.h"

#include "app_model/peer_bridge.h"
#include "app_model/plix/plix_call.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/app/plix_start.h"
#include "ui/app/printer_driver_app.h"
#include "ui/app/window_levels.h"

#include <wx/cmdline.h>
#include <wx/init.h>
#include <wx/msgout.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

struct com_talmo_ovrx_qav770_129_ui_launcher {
    std::string bundle;  // the host's, only reported back
};

// The dialog's side of the peer: raiseUI and the PLIX method.
struct com_talmo_ovrx_qav770_129_ui : PdPeerClient {
    void RaiseUi(std::int64_t level) override
    {
        SetLevelAndMakeKeyWindow(level, false);
        // A raise may come before there is an application or a top window; then only the level is
        // set.
        if (wxWindow* const top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr) {
            top->Raise();
            top->SetFocus();
        }
    }
    bool PlixCallFunctionEx(const char* name, const PlixDictionary* paramsIn, PlixDictionary* paramsOut,
                            const PlixArray* callerArray) override
    {
        // The functions behind the dispatcher show the dialog and start headless through this
        // application.
        PdInstallPlixApplication();
        return PdPlixCallFunction(name, paramsIn, paramsOut, callerArray);
    }
};

namespace {

// Main thread only.
com_talmo_ovrx_qav770_129_ui_launcher* s_launcher = nullptr;
com_talmo_ovrx_qav770_129_ui* s_agent = nullptr;
// The connected start's UI object; it lives as long as the process.
com_talmo_ovrx_qav770_129_ui s_connectedUi;

wxAppConsole* CreatePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>().release();  // wxWidgets owns the application
}

void OnConnectionDied()
{
    if (wxTheApp != nullptr)
        wxTheApp->Exit();
}

void ActivateMainDialog()
{
    // The cast gives null both without an application and with one of another class, so the
    // request then does nothing.
    auto* const app = dynamic_cast<PrinterDriverApp*>(wxTheApp);
    if (app != nullptr)
        ActivateUi(app->GetMainDialog());
}

// The hooks keep a bare pointer to the client, so it must outlive them: the static object does,
// and runUI takes its hooks out before it returns.
void InstallHooks(PdPeerClient* client)
{
    PdPeerUiHooks hooks;
    hooks.client = client;
    hooks.connectionDied = &OnConnectionDied;
    hooks.activateUi = &ActivateMainDialog;
    PdInstallPeerUiHooks(hooks);
}

}  // namespace

void PdInstallSettingsUiPeerHooks()
{
    InstallHooks(&s_connectedUi);
}

void PdDescribeSettingsUiCommandLine(wxCmdLineParser& parser)
{
    // Neither options nor parameters but the help, and none of wxWidgets' own.
    static const wxCmdLineEntryDesc sc_help[] = {
        {wxCMD_LINE_SWITCH, "h", "help", "show this help and end", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
        wxCMD_LINE_DESC_END,
    };
    parser.SetDesc(sc_help);
    parser.AddUsageText(
        "The settings dialog of the ORVANTI Dravopress X7700/X7500. It takes no arguments: the print\n"
        "dialog's settings helper starts it with the name of its connection in TALMOPDECONNECTION, a\n"
        "PLIX host in TALMOPLIXCONNECTION; without either it shows the dialog on its own.");
}

int PdCheckSettingsUiArguments(int argc, char** argv, std::FILE* out, std::FILE* errors)
{
    if (argc <= 1)
        return -1;
    wxCmdLineParser parser(argc, argv);
    PdDescribeSettingsUiCommandLine(parser);
    // wxWidgets is not started yet: the parser's messages go straight to the stream.
    wxMessageOutputStderr errorOutput(errors);
    // The output is a local object, so the previous one must be back in place before this function
    // returns.
    wxMessageOutput* const previous = wxMessageOutput::Set(&errorOutput);
    // Parse gives -1 for the help switch, 0 for a clean line and a positive number for an error.
    // With false it leaves the usage text out of its own message, so that the text appears once,
    // below.
    const int parsed = parser.Parse(false);
    const wxString usage = parser.GetUsageString();
    wxMessageOutput::Set(previous);
    if (parsed == 0)
        return -1;
    std::fputs(usage.utf8_str(), parsed < 0 ? out : errors);
    std::fflush(parsed < 0 ? out : errors);
    return parsed < 0 ? 0 : 1;
}

unsigned int com_talmo_ovrx_qav770_129_ui_interfaceVersion()
{
    return sc_settingsUiInterfaceVersion;
}

com_talmo_ovrx_qav770_129_ui_launcher* com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle(const char* bundlePath)
{
    // A second call gets the same object and its path is ignored: after "/a", a call with "/b"
    // still reports "/a". The shared object must be released once, not once per call.
    if (s_launcher != nullptr)
        return s_launcher;
    s_launcher = std::make_unique<com_talmo_ovrx_qav770_129_ui_launcher>().release();  // the host releases it
    s_launcher->bundle = bundlePath != nullptr ? bundlePath : "";
    return s_launcher;
}

const char* com_talmo_ovrx_qav770_129_ui_launcher_bundle(const com_talmo_ovrx_qav770_129_ui_launcher* launcher)
{
    // The text belongs to the launcher and is gone once that is released.
    return launcher != nullptr ? launcher->bundle.c_str() : nullptr;
}

bool com_talmo_ovrx_qav770_129_ui_launcher_runUi(com_talmo_ovrx_qav770_129_ui_launcher* /*launcher*/, int argc,
                                                 char** argv)
{
    if (wxApp::GetInstance() != nullptr)
        return false;
    // wxEntry creates the application through this function, so it has to be set first.
    wxApp::SetInitializerFunction(&CreatePrinterDriverApp);
    // The command line is wxWidgets' to read; the mode comes from the environment. The answer is
    // what the application's run gave: a start that failed (bad arguments, no peer, no record) and an
    // exception that ended the run are failures.
    int count = argc;
    bool ran = false;
    try {
        // wxEntry gives a nonzero result when the start or the initialisation fails, and otherwise
        // what OnRun returned.
        ran = wxEntry(count, argv) == 0;
    } catch (...) {
        std::fputs("wxWidgets failed to run!\n", stderr);
    }
    wxApp::SetInitializerFunction(nullptr);
    // Forgotten but not freed: the host still has to release it, while the next initWithBundle
    // already makes a new one.
    s_launcher = nullptr;
    return ran;
}

void com_talmo_ovrx_qav770_129_ui_launcher_release(com_talmo_ovrx_qav770_129_ui_launcher* launcher)
{
    // After a run the static is null or names a newer launcher, which releasing the old one must
    // not clear.
    if (launcher == s_launcher)
        s_launcher = nullptr;
    std::unique_ptr<com_talmo_ovrx_qav770_129_ui_launcher> owned(launcher);
}

com_talmo_ovrx_qav770_129_ui* com_talmo_ovrx_qav770_129_ui_init()
{
    // Unlike the launcher, a living object is not handed out again, so each pointer returned has
    // one owner.
    if (s_agent != nullptr)
        return nullptr;
    s_agent = std::make_unique<com_talmo_ovrx_qav770_129_ui>().release();  // released by the host
    return s_agent;
}

bool com_talmo_ovrx_qav770_129_ui_runUI(com_talmo_ovrx_qav770_129_ui* ui, PdPeerServer* server)
{
    // The peer is begun last, so that a refused run leaves nothing to end; from here on every path
    // must reach PdEndPlugInPeer.
    if (ui == nullptr || wxApp::GetInstance() != nullptr || !PdBeginPlugInPeer(server))
        return false;
    InstallHooks(ui);
    wxApp::SetInitializerFunction(&CreatePrinterDriverApp);
    bool ran = false;
    int argc = 0;
    static char* s_noArguments[] = {nullptr};
    if (wxEntryStart(argc, s_noArguments)) {
        try {
            auto* const app = dynamic_cast<PrinterDriverApp*>(wxTheApp);
            // The application exists since wxEntryStart but is not initialised yet, so CallOnInit
            // can already see the mode.
            if (app != nullptr)
                app->SetRunningAsPlugIn(true);
            // OnExit belongs to a successful CallOnInit alone; a failed one leaves `ran` false and
            // goes straight to the cleanup.
            if (wxTheApp != nullptr && wxTheApp->CallOnInit()) {
                ran = wxTheApp->OnRun() == 0;
                wxTheApp->OnExit();
            }
        } catch (...) {
            ran = false;
        }
        // Deletes the application object, without which the next run would be refused.
        wxEntryCleanup();
    }
    wxApp::SetInitializerFunction(nullptr);
    // Empty hooks replace those that point to the host's object, which the host may release as
    // soon as this returns.
    PdInstallPeerUiHooks(PdPeerUiHooks());
    PdEndPlugInPeer();
    return ran;
}

void com_talmo_ovrx_qav770_129_ui_raiseUI(com_talmo_ovrx_qav770_129_ui* ui, std::int64_t level)
{
    if (ui != nullptr)
        ui->RaiseUi(level);
}

bool com_talmo_ovrx_qav770_129_ui_PlixCallFunctionEx(com_talmo_ovrx_qav770_129_ui* ui, const char* name,
                                                     const PlixDictionary* paramsIn, PlixDictionary* paramsOut,
                                                     const PlixArray* callerArray)
{
    return ui != nullptr && ui->PlixCallFunctionEx(name, paramsIn, paramsOut, callerArray);
}

void com_talmo_ovrx_qav770_129_ui_release(com_talmo_ovrx_qav770_129_ui* ui)
{
    if (ui == s_agent)
        s_agent = nullptr;
    std::unique_ptr<com_talmo_ovrx_qav770_129_ui> owned(ui);
}
