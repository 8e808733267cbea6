#pragma once
// Starting the settings dialog from the panel's button: in the print dialog's own process (the
// default) or as our own helper program over the pipe channel, as the installation says in the
// system-wide driver preferences file.

#include "platform/helper_start.h"
#include "print_panel/panel_texts.h"

#include <functional>
#include <string>
#include <vector>

class com_talmo_ovrx_qav770_129_settings_panel;

// Keys of the system-wide driver preferences file.
constexpr const char* sc_pdSettingsDialogStartKey = "SettingsDialogStart";  // "helper": the helper
constexpr const char* sc_pdSettingsDialogHelperValue = "helper";
constexpr const char* sc_pdSettingsHelperProgramKey = "SettingsHelperProgram";  // absolute path

enum PdSettingsDialogStart_e { PdSettingsDialogStart_InProcess, PdSettingsDialogStart_Helper };

struct PdSettingsDialogStartConfig {
    PdSettingsDialogStart_e mode = PdSettingsDialogStart_InProcess;
    std::string helperProgram;
};
// The helper is the one beside the panel (`bundlePath`, the folder the panel was loaded from)
// unless the installation names another.
PdSettingsDialogStartConfig PdReadSettingsDialogStartConfig(const std::string& bundlePath);

// The settings library and the helper program installed beside the panel: the path of the file
// of that name in `bundlePath`; empty unless `bundlePath` is absolute, so that nothing is looked
// up by a search path or from the working folder.
std::string PdGetSettingsUiLibrary(const std::string& bundlePath);
std::string PdGetSettingsHelperProgram(const std::string& bundlePath);

// --- In process ---------------------------------------------------------------------------------
// settings_ui's C entries, found by name in the library at its installed path; the library must
// report the interface version the panel was built for. The UI object runs the dialog with the
// panel as its server.
struct com_talmo_ovrx_qav770_129_ui;
class PdPeerServer;
constexpr unsigned int sc_pdSettingsUiInterfaceVersion = 1;
constexpr const char* sc_pdSettingsUiVersionEntry = "com_talmo_ovrx_qav770_129_ui_interfaceVersion";
constexpr const char* sc_pdSettingsUiInitEntry = "com_talmo_ovrx_qav770_129_ui_init";
constexpr const char* sc_pdSettingsUiRunEntry = "com_talmo_ovrx_qav770_129_ui_runUI";
constexpr const char* sc_pdSettingsUiReleaseEntry = "com_talmo_ovrx_qav770_129_ui_release";
using PdSettingsUiVersion_t = unsigned int (*)();
using PdSettingsUiInit_t = com_talmo_ovrx_qav770_129_ui* (*)();
// Runs the dialog modally and returns when it closes.
using PdSettingsUiRun_t = bool (*)(com_talmo_ovrx_qav770_129_ui* ui, PdPeerServer* server);
using PdSettingsUiRelease_t = void (*)(com_talmo_ovrx_qav770_129_ui* ui);

enum PdInProcessRun_e {
    PdInProcessRun_Ran,
    PdInProcessRun_NoLibrary,
    PdInProcessRun_NoEntry,
    PdInProcessRun_OtherVersion,
    PdInProcessRun_Failed,  // the run itself reported a failure: the dialog did not start or ended badly
};
// Nothing is shown when the library, an entry or the version is missing.
PdInProcessRun_e PdRunSettingsUiInProcess(const std::string& libraryPath,
                                          com_talmo_ovrx_qav770_129_settings_panel& panel);

// --- Helper -------------------------------------------------------------------------------------
// "TALMOPDE" + the print dialog's pid + its processor time at the start.
std::string PdMakeConnectionName();

// The helper's whole environment: the six values the settings dialog is started with, then the
// desktop-session variables of ours it needs to show a window and reach the session bus.
std::vector<std::string> PdMakeSettingsHelperEnvironment(const com_talmo_ovrx_qav770_129_settings_panel& panel,
                                                         const std::string& connectionName);
// Whether a variable of the print dialog's environment passes on to the helper.
bool PdIsDesktopSessionVariable(const std::string& name);

struct PdSettingsHelperSeam {
    PdMakePipe_t makePipe = PdMakeSystemPipe;
    // Asked between waits, so that the host's activation reaches the helper.
    unsigned int pollMilliSecs = 100;
};

struct PdSettingsHelperRun {
    bool started = false;
    std::string caught;  // the text of the failure caught while starting
    int waitStatus = 0;  // the helper's, as waitpid gives it
};

// Starts the helper and waits for it, serving its frames, until it ends.
PdSettingsHelperRun PdRunSettingsHelper(com_talmo_ovrx_qav770_129_settings_panel& panel, const std::string& program,
                                        const PdSettingsHelperSeam& seam = PdSettingsHelperSeam());

// What the settings button tells the user after each kind of start. A helper that ended by a
// signal or with another status than 0 failed, and so did an in-process run that answered false.
PdSettingsStartFailure_e PdSettingsStartFailureOf(PdInProcessRun_e run);
PdSettingsStartFailure_e PdSettingsStartFailureOf(const PdSettingsHelperRun& run);
