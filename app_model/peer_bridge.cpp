#include "app_model/peer_bridge.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"

#include <utility>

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
    // A record of another build's layout would be read field by field as ours.
    if (record.GetVersion() != PdGetCoreDataVersion())
        record = PdGetCoreDefaults();
}

void PdeSetCoreData(const PdCoreData& record)
{
    if (PdPeerForTests* const peer = ConnectedPeer("PdeSetCoreData"))
        peer->sentRecords.push_back(record);
}

void PdeGetPlatformData(PdPlatformData& data)
{
    PdPeerForTests* const peer = ConnectedPeer("PdeGetPlatformData");
    if (peer == nullptr)
        return;
    if (peer->platformData)
        data = *peer->platformData;
    // Values the peer's page setup cannot hold: the last page size, input slot and orientation the
    // print system knows are 26, 10 and 1.
    if (data.m_pageSize.Val() > 26)
        data.m_pageSize.Set(PdGetDefaultPageSize());
    if (data.m_inputSlot.Val() > 10)
        data.m_inputSlot.SetVal(0);
    if (data.m_orientation.Val() > 1)
        data.m_orientation.SetVal(0);
}

void PdeUiClosed()
{
    ConnectedPeer("PdeUiClosed");
}

void UiFinished(const void* data, unsigned long length, bool cancelled)
{
    PdPeerForTests* const peer = ConnectedPeer("UiFinished");
    if (peer == nullptr)
        return;
    PdPeerForTests::Finished finished;
    finished.withData = data != nullptr;
    if (data != nullptr)
        finished.data.assign(static_cast<const char*>(data), length);
    finished.length = length;
    finished.cancelled = cancelled;
    peer->finished.push_back(std::move(finished));
}

PdPeerForTests* PdSetPeerForTests(PdPeerForTests* peer)
{
    PdPeerForTests* const previous = s_testPeer;
    s_testPeer = peer;
    return previous;
}
