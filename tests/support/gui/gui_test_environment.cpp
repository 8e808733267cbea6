#include "tests/support/gui/gui_test_environment.h"

#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_locales.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

#ifndef PD_XVFB_PATH
#define PD_XVFB_PATH "/usr/bin/Xvfb"
#endif

namespace {

// The fonts of the Debian package fonts-dejavu-core; fonts-dejavu-extra shares their folder and is
// left out, so that a machine with it measures the same.
const char sc_dejaVuFolder[] = "/usr/share/fonts/truetype/dejavu";
const char* const sc_dejaVuFonts[] = {"DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",  "DejaVuSerif.ttf",
                                      "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"};

// The Japanese faces of the Debian package fonts-noto-cjk, which draw the characters DejaVu lacks.
const char sc_notoCjkFolder[] = "/usr/share/fonts/opentype/noto";
const char* const sc_notoCjkFonts[] = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Regular.ttc",
                                       "NotoSerifCJK-Bold.ttc"};

const struct {
    const char* folder;
    const char* const* files;
    std::size_t count;
    const char* package;
} sc_fontSets[] = {
    {sc_dejaVuFolder, sc_dejaVuFonts, std::size(sc_dejaVuFonts), "fonts-dejavu-core"},
    {sc_notoCjkFolder, sc_notoCjkFonts, std::size(sc_notoCjkFonts), "fonts-noto-cjk"},
};

// The generic names GTK and wxWidgets ask for, and the family each stands for; the faces the tab
// previews name for the two Japanese tab fonts are the Japanese Mincho and Gothic faces.
const char* const sc_familyAliases[][2] = {
    {"sans-serif", "DejaVu Sans"},
    {"sans", "DejaVu Sans"},
    {"serif", "DejaVu Serif"},
    {"monospace", "DejaVu Sans Mono"},
    {"\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E\xE6\x98\x8E\xE6\x9C\x9D Pro W3", "Noto Serif CJK JP"},
    {"\xE3\x83\x92\xE3\x83\xA9\xE3\x82\xAE\xE3\x83\x8E\xE8\xA7\x92\xE3\x82\xB4 Pro W3", "Noto Sans CJK JP"},
};

// Only the DejaVu and the Japanese Noto fonts, any unknown family falling back to DejaVu Sans,
// rendered as Debian's defaults render them. The machine's own font configuration and cache are not
// read.
std::string FontConfiguration(const std::string& cacheFolder)
{
    std::string text = "<?xml version=\"1.0\"?>\n"
                       "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n";
    for (const auto& set : sc_fontSets)
        text += std::string("  <dir>") + set.folder + "</dir>\n";
    text += "  <cachedir>" + cacheFolder + "</cachedir>\n";
    text += "  <selectfont>\n"
            "    <rejectfont><glob>*</glob></rejectfont>\n"
            "    <acceptfont>\n";
    for (const auto& set : sc_fontSets)
        for (std::size_t k = 0; k < set.count; ++k)
            text += std::string("      <glob>") + set.folder + "/" + set.files[k] + "</glob>\n";
    text += "    </acceptfont>\n"
            "  </selectfont>\n";
    for (const auto& generic : sc_familyAliases)
        text += std::string("  <alias binding=\"same\"><family>") + generic[0] + "</family><prefer><family>" +
                generic[1] + "</family></prefer></alias>\n";
    text += R"(  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
</fontconfig>
)";
    return text;
}

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wxWidgets assertion in " << function.utf8_str().data() << ": " << condition.utf8_str().data() << " "
        << message.utf8_str().data();
}

// How many PdToolkitComplaintsExpected live.
int& ComplaintsExpected()
{
    static int s_depth = 0;
    return s_depth;
}

bool IsToolkitDomain(const gchar* domain)
{
    return domain != nullptr && (std::strcmp(domain, "Gtk") == 0 || std::strcmp(domain, "Gdk") == 0);
}

