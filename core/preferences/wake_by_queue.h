#pragma once
// Waking a queue's printer: the MAC address stored for the queue, sent as Wake-on-LAN. A queue
// without a stored address (or with an unusable one) sends nothing.

#include "util/net/wake_on_lan.h"

// Nothing for a null or empty name. The seam form lets tests see the packets without sending.
void PdWakeOnLan(const wchar_t* queueName);
void PdWakeOnLan(const wchar_t* queueName, const TlWakeOnLanSeam& seam);
