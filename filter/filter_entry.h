#pragma once
// The filter program: the CUPS filter arguments, the intake of the record and job options, the
// PPD marking, the filter's own settings and the stream pass.

#include <cstdio>

// Exit codes of the program.
enum PdFilterExit_e : int {
    PdFilterExit_Done = 0,
    // The job did not reach the printer whole: it could not be read to its end, or standard output
    // refused bytes.
    PdFilterExit_JobIncomplete = 1,
    // Wrong arguments, no options or an input file that cannot be opened.
    PdFilterExit_BadInvocation = 2,
};

// argv as the print system passes it: program, job id, user, title, copies, options[, file]. The
// job comes from `input` unless a file is named; the result goes to `output`, messages to `errors`.
int PdRunPsFilter(int argc, const char* const* argv, std::FILE* input, std::FILE* output, std::FILE* errors);
