#pragma once
// Reads settings text back into a whole settings record: from the default record, pair by pair,
// ending with record verification.

#include <string>

#include "core/record/core_data.h"
#include "core/verification/output_handler.h"

// Fills `record` from the text. Whatever the result, the record is complete and verified.
// Returns true when something went wrong: the text did not end right behind a complete pair (an
// empty text, a last pair without its line feed, trailing text without "=", a blank line
// included), a page-specific tray table of an earlier layout could not be carried over (the
// feature keeps its default), or verification had to reset a value. False when all was well.
bool PdString2CoreData(const std::string& text, PdCoreData& record);

// The same; the sink (may be null) reaches record verification only and never sees a value.
bool String2CoreDataEx(const std::string& text, PdCoreData& record, const OutputHandler* sink);
