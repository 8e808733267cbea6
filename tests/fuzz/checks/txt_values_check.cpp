// A network service's text record as the resolver hands it over: the input is a host choice, a
// port, then the record in its wire form (each string a length byte and its bytes). A key's value
// is the text after the first "=" of the first string with that key; a shared queue's address is
// made only from an "rp" of a shared queue that is a plain URI path, and it splits back into the
// "ipp" scheme, the host, the port and that path.
#include "platform/net_service.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/printer/shared_queue_uri.h"

#include <cups/http.h>

#include <string>

void CheckTxtValues(const std::uint8_t* data, std::size_t size)
{
    static const char* const sc_hosts[] = {"192.0.2.7", "2001:db8::7", "fe80::1%eth0", "printer.local"};
    FuzzInput input(data, size);
    const char* host = sc_hosts[input.Byte() % 4];
    const std::string port = std::to_string(input.Word());
    platform::ResolvedNetService service;
    service.hasTxtRecord = true;
    const std::uint8_t* cursor = input.Rest();
    std::size_t left = input.RestSize();
    while (left > 0) {
        const std::size_t length = cursor[0] < left - 1 ? cursor[0] : left - 1;
        service.txtEntries.emplace_back(reinterpret_cast<const char*>(cursor + 1), length);
        cursor += 1 + length;
        left -= 1 + length;
    }

    std::string rp;
    const bool found = platform::FindTxtValue(service, "rp", rp);
    bool expected = false;
    for (const std::string& entry : service.txtEntries) {
        const std::size_t separator = entry.find('=');
        if (entry.substr(0, separator) != "rp")
            continue;
        PD_FUZZ_REQUIRE(found && rp == (separator == std::string::npos ? std::string() : entry.substr(separator + 1)));
        expected = true;
        break;
    }
    PD_FUZZ_REQUIRE(found == expected);

    std::string uri;
    if (!TlSharedQueueUriOfService(service, "_ipp._tcp", host, port.c_str(), uri))
        return;
    PD_FUZZ_REQUIRE(found && rp.compare(0, 9, "printers/") == 0);
    char scheme[HTTP_MAX_URI];
    char user[HTTP_MAX_URI];
    char hostPart[HTTP_MAX_URI];
    char resource[HTTP_MAX_URI];
    int portPart = 0;
    PD_FUZZ_REQUIRE(httpSeparateURI(HTTP_URI_CODING_NONE, uri.c_str(), scheme, sizeof scheme, user, sizeof user,
                                    hostPart, sizeof hostPart, &portPart, resource,
                                    sizeof resource) >= HTTP_URI_STATUS_OK);
    PD_FUZZ_REQUIRE(std::string(scheme) == "ipp");
    PD_FUZZ_REQUIRE(std::string(resource) == "/" + rp);
    PD_FUZZ_REQUIRE(std::to_string(portPart) == port || port == "0");
    service.hasTxtRecord = false;
    PD_FUZZ_REQUIRE(!TlSharedQueueUriOfService(service, "_ipp._tcp", host, port.c_str(), uri));
}
