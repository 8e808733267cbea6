#include "model_ppds/model_ppd.h"

#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/definitions/supported_models.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/ppd_feature_codes.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/ppd/print_system_options.h"
#include "core/record/feature_list.h"
#include "core/text_table/text_table.h"
#include "util/text/utf8_converter.h"

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <vector>

// The English file in ISO Latin-1, as PPD files are; the Japanese one in UTF-8, which the printing
// library keeps as it is for any LanguageVersion, so that a text's bytes in the file are the ones
// cut to the library's text length. (Shift JIS, which Japanese PPD files used to name, is converted
// by the library through the system's converters, as JIS X 0213 by this one and as Windows code
// page 932, which has no "²" for the media weights, by earlier ones.)
const PdModelPpdFile sc_modelPpdFiles[sc_modelPpdFileCount] = {
    {"QAVX7700_.ppd", PdLanguage_USEnglish, "QAVX7700.PPD", PdLanguage_USEnglish,
     PdPpdEncoding_e::IsoLatin1},
    {"QAVX7700J.ppd", PdLanguage_Japanese, "QAVX770J.PPD", PdLanguage_Japanese,
     PdPpdEncoding_e::Utf8},
};

namespace {

constexpr PdPdlLanguages::PdlLanguage_e sc_ppd = PdPdlLanguages::PdlLanguage_Ppd;
// The PPD's longest option keyword, choice name and translation string, and the longest text of a
// group (in UTF-8, as the printing library keeps them).
constexpr std::size_t sc_maxNameLength = 40;
constexpr std::size_t sc_maxTextBytes = 80;
constexpr std::size_t sc_maxGroupTextBytes = 39;
// The printable area keeps this margin on every side, as the sample PPD does; printing to the
// sheet's edges is the driver's own full-bleed option.
constexpr double sc_unprintableMarginPoints = 12;

// A text of the built-in table by its row's key; `part` picks one of the texts a row joins with a
// slash ("Printer Name/Model Name"), -1 the whole.
struct TableText {
    const char* key = nullptr;
    int part = -1;
};

// Labels the definitions leave without a text, or share with another option: the label, and the
// group's or feature's own text it is qualified with, "(Qualifier) Label" as the table writes the
// texts it shows out of their panels.
struct LabelRow {
    const char* keyword;
    TableText qualifier;
    TableText label;
};
const LabelRow sc_labelRows[] = {
    {"QXOpDefaultDuplex", {"L10N_OPTIONS_GRP_DEVICE"}, {"L10N_LBL_DUPLEX"}},
    {"QXMediaType", {"L10N_PAPER_GRP_PAPER"}, {"L10N_PAPER_LBL_MEDIATYPE"}},
    {"QXMediaWeight", {"L10N_PAPER_GRP_PAPER"}, {"L10N_PAPER_LBL_MEDIAWEIGHT"}},
    {"QXMediaColor", {"L10N_PAPER_GRP_PAPER"}, {"L10N_PAPER_LBL_MEDIACOLOR"}},
    {"QXMediaPrepunched", {"L10N_PAPER_GRP_PAPER"}, {"L10N_PAPER_LBL_MEDIAPREPUNCHED"}},
    {"QXFrontCoverPrinted", {"L10N_LBL_FRONTCOVERTRAY"}, {"L10N_LBL_FRONTCOVERPRINTED"}},
    {"QXBackCoverPrinted", {"L10N_LBL_BACKCOVERTRAY"}, {"L10N_LBL_BACKCOVERPRINTED"}},
    {"QXCbSwPrinterName", {"L10N_COLOR_GRP_PRINTEDITEMS"}, {"L10N_LBL_PIPRINTERNAME", 0}},
    {"QXCbSwModelName", {"L10N_COLOR_GRP_PRINTEDITEMS"}, {"L10N_LBL_PIPRINTERNAME", 1}},
    {"QXDateStamp", {"L10N_POSTPROCESSING_GRP_POSTPROCESSING"}, {"L10N_LBL_DATESTAMP"}},
    // The perfect binding's cover tray beside the covers' own front cover tray.
    {"QXPerfectBindTray", {"L10N_PERFECTBINDING_GRP_PERFECTBINDING"}, {"L10N_LBL_PERFECTBINDTRAY"}},
    // The fold unit's trim beside the perfect binding's cover trim.
    {"QXFoldTrim", {"L10N_FOLD_GRP_FOLD"}, {"L10N_LBL_TRIM"}},
    // Labels that read as what they are only inside their group of the dialog.
    {"QXOutlineMode", {"L10N_SCREEN_GRP_OUTLINE"}, {"L10N_LBL_OUTLINEMODE"}},
    {"QXCbJobInfoLines", {"L10N_LBL_JOBINFO"}, {"L10N_LBL_NUMLINES"}},
    {"QXOutputOrder", {"L10N_FINISHING_LBL_OUTPUTORDER"}, {"L10N_LBL_FACEUP"}},
};

// Choice texts the definitions leave out or give twice in one option.
struct ChoiceRow {
    const char* keyword;
    const char* choice;
    TableText text;
};
const ChoiceRow sc_choiceRows[] = {
    {"OutputBin", "ThirdPartyFinisher", {"L10N_OPT_THIRDPARTYFINISHER_TERMINAL"}},
    {"QXThirdPartyFinisherMode", "None", {"L10N_OPT_THIRDPARTYFINISHER_NONE"}},
    {"QXThirdPartyFinisherMode", "Middle", {"L10N_OPT_THIRDPARTYFINISHER_MIDDLE"}},
    {"QXThirdPartyFinisherMode", "Terminal", {"L10N_OPT_THIRDPARTYFINISHER_TERMINAL"}},
    {"InputSlot", "auto", {"L10N_OPT_INPUTSLOT_AUTO"}},
    // The sides of the sheet rather than the driver's on and off.
    {"Duplex", "None", {"L10N_OPT_STAPLE_NONE"}},
    {"Duplex", "DuplexNoTumble", {"L10N_OPT_FEEDDIR_LONGEDGE"}},
    {"Duplex", "DuplexTumble", {"L10N_OPT_FEEDDIR_SHORTEDGE"}},
};
// A two-state choice without a text of its own reads as off or on.
const TableText sc_offText{"L10N_OPT_PPSFINISHSTAPLING_OFF"};
const TableText sc_onText{"L10N_OPT_PPSFINISHSTAPLING_ON"};
// A row of the table that shows a text out of its panel, qualified.
const wchar_t sc_qualifiedSampleKey[] = L"L10N_CUSTOMIZED_LBL_WAITMODEPASSWORD";

const char sc_inputSlot[] = "InputSlot";
// The print system tells IPP clients the printer's resolution by the default of its resolution
// option; where the print quality stands in for that option, by this line alone.
const char sc_resolution[] = "Resolution";
// The print system's collation is a check box, a Boolean option; every other option a list.
const char sc_collate[] = "Collate";

// The texts of one PPD keyword: its label and the definition whose choices carry the choice texts.
struct KeywordTexts {
    PdTextId_t label = sc_noTextId;
    const PdEnumFeature* choices = nullptr;
};
using KeywordTexts_t = std::map<std::string, KeywordTexts>;

void AddTexts(KeywordTexts_t& texts, const char* keyword, PdTextId_t label, const PdEnumFeature* choices)
{
    if (keyword != nullptr && keyword[0] != '\0')
        texts.emplace(keyword, KeywordTexts{label, choices});
}

// Every keyword under which a feature writes, with the texts of the definition behind it. A PPD
// definition of its own without a label takes the feature's label.
KeywordTexts_t CollectKeywordTexts()
{
    KeywordTexts_t texts;
    PdCoreDataFeatures_t::ForEach([&texts](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (PdHasEnumeratedPpdDefinition<Dt>()) {
            for (const PdEnumFeature* definition : PdGetPpdDefinitions<Dt>()) {
                if (definition == nullptr)
                    continue;
                const PdTextId_t label = definition->labelTextId != sc_noTextId ? definition->labelTextId
                                                                                 : Dt::GetFeatureData().labelTextId;
                AddTexts(texts, definition->languages.GetPdlCode(sc_ppd), label, definition);
            }
        } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range) {
            const auto& definition = Dt::GetFeatureData();
            AddTexts(texts, definition.languages.GetPdlCode(sc_ppd), definition.labelTextId, nullptr);
        }
    });
    AddTexts(texts, gc_dfOffset.languages.GetPdlCode(sc_ppd), gc_dfOffset.labelTextId, &gc_dfOffset);
    AddTexts(texts, gc_dfDefaultDuplex.languages.GetPdlCode(sc_ppd), gc_dfDefaultDuplex.labelTextId,
             &gc_dfDefaultDuplex);
    return texts;
}

