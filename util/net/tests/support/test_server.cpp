/*
 * Serves one client on a background thread so that a test can script the far end of a connection.
 * The constructor opens the listener and starts the thread, which accepts, does the TLS handshake
 * if asked, runs the script and closes. The script's reads go through one helper with a time
 * limit, for TLS and plain TCP alike. Atomic flags report progress across threads; a test calls
 * Join before it reads what the script stored.
 */
#include "util/net/tests/support/test_server.h"

#include <openssl/err.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {
constexpr int sc_waitSliceInMilliSecs = 20;
constexpr int sc_acceptWindowInMilliSecs = 5000;
constexpr int sc_readTimeOutInMilliSecs = 3000;
}  // namespace

int TestConnection::ReadSome(char* buffer, int size)
{
    pollfd entry{m_descriptor, POLLIN, 0};
    // Bytes already decrypted inside the SSL object do not make the descriptor readable. After
    // ReadHead takes the first byte of a 100-byte record, 99 are waiting here, and poll alone
    // could time out with data at hand.
    if (m_ssl != nullptr && SSL_pending(m_ssl) > 0)
        return SSL_read(m_ssl, buffer, size);
    if (poll(&entry, 1, sc_readTimeOutInMilliSecs) != 1)
        return -1;
    if (m_ssl != nullptr)
        return SSL_read(m_ssl, buffer, size);
    return static_cast<int>(::recv(m_descriptor, buffer, static_cast<std::size_t>(size), 0));
}

std::string TestConnection::ReadHead()
{
    std::string head;
    char byte = 0;
    // Reading one byte at a time leaves whatever follows the empty line for a later Read.
    while (head.size() < 4 || head.compare(head.size() - 4, 4, "\r\n\r\n") != 0) {
        if (ReadSome(&byte, 1) != 1)
            break;
        head += byte;
    }
    return head;
}

std::string TestConnection::Read(std::size_t count)
{
    std::string data;
    char buffer[4096];
    while (data.size() < count) {
        const std::size_t wanted = count - data.size() < sizeof buffer ? count - data.size() : sizeof buffer;
        const int result = ReadSome(buffer, static_cast<int>(wanted));
        if (result <= 0)
            break;
        data.append(buffer, static_cast<std::size_t>(result));
    }
    return data;
}

std::string TestConnection::ReadUntilClosed()
{
    std::string data;
    char buffer[4096];
    for (;;) {
        const int result = ReadSome(buffer, sizeof buffer);
        if (result <= 0)
            return data;
        data.append(buffer, static_cast<std::size_t>(result));
    }
}

bool TestConnection::Write(const std::string& data)
{
    if (data.empty())
        return true;
    if (m_ssl != nullptr)
        return SSL_write(m_ssl, data.data(), static_cast<int>(data.size())) == static_cast<int>(data.size());
    return WriteAll(m_descriptor, data);
}

void TestConnection::HoldOpen(int milliSecs)
{
    // Arriving data does not end the wait and stays unread, because POLLIN is not asked for.
    pollfd entry{m_descriptor, POLLRDHUP, 0};
    poll(&entry, 1, milliSecs);
}

TestServer::TestServer(const char* address, Script script, SSL_CTX* tls, unsigned short port)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        m_listener = std::make_unique<TestListener>(address, 16, port);
        // With port 0 the system picks a free port, so a single try is made; a fixed port is
        // retried for about five seconds.
        if (m_listener->IsOpen() || port == 0 || std::chrono::steady_clock::now() > giveUp)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (m_listener->IsOpen())
        m_thread = std::thread(&TestServer::Run, this, std::move(script), tls);
}

TestServer::~TestServer()
{
    // Ends the accept loop after about one 20 ms slice; a script already running is waited for,
    // not interrupted.
    m_stop.store(true);
    Join();
}

void TestServer::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TestServer::Run(Script script, SSL_CTX* tls)
{
    // Writes to a client that went away must not stop the test program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    int descriptor = -1;
    for (int waited = 0; waited < sc_acceptWindowInMilliSecs && !m_stop.load(); waited += sc_waitSliceInMilliSecs) {
        descriptor = m_listener->Accept(sc_waitSliceInMilliSecs);
        if (descriptor != -1)
            break;
    }
    if (descriptor == -1)
        return;
    m_accepted.store(true);
    // The poll in ReadSome only waits for the first bytes; these limits also bound SSL_accept and
    // an SSL_read that waits for the rest of a record.
    const timeval timeOut{sc_readTimeOutInMilliSecs / 1000, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeOut, sizeof timeOut);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &timeOut, sizeof timeOut);

    SSL* ssl = nullptr;
    if (tls != nullptr) {
        ssl = SSL_new(tls);
        SSL_set_fd(ssl, descriptor);
        if (SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ERR_clear_error();
            ::close(descriptor);
            return;
        }
        m_handshakeSucceeded.store(true);
    }
    TestConnection connection(descriptor, ssl);
    script(connection);
    if (ssl != nullptr) {
        // SSL_shutdown sends the close notice while the socket is still open, so the client can
        // see an orderly end. SSL_free leaves the descriptor open, since SSL_set_fd does not hand
        // over ownership.
        SSL_shutdown(ssl);
        SSL_free(ssl);
        ERR_clear_error();
    }
    ::shutdown(descriptor, SHUT_RDWR);
    ::close(descriptor);
}
