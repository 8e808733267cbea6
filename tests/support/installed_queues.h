#pragma once
// Queues of the installed driver on a print scheduler of the test's own, for the test programs that
// run the installed tree. They define where it lies: PD_INSTALLED_ROOT, PD_CUPS_FILTER_FOLDER,
// PD_MODEL_PPD_FOLDER, PD_LPADMIN and PD_WOL_TEST_HELPER.

#if !defined(PD_INSTALLED_ROOT) || !defined(PD_CUPS_FILTER_FOLDER) || !defined(PD_MODEL_PPD_FOLDER) || \
    !defined(PD_LPADMIN) || !defined(PD_WOL_TEST_HELPER)
#error "the test program names the installed tree's places"
#endif

#include "tests/support/private_cupsd.h"
#include "tests/support/program_run.h"

#include <string>
#include <utility>
#include <vector>

// A path of the installed tree, where the installation put it.
inline std::string PdInstalled(const std::string& path)
{
    return std::string(PD_INSTALLED_ROOT) + path;
}

// A scheduler's set-up with the installed filter (and `moreFilters` beside it) and the print
// system's socket backend. The filter's helper would wake the printer: the recording stand-in
// takes its place.
inline PdPrivateCupsd::Setup PdInstalledDriverSetup(const std::vector<std::string>& moreFilters = {})
{
    PdPrivateCupsd::Setup setup;
    setup.filters = {PdInstalled(PD_CUPS_FILTER_FOLDER "/ps_filter")};
    setup.filters.insert(setup.filters.end(), moreFilters.begin(), moreFilters.end());
    setup.renamedFilters = {{PD_WOL_TEST_HELPER, "ps_filter_helper"}};
    setup.systemBackends = {"socket"};
    return setup;
}

// Makes each queue (name, device URI) with lpadmin from the installed PPD, as an administrator
// adds the printer. On a failure `problem` holds lpadmin's words and the scheduler's log.
inline bool PdAddInstalledQueues(const PdPrivateCupsd& scheduler,
                                 const std::vector<std::pair<std::string, std::string>>& queues, std::string& problem)
{
    for (const auto& [queue, device] : queues) {
        const ProgramRun lpadmin =
            RunProgram({PD_LPADMIN, "-h", scheduler.Server(), "-p", queue, "-v", device, "-P",
                        PdInstalled(PD_MODEL_PPD_FOLDER "/QAVX7700_.ppd"), "-E"},
                       {"PATH=/usr/bin:/bin", "LANG=C"});
        if (lpadmin.exitCode != 0) {
            problem = "lpadmin failed: " + lpadmin.output + lpadmin.errors + "\n" + scheduler.Log();
            return false;
        }
    }
    return true;
}
