#pragma once
// The plug-in functions that need the application: its start on demand for a plug-in call, the
// dialog shown for a host (the main dialog's close flow hands its settings back through
// uiFinished), and the summary string over the started application.

#include <string>
#include <vector>

#include "core/record/core_data.h"
#include "util/config/plix_config_path.h"

class PrinterDriverApp;

// With the dialog (an existing main dialog is destroyed and a new one prepared), or headless.
enum PdPlixStartMode_e : int {
    PdPlixStart_WithDialog = 0,
    PdPlixStart_Headless = 1,
};

// What a start hands back: the application found or started, null when the start failed.
struct PrinterDriverRunInfo {
    PrinterDriverApp* app = nullptr;
};

// Creates and initialises the application when none exists (its main loop is not entered), then
// starts its model for the caller with the record (may be null) and the caller's flags (bit 0:
// read-only). Every call starts the model afresh. False when wxWidgets or the application's
// start-up fails.
bool StartPrinterDriver(PrinterDriverRunInfo& info, PdPlixStartMode_e mode, const PlixData* plixData,
                        const PdCoreData* record, unsigned int flags);

// Shows the dialog for the host, not modally, on the record of the settings text (the printer's
// defaults for an empty buffer), and returns at once. False without a caller record or when the
// start fails. The buffer is not written: the settings reach the host when the dialog closes.
bool PdShowPluginAndGetChangedSettings(const std::vector<unsigned char>& printerDriverData, unsigned int flags,
                                       const PlixData* plixData);

// The summary string of the settings text against the caller's defaults, over the application
// started headless.
bool PdMakeFeatureInfoStringInApp(const std::vector<unsigned char>& printerDriverData, std::string& featureInfo,
                                  const PlixData* plixData);

// Makes the plug-in functions of the model show the dialog and start headless through this
// application; called by the settings application's entry before it serves plug-in calls.
void PdInstallPlixApplication();
