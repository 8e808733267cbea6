// The peer link's request handlers and reply readers. The input is a byte that picks a call,
// then messages as the other end sends them. Each request is answered by the print panel as the
// dialog's server, by a server that answers nothing (every answer empty) and by a dialog end that
// records its calls (a raise only with a level, a plug-in call by name only for a text without a
// zero); every answer encodes to a message that decodes back to itself, and the panel keeps a
// whole record. The same bytes are then the other end of a link over a socket pair, answering the
// picked call of the dialog's or the server's end: the call succeeds only with a reply before the
// first malformed message, and what it reads is the reply's first field of the kind it expects.
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "platform/peer_link.h"
#include "platform/peer_protocol.h"
#include "print_panel/panel_peer_server.h"
#include "print_panel/settings_panel.h"
#include "tests/fuzz/fuzz_check.h"

#include <cups/ppd.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using K = PdPeerFieldKind_e;
using M = PdPeerMethod_e;

// No end sends more before its reply: the answers to more would fill the socket unread.
constexpr std::size_t sc_maxMessages = 64;

class RecordingClient : public PdPeerClient {
public:
    void RaiseUi(std::int64_t level) override { raised.push_back(level); }
    bool PlixCallFunctionEx(const char* name, const PlixDictionary*, PlixDictionary*, const PlixArray*) override
    {
        names.push_back(name != nullptr ? std::optional<std::string>(name) : std::nullopt);
        return false;
    }
    std::vector<std::int64_t> raised;
    std::vector<std::optional<std::string>> names;
};

bool RoundTrips(const std::vector<PdPeerField>& fields)
{
    PdPeerMessage answer;
    answer.method = M::Reply;
    answer.fields = fields;
    const std::string bytes = PdEncodePeerMessage(answer);
    if (bytes.empty())
        return false;
    PdPeerMessage back;
    std::size_t used = 0;
    return PdDecodePeerMessage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), back, used) ==
               PdPeerDecode_e::Complete &&
           used == bytes.size() && PdEncodePeerMessage(back) == bytes;
}

struct SamplePpd {
    SamplePpd() : ppd(ppdOpenFile(PD_FUZZ_SAMPLE_PPD_PATH)) {}
    ~SamplePpd()
    {
        if (ppd != nullptr)
            ppdClose(ppd);
    }
    SamplePpd(const SamplePpd&) = delete;
    SamplePpd& operator=(const SamplePpd&) = delete;
    ppd_file_t* ppd;
};

// The messages of the bytes up to the first that does not decode, and how many bytes they take.
std::vector<PdPeerMessage> Decode(const std::string& bytes, std::size_t& used, bool& malformed)
{
    std::vector<PdPeerMessage> messages;
    used = 0;
    malformed = false;
    while (messages.size() < sc_maxMessages) {
        PdPeerMessage message;
        std::size_t length = 0;
        const PdPeerDecode_e result = PdDecodePeerMessage(reinterpret_cast<const unsigned char*>(bytes.data()) + used,
                                                          bytes.size() - used, message, length);
        if (result != PdPeerDecode_e::Complete) {
            malformed = result == PdPeerDecode_e::Malformed;
            break;
        }
        used += length;
        messages.push_back(std::move(message));
    }
    return messages;
}

bool AnswerRequests(const std::vector<PdPeerMessage>& messages)
{
    static const SamplePpd s_ppd;
    PmPrintSettings settings;
    PmPrintDialogCallback callback{&settings, nullptr, s_ppd.ppd};
    const auto panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(callback, "/tmp");
    PdPeerServer silent;
    RecordingClient client;
    for (const PdPeerMessage& request : messages) {
        if (panel != nullptr) {
            PdPanelPeerServer server(*panel);
            if (!RoundTrips(PdAnswerServerRequest(server, request)) ||
                panel->GetCoreData().GetVersion() != PdGetCoreDataVersion())
                return false;
        }
        if (!PdAnswerServerRequest(silent, request).empty())
            return false;
        const std::size_t raisedBefore = client.raised.size();
        const std::size_t namesBefore = client.names.size();
        if (!RoundTrips(PdAnswerClientRequest(client, request)))
            return false;
        const bool raise = request.method == M::RaiseUI && request.Field(0, K::Integer) != nullptr;
        if (client.raised.size() != raisedBefore + (raise ? 1 : 0) ||
            (raise && client.raised.back() != request.Field(0, K::Integer)->integer))
            return false;
        if (client.names.size() != namesBefore + (request.method == M::PlixCallFunctionEx ? 1 : 0))
            return false;
        if (client.names.size() > namesBefore && client.names.back()) {
            const PdPeerField* name = request.Field(0, K::Text);
            if (name == nullptr || name->bytes.find('\0') != std::string::npos || *client.names.back() != name->bytes)
                return false;
        }
    }
    return true;
}

