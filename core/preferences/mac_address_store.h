#pragma once
// The printer's MAC address per print queue, one line "<queue>=<address>" in the system-wide
// preferences file: the settings dialog writes it, the filter reads it before waking the printer.

#include <string>

// False for an empty queue name, an unreadable file or no line of the queue (the address is then
// left as it was). A value that does not parse is found and gives six zero bytes (no address).
bool PdReadMacAddressFromConfig(const std::string& queueName, unsigned char (&mac)[6]);

// False for an empty queue name, a queue name the line format cannot hold (a "=", a leading "[",
// CR or LF), a missing file (it is never created) or a failed write.
bool PdWriteMacAddressToConfig(const std::string& queueName, const unsigned char (&mac)[6]);
