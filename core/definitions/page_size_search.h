#pragma once
// Which standard size a physical size stands for, with a localised paper name deciding between
// standard sizes of the same extents ("9x11" and "OVLetterTab").

#include "core/definitions/definition_enums.h"

#include <vector>

// Matches the sizes whose point extents lie within one micrometre of the given ones, the closest
// area first and the earlier table row on a tie; a paper name that is the localised name of a
// later tied size picks that one. sc_noPageSize when no size matches.
PdPageSize_e PdFindPageSizeForPaperExtensions(double widthPoints, double heightPoints, const wchar_t* paperName);
// The same for lengths in 1/u mm.
PdPageSize_e PdFindPageSizeForPaperExtensions(unsigned int width, unsigned int height, unsigned int unitDenominator,
                                              const wchar_t* paperName);

// The first candidate whose localised name equals the paper name (byte for byte as UTF-8), in the
// given language; language 9 means the detected language first, then every other language.
// An empty list gives sc_noPageSize, a null or empty name the first candidate, and no equal
// name sc_noPageSize.
PdPageSize_e PdFindPageSizeForPaperName(const wchar_t* paperName, const std::vector<PdPageSize_e>& candidates,
                                        PdLanguage_e language);

// Languages beyond the nine built-in ones that the paper-name search also tries.
unsigned long GetAdditionalLanguagesCount();