// A link whose other end has sent `bytes` and then closed its writing side.
std::unique_ptr<PdPeerLink> LinkReplying(const std::string& bytes, int& otherEnd)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = send(ends[1], bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<std::size_t>(count);
    }
    shutdown(ends[1], SHUT_WR);
    otherEnd = ends[1];
    if (sent < bytes.size()) {
        close(ends[0]);
        close(ends[1]);
        return nullptr;
    }
    return std::make_unique<PdPeerLink>(ends[0]);
}

// What a reader takes from the reply: the first field when it is of `kind`, else nothing.
std::optional<std::string> FirstOf(const PdPeerMessage& reply, K kind)
{
    const PdPeerField* field = reply.Field(0, kind);
    return field != nullptr ? std::optional<std::string>(field->bytes) : std::nullopt;
}

bool ReadReply(std::uint8_t pick, const std::string& bytes, const std::vector<PdPeerMessage>& messages,
               bool malformed)
{
    // The reply the call gets: the first one, when every message before it decoded.
    const PdPeerMessage* reply = nullptr;
    for (const PdPeerMessage& message : messages) {
        if (message.method == M::Reply) {
            reply = &message;
            break;
        }
    }
    (void)malformed;
    int otherEnd = -1;
    std::unique_ptr<PdPeerLink> link = LinkReplying(bytes, otherEnd);
    if (link == nullptr)
        return true;
    RecordingClient client;
    link->SetRequestHandler([&client](const PdPeerMessage& request) { return PdAnswerClientRequest(client, request); });
    PdPeerLink* raw = link.get();
    bool ok = true;
    switch (pick % 6) {
    case 0: {
        PdPeerServerProxy proxy(std::move(link));
        std::optional<std::string> value = std::string("unset");
        const bool called = proxy.GetCoreData(value);
        ok = called == (reply != nullptr && !reply->fields.empty()) &&
             (!called || value == FirstOf(*reply, K::Bytes));
        break;
    }
    case 1: {
        PdPeerServerProxy proxy(std::move(link));
        std::optional<std::string> value = std::string("unset");
        const bool called = proxy.GetPrinterId(value);
        ok = called == (reply != nullptr && !reply->fields.empty()) && (!called || value == FirstOf(*reply, K::Text));
        break;
    }
    case 2: {
        PdPeerServerProxy proxy(std::move(link));
        std::int64_t level = -1;
        const bool called = proxy.GetPdeWindowLevel(level);
        const PdPeerField* field = reply != nullptr ? reply->Field(0, K::Integer) : nullptr;
        ok = called == (field != nullptr) && (!called || level == field->integer);
        break;
    }
    case 3: {
        PdPeerServerProxy proxy(std::move(link));
        std::optional<PdKeyChainAnswer> answer;
        const bool called = proxy.GetKeyChainPassword("account", "service", answer);
        ok = called == (reply != nullptr && !reply->fields.empty());
        if (ok && called && answer) {
            const PdPeerField* password = reply->Field(1, K::Text);
            ok = answer->password == (password != nullptr ? std::optional<std::string>(password->bytes) : std::nullopt);
        }
        break;
    }
    case 4: {
        PdPeerServerProxy proxy(std::move(link));
        bool active = false;
        const bool called = proxy.IsAppActive(active);
        const PdPeerField* field = reply != nullptr ? reply->Field(0, K::Bool) : nullptr;
        ok = called == (field != nullptr) && (!called || active == field->flag);
        break;
    }
    default: {
        PdPeerClientProxy proxy(*raw);
        PlixDictionary in;
        PlixDictionary out;
        const bool called = proxy.PlixCallFunctionEx("GetSettings", &in, &out, nullptr);
        const PdPeerField* flag = reply != nullptr ? reply->Field(0, K::Bool) : nullptr;
        const PdPeerField* dictionary = reply != nullptr ? reply->Field(1, K::Dictionary) : nullptr;
        ok = called == (flag != nullptr && flag->flag && dictionary != nullptr) &&
             (!called || PlixSameDictionary(out, dictionary->dictionary));
        break;
    }
    }
    link.reset();
    close(otherEnd);
    return ok;
}

}  // namespace

void CheckPeerRequests(const std::uint8_t* data, std::size_t size)
{
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    if (size == 0)
        return;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t used = 0;
    bool malformed = false;
    const std::vector<PdPeerMessage> messages = Decode(bytes, used, malformed);
    PD_FUZZ_REQUIRE(AnswerRequests(messages));
    // Only what decoded, and the rest when it ends the sequence early.
    const std::string sent = messages.size() == sc_maxMessages ? bytes.substr(0, used) : bytes;
    PD_FUZZ_REQUIRE(ReadReply(data[0], sent, messages, malformed));
}
