// wol_service: started by its systemd socket unit, which hands it the listening socket as
// descriptor 3 (LISTEN_FDS=1, LISTEN_PID of this process); serves until it has been idle.
#include "wol_service/wol_service.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int sc_firstListenFd = 3;

// The one socket systemd passed, or -1.
int PassedSocket()
{
    const char* pid = std::getenv("LISTEN_PID");
    const char* fds = std::getenv("LISTEN_FDS");
    if (pid == nullptr || fds == nullptr || std::string(fds) != "1"
        || std::strtol(pid, nullptr, 10) != static_cast<long>(getpid()))
        return -1;
    int type = 0;
    socklen_t length = sizeof type;
    int listening = 0;
    socklen_t listeningLength = sizeof listening;
    if (getsockopt(sc_firstListenFd, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM
        || getsockopt(sc_firstListenFd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &listeningLength) != 0 || !listening)
        return -1;
    return sc_firstListenFd;
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; i += 2) {  // every option takes a value
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(sc_pdWolServiceUsage, stdout);
            return 0;
        }
    }
    PdWolServiceOptions options;
    options.idleExit = std::chrono::seconds(60);
    std::string error;
    if (!PdParseWolServiceArguments(argc, argv, options, error)) {
        std::fprintf(stderr, "wol_service: %s\n%s", error.c_str(), sc_pdWolServiceUsage);
        return 2;
    }
    const int listening = PassedSocket();
    if (listening < 0) {
        std::fprintf(stderr, "wol_service: no listening socket from the service manager\n");
        return 1;
    }
    // Later children must not see the socket.
    unsetenv("LISTEN_PID");
    unsetenv("LISTEN_FDS");
    PdWolService(options, PdWolServiceSeam()).Run(listening);
    return 0;
}
