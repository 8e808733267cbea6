#include "util/net/http_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "util/net/tests/support/test_pki.h"
#include "util/net/tests/support/test_server.h"
#include "util/net/tests/support/version_text.h"

using namespace std::string_literals;

namespace {
using Clock = std::chrono::steady_clock;

// Records the request head (and a body of the given size), answers with `response` and closes.
TestServer::Script Answer(const std::string& response, std::string* request, std::size_t bodySize = 0)
{
    return [response, request, bodySize](TestConnection& connection) {
        *request = connection.ReadHead();
        if (bodySize != 0)
            *request += connection.Read(bodySize);
        connection.Write(response);
    };
}

const char* const sc_ok = "HTTP/1.0 200 OK\r\n\r\n";

std::string HostAndAgent(const std::string& host)
{
    return "Host: " + host + "\r\nUser-Agent: TALMOhttpLibrary\r\n";
}
}  // namespace

TEST(TlHttpTest, RequestHeadInOrder)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request));
    ASSERT_TRUE(server.IsListening());
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SetHeader("X-A", "1"));
    ASSERT_TRUE(http.SetHeader("Accept", "text/html"));
    EXPECT_TRUE(http.DoGetRequest("/status?x=1"));
    server.Join();
    EXPECT_EQ(request, "GET /status?x=1 HTTP/1.0\r\n" + HostAndAgent("127.0.0.1:" + std::to_string(server.Port())) +
                           "Accept: text/html\r\nX-A: 1\r\n\r\n");
    EXPECT_FALSE(http.IsTls());
    EXPECT_FALSE(http.IsPlainFallback());
}

TEST(TlHttpTest, Ipv6LiteralOnPortEightyIsBracketed)
{
    std::string request;
    TestServer server("::1", Answer(sc_ok, &request), nullptr, 80);
    if (!server.IsListening())
        GTEST_SKIP() << "port 80 on ::1 is not available to this user";
    TlHttp http;
    ASSERT_TRUE(http.Connect("::1", 80, false, 2000, 2000));
    EXPECT_EQ(http.GetHeader("Host"), "[::1]");
    EXPECT_TRUE(http.DoGetRequest("/"));
    server.Join();
    EXPECT_EQ(request, "GET / HTTP/1.0\r\n" + HostAndAgent("[::1]") + "\r\n");
}

TEST(TlHttpTest, Ipv6LiteralOnAnotherPortKeepsThePort)
{
    std::string request;
    TestServer server("::1", Answer(sc_ok, &request));
    ASSERT_TRUE(server.IsListening());
    TlHttp http;
    ASSERT_TRUE(http.Connect("::1", server.Port(), false, 2000, 2000));
    EXPECT_EQ(http.GetHeader("Host"), "[::1]:" + std::to_string(server.Port()));
}

