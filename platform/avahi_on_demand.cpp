// The DNS-SD libraries' functions the printer lookup calls (Avahi's client library and its common
// library, which holds the event loop and the TXT record lists), each resolved from its library
// the first time it is called. Linked in place of the libraries, it keeps them out of every start
// that never resolves a printer by its service name: the settings dialog resolves one only when a
// user asks the printer. A program that also links the libraries finds these first and they pass
// on to the libraries' own.

#include "platform/library_on_demand.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/simple-watch.h>
#include <avahi-common/strlst.h>

namespace {

// The libraries' file names of their ABI version 3, which every Avahi 0.6 or later installation has.
PdLibraryOnDemand s_client("libavahi-client.so.3", "the DNS-SD client library");
PdLibraryOnDemand s_common("libavahi-common.so.3", "the DNS-SD common library");

}  // namespace

PD_FORWARD_ON_DEMAND(s_client, AvahiClient*, avahi_client_new,
                     (const AvahiPoll* poll_api, AvahiClientFlags flags, AvahiClientCallback callback,
                      void* userdata, int* error),
                     (poll_api, flags, callback, userdata, error))
PD_FORWARD_ON_DEMAND(s_client, void, avahi_client_free, (AvahiClient * client), (client))
PD_FORWARD_ON_DEMAND(s_client, AvahiServiceResolver*, avahi_service_resolver_new,
                     (AvahiClient * client, AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
                      const char* type, const char* domain, AvahiProtocol aprotocol, AvahiLookupFlags flags,
                      AvahiServiceResolverCallback callback, void* userdata),
                     (client, interface, protocol, name, type, domain, aprotocol, flags, callback, userdata))
PD_FORWARD_ON_DEMAND(s_client, int, avahi_service_resolver_free, (AvahiServiceResolver * r), (r))

PD_FORWARD_ON_DEMAND(s_common, AvahiSimplePoll*, avahi_simple_poll_new, (void), ())
PD_FORWARD_ON_DEMAND(s_common, void, avahi_simple_poll_free, (AvahiSimplePoll * s), (s))
PD_FORWARD_ON_DEMAND(s_common, const AvahiPoll*, avahi_simple_poll_get, (AvahiSimplePoll * s), (s))
PD_FORWARD_ON_DEMAND(s_common, int, avahi_simple_poll_iterate, (AvahiSimplePoll * s, int sleep_time), (s, sleep_time))
PD_FORWARD_ON_DEMAND(s_common, AvahiStringList*, avahi_string_list_get_next, (AvahiStringList * l), (l))
PD_FORWARD_ON_DEMAND(s_common, uint8_t*, avahi_string_list_get_text, (AvahiStringList * l), (l))
PD_FORWARD_ON_DEMAND(s_common, size_t, avahi_string_list_get_size, (AvahiStringList * l), (l))
