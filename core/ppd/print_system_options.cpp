/*
 * Translates the print system's attribute values and PPD choices into the driver's own option
 * choices, through constant tables and linear searches over them. A caller first finds an
 * attribute row, by job attribute name or by PPD option, and then hands that row on with a keyword
 * or choice and an orientation to get a value row. The attribute row is taken by reference, so a
 * null from the first search has to be caught before the second. The first matching row wins,
 * which makes row order part of the data. Results point into the tables, so the caller frees
 * nothing and no call changes any state.
 */
#include "core/ppd/print_system_options.h"

#include <strings.h>

#include <iterator>
#include <string_view>

namespace {

// Acts as a wildcard on both sides of Holds: a row that carries it suits every original, and a
// caller that passes it accepts every row. Outside the sides table all rows carry it.
constexpr PdIppOrientation_e sc_any = PdIppOrientation_e::Any;
// The two definite orientations are used in the sides table alone, where a two-sided keyword has
// one row for each of them.
constexpr PdIppOrientation_e sc_portrait = PdIppOrientation_e::Portrait;
constexpr PdIppOrientation_e sc_landscape = PdIppOrientation_e::Landscape;
// These two name the values of the `offered` flag so that a row can be read without counting its
// fields. The searches below do not look at the flag: they find an also-taken row just as they
// find an offered one.
constexpr bool sc_offered = true;
constexpr bool sc_alsoTaken = false;

// The automatic choice of each option leaves the record's own setting: the tray or bin the record
// names is the driver's automatic one unless a rule chose another.
const PdPrintSystemValue sc_mediaTypes[] = {
    {"auto", sc_offered, nullptr, sc_any, {{"QXMediaType", "NoSet", nullptr}}},
    {"stationery", sc_offered, nullptr, sc_any, {{"QXMediaType", "Plain", nullptr}}},
    // Paper made for colour printing: the registry has no such type.
    {"color", sc_offered, nullptr, sc_any, {{"QXMediaType", "Color", nullptr}}},
    {"stationery-fine", sc_offered, nullptr, sc_any, {{"QXMediaType", "Fine", nullptr}}},
    {"envelope", sc_offered, nullptr, sc_any, {{"QXMediaType", "Envelope", nullptr}}},
    {"embossed", sc_offered, nullptr, sc_any, {{"QXMediaType", "Embossed", nullptr}}},
    {"photographic-glossy", sc_offered, nullptr, sc_any, {{"QXMediaType", "CoatedG", nullptr}}},
    {"stationery-coated", sc_offered, nullptr, sc_any, {{"QXMediaType", "CoatedM", nullptr}}},
    {"stationery-prepunched", sc_alsoTaken, nullptr, sc_any,
     {{"QXMediaType", "Plain", nullptr}, {"QXMediaPrepunched", "True", nullptr}}},
    {"photographic", sc_alsoTaken, nullptr, sc_any, {{"QXMediaType", "CoatedG", nullptr}}},
    {"photographic-high-gloss", sc_alsoTaken, nullptr, sc_any, {{"QXMediaType", "CoatedG", nullptr}}},
    {"photographic-matte", sc_alsoTaken, nullptr, sc_any, {{"QXMediaType", "CoatedM", nullptr}}},
    {"envelope-plain", sc_alsoTaken, nullptr, sc_any, {{"QXMediaType", "Envelope", nullptr}}},
};

// The empty braces of "auto" leave both driver choices null, so PdDriverChoiceCount gives 0 and
// the record's input slot stays. The output bins differ here: their "auto" does set a choice.
// "manual" and "by-pass-tray" lead to the same slot. Trays are matched by whole keyword, not by
// number, so "tray-10" finds nothing until it has a row.
const PdPrintSystemValue sc_mediaSources[] = {
    {"auto", sc_offered, nullptr, sc_any, {}},
    {"tray-1", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray1", nullptr}}},
    {"tray-2", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray2", nullptr}}},
    {"tray-3", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray3", nullptr}}},
    {"tray-4", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray4", nullptr}}},
    {"tray-5", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray5", nullptr}}},
    {"tray-6", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray6", nullptr}}},
    {"tray-7", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray7", nullptr}}},
    {"tray-8", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray8", nullptr}}},
    {"tray-9", sc_offered, nullptr, sc_any, {{"InputSlot", "Tray9", nullptr}}},
    {"by-pass-tray", sc_offered, nullptr, sc_any, {{"InputSlot", "MBT", nullptr}}},
    {"manual", sc_alsoTaken, nullptr, sc_any, {{"InputSlot", "MBT", nullptr}}},
};

// The registry names the stackers; the other bins have keywords of their own, after the units.
const PdPrintSystemValue sc_outputBins[] = {
    {"auto", sc_offered, nullptr, sc_any, {{"OutputBin", "Auto", nullptr}}},
    {"stacker-auto", sc_offered, nullptr, sc_any, {{"OutputBin", "StackerAuto", nullptr}}},
    {"stacker-1", sc_offered, nullptr, sc_any, {{"OutputBin", "Stacker1Main", nullptr}}},
    {"stacker-1-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "Stacker1Sub", nullptr}}},
    {"stacker-2", sc_offered, nullptr, sc_any, {{"OutputBin", "Stacker2Main", nullptr}}},
    {"stacker-2-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "Stacker2Sub", nullptr}}},
    {"multi-folder-main", sc_offered, nullptr, sc_any, {{"OutputBin", "MultiFoldMain", nullptr}}},
    {"multi-folder-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "MultiFoldSub", nullptr}}},
    {"saddle-stitcher-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "SaddleSub", nullptr}}},
    {"stapler-main", sc_offered, nullptr, sc_any, {{"OutputBin", "StaplerMain", nullptr}}},
    {"stapler-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "StaplerSub", nullptr}}},
    {"perfect-binder-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "BinderSub", nullptr}}},
    {"open-stacker", sc_offered, nullptr, sc_any, {{"OutputBin", "OpenStacker", nullptr}}},
    {"external-finisher-middle", sc_offered, nullptr, sc_any, {{"OutputBin", "ThirdPartyFinisherMiddle", nullptr}}},
    {"external-finisher", sc_offered, nullptr, sc_any, {{"OutputBin", "ThirdPartyFinisher", nullptr}}},
    {"relay-unit-3a-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "RelayUnit3ASub", nullptr}}},
    {"relay-unit-3b-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "RelayUnit3BSub", nullptr}}},
    {"trimmer-sub", sc_offered, nullptr, sc_any, {{"OutputBin", "TrimmerSub", nullptr}}},
    {"stacker", sc_alsoTaken, nullptr, sc_any, {{"OutputBin", "StackerAuto", nullptr}}},
};

// "auto" and "color" are not the same request: the first sets QXColorMode to Auto, the second has
// no driver choice and so leaves a record that holds GrayScale as it is. No row names a PPD
// choice, as the attribute has no PPD option to carry it.
const PdPrintSystemValue sc_colorModes[] = {
    {"auto", sc_offered, nullptr, sc_any, {{"QXColorMode", "Auto", nullptr}}},
    // The print system gives every job of a colour printer "color" unless the client says
    // otherwise: it asks for no more than the record's own colour mode, automatic by default.
    {"color", sc_offered, nullptr, sc_any, {}},
    {"monochrome", sc_offered, nullptr, sc_any, {{"QXColorMode", "GrayScale", nullptr}}},
    {"process-monochrome", sc_alsoTaken, nullptr, sc_any, {{"QXColorMode", "GrayScale", nullptr}}},
    {"auto-monochrome", sc_alsoTaken, nullptr, sc_any, {{"QXColorMode", "GrayScale", nullptr}}},
};

// The printer's two resolutions are its draft and its normal quality; there is none above normal.
const PdPrintSystemValue sc_qualities[] = {
    {"draft", sc_offered, "Draft", sc_any, {{"Resolution", "600dpi", nullptr}}},
    {"normal", sc_offered, "Normal", sc_any, {{"Resolution", "1200dpi", nullptr}}},
    {"high", sc_alsoTaken, "High", sc_any, {{"Resolution", "1200dpi", nullptr}}},
};

// The attribute row of this table has no job attribute name, so it is reached through
// PdFindPrintSystemOption("Collate"). Keyword and PPD choice differ only in letter case, which the
// value searches ignore: "false" leads to Group by either of them.
const PdPrintSystemValue sc_collations[] = {
    {"true", sc_offered, "True", sc_any, {{"QXCollate", "Sort", nullptr}}},
    {"false", sc_offered, "False", sc_any, {{"QXCollate", "Group", nullptr}}},
};

// These rows set QXCollate, the same driver option as the collation table above. The attribute
// stands after Collate in the attribute table, so where both are applied in table order this one
// has the last word. Both single-document forms count as sorted.
const PdPrintSystemValue sc_documentHandlings[] = {
    {"separate-documents-collated-copies", sc_offered, nullptr, sc_any, {{"QXCollate", "Sort", nullptr}}},
    {"separate-documents-uncollated-copies", sc_offered, nullptr, sc_any, {{"QXCollate", "Group", nullptr}}},
    {"single-document", sc_alsoTaken, nullptr, sc_any, {{"QXCollate", "Sort", nullptr}}},
    {"single-document-new-sheet", sc_alsoTaken, nullptr, sc_any, {{"QXCollate", "Sort", nullptr}}},
};

// The staples, punches and bindings along an edge set that edge as the binding position.
const PdPrintSystemValue sc_finishings[] = {
    {"none", sc_alsoTaken, nullptr, sc_any, {}},
    {"staple", sc_offered, nullptr, sc_any, {{"QXStaple", "1Staple(Left)", nullptr}}},
    {"punch", sc_offered, nullptr, sc_any, {{"QXPunch", "2holes", nullptr}}},
    {"bind", sc_offered, nullptr, sc_any, {{"QXLayout", "AdhBinding", nullptr}}},
    // The stitch brings the fold it needs.
    {"saddle-stitch", sc_offered, nullptr, sc_any, {{"QXLayout", "Booklet", nullptr}, {"QXFoldStitch", "2Positions", nullptr}}},
    {"edge-stitch", sc_offered, nullptr, sc_any, {{"QXStaple", "2StapleNormal", nullptr}}},
    {"fold", sc_offered, nullptr, sc_any, {{"QXFoldMode", "CenterFold", nullptr}}},
    {"trim", sc_offered, nullptr, sc_any, {{"QXFoldTrim", "True", nullptr}}},
    {"booklet-maker", sc_offered, nullptr, sc_any, {{"QXLayout", "Booklet", nullptr}, {"QXFoldStitch", "2Positions", nullptr}}},
    {"jog-offset", sc_offered, nullptr, sc_any, {{"QXOffset", "True", nullptr}}},
    {"staple-top-left", sc_offered, nullptr, sc_any, {{"QXStaple", "1Staple(Left)", nullptr}}},
    {"staple-top-right", sc_offered, nullptr, sc_any, {{"QXStaple", "1Staple(Right)", nullptr}}},
    {"edge-stitch-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXStaple", "2StapleNormal", nullptr}}},
    {"edge-stitch-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXStaple", "2StapleNormal", nullptr}}},
    {"edge-stitch-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXStaple", "2StapleNormal", nullptr}}},
    {"staple-dual-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXStaple", "2StapleNormal", nullptr}}},
    {"staple-dual-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXStaple", "2StapleNormal", nullptr}}},
    {"staple-dual-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXStaple", "2StapleNormal", nullptr}}},
    {"bind-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXLayout", "AdhBinding", nullptr}}},
    {"bind-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXLayout", "AdhBinding", nullptr}}},
    {"bind-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXLayout", "AdhBinding", nullptr}}},
    {"punch-dual-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXPunch", "2holes", nullptr}}},
    {"punch-dual-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXPunch", "2holes", nullptr}}},
    {"punch-dual-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXPunch", "2holes", nullptr}}},
    {"punch-triple-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXPunch", "3holes", nullptr}}},
    {"punch-triple-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXPunch", "3holes", nullptr}}},
    {"punch-triple-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXPunch", "3holes", nullptr}}},
    {"punch-quad-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXPunch", "4holes", nullptr}}},
    {"punch-quad-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXPunch", "4holes", nullptr}}},
    {"punch-quad-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXPunch", "4holes", nullptr}}},
    {"punch-multiple-left", sc_offered, nullptr, sc_any, {{"QXBinding", "LeftBinding", nullptr}, {"QXPunch", "GBCStreampunch", nullptr}}},
    {"punch-multiple-top", sc_offered, nullptr, sc_any, {{"QXBinding", "TopBinding", nullptr}, {"QXPunch", "GBCStreampunch", nullptr}}},
    {"punch-multiple-right", sc_offered, nullptr, sc_any, {{"QXBinding", "RightBinding", nullptr}, {"QXPunch", "GBCStreampunch", nullptr}}},
    {"fold-accordion", sc_offered, nullptr, sc_any, {{"QXFoldMode", "ZigZag", nullptr}}},
    {"fold-gate", sc_offered, nullptr, sc_any, {{"QXFoldMode", "GateFold", nullptr}}},
    {"fold-half", sc_offered, nullptr, sc_any, {{"QXFoldMode", "CenterFold", nullptr}}},
    {"fold-letter", sc_offered, nullptr, sc_any, {{"QXFoldMode", "LetterFold", nullptr}}},
    {"fold-parallel", sc_offered, nullptr, sc_any, {{"QXFoldMode", "DoubleParallel", nullptr}}},
    {"fold-z", sc_offered, nullptr, sc_any, {{"QXFoldMode", "ZFold", nullptr}}},
};

