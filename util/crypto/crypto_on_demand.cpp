// OpenSSL's libcrypto functions the TLS connections and the AES and SHA-256 primitives call,
// resolved when the library is first used. Linked in place of the library itself, it keeps the
// library out of every start that never ciphers, hashes or opens a TLS connection: the filter's
// jobs seldom carry a password, and loading libcrypto costs the settings dialog its largest symbol
// and relocation tables. The one place the program opens libcrypto, and checks its version.

// The key-schedule and digest-state calls are deprecated in OpenSSL 3 but remain the only
// allocation-free way to keep them in a caller's context.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/opensslv.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <dlfcn.h>

#include <cstddef>
#include <cstdio>

#include "platform/library_on_demand.h"

namespace {

// The soname names the major version; within it a library older than the headers built against
// may lack what they promise. Version numbers are 0xMNN00PPSL (major, minor, patch, status).
PdLibraryFailure_e CheckOpenSslVersion(void* handle, const PdOnDemandLibraryRow& row)
{
    using Version_t = unsigned long (*)();
    const auto version = reinterpret_cast<Version_t>(dlsym(handle, "OpenSSL_version_num"));
    const unsigned long running = version != nullptr ? version() : 0;
    const unsigned long built = OPENSSL_VERSION_NUMBER;
    const auto major = [](unsigned long number) { return number >> 28; };
    const auto minor = [](unsigned long number) { return (number >> 20) & 0xFFu; };
    if (major(running) == major(built) && minor(running) >= minor(built))
        return PdLibraryFailure_e::None;
    std::fprintf(stderr, "%s %s is OpenSSL %lu.%lu, not the %lu.%lu or a later %lu.x the driver was built for, so what "
                 "needs it fails\n",
                 row.what, row.soname, major(running), minor(running), major(built), minor(built), major(built));
    return PdLibraryFailure_e::OtherVersion;
}

}  // namespace

#define PD_LIBRARY_ID Cryptography
#define PD_LIBRARY_FUNCTIONS "util/crypto/crypto_functions.def"
#define PD_LIBRARY_CHECK &CheckOpenSslVersion
#include "platform/library_forwarders.h"