// The definition's choice behind a PPD choice; null when none has that code.
const PdEnumChoice* DefinedChoice(const KeywordTexts& texts, const std::string& choice)
{
    if (texts.choices == nullptr)
        return nullptr;
    const unsigned int count = std::min(texts.choices->optionCount, PdEnumFeature::sc_maxOptions);
    for (unsigned int index = 0; index < count; ++index) {
        const char* code = texts.choices->options[index].languages.GetPdlCode(sc_ppd);
        if (code != nullptr && choice == code)
            return &texts.choices->options[index];
    }
    return nullptr;
}

// The bytes of a character in UTF-8.
std::string Utf8Of(wchar_t c)
{
    const wchar_t text[2] = {c, L'\0'};
    char bytes[8];
    TlUtf8Converter::EncodeToUtf8(bytes, text, sizeof bytes);
    return bytes;
}

// A translation string in the file's encoding: printable ASCII as it is, the characters that end or
// open a part of a PPD line and the other control characters as hexadecimal substrings; in ISO
// Latin-1 the rest of Latin-1 as hexadecimal substrings too and characters beyond it as a question
// mark, in UTF-8 every other character as its bytes. Cut where the printing library would cut it,
// after a whole character: the library cuts bytes, which would leave half a character.
std::string TranslationOf(const std::wstring& text, PdPpdEncoding_e encoding,
                          std::size_t maxBytes = sc_maxTextBytes)
{
    std::string translation;
    std::size_t utf8Bytes = 0;
    for (const wchar_t c : text) {
        if (c == L'\n' || c == L'\r')
            break;
        const bool latin1 = encoding == PdPpdEncoding_e::IsoLatin1;
        const wchar_t kept = latin1 && c > 0xFF ? L'?' : c;
        const std::string bytes = Utf8Of(kept);
        utf8Bytes += bytes.size();
        if (utf8Bytes > maxBytes)
            break;
        if (kept >= 0x20 && kept < 0x7F && kept != L':' && kept != L'<' && kept != L'"') {
            translation += static_cast<char>(kept);
        } else if (kept < 0x80 || latin1) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", static_cast<unsigned int>(kept));
            translation += hex;
        } else {
            translation += bytes;
        }
    }
    // Trailing blanks would be lost to the reader anyway.
    while (!translation.empty() && translation.back() == ' ')
        translation.pop_back();
    return translation;
}

