/*
 * Provides a folder of compiled locales and selects locales from it for a scope. A complete
 * prebuilt folder wins; otherwise one localedef process per source is started, all are collected
 * under one deadline, and the first failure found leaves the path empty. The result is kept in
 * function statics, so a process does this work once. LOCPATH has to be set before a locale is
 * selected by name, or setlocale looks in the system's locales.
 */
#include "tests/support/test_locales.h"

#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const char* const sc_localeSources[] = {"de_DE", "en_GB", "en_US", "es_ES", "fr_FR",
                                        "it_IT", "ja_JP", "ko_KR", "zh_CN", "zh_TW"};

// Compiling one locale takes seconds; a localedef that hangs must not hold the test run for long.
constexpr std::chrono::seconds sc_localedefTimeLimit{120};

// One child process: a pid of -1 means there is nothing to wait for, and an empty failure after
// FinishLocaledef means the locale was written.
struct LocaledefRun {
    const char* source = nullptr;
    std::string log;
    pid_t pid = -1;
    std::string failure;
};

void StartLocaledef(const std::string& folder, LocaledefRun& run)
{
    run.log = folder + "/" + run.source + ".log";
    // The slash in the path makes localedef write a directory there, not into the system's locale
    // archive. Source de_DE gives <folder>/de_DE.UTF-8, the name setlocale looks for under
    // LOCPATH.
    std::string output = folder + "/" + run.source + ".UTF-8";
    std::string program = "localedef";
    std::string inputOption = "-i";
    std::string input = run.source;
    std::string charmapOption = "-f";
    std::string charmap = "UTF-8";
    char* const argv[] = {program.data(), inputOption.data(), input.data(), charmapOption.data(),
                          charmap.data(),  output.data(),      nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order added, so standard error joins the log only because the log is
    // opened first.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&run.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself. The pid is unspecified after a failure, so it
    // is reset for FinishLocaledef to skip.
    if (error != 0) {
        run.pid = -1;
        run.failure = std::string("cannot run localedef (Debian package libc-bin): ") + std::strerror(error);
    }
}

// The exit status, or -1 when localedef ran out of time and was stopped.
int WaitForLocaledef(pid_t pid, std::chrono::steady_clock::time_point deadline)
{
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child so that no zombie remains.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A failed waitpid and a child ended by a signal count as -1 too.
    if (ended < 0 || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void FinishLocaledef(const std::string& folder, LocaledefRun& run, std::chrono::steady_clock::time_point deadline)
{
    // A run that never started keeps the failure StartLocaledef gave it.
    if (run.pid <= 0)
        return;
    const int status = WaitForLocaledef(run.pid, deadline);
    const std::string log = ReadWholeFile(run.log);
    std::error_code ignored;
    std::filesystem::remove(run.log, ignored);
    // Status 1: warnings, and the locale was written all the same.
    const bool written =
        status == 0 ||
        (status == 1 && std::filesystem::exists(folder + "/" + run.source + ".UTF-8/LC_CTYPE", ignored));
    if (written)
        return;
    run.failure = std::string("localedef -i ") + run.source + " -f UTF-8 " +
                  (status < 0 ? "did not finish" : "failed with status " + std::to_string(status)) +
                  " (the locale sources come with the Debian package locales): " + log.substr(0, 500);
}

struct BuiltLocales {
    TempFolder folder;
    TestLocaleFolder result;

    BuiltLocales()
    {
        if (folder.Path().empty()) {
            result.failure = "cannot create a temporary folder for the test locales";
            return;
        }
        std::vector<LocaledefRun> runs(std::size(sc_localeSources));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            runs[i].source = sc_localeSources[i];
            StartLocaledef(folder.Path(), runs[i]);
        }
        // All runs share this deadline: if the first takes 50 of the 120 seconds, 70 are left for
        // the rest together.
        const auto deadline = std::chrono::steady_clock::now() + sc_localedefTimeLimit;
        for (LocaledefRun& run : runs)
            FinishLocaledef(folder.Path(), run, deadline);
        // Looked at only after every child has ended, so the early return leaves none writing into
        // the folder.
        for (const LocaledefRun& run : runs)
            if (!run.failure.empty()) {
                result.failure = "the test locales cannot be built: " + run.failure;
                return;
            }
        result.path = folder.Path();
    }
};

// The locales the build compiled once for every test program (PD_TEST_LOCALE_DIR), when all of
// them are there: compiling them costs seconds in each process that needs them.
std::string PrebuiltLocaleFolder()
{
#ifdef PD_TEST_LOCALE_DIR
    std::error_code ignored;
    for (const char* source : sc_localeSources) {
        if (!std::filesystem::exists(std::string(PD_TEST_LOCALE_DIR) + "/" + source + ".UTF-8/LC_CTYPE", ignored))
            return std::string();
    }
    return PD_TEST_LOCALE_DIR;
#else
    return std::string();
#endif
}

}  // namespace

const TestLocaleFolder& GetTestLocaleFolder()
{
    static const TestLocaleFolder s_prebuilt{PrebuiltLocaleFolder(), std::string()};
    if (!s_prebuilt.path.empty())
        return s_prebuilt;
    // Reached only without a prebuilt folder; being static, it keeps the temporary folder until
    // the process exits.
    static const BuiltLocales s_locales;
    return s_locales.result;
}

TestLocalePath::TestLocalePath()
{
    const TestLocaleFolder& locales = GetTestLocaleFolder();
    if (!locales.path.empty())
        m_locPath.emplace("LOCPATH", locales.path.c_str());
}

ScopedLocale::ScopedLocale(int category, const char* name) : m_category(category)
{
    // A null name only queries. The text is copied at once because the next setlocale call may
    // overwrite it.
    if (const char* current = std::setlocale(category, nullptr))
        m_previous = current;
    if (const char* selected = std::setlocale(category, name))
        m_name = selected;
}

ScopedLocale::~ScopedLocale()
{
    if (!m_previous.empty())
        std::setlocale(m_category, m_previous.c_str());
}