// GTK's word for a pop-up the program opened while no event of the user's was being handled, which
// only a test does: the dialog opens its pop-ups from the click or key that asks for them.
bool IsPopUpOpenedByTheTest(const gchar* message)
{
    return message != nullptr && std::strcmp(message, "no trigger event for menu popup") == 0;
}

void FailOnComplaint(const gchar* domain, GLogLevelFlags level, const gchar* message)
{
    if ((level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) == 0 || !IsToolkitDomain(domain) ||
        IsPopUpOpenedByTheTest(message) || ComplaintsExpected() > 0)
        return;
    ADD_FAILURE() << domain << ((level & G_LOG_LEVEL_CRITICAL) != 0 ? "-CRITICAL: " : "-WARNING: ")
                  << (message != nullptr ? message : "");
}

// What the toolkit logs as a critical or a warning fails the running test: a window of ours gave it
// something it cannot take (an allocation for a hidden widget, a size below its minimum, an event
// for a widget not realized). The text still goes to standard error, where a person reads it.
void FailOnToolkitComplaint(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer /*data*/)
{
    g_log_default_handler(domain, level, message, nullptr);
    FailOnComplaint(domain, level, message);
}

// The same for what the toolkit logs in the structured form (most of GTK's own warnings).
GLogWriterOutput FailOnStructuredToolkitComplaint(GLogLevelFlags level, const GLogField* fields, gsize count,
                                                  gpointer data)
{
    const gchar* domain = nullptr;
    const gchar* message = nullptr;
    for (gsize i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = static_cast<const gchar*>(fields[i].value);
        else if (std::strcmp(fields[i].key, "MESSAGE") == 0)
            message = static_cast<const gchar*>(fields[i].value);
    }
    FailOnComplaint(domain, level, message);
    return g_log_writer_default(level, fields, count, data);
}

GuiAppFactory& RegisteredApp()
{
    static GuiAppFactory s_factory = nullptr;
    return s_factory;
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
        if (!FixAppearance())
            return false;
        if (!StartXvfb()) {
            ADD_FAILURE() << "cannot start " << PD_XVFB_PATH;
            return false;
        }
        // No accessibility bus and no user settings store: neither exists here, and looking for
        // them costs a second per test.
        Set("NO_AT_BRIDGE", "1");
        Set("GTK_A11Y", "none");
        Set("GSETTINGS_BACKEND", "memory");
        std::unique_ptr<wxApp> app = RegisteredApp() != nullptr ? RegisteredApp()() : std::make_unique<wxApp>();
        wxApp::SetInstance(app.release());  // wxWidgets owns the application
        // GTK may keep argv, so it lives as long as the process.
        static std::string s_name = program_invocation_short_name;
        static char* s_argv[] = {s_name.data(), nullptr};
        int argc = 1;
        if (!wxEntryStart(argc, s_argv)) {
            ADD_FAILURE() << "wxWidgets did not start on " << std::getenv("DISPLAY");
            return false;
        }
        m_started = true;
        m_failed = false;
        // After the start: an application may have cleared the handler while it was made.
        wxSetAssertHandler(FailOnAssert);
        for (const char* domain : {"Gtk", "Gdk"})
            g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                              FailOnToolkitComplaint, nullptr);
        // GLib takes a writer once per process.
        static const bool s_writerSet = [] {
            g_log_set_writer_func(FailOnStructuredToolkitComplaint, nullptr, nullptr);
            return true;
        }();
        (void)s_writerSet;
        return true;
    }

    void TearDown() override
    {
        if (m_started)
            wxEntryCleanup();
        m_started = false;
        StopXvfb();
        while (!m_variables.empty())
            m_variables.pop_back();
        m_localePath.reset();
        m_folder.reset();
    }

