// ps_filter: the print system's filter for the driver's queues.

#include "filter/filter_entry.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifdef PD_FILTER_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
    // A reader that goes away must not kill the filter before it can report the failure.
    std::signal(SIGPIPE, SIG_IGN);
    const int status = PdRunPsFilter(argc, argv, stdin, stdout, stderr);
    // Every byte of the job and every message is out once the filter has returned its status, and
    // nothing it opened is left to close. What an ordinary exit would still run is the teardown of
    // the loaded libraries (the printing library and the TLS, Kerberos and D-Bus stacks behind
    // it), which only gives memory back and costs a one-page job a good share of its time.
#ifdef PD_FILTER_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}