std::wstring Widened(const char* text)
{
    return text == nullptr ? std::wstring() : std::wstring(text, text + std::strlen(text));
}

// An option keyword or choice name: printable ASCII without blanks, colons and slashes.
bool IsPpdName(const std::string& name)
{
    if (name.empty() || name.size() > sc_maxNameLength)
        return false;
    for (const char c : name) {
        if (c <= 0x20 || c >= 0x7F || c == ':' || c == '/')
            return false;
    }
    return true;
}

// Lengths in whole points where they are whole.
std::string Points(double value)
{
    char text[32];
    if (value == std::floor(value))
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

struct PpdOption {
    std::string keyword;
    std::vector<std::string> choices;
    // The print system's option whose choices these are, standing for the driver's.
    const PdPrintSystemAttribute* printSystem = nullptr;
    // False for a driver's option that a print system's option stands in for: its texts alone count.
    bool written = true;
};

PpdOption OptionOf(const PdEnumFeature& definition)
{
    PdKnownPpdOptions_t entries;
    GetAllKnownPpdOptionsFeatureGeneric(definition.languages.GetPdlCode(sc_ppd), definition, entries);
    PpdOption option;
    if (entries.empty())
        return option;
    option.keyword = entries.front().first;
    for (const auto& pair : entries.front().second)
        option.choices.push_back(pair.second);
    return option;
}

// The row of the page size whose PPD choice is `name`; null when no row has dimensions for it.
const PDLPageSize2Size* PageSizeRowOf(const std::string& name)
{
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        const char* code = GetPdlCode4Enums(DtPageSize::GetFeatureData(), row.pageSize, sc_ppd).first;
        if (code != nullptr && name == code)
            return &row;
    }
    return nullptr;
}

// The width and height the PPD gives a size. The print system names a size by its dimensions in
// hundredths of a millimetre: whole points name a standard size where there is one (9x11 in, A4);
// a size that is no standard one is given in whole millimetres, so that the print system's name
// for it ("custom_270x390mm_270x390mm") is a valid one. (The size's own code keeps the points.)
struct PaperExtent {
    double width = 0;
    double height = 0;
};

int HundredthsOfMillimetres(double points)
{
    return PWG_FROM_POINTS(static_cast<float>(points));
}

PaperExtent ExtentOf(const PDLPageSize2Size& row)
{
    const pwg_media_t* standard =
        pwgMediaForSize(HundredthsOfMillimetres(row.widthPoints), HundredthsOfMillimetres(row.heightPoints));
    if (standard != nullptr && standard->pwg != nullptr && std::strncmp(standard->pwg, "custom_", 7) != 0)
        return {row.widthPoints, row.heightPoints};
    // The points, cut to hundredths, that the print system reads back as the whole millimetres.
    const auto points = [](std::uint32_t micrometres) {
        const long millimetres = std::lround(micrometres / 1000.0);
        for (double candidate = std::floor(millimetres * 7200.0 / 25.4) / 100.0;; candidate += 0.01) {
            char text[32];
            std::snprintf(text, sizeof text, "%.2f", candidate);
            const double written = std::strtod(text, nullptr);
            if (HundredthsOfMillimetres(written) == millimetres * 100)
                return written;
        }
    };
    return {points(row.widthMicrometres), points(row.heightMicrometres)};
}

