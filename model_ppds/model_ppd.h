#pragma once
// The PPD files of the supported models, written from the driver's definitions when the driver is
// built: one option per PPD keyword the driver knows, with every choice it can write, the page
// sizes with their dimensions, the default record's choices as defaults and the US English texts
// of the built-in text table. Writing the same build twice gives the same bytes.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"

#include <string>

// One PPD file of the supported-model table with the language its LanguageVersion names.
struct PdModelPpdFile {
    const char* fileName;
    PdLanguage_e language;
    const char* pcFileName;  // 8.3, for systems that need short names
};

constexpr unsigned int sc_modelPpdFileCount = 2;
extern const PdModelPpdFile sc_modelPpdFiles[sc_modelPpdFileCount];

// The whole text of the file, lines ended by a line feed, with the choices of `defaults` as the
// options' defaults. Empty when the definitions cannot make a valid PPD (a keyword twice, a choice
// name the PPD syntax does not allow, a default that is none of the choices), with the reason in
// `error`.
std::string PdWriteModelPpd(const PdModelPpdFile& file, const PdCoreData& defaults, std::string& error);
