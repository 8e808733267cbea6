// The PPD files the build wrote, read as the print system reads them, and the generator run again
// where the locale asks for other defaults.
#include "model_ppds/model_ppd.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/definitions/supported_models.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/text_table/text_table.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_locales.h"
#include "util/text/utf8_converter.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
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

// The files are the ones the supported-model table names, and differ only where their language does.
TEST(ModelPpd, TheTwoFilesDifferInTheirLanguageAlone)
{
    const PdSupportedModelRow_t& model = PdGetSupportedModels()[0];
    for (std::size_t index = 0; index < sc_modelPpdFileCount; ++index)
        EXPECT_EQ(TlUtf8Converter(model[index + 1]).c_str(), std::string(sc_modelPpdFiles[index].fileName));
    EXPECT_EQ(model[sc_modelPpdFileCount + 1], nullptr);

    std::string english = ReadFile(sc_built + "/QAVX7700_.ppd");
    std::string japanese = ReadFile(sc_built + "/QAVX7700J.ppd");
    ASSERT_FALSE(english.empty());
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"*LanguageVersion: Japanese\n", "*LanguageVersion: English\n"},
                                   {"\"QAVX770J.PPD\"", "\"QAVX7700.PPD\""}, {"End of QAVX7700J.ppd", "End of QAVX7700_.ppd"}}) {
        const std::string::size_type at = japanese.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        japanese.replace(at, from.size(), to);
    }
    EXPECT_TRUE(english == japanese);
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
// the offset last; the default duplex among the installable options.
TEST(ModelPpd, TheOptionsFollowTheDriversKeywords)
{
    PdKnownPpdOptions_t known;
    PdGetAllKnownPpdOptions(known);
    std::vector<std::string> expected;
    for (const PdKnownPpdOption_t& entry : known) {
        expected.push_back(entry.first);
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
    const ppd_option_t* defaultDuplex = ppdFindOption(ppd.get(), "QXOpDefaultDuplex");
    ASSERT_NE(defaultDuplex, nullptr);
    ASSERT_EQ(defaultDuplex->num_choices, 2);
    EXPECT_STREQ(defaultDuplex->choices[0].choice, "On");
    EXPECT_STREQ(defaultDuplex->choices[1].choice, "Off");
}

// The default record's choices, metric on every machine; "Unknown" where its choice has no code.
TEST(ModelPpd, TheDefaultsAreTheDefaultRecordsChoices)
{
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(MetricDefaults(), pairs, nullptr);
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.back().first, "QXOffset");
    pairs.emplace_back("PageSize", "A4");
    pairs.emplace_back("PageRegion", "A4");
    pairs.emplace_back("InputSlot", "Unknown");
    pairs.emplace_back("QXOpDefaultDuplex", "On");
    for (const PdModelPpdFile& file : sc_modelPpdFiles) {
        const Ppd_t ppd = OpenBuilt(file);
        ASSERT_NE(ppd, nullptr);
        for (const PdPpdCode_t& pair : pairs) {
            const ppd_option_t* option = ppdFindOption(ppd.get(), pair.first.c_str());
            ASSERT_NE(option, nullptr) << pair.first;
            EXPECT_EQ(option->defchoice, pair.second) << pair.first;
        }
        EXPECT_EQ(Attribute(ppd.get(), "DefaultImageableArea"), "A4");
        EXPECT_EQ(Attribute(ppd.get(), "DefaultPaperDimension"), "A4");
        EXPECT_EQ(MetricDefaults().Member<DtInputSlot>().Val(), 0);
    }
}

