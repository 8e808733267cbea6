#include "app_model/peer_bridge.h"

#include "core/defaults/core_defaults.h"
#include "core/paper/platform_data_image.h"
#include "core/verification/record_image_check.h"
#include "platform/peer_protocol.h"
#include "platform/user_name.h"

#include <unistd.h>

#include <cstring>
#include <memory>

#include <utility>

namespace {

// Every bridge call runs on the main thread.
PdPeerForTests* s_testPeer = nullptr;
// The peer: a connected one the bridge owns, or the plug-in's server, which it borrows.
std::unique_ptr<PdPeerServer> s_connectedServer;
PdPeerServer* s_server = nullptr;
PdPeerUiHooks s_hooks;

// The test peer when one is installed; it hears about the call either way.
void Record(const char* call)
{
    if (s_testPeer != nullptr)
        s_testPeer->calls.emplace_back(call);
}

// The test peer as a server in this process.
class TestPeerServer : public PdPeerServer {
public:
    explicit TestPeerServer(PdPeerForTests& peer) : m_peer(peer) {}
    bool SetDelegate() override { return true; }
    bool GetPrinterId(std::optional<std::string>& id) override
    {
        id = m_peer.printerId;
        return true;
    }
    bool GetCoreData(std::optional<std::string>& record) override
    {
        record.reset();
        if (m_peer.coreData)
            record = std::string(reinterpret_cast<const char*>(m_peer.coreData->GetImage()), sizeof(PdCoreData));
        return true;
    }
    bool SetCoreData(const std::string& record) override
    {
        PdCoreData copy;
        if (record.size() == sizeof(PdCoreData))
            std::memcpy(copy.GetImage(), record.data(), sizeof(PdCoreData));
        m_peer.sentRecords.push_back(copy);
        return true;
    }
    bool UiFinished(const std::optional<std::string>& data, bool cancel) override
    {
        PdPeerForTests::Finished finished;
        finished.withData = data.has_value();
        finished.data = data.value_or(std::string());
        finished.length = static_cast<unsigned long>(finished.data.size());
        finished.cancelled = cancel;
        m_peer.finished.push_back(std::move(finished));
        return true;
    }
    bool GetPlatformData(std::optional<std::string>& data) override
    {
        data.reset();
        if (m_peer.platformData)
            data = std::string(reinterpret_cast<const char*>(m_peer.platformData->GetImage()), sizeof(PdPlatformData));
        return true;
    }

private:
    PdPeerForTests& m_peer;
};

// The peer the calls reach: the connected or plug-in one, else a test peer marked connected.
PdPeerServer* Server(const char* call)
{
    Record(call);
    if (s_server != nullptr || s_testPeer == nullptr || !s_testPeer->connected)
        return s_server;
    static std::unique_ptr<TestPeerServer> s_markedConnected;
    s_markedConnected = std::make_unique<TestPeerServer>(*s_testPeer);
    return s_markedConnected.get();
}

// The user name as the peer gives it: empty when the call fails or the answer is nil.
bool PeerUserName(std::string& name)
{
    if (s_server == nullptr)
        return false;
    std::optional<std::string> answer;
    name = s_server->GetUserName(answer) && answer ? *answer : std::string();
    return true;
}

void SetServer(PdPeerServer* server)
{
    s_server = server;
    PdInstallPeerUserNameSource(server != nullptr ? &PeerUserName : nullptr);
}

void OnConnectionDied()
{
    if (s_hooks.connectionDied != nullptr)
        s_hooks.connectionDied();
}

std::string Utf8(const wxString& text)
{
    const auto utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

bool PdeConnect(const char* name)
{
    Record("PdeConnect");
    if (s_testPeer != nullptr) {
        s_testPeer->connectNames.emplace_back(name != nullptr ? name : "");
        if (name == nullptr || !s_testPeer->acceptsConnection)
            return false;
        s_testPeer->connected = true;
        s_connectedServer = std::make_unique<TestPeerServer>(*s_testPeer);
        SetServer(s_connectedServer.get());
        return true;
    }
    if (name == nullptr)
        return false;
    // Only the program that handed over the name may be behind it.
    std::string error;
    std::unique_ptr<PdPeerLink> link = PdPeerLink::Connect(name, ::getppid(), error);
    if (!link)
        return false;
    PdPeerLink& linkRef = *link;
    auto proxy = std::make_unique<PdPeerServerProxy>(std::move(link));
    linkRef.SetDeathHandler(&OnConnectionDied);
    linkRef.SetRequestHandler([](const PdPeerMessage& request) -> std::vector<PdPeerField> {
        if (s_hooks.client == nullptr)
            return {};
        return PdAnswerClientRequest(*s_hooks.client, request);
    });
    linkRef.WatchOnMainContext();
    s_connectedServer = std::move(proxy);
    SetServer(s_connectedServer.get());
    s_connectedServer->SetDelegate();
    return true;
}

void PdeCleanup()
{
    Record("PdeCleanup");
    if (s_testPeer != nullptr)
        s_testPeer->connected = false;
    if (s_connectedServer && s_server == s_connectedServer.get())
        SetServer(nullptr);
    s_connectedServer.reset();
}

void PdeGetPrinterId(wxString& id)
{
    PdPeerServer* const server = Server("PdeGetPrinterId");
    std::optional<std::string> answer;
    if (server != nullptr && server->GetPrinterId(answer) && answer)
        id = wxString::FromUTF8(answer->data(), answer->size());
}

bool PdeGetCoreData(PdCoreData& record)
{
    PdPeerServer* const server = Server("PdeGetCoreData");
    if (server == nullptr) {
        record = PdGetCoreDefaults();
        return true;
    }
    std::optional<std::string> answer;
    return server->GetCoreData(answer) && answer &&
           PdTakeCoreDataImage(answer->data(), answer->size(), record) != PdRecordImage_Refused;
}

void PdeSetCoreData(const PdCoreData& record)
{
    if (PdPeerServer* const server = Server("PdeSetCoreData"))
        server->SetCoreData(std::string(reinterpret_cast<const char*>(record.GetImage()), sizeof(PdCoreData)));
}

void PdeGetPlatformData(PdPlatformData& data)
{
    PdPeerServer* const server = Server("PdeGetPlatformData");
    std::optional<std::string> answer;
    if (server != nullptr && server->GetPlatformData(answer) && answer)
        PdTakePlatformDataImage(answer->data(), answer->size(), data);
}

void PdeUiClosed()
{
    if (PdPeerServer* const server = Server("PdeUiClosed"))
        server->UiClosed();
}

void UiFinished(const void* data, unsigned long length, bool cancel)
{
    PdPeerServer* const server = Server("UiFinished");
    if (server == nullptr)
        return;
    std::optional<std::string> bytes;
    if (data != nullptr)
        bytes = std::string(static_cast<const char*>(data), length);
    server->UiFinished(bytes, cancel);
}

bool PdeSetKeyChainPassword(const wxString& account, const wxString& password, const wxString& service)
{
    PdPeerServer* const server = Server("PdeSetKeyChainPassword");
    bool stored = false;
    return server != nullptr && server->SetKeyChainPassword(Utf8(account), Utf8(password), Utf8(service), stored) &&
           stored;
}

std::int32_t PdeGetKeyChainPassword(const wxString& account, wxString& password, const wxString& service)
{
    PdPeerServer* const server = Server("PdeGetKeyChainPassword");
    std::optional<PdKeyChainAnswer> answer;
    if (server == nullptr || !server->GetKeyChainPassword(Utf8(account), Utf8(service), answer) || !answer ||
        !answer->status)
        return sc_peerKeyChainUnavailable;
    if (answer->password)
        password = wxString::FromUTF8(answer->password->data(), answer->password->size());
    return static_cast<std::int32_t>(*answer->status);
}

bool PdeIsSandboxed()
{
    return false;
}

std::string PdeShowLoadSaveDialog(const char* filter, bool save)
{
    PdPeerServer* const server = Server("PdeShowLoadSaveDialog");
    if (server == nullptr)
        return std::string();
    std::optional<std::string> path;
    const bool answered = server->ShowLoadSaveDialog(filter != nullptr ? filter : "", save, path);
    if (s_hooks.activateUi != nullptr)
        s_hooks.activateUi();
    return answered && path ? *path : std::string();
}

void RaiseUi()
{
    PdPeerServer* const server = Server("RaiseUi");
    if (server == nullptr)
        return;
    std::int64_t level = 0;  // the normal window level
    if (!server->GetPdeWindowLevel(level))
        level = 0;
    if (s_hooks.client != nullptr)
        s_hooks.client->RaiseUi(level);
}

void PdInstallPeerUiHooks(const PdPeerUiHooks& hooks)
{
    s_hooks = hooks;
}

bool PdBeginPlugInPeer(PdPeerServer* server)
{
    if (s_server != nullptr || server == nullptr)
        return false;
    SetServer(server);
    return true;
}

void PdEndPlugInPeer()
{
    if (!s_connectedServer || s_server != s_connectedServer.get())
        SetServer(nullptr);
}

bool PdHasPeer()
{
    return s_server != nullptr;
}

PdPeerForTests* PdSetPeerForTests(PdPeerForTests* peer)
{
    PdPeerForTests* const previous = s_testPeer;
    s_testPeer = peer;
    return previous;
}
