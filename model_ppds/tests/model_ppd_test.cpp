// The PPD files the build wrote, read as the print system reads them, and the generator run again
// where the locale asks for other defaults.
#include "model_ppds/model_ppd.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/definitions/supported_models.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/text_table/text_table.h"
#include "core/options/record_adjustment_steps.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/ppd/print_system_options.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/program_run.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_locales.h"
#include "util/text/utf8_converter.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string sc_built = PD_MODEL_PPD_BUILT_FOLDER;

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using Ppd_t = std::unique_ptr<ppd_file_t, PpdCloser>;

Ppd_t OpenBuilt(const PdModelPpdFile& file)
{
    return Ppd_t(ppdOpenFile((sc_built + "/" + file.fileName).c_str()));
}

std::string Attribute(ppd_file_t* ppd, const char* name)
{
    const ppd_attr_t* attribute = ppdFindAttr(ppd, name, nullptr);
    return attribute != nullptr && attribute->value != nullptr ? attribute->value : "";
}

std::string UsEnglish(PdTextId_t id)
{
    return TlUtf8Converter(PdTextTable::LocalizeFeature(static_cast<PdLanguage_e>(0), id).c_str()).c_str();
}

// The defaults the files hold are the metric ones, whatever this machine's locale.
const PdCoreData& MetricDefaults()
{
    static const PdCoreData defaults = [] {
        PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
        return PdMakeCoreDefaults();
    }();
    return defaults;
}

}  // namespace