// Whether the driver writes the choice under the keyword: a known option's, or the offset's.
bool IsDriverChoice(const char* keyword, const char* choice)
{
    static const PdKnownPpdOptions_t s_known = [] {
        PdKnownPpdOptions_t known;
        PdGetAllKnownPpdOptions(known);
        GetAllKnownPpdOptionsFeatureGeneric(gc_dfOffset.languages.GetPdlCode(sc_ppd), gc_dfOffset, known);
        return known;
    }();
    for (const PdKnownPpdOption_t& option : s_known) {
        for (const auto& pair : option.second) {
            if (keyword != nullptr && choice != nullptr && option.first == keyword && pair.second == choice)
                return true;
        }
    }
    return false;
}

class ModelPpdWriter {
public:
    ModelPpdWriter(const PdModelPpdFile& file, const PdCoreData& defaults, std::string& error)
        : m_file(file), m_defaults(defaults), m_texts(CollectKeywordTexts()), m_error(error)
    {
    }

    std::string Write();

private:
    bool Collect();
    bool CollectDefaults();
    bool CollectTexts();
    bool CheckPrintSystemChoices();
    void Header();
    // `code` gives a choice's invocation code.
    template <class Code>
    void Option(const PpdOption& option, int order, Code&& code);
    void PageSizes();
    // A main keyword without choices of its own: one value per page size.
    template <class Value>
    void SizeTable(const char* keyword, const PpdOption& pageSize, Value&& value);
    std::string DefaultOf(const std::string& keyword) const;
    std::wstring WideText(const TableText& text) const;
    std::wstring WideText(PdTextId_t id) const;
    std::string Text(const TableText& text) const;
    std::string Text(PdTextId_t id) const;
    std::string Qualified(const TableText& qualifier, const TableText& label) const;
    std::string LabelOf(const std::string& keyword) const;
    std::string ChoiceTextOf(const std::string& keyword, const std::string& choice) const;
    // The text of one of the driver's choices; empty when it has none.
    std::string DriverChoiceText(const std::string& keyword, const std::string& choice) const;
    // The print system's option for the attribute.
    PpdOption PrintSystemOption(const PdPrintSystemAttribute& attribute) const;
    const PpdOption* Find(const std::string& keyword) const;
    // Every option, the default duplex first; the written ones alone.
    std::vector<const PpdOption*> AllOptions() const;
    std::vector<const PpdOption*> WrittenOptions() const;
    bool Fail(const std::string& reason)
    {
        m_error = std::string(m_file.fileName) + ": " + reason;
        return false;
    }

    const PdModelPpdFile& m_file;
    const PdCoreData& m_defaults;
    const KeywordTexts_t m_texts;
    std::string& m_error;
    // The known options in record order with the print system's among them, then the offset.
    std::vector<PpdOption> m_options;
    PpdOption m_defaultDuplex;
    std::map<std::string, std::string> m_defaultChoices;
    std::map<std::string, std::string> m_labels;
    std::map<std::pair<std::string, std::string>, std::string> m_choiceTexts;
    std::string m_out;
};

// PageSize stands first among the setup options, the installable options before all.
constexpr int sc_installableOrder = 10;
constexpr int sc_pageSizeOrder = 20;
constexpr int sc_optionOrder = 30;
const char sc_pageSize[] = "PageSize";
const char sc_pageRegion[] = "PageRegion";

std::wstring ModelPpdWriter::WideText(PdTextId_t id) const
{
    if (id == sc_noTextId)
        return std::wstring();
    const unsigned long shown = PdTextTable::GetFeatureInfoLocId(static_cast<unsigned long>(id));
    return PdTextTable::LocalizeFeature(m_file.textLanguage, shown);
}

std::wstring ModelPpdWriter::WideText(const TableText& text) const
{
    const unsigned long id = PdTextTable::FindI18nIdForKey(Widened(text.key).c_str());
    if (id == sc_noTextId)
        return std::wstring();
    std::wstring whole = PdTextTable::LocalizeFeature(m_file.textLanguage, id);
    if (text.part >= 0) {
        std::wstring::size_type from = 0;
        for (int part = 0; part < text.part && from != std::wstring::npos; ++part) {
            from = whole.find(L'/', from);
            from = from == std::wstring::npos ? from : from + 1;
        }
        if (from == std::wstring::npos)
            return std::wstring();
        whole = whole.substr(from, whole.find(L'/', from) - from);
    }
    return whole;
}

