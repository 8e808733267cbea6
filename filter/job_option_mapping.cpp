#include "filter/job_option_mapping.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/ppd/known_ppd_options.h"
#include "filter/job_options.h"
#include "filter/media_setup.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

constexpr PdIppOrientation_e sc_any = PdIppOrientation_e::Any;
constexpr PdIppOrientation_e sc_portrait = PdIppOrientation_e::Portrait;
constexpr PdIppOrientation_e sc_landscape = PdIppOrientation_e::Landscape;

// The attributes whose values are enumerations: they come as numbers and are looked up by keyword.
const char* const sc_enumAttributes[] = {"finishings", "print-quality"};
// The attributes whose values may name a choice of one of the driver's options directly.
const std::pair<const char*, const char*> sc_choiceAttributes[] = {
    {"media-type", "QXMediaType"},
    {"media-source", "InputSlot"},
    {"output-bin", "OutputBin"},
    {"print-color-mode", "QXColorMode"},
};
// Sizes within this many hundredths of a millimetre of a driver's size are that size.
constexpr long sc_sizeTolerance = 100;
// What a message repeats of an option the job gave: enough to recognise it.
constexpr std::size_t sc_maxEchoedBytes = 120;

bool SameName(const std::string& a, const char* b)
{
    return b != nullptr && strcasecmp(a.c_str(), b) == 0;
}

// Letters and digits only, in lower case: "stacker-1-main" and "Stacker1Main" are one name.
std::string Folded(const std::string& name)
{
    std::string folded;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded;
}

bool IsEnumAttribute(const std::string& attribute)
{
    return std::any_of(std::begin(sc_enumAttributes), std::end(sc_enumAttributes),
                       [&](const char* name) { return attribute == name; });
}

// An enumeration's value by its keyword; a number is turned into the keyword the printing library
// knows for it.
std::string EnumKeyword(const std::string& attribute, const std::string& value)
{
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 9)
        return value;
    return ippEnumString(attribute.c_str(), std::atoi(value.c_str()));
}

const PdKnownPpdOptions_t& KnownOptions()
{
    static const PdKnownPpdOptions_t s_options = [] {
        PdKnownPpdOptions_t options;
        PdGetAllKnownPpdOptions(options);
        return options;
    }();
    return s_options;
}

// The choice of the driver's option whose folded name is the value's.
std::optional<std::string> ChoiceOfSameName(const char* keyword, const std::string& value)
{
    const std::string folded = Folded(value);
    if (folded.empty())
        return std::nullopt;
    for (const PdKnownPpdOption_t& option : KnownOptions()) {
        if (option.first != keyword)
            continue;
        for (const auto& pair : option.second) {
            if (Folded(pair.second) == folded)
                return pair.second;
        }
    }
    return std::nullopt;
}

// A text of the job, safe to repeat in a message line: no control characters (a line feed would
// start a message of its own) and not too long.
std::string Echoed(const std::string& text)
{
    std::string echoed;
    for (const char c : text) {
        if (echoed.size() >= sc_maxEchoedBytes) {
            echoed += "...";
            break;
        }
        const unsigned char byte = static_cast<unsigned char>(c);
        echoed += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    return echoed;
}

void TellUnknown(const PdFilterMessages_t& messages, const std::string& name, const std::string& value)
{
    if (messages)
        messages("INFO: The printer offers no \"" + Echoed(name) + "=" + Echoed(value) + "\"; the job goes without it\n");
}

void TellNotTaken(const PdFilterMessages_t& messages, const std::string& name, const std::string& value)
{
    if (messages)
        messages("INFO: \"" + Echoed(name) + "=" + Echoed(value) +
                 "\" does not go with the printer's options or the job's other settings; the job goes without it\n");
}

PdIppOrientation_e OrientationOf(const PdCoreData& record)
{
    return record.Member<DtOrientation>() == PdOrientation_Land ? sc_landscape : sc_portrait;
}

// The parts of a list value: "a,b,c" as three, empty parts left out.
std::vector<std::string> Parts(const std::string& value)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= value.size()) {
        const std::string::size_type comma = value.find(',', start);
        const std::string part = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty())
            parts.push_back(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// A collection value "{name=value ...}" as its members.
PdFilterOptionList_t CollectionMembers(std::string text)
{
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, text.size() - 2);
    cups_option_t* options = nullptr;
    const int count = cupsParseOptions(text.c_str(), 0, &options);
    PdFilterOptionList_t members;
    for (int i = 0; i < count; ++i)
        members.emplace_back(options[i].name ? options[i].name : "", options[i].value ? options[i].value : "");
    cupsFreeOptions(count, options);
    return members;
}

