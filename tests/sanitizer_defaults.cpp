// Sanitizer settings built into every test program, so a report fails the test however the
// program is started (CTest, a debugger, by hand).

#include <cstddef>

// A program that only drives windows (pd_add_test's WINDOWS_ONLY) runs without the strict string
// checks: they pay where a parser may read past the end of bytes from outside, and those programs
// keep them, while in a window program nearly every checked call is the toolkit's own.
extern "C" const char* __asan_default_options()
{
#ifdef PD_SANITIZE_WINDOWS_ONLY
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1";
#else
    return "halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1";
#endif
}

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

namespace {

// The leak check's option that names the list of what the print system's library keeps and never
// frees (print_system_leaks.supp beside this file), made when the program is compiled: the
// sanitizer reads it before any of the program's own code has run.
constexpr char sc_prefix[] = "suppressions=";
constexpr char sc_list[] = "print_system_leaks.supp";

struct LeakOptions {
    char text[sizeof sc_prefix + sizeof __FILE__ + sizeof sc_list] = {};
};

constexpr LeakOptions MakeLeakOptions()
{
    LeakOptions options;
    std::size_t at = 0;
    for (std::size_t i = 0; sc_prefix[i] != '\0'; ++i)
        options.text[at++] = sc_prefix[i];
    constexpr const char file[] = __FILE__;
    std::size_t folderEnd = 0;
    for (std::size_t i = 0; file[i] != '\0'; ++i) {
        if (file[i] == '/')
            folderEnd = i + 1;
    }
    for (std::size_t i = 0; i < folderEnd; ++i)
        options.text[at++] = file[i];
    for (std::size_t i = 0; sc_list[i] != '\0'; ++i)
        options.text[at++] = sc_list[i];
    return options;
}

constexpr LeakOptions sc_leakOptions = MakeLeakOptions();

}  // namespace

extern "C" const char* __lsan_default_options()
{
    return sc_leakOptions.text;
}
