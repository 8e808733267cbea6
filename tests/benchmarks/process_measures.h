#pragma once
// What the dialog starts are measured by, the same in the settings dialog's benchmark and in the
// minimal wxWidgets program it is compared with: the monotonic clock and the peak resident memory.

#include <time.h>

#include <cstdio>
#include <cstring>

inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The process's peak resident memory so far (VmHWM), in kB; 0 when unknown.
inline long PeakResidentKilobytes()
{
    long peak = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::strncmp(line, "VmHWM:", 6) == 0 && std::sscanf(line + 6, "%ld", &peak) != 1)
                peak = 0;
        std::fclose(status);
    }
    return peak;
}
