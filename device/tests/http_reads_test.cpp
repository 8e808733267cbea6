/*
 * Reads pages, web-service answers and images from the test device through HostManager and checks
 * both ends: what the caller gets, and which requests the device recorded. The device tests set up
 * the server first, make the call, then look at the requests and at the failure memory that
 * decides whether the next call goes out. Text decoding is tested without a device, on memory
 * streams under a fixed locale. The last tests put fault servers in front of the web server and
 * measure how long a read takes to give up.
 */
#include "device/host_check_http.h"

#include <wx/mstream.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <chrono>
#include <clocale>
#include <iostream>
#include <memory>

#include "device/device_deadlines.h"
#include "device/tests/device_fixture.h"
#include "device/vant_api_client.h"
#include "tests/support/test_device/fault_routing.h"

namespace {

const char sc_host[] = "127.0.0.1";

class HttpReads : public DeviceTest {
protected:
    // A document of the test's own at `path`.
    void Serve(const std::string& path, const PdHttpAnswer& answer)
    {
        // Built from the default scenario each time, so a second call drops the document of the
        // first.
        PdHttpScenario scenario = m_device->DefaultHttpScenario();
        scenario.documents[path] = answer;
        m_device->SetHttpScenario(scenario);
    }
    std::vector<PdRecordedRequest> Requests() { return m_device->Web().Requests(); }
};

TEST_F(HttpReads, GetIsAnHttp10RequestWithTheDriversUserAgentOverTls)
{
    ASSERT_TRUE(HostManager::Get(sc_host, "status"));
    const std::vector<PdRecordedRequest> requests = Requests();
    // Exactly one request also shows that the TLS connection was taken at once, with no second try
    // on port 80.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/status");
    EXPECT_EQ(requests[0].version, "HTTP/1.0");
    EXPECT_EQ(requests[0].Header("User-Agent"), "ORVANTI_X7700_Printer_Driver/2.0.129");
    EXPECT_TRUE(requests[0].tls);
}

TEST_F(HttpReads, PathIsSentWithALeadingSlash)
{
    const struct {
        const char* path;
        const char* sent;
    } cases[] = {{"", "/"}, {"x", "/x"}, {"/x/y?a=1", "/x/y?a=1"}};
    for (const auto& c : cases) {
        m_device->Web().ClearRequests();
        ASSERT_TRUE(HostManager::Get(sc_host, c.path)) << c.path;
        const std::vector<PdRecordedRequest> requests = Requests();
        ASSERT_EQ(requests.size(), 1u) << c.path;
        EXPECT_EQ(requests[0].target, c.sent);
    }
}

TEST_F(HttpReads, BracketedIpv6AddressConnectsWithoutBrackets)
{
    if (!m_device->HasIpv6())
        GTEST_SKIP() << "no IPv6 on loopback";
    ASSERT_TRUE(HostManager::Get("[::1]", "v6"));
    const std::vector<PdRecordedRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].ipv6);
    // The brackets are dropped for connecting but stay in the Host header, where they part the
    // address from the port. rfind at position 0 tests the beginning alone, so the port number
    // does not matter.
    EXPECT_EQ(requests[0].Header("Host").rfind("[::1]:", 0), 0u) << requests[0].Header("Host");
}

