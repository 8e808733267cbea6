#include "platform/library_on_demand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

void* PdLibraryOnDemand::Entry(const char* name)
{
    std::call_once(m_opened, [this] {
        m_handle = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
        if (m_handle == nullptr) {
            std::fprintf(stderr, "cannot load %s %s: %s\n", m_what, m_fileName, dlerror());
            std::abort();
        }
    });
    void* const entry = dlsym(m_handle, name);
    if (entry == nullptr) {
        std::fprintf(stderr, "%s %s has no %s: %s\n", m_what, m_fileName, name, dlerror());
        std::abort();
    }
    return entry;
}
