#pragma once
// The ports the device layer connects to on a printer: SNMP 161, HTTP 80, HTTPS 443 and the port
// the printer's web service announces. In production the map is empty and every port is the
// printer's own; the device tests point them at the loopback servers of their test device. The
// map is looked up where a connection is made, so the path is otherwise the production path.

#include <utility>
#include <vector>

// Replaces the map: each pair is (the printer's port, the port connected to instead). An empty
// list restores the production behaviour.
void PdSetDeviceTestPorts(const std::vector<std::pair<unsigned short, unsigned short>>& ports);

// The port to connect to for a printer's port: the mapped port, or the port itself.
unsigned short PdMapDevicePort(unsigned short port);
