#pragma once
// The filter's per-job work before the stream pass: the record from the job options, the
// filter's own settings on top of it, and the generated code the pass inserts.

#include "core/ppd/ppd_option_codes.h"
#include "core/record/core_data.h"
#include "filter/job_option_mapping.h"
#include "filter/job_options.h"
#include "filter/stream_code.h"

struct ppd_file_s;

// The default record, or the print dialog's record from the job options, verified.
PdCoreData PdReadFilterRecord(const PdFilterJobOptions& job);

// The queue's default duplex, then orientation, copies and paper; for a job without record pieces
// then its PPD options and standard attributes (job_option_mapping.h), what the record cannot take
// told to `messages` (may be empty). `ppd` may be null. Returns the PPD choices of exactly the
// features these changed, and of every option the job asked for that the record did not take.
PdPpdCodes_t PdApplyFilterSettings(PdCoreData& record, const PdFilterJobOptions& job, ppd_file_s* ppd,
                                   const PdFilterMessages_t& messages = PdFilterMessages_t());

// The generators and the copies setter of the filter's setup-code mode.
FilterStreamCode PdMakeFilterStreamCode();
