#pragma once
// An environment variable set or removed for a scope, with what was there before put back at its
// end. The environment belongs to the whole process: no other thread may use it meanwhile.

#include <stdlib.h>

#include <optional>
#include <string>

class ScopedEnvironmentVariable {
public:
    // A null value removes the variable for the scope.
    ScopedEnvironmentVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* previous = ::getenv(name))
            m_previous = previous;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironmentVariable()
    {
        if (m_previous)
            ::setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};
