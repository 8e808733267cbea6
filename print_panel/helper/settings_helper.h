#pragma once
// settings_ui_helper's side of the pipe channel: what the panel started it with, and the panel's
// answers as settings_ui asks for them (the applied record, keychain items, whether the print
// dialog is active, its window level). Frames of type 0 raise the dialog to the panel's level.

#include "core/paper/platform_data.h"
#include "core/record/core_data.h"
#include "platform/keychain.h"
#include "print_panel/pipe_channel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

struct PdSettingsHelperStart {
    std::string connectionName;
    std::unique_ptr<PdCoreData> record;  // the panel's record, verified
    PdPlatformData platformData;
    std::string printerId;
    long long windowLevel = 0;
    std::string userName;
};

enum PdSettingsHelperStart_e {
    PdSettingsHelperStart_Ready,
    PdSettingsHelperStart_NoConnection,     // no connection name, which is also the frames' magic
    PdSettingsHelperStart_BadRecord,        // no whole record of this version
    PdSettingsHelperStart_BadPlatformData,  // no whole page setup
};

// From the helper's environment (`getVariable` returns null for a missing variable). The record
// and the page setup are hex images that must be whole and pass their checks: the dialog must
// never start from defaults that its OK would then store over the user's record. Anything but
// Ready ends the helper with an error, and the panel keeps its record.
PdSettingsHelperStart_e PdReadSettingsHelperStart(const std::function<const char*(const char*)>& getVariable,
                                                  PdSettingsHelperStart& start);
// The reason for the helper's error line; empty for Ready.
const char* PdDescribeSettingsHelperStart(PdSettingsHelperStart_e result);

class PdSettingsHelperChannel : public PipeOperationHandler {
public:
    using Raise_t = std::function<void(long long level)>;

    // Writes to `toPanel` (owned) and reads `fromPanel` (not owned) on a thread of its own until
    // the panel's end of the pipe closes.
    PdSettingsHelperChannel(const std::string& magic, int toPanel, int fromPanel, Raise_t raise);
    ~PdSettingsHelperChannel() override;
    PdSettingsHelperChannel(const PdSettingsHelperChannel&) = delete;
    PdSettingsHelperChannel& operator=(const PdSettingsHelperChannel&) = delete;

    void SendUiProcessId(std::int32_t pid);
    void ApplyRecord(const PdCoreData& record);
    // Nothing when the panel did not answer.
    std::optional<bool> IsAppActive();
    std::optional<long long> GetPdeWindowLevel();
    // -25293 (the keychain's "no such interaction") when the panel did not answer.
    OSStatus GetKeyChainPassword(const std::string& service, const std::string& account, std::string& password);
    OSStatus SetKeyChainPassword(const std::string& service, const std::string& account, const std::string& password);

    void HandlePipeOperation(std::int32_t type, const std::vector<unsigned char>& payload) override;

private:
    OSStatus AskKeyChain(std::int32_t type, const std::string& service, const std::string& account,
                         const std::string& password, std::string* answer);

    Raise_t m_raise;
    PipeCommunication m_channel;
    int m_fromPanel;
    int m_stopRead[2] = {-1, -1};
    std::thread m_reader;
};

// What the helper answers settings_ui with, as the peer link's server: the values it was started
// with, and the panel's answers over the channel. The peer link that carries these calls between
// settings_ui and the helper is the one piece still to come; this object is what it will serve.
class PdSettingsHelperServer {
public:
    PdSettingsHelperServer(PdSettingsHelperStart& start, PdSettingsHelperChannel& channel)
        : m_start(start), m_channel(channel)
    {
    }

    const PdCoreData& GetCoreData() const { return *m_start.record; }
    // A whole record of this version, verified, is kept and sent to the panel, which stores it.
    // False for anything else, which goes nowhere.
    bool SetCoreData(const unsigned char* data, std::size_t size);
    const PdPlatformData& GetPlatformData() const { return m_start.platformData; }
    const std::string& GetPrinterId() const { return m_start.printerId; }
    const std::string& GetUserName() const { return m_start.userName; }
    // The panel's current level; the one the helper was started with when the panel is silent.
    long long GetPdeWindowLevel();
    bool IsAppActive();
    OSStatus GetKeyChainPassword(const std::string& account, const std::string& service, std::string& password)
    {
        return m_channel.GetKeyChainPassword(service, account, password);
    }
    bool SetKeyChainPassword(const std::string& account, const std::string& password, const std::string& service)
    {
        return m_channel.SetKeyChainPassword(service, account, password) == errSecSuccess;
    }
    // The settings dialog loads and saves settings files itself.
    std::optional<std::string> ShowLoadSaveDialog(const char*, bool) const { return std::nullopt; }

private:
    PdSettingsHelperStart& m_start;
    PdSettingsHelperChannel& m_channel;
};
