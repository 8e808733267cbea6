// OpenSSL's libssl functions the TLS connections call, resolved when the library is first used.
// Linked in place of the library itself, it keeps the library out of every start that never opens
// a TLS connection (the settings dialog's: it connects when a user asks the printer). libcrypto,
// which libssl needs, is opened first, so that its version is checked before any TLS call.

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cstdint>

#include "platform/library_on_demand.h"

namespace {

PdLibraryFailure_e OpenCryptographyFirst(void* /*handle*/, const PdOnDemandLibraryRow& /*row*/)
{
    return PdOpenLibrary<PdLibrary_e::Cryptography>();
}

}  // namespace

#define PD_LIBRARY_ID Tls
#define PD_LIBRARY_FUNCTIONS "util/net/ssl_functions.def"
#define PD_LIBRARY_CHECK &OpenCryptographyFirst
#include "platform/library_forwarders.h"
