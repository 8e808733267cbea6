#pragma once
// The small enumerations shared by the job-ticket writer, its handlers and their callers.

#include "core/ranges/setup_code_mode.h"

// The kind of job a ticket is for; it decides which feature lines are written.
enum PdJobTicketLanguage_e : int {
    PdJobTicketLanguage_None = 0,
    PdJobTicketLanguage_PostScript = 1,
    PdJobTicketLanguage_Other = 2,
    PdJobTicketLanguage_Reserved = 3,  // never passed; like 0, no feature line is written
};


// How AddPJLLine quotes a value.
enum AddPJLLine_e : int {
    AddPJLLine_QuoteWhenNeeded = 0,
    AddPJLLine_AlwaysQuote = 1,
    AddPJLLine_NeverQuote = 2,
};
