// OpenSSL's libcrypto functions the TLS connections call, each resolved from the
// library the first time it is called. Linked in place of the library itself, it keeps the library
// out of every start that never opens a TLS connection or an SNMP session: the settings dialog
// starts without either, and loading libcrypto costs it its largest symbol and relocation tables
// and about 1.4 MB of resident pages. A program that also links the library (a test's TLS server)
// finds these first and they pass on to the library's own.

#include "platform/library_on_demand.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cstddef>

namespace {

// TL_CRYPTO_LIBRARY_NAME: the library's file name of the OpenSSL major version built against.
PdLibraryOnDemand s_library(TL_CRYPTO_LIBRARY_NAME, "the cryptography library");

}  // namespace

// Each definition must match the library's declaration (a C function of another type does not
// compile), and is resolved once, thread-safely.
#define TL_CRYPTO_FORWARD(Result, name, parameters, arguments) \
    PD_FORWARD_ON_DEMAND(s_library, Result, name, parameters, arguments)

TL_CRYPTO_FORWARD(int, BIO_free, (BIO * a), (a))
TL_CRYPTO_FORWARD(char*, BIO_get_callback_arg, (const BIO* b), (b))
TL_CRYPTO_FORWARD(BIO*, BIO_new_mem_buf, (const void* buf, int len), (buf, len))
TL_CRYPTO_FORWARD(BIO*, BIO_new_socket, (int sock, int close_flag), (sock, close_flag))
TL_CRYPTO_FORWARD(void, BIO_set_callback_arg, (BIO * b, char* arg), (b, arg))
TL_CRYPTO_FORWARD(void, BIO_set_callback_ex, (BIO * b, BIO_callback_fn_ex callback), (b, callback))
TL_CRYPTO_FORWARD(void, ERR_clear_error, (void), ())
TL_CRYPTO_FORWARD(X509*, PEM_read_bio_X509, (BIO * out, X509** x, pem_password_cb* cb, void* u), (out, x, cb, u))
TL_CRYPTO_FORWARD(int, X509_STORE_add_cert, (X509_STORE * xs, X509* x), (xs, x))
TL_CRYPTO_FORWARD(int, X509_VERIFY_PARAM_set1_ip_asc, (X509_VERIFY_PARAM * param, const char* ipasc), (param, ipasc))
TL_CRYPTO_FORWARD(void, X509_free, (X509 * a), (a))
