#pragma once
// What the dialog starts are measured by, the same in the settings dialog's benchmark and in the
// minimal wxWidgets program it is compared with: the monotonic clock, the peak resident memory and,
// beside it, the memory that is the process's own (the peak counts every page of a shared library
// the process touched, pages other processes map too), and, for finding where that memory goes,
// the process's mappings and heap statistics at the moment it is taken.

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

// The process's memory now as its own share of it: the proportional set size (each page divided by
// the processes that map it) and the private dirty pages (written by this process alone: its heap,
// stacks and relocated data), in kB from /proc/self/smaps_rollup; 0 when unknown.
struct OwnMemoryKilobytes {
    long proportional = 0;
    long privateDirty = 0;
};
inline OwnMemoryKilobytes OwnMemoryNow()
{
    OwnMemoryKilobytes memory;
    if (FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, rollup) != nullptr) {
            if (std::strncmp(line, "Pss:", 4) == 0 && std::sscanf(line + 4, "%ld", &memory.proportional) != 1)
                memory.proportional = 0;
            if (std::strncmp(line, "Private_Dirty:", 14) == 0 &&
                std::sscanf(line + 14, "%ld", &memory.privateDirty) != 1)
                memory.privateDirty = 0;
        }
        std::fclose(rollup);
    }
    return memory;
}

// With PD_BENCHMARK_MAPS set to a folder: the process's /proc/self/smaps and malloc_info there, as
// <program>-<pid>.smaps and .heap, so that two programs' starts can be compared mapping by mapping.
inline void WriteMemoryMapsIfAsked(const char* program)
{
    const char* folder = std::getenv("PD_BENCHMARK_MAPS");
    if (folder == nullptr || *folder == '\0')
        return;
    const std::string stem = std::string(folder) + "/" + program + "-" + std::to_string(getpid());
    if (FILE* out = std::fopen((stem + ".smaps").c_str(), "w")) {
        if (FILE* in = std::fopen("/proc/self/smaps", "r")) {
            char chunk[65536];
            std::size_t count = 0;
            while ((count = std::fread(chunk, 1, sizeof chunk, in)) > 0)
                std::fwrite(chunk, 1, count, out);
            std::fclose(in);
        }
        std::fclose(out);
    }
    if (FILE* out = std::fopen((stem + ".heap").c_str(), "w")) {
        malloc_info(0, out);
        std::fclose(out);
    }
}
