/*
 * Takes an address apart with httpSeparateURI and copies the pieces into TlUriParts. NamesPort
 * reads the raw text separately, because the library fills in the scheme's usual port and its
 * result cannot tell that from a written one.
 */
#include "util/printer/device_uri.h"

#include <cups/http.h>

namespace {

// Whether the authority after "scheme://" carries ":port" (outside an IPv6 literal).
bool NamesPort(const std::string& uri)
{
    const std::size_t start = uri.find("://");
    if (start == std::string::npos)
        return false;
    const std::size_t begin = start + 3;
    const std::size_t end = uri.find_first_of("/?#", begin);
    std::string authority = uri.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    // User info may hold a colon of its own: "user:pw@host" is cut to "host", which names no port.
    const std::size_t userEnd = authority.rfind('@');
    if (userEnd != std::string::npos)
        authority.erase(0, userEnd + 1);
    // Searching from the bracket skips the colons inside the literal: "[::1]:631" finds ":631",
    // "[::1]" finds nothing.
    const std::size_t literalEnd = authority.rfind(']');
    return authority.find(':', literalEnd == std::string::npos ? 0 : literalEnd) != std::string::npos;
}

}  // namespace

bool TlSplitUri(const std::string& uri, TlUriParts& parts)
{
    parts = TlUriParts();
    char scheme[HTTP_MAX_URI];
    char user[HTTP_MAX_URI];
    char host[HTTP_MAX_URI];
    char resource[HTTP_MAX_URI];
    int port = 0;
    // Errors are negative; warnings such as a missing path rank above OK and still fill the parts.
    if (httpSeparateURI(HTTP_URI_CODING_ALL, uri.c_str(), scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                        &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return false;
    parts.scheme = scheme;
    parts.host = host;
    parts.resource = resource;
    parts.port = port;
    parts.hasPort = NamesPort(uri);
    return true;
}
