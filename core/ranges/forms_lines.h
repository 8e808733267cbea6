#pragma once
// The page-specific forms as printer-language text: items "<form>:1:<pages>" joined by spaces
// into lines of at most 256 characters.

#include "core/ranges/forms_list_bytes.h"
#include "core/record/core_data.h"

#include <list>
#include <string>

constexpr std::size_t sc_nMaxFormsLineLength = 256;

// Entries without a form or without valid pages give no item; an entry too long for the rest of a
// line is split into several items of the same form. True when fewer than four lines result, the
// most the printer-language code can carry.
bool PdMakeFormsLines(const PdFormRanges_t& list, std::list<std::string>& lines);
// Decodes the record's forms list into `list` and its lines into `lines`; false also when the
// stored list could not be read whole.
bool PdDecodeToCorrectedList(const PdCoreData& record, PdFormRanges_t& list, std::list<std::string>& lines);