// The print system's choices of its duplex option are fixed names of its own. A binding on the
// edge a value names stays as the record has it.
const PdPrintSystemValue sc_sides[] = {
    {"one-sided", sc_offered, "None", sc_any, {{"QXDuplex", "False", nullptr}}},
    {"two-sided-long-edge", sc_offered, "DuplexNoTumble", sc_portrait,
     {{"QXDuplex", "True", nullptr}, {"QXBinding", "LeftBinding", "RightBinding"}}},
    {"two-sided-long-edge", sc_offered, "DuplexNoTumble", sc_landscape,
     {{"QXDuplex", "True", nullptr}, {"QXBinding", "TopBinding", nullptr}}},
    {"two-sided-short-edge", sc_offered, "DuplexTumble", sc_portrait,
     {{"QXDuplex", "True", nullptr}, {"QXBinding", "TopBinding", nullptr}}},
    {"two-sided-short-edge", sc_offered, "DuplexTumble", sc_landscape,
     {{"QXDuplex", "True", nullptr}, {"QXBinding", "LeftBinding", "RightBinding"}}},
};

// Takes the array by reference so that its length is deduced from the type. A row added to a value
// table is counted without another edit, and a plain pointer, whose length is lost, does not
// compile.
template <std::size_t N>
constexpr std::size_t Count(const PdPrintSystemValue (&)[N])
{
    return N;
}

