// ps_filter against the print system's pstops and against a plain copy, run as the print system
// runs filters: the job comes through a pipe from `cat`, and the output goes through a pipe to a
// `cat` that discards it. Every round runs each program once, side by side, so the ratios of the
// medians carry the same load. Three jobs: a text job of 60 lines a page (most office jobs), a job
// of binary and hex blocks of the same size, and a one-page job whose cost is the start. The copy
// is the job through one pipe alone (`cat job | cat >/dev/null`), the least any filter can take.
// Not a test: run by scripts/run_benchmarks.sh.
//   pd_filter_throughput [--pages N] [--runs N] [--start-runs N] [--ps-filter PATH] [--pstops PATH] [--ppd PATH]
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
#include <utility>
#include <vector>

#include "tests/jobs/generated_jobs.h"

namespace {
const char sc_cat[] = "/bin/cat";

struct Settings {
    std::string psFilter = PD_PS_FILTER_PATH;
    std::string pstops = "/usr/lib/cups/filter/pstops";
    std::string ppd = PD_SAMPLE_PPD_PATH;
    unsigned int pages = 20000;  // 99 MiB of text
    int runs = 7;
    int startRuns = 51;
};

struct Run {
    double seconds = 0;     // wall time of the whole pipeline
    double cpuSeconds = 0;  // user and system time of the program in the middle
    long peakKilobytes = 0;
    long minorFaults = 0;
    bool ok = false;
};

pid_t Start(const std::vector<std::string>& argv, int input, int output, const Settings& settings)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing < 0)
        _exit(127);
    dup2(input >= 0 ? input : nothing, 0);
    dup2(output >= 0 ? output : nothing, 1);
    dup2(nothing, 2);
    // Only the three standard descriptors stay open, so every pipe sees its end when it should.
    for (int fd = 3; fd < 64; ++fd)
        close(fd);
    setenv("PPD", settings.ppd.c_str(), 1);
    setenv("CONTENT_TYPE", "application/postscript", 1);
    setenv("FINAL_CONTENT_TYPE", "application/vnd.cups-postscript", 1);
    unsetenv("PRINTER");  // no Wake-on-LAN helper
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
}

bool Exited(pid_t child, rusage* usage)
{
    int status = 0;
    rusage ignored {};
    if (child < 0 || wait4(child, &status, 0, usage != nullptr ? usage : &ignored) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// `cat job | program args | cat >/dev/null`; without a program, `cat job | cat >/dev/null`.
Run RunPipeline(const std::string& program, const std::string& jobPath, const Settings& settings)
{
    Run run;
    int in[2];
    int out[2] = {-1, -1};
    if (pipe(in) != 0 || (!program.empty() && pipe(out) != 0))
        return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t feeder = Start({sc_cat, jobPath}, -1, in[1], settings);
    pid_t middle = -1;
    pid_t drain = -1;
    if (program.empty()) {
        drain = Start({sc_cat}, in[0], -1, settings);
    } else {
        middle = Start({program, "1", "user", "throughput", "1", "media=A4 sides=two-sided-long-edge"}, in[0], out[1],
                       settings);
        drain = Start({sc_cat}, out[0], -1, settings);
    }
    for (int fd : {in[0], in[1], out[0], out[1]})
        if (fd >= 0)
            close(fd);
    rusage usage {};
    bool ok = Exited(feeder, nullptr);
    if (middle >= 0)
        ok = Exited(middle, &usage) && ok;
    ok = Exited(drain, program.empty() ? &usage : nullptr) && ok;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peakKilobytes = usage.ru_maxrss;
    run.minorFaults = usage.ru_minflt;
    run.ok = ok;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Summary {
    double seconds = 0;
    double cpuSeconds = 0;
    double minorFaults = 0;
    long peakKilobytes = 0;
    bool ok = true;
};

struct Contender {
    Contender(const char* contenderName, std::string path) : name(contenderName), program(std::move(path)) {}

    const char* name;
    std::string program;  // empty: the copy
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    std::vector<double> minorFaults;
    long peakKilobytes = 0;
    bool ok = true;

    Summary Summarise() const
    {
        return {Median(seconds), Median(cpuSeconds), Median(minorFaults), peakKilobytes, ok};
    }
};

// Each round runs every contender once, in turn, so that a burst of load hits all of them alike.
std::vector<Contender> Measure(const std::string& jobPath, int runs, bool withCopy, const Settings& settings)
{
    std::vector<Contender> contenders = {{"ps_filter", settings.psFilter}, {"pstops", settings.pstops}};
    if (withCopy)
        contenders.emplace_back("copy", std::string());
    for (int round = 0; round < runs; ++round) {
        for (Contender& contender : contenders) {
            const Run run = RunPipeline(contender.program, jobPath, settings);
            contender.ok = contender.ok && run.ok;
            contender.seconds.push_back(run.seconds);
            contender.cpuSeconds.push_back(run.cpuSeconds);
            contender.minorFaults.push_back(static_cast<double>(run.minorFaults));
            contender.peakKilobytes = std::max(contender.peakKilobytes, run.peakKilobytes);
        }
    }
    return contenders;
}

bool WriteJob(const std::string& path, std::string job)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file != nullptr && std::fwrite(job.data(), 1, job.size(), file) == job.size();
    if (file != nullptr && std::fclose(file) != 0)
        return false;
    return written;
}

void PrintLoad(const char* when)
{
    double load[3] = {};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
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
        else if (name == "--pages")
            settings.pages = static_cast<unsigned int>(std::strtoul(value.c_str(), nullptr, 10));
        else if (name == "--runs")
            settings.runs = std::max(1, std::atoi(value.c_str()));
        else if (name == "--start-runs")
            settings.startRuns = std::max(1, std::atoi(value.c_str()));
        else
            return false;
    }
    return argc % 2 == 1 && settings.pages > 0;
}
}  // namespace

