#pragma once
// The job options the filter reads from the print system: the pieces of the settings record, the
// orientation, copies, owner, job name and media. Every option is marked in the PPD, and a job
// without record pieces takes the rest of its options into a record of its own
// (job_option_mapping.h).

#include <string>
#include <utility>
#include <vector>

struct PdFilterJobOptions {
    static constexpr int sc_noOrientation = 2;

    // (name, value) of every option whose name begins with "S_PCD", in the order given.
    std::vector<std::pair<std::string, std::string>> recordPieces;
    std::string copies;
    std::string jobOwner;
    std::string jobName;
    std::string media;
    // 0 portrait, 1 landscape, sc_noOrientation when no orientation option was seen.
    int orientation = sc_noOrientation;
    // Every option as given, for a job without record pieces, whose options go into the record.
    std::vector<std::pair<std::string, std::string>> options;
};

// The arguments a CUPS filter is started with besides its options.
struct PdFilterArguments {
    std::string user;
    std::string title;
    std::string copies;
};

// Reads the options in the order given (the print system sorts them by name); a later option of
// a kind overwrites an earlier one, and the first matching rule decides for each option. Copies, owner
// and job name fall back to the standard sources when the print dialog's own options are absent:
// the "copies" option or the copies argument, the "job-originating-user-name" option or the user
// argument, and the "job-name" option or the title.
PdFilterJobOptions PdReadFilterJobOptions(const std::vector<std::pair<std::string, std::string>>& options,
                                          const PdFilterArguments& arguments);

// The leading decimal digits of the text; 0 when there are none.
long PdLeadingInteger(const std::string& text);