// 443 with TLS, else 80 without, in the same request object; the caller can tell which.
TEST_F(HttpReads, DeviceRefusingTlsIsReadOnPortEighty)
{
    // The tls column is the outcome expected of the 443-then-80 form. A refused connection, a
    // server without TLS, and a certificate from an unknown authority or for another host all lead
    // to the plain port, and the request still succeeds there.
    const struct {
        const char* name;
        PdHttpResponder::Connections tlsConnections;
        PdHttpResponder::Certificate certificate;
        bool tls;
    } cases[] = {
        {"trusted", PdHttpResponder::Connections::Answer, PdHttpResponder::Certificate::Trusted, true},
        {"refused", PdHttpResponder::Connections::Refuse, PdHttpResponder::Certificate::Trusted, false},
        {"no TLS", PdHttpResponder::Connections::Answer, PdHttpResponder::Certificate::NoTls, false},
        {"unknown authority", PdHttpResponder::Connections::Answer, PdHttpResponder::Certificate::UnknownAuthority,
         false},
        {"other host", PdHttpResponder::Connections::Answer, PdHttpResponder::Certificate::OtherHost, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_device->Reset());
        m_device->Web().SetConnections(true, c.tlsConnections);
        m_device->Web().SetCertificate(c.certificate);
        HostManager::HostCheckHttp request(sc_host, "page");
        EXPECT_TRUE(request.IsConnectOk()) << c.name;
        EXPECT_EQ(request.IsTls(), c.tls) << c.name;
        EXPECT_EQ(request.IsPlainFallback(), !c.tls) << c.name;
        EXPECT_NE(request.GetStream(), nullptr) << c.name;
        // The last recorded request is the one whose answer the caller holds, so its connection
        // must match what IsTls reports.
        const std::vector<PdRecordedRequest> requests = Requests();
        ASSERT_FALSE(requests.empty()) << c.name;
        EXPECT_EQ(requests.back().tls, c.tls) << c.name;
        // The outcome has to be recorded before the request object goes: a check that ends without
        // one counts as failed, as the host memory tests show.
        request.SetValidState(true);
    }
}

TEST_F(HttpReads, SoapFormPostsTheBodyWithItsActionHeaders)
{
    const std::string body = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"/>";
    HostManager::HostCheckHttp request(sc_host, "Vantapi", 443, true, "GetAuthCapability", "urn:test:5.2", body,
                                       HostManager::HostCheckHttp::sc_defaultTimeOut,
                                       HostManager::HostCheckHttp::sc_defaultTimeOut);
    EXPECT_TRUE(request.IsConnectOk());
    EXPECT_TRUE(request.IsTls());
    request.SetValidState(true);
    const std::vector<PdRecordedRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/Vantapi");
    EXPECT_EQ(requests[0].version, "HTTP/1.0");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].Header("User-Agent"), "ORVANTI_X7700_Printer_Driver/2.0.129");
    EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml; charset=\"utf-8\"");
    // The header joins namespace and action with # and puts the whole in quotes.
    EXPECT_EQ(requests[0].Header("SOAPAction"), "\"urn:test:5.2#GetAuthCapability\"");
}

