#pragma once
// Sets or removes one environment variable for a scope and puts back what was there before, so a
// case that points the process elsewhere (a locale folder, a session bus, a print server) leaves
// the next case the process it found.

#include <optional>
#include <string>

class PdScopedEnvironmentVariable {
public:
    // Without a value the variable is removed for the scope.
    PdScopedEnvironmentVariable(std::string name, std::optional<std::string> value);
    ~PdScopedEnvironmentVariable();
    PdScopedEnvironmentVariable(const PdScopedEnvironmentVariable&) = delete;
    PdScopedEnvironmentVariable& operator=(const PdScopedEnvironmentVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
