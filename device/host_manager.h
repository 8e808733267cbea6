#pragma once
// Host access of the device layer: every query to a printer goes through `HostManager`. A printer
// that did not answer is left alone for 15 seconds (the failure memory), so that a dialog waits
// at most one time-out for a printer that is off. An access is bracketed by a `HostCheck`, which
// clears the host's old failure when it starts and records the outcome when it ends; an access
// that ends without an outcome counts as failed.

#include <chrono>
#include <string>

class HostManager {
public:
    using Clock_t = std::chrono::steady_clock;
    // A printer that failed is skipped until strictly more than this has passed.
    static constexpr std::chrono::milliseconds sc_failedHostSkip{15000};

    // False for an empty host and for one that failed within the last 15 seconds.
    static bool IsHostValid(const std::string& host);
    // Valid drops the host's failure, not valid records it now (replacing an older one).
    static void SetValidState(const std::string& host, bool valid);

    // The host as it is connected to: an IPv6 address loses its brackets ("[::1]" → "::1"); "[]",
    // "[x" and every other text stay as they are.
    static std::string ConnectHost(const std::string& host);
    // The request path: "" is asked as "/", "x" as "/x".
    static std::string RequestPath(const std::string& path);

    // The failure memory's clock, monotonic; the tests put their own in its place (null restores
    // the steady clock).
    using ClockFunction_t = Clock_t::time_point (*)();
    static void SetClockForTesting(ClockFunction_t clock);

    // One access to a host.
    class HostCheck {
    public:
        explicit HostCheck(std::string host);
        ~HostCheck();
        HostCheck(const HostCheck&) = delete;
        HostCheck& operator=(const HostCheck&) = delete;

        // Stores the outcome, recorded when the access ends; returns it.
        bool SetValidState(bool valid);
        const std::string& Host() const { return m_host; }

    private:
        std::string m_host;
        bool m_valid = false;
    };
};

// The User-Agent every request to the printer carries: "ORVANTI_X7700_Printer_Driver/2.0.129".
std::string GetCustomUserAgent();