// A request with credentials goes only on TLS: never on the plain fall-back of the 443-then-80
// form, never on a given port without TLS; the printer receives nothing and the caller is told.
TEST_F(HttpReads, RequestWithCredentialsNeverGoesOnPlainHttp)
{
    using Credentials_e = HostManager::HostCheckHttp::Credentials_e;
    const std::string body = "<e:Envelope/>";
    // The three ways to construct a request: 443 with a fall-back to 80, a port given by the
    // caller, and a SOAP post. The credentials rule must hold for each of them.
    enum class Form { Fallback, GivenPort, Soap };
    const struct {
        const char* name;
        Form form;
        bool tls;  // the given port's TLS flag
        PdHttpResponder::Connections tlsConnections;
        PdHttpResponder::Certificate certificate;
        bool sent;
    } cases[] = {
        {"fall-back, TLS refused", Form::Fallback, true, PdHttpResponder::Connections::Refuse,
         PdHttpResponder::Certificate::Trusted, false},
        {"fall-back, unknown authority", Form::Fallback, true, PdHttpResponder::Connections::Answer,
         PdHttpResponder::Certificate::UnknownAuthority, false},
        {"fall-back, trusted TLS", Form::Fallback, true, PdHttpResponder::Connections::Answer,
         PdHttpResponder::Certificate::Trusted, true},
        {"port 80 without TLS", Form::GivenPort, false, PdHttpResponder::Connections::Answer,
         PdHttpResponder::Certificate::Trusted, false},
        {"port 443 with TLS", Form::GivenPort, true, PdHttpResponder::Connections::Answer,
         PdHttpResponder::Certificate::Trusted, true},
        {"SOAP without TLS", Form::Soap, false, PdHttpResponder::Connections::Answer,
         PdHttpResponder::Certificate::Trusted, false},
        {"SOAP with TLS", Form::Soap, true, PdHttpResponder::Connections::Answer, PdHttpResponder::Certificate::Trusted,
         true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(m_device->Reset());
        m_device->Web().SetConnections(true, c.tlsConnections);
        m_device->Web().SetCertificate(c.certificate);
        // Used by the GivenPort and Soap forms. The Fallback form picks its ports itself, so the
        // tls flag in its rows has no effect.
        const unsigned short port = c.tls ? 443 : 80;
        // Held by pointer because the form is chosen at run time and the request must outlive the
        // switch: its stream and error are read further down.
        std::unique_ptr<HostManager::HostCheckHttp> request;
        switch (c.form) {
        case Form::Fallback:
            request = std::make_unique<HostManager::HostCheckHttp>(sc_host, "secret", Credentials_e::Carried);
            break;
        case Form::GivenPort:
            request =
                std::make_unique<HostManager::HostCheckHttp>(sc_host, "secret", port, c.tls, Credentials_e::Carried);
            break;
        case Form::Soap:
            request = std::make_unique<HostManager::HostCheckHttp>(
                sc_host, "Vantapi", port, c.tls, "Login", "urn:test:5.2", body,
                HostManager::HostCheckHttp::sc_defaultTimeOut, HostManager::HostCheckHttp::sc_defaultTimeOut,
                Credentials_e::Carried);
            break;
        }
        const std::vector<PdRecordedRequest> requests = Requests();
        if (c.sent) {
            EXPECT_NE(request->GetStream(), nullptr) << c.name;
            ASSERT_EQ(requests.size(), 1u) << c.name;
            EXPECT_TRUE(requests[0].tls) << c.name;
            EXPECT_EQ(request->GetRequestError(), TlHttp::Error_None) << c.name;
        } else {
            EXPECT_EQ(request->GetStream(), nullptr) << c.name;
            EXPECT_TRUE(requests.empty()) << c.name;
            // Refused TLS and an untrusted certificate give this same error, not one of their own:
            // what stops the request is that the way left to it is plain. The caller can thus tell
            // a withheld request from a printer that failed.
            EXPECT_EQ(request->GetRequestError(), TlHttp::Error_CredentialsNeedTls) << c.name;
        }
        request->SetValidState(true);
    }
}

// Without credentials the same plain requests go out: the guard is the caller's flag alone.
TEST_F(HttpReads, RequestWithoutCredentialsMayGoOnPlainHttp)
{
    HostManager::HostCheckHttp request(sc_host, "page", 80, false);
    EXPECT_NE(request.GetStream(), nullptr);
    EXPECT_EQ(request.GetRequestError(), TlHttp::Error_None);
    request.SetValidState(true);
    const std::vector<PdRecordedRequest> requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0].tls);
}

TEST_F(HttpReads, RefusedHostFailsAndIsSkippedWithoutTraffic)
{
    // Both sides refuse, since a refusal on 443 alone would end in a successful read on port 80
    // and leave the host valid.
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::Refuse);
    m_device->Web().SetConnections(false, PdHttpResponder::Connections::Refuse);
    EXPECT_FALSE(HostManager::Get(sc_host, "a"));
    EXPECT_FALSE(HostManager::IsHostValid(sc_host));

    // The server answers again from here, so the three failures and the empty request list come
    // from the failure memory, not from the network. The real clock runs here: the calls have to
    // come within 15 seconds of the failure, after which the host would be tried again.
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::Answer);
    m_device->Web().SetConnections(false, PdHttpResponder::Connections::Answer);
    wxString text;
    PdDeviceImage image;
    EXPECT_FALSE(HostManager::Get(sc_host, "a"));
    EXPECT_FALSE(HostManager::GetHtmlDocument(text, sc_host, "a"));
    EXPECT_FALSE(HostManager::GetImage(image, sc_host, "wcd/cgi-bin/get_bitmap.cgi"));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(HttpReads, EmptyHostFailsWithoutTrafficOrEntry)
{
    wxString text;
    PdDeviceImage image;
    EXPECT_FALSE(HostManager::Get("", "a"));
    EXPECT_FALSE(HostManager::GetHtmlDocument(text, "", "a"));
    EXPECT_FALSE(HostManager::GetImage(image, "", "a"));
    EXPECT_TRUE(Requests().empty());
    // The failures belong to the empty host and must not be booked on the printer's address.
    EXPECT_TRUE(HostManager::IsHostValid(sc_host));
}

