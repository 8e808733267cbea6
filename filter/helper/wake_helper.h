#pragma once
// The Wake-on-LAN helper's work: the printer's MAC address from its environment, sent as wake-up
// packets with the utility library.

#include "util/net/wake_on_lan.h"

// Exit codes of ps_filter_helper.
enum PdWakeHelperExit_e : int {
    PdWakeHelperExit_Sent = 0,
    PdWakeHelperExit_NoAddress = 1,  // missing, malformed or all zero: there is nobody to wake
    PdWakeHelperExit_NotSent = 2,
};

// The address text as the filter passes it (may be null).
PdWakeHelperExit_e PdRunWakeHelper(const char* macText, const TlWakeOnLanSeam& seam);
