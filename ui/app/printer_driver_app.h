#pragma once
// The settings dialog's application: the one wxApp of the process. It owns the model the dialog
// works on (PdGetAppModel() reaches it while the application lives), chooses its start mode from
// the environment, receives the printer from its peer, and shows the main dialog as its start
// needs: modally inside the print dialog's process (plug-in), or in a loop of its own.

#include "app_model/app_model.h"
#include "core/localization/localization.h"
#include "core/record/core_data.h"
#include "ui/controls/localization_listeners.h"
#include "ui/controls/measure_unit_listeners.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/cmdline.h>
#include <wx/event.h>
#include <wx/weakref.h>

#include <cstdint>
#include <list>
#include <vector>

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

class PrinterDriverApp : public PrinterDriverBase {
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

    // Creates the main dialog: no parent, the top window, titled with the UI printer name.
    void PrepareMainDialog();
    // Hands the record back to the peer (plug-in, or a start mode other than 0): a copy of the
    // working record with the peer's current page setup merged in. The working record stays.
    void ApplySettings() const;
    void SetCoreDataFavoriteSettingsData(const PdCoreData::FavoriteSettingsData& favorites);
    void OnCharHookEvent(wxKeyEvent& event);

    const PdCoreData& GetCoreData() const { return GetModel().GetCoreData(); }
    PdCoreData& GetCoreData() { return GetModel().GetCoreData(); }
    const PdInstallableOptions& GetInstallableOptions() const { return GetModel().GetInstallableOptions(); }
    PdInstallableOptions& GetInstallableOptions() { return GetModel().GetInstallableOptions(); }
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

    // ---- Localisation (localization_listeners.cpp) ----
    // The text of the id in the current language.
    wxString Localize(std::uint64_t textId) const { return GetModel().Localize(static_cast<unsigned long>(textId)); }
    // Gives the window the text of the id as its label, keeps it registered until the window is
    // destroyed, and returns it; null gives null.
    wxWindow* AutoLocalize(wxWindow* window, std::uint64_t textId);
    // Registers the listener (an equal entry only once) until one of its windows is destroyed,
    // calls it at once when asked, and returns the text of the id; a null listener registers
    // nothing and gives the empty text.
    wxString BindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener, bool callNow,
                                      std::uint64_t textId);
    // Drops every registration of the listener; a null listener drops nothing.
    void UnbindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener);
    const std::list<LanguageListener>& GetLanguageListeners() const { return m_languageListeners; }
    // Appends a column titled with the text and keeps its title in the language; the column's
    // index, or -1 for a null list.
    long AddColumnAndAutoLocalize(PdLocalizedList* list, std::uint64_t textId, int alignment);
    // Makes the item the list's trailer with the text, kept in the language; a null list does nothing.
    void AddTrailerAndAutoLocalize(PdLocalizedList* list, std::uint64_t textId, int trailerItem);
    // Relabels every registration in order, skipping those whose window is going or whose column
    // is gone; the lists whose column titles changed.
    std::list<PdLocalizedList*> UpdateBoundLanguageListeners();
    // Sets the process locale (all categories) to the locale of the language's OS language,
    // "<name>.UTF-8" else "<name>"; when neither exists, or the language has none, it stays.
    void UpdateLocale(PdLanguage_e language) const;
    // The one functor per application that rebuilds the paper lists after a language change; each
    // panel that shows paper names binds it, and it stays while the application lives.
    TlSharedPointer<LocalizationListener> MakeLocalizationChangeFunctorForPaperNames();
    // In PLIX mode 2 (no printer) the paper lists are rebuilt in the new language; else nothing.
    void ReLocalizePaperNames(PrinterDriverApp* app, std::uint64_t textId);

    // ---- Measure units (localization_listeners.cpp) ----
    // Registers a length spin control with its formats (factor: the feature's units per
    // millimetre); a control registered already gets the new formats and is reformatted at once,
    // a new one only when the current unit is not the one it shows. Null does nothing.
    void AddMeasureUnitListener(PdCcSpinCtrl* control, bool showsMetric, unsigned long factor,
                                unsigned long metricUnitLabel, unsigned long metricStep, unsigned long metricMinDecimals,
                                unsigned long metricMaxDecimals, unsigned long imperialUnitLabel,
                                unsigned long imperialStep, unsigned long imperialMinDecimals,
                                unsigned long imperialMaxDecimals);
    // Brings one entry (null: every entry) to the current unit, dropping entries whose control is
    // going on the way.
    void UpdateMeasureUnitListeners(std::list<MeasureUnitListener>::iterator* one);
    const std::list<MeasureUnitListener>& GetMeasureUnitListeners() const { return m_measureUnitListeners; }

    // The main dialog while it exists, else null.
    MainDialog* GetMainDialog() const { return m_mainDialog; }
    // 0 none (plug-in or no peer), 1 PLIX process, 2 print-dialog helper process.
    int GetStartMode() const { return GetModel().GetStartMode(); }
    // Set by the print dialog's entry before OnInit; only the plug-in start runs inside another
    // program's process.
    bool IsRunningAsPlugIn() const { return m_runningAsPlugIn; }
    void SetRunningAsPlugIn(bool plugIn) { m_runningAsPlugIn = plugIn; }

protected:
    wxAppTraits* CreateTraits() override;

private:
    // A window is released when wxWidgets deletes it: the main dialog and the waited-for window
    // become null then.
    void OnWindowReleased(wxWindowDestroyEvent& event);
    int RunAsPlugIn();
    // The stand-in for bringing the process to the front: its top window is raised and focused.
    void RaiseTopWindow();

    // True when the entry was there already (or replaced a nearly identical one).
    bool AddLanguageListenerItem(const LanguageListener& entry);
    void UpdateLanguageListenerWindow(const LanguageListener& entry);
    void OnLanguageListenerItemDying(wxWindowDestroyEvent& event);
    void OnMeasureItemDying(wxWindowDestroyEvent& event);
    // The windows' part of a language or unit change (the model's setting-change hook).
    void OnSettingChange(const PdDataTrait& setting, PdAppModel::SettingChangeStep_e step);
    // The main dialog's tool strip back to its start (printer_driver_app.cpp, beside the dialog's
    // other uses).
    void ScrollToolsToStart(wxWindow* top);

    MainDialog* m_mainDialog = nullptr;  // wxWidgets owns the window
    std::list<LanguageListener> m_languageListeners;
    std::list<MeasureUnitListener> m_measureUnitListeners;
    // Relabelling passes running, and the windows destroyed while they ran.
    int m_relabelDepth = 0;
    std::vector<const wxWindow*> m_windowsGoneDuringRelabel;
    TlSharedPointer<LocalizationListener> m_paperNamesFunctor;
    // The top window frozen while a language change relabels it.
    wxWeakRef<wxWindow> m_frozenForLanguage;
    bool m_runningAsPlugIn = false;

    wxDECLARE_CLASS(PrinterDriverApp);
};
