/*
 * Checks the printer's page logic without a socket or a running server. Requests are built by hand
 * and given to `PdAnswerDeviceRequest` together with a scenario, and the returned status, headers
 * and body are compared. Several tests change the scenario between two calls with the same
 * request, which shows that an answer depends on the scenario passed at that call. The SOAP
 * finder, the recorded request's accessors and the PNG are also tested directly.
 */
#include "tests/support/test_device/device_pages.h"

#include <gtest/gtest.h>

namespace {

PdRecordedRequest Request(const std::string& method, const std::string& target, const std::string& body = {})
{
    PdRecordedRequest request;
    request.method = method;
    request.target = target;
    request.version = "HTTP/1.0";
    request.body = body;
    return request;
}

std::string Envelope(const std::string& action, const std::string& ns)
{
    // The header block holds an `AppReqHeader`, which starts with the same letters as an action's
    // element. Every request made here therefore also checks that the header is not mistaken for
    // the action.
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Header><me:AppReqHeader "
           "xmlns:me=\"urn:header\"><ApplicationID>0</ApplicationID></me:AppReqHeader></e:Header><e:Body><m:AppReq" +
           action + " xmlns:m=\"" + ns + "\"><TimeOut>10</TimeOut></m:AppReq" + action + "></e:Body></e:Envelope>";
}

std::string HeaderOf(const PdHttpAnswer& answer, const std::string& name)
{
    // Names are compared exactly, case included. "(none)" tells a missing header from one with an
    // empty value.
    for (const PdHttpHeader& header : answer.headers)
        if (header.name == name)
            return header.value;
    return "(none)";
}

TEST(DevicePages, FindsTheSoapActionWhateverThePrefix)
{
    EXPECT_EQ(PdSoapActionOf(Envelope("Login", "urn:a")), "Login");
    // This tag has no prefix and closes itself, and the next one is never closed: the finder has
    // to manage without well-formed XML.
    EXPECT_EQ(PdSoapActionOf("<AppReqLogout/>"), "Logout");
    EXPECT_EQ(PdSoapActionOf("<x:AppReqGetAuthCapability>"), "GetAuthCapability");
    EXPECT_EQ(PdSoapActionOf("<e:Body>AppReqLogin</e:Body>"), "");  // text, not an element
    EXPECT_EQ(PdSoapActionOf("<me:AppReqHeader/>"), "");
    EXPECT_EQ(PdSoapActionOf("no xml"), "");
}

TEST(DevicePages, RecordedRequestSplitsTargetAndFindsHeadersInAnyCase)
{
    PdRecordedRequest request = Request("GET", "/wcd/cgi-bin/get_bitmap.cgi?job=12&page=1&type=M");
    // Two spellings of one name: the lookup with a third spelling must find the first entry,
    // "x/1".
    request.headers = {{"user-agent", "x/1"}, {"User-Agent", "y/2"}};
    EXPECT_EQ(request.Path(), "/wcd/cgi-bin/get_bitmap.cgi");
    EXPECT_EQ(request.Query(), "job=12&page=1&type=M");
    EXPECT_EQ(request.Header("USER-AGENT"), "x/1");
    EXPECT_FALSE(request.HasHeader("Content-Type"));
    EXPECT_EQ(Request("GET", "/").Query(), "");
}

TEST(DevicePages, DescriptionAnnouncesThePortAndTlsOrIsMissing)
{
    PdHttpScenario scenario = PdHttpScenario::Default("k");
    const PdRecordedRequest get = Request("GET", "/Vantapi/DeviceDescription/");
    PdHttpAnswer answer = PdAnswerDeviceRequest(get, scenario);
    EXPECT_EQ(answer.status, 200);
    // The flag and the port are searched for as one string because they must change together: true
    // goes with 50443, false with 50080.
    EXPECT_NE(answer.body.find("<Ssl>true</Ssl><PortNo>50443</PortNo>"), std::string::npos) << answer.body;
    scenario.descriptionTls = false;
    answer = PdAnswerDeviceRequest(get, scenario);
    EXPECT_NE(answer.body.find("<Ssl>false</Ssl><PortNo>50080</PortNo>"), std::string::npos) << answer.body;
    scenario.description = false;
    EXPECT_EQ(PdAnswerDeviceRequest(get, scenario).status, 404);
}

TEST(DevicePages, SoapActionsAnswerInTheRequestsNamespace)
{
    PdHttpScenario scenario = PdHttpScenario::Default("KEY42");
    const PdHttpAnswer login = PdAnswerDeviceRequest(Request("POST", "/Vantapi", Envelope("Login", "urn:any:5.2")), scenario);
    // The envelope has to start right after the first line break, so exactly one line stands
    // before it. In a body without a line break, `npos + 1` wraps to 0 and the envelope would have
    // to be at the very start.
    EXPECT_EQ(login.body.find("<e:Envelope"), login.body.find('\n') + 1) << login.body;
    // The namespace comes back from the request and the key comes from the scenario; neither value
    // appears in both.
    EXPECT_NE(login.body.find("<e:Body><m:AppResLogin xmlns:m=\"urn:any:5.2\"><Result><ResultInfo>Ack</ResultInfo>"
                              "</Result><AuthKey>KEY42</AuthKey></m:AppResLogin></e:Body>"),
              std::string::npos)
        << login.body;
    for (const char* action : {"GetAuthCapability", "GetMiddleServerSetting", "Logout"}) {
        const PdHttpAnswer answer =
            PdAnswerDeviceRequest(Request("POST", "/Vantapi", Envelope(action, "urn:b")), scenario);
        // The search text ends with the action's name, so attributes such as the namespace may
        // follow it.
        EXPECT_NE(answer.body.find(std::string("<m:AppRes") + action), std::string::npos) << action;
        EXPECT_NE(answer.body.find("Ack"), std::string::npos) << action;
    }
    const PdHttpAnswer unknown = PdAnswerDeviceRequest(Request("POST", "/Vantapi", Envelope("Other", "urn:b")), scenario);
    EXPECT_NE(unknown.body.find("<ErrorDetails>Failure</ErrorDetails>"), std::string::npos);
}

TEST(DevicePages, SoapAnswersCanBeFaultsOtherPrefixesOrNoXml)
{
    PdHttpScenario scenario = PdHttpScenario::Default("k");
    const PdRecordedRequest login = Request("POST", "/Vantapi", Envelope("Login", "urn:a"));
    // Replaces the answer to this one action; the scenario's other entries stay as they were.
    scenario.soap["Login"] = PdSoapAnswer::Fault("AuthIllegalPassword");
    std::string body = PdAnswerDeviceRequest(login, scenario).body;
    EXPECT_NE(body.find("<e:Body><e:Fault>"), std::string::npos) << body;
    EXPECT_NE(body.find("<ErrorDetails>AuthIllegalPassword</ErrorDetails>"), std::string::npos) << body;
    scenario.soap["Login"] = PdSoapAnswer::Ack("");
    EXPECT_EQ(PdAnswerDeviceRequest(login, scenario).body.find("AuthKey"), std::string::npos);
    // Changes the entry set just before, so the body is still an acknowledgement and only its
    // prefix differs. The second search finds opening tags left with the old prefix.
    scenario.soap["Login"].envelopePrefix = "soap";
    body = PdAnswerDeviceRequest(login, scenario).body;
    EXPECT_NE(body.find("<soap:Envelope"), std::string::npos);
    EXPECT_EQ(body.find("<e:"), std::string::npos);
    scenario.soap["Login"] = PdSoapAnswer::Raw("not xml at all");
    EXPECT_EQ(PdAnswerDeviceRequest(login, scenario).body, "not xml at all");
}

TEST(DevicePages, FormsPages)
{
    PdHttpScenario scenario = PdHttpScenario::Default("k");
    const PdHttpAnswer list = PdAnswerDeviceRequest(Request("GET", "/wcd/cgi-bin/get_archive_jobs.cgi"), scenario);
    // 33 characters are the whole first row, 29 with its line end, and four of the second. The two
    // tabs after the 7 enclose an empty field, which must keep its place.
    EXPECT_EQ(list.body.substr(0, 33), "12\tInvoice\t3\tA4\t600\t8\tColor\r\n7\t\tL");

    const PdRecordedRequest thumbnail = Request("GET", "/wcd/cgi-bin/get_bitmap.cgi?job=12&page=1&type=M");
    // `length` is the header the page itself sets, "(none)" if it sets none, and `added` is the
    // expected `addContentLength`. The body is the whole image in each case, so the lengths "0"
    // and "many" contradict it on purpose.
    const struct {
        PdHttpScenario::Thumbnail kind;
        std::string length;
        bool added;
    } cases[] = {
        {PdHttpScenario::Thumbnail::Png, "(none)", true},
        {PdHttpScenario::Thumbnail::LengthZero, "0", true},
        {PdHttpScenario::Thumbnail::LengthNotNumeric, "many", true},
        {PdHttpScenario::Thumbnail::LengthMissing, "(none)", false},
    };
    for (const auto& c : cases) {
        scenario.thumbnail = c.kind;
        const PdHttpAnswer answer = PdAnswerDeviceRequest(thumbnail, scenario);
        EXPECT_EQ(answer.body, PdTestPngImage());
        EXPECT_EQ(HeaderOf(answer, "Content-Length"), c.length);
        EXPECT_EQ(answer.addContentLength, c.added);
    }

    const PdRecordedRequest erase = Request("GET", "/wcd/cgi-bin/delete_archive_job.cgi?id=12&pwd=AB");
    EXPECT_EQ(PdAnswerDeviceRequest(erase, scenario).status, 200);
    scenario.deleteStatus = 403;
    EXPECT_EQ(PdAnswerDeviceRequest(erase, scenario).status, 403);
}

TEST(DevicePages, DocumentsOfTheTestWinAndOtherPathsAreNotFound)
{
    PdHttpScenario scenario = PdHttpScenario::Default("k");
    PdHttpAnswer own;
    own.headers = {{"Content-Type", "text/html; charset=UTF-8"}};
    own.body = "<p>hello</p>";
    scenario.documents["/wcd/cgi-bin/get_archive_jobs.cgi"] = own;
    // The target has a query, but the document is stored under the path alone and must still be
    // found, ahead of the built-in job list.
    EXPECT_EQ(PdAnswerDeviceRequest(Request("GET", "/wcd/cgi-bin/get_archive_jobs.cgi?x"), scenario).body,
              "<p>hello</p>");
    EXPECT_EQ(PdAnswerDeviceRequest(Request("GET", "/nothing"), scenario).status, 404);
    // The same path answers the POST requests above; with GET it is not a page.
    EXPECT_EQ(PdAnswerDeviceRequest(Request("GET", "/Vantapi"), scenario).status, 404);
}

TEST(DevicePages, ThumbnailIsAValidPng)
{
    const std::string png = PdTestPngImage();
    // 8 bytes of signature, 25 of the IHDR chunk (length 4, type 4, data 13, checksum 4) and 12 of
    // an empty IEND. More than their sum means that there is something in between. It is an ASSERT
    // because `png.size() - 8` would wrap for a shorter string and substr would throw.
    ASSERT_GT(png.size(), 8u + 25u + 12u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The type follows the signature's 8 bytes and the chunk's 4 bytes of length.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The last 4 bytes are the checksum, with the type in the 4 before them.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

}  // namespace
