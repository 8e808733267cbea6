#pragma once

#include <string>

// The host name for a host text: the reverse-lookup name of a numeric IPv4 or IPv6 address, else
// the canonical name of a forward lookup, else the text unchanged. Blocks for the lookups.
std::string DNSLookup(const std::string& host);
