/*
 * Serves plug-in calls that may arrive before any application exists. StartPrinterDriver is the
 * common path: it finds or creates the application, starts the model afresh on the caller's data
 * and, unless headless, prepares a new main dialog. The dialog and summary functions build on it,
 * and the installed hooks let the model's side call back into it.
 */
#include "ui/app/plix_start.h"

#include <memory>

#include <wx/init.h>

#include "app_model/plix/plix_model_functions.h"
#include "ui/app/printer_driver_app.h"
#include "ui/dialogs/main_dialog.h"

namespace {

wxAppConsole* CreatePrinterDriverApp()
{
    return std::make_unique<PrinterDriverApp>().release();  // wxWidgets owns the application
}

// A host that loads the settings bundle calls in without an application: wxWidgets is started
// here, with the driver's application, and the host's loop keeps running it.
bool EnsureApplication()
{
    if (wxTheApp != nullptr)
        return true;
    // A factory set earlier by another entry is kept.
    if (wxApp::GetInitializerFunction() == nullptr)
        wxApp::SetInitializerFunction(&CreatePrinterDriverApp);
    int argc = 0;
    char* argv[] = {nullptr};
    if (!wxEntryStart(argc, argv) || wxTheApp == nullptr)
        return false;
    // Initialises without OnRun, so control returns to the host.
    return wxTheApp->CallOnInit();
}

}  // namespace

bool StartPrinterDriver(PrinterDriverRunInfo& info, PdPlixStartMode_e mode, const PlixData* plixData,
                        const PdCoreData* record, unsigned int flags)
{
    // Cleared first, so that a reused structure cannot show an old application after a failure.
    info.app = nullptr;
    if (!EnsureApplication())
        return false;
    auto* app = dynamic_cast<PrinterDriverApp*>(wxTheApp);
    if (app == nullptr)
        return false;
    info.app = app;
    // Started before the dialog is prepared, so that the new dialog finds the caller's data in the
    // model.
    PdStartModelForPlix(app->GetModel(), plixData, record, flags, mode == PdPlixStart_Headless);
    // A headless start leaves an open main dialog alone.
    if (mode == PdPlixStart_Headless)
        return true;
    if (MainDialog* old = app->GetMainDialog())
        old->Destroy();
    app->PrepareMainDialog();
    return true;
}

bool PdShowPluginAndGetChangedSettings(const std::vector<unsigned char>& printerDriverData, unsigned int flags,
                                       const PlixData* plixData)
{
    if (plixData == nullptr)
        return false;
    PdCoreData record;
    // An empty buffer is passed on as a null record, not as an empty one.
    const bool given = !printerDriverData.empty();
    if (given)
        record = PdRecordFromSettingsBytes(printerDriverData);
    PrinterDriverRunInfo info;
    if (!StartPrinterDriver(info, PdPlixStart_WithDialog, plixData, given ? &record : nullptr, flags))
        return false;
    MainDialog* dialog = info.app->GetMainDialog();
    if (dialog == nullptr)
        return false;
    dialog->Show(true);
    return true;
}

namespace {

// Flags 0 leave the read-only bit clear. The model returned belongs to the application.
PdAppModel* StartHeadless(const PdCoreData& record, const PlixData* plixData)
{
    PrinterDriverRunInfo info;
    if (!StartPrinterDriver(info, PdPlixStart_Headless, plixData, &record, 0))
        return nullptr;
    return &info.app->GetModel();
}

}  // namespace

bool PdMakeFeatureInfoStringInApp(const std::vector<unsigned char>& printerDriverData, std::string& featureInfo,
                                  const PlixData* plixData)
{
    // The start is handed over as a callback, with the caller's data bound to it.
    return PdMakeFeatureInfoString(printerDriverData, featureInfo, plixData,
                                   [plixData](const PdCoreData& record) { return StartHeadless(record, plixData); });
}

void PdInstallPlixApplication()
{
    PdPlixApplicationHooks hooks;
    hooks.showDialog = &PdShowPluginAndGetChangedSettings;
    hooks.startHeadless = &StartHeadless;
    PdInstallPlixApplicationHooks(std::move(hooks));
}
