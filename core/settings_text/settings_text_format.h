#pragma once
// The settings text: one line per feature in record order, the feature name, "=", the value text
// and a line feed. Enumerated values are written by choice name; a value without a name is its
// index in decimal behind a fixed marker.

#include <string>

// "=" between a name and its value; a key runs up to the first one.
constexpr const char sc_sFeatureValueSeparator[] = "=";
// The line end: a line feed alone, never a carriage return.
constexpr const char sc_sNewFeature[] = "\n";
// Seven bytes no choice name can start with: 2E 23 2A 5F 22 2F 2F.
constexpr const char sc_pDefaultFallbackHeader[] = ".#*_\"//";
constexpr unsigned int sc_nDefaultFallbackHeaderLength = sizeof(sc_pDefaultFallbackHeader) - 1;

// The use of a settings text.
enum PdSettingsTextMode_e : int {
    // Handed to a plug-in host: every feature as stored.
    PdSettingsTextForHost = 0,
    // Kept in a saved-settings file: the five passwords are written as zero bytes.
    PdSettingsTextForFile = 1,
};

// False when the name holds the separator (or the separator is empty): it would split wrongly.
bool IsFeatureNameValidForStreaming(const std::string& name);
// False when the value holds the line end (or the line end is empty).
bool IsValueValidForStreaming(const std::string& value);

// name "=" value "\n", or "" when the name or the value would break the format.
std::string MakeSettingsTextLine(const char* name, const std::string& value);
