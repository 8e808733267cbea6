#include "print_panel/keychain_request.h"

#include "platform/keychain.h"
#include "print_panel/pipe_channel.h"
#include "util/text/utf8_text.h"

#include <algorithm>
#include <cstring>
#include <string>

const char* const sc_pdDriverKeyChainServices[4] = {
    "ORVANTI_X7700_AccountTrack",
    "ORVANTI_X7700_Authentication",
    "ORVANTI_X7700_FolderName",
    "ORVANTI_X7700_SecurePrint",
};

bool PdIsDriverKeyChainService(const char* service)
{
    return service != nullptr && std::any_of(std::begin(sc_pdDriverKeyChainServices),
                                              std::end(sc_pdDriverKeyChainServices),
                                              [service](const char* own) { return std::strcmp(own, service) == 0; });
}

void PdWipeKeyChainRecord(KeyChainPasswordInfo& record)
{
    volatile unsigned char* bytes = reinterpret_cast<volatile unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i)
        bytes[i] = 0;
}

KeyChainPasswordInfo PdReadKeyChainRequest(const unsigned char* payload, std::size_t size)
{
    KeyChainPasswordInfo record;
    std::memset(&record, 0, sizeof record);
    if (payload != nullptr)
        std::memcpy(&record, payload, std::min(size, sizeof record));
    // The helper's texts need not end inside their fields.
    record.account[sizeof record.account - 1] = '\0';
    record.password[sizeof record.password - 1] = '\0';
    record.service[sizeof record.service - 1] = '\0';
    return record;
}

KeyChainPasswordInfo PdAnswerKeyChainRequest(std::int32_t type, const unsigned char* payload, std::size_t size)
{
    KeyChainPasswordInfo record = PdReadKeyChainRequest(payload, size);
    const bool ownService = PdIsDriverKeyChainService(record.service);
    if (type == PdPipeFrame_SetKeyChainPassword) {
        if (!ownService)
            record.status = errSecItemNotFound;
        else
            record.status = TlMacKeyChain(record.service).SetPassword(record.account, record.password) ? 0 : 1;
        return record;
    }
    std::memset(record.password, 0, sizeof record.password);
    if (!ownService) {
        record.status = errSecItemNotFound;
        return record;
    }
    std::string password;
    record.status = TlMacKeyChain(record.service).GetPassword(record.account, password);
    if (record.status == errSecSuccess)
        TlUtf8Copy(record.password, password.c_str(), sizeof record.password);
    std::fill(password.begin(), password.end(), '\0');
    return record;
}
