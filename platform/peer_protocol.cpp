/*
 * Maps typed calls to messages and back, for both directions of the link. A proxy method packs its
 * arguments into fields, waits for the reply and unpacks it; at the other end the matching
 * PdAnswer function reads the same positions, calls the real object and packs the result. An empty
 * field list means the request was not answered, while a nil field is an answer without a value.
 * The field order is agreed between these two halves, so a change to one needs the same change in
 * the other.
 */
#include "platform/peer_protocol.h"

namespace {

using Fields_t = std::vector<PdPeerField>;
using K = PdPeerFieldKind_e;
using M = PdPeerMethod_e;

// A text that is present but empty stays a Text field, so the far end can tell it from no text at
// all.
PdPeerField OptionalText(const std::optional<std::string>& text)
{
    return text ? PdPeerField::Text(*text) : PdPeerField::Nil();
}

PdPeerField OptionalBytes(const std::optional<std::string>& bytes)
{
    return bytes ? PdPeerField::Bytes(bytes->data(), bytes->size()) : PdPeerField::Nil();
}

// The first field as text or bytes of `kind`; nil for any other kind. False for an empty reply,
// the peer's way of saying it did not answer.
bool ReadOptional(const PdPeerMessage& reply, K kind, std::optional<std::string>& value)
{
    if (reply.fields.empty())
        return false;
    const PdPeerField* const field = reply.Field(0, kind);
    value = field != nullptr ? std::optional<std::string>(field->bytes) : std::nullopt;
    return true;
}

// A missing or mistyped argument becomes an empty text, so the server's method still runs.
std::string TextOf(const PdPeerMessage& request, std::size_t index)
{
    const PdPeerField* const field = request.Field(index, K::Text);
    return field != nullptr ? field->bytes : std::string();
}

// Missing or not a Bool counts as false; a caller that must tell the two apart looks at the field
// first.
bool FlagOf(const PdPeerMessage& message, std::size_t index)
{
    const PdPeerField* const field = message.Field(index, K::Bool);
    return field != nullptr && field->flag;
}

}  // namespace

// ---- The dialog's end ----

bool PdPeerServerProxy::SetDelegate()
{
    // True means that a reply came; its fields are not looked at. The same holds for SetCoreData,
    // UiClosed and UiFinished.
    PdPeerMessage reply;
    return m_link->Call(M::SetDelegate, {}, reply);
}

// There are three outcomes: false when the link failed or the server did not answer, true with no
// value for a nil answer, and true with the value. On false `id` keeps its old content.
// GetUserName, GetCoreData, GetPlatformData and ShowLoadSaveDialog work alike.
bool PdPeerServerProxy::GetPrinterId(std::optional<std::string>& id)
{
    PdPeerMessage reply;
    return m_link->Call(M::GetPrinterId, {}, reply) && ReadOptional(reply, K::Text, id);
}

bool PdPeerServerProxy::GetUserName(std::optional<std::string>& name)
{
    PdPeerMessage reply;
    return m_link->Call(M::GetUserName, {}, reply) && ReadOptional(reply, K::Text, name);
}

bool PdPeerServerProxy::GetCoreData(std::optional<std::string>& record)
{
    PdPeerMessage reply;
    return m_link->Call(M::GetCoreData, {}, reply) && ReadOptional(reply, K::Bytes, record);
}

bool PdPeerServerProxy::SetCoreData(const std::string& record)
{
    PdPeerMessage reply;
    return m_link->Call(M::SetCoreData, {PdPeerField::Bytes(record.data(), record.size())}, reply);
}

bool PdPeerServerProxy::GetPlatformData(std::optional<std::string>& data)
{
    PdPeerMessage reply;
    return m_link->Call(M::GetPlatformData, {}, reply) && ReadOptional(reply, K::Bytes, data);
}

bool PdPeerServerProxy::UiClosed()
{
    PdPeerMessage reply;
    return m_link->Call(M::UiClosed, {}, reply);
}

bool PdPeerServerProxy::SetKeyChainPassword(const std::string& account, const std::string& password,
                                            const std::string& service, bool& stored)
{
    PdPeerMessage reply;
    // The server reads these by position as 0, 1 and 2; all are texts, so a swap would go
    // unnoticed.
    if (!m_link->Call(M::SetKeyChainPassword,
                      {PdPeerField::Text(account), PdPeerField::Text(password), PdPeerField::Text(service)}, reply) ||
        reply.fields.empty())
        return false;
    stored = FlagOf(reply, 0);
    return true;
}