TEST_F(HttpReads, DroppedAnswerCountsAsAFailedAccessForTheReads)
{
    // The TLS side alone drops its connections; the plain side would still answer. The read fails
    // all the same, so a dropped answer is no reason to try port 80, unlike a refused connection.
    m_device->Web().SetConnections(true, PdHttpResponder::Connections::Drop);
    wxString text = "old";
    EXPECT_FALSE(HostManager::GetHtmlDocument(text, sc_host, "page"));
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(HostManager::IsHostValid(sc_host));
}

TEST_F(HttpReads, DocumentIsReadWithItsCharset)
{
    // The literal is split after \x9f because a hex escape takes in the hex digits that follow it,
    // and the e of Grüße is one. The CR LF must survive decoding.
    Serve("/page", {200, "OK", {{"Content-Type", "text/html; charset=UTF-8"}}, "Gr\xc3\xbc\xc3\x9f" "e\r\nzwei", true});
    wxString text;
    ASSERT_TRUE(HostManager::GetHtmlDocument(text, sc_host, "page"));
    EXPECT_EQ(text, wxString::FromUTF8("Grüße\r\nzwei"));
    EXPECT_TRUE(HostManager::IsHostValid(sc_host));
}

// A page can be long: it is read in several chunks.
TEST_F(HttpReads, LongDocumentIsReadWhole)
{
    // Each line has 6 fixed bytes and the digits of its number: 18000 plus 10890 make 28890 bytes.
    // As the lines differ, a chunk lost, doubled or out of order shows in the comparison.
    std::string body;
    for (int i = 0; i < 3000; ++i)
        body += "line " + std::to_string(i) + "\n";
    Serve("/long", {200, "OK", {{"Content-Type", "text/plain"}}, body, true});
    wxString text;
    ASSERT_TRUE(HostManager::GetHtmlDocument(text, sc_host, "long"));
    EXPECT_EQ(text.utf8_string(), body);
}

// Feeds ReadHtmlStream from memory, without a device. How a line that is not UTF-8 is decoded
// depends on the LC_CTYPE locale, which belongs to the whole process, so it is set here and put
// back afterwards.
class HtmlText : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string at once: setlocale returns a pointer to storage that the next
        // setlocale call may overwrite.
        m_oldLocale = std::setlocale(LC_CTYPE, nullptr);
        ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    }
    void TearDown() override { std::setlocale(LC_CTYPE, m_oldLocale.c_str()); }

    static wxString Read(const std::string& body, const std::string& contentType, const std::string& charset)
    {
        wxMemoryInputStream stream(body.data(), body.size());
        wxString text = "old";
        EXPECT_TRUE(HostManager::ReadHtmlStream(text, &stream, contentType, charset));
        return text;
    }

    std::string m_oldLocale;
};

TEST_F(HtmlText, Utf8LabelDecodesTheWholeBody)
{
    const std::string utf8 = "a\xc3\xa4\nb";
    // The label may come in the content type or as a separate charset, in upper or lower case,
    // with or without the hyphen; with neither, valid UTF-8 is still read as such. A labelled body
    // with a bad byte gives an empty text as a whole: the valid b on its second line is dropped
    // too.
    const struct {
        const char* contentType;
        const char* charset;
        std::string body;
        const char* text;
    } cases[] = {
        {"text/html; charset=UTF-8", "", utf8, "a\xc3\xa4\nb"},
        {"text/html; charset=utf8", "", utf8, "a\xc3\xa4\nb"},
        {"text/html", "Utf-8", utf8, "a\xc3\xa4\nb"},
        {"text/html", "", utf8, "a\xc3\xa4\nb"},
        // Labelled UTF-8 but not: nothing is made up.
        {"text/html; charset=utf-8", "", "a\xff\nb", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.body, c.contentType, c.charset), wxString::FromUTF8(c.text))
            << c.contentType << " / " << c.charset;
}

