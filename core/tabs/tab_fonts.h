#pragma once
// The fonts allowed for tab text: what the tab panels offer and draw with, and what the filter
// sends to the printer for the tab dictionary.

#include <cstdint>

struct TabSettingsFont {
    std::int32_t fontKind;  // 2: Japanese CID font; 0: any other
    std::int32_t singleByte;  // 1: takes ISO 8859-1 text; 0: takes Unicode text
    const char* displayName;  // UTF-8
    const char* postScriptName;  // the lookup key, stored in the tab font features
    const char* boldName;  // empty when the family has no such face
    const char* italicName;
    const char* boldItalicName;
};

constexpr unsigned int sc_tabSettingsFontCount = 62;

// The first row of the table; count is set to the number of rows.
const TabSettingsFont* GetTabSettingsFontList(unsigned int& count);

// Null for a null name or one the table does not hold; byte comparison.
const TabSettingsFont* GetTabSettingsFont(const char* postScriptName);