// The reply is either a single false, meaning nil, or true followed by password and status, where
// either may be nil and then stays unset.
bool PdPeerServerProxy::GetKeyChainPassword(const std::string& account, const std::string& service,
                                            std::optional<PdKeyChainAnswer>& answer)
{
    PdPeerMessage reply;
    if (!m_link->Call(M::GetKeyChainPassword, {PdPeerField::Text(account), PdPeerField::Text(service)}, reply) ||
        reply.fields.empty())
        return false;
    answer.reset();
    if (!FlagOf(reply, 0))
        return true;  // nil
    answer.emplace();
    if (const PdPeerField* const password = reply.Field(1, K::Text))
        answer->password = password->bytes;
    if (const PdPeerField* const status = reply.Field(2, K::Integer))
        answer->status = status->integer;
    return true;
}

bool PdPeerServerProxy::GetPdeWindowLevel(std::int64_t& level)
{
    PdPeerMessage reply;
    if (!m_link->Call(M::GetPdeWindowLevel, {}, reply))
        return false;
    const PdPeerField* const field = reply.Field(0, K::Integer);
    // A level has no nil form, so here a reply of another kind is a failure.
    if (field == nullptr)
        return false;
    level = field->integer;
    return true;
}

bool PdPeerServerProxy::IsAppActive(bool& active)
{
    PdPeerMessage reply;
    // The kind is tested before FlagOf, which would turn an empty reply into a plain false and
    // hide that the server did not answer.
    if (!m_link->Call(M::IsAppActive, {}, reply) || reply.Field(0, K::Bool) == nullptr)
        return false;
    active = FlagOf(reply, 0);
    return true;
}

bool PdPeerServerProxy::ShowLoadSaveDialog(const std::string& filter, bool save, std::optional<std::string>& path)
{
    PdPeerMessage reply;
    return m_link->Call(M::ShowLoadSaveDialog, {PdPeerField::Text(filter), PdPeerField::Bool(save)}, reply) &&
           ReadOptional(reply, K::Text, path);
}

bool PdPeerServerProxy::UiFinished(const std::optional<std::string>& data, bool cancel)
{
    PdPeerMessage reply;
    return m_link->Call(M::UiFinished, {OptionalBytes(data), PdPeerField::Bool(cancel)}, reply);
}

// ---- The server's end ----

void PdPeerClientProxy::RaiseUi(std::int64_t level)
{
    // The reply carries nothing to use, yet the call still blocks until it comes or the link dies.
    PdPeerMessage reply;
    m_link.Call(M::RaiseUI, {PdPeerField::Integer(level)}, reply);
}

bool PdPeerClientProxy::PlixCallFunctionEx(const char* name, const PlixDictionary* paramsIn,
                                           PlixDictionary* paramsOut, const PlixArray* callerArray)
{
    PdPeerMessage reply;
    // Null arguments travel as nil fields instead of being left out, so the caller array stays at
    // index 3. The third field tells the other end whether an output dictionary is wanted.
    Fields_t fields = {name != nullptr ? PdPeerField::Text(name) : PdPeerField::Nil(),
                       paramsIn != nullptr ? PdPeerField::Dictionary(*paramsIn) : PdPeerField::Nil(),
                       PdPeerField::Bool(paramsOut != nullptr),
                       callerArray != nullptr ? PdPeerField::Array(*callerArray) : PdPeerField::Nil()};
    if (!m_link.Call(M::PlixCallFunctionEx, std::move(fields), reply) || !FlagOf(reply, 0))
        return false;
    const PdPeerField* const out = reply.Field(1, K::Dictionary);
    if (out == nullptr || paramsOut == nullptr)
        return false;
    *paramsOut = out->dictionary;
    return true;
}

// ---- Request handlers ----