int main(int argc, char** argv)
{
    Settings settings;
    if (!ParseArguments(argc, argv, settings)) {
        std::fprintf(stderr, "usage: %s [--pages N] [--runs N] [--start-runs N] [--ps-filter PATH] [--pstops PATH]"
                             " [--ppd PATH]\n", argv[0]);
        return 2;
    }
    char folder[] = "/tmp/pd_throughput.XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 1;
    const std::string path = std::string(folder) + "/job.ps";
    bool allOk = true;
    PrintLoad("at the start");

    std::printf("\n%-22s %-10s %12s %9s %12s %14s %10s %10s %10s\n", "job (piped)", "program", "median wall s",
                "MB/s", "median CPU s", "peak RSS KiB", "vs pstops", "vs copy", "CPU vs pstops");
    std::size_t textSize = 0;
    for (const char* name : {"text", "binary and hex"}) {
        const bool text = textSize == 0;
        // The second job as large as the first.
        std::string job = text ? PdMakeTextJob(settings.pages) : PdMakeBlockJob(textSize);
        if (text)
            textSize = job.size();
        const double megabytes = static_cast<double>(job.size()) / (1024.0 * 1024.0);
        // Written and released before the runs: a forked child's peak memory would count the
        // parent's pages.
        if (!WriteJob(path, std::move(job)))
            return 1;
        const std::vector<Contender> contenders = Measure(path, settings.runs, true, settings);
        const Summary ours = contenders[0].Summarise();
        const Summary theirs = contenders[1].Summarise();
        const Summary copy = contenders[2].Summarise();
        char label[64];
        std::snprintf(label, sizeof label, "%s %.0f MiB", name, megabytes);
        for (const Contender& contender : contenders) {
            const Summary s = contender.Summarise();
            std::printf("%-22s %-10s %12.3f %9.1f %12.3f %14ld", label, contender.name, s.seconds,
                        megabytes / s.seconds, s.cpuSeconds, s.peakKilobytes);
            if (&contender == &contenders[0])
                std::printf(" %10.2f %10.2f %10.2f", ours.seconds / theirs.seconds, ours.seconds / copy.seconds,
                            ours.cpuSeconds / theirs.cpuSeconds);
            std::printf("%s\n", s.ok ? "" : "  (a run failed)");
            allOk = allOk && s.ok;
        }
    }

    // One page: the start of the program is all there is; CPU time and page faults tell it.
    if (!WriteJob(path, PdMakeTextJob(1)))
        return 1;
    const std::vector<Contender> start = Measure(path, settings.startRuns, false, settings);
    const Summary ours = start[0].Summarise();
    const Summary theirs = start[1].Summarise();
    std::printf("\n%-22s %-10s %12s %12s %14s %10s\n", "job (piped)", "program", "median CPU ms", "minor faults",
                "peak RSS KiB", "CPU vs pstops");
    for (const Contender& contender : start) {
        const Summary s = contender.Summarise();
        std::printf("%-22s %-10s %12.2f %12.0f %14ld", "one page", contender.name, s.cpuSeconds * 1000,
                    s.minorFaults, s.peakKilobytes);
        if (&contender == &start[0])
            std::printf(" %10.2f", ours.cpuSeconds / theirs.cpuSeconds);
        std::printf("%s\n", s.ok ? "" : "  (a run failed)");
        allOk = allOk && s.ok;
    }
    std::remove(path.c_str());
    rmdir(folder);
    std::printf("\n");
    PrintLoad("at the end");
    return allOk ? 0 : 1;
}
