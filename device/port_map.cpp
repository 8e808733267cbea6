/*
 * Keeps one process-wide table of port substitutions behind a mutex, so that replacing the table
 * and looking up a port may happen on different threads.
 */
#include "device/port_map.h"

#include <map>
#include <mutex>

namespace {

std::mutex s_portsLock;

std::map<unsigned short, unsigned short>& Ports()
{
    static std::map<unsigned short, unsigned short> s_ports;
    return s_ports;
}

}  // namespace

void PdSetDeviceTestPorts(const std::vector<std::pair<unsigned short, unsigned short>>& ports)
{
    std::lock_guard<std::mutex> lock(s_portsLock);
    Ports().clear();
    // A device port listed twice keeps its last pair.
    for (const auto& [devicePort, loopbackPort] : ports)
        Ports()[devicePort] = loopbackPort;
}

unsigned short PdMapDevicePort(unsigned short port)
{
    std::lock_guard<std::mutex> lock(s_portsLock);
    const auto found = Ports().find(port);
    return found == Ports().end() ? port : found->second;
}
