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
    std::unique_ptr<PdCoreData> record;  // the default record when the text is no whole record
    PdPlatformData platformData;         // the initial one when the text is no whole platform record
    std::string printerId;
    long long windowLevel = 0;
    std::string userName;
};

// From the helper's environment (`getVariable` returns null for a missing variable). False
// without a connection name, which is also the frames' magic.
bool PdReadSettingsHelperStart(const std::function<const char*(const char*)>& getVariable,
                               PdSettingsHelperStart& start);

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
