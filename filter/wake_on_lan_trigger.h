#pragma once
// Wakes the printer of a queue before its job is sent: the stored MAC address of the queue goes
// to the helper program ps_filter_helper, which sends the wake-up packets on its own.

#include <string>

// The variable that carries the address to the helper, "00:11:22:AA:BB:CC".
extern const char sc_wakeOnLanHelperVariable[];

// The queue name as the print system gives it in PRINTER; nothing happens for none.
void PdWakeOnLanByHelper(const wchar_t* queueName);

// Starts the helper and returns at once; a failed start is logged to standard error.
void LaunchWakeOnLanHelper(const std::string& macText);

// The helper started; empty restores the default, ps_filter_helper beside the running program.
void PdSetWakeOnLanHelperPath(const std::string& path);
std::string PdGetWakeOnLanHelperPath();
