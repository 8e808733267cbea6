#pragma once
// The libraries a program opens the first time it needs them rather than linking them
// (on_demand_libraries.def): a start that never calls one does not pay for loading it. A program
// either links a library or carries its forwarders (cmake/OnDemandLibraries.cmake decides which,
// per program), and asks PdOpenLibrary before it uses the library: the forwarders' unit opens it
// there, the linked unit answers at once. A library that cannot be opened, that lacks one of the
// functions the program calls, or whose version the program cannot use is a failure the caller
// reports (with one line on standard error, where the print system's log or the terminal shows
// it), never the end of the program; each forwarder then fails as the library's function documents
// its own failure.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

// PD_SONAME_<id>: the soname of each library, read at configure time from the library linked.
#include "platform/library_sonames.h"

enum class PdLibrary_e : int {
#define PD_ON_DEMAND_LIBRARY(id, feature, priority, what, description) id,
#include "platform/on_demand_libraries.def"
};

enum class PdLibraryFailure_e : int {
    None = 0,
    // No file of the library's soname could be loaded (or one of the libraries it needs).
    NotInstalled,
    // The library lacks a function the program calls.
    Incomplete,
    // The library's version is not one the program was built for.
    OtherVersion,
};

struct PdOnDemandLibraryRow {
    const char* soname;
    const char* feature;
    const char* priority;
    const char* what;
    const char* description;
};

inline constexpr PdOnDemandLibraryRow sc_pdOnDemandLibraries[] = {
#define PD_ON_DEMAND_LIBRARY(id, feature, priority, what, description) \
    {PD_SONAME_##id, feature, priority, what, description},
#include "platform/on_demand_libraries.def"
};

constexpr const PdOnDemandLibraryRow& PdOnDemandLibraryRowOf(PdLibrary_e library)
{
    return sc_pdOnDemandLibraries[static_cast<int>(library)];
}

// Whether the program can use the library: None once it is open with every function the program
// calls (the first call opens it; thread-safe), else why not, the same on every later call.
// Defined by the library's forwarders unit or, in a program that links the library, its linked
// unit (which answers None); a program that uses a library without either does not link.
template <PdLibrary_e library>
PdLibraryFailure_e PdOpenLibrary();
// For tests, in programs with the library's forwarders only: forgets the library's open and opens
// `fileName` instead at the next use (null: the library's own soname again). No other thread may
// use the library meanwhile; a library opened before stays loaded.
template <PdLibrary_e library>
void PdOpenLibraryFileForTest(const char* fileName);

#define PD_ON_DEMAND_LIBRARY(id, feature, priority, what, description)      \
    template <>                                                             \
    PdLibraryFailure_e PdOpenLibrary<PdLibrary_e::id>();                    \
    template <>                                                             \
    void PdOpenLibraryFileForTest<PdLibrary_e::id>(const char* fileName);
#include "platform/on_demand_libraries.def"

// ---- For the forwarders' units (library_forwarders.h) ----

class PdLibraryOnDemand {
public:
    // A check run once the library is open and every function found (the version of a library
    // whose soname allows several); `handle` is dlopen's.
    using Check_t = PdLibraryFailure_e (*)(void* handle, const PdOnDemandLibraryRow& row);

    // `names` and `entries` hold `count` functions; the entries are filled as the library opens.
    constexpr PdLibraryOnDemand(PdLibrary_e library, const char* const* names, void** entries, std::size_t count,
                                Check_t check)
        : m_library(library), m_names(names), m_entries(entries), m_count(count), m_check(check)
    {
    }
    PdLibraryOnDemand(const PdLibraryOnDemand&) = delete;
    PdLibraryOnDemand& operator=(const PdLibraryOnDemand&) = delete;

    // See PdOpenLibrary.
    PdLibraryFailure_e Open();
    // The function at `index` of the names; null while the library cannot be used.
    void* Entry(std::size_t index) { return Open() == PdLibraryFailure_e::None ? m_entries[index] : nullptr; }
    // See PdOpenLibraryFileForTest.
    void OpenFileForTest(const char* fileName);

private:
    static constexpr int sc_unopened = -1;

    PdLibraryFailure_e OpenLocked();

    const PdLibrary_e m_library;
    const char* const* const m_names;
    void** const m_entries;
    const std::size_t m_count;
    const Check_t m_check;
    const char* m_fileName = nullptr;  // null: the row's soname
    std::mutex m_lock;
    std::atomic<int> m_state{sc_unopened};
};

// ---- The package note (the ELF dlopen metadata, note type 0x407c0c0a of owner "FDO") ----

namespace pd_detail {

constexpr std::size_t TextLength(const char* text)
{
    std::size_t length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

constexpr const char* sc_notePieces[] = {"[{\"feature\":\"", "\",\"description\":\"", "\",\"priority\":\"",
                                         "\",\"soname\":[\"", "\"]}]"};

// The row's JSON with its terminating zero: the pieces around feature, description, priority and
// soname (none of which holds a quote, a backslash or a control character).
constexpr std::size_t NoteTextSize(const PdOnDemandLibraryRow& row)
{
    std::size_t size = 1;
    for (const char* piece : sc_notePieces)
        size += TextLength(piece);
    return size + TextLength(row.feature) + TextLength(row.description) + TextLength(row.priority) +
           TextLength(row.soname);
}

template <std::size_t Size>
struct DlopenNote {
    std::uint32_t ownerSize = 4;
    std::uint32_t textSize = Size;
    std::uint32_t type = 0x407c0c0a;
    char owner[4] = {'F', 'D', 'O', '\0'};
    // Zero-padded to the notes' four-byte alignment.
    char text[(Size + 3) / 4 * 4] = {};

    constexpr explicit DlopenNote(const PdOnDemandLibraryRow& row)
    {
        const char* const values[] = {row.feature, row.description, row.priority, row.soname};
        std::size_t at = 0;
        for (std::size_t piece = 0; piece < 5; ++piece) {
            for (const char* c = sc_notePieces[piece]; *c != '\0'; ++c)
                text[at++] = *c;
            if (piece < 4)
                for (const char* c = values[piece]; *c != '\0'; ++c)
                    text[at++] = *c;
        }
    }
};

}  // namespace pd_detail
