#pragma once
// Cleans typed page text ("1-3,5,8-10") into a normalised range list and its text form.

#include "core/ranges/page_range.h"

#include <string>

// maxPages of the largest unsigned long means no limit on the number of pages. The lowest page is
// `lowest` when it lies from 1 to 9, else 1. Fills `ranges` (when given) with the normalised list
// and returns its text form.
std::string PdValidatePagesString(const std::string& text, PdPageRanges_t* ranges, unsigned long maxPages,
                                  unsigned short highest, unsigned short lowest);
