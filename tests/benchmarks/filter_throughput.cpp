// ps_filter against the print system's pstops on the same generated job, arguments, options and
// PPD: the medians of several runs (wall time, and the CPU time wait4 reports) give each program's
// throughput and their ratio, and wait4 gives each run's peak resident memory. Two job sizes ten
// times apart show whether memory stays flat and what the pass costs beyond start-up. Not a test:
// run by scripts/run_benchmarks.sh.
//   pd_filter_throughput [--small-mb N] [--runs N] [--ps-filter PATH] [--pstops PATH] [--ppd PATH]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/jobs/generated_jobs.h"

namespace {
struct Settings {
    std::string psFilter = PD_PS_FILTER_PATH;
    std::string pstops = "/usr/lib/cups/filter/pstops";
    std::string ppd = PD_SAMPLE_PPD_PATH;
    std::size_t smallMegabytes = 20;
    int runs = 5;
};

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time: stable on a busy machine, unlike the wall time
    long peakKilobytes = 0;
    bool ok = false;
};

// The program as the print system starts it, reading the job file on standard input; output and
// messages are discarded.
Run RunFilter(const std::string& program, const std::string& jobPath, const Settings& settings)
{
    Run run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(jobPath.c_str(), O_RDONLY);
        const int nothing = open("/dev/null", O_WRONLY);
        if (input < 0 || nothing < 0)
            _exit(127);
        dup2(input, 0);
        dup2(nothing, 1);
        dup2(nothing, 2);
        setenv("PPD", settings.ppd.c_str(), 1);
        setenv("CONTENT_TYPE", "application/postscript", 1);
        setenv("FINAL_CONTENT_TYPE", "application/vnd.cups-postscript", 1);
        unsetenv("PRINTER");  // no Wake-on-LAN helper
        const char* argv[] = {program.c_str(), "1", "user", "throughput", "1", "media=A4 sides=two-sided-long-edge",
                              nullptr};
        execv(program.c_str(), const_cast<char* const*>(argv));
        _exit(127);
    }
    if (child < 0)
        return run;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

struct Summary {
    double medianSeconds = 0;
    double medianCpuSeconds = 0;
    long peakKilobytes = 0;
    bool ok = true;
};

Summary Measure(const std::string& program, const std::string& jobPath, const Settings& settings)
{
    std::vector<double> times;
    std::vector<double> cpuTimes;
    Summary summary;
    for (int i = 0; i < settings.runs; ++i) {
        const Run run = RunFilter(program, jobPath, settings);
        summary.ok = summary.ok && run.ok;
        times.push_back(run.seconds);
        cpuTimes.push_back(run.cpuSeconds);
        summary.peakKilobytes = std::max(summary.peakKilobytes, run.peakKilobytes);
    }
    std::sort(times.begin(), times.end());
    summary.medianSeconds = times[times.size() / 2];
    std::sort(cpuTimes.begin(), cpuTimes.end());
    summary.medianCpuSeconds = cpuTimes[cpuTimes.size() / 2];
    return summary;
}

bool ParseArguments(int argc, char** argv, Settings& settings)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--ps-filter")
            settings.psFilter = value;
        else if (name == "--pstops")
            settings.pstops = value;
        else if (name == "--ppd")
            settings.ppd = value;
        else if (name == "--small-mb")
            settings.smallMegabytes = std::strtoul(value.c_str(), nullptr, 10);
        else if (name == "--runs")
            settings.runs = std::max(1, std::atoi(value.c_str()));
        else
            return false;
    }
    return argc % 2 == 1 && settings.smallMegabytes > 0;
}
}  // namespace

int main(int argc, char** argv)
{
    Settings settings;
    if (!ParseArguments(argc, argv, settings)) {
        std::fprintf(stderr, "usage: %s [--small-mb N] [--runs N] [--ps-filter PATH] [--pstops PATH] [--ppd PATH]\n",
                     argv[0]);
        return 2;
    }
    char folder[] = "/tmp/pd_throughput.XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 1;
    bool allOk = true;
    // Per program: the size and median time of each job, for the throughput beyond start-up.
    double sizes[2] = {};
    double ourTimes[2] = {};
    double theirTimes[2] = {};
    int measured = 0;
    std::printf("%-10s %-10s %10s %10s %10s %10s %14s %8s %8s\n", "job", "program", "median s", "MB/s", "cpu s",
                "MB/cpu s", "peak RSS KiB", "ratio", "cpu ratio");
    for (const std::size_t megabytes : {settings.smallMegabytes, settings.smallMegabytes * 10}) {
        std::string job = PdMakeBlockJob(megabytes * 1024 * 1024);
        const std::string path = std::string(folder) + "/job.ps";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(job.data(), 1, job.size(), file) != job.size()) {
            if (file != nullptr)
                std::fclose(file);
            return 1;
        }
        std::fclose(file);
        const double size = static_cast<double>(job.size()) / (1024.0 * 1024.0);
        // Released before the runs: a forked child's peak memory would count the parent's pages.
        std::string().swap(job);
        const Summary ours = Measure(settings.psFilter, path, settings);
        const Summary theirs = Measure(settings.pstops, path, settings);
        sizes[measured] = size;
        ourTimes[measured] = ours.medianSeconds;
        theirTimes[measured] = theirs.medianSeconds;
        ++measured;
        const double ourRate = size / ours.medianSeconds;
        const double theirRate = size / theirs.medianSeconds;
        const std::string label = std::to_string(megabytes) + " MiB";
        std::printf("%-10s %-10s %10.3f %10.1f %10.3f %10.1f %14ld\n", label.c_str(), "ps_filter", ours.medianSeconds,
                    ourRate, ours.medianCpuSeconds, size / ours.medianCpuSeconds, ours.peakKilobytes);
        std::printf("%-10s %-10s %10.3f %10.1f %10.3f %10.1f %14ld %8.2f %8.2f\n", label.c_str(), "pstops",
                    theirs.medianSeconds, theirRate, theirs.medianCpuSeconds, size / theirs.medianCpuSeconds,
                    theirs.peakKilobytes, ourRate / theirRate, theirs.medianCpuSeconds / ours.medianCpuSeconds);
        if (!ours.ok || !theirs.ok) {
            std::printf("  a run failed (ps_filter %s, pstops %s)\n", ours.ok ? "ok" : "failed",
                        theirs.ok ? "ok" : "failed");
            allOk = false;
        }
        std::remove(path.c_str());
    }
    rmdir(folder);
    // Both programs start the same way (the printing library and its dependencies); the growth
    // from the small to the large job is the throughput of the pass itself.
    if (measured == 2 && ourTimes[1] > ourTimes[0] && theirTimes[1] > theirTimes[0]) {
        const double ourMarginal = (sizes[1] - sizes[0]) / (ourTimes[1] - ourTimes[0]);
        const double theirMarginal = (sizes[1] - sizes[0]) / (theirTimes[1] - theirTimes[0]);
        std::printf("beyond start-up: ps_filter %.1f MB/s, pstops %.1f MB/s, ratio %.2f\n", ourMarginal,
                    theirMarginal, ourMarginal / theirMarginal);
    }
    return allOk ? 0 : 1;
}
