#pragma once
// A printer of the test's own at the other end of the print system's socket backend: a listener on
// a free loopback port that takes one job per connection, as a printer's raw port does, and keeps
// each job's bytes whole once the backend has closed its side. Stopped with the object.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PdLoopbackPrinter {
public:
    PdLoopbackPrinter() = default;
    ~PdLoopbackPrinter() { Stop(); }
    PdLoopbackPrinter(const PdLoopbackPrinter&) = delete;
    PdLoopbackPrinter& operator=(const PdLoopbackPrinter&) = delete;

    // Listens on 127.0.0.1; false with the reason when no port could be had.
    bool Start(std::string& error);
    void Stop();

    int Port() const { return m_port; }
    // The device URI of a queue that prints here through the socket backend.
    std::string DeviceUri() const;

    // The bytes of the `index`th job received (0 first), once the backend has sent the whole job;
    // false when it did not arrive within `wait`.
    bool WaitForJob(std::size_t index, std::chrono::seconds wait, std::string& job) const;
    std::size_t JobCount() const;

private:
    void Serve();

    int m_listener = -1;
    int m_wakeUp[2] = {-1, -1};
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<std::string> m_jobs;
};
