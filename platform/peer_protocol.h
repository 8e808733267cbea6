#pragma once
// Both protocols over the peer link: the server as the dialog sees it (a proxy whose calls cross
// the link), the dialog as the server sees it, and the request handlers that turn the other end's
// messages into calls of a local object. Answers of the wrong kind read as nil.

#include "platform/peer_link.h"
#include "platform/peer_server.h"

#include <memory>

// The dialog's end: the server behind `link`.
class PdPeerServerProxy : public PdPeerServer {
public:
    explicit PdPeerServerProxy(std::unique_ptr<PdPeerLink> link) : m_link(std::move(link)) {}
    PdPeerLink& Link() { return *m_link; }

    bool SetDelegate() override;
    bool GetPrinterId(std::optional<std::string>& id) override;
    bool GetUserName(std::optional<std::string>& name) override;
    bool GetCoreData(std::optional<std::string>& record) override;
    bool SetCoreData(const std::string& record) override;
    bool GetPlatformData(std::optional<std::string>& data) override;
    bool UiClosed() override;
    bool SetKeyChainPassword(const std::string& account, const std::string& password, const std::string& service,
                             bool& stored) override;
    bool GetKeyChainPassword(const std::string& account, const std::string& service,
                             std::optional<PdKeyChainAnswer>& answer) override;
    bool GetPdeWindowLevel(std::int64_t& level) override;
    bool IsAppActive(bool& active) override;
    bool ShowLoadSaveDialog(const std::string& filter, bool save, std::optional<std::string>& path) override;
    bool UiFinished(const std::optional<std::string>& data, bool cancel) override;

private:
    std::unique_ptr<PdPeerLink> m_link;
};

// The server's end: the dialog behind `link`, which must outlive the proxy.
class PdPeerClientProxy : public PdPeerClient {
public:
    explicit PdPeerClientProxy(PdPeerLink& link) : m_link(link) {}
    void RaiseUi(std::int64_t level) override;
    bool PlixCallFunctionEx(const char* name, const PlixDictionary* paramsIn, PlixDictionary* paramsOut,
                            const PlixArray* callerArray) override;

private:
    PdPeerLink& m_link;
};

// The reply to a request the server receives, from `server`; a method the server protocol does not
// have is answered with nil.
std::vector<PdPeerField> PdAnswerServerRequest(PdPeerServer& server, const PdPeerMessage& request);
// The reply to a request the dialog receives, from `client`.
std::vector<PdPeerField> PdAnswerClientRequest(PdPeerClient& client, const PdPeerMessage& request);
