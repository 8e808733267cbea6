// Sanitizer settings built into every test program, so a report fails the test however the
// program is started (CTest, a debugger, by hand).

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

// The leak check's list of what the print system's library keeps and never frees
// (print_system_leaks.supp), by the absolute path the build gives: the sanitizer reads it before any
// of the program's own code has run.
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" PD_LEAK_SUPPRESSIONS;
}
