#pragma once
// The shared print queue a network service announces: its text record's "rp" value is the path of
// the queue on the announcing host, as the printing system shares queues ("printers/<name>").

#include "platform/net_service.h"

#include <string>

// The queue's address ("ipp://<host>:<port>/printers/<name>", an IPv6 host bracketed) from a
// resolved service of `type` at the numeric host and service: false unless the type is
// "_ipp._tcp", the text record has an "rp" of a shared queue and that value is a plain URI path
// (path characters and complete percent-escapes only), and the address fits.
bool TlSharedQueueUriOfService(const platform::ResolvedNetService& service, const std::string& type,
                               const char* numericHost, const char* numericService, std::string& uri);
