#pragma once
// The PPD choices a plug-in host's job processing reads from the queue's PPD file.

#include <map>
#include <string>

// One choice of a PPD option.
struct PdPpdOptionValueInformation {
    // The PostScript between the quotation marks of the choice's entry; lines of a code that spans
    // several are joined with CR LF.
    std::string invocationCode;
};

// Choice name to its information.
using PdPpdOptionValues_t = std::map<std::string, PdPpdOptionValueInformation>;
// PPD option keyword to its choices, in ascending byte order of the keywords.
using PdPpdInvocationCodes_t = std::map<std::string, PdPpdOptionValues_t>;
