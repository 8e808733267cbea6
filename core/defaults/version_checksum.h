#pragma once
// The version checksum that every settings record carries first. It covers the record size and,
// feature by feature in record order, the name, the shape of the definition (choice count and
// names, or range unit), the element width and the length; so a build that changes any of these
// writes records that other builds recognise as foreign.

#include <variant>
#include <vector>

#include "core/record/definition_records.h"

// What one feature contributes. The walk takes a list of these so that a changed vocabulary can
// be checked without a second build.
struct PdVersionEntry {
    using Definition_t = std::variant<const PdEnumFeature*, const PdRangeFeature<unsigned int>*,
                                      const PdRangeFeature<int>*, const PdStringFeature*>;

    const char* name;
    Definition_t definition;
    unsigned int elementWidth;  // bytes of one element: 1, 2 or 4
    unsigned int length;        // elements of a text or byte array; 0 for numbers
};

// The entries of the settings record's features, in record order.
std::vector<PdVersionEntry> PdGetCoreDataVersionEntries();

// The checksum of a record of `recordSize` bytes with these features.
unsigned int PdCalcCoreDataVersion(unsigned int recordSize, const std::vector<PdVersionEntry>& entries);

// The checksum of this build's record format; host byte order. A program that links a definition
// of gc_pdCoreDataVersionAtBuild, computed when it was built, gets that value; any other computes
// it once per process, on first use.
unsigned int PdGetCoreDataVersion();
