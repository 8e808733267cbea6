// The model reaches the user's keychain. Outside the private test keyring
// (platform/tests/run_with_test_keyring.sh) this program must never meet the desktop's own, so its
// session bus leads nowhere before anything asks for one.

#include <stdlib.h>

#include <cstring>

namespace {

const bool s_busPointedNowhere = [] {
    const char* inTestKeyring = ::getenv("PD_IN_TEST_KEYRING");
    if (inTestKeyring == nullptr || std::strcmp(inTestKeyring, "1") != 0)
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pd-test-bus", 1);
    return true;
}();

}  // namespace
