#pragma once
// Points the device layer at the loopback test device: the printer's ports go to the device's
// loopback ports, its test authority is trusted beside the system store, and the failure memory is
// clear for its addresses. Header-only, because the device layer belongs to the test program that
// uses it, not to the test device.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "device/host_manager.h"
#include "device/port_map.h"
#include "tests/support/test_device/test_device.h"
#include "util/net/socket.h"

inline void PdRouteToTestDevice(const PdTestDevice& device)
{
    std::vector<std::pair<unsigned short, unsigned short>> ports;
    for (const PdTestDevicePortMapEntry& entry : device.PortMap())
        ports.emplace_back(entry.devicePort, entry.loopbackPort);
    PdSetDeviceTestPorts(ports);
    std::ifstream ca(device.CaFile());
    std::stringstream pem;
    pem << ca.rdbuf();
    TlSocket::SetTrustedCertificates(pem.str());
    for (const char* host : {"127.0.0.1", "[::1]", "::1"})
        HostManager::SetValidState(host, true);
}

// Production's state again: no port map, the system store alone.
inline void PdUnrouteTestDevice()
{
    PdSetDeviceTestPorts({});
    TlSocket::SetTrustedCertificates(std::string());
}
