#pragma once
// The locales tests select by name: en_US.UTF-8, en_GB.UTF-8, de_DE.UTF-8 (a decimal comma) and the
// locales of the other driver languages (es_ES, fr_FR, it_IT, ja_JP, ko_KR, zh_CN, zh_TW, UTF-8).
// They are compiled from the system's locale sources (Debian package locales) with localedef
// rather than taken from what the machine has installed, so number formats and measured texts are
// the same on every machine.

#include "tests/support/scoped_environment_variable.h"

#include <optional>
#include <string>

struct TestLocaleFolder {
    std::string path;     // empty when the locales could not be built
    std::string failure;  // why not, worded for a test failure
};

// Builds the locales on the first call of the process into a temporary folder, which is removed
// when the process exits.
const TestLocaleFolder& GetTestLocaleFolder();

// Points LOCPATH, where setlocale looks first, at the test locales for a scope, then puts back
// the previous value or removes it.
class TestLocalePath {
public:
    TestLocalePath();
    // False when the locales could not be built; LOCPATH is then left as it was.
    bool IsSet() const { return m_locPath.has_value(); }
    const std::string& Failure() const { return GetTestLocaleFolder().failure; }

private:
    std::optional<ScopedEnvironmentVariable> m_locPath;
};

// One category of the process's locale selected for a scope, then the one in force before. The
// locale is the whole process's: no other thread may use it meanwhile.
class ScopedLocale {
public:
    ScopedLocale(int category, const char* name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // The name setlocale gave the selected locale; empty when it could not be selected, and the
    // locale in force stays.
    const std::string& Name() const { return m_name; }

private:
    int m_category;
    std::string m_previous;
    std::string m_name;
};
