#include "app_model/peer_bridge.h"

#include "core/defaults/core_defaults.h"

namespace {

// Every bridge call runs on the main thread.
PdPeerForTests* s_testPeer = nullptr;

// The test peer when one is installed; it hears about the call either way.
PdPeerForTests* Record(const char* call)
{
    if (s_testPeer != nullptr)
        s_testPeer->calls.emplace_back(call);
    return s_testPeer;
}

// The peer the calls reach: only a connected one.
PdPeerForTests* ConnectedPeer(const char* call)
{
    PdPeerForTests* const peer = Record(call);
    return peer != nullptr && peer->connected ? peer : nullptr;
}

}  // namespace

bool PdeConnect(const char* name)
{
    PdPeerForTests* const peer = Record("PdeConnect");
    if (peer == nullptr)
        return false;
    peer->connectNames.emplace_back(name != nullptr ? name : "");
    if (name == nullptr || !peer->acceptsConnection)
        return false;
    peer->connected = true;
    return true;
}

void PdeCleanup()
{
    if (PdPeerForTests* const peer = Record("PdeCleanup"))
        peer->connected = false;
}

void PdeGetPrinterId(wxString& id)
{
    if (PdPeerForTests* const peer = ConnectedPeer("PdeGetPrinterId"))
        id = wxString::FromUTF8(peer->printerId);
}

void PdeGetCoreData(PdCoreData& record)
{
    record = PdGetCoreDefaults();
    if (PdPeerForTests* const peer = ConnectedPeer("PdeGetCoreData"); peer != nullptr && peer->coreData)
        record = *peer->coreData;
}

void PdeSetCoreData(const PdCoreData& record)
{
    if (PdPeerForTests* const peer = ConnectedPeer("PdeSetCoreData"))
        peer->sentRecords.push_back(record);
}

void PdeGetPlatformData(PdPlatformData& data)
{
    if (PdPeerForTests* const peer = ConnectedPeer("PdeGetPlatformData"); peer != nullptr && peer->platformData)
        data = *peer->platformData;
}

void PdeUiClosed()
{
    ConnectedPeer("PdeUiClosed");
}

PdPeerForTests* PdSetPeerForTests(PdPeerForTests* peer)
{
    PdPeerForTests* const previous = s_testPeer;
    s_testPeer = peer;
    return previous;
}