const std::string* Find(const PdFilterOptionList_t& options, const char* name)
{
    const std::string* found = nullptr;
    for (const auto& [key, value] : options) {
        if (key == name)
            found = &value;  // the last of a kind counts
    }
    return found;
}

const char sc_pageSize[] = "PageSize";
const char sc_pageRegion[] = "PageRegion";

bool IsPageSizeKeyword(const std::string& keyword)
{
    return SameName(keyword, sc_pageSize) || SameName(keyword, sc_pageRegion);
}

// Whether the item names a size, by the page setup's rules or by its PWG or IPP name.
bool NamesSize(const std::string& item)
{
    PdPlatformData scratch;
    return PdApplyMediaText(item, scratch) || !PdMediaTextOfSizeName(item).empty();
}

// What one job's options go through: the record, the printer's units, the list of what changed,
// the messages, and the driver's choices asked for with the option of the job that asked.
class JobIntake {
public:
    JobIntake(PdCoreData& record, const PdInstallableOptions* installed, std::list<PdDataTraitReference>& changed,
              const PdFilterMessages_t& messages, PdAskedPpdChoices_t& asked)
        : m_record(record), m_installed(installed), m_changed(changed), m_messages(messages), m_asked(asked)
    {
    }

    // One choice of the driver's options for the job's option `name=value`.
    PdPpdChoiceMerge_e MergeChoice(const std::string& keyword, const std::string& choice, const std::string& name,
                                   const std::string& value)
    {
        const PdPpdChoiceMerge_e result = PdMergePpdChoice(m_record, keyword, choice, m_installed, &m_changed);
        if (const char* known = PdFindRecordPpdOption(keyword))
            m_asked.push_back({known, choice, result == PdPpdChoiceMerge_e::Taken, name, value});
        return result;
    }

    // The media text as the page setup reads it, merged as the page setup merges it; false when
    // the text names no size the record can hold.
    bool MergePageSizeText(const std::string& text)
    {
        if (text.empty())
            return false;
        PdPlatformData platform = PdMakeFilterPlatformData(m_record, PdFilterJobOptions::sc_noOrientation);
        if (!PdApplyMediaText(text, platform))
            return false;
        PlatformData2CoreData(&m_record, &platform, nullptr, ModificationHandling_KeepInputSlot, &m_changed,
                              PdCustomPaperLookup_None);
        return true;
    }

    // The options of the driver the job names itself: an attribute does not overrule them, as the
    // print system adds attributes of its own (the queue's defaults) to every job.
    void KeepJobsOwnChoices(const PdFilterOptionList_t& options)
    {
        for (const auto& option : options) {
            if (const char* keyword = PdFindRecordPpdOption(option.first))
                m_own.push_back(keyword);
            else if (IsPageSizeKeyword(option.first))
                m_own.push_back(sc_pageSize);
        }
    }
    bool IsJobsOwn(const std::string& keyword) const
    {
        return std::find(m_own.begin(), m_own.end(), keyword) != m_own.end();
    }

