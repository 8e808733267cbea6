/*
 * Keeps a process-wide map of the hosts whose last access failed, and decides from it whether a
 * new access may start. CanAccess reads the map before a request. A HostCheck clears the host's
 * entry when it is constructed and writes the outcome back when it is destroyed. One mutex guards
 * both the map and the replaceable clock, while the reason for a missing host is a separate
 * atomic.
 */
#include "device/host_manager.h"

#include "core/record/driver_version.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {

std::mutex s_lastInvalidAccessLock;
HostManager::ClockFunction_t s_clock = nullptr;
std::atomic<PdDeviceFailure_e> s_noHostReason{PdDeviceFailure_e::NameNotFound};

struct InvalidAccess {
    HostManager::Clock_t::time_point when;
    PdDeviceFailure_e reason;
};

// Host text (compared as exact text) → when its last access failed, and why.
std::map<std::string, InvalidAccess>& LastInvalidAccess()
{
    static std::map<std::string, InvalidAccess> s_lastInvalidAccess;
    return s_lastInvalidAccess;
}

// The caller must hold s_lastInvalidAccessLock, because s_clock is read here and
// SetClockForTesting writes it under that lock.
HostManager::Clock_t::time_point Now()
{
    return s_clock != nullptr ? s_clock() : HostManager::Clock_t::now();
}

}  // namespace

bool HostManager::IsHostValid(const std::string& host)
{
    if (host.empty())
        return false;
    std::lock_guard<std::mutex> lock(s_lastInvalidAccessLock);
    const auto found = LastInvalidAccess().find(host);
    // The comparison is strict: a failure exactly 15000 ms old still blocks the host. An expired
    // entry is not erased here, so GetFailureReason still finds it.
    return found == LastInvalidAccess().end() || Now() - found->second.when > sc_failedHostSkip;
}

void HostManager::SetValidState(const std::string& host, bool valid, PdDeviceFailure_e reason)
{
    // No entry for no host: every access to it fails before anything is sent.
    if (host.empty())
        return;
    std::lock_guard<std::mutex> lock(s_lastInvalidAccessLock);
    // A repeated failure overwrites the entry and restarts the 15 seconds. None is stored as
    // NoAnswer, so that None from GetFailureReason can only mean that there is no entry.
    if (valid)
        LastInvalidAccess().erase(host);
    else
        LastInvalidAccess()[host] = {Now(), reason == PdDeviceFailure_e::None ? PdDeviceFailure_e::NoAnswer : reason};
}

PdDeviceFailure_e HostManager::GetFailureReason(const std::string& host)
{
    std::lock_guard<std::mutex> lock(s_lastInvalidAccessLock);
    const auto found = LastInvalidAccess().find(host);
    return found == LastInvalidAccess().end() ? PdDeviceFailure_e::None : found->second.reason;
}

void HostManager::SetNoHostReason(PdDeviceFailure_e reason)
{
    s_noHostReason = reason == PdDeviceFailure_e::None ? PdDeviceFailure_e::NameNotFound : reason;
}

PdDeviceFailure_e HostManager::GetNoHostReason()
{
    return s_noHostReason;
}

bool HostManager::CanAccess(const std::string& host)
{
    if (host.empty()) {
        PdDeviceAccess::Report(GetNoHostReason());
        return false;
    }
    // Tested before the failure memory, so a skipped host reports Deadline once the time is up.
    if (PdDeviceAccess::DeadlinePassed()) {
        PdDeviceAccess::Report(PdDeviceFailure_e::Deadline);
        return false;
    }
    // Both calls lock the non-recursive mutex themselves, so it must not be held here.
    if (!IsHostValid(host)) {
        PdDeviceAccess::Report(GetFailureReason(host));
        return false;
    }
    return true;
}

std::string HostManager::ConnectHost(const std::string& host)
{
    // The size test comes first because front() and back() need a non-empty string.
    if (host.size() >= 3 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}

std::string HostManager::RequestPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return "/" + path;
    return path;
}

void HostManager::SetClockForTesting(ClockFunction_t clock)
{
    std::lock_guard<std::mutex> lock(s_lastInvalidAccessLock);
    s_clock = clock;
}

HostManager::HostCheck::HostCheck(std::string host) : m_host(std::move(host))
{
    // An old failure is dropped while the access runs.
    HostManager::SetValidState(m_host, true);
}

HostManager::HostCheck::~HostCheck()
{
    HostManager::SetValidState(m_host, m_valid, m_reason);
}

bool HostManager::HostCheck::SetValidState(bool valid, PdDeviceFailure_e reason)
{
    // Only the members change here; the last outcome stored before destruction is the one
    // recorded.
    m_valid = valid;
    m_reason = reason;
    return valid;
}

std::string GetCustomUserAgent()
{
    // A product name in a User-Agent header cannot contain spaces, hence the underscores.
    std::string product = "ORVANTI X7700 Printer Driver";
    for (char& c : product)
        if (c == ' ')
            c = '_';
    return product + "/" + sc_pdDriverVersion;
}
