/*
 * Finds the printing user's name by trying sources in turn: the installed peer query in
 * print-dialog mode, then the password database, then the login name.
 */
#include "platform/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <vector>

namespace {

std::atomic<PdPeerUserNameSource_t> s_peerUserNameSource{nullptr};

bool PasswordDatabaseName(std::string& name)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no size, hence the fallback.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry {};
    passwd* result = nullptr;
    // A missing entry is not an error: the call returns 0 and sets `result` to null, so both are
    // tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) != 0 || result == nullptr ||
        result->pw_name == nullptr || result->pw_name[0] == '\0')
        return false;
    // pw_name points into `buffer`, so it must be copied before returning.
    name = result->pw_name;
    return true;
}

bool LoginName(std::string& name)
{
    char buffer[256] = {};
    if (::getlogin_r(buffer, sizeof(buffer)) != 0 || buffer[0] == '\0')
        return false;
    name = buffer;
    return true;
}

}  // namespace

std::string TlGetUserName()
{
    std::string name;
    if (PasswordDatabaseName(name) || LoginName(name))
        return name;
    return std::string();
}

std::string PdeGetUserName()
{
    std::string name;
    // Loaded once, so that a source removed between the test and the call cannot leave a null
    // pointer to call.
    const PdPeerUserNameSource_t source = s_peerUserNameSource.load();
    if (source != nullptr && source(name))
        return name;
    return TlGetUserName();
}

std::string PdGetUserName(PdPluginMode_e mode)
{
    return mode == PdPluginModePrintDialog ? PdeGetUserName() : TlGetUserName();
}

void PdInstallPeerUserNameSource(PdPeerUserNameSource_t source)
{
    s_peerUserNameSource.store(source);
}
