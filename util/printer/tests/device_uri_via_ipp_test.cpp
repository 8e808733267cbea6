/*
 * Runs GetDeviceUriViaIpp against a fake IPP server on the loopback address. A test typically sets
 * an answer, starts the server, makes the lookup, and then compares both the returned text and the
 * requests the server recorded. Further cases cover a port nobody listens on, unusable queue
 * addresses and a server that asks for a password.
 */
#include "util/printer/device_uri_via_ipp.h"

#include "util/printer/tests/fake_ipp_server.h"
#include "tests/support/private_cupsd.h"

#include <cups/cups.h>
#include <cups/language.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// The written port leads the lookup to the fake server instead of to ippPort().
std::string QueueOn(const FakeIppServer& server, const char* path = "/printers/Office")
{
    return "ipp://127.0.0.1:" + std::to_string(server.Port()) + path;
}

// The default language's name as the printing library writes it into a request ("C" becomes "en").
std::string NaturalLanguageAsSent(const char* name)
{
    ipp_t* ipp = ippNew();
    // Lets the library do the conversion, so the expected text follows its rules without repeating
    // them here.
    ipp_attribute_t* attribute = ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "x", nullptr, name);
    // The text belongs to the attribute, so it is copied before ippDelete frees it.
    const std::string sent = ippGetString(attribute, 0, nullptr);
    ippDelete(ipp);
    return sent;
}

// Counts how often a password was asked for; it has to stay 0 throughout the password test.
int s_passwordRequests = 0;
const char* CountingPasswordCallback(const char*)
{
    ++s_passwordRequests;
    return "secret";
}

}  // namespace

TEST(DeviceUriViaIpp, AsksForTheDeviceUriWithTheAttributesInOrder)
{
    FakeIppServer server;
    FakeIppServer::Answer answer;
    answer.deviceUri = "socket://127.0.0.1:9100";
    ASSERT_TRUE(server.Start(answer));

    // The escaped space goes through a full round: it is decoded by the split, encoded again for
    // "printer-uri", and expected as "%20" in the table below.
    EXPECT_EQ(GetDeviceUriViaIpp(QueueOn(server, "/printers/My%20Office")), "socket://127.0.0.1:9100");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const FakeIppServer::Request& request = requests.front();
    // The HTTP target is the root; the queue is named only inside the request, by "printer-uri".
    EXPECT_EQ(request.requestLine, "POST / HTTP/1.1");
    EXPECT_EQ(request.operation, IPP_OP_GET_PRINTER_ATTRIBUTES);
    EXPECT_EQ(request.requestId, 1);
    cups_lang_t* language = cupsLangDefault();
    ASSERT_NE(language, nullptr);
    const FakeIppServer::Attribute expected[] = {
        {"attributes-charset", IPP_TAG_OPERATION, IPP_TAG_CHARSET, cupsLangEncoding(language)},
        {"attributes-natural-language", IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, NaturalLanguageAsSent(language->language)},
        {"requested-attributes", IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "device-uri"},
        {"printer-uri", IPP_TAG_OPERATION, IPP_TAG_URI, "ipp://localhost/printers/My%20Office"},
    };
    // An equal count comes first, so that the loop cannot index past the received attributes and
    // an extra one is noticed.
    ASSERT_EQ(request.attributes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(request.attributes[i].name, expected[i].name) << i;
        EXPECT_EQ(request.attributes[i].group, expected[i].group) << i;
        EXPECT_EQ(request.attributes[i].valueTag, expected[i].valueTag) << i;
        EXPECT_EQ(request.attributes[i].value, expected[i].value) << i;
    }
}

