#pragma once
// The client side of wol_service: one request with a MAC address text, one answer.

#include <chrono>
#include <string>

// True when the service at `socketPath` took the request ("OK"); false when it could not be
// reached, refused the request or did not answer within `timeout`.
bool PdRequestWakeFromService(const std::string& socketPath, const std::string& macText,
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));
