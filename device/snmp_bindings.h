#pragma once
// The variable bindings of an answer copied out of net-snmp into the device layer's own form, so
// that nothing of the library's outlives its PDU: the OID as dotted text, the type, an octet
// string's bytes and an integer type's value (the unsigned types as such). A binding of any other
// type keeps its OID and type only.

#include "device/snmp_answer.h"

struct snmp_pdu;

// Every binding of the PDU in order; none for a null PDU.
PdSnmpBindings_t PdCopySnmpBindings(const snmp_pdu* pdu);
