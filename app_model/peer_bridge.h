#pragma once
// The bridge to the program that started the settings dialog (its peer): the plain calls the
// application makes to receive the printer, the record and the page setup and to hand the record
// back. Until the peer link exists there is never a peer: every call answers as it does without
// one (an unchanged printer id and page setup, the default record; sending does nothing), and a
// connection fails. The test hooks below stand in a peer and record every call.

#include "core/paper/platform_data.h"
#include "core/record/core_data.h"

#include <wx/string.h>

#include <optional>
#include <string>
#include <vector>

// Connects to the peer registered under `name` (UTF-8); false, with no peer, when that fails.
bool PdeConnect(const char* name);
// Drops the peer; nothing without one.
void PdeCleanup();
// The peer's printer id (the queue's system name); unchanged without a peer.
void PdeGetPrinterId(wxString& id);
// The default record, replaced by the peer's when there is one of this build's record version.
void PdeGetCoreData(PdCoreData& record);
// Hands the record to the peer; nothing without one.
void PdeSetCoreData(const PdCoreData& record);
// The peer's page setup, with a page size above 26 made the default page size and an input slot
// above 10 and an orientation above 1 made 0; unchanged without a peer.
void PdeGetPlatformData(PdPlatformData& data);
// Tells the peer that the dialog has ended; nothing without one.
void PdeUiClosed();
// Hands a PLIX host what the dialog ended with: `length` bytes of `data` (none when null) and
// whether it was cancelled; nothing without a peer.
void UiFinished(const void* data, unsigned long length, bool cancelled);

// Test seam, not for program code: a peer in this process. What it answers, and what the bridge
// was asked, in order.
struct PdPeerForTests {
    // Whether PdeConnect finds it; once connected, it answers until PdeCleanup.
    bool acceptsConnection = false;
    std::string printerId;
    std::optional<PdCoreData> coreData;        // unset: the peer answers nothing, the default stays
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
