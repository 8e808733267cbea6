#pragma once
// What a start hands to the model, and what the model keeps of it: the UI mode, the kind of process
// it runs in, the page description the queue is set up for, and the names and configuration place
// of InitializePrinterDriverApp. A base of the model, so that callers keep naming them
// PdAppModel::UiMode_ReadOnly, PdAppModel::InitializePrinterDriverAppParameters and so on.

#include <wx/string.h>

#include "core/paper/platform_data.h"
#include "core/record/core_data.h"
#include "util/base/flag_set.h"
#include "util/config/plix_config_path.h"

class PdStartParameters {
public:
    // Bits of the UI mode flags.
    enum UiModeFlags_e : unsigned int {
        UiMode_ReadOnly = 1,        // every bound feature but language, unit and keychain disabled
        UiMode_Plix = 2,            // started through the plug-in call interface
        UiMode_NoDeviceAccess = 4,  // start-up asks the device nothing
    };
    using UiModeFlags_t = TlFlagSet<UiModeFlags_e, 0>;
    using ConfigPathFlags_t = TlFlagSet<PlixData::ConfigPath_e, 0>;

    // 0 none, 1 plug-in process, 2 print-dialog helper process.
    enum StartMode_e : int { StartMode_None = 0, StartMode_PlixProcess = 1, StartMode_PdeProcess = 2 };
    // 1 PPD, 2 XPI or GPD.
    enum TargetPdl_e : int { TargetPdl_Ppd = 1, TargetPdl_XpiOrGpd = 2 };

    // What a start hands to InitializePrinterDriverApp. Every pointer may be null; the caller keeps
    // what they point to alive for the call.
    struct InitializePrinterDriverAppParameters {
        const PdCoreData* coreData = nullptr;
        const PdPlatformData* platformData = nullptr;
        const wchar_t* realPrinterName = nullptr;
        const wchar_t* uiPrinterName = nullptr;
        const wchar_t* hostName = nullptr;  // null: derived from the queue
        const wchar_t* ppdPath = nullptr;
        const wchar_t* configFileName = nullptr;
        const wchar_t* configVendorName = nullptr;
        const wchar_t* configGroupPrefix = nullptr;
        ConfigPathFlags_t configPathFlags;
        const unsigned char* macAddress = nullptr;  // 6 bytes
        UiModeFlags_t uiModeFlags;
    };

    int GetStartMode() const { return m_startMode; }
    void SetStartMode(int startMode) { m_startMode = startMode; }
    const UiModeFlags_t& GetUiModeFlags() const { return m_uiModeFlags; }
    void SetUiModeFlags(UiModeFlags_t flags) { m_uiModeFlags = flags; }
    bool IsReadOnlyMode() const { return m_uiModeFlags.IsSet(UiMode_ReadOnly); }
    // 0 outside the plug-in mode; 1 with a printer, 2 for a plug-in start without one.
    int GetPlixMode() const
    {
        if (!m_uiModeFlags.IsSet(UiMode_Plix))
            return 0;
        return m_realPrinterName.empty() ? 2 : 1;
    }
    bool IsPlixMode() const { return GetPlixMode() != 0; }

    const wxString& GetRealPrinterName() const { return m_realPrinterName; }
    const wxString& GetUiPrinterName() const { return m_uiPrinterName; }
    const wxString& GetPpdFileName() const { return m_ppdFileName; }
    const wxString& GetConfigFileName() const { return m_configFileName; }
    const wxString& GetConfigVendorName() const { return m_configVendorName; }
    const wxString& GetConfigGroupPrefix() const { return m_configGroupPrefix; }
    const ConfigPathFlags_t& GetConfigPathFlags() const { return m_configPathFlags; }
    int GetTargetPdl() const { return m_targetPdl; }

protected:
    // As the start gave them.
    wxString m_realPrinterName;
    wxString m_uiPrinterName;
    UiModeFlags_t m_uiModeFlags;
    wxString m_ppdFileName;
    wxString m_configFileName;
    wxString m_configVendorName;
    wxString m_configGroupPrefix;
    ConfigPathFlags_t m_configPathFlags;
    int m_startMode = StartMode_None;
    int m_targetPdl = TargetPdl_Ppd;
};
