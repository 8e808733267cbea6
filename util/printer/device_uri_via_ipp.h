#pragma once

#include <string>

// The device address that the print server of a shared queue reports for it. `queueUri` is the
// queue on that server ("ipp://server[:port]/printers/name"; without a port the printing library's
// IPP port). "" when it cannot be asked, does not answer with a device address, or answers with
// one of the scheme "rip". Blocks for the request, at most some seconds per step.
std::string GetDeviceUriViaIpp(const std::string& queueUri);

// The password callback handed to the printing library: never asks, so a server that wants a
// password refuses the request.
const char* nopasswords(const char* prompt);
