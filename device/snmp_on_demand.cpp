// The SNMP library's functions the device layer calls, resolved when the library is first used.
// Linked in place of the library itself, it keeps net-snmp, and the cryptography library it needs,
// out of every start that never opens an SNMP session: the settings dialog asks the printer only
// when a user asks for it.

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <sys/select.h>
#include <sys/time.h>

#include <cstddef>

#define PD_LIBRARY_ID Snmp
#define PD_LIBRARY_FUNCTIONS "device/snmp_functions.def"
#include "platform/library_forwarders.h"