TEST(ModelPpd, TheFilesAreTheSameBytesUnderAnyLocale)
{
    const TestLocalePath locales;
    ASSERT_TRUE(locales.IsSet()) << locales.Failure();
    for (const char* locale : {"en_US.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8"}) {
        const TempFolder folder;
        const ScopedEnvironmentVariable all("LC_ALL", locale);
        const std::string command = std::string(PD_MODEL_PPD_GENERATOR) + " " + folder.Path();
        ASSERT_EQ(std::system(command.c_str()), 0) << locale;
        for (const PdModelPpdFile& file : sc_modelPpdFiles) {
            const std::string written = ReadFile(folder.Path() + "/" + file.fileName);
            EXPECT_FALSE(written.empty()) << file.fileName;
            EXPECT_TRUE(written == ReadFile(sc_built + "/" + file.fileName)) << locale << ": " << file.fileName;
        }
    }
    const ScopedEnvironmentVariable all("LC_ALL", "C");
    EXPECT_NE(std::system((std::string(PD_MODEL_PPD_GENERATOR) + " /nonexistent/folder 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((std::string(PD_MODEL_PPD_GENERATOR) + " 2>/dev/null").c_str()), 0);
}

namespace {

// A file's lines without their texts: the translation string after a keyword's option or choice
// (or after a group's name) is left out, so that what remains is what the print system reads as
// names, choices and code.
std::vector<std::string> LinesWithoutTexts(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) {
        if (line.rfind("*OpenGroup:", 0) == 0) {
            line = line.substr(0, line.find('/'));
        } else if (line.rfind("*%", 0) != 0 && line.rfind('*', 0) == 0) {
            // A text never holds a colon of its own: the file writes it in hexadecimal.
            const std::string::size_type colon = line.find(':');
            const std::string::size_type slash = line.find('/');
            if (colon != std::string::npos && slash < colon)
                line.erase(slash, colon - slash);
        }
        lines.push_back(line);
    }
    return lines;
}

// Whether the bytes are UTF-8 (no overlong forms, no surrogates) and, when `asciiOnly`, ASCII.
bool IsUtf8(const std::string& text, bool asciiOnly)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3
                                                    : (byte & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || (asciiOnly && length > 1) || at + length > text.size())
            return false;
        unsigned long code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t next = 1; next < length; ++next) {
            const auto continuation = static_cast<unsigned char>(text[at + next]);
            if ((continuation & 0xC0) != 0x80)
                return false;
            code = code << 6 | (continuation & 0x3F);
        }
        const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

}  // namespace

// The files are the ones the supported-model table names, with the same options, choices, defaults
// and code: they differ in their language, its encoding and their texts alone. The English file is
// ASCII (the rest of ISO Latin-1 in hexadecimal), the Japanese one UTF-8.
TEST(ModelPpd, TheTwoFilesDifferInTheirLanguageAndTextsAlone)
{
    const PdSupportedModelRow_t& model = PdGetSupportedModels()[0];
    for (std::size_t index = 0; index < sc_modelPpdFileCount; ++index)
        EXPECT_EQ(TlUtf8Converter(model[index + 1]).c_str(), std::string(sc_modelPpdFiles[index].fileName));
    EXPECT_EQ(model[sc_modelPpdFileCount + 1], nullptr);

    const std::string english = ReadFile(sc_built + "/QAVX7700_.ppd");
    const std::string japanese = ReadFile(sc_built + "/QAVX7700J.ppd");
    ASSERT_FALSE(english.empty());
    ASSERT_FALSE(japanese.empty());
    EXPECT_TRUE(IsUtf8(english, true));
    EXPECT_TRUE(IsUtf8(japanese, false));
    std::vector<std::string> englishLines = LinesWithoutTexts(english);
    std::vector<std::string> japaneseLines = LinesWithoutTexts(japanese);
    ASSERT_EQ(englishLines.size(), japaneseLines.size());
    const std::map<std::string, std::pair<std::string, std::string>> differing = {
        {"*LanguageVersion:", {"*LanguageVersion: English", "*LanguageVersion: Japanese"}},
        {"*LanguageEncoding:", {"*LanguageEncoding: ISOLatin1", "*LanguageEncoding: UTF-8"}},
        {"*PCFileName:", {"*PCFileName: \"QAVX7700.PPD\"", "*PCFileName: \"QAVX770J.PPD\""}},
        {"*% End of", {"*% End of QAVX7700_.ppd", "*% End of QAVX7700J.ppd"}},
    };
    std::set<std::string> seen;
    for (std::size_t index = 0; index < englishLines.size(); ++index) {
        const std::string& line = englishLines[index];
        bool expectedToDiffer = false;
        for (const auto& [start, lines] : differing) {
            if (line.rfind(start, 0) == 0) {
                expectedToDiffer = true;
                seen.insert(start);
                EXPECT_EQ(line, lines.first);
                EXPECT_EQ(japaneseLines[index], lines.second);
            }
        }
        if (!expectedToDiffer)
            EXPECT_EQ(line, japaneseLines[index]) << "line " << index + 1;
    }
    EXPECT_EQ(seen.size(), differing.size());
}

TEST(ModelPpd, TheHeaderNamesTheMakerTheModelTheVersionAndTheFilter)
{
    for (const PdModelPpdFile& file : sc_modelPpdFiles) {
        const Ppd_t ppd = OpenBuilt(file);
        ASSERT_NE(ppd, nullptr) << file.fileName;
        EXPECT_STREQ(ppd->manufacturer, "ORVANTI");
        EXPECT_EQ(Attribute(ppd.get(), "FileVersion"), PD_DRIVER_VERSION);
        EXPECT_EQ(Attribute(ppd.get(), "ModelName"), TlUtf8Converter(PdGetSupportedModels()[0][0]).c_str());
        EXPECT_STREQ(ppd->lang_version, file.language == 0 ? "English" : "Japanese");
        EXPECT_EQ(Attribute(ppd.get(), "cupsFilter2"),
                  "application/vnd.cups-postscript application/vnd.cups-postscript 0 ps_filter");
        EXPECT_EQ(ppdFindAttr(ppd.get(), "cupsFilter", nullptr), nullptr);
    }
}

// One option per keyword the driver writes, in record order, the page region beside the page size;
// where the print system has options of its own names for a setting, those in place of the
// driver's: the sides, the media type, the collation and the quality where the driver's own stood;
// the offset last; the default duplex among the installable options.
TEST(ModelPpd, TheOptionsFollowTheDriversKeywords)
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    const std::map<std::string, std::string> standIns = {
        {"QXDuplex", "Duplex"}, {"QXMediaType", "MediaType"}, {"QXCollate", "Collate"}, {"Resolution", "cupsPrintQuality"}};
    std::vector<std::string> expected;
    for (const PdKnownPpdOption_t& entry : known) {
        const auto standIn = standIns.find(entry.first);
        expected.push_back(standIn != standIns.end() ? standIn->second : entry.first);
        if (entry.first == "PageSize")
            expected.push_back("PageRegion");
    }
    expected.push_back("QXOffset");

    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[0]);
    ASSERT_NE(ppd, nullptr);
    std::vector<std::string> found;
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t& group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            if (std::strcmp(group.name, "InstallableOptions") == 0)
                EXPECT_STREQ(group.options[o].keyword, "QXOpDefaultDuplex");
            else
                found.push_back(group.options[o].keyword);
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(expected.size(), 83u + 2u);
    for (const char* replaced : {"QXDuplex", "QXMediaType", "QXCollate", "Resolution"})
        EXPECT_EQ(ppdFindOption(ppd.get(), replaced), nullptr) << replaced;
    const ppd_option_t* defaultDuplex = ppdFindOption(ppd.get(), "QXOpDefaultDuplex");
    ASSERT_NE(defaultDuplex, nullptr);
    ASSERT_EQ(defaultDuplex->num_choices, 2);
    EXPECT_STREQ(defaultDuplex->choices[0].choice, "On");
    EXPECT_STREQ(defaultDuplex->choices[1].choice, "Off");
    EXPECT_EQ(ppdFindOption(ppd.get(), "Collate")->ui, PPD_UI_BOOLEAN);
}

