/*
 * Runs `PdFaultServer` on real loopback sockets and checks what a client sees of each fault.
 * `Socket` is the client's side, while `DatagramTarget` plays the device behind the server on a
 * thread of its own. Hand-made SNMP messages feed the function that tells a refusal from an
 * ordinary answer. In a network test the target is bound first, then the server starts with the
 * target's port, then the client connects and sends. Waits have a limit, and the measured times
 * are checked only against lower bounds, so a slow machine does not break those checks.
 */
#include "tests/support/test_device/fault_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

namespace {

using Clock_t = std::chrono::steady_clock;
using Kind = PdFaultServer::Kind;
using Protocol = PdFaultServer::Protocol;

sockaddr_in Loopback(unsigned short port)
{
    // Address and port are stored in network byte order. Port 0 lets bind choose a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A socket of the test's, closed with the object.
struct Socket {
    explicit Socket(int type) : descriptor(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {}
    ~Socket()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    unsigned short Bind()
    {
        // bind gets port 0, and getsockname reads back the port the kernel chose. The result 0
        // means failure, as no bound socket has that port.
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return 0;
        return ntohs(address.sin_port);
    }
    bool Connect(unsigned short port)
    {
        const sockaddr_in address = Loopback(port);
        return connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    // What comes within the time, up to `size` bytes or the peer's end; empty after nothing.
    std::string Receive(std::chrono::milliseconds within, std::size_t size = 4096)
    {
        std::string received;
        // One deadline for the whole call: the time left is worked out anew in each round, so
        // bytes that trickle in do not extend it.
        const auto end = Clock_t::now() + within;
        while (received.size() < size) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock_t::now()).count();
            pollfd waitFor{descriptor, POLLIN, 0};
            if (left <= 0 || poll(&waitFor, 1, static_cast<int>(left)) <= 0)
                break;
            char buffer[4096];
            // Never asks for more than is still missing. On a datagram socket the rest of the
            // datagram is lost: with `size` 1 an answer "ping" gives "p".
            const ssize_t got = recv(descriptor, buffer, std::min(sizeof buffer, size - received.size()), 0);
            // 0 is the peer's end and a negative value an error such as a reset. Both end the call
            // without a word, so an empty result alone does not tell a closed connection from a
            // silent one.
            if (got <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(got));
        }
        return received;
    }
    int descriptor;
};

// An SNMP version 1 answer with the error status given (noSuchName is 2).
std::string SnmpAnswer(unsigned char errorStatus)
{
    // The lengths are given because the literals contain null bytes, at which a plain conversion
    // would stop. The parts are the request id 7, the error status, the error index 1 and an empty
    // list of bindings: 3 + 2 + 1 + 5 = 11 bytes.
    const std::string pdu = std::string("\x02\x01\x07", 3) + std::string("\x02\x01", 2) +
                            static_cast<char>(errorStatus) + std::string("\x02\x01\x01\x30\x00", 5);
    // The literal is split before the "c" because c is a hexadecimal digit and would become part
    // of the escape. With the version, the community and the 11 bytes of the PDU the body has 19
    // bytes, and the whole message 21.
    const std::string body = std::string("\x02\x01\x00", 3) + std::string("\x04\x01" "c", 3) + "\xA2" +
                             static_cast<char>(pdu.size()) + pdu;
    return "\x30" + std::string(1, static_cast<char>(body.size())) + body;
}

std::string Element(char tag, const std::string& contents)
{
    // The length is a single byte, BER's short form, so the contents must stay below 128 bytes.
    // Tag 0x02 with the one byte 5 gives 02 01 05.
    return std::string(1, tag) + static_cast<char>(contents.size()) + contents;
}

// An SNMP version 3 message in the clear: a PDU of the type (0xA2 an answer, 0xA8 a report) with
// the error status and one binding naming the OID (BER contents); `encrypted` puts the scoped PDU
// into an octet string, as privacy does.
std::string SnmpV3Message(char type, unsigned char errorStatus, const std::string& oid, bool encrypted = false)
{
    // The binding's value is a Counter32 of 1, the type that the counters in reports have.
    const std::string binding = Element('\x30', Element('\x06', oid) + Element('\x41', std::string(1, '\x01')));
    const std::string pdu = Element(type, std::string("\x02\x01\x07", 3) + Element('\x02', std::string(1, static_cast<char>(errorStatus))) +
                                              std::string("\x02\x01\x00", 3) + Element('\x30', binding));
    // The scoped PDU starts with the context's engine id and an empty context name, the default
    // context.
    const std::string scoped = Element('\x30', Element('\x04', "engine") + Element('\x04', std::string()) + pdu);
    // Message id 1, greatest size 0x05DC = 1500, flags 0 and security model 3. The flags stay 0
    // for an encrypted message too; only the octet string's tag 0x04 in place of the sequence's
    // 0x30 marks it.
    const std::string header = Element('\x30', std::string("\x02\x01\x01\x02\x02\x05\xdc\x04\x01\x00\x02\x01\x03", 13));
    return Element('\x30', std::string("\x02\x01\x03", 3) + header + Element('\x04', "usm") +
                                (encrypted ? Element('\x04', scoped) : scoped));
}

// A datagram target that answers every datagram with `answer` (an echo when empty), on a thread.
class DatagramTarget {
public:
    explicit DatagramTarget(std::string answer = std::string()) : m_socket(SOCK_DGRAM), m_answer(std::move(answer))
    {
        // Bound before the thread starts, so the port is known and datagrams are queued from the
        // moment the constructor returns.
        m_port = m_socket.Bind();
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd waitFor{m_socket.descriptor, POLLIN, 0};
                // Waits at most 50 ms at a time so that the thread notices `m_stop`. A plain
                // recvfrom would block for good when nothing more comes, and the destructor's join
                // with it.
                if (poll(&waitFor, 1, 50) <= 0)
                    continue;
                char buffer[2048];
                sockaddr_in from{};
                socklen_t length = sizeof from;
                const ssize_t got = recvfrom(m_socket.descriptor, buffer, sizeof buffer, 0,
                                             reinterpret_cast<sockaddr*>(&from), &length);
                const std::string reply = m_answer.empty() ? std::string(buffer, got > 0 ? got : 0) : m_answer;
                sendto(m_socket.descriptor, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
            }
        });
    }
    ~DatagramTarget()
    {
        // The flag must be set before the join, or the loop would not end. The join must come
        // before the members go, as the thread uses the socket and the answer.
        m_stop = true;
        m_thread.join();
    }
    unsigned short Port() const { return m_port; }

private:
    Socket m_socket;
    std::string m_answer;
    unsigned short m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

PdFaultServer::Setup Datagrams(Kind kind, unsigned short target = 0, int milliSecs = 0, int requests = 1)
{
    PdFaultServer::Setup setup;
    setup.protocol = Protocol::Datagrams;
    setup.kind = kind;
    setup.target = target;
    setup.milliSecs = milliSecs;
    setup.requests = requests;
    return setup;
}

}  // namespace

