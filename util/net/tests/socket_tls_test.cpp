/*
 * Runs real TLS handshakes between TlSocket and a test server on loopback, with certificates
 * issued on the spot by two authorities. The fixture makes one authority trusted for TlSocket
 * before a test and clears that trust afterwards; the setting is static, so it reaches sockets
 * made later. Most tests start a server with a context, connect to its port and then either
 * exchange five bytes or expect an empty pointer. The remaining tests cover the choice of trust
 * store, handshakes begun on a plain connection, time-outs, closed peers and a restart of the
 * socket layer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "util/net/socket.h"
#include "util/net/tests/support/loopback.h"
#include "util/net/tests/support/test_pki.h"
#include "util/net/tests/support/test_server.h"
#include "util/net/tests/support/version_text.h"

namespace {
using Clock = std::chrono::steady_clock;

class TlSocketTlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Both authorities are made once for the suite and shared by its tests, which only read
        // from them.
        s_authority = std::make_unique<TestCertificateAuthority>("Test Root");
        s_stranger = std::make_unique<TestCertificateAuthority>("Unknown Root");
    }
    static void TearDownTestSuite()
    {
        // Released here, ahead of static destruction at program exit.
        s_authority.reset();
        s_stranger.reset();
    }
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so the tests can use both authorities
        // unchecked.
        ASSERT_TRUE(s_authority->IsValid());
        ASSERT_TRUE(s_stranger->IsValid());
        TlSocket::SetTrustedCertificates(s_authority->CertificatePem());
    }
    void TearDown() override { TlSocket::SetTrustedCertificates(std::string()); }

    // Names both loopback addresses, so one certificate serves the IPv4 and the IPv6 tests.
    static SslCtxPtr LoopbackServerContext() { return s_authority->NewServerContext("IP:127.0.0.1,IP:::1"); }

    static std::unique_ptr<TestCertificateAuthority> s_authority;
    static std::unique_ptr<TestCertificateAuthority> s_stranger;
};

std::unique_ptr<TestCertificateAuthority> TlSocketTlsTest::s_authority;
std::unique_ptr<TestCertificateAuthority> TlSocketTlsTest::s_stranger;

// Answers every line it reads with the same text until the client ends.
void Echo(TestConnection& connection)
{
    // Takes a single request of five bytes, the length SendAndReceive sends. Waiting for the close
    // afterwards keeps the server's end open while the client still uses the connection.
    const std::string request = connection.Read(5);
    connection.Write(request);
    connection.ReadUntilClosed();
}

// True only when the whole round trip worked: the sending, the reading, the count and the text.
bool SendAndReceive(const TlSharedPointer<TlSocket>& socket)
{
    char answer[5] = {};
    // Has to start at zero, because Read adds to the counter instead of setting it.
    unsigned long counter = 0;
    return socket->Send("hello", 5, nullptr) && socket->Read(answer, sizeof answer, &counter) && counter == 5 &&
           std::string(answer, 5) == "hello";
}
}  // namespace

TEST_F(TlSocketTlsTest, HandshakeWithATrustedCertificateSucceeds)
{
    SslCtxPtr context = LoopbackServerContext();
    ASSERT_TRUE(context);
    // The server gets a bare context pointer, so the context is declared first and outlives it.
    // The socket is declared last and goes first, which closes the connection and lets Echo
    // return.
    TestServer server("127.0.0.1", Echo, context.get());
    ASSERT_TRUE(server.IsListening());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_TRUE(SendAndReceive(socket));
    std::string version;
    EXPECT_TRUE(socket->GetSslVersion(&version));
    EXPECT_TRUE(IsOpenSslVersionText(version)) << version;
    // With a null pointer the call only asks whether TLS is active.
    EXPECT_TRUE(socket->GetSslVersion(nullptr));
}

TEST_F(TlSocketTlsTest, HandshakeOverIpv6)
{
    SslCtxPtr context = LoopbackServerContext();
    TestServer server("::1", Echo, context.get());
    ASSERT_TRUE(server.IsListening());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("::1", server.Port(), true, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_TRUE(SendAndReceive(socket));
}

TEST_F(TlSocketTlsTest, CertificateForAnotherHostFails)
{
    SslCtxPtr context = s_authority->NewServerContext("IP:127.0.0.2,DNS:printer.example");
    TestServer server("127.0.0.1", Echo, context.get());
    ASSERT_TRUE(server.IsListening());
    EXPECT_FALSE(TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000));
}

TEST_F(TlSocketTlsTest, CertificateOfAnUnknownAuthorityFails)
{
    // The reverse of the host test: the address matches and only the issuer is not trusted.
    SslCtxPtr context = s_stranger->NewServerContext("IP:127.0.0.1");
    TestServer server("127.0.0.1", Echo, context.get());
    ASSERT_TRUE(server.IsListening());
    EXPECT_FALSE(TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000));
}

TEST_F(TlSocketTlsTest, SystemStoreIsUsedByDefault)
{
    // Undoes the replacement set in SetUp. The system store does not know the test authority, so
    // the handshake has to fail.
    TlSocket::SetTrustedCertificates(std::string());
    SslCtxPtr context = LoopbackServerContext();
    TestServer server("127.0.0.1", Echo, context.get());
    ASSERT_TRUE(server.IsListening());
    EXPECT_FALSE(TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000));
}

// The system store as OpenSSL finds it, pointed at a file of the test's own for the length of a
// test, so that the system store's part in a handshake can be seen.
class ScopedSystemStore {
public:
    explicit ScopedSystemStore(const std::string& pem)
    {
        char folder[] = "/tmp/tl_system_store_XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return;
        // Both names stay empty when no folder could be made; IsValid and the clean-up rely on
        // that.
        m_folder = folder;
        m_file = m_folder + "/store.pem";
        std::ofstream(m_file) << pem;
        const char* previous = std::getenv("SSL_CERT_FILE");
        m_hadPrevious = previous != nullptr;
        // Copied at once, since the setenv below may invalidate the pointer from getenv.
        if (m_hadPrevious)
            m_previous = previous;
        setenv("SSL_CERT_FILE", m_file.c_str(), 1);
    }
    ~ScopedSystemStore()
    {
        // A variable that was unset before is removed again, not left behind as an empty value.
        if (m_hadPrevious)
            setenv("SSL_CERT_FILE", m_previous.c_str(), 1);
        else
            unsetenv("SSL_CERT_FILE");
        // The file goes first, because rmdir removes only empty folders.
        if (!m_file.empty())
            unlink(m_file.c_str());
        if (!m_folder.empty())
            rmdir(m_folder.c_str());
    }
    ScopedSystemStore(const ScopedSystemStore&) = delete;
    ScopedSystemStore& operator=(const ScopedSystemStore&) = delete;
    bool IsValid() const { return !m_file.empty(); }

private:
    std::string m_folder;
    std::string m_file;
    std::string m_previous;
    bool m_hadPrevious = false;
};

// Additional certificates join the system store instead of replacing it; a replacement set with
// SetTrustedCertificates wins over both; the empty text takes them away again.
TEST_F(TlSocketTlsTest, AdditionalCertificatesAreTrustedBesideTheSystemStore)
{
    // The stranger plays the system store here, so each of the two authorities stands for one
    // source of trust.
    ScopedSystemStore systemStore(s_stranger->CertificatePem());
    ASSERT_TRUE(systemStore.IsValid());
    SslCtxPtr ownAuthority = LoopbackServerContext();
    SslCtxPtr systemAuthority = s_stranger->NewServerContext("IP:127.0.0.1");
    // Starts a fresh server for each call and counts a connection only if data passes too. It uses
    // EXPECT because ASSERT needs a function returning void.
    const auto connects = [](SSL_CTX* context) {
        TestServer server("127.0.0.1", Echo, context);
        EXPECT_TRUE(server.IsListening());
        TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000);
        return TlSocket::IsValid(socket) && SendAndReceive(socket);
    };
    struct Case {
        const char* label;
        std::string replacement;
        std::string additional;
        bool ownTrusted;
        bool systemTrusted;
    };
    // In the third row the replacement is the stranger's certificate, so systemTrusted holds
    // through the replacement and not through the store, while the additional authority is
    // ignored. The last row repeats the first to show that nothing lingers from the rows between.
    const Case cases[] = {
        {"system store alone", "", "", false, true},
        {"system store and the additional authority", "", s_authority->CertificatePem(), true, true},
        {"a replacement wins over the additional", s_stranger->CertificatePem(), s_authority->CertificatePem(), false,
         true},
        {"additional text without a certificate", "", "not a certificate", false, true},
        {"additional taken away again", "", "", false, true},
    };
    for (const Case& c : cases) {
        // Both settings are written in every round, so no row inherits from the one before.
        TlSocket::SetTrustedCertificates(c.replacement);
        TlSocket::SetAdditionalTrustedCertificates(c.additional);
        EXPECT_EQ(connects(ownAuthority.get()), c.ownTrusted) << c.label;
        EXPECT_EQ(connects(systemAuthority.get()), c.systemTrusted) << c.label;
    }
    // TearDown resets only the replacement; without this line the additional setting would reach
    // later tests.
    TlSocket::SetAdditionalTrustedCertificates(std::string());
}

TEST_F(TlSocketTlsTest, SecondHandshakeIsRefusedAndChangesNothing)
{
    SslCtxPtr context = LoopbackServerContext();
    TestServer server("127.0.0.1", Echo, context.get());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    // The refusal must leave the first session intact, which the version query and the exchange
    // below confirm.
    EXPECT_FALSE(TlSocket::PrepareOpenSsl(socket, 1000));
    EXPECT_TRUE(socket->GetSslVersion(nullptr));
    EXPECT_TRUE(SendAndReceive(socket));
}

TEST_F(TlSocketTlsTest, HandshakeOnAPlainConnectionAndItsRefusals)
{
    SslCtxPtr context = LoopbackServerContext();
    TestServer server("127.0.0.1", Echo, context.get());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), false, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    std::string version = "unchanged";
    // Before the handshake there is no version to report, and the caller's string must stay as it
    // was.
    EXPECT_FALSE(socket->GetSslVersion(&version));
    EXPECT_EQ(version, "unchanged");
    ASSERT_TRUE(TlSocket::PrepareOpenSsl(socket, 3000));  // checked against the dialled address
    EXPECT_TRUE(SendAndReceive(socket));

    TlSharedPointer<TlSocket> empty;
    EXPECT_FALSE(TlSocket::PrepareOpenSsl(empty, 1000));
    // Detaching hands the object from the derived pointer to one of the base type, which
    // PrepareOpenSsl takes.
    TlSharedPointer<TlSocket> noDescriptor(TlSocket4::Create(SOCK_STREAM, 16, nullptr, 0).detach());
    EXPECT_FALSE(TlSocket::PrepareOpenSsl(noDescriptor, 1000));
}

TEST_F(TlSocketTlsTest, SilentServerEndsTheHandshakeAtTheTimeOut)
{
    // Accepts and never answers. The 8 seconds lie well above the 4 second limit below, so a
    // client that waited for the server to close would fail the test.
    TestServer server("127.0.0.1", [](TestConnection& connection) { connection.HoldOpen(8000); });
    ASSERT_TRUE(server.IsListening());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), false, 3000, 0);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    const auto start = Clock::now();
    EXPECT_FALSE(TlSocket::PrepareOpenSsl(socket, 200));
    const auto elapsed = Clock::now() - start;
    // The lower limit sits under the 200 ms asked for, to allow for timer rounding, yet still
    // rules out an immediate failure.
    EXPECT_GE(elapsed, std::chrono::milliseconds(150));
    EXPECT_LT(elapsed, std::chrono::seconds(4));
    EXPECT_TRUE(socket->IsValid());  // the descriptor stays, the TLS state goes
    EXPECT_FALSE(socket->GetSslVersion(nullptr));
}

TEST_F(TlSocketTlsTest, WritingToAClosedPeerFailsWithoutKillingTheProcess)
{
    SslCtxPtr context = LoopbackServerContext();
    TestServer server("127.0.0.1", [](TestConnection&) {}, context.get());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    server.Join();  // the server has closed its end
    const std::string data(16384, 'q');
    bool failed = false;
    // The first writes after the close can still succeed, as the kernel takes the bytes before the
    // peer's reset arrives. Up to 200 blocks of 16384 bytes, about 3.2 MB, give the error time to
    // show. A SIGPIPE would end the program before the check.
    for (int attempt = 0; attempt < 200 && !failed; ++attempt)
        failed = !socket->Send(data.data(), data.size(), nullptr);
    EXPECT_TRUE(failed);
}

TEST_F(TlSocketTlsTest, ReadEndsCleanlyWhenTheServerCloses)
{
    SslCtxPtr context = LoopbackServerContext();
    TestServer server("127.0.0.1", [](TestConnection& connection) { connection.Write("bye"); }, context.get());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    char buffer[16] = {};
    unsigned long counter = 0;
    // Asks for 16 bytes and gets 3: the server's close ends the read with success, and the counter
    // tells how much is valid.
    EXPECT_TRUE(socket->Read(buffer, sizeof buffer, &counter));
    EXPECT_EQ(std::string(buffer, counter), "bye");
}

TEST_F(TlSocketTlsTest, StoppingTheLayerAndStartingItAgainKeepsTlsWorking)
{
    ASSERT_EQ(TlSocket::GetUserCount(), 0);  // nothing of this program holds the layer between tests
    TlSocket::Initialize();
    TlSocket::Uninitialize();  // the last user leaves

    SslCtxPtr context = LoopbackServerContext();
    TestServer server("127.0.0.1", Echo, context.get());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", server.Port(), true, 3000, 3000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_TRUE(SendAndReceive(socket));
    // The socket has to go before the count is read, so that whatever it holds of the layer is
    // given back.
    socket.reset();
    EXPECT_EQ(TlSocket::GetUserCount(), 0);
}
