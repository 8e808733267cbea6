#include "model_ppds/model_ppd.h"

#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/definitions/supported_models.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/ppd_feature_codes.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/record/feature_list.h"
#include "core/text_table/text_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

const PdModelPpdFile sc_modelPpdFiles[sc_modelPpdFileCount] = {
    {"QAVX7700_.ppd", static_cast<PdLanguage_e>(0), "QAVX7700.PPD"},
    {"QAVX7700J.ppd", static_cast<PdLanguage_e>(8), "QAVX770J.PPD"},
};

namespace {

constexpr PdPdlLanguages::PdlLanguage_e sc_ppd = PdPdlLanguages::PdlLanguage_Ppd;
constexpr PdLanguage_e sc_usEnglish = static_cast<PdLanguage_e>(0);
// The PPD's longest option keyword, choice name and translation string (in UTF-8, as the printing
// library keeps it).
constexpr std::size_t sc_maxNameLength = 40;
constexpr std::size_t sc_maxTextBytes = 80;
constexpr const char* sc_unknownDefault = "Unknown";
// The printable area keeps this margin on every side, as the sample PPD does; printing to the
// sheet's edges is the driver's own full-bleed option.
constexpr double sc_unprintableMarginPoints = 12;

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

PdTextId_t ChoiceTextId(const KeywordTexts& texts, const std::string& choice)
{
    if (texts.choices == nullptr)
        return sc_noTextId;
    const unsigned int count = std::min(texts.choices->optionCount, PdEnumFeature::sc_maxOptions);
    for (unsigned int index = 0; index < count; ++index) {
        const char* code = texts.choices->options[index].languages.GetPdlCode(sc_ppd);
        if (code != nullptr && choice == code)
            return texts.choices->options[index].textId;
    }
    return sc_noTextId;
}

std::size_t Utf8Length(wchar_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// A translation string in ISO Latin-1: printable ASCII as it is, the characters that end or open a
// part of a PPD line and the rest of Latin-1 as hexadecimal substrings, characters beyond Latin-1
// as a question mark. Cut where the printing library would cut it.
std::string TranslationOf(const std::wstring& text)
{
    std::string translation;
    std::size_t utf8Bytes = 0;
    for (const wchar_t c : text) {
        if (c == L'\n' || c == L'\r')
            break;
        const wchar_t kept = c > 0xFF ? L'?' : c;
        utf8Bytes += Utf8Length(kept);
        if (utf8Bytes > sc_maxTextBytes)
            break;
        if (kept >= 0x20 && kept < 0x7F && kept != L':' && kept != L'<' && kept != L'"') {
            translation += static_cast<char>(kept);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", static_cast<unsigned int>(kept));
            translation += hex;
        }
    }
    // Trailing blanks would be lost to the reader anyway.
    while (!translation.empty() && translation.back() == ' ')
        translation.pop_back();
    return translation;
}

std::string TextOf(PdTextId_t id)
{
    if (id == sc_noTextId)
        return std::string();
    return TranslationOf(PdTextTable::LocalizeFeature(sc_usEnglish, static_cast<unsigned long>(id)));
}

// "name/translation", or the name alone without a text.
std::string Translated(const std::string& name, const std::string& text)
{
    return text.empty() || text == name ? name : name + "/" + text;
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
    void Header();
    // `code` gives a choice's invocation code.
    template <class Code>
    void Option(const PpdOption& option, const std::string& textsOf, int order, Code&& code);
    void PageSizes();
    // A main keyword without choices of its own: one value per page size.
    template <class Value>
    void SizeTable(const char* keyword, const PpdOption& pageSize, Value&& value);
    std::string DefaultOf(const std::string& keyword) const;
    std::string LabelOf(const std::string& keyword) const;
    std::string ChoiceTextOf(const std::string& keyword, const std::string& choice) const;
    bool Fail(const std::string& reason)
    {
        m_error = std::string(m_file.fileName) + ": " + reason;
        return false;
    }

    const PdModelPpdFile& m_file;
    const PdCoreData& m_defaults;
    const KeywordTexts_t m_texts;
    std::string& m_error;
    std::vector<PpdOption> m_options;  // the known options in record order, then the offset
    PpdOption m_defaultDuplex;
    std::map<std::string, std::string> m_defaultChoices;
    std::string m_out;
};

// PageSize stands first among the setup options, the installable options before all.
constexpr int sc_installableOrder = 10;
constexpr int sc_pageSizeOrder = 20;
constexpr int sc_optionOrder = 30;
const char sc_pageSize[] = "PageSize";
const char sc_pageRegion[] = "PageRegion";

std::string ModelPpdWriter::LabelOf(const std::string& keyword) const
{
    const auto found = m_texts.find(keyword);
    return found == m_texts.end() ? std::string() : TextOf(found->second.label);
}

std::string ModelPpdWriter::ChoiceTextOf(const std::string& keyword, const std::string& choice) const
{
    const auto found = m_texts.find(keyword);
    return found == m_texts.end() ? std::string() : TextOf(ChoiceTextId(found->second, choice));
}

std::string ModelPpdWriter::DefaultOf(const std::string& keyword) const
{
    const auto found = m_defaultChoices.find(keyword == sc_pageRegion ? sc_pageSize : keyword);
    return found == m_defaultChoices.end() ? sc_unknownDefault : found->second;
}

// The options, each keyword and choice a valid PPD name and none twice; the page sizes only where
// their dimensions are known.
bool ModelPpdWriter::Collect()
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    for (const PdKnownPpdOption_t& entry : known) {
        PpdOption option{entry.first, {}};
        for (const auto& pair : entry.second) {
            if (entry.first != sc_pageSize || PageSizeRowOf(pair.second) != nullptr)
                option.choices.push_back(pair.second);
        }
        m_options.push_back(option);
    }
    m_options.push_back(OptionOf(gc_dfOffset));
    m_defaultDuplex = OptionOf(gc_dfDefaultDuplex);

    if (std::none_of(m_options.begin(), m_options.end(), [](const PpdOption& o) { return o.keyword == sc_pageSize; }))
        return Fail("the driver writes no page size");
    std::set<std::string> keywords{sc_pageRegion};
    std::vector<const PpdOption*> all{&m_defaultDuplex};
    for (const PpdOption& option : m_options)
        all.push_back(&option);
    for (const PpdOption* option : all) {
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

// The default record's choices: its PPD pairs, and the page setup the print system marks itself.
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
    add(DtInputSlot::GetFeatureData(), m_defaults.Member<DtInputSlot>().Val());
    add(gc_dfDefaultDuplex, PdDefaultDuplex_On);
    for (const PdPpdCode_t& pair : pairs)
        m_defaultChoices.emplace(pair.first, pair.second);

    std::vector<const PpdOption*> all{&m_defaultDuplex};
    for (const PpdOption& option : m_options)
        all.push_back(&option);
    for (const PpdOption* option : all) {
        const std::string choice = DefaultOf(option->keyword);
        if (choice != sc_unknownDefault &&
            std::find(option->choices.begin(), option->choices.end(), choice) == option->choices.end())
            return Fail("the default \"" + choice + "\" of " + option->keyword + " is none of its choices");
    }
    return true;
}

void ModelPpdWriter::Header()
{
    const char* language = GetPdlCode4Enums(gc_dfLanguage, m_file.language, sc_ppd).first;
    const std::string model = TranslationOf(PdGetSupportedModels()[0][0]);
    m_out += "*PPD-Adobe: \"4.3\"\n"
             "*% ORVANTI Dravopress X7700/X7500 RX-310, PostScript.\n"
             "*% Written from the driver's definitions when the driver was built; not edited by hand.\n"
             "*FormatVersion: \"4.3\"\n"
             "*FileVersion: \"" PD_DRIVER_VERSION "\"\n";
    m_out += std::string("*LanguageVersion: ") + (language != nullptr ? language : "English") + "\n";
    m_out += "*LanguageEncoding: ISOLatin1\n";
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
}

template <class Code>
void ModelPpdWriter::Option(const PpdOption& option, const std::string& textsOf, int order, Code&& code)
{
    const std::string& keyword = option.keyword;
    m_out += "\n*OpenUI *" + Translated(keyword, LabelOf(textsOf)) + ": PickOne\n";
    m_out += "*OrderDependency: " + std::to_string(order) + " AnySetup *" + keyword + "\n";
    m_out += "*Default" + keyword + ": " + DefaultOf(keyword) + "\n";
    for (const std::string& choice : option.choices)
        m_out += "*" + keyword + " " + Translated(choice, ChoiceTextOf(textsOf, choice)) + ": \"" + code(choice) + "\"\n";
    m_out += "*CloseUI: *" + keyword + "\n";
}

// PageSize and PageRegion with the same choices and code, then every size's printable area and
// dimensions.
void ModelPpdWriter::PageSizes()
{
    const PpdOption& pageSize =
        *std::find_if(m_options.begin(), m_options.end(), [](const PpdOption& o) { return o.keyword == sc_pageSize; });
    const auto extent = [](const PDLPageSize2Size& row) {
        return Points(row.widthPoints) + " " + Points(row.heightPoints);
    };
    const auto setPageDevice = [&extent](const std::string& choice) {
        return "<</PageSize [" + extent(*PageSizeRowOf(choice)) + "]>> setpagedevice";
    };
    Option(pageSize, sc_pageSize, sc_pageSizeOrder, setPageDevice);
    Option(PpdOption{sc_pageRegion, pageSize.choices}, sc_pageSize, sc_pageSizeOrder, setPageDevice);
    SizeTable("ImageableArea", pageSize, [](const PDLPageSize2Size& row) {
        const double margin = sc_unprintableMarginPoints;
        return Points(margin) + " " + Points(margin) + " " + Points(row.widthPoints - margin) + " " +
               Points(row.heightPoints - margin);
    });
    SizeTable("PaperDimension", pageSize, extent);
}

template <class Value>
void ModelPpdWriter::SizeTable(const char* keyword, const PpdOption& pageSize, Value&& value)
{
    m_out += std::string("\n*Default") + keyword + ": " + DefaultOf(sc_pageSize) + "\n";
    for (const std::string& choice : pageSize.choices) {
        m_out += std::string("*") + keyword + " " + Translated(choice, ChoiceTextOf(sc_pageSize, choice)) + ": \"" +
                 value(*PageSizeRowOf(choice)) + "\"\n";
    }
}

std::string ModelPpdWriter::Write()
{
    if (!Collect() || !CollectDefaults())
        return std::string();
    Header();
    m_out += "\n*OpenGroup: InstallableOptions/Installable Options\n";
    Option(m_defaultDuplex, m_defaultDuplex.keyword, sc_installableOrder, [](const std::string&) { return ""; });
    m_out += "*CloseGroup: InstallableOptions\n";
    for (const PpdOption& option : m_options) {
        if (option.keyword == sc_pageSize) {
            PageSizes();
            continue;
        }
        // No code of its own: the job ticket and the driver's setup code carry the setting.
        Option(option, option.keyword, sc_optionOrder,
               [&option](const std::string& choice) { return "% " + option.keyword + " " + choice; });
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
