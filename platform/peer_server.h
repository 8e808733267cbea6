#pragma once
// What the settings dialog asks of its peer (the server protocol) and what the peer may ask of the
// dialog (the client protocol). The print-dialog panel answers the first in process; a program that
// starts the dialog in a process of its own answers it over the peer link. Every method returns
// false when the call did not get through: the link broke or timed out, or the peer does not
// answer that method. An empty optional is the peer's nil answer.

#include "platform/plix_values.h"

#include <cstdint>
#include <optional>
#include <string>

struct PdKeyChainAnswer {
    std::optional<std::string> password;  // "PASSWORD"
    std::optional<std::int64_t> status;   // "STATUS"
};

class PdPeerServer {
public:
    virtual ~PdPeerServer() = default;

    virtual bool SetDelegate() { return false; }
    virtual bool GetPrinterId(std::optional<std::string>& /*id*/) { return false; }
    virtual bool GetUserName(std::optional<std::string>& /*name*/) { return false; }
    // The record's 27738 bytes as the peer holds them.
    virtual bool GetCoreData(std::optional<std::string>& /*record*/) { return false; }
    virtual bool SetCoreData(const std::string& /*record*/) { return false; }
    // The page setup's 141 bytes.
    virtual bool GetPlatformData(std::optional<std::string>& /*data*/) { return false; }
    virtual bool UiClosed() { return false; }
    virtual bool SetKeyChainPassword(const std::string& /*account*/, const std::string& /*password*/,
                                     const std::string& /*service*/, bool& /*stored*/)
    {
        return false;
    }
    virtual bool GetKeyChainPassword(const std::string& /*account*/, const std::string& /*service*/,
                                     std::optional<PdKeyChainAnswer>& /*answer*/)
    {
        return false;
    }
    virtual bool GetPdeWindowLevel(std::int64_t& /*level*/) { return false; }
    virtual bool IsAppActive(bool& /*active*/) { return false; }
    virtual bool ShowLoadSaveDialog(const std::string& /*filter*/, bool /*save*/, std::optional<std::string>& /*path*/)
    {
        return false;
    }
    // Sent in a PLIX process when the dialog closes: the settings text with its zero, or none.
    virtual bool UiFinished(const std::optional<std::string>& /*data*/, bool /*cancel*/) { return false; }
};

// The dialog's side, which the peer reaches after setDelegate.
class PdPeerClient {
public:
    virtual ~PdPeerClient() = default;
    virtual void RaiseUi(std::int64_t level) = 0;
    // False when the call failed; `paramsOut` null stands for no output dictionary.
    virtual bool PlixCallFunctionEx(const char* name, const PlixDictionary* paramsIn, PlixDictionary* paramsOut,
                                    const PlixArray* callerArray) = 0;
};
