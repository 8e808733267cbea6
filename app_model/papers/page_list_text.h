#pragma once
// The dialog's wxString forms of page-list text: the characters a page field keeps as it is
// typed, the cleaning of the typed text into a range list, and the text of a list.

#include <wx/string.h>

#include "core/ranges/page_range.h"
#include "core/ranges/pages_string.h"

// The text with full-width and other-script digits and separators folded to ASCII (so input
// methods that type full-width forms work), then everything but the digits, "-", ";", "," and the
// blank removed. What a page field lets through while the user types.
wxString PdFilterPageListCharacters(const wxString& text);

// PdValidatePagesString of the filtered text: fills `ranges` (when given) with the normalised
// list and returns its text form. Pass a wxString, not a literal: a literal also fits the
// std::string form.
wxString PdValidatePagesString(const wxString& text, PdPageRanges_t* ranges, unsigned long maxPages,
                               unsigned short highest, unsigned short lowest);

// The list's text with the default separators ("1-3,5"); invalid ranges give no text.
wxString PdRangesToString(const PdPageRanges_t& ranges);