TEST_F(HtmlText, LineWithAnInvalidByteGoesThroughTheLocaleAndTheNextLineIsUtf8Again)
{
    // The middle line is not UTF-8: the locale (UTF-8 here) keeps its characters and drops the
    // stray byte; the other lines are decoded as UTF-8.
    const std::string body = "eins \xc3\xa4\ng\xff" "r\xc3\xbcn\r\ndrei \xc3\xb6";
    // Without a label one stray byte affects its own line; under a UTF-8 label it empties the
    // whole text, as in the table above.
    EXPECT_EQ(Read(body, "text/html", ""), wxString::FromUTF8("eins \xc3\xa4\ngr\xc3\xbcn\r\ndrei \xc3\xb6"));
}

TEST_F(HtmlText, MissingStreamFails)
{
    // A missing stream is told apart from an empty body: it fails and the old text stays, while an
    // empty body succeeds with an empty text.
    wxString text = "old";
    EXPECT_FALSE(HostManager::ReadHtmlStream(text, nullptr, "", ""));
    EXPECT_EQ(text, "old");
}

class ImageReads : public HttpReads {};

TEST_F(ImageReads, PngIsHandedBackWithItsType)
{
    PdDeviceImage image;
    ASSERT_TRUE(HostManager::GetImage(image, sc_host, "wcd/cgi-bin/get_bitmap.cgi"));
    EXPECT_EQ(image.type, PdDeviceImage::Type_e::Png);
    const std::string png = PdTestPngImage();
    EXPECT_EQ(std::string(image.bytes.begin(), image.bytes.end()), png);
}

TEST_F(ImageReads, UnusableLengthFailsButThePrinterStaysValid)
{
    // The body is the usual test PNG in each row, so the length header alone makes the read fail.
    // 134217729 is 128 * 1024 * 1024 + 1, the first length above the limit. The printer did
    // answer, so it stays valid; otherwise the next row would be skipped unsent.
    const struct {
        const char* name;
        PdHttpAnswer answer;
    } cases[] = {
        {"zero", {200, "OK", {{"Content-Length", "0"}}, PdTestPngImage(), false}},
        {"not numeric", {200, "OK", {{"Content-Length", "many"}}, PdTestPngImage(), false}},
        {"missing", {200, "OK", {}, PdTestPngImage(), false}},
        {"above 128 MiB", {200, "OK", {{"Content-Length", "134217729"}}, PdTestPngImage(), false}},
        {"negative", {200, "OK", {{"Content-Length", "-5"}}, PdTestPngImage(), false}},
    };
    for (const auto& c : cases) {
        Serve("/image", c.answer);
        PdDeviceImage image;
        EXPECT_FALSE(HostManager::GetImage(image, sc_host, "image")) << c.name;
        EXPECT_TRUE(image.bytes.empty()) << c.name;
        EXPECT_TRUE(HostManager::IsHostValid(sc_host)) << c.name;
    }
}

TEST_F(ImageReads, KindComesFromTheFirstBytes)
{
    // The length 8 is given because the two TIFF literals hold a zero byte, at which a plain C
    // string would end. Each row is served as image/any, so the kind cannot come from the header.
    // An unknown kind such as GIF is still a successful read, marked Other.
    const struct {
        std::string bytes;
        PdDeviceImage::Type_e type;
    } cases[] = {
        {std::string("II*\0rest", 8), PdDeviceImage::Type_e::Tiff},
        {std::string("MM\0*rest", 8), PdDeviceImage::Type_e::Tiff},
        {"\xff\xd8\xff\xe0rest", PdDeviceImage::Type_e::Jpeg},
        {PdTestPngImage(), PdDeviceImage::Type_e::Png},
        {"GIF89a", PdDeviceImage::Type_e::Other},
    };
    for (const auto& c : cases) {
        Serve("/image", {200, "OK", {{"Content-Type", "image/any"}}, c.bytes, true});
        PdDeviceImage image;
        ASSERT_TRUE(HostManager::GetImage(image, sc_host, "image"));
        EXPECT_EQ(image.type, c.type) << c.bytes;
        EXPECT_EQ(image.bytes.size(), c.bytes.size());
    }
}

}  // namespace

