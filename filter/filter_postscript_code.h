#pragma once
// The filter's own PostScript in a job: the procedure sets at the end of the setup, the code of
// every page and page close, and the trailer. Each text calls the printer's page procedures only
// when they are defined there, and creates the driver dictionary itself when it needs it first.

#include <string>

#include "core/ranges/setup_code_mode.h"
#include "core/record/core_data.h"

// The marker the page-trailer code leaves in the job, for the printer's own page procedures.
extern const char sc_sTalmoPageTrailer[];

std::string PdGetEndSetupCode(const PdCoreData& record, PdSetupCodeMode_e mode);
// The same with the tab font names drawn from the given seed.
std::string PdGetEndSetupCode(const PdCoreData& record, PdSetupCodeMode_e mode, unsigned int tabFontSeed);
// Pages count from 1.
std::string PdGetPageSetupCode(const PdCoreData& record, unsigned int page, PdSetupCodeMode_e mode);
// Whether PdGetPageSetupCode gives every page the same text for this record: true unless the job
// has page-specific settings, which name a paper for each page.
bool PdIsPageSetupCodeFixed(const PdCoreData& record, PdSetupCodeMode_e mode);
// The same text for every page and record.
std::string PdGetPageTrailerCode(const PdCoreData& record, unsigned int page);
std::string PdGetTrailerCode(const PdCoreData& record, unsigned int pages);

// The argument of the page-paper procedure for one page: the page-specific entry that covers it,
// else the target paper size; empty when the job has no page-specific settings.
std::string PdGetPagePaperArgument(const PdCoreData& record, unsigned int page, PdSetupCodeMode_e mode);