    // One attribute's value through the table: false when it names nothing the table knows.
    bool TakeAttributeValue(const std::string& attribute, const std::string& value)
    {
        const std::optional<PdPpdCodes_t> choices = PdMapIppAttribute(attribute, value, OrientationOf(m_record));
        if (!choices)
            return false;
        bool taken = true;
        for (const auto& [keyword, choice] : *choices) {
            if (!IsJobsOwn(keyword))
                taken = MergeChoice(keyword, choice, attribute, value) == PdPpdChoiceMerge_e::Taken && taken;
        }
        if (!taken)
            TellNotTaken(m_messages, attribute, value);
        // A choice moved again by a later one is told with the rest, at the end.
        return true;
    }

    void TakeAttribute(const std::string& attribute, const std::string& value)
    {
        if (!TakeAttributeValue(attribute, value))
            TellUnknown(m_messages, attribute, value);
    }

    // A media item that names no size may name a source or a type, as the printing library's own
    // media option allows.
    bool TakeMediaSourceOrType(const std::string& item)
    {
        for (const char* attribute : {"media-source", "media-type"}) {
            if (PdMapIppAttribute(attribute, item, sc_any))
                return TakeAttributeValue(attribute, item);
        }
        return false;
    }

    void TakeMedia(const std::string& media, bool sizeTaken)
    {
        for (const std::string& item : Parts(media)) {
            if (!sizeTaken && !IsJobsOwn(sc_pageSize)) {
                const std::string text = PdMediaTextOfSizeName(item);
                if (!text.empty()) {
                    sizeTaken = true;
                    if (!MergePageSizeText(text))
                        TellNotTaken(m_messages, "media", item);
                    continue;
                }
            } else if (NamesSize(item)) {
                continue;  // one size only: the first one the job names, or its own page size
            }
            if (!TakeMediaSourceOrType(item))
                TellUnknown(m_messages, "media", item);
        }
    }

    void TakeMediaCol(const std::string& value)
    {
        const PdFilterOptionList_t members = CollectionMembers(value);
        std::string sizeText;
        std::string sizeName;
        if (const std::string* name = Find(members, "media-size-name")) {
            sizeName = *name;
            sizeText = PdMediaTextOfSizeName(*name);
        } else if (const std::string* size = Find(members, "media-size")) {
            const PdFilterOptionList_t extents = CollectionMembers(*size);
            const std::string* x = Find(extents, "x-dimension");
            const std::string* y = Find(extents, "y-dimension");
            sizeName = *size;
            if (x != nullptr && y != nullptr)
                sizeText = PdMediaTextOfExtents(std::strtol(x->c_str(), nullptr, 10), std::strtol(y->c_str(), nullptr, 10));
        }
        if (!sizeName.empty() && !IsJobsOwn(sc_pageSize) && !MergePageSizeText(sizeText))
            TellNotTaken(m_messages, "media-col", sizeName);
        for (const char* attribute : {"media-source", "media-type"}) {
            if (const std::string* member = Find(members, attribute))
                TakeAttribute(attribute, *member);
        }
    }

private:
    PdCoreData& m_record;
    const PdInstallableOptions* m_installed;
    std::list<PdDataTraitReference>& m_changed;
    const PdFilterMessages_t& m_messages;
    PdAskedPpdChoices_t& m_asked;
    std::vector<std::string> m_own;
};

std::vector<std::string> PpdOrder(ppd_file_s* ppd)
{
    std::vector<std::string> order;
    if (ppd == nullptr)
        return order;
    const auto addGroup = [&order](const ppd_group_t& group) {
        for (int i = 0; i < group.num_options; ++i)
            order.emplace_back(group.options[i].keyword);
    };
    for (int g = 0; g < ppd->num_groups; ++g) {
        addGroup(ppd->groups[g]);
        for (int s = 0; s < ppd->groups[g].num_subgroups; ++s)
            addGroup(ppd->groups[g].subgroups[s]);
    }
    return order;
}

std::size_t PlaceIn(const std::vector<std::string>& order, const std::string& keyword)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (SameName(keyword, order[i].c_str()))
            return i;
    }
    return order.size();
}

}  // namespace

