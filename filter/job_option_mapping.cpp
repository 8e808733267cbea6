#include "filter/job_option_mapping.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/paper/tray_media.h"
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
#include <memory>
#include <set>

namespace {

constexpr PdIppOrientation_e sc_any = PdIppOrientation_e::Any;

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

// The choice of the driver's option whose folded name is the value's; null when none is.
const char* ChoiceOfSameName(const char* keyword, const std::string& value)
{
    const std::string folded = Folded(value);
    if (folded.empty())
        return nullptr;
    for (const PdKnownPpdOption_t& option : KnownOptions()) {
        if (option.first != keyword)
            continue;
        for (const auto& pair : option.second) {
            if (Folded(pair.second) == folded)
                return pair.second.c_str();
        }
    }
    return nullptr;
}

// The length of the UTF-8 character at `at`; 0 where the bytes are none.
std::size_t Utf8CharacterLength(const std::string& text, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || length > text.size() - at)
        return 0;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// A text of the job, safe to repeat in a message line: no control characters (a line feed would
// start a message of its own), whole UTF-8 characters only (the scheduler's log is UTF-8) and not
// too long.
std::string Echoed(const std::string& text)
{
    std::string echoed;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterLength(text, at);
        if (echoed.size() + std::max<std::size_t>(length, 1) > sc_maxEchoedBytes) {
            echoed += "...";
            break;
        }
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (length == 0 || byte < 0x20 || byte == 0x7F)
            echoed += '?';
        else
            echoed.append(text, at, length);
        at += std::max<std::size_t>(length, 1);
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

    // The driver's choices standing for one value of the job's option `name=value`, in order; a
    // choice the record already holds, or holds one standing as well, stays. An attribute leaves
    // the driver's options the job names itself alone. True when the record took them all.
    bool MergeChoices(const std::vector<PdDriverChoice>& choices, const std::string& name, const std::string& value,
                      bool leaveJobsOwn)
    {
        bool taken = true;
        for (const PdDriverChoice& choice : choices) {
            if (leaveJobsOwn && IsJobsOwn(choice.keyword))
                continue;
            const std::string current = PdGetRecordPpdChoice(m_record, choice.keyword);
            const bool kept = SameName(current, choice.alsoStanding);
            if (!kept && !SameName(current, choice.choice))
                PdMergePpdChoice(m_record, choice.keyword, choice.choice, m_installed, &m_changed);
            const char* keyword = PdFindRecordPpdOption(choice.keyword);
            const bool holds = SameName(PdGetRecordPpdChoice(m_record, choice.keyword), choice.choice) ||
                               SameName(PdGetRecordPpdChoice(m_record, choice.keyword), choice.alsoStanding);
            if (keyword != nullptr)
                m_asked.push_back({keyword, kept ? current : choice.choice,
                                   choice.alsoStanding != nullptr ? choice.alsoStanding : "", holds, name, value});
            taken = holds && taken;
        }
        // A choice moved again by a later one is told with the rest, at the end.
        return taken;
    }

    // One choice of one of the job's PPD options: the driver's own, or one of the print system's
    // options (its values stand for the driver's choices).
    PdPpdChoiceMerge_e MergeOption(const std::string& keyword, const std::string& choice)
    {
        if (const PdPrintSystemAttribute* attribute = PdFindPrintSystemOption(keyword.c_str())) {
            if (const PdPrintSystemValue* value =
                    PdFindPrintSystemChoice(*attribute, choice.c_str(), PdIppOrientationOf(m_record)))
                return MergeChoices(ChoicesOf(*value), keyword, choice, false) ? PdPpdChoiceMerge_e::Taken
                                                                               : PdPpdChoiceMerge_e::NotTaken;
            // The driver's own choice under a keyword the print system shares (InputSlot=Tray3).
            if (PdFindRecordPpdOption(keyword) == nullptr)
                return PdPpdChoiceMerge_e::UnknownChoice;
        }
        const PdPpdChoiceMerge_e result = PdMergePpdChoice(m_record, keyword, choice, m_installed, &m_changed);
        if (const char* known = PdFindRecordPpdOption(keyword))
            m_asked.push_back({known, choice, "", result == PdPpdChoiceMerge_e::Taken, keyword, choice});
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
            // The print system's options may be its own reading of an attribute (it adds the duplex
            // option for the sides): the attribute reads the same and corrects what a later option
            // asked of the binding.
            if (PdFindPrintSystemOption(option.first.c_str()) != nullptr &&
                PdFindRecordPpdOption(option.first) == nullptr)
                continue;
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
        const std::optional<std::vector<PdDriverChoice>> choices =
            PdMapIppAttribute(attribute, value, PdIppOrientationOf(m_record));
        if (!choices)
            return false;
        if (!MergeChoices(*choices, attribute, value, true))
            TellNotTaken(m_messages, attribute, value);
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

    // One of the table's attributes as the job gives it.
    void Take(const PdPrintSystemAttribute& attribute, const std::string& value, bool mediaSizeTaken)
    {
        switch (attribute.kind) {
        case PdPrintSystemValueKind_e::Media:
            TakeMedia(value, mediaSizeTaken);
            break;
        case PdPrintSystemValueKind_e::MediaCollection:
            TakeMediaCol(value);
            break;
        case PdPrintSystemValueKind_e::EnumerationList: {
            // A value listed again asks for nothing new: each once, where it first stands.
            std::set<std::string> taken;
            for (const std::string& part : Parts(value)) {
                const std::string keyword = EnumKeyword(attribute.attribute, part);
                if (taken.insert(keyword).second)
                    TakeAttribute(attribute.attribute, keyword);
            }
            break;
        }
        case PdPrintSystemValueKind_e::Keyword:
        case PdPrintSystemValueKind_e::Enumeration:
            TakeAttribute(attribute.attribute, value);
            break;
        }
    }

    static std::vector<PdDriverChoice> ChoicesOf(const PdPrintSystemValue& value)
    {
        return std::vector<PdDriverChoice>(value.choices, value.choices + PdDriverChoiceCount(value));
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

bool PdIsMappedIppAttribute(const std::string& attribute)
{
    return PdFindPrintSystemAttribute(attribute.c_str()) != nullptr;
}

std::optional<std::vector<PdDriverChoice>> PdMapIppAttribute(const std::string& attribute, const std::string& value,
                                                             PdIppOrientation_e orientation)
{
    const PdPrintSystemAttribute* entry = PdFindPrintSystemAttribute(attribute.c_str());
    if (entry == nullptr)
        return std::nullopt;
    const bool enumeration = entry->kind == PdPrintSystemValueKind_e::Enumeration ||
                             entry->kind == PdPrintSystemValueKind_e::EnumerationList;
    const std::string keyword = enumeration ? EnumKeyword(attribute, value) : value;
    if (const PdPrintSystemValue* found = PdFindPrintSystemValue(*entry, keyword.c_str(), orientation))
        return JobIntake::ChoicesOf(*found);
    if (entry->sameNameOption != nullptr) {
        if (const char* choice = ChoiceOfSameName(entry->sameNameOption, value))
            return std::vector<PdDriverChoice>{{entry->sameNameOption, choice, nullptr}};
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
        if (PdFindRecordPpdOption(keyword) == nullptr && PdFindPrintSystemOption(keyword.c_str()) == nullptr &&
            !IsPageSizeKeyword(keyword) && !installedOption)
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
        // The print system's options after the driver's, in the order of its table: the sides
        // correct the binding a corner staple asked for, as the attributes do.
        const PdPrintSystemAttribute* printSystem = PdFindPrintSystemOption(keyword.c_str());
        wanted.emplace_back(printSystem != nullptr
                                ? order.size() + 1 + static_cast<std::size_t>(printSystem - sc_printSystemAttributes)
                                : PlaceIn(order, keyword),
                            &option);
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
            result = intake.MergeOption(keyword, choice);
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
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.attribute == nullptr)
            continue;
        if (const std::string* value = Find(options, attribute.attribute))
            intake.Take(attribute, *value, mediaSizeTaken);
    }
}

void PdTellMovedPpdChoices(const PdCoreData& record, const PdAskedPpdChoices_t& asked,
                           const PdFilterMessages_t& messages)
{
    std::vector<std::pair<std::string, std::string>> told;
    for (const PdAskedPpdChoice& option : asked) {
        const std::string current = PdGetRecordPpdChoice(record, option.keyword);
        if (!option.taken || SameName(current, option.choice.c_str()) || SameName(current, option.alsoStanding.c_str()))
            continue;
        const std::pair<std::string, std::string> asker{option.name, option.value};
        if (std::find(told.begin(), told.end(), asker) != told.end())
            continue;
        told.push_back(asker);
        TellNotTaken(messages, option.name, option.value);
    }
}

void PdTellMediaTypeOfTray(const PdCoreData& record, const PdAskedPpdChoices_t& asked,
                           const PdFilterMessages_t& messages)
{
    const char* mediaType = DtMediaTypeAuto::GetFeatureData().languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
    const unsigned int tray = record.Member<DtInputSlot>().Val();
    // A main paper profile brings its own media type, which the ticket carries.
    if (!messages || tray == PdInputSlot_Auto || record.Member<DtMainPaperProfileIndex>().Val() != 0)
        return;
    const PdMediaData paper = PdGetCurrentMediaData(record, GetCurrentMediaDataMode_TrayOnly);
    const PdPrintSystemAttribute* types = PdFindPrintSystemAttribute("media-type");
    const PdPrintSystemAttribute* sources = PdFindPrintSystemAttribute("media-source");
    std::string trayName;
    std::string paperName;
    for (std::size_t index = 0; index < sources->valueCount; ++index) {
        const PdPrintSystemValue& value = sources->values[index];
        if (value.offered && PdDriverChoiceCount(value) == 1 &&
            SameName(PdGetRecordPpdChoice(record, "InputSlot"), value.choices[0].choice))
            trayName = value.keyword;
    }
    const char* trayCode =
        GetPdlCode4Enums(DtMediaTypeAuto::GetFeatureData(), paper.mediaType, PdPdlLanguages::PdlLanguage_Ppd).first;
    for (std::size_t index = 0; index < types->valueCount; ++index) {
        const PdPrintSystemValue& value = types->values[index];
        if (value.offered && PdDriverChoiceCount(value) == 1 && SameName(trayCode != nullptr ? trayCode : "", value.choices[0].choice))
            paperName = value.keyword;
    }
    std::vector<std::pair<std::string, std::string>> told;
    for (const PdAskedPpdChoice& option : asked) {
        if (!SameName(option.keyword, mediaType) || !option.taken || SameName(option.choice, trayCode))
            continue;
        const std::pair<std::string, std::string> asker{option.name, option.value};
        if (std::find(told.begin(), told.end(), asker) != told.end())
            continue;
        told.push_back(asker);
        messages("INFO: \"" + Echoed(option.name) + "=" + Echoed(option.value) + "\" gives way to the media type of " +
                 trayName + " (" + paperName + "): the job takes its paper from " + trayName +
                 ", and a tray chosen for a job brings the paper set up for it; a job's media type is that of the "
                 "tray the printer chooses itself\n");
    }
}

PdFilterMessages_t PdMessagesOnce(const PdFilterMessages_t& messages, std::size_t limit)
{
    if (!messages)
        return messages;
    auto told = std::make_shared<std::set<std::string>>();
    auto leftOut = std::make_shared<bool>(false);
    return [messages, limit, told, leftOut](const std::string& line) {
        if (told->count(line) != 0 || *leftOut)
            return;
        if (told->size() >= limit) {
            *leftOut = true;
            messages("INFO: The job names more options and values than these that the printer cannot take; they are "
                     "left out without a line of their own\n");
            return;
        }
        told->insert(line);
        messages(line);
    };
}
