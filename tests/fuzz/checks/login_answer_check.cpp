// A Login answer of the web service as the device layer reads it: a session only with its key,
// and always a message of the authentication texts for the user, the general one beside a session.
#include <cstring>
#include <string>

#include "device/authentication_exchanges.h"
#include "device/vant_api_client.h"
#include "tests/fuzz/fuzz_check.h"

void CheckLoginAnswer(const std::uint8_t* data, std::size_t size)
{
    PdLoginAnswer login;
    const bool session = PdReadLoginAnswer(std::string(reinterpret_cast<const char*>(data), size), login);
    PD_FUZZ_REQUIRE(session == login.authKey.has_value());
    PD_FUZZ_REQUIRE(login.messageKey != nullptr);
    PD_FUZZ_REQUIRE(std::strncmp(login.messageKey, "L10N_LBL_AUTHENTICATION_MSG4", 28) == 0);
    if (session)
        PD_FUZZ_REQUIRE(std::strcmp(login.messageKey, MapSoapResultMessage("Failure")) == 0);
}
