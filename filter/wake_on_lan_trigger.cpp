#include "filter/wake_on_lan_trigger.h"

#include <cstdio>

#include "core/preferences/mac_address_store.h"
#include "platform/helper_start.h"
#include "util/net/address_text.h"
#include "util/text/utf8_converter.h"

const char sc_wakeOnLanHelperVariable[] = "TALMOMACADDRESS";

namespace {

std::string& HelperPathSetting()
{
    static std::string path;
    return path;
}

}  // namespace

void PdSetWakeOnLanHelperPath(const std::string& path)
{
    HelperPathSetting() = path;
}

std::string PdGetWakeOnLanHelperPath()
{
    if (!HelperPathSetting().empty())
        return HelperPathSetting();
    const std::string folder = PdGetOwnProgramFolder();
    return folder.empty() ? std::string() : folder + "/ps_filter_helper";
}

void LaunchWakeOnLanHelper(const std::string& macText)
{
    std::string error;
    if (!PdStartHelperProgram(PdGetWakeOnLanHelperPath(), sc_wakeOnLanHelperVariable, macText, error)) {
        std::fprintf(stderr, "WOL: caught exception: %s\n", error.c_str());
        std::fflush(stderr);
    }
}

void PdWakeOnLanByHelper(const wchar_t* queueName)
{
    if (queueName == nullptr || queueName[0] == L'\0')
        return;
    const TlUtf8Converter queue(queueName);
    // A queue without a stored address still starts the helper: refusing it is the helper's call.
    unsigned char mac[6] = {};
    PdReadMacAddressFromConfig(queue.c_str(), mac);
    LaunchWakeOnLanHelper(TlMacAddressToString(mac));
}
