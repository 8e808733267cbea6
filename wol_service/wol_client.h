#pragma once
// The client side of wol_service: one request with a MAC address text, one answer.

#include <chrono>
#include <string>

// What the client learnt: the service's answer, or why there was none.
enum PdWolClientResult_e {
    PdWolClient_Woken,        // "OK": at least one packet went out
    PdWolClient_NoAddress,    // the service found no address in the request
    PdWolClient_NotSent,      // the service sent nothing (no IPv4 network, or every send failed)
    PdWolClient_TooSoon,      // the service woke that address less than a second ago
    PdWolClient_Refused,      // this process, or its request, was refused
    PdWolClient_Unreachable,  // no service at the socket
    PdWolClient_NoAnswer,     // no answer, or none the client knows, within the time
};

// Asks the service at `socketPath` to wake the address of `macText`.
PdWolClientResult_e PdRequestWakeFromService(const std::string& socketPath, const std::string& macText,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A line that says what the result means, for a log.
const char* PdDescribeWolClientResult(PdWolClientResult_e result);