using Kind_e = PdPrintSystemValueKind_e;
using Carrier_e = PdPrintSystemCarrier_e;

// Compares without regard to letter case. A null equals nothing, not even another null: otherwise
// a search for a null option would match the "media" row, which has no PPD option. The null tests
// must come before strcasecmp, which needs two real strings.
bool Same(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

// Tells whether a row may serve an original in this orientation. A portrait row serves portrait
// and Any, but not landscape; a row marked Any serves all three.
bool Holds(const PdPrintSystemValue& value, PdIppOrientation_e orientation)
{
    return value.orientation == sc_any || orientation == sc_any || value.orientation == orientation;
}

}  // namespace

// The header declares this array with a fixed bound, so adding or removing a row without changing
// sc_printSystemAttributeCount there fails to compile. The media rows have no value table: their
// null pointer goes with a count of 0, which keeps the searches from touching it. Finishings must
// stay ahead of sides, since both can set QXBinding: after "staple-dual-top" has asked for
// TopBinding, "two-sided-long-edge" on a portrait original still brings a left or right binding.
const PdPrintSystemAttribute sc_printSystemAttributes[] = {
    {"media", Kind_e::Media, Carrier_e::None, nullptr, nullptr, nullptr, nullptr, 0},
    {"media-col", Kind_e::MediaCollection, Carrier_e::None, nullptr, nullptr, nullptr, nullptr, 0},
    {"media-type", Kind_e::Keyword, Carrier_e::Option, "MediaType", "QXMediaType", "QXMediaType", sc_mediaTypes, Count(sc_mediaTypes)},
    {"media-source", Kind_e::Keyword, Carrier_e::Option, "InputSlot", "InputSlot", "InputSlot", sc_mediaSources,
     Count(sc_mediaSources)},
    {"output-bin", Kind_e::Keyword, Carrier_e::Option, "OutputBin", "OutputBin", "OutputBin", sc_outputBins, Count(sc_outputBins)},
    {"print-color-mode", Kind_e::Keyword, Carrier_e::None, nullptr, nullptr, "QXColorMode", sc_colorModes, Count(sc_colorModes)},
    {"print-quality", Kind_e::Enumeration, Carrier_e::Option, "cupsPrintQuality", "Resolution", nullptr, sc_qualities,
     Count(sc_qualities)},
    // The printing library hands a job's collation on as the PPD's option ("collate=false").
    {nullptr, Kind_e::Keyword, Carrier_e::Option, "Collate", "QXCollate", nullptr, sc_collations, Count(sc_collations)},
    {"multiple-document-handling", Kind_e::Keyword, Carrier_e::None, nullptr, nullptr, nullptr, sc_documentHandlings,
     Count(sc_documentHandlings)},
    {"finishings", Kind_e::EnumerationList, Carrier_e::FinishingLines, nullptr, nullptr, nullptr, sc_finishings,
     Count(sc_finishings)},
    {"sides", Kind_e::Keyword, Carrier_e::Option, "Duplex", "QXDuplex", nullptr, sc_sides, Count(sc_sides)},
};

