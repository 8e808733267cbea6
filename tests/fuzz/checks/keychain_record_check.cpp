// The keychain request of the pipe channel: every text ends inside its field, the bytes of a
// payload are kept up to the fields' last byte, and a service that is not the driver's is answered
// "not found" with an empty password (without reaching any keychain).
#include "platform/keychain.h"
#include "print_panel/keychain_request.h"
#include "print_panel/pipe_channel.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>

void CheckKeyChainRecord(const std::uint8_t* data, std::size_t size)
{
    const KeyChainPasswordInfo record = PdReadKeyChainRequest(data, size);
    PD_FUZZ_REQUIRE(strnlen(record.account, sizeof record.account) < sizeof record.account);
    PD_FUZZ_REQUIRE(strnlen(record.password, sizeof record.password) < sizeof record.password);
    PD_FUZZ_REQUIRE(strnlen(record.service, sizeof record.service) < sizeof record.service);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i) {
        const bool fieldEnd = i == 511 || i == 1023 || i == 1535;
        if (fieldEnd)
            continue;
        PD_FUZZ_REQUIRE(bytes[i] == (i < size ? data[i] : 0));
    }
    if (PdIsDriverKeyChainService(record.service))
        return;
    for (std::int32_t type : {std::int32_t(PdPipeFrame_GetKeyChainPassword), std::int32_t(PdPipeFrame_SetKeyChainPassword)}) {
        const KeyChainPasswordInfo answer = PdAnswerKeyChainRequest(type, data, size);
        PD_FUZZ_REQUIRE(answer.status == errSecItemNotFound);
        if (type == PdPipeFrame_GetKeyChainPassword)
            PD_FUZZ_REQUIRE(answer.password[0] == '\0');
    }
}
