/*
 * Plays a network printer on the loopback address: a background thread accepts connections and
 * stores what they send as jobs, which the test fetches by index. Start opens the listener and a
 * pipe, then the thread; Stop writes to the pipe to end it. The mutex guards the job list, and the
 * condition variable tells waiting callers of a new job.
 */
#include "tests/support/loopback_printer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A connection that sends nothing for this long is given up, so that a hung backend cannot hang
// the listener.
constexpr int sc_idleMilliseconds = 60000;

}  // namespace

bool PdLoopbackPrinter::Start(std::string& error)
{
    // Allows a restart. Jobs already received stay in the list, so indexes go on counting across
    // it.
    Stop();
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left 0, so bind picks a free one and getsockname reads back which. The chain
    // stops at the first failure, so errno belongs to that call.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(m_wakeUp, O_CLOEXEC) != 0) {
        // The message is made before Stop(), whose close calls could change errno.
        error = std::string("the loopback printer cannot listen: ") + std::strerror(errno);
        Stop();
        return false;
    }
    m_port = ntohs(address.sin_port);
    // Started last, since Serve uses the descriptors set up above.
    m_thread = std::thread([this] { Serve(); });
    return true;
}

// May be called repeatedly or without a Start: the thread is then not joinable and the descriptors
// are -1.
void PdLoopbackPrinter::Stop()
{
    if (m_thread.joinable()) {
        const char stop = 0;
        (void)!write(m_wakeUp[1], &stop, 1);
        // Joined before the descriptors are closed, so the thread cannot poll a number that has
        // meanwhile been reused for something else.
        m_thread.join();
    }
    for (int* descriptor : {&m_listener, &m_wakeUp[0], &m_wakeUp[1]}) {
        if (*descriptor >= 0)
            close(*descriptor);
        *descriptor = -1;
    }
    m_port = 0;
}

// Without SNMP: the backend would ask whatever agent answers on the loopback address (another
// test's device) for the printer's supplies before each job.
std::string PdLoopbackPrinter::DeviceUri() const
{
    return "socket://127.0.0.1:" + std::to_string(m_port) + "/?snmp=false";
}

// Handles one connection at a time; others wait in the listener's backlog.
void PdLoopbackPrinter::Serve()
{
    for (;;) {
        pollfd waiting[2] = {{m_listener, POLLIN, 0}, {m_wakeUp[0], POLLIN, 0}};
        // An interrupted poll leaves the revents at 0, so the loop simply comes round again.
        if (poll(waiting, 2, -1) < 0 && errno != EINTR)
            return;
        // The byte is left unread in the pipe, so it stays readable for whichever poll comes next.
        if (waiting[1].revents != 0)
            return;
        if ((waiting[0].revents & POLLIN) == 0)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        std::string job;
        char buffer[65536];
        bool whole = false;
        bool stopping = false;
        for (;;) {
            pollfd reading[2] = {{connection, POLLIN, 0}, {m_wakeUp[0], POLLIN, 0}};
            const int ready = poll(reading, 2, sc_idleMilliseconds);
            stopping = ready > 0 && reading[1].revents != 0;
            // A timeout, a poll error or a stop leaves `whole` false, and the bytes so far are
            // dropped.
            if (ready <= 0 || stopping)
                break;
            const ssize_t got = read(connection, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                // A read of 0 bytes means the sender has closed its side, which is the sole mark
                // of a job's end; a read error is not.
                whole = got == 0;
                break;
            }
            job.append(buffer, static_cast<std::size_t>(got));
        }
        close(connection);
        if (stopping)
            return;
        // A job cut off is no job, nor a connection that carried no bytes (a backend may connect to
        // see whether the printer answers).
        if (!whole || job.empty())
            continue;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        // Wakes all waiters, as they may be waiting for different indexes.
        m_arrived.notify_all();
    }
}

bool PdLoopbackPrinter::WaitForJob(std::size_t index, std::chrono::seconds wait, std::string& job) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is checked before sleeping too, so a job that came earlier is returned at
    // once. It stays in the list and can be fetched again.
    if (!m_arrived.wait_for(lock, wait, [&] { return m_jobs.size() > index; }))
        return false;
    job = m_jobs[index];
    return true;
}

std::size_t PdLoopbackPrinter::JobCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs.size();
}