const std::vector<PdIppAttributeRow>& PdIppAttributeRows()
{
    // Left binding is the long edge of a portrait original and the short edge of a landscape one.
    static const std::vector<PdIppAttributeRow> s_rows = {
        {"sides", "one-sided", sc_any, {{"QXDuplex", "False"}}},
        {"sides", "two-sided-long-edge", sc_portrait, {{"QXDuplex", "True"}, {"QXBinding", "LeftBinding"}}},
        {"sides", "two-sided-long-edge", sc_landscape, {{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        {"sides", "two-sided-short-edge", sc_portrait, {{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        {"sides", "two-sided-short-edge", sc_landscape, {{"QXDuplex", "True"}, {"QXBinding", "LeftBinding"}}},

        {"print-color-mode", "auto", sc_any, {{"QXColorMode", "Auto"}}},
        // The print system gives every job of a colour printer "color" unless the client says
        // otherwise: it asks for no more than the record's own colour mode, automatic by default.
        {"print-color-mode", "color", sc_any, {}},
        {"print-color-mode", "monochrome", sc_any, {{"QXColorMode", "GrayScale"}}},
        {"print-color-mode", "process-monochrome", sc_any, {{"QXColorMode", "GrayScale"}}},
        {"print-color-mode", "auto-monochrome", sc_any, {{"QXColorMode", "GrayScale"}}},

        {"print-quality", "draft", sc_any, {{"Resolution", "600dpi"}}},
        {"print-quality", "normal", sc_any, {{"Resolution", "1200dpi"}}},
        {"print-quality", "high", sc_any, {{"Resolution", "1200dpi"}}},
        // The print system's own name for the quality, which it hands the filter in place of it.
        {"cupsPrintQuality", "Draft", sc_any, {{"Resolution", "600dpi"}}},
        {"cupsPrintQuality", "Normal", sc_any, {{"Resolution", "1200dpi"}}},
        {"cupsPrintQuality", "High", sc_any, {{"Resolution", "1200dpi"}}},

        {"media-type", "auto", sc_any, {{"QXMediaType", "NoSet"}}},
        {"media-type", "stationery", sc_any, {{"QXMediaType", "Plain"}}},
        {"media-type", "stationery-fine", sc_any, {{"QXMediaType", "Fine"}}},
        {"media-type", "stationery-coated", sc_any, {{"QXMediaType", "CoatedM"}}},
        {"media-type", "stationery-prepunched", sc_any, {{"QXMediaType", "Plain"}, {"QXMediaPrepunched", "True"}}},
        {"media-type", "photographic", sc_any, {{"QXMediaType", "CoatedG"}}},
        {"media-type", "photographic-glossy", sc_any, {{"QXMediaType", "CoatedG"}}},
        {"media-type", "photographic-high-gloss", sc_any, {{"QXMediaType", "CoatedG"}}},
        {"media-type", "photographic-matte", sc_any, {{"QXMediaType", "CoatedM"}}},
        {"media-type", "envelope", sc_any, {{"QXMediaType", "Envelope"}}},
        {"media-type", "envelope-plain", sc_any, {{"QXMediaType", "Envelope"}}},

        // The automatic tray has no PPD choice: the record's own tray stays.
        {"media-source", "auto", sc_any, {}},
        {"media-source", "manual", sc_any, {{"InputSlot", "MBT"}}},
        {"media-source", "by-pass-tray", sc_any, {{"InputSlot", "MBT"}}},

        {"output-bin", "auto", sc_any, {{"OutputBin", "Auto"}}},
        {"output-bin", "stacker", sc_any, {{"OutputBin", "StackerAuto"}}},

        {"finishings", "none", sc_any, {}},
        {"finishings", "staple", sc_any, {{"QXStaple", "1Staple(Left)"}}},
        {"finishings", "staple-top-left", sc_any, {{"QXStaple", "1Staple(Left)"}}},
        {"finishings", "staple-top-right", sc_any, {{"QXStaple", "1Staple(Right)"}}},
        {"finishings", "staple-dual-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "staple-dual-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "staple-dual-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "edge-stitch", sc_any, {{"QXStaple", "2StapleNormal"}}},
        {"finishings", "edge-stitch-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "edge-stitch-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "edge-stitch-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "punch", sc_any, {{"QXPunch", "2holes"}}},
        {"finishings", "punch-dual-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXPunch", "2holes"}}},
        {"finishings", "punch-dual-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXPunch", "2holes"}}},
        {"finishings", "punch-dual-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXPunch", "2holes"}}},
        {"finishings", "punch-triple-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXPunch", "3holes"}}},
        {"finishings", "punch-triple-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXPunch", "3holes"}}},
        {"finishings", "punch-triple-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXPunch", "3holes"}}},
        {"finishings", "punch-quad-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXPunch", "4holes"}}},
        {"finishings", "punch-quad-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXPunch", "4holes"}}},
        {"finishings", "punch-quad-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXPunch", "4holes"}}},
        {"finishings", "punch-multiple-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXPunch", "GBCStreampunch"}}},
        {"finishings", "punch-multiple-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXPunch", "GBCStreampunch"}}},
        {"finishings", "punch-multiple-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXPunch", "GBCStreampunch"}}},
        {"finishings", "fold", sc_any, {{"QXFoldMode", "CenterFold"}}},
        {"finishings", "fold-half", sc_any, {{"QXFoldMode", "CenterFold"}}},
        {"finishings", "fold-letter", sc_any, {{"QXFoldMode", "LetterFold"}}},
        {"finishings", "fold-z", sc_any, {{"QXFoldMode", "ZFold"}}},
        {"finishings", "fold-gate", sc_any, {{"QXFoldMode", "GateFold"}}},
        {"finishings", "fold-parallel", sc_any, {{"QXFoldMode", "DoubleParallel"}}},
        {"finishings", "fold-accordion", sc_any, {{"QXFoldMode", "ZigZag"}}},
        // The stitch brings the fold it needs.
        {"finishings", "saddle-stitch", sc_any, {{"QXLayout", "Booklet"}, {"QXFoldStitch", "2Positions"}}},
        {"finishings", "booklet-maker", sc_any, {{"QXLayout", "Booklet"}, {"QXFoldStitch", "2Positions"}}},
        {"finishings", "trim", sc_any, {{"QXFoldTrim", "True"}}},
        {"finishings", "bind", sc_any, {{"QXLayout", "AdhBinding"}}},
        {"finishings", "bind-left", sc_any, {{"QXBinding", "LeftBinding"}, {"QXLayout", "AdhBinding"}}},
        {"finishings", "bind-top", sc_any, {{"QXBinding", "TopBinding"}, {"QXLayout", "AdhBinding"}}},
        {"finishings", "bind-right", sc_any, {{"QXBinding", "RightBinding"}, {"QXLayout", "AdhBinding"}}},
        {"finishings", "jog-offset", sc_any, {{"QXOffset", "True"}}},
    };
    return s_rows;
}

