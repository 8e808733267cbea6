#include "device/engine_presence.h"

#include "device/host_manager.h"

bool PdIsEngineAvailable(const PdSnmpHost& host)
{
    if (host.host.empty())
        return false;
    int configuration = 0;
    if (HostManager::GetSNMPInt(host, sc_pdEngineObjectOid, configuration))
        return true;
    // The query records its own failure; this makes sure a refusal that came back as an answer
    // without the object counts too.
    HostManager::SetValidState(host.host, false);
    return false;
}
