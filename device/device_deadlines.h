#pragma once
// Every time bound of the device layer in one place. The settings dialog asks the printer on its
// UI thread, so each of these is a time the dialog may stand still: the per-step time-outs of the
// protocols, the overall deadline of one request, and the deadline of a whole gather (one button
// press, or the query a page runs when it shows). None of them is a setting.

#include <chrono>

namespace PdDeviceDeadlines {

using Milliseconds_t = std::chrono::milliseconds;

// ---- A whole stretch of device access ----

// One gather, whatever the printer does: what came in time is taken, the rest fails.
constexpr Milliseconds_t sc_gather{15000};
// The check of the credentials a user typed: the web service's description, the Login (which the
// printer may take its time over, asking an authentication server) and the Logout.
constexpr Milliseconds_t sc_credentialCheck{30000};

// ---- HTTP and the web service ----

// Connecting, the TLS handshake included; and each send or receive on the connection.
constexpr Milliseconds_t sc_httpConnect{3000};
constexpr Milliseconds_t sc_httpSendReceive{2000};
// One GET (a page, an image, the web service's description) from its connect to the end of its
// body, however the printer trickles it; the fall-back from port 443 to 80 included.
constexpr Milliseconds_t sc_httpRequest{10000};
// One request to the web service, and a Login, whose answer may take the printer 20 s.
constexpr Milliseconds_t sc_soapRequest{10000};
constexpr Milliseconds_t sc_soapLoginReceive{20000};
constexpr Milliseconds_t sc_soapLogin{25000};

// ---- SNMP ----

// Each try of one request, and the tries after the first: for queries of up to two batches, and
// for larger ones.
constexpr Milliseconds_t sc_snmpSmallQueryTry{1200};
constexpr int sc_snmpSmallQueryRetries = 5;
constexpr Milliseconds_t sc_snmpLargeQueryTry{4000};
constexpr int sc_snmpLargeQueryRetries = 3;
// The wait for the asynchronous batches of a query: this much per pending batch, within the two
// bounds below.
constexpr Milliseconds_t sc_snmpWaitPerBatch{2000};
constexpr Milliseconds_t sc_snmpWaitChunk{500};
constexpr Milliseconds_t sc_snmpWaitMax{60000};
// A version 1 agent refuses a whole batch for one object past its end; the batch is asked again
// object by object, at most this many requests and this long for one query. The first of those
// requests that goes unanswered ends them: the agent has gone silent.
constexpr int sc_snmpPastEndSingles = 100;
constexpr Milliseconds_t sc_snmpPastEndTime{10000};

}  // namespace PdDeviceDeadlines
