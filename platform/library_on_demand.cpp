#include "platform/library_on_demand.h"

#include <dlfcn.h>

#include <cstdio>

PdLibraryFailure_e PdLibraryOnDemand::Open()
{
    const int state = m_state.load(std::memory_order_acquire);
    if (state != sc_unopened)
        return static_cast<PdLibraryFailure_e>(state);
    const std::lock_guard<std::mutex> lock(m_lock);
    return OpenLocked();
}

PdLibraryFailure_e PdLibraryOnDemand::OpenLocked()
{
    const int state = m_state.load(std::memory_order_relaxed);
    if (state != sc_unopened)
        return static_cast<PdLibraryFailure_e>(state);
    const PdOnDemandLibraryRow& row = PdOnDemandLibraryRowOf(m_library);
    const char* const fileName = m_fileName != nullptr ? m_fileName : row.soname;
    PdLibraryFailure_e failure = PdLibraryFailure_e::None;
    // Kept open for the rest of the process: its functions may be called until it ends.
    void* const handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "%s %s cannot be loaded, so what needs it fails: %s\n", row.what, fileName, dlerror());
        failure = PdLibraryFailure_e::NotInstalled;
    }
    for (std::size_t i = 0; failure == PdLibraryFailure_e::None && i < m_count; ++i) {
        m_entries[i] = dlsym(handle, m_names[i]);
        if (m_entries[i] == nullptr) {
            std::fprintf(stderr, "%s %s has no %s, so what needs it fails\n", row.what, fileName, m_names[i]);
            failure = PdLibraryFailure_e::Incomplete;
        }
    }
    if (failure == PdLibraryFailure_e::None && m_check != nullptr)
        failure = m_check(handle, row);
    m_state.store(static_cast<int>(failure), std::memory_order_release);
    return failure;
}

void PdLibraryOnDemand::OpenFileForTest(const char* fileName)
{
    const std::lock_guard<std::mutex> lock(m_lock);
    m_fileName = fileName;
    for (std::size_t i = 0; i < m_count; ++i)
        m_entries[i] = nullptr;
    m_state.store(sc_unopened, std::memory_order_release);
}
