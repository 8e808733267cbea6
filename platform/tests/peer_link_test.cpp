/*
 * Tests the link over which two processes exchange requests and replies on a Unix socket. Most
 * tests hold both ends in this process: one end calls, while the other is served by a thread,
 * driven by hand or played with raw bytes. A link handles incoming requests in three places:
 * inside a waiting Call, in Serve, and from the GLib main context once it is watched. A timeout, a
 * closed peer or a malformed message ends a link for good, and its death handler runs once. The
 * last tests cover the socket's folder and the check of the process at the other end.
 */
#include "platform/peer_link.h"

#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Two ends of one link in this process.
struct LinkPair {
    // Each link takes over one descriptor, so the tests do not close them. The check is an EXPECT
    // because the fatal ASSERT form returns from the function, which a constructor does not allow.
    LinkPair()
    {
        int sockets[2] = {-1, -1};
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
        dialog = std::make_unique<PdPeerLink>(sockets[0]);
        server = std::make_unique<PdPeerLink>(sockets[1]);
    }
    std::unique_ptr<PdPeerLink> dialog;
    std::unique_ptr<PdPeerLink> server;
};

// Serves the end's requests on a thread of its own until stopped or the link dies.
class ServingThread {
public:
    // The link is held by reference and must outlive this object. Tests declare the pair first, so
    // it is destroyed after the thread has been joined. Request handlers are set before the thread
    // starts, as it may use them at once.
    explicit ServingThread(PdPeerLink& link)
        : m_thread([this, &link] {
              // The short wait lets the loop look at m_stop regularly, which bounds how long the
              // destructor blocks.
              while (!m_stop && link.Serve(20ms)) {
              }
          })
    {
    }
    ~ServingThread()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    // Declared before m_thread so that it is initialised before the thread starts reading it.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Returns the request's fields followed by its method number, so a caller can check both the
// content and the method that arrived. For one text field "q" the reply has two fields.
std::vector<PdPeerField> Echo(const PdPeerMessage& request)
{
    std::vector<PdPeerField> fields = request.fields;
    fields.push_back(PdPeerField::Integer(static_cast<std::int64_t>(request.method)));
    return fields;
}

}  // namespace

TEST(PeerLink, ACallGetsItsReplyAndTheLinkStaysUp)
{
    LinkPair pair;
    pair.server->SetRequestHandler(&Echo);
    const ServingThread serving(*pair.server);
    PdPeerMessage reply;
    ASSERT_TRUE(pair.dialog->Call(PdPeerMethod_e::GetPrinterId, {PdPeerField::Text("q")}, reply, 5s));
    EXPECT_EQ(reply.method, PdPeerMethod_e::Reply);
    ASSERT_EQ(reply.fields.size(), 2u);
    EXPECT_EQ(reply.fields[0].bytes, "q");
    EXPECT_EQ(reply.fields[1].integer, static_cast<std::int64_t>(PdPeerMethod_e::GetPrinterId));
    // A record of the full size crosses in one call.
    const std::string record(27738, '\x5A');
    ASSERT_TRUE(pair.dialog->Call(PdPeerMethod_e::SetCoreData, {PdPeerField::Bytes(record.data(), record.size())},
                                  reply, 5s));
    // Using at() makes a reply without fields throw instead of reading past the end of the vector.
    EXPECT_EQ(reply.fields.at(0).bytes, record);
    EXPECT_TRUE(pair.dialog->IsAlive());
}

