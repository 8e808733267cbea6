#pragma once
// The test device's web server: HTTP and HTTPS on free ports of 127.0.0.1 (and ::1), serving the
// device pages of the current scenario on threads of the test program. It records every request,
// and can refuse connections, drop them unanswered, answer late, refuse TLS, or show a certificate
// for another host name or from an authority nobody trusts. Every wait is bounded.

#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/test_device/device_pages.h"
#include "util/net/tests/support/test_pki.h"

class PdHttpResponder {
public:
    // What a listener does with a connection.
    enum class Connections {
        Answer,
        // Nothing listens on the port while this holds: a connect is refused.
        Refuse,
        // The request is read (and recorded), then the connection is reset without an answer.
        Drop,
        // The answer comes after LateAnswerMilliSecs, for clients that gave up before.
        AnswerLate,
    };
    // What the HTTPS port shows.
    enum class Certificate {
        // Signed by the device's test authority for 127.0.0.1, ::1 and localhost.
        Trusted,
        // Signed by the same authority for another host name only.
        OtherHost,
        // For the right names, from an authority that nobody trusts.
        UnknownAuthority,
        // No TLS at all: a plain HTTP error answer to the client's hello.
        NoTls,
    };
    // Late answers wait at most this long, however long a test asks for.
    static constexpr int kMaxLateAnswerMilliSecs = 10000;

    PdHttpResponder();
    ~PdHttpResponder();
    PdHttpResponder(const PdHttpResponder&) = delete;
    PdHttpResponder& operator=(const PdHttpResponder&) = delete;

    // Makes the server certificates from `authority` and starts listening. `log` names a file
    // that receives one line per request.
    bool Start(const TestCertificateAuthority& authority, bool ipv6, const std::string& log, std::string& error);
    // Stops listening, cuts late answers short and joins every thread.
    void Stop();

    unsigned short HttpPort() const { return m_httpPort; }
    unsigned short HttpsPort() const { return m_httpsPort; }

    void SetScenario(const PdHttpScenario& scenario);
    void SetConnections(bool tls, Connections connections);
    void SetCertificate(Certificate certificate);
    void SetLateAnswerMilliSecs(int milliSecs);

    // The requests received so far, oldest first (at most 10000 are kept).
    std::vector<PdRecordedRequest> Requests() const;
    // Those that went to the web service (POSTs to "/Vantapi"), and the action each names.
    std::vector<PdRecordedRequest> SoapRequests() const;
    std::vector<std::string> SoapActions() const;
    void ClearRequests();

private:
    struct Listener;
    struct Worker;

    void Run();
    void Serve(int descriptor, bool tls, bool ipv6, Connections connections, SSL_CTX* context);
    void Record(const PdRecordedRequest& request);
    // Sleeps the time of a late answer, or less when the server stops.
    void WaitLate();
    void UpdateListeners();
    void ReapWorkers(bool all);

    SslCtxPtr m_trusted;
    SslCtxPtr m_otherHost;
    SslCtxPtr m_unknownAuthority;
    std::unique_ptr<TestCertificateAuthority> m_strangeAuthority;

    std::vector<std::unique_ptr<Listener>> m_listeners;
    unsigned short m_httpPort = 0;
    unsigned short m_httpsPort = 0;
    std::string m_log;

    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    PdHttpScenario m_scenario;
    Connections m_plainConnections = Connections::Answer;
    Connections m_tlsConnections = Connections::Answer;
    Certificate m_certificate = Certificate::Trusted;
    int m_lateAnswerMilliSecs = 3000;
    std::vector<PdRecordedRequest> m_requests;

    std::atomic<bool> m_stop{false};
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::vector<std::unique_ptr<Worker>> m_workers;
};
