// How a queue's device address is followed to the host of the device.
#include "util/printer/printer.h"

#include "platform/net_service.h"
#include "util/printer/device_uri.h"
#include "util/printer/device_uri_via_ipp.h"
#include "util/printer/dns_lookup.h"
#include "util/printer/regular_expression.h"
#include "util/printer/shared_queue_uri.h"

#include <cups/http.h>
#include <netdb.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int sc_resolveTimeoutSeconds = 10;
// The network-service form of a host: instance name, service type, domain.
const char sc_servicePattern[] = "(.*)\\.(_[-_a-zA-Z0-9]+\\._[-a-z0-9]+)\\.([-.a-z0-9]+)$";
const char sc_sharedQueuePath[] = "/printers/";
const char sc_sharedQueueRp[] = "printers/";

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The "rp" text of a service comes from the network: only a plain URI path (RFC 3986 path
// characters and complete percent-escapes) goes into an address.
bool IsPlainPath(const std::string& path)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c == '%') {
            if (i + 2 >= path.size() || !std::isxdigit(static_cast<unsigned char>(path[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(path[i + 2])))
                return false;
            i += 2;
            continue;
        }
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           (c != 0 && std::strchr("-._~!$&'()*+,;=:@/", c) != nullptr);
        if (!plain)
            return false;
    }
    return true;
}

// Continues with the scheme and host of the device address the answering server reports.
bool FollowSharedQueue(const std::string& queueUri, std::string& scheme, std::string& host)
{
    TlUriParts answer;
    const std::string deviceUri = GetDeviceUriViaIpp(queueUri);
    if (deviceUri.empty() || !TlSplitUri(deviceUri, answer) || answer.scheme.empty() || answer.host.empty())
        return false;
    scheme = answer.scheme;
    host = answer.host;
    return true;
}

// Resolves a network-service host. True with the final result (the numeric address, or "" on any
// failure); false when a shared queue's answer gave a new scheme and host to go on with.
bool ResolveServiceHost(std::string& scheme, std::string& host, std::string& result)
{
    result.clear();
    TlRegEx expression;
    if (expression.Compile(sc_servicePattern, REG_EXTENDED) != 0)
        return true;
    const std::vector<std::string> parts = expression.Match(host, 0);
    if (parts.size() != 4)
        return true;
    const std::string& name = parts[1];
    const std::string& type = parts[2];
    const std::string& domain = parts[3];

    platform::ResolvedNetService service;
    if (!platform::GetNetServiceResolver().Resolve(name, type, domain, sc_resolveTimeoutSeconds, service) ||
        service.addresses.empty() || service.addresses.front().length == 0)
        return true;
    const platform::NetServiceAddress& first = service.addresses.front();
    char numericHost[1025];
    char numericService[32];
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&first.address), first.length, numericHost, sizeof numericHost,
                    numericService, sizeof numericService, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return true;
    result = numericHost;

    std::string queueUri;
    if (!TlSharedQueueUriOfService(service, type, numericHost, numericService, queueUri))
        return true;
    if (!FollowSharedQueue(queueUri, scheme, host))
        return true;
    result.clear();
    return false;
}

}  // namespace

bool TlSharedQueueUriOfService(const platform::ResolvedNetService& service, const std::string& type,
                               const char* numericHost, const char* numericService, std::string& uri)
{
    std::string rp;
    if (type != "_ipp._tcp" || !service.hasTxtRecord || !platform::FindTxtValue(service, "rp", rp) ||
        !StartsWith(rp, sc_sharedQueueRp) || !IsPlainPath(rp))
        return false;
    // The address brackets an IPv6 host, as the printing library writes it.
    char queueUri[HTTP_MAX_URI];
    const int port = static_cast<int>(std::strtol(numericService, nullptr, 10));
    if (httpAssembleURI(HTTP_URI_CODING_NONE, queueUri, sizeof queueUri, "ipp", nullptr, numericHost, port,
                        ("/" + rp).c_str()) < HTTP_URI_STATUS_OK)
        return false;
    uri = queueUri;
    return true;
}

std::string TlPrinter::GetHostName() const
{
    if (!IsValid())
        return std::string();
    const std::string deviceUri = GetDeviceUri();
    TlUriParts device;
    if (deviceUri.empty() || !TlSplitUri(deviceUri, device) || device.scheme.empty() || device.host.empty())
        return std::string();
    std::string scheme = device.scheme;
    std::string host = device.host;

    if (scheme == "ipp" && StartsWith(device.resource, sc_sharedQueuePath))
        FollowSharedQueue(deviceUri, scheme, host);

    if (scheme == "mdns" || scheme == "dnssd") {
        std::string result;
        if (ResolveServiceHost(scheme, host, result))
            return result;
    }
    if (scheme == "lpd" || scheme == "ipp" || scheme == "socket")
        return DNSLookup(host);
    return std::string();
}
