#include "device/engine_presence.h"

#include "device/host_manager.h"

bool PdIsEngineAvailable(const PdSnmpHost& host)
{
    if (host.host.empty()) {
        PdDeviceAccess::Report(HostManager::GetNoHostReason());
        return false;
    }
    PdDeviceAccess engine;
    int configuration = 0;
    if (HostManager::GetSNMPInt(host, sc_pdEngineObjectOid, configuration))
        return true;
    // An agent that answered without the engine's object is not the printer asked for.
    if (!engine.Failed())
        PdDeviceAccess::Report(PdDeviceFailure_e::NotProtocol);
    // The query records its own failure; this makes sure a refusal that came back as an answer
    // without the object counts too. A query the deadline stopped says nothing of the printer.
    const PdDeviceFailure_e reason = engine.Failed() ? engine.Failure() : PdDeviceFailure_e::NotProtocol;
    if (reason != PdDeviceFailure_e::Deadline)
        HostManager::SetValidState(host.host, false, reason);
    return false;
}