private:
    void Set(const char* name, const char* value)
    {
        m_variables.push_back(std::make_unique<ScopedEnvironmentVariable>(name, value));
    }

    // Everything that decides sizes and texts, set before GTK starts: fonts, theme, locales, and
    // no settings of the user's or the machine's.
    bool FixAppearance()
    {
        std::error_code error;
        for (const auto& set : sc_fontSets)
            for (std::size_t k = 0; k < set.count; ++k)
                if (!std::filesystem::exists(std::string(set.folder) + "/" + set.files[k], error)) {
                    ADD_FAILURE() << set.folder << "/" << set.files[k] << " is missing (Debian package "
                                  << set.package << ")";
                    return false;
                }
        m_folder = std::make_unique<TempFolder>();
        if (m_folder->Path().empty()) {
            ADD_FAILURE() << "cannot create a temporary folder for the GUI tests";
            return false;
        }
        const std::string fontConfiguration = m_folder->Path() + "/fonts.conf";
        {
            std::ofstream file(fontConfiguration, std::ios::binary | std::ios::trunc);
            file << FontConfiguration(m_folder->Path() + "/fontconfig-cache");
            if (!file.flush()) {
                ADD_FAILURE() << "cannot write " << fontConfiguration;
                return false;
            }
        }
        // No fades: a colour change shows at once, so that a test (and a picture) that looks after
        // the loop got idle sees the state, not a moment of a transition.
        const std::string settingsFolder = m_folder->Path() + "/gtk-3.0";
        std::filesystem::create_directories(settingsFolder, error);
        {
            std::ofstream file(settingsFolder + "/settings.ini", std::ios::binary | std::ios::trunc);
            file << "[Settings]\ngtk-enable-animations=false\n";
            if (!file.flush()) {
                ADD_FAILURE() << "cannot write " << settingsFolder << "/settings.ini";
                return false;
            }
        }
        m_localePath = std::make_unique<TestLocalePath>();
        if (!m_localePath->IsSet()) {
            ADD_FAILURE() << m_localePath->Failure();
            return false;
        }
        Set("FONTCONFIG_FILE", fontConfiguration.c_str());
        Set("GTK_THEME", "Adwaita");
        // An empty folder in place of ~/.config, /etc/xdg and ~/.local/share: no settings.ini,
        // gtk.css or theme of the user's or the machine's.
        Set("XDG_CONFIG_HOME", m_folder->Path().c_str());
        Set("XDG_CONFIG_DIRS", m_folder->Path().c_str());
        Set("XDG_DATA_HOME", m_folder->Path().c_str());
        // GTK would prefer a Wayland session the tests run in to their own X server, and scale to
        // the user's display.
        Set("GDK_BACKEND", "x11");
        Set("GDK_SCALE", nullptr);
        Set("GDK_DPI_SCALE", nullptr);
        return true;
    }

    // Xvfb picks a free display itself and reports its number on the pipe. It must not outlive a
    // test program that crashes: it would keep the display, and an inherited output descriptor
    // would keep ctest waiting for the end of the test's output until its timeout. So it gets
    // none of our descriptors but the pipe, and the kernel stops it when this process ends.
    bool StartXvfb()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        // No GL: loading it costs time and no test draws with it.
        std::vector<std::string> arguments = {PD_XVFB_PATH, "-displayfd", "3", "-nolisten", "tcp", "-extension",
                                              "GLX", "-screen", "0", "1280x1024x24"};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        m_xvfb = fork();
        if (m_xvfb == 0) {
            // Only async-signal-safe calls from here to the exec.
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
                _exit(127);
            const int nothing = open("/dev/null", O_RDWR);
            if (nothing < 0 || dup2(fds[1], 3) < 0 || dup2(nothing, STDIN_FILENO) < 0 ||
                dup2(nothing, STDOUT_FILENO) < 0 || dup2(nothing, STDERR_FILENO) < 0)
                _exit(127);
            if (fds[1] == 3)  // dup2 onto itself leaves close-on-exec set
                fcntl(3, F_SETFD, 0);
            execve(PD_XVFB_PATH, argv.data(), environ);
            _exit(127);
        }
        close(fds[1]);
        if (m_xvfb < 0) {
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
        Set("DISPLAY", display.c_str());
        return true;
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
    // fonts.conf with its font cache, and the empty settings folders.
    std::unique_ptr<TempFolder> m_folder;
    std::unique_ptr<TestLocalePath> m_localePath;
    // Put back in reverse order at the end.
    std::vector<std::unique_ptr<ScopedEnvironmentVariable>> m_variables;
};