// Every size with dimensions and a 12-point margin; the code sets the page device to it.
TEST(ModelPpd, EveryPageSizeHasItsDimensionsAndCode)
{
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[0]);
    ASSERT_NE(ppd, nullptr);
    const ppd_option_t* pageSize = ppdFindOption(ppd.get(), "PageSize");
    ASSERT_NE(pageSize, nullptr);
    EXPECT_EQ(pageSize->num_choices, static_cast<int>(sc_pageSizeTableRows));
    EXPECT_EQ(ppd->num_sizes, static_cast<int>(sc_pageSizeTableRows));
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        const char* name = DtPageSize::GetFeatureData().options[row.pageSize].languages.ppdCode;
        const ppd_size_t* size = ppdPageSize(ppd.get(), name);
        ASSERT_NE(size, nullptr) << name;
        EXPECT_EQ(size->width, static_cast<float>(row.widthPoints)) << name;
        EXPECT_EQ(size->length, static_cast<float>(row.heightPoints)) << name;
        EXPECT_EQ(size->left, 12.0f);
        EXPECT_EQ(size->bottom, 12.0f);
        EXPECT_EQ(size->right, size->width - 12.0f) << name;
        EXPECT_EQ(size->top, size->length - 12.0f) << name;
        char code[96];
        std::snprintf(code, sizeof code, "<</PageSize [%.0f %.0f]>> setpagedevice", row.widthPoints, row.heightPoints);
        for (const char* keyword : {"PageSize", "PageRegion"}) {
            const ppd_choice_t* choice = ppdFindChoice(ppdFindOption(ppd.get(), keyword), name);
            ASSERT_NE(choice, nullptr) << keyword << " " << name;
            EXPECT_STREQ(choice->code, code) << keyword << " " << name;
        }
    }
    const ppd_choice_t* staple = ppdFindChoice(ppdFindOption(ppd.get(), "QXStaple"), "None");
    ASSERT_NE(staple, nullptr);
    EXPECT_STREQ(staple->code, "% QXStaple None");
}

// Labels and choice names in the text table's US English; a choice without a text keeps its name.
TEST(ModelPpd, TheTextsAreTheTablesUsEnglish)
{
    const Ppd_t ppd = OpenBuilt(sc_modelPpdFiles[1]);
    ASSERT_NE(ppd, nullptr);
    const struct {
        const char* keyword;
        PdTextId_t label;
    } labels[] = {
        {"PageSize", DtPageSize::GetFeatureData().labelTextId},
        {"PageRegion", DtPageSize::GetFeatureData().labelTextId},
        {"QXDuplex", DtDuplex::GetFeatureData().labelTextId},
        {"QXCollate", DtCollate::GetFeatureData().labelTextId},
        {"QXOffset", gc_dfOffset.labelTextId},
        {"QXCbJobInfoLines", DtNumLines::GetFeatureData().labelTextId},
        {"QXRotate180", DtRotate180::GetFeatureData().labelTextId},  // beyond ASCII
    };
    for (const auto& label : labels) {
        const ppd_option_t* option = ppdFindOption(ppd.get(), label.keyword);
        ASSERT_NE(option, nullptr) << label.keyword;
        ASSERT_FALSE(UsEnglish(label.label).empty()) << label.keyword;
        EXPECT_EQ(option->text, UsEnglish(label.label)) << label.keyword;
    }
    const ppd_choice_t* tabloid = ppdFindChoice(ppdFindOption(ppd.get(), "PageSize"), "OVTabloid");
    ASSERT_NE(tabloid, nullptr);
    EXPECT_EQ(tabloid->text, UsEnglish(DtPageSize::GetFeatureData().options[PdPageSize_Tabloid].textId));
    // A colon would end the translation in the file: it is written in hexadecimal.
    const ppd_choice_t* twelveHours = ppdFindChoice(ppdFindOption(ppd.get(), "QXTimeStyle"), "12H");
    ASSERT_NE(twelveHours, nullptr);
    ASSERT_NE(UsEnglish(DtTimeStyle::GetFeatureData().options[PdTimeStyle_12H].textId).find(':'), std::string::npos);
    EXPECT_EQ(twelveHours->text, UsEnglish(DtTimeStyle::GetFeatureData().options[PdTimeStyle_12H].textId));
    const ppd_choice_t* sort = ppdFindChoice(ppdFindOption(ppd.get(), "QXCollate"), "Sort");
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(sort->text, UsEnglish(DtCollate::GetFeatureData().options[PdCollate_Sort].textId));
    EXPECT_EQ(gc_dfOffset.options[1].textId, sc_noTextId);
    EXPECT_NE(ReadFile(sc_built + "/QAVX7700J.ppd").find("\n*QXOffset True: \"% QXOffset True\"\n"), std::string::npos);
}