std::vector<PdPeerField> PdAnswerServerRequest(PdPeerServer& server, const PdPeerMessage& request)
{
    std::optional<std::string> text;
    switch (request.method) {
    case M::SetDelegate:
        return server.SetDelegate() ? Fields_t{PdPeerField::Nil()} : Fields_t{};
    case M::GetPrinterId:
        return server.GetPrinterId(text) ? Fields_t{OptionalText(text)} : Fields_t{};
    case M::GetUserName:
        return server.GetUserName(text) ? Fields_t{OptionalText(text)} : Fields_t{};
    case M::GetCoreData:
        return server.GetCoreData(text) ? Fields_t{OptionalBytes(text)} : Fields_t{};
    case M::SetCoreData: {
        // Unlike a missing text, a missing record stops the request: the server is not called and
        // the reply is empty.
        const PdPeerField* const record = request.Field(0, K::Bytes);
        return record != nullptr && server.SetCoreData(record->bytes) ? Fields_t{PdPeerField::Nil()} : Fields_t{};
    }
    case M::GetPlatformData:
        return server.GetPlatformData(text) ? Fields_t{OptionalBytes(text)} : Fields_t{};
    case M::UiClosed:
        return server.UiClosed() ? Fields_t{PdPeerField::Nil()} : Fields_t{};
    case M::SetKeyChainPassword: {
        bool stored = false;
        return server.SetKeyChainPassword(TextOf(request, 0), TextOf(request, 1), TextOf(request, 2), stored)
                   ? Fields_t{PdPeerField::Bool(stored)}
                   : Fields_t{};
    }
    case M::GetKeyChainPassword: {
        std::optional<PdKeyChainAnswer> answer;
        if (!server.GetKeyChainPassword(TextOf(request, 0), TextOf(request, 1), answer))
            return {};
        // One field is enough for nil, as the proxy stops at the false flag. Otherwise three go
        // out, and a missing password still takes its place as nil, so the status keeps index 2.
        if (!answer)
            return {PdPeerField::Bool(false)};
        return {PdPeerField::Bool(true), OptionalText(answer->password),
                answer->status ? PdPeerField::Integer(*answer->status) : PdPeerField::Nil()};
    }
    case M::GetPdeWindowLevel: {
        std::int64_t level = 0;
        return server.GetPdeWindowLevel(level) ? Fields_t{PdPeerField::Integer(level)} : Fields_t{};
    }
    case M::IsAppActive: {
        bool active = false;
        return server.IsAppActive(active) ? Fields_t{PdPeerField::Bool(active)} : Fields_t{};
    }
    case M::ShowLoadSaveDialog:
        return server.ShowLoadSaveDialog(TextOf(request, 0), FlagOf(request, 1), text) ? Fields_t{OptionalText(text)}
                                                                                     : Fields_t{};
    case M::UiFinished: {
        const PdPeerField* const data = request.Field(0, K::Bytes);
        const std::optional<std::string> bytes = data != nullptr ? std::optional<std::string>(data->bytes) : std::nullopt;
        return server.UiFinished(bytes, FlagOf(request, 1)) ? Fields_t{PdPeerField::Nil()} : Fields_t{};
    }
    // Reached by methods that belong to the dialog's end. The empty list still goes back as a
    // reply, so the caller learns at once that there is no answer instead of waiting for its
    // timeout.
    default:
        return {};
    }
}

std::vector<PdPeerField> PdAnswerClientRequest(PdPeerClient& client, const PdPeerMessage& request)
{
    switch (request.method) {
    case M::RaiseUI: {
        const PdPeerField* const level = request.Field(0, K::Integer);
        if (level == nullptr)
            return {};
        client.RaiseUi(level->integer);
        return {PdPeerField::Nil()};
    }
    case M::PlixCallFunctionEx: {
        const PdPeerField* const name = request.Field(0, K::Text);
        const PdPeerField* const in = request.Field(1, K::Dictionary);
        const PdPeerField* const caller = request.Field(3, K::Array);
        // A name with a zero inside is no name of the interface.
        const bool nameUsable = name != nullptr && name->bytes.find('\0') == std::string::npos;
        // Handed to the client only if the flag at index 2 asked for it; otherwise the client gets
        // null, and an empty dictionary goes back on success.
        PlixDictionary out;
        // A decoded text can carry a zero byte, and c_str would show "ab" for "ab", zero, "c";
        // such a name is passed as null. The pointers lead into `request` and `out`, so the client
        // must not keep them after the call.
        const bool called = client.PlixCallFunctionEx(nameUsable ? name->bytes.c_str() : nullptr,
                                                      in != nullptr ? &in->dictionary : nullptr,
                                                      FlagOf(request, 2) ? &out : nullptr,
                                                      caller != nullptr ? &caller->array : nullptr);
        if (!called)
            return {PdPeerField::Bool(false)};
        return {PdPeerField::Bool(true), PdPeerField::Dictionary(out)};
    }
    default:
        return {};
    }
}
