#pragma once
// The print system's own names for what the driver's options do: the standard job attributes an
// IPP client or a desktop dialog sends (sides, media-type, finishings …) and the PPD options and
// lines through which the print system maps them (Duplex, MediaType, InputSlot, OutputBin,
// cupsPrintQuality, Collate, *cupsIPPFinishings). One table: the PPD writer offers what it lists,
// under these names, and the filter takes a job's attributes and those options by it, in its order.
//
// The print system derives the keywords it offers IPP clients from the PPD choices: a choice named
// by an IPP keyword in lower case is offered as it stands, so the options that carry a media type,
// source or output bin name their choices by the keyword of the value they stand for.

#include <cstddef>

// Which orientation of the original a value holds for: the long edge of a portrait original is its
// left side, of a landscape one its top.
enum class PdIppOrientation_e { Any, Portrait, Landscape };

// One of the driver's PPD choices a value stands for. `alsoStanding` is another choice of the same
// option that stands for the value as well: a record that holds it keeps it (a right binding is on
// the long edge as much as a left one).
struct PdDriverChoice {
    const char* keyword;
    const char* choice;
    const char* alsoStanding;
};

// One value of an attribute.
struct PdPrintSystemValue {
    const char* keyword;  // an enumeration's value by its keyword ("staple"), the number as the library knows it
    // Offered: the PPD lists it (its option's choice, or its finishing line) and the print system
    // offers it; otherwise a value the filter takes as another name of an offered one.
    bool offered;
    // The choice of the attribute's PPD option standing for the value; null: the keyword itself.
    const char* ppdChoice;
    PdIppOrientation_e orientation;
    // The driver's choices, set in this order; none: nothing beyond the record's own.
    PdDriverChoice choices[2];
};

// How the filter reads an attribute's value.
enum class PdPrintSystemValueKind_e {
    Keyword,
    // An enumeration, by keyword or number.
    Enumeration,
    // A comma-separated list of enumerations.
    EnumerationList,
    // The filter's own readings of sizes, with the sources and types a media name may carry.
    Media,
    MediaCollection,
};

// How the PPD carries an attribute for the print system.
enum class PdPrintSystemCarrier_e {
    // Not at all: the print system hands the attribute to the filter as the job gave it.
    None,
    // An option of the print system's name, one choice per offered value.
    Option,
    // A *cupsIPPFinishings line per offered value, naming the driver's choices.
    FinishingLines,
};

struct PdPrintSystemAttribute {
    // The job's attribute; null for an option the print system knows only as a PPD option.
    const char* attribute;
    PdPrintSystemValueKind_e kind;
    PdPrintSystemCarrier_e carrier;
    const char* ppdOption;  // the option that carries the attribute; null without one
    // The driver's option the print system's option stands in for in the PPD: one control for one
    // setting. The same keyword when the option keeps the driver's name with the print system's
    // choices; null when it stands in for none.
    const char* standsFor;
    // The driver's option whose choices a value may also name directly, whatever its letter case
    // and dashes ("output-bin=StaplerMain"); null when none may.
    const char* sameNameOption;
    const PdPrintSystemValue* values;
    std::size_t valueCount;
};

// In the order the filter takes them: the sides last, as a corner staple asks for a binding that
// the sides of the sheet then correct.
inline constexpr std::size_t sc_printSystemAttributeCount = 11;
extern const PdPrintSystemAttribute sc_printSystemAttributes[sc_printSystemAttributeCount];

// The attribute a job's attribute name is; null for a name the table does not take.
const PdPrintSystemAttribute* PdFindPrintSystemAttribute(const char* attribute);

// The attribute the print system carries through the PPD option (in any letter case); null when
// none does.
const PdPrintSystemAttribute* PdFindPrintSystemOption(const char* ppdOption);

// The attribute's value of that keyword (in any letter case) for the original in that orientation;
// null when none is.
const PdPrintSystemValue* PdFindPrintSystemValue(const PdPrintSystemAttribute& attribute, const char* keyword,
                                                 PdIppOrientation_e orientation);

// The offered value whose PPD choice (in any letter case) that is; null when none is.
const PdPrintSystemValue* PdFindPrintSystemChoice(const PdPrintSystemAttribute& attribute, const char* ppdChoice,
                                                  PdIppOrientation_e orientation);

// The name under which the PPD offers the value.
const char* PdPrintSystemChoiceOf(const PdPrintSystemValue& value);

// The number of the driver's choices the value sets.
std::size_t PdDriverChoiceCount(const PdPrintSystemValue& value);
