#pragma once
// The driver's panel in the print dialog: it keeps one settings record for the job, stores it in
// the print settings for the filter, marks the PPD choices the record implies, merges the dialog's
// page setup into it and gives the dialog's summary.

#include "core/definitions/definition_enums.h"
#include "core/paper/platform_data.h"
#include "core/record/core_data.h"
#include "print_panel/panel_texts.h"
#include "print_panel/pipe_channel.h"
#include "print_panel/print_panel_interface.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr const char* sc_panelManufacturer = "ORVANTI";

// What made the panel's application report itself: it became active, or it updated.
enum PdAppNotification_e { PdAppNotification_DidBecomeActive, PdAppNotification_DidUpdate };

class com_talmo_ovrx_qav770_129_settings_panel : public PdPrintDialogPanel, public PipeOperationHandler {
public:
    // Null without a PPD or for a PPD of another maker: the dialog then shows no driver panel.
    static std::unique_ptr<com_talmo_ovrx_qav770_129_settings_panel> panelWithCallback(
        const PmPrintDialogCallback& callback, const std::string& bundlePath);

    const PmPanelView* PanelView() override;
    std::string PanelName() override;
    std::string PanelKind() const override;
    std::vector<std::string> SupportedPpdOptionKeys() const override;
    bool ShouldShowHelp() const override { return true; }
    bool ShouldHide() const override { return true; }
    void WillShow() override { InitializePanel(); }
    void PpdOptionKeyValueDidChange(const std::string&, const std::string&) override {}
    bool RestoreValues() override;
    bool SaveValues() override;
    com_talmo_ovrx_qav770_129_summaryDict SummaryInfo() override;
    // Starts the settings dialog as the installation says and returns when it has ended; the
    // view's status line then says why the dialog could not be shown, or nothing, and the view
    // tells whether a dialog that showed was closed without handing a record back.
    void ClickedSettings() override;
    void ShowSettingsStartFailure(PdSettingsStartFailure_e failure);

    // The stored record, always a whole one.
    const PdCoreData& GetCoreData() const { return *m_coreData; }
    // A record from the settings dialog: taken, verified as records from outside are, only when it
    // is one whole record of this build's version, and stored at once. False, with the stored
    // record left as it was, for anything else. A record taken counts as the dialog's OK.
    bool SetCoreData(const unsigned char* data, std::size_t size);
    // Merges the page setup into `record` (the input slot too when `mergeWritableToCurrent`),
    // makes it the stored record and writes it into the print settings.
    void SaveCoreData(PdCoreData& record, bool mergeWritableToCurrent);
    // Marks and writes the record's input slot, or the automatic choice.
    void UpdatePlatformSettings(const PdCoreData& record, PmPrintSettings& settings);
    void GetPlatformData(PdPlatformData& data) const;
    void InitializePanel();

    // The server answers the settings dialog gets from the panel.
    std::string GetPrinterId() const;
    std::string GetUserName() const;
    long long GetPdeWindowLevel() const { return m_nPdeWindowLevel; }
    // The dialog's window has the focus (the host tells).
    bool IsAppActive() const;
    std::int32_t GetProcessIdOfUi() const { return m_nProcessIdOfUi; }

    // Settings files are loaded and saved by the settings dialog itself: a request through the
    // peer gets no path.
    std::optional<std::string> ShowLoadSaveDialog(const char* filter, bool save) const;
    // The extension of a filter such as "Settings|*.pdcfg"; "pdcfg" for anything else.
    static std::string ExtractFileTypeForOpenPanel(const char* filter);

    // Frames from the helper nobody waits for; answers go back on the same channel.
    void HandlePipeOperation(std::int32_t type, const std::vector<unsigned char>& payload) override;
    // Sends the window level to the helper when the dialog is active or has just become so.
    void AppActivated(PdAppNotification_e notification);
    // The channel to a running helper; null while none runs.
    void SetPipeCommunication(PipeCommunication* channel) { m_pipeCommunication = channel; }
    void SetPdeWindowLevel(long long level) { m_nPdeWindowLevel = level; }
    const PmHostWindow* HostWindow() const { return m_callback.window; }

private:
    com_talmo_ovrx_qav770_129_settings_panel(const PmPrintDialogCallback& callback, const std::string& bundlePath);
    PdLanguage_e PpdLanguage() const;

    PmPrintDialogCallback m_callback;
    std::string m_bundlePath;
    std::string m_pdeName;
    std::unique_ptr<PmPanelView> m_view;
    std::unique_ptr<PdCoreData> m_coreData;
    PipeCommunication* m_pipeCommunication = nullptr;
    long long m_nPdeWindowLevel = 0;
    std::int32_t m_nProcessIdOfUi = 0;
    // A record came back from the settings dialog since its last start.
    bool m_recordTakenFromDialog = false;
};