TEST(TlHttpTest, StatusCodeTextHeadersAndBody)
{
    std::string request;
    TestServer server("127.0.0.1",
                      Answer("HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n\r\nmissing page", &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.DoGetRequest("/nothing"));
    EXPECT_EQ(http.GetHttpStatusCode(), 404);
    EXPECT_EQ(http.GetHttpStatusText(), "Not Found\r\n");
    EXPECT_EQ(http.GetHeader("content-type"), "text/plain");
    EXPECT_FALSE(http.GetHeader("Host", nullptr));  // the response headers replace the request headers
    std::string body = "kept:";
    EXPECT_TRUE(http.GetResponse(body));
    EXPECT_EQ(body, "kept:missing page");
}

TEST(TlHttpTest, StatusLinesThatAreRefused)
{
    for (const char* statusLine : {"HTTP/1.0 200\r\n", "ICY 200 OK\r\n"}) {
        std::string request;
        TestServer server("127.0.0.1", Answer(std::string(statusLine) + "\r\nbody", &request));
        TlHttp http;
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
        EXPECT_FALSE(http.DoGetRequest("/"));
        EXPECT_EQ(http.GetHttpStatusCode(), 0);
        EXPECT_EQ(http.GetHttpStatusText(), statusLine);
        EXPECT_EQ(http.GetLastError(), TlHttp::Error_StatusLineInvalid);
    }
}

TEST(TlHttpTest, RepeatedAndContinuedResponseHeaders)
{
    std::string request;
    TestServer server("127.0.0.1", Answer("HTTP/1.0 200 OK\r\nSet-Cookie: a\r\nset-cookie: b\r\n"
                                          "X-Long: part\r\n more\r\n\r\n",
                                          &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.DoGetRequest("/"));
    EXPECT_EQ(http.GetHeader("Set-Cookie"), "a,b");
    EXPECT_EQ(http.GetHeader("X-Long"), "part more");
}

TEST(TlHttpTest, SetHeaderKeepsTheFirstSpelling)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SetHeader("content-type", "a"));
    ASSERT_TRUE(http.SetHeader("Content-Type", "b"));
    EXPECT_EQ(http.GetHeader("CONTENT-TYPE"), "b");
    ASSERT_TRUE(http.DoGetRequest("/"));
    server.Join();
    EXPECT_NE(request.find("\r\ncontent-type: b\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.find("Content-Type"), std::string::npos) << request;
}

TEST(TlHttpTest, PostSendsLengthAndBody)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request, 4));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SetHeader("Content-Type", "text/xml"));
    EXPECT_TRUE(http.DoPostRequest("/soap", "<a/>"));
    server.Join();
    EXPECT_EQ(request, "POST /soap HTTP/1.0\r\n" + HostAndAgent("127.0.0.1:" + std::to_string(server.Port())) +
                           "Content-Length: 4\r\nContent-Type: text/xml\r\n\r\n<a/>");
}

TEST(TlHttpTest, NullPostTextSendsAGet)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    EXPECT_TRUE(http.DoPostRequest("/x", nullptr));
    server.Join();
    EXPECT_EQ(request.rfind("GET /x HTTP/1.0\r\n", 0), 0u) << request;
    EXPECT_EQ(request.find("Content-Length"), std::string::npos);
}

TEST(TlHttpTest, EmptyPostTextSendsTheHeadAndFails)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    EXPECT_FALSE(http.DoPostRequest("/x", ""));
    EXPECT_EQ(http.GetLastError(), TlHttp::Error_SendFailed);
    server.Join();
    EXPECT_NE(request.find("Content-Length: 0\r\n\r\n"), std::string::npos) << request;
}

