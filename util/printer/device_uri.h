#pragma once
// A device or queue address split into the parts the printer lookup follows.

#include <string>

struct TlUriParts {
    std::string scheme;
    std::string host;      // percent-escapes decoded, IPv6 without brackets
    std::string resource;  // the path and query, percent-escapes decoded
    int port = 0;          // the scheme's usual port when the address names none
    bool hasPort = false;  // the address names a port of its own
};

// False when the text cannot be split into scheme, authority and path (the printing library's
// reading of URIs).
bool TlSplitUri(const std::string& uri, TlUriParts& parts);
