// The SNMP library's functions the device layer calls, each resolved from the library the first
// time it is called. Linked in place of the library itself, it keeps net-snmp, and the
// cryptography library it needs, out of every start that never opens an SNMP session: the
// settings dialog asks the printer only when a user asks for it. A program that also links the
// library finds these first and they pass on to the library's own. The protocol identifiers the
// library exports as data are the device layer's own constants (snmp_requests.cpp): they are fixed
// by the protocol, and a forwarder cannot stand in for data.

#include "platform/library_on_demand.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <sys/select.h>
#include <sys/time.h>

#include <cstddef>

namespace {

// PD_NETSNMP_LIBRARY_NAME: the file name the library linked against gives itself (its soname).
PdLibraryOnDemand s_library(PD_NETSNMP_LIBRARY_NAME, "the SNMP library");

}  // namespace

// Each definition must match the library's declaration (a C function of another type does not
// compile), and is resolved once, thread-safely.
#define PD_SNMP_FORWARD(Result, name, parameters, arguments) \
    PD_FORWARD_ON_DEMAND(s_library, Result, name, parameters, arguments)

PD_SNMP_FORWARD(int, generate_Ku,
                (const oid* hashtype, u_int hashtype_len, const u_char* P, size_t pplen, u_char* Ku, size_t* kulen),
                (hashtype, hashtype_len, P, pplen, Ku, kulen))
PD_SNMP_FORWARD(void, init_snmp, (const char* type), (type))
PD_SNMP_FORWARD(int, netsnmp_ds_set_boolean, (int storeid, int which, int value), (storeid, which, value))
PD_SNMP_FORWARD(netsnmp_log_handler*, netsnmp_register_loghandler, (int type, int pri), (type, pri))
PD_SNMP_FORWARD(void, netsnmp_set_mib_directory, (const char* dir), (dir))
PD_SNMP_FORWARD(netsnmp_variable_list*, snmp_add_null_var, (netsnmp_pdu * pdu, const oid* name, size_t name_length),
                (pdu, name, name_length))
PD_SNMP_FORWARD(void, snmp_free_pdu, (netsnmp_pdu * pdu), (pdu))
PD_SNMP_FORWARD(u_int, snmp_get_statistic, (int which), (which))
PD_SNMP_FORWARD(netsnmp_pdu*, snmp_pdu_create, (int type), (type))
PD_SNMP_FORWARD(int, snmp_sess_async_send, (void* session, netsnmp_pdu* pdu, netsnmp_callback callback, void* magic),
                (session, pdu, callback, magic))
PD_SNMP_FORWARD(int, snmp_sess_close, (void* session), (session))
PD_SNMP_FORWARD(void, snmp_sess_init, (netsnmp_session * session), (session))
PD_SNMP_FORWARD(void*, snmp_sess_open, (netsnmp_session * session), (session))
PD_SNMP_FORWARD(int, snmp_sess_read, (void* session, fd_set* readable), (session, readable))
PD_SNMP_FORWARD(int, snmp_sess_select_info,
                (void* session, int* descriptors, fd_set* readable, struct timeval* timeout, int* block),
                (session, descriptors, readable, timeout, block))
PD_SNMP_FORWARD(void, snmp_sess_timeout, (void* session), (session))
PD_SNMP_FORWARD(struct usmUser*, usm_free_user, (struct usmUser * user), (user))
PD_SNMP_FORWARD(struct usmUser*, usm_get_userList, (void), ())
PD_SNMP_FORWARD(struct usmUser*, usm_remove_user, (struct usmUser * user), (user))