// Every *Default line of both files is the default record's choice, option by option: the
// driver's options by the record's PPD choices (the page region as the page size), the print
// system's by the value that stands for the record, the printer's default duplex as its definition,
// and the resolution the print quality stands in for. A queue's jobs then start from the record's
// defaults whichever client sends them. A record adjusted to a printer without any unit differs in
// the output order alone: face-down output needs a relay unit, so the settings dialog, which knows
// of no unit until the device has been asked, prints face up.
TEST(ModelPpd, TheDefaultsAreTheDefaultRecordsChoices)
{
    const PdCoreData& defaults = MetricDefaults();
    PdCoreData bare = defaults;
    PdAdjustToInstalledOptions(PdInstallableOptions(), bare, nullptr);
    for (const PdModelPpdFile& file : sc_modelPpdFiles) {
        const Ppd_t ppd = OpenBuilt(file);
        ASSERT_NE(ppd, nullptr);
        std::size_t checked = 0;
        std::set<std::string> differForABarePrinter;
        for (int g = 0; g < ppd->num_groups; ++g) {
            for (int o = 0; o < ppd->groups[g].num_options; ++o) {
                const ppd_option_t& option = ppd->groups[g].options[o];
                const std::string keyword = std::strcmp(option.keyword, "PageRegion") == 0 ? "PageSize" : option.keyword;
                const auto choiceOf = [&keyword](const PdCoreData& record) {
                    if (keyword == "QXOpDefaultDuplex")
                        return std::string(GetPdlCode4Enums(gc_dfDefaultDuplex, gc_dfDefaultDuplex.defaultIndex,
                                                            PdPdlLanguages::PdlLanguage_Ppd)
                                               .first);
                    return PdFindPrintSystemOption(keyword.c_str()) != nullptr ? PdGetPrintSystemChoice(record, keyword)
                                                                               : PdGetRecordPpdChoice(record, keyword);
                };
                EXPECT_EQ(option.defchoice, choiceOf(defaults)) << file.fileName << ": " << option.keyword;
                if (option.defchoice != choiceOf(bare))
                    differForABarePrinter.insert(keyword);
                ++checked;
            }
        }
        EXPECT_EQ(checked, 83u + 2u + 1u) << file.fileName;
        EXPECT_EQ(differForABarePrinter, std::set<std::string>{"QXOutputOrder"}) << file.fileName;
        EXPECT_EQ(Attribute(ppd.get(), "DefaultResolution"), PdGetRecordPpdChoice(defaults, "Resolution"));
        EXPECT_EQ(Attribute(ppd.get(), "DefaultImageableArea"), "A4");
        EXPECT_EQ(Attribute(ppd.get(), "DefaultPaperDimension"), "A4");
    }
    EXPECT_EQ(defaults.Member<DtFaceUp>().Val(), PdFaceUp_False);
    EXPECT_EQ(bare.Member<DtFaceUp>().Val(), PdFaceUp_True);
}

namespace {

// The name the print system gives a size of the PPD (as its PPD cache does): the standard size
// its dimensions are, else one of its own from the dimensions.
std::string PrintSystemNameOf(const ppd_size_t& size)
{
    const int width = PWG_FROM_POINTS(size.width);
    const int length = PWG_FROM_POINTS(size.length);
    const pwg_media_t* standard = pwgMediaForSize(width, length);
    if (standard != nullptr && std::strncmp(standard->pwg, "custom_", 7) != 0)
        return standard->pwg;
    char name[128];
    pwgFormatSizeName(name, sizeof name, "custom", nullptr, width, length, nullptr);
    return name;
}

}  // namespace