// Matches the name exactly, letter case included: "sides" finds its row, "Sides" does not. This is
// stricter than the search by PPD option below.
const PdPrintSystemAttribute* PdFindPrintSystemAttribute(const char* attribute)
{
    for (const PdPrintSystemAttribute& entry : sc_printSystemAttributes) {
        // Both null tests have to precede the comparison, because a string_view cannot be made
        // from a null pointer. The collation row has a null name and is passed over here.
        if (entry.attribute != nullptr && attribute != nullptr && std::string_view(entry.attribute) == attribute)
            return &entry;
    }
    return nullptr;
}

// Goes by the print system's option name, not the driver's: "duplex" finds the sides row, while
// "QXDuplex" finds none. Rows without an option can never match, even when the argument is null.
const PdPrintSystemAttribute* PdFindPrintSystemOption(const char* ppdOption)
{
    for (const PdPrintSystemAttribute& entry : sc_printSystemAttributes) {
        if (Same(entry.ppdOption, ppdOption))
            return &entry;
    }
    return nullptr;
}

// Keywords may repeat within a table, so the orientation decides between them. For
// "two-sided-long-edge", Landscape skips the portrait row and returns the one with TopBinding; Any
// stops at the portrait row, with LeftBinding. Putting the landscape rows first would change what
// Any yields.
const PdPrintSystemValue* PdFindPrintSystemValue(const PdPrintSystemAttribute& attribute, const char* keyword,
                                                 PdIppOrientation_e orientation)
{
    // With a count of 0 the body never runs, so the null table of the media attributes is not read
    // and the result is null.
    for (std::size_t index = 0; index < attribute.valueCount; ++index) {
        const PdPrintSystemValue& value = attribute.values[index];
        if (Same(value.keyword, keyword) && Holds(value, orientation))
            return &value;
    }
    return nullptr;
}

