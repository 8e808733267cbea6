// Run once per measurement system, each in a fresh process: the defaults are fixed for the life of
// the process, and the first use races between threads. The process pins name the system the
// locale reports.
#include "core/defaults/locale_defaults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/process_pins.h"
#include "tests/support/test_locales.h"

namespace {

std::string TestedSystem()
{
    return PdGetPinnedMeasurementSystem();
}

std::string OppositeSystem()
{
    return PdGetTestPins().usMeasurement ? "Metric" : "U.S.";
}

}  // namespace

TEST(LocaleDefaults, FixedAndLocaleProvidersAnswerAKnownSystem)
{
    EXPECT_EQ(PdGetFixedMeasurementSystem(), "Metric");
    const std::string system = PdGetLocaleMeasurementSystem();
    EXPECT_TRUE(system == "Metric" || system == "U.S.") << system;
}

// What the locale provider answers with the environment's variables, asked in a child process:
// glibc's newlocale drops the search list it builds from LOCPATH, where the test locales are, and
// the child ends without the leak check that would report it.
std::string SystemInChild(const char* lang, const char* measurement)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        ::unsetenv("LC_ALL");
        ::setenv("LANG", lang, 1);
        if (measurement != nullptr)
            ::setenv("LC_MEASUREMENT", measurement, 1);
        else
            ::unsetenv("LC_MEASUREMENT");
        const std::string system = PdGetLocaleMeasurementSystem();
        const bool written = write(fds[1], system.data(), system.size()) == static_cast<ssize_t>(system.size());
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    std::string answer;
    char chunk[32];
    for (ssize_t count; (count = read(fds[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, static_cast<std::size_t>(count));
    close(fds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed";
    return answer;
}

// The locale provider reads the environment's locale each time it is asked (only the defaults are
// decided once); a locale that cannot be read answers "Metric".
TEST(LocaleDefaults, TheLocaleProviderAnswersTheEnvironmentsMeasurementSystem)
{
    const TestLocalePath locales;
    ASSERT_TRUE(locales.IsSet()) << locales.Failure();
    const struct {
        const char* lang;
        const char* measurement;
        const char* system;
    } cases[] = {
        {"en_US.UTF-8", nullptr, "U.S."},
        {"en_GB.UTF-8", nullptr, "Metric"},
        {"ja_JP.UTF-8", nullptr, "Metric"},
        {"xx_NOWHERE.UTF-8", nullptr, "Metric"},
        {"en_GB.UTF-8", "en_US.UTF-8", "U.S."},  // the category's own variable wins over LANG
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemInChild(c.lang, c.measurement), c.system) << c.lang << " " << (c.measurement ? c.measurement : "");
}

TEST(LocaleDefaults, DecidedOnceFromTheProvider)
{
    const bool metric = !PdGetTestPins().usMeasurement;
    PdSetMeasurementSystemProvider(&TestedSystem);
    std::vector<PdPageSize_e> pageSizes(8);
    std::vector<std::thread> threads;
    for (PdPageSize_e& pageSize : pageSizes)
        threads.emplace_back([&pageSize] { pageSize = PdGetDefaultPageSize(PdDefault_Default); });
    for (std::thread& thread : threads)
        thread.join();

    const PdMeasureUnit_e unit = metric ? PdMeasureUnit_Metric : PdMeasureUnit_Imperial;
    const PdPageSize_e pageSize = metric ? PdPageSize_A4 : PdPageSize_Letter;
    EXPECT_EQ(PdGetDefaultMeasuringUnit(PdDefault_Default), unit);
    EXPECT_EQ(static_cast<int>(unit), metric ? 0 : 1);
    EXPECT_EQ(static_cast<int>(pageSize), metric ? 1 : 19);
    for (PdPageSize_e seen : pageSizes)
        EXPECT_EQ(seen, pageSize);

    // A later change of the locale does not move the defaults.
    PdSetMeasurementSystemProvider(&OppositeSystem);
    EXPECT_EQ(PdGetDefaultMeasuringUnit(), unit);
    EXPECT_EQ(PdGetDefaultPageSize(), pageSize);
    PdSetMeasurementSystemProvider(nullptr);
}