// Every size with dimensions and a 12-point margin; the code sets the page device to the size's
// points. The print system's name for each is a valid one, as IPP clients check it: a standard
// size's, or for the others dimensions in whole millimetres within half a millimetre of the size.
TEST(ModelPpd, EveryPageSizeHasItsDimensionsAndCode)
{
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[0]);
    ASSERT_NE(ppd, nullptr);
    const ppd_option_t* pageSize = ppdFindOption(ppd.get(), "PageSize");
    ASSERT_NE(pageSize, nullptr);
    EXPECT_EQ(pageSize->num_choices, static_cast<int>(sc_pageSizeTableRows));
    EXPECT_EQ(ppd->num_sizes, static_cast<int>(sc_pageSizeTableRows));
    // The names' pattern of IPP's media sizes (ipp-2.0.test's MEDIA_REGEX, one size).
    const std::regex pwgName("^((custom|na|asme|roc|oe|roll)_[a-z0-9][-a-z0-9]*_([1-9][0-9]*(\\.[0-9]*[1-9])?|0\\.[0-9]*"
                             "[1-9])x([1-9][0-9]*(\\.[0-9]*[1-9])?|0\\.[0-9]*[1-9])in|(custom|iso|jis|jpn|prc|om|roll)_"
                             "[a-z0-9][-a-z0-9]*_([1-9][0-9]*(\\.[0-9]*[1-9])?|0\\.[0-9]*[1-9])x([1-9][0-9]*(\\.[0-9]*"
                             "[1-9])?|0\\.[0-9]*[1-9])mm)$");
    std::set<std::string> inMillimetres;
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        const char* name = DtPageSize::GetFeatureData().options[row.pageSize].languages.ppdCode;
        const ppd_size_t* size = ppdPageSize(ppd.get(), name);
        ASSERT_NE(size, nullptr) << name;
        const std::string pwg = PrintSystemNameOf(*size);
        EXPECT_TRUE(std::regex_match(pwg, pwgName)) << name << ": " << pwg;
        if (size->width != static_cast<float>(row.widthPoints) || size->length != static_cast<float>(row.heightPoints)) {
            inMillimetres.insert(name);
            EXPECT_EQ(pwg.rfind("custom_", 0), 0u) << name << ": " << pwg;
            EXPECT_EQ(PWG_FROM_POINTS(size->width) % 100, 0) << name;
            EXPECT_EQ(PWG_FROM_POINTS(size->length) % 100, 0) << name;
            EXPECT_NEAR(PWG_FROM_POINTS(size->width) * 10.0, row.widthMicrometres, 500.0) << name;
            EXPECT_NEAR(PWG_FROM_POINTS(size->length) * 10.0, row.heightMicrometres, 500.0) << name;
        }
        EXPECT_EQ(size->left, 12.0f);
        EXPECT_EQ(size->bottom, 12.0f);
        EXPECT_NEAR(size->right, size->width - 12.0f, 0.005f) << name;
        EXPECT_NEAR(size->top, size->length - 12.0f, 0.005f) << name;
        char code[96];
        std::snprintf(code, sizeof code, "<</PageSize [%.0f %.0f]>> setpagedevice", row.widthPoints, row.heightPoints);
        for (const char* keyword : {"PageSize", "PageRegion"}) {
            const ppd_choice_t* choice = ppdFindChoice(ppdFindOption(ppd.get(), keyword), name);
            ASSERT_NE(choice, nullptr) << keyword << " " << name;
            EXPECT_STREQ(choice->code, code) << keyword << " " << name;
        }
    }
    // Whole points give these no valid name: 8K and 16K are no standard size, A4 with its 12.7 mm
    // tab none either.
    EXPECT_EQ(inMillimetres, (std::set<std::string>{"8K", "16K", "OVA4Tab1"}));
    const ppd_size_t* eightK = ppdPageSize(ppd.get(), "8K");
    ASSERT_NE(eightK, nullptr);
    EXPECT_EQ(PrintSystemNameOf(*eightK), "custom_270x390mm_270x390mm");
    const ppd_choice_t* staple = ppdFindChoice(ppdFindOption(ppd.get(), "QXStaple"), "None");
    ASSERT_NE(staple, nullptr);
    EXPECT_STREQ(staple->code, "% QXStaple None");
}