std::string ModelPpdWriter::Text(PdTextId_t id) const
{
    return TranslationOf(WideText(id), m_file.encoding);
}

std::string ModelPpdWriter::Text(const TableText& text) const
{
    return TranslationOf(WideText(text), m_file.encoding);
}

// The table's own texts shown out of their panels put the qualifier in brackets, in the form of the
// file's language: "(Secure Print) Password", and in Japanese full-width brackets without a blank.
// The form is read from one such row, so that a column that still holds the US English texts is
// written as they are. Empty when either part has no text.
std::string ModelPpdWriter::Qualified(const TableText& qualifier, const TableText& label) const
{
    const std::wstring first = WideText(qualifier);
    const std::wstring second = WideText(label);
    if (first.empty() || second.empty())
        return std::string();
    const std::wstring sample =
        PdTextTable::LocalizeFeature(m_file.textLanguage, PdTextTable::FindI18nIdForKey(sc_qualifiedSampleKey));
    const bool fullWidth = sample.rfind(L"\uFF08", 0) == 0;
    return TranslationOf(fullWidth ? L"\uFF08" + first + L"\uFF09" + second : L"(" + first + L") " + second,
                         m_file.encoding);
}

std::string ModelPpdWriter::LabelOf(const std::string& keyword) const
{
    const auto found = m_labels.find(keyword == sc_pageRegion ? sc_pageSize : keyword);
    return found == m_labels.end() ? std::string() : found->second;
}

std::string ModelPpdWriter::ChoiceTextOf(const std::string& keyword, const std::string& choice) const
{
    const auto found = m_choiceTexts.find({keyword == sc_pageRegion ? sc_pageSize : keyword, choice});
    return found == m_choiceTexts.end() ? std::string() : found->second;
}

std::string ModelPpdWriter::DefaultOf(const std::string& keyword) const
{
    const auto found = m_defaultChoices.find(keyword == sc_pageRegion ? sc_pageSize : keyword);
    return found == m_defaultChoices.end() ? std::string() : found->second;
}

const PpdOption* ModelPpdWriter::Find(const std::string& keyword) const
{
    for (const PpdOption* option : AllOptions()) {
        if (option->keyword == keyword)
            return option;
    }
    return nullptr;
}

std::vector<const PpdOption*> ModelPpdWriter::AllOptions() const
{
    std::vector<const PpdOption*> all{&m_defaultDuplex};
    for (const PpdOption& option : m_options)
        all.push_back(&option);
    return all;
}

std::vector<const PpdOption*> ModelPpdWriter::WrittenOptions() const
{
    std::vector<const PpdOption*> written;
    for (const PpdOption* option : AllOptions()) {
        if (option->written)
            written.push_back(option);
    }
    return written;
}

// One choice per offered value, in the table's order (a value offered for both orientations once).
PpdOption ModelPpdWriter::PrintSystemOption(const PdPrintSystemAttribute& attribute) const
{
    PpdOption option{attribute.ppdOption, {}, &attribute, true};
    for (std::size_t index = 0; index < attribute.valueCount; ++index) {
        const PdPrintSystemValue& value = attribute.values[index];
        const std::string choice = PdPrintSystemChoiceOf(value);
        if (value.offered && std::find(option.choices.begin(), option.choices.end(), choice) == option.choices.end())
            option.choices.push_back(choice);
    }
    return option;
}

// The options, each keyword and choice a valid PPD name and none twice; the page sizes only where
// their dimensions are known. Each of the print system's options takes the place of the driver's
// option it stands in for, which is left out (its texts serve the print system's).
bool ModelPpdWriter::Collect()
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    for (const PdKnownPpdOption_t& entry : known) {
        PpdOption option{entry.first, {}, nullptr, true};
        for (const auto& pair : entry.second) {
            if (entry.first != sc_pageSize || PageSizeRowOf(pair.second) != nullptr)
                option.choices.push_back(pair.second);
        }
        m_options.push_back(option);
    }
    m_options.push_back(OptionOf(gc_dfOffset));
    m_defaultDuplex = OptionOf(gc_dfDefaultDuplex);

    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.carrier != PdPrintSystemCarrier_e::Option)
            continue;
        PpdOption option = PrintSystemOption(attribute);
        const auto index = [this](const char* keyword) {
            for (std::size_t at = 0; at < m_options.size(); ++at) {
                if (keyword != nullptr && m_options[at].keyword == keyword)
                    return at;
            }
            return m_options.size();
        };
        const std::size_t replaced = index(attribute.standsFor);
        if (replaced == m_options.size())
            return Fail(std::string("the print system's ") + attribute.ppdOption + " stands in for no option of the driver");
        if (option.keyword == m_options[replaced].keyword) {
            m_options[replaced] = option;
            continue;
        }
        m_options[replaced].written = false;
        m_options.insert(m_options.begin() + static_cast<std::ptrdiff_t>(replaced + 1), option);
    }

    if (Find(sc_pageSize) == nullptr || Find(sc_inputSlot) == nullptr)
        return Fail("the driver writes no page size or tray");
    std::set<std::string> keywords{sc_pageRegion};
    for (const PpdOption* option : AllOptions()) {
        if (!IsPpdName(option->keyword) || !keywords.insert(option->keyword).second || option->choices.empty())
            return Fail("the option \"" + option->keyword + "\" is no PPD name, comes twice or has no choice");
        std::set<std::string> choices;
        for (const std::string& choice : option->choices) {
            if (!IsPpdName(choice) || !choices.insert(choice).second)
                return Fail("the choice \"" + choice + "\" of " + option->keyword + " is no PPD name or comes twice");
        }
    }
    return true;
}

