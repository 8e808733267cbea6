#include "filter/helper/wake_helper.h"

#include <cstring>
#include <string>

#include "util/net/address_text.h"

PdWakeHelperExit_e PdRunWakeHelper(const char* macText, const TlWakeOnLanSeam& seam)
{
    if (macText == nullptr)
        return PdWakeHelperExit_NoAddress;
    // A malformed text reads as six zero bytes, the filter's own "no address stored".
    unsigned char mac[6] = {};
    TlMacAddressFromString(macText, mac);
    static const unsigned char sc_noAddress[6] = {};
    if (std::memcmp(mac, sc_noAddress, sizeof mac) == 0)
        return PdWakeHelperExit_NoAddress;
    return TlWakeOnLan(mac, 0, seam) ? PdWakeHelperExit_Sent : PdWakeHelperExit_NotSent;
}