TEST_F(HtmlText, ABodyBeyondTheCapIsNotRead)
{
    // The cap itself is still read, one byte more is not. The body is ASCII, so the text length
    // equals the size in bytes; after the refusal it is 3, the length of the untouched old.
    for (const std::size_t size : {HostManager::sc_maxTextPageBytes, HostManager::sc_maxTextPageBytes + 1}) {
        const std::string body(size, 'a');
        wxMemoryInputStream stream(body.data(), body.size());
        wxString text = "old";
        EXPECT_EQ(HostManager::ReadHtmlStream(text, &stream, "text/html; charset=UTF-8", ""),
                  size <= HostManager::sc_maxTextPageBytes)
            << size;
        EXPECT_EQ(text.length(), size <= HostManager::sc_maxTextPageBytes ? size : 3u) << size;
    }
}


// ---- Under faults: the printer's web server behind fault servers ----

namespace {

using Clock_t = std::chrono::steady_clock;

template <class Call>
std::chrono::milliseconds Timed(Call&& call)
{
    const auto start = Clock_t::now();
    call();
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock_t::now() - start);
}

class HttpWebFaults : public HttpReads {};

// A page read under each fault a printer's web server can show ends by its deadline, tells why it
// failed, and leaves the caller's text as it was; late answers within the receive time-out are
// read. The 443-then-80 form shows the plain fall-back at work: a certificate nobody trusts is
// told only by a read that needs TLS (below).
TEST_F(HttpWebFaults, APageReadEndsByItsDeadlineAndTellsWhy)
{
    Serve("/page", {200, "OK", {{"Content-Type", "text/plain; charset=utf-8"}}, "page body", true});
    // The deadline covers the whole request, not a single receive; the extra second is slack for
    // the time around it.
    const auto bound = PdDeviceDeadlines::sc_httpRequest + std::chrono::seconds(1);
    // A delay of 1 s is within the receive time-out, one of 3 s is beyond it and ends as NoAnswer.
    // A trickling server keeps sending, so what stops the read is the deadline for the whole
    // request. With the untrusted certificate the page comes over port 80, and no failure is told.
    const struct {
        PdDeviceFault fault;
        bool read;
        PdDeviceFailure_e reason;
    } cases[] = {
        {PdDeviceFault::RefusedPort, false, PdDeviceFailure_e::Refused},
        {PdDeviceFault::SilentHost, false, PdDeviceFailure_e::NoAnswer},
        {PdDeviceFault::LateAnswer1s, true, PdDeviceFailure_e::None},
        {PdDeviceFault::LateAnswer3s, false, PdDeviceFailure_e::NoAnswer},
        {PdDeviceFault::Trickle, false, PdDeviceFailure_e::Deadline},
        {PdDeviceFault::Garbage, false, PdDeviceFailure_e::NotProtocol},
        {PdDeviceFault::RefuseThenSilent, false, PdDeviceFailure_e::NoAnswer},
        {PdDeviceFault::UntrustedCertificate, true, PdDeviceFailure_e::None},
        {PdDeviceFault::UnresolvableName, false, PdDeviceFailure_e::NameNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PdDeviceFaultName(c.fault));
        PdFaultyDevice faulty(*m_device, c.fault);
        std::string error;
        ASSERT_TRUE(faulty.Start(error)) << error;
        wxString text = "kept";
        // Starts as the opposite of the expected value, so a call that did not set it cannot pass.
        bool read = !c.read;
        // Has to exist before the read, as it tells the reason of a failure that happens during
        // its life. A new one for each row keeps out the reason of the row before.
        const PdDeviceAccess access;
        const std::chrono::milliseconds took =
            Timed([&] { read = HostManager::GetHtmlDocument(text, faulty.Host(), "page"); });
        // A line of the measured table, for the record of a run.
        std::cout << "page read under fault: " << PdDeviceFaultName(c.fault) << " | " << took.count() << " ms | "
                  << (read ? "read" : "failed") << " | " << PdDeviceFailureName(access.Failure()) << std::endl;
        EXPECT_LE(took, bound);
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(access.Failure(), c.reason);
        EXPECT_EQ(text, c.read ? "page body" : "kept");
    }
}