bool PdIsMappedIppAttribute(const std::string& attribute)
{
    const std::vector<PdIppAttributeRow>& rows = PdIppAttributeRows();
    return std::any_of(rows.begin(), rows.end(), [&](const PdIppAttributeRow& row) { return attribute == row.attribute; });
}

std::optional<PdPpdCodes_t> PdMapIppAttribute(const std::string& attribute, const std::string& value,
                                              PdIppOrientation_e orientation)
{
    const std::string keyword = IsEnumAttribute(attribute) ? EnumKeyword(attribute, value) : value;
    for (const PdIppAttributeRow& row : PdIppAttributeRows()) {
        if (attribute == row.attribute && SameName(keyword, row.value) &&
            (row.orientation == sc_any || orientation == sc_any || row.orientation == orientation))
            return row.choices;
    }
    for (const auto& [name, option] : sc_choiceAttributes) {
        if (attribute != name)
            continue;
        if (const std::optional<std::string> choice = ChoiceOfSameName(option, value))
            return PdPpdCodes_t{{option, *choice}};
    }
    return std::nullopt;
}

std::string PdMediaTextOfExtents(long width, long height)
{
    if (width <= 0 || height <= 0 || width > 10000000 || height > 10000000)
        return std::string();
    // The closest of the driver's sizes within the tolerance, the earlier row on a tie; either way
    // round, as a size named landscape is still that size.
    const PDLPageSize2Size* best = nullptr;
    long bestDistance = 0;
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        const long w = static_cast<long>(row.widthMicrometres / 10);
        const long h = static_cast<long>(row.heightMicrometres / 10);
        for (const auto& [a, b] : {std::pair<long, long>{w, h}, std::pair<long, long>{h, w}}) {
            const long dx = std::labs(a - width);
            const long dy = std::labs(b - height);
            if (dx > sc_sizeTolerance || dy > sc_sizeTolerance)
                continue;
            if (best == nullptr || dx + dy < bestDistance) {
                best = &row;
                bestDistance = dx + dy;
            }
        }
    }
    if (best != nullptr) {
        const char* code = DtPageSize::GetFeatureData().options[best->pageSize].languages.GetPdlCode(
            PdPdlLanguages::PdlLanguage_Ppd);
        if (code != nullptr && code[0] != '\0')
            return code;
    }
    char text[64];
    std::snprintf(text, sizeof text, "Custom.%ld.%02ldx%ld.%02ldmm", width / 100, width % 100, height / 100,
                  height % 100);
    return text;
}

