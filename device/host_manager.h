#pragma once
// Host access of the device layer: every query to a printer goes through `HostManager`. A printer
// that did not answer is left alone for 15 seconds (the failure memory), so that a dialog waits
// at most one time-out for a printer that is off. An access is bracketed by a `HostCheck`, which
// clears the host's old failure when it starts and records the outcome when it ends; an access
// that ends without an outcome counts as failed.

#include <chrono>
#include <string>
#include <vector>

#include "device/device_access.h"

class wxInputStream;
class wxString;
struct PdSnmpHost;
struct PdSnmpBinding;
struct PdVantApiRequest;

// An image file as the printer sent it; the dialog side decodes it.
struct PdDeviceImage {
    // The kind its first bytes show; `Other` leaves the choice to every registered decoder.
    enum class Type_e { Tiff, Png, Jpeg, Other };
    Type_e type = Type_e::Other;
    std::vector<unsigned char> bytes;
};

class HostManager {
public:
    using Clock_t = std::chrono::steady_clock;
    // A printer that failed is skipped until strictly more than this has passed.
    static constexpr std::chrono::milliseconds sc_failedHostSkip{15000};

    // False for an empty host and for one that failed within the last 15 seconds.
    static bool IsHostValid(const std::string& host);
    // Valid drops the host's failure, not valid records it now with its reason (replacing an older
    // one).
    static void SetValidState(const std::string& host, bool valid,
                              PdDeviceFailure_e reason = PdDeviceFailure_e::NoAnswer);
    // The reason recorded with the host's failure; None without one.
    static PdDeviceFailure_e GetFailureReason(const std::string& host);
    // Whether an access to the host may start now: false, with the reason reported to the open
    // scopes (device_access.h), for an empty host, a passed deadline and a host skipped after a
    // failure (the reason recorded then, so that a repeated gather tells the same).
    static bool CanAccess(const std::string& host);
    // Why the printer has no host, as an access to the empty host reports it: NameNotFound unless
    // the model learnt otherwise when it looked the printer up (a printing library that cannot be
    // loaded). For the printer of this process, which the model sets at each start.
    static void SetNoHostReason(PdDeviceFailure_e reason);
    static PdDeviceFailure_e GetNoHostReason();

    // The host as it is connected to: an IPv6 address loses its brackets ("[::1]" → "::1"); "[]",
    // "[x" and every other text stay as they are.
    static std::string ConnectHost(const std::string& host);
    // The request path: "" is asked as "/", "x" as "/x".
    static std::string RequestPath(const std::string& path);

    // The failure memory's clock, monotonic; the tests put their own in its place (null restores
    // the steady clock).
    using ClockFunction_t = Clock_t::time_point (*)();
    static void SetClockForTesting(ClockFunction_t clock);

    // Largest image announced by Content-Length that is read.
    static constexpr unsigned long long sc_maxImageBytes = 0x8000000;
    // Largest text page that is read; the printer's pages (the forms list of at most 1000 forms
    // among them) are a small fraction of it.
    static constexpr std::size_t sc_maxTextPageBytes = 4 * 1024 * 1024;

    // A GET whose answer is not read: true when the connection was made.
    static bool Get(const std::string& host, const std::string& path);
    // A text page: true when an answer came, its body decoded as ReadHtmlStream does.
    static bool GetHtmlDocument(wxString& text, const std::string& host, const std::string& path);
    // The body as text: UTF-8 as a whole when the Content-Type or charset value names UTF-8 (any
    // case); otherwise line by line, a line that is not valid UTF-8 going through the current
    // locale's multibyte conversion. False without a stream, or for a body longer than
    // sc_maxTextPageBytes (`text` is then left as it was).
    static bool ReadHtmlStream(wxString& text, wxInputStream* stream, const std::string& contentType,
                               const std::string& charset);
    // An image: true when an answer with a Content-Length from 1 to 128 MiB brought bytes.
    static bool GetImage(PdDeviceImage& image, const std::string& host, const std::string& path);

    // One access to a host.
    class HostCheck {
    public:
        explicit HostCheck(std::string host);
        ~HostCheck();
        HostCheck(const HostCheck&) = delete;
        HostCheck& operator=(const HostCheck&) = delete;

        // Stores the outcome, recorded when the access ends, and the reason of a failure;
        // returns the outcome.
        bool SetValidState(bool valid, PdDeviceFailure_e reason = PdDeviceFailure_e::NoAnswer);
        const std::string& Host() const { return m_host; }

    private:
        std::string m_host;
        bool m_valid = false;
        PdDeviceFailure_e m_reason = PdDeviceFailure_e::NoAnswer;
    };

    class HostCheckHttp;  // device/host_check_http.h
    class SnmpAnswer;     // device/snmp_answer.h

    // SNMP (device/snmp_requests.h). Each query skips a printer that failed within the last
    // 15 seconds and records its outcome.
    // One GET or GETNEXT of `oid`: true when an answer came (GETNEXT: under `oid`, arc by arc). A
    // request the printer leaves unanswered (or answers with garbage) marks the host failed; one the
    // deadline cut short does not.
    static bool PrepareSnmpGet(const PdSnmpHost& host, const std::string& oid, std::vector<PdSnmpBinding>& answer,
                               bool getNext);
    // Whether the agent's next object after `oid` lies under it.
    static bool IsSnmpTableAvailable(const PdSnmpHost& host, const std::string& oid);
    static bool GetSNMPInt(const PdSnmpHost& host, const std::string& oid, int& value);
    // Fetches every answer's object in batches; appends the accepted bindings to `results`. True
    // when every batch was delivered (an empty list at once, without traffic): a batch left
    // unanswered, or refused and then not answered object by object, fails the query, with its
    // reason reported, while the objects that came stay in `results`. Only a session that cannot
    // be opened (a version 3 agent whose engine does not answer among them), or a list with
    // nothing to ask, marks the host failed. No batch is sent past the deadline.
    static bool GetSNMP(const PdSnmpHost& host, const std::vector<SnmpAnswer>& answers,
                        std::vector<PdSnmpBinding>& results);

    // The printer's web service (device/vant_api_client.h). Neither skips a printer that failed
    // recently; both record their outcome.
    // Reads the service's description ("Vantapi/DeviceDescription/", port 80 without TLS): true
    // when it describes the service, with `port` and `tls` taken from it where it names them;
    // both are untouched otherwise.
    static bool GetVantApiConfiguration(const std::string& host, unsigned short& port, bool& tls);
    // Sends one request to the service and gives the answer's text (UTF-8). A request with
    // credentials goes only over verified TLS: to the described TLS port, or to 443 when the
    // description names no TLS or cannot be read; others go where the description says, else to
    // port 80 without TLS. True when an answer was read; one longer than
    // sc_pdMaxVantApiDocumentBytes is not.
    static bool GetVantApiDocument(std::string& answer, const std::string& host, const PdVantApiRequest& request);
};

// The User-Agent every request to the printer carries: "ORVANTI_X7700_Printer_Driver/2.0.129".
std::string GetCustomUserAgent();
