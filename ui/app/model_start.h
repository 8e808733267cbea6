#pragma once
// Every call the application makes into its model that goes beyond the record, the options, the
// host data and the eight settings, gathered in one place: the start for a printer, the start
// mode, the UI mode flags and the printer names, and pointing PdGetAppModel() at the application's
// model.

#include "app_model/app_model.h"
#include "core/paper/platform_data.h"
#include "core/record/core_data.h"

#include <wx/string.h>

// Makes PdGetAppModel() reach `model` (nullptr: the process-wide model again); returns what it
// reached before, so that the application can put it back when it ends.
PdAppModel* PdPointAppModelAt(PdAppModel* model);

// Fills the model for the printer a peer named: its record and page setup, the queue id as the
// real printer name, the queue's display and host names; no PPD, no configuration names, the
// configuration in the user's folder (path flags 1), no MAC address, no UI mode flags.
void PdStartModelForPeerPrinter(PdAppModel& model, const PdCoreData& record, const PdPlatformData& platform,
                                const wxString& printerId, const wxString& uiPrinterName,
                                const wxString& hostName);

// 0 no peer or plug-in, 1 PLIX process, 2 print-dialog helper process.
int PdGetStartMode(const PdAppModel& model);
void PdSetStartMode(PdAppModel& model, int startMode);
// The bits of PrinterDriverBase::UiModeFlags_e.
unsigned int PdGetUiModeFlags(const PdAppModel& model);
void PdSetUiModeFlags(PdAppModel& model, unsigned int flags);
// 0 outside PLIX mode; in it 1 with a real printer name, 2 without.
int PdGetPlixMode(const PdAppModel& model);
wxString PdGetRealPrinterName(const PdAppModel& model);
wxString PdGetUiPrinterName(const PdAppModel& model);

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
// Names for a test to start from, as a start for a printer would set them.
void PdSetPrinterNamesForTests(PdAppModel& model, const wxString& realPrinterName, const wxString& uiPrinterName);
