/*
 * Formats a broken property as file, line and condition text and hands it to the installed
 * handler; with none set, it prints to stderr and aborts.
 */
#include "tests/fuzz/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace {
PdFuzzFailureHandler_t g_handler = nullptr;
}  // namespace

void PdSetFuzzFailureHandler(PdFuzzFailureHandler_t handler)
{
    g_handler = handler;
}

void PdFuzzFail(const char* file, int line, const char* condition)
{
    const std::string message = std::string(file) + ":" + std::to_string(line) + ": property broken: " + condition;
    if (g_handler != nullptr) {
        g_handler(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}
