#pragma once
// How a stretch of device access went, and when it must end. A scope object brackets a read or a
// whole gather: every access to the printer inside it (SNMP, HTTP, the web service) that fails
// reports why to each open scope, so that a reader can tell a complete answer from one that
// stopped part-way, and the dialog can tell the user the reason. A scope with a deadline makes
// every access inside it end by then: a request still running is cut short, and those that follow
// fail at once. Scopes nest (the earliest deadline holds) and belong to the thread that opened
// them; the device layer runs on the UI thread.

#include <chrono>
#include <optional>

// Why an access to the printer failed, in the words the user is told.
enum class PdDeviceFailure_e {
    None = 0,
    // Nothing came back within the time-outs.
    NoAnswer,
    // The printer refused the connection.
    Refused,
    // The host name does not resolve (or no host is set).
    NameNotFound,
    // The SNMP agent refused the user or community, or the security level asks for a password that
    // is not set.
    CredentialsRefused,
    // The printer's TLS certificate is not trusted.
    UntrustedCertificate,
    // The printer answered, but not in the protocol asked (or not what the protocol requires).
    NotProtocol,
    // The read was stopped at its deadline.
    Deadline,
    // A library the access needs cannot be loaded (not installed, or not a version the driver can
    // use): nothing was sent. The printing library's stands for a printer whose address could not
    // be looked up for that reason.
    TlsLibraryMissing,
    SnmpLibraryMissing,
    PrintingLibraryMissing,
};

class PdDeviceAccess {
public:
    using Clock_t = std::chrono::steady_clock;

    // A scope without a deadline of its own: it collects the failures inside it.
    PdDeviceAccess();
    // A scope that ends `deadline` from now; an enclosing scope's earlier deadline still holds.
    explicit PdDeviceAccess(std::chrono::milliseconds deadline);
    ~PdDeviceAccess();
    PdDeviceAccess(const PdDeviceAccess&) = delete;
    PdDeviceAccess& operator=(const PdDeviceAccess&) = delete;

    // Whether an access inside the scope failed: what was read inside it is then incomplete.
    bool Failed() const { return m_failure != PdDeviceFailure_e::None; }
    // The reason of the first failure; None while every access went through.
    PdDeviceFailure_e Failure() const { return m_failure; }

    // ---- For the device layer ----

    // The earliest deadline of the thread's open scopes; none without one.
    static std::optional<Clock_t::time_point> Deadline();
    // Whether that deadline has passed. An access that finds it so reports Deadline and stops.
    static bool DeadlinePassed();
    // The time left before the deadline, at most `limit`: `limit` itself without a deadline, 0
    // once it has passed.
    static std::chrono::milliseconds Remaining(std::chrono::milliseconds limit);
    // Records a failed access in every open scope; each keeps its first reason. None records nothing.
    static void Report(PdDeviceFailure_e reason);

private:
    std::optional<Clock_t::time_point> m_deadline;
    PdDeviceFailure_e m_failure = PdDeviceFailure_e::None;
    PdDeviceAccess* m_enclosing = nullptr;
};
