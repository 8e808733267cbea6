// The forwarders of one library a program opens on first use, its loader and its package note,
// all from the library's function table. Included once, at the end of the library's forwarders
// unit, after the library's own headers, with:
//   PD_LIBRARY_ID         the library's id in on_demand_libraries.def;
//   PD_LIBRARY_FUNCTIONS  the quoted path of its function table, one row per function the program
//                         calls: PD_LIBRARY_FUNCTION(Result, name, (parameters), (arguments),
//                         failure), `failure` being what the function returns when the library
//                         cannot be used (void() for a function without result);
//   PD_LIBRARY_CHECK      optionally, a PdLibraryOnDemand::Check_t run once the library is open.
// Each forwarder is the library's C function of its header's type (a definition whose result or
// parameters differ does not compile). A program that also links the library (a test's server)
// finds these first and they pass on to the library's own.

#include "platform/library_on_demand.h"

#ifndef PD_LIBRARY_CHECK
#define PD_LIBRARY_CHECK nullptr
#endif

namespace {

enum Function_e : std::size_t {
#define PD_LIBRARY_FUNCTION(Result, name, parameters, arguments, failure) Function_##name,
#include PD_LIBRARY_FUNCTIONS
    Function_count
};

constexpr const char* sc_functionNames[] = {
#define PD_LIBRARY_FUNCTION(Result, name, parameters, arguments, failure) #name,
#include PD_LIBRARY_FUNCTIONS
};

void* s_entries[Function_count];
PdLibraryOnDemand s_library(PdLibrary_e::PD_LIBRARY_ID, sc_functionNames, s_entries, Function_count, PD_LIBRARY_CHECK);

// The note that tells packaging tools which library this program opens; AddressSanitizer would
// pad it with a red zone, which a reader of the notes would take for a note of its own.
constexpr const PdOnDemandLibraryRow& sc_row = PdOnDemandLibraryRowOf(PdLibrary_e::PD_LIBRARY_ID);
#if defined(__clang__)
__attribute__((no_sanitize("address")))
#endif
__attribute__((used, section(".note.dlopen"), aligned(4))) constexpr pd_detail::DlopenNote<pd_detail::NoteTextSize(sc_row)>
    s_note(sc_row);

}  // namespace

template <>
PdLibraryFailure_e PdOpenLibrary<PdLibrary_e::PD_LIBRARY_ID>()
{
    return s_library.Open();
}

template <>
void PdOpenLibraryFileForTest<PdLibrary_e::PD_LIBRARY_ID>(const char* fileName)
{
    s_library.OpenFileForTest(fileName);
}

#define PD_LIBRARY_FUNCTION(Result, name, parameters, arguments, failure)                          \
    extern "C" Result name parameters                                                              \
    {                                                                                              \
        const auto entry = reinterpret_cast<decltype(&name)>(s_library.Entry(Function_##name));    \
        if (entry == nullptr)                                                                      \
            return failure;                                                                        \
        return entry arguments;                                                                    \
    }
#include PD_LIBRARY_FUNCTIONS
