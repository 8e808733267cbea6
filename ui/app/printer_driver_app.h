#pragma once
// The settings dialog's application: the one wxApp of the process. It owns the model the dialog
// works on (PdGetAppModel() reaches it while the application lives), chooses its start mode from
// the environment, receives the printer from its peer, and shows the main dialog as its start
// needs: modally inside the print dialog's process (plug-in), or in a loop of its own.

#include "app_model/app_model.h"
#include "core/localization/localization.h"
#include "core/record/core_data.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/secondary_dialog_placement.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/cmdline.h>
#include <wx/event.h>

#include <cstdint>
#include <memory>

class MainDialog;

class PrinterDriverBase : public wxApp {
public:
    PrinterDriverBase();
    ~PrinterDriverBase() override;
    PrinterDriverBase(const PrinterDriverBase&) = delete;
    PrinterDriverBase& operator=(const PrinterDriverBase&) = delete;

    // The start's names and modes are the model's; the application answers for it.
    const wxString& GetRealPrinterName() const { return m_model.GetRealPrinterName(); }
    const wxString& GetUiPrinterName() const { return m_model.GetUiPrinterName(); }
    bool IsReadOnlyMode() const { return m_model.IsReadOnlyMode(); }
    // 0 outside PLIX mode; in it 1 with a real printer name, 2 without.
    int GetPlixMode() const { return m_model.GetPlixMode(); }
    bool IsPlixMode() const { return m_model.IsPlixMode(); }

    const PdAppModel& GetModel() const { return m_model; }
    PdAppModel& GetModel() { return m_model; }

protected:
    // A window of a bound listener is going: its bindings go with it.
    void OnBoundItemDying(wxWindowDestroyEvent& event);

    // The main dialog's window while a plug-in start waits for its release; null once released.
    wxWindow* m_nativeWindow = nullptr;

private:
    PdAppModel m_model;
    PdAppModel* m_previousModel = nullptr;
    // The core's text lookups answer from the built-in text table while the application lives.
    const PdLocalizationSource* m_previousTextSource = nullptr;

    wxDECLARE_CLASS(PrinterDriverBase);
};

// The UI context the bound controls and panels reach, over the application's model, and the host
// its dialogs reach.
class PrinterDriverApp : public PrinterDriverBase, public PdUiContext, public PdDialogHost {
public:
    // No assertion dialog and no log window: the application runs inside other programs.
    class PrinterDriverTraits : public wxGUIAppTraits {
    public:
        bool ShowAssertDialog(const wxString& message) override;
        wxLog* CreateLogTarget() override;
    };

    PrinterDriverApp();
    ~PrinterDriverApp() override;

    bool OnInit() override;
    int OnRun() override;
    void CleanUp() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Creates the main dialog: no parent, the top window, titled in the current language with the
    // driver's name and the queue's (GetTitleQueueName), or the driver's alone without a queue.
    void PrepareMainDialog();
    // The queue as the title names it: its UI name, else its id; empty without a queue.
    wxString GetTitleQueueName() const;
    // Hands the record back to the peer (plug-in, or a start mode other than 0): a copy of the
    // working record with the peer's current page setup merged in. The working record stays.
    void ApplySettings() const override;
    void SetCoreDataFavoriteSettingsData(const PdCoreData::FavoriteSettingsData& favorites) override;
    void OnCharHookEvent(wxKeyEvent& event);

    using PrinterDriverBase::GetModel;
    const PdAppModel::HostData& GetHostData() const { return GetModel().GetHostData(); }
    PdAppModel::HostData& GetHostData() { return GetModel().GetHostData(); }
    const DtLanguage& GetCurrentLanguage() const { return GetModel().GetCurrentLanguage(); }
    const DtMeasureUnit& GetCurrentMeasureUnit() const { return GetModel().GetCurrentMeasureUnit(); }
    const DtKeyChain& GetKeyChain() const { return GetModel().GetKeyChain(); }
    const DtSecurePrintPwDialog& GetSecurePrintPwDialog() const { return GetModel().GetSecurePrintPwDialog(); }
    const DtAllowChangeUserName& GetAllowChangeUserName() const { return GetModel().GetAllowChangeUserName(); }
    const DtAllowChangeAuthPw& GetAllowChangeAuthPw() const { return GetModel().GetAllowChangeAuthPw(); }
    const DtGatherOnStartup& GetGatherOnStartup() const { return GetModel().GetGatherOnStartup(); }
    const DtKeepAuthSettings& GetKeepAuthSettings() const { return GetModel().GetKeepAuthSettings(); }

    // ---- Language (printer_driver_app.cpp) ----
    // Sets the process locale (all categories) to the locale of the language's OS language,
    // "<name>.UTF-8" else "<name>"; when neither exists, or the language has none, it stays.
    void UpdateLocale(PdLanguage_e language) const;
    // The paper names' functor is the UI context's (MakeLocalizationChangeFunctorForPaperNames).

    // ---- The dialogs' host ----
    PdUiContext* GetUiContext() override { return this; }
    // The main dialog while it exists, else null.
    MainDialog* GetMainDialog() const override { return m_mainDialog; }
    bool IsMainDialogInitializationFinished() const override;
    // The panel of the main dialog's table, while the dialog exists.
    wxWindow* FindPanelWindow(const wxString& className) override;
    // 0 none (plug-in or no peer), 1 PLIX process, 2 print-dialog helper process.
    int GetStartMode() const { return GetModel().GetStartMode(); }
    // Set by the print dialog's entry before OnInit; only the plug-in start runs inside another
    // program's process.
    bool IsRunningAsPlugIn() const override { return m_runningAsPlugIn; }
    void SetRunningAsPlugIn(bool plugIn) { m_runningAsPlugIn = plugIn; }
    void ExitMainLoop() override { PrinterDriverBase::ExitMainLoop(); }

    // Left to right: every language the dialog is shown in is written so. Asked by each new
    // window without a parent; the toolkit's own answer builds its table of every language it
    // knows (a quarter of a megabyte) to look up the process locale's direction.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_LeftToRight; }

protected:
    wxAppTraits* CreateTraits() override;
    // A language change relabels the windows: the main dialog's tool strip goes back to its start.
    void BeforeRelabelling(wxWindow* top) override;

private:
    // A window is released when wxWidgets deletes it: the main dialog and the waited-for window
    // become null then.
    void OnWindowReleased(wxWindowDestroyEvent& event);
    int RunAsPlugIn();
    // The main dialog's title in the language of the moment, from the bound row.
    void RetitleMainDialog(PdUiContext* context, std::uint64_t textId, MainDialog*& dialog);
    // The stand-in for bringing the process to the front: its top window is raised and focused.
    void RaiseTopWindow();

    MainDialog* m_mainDialog = nullptr;  // wxWidgets owns the window
    bool m_runningAsPlugIn = false;
    // From OnInit on, every secondary dialog opens over the main dialog, on the screen.
    std::unique_ptr<PdSecondaryDialogPlacement> m_dialogPlacement;

    wxDECLARE_CLASS(PrinterDriverApp);
};
