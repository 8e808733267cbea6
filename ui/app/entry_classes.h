#pragma once
// How settings_ui is entered: the launcher, for a program that hosts it in a process of its own,
// and the UI object, through which the print-dialog panel runs it in process (the panel being the
// server the bridge talks to) and a plug-in host calls the PLIX functions. Both are plain C
// functions with the class-runtime prefix, exported for the loader, which first compares the
// interface version. All of it runs on the main thread.

#include "platform/peer_server.h"
#include "platform/plix_values.h"

#include <cstdint>
#include <cstdio>

class wxCmdLineParser;

#define PD_SETTINGS_UI_EXPORT extern "C" __attribute__((visibility("default")))

constexpr unsigned int sc_settingsUiInterfaceVersion = 1;

struct com_talmo_ovrx_qav770_129_ui_launcher;
struct com_talmo_ovrx_qav770_129_ui;

PD_SETTINGS_UI_EXPORT unsigned int com_talmo_ovrx_qav770_129_ui_interfaceVersion();

// The launcher: the first one while it lives (a second call returns it); the host releases it.
PD_SETTINGS_UI_EXPORT com_talmo_ovrx_qav770_129_ui_launcher* com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle(
    const char* bundlePath);
PD_SETTINGS_UI_EXPORT const char* com_talmo_ovrx_qav770_129_ui_launcher_bundle(
    const com_talmo_ovrx_qav770_129_ui_launcher* launcher);
// Runs the whole application in the calling thread, its start mode from the environment, and
// answers whether the run ended well (its result 0). False at once while an application object
// exists, and false for a start that failed (bad arguments, a peer that cannot be reached or gives
// no usable record) or a run an exception ended, which is also reported on standard error.
PD_SETTINGS_UI_EXPORT bool com_talmo_ovrx_qav770_129_ui_launcher_runUi(com_talmo_ovrx_qav770_129_ui_launcher* launcher,
                                                                       int argc, char** argv);
PD_SETTINGS_UI_EXPORT void com_talmo_ovrx_qav770_129_ui_launcher_release(com_talmo_ovrx_qav770_129_ui_launcher* launcher);

// The UI object of a plug-in start; null while one exists.
PD_SETTINGS_UI_EXPORT com_talmo_ovrx_qav770_129_ui* com_talmo_ovrx_qav770_129_ui_init();
// Runs the main dialog in plug-in mode with `server` as the peer and returns when it has closed:
// true when the run ended well. False at once while an application object exists.
PD_SETTINGS_UI_EXPORT bool com_talmo_ovrx_qav770_129_ui_runUI(com_talmo_ovrx_qav770_129_ui* ui, PdPeerServer* server);
PD_SETTINGS_UI_EXPORT void com_talmo_ovrx_qav770_129_ui_raiseUI(com_talmo_ovrx_qav770_129_ui* ui, std::int64_t level);
// A PLIX call made directly in process (see PdPlixCallFunction).
PD_SETTINGS_UI_EXPORT bool com_talmo_ovrx_qav770_129_ui_PlixCallFunctionEx(com_talmo_ovrx_qav770_129_ui* ui,
                                                                           const char* name,
                                                                           const PlixDictionary* paramsIn,
                                                                           PlixDictionary* paramsOut,
                                                                           const PlixArray* callerArray);
PD_SETTINGS_UI_EXPORT void com_talmo_ovrx_qav770_129_ui_release(com_talmo_ovrx_qav770_129_ui* ui);

// Makes the dialog's side of the peer link answer raiseUI and PLIX calls and end the application
// when the link dies; the application calls it before it connects.
void PdInstallSettingsUiPeerHooks();

// The settings program's command line takes nothing but -h or --help: its own parser and the
// application's share the description and the usage text.
void PdDescribeSettingsUiCommandLine(wxCmdLineParser& parser);
// Reads the program's arguments before wxWidgets starts, so that it needs no display: the exit code
// of a run that ends here, -1 when the program goes on. No arguments go on; -h or --help prints the
// usage on `out` (0); anything else prints what is wrong and the usage on `errors` (1).
int PdCheckSettingsUiArguments(int argc, char** argv, std::FILE* out, std::FILE* errors);