// The default record's choices: its PPD pairs, and the page setup the print system marks itself;
// the print system's options by the value that stands for the default record.
bool ModelPpdWriter::CollectDefaults()
{
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(m_defaults, pairs, nullptr);
    auto add = [&pairs](const PdEnumFeature& definition, unsigned int choice) {
        const char* keyword = definition.languages.GetPdlCode(sc_ppd);
        const char* code = GetPdlCode4Enums(definition, choice, sc_ppd).first;
        if (keyword != nullptr && code != nullptr && code[0] != '\0')
            pairs.emplace_back(keyword, code);
    };
    add(DtPageSize::GetFeatureData(), m_defaults.Member<DtPageSize>().Val());
    add(gc_dfDefaultDuplex, PdDefaultDuplex_On);
    for (const PdPpdCode_t& pair : pairs)
        m_defaultChoices.emplace(pair.first, pair.second);
    for (const PpdOption* option : AllOptions()) {
        if (option->printSystem != nullptr)
            m_defaultChoices[option->keyword] = PdGetPrintSystemChoice(m_defaults, option->keyword);
    }

    for (const PpdOption* option : WrittenOptions()) {
        const std::string choice = DefaultOf(option->keyword);
        if (std::find(option->choices.begin(), option->choices.end(), choice) == option->choices.end())
            return Fail("the default \"" + choice + "\" of " + option->keyword + " is none of its choices");
    }
    return true;
}

std::string ModelPpdWriter::DriverChoiceText(const std::string& keyword, const std::string& choice) const
{
    for (const ChoiceRow& row : sc_choiceRows) {
        if (keyword == row.keyword && choice == row.choice)
            return Text(row.text);
    }
    const auto texts = m_texts.find(keyword);
    if (texts == m_texts.end())
        return std::string();
    if (const PdEnumChoice* defined = DefinedChoice(texts->second, choice)) {
        const std::string text = Text(defined->textId);
        const std::string name = defined->name != nullptr ? defined->name : "";
        if (text.empty() && (name == "False" || name == "Off" || name == "None"))
            return Text(sc_offText);
        if (text.empty() && (name == "True" || name == "On"))
            return Text(sc_onText);
        return text;
    }
    // A number of a range feature is its own text.
    return texts->second.choices == nullptr ? choice : std::string();
}

// Every option's label and every choice's text, from the rows above or the definitions; a print
// system's option reads as the driver's option it stands in for and its choices as the driver's
// choices they stand for. A written option whose label another shares, or two choices of one text
// in an option, make no PPD.
bool ModelPpdWriter::CollectTexts()
{
    for (const PpdOption* option : AllOptions()) {
        const auto texts = m_texts.find(option->keyword);
        std::string label = texts == m_texts.end() ? std::string() : Text(texts->second.label);
        for (const LabelRow& row : sc_labelRows) {
            if (option->keyword == row.keyword)
                label = Qualified(row.qualifier, row.label);
        }
        m_labels.emplace(option->keyword, label);
    }
    for (const PpdOption* option : AllOptions()) {
        if (option->printSystem != nullptr && option->printSystem->standsFor != nullptr)
            m_labels[option->keyword] = m_labels[option->printSystem->standsFor];
        for (const std::string& choice : option->choices) {
            std::string text = DriverChoiceText(option->keyword, choice);
            const PdPrintSystemValue* value =
                option->printSystem != nullptr
                    ? PdFindPrintSystemChoice(*option->printSystem, choice.c_str(), PdIppOrientation_e::Any)
                    : nullptr;
            if (text.empty() && value != nullptr && PdDriverChoiceCount(*value) != 0)
                text = DriverChoiceText(value->choices[0].keyword, value->choices[0].choice);
            m_choiceTexts[{option->keyword, choice}] = text;
        }
    }

    std::map<std::string, std::string> byLabel;
    for (const PpdOption* option : WrittenOptions()) {
        const std::string& label = m_labels[option->keyword];
        if (label.empty())
            return Fail("the option " + option->keyword + " has no label");
        if (!byLabel.emplace(label, option->keyword).second)
            return Fail("the options " + byLabel[label] + " and " + option->keyword + " read \"" + label + "\"");
        std::set<std::string> texts;
        for (const std::string& choice : option->choices) {
            const std::string& text = m_choiceTexts[{option->keyword, choice}];
            if (text.empty())
                return Fail("the choice " + choice + " of " + option->keyword + " has no text");
            if (!texts.insert(text).second)
                return Fail("two choices of " + option->keyword + " read \"" + text + "\"");
        }
    }
    return true;
}

