#pragma once
// Text lookup and language detection as the core uses them. The built-in text table and the
// operating system's language detection belong to the localisation layer, which installs itself
// here; until then every lookup is empty and the detected language is US English, as in the
// print filter.

#include <string>

// 0 US English, 1 French, 2 Italian, 3 German, 4 Spanish, 5 Simplified Chinese, 6 Korean,
// 7 Traditional Chinese, 8 Japanese; 9 asks for automatic detection. The enumerators are the
// choices of the Language definition.
enum PdLanguage_e : int;

class PdLocalizationSource {
public:
    virtual ~PdLocalizationSource() = default;
    // UTF-8 text of row `textId` in that language; empty when the row has none.
    virtual std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const = 0;
    virtual PdLanguage_e GetAutoDetectedLanguage() const = 0;
};

// Empty for the no-text id (all ones) whatever the source.
std::string LocalizeFeature(PdLanguage_e language, unsigned long textId);
PdLanguage_e PdGetAutoDetectedLanguage();

// Makes `source` answer every lookup, or the stand-in again for null, and returns the source
// installed before. The caller keeps ownership and keeps the source alive while it is installed.
const PdLocalizationSource* PdInstallLocalizationSource(const PdLocalizationSource* source);