// A read that must go over TLS does not fall back: it fails for the certificate; and a request's
// deadline gives way to a gather's earlier one.
TEST_F(HttpWebFaults, TlsReadsTellTheUntrustedCertificateAndAGathersDeadlineHolds)
{
    {
        PdFaultyDevice faulty(*m_device, PdDeviceFault::UntrustedCertificate);
        std::string error;
        ASSERT_TRUE(faulty.Start(error)) << error;
        // A given port with TLS has no plain way out, so the certificate that the fall-back form
        // passes over becomes the failure here.
        HostManager::HostCheckHttp request(sc_host, "page", 443, true);
        EXPECT_FALSE(request.IsConnectOk());
        EXPECT_EQ(request.GetFailure(), PdDeviceFailure_e::UntrustedCertificate);
    }
    PdFaultyDevice faulty(*m_device, PdDeviceFault::Trickle);
    std::string error;
    ASSERT_TRUE(faulty.Start(error)) << error;
    const PdDeviceAccess gather(std::chrono::milliseconds(2500));
    wxString text = "kept";
    const std::chrono::milliseconds took =
        Timed([&] { EXPECT_FALSE(HostManager::GetHtmlDocument(text, sc_host, "page")); });
    // The gather allows 2500 ms. An end before 2400 would point to another cause, one after 3500
    // to the request's own, later deadline being the one that counted.
    EXPECT_GE(took, std::chrono::milliseconds(2400));
    EXPECT_LE(took, std::chrono::milliseconds(3500));
    EXPECT_EQ(gather.Failure(), PdDeviceFailure_e::Deadline);
    EXPECT_EQ(text, "kept");
    // The deadline is no failure of the printer's: it stays valid.
    EXPECT_TRUE(HostManager::IsHostValid(sc_host));
}

// A web-service answer that trickles is cut at the request's deadline and not taken.
TEST_F(HttpWebFaults, ATricklingServiceAnswerIsCutAtItsDeadline)
{
    PdHttpScenario scenario = m_device->DefaultHttpScenario();
    // With TLS left out, the description announces the plain service port, which is the one routed
    // to the trickling server below.
    scenario.descriptionTls = false;
    m_device->SetHttpScenario(scenario);
    PdFaultServer trickle;
    PdFaultServer::Setup setup;
    setup.protocol = PdFaultServer::Protocol::Connections;
    setup.kind = PdFaultServer::Kind::Trickle;
    setup.target = m_device->HttpPort();
    std::string error;
    ASSERT_TRUE(trickle.Start(setup, error)) << error;
    // The description answers at once; the service's announced port trickles.
    PdSetDeviceTestPorts({{80, m_device->HttpPort()}, {PdHttpScenario::kAnnouncedPlainPort, trickle.Port()}});
    PdVantApiRequest request;
    request.action = SoapAction_GetAuthCapability;
    std::string answer = "kept";
    bool read = true;
    const PdDeviceAccess access;
    const std::chrono::milliseconds took =
        Timed([&] { read = HostManager::GetVantApiDocument(answer, sc_host, request); });
    EXPECT_FALSE(read);
    EXPECT_LE(took, PdDeviceDeadlines::sc_soapRequest + std::chrono::seconds(1));
    // The lower bound matters too: a quick failure, such as a refused connection, would also
    // return false, but long before the deadline.
    EXPECT_GE(took, PdDeviceDeadlines::sc_soapRequest - std::chrono::seconds(1));
    EXPECT_EQ(access.Failure(), PdDeviceFailure_e::Deadline);
    EXPECT_EQ(answer, "kept");
    // One connection in all: the request is not tried again once its deadline has passed.
    EXPECT_EQ(trickle.Requests(), 1u);
}

}  // namespace