// Labels and choice names in the text table's US English, as a label shows out of its panel; a
// two-state choice without a text of its own reads as off or on.
TEST(ModelPpd, TheEnglishFilesTextsAreTheTablesUsEnglish)
{
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[0]);
    ASSERT_NE(ppd, nullptr);
    const auto shown = [](PdTextId_t id) { return UsEnglish(PdTextTable::GetFeatureInfoLocId(id)); };
    const struct {
        const char* keyword;
        std::string label;
    } labels[] = {
        {"PageSize", shown(DtPageSize::GetFeatureData().labelTextId)},
        {"PageRegion", shown(DtPageSize::GetFeatureData().labelTextId)},
        {"Duplex", shown(DtDuplex::GetFeatureData().labelTextId)},
        {"Collate", shown(DtCollate::GetFeatureData().labelTextId)},
        {"cupsPrintQuality", shown(DtResolution::GetFeatureData().labelTextId)},
        {"QXOffset", shown(gc_dfOffset.labelTextId)},
        {"QXRotate180", shown(DtRotate180::GetFeatureData().labelTextId)},  // beyond ASCII
        // The texts the table shows out of the panel: qualified by their group.
        {"QXCbSwRipDate", "(Printed Items) Date/Time"},
        {"QXDateColor", "(Date/Time) Color"},
        // Qualified here: what the definitions leave without a label or give two options.
        {"MediaType", "(Paper) Type"},
        {"QXMediaColor", "(Paper) Color"},
        {"QXOpDefaultDuplex", "(Device Options) 2-Sided"},
        {"QXFrontCoverPrinted", "(Front Cover Tray) Print"},
        {"QXBackCoverPrinted", "(Back Cover Tray) Print"},
        {"QXCbSwPrinterName", "(Printed Items) Printer Name"},
        {"QXCbSwModelName", "(Printed Items) Model Name"},
        {"QXDateStamp", "(Stamp) Date/Time"},
        {"QXPerfectBindTray", "(Perfect Binding) Cover Tray"},
        // Labels that carry their group's context out of the dialog.
        {"QXFoldTrim", "(Fold) Trim"},
        {"QXPerfectBindTrim", "Cover Trim"},
        {"QXOutlineMode", "(Outline Process) Object"},
        {"QXCbJobInfoLines", "(Color Settings Information) Number of Lines"},
        {"QXCbJobCharSize", "(Color Settings Information) Font Size"},
        {"QXOutputOrder", "(Output Order) Face Up"},
    };
    for (const auto& label : labels) {
        const ppd_option_t* option = ppdFindOption(ppd.get(), label.keyword);
        ASSERT_NE(option, nullptr) << label.keyword;
        ASSERT_FALSE(label.label.empty()) << label.keyword;
        EXPECT_EQ(option->text, label.label) << label.keyword;
    }
    const struct {
        const char* keyword;
        const char* choice;
        std::string text;
    } choices[] = {
        {"PageSize", "OVTabloid", UsEnglish(DtPageSize::GetFeatureData().options[PdPageSize_Tabloid].textId)},
        // A colon would end the translation in the file: it is written in hexadecimal.
        {"QXTimeStyle", "12H", UsEnglish(DtTimeStyle::GetFeatureData().options[PdTimeStyle_12H].textId)},
        {"Collate", "True", UsEnglish(DtCollate::GetFeatureData().options[PdCollate_Sort].textId)},
        {"Collate", "False", UsEnglish(DtCollate::GetFeatureData().options[PdCollate_Group].textId)},
        {"QXOffset", "True", "On"},
        {"QXOutputOrder", "FaceUp", "On"},
        {"QXOpDefaultDuplex", "Off", "Off"},
        {"InputSlot", "auto", "Auto"},
        {"InputSlot", "by-pass-tray", "Bypass Tray"},
        {"cupsPrintQuality", "Draft", "600 dpi"},
        // The definitions' texts of the two narrower staple pitches, as the settings dialog shows them.
        {"QXStaple", "2StapleNormal", "2 Positions (Narrow)"},
        {"QXStaple", "2StapleNarrow", "2 Positions (Narrow+)"},
        {"OutputBin", "external-finisher-middle", "External Finisher"},
        {"OutputBin", "external-finisher", "External Finisher (End of Configuration)"},
        {"QXThirdPartyFinisherMode", "Terminal", "External Finisher (End of Configuration)"},
        {"Duplex", "None", "Off"},
        {"Duplex", "DuplexNoTumble", "Long Edge"},
        {"Duplex", "DuplexTumble", "Short Edge"},
        {"MediaType", "photographic-glossy", "Coated G"},
        // The printing library keeps the name "Custom" for custom options: it reads the choice as
        // "_Custom", the text stays.
        {"QXMediaColor", "_Custom", "User Color"},
    };
    for (const auto& choice : choices) {
        const ppd_choice_t* found = ppdFindChoice(ppdFindOption(ppd.get(), choice.keyword), choice.choice);
        ASSERT_NE(found, nullptr) << choice.keyword << " " << choice.choice;
        EXPECT_EQ(found->text, choice.text) << choice.keyword << " " << choice.choice;
    }
    ASSERT_NE(UsEnglish(DtTimeStyle::GetFeatureData().options[PdTimeStyle_12H].textId).find(':'), std::string::npos);
    EXPECT_EQ(gc_dfOffset.options[1].textId, sc_noTextId);
    EXPECT_NE(ReadFile(sc_built + "/QAVX7700_.ppd").find("\n*QXOffset True/On: \"% QXOffset True\"\n"), std::string::npos);
}