// Works like the search by keyword, but compares the name the PPD uses. "DuplexTumble" with
// Landscape gives the short-edge row that binds left or right. Where a row has no PPD choice of
// its own its keyword is compared instead, so "tray-1" finds the same row through both searches.
const PdPrintSystemValue* PdFindPrintSystemChoice(const PdPrintSystemAttribute& attribute, const char* ppdChoice,
                                                  PdIppOrientation_e orientation)
{
    for (std::size_t index = 0; index < attribute.valueCount; ++index) {
        const PdPrintSystemValue& value = attribute.values[index];
        if (Same(PdPrintSystemChoiceOf(value), ppdChoice) && Holds(value, orientation))
            return &value;
    }
    return nullptr;
}

// "one-sided" gives "None", while "stapler-main" has no separate choice and gives itself. The
// result is never null for a row of these tables, as each has a keyword.
const char* PdPrintSystemChoiceOf(const PdPrintSystemValue& value)
{
    return value.ppdChoice != nullptr ? value.ppdChoice : value.keyword;
}

// Counts the filled entries from the front and stops at the first null keyword, so a row must fill
// its choices without a gap. "auto" of media-source gives 0, "staple" 1 and "saddle-stitch" 2.
std::size_t PdDriverChoiceCount(const PdPrintSystemValue& value)
{
    std::size_t count = 0;
    // The bound is tested first: a row with both choices filled has no null entry to end the loop,
    // and the next read would lie past the array.
    while (count < std::size(value.choices) && value.choices[count].keyword != nullptr)
        ++count;
    return count;
}
