// A capability answer of the web service as the device layer reads it: its three answers in their
// order, a complete answer holding all three, and at most twenty servers, each with a name that
// fits its field.
#include <string>

#include "device/authentication_exchanges.h"
#include "tests/fuzz/fuzz_check.h"

void CheckAuthCapabilities(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PdAuthCapabilities capabilities;
    const bool complete = PdReadAuthCapabilities(text, capabilities);
    PD_FUZZ_REQUIRE(!capabilities.trackType || capabilities.authType);
    PD_FUZZ_REQUIRE(!capabilities.publicUser || capabilities.trackType);
    PD_FUZZ_REQUIRE(!complete || capabilities.publicUser);
    PD_FUZZ_REQUIRE(!capabilities.renewalValue || capabilities.renewalNamed);
    PD_FUZZ_REQUIRE(capabilities.servers.size() <= sc_pdMaxAuthServers);
    PD_FUZZ_REQUIRE(capabilities.servers.empty() ||
                    (capabilities.authType && MapSoapAuthType(*capabilities.authType) == SoapAuthType_Server));
    if (complete && MapSoapAuthType(*capabilities.authType) == SoapAuthType_Server)
        PD_FUZZ_REQUIRE(!capabilities.servers.empty());
    for (const VantApiServer& server : capabilities.servers)
        PD_FUZZ_REQUIRE(!server.name.empty() && server.name.size() <= VantApiServer::sc_maxNameBytes);
    if (text.find("<!DOCTYPE") != std::string::npos)
        PD_FUZZ_REQUIRE(!capabilities.authType);
}