// Each value of the print system's table names choices the driver has, and each finishing line a
// finishing the printing library knows.
bool ModelPpdWriter::CheckPrintSystemChoices()
{
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            if (attribute.carrier == PdPrintSystemCarrier_e::FinishingLines && value.offered &&
                ippEnumValue("finishings", value.keyword) < 0)
                return Fail(std::string("the finishing ") + value.keyword + " is none the print system knows");
            for (std::size_t at = 0; at < PdDriverChoiceCount(value); ++at) {
                const PdDriverChoice& choice = value.choices[at];
                if (!IsDriverChoice(choice.keyword, choice.choice) ||
                    (choice.alsoStanding != nullptr && !IsDriverChoice(choice.keyword, choice.alsoStanding)))
                    return Fail(std::string("the print system's ") + value.keyword + " names " + choice.keyword + " " +
                                choice.choice + ", which the driver does not write");
            }
        }
    }
    return true;
}

void ModelPpdWriter::Header()
{
    const char* language = GetPdlCode4Enums(gc_dfLanguage, m_file.language, sc_ppd).first;
    const std::string model = TranslationOf(PdGetSupportedModels()[0][0], m_file.encoding);
    m_out += "*PPD-Adobe: \"4.3\"\n"
             "*% ORVANTI Dravopress X7700/X7500 RX-310, PostScript.\n"
             "*% Written from the driver's definitions when the driver was built; not edited by hand.\n"
             "*FormatVersion: \"4.3\"\n"
             "*FileVersion: \"" PD_DRIVER_VERSION "\"\n";
    m_out += std::string("*LanguageVersion: ") + (language != nullptr ? language : "English") + "\n";
    m_out += std::string("*LanguageEncoding: ") +
             (m_file.encoding == PdPpdEncoding_e::Utf8 ? "UTF-8" : "ISOLatin1") + "\n";
    m_out += std::string("*PCFileName: \"") + m_file.pcFileName + "\"\n";
    m_out += "*Manufacturer: \"ORVANTI\"\n"
             "*Product: \"(Dravopress X7700)\"\n"
             "*Product: \"(Dravopress X7500)\"\n";
    m_out += "*ModelName: \"" + model + "\"\n";
    m_out += "*ShortNickName: \"ORVANTI Dravopress X7700\"\n";
    m_out += "*NickName: \"" + model + " PS\"\n";
    m_out += "*PSVersion: \"(3010.000) 0\"\n"
             "*LanguageLevel: \"3\"\n"
             "*ColorDevice: True\n"
             "*DefaultColorSpace: CMYK\n"
             "*FileSystem: False\n"
             "*Throughput: \"70\"\n"
             "*LandscapeOrientation: Plus90\n"
             "*TTRasterizer: Type42\n"
             "*cupsVersion: 2.4\n"
             // The print system prepares PostScript and PDF jobs into this type, with the marked
             // choices' code in the setup; the filter then writes the ticket and the driver's own code.
             "*cupsFilter2: \"application/vnd.cups-postscript application/vnd.cups-postscript 0 ps_filter\"\n";
    const PpdOption* resolution = Find(sc_resolution);
    if (resolution != nullptr && !resolution->written)
        m_out += "*Default" + std::string(sc_resolution) + ": " + DefaultOf(sc_resolution) + "\n";
    // What the print system offers IPP clients as finishings, and the choices it gives the filter
    // for each.
    m_out += "\n";
    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        if (attribute.carrier != PdPrintSystemCarrier_e::FinishingLines)
            continue;
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            const PdPrintSystemValue& value = attribute.values[index];
            if (!value.offered)
                continue;
            std::string choices;
            for (std::size_t at = 0; at < PdDriverChoiceCount(value); ++at)
                choices += std::string(at == 0 ? "*" : " *") + value.choices[at].keyword + " " + value.choices[at].choice;
            m_out += "*cupsIPPFinishings " + std::to_string(ippEnumValue("finishings", value.keyword)) + "/" +
                     value.keyword + ": \"" + choices + "\"\n";
        }
    }
}