namespace {

// A row's text in Japanese as UTF-8; `part` picks one of the texts a row joins with a slash.
std::string Japanese(const char* key, int part = -1)
{
    const std::wstring wideKey(key, key + std::strlen(key));
    const unsigned long id = PdTextTable::FindI18nIdForKey(wideKey.c_str());
    EXPECT_NE(id, sc_noTextId) << key;
    std::string text = TlUtf8Converter(PdTextTable::LocalizeFeature(PdLanguage_Japanese, id).c_str()).c_str();
    for (int skipped = 0; skipped < part; ++skipped)
        text = text.substr(text.find('/') + 1);
    return part >= 0 ? text.substr(0, text.find('/')) : text;
}

std::string Japanese(PdTextId_t id)
{
    return TlUtf8Converter(PdTextTable::LocalizeFeature(PdLanguage_Japanese, id).c_str()).c_str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::string::size_type at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

// A label qualified as the table's own qualified texts are in Japanese: the form of "(Secure
// Print) Password" with the qualifier and the label in the places of its two parts.
std::string JapaneseQualified(const std::string& qualifier, const std::string& label)
{
    const std::string form = Replaced(Replaced(Japanese("L10N_CUSTOMIZED_LBL_WAITMODEPASSWORD"),
                                               Japanese("L10N_PASSWORDPANEL_LBL_TITLE"), "\x01"),
                                      Japanese("L10N_LBL_WAITMODEPASSWORD"), "\x02");
    EXPECT_FALSE(form.empty());
    return Replaced(Replaced(form, "\x01", qualifier), "\x02", label);
}

}  // namespace

// The Japanese file's labels and choice names are the texts of the table's Japanese column, in
// UTF-8 as its LanguageEncoding says, qualified as the table qualifies its own texts in Japanese.
// (While the column holds US English stand-ins the texts are those; the characters beyond ASCII
// among them stand as they are, where the English file writes them in hexadecimal.)
TEST(ModelPpd, TheJapaneseFilesTextsAreTheTablesJapanese)
{
    const std::string text = ReadFile(sc_built + "/QAVX7700J.ppd");
    EXPECT_NE(text.find("\n*LanguageVersion: Japanese\n*LanguageEncoding: UTF-8\n"), std::string::npos);
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[1]);
    ASSERT_NE(ppd, nullptr);
    const auto shown = [](PdTextId_t id) { return Japanese(PdTextTable::GetFeatureInfoLocId(id)); };
    const struct {
        const char* keyword;
        std::string label;
    } labels[] = {
        {"PageSize", shown(DtPageSize::GetFeatureData().labelTextId)},
        {"Duplex", shown(DtDuplex::GetFeatureData().labelTextId)},
        {"Collate", shown(DtCollate::GetFeatureData().labelTextId)},
        {"QXOffset", shown(gc_dfOffset.labelTextId)},
        {"QXRotate180", shown(DtRotate180::GetFeatureData().labelTextId)},
        {"QXCbSwRipDate", shown(DtPIDateTime::GetFeatureData().labelTextId)},
        {"MediaType", JapaneseQualified(Japanese("L10N_PAPER_GRP_PAPER"), Japanese("L10N_PAPER_LBL_MEDIATYPE"))},
        {"QXFoldTrim", JapaneseQualified(Japanese("L10N_FOLD_GRP_FOLD"), Japanese("L10N_LBL_TRIM"))},
        {"QXOpDefaultDuplex", JapaneseQualified(Japanese("L10N_OPTIONS_GRP_DEVICE"), Japanese("L10N_LBL_DUPLEX"))},
        {"QXCbSwModelName",
         JapaneseQualified(Japanese("L10N_COLOR_GRP_PRINTEDITEMS"), Japanese("L10N_LBL_PIPRINTERNAME", 1))},
    };
    for (const auto& label : labels) {
        const ppd_option_t* option = ppdFindOption(ppd.get(), label.keyword);
        ASSERT_NE(option, nullptr) << label.keyword;
        ASSERT_FALSE(label.label.empty()) << label.keyword;
        EXPECT_EQ(option->text, label.label) << label.keyword;
    }
    const struct {
        const char* keyword;
        const char* choice;
        std::string text;
    } choices[] = {
        {"PageSize", "OVTabloid", Japanese(DtPageSize::GetFeatureData().options[PdPageSize_Tabloid].textId)},
        {"QXTimeStyle", "12H", Japanese(DtTimeStyle::GetFeatureData().options[PdTimeStyle_12H].textId)},
        {"QXOffset", "True", Japanese("L10N_OPT_PPSFINISHSTAPLING_ON")},
        {"QXNto1", "False", Japanese("L10N_OPT_PPSFINISHSTAPLING_OFF")},
        {"OutputBin", "external-finisher", Japanese("L10N_OPT_THIRDPARTYFINISHER_TERMINAL")},
        {"Duplex", "DuplexTumble", Japanese("L10N_OPT_FEEDDIR_SHORTEDGE")},
        {"InputSlot", "auto", Japanese("L10N_OPT_INPUTSLOT_AUTO")},
    };
    for (const auto& choice : choices) {
        const ppd_choice_t* found = ppdFindChoice(ppdFindOption(ppd.get(), choice.keyword), choice.choice);
        ASSERT_NE(found, nullptr) << choice.keyword << " " << choice.choice;
        EXPECT_EQ(found->text, choice.text) << choice.keyword << " " << choice.choice;
    }
    const ppd_group_t* installable = nullptr;
    for (int g = 0; g < ppd->num_groups; ++g) {
        if (std::strcmp(ppd->groups[g].name, "InstallableOptions") == 0)
            installable = &ppd->groups[g];
    }
    ASSERT_NE(installable, nullptr);
    EXPECT_EQ(installable->text, Japanese("L10N_OPTIONS_GRP_DEVICE"));
    // Every text whole: none cut inside a character where the printing library keeps no more.
    for (int g = 0; g < ppd->num_groups; ++g) {
        EXPECT_TRUE(IsUtf8(ppd->groups[g].text, false)) << ppd->groups[g].name;
        for (int o = 0; o < ppd->groups[g].num_options; ++o) {
            const ppd_option_t& option = ppd->groups[g].options[o];
            EXPECT_TRUE(IsUtf8(option.text, false)) << option.keyword;
            for (int c = 0; c < option.num_choices; ++c)
                EXPECT_TRUE(IsUtf8(option.choices[c].text, false)) << option.keyword << " " << option.choices[c].choice;
        }
    }
    // Beyond ASCII: as its bytes in this file, in hexadecimal in the English one.
    const std::string rotate = shown(DtRotate180::GetFeatureData().labelTextId);
    ASSERT_FALSE(IsUtf8(rotate, true)) << rotate;
    EXPECT_NE(text.find("*OpenUI *QXRotate180/" + rotate + ": PickOne\n"), std::string::npos);
}