// Nested calls must not deadlock. The dialog calls, the server's handler calls RaiseUI back, and
// the dialog answers that from within its own wait. Only then does the server's inner call return
// and the outer reply go out. The dialog's handler runs on this thread, so "raised" needs no lock.
TEST(PeerLink, ThePeersRequestsAreHandledWhileACallWaits)
{
    LinkPair pair;
    int raised = 0;
    pair.dialog->SetRequestHandler([&raised](const PdPeerMessage& request) {
        raised += request.method == PdPeerMethod_e::RaiseUI ? 1 : 0;
        return std::vector<PdPeerField>{PdPeerField::Nil()};
    });
    PdPeerLink& server = *pair.server;
    // The server calls back before it answers, as a peer may raise the dialog in the middle.
    server.SetRequestHandler([&server](const PdPeerMessage& request) {
        PdPeerMessage inner;
        const bool got = server.Call(PdPeerMethod_e::RaiseUI, {PdPeerField::Integer(3)}, inner, 5s);
        // The result of the inner call travels back as the first field of the outer reply, where
        // the test thread can check it.
        std::vector<PdPeerField> fields = {PdPeerField::Bool(got)};
        fields.insert(fields.end(), request.fields.begin(), request.fields.end());
        return fields;
    });
    const ServingThread serving(server);
    PdPeerMessage reply;
    ASSERT_TRUE(pair.dialog->Call(PdPeerMethod_e::GetPdeWindowLevel, {}, reply, 5s));
    ASSERT_FALSE(reply.fields.empty());
    EXPECT_TRUE(reply.fields[0].flag);
    EXPECT_EQ(raised, 1);
}

// Nothing serves the other end, so no reply can come. A timeout ends the whole link and not just
// the call, so a late reply cannot be taken for the answer to a later request.
TEST(PeerLink, ACallWithoutAnswerEndsTheLinkOnceAtItsTimeout)
{
    LinkPair pair;
    int deaths = 0;
    pair.dialog->SetDeathHandler([&deaths] { ++deaths; });
    const auto start = std::chrono::steady_clock::now();
    PdPeerMessage reply;
    EXPECT_FALSE(pair.dialog->Call(PdPeerMethod_e::GetCoreData, {}, reply, 300ms));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 300ms);
    // A loose upper bound, so that a slow machine does not fail the test.
    EXPECT_LT(waited, 5s);
    EXPECT_FALSE(pair.dialog->IsAlive());
    EXPECT_EQ(deaths, 1);
    // Later calls fail at once and the handler does not run again.
    EXPECT_FALSE(pair.dialog->Call(PdPeerMethod_e::GetCoreData, {}, reply, 5s));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(PdPeerLink::sc_callTimeout, 30s);
}

TEST(PeerLink, AGonePeerOrAMessageThatDoesNotDecodeEndsTheLink)
{
    struct Case {
        const char* what;
        std::string bytes;  // what the peer sends before it stops; empty: it closes
    };
    // A message is a 32-bit length, low byte first, of what follows, then a 32-bit method id, then
    // the fields. In "field beyond the body" the length 9 covers the id (4), a type byte (1) and a
    // field length (4), and that field length claims 16 bytes of which none follow. The explicit
    // sizes are needed because the bytes contain zeros, at which a plain literal would be cut off.
    const Case cases[] = {
        {"peer closes", ""},
        {"unknown method id", std::string("\x04\x00\x00\x00\x63\x00\x00\x00", 8)},
        {"length beyond the bound", std::string("\xFF\xFF\xFF\xFF", 4)},
        {"field beyond the body", std::string("\x09\x00\x00\x00\x00\x00\x00\x00\x01\x10\x00\x00\x00", 13)},
        {"a reply nobody asked for", std::string("\x04\x00\x00\x00\x00\x00\x00\x00", 8)},
    };
    for (const Case& c : cases) {
        int sockets[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
        PdPeerLink link(sockets[0]);
        int deaths = 0;
        int handled = 0;
        link.SetDeathHandler([&deaths] { ++deaths; });
        link.SetRequestHandler([&handled](const PdPeerMessage&) {
            ++handled;
            return std::vector<PdPeerField>{};
        });
        if (!c.bytes.empty()) {
            // A valid request follows the broken one: it must not be handled.
            const std::string valid("\x04\x00\x00\x00\x0E\x00\x00\x00", 8);
            // Sent in one piece, so the valid request may already be in the link's buffer when the
            // broken message is found. For the length 0xFFFFFFFF the link must give up on the
            // number alone, as that many bytes never come.
            const std::string both = c.bytes + valid;
            ASSERT_EQ(::send(sockets[1], both.data(), both.size(), 0), static_cast<ssize_t>(both.size()));
        } else {
            ::close(sockets[1]);
            sockets[1] = -1;
        }
        // Serve returns false once the link is dead. The deadline only keeps a link that fails to
        // notice from looping for ever.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (link.Serve(50ms) && std::chrono::steady_clock::now() < deadline) {
        }
        EXPECT_FALSE(link.IsAlive()) << c.what;
        EXPECT_EQ(deaths, 1) << c.what;
        EXPECT_EQ(handled, 0) << c.what;
        // In the closing case the descriptor was set to -1, which avoids closing it twice.
        if (sockets[1] >= 0)
            ::close(sockets[1]);
    }
}

