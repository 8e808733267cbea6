#include "device/device_access.h"

#include <algorithm>

namespace {

// The innermost open scope of the thread; each scope knows the one around it.
thread_local PdDeviceAccess* s_innermost = nullptr;

}  // namespace

PdDeviceAccess::PdDeviceAccess() : m_enclosing(s_innermost)
{
    s_innermost = this;
}

PdDeviceAccess::PdDeviceAccess(std::chrono::milliseconds deadline)
    : m_deadline(Clock_t::now() + std::max(deadline, std::chrono::milliseconds(0))), m_enclosing(s_innermost)
{
    s_innermost = this;
}

PdDeviceAccess::~PdDeviceAccess()
{
    // Scopes end in the order they were opened, inner first.
    s_innermost = m_enclosing;
}

std::optional<PdDeviceAccess::Clock_t::time_point> PdDeviceAccess::Deadline()
{
    std::optional<Clock_t::time_point> earliest;
    for (const PdDeviceAccess* scope = s_innermost; scope != nullptr; scope = scope->m_enclosing)
        if (scope->m_deadline && (!earliest || *scope->m_deadline < *earliest))
            earliest = scope->m_deadline;
    return earliest;
}

bool PdDeviceAccess::DeadlinePassed()
{
    const std::optional<Clock_t::time_point> deadline = Deadline();
    return deadline && Clock_t::now() >= *deadline;
}

std::chrono::milliseconds PdDeviceAccess::Remaining(std::chrono::milliseconds limit)
{
    const std::optional<Clock_t::time_point> deadline = Deadline();
    if (!deadline)
        return limit;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock_t::now());
    return std::clamp(left, std::chrono::milliseconds(0), limit);
}

void PdDeviceAccess::Report(PdDeviceFailure_e reason)
{
    if (reason == PdDeviceFailure_e::None)
        return;
    for (PdDeviceAccess* scope = s_innermost; scope != nullptr; scope = scope->m_enclosing)
        if (scope->m_failure == PdDeviceFailure_e::None)
            scope->m_failure = reason;
}
