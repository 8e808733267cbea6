// OpenSSL's libssl functions the TLS connections call, each resolved from the library the first
// time it is called. Linked in place of the library itself, it keeps the library out of every
// start that never opens a TLS connection (the settings dialog's: it connects when a user asks the
// printer). Those of libcrypto are in util/crypto/crypto_on_demand.cpp. A program that also links
// the library (a test's TLS server) finds these first and they pass on to the library's own.

#include "platform/library_on_demand.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <cstdint>

namespace {

// TL_SSL_LIBRARY_NAME: the library's file name of the OpenSSL major version built against.
PdLibraryOnDemand s_library(TL_SSL_LIBRARY_NAME, "the TLS library");

}  // namespace

// Each definition must match the library's declaration (a C function of another type does not
// compile), and is resolved once, thread-safely. The header's macros over these (the host name
// sent in the handshake is SSL_ctrl's) need nothing of their own.
#define TL_SSL_FORWARD(Result, name, parameters, arguments) \
    PD_FORWARD_ON_DEMAND(s_library, Result, name, parameters, arguments)

TL_SSL_FORWARD(void, SSL_CTX_free, (SSL_CTX * ctx), (ctx))
TL_SSL_FORWARD(X509_STORE*, SSL_CTX_get_cert_store, (const SSL_CTX* ctx), (ctx))
TL_SSL_FORWARD(SSL_CTX*, SSL_CTX_new, (const SSL_METHOD* meth), (meth))
TL_SSL_FORWARD(int, SSL_CTX_set_default_verify_paths, (SSL_CTX * ctx), (ctx))
TL_SSL_FORWARD(uint64_t, SSL_CTX_set_options, (SSL_CTX * ctx, uint64_t op), (ctx, op))
TL_SSL_FORWARD(void, SSL_CTX_set_verify, (SSL_CTX * ctx, int mode, SSL_verify_cb callback), (ctx, mode, callback))
TL_SSL_FORWARD(int, SSL_connect, (SSL * ssl), (ssl))
TL_SSL_FORWARD(long, SSL_ctrl, (SSL * ssl, int cmd, long larg, void* parg), (ssl, cmd, larg, parg))
TL_SSL_FORWARD(void, SSL_free, (SSL * ssl), (ssl))
TL_SSL_FORWARD(X509_VERIFY_PARAM*, SSL_get0_param, (SSL * ssl), (ssl))
TL_SSL_FORWARD(int, SSL_get_error, (const SSL* s, int ret_code), (s, ret_code))
TL_SSL_FORWARD(long, SSL_get_verify_result, (const SSL* ssl), (ssl))
TL_SSL_FORWARD(int, SSL_is_init_finished, (const SSL* s), (s))
TL_SSL_FORWARD(SSL*, SSL_new, (SSL_CTX * ctx), (ctx))
TL_SSL_FORWARD(int, SSL_peek, (SSL * ssl, void* buf, int num), (ssl, buf, num))
TL_SSL_FORWARD(int, SSL_read, (SSL * ssl, void* buf, int num), (ssl, buf, num))
TL_SSL_FORWARD(int, SSL_set1_host, (SSL * s, const char* hostname), (s, hostname))
TL_SSL_FORWARD(void, SSL_set_bio, (SSL * s, BIO* rbio, BIO* wbio), (s, rbio, wbio))
TL_SSL_FORWARD(void, SSL_set_hostflags, (SSL * s, unsigned int flags), (s, flags))
TL_SSL_FORWARD(int, SSL_shutdown, (SSL * s), (s))
TL_SSL_FORWARD(int, SSL_write, (SSL * ssl, const void* buf, int num), (ssl, buf, num))
TL_SSL_FORWARD(const SSL_METHOD*, TLS_method, (void), ())
