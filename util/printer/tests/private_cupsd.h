#pragma once
// A print server of the test's own: cupsd with its configuration, state and spool in a temporary
// folder, listening on a free loopback port, stopped and removed with the object.

#include <sys/types.h>

#include <string>
#include <vector>

class PrivateCupsd {
public:
    struct Queue {
        std::string name;
        std::string info;
        // "@PORT@" is replaced by the server's port.
        std::string deviceUri;
    };

    PrivateCupsd() = default;
    ~PrivateCupsd() { Stop(); }
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Chooses the port, writes the configuration and waits (a few seconds at most) until the
    // server answers. On failure `error` says why.
    bool Start(const std::vector<Queue>& queues, std::string& error);
    void Stop();

    int Port() const { return m_port; }
    // "127.0.0.1:port", for cupsSetServer.
    std::string Server() const;

private:
    std::string m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};

// A free TCP port on 127.0.0.1 at the time of the call; 0 when none could be had.
int PickFreeLoopbackPort();
