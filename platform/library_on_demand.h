#pragma once
// A shared library opened the first time one of its functions is called, for the forwarders that
// stand in for a library a program links (the printing library, the keychain's): a start that never
// calls it does not pay for loading it. A library that cannot be opened, or that lacks a function,
// ends the program with a message, as the loader would have ended a program linked with it at its
// start.

#include <mutex>

class PdLibraryOnDemand {
public:
    // `what` names the library in the messages ("the printing library").
    constexpr PdLibraryOnDemand(const char* fileName, const char* what) : m_fileName(fileName), m_what(what) {}
    PdLibraryOnDemand(const PdLibraryOnDemand&) = delete;
    PdLibraryOnDemand& operator=(const PdLibraryOnDemand&) = delete;

    // The function of that name, the library opened first when it is not yet (thread-safely).
    void* Entry(const char* name);

    // The function as the type given: a forwarder's own declaration, so that a function of
    // another type in the library's header does not compile.
    template <class Function>
    Function EntryAs(const char* name)
    {
        return reinterpret_cast<Function>(Entry(name));
    }

private:
    const char* m_fileName;
    const char* m_what;
    std::once_flag m_opened;
    void* m_handle = nullptr;
};

// Defines the library's C function `name` as a forwarder to the function of that name in
// `library` (a PdLibraryOnDemand), resolved on its first call, once, thread-safely. The entry
// takes the type of the library header's declaration, so a definition whose result or parameters
// differ from it does not compile.
#define PD_FORWARD_ON_DEMAND(library, Result, name, parameters, arguments)     \
    extern "C" Result name parameters                                          \
    {                                                                          \
        static const auto s_entry = (library).EntryAs<decltype(&name)>(#name); \
        return s_entry arguments;                                              \
    }