// A queue an administrator makes from the Japanese file with lpadmin shows its texts to a user:
// lpoptions -l, in a UTF-8 locale, lists every option of the file with the file's own text (but
// the page region, which it leaves out as the dialogs do).
TEST(ModelPpd, AQueueOfTheJapaneseFileShowsItsTexts)
{
    PdPrivateCupsd scheduler;
    PdPrivateCupsd::Setup setup;
    setup.filters = {PD_PS_FILTER_PATH};
    setup.backends = {PdPrivateCupsd::CaptureBackend("pdcapture")};
    std::string problem;
    ASSERT_TRUE(scheduler.Start(setup, problem)) << "the print scheduler did not start: " << problem;
    const TempFolder home;
    const std::vector<std::string> environment{"PATH=/usr/bin:/bin", "LANG=C.UTF-8", "HOME=" + home.Path()};
    const ProgramRun lpadmin = RunProgram({PD_LPADMIN, "-h", scheduler.Server(), "-p", "X7700J", "-v",
                                           "pdcapture:/capture", "-P", sc_built + "/QAVX7700J.ppd", "-E"},
                                          environment);
    ASSERT_EQ(lpadmin.exitCode, 0) << lpadmin.output << lpadmin.errors << scheduler.Log();
    const ProgramRun lpoptions = RunProgram({PD_LPOPTIONS, "-h", scheduler.Server(), "-p", "X7700J", "-l"}, environment);
    ASSERT_EQ(lpoptions.exitCode, 0) << lpoptions.output << lpoptions.errors;

    std::map<std::string, std::string> shown;
    std::istringstream lines(lpoptions.output);
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type slash = line.find('/');
        const std::string::size_type colon = line.rfind(": ");
        if (slash != std::string::npos && colon != std::string::npos && slash < colon)
            shown[line.substr(0, slash)] = line.substr(slash + 1, colon - slash - 1);
    }
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[1]);
    ASSERT_NE(ppd, nullptr);
    std::map<std::string, std::string> inFile;
    for (int g = 0; g < ppd->num_groups; ++g) {
        for (int o = 0; o < ppd->groups[g].num_options; ++o)
            inFile[ppd->groups[g].options[o].keyword] = ppd->groups[g].options[o].text;
    }
    inFile.erase("PageRegion");
    EXPECT_EQ(shown, inFile) << lpoptions.output;
    const std::string duplex = JapaneseQualified(Japanese("L10N_OPTIONS_GRP_DEVICE"), Japanese("L10N_LBL_DUPLEX"));
    EXPECT_NE(lpoptions.output.find("QXOpDefaultDuplex/" + duplex + ": *On Off\n"), std::string::npos)
        << lpoptions.output;
}

// What a user sees in lpoptions -l and the desktop print dialogs tells every option and choice
// apart, in both files: each option and choice written with a text (the file's lines, as the
// printing library puts the name where a text is missing), no two options of one label but the
// page region, which repeats the page size as PPDs do and dialogs do not show, no two choices of
// one text in an option, no bare "False" or "True", and every default one of its choices.
TEST(ModelPpd, TheTextsTellEveryOptionAndChoiceApart)
{
    for (const PdModelPpdFile& file : sc_modelPpdFiles) {
        const std::string text = ReadFile(sc_built + "/" + file.fileName);
        std::istringstream lines(text);
        std::string open;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("*OpenUI *", 0) == 0) {
                open = line.substr(9, line.find_first_of("/:") - 9);
                EXPECT_NE(line.find('/'), std::string::npos) << file.fileName << ": " << line;
                EXPECT_EQ(line.find("/:"), std::string::npos) << file.fileName << ": " << line;
            } else if (line.rfind("*CloseUI", 0) == 0) {
                open.clear();
            } else if (!open.empty() && line.rfind("*" + open + " ", 0) == 0) {
                const std::string::size_type slash = line.find('/');
                EXPECT_TRUE(slash != std::string::npos && slash < line.find(':') && line[slash + 1] != ':')
                    << file.fileName << ": " << line;
            }
        }

        const Ppd_t ppd = OpenBuilt(file);
        ASSERT_NE(ppd, nullptr) << file.fileName;
        std::map<std::string, std::string> byLabel;
        int options = 0;
        for (int g = 0; g < ppd->num_groups; ++g) {
            for (int o = 0; o < ppd->groups[g].num_options; ++o) {
                const ppd_option_t& option = ppd->groups[g].options[o];
                ++options;
                EXPECT_STRNE(option.text, "") << file.fileName << ": " << option.keyword;
                if (std::strcmp(option.keyword, "PageRegion") == 0)
                    EXPECT_STREQ(option.text, ppdFindOption(ppd.get(), "PageSize")->text);
                else
                    EXPECT_TRUE(byLabel.emplace(option.text, option.keyword).second)
                        << file.fileName << ": " << option.keyword << " and " << byLabel[option.text] << " read "
                        << option.text;
                std::set<std::string> texts;
                bool defaultFound = false;
                for (int c = 0; c < option.num_choices; ++c) {
                    const ppd_choice_t& choice = option.choices[c];
                    EXPECT_TRUE(texts.insert(choice.text).second)
                        << file.fileName << ": " << option.keyword << " has two choices " << choice.text;
                    EXPECT_STRNE(choice.text, "False") << option.keyword;
                    EXPECT_STRNE(choice.text, "True") << option.keyword;
                    defaultFound = defaultFound || std::strcmp(choice.choice, option.defchoice) == 0;
                }
                EXPECT_TRUE(defaultFound) << file.fileName << ": " << option.keyword << " defaults to "
                                          << option.defchoice;
            }
        }
        EXPECT_EQ(options, 83 + 2 + 1) << file.fileName;
    }
}