// gtest owns registered environments; it tears this one down after the last test.
GuiEnvironment* const s_guiEnvironment = static_cast<GuiEnvironment*>(
    ::testing::AddGlobalTestEnvironment(std::make_unique<GuiEnvironment>().release()));

}  // namespace

GuiAppRegistration::GuiAppRegistration(GuiAppFactory factory)
{
    RegisteredApp() = factory;
}

PdToolkitComplaintsExpected::PdToolkitComplaintsExpected()
{
    ++ComplaintsExpected();
}

PdToolkitComplaintsExpected::~PdToolkitComplaintsExpected()
{
    --ComplaintsExpected();
}

bool StartGui()
{
    return s_guiEnvironment->Start();
}

void ParkPointer()
{
    // The far corner of the screen: no window a test makes reaches it.
    const wxSize display = wxGetDisplaySize();
    const wxPoint corner(display.GetWidth() - 1, display.GetHeight() - 1);
    // Warped through GDK: wx's input simulator scales by a top-level window's factor and trips a
    // GTK assertion before the test has made its first window.
    GdkDisplay* gdk = gdk_display_get_default();
    gdk_device_warp(gdk_seat_get_pointer(gdk_display_get_default_seat(gdk)),
                    gdk_display_get_default_screen(gdk), corner.x, corner.y);
    gdk_display_flush(gdk);
    for (int waited = 0; waited < 500 && wxGetMousePosition() != corner; waited += 5)
        wxMilliSleep(5);
}

namespace {

// The toolkit lays out and paints on its frame clock, whose next frame is a timeout up to one
// frame ahead: not pending yet, though it is what a test waits for. Runs the main context until
// its next dispatch or for a little longer than a frame at most; true when something other than
// that bound was dispatched. The bound runs at the lowest priority, so that a frame due at the same
// moment goes first.
bool SomethingDueWithinAFrame()
{
    constexpr guint sc_frameBoundMs = 25;
    bool bounded = false;
    const guint bound = g_timeout_add_full(
        G_PRIORITY_LOW, sc_frameBoundMs,
        [](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &bounded, nullptr);
    g_main_context_iteration(nullptr, TRUE);
    if (bounded)
        return false;
    g_source_remove(bound);
    return true;
}

}  // namespace

bool RunUntilIdle(std::chrono::milliseconds limit)
{
    if (wxTheApp == nullptr)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    GdkDisplay* display = gdk_display_get_default();
    while (std::chrono::steady_clock::now() < deadline) {
        // What the X server owes us first (a shown window's first expose comes from there), then the
        // native events and those wxWidgets keeps with one round of idle time; then idle time
        // again, which tells whether anyone wants more of it; then the toolkit's next frame.
        if (display != nullptr)
            gdk_display_sync(display);
        wxTheApp->Yield(true);
        if (!wxTheApp->ProcessIdle() && !wxTheApp->HasPendingEvents() && !gtk_events_pending() &&
            !SomethingDueWithinAFrame())
            return true;
    }
    return false;
}

bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxMilliSleep(10);
        wxYield();
    }
    return true;
}

std::unique_ptr<wxFrame> MakeTestFrame()
{
    if (!StartGui())
        return nullptr;
    ParkPointer();
    auto frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(400, 300));
    frame->Show();
    return frame;
}