TEST(DeviceUriViaIpp, OnlyASuccessfulAnswerWithAUsableDeviceUriCounts)
{
    struct Case {
        ipp_status_t status;
        const char* deviceUri;
        ipp_tag_t tag;
        const char* result;
    };
    // The first two rows are the accepted statuses. The others are refused in turn for a status
    // outside those two, an empty address, a value that is not tagged as a URI, the scheme "rip",
    // and a text that does not split.
    const Case cases[] = {
        {IPP_STATUS_OK, "lpd://printer.example/queue", IPP_TAG_URI, "lpd://printer.example/queue"},
        {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, "socket://127.0.0.1", IPP_TAG_URI, "socket://127.0.0.1"},
        {IPP_STATUS_OK_CONFLICTING, "socket://127.0.0.1", IPP_TAG_URI, ""},
        {IPP_STATUS_ERROR_NOT_FOUND, "socket://127.0.0.1", IPP_TAG_URI, ""},
        {IPP_STATUS_OK, "", IPP_TAG_URI, ""},
        {IPP_STATUS_OK, "socket://127.0.0.1", IPP_TAG_TEXT, ""},
        {IPP_STATUS_OK, "rip://127.0.0.1/queue", IPP_TAG_URI, ""},
        {IPP_STATUS_OK, "not an address", IPP_TAG_URI, ""},
    };
    for (const Case& c : cases) {
        // A fresh server per row keeps the request count below to that row alone.
        FakeIppServer server;
        FakeIppServer::Answer answer;
        answer.status = c.status;
        answer.deviceUri = c.deviceUri;
        answer.deviceUriTag = c.tag;
        ASSERT_TRUE(server.Start(answer));
        EXPECT_EQ(GetDeviceUriViaIpp(QueueOn(server)), c.result) << c.deviceUri << " " << c.status;
        // One recorded request proves that an empty result came from judging the answer and not
        // from a failed connection.
        EXPECT_EQ(server.Requests().size(), 1u);
    }
}

TEST(DeviceUriViaIpp, WithoutAPortTheLibrarysIppPortIsUsed)
{
    FakeIppServer server;
    FakeIppServer::Answer answer;
    answer.deviceUri = "socket://127.0.0.1";
    ASSERT_TRUE(server.Start(answer));
    // The address below names no port, so the fake server is reached only if the lookup takes
    // ippPort(). The named object keeps the setting in force until the lookup is done.
    const PdScopedIppPort port(server.Port());
    EXPECT_EQ(GetDeviceUriViaIpp("ipp://127.0.0.1/printers/Office"), "socket://127.0.0.1");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(DeviceUriViaIpp, NoServerOrNoAddressGivesNothing)
{
    const int closedPort = PickFreeLoopbackPort();
    ASSERT_NE(closedPort, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(GetDeviceUriViaIpp("ipp://127.0.0.1:" + std::to_string(closedPort) + "/printers/Office"), "");
    // The limit lies above the 10-second connect timeout, so a slow refusal still passes while an
    // endless wait does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(GetDeviceUriViaIpp(""), "");
    // This address splits but has an empty host, whereas the next one does not split at all.
    EXPECT_EQ(GetDeviceUriViaIpp("ipp:///printers/Office"), "");
    EXPECT_EQ(GetDeviceUriViaIpp("no address"), "");
}

TEST(DeviceUriViaIpp, AServerThatWantsAPasswordIsGivenNone)
{
    EXPECT_EQ(nopasswords("Password for root on 127.0.0.1?"), nullptr);

    FakeIppServer server;
    FakeIppServer::Answer answer;
    answer.askForPassword = true;
    answer.deviceUri = "socket://127.0.0.1";
    ASSERT_TRUE(server.Start(answer));
    // A callback that would give a password; the lookup must replace it with its own.
    cupsSetPasswordCB(CountingPasswordCallback);
    EXPECT_EQ(GetDeviceUriViaIpp(QueueOn(server)), "");
    EXPECT_EQ(s_passwordRequests, 0);
    const auto requests = server.Requests();
    // Without a recorded request the loop below would pass without checking anything. The number
    // is left open, since the library may send the request more than once.
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests)
        EXPECT_FALSE(request.hadAuthorization);
    // It stays installed.
    EXPECT_EQ(cupsGetPassword("Password?"), nullptr);
    // Still 0 after a direct request for a password, so the null came from nopasswords and not
    // from the counting callback.
    EXPECT_EQ(s_passwordRequests, 0);
}