// The print system's mapping of IPP's job attributes: a finishing line for every finishing the
// print system's table offers, each naming choices the file offers, under the number IPP gives it;
// the options of the print system's names with one choice per value the table offers.
TEST(ModelPpd, TheFilesMapIppsAttributesToTheDriversChoices)
{
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[0]);
    ASSERT_NE(ppd, nullptr);
    std::set<std::string> lines;
    for (const ppd_attr_t* line = ppdFindAttr(ppd.get(), "cupsIPPFinishings", nullptr); line != nullptr;
         line = ppdFindNextAttr(ppd.get(), "cupsIPPFinishings", nullptr)) {
        EXPECT_EQ(ippEnumValue("finishings", line->text), std::atoi(line->spec)) << line->text;
        lines.insert(line->text);
        std::istringstream words(line->value);
        std::string keyword;
        std::string choice;
        int pairs = 0;
        while (words >> keyword >> choice) {
            ++pairs;
            ASSERT_EQ(keyword.front(), '*') << line->spec;
            EXPECT_NE(ppdFindChoice(ppdFindOption(ppd.get(), keyword.c_str() + 1), choice.c_str()), nullptr)
                << line->spec << ": " << keyword << " " << choice;
        }
        EXPECT_GE(pairs, 1) << line->spec;
    }
    for (const char* finishing : {"staple", "punch", "bind", "saddle-stitch", "fold", "trim", "staple-top-left",
                                  "staple-top-right", "staple-dual-left", "punch-dual-left", "fold-half"})
        EXPECT_TRUE(lines.count(finishing)) << finishing;
    const ppd_attr_t* staple = ppdFindAttr(ppd.get(), "cupsIPPFinishings", "4");
    ASSERT_NE(staple, nullptr);
    EXPECT_STREQ(staple->value, "*QXStaple 1Staple(Left)");

    for (const PdPrintSystemAttribute& attribute : sc_printSystemAttributes) {
        std::set<std::string> offered;
        for (std::size_t index = 0; index < attribute.valueCount; ++index) {
            if (attribute.values[index].offered)
                offered.insert(PdPrintSystemChoiceOf(attribute.values[index]));
        }
        if (attribute.carrier == PdPrintSystemCarrier_e::FinishingLines)
            EXPECT_EQ(lines, offered);
        if (attribute.carrier != PdPrintSystemCarrier_e::Option)
            continue;
        const ppd_option_t* option = ppdFindOption(ppd.get(), attribute.ppdOption);
        ASSERT_NE(option, nullptr) << attribute.ppdOption;
        std::set<std::string> choices;
        for (int c = 0; c < option->num_choices; ++c)
            choices.insert(option->choices[c].choice);
        EXPECT_EQ(choices, offered) << attribute.ppdOption;
    }
    const ppd_option_t* sides = ppdFindOption(ppd.get(), "Duplex");
    ASSERT_NE(sides, nullptr);
    ASSERT_EQ(sides->num_choices, 3);
    EXPECT_STREQ(sides->choices[0].choice, "None");
    EXPECT_STREQ(sides->choices[1].choice, "DuplexNoTumble");
    EXPECT_STREQ(sides->choices[2].choice, "DuplexTumble");
    // The printer's own tray first, without code: the desktop dialogs offer it as the printer's
    // default instead of a default of their own.
    const ppd_option_t* trays = ppdFindOption(ppd.get(), "InputSlot");
    EXPECT_STREQ(trays->choices[0].choice, "auto");
    EXPECT_STREQ(trays->choices[0].code, "");
}
