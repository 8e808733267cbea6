#pragma once
// The header table of the HTTP client: names compared without regard to case, each name keeping
// the spelling with which it was first stored. The name is a std::string, so it converts to one.

#include <map>
#include <string>

#include "util/text/text_helpers.h"

class CaseInsensitiveString : public std::string {
public:
    // Implicit, so that names convert like strings; null gives the empty name.
    CaseInsensitiveString(const char* text) : std::string(text != nullptr ? text : "") {}  // NOLINT
    CaseInsensitiveString(const std::string& text) : std::string(text) {}                  // NOLINT

    bool operator<(const CaseInsensitiveString& other) const { return TlStricmp(c_str(), other.c_str()) < 0; }
    bool operator==(const char* other) const { return TlStricmp(c_str(), other) == 0; }
};

using TlHttpHeaderTable_t = std::map<CaseInsensitiveString, std::string>;
