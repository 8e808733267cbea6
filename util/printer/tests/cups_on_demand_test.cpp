// The printing library's functions as the settings dialog's libraries call them, through the
// forwarders that load the library on first use: each passes its arguments and result through.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/library_on_demand.h"
#include "tests/support/dlopen_notes.h"
#include "util/printer/device_uri_via_ipp.h"
#include "util/printer/printer.h"

namespace {

TEST(CupsOnDemand, UrisSeparateAndAssembleAsTheLibraryDoes)
{
    const struct {
        const char* uri;
        // The status of the first split, where a warning such as HTTP_URI_STATUS_MISSING_RESOURCE
        // also counts as separated.
        http_uri_status_t separated;
        const char* scheme;
        const char* host;
        int port;
        const char* resource;
    } cases[] = {
        {"ipp://printer.local:631/printers/x7700", HTTP_URI_STATUS_OK, "ipp", "printer.local", 631, "/printers/x7700"},
        {"socket://127.0.0.1:9100", HTTP_URI_STATUS_MISSING_RESOURCE, "socket", "127.0.0.1", 9100, "/"},
        {"ipps://[::1]/ipp/print", HTTP_URI_STATUS_OK, "ipps", "::1", 631, "/ipp/print"},
        {"not a uri", HTTP_URI_STATUS_BAD_SCHEME, "", "", 0, ""},
    };
    for (const auto& c : cases) {
        char scheme[32] = {}, user[64] = {}, host[256] = {}, resource[256] = {};
        int port = 0;
        const http_uri_status_t status = httpSeparateURI(HTTP_URI_CODING_ALL, c.uri, scheme, sizeof scheme, user,
                                                         sizeof user, host, sizeof host, &port, resource,
                                                         sizeof resource);
        EXPECT_EQ(status, c.separated) << c.uri;
        if (status < HTTP_URI_STATUS_OK)  // a warning still separates the parts
            continue;
        EXPECT_STREQ(scheme, c.scheme) << c.uri;
        EXPECT_STREQ(host, c.host) << c.uri;
        EXPECT_EQ(port, c.port) << c.uri;
        EXPECT_STREQ(resource, c.resource) << c.uri;
        char again[512] = {};
        ASSERT_EQ(httpAssembleURI(HTTP_URI_CODING_ALL, again, sizeof again, scheme, nullptr, host, port, resource),
                  HTTP_URI_STATUS_OK)
            << c.uri;
        char hostAgain[256] = {};
        int portAgain = 0;
        char resourceAgain[256] = {};
        httpSeparateURI(HTTP_URI_CODING_ALL, again, scheme, sizeof scheme, user, sizeof user, hostAgain,
                        sizeof hostAgain, &portAgain, resourceAgain, sizeof resourceAgain);
        // For the IPv6 row this holds only if assembling put the brackets back around "::1";
        // otherwise its colons would be read as a port separator.
        EXPECT_STREQ(hostAgain, c.host) << again;
        EXPECT_EQ(portAgain, c.port) << again;
        EXPECT_STREQ(resourceAgain, c.resource) << again;
    }
}

TEST(CupsOnDemand, RequestsKeepTheirOperationAndAttributes)
{
    ipp_t* const request = ippNew();
    ASSERT_NE(request, nullptr);
    // These setters return 1 on success and 0 on failure.
    EXPECT_EQ(ippSetOperation(request, IPP_OP_GET_PRINTER_ATTRIBUTES), 1);
    EXPECT_EQ(ippSetRequestId(request, 7), 1);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://127.0.0.1/ipp/print");
    ipp_attribute_t* const uri = ippFindAttribute(request, "printer-uri", IPP_TAG_URI);
    ASSERT_NE(uri, nullptr);
    EXPECT_STREQ(ippGetString(uri, 0, nullptr), "ipp://127.0.0.1/ipp/print");
    // The attribute exists, but its value is a URI, so a search for a keyword of that name must
    // come back null. GetDeviceUriViaIpp relies on this to ignore a "device-uri" of another type.
    EXPECT_EQ(ippFindAttribute(request, "printer-uri", IPP_TAG_KEYWORD), nullptr);
    // IPP_TAG_ZERO accepts a value of any type, so null here means that the name itself is absent.
    EXPECT_EQ(ippFindAttribute(request, "job-name", IPP_TAG_ZERO), nullptr);
    // Frees the attributes along with the request, so the uri pointer is dead from here on.
    ippDelete(request);

    // Sorted by name, as the library keeps its option arrays.
    cups_option_t options[] = {{const_cast<char*>("device-uri"), const_cast<char*>("socket://127.0.0.1")},
                               {const_cast<char*>("printer-info"), const_cast<char*>("Front desk")}};
    EXPECT_STREQ(cupsGetOption("device-uri", 2, options), "socket://127.0.0.1");
    // A missing option gives null rather than an empty text; TlPrinter tests for that before it
    // uses a value.
    EXPECT_EQ(cupsGetOption("printer-location", 2, options), nullptr);
    // The port depends on the machine's settings, so only its being positive can be checked.
    EXPECT_GT(ippPort(), 0);
}

TEST(CupsOnDemand, TheProgramsPackageNoteNamesTheLibraryItOpens)
{
    // Reads the notes out of the running test program itself, so the check covers what was really
    // linked into it.
    const PdDlopenNotes notes = PdReadDlopenNotes("/proc/self/exe");
    ASSERT_TRUE(notes.readable);
    const PdOnDemandLibraryRow& row = PdOnDemandLibraryRowOf(PdLibrary_e::Printing);
    // The whole list is compared: a second soname under "printing" would fail as well as a wrong
    // one.
    EXPECT_EQ(PdDlopenNoteSonames(notes, "printing"), std::vector<std::string>{row.soname});
    EXPECT_EQ(std::string(row.soname), "libcups.so.2");
}

// Without a usable printing library every printer query gives its usual failure: no queue, no
// name, no host, no device address; the one line on standard error says why.
TEST(CupsLibraryMissing, PrinterQueriesFailAsWithoutAQueue)
{
    // Puts a file name that cannot be loaded in place of the printing library, before the first
    // query below needs it.
    PdOpenLibraryFileForTest<PdLibrary_e::Printing>("libpd-no-such-library.so.2");
    // Capturing starts ahead of the queries, because the message is written while they run.
    testing::internal::CaptureStderr();
    const TlPrinter printer("x7700");
    EXPECT_FALSE(printer.IsValid());
    EXPECT_EQ(printer.GetName(), "");
    EXPECT_EQ(printer.GetHostName(), "");
    // The address is well formed, so the empty result comes from the failing split in TlSplitUri,
    // before any connection is tried.
    EXPECT_EQ(GetDeviceUriViaIpp("ipp://127.0.0.1:631/printers/x7700"), "");
    char host[64] = "untouched";
    int port = 0;
    // Without the library the call must report an error below HTTP_URI_STATUS_OK and leave the
    // outputs alone. TlSplitUri depends on that status, as it would otherwise copy buffers that
    // nothing has filled.
    EXPECT_EQ(httpSeparateURI(HTTP_URI_CODING_ALL, "ipp://printer/", nullptr, 0, nullptr, 0, host, sizeof host, &port,
                              nullptr, 0),
              HTTP_URI_STATUS_BAD_ARGUMENTS);
    EXPECT_STREQ(host, "untouched");
    EXPECT_EQ(PdOpenLibrary<PdLibrary_e::Printing>(), PdLibraryFailure_e::NotInstalled);
    const std::string told = testing::internal::GetCapturedStderr();
    // Null ends the substitution; the last check shows that the real library opens again for
    // whatever runs later in this process.
    PdOpenLibraryFileForTest<PdLibrary_e::Printing>(nullptr);
    EXPECT_NE(told.find("the printing library libpd-no-such-library.so.2 cannot be loaded"), std::string::npos) << told;
    EXPECT_EQ(PdOpenLibrary<PdLibrary_e::Printing>(), PdLibraryFailure_e::None);
}

}  // namespace
