#pragma once
// The Wake-on-LAN service: a local socket service that wakes a printer for the print filter's
// helper. Each connection carries one request, the MAC address as text, and gets one answer line.
// Only peers whose user id is on the allow-list are served; one address is woken at most once a
// second.

#include "util/net/wake_on_lan.h"

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

constexpr std::size_t sc_pdWolMaxRequest = 64;

// The six bytes of a request's text (one trailing line end allowed); all zero for anything that
// is no address.
void PdParseWolRequest(const char* data, std::size_t size, unsigned char (&mac)[6]);

struct PdWolServiceOptions {
    std::vector<uid_t> allowedUids;
    std::chrono::milliseconds requestTimeout{2000};  // for the whole request of one connection
    std::chrono::milliseconds idleExit{0};           // the loop ends after so long without a peer; 0: never
};

struct PdWolServiceSeam {
    TlWakeOnLanSeam wake;
    std::function<std::chrono::steady_clock::time_point()> now;  // empty: the steady clock
    std::function<bool()> keepRunning;                           // asked between connections; empty: always
};

// What one connection came to.
enum PdWolRequest_e {
    PdWolRequest_Sent,       // at least one packet went out
    PdWolRequest_NoAddress,  // the request held no address, or the broadcast address, which names no printer
    PdWolRequest_NotSent,    // not one send went out (no IPv4 network, or every send failed)
    PdWolRequest_TooSoon,    // the same address less than a second ago
    PdWolRequest_Refused,    // a peer not on the list, or a request too long or too slow
};

// The answer line of each result; only a request that sent something reads "OK".
constexpr const char* sc_pdWolAnswerDone = "OK\n";
constexpr const char* sc_pdWolAnswerNoAddress = "NO ADDRESS\n";
constexpr const char* sc_pdWolAnswerNotSent = "NOT SENT\n";
constexpr const char* sc_pdWolAnswerTooSoon = "TOO SOON\n";
constexpr const char* sc_pdWolAnswerRefused = "REFUSED\n";
const char* PdWolAnswerOf(PdWolRequest_e result);

class PdWolService {
public:
    PdWolService(PdWolServiceOptions options, PdWolServiceSeam seam);

    // Serves the accepted `connection` (not closed here) and answers it.
    PdWolRequest_e ServeConnection(int connection);
    // Accepts and serves connections on `listening` until the seam says stop, the idle time has
    // passed or the socket fails.
    void Run(int listening);

private:
    std::chrono::steady_clock::time_point Now() const;

    PdWolServiceOptions m_options;
    PdWolServiceSeam m_seam;
    std::map<std::string, std::chrono::steady_clock::time_point> m_lastSent;  // by address bytes
};

// The program's options: "--allow USER" (a name or a number, repeated) and "--idle-exit SECONDS".
// Without "--allow", root and the print system's filter user "lp". False for anything else.
bool PdParseWolServiceArguments(int argc, const char* const* argv, PdWolServiceOptions& options, std::string& error);
// The usage text of the program's options.
extern const char* const sc_pdWolServiceUsage;
