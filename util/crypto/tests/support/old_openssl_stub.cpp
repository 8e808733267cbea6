// A stand-in for libcrypto of an OpenSSL older than the one the driver was built for: every
// function the program resolves is there (none is meant to be called), and the version is 1.1.1w.
#define PD_LIBRARY_FUNCTION(Result, name, parameters, arguments, failure) \
    extern "C" void name() {}
#include "util/crypto/crypto_functions.def"

extern "C" unsigned long OpenSSL_version_num()
{
    return 0x1010117fUL;
}
