#pragma once
// A print scheduler of the test's own: cupsd with its configuration, programs, state and spool in a
// temporary folder, listening on a free loopback port only, stopped and removed with the object.
// Its policy keeps every job value private: job options carry record pieces with passwords.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

class PdPrivateCupsd {
public:
    struct Queue {
        Queue(std::string name_, std::string info_, std::string deviceUri_, std::string ppd_ = std::string(),
              bool isDefault_ = false)
            : name(std::move(name_)), info(std::move(info_)), deviceUri(std::move(deviceUri_)), ppd(std::move(ppd_)),
              isDefault(isDefault_)
        {
        }

        std::string name;
        std::string info;
        // "@PORT@" is replaced by the server's port.
        std::string deviceUri;
        // The queue's PPD text; none when empty.
        std::string ppd;
        bool isDefault = false;
    };
    // A backend of the test's own: an executable script run for device URIs of its scheme. "@ROOT@"
    // in the text is replaced by the server's folder.
    struct Backend {
        std::string scheme;
        std::string script;
    };
    struct Setup {
        std::vector<Queue> queues;
        // Programs copied into the server's filter folder: the scheduler runs only filters that
        // belong to its own tree.
        std::vector<std::string> filters;
        // The same under another name: (program, name in the filter folder).
        std::vector<std::pair<std::string, std::string>> renamedFilters;
        std::vector<Backend> backends;
        // The print system's own filters and backends by name ("pdftops", "socket"), copied from
        // its installed folders (/usr/lib/cups/filter, /usr/lib/cups/backend) into the server's.
        std::vector<std::string> systemFilters;
        std::vector<std::string> systemBackends;
    };

    // A backend that keeps what the scheduler sends to the printer: job n's bytes in out/n.prn and
    // its options argument in out/n.options under the server's folder.
    static Backend CaptureBackend(const std::string& scheme);
    struct Capture {
        std::string data;
        std::string options;
    };
    // What the capture backend kept of a job; false when it did not arrive within the time.
    bool WaitForCapture(int job, std::chrono::seconds wait, Capture& capture) const;
    // The state a job ended in (IPP's completed, aborted, canceled, or stopped, where it waits for
    // someone: a filter that fails after it has written the whole job stops or aborts it), with the
    // scheduler's reasons; 0 when it has not ended within the time.
    int WaitForJobEnd(int job, std::chrono::seconds wait, std::string& reasons) const;

    PdPrivateCupsd() = default;
    ~PdPrivateCupsd() { Stop(); }
    PdPrivateCupsd(const PdPrivateCupsd&) = delete;
    PdPrivateCupsd& operator=(const PdPrivateCupsd&) = delete;

    // Writes the configuration, starts the server and waits (20 seconds at most) until it accepts
    // connections. On failure `error` says why, with the end of the server's log.
    bool Start(const Setup& setup, std::string& error);
    // Leaves the folder in place when PD_KEEP_TEST_CUPSD is set, for a look at the logs.
    void Stop();

    int Port() const { return m_port; }
    // "127.0.0.1:port", for cupsSetServer.
    std::string Server() const;
    // The server's folder; a test may keep files of its own there.
    const std::string& Root() const { return m_root; }
    // The end of the server's error log and output.
    std::string Log() const;

private:
    std::string m_root;
    pid_t m_pid = -1;
    int m_port = 0;
};

// Points the printing library at another server (and its port) for a scope, and puts back the
// server and port it used before.
class PdScopedCupsServer {
public:
    explicit PdScopedCupsServer(const std::string& server);
    ~PdScopedCupsServer();
    PdScopedCupsServer(const PdScopedCupsServer&) = delete;
    PdScopedCupsServer& operator=(const PdScopedCupsServer&) = delete;

private:
    std::string m_previousServer;
    int m_previousPort = 0;
};

// Sets the printing library's IPP port for a scope and puts back the one before.
class PdScopedIppPort {
public:
    explicit PdScopedIppPort(int port);
    ~PdScopedIppPort();
    PdScopedIppPort(const PdScopedIppPort&) = delete;
    PdScopedIppPort& operator=(const PdScopedIppPort&) = delete;

private:
    int m_previousPort = 0;
};

// A free TCP port on 127.0.0.1 at the time of the call; 0 when none could be had.
int PickFreeLoopbackPort();
