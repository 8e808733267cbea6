/*
 * Reads the printer's address from text and wakes it, either by sending the packets itself or by
 * asking the service on a socket, and turns the outcome into an exit code. Both ways check the
 * address first, so without one nothing is sent or asked.
 */
#include "filter/helper/wake_helper.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"
#include "util/net/address_text.h"
#include "wol_service/wol_client.h"

namespace {

// A malformed text reads as six zero bytes, the filter's own "no address stored".
bool ReadAddress(const char* macText, unsigned char (&mac)[6])
{
    // Cleared before the null test, so the caller's bytes are defined on every return.
    std::memset(mac, 0, sizeof mac);
    if (macText == nullptr)
        return false;
    TlMacAddressFromString(macText, mac);
    static const unsigned char sc_noAddress[6] = {};
    return std::memcmp(mac, sc_noAddress, sizeof mac) != 0;
}

}  // namespace

PdWakeHelperExit_e PdRunWakeHelper(const char* macText, const TlWakeOnLanSeam& seam)
{
    unsigned char mac[6];
    if (!ReadAddress(macText, mac))
        return PdWakeHelperExit_NoAddress;
    return TlWakeOnLan(mac, 0, seam) ? PdWakeHelperExit_Sent : PdWakeHelperExit_NotSent;
}

std::string PdGetWakeServiceSocket()
{
    std::string path;
    // A relative path such as "wol_service.socket" counts as no setting.
    if (!GetValueFromIniFile(TlGetSystemDriverPreferencesFile(), sc_pdWakeServiceSocketKey, path) || path.empty()
        || path[0] != '/')
        return std::string();
    return path;
}

PdWakeHelperExit_e PdRunWakeHelperThroughService(const char* macText, const std::string& socketPath)
{
    unsigned char mac[6];
    if (!ReadAddress(macText, mac))
        return PdWakeHelperExit_NoAddress;
    // The parsed bytes are written out again, so the service gets one spelling whichever
    // separators or letter case came in.
    const PdWolClientResult_e result = PdRequestWakeFromService(socketPath, TlMacAddressToString(mac));
    if (result == PdWolClient_Woken)
        return PdWakeHelperExit_Sent;
    std::fprintf(stderr, "ps_filter_helper: %s\n", PdDescribeWolClientResult(result));
    return PdWakeHelperExit_NotSent;
}
