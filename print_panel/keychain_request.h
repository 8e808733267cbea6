#pragma once
// Keychain access on behalf of the settings helper: the request record of pipe frames 2 (read a
// password) and 3 (store one), answered with the same record.

#include <cstddef>
#include <cstdint>

// Texts are UTF-8 and zero-terminated; the status is in host byte order.
struct KeyChainPasswordInfo {
    char account[512];
    char password[512];
    char service[512];
    std::int32_t status;
};
static_assert(sizeof(KeyChainPasswordInfo) == 1540, "the keychain request is a fixed 1540-byte record");

// The services the settings dialog keeps passwords under; the panel serves no other.
extern const char* const sc_pdDriverKeyChainServices[4];
bool PdIsDriverKeyChainService(const char* service);

// The request as the panel takes it: a shorter payload leaves the rest zero, a longer one is cut,
// and every text ends inside its field.
KeyChainPasswordInfo PdReadKeyChainRequest(const unsigned char* payload, std::size_t size);

// The answer to a request of `type` (2 or 3) with the helper's payload: a shorter payload leaves
// the rest zero and every text is cut to its field. Type 2 fills the status and the password (cut
// at a whole character); type 3 sets status 0 when the password was stored and 1 when not. A
// service that is not the driver's gets -25300 without any lookup.
KeyChainPasswordInfo PdAnswerKeyChainRequest(std::int32_t type, const unsigned char* payload, std::size_t size);

// Zeroes a record that held a password, in a way the compiler keeps.
void PdWipeKeyChainRecord(KeyChainPasswordInfo& record);
