// A request to the Wake-on-LAN service: a text that gives an address gives the same address in
// its written form, and a text beyond the request bound gives none.
#include "tests/fuzz/fuzz_check.h"
#include "util/net/address_text.h"
#include "wol_service/wol_service.h"

#include <cstring>

void CheckWolRequest(const std::uint8_t* data, std::size_t size)
{
    unsigned char mac[6];
    PdParseWolRequest(reinterpret_cast<const char*>(data), size, mac);
    static const unsigned char sc_none[6] = {};
    if (std::memcmp(mac, sc_none, sizeof mac) == 0)
        return;
    PD_FUZZ_REQUIRE(size <= sc_pdWolMaxRequest);
    const std::string text = TlMacAddressToString(mac);
    unsigned char again[6];
    PdParseWolRequest(text.data(), text.size(), again);
    PD_FUZZ_REQUIRE(std::memcmp(mac, again, sizeof mac) == 0);
}
