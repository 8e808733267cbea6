#include "tests/support/private_cupsd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cups/cups.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef PD_CUPSD_PATH
#define PD_CUPSD_PATH "/usr/sbin/cupsd"
#endif
#ifndef PD_CUPS_SERVER_BIN
#define PD_CUPS_SERVER_BIN "/usr/lib/cups"
#endif

namespace {

using Clock_t = std::chrono::steady_clock;

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool Accepts(int port)
{
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const sockaddr_in address = Loopback(port);
    const bool connected = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return connected;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644)
{
    {
        std::ofstream file(path, std::ios::binary);
        file << text;
        if (!file)
            return false;
    }
    return chmod(path.c_str(), mode) == 0;
}

std::string Replace(std::string text, const std::string& marker, const std::string& value)
{
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

// Without root the scheduler runs everything as the caller, who must then be its system group.
std::string Identity()
{
    if (getuid() == 0)
        return std::string();
    const passwd* user = getpwuid(getuid());
    const group* primary = getgrgid(getgid());
    if (user == nullptr || primary == nullptr)
        return std::string();
    return std::string("User ") + user->pw_name + "\nGroup " + primary->gr_name + "\nSystemGroup " +
           primary->gr_name + "\n";
}

std::string PrintersConf(const std::vector<PdPrivateCupsd::Queue>& queues, int port)
{
    std::string text;
    for (const PdPrivateCupsd::Queue& queue : queues) {
        const char* tag = queue.isDefault ? "DefaultPrinter" : "Printer";
        text += std::string("<") + tag + " " + queue.name + ">\n";
        if (!queue.info.empty())
            text += "Info " + queue.info + "\n";
        text += "DeviceURI " + Replace(queue.deviceUri, "@PORT@", std::to_string(port)) + "\n";
        text += "State Idle\nStateTime 0\nType 8388676\nAccepting Yes\nShared No\nJobSheets none none\n"
                "QuotaPeriod 0\nPageLimit 0\nKLimit 0\nOpPolicy default\nErrorPolicy abort-job\n";
        text += std::string("</") + tag + ">\n";
    }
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
    close(s);
    return port;
}

PdPrivateCupsd::Backend PdPrivateCupsd::CaptureBackend(const std::string& scheme)
{
    // The options go first, so that the bytes appearing means both are there; each appears whole.
    return {scheme, "#!/bin/sh\n"
                    "if [ $# -eq 0 ]; then echo 'direct " + scheme + " \"Unknown\" \"Capture\"'; exit 0; fi\n"
                    "mkdir -p '@ROOT@/out'\n"
                    "printf '%s' \"$5\" > \"@ROOT@/out/$1.options.part\" && "
                    "mv \"@ROOT@/out/$1.options.part\" \"@ROOT@/out/$1.options\" || exit 1\n"
                    "if [ $# -ge 6 ]; then cat \"$6\"; else cat; fi > \"@ROOT@/out/$1.part\" && "
                    "mv \"@ROOT@/out/$1.part\" \"@ROOT@/out/$1.prn\"\n"};
}

bool PdPrivateCupsd::WaitForCapture(int job, std::chrono::seconds wait, Capture& capture) const
{
    const std::string path = m_root + "/out/" + std::to_string(job);
    const auto end = Clock_t::now() + wait;
    while (Clock_t::now() < end) {
        if (std::ifstream(path + ".prn", std::ios::binary)) {
            capture.data = ReadFile(path + ".prn");
            capture.options = ReadFile(path + ".options");
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

int PdPrivateCupsd::WaitForJobEnd(int job, std::chrono::seconds wait, std::string& reasons) const
{
    const auto end = Clock_t::now() + wait;
    const std::string uri = "ipp://127.0.0.1:" + std::to_string(m_port) + "/jobs/" + std::to_string(job);
    while (Clock_t::now() < end) {
        http_t* http =
            httpConnect2("127.0.0.1", m_port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
        int state = 0;
        reasons.clear();
        if (http != nullptr) {
            ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
            const char* const wanted[] = {"job-state", "job-state-reasons"};
            ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
            ipp_t* response = cupsDoRequest(http, request, "/");
            if (ipp_attribute_t* found = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
                state = ippGetInteger(found, 0);
            if (ipp_attribute_t* found = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD)) {
                for (int index = 0; index < ippGetCount(found); ++index)
                    reasons += std::string(index > 0 ? "," : "") + ippGetString(found, index, nullptr);
            }
            ippDelete(response);
            httpClose(http);
        }
        if (state >= IPP_JSTATE_STOPPED)
            return state;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

std::string PdPrivateCupsd::Server() const
{
    return "127.0.0.1:" + std::to_string(m_port);
}

std::string PdPrivateCupsd::Log() const
{
    const std::string log = ReadFile(m_root + "/log/error_log") + ReadFile(m_root + "/log/stdout");
    return log.size() > 6000 ? log.substr(log.size() - 6000) : log;
}

bool PdPrivateCupsd::Start(const Setup& setup, std::string& error)
{
    Stop();
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/pd-cupsd-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "no temporary folder";
        return false;
    }
    m_root = pattern;
    chmod(m_root.c_str(), 0755);
    for (const char* folder : {"/conf", "/conf/ppd", "/bin", "/bin/filter", "/bin/backend", "/spool", "/spool/tmp",
                               "/log", "/cache", "/state"}) {
        if (mkdir((m_root + folder).c_str(), 0755) != 0) {
            error = std::string("cannot create ") + folder;
            return false;
        }
    }
    chmod((m_root + "/spool/tmp").c_str(), 01777);
    for (const char* folder : {"daemon", "notifier"})
        symlink((std::string("/usr/lib/cups/") + folder).c_str(), (m_root + "/bin/" + folder).c_str());
    std::vector<std::pair<std::string, std::string>> filters = setup.renamedFilters;
    for (const std::string& filter : setup.filters)
        filters.emplace_back(filter, std::filesystem::path(filter).filename().string());
    for (const std::string& filter : setup.systemFilters)
        filters.emplace_back(std::string(PD_CUPS_SERVER_BIN "/filter/") + filter, filter);
    for (const auto& [filter, name] : filters) {
        const std::string program = ReadFile(filter);
        if (program.empty() || !WriteFile(m_root + "/bin/filter/" + name, program, 0755)) {
            error = "cannot copy the filter " + filter;
            return false;
        }
    }
    for (const std::string& backend : setup.systemBackends) {
        const std::string installed = std::string(PD_CUPS_SERVER_BIN "/backend/") + backend;
        const std::string text = ReadFile(installed);
        if (text.empty() || !WriteFile(m_root + "/bin/backend/" + backend, text, 0755)) {
            error = "cannot copy the backend " + installed + " (Debian ships the network backends in cups)";
            return false;
        }
    }
    // Owner-only permissions make the scheduler run a backend as root, so it may write the folder.
    for (const Backend& backend : setup.backends) {
        if (!WriteFile(m_root + "/bin/backend/" + backend.scheme, Replace(backend.script, "@ROOT@", m_root), 0700)) {
            error = "cannot write the backend " + backend.scheme;
            return false;
        }
    }

    m_port = PickFreeLoopbackPort();
    if (m_port == 0) {
        error = "no free loopback port";
        return false;
    }
    const std::string cupsdConf = "Listen 127.0.0.1:" + std::to_string(m_port) +
                                  "\nServerName localhost\nLogLevel debug\nBrowsing Off\nBrowseLocalProtocols none\n"
                                  "HostNameLookups Off\nWebInterface No\nDefaultAuthType None\nMaxJobTime 60\n"
                                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                  "<Policy default>\n  JobPrivateAccess default\n  JobPrivateValues all\n"
                                  "  SubscriptionPrivateAccess default\n  SubscriptionPrivateValues all\n"
                                  "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
    const std::string& r = m_root;
    const std::string filesConf = Identity() + "ServerRoot " + r + "/conf\nServerBin " + r +
                                  "/bin\nDataDir /usr/share/cups\nRequestRoot " + r + "/spool\nTempDir " + r +
                                  "/spool/tmp\nCacheDir " + r + "/cache\nStateDir " + r + "/state\nAccessLog " + r +
                                  "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
                                  "/log/page_log\nPrintcap " + r + "/state/printcap\nFileDevice No\n";
    bool written = WriteFile(r + "/conf/cupsd.conf", cupsdConf) && WriteFile(r + "/conf/cups-files.conf", filesConf) &&
                   WriteFile(r + "/conf/printers.conf", PrintersConf(setup.queues, m_port), 0600);
    for (const Queue& queue : setup.queues) {
        if (!queue.ppd.empty())
            written = written && WriteFile(r + "/conf/ppd/" + queue.name + ".ppd", queue.ppd);
    }
    if (!written) {
        error = "cannot write the configuration";
        return false;
    }

    std::vector<std::string> arguments = {PD_CUPSD_PATH, "-f", "-c", r + "/conf/cupsd.conf", "-s",
                                          r + "/conf/cups-files.conf"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (r + "/log/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The scheduler and its filters get the environment the scheduler makes, none of the test's.
    char* environment[] = {nullptr};
    const int spawned = posix_spawn(&m_pid, PD_CUPSD_PATH, &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_pid = -1;
        error = std::string("cannot start ") + PD_CUPSD_PATH + " (package cups-daemon)";
        return false;
    }

    const auto deadline = Clock_t::now() + std::chrono::seconds(20);
    while (Clock_t::now() < deadline) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            error = "cupsd ended at start: " + Log();
            return false;
        }
        if (Accepts(m_port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "cupsd did not listen within 20 s: " + Log();
    return false;
}

void PdPrivateCupsd::Stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        const auto deadline = Clock_t::now() + std::chrono::seconds(10);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock_t::now() >= deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_pid = -1;
    }
    if (!m_root.empty() && std::getenv("PD_KEEP_TEST_CUPSD") == nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    m_root.clear();
    m_port = 0;
}

PdScopedCupsServer::PdScopedCupsServer(const std::string& server)
    : m_previousServer(cupsServer()), m_previousPort(ippPort())
{
    cupsSetServer(server.c_str());
}

PdScopedCupsServer::~PdScopedCupsServer()
{
    cupsSetServer(m_previousServer.c_str());
    ippSetPort(m_previousPort);
}

PdScopedIppPort::PdScopedIppPort(int port) : m_previousPort(ippPort())
{
    ippSetPort(port);
}

PdScopedIppPort::~PdScopedIppPort()
{
    ippSetPort(m_previousPort);
}
