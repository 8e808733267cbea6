// The TLS library's functions through the forwarders that load it on first use, in a program that
// also links the library (as every program with the test servers does): the forwarders are the
// program's own and pass on to the library's, so that what one side makes the other accepts.

#include <dlfcn.h>
#include <openssl/ssl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/library_on_demand.h"
#include "tests/support/dlopen_notes.h"
#include "util/net/socket.h"
#include "util/net/tests/support/loopback.h"

namespace {

TEST(SslOnDemand, TheProgramsForwardersPassOnToTheLinkedLibrary)
{
    // The library's own function, found in the objects the loader placed after the program.
    const auto own = reinterpret_cast<decltype(&TLS_method)>(dlsym(RTLD_NEXT, "TLS_method"));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(reinterpret_cast<void*>(&TLS_method), reinterpret_cast<void*>(own))
        << "the program calls the library directly: nothing here tests the forwarders";
    EXPECT_EQ(TLS_method(), own());

    // A context made and set through the forwarders, read back with a function the program calls
    // in the library directly (it has no forwarder).
    SSL_CTX* const context = SSL_CTX_new(TLS_method());
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(SSL_CTX_get_options(context) & SSL_OP_IGNORE_UNEXPECTED_EOF, 0u);
    SSL_CTX_set_options(context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    EXPECT_NE(SSL_CTX_get_options(context) & SSL_OP_IGNORE_UNEXPECTED_EOF, 0u);
    EXPECT_NE(SSL_CTX_get_cert_store(context), nullptr);
    SSL* const connection = SSL_new(context);
    ASSERT_NE(connection, nullptr);
    // A macro over SSL_ctrl: the host name sent in the handshake.
    ASSERT_EQ(SSL_set_tlsext_host_name(connection, "printer.example"), 1);
    EXPECT_STREQ(SSL_get_servername(connection, TLSEXT_NAMETYPE_host_name), "printer.example");
    EXPECT_FALSE(SSL_is_init_finished(connection));
    SSL_free(connection);
    SSL_CTX_free(context);
}

TEST(SslOnDemand, TheProgramsPackageNoteNamesTheLibraryItOpens)
{
    const PdDlopenNotes notes = PdReadDlopenNotes("/proc/self/exe");
    ASSERT_TRUE(notes.readable);
    const PdOnDemandLibraryRow& row = PdOnDemandLibraryRowOf(PdLibrary_e::Tls);
    EXPECT_EQ(PdDlopenNoteSonames(notes, "tls"), std::vector<std::string>{row.soname});
    EXPECT_EQ(std::string(row.soname), "libssl.so.3");
}

// Without a usable TLS library a connection that asks for TLS fails before anything is sent, and
// tells why; plain connections go on as before.
TEST(SslLibraryMissing, ATlsConnectFailsWithItsReasonAndAPlainOneStillConnects)
{
    PdOpenLibraryFileForTest<PdLibrary_e::Tls>("libpd-no-such-library.so.3");
    testing::internal::CaptureStderr();
    TestListener listener;
    ASSERT_TRUE(listener.IsOpen());
    EXPECT_FALSE(TlSocket::CreateTcpSocket("127.0.0.1", listener.Port(), true, 3000, 3000));
    EXPECT_EQ(TlSocket::GetLastConnectFailure(), TlSocket::Failure_TlsLibrary);
    EXPECT_TRUE(TlSocket::CreateTcpSocket("127.0.0.1", listener.Port(), false, 3000, 3000));
    EXPECT_EQ(TLS_method(), nullptr) << "a forwarder fails as its function documents";
    const std::string told = testing::internal::GetCapturedStderr();
    PdOpenLibraryFileForTest<PdLibrary_e::Tls>(nullptr);
    EXPECT_NE(told.find("the TLS library libpd-no-such-library.so.3 cannot be loaded"), std::string::npos) << told;
    EXPECT_NE(TLS_method(), nullptr);
}

}  // namespace
