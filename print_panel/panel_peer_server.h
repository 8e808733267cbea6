#pragma once
// The panel as the settings dialog's server when settings_ui runs in the print dialog's process:
// the dialog calls it directly. The panel does not answer the helper's own methods (the keychain
// and the dialog's closing), which only the settings helper serves.

#include "platform/peer_server.h"

class com_talmo_ovrx_qav770_129_settings_panel;

class PdPanelPeerServer : public PdPeerServer {
public:
    explicit PdPanelPeerServer(com_talmo_ovrx_qav770_129_settings_panel& panel) : m_panel(panel) {}

    bool SetDelegate() override { return true; }
    bool GetPrinterId(std::optional<std::string>& id) override;
    bool GetUserName(std::optional<std::string>& name) override;
    bool GetCoreData(std::optional<std::string>& record) override;
    bool SetCoreData(const std::string& record) override;
    bool GetPlatformData(std::optional<std::string>& data) override;
    bool GetPdeWindowLevel(std::int64_t& level) override;
    bool IsAppActive(bool& active) override;
    bool ShowLoadSaveDialog(const std::string& filter, bool save, std::optional<std::string>& path) override;

private:
    com_talmo_ovrx_qav770_129_settings_panel& m_panel;
};