std::string PdMediaTextOfSizeName(const std::string& name)
{
    // A custom size in the page setup's own form is the page setup's to read or to refuse.
    static constexpr char sc_pageSetupCustom[] = "custom.";
    if (name.empty() || strncasecmp(name.c_str(), sc_pageSetupCustom, sizeof sc_pageSetupCustom - 1) == 0)
        return std::string();
    const pwg_media_t* media = pwgMediaForPWG(name.c_str());
    // A custom size by its extents alone ("custom_100x150mm") lacks the name part of the
    // self-describing form the printing library reads.
    static constexpr char sc_custom[] = "custom_";
    if (media == nullptr && name.compare(0, sizeof sc_custom - 1, sc_custom) == 0 &&
        name.find('_', sizeof sc_custom - 1) == std::string::npos)
        media = pwgMediaForPWG((std::string(sc_custom) + "size_" + name.substr(sizeof sc_custom - 1)).c_str());
    if (media == nullptr)
        media = pwgMediaForLegacy(name.c_str());
    if (media == nullptr)
        media = pwgMediaForPPD(name.c_str());
    if (media == nullptr)
        return std::string();
    return PdMediaTextOfExtents(media->width, media->length);
}

bool PdReadQueueInstalledOptions(ppd_file_s* ppd, PdInstallableOptions& options)
{
    if (ppd == nullptr)
        return false;
    PdInstallableOptions read;
    bool any = false;
    for (const std::string& keyword : PpdOrder(ppd)) {
        if (!PdIsInstalledOptionPpdKeyword(keyword))
            continue;
        const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, keyword.c_str());
        if (marked != nullptr && PdMergeInstalledOptionPpdChoice(read, keyword, marked->choice))
            any = true;
    }
    if (!any)
        return false;
    read.Member<DtInstallableOptionsConfigured>().SetVal(1);
    options = read;
    return true;
}

