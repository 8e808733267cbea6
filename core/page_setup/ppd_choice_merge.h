#pragma once
// The other way of a record's PPD choices: a choice of one of the driver's PPD options, as a print
// system hands it over, set in a settings record through the constraint engine, so that dependent
// features follow and contradictions are resolved as for a change in the settings dialog. One table
// over the definitions' PPD codes covers every option the driver writes (the known PPD options and
// the offset); the features whose choices stand for other values than their own are the ones the
// PPD option codes treat apart. Keywords and choices compare as the printing library compares them,
// whatever their letter case. A record reads back in the print system's names too
// (core/ppd/print_system_options.h): the value of one of its options that stands for the record.

#include "core/ppd/print_system_options.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

#include <list>
#include <string>

enum class PdPpdChoiceMerge_e {
    // The record now stands for the choice.
    Taken,
    // Asked for, but the installed options forbid it or the rules left the record elsewhere.
    NotTaken,
    // One of the driver's options, but none of its choices.
    UnknownChoice,
    // No option the driver writes into a record (an installed option is none either).
    UnknownOption,
};

// The keyword as the driver writes it when it names a PPD option the driver writes from a record
// (in any letter case); null otherwise.
const char* PdFindRecordPpdOption(const std::string& keyword);

// Sets the feature (or features) behind the option to the choice, through the engine with the
// installed options (null: none known) and no device data, adding what changes to `changed` (may
// be null). A range option takes only the values the PPD offers; the page size only named sizes.
PdPpdChoiceMerge_e PdMergePpdChoice(PdCoreData& record, const std::string& keyword, const std::string& choice,
                                    const PdInstallableOptions* options, std::list<PdDataTraitReference>* changed);

// The record's choice of one of the driver's options, as the PPD option codes write it; empty for
// another keyword or a value without a code.
std::string PdGetRecordPpdChoice(const PdCoreData& record, const std::string& keyword);

// The orientation of the record's original, as the print system's values name it.
PdIppOrientation_e PdIppOrientationOf(const PdCoreData& record);

// Whether the record holds the value: each of its driver's choices, or the one standing as well.
bool PdRecordHoldsPrintSystemValue(const PdCoreData& record, const PdPrintSystemValue& value);

// The offered value of the attribute that stands for the record, for its original's orientation:
// the first whose driver's choices the record holds, else the automatic one (a value without
// choices) when the attribute has one; null otherwise.
const PdPrintSystemValue* PdPrintSystemValueOf(const PdCoreData& record, const PdPrintSystemAttribute& attribute);

// The choice of the print system's PPD option (in any letter case) that stands for the record;
// empty for a keyword that names no such option or a record no offered value stands for.
std::string PdGetPrintSystemChoice(const PdCoreData& record, const std::string& ppdOption);

// Whether the keyword names the PPD option of one of the printer's installable units.
bool PdIsInstalledOptionPpdKeyword(const std::string& keyword);

// Sets the unit's member to the choice; false, the options unchanged, for another keyword or an
// unknown choice.
bool PdMergeInstalledOptionPpdChoice(PdInstallableOptions& options, const std::string& keyword,
                                     const std::string& choice);
