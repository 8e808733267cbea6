/*
 * Runs a real cupsd for tests, separate from the one of the system. Start makes a temporary
 * folder, picks a port, writes the configuration with its queues, spawns the server and polls
 * until it accepts a connection or ends. Stop ends the process first and then deletes the folder,
 * and it copes with whatever stage Start had reached. The process id, folder and port are the
 * shared state, each with a value that means there is none.
 */
#include "util/printer/tests/private_cupsd.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

#ifndef PD_CUPSD_PATH
#define PD_CUPSD_PATH "/usr/sbin/cupsd"
#endif

namespace {

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Makes a TCP connection and sends nothing; success shows that the server is listening.
bool Answers(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const sockaddr_in address = Loopback(port);
    const bool connected = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path);
    file << text;
    return static_cast<bool>(file);
}

// A file that cannot be opened gives empty text, so an error message can be built even when the
// server wrote no log.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReplacePort(std::string text, int port)
{
    const std::string marker = "@PORT@";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.replace(at, marker.size(), std::to_string(port));
    return text;
}

}  // namespace

int PickFreeLoopbackPort()
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return 0;
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // Gives the port up again, so that cupsd can bind it itself.
    close(s);
    return port;
}

std::string PrivateCupsd::Server() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

bool PrivateCupsd::Start(const std::vector<Queue>& queues, std::string& error)
{
    Stop();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/pd-cupsd-XXXXXX";
    // Replaces the X's in the string's own buffer, so pattern holds the real name afterwards.
    // m_folder is set only on success, so Stop never deletes a folder that was not made here.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "no temporary folder";
        return false;
    }
    m_folder = pattern;
    m_port = PickFreeLoopbackPort();
    if (m_port == 0) {
        error = "no free port";
        return false;
    }
    // A parent stands before its child, because create_directory makes a single level at a time.
    for (const char* sub : {"/spool", "/spool/temp", "/log", "/cache", "/state"})
        std::filesystem::create_directory(m_folder + sub);

    // Listens on loopback alone and, with browsing off, does not announce the test's queues on the
    // network.
    const std::string cupsdConf = "Listen 127.0.0.1:" + std::to_string(m_port) +
                                  "\n"
                                  "ServerName localhost\n"
                                  "Browsing Off\n"
                                  "BrowseLocalProtocols none\n"
                                  "HostNameLookups Off\n"
                                  "DefaultAuthType None\n"
                                  "LogLevel warn\n"
                                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                  "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    // Each path cupsd writes to is moved into the temporary folder, so the system's print server
    // keeps its own files and removing the folder clears up everything.
    const std::string filesConf = "ServerRoot " + m_folder + "\nStateDir " + m_folder + "/state\nCacheDir " +
                                  m_folder + "/cache\nRequestRoot " + m_folder + "/spool\nTempDir " + m_folder +
                                  "/spool/temp\nAccessLog " + m_folder + "/log/access_log\nErrorLog " + m_folder +
                                  "/log/error_log\nPageLog " + m_folder + "/log/page_log\nPrintcap " + m_folder +
                                  "/printcap\n";
    // The queues are written before the server starts, so they exist by the time it first answers.
    std::string printersConf;
    for (const Queue& queue : queues) {
        printersConf += "<Printer " + queue.name + ">\n";
        if (!queue.info.empty())
            printersConf += "Info " + queue.info + "\n";
        printersConf += "DeviceURI " + ReplacePort(queue.deviceUri, m_port) + "\n";
        printersConf += "State Idle\nAccepting Yes\n</Printer>\n";
    }
    if (!WriteFile(m_folder + "/cupsd.conf", cupsdConf) || !WriteFile(m_folder + "/cups-files.conf", filesConf) ||
        !WriteFile(m_folder + "/printers.conf", printersConf)) {
        error = "cannot write the configuration";
        return false;
    }

    const std::string cupsdConfPath = m_folder + "/cupsd.conf";
    const std::string filesConfPath = m_folder + "/cups-files.conf";
    // With -f cupsd stays in the foreground, so the spawned process is the server itself and m_pid
    // stays the right one to wait for and signal.
    std::vector<std::string> arguments = {PD_CUPSD_PATH, "-f", "-c", cupsdConfPath, "-s", filesConfPath};
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must not be changed or moved until
    // the spawn is done.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_pid, PD_CUPSD_PATH, nullptr, nullptr, argv.data(), environ) != 0) {
        m_pid = -1;
        error = std::string("cannot start ") + PD_CUPSD_PATH;
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Looked at before the port, so a server that rejects its configuration ends the wait at
        // once. The call has also reaped the process, so m_pid is cleared and Stop cannot signal a
        // reused id.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            error = "cupsd ended: " + ReadFile(m_folder + "/log/error_log");
            return false;
        }
        if (Answers(m_port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The process and folder are left as they are; Stop, called by the next Start or the
    // destructor, removes them.
    error = "cupsd did not answer: " + ReadFile(m_folder + "/log/error_log");
    return false;
}

void PrivateCupsd::Stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        // 0 means the process still runs. It gets five seconds to end after SIGTERM; then it is
        // killed, and the blocking wait reaps it.
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_pid = -1;
    }
    if (!m_folder.empty()) {
        // With an error code the removal reports failures without throwing, which matters because
        // the destructor calls Stop.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        m_folder.clear();
    }
    m_port = 0;
}