TEST(TlHttpTest, ResponseKeepsNulBytes)
{
    std::string request;
    TestServer server("127.0.0.1", Answer("HTTP/1.0 200 OK\r\n\r\na\0b\0"s, &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    std::string body;
    ASSERT_TRUE(http.HttpGet("/", body));
    EXPECT_EQ(body, "a\0b\0"s);
}

TEST(TlHttpTest, LineBreaksInRequestTextsAreRefused)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    EXPECT_FALSE(http.SetHeader("X-Evil", "a\r\nInjected: 1"));
    EXPECT_EQ(http.GetLastError(), TlHttp::Error_LineBreakInText);
    EXPECT_FALSE(http.SetHeader("Bad:Name", "v"));
    EXPECT_FALSE(http.SetHeader("", "v"));
    EXPECT_FALSE(http.GetHeader("X-Evil", nullptr));
    EXPECT_FALSE(http.DoGetRequest("/a\nInjected: 1"));
    EXPECT_EQ(http.GetLastError(), TlHttp::Error_LineBreakInText);
    EXPECT_FALSE(http.Connect("127.0.0.1\r\nX: y", server.Port(), false, 2000, 2000));
    server.Join();
    EXPECT_EQ(request, "");  // nothing was sent
}

TEST(TlHttpTest, EachConnectionStartsWithFreshRequestHeaders)
{
    std::string first;
    std::string second;
    TestServer firstServer("127.0.0.1", Answer("HTTP/1.0 200 OK\r\nSet-Cookie: session\r\n\r\n", &first));
    TestServer secondServer("127.0.0.1", Answer(sc_ok, &second));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", firstServer.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.SetHeader("X-A", "1"));
    ASSERT_TRUE(http.DoGetRequest("/"));
    ASSERT_TRUE(http.Connect("127.0.0.1", secondServer.Port(), false, 2000, 2000));
    EXPECT_FALSE(http.GetHeader("Set-Cookie", nullptr));
    ASSERT_TRUE(http.DoGetRequest("/"));
    secondServer.Join();
    EXPECT_EQ(second, "GET / HTTP/1.0\r\n" + HostAndAgent("127.0.0.1:" + std::to_string(secondServer.Port())) + "\r\n");
}

TEST(TlHttpTest, WithoutConnectionEverythingFails)
{
    TlHttp http;
    EXPECT_FALSE(http.DoGetRequest("/"));
    EXPECT_EQ(http.GetLastError(), TlHttp::Error_NotConnected);
    std::string text;
    EXPECT_FALSE(http.GetResponse(text));
    char buffer[4];
    EXPECT_FALSE(http.Read(buffer, sizeof buffer, nullptr));
    EXPECT_EQ(http.GetHttpStatusCode(), 0);

    EXPECT_FALSE(http.Connect("127.0.0.1", RefusingPort("127.0.0.1"), false, 2000, 2000));
    EXPECT_EQ(http.GetLastError(), TlHttp::Error_ConnectFailed);
    EXPECT_FALSE(http.DoGetRequest("/"));
}

TEST(TlHttpTest, FallbackToPlainIsVisibleAndRefusesCredentials)
{
    std::string request;
    TestServer server("127.0.0.1", Answer(sc_ok, &request), nullptr, 80);
    if (!server.IsListening())
        GTEST_SKIP() << "port 80 on 127.0.0.1 is not available to this user";
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", 2000, 2000));  // nothing answers TLS on port 443 of loopback
    EXPECT_TRUE(http.IsPlainFallback());
    EXPECT_FALSE(http.IsTls());
    EXPECT_EQ(http.GetHeader("Host"), "127.0.0.1");

    http.SetRequestCarriesCredentials(true);
    EXPECT_FALSE(http.DoPostRequest("/login", "user=a&password=b"));
    EXPECT_EQ(http.GetLastError(), TlHttp::Error_CredentialsNeedTls);
    EXPECT_NE(std::string(TlHttp::GetErrorText(http.GetLastError())).find("plain"), std::string::npos);

    http.SetRequestCarriesCredentials(false);
    EXPECT_TRUE(http.DoGetRequest("/public"));
    server.Join();
    EXPECT_EQ(request.rfind("GET /public HTTP/1.0\r\n", 0), 0u) << request;  // the refused request sent nothing
}

TEST(TlHttpTest, RequestOverTls)
{
    TestCertificateAuthority authority("HTTP Test Root");
    ASSERT_TRUE(authority.IsValid());
    TlSocket::SetTrustedCertificates(authority.CertificatePem());
    SslCtxPtr context = authority.NewServerContext("IP:127.0.0.1");
    std::string request;
    {
        TestServer server("127.0.0.1", Answer("HTTP/1.0 200 OK\r\n\r\nsecret page", &request), context.get());
        TlHttp http;
        ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), true, 3000, 3000));
        EXPECT_TRUE(http.IsTls());
        EXPECT_FALSE(http.IsPlainFallback());
        EXPECT_EQ(http.GetHeader("Host"), "127.0.0.1:" + std::to_string(server.Port()));
        const std::string userAgent = http.GetHeader("User-Agent");
        const std::string prefix = "TALMOhttpLibrary (";
        ASSERT_EQ(userAgent.compare(0, prefix.size(), prefix), 0) << userAgent;
        ASSERT_EQ(userAgent.back(), ')');
        EXPECT_TRUE(IsOpenSslVersionText(userAgent.substr(prefix.size(), userAgent.size() - prefix.size() - 1)))
            << userAgent;
        http.SetRequestCarriesCredentials(true);
        std::string body;
        EXPECT_TRUE(http.HttpGet("/secure", body));
        EXPECT_EQ(body, "secret page");
    }
    TlSocket::SetTrustedCertificates(std::string());
    EXPECT_EQ(request.rfind("GET /secure HTTP/1.0\r\n", 0), 0u);
}

