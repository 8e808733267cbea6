/*
 * Runs TlSplitUri over a table of device and queue addresses and over texts it must refuse. The
 * rows pair the port the library reports with whether the text names one, since callers need to
 * tell the two apart.
 */
#include "util/printer/device_uri.h"

#include <gtest/gtest.h>

TEST(DeviceUri, SplitsLikeThePrintingLibrary)
{
    struct Case {
        const char* uri;
        const char* scheme;
        const char* host;
        const char* resource;
        // The scheme's usual port when the text has none, and 0 for schemes without one, such as
        // "dnssd" and "usb".
        int port;
        bool hasPort;
    };
    const Case cases[] = {
        {"socket://127.0.0.1", "socket", "127.0.0.1", "/", 9100, false},
        {"ipp://server:8631/printers/Office", "ipp", "server", "/printers/Office", 8631, true},
        {"ipp://server/printers/My%20Queue", "ipp", "server", "/printers/My Queue", 631, false},
        {"ipp://[::1]:631/printers/a", "ipp", "::1", "/printers/a", 631, true},
        {"ipp://[::1]/printers/a", "ipp", "::1", "/printers/a", 631, false},
        {"lpd://user@host:515/queue", "lpd", "host", "/queue", 515, true},
        {"lpd://user:pw@host/queue", "lpd", "host", "/queue", 515, false},
        {"dnssd://Office%20Printer._ipp._tcp.local./?uuid=1", "dnssd", "Office Printer._ipp._tcp.local.", "/?uuid=1",
         0, false},
        {"usb://Maker/Model?serial=1", "usb", "Maker", "/Model?serial=1", 0, false},
    };
    for (const Case& c : cases) {
        TlUriParts parts;
        ASSERT_TRUE(TlSplitUri(c.uri, parts)) << c.uri;
        EXPECT_EQ(parts.scheme, c.scheme) << c.uri;
        EXPECT_EQ(parts.host, c.host) << c.uri;
        // "My%20Queue" arrives as "My Queue"; whoever builds an address from it has to encode it
        // again.
        EXPECT_EQ(parts.resource, c.resource) << c.uri;
        EXPECT_EQ(parts.port, c.port) << c.uri;
        EXPECT_EQ(parts.hasPort, c.hasPort) << c.uri;
    }
}

TEST(DeviceUri, TextsThatAreNoAddressAreRefused)
{
    for (const char* uri : {"", "bogus", "://host/", "ipp://host name/printers/x"}) {
        TlUriParts parts;
        // A leftover value shows that the parts are cleared even when the split fails.
        parts.scheme = "stale";
        EXPECT_FALSE(TlSplitUri(uri, parts)) << uri;
        EXPECT_TRUE(parts.scheme.empty()) << uri;
    }
}
