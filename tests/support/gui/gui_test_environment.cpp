#include "tests/support/gui/gui_test_environment.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

#ifndef PD_XVFB_PATH
#define PD_XVFB_PATH "/usr/bin/Xvfb"
#endif

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wxWidgets assertion in " << function.utf8_str().data() << ": " << condition.utf8_str().data() << " "
        << message.utf8_str().data();
}

class GuiEnvironment : public ::testing::Environment {
public:
    bool Start()
    {
        if (m_started)
            return true;
        if (m_failed)
            return false;
        m_failed = true;
        if (!StartXvfb()) {
            ADD_FAILURE() << "cannot start " << PD_XVFB_PATH;
            return false;
        }
        // No accessibility bus and no user settings store: neither exists here, and looking for
        // them costs a second per test.
        setenv("NO_AT_BRIDGE", "1", 1);
        setenv("GTK_A11Y", "none", 1);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        wxApp::SetInstance(std::make_unique<wxApp>().release());  // wxWidgets owns the application
        static char name[] = "pd_ui_tests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        if (!wxEntryStart(argc, argv)) {
            ADD_FAILURE() << "wxWidgets did not start on " << std::getenv("DISPLAY");
            return false;
        }
        m_started = true;
        m_failed = false;
        wxSetAssertHandler(FailOnAssert);
        return true;
    }

    void TearDown() override
    {
        if (m_started)
            wxEntryCleanup();
        m_started = false;
        StopXvfb();
    }

private:
    // Xvfb picks a free display itself and reports its number on the pipe.
    bool StartXvfb()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);  // the child's copy is not close-on-exec
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // No GL: loading it costs time and no test draws with it.
        std::vector<std::string> arguments = {PD_XVFB_PATH, "-displayfd", "3", "-nolisten", "tcp", "-extension",
                                              "GLX", "-screen", "0", "1024x768x24"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const bool spawned = posix_spawn(&m_xvfb, PD_XVFB_PATH, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (!spawned) {
            m_xvfb = -1;
            close(fds[0]);
            return false;
        }
        std::string display;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (display.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd ready{fds[0], POLLIN, 0};
            if (poll(&ready, 1, 100) <= 0)
                continue;
            char chunk[16];
            const ssize_t count = read(fds[0], chunk, sizeof chunk);
            if (count <= 0)
                break;
            display.append(chunk, static_cast<std::size_t>(count));
        }
        close(fds[0]);
        if (display.find('\n') == std::string::npos)
            return false;
        display = ":" + display.substr(0, display.find('\n'));
        return setenv("DISPLAY", display.c_str(), 1) == 0;
    }

    void StopXvfb()
    {
        if (m_xvfb <= 0)
            return;
        kill(m_xvfb, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (waitpid(m_xvfb, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(m_xvfb, SIGKILL);
                waitpid(m_xvfb, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_xvfb = -1;
    }

    pid_t m_xvfb = -1;
    bool m_started = false;
    bool m_failed = false;
};

// gtest owns registered environments; it tears this one down after the last test.
GuiEnvironment* const s_guiEnvironment = static_cast<GuiEnvironment*>(
    ::testing::AddGlobalTestEnvironment(std::make_unique<GuiEnvironment>().release()));

}  // namespace

bool StartGui()
{
    return s_guiEnvironment->Start();
}

std::unique_ptr<wxFrame> MakeTestFrame()
{
    if (!StartGui())
        return nullptr;
    auto frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(400, 300));
    frame->Show();
    return frame;
}