TEST(TlHttpTest, BodyStreamStopsAtTheDeclaredLength)
{
    TestServer server("127.0.0.1", [](TestConnection& connection) {
        connection.ReadHead();
        connection.Write("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello");
        connection.HoldOpen(6000);
    });
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 8000));
    ASSERT_TRUE(http.DoGetRequest("/"));
    TlHttpInputStream* stream = http.GetInputStream();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSize(), 5u);
    char buffer[64] = {};
    const auto start = Clock::now();
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 5u);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(stream->Eof());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3000));
}

TEST(TlHttpTest, BodyStreamWithoutLengthReadsToTheEnd)
{
    std::string request;
    TestServer server("127.0.0.1", Answer("HTTP/1.0 200 OK\r\nContent-Length: -3\r\n\r\nall of it", &request));
    TlHttp http;
    ASSERT_TRUE(http.Connect("127.0.0.1", server.Port(), false, 2000, 2000));
    ASSERT_TRUE(http.DoGetRequest("/"));
    TlHttpInputStream* stream = http.GetInputStream();
    EXPECT_EQ(stream->GetSize(), TlHttpInputStream::sc_unknownLength);  // a negative length declares nothing
    char buffer[64] = {};
    EXPECT_EQ(stream->Read(buffer, sizeof buffer), 9u);
    EXPECT_EQ(std::string(buffer, 9), "all of it");
    EXPECT_NE(http.GetInputStream(), nullptr);
}

TEST(TlHttpTest, ConnectsFromTwoThreadsTakeTurns)
{
    // The first client's TLS handshake meets a plain server that stays silent for half a second, so
    // its Connect is held up there; the second client starts connecting meanwhile and has to wait.
    // Its Connect ends only after the server has held the first for the whole half second (which
    // order the two threads then record their ends in is up to the scheduler).
    constexpr auto sc_hold = std::chrono::milliseconds(500);
    std::atomic<bool> firstIsConnecting{false};
    Clock::time_point heldSince{};
    TestServer silent("127.0.0.1", [&](TestConnection& connection) {
        heldSince = Clock::now();
        firstIsConnecting.store(true);
        connection.HoldOpen(static_cast<int>(sc_hold.count()));
    });
    std::string request;
    TestServer answering("127.0.0.1", Answer(sc_ok, &request));
    ASSERT_TRUE(silent.IsListening());
    ASSERT_TRUE(answering.IsListening());

    bool firstConnected = true;
    bool secondConnected = false;
    bool secondRequested = false;
    Clock::time_point secondConnectEnded{};
    std::thread first([&] {
        TlHttp http;
        firstConnected = http.Connect("127.0.0.1", silent.Port(), true, 2000, 2000);
    });
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (!firstIsConnecting.load() && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(firstIsConnecting.load());
    std::thread second([&] {
        TlHttp http;
        secondConnected = http.Connect("127.0.0.1", answering.Port(), false, 2000, 2000);
        secondConnectEnded = Clock::now();
        secondRequested = secondConnected && http.DoGetRequest("/");
    });
    first.join();
    second.join();
    answering.Join();
    silent.Join();

    EXPECT_FALSE(firstConnected);
    EXPECT_TRUE(secondConnected);
    EXPECT_TRUE(secondRequested);
    EXPECT_EQ(request.rfind("GET / HTTP/1.0\r\n", 0), 0u) << request;
    EXPECT_GE(secondConnectEnded - heldSince, sc_hold);
}
