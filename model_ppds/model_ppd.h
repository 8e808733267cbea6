#pragma once
// The PPD files of the supported models, written from the driver's definitions when the driver is
// built: one option per PPD keyword the driver knows, with every choice it can write, the page
// sizes with their dimensions, the default record's choices as defaults and the texts of the
// built-in text table in the file's language. Writing the same build twice gives the same bytes.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"

#include <cstddef>
#include <string>

// How a file's texts are written, as its LanguageEncoding names it: ISO Latin-1 (characters beyond
// it as a question mark), or UTF-8, which holds every text of the table.
enum class PdPpdEncoding_e { IsoLatin1, Utf8 };

// One PPD file of the supported-model table with the language its LanguageVersion names, the
// language of the texts it is written with (the built-in text table's column of that language)
// and their encoding.
struct PdModelPpdFile {
    const char* fileName;
    PdLanguage_e language;
    const char* pcFileName;  // 8.3, for systems that need short names
    PdLanguage_e textLanguage;
    PdPpdEncoding_e encoding;
};

constexpr unsigned int sc_modelPpdFileCount = 2;
extern const PdModelPpdFile sc_modelPpdFiles[sc_modelPpdFileCount];

// The whole text of the file, lines ended by a line feed, with the choices of `defaults` as the
// options' defaults. Where the print system maps its standard job attributes through options of its
// own names (core/ppd/print_system_options.h), those stand in for the driver's: `Duplex` for
// QXDuplex (with the binding), `MediaType` for QXMediaType, `cupsPrintQuality` for Resolution,
// `Collate` for QXCollate, and InputSlot and OutputBin with the IPP keywords as choices; so that a
// dialog shows one control for one setting and the print system offers each choice under a keyword
// of its own. The finishings are `*cupsIPPFinishings` lines over the driver's choices. Every option
// and choice is written with its text, options that would read alike qualified by their group.
// Empty when the definitions cannot make a valid PPD (a keyword twice, a choice name the PPD syntax
// does not allow, a default that is none of the choices, a label or choice text missing or twice,
// a value of the print system's naming a choice the driver has not), with the reason in `error`.
std::string PdWriteModelPpd(const PdModelPpdFile& file, const PdCoreData& defaults, std::string& error);
