#pragma once
// An enumerated value as text and back: the choice name, or the marker and the index in decimal.

#include <string>

#include "core/record/definition_records.h"

// The name of choice `index`, or the marker followed by the index when the choice has no name.
// Never reads a slot at or above the option count.
std::string SafeGetEnumName(const PdEnumFeature& definition, unsigned long long index);

// The index a value text stands for: the marker's number (not checked against the choices), or
// the first choice whose name equals the text exactly (letter case counts); otherwise the
// definition's default index.
unsigned int SafeGetEnum(const PdEnumFeature& definition, const std::string& valueText);
