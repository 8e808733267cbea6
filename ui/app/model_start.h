#pragma once
// The start of the model for the printer a peer named, as the application's start-up hands it over,
// with what it handed kept for tests.

#include "app_model/app_model.h"
#include "core/paper/platform_data.h"
#include "core/record/core_data.h"

#include <wx/string.h>

// Fills the model for the printer a peer named: its record and page setup, the queue id as the
// real printer name, the queue's display and host names; no PPD, no configuration names, the
// configuration in the user's folder (path flags 1), no MAC address, no UI mode flags.
void PdStartModelForPeerPrinter(PdAppModel& model, const PdCoreData& record, const PdPlatformData& platform,
                                const wxString& printerId, const wxString& uiPrinterName,
                                const wxString& hostName);

// A start without a peer has no printer: of what a start for a printer reads, it takes only the
// user's language (the stored choice when it is valid, else the one the environment asks for),
// with the process locale set for it.
void PdStartModelWithoutPeer(PdAppModel& model);

// Test seam: what the last PdStartModelForPeerPrinter handed the model.
struct PdPeerPrinterStartForTests {
    int calls = 0;
    PdCoreData record;
    PdPlatformData platform;
    wxString printerId;
    wxString uiPrinterName;
    wxString hostName;
};
const PdPeerPrinterStartForTests& PdGetPeerPrinterStartForTests();
