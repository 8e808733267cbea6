// ps_filter: the print system's filter for the driver's queues.

#include "filter/filter_entry.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    // A reader that goes away must not kill the filter before it can report the failure.
    std::signal(SIGPIPE, SIG_IGN);
    return PdRunPsFilter(argc, argv, stdin, stdout, stderr);
}
