#pragma once
// The SNMP requests of the device layer (declared in HostManager): single GET and GETNEXT, the
// table test, one integer, and the batched query; and the forming of the agent's address.

#include <string>

#include "device/host_manager.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"

// Whether the host is an IPv6 address (with or without brackets).
bool PdIsSnmpTargetIpv6(const std::string& host);
// "host:161", an IPv6 address as "[host]:161".
std::string PdFormSnmpTarget(const std::string& host, unsigned short port);
