#pragma once
// The bridge to the program that started the settings dialog (its peer): the plain calls the
// application makes of it. The peer is the print-dialog panel in a plug-in start, or, in a process
// of its own, the program behind the peer link. Every call answers as the table of its failure
// says when the call does not get through; without a peer it answers as without one. All of this
// runs on the main thread.

#include "core/paper/platform_data.h"
#include "core/record/core_data.h"
#include "platform/peer_server.h"

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Connects over the peer link to the server registered under `name` (UTF-8), which must be the
// process that started this one; false, with no peer, when that fails. The peer hears setDelegate.
bool PdeConnect(const char* name);
// Drops the peer; nothing without one.
void PdeCleanup();
// The peer's printer id (the queue's system name); unchanged without a peer, on failure or nil.
void PdeGetPrinterId(wxString& id);
// The peer's record, taken only when it is one whole record of this build's version and then
// verified (every value out of its bounds at its default): true. Without a peer, the default
// record: true. False, with `record` as it was, when the peer answers nothing, fails or answers
// another image: the dialog must not start from a record the peer did not give.
[[nodiscard]] bool PdeGetCoreData(PdCoreData& record);
// Hands the record to the peer; nothing without one.
void PdeSetCoreData(const PdCoreData& record);
// The peer's page setup when it is one whole image, with every value the print system cannot give
// put back in range (PdRepairPlatformData); unchanged without a peer, when the call fails or for an
// image of another size.
void PdeGetPlatformData(PdPlatformData& data);
// Tells the peer that the dialog has ended; nothing without one.
void PdeUiClosed();
// Hands a PLIX host the settings text (`data` with its zero; null for none) and the cancel flag.
void UiFinished(const void* data, unsigned long length, bool cancel);
// The peer's answer; false without a peer or on failure.
bool PdeSetKeyChainPassword(const wxString& account, const wxString& password, const wxString& service);
// The peer's status, and its password when it gives one. -25293 without a peer, for a nil answer,
// an answer without status or a failed call; the password is then unchanged.
std::int32_t PdeGetKeyChainPassword(const wxString& account, wxString& password, const wxString& service);
constexpr std::int32_t sc_peerKeyChainUnavailable = -25293;
// Always false: the favourites' files use the dialog's own file dialogs.
bool PdeIsSandboxed();
// The path the peer's file panel gave; empty without a peer, on failure or nil. The dialog is
// brought back to the front afterwards.
std::string PdeShowLoadSaveDialog(const char* filter, bool save);
// Raises the dialog to the peer's window level (the normal level when the peer does not tell).
void RaiseUi();

// The dialog's side of the link: what the peer's raiseUI and PLIX calls reach, what happens when
// the link dies, and how the dialog is brought back after a file panel. The application installs
// them; null removes them.
struct PdPeerUiHooks {
    PdPeerClient* client = nullptr;
    void (*connectionDied)() = nullptr;
    void (*activateUi)() = nullptr;
};
void PdInstallPeerUiHooks(const PdPeerUiHooks& hooks);

// The plug-in start: the panel (or any in-process server) is the peer until PdEndPlugInPeer.
// False, changing nothing, while there is a peer already.
bool PdBeginPlugInPeer(PdPeerServer* server);
void PdEndPlugInPeer();
// Whether calls reach a peer now.
bool PdHasPeer();

// Test seam, not for program code: a peer in this process. What it answers, and what the bridge
// was asked, in order.
struct PdPeerForTests {
    // Whether PdeConnect finds it; once connected, it answers until PdeCleanup.
    bool acceptsConnection = false;
    std::string printerId;
    std::optional<PdCoreData> coreData;        // unset: the peer answers nothing, and no record is taken
    std::optional<PdPlatformData> platformData;  // unset: the peer answers nothing
    // Filled by the bridge.
    std::vector<std::string> calls;            // the bridge functions called, by name
    std::vector<std::string> connectNames;     // the names PdeConnect was given
    std::vector<PdCoreData> sentRecords;       // what PdeSetCoreData handed over
    struct Finished {
        bool withData = false;
        std::string data;  // the bytes UiFinished handed over, NUL bytes included
        unsigned long length = 0;
        bool cancelled = false;
    };
    std::vector<Finished> finished;            // what UiFinished handed over
    bool connected = false;
};

// From now on the bridge records into `peer` and connects to it; nullptr puts back the state
// without a peer. Returns what was set before.
PdPeerForTests* PdSetPeerForTests(PdPeerForTests* peer);
