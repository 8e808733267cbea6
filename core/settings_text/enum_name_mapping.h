#pragma once
// Value names of earlier versions mapped to their current names. Shared by the settings text
// reader and the conversion of records written by another version.

#include <string>

// The value name after the rename table (feature and old value matched without regard to case),
// then, when toLower is set, in identifier form: letters lowered, digits and "_" kept, the rest
// dropped.
std::string MapEnumFeatures(const std::string& featureName, const std::string& valueName, bool toLower);
