#pragma once
// The name of the user who prints.

#include <string>

// 0: the print-dialog mode; any other value: the plug-in call mode.
enum PdPluginMode_e : int {
    PdPluginModePrintDialog = 0,
    PdPluginModePlix = 1,
};

// The login name of the process's real user from the password database, else getlogin(), else "".
std::string TlGetUserName();

// What the print-dialog peer reports; without a peer connection TlGetUserName().
std::string PdeGetUserName();

// Mode 0: PdeGetUserName(); any other mode: TlGetUserName().
std::string PdGetUserName(PdPluginMode_e mode);

// The print-dialog bridge installs its query of the peer here; the source returns false when there
// is no peer connection. Null removes it.
using PdPeerUserNameSource_t = bool (*)(std::string& name);
void PdInstallPeerUserNameSource(PdPeerUserNameSource_t source);
