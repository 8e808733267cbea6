#pragma once
// The Wake-on-LAN helper's work: the printer's MAC address from its environment, sent as wake-up
// packets with the utility library.

#include "util/net/wake_on_lan.h"

#include <string>

// Exit codes of ps_filter_helper.
enum PdWakeHelperExit_e : int {
    PdWakeHelperExit_Sent = 0,
    PdWakeHelperExit_NoAddress = 1,  // missing, malformed or all zero: there is nobody to wake
    PdWakeHelperExit_NotSent = 2,
};

// The address text as the filter passes it (may be null).
PdWakeHelperExit_e PdRunWakeHelper(const char* macText, const TlWakeOnLanSeam& seam);

// The key of the system-wide driver preferences file that names wol_service's socket. Without it
// the helper wakes the printer itself.
constexpr const char* sc_pdWakeServiceSocketKey = "WakeOnLanServiceSocket";
// The configured socket (an absolute path), or empty.
std::string PdGetWakeServiceSocket();
// The same work through the service at `socketPath`: sent means the service took the request.
PdWakeHelperExit_e PdRunWakeHelperThroughService(const char* macText, const std::string& socketPath);