template <class Code>
void ModelPpdWriter::Option(const PpdOption& option, int order, Code&& code)
{
    const std::string& keyword = option.keyword;
    m_out += "\n*OpenUI *" + keyword + "/" + LabelOf(keyword) + (keyword == sc_collate ? ": Boolean\n" : ": PickOne\n");
    m_out += "*OrderDependency: " + std::to_string(order) + " AnySetup *" + keyword + "\n";
    m_out += "*Default" + keyword + ": " + DefaultOf(keyword) + "\n";
    for (const std::string& choice : option.choices)
        m_out += "*" + keyword + " " + choice + "/" + ChoiceTextOf(keyword, choice) + ": \"" + code(choice) + "\"\n";
    m_out += "*CloseUI: *" + keyword + "\n";
}

// PageSize and PageRegion with the same choices and code, then every size's printable area and
// dimensions.
void ModelPpdWriter::PageSizes()
{
    const PpdOption& pageSize = *Find(sc_pageSize);
    const auto setPageDevice = [](const std::string& choice) {
        const PDLPageSize2Size& row = *PageSizeRowOf(choice);
        return "<</PageSize [" + Points(row.widthPoints) + " " + Points(row.heightPoints) + "]>> setpagedevice";
    };
    Option(pageSize, sc_pageSizeOrder, setPageDevice);
    Option(PpdOption{sc_pageRegion, pageSize.choices}, sc_pageSizeOrder, setPageDevice);
    SizeTable("ImageableArea", pageSize, [](const PDLPageSize2Size& row) {
        const double margin = sc_unprintableMarginPoints;
        const PaperExtent extent = ExtentOf(row);
        return Points(margin) + " " + Points(margin) + " " + Points(extent.width - margin) + " " +
               Points(extent.height - margin);
    });
    SizeTable("PaperDimension", pageSize, [](const PDLPageSize2Size& row) {
        const PaperExtent extent = ExtentOf(row);
        return Points(extent.width) + " " + Points(extent.height);
    });
}

template <class Value>
void ModelPpdWriter::SizeTable(const char* keyword, const PpdOption& pageSize, Value&& value)
{
    m_out += std::string("\n*Default") + keyword + ": " + DefaultOf(sc_pageSize) + "\n";
    for (const std::string& choice : pageSize.choices) {
        m_out += std::string("*") + keyword + " " + choice + "/" + ChoiceTextOf(sc_pageSize, choice) + ": \"" +
                 value(*PageSizeRowOf(choice)) + "\"\n";
    }
}

std::string ModelPpdWriter::Write()
{
    if (!Collect() || !CollectDefaults() || !CollectTexts() || !CheckPrintSystemChoices())
        return std::string();
    Header();
    m_out += "\n*OpenGroup: InstallableOptions/" +
             TranslationOf(WideText(TableText{"L10N_OPTIONS_GRP_DEVICE"}), m_file.encoding, sc_maxGroupTextBytes) +
             "\n";
    Option(m_defaultDuplex, sc_installableOrder, [](const std::string&) { return ""; });
    m_out += "*CloseGroup: InstallableOptions\n";
    // No code of its own: the job ticket and the driver's setup code carry the setting. The tray the
    // printer chooses itself has none at all: the desktop dialogs know it by that as the printer's
    // default and offer no second one.
    const auto comment = [](const PpdOption& option) {
        return [&option](const std::string& choice) {
            const PdPrintSystemValue* value =
                option.printSystem != nullptr
                    ? PdFindPrintSystemChoice(*option.printSystem, choice.c_str(), PdIppOrientation_e::Any)
                    : nullptr;
            if (option.keyword == sc_inputSlot && value != nullptr && PdDriverChoiceCount(*value) == 0)
                return std::string();
            return "% " + option.keyword + " " + choice;
        };
    };
    for (const PpdOption& option : m_options) {
        if (!option.written)
            continue;
        if (option.keyword == sc_pageSize) {
            PageSizes();
            continue;
        }
        Option(option, sc_optionOrder, comment(option));
    }
    m_out += std::string("\n*% End of ") + m_file.fileName + "\n";
    return m_out;
}

}  // namespace

std::string PdWriteModelPpd(const PdModelPpdFile& file, const PdCoreData& defaults, std::string& error)
{
    error.clear();
    return ModelPpdWriter(file, defaults, error).Write();
}
