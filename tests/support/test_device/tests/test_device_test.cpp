// The test device on its own: the agent through net-snmp's snmpget, the web server through plain
// requests, so that a broken device fails here and not in the device layer's tests.

#include "tests/support/test_device/test_device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#ifndef PD_SNMPGET_PATH
// A build may define another path. RunSnmpTool uses only its directory, so snmpgetnext has to lie
// beside snmpget.
#define PD_SNMPGET_PATH "/usr/bin/snmpget"
#endif

namespace {

using Clock_t = std::chrono::steady_clock;

struct ToolResult {
    // Stays -1 when the pipe or the fork fails, and is -1 as well when a signal ended the tool;
    // otherwise it is the exit code.
    int status = -1;
    std::string output;
};

// Runs one of net-snmp's tools (snmpget, snmpgetnext) without the user's configuration, for 20
// seconds at most.
ToolResult RunSnmpTool(const std::string& tool, const std::vector<std::string>& arguments)
{
    // Swaps the file name and keeps the directory: /usr/bin/snmpget with the tool snmpgetnext
    // gives /usr/bin/snmpgetnext.
    const std::string path = std::filesystem::path(PD_SNMPGET_PATH).parent_path().string() + "/" + tool;
    std::vector<std::string> all = {path};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers refer into the strings of `all`, which must not be changed or grow until execve
    // has run.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string home = PdTestDevice::Get()->Folder() + "/tool-home";
    // The tool gets these four variables and nothing from the caller's environment, so settings of
    // the machine or the user do not alter the output that the tests compare.
    std::vector<std::string> environment = {"MIBS=", "MIBDIRS=" + home, "SNMPCONFPATH=" + home, "HOME=" + home};
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    int fds[2];
    ToolResult result;
    // Both ends close on exec. The copies that dup2 makes do not carry the flag, so the tool keeps
    // the pipe only as its standard output and error.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return result;
    // The argument and environment arrays are complete before the fork. The child then calls only
    // dup2, execve and _exit, which are allowed even if other threads were running at the fork.
    const pid_t child = fork();
    if (child == 0) {
        if (dup2(fds[1], STDOUT_FILENO) < 0 || dup2(fds[1], STDERR_FILENO) < 0)
            _exit(127);
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve failed. _exit skips the exit handlers and stream buffers copied
        // from the test program, and 127 becomes the result's status.
        _exit(127);
    }
    // While the parent held its own writing end open, read would never report the end of the
    // output.
    close(fds[1]);
    const auto deadline = Clock_t::now() + std::chrono::seconds(20);
    char buffer[4096];
    for (;;) {
        // Waits in steps of 100 ms, so the deadline is checked even while the tool prints nothing.
        pollfd entry{fds[0], POLLIN, 0};
        if (Clock_t::now() > deadline || poll(&entry, 1, 100) < 0)
            break;
        if (entry.revents == 0)
            continue;
        const ssize_t count = read(fds[0], buffer, sizeof buffer);
        // Zero is the normal end: the tool has closed its output.
        if (count <= 0)
            break;
        result.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(fds[0]);
    if (child > 0) {
        kill(child, SIGKILL);  // nothing if it ended; bounds a tool that hangs
        int status = 0;
        waitpid(child, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

std::string Agent(bool ipv6 = false)
{
    const std::string port = std::to_string(PdTestDevice::Get()->SnmpPort());
    // The IPv6 address stands in brackets because its own colons would otherwise run into the
    // port.
    return ipv6 ? "udp6:[::1]:" + port : "udp:127.0.0.1:" + port;
}

std::vector<std::string> V1(const std::string& community)
{
    // -On prints OIDs as numbers with a leading dot, which the exact comparisons rely on. With one
    // retry of two seconds each, a silent agent costs about four seconds.
    return {"-On", "-t", "2", "-r", "1", "-v", "1", "-c", community};
}

// A refused version 3 request may go unanswered: `patient` false waits half a second once.
std::vector<std::string> V3(const PdSnmpV3User& user, const std::string& level, bool patient = true)
{
    std::vector<std::string> arguments = {"-On", "-t", patient ? "2" : "0.5", "-r", patient ? "1" : "0",
                                          "-v", "3", "-u", user.name, "-l", level};
    // The level is a parameter and not read from the user, so a test can ask below the level a
    // user was made for. authNoPriv adds the authentication options, authPriv adds the privacy
    // options as well, and noAuthNoPriv sends neither.
    if (level != "noAuthNoPriv")
        arguments.insert(arguments.end(), {"-a", user.AuthName(), "-A", user.authPassword});
    if (level == "authPriv")
        arguments.insert(arguments.end(), {"-x", user.PrivacyName(), "-X", user.privacyPassword});
    return arguments;
}

ToolResult Get(std::vector<std::string> arguments, const std::string& oid, bool ipv6 = false,
               const char* tool = "snmpget")
{
    // The agent's address and the OID are positional and follow the options, in this order. The
    // list was taken by value, so a caller can use its own again.
    arguments.push_back(Agent(ipv6));
    arguments.push_back(oid);
    return RunSnmpTool(tool, arguments);
}

// The default scenario answers this object with the integer 393487, which the tests look for as
// proof of a real reply.
const char sc_optionWord[] = "1.3.6.1.4.1.18334.1.1.1.5.6.1.0";

// Gives each test a device in its default state. Tests change the scenario, the certificate and
// the connection behaviour of the running device, so it is reset both before and after each of
// them. Tests that count recorded requests rely on starting from none.
class TestDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_device = PdTestDevice::Get();
        // A fatal failure in SetUp makes googletest skip the test body but still run TearDown,
        // which is why TearDown checks the pointer again.
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
    }
    void TearDown() override
    {
        if (m_device != nullptr)
            m_device->Reset();
    }

    PdTestDevice* m_device = nullptr;
};

TEST_F(TestDevice, AgentAnswersItsCommunityAndRefusesOthers)
{
    const ToolResult answered = Get(V1(m_device->Community()), sc_optionWord);
    EXPECT_EQ(answered.status, 0) << answered.output;
    // Compares the whole output, so an extra warning from the tool would fail here too.
    EXPECT_EQ(answered.output, std::string(".") + sc_optionWord + " = INTEGER: 393487\n");
    // A version 1 agent stays silent to a wrong community.
    const ToolResult refused = Get({"-On", "-t", "0.3", "-r", "0", "-v", "1", "-c", "wrong"}, sc_optionWord);
    // The tool made one try of 0.3 seconds and gave up by itself, so its status is a normal exit
    // code other than zero.
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("Timeout"), std::string::npos) << refused.output;
}

TEST_F(TestDevice, EveryVersion3UserReadsAtItsLevelAndWrongSecretsFail)
{
    ASSERT_EQ(m_device->V3Users().size(), 7u);
    for (const PdSnmpV3User& user : m_device->V3Users()) {
        const ToolResult answered = Get(V3(user, user.SecurityLevel()), sc_optionWord);
        EXPECT_EQ(answered.status, 0) << user.name << ": " << answered.output;
        EXPECT_NE(answered.output.find("INTEGER: 393487"), std::string::npos) << user.name << ": " << answered.output;
    }
    for (const char* name : {"md5des", "shaaes", "md5auth"}) {
        // A copy, so that the wrong password does not get into the device's own list of users.
        PdSnmpV3User wrong = *m_device->V3User(name);
        wrong.authPassword = "wrong-password";
        const ToolResult refused = Get(V3(wrong, wrong.SecurityLevel(), false), sc_optionWord);
        EXPECT_NE(refused.status, 0) << name;
        // A wrong authentication password is reported by name. For the wrong privacy passwords
        // below, only the failure itself is checked and not its wording.
        EXPECT_NE(refused.output.find("Authentication failure"), std::string::npos) << name << ": " << refused.output;
    }
    for (const char* name : {"md5aes", "shades"}) {
        PdSnmpV3User wrong = *m_device->V3User(name);
        wrong.privacyPassword = "wrong-password";
        EXPECT_NE(Get(V3(wrong, "authPriv", false), sc_optionWord).status, 0) << name;
    }
    // A user may not read below the level it was made for.
    EXPECT_NE(Get(V3(*m_device->V3User("shaaes"), "authNoPriv", false), sc_optionWord).status, 0);
    // Asks with the right user name but without authentication; the name alone must not be enough.
    EXPECT_NE(Get(V3(*m_device->V3User("md5auth"), "noAuthNoPriv", false), sc_optionWord).status, 0);
}

TEST_F(TestDevice, NamedContextServesTheSameObjectsAndOthersFail)
{
    std::vector<std::string> arguments = V3(*m_device->V3User("md5des"), "authPriv");
    // -n names the context. The same user and secrets are used for both requests, so only the
    // context name can make the second one fail.
    arguments.insert(arguments.end(), {"-n", m_device->ContextName()});
    const ToolResult answered = Get(arguments, sc_optionWord);
    EXPECT_EQ(answered.status, 0) << answered.output;
    EXPECT_NE(answered.output.find("INTEGER: 393487"), std::string::npos) << answered.output;
    arguments = V3(*m_device->V3User("md5des"), "authPriv", false);
    arguments.insert(arguments.end(), {"-n", "elsewhere"});
    EXPECT_NE(Get(arguments, sc_optionWord).status, 0);
}

TEST_F(TestDevice, AgentAnswersOverIpv6)
{
    if (!m_device->HasIpv6())
        GTEST_SKIP() << "no ::1 on this machine";
    const ToolResult answered = Get(V1(m_device->Community()), sc_optionWord, true);
    EXPECT_EQ(answered.status, 0) << answered.output;
    EXPECT_NE(answered.output.find("INTEGER: 393487"), std::string::npos) << answered.output;
}

TEST_F(TestDevice, InterfacesAndPrinterMibComeFromTheScenario)
{
    // Each answer is the tool's exact text. Bytes that are not printable appear as Hex-STRING with
    // a blank after the last byte, and an empty octet string appears as two quotes.
    const struct {
        const char* oid;
        const char* answer;
    } cases[] = {
        {"1.3.6.1.2.1.2.1.0", "INTEGER: 3"},
        {"1.3.6.1.2.1.2.2.1.3.1", "INTEGER: 24"},
        {"1.3.6.1.2.1.2.2.1.6.2", "Hex-STRING: 00 20 6B 11 22 33 "},
        {"1.3.6.1.2.1.2.2.1.6.1", "\"\""},
        {"1.3.6.1.2.1.43.8.2.1.6.1.5", "INTEGER: 297000"},
        {"1.3.6.1.4.1.18334.1.1.1.5.6.2.1.24.7", "STRING: \"Sky\""},
    };
    for (const auto& c : cases) {
        const ToolResult answered = Get(V1(m_device->Community()), c.oid);
        EXPECT_EQ(answered.output, std::string(".") + c.oid + " = " + c.answer + "\n") << c.oid;
    }
    // The host's own objects are not there.
    const ToolResult system = Get(V1(m_device->Community()), "1.3.6.1.2.1.1.1.0");
    // Version 1 has no marker for a single missing variable, so the whole request fails with
    // noSuchName.
    EXPECT_NE(system.output.find("noSuchName"), std::string::npos) << system.output;
}

TEST_F(TestDevice, ScenarioSwitchesWithoutRestart)
{
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    // Three kinds of change in one scenario: another value, another type for the same object, and
    // a missing object.
    scenario.SetInteger("1.3.6.1.2.1.2.1.0", 9);
    scenario.SetText(sc_optionWord, "wrong type");
    scenario.Remove("1.3.6.1.2.1.2.2.1.3.1");
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    const PdSnmpV3User& user = *m_device->V3User("shaaes");
    EXPECT_NE(Get(V3(user, "authPriv"), "1.3.6.1.2.1.2.1.0").output.find("INTEGER: 9"), std::string::npos);
    EXPECT_NE(Get(V3(user, "authPriv"), sc_optionWord).output.find("STRING: \"wrong type\""), std::string::npos);
    // Version 3 marks the missing variable inside a successful reply, while version 1 in the next
    // check fails the request. The short text matches both "No Such Object" and "No Such
    // Instance".
    EXPECT_NE(Get(V3(user, "authPriv"), "1.3.6.1.2.1.2.2.1.3.1").output.find("No Such"), std::string::npos);
    EXPECT_NE(Get(V1(m_device->Community()), "1.3.6.1.2.1.2.2.1.3.1").output.find("noSuchName"), std::string::npos);
    ASSERT_TRUE(m_device->Reset());
    // The value 3 shows that Reset brought the default scenario back in place of the 9 set above.
    EXPECT_NE(Get(V1(m_device->Community()), "1.3.6.1.2.1.2.1.0").output.find("INTEGER: 3"), std::string::npos);
}

// A version 1 GETNEXT past the scenario's last object finds the object after it, or runs off the
// agent's end with noSuchName for the whole request.
TEST_F(TestDevice, GetNextPastTheEndPlaysBothWays)
{
    // Starts empty, so the single object added here is surely the last one.
    PdSnmpScenario scenario;
    scenario.SetInteger("1.3.6.1.4.1.18334.1.1.1.1.6.22.1.1.1.1.1", 1);
    scenario.SetObjectAfterLast(true);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    const std::string last = "1.3.6.1.4.1.18334.1.1.1.1.6.22.1.1.1.1.1";
    ToolResult next = Get(V1(m_device->Community()), last, false, "snmpgetnext");
    // The reply carries the name of the following object, not of the one asked for; that is how a
    // client walking a table notices that it has left it.
    EXPECT_EQ(next.output, std::string(".") + PdSnmpScenario::ObjectAfterLastOid() + " = INTEGER: 0\n");
    // Inside the table the next object is the table's.
    next = Get(V1(m_device->Community()), "1.3.6.1.4.1.18334.1.1.1.1.6.22.1", false, "snmpgetnext");
    EXPECT_EQ(next.output, "." + last + " = INTEGER: 1\n");

    scenario.SetObjectAfterLast(false);
    ASSERT_TRUE(m_device->SetSnmpScenario(scenario));
    next = Get(V1(m_device->Community()), last, false, "snmpgetnext");
    EXPECT_NE(next.status, 0);
    EXPECT_NE(next.output.find("noSuchName"), std::string::npos) << next.output;
    // Version 3 answers the same request with an end-of-view marker instead of an error, and the
    // tool prints it as this sentence.
    next = Get(V3(*m_device->V3User("md5des"), "authPriv"), last, false, "snmpgetnext");
    EXPECT_NE(next.output.find("No more variables left in this MIB View"), std::string::npos) << next.output;
}

TEST_F(TestDevice, SilentAgentAnswersNothingUntilItSpeaksAgain)
{
    // Taken before anything is sent, so that the final check does not depend on how many requests
    // were logged earlier.
    const std::size_t before = m_device->SnmpRequestsLogged();
    ASSERT_TRUE(m_device->SetSnmpSilent(true));
    const auto start = Clock_t::now();
    const ToolResult silent = Get({"-On", "-t", "0.5", "-r", "0", "-v", "1", "-c", m_device->Community()}, sc_optionWord);
    EXPECT_NE(silent.output.find("Timeout"), std::string::npos) << silent.output;
    // One try of 500 ms, with 50 ms of slack. A quick failure, such as a closed port, would end
    // sooner.
    EXPECT_GE(Clock_t::now() - start, std::chrono::milliseconds(450));
    ASSERT_TRUE(m_device->SetSnmpSilent(false));
    EXPECT_EQ(Get(V1(m_device->Community()), sc_optionWord).status, 0);
    EXPECT_GT(m_device->SnmpRequestsLogged(), before);
}

// ---- The web server ----

struct Exchange {
    // Says only that TCP connected; it stays true when the TLS handshake fails afterwards.
    bool connected = false;
    // Also false for a plain exchange, which has no handshake.
    bool handshake = false;
    // The raw bytes: status line, headers and body. Empty if nothing arrived.
    std::string response;
};

// Which authority to trust and which host the certificate must name. Send speaks TLS only when it
// gets one of these.
struct TlsCheck {
    std::string caFile;
    std::string host;  // an IP address or a name
};

// One request over a fresh connection; reads until the server closes or `readTimeOut` passes
// without data.
Exchange Send(unsigned short port, const std::string& request, const TlsCheck* tls = nullptr, bool ipv6 = false,
              int readTimeOutInMilliSecs = 3000)
{
    Exchange exchange;
    const int descriptor = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Large enough for either address family; connect gets the length of the one filled in.
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (ipv6) {
        auto* address = reinterpret_cast<sockaddr_in6*>(&storage);
        address->sin6_family = AF_INET6;
        address->sin6_addr = in6addr_loopback;
        address->sin6_port = htons(port);
        length = sizeof *address;
    } else {
        auto* address = reinterpret_cast<sockaddr_in*>(&storage);
        address->sin_family = AF_INET;
        address->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address->sin_port = htons(port);
        length = sizeof *address;
    }
    // A refused connection ends here with every field at its default, and the descriptor is closed
    // if there was one.
    if (descriptor < 0 || connect(descriptor, reinterpret_cast<const sockaddr*>(&storage), length) != 0) {
        if (descriptor >= 0)
            close(descriptor);
        return exchange;
    }
    exchange.connected = true;
    // Split into whole seconds and microseconds: 3000 gives {3, 0} and 200 gives {0, 200000}.
    const timeval timeOut{readTimeOutInMilliSecs / 1000, (readTimeOutInMilliSecs % 1000) * 1000};
    // Set before the handshake, so that its reads are bounded as well. The limit applies to each
    // read and not to the exchange as a whole.
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeOut, sizeof timeOut);
    SSL_CTX* context = nullptr;
    SSL* ssl = nullptr;
    if (tls != nullptr) {
        context = SSL_CTX_new(TLS_client_method());
        // With this mode SSL_connect itself fails on an untrusted chain or a wrong host, so the
        // handshake flag covers both checks.
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_load_verify_locations(context, tls->caFile.c_str(), nullptr);
        ssl = SSL_new(context);
        SSL_set_fd(ssl, descriptor);
        X509_VERIFY_PARAM* parameters = SSL_get0_param(ssl);
        if (X509_VERIFY_PARAM_set1_ip_asc(parameters, tls->host.c_str()) != 1)
            X509_VERIFY_PARAM_set1_host(parameters, tls->host.c_str(), 0);
        exchange.handshake = SSL_connect(ssl) == 1;
    }
    // After a failed handshake no request is sent, so the web server has none to record.
    if (tls == nullptr || exchange.handshake) {
        if (ssl != nullptr)
            SSL_write(ssl, request.data(), static_cast<int>(request.size()));
        else
            send(descriptor, request.data(), request.size(), MSG_NOSIGNAL);
        char buffer[4096];
        for (;;) {
            const int count = ssl != nullptr ? SSL_read(ssl, buffer, sizeof buffer)
                                             : static_cast<int>(recv(descriptor, buffer, sizeof buffer, 0));
            // A closed connection, an error and the read time-out all end the loop, and what
            // arrived before is kept.
            if (count <= 0)
                break;
            exchange.response.append(buffer, static_cast<std::size_t>(count));
        }
    }
    SSL_free(ssl);
    SSL_CTX_free(context);
    // A failed handshake leaves entries in this thread's OpenSSL error queue, which could mislead
    // a later TLS call.
    ERR_clear_error();
    // SSL_set_fd does not hand over ownership, so the descriptor is closed here for plain and TLS
    // exchanges alike.
    close(descriptor);
    return exchange;
}

// HTTP/1.0 without keep-alive: the server closes after its answer, and that ends the read loop in
// Send.
const char sc_descriptionRequest[] = "GET /Vantapi/DeviceDescription/ HTTP/1.0\r\nUser-Agent: test/1\r\n\r\n";

TEST_F(TestDevice, WebServerAnswersOverHttpAndTrustedHttpsAndRecordsRequests)
{
    const TlsCheck trusted{m_device->CaFile(), "127.0.0.1"};
    const Exchange plain = Send(m_device->HttpPort(), sc_descriptionRequest);
    EXPECT_EQ(plain.response.substr(0, 15), "HTTP/1.0 200 OK");
    EXPECT_NE(plain.response.find("<PortNo>50443</PortNo>"), std::string::npos) << plain.response;
    const Exchange secure = Send(m_device->HttpsPort(), sc_descriptionRequest, &trusted);
    EXPECT_TRUE(secure.handshake);
    // The answer has to be the same byte for byte over both transports.
    EXPECT_EQ(secure.response, plain.response);
    // The same certificate must hold for the name as well as for the address used above.
    const TlsCheck byName{m_device->CaFile(), "localhost"};
    EXPECT_TRUE(Send(m_device->HttpsPort(), sc_descriptionRequest, &byName).handshake);

    const std::string body = "<e:Envelope><e:Body><m:AppReqLogin xmlns:m=\"urn:x\"/></e:Body></e:Envelope>";
    const Exchange soap = Send(m_device->HttpsPort(),
                               "POST /Vantapi HTTP/1.0\r\nContent-Type: text/xml\r\nSOAPAction: \"urn:x#AppReqLogin\"\r\n"
                               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                               &trusted);
    EXPECT_NE(soap.response.find("<AuthKey>" + m_device->LoginAuthKey() + "</AuthKey>"), std::string::npos)
        << soap.response;

    const std::vector<PdRecordedRequest> requests = m_device->Web().Requests();
    // The plain, the secure, the by-name and the SOAP request, in the order sent; the indexes
    // below depend on it.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Path(), "/Vantapi/DeviceDescription/");
    EXPECT_EQ(requests[0].version, "HTTP/1.0");
    // Sent as "User-Agent", so the lookup ignores case.
    EXPECT_EQ(requests[0].Header("user-agent"), "test/1");
    EXPECT_FALSE(requests[0].tls);
    EXPECT_TRUE(requests[1].tls);
    EXPECT_EQ(requests[3].method, "POST");
    EXPECT_EQ(requests[3].body, body);
    // The header value is recorded with its quotes.
    EXPECT_EQ(requests[3].Header("SOAPAction"), "\"urn:x#AppReqLogin\"");
    const std::vector<PdRecordedRequest> soapRequests = m_device->Web().SoapRequests();
    ASSERT_EQ(soapRequests.size(), 1u) << "the web service's alone";
    EXPECT_EQ(soapRequests[0].body, body);
    // The action is reported without its prefix: AppReqLogin becomes Login.
    EXPECT_EQ(m_device->Web().SoapActions(), std::vector<std::string>{"Login"});
    m_device->Web().ClearRequests();
    EXPECT_TRUE(m_device->Web().Requests().empty());
}

TEST_F(TestDevice, WebServerAnswersOverIpv6)
{
    if (!m_device->HasIpv6())
        GTEST_SKIP() << "no ::1 on this machine";
    const TlsCheck trusted{m_device->CaFile(), "::1"};
    EXPECT_EQ(Send(m_device->HttpPort(), sc_descriptionRequest, nullptr, true).response.substr(0, 15),
              "HTTP/1.0 200 OK");
    const Exchange secure = Send(m_device->HttpsPort(), sc_descriptionRequest, &trusted, true);
    EXPECT_TRUE(secure.handshake);
    const std::vector<PdRecordedRequest> requests = m_device->Web().Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The record tells how each request came in, so a test can check which address family and
    // transport a client chose.
    EXPECT_TRUE(requests[1].ipv6 && requests[1].tls);
}

TEST_F(TestDevice, HttpsShowsTheCertificateTheTestAsks)
{
    const TlsCheck trusted{m_device->CaFile(), "127.0.0.1"};
    const struct {
        PdHttpResponder::Certificate certificate;
        bool handshake;
    } cases[] = {
        {PdHttpResponder::Certificate::OtherHost, false},
        {PdHttpResponder::Certificate::UnknownAuthority, false},
        {PdHttpResponder::Certificate::NoTls, false},
        {PdHttpResponder::Certificate::Trusted, true},
    };
    for (const auto& c : cases) {
        // Switched on the running server; the next connection already shows the new certificate.
        m_device->Web().SetCertificate(c.certificate);
        const Exchange exchange = Send(m_device->HttpsPort(), sc_descriptionRequest, &trusted);
        // True in the failing cases too: the port accepts the connection and the refusal comes
        // from TLS.
        EXPECT_TRUE(exchange.connected);
        EXPECT_EQ(exchange.handshake, c.handshake) << static_cast<int>(c.certificate);
    }
    // A certificate for another host is still the test authority's: checked against that name it
    // passes.
    m_device->Web().SetCertificate(PdHttpResponder::Certificate::OtherHost);
    const TlsCheck otherHost{m_device->CaFile(), "other-host.invalid"};
    EXPECT_TRUE(Send(m_device->HttpsPort(), sc_descriptionRequest, &otherHost).handshake);
}

TEST_F(TestDevice, ConnectionsCanBeRefusedDroppedOrAnsweredLate)
{
    PdHttpResponder& web = m_device->Web();
    // The first argument picks the port: false is HTTP and true is HTTPS. Each port keeps its own
    // behaviour, so HTTPS still answers below.
    web.SetConnections(false, PdHttpResponder::Connections::Refuse);
    EXPECT_FALSE(Send(m_device->HttpPort(), sc_descriptionRequest).connected);
    const TlsCheck trusted{m_device->CaFile(), "127.0.0.1"};
    EXPECT_TRUE(Send(m_device->HttpsPort(), sc_descriptionRequest, &trusted).handshake);
    web.SetConnections(true, PdHttpResponder::Connections::Refuse);
    EXPECT_FALSE(Send(m_device->HttpsPort(), sc_descriptionRequest, &trusted).connected);
    web.SetConnections(false, PdHttpResponder::Connections::Answer);
    web.SetConnections(true, PdHttpResponder::Connections::Answer);
    EXPECT_TRUE(Send(m_device->HttpsPort(), sc_descriptionRequest, &trusted).handshake);

    web.SetConnections(false, PdHttpResponder::Connections::Drop);
    const Exchange dropped = Send(m_device->HttpPort(), sc_descriptionRequest);
    // Unlike a refusal, a drop lets the client connect and then gives it no bytes.
    EXPECT_TRUE(dropped.connected);
    EXPECT_EQ(dropped.response, "");

    // A client that gives up after 200 ms gets nothing; one that waits gets the answer.
    web.SetConnections(false, PdHttpResponder::Connections::AnswerLate);
    web.SetLateAnswerMilliSecs(600);
    // The client's limit of 200 ms runs out before the 600 ms delay. The next call uses the
    // default of 3000 ms and gets the answer.
    EXPECT_EQ(Send(m_device->HttpPort(), sc_descriptionRequest, nullptr, false, 200).response, "");
    const auto start = Clock_t::now();
    EXPECT_EQ(Send(m_device->HttpPort(), sc_descriptionRequest).response.substr(0, 15), "HTTP/1.0 200 OK");
    EXPECT_GE(Clock_t::now() - start, std::chrono::milliseconds(550));
    // Every request was read and recorded, answered or not.
    EXPECT_EQ(web.Requests().size(), 5u);
}

TEST_F(TestDevice, FormsPagesAndTestDocumentsAreServed)
{
    // Starts from the defaults because SetHttpScenario takes a whole scenario; the job list asked
    // for below comes from them.
    PdHttpScenario scenario = m_device->DefaultHttpScenario();
    scenario.thumbnail = PdHttpScenario::Thumbnail::LengthMissing;
    scenario.documents["/text"] = {200, "OK", {{"Content-Type", "text/plain; charset=ISO-8859-1"}}, "caf\xe9", true};
    m_device->SetHttpScenario(scenario);
    const Exchange list = Send(m_device->HttpPort(), "GET /wcd/cgi-bin/get_archive_jobs.cgi HTTP/1.0\r\n\r\n");
    EXPECT_NE(list.response.find("\r\n\r\n12\tInvoice\t3\tA4"), std::string::npos) << list.response;
    const Exchange image = Send(m_device->HttpPort(), "GET /wcd/cgi-bin/get_bitmap.cgi?job=12&page=1&type=S HTTP/1.0\r\n\r\n");
    // Without a length, only the closing of the connection marks the end of the image.
    EXPECT_EQ(image.response.find("Content-Length"), std::string::npos) << image.response;
    EXPECT_EQ(image.response.substr(image.response.size() - PdTestPngImage().size()), PdTestPngImage());
    const Exchange text = Send(m_device->HttpPort(), "GET /text HTTP/1.0\r\n\r\n");
    // Four bytes, because \xe9 is a single byte in ISO-8859-1; recoded as UTF-8 the text would
    // have five.
    EXPECT_NE(text.response.find("charset=ISO-8859-1\r\nContent-Length: 4\r\n"), std::string::npos) << text.response;
    EXPECT_EQ(text.response.substr(text.response.size() - 4), "caf\xe9");
}

TEST_F(TestDevice, PortMapNamesTheDevicesPorts)
{
    const std::vector<PdTestDevicePortMapEntry> map = m_device->PortMap();
    // Fatal on purpose: the loop below uses the map's size to index the five expected entries.
    ASSERT_EQ(map.size(), 5u);
    const std::pair<unsigned short, unsigned short> expected[] = {
        {161, m_device->SnmpPort()},
        {80, m_device->HttpPort()},
        {443, m_device->HttpsPort()},
        {PdHttpScenario::kAnnouncedPlainPort, m_device->HttpPort()},
        {PdHttpScenario::kAnnouncedTlsPort, m_device->HttpsPort()},
    };
    for (std::size_t i = 0; i < map.size(); ++i) {
        EXPECT_EQ(map[i].devicePort, expected[i].first);
        EXPECT_EQ(map[i].loopbackPort, expected[i].second);
        // Ports up to 1023 usually need special rights to bind, so the device has to run on higher
        // ones.
        EXPECT_GT(map[i].loopbackPort, 1023);
    }
    std::ifstream ca(m_device->CaFile());
    std::string first;
    std::getline(ca, first);
    EXPECT_EQ(first, "-----BEGIN CERTIFICATE-----");
}

// Alive and not a zombie that nobody reaped.
bool ProcessExists(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(stat, line))
        return false;
    // The command name stands in parentheses and may itself contain blanks or parentheses, so the
    // search is for the last one. In "123 (snmpd) S 1" the state letter S is two characters after
    // it, and Z would be a zombie.
    const std::size_t state = line.rfind(')');
    return state != std::string::npos && state + 2 < line.size() && line[state + 2] != 'Z';
}

