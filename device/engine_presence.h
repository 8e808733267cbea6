#pragma once
// Whether the printer's engine answers at all. Every device read starts with this question, so that
// a printer that is off or refuses our SNMP settings costs one time-out and is then left alone for
// the failure memory's 15 seconds (host_manager.h) instead of failing every query in turn.

#include "device/snmp_host.h"

// The object every engine answers: the option configuration word.
constexpr char sc_pdEngineObjectOid[] = "1.3.6.1.4.1.18334.1.1.1.5.6.1.0";

// True when the engine object answers (its value is not examined). An empty host sends nothing and
// gives false; a host that does not answer is recorded as failed.
bool PdIsEngineAvailable(const PdSnmpHost& host);
