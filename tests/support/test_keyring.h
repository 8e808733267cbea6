#pragma once
// The private test keyring of platform/tests/run_with_test_keyring.sh brought into a state a
// user's desktop can be in, through the Secret Service's own methods, none of which asks the user.

#include <string>

// Locks the default keyring (the test keyring's "login"); it stays locked for the life of the
// daemon, as unlocking would ask for its password. Empty when it was locked, else why not.
std::string PdLockTestKeyring();
