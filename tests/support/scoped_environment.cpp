/*
 * Changes one environment variable in the constructor and restores it in the destructor, both
 * through Apply.
 */
#include "tests/support/scoped_environment.h"

#include <stdlib.h>

#include <utility>

namespace {

void Apply(const std::string& name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

}  // namespace

PdScopedEnvironmentVariable::PdScopedEnvironmentVariable(std::string name, std::optional<std::string> value)
    : m_name(std::move(name))
{
    // Copied before Apply, since setenv may invalidate getenv's pointer; a variable set to empty
    // text is kept apart from an unset one.
    if (const char* previous = ::getenv(m_name.c_str()))
        m_previous = previous;
    Apply(m_name, value);
}

PdScopedEnvironmentVariable::~PdScopedEnvironmentVariable()
{
    Apply(m_name, m_previous);
}