// Data read together with the end of the stream still counts: complete messages are handled first,
// and only then does the link die.
TEST(PeerLink, WhatAPeerSendsJustBeforeItEndsIsHandledFirst)
{
    PdPeerMessage reply;
    reply.method = PdPeerMethod_e::Reply;
    reply.fields = {PdPeerField::Integer(7)};
    PdPeerMessage request;
    request.method = PdPeerMethod_e::RaiseUI;
    request.fields = {PdPeerField::Integer(3)};
    // The request stands before the reply, so the call has to handle RaiseUI on its way to the
    // answer.
    const std::string bytes = PdEncodePeerMessage(request) + PdEncodePeerMessage(reply);

    // A call: the peer's request and the reply arrive together with the peer's end.
    {
        int sockets[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
        PdPeerLink link(sockets[0]);
        std::vector<std::int64_t> raised;
        link.SetRequestHandler([&raised](const PdPeerMessage& message) {
            raised.push_back(message.fields.at(0).integer);
            return std::vector<PdPeerField>{PdPeerField::Nil()};
        });
        ASSERT_EQ(::send(sockets[1], bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        ::shutdown(sockets[1], SHUT_WR);
        // Only the peer's sending direction is shut down. Its receiving side stays open, so the
        // link can still send its call and its answer to RaiseUI.
        PdPeerMessage got;
        EXPECT_TRUE(link.Call(PdPeerMethod_e::GetPdeWindowLevel, {}, got, 5s));
        ASSERT_EQ(got.fields.size(), 1u);
        EXPECT_EQ(got.fields[0].integer, 7);
        // Exactly one entry with the value 3: the request was handled once, before the call
        // returned.
        EXPECT_EQ(raised, std::vector<std::int64_t>{3});
        // The end is seen on the next read.
        EXPECT_FALSE(link.Call(PdPeerMethod_e::GetPdeWindowLevel, {}, got, 5s));
        EXPECT_FALSE(link.IsAlive());
        ::close(sockets[1]);
    }
    // Between calls: the last request is handled before the link ends.
    {
        int sockets[2] = {-1, -1};
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
        PdPeerLink link(sockets[0]);
        int handled = 0;
        link.SetRequestHandler([&handled](const PdPeerMessage&) {
            ++handled;
            return std::vector<PdPeerField>{PdPeerField::Nil()};
        });
        const std::string last = PdEncodePeerMessage(request);
        ASSERT_EQ(::send(sockets[1], last.data(), last.size(), 0), static_cast<ssize_t>(last.size()));
        ::shutdown(sockets[1], SHUT_WR);
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (link.Serve(50ms) && std::chrono::steady_clock::now() < deadline) {
        }
        EXPECT_EQ(handled, 1);
        EXPECT_FALSE(link.IsAlive());
        ::close(sockets[1]);
    }
}

// With the watch installed, no one has to call Serve: iterating the default main context reads the
// socket and runs the handlers on this thread.
TEST(PeerLink, RequestsBetweenCallsAreHandledFromTheMainContext)
{
    LinkPair pair;
    int raised = 0;
    pair.dialog->SetRequestHandler([&raised](const PdPeerMessage&) {
        ++raised;
        return std::vector<PdPeerField>{PdPeerField::Nil()};
    });
    pair.dialog->WatchOnMainContext();
    PdPeerLink& server = *pair.server;
    // The peer's call blocks until it is answered, and the answer comes from the loop below, so it
    // needs a thread of its own.
    std::thread peer([&server] {
        PdPeerMessage reply;
        server.Call(PdPeerMethod_e::RaiseUI, {PdPeerField::Integer(0)}, reply, 5s);
    });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // FALSE keeps an iteration from blocking, so the deadline is checked even when no event
    // arrives.
    while (raised == 0 && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, FALSE);
    // Joined before the server end is destroyed below, since the thread uses it by reference.
    peer.join();
    EXPECT_EQ(raised, 1);
    // The watch notices the peer going, too.
    int deaths = 0;
    pair.dialog->SetDeathHandler([&deaths] { ++deaths; });
    // Destroying this end closes its socket, which the watch on the other end reports through the
    // death handler.
    pair.server.reset();
    const auto second = std::chrono::steady_clock::now() + 5s;
    while (deaths == 0 && std::chrono::steady_clock::now() < second)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(deaths, 1);
}

// A peer may answer a call and ask something of its own at once: the request, read together with
// the reply, is handled from the main context although nothing more arrives on the socket.
TEST(PeerLink, ARequestThatCameBehindACallsReplyIsHandledFromTheMainContext)
{
    // A raw socket plays the peer, as the order and grouping of its bytes have to be exact.
    int sockets[2] = {-1, -1};
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
    PdPeerLink dialog(sockets[0]);
    int raised = 0;
    dialog.SetRequestHandler([&raised](const PdPeerMessage& request) {
        raised += request.method == PdPeerMethod_e::RaiseUI ? 1 : 0;
        return std::vector<PdPeerField>{PdPeerField::Nil()};
    });
    dialog.WatchOnMainContext();
    // The peer reads the call, then sends its reply and its own request in one piece.
    std::thread peer([socket = sockets[1]] {
        char buffer[256];
        pollfd entry{socket, POLLIN, 0};
        // Waits for the call so that the reply is not sent before there is a question. The content
        // is not decoded. On a timeout the thread just ends, and the call fails by its own limit.
        if (::poll(&entry, 1, 5000) <= 0 || ::recv(socket, buffer, sizeof buffer, 0) <= 0)
            return;
        PdPeerMessage reply;
        reply.method = PdPeerMethod_e::Reply;
        reply.fields.push_back(PdPeerField::Text("q"));
        PdPeerMessage raise;
        raise.method = PdPeerMethod_e::RaiseUI;
        raise.fields.push_back(PdPeerField::Integer(0));
        // The reply comes first here, so the call is finished before the request behind it is
        // looked at.
        const std::string both = PdEncodePeerMessage(reply) + PdEncodePeerMessage(raise);
        ::send(socket, both.data(), both.size(), MSG_NOSIGNAL);
    });
    PdPeerMessage reply;
    // The result is kept and asserted only after the join: a fatal check that returned earlier
    // would destroy a joinable thread, which ends the program.
    const bool answered = dialog.Call(PdPeerMethod_e::GetPrinterId, {}, reply, 5s);
    peer.join();
    ASSERT_TRUE(answered);
    // The call stops at its reply and leaves the request in the buffer. As the socket may have
    // nothing more to read, waiting for socket events alone would never deliver it.
    EXPECT_EQ(raised, 0) << "not inside the call";
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (raised == 0 && std::chrono::steady_clock::now() < deadline)
        g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(raised, 1);
    // Its answer went back.
    pollfd entry{sockets[1], POLLIN, 0};
    // Bytes waiting at the peer's end show that the handler's result was sent.
    EXPECT_GT(::poll(&entry, 1, 5000), 0);
    EXPECT_TRUE(dialog.IsAlive());
    ::close(sockets[1]);
}

class PeerFolderTest : public ::testing::Test {
protected:
    TempFolder m_runtime;
    // Declared after m_runtime because it uses that folder's path, and destroyed first, so the
    // variable is restored before the folder goes.
    ScopedEnvironmentVariable m_variable{"XDG_RUNTIME_DIR", m_runtime.Path().c_str()};
};

// The name becomes the last part of a file path, so separators, a leading dot, blanks and
// non-ASCII bytes are refused, as are the empty name and one of 65 characters. These are refused
// although the call may create the folder.
TEST_F(PeerFolderTest, OnlySafeNamesInAPrivateFolderMakeAPath)
{
    std::string path;
    std::string error;
    for (const char* name : {"", ".hidden", "../escape", "a/b", "name with blank", "caf\xC3\xA9"})
        EXPECT_FALSE(PdPeerSocketPath(name, true, path, error)) << name;
    EXPECT_FALSE(PdPeerSocketPath(std::string(65, 'a'), true, path, error));
    // The folder is made only when asked.
    EXPECT_FALSE(PdPeerSocketPath("org.example-peer_1", false, path, error));
    ASSERT_TRUE(PdPeerSocketPath("org.example-peer_1", true, path, error)) << error;
    EXPECT_EQ(path, m_runtime.Path() + "/talmo-peer/org.example-peer_1");
    struct stat status {};
    ASSERT_EQ(::stat((m_runtime.Path() + "/talmo-peer").c_str(), &status), 0);
    // The mask also covers the set-id and sticky bits, so the mode must be exactly owner-only.
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    // A folder others may enter is refused.
    ASSERT_EQ(::chmod((m_runtime.Path() + "/talmo-peer").c_str(), 0755), 0);
    EXPECT_FALSE(PdPeerSocketPath("org.example", false, path, error));
    // Permission to create the folder does not extend to repairing it: one with mode 0755 is
    // refused and not tightened.
    EXPECT_FALSE(PdPeerSocketPath("org.example", true, path, error));
}

// Both ends compare the process id of the other side with the one they expect. A wrong server and
// a missing one give the dialog the same error text.
TEST_F(PeerFolderTest, EachEndRefusesAProcessItDidNotExpect)
{
    std::string error;
    auto listener = PdPeerListener::Listen("refusals", error);
    ASSERT_NE(listener, nullptr) << error;
    // The server here is this process, not the parent the dialog expects.
    auto link = PdPeerLink::Connect("refusals", ::getppid(), error);
    EXPECT_EQ(link, nullptr);
    EXPECT_EQ(error, PdPeerLink::sc_connectFailure);
    EXPECT_EQ(PdPeerLink::Connect("nobody-listens", ::getpid(), error), nullptr);
    EXPECT_EQ(error, PdPeerLink::sc_connectFailure);
    // The server expects another process than this one: the connection is closed unread.
    auto client = PdPeerLink::Connect("refusals", ::getpid(), error);
    // Connecting succeeds before the server has accepted, so a link here does not yet mean that
    // the server wants this client. The refusal shows only in the failed call below.
    ASSERT_NE(client, nullptr) << error;
    // This process's id plus one can never match the connecting process, which is this one.
    EXPECT_EQ(listener->Accept(::getpid() + 1, 200ms, error), nullptr);
    PdPeerMessage reply;
    EXPECT_FALSE(client->Call(PdPeerMethod_e::GetPrinterId, {}, reply, 2s));
    // The expected process is accepted.
    auto again = PdPeerLink::Connect("refusals", ::getpid(), error);
    ASSERT_NE(again, nullptr);
    // The refused Accept has used up the first connection, so this one meets the second.
    EXPECT_NE(listener->Accept(::getpid(), 2s, error), nullptr);
    // A live server keeps its name.
    EXPECT_EQ(PdPeerListener::Listen("refusals", error), nullptr);
}
