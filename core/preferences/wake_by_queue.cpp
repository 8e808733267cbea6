#include "core/preferences/wake_by_queue.h"

#include "core/preferences/mac_address_store.h"
#include "util/text/utf8_converter.h"

void PdWakeOnLan(const wchar_t* queueName)
{
    PdWakeOnLan(queueName, TlWakeOnLanSeam());
}

void PdWakeOnLan(const wchar_t* queueName, const TlWakeOnLanSeam& seam)
{
    if (queueName == nullptr || queueName[0] == L'\0')
        return;
    unsigned char mac[6] = {};
    PdReadMacAddressFromConfig(TlUtf8Converter(queueName).c_str(), mac);
    // An all-zero address is no address: the sender refuses it.
    TlWakeOnLan(mac, 0, seam);
}
