// The settings helper's start environment: the input holds the values of its variables separated
// by zero bytes, in the order the helper reads them, a missing one unset. Start never succeeds
// without a connection name; the texts are the variables' values; the window level is the
// value's number when the whole value is one, else 0; a start that succeeds has a record of this
// version that verifies unchanged.
#include "core/defaults/version_checksum.h"
#include "core/verification/record_verification.h"
#include "print_panel/helper/settings_helper.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

void CheckHelperStart(const std::uint8_t* data, std::size_t size)
{
    static const char* const sc_variables[] = {"TALMOPDECONNECTION", "TALMOCOREDATA",  "TALMOPLATFORMDATA",
                                               "TALMOPRINTERID",     "TALMOPDEWINDOWLEVEL", "TALMOUSERNAME"};
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> environment;
    std::size_t start = 0;
    for (const char* variable : sc_variables) {
        if (start > input.size())
            break;
        const std::size_t end = input.find('\0', start);
        environment[variable] = input.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? input.size() + 1 : end + 1;
    }
    const auto getVariable = [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found != environment.end() ? found->second.c_str() : nullptr;
    };
    const auto value = [&environment](const char* name) {
        const auto found = environment.find(name);
        return found != environment.end() ? found->second : std::string();
    };

    PdSettingsHelperStart helper;
    const bool started = PdReadSettingsHelperStart(getVariable, helper) == PdSettingsHelperStart_Ready;
    if (!started)
        return;
    PD_FUZZ_REQUIRE(!value("TALMOPDECONNECTION").empty());
    PD_FUZZ_REQUIRE(helper.connectionName == value("TALMOPDECONNECTION"));
    PD_FUZZ_REQUIRE(helper.printerId == value("TALMOPRINTERID"));
    PD_FUZZ_REQUIRE(helper.userName == value("TALMOUSERNAME"));
    PD_FUZZ_REQUIRE(helper.record != nullptr && helper.record->GetVersion() == PdGetCoreDataVersion());
    PdCoreData verified = *helper.record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified) &&
                    std::memcmp(verified.GetImage(), helper.record->GetImage(), sizeof(PdCoreData)) == 0);

    const std::string level = value("TALMOPDEWINDOWLEVEL");
    char* end = nullptr;
    const long long number = std::strtoll(level.c_str(), &end, 10);
    const bool whole = !level.empty() && end != nullptr && *end == '\0';
    PD_FUZZ_REQUIRE(helper.windowLevel == (whole ? number : 0));
}
