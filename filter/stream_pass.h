#pragma once
// The pass that copies a PostScript job to the printer: the PJL header around it, and, guided by
// its DSC comments, the driver's comments, setup code, page code and replacement feature blocks.
// Everything it neither inserts nor suppresses goes out byte for byte.

#include "core/ppd/ppd_option_codes.h"
#include "filter/byte_sink.h"
#include "filter/byte_source.h"
#include "filter/stream_code.h"

#include <string>
#include <utility>
#include <vector>

class PdCoreData;
struct ppd_file_s;

// (PPD main keyword without its asterisk, choice) pairs of the features the filter changed.
using FilterPpdPairs_t = PdPpdCodes_t;

struct FilterStreamJob {
    std::string copiesText;  // empty or not a number: the stored copy count stays
    // The print system's own copies argument: the count the filters before this one were given.
    std::string systemCopiesText;
    std::string jobName;
    std::string jobOwner;
    FilterPpdPairs_t pendingPairs;  // consumed by the pass
    ppd_file_s* ppd = nullptr;      // may be null: then nothing is replaced
};

enum class FilterStreamResult_e {
    Done,
    // The output refused bytes; the pass stopped there and the job did not reach the printer whole.
    OutputFailed,
    // Reading the job failed; what was read went out, closed like a whole job, but the job did not
    // reach the printer whole.
    InputFailed
};

// Sets the copy count from the job's copies text, then streams the job from `input` to `output`.
// With a job ticket the ticket carries the copies and closes the job: the print system's own
// request for the copies (its "%RBIBeginNonPPDFeature: *NumCopies" block) and the end-of-job bytes
// that end the job's last line are left out. When the print system's filter made the job's copies
// itself (collated, one after the other), its header says the data asks for fewer
// ("%RBINumCopies:"), and the ticket asks for those.
FilterStreamResult_e PdRunStreamPass(FilterByteSource& input, FilterByteSink& output, PdCoreData& record,
                                     FilterStreamJob job, const FilterStreamCode& code);

// The copies step on its own: the stored count, overwritten by the text when it is a number, set
// through `code.setNumCopies`.
void PdApplyJobCopies(PdCoreData& record, const std::string& copiesText, const FilterStreamCode& code);
