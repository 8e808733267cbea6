#pragma once
// The printer's Ethernet hardware address, for waking it: the physical address of the first
// Ethernet interface of its IF-MIB interface table.

#include "device/snmp_host.h"

// At most this many interfaces are read.
constexpr int sc_pdMaxMacQueryInterfaces = 256;

// True with the address in `mac`; false, `mac` untouched, when there is no Ethernet interface with
// a readable address or the first one's address is not 6 bytes long.
bool PdReadMacAddress(const PdSnmpHost& host, unsigned char (&mac)[6]);