PdAskedPpdChoices_t PdTakeJobPpdOptions(PdCoreData& record, const PdFilterOptionList_t& options, ppd_file_s* ppd,
                                        const PdInstallableOptions* installed,
                                        std::list<PdDataTraitReference>& changed, const PdFilterMessages_t& messages)
{
    const std::vector<std::string> order = PpdOrder(ppd);
    const char* defaultDuplex = gc_dfDefaultDuplex.languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
    // The job's options of the driver, each once (the last of a name counts), in the PPD's order.
    std::vector<std::pair<std::size_t, const std::pair<std::string, std::string>*>> wanted;
    for (const auto& option : options) {
        const std::string& keyword = option.first;
        const bool installedOption = PdIsInstalledOptionPpdKeyword(keyword) || SameName(keyword, defaultDuplex);
        if (PdFindRecordPpdOption(keyword) == nullptr && !IsPageSizeKeyword(keyword) && !installedOption)
            continue;
        // The queue's installable options describe the printer, not the job: they were taken with
        // the queue's marks (and the default duplex with the special defaults).
        if (installedOption) {
            if (PlaceIn(order, keyword) == order.size())
                TellUnknown(messages, keyword, option.second);
            continue;
        }
        const auto same = std::find_if(wanted.begin(), wanted.end(),
                                       [&](const auto& entry) { return SameName(entry.second->first, keyword.c_str()); });
        if (same != wanted.end())
            wanted.erase(same);
        wanted.emplace_back(PlaceIn(order, keyword), &option);
    }
    std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    PdAskedPpdChoices_t asked;
    JobIntake intake(record, installed, changed, messages, asked);
    for (const auto& entry : wanted) {
        const std::string& keyword = entry.second->first;
        const std::string& choice = entry.second->second;
        PdPpdChoiceMerge_e result = PdPpdChoiceMerge_e::UnknownChoice;
        if (IsPageSizeKeyword(keyword)) {
            // A named size, or one the PPD's list does not name (a custom size) as the page setup
            // reads it; the page size is no PPD choice the print system wrote for the filter to replace.
            PdPpdChoiceMerge_e named = PdMergePpdChoice(record, sc_pageSize, choice, installed, &changed);
            if (named == PdPpdChoiceMerge_e::UnknownChoice && intake.MergePageSizeText(choice))
                named = PdPpdChoiceMerge_e::Taken;
            result = named;
        } else {
            result = intake.MergeChoice(keyword, choice, keyword, choice);
        }
        if (result == PdPpdChoiceMerge_e::UnknownChoice)
            TellUnknown(messages, keyword, choice);
        else if (result == PdPpdChoiceMerge_e::NotTaken)
            TellNotTaken(messages, keyword, choice);
    }
    return asked;
}

void PdTakeJobAttributes(PdCoreData& record, const PdFilterOptionList_t& options, bool mediaSizeTaken,
                         const PdInstallableOptions* installed, std::list<PdDataTraitReference>& changed,
                         const PdFilterMessages_t& messages, PdAskedPpdChoices_t& asked)
{
    JobIntake intake(record, installed, changed, messages, asked);
    intake.KeepJobsOwnChoices(options);
    if (const std::string* media = Find(options, "media"))
        intake.TakeMedia(*media, mediaSizeTaken);
    if (const std::string* mediaCol = Find(options, "media-col"))
        intake.TakeMediaCol(*mediaCol);
    for (const char* attribute :
         {"media-type", "media-source", "output-bin", "print-color-mode", "print-quality", "cupsPrintQuality"}) {
        if (const std::string* value = Find(options, attribute))
            intake.TakeAttribute(attribute, *value);
    }
    if (const std::string* finishings = Find(options, "finishings")) {
        for (const std::string& value : Parts(*finishings))
            intake.TakeAttribute("finishings", EnumKeyword("finishings", value));
    }
    // Sides last: a corner staple asks for the top binding, and the sides of the sheet then say
    // which edge the job is really bound on; the staple follows that binding.
    if (const std::string* sides = Find(options, "sides"))
        intake.TakeAttribute("sides", *sides);
}

void PdTellMovedPpdChoices(const PdCoreData& record, const PdAskedPpdChoices_t& asked,
                           const PdFilterMessages_t& messages)
{
    std::vector<std::pair<std::string, std::string>> told;
    for (const PdAskedPpdChoice& option : asked) {
        if (!option.taken || SameName(PdGetRecordPpdChoice(record, option.keyword), option.choice.c_str()))
            continue;
        const std::pair<std::string, std::string> asker{option.name, option.value};
        if (std::find(told.begin(), told.end(), asker) != told.end())
            continue;
        told.push_back(asker);
        TellNotTaken(messages, option.name, option.value);
    }
}
