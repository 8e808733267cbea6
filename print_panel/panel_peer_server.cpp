#include "print_panel/panel_peer_server.h"

#include "print_panel/settings_panel.h"

bool PdPanelPeerServer::GetPrinterId(std::optional<std::string>& id)
{
    id = m_panel.GetPrinterId();
    return true;
}

bool PdPanelPeerServer::GetUserName(std::optional<std::string>& name)
{
    name = m_panel.GetUserName();
    return true;
}

bool PdPanelPeerServer::GetCoreData(std::optional<std::string>& record)
{
    const PdCoreData& stored = m_panel.GetCoreData();
    record = std::string(reinterpret_cast<const char*>(stored.GetImage()), sizeof(PdCoreData));
    return true;
}

bool PdPanelPeerServer::SetCoreData(const std::string& record)
{
    // A refused record leaves the panel's; the call itself was answered.
    static_cast<void>(m_panel.SetCoreData(reinterpret_cast<const unsigned char*>(record.data()), record.size()));
    return true;
}

bool PdPanelPeerServer::GetPlatformData(std::optional<std::string>& data)
{
    PdPlatformData platform;
    m_panel.GetPlatformData(platform);
    data = std::string(reinterpret_cast<const char*>(platform.GetImage()), sizeof(PdPlatformData));
    return true;
}

bool PdPanelPeerServer::GetPdeWindowLevel(std::int64_t& level)
{
    level = m_panel.GetPdeWindowLevel();
    return true;
}

bool PdPanelPeerServer::IsAppActive(bool& active)
{
    active = m_panel.IsAppActive();
    return true;
}

bool PdPanelPeerServer::ShowLoadSaveDialog(const std::string& filter, bool save, std::optional<std::string>& path)
{
    path = m_panel.ShowLoadSaveDialog(filter.c_str(), save);
    return true;
}
