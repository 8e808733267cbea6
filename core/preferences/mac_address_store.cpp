#include "core/preferences/mac_address_store.h"

#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"
#include "util/net/address_text.h"
#include "util/text/text_helpers.h"

bool PdReadMacAddressFromConfig(const std::string& queueName, unsigned char (&mac)[6])
{
    if (queueName.empty())
        return false;
    std::string value;
    if (!GetValueFromIniFile(TlGetSystemDriverPreferencesFile(), queueName, value))
        return false;
    TlMacAddressFromString(TlTrim(value), mac);
    return true;
}

bool PdWriteMacAddressToConfig(const std::string& queueName, const unsigned char (&mac)[6])
{
    if (queueName.empty())
        return false;
    return SetValueToIniFile(TlGetSystemDriverPreferencesFile(), queueName, TlMacAddressToString(mac));
}