TEST(FaultServer, ReadsAnSnmpAnswersErrorStatus)
{
    EXPECT_TRUE(PdFaultServer::IsRefusingSnmpAnswer(SnmpAnswer(2)));
    EXPECT_FALSE(PdFaultServer::IsRefusingSnmpAnswer(SnmpAnswer(0)));
    // Nothing at all, a sequence that announces 5 bytes but holds 2, and text that is not BER:
    // none may be read as a refusal or past its end.
    for (const std::string& other : {std::string(), std::string("\x30\x05\x02\x01", 4), std::string("GET / HTTP/1.0")})
        EXPECT_FALSE(PdFaultServer::IsRefusingSnmpAnswer(other));
}

// Version 3: an answer with an error status and a report refuse, but the reports of the engine's
// discovery and the clock's synchronisation, which every client meets first, do not; an encrypted
// answer cannot be read and never refuses.
TEST(FaultServer, ReadsAVersionThreeRefusal)
{
    // The identifiers are in BER form, whose first byte joins two numbers: 0x2B = 43 = 1 * 40 + 3
    // stands for 1.3. The other three are counters of the user-based security model and differ
    // only in the number before the final 0.
    const std::string sysDescr("\x2b\x06\x01\x02\x01\x01\x01\x00", 8);
    const std::string unknownEngine("\x2b\x06\x01\x06\x03\x0f\x01\x01\x04\x00", 10);
    const std::string notInTime("\x2b\x06\x01\x06\x03\x0f\x01\x01\x02\x00", 10);
    const std::string wrongDigest("\x2b\x06\x01\x06\x03\x0f\x01\x01\x05\x00", 10);
    // The reports all have error status 0, so the identifier alone decides about them. The
    // encrypted answer has status 5 like the refusing one, but must not count because the status
    // is hidden.
    const struct {
        const char* name;
        std::string message;
        bool refusing;
    } cases[] = {
        {"answer", SnmpV3Message('\xA2', 0, sysDescr), false},
        {"answer with an error", SnmpV3Message('\xA2', 5, sysDescr), true},
        {"report of the engine's discovery", SnmpV3Message('\xA8', 0, unknownEngine), false},
        {"report of the clock", SnmpV3Message('\xA8', 0, notInTime), false},
        {"report of a wrong key", SnmpV3Message('\xA8', 0, wrongDigest), true},
        {"encrypted answer", SnmpV3Message('\xA2', 5, sysDescr, true), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdFaultServer::IsRefusingSnmpAnswer(c.message), c.refusing) << c.name;
}

TEST(FaultServer, DatagramKindsAnswerAsTheirNamesSay)
{
    DatagramTarget echo;
    ASSERT_NE(echo.Port(), 0);
    // `sent` datagrams go out one after the other, and `answered` of them must get a reply. For
    // "answer then silent" the server is set to 2 requests, so of 3 datagrams the last stays
    // without one.
    const struct {
        const char* name;
        PdFaultServer::Setup setup;
        int sent;
        int answered;
        std::chrono::milliseconds notBefore;
    } cases[] = {
        {"silent", Datagrams(Kind::Silent), 2, 0, std::chrono::milliseconds(0)},
        {"relay", Datagrams(Kind::Late, echo.Port()), 2, 2, std::chrono::milliseconds(0)},
        {"late", Datagrams(Kind::Late, echo.Port(), 300), 1, 1, std::chrono::milliseconds(300)},
        {"answer then silent", Datagrams(Kind::AnswerThenSilent, echo.Port(), 0, 2), 3, 2, std::chrono::milliseconds(0)},
        {"garbage", Datagrams(Kind::Garbage), 2, 2, std::chrono::milliseconds(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PdFaultServer server;
        std::string error;
        ASSERT_TRUE(server.Start(c.setup, error)) << error;
        Socket client(SOCK_DGRAM);
        ASSERT_TRUE(client.Connect(server.Port()));
        int answered = 0;
        for (int k = 0; k < c.sent; ++k) {
            const auto start = Clock_t::now();
            ASSERT_EQ(send(client.descriptor, "ping", 4, 0), 4);
            // One byte is enough to know that an answer came. The 800 ms leave room for the late
            // answer's 300 ms and are spent in full on each datagram that gets none.
            const std::string answer = client.Receive(std::chrono::milliseconds(800), 1);
            if (answer.empty())
                continue;
            ++answered;
            // Measured from before the send, so the delay is included whichever way the server
            // holds the datagram back.
            EXPECT_GE(Clock_t::now() - start, c.notBefore);
            // The client sent "ping", so a first byte other than "p" rules out a mere echo.
            if (c.setup.kind == Kind::Garbage)
                EXPECT_NE(answer, "p");
        }
        EXPECT_EQ(answered, c.answered);
        // The server also counts the datagrams it leaves unanswered.
        EXPECT_EQ(server.Requests(), static_cast<std::size_t>(c.sent));
    }
}

TEST(FaultServer, RefuseThenSilentPassesTheFirstRefusalAndNothingAfter)
{
    DatagramTarget refusing(SnmpAnswer(2));
    PdFaultServer server;
    std::string error;
    ASSERT_TRUE(server.Start(Datagrams(Kind::RefuseThenSilent, refusing.Port()), error)) << error;
    Socket client(SOCK_DGRAM);
    ASSERT_TRUE(client.Connect(server.Port()));
    ASSERT_EQ(send(client.descriptor, "get", 3, 0), 3);
    // 64 is more than the refusal's 21 bytes, so the comparison covers the whole message.
    EXPECT_EQ(client.Receive(std::chrono::milliseconds(800), 64), SnmpAnswer(2));
    ASSERT_EQ(send(client.descriptor, "get", 3, 0), 3);
    // The target would refuse this one too; the silence is the server's doing.
    EXPECT_EQ(client.Receive(std::chrono::milliseconds(500), 64), "");
}

TEST(FaultServer, ConnectionKindsRefuseResetStaySilentAndTrickle)
{
    // The target: one connection, answered "ab" and closed.
    Socket target(SOCK_STREAM);
    const unsigned short targetPort = target.Bind();
    ASSERT_NE(targetPort, 0);
    ASSERT_EQ(listen(target.descriptor, 4), 0);
    std::thread answering([&] {
        pollfd waitFor{target.descriptor, POLLIN, 0};
        // The limit lets the join at the end return even if nobody connects. It runs from here, so
        // the steps before the trickle must take less than 5 seconds together; their waits add up
        // to at most 1.9.
        if (poll(&waitFor, 1, 5000) <= 0)
            return;
        const int connection = accept(target.descriptor, nullptr, nullptr);
        send(connection, "ab", 2, MSG_NOSIGNAL);
        close(connection);
    });

    PdFaultServer::Setup setup;
    setup.protocol = Protocol::Connections;
    std::string error;

    setup.kind = Kind::Refuse;
    PdFaultServer refusing;
    ASSERT_TRUE(refusing.Start(setup, error)) << error;
    Socket refused(SOCK_STREAM);
    EXPECT_FALSE(refused.Connect(refusing.Port()));
    // errno still has connect's reason here; a system call put in between could overwrite it.
    EXPECT_EQ(errno, ECONNREFUSED);

    setup.kind = Kind::RefuseThenSilent;
    PdFaultServer resetting;
    ASSERT_TRUE(resetting.Start(setup, error)) << error;
    Socket reset(SOCK_STREAM);
    ASSERT_TRUE(reset.Connect(resetting.Port()));
    // The peer may have reset the connection already. MSG_NOSIGNAL turns the resulting SIGPIPE,
    // which would end the test program, into an error.
    send(reset.descriptor, "GET", 3, MSG_NOSIGNAL);
    EXPECT_EQ(reset.Receive(std::chrono::milliseconds(500)), "");
    // Has to be the second connection to the same server, since the first one uses up the refusal.
    Socket silent(SOCK_STREAM);
    ASSERT_TRUE(silent.Connect(resetting.Port()));
    send(silent.descriptor, "GET", 3, MSG_NOSIGNAL);
    const auto silentStart = Clock_t::now();
    EXPECT_EQ(silent.Receive(std::chrono::milliseconds(400)), "");
    // The elapsed time shows that the client really waited: on a closed connection `Receive` would
    // return at once, also with an empty result. 350 instead of 400 leaves some margin for
    // rounding.
    EXPECT_GE(Clock_t::now() - silentStart, std::chrono::milliseconds(350));

    setup.kind = Kind::Garbage;
    PdFaultServer garbage;
    ASSERT_TRUE(garbage.Start(setup, error)) << error;
    Socket talker(SOCK_STREAM);
    ASSERT_TRUE(talker.Connect(garbage.Port()));
    send(talker.descriptor, "GET / HTTP/1.0\r\n\r\n", 18, MSG_NOSIGNAL);
    const std::string answer = talker.Receive(std::chrono::milliseconds(1000));
    EXPECT_FALSE(answer.empty());
    EXPECT_EQ(answer.find("HTTP/"), std::string::npos);

    setup.kind = Kind::Trickle;
    // The only kind in this test that needs a target; the setups before it leave it unset.
    setup.target = targetPort;
    PdFaultServer trickle;
    ASSERT_TRUE(trickle.Start(setup, error)) << error;
    Socket reader(SOCK_STREAM);
    ASSERT_TRUE(reader.Connect(trickle.Port()));
    send(reader.descriptor, "GET", 3, MSG_NOSIGNAL);
    const auto trickleStart = Clock_t::now();
    // `Receive` returns as soon as it has 2 bytes. The target sends both in one call, so a gap
    // between them comes from the server.
    EXPECT_EQ(reader.Receive(std::chrono::milliseconds(3000), 2), "ab");
    // One byte a second: the second came a second after the first.
    EXPECT_GE(Clock_t::now() - trickleStart, std::chrono::milliseconds(900));
    answering.join();
}