// Where the crashing program tells its parent what it started.
std::string CrashReport(pid_t parent)
{
    // Named after the parent's process id, which the crashing child gets from getppid() and the
    // test from getpid(), so both arrive at the same path.
    return ::testing::TempDir() + "/pd-test-device-crash-" + std::to_string(parent);
}

[[noreturn]] void CrashWithDevice()
{
    PdTestDevice* device = PdTestDevice::Get();
    // EXPECT_DEATH accepts this exit as a death too, but no report has been written by then.
    if (device == nullptr)
        _exit(3);
    {
        // The block closes the file, and so flushes it, before the abort; abort does not flush
        // open streams.
        std::ofstream file(CrashReport(getppid()), std::ios::trunc);
        file << device->Folder() << "\n" << device->SnmpAgentPid() << "\n";
    }
    // The scenario helper runs too; then the program dies without any clean-up.
    RunSnmpTool("snmpget", {"-v", "1", "-c", device->Community(), Agent(), sc_optionWord});
    // Restores the default action, so that an installed handler cannot run before the process
    // dies.
    signal(SIGABRT, SIG_DFL);
    abort();
}

// A program that dies leaves neither the agent nor the device's folder behind. The death test
// runs in a fresh process of this program, which starts a device of its own.
TEST(TestDeviceCleanup, CrashedProgramLeavesNothingBehind)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CrashWithDevice(), "");
    // Read only after EXPECT_DEATH has returned, when the child is gone and its report complete.
    std::ifstream file(CrashReport(getpid()));
    std::string folder;
    pid_t agent = -1;
    ASSERT_TRUE(std::getline(file, folder) && (file >> agent)) << "no report from the crashed program";
    std::filesystem::remove(CrashReport(getpid()));
    const auto deadline = Clock_t::now() + std::chrono::seconds(5);
    // The agent and the folder may disappear shortly after the crash, so this looks every 20 ms
    // until both are gone or five seconds have passed. The two checks below then tell which of
    // them remained.
    while ((ProcessExists(agent) || std::filesystem::exists(folder)) && Clock_t::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(ProcessExists(agent)) << "snmpd " << agent << " outlived its program";
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder << " is still there";
}

}  // namespace
