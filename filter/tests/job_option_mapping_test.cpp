#include "filter/job_option_mapping.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/page_setup/ppd_choice_merge.h"
#include "core/ppd/known_ppd_options.h"
#include "filter/job_options.h"
#include "filter/job_setup.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/base64.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using Ppd_t = std::unique_ptr<ppd_file_t, PpdCloser>;

// The queue's PPD with the job's options marked, as the filter has it.
Ppd_t OpenMarked(const std::string& path, const PdFilterOptionList_t& options)
{
    Ppd_t ppd(ppdOpenFile(path.c_str()));
    if (!ppd)
        return ppd;
    ppdMarkDefaults(ppd.get());
    cups_option_t* marks = nullptr;
    int count = 0;
    for (const auto& [name, value] : options)
        count = cupsAddOption(name.c_str(), value.c_str(), count, &marks);
    cupsMarkOptions(ppd.get(), count, marks);
    cupsFreeOptions(count, marks);
    return ppd;
}

struct Intake {
    PdCoreData record = PdGetCoreDefaults();
    PdPpdCodes_t pending;
    std::vector<std::string> messages;
};

// The filter's settings for a job with these options on a queue with this PPD (none: "").
Intake Take(const PdFilterOptionList_t& options, const std::string& ppdPath = PD_MODEL_PPD)
{
    Intake intake;
    const PdFilterJobOptions job = PdReadFilterJobOptions(options, PdFilterArguments{"user", "title", "1"});
    Ppd_t ppd = ppdPath.empty() ? Ppd_t() : OpenMarked(ppdPath, options);
    EXPECT_TRUE(ppdPath.empty() || ppd) << ppdPath;
    intake.pending = PdApplyFilterSettings(intake.record, job, ppd.get(),
                                           [&intake](const std::string& line) { intake.messages.push_back(line); });
    return intake;
}

std::string Choice(const PdCoreData& record, const char* keyword)
{
    return PdGetRecordPpdChoice(record, keyword);
}

bool Pending(const Intake& intake, const char* keyword, const char* choice)
{
    return std::find(intake.pending.begin(), intake.pending.end(), PdPpdCode_t{keyword, choice}) != intake.pending.end();
}

// The driver's choices an attribute's value stands for, as (keyword, choice) pairs.
std::optional<PdPpdCodes_t> Mapped(const char* attribute, const char* value, PdIppOrientation_e orientation)
{
    const std::optional<std::vector<PdDriverChoice>> choices = PdMapIppAttribute(attribute, value, orientation);
    if (!choices)
        return std::nullopt;
    PdPpdCodes_t pairs;
    for (const PdDriverChoice& choice : *choices)
        pairs.emplace_back(choice.keyword, choice.choice);
    return pairs;
}

TEST(JobOptionMappingTest, AttributeValuesStandForChoicesOfTheDriver)
{
    using Codes_t = std::optional<PdPpdCodes_t>;
    struct Case {
        const char* attribute;
        const char* value;
        PdIppOrientation_e orientation;
        Codes_t expected;
    };
    const PdIppOrientation_e portrait = PdIppOrientation_e::Portrait;
    const PdIppOrientation_e landscape = PdIppOrientation_e::Landscape;
    const Case cases[] = {
        {"sides", "one-sided", portrait, PdPpdCodes_t{{"QXDuplex", "False"}}},
        {"sides", "two-sided-long-edge", portrait, PdPpdCodes_t{{"QXDuplex", "True"}, {"QXBinding", "LeftBinding"}}},
        {"sides", "two-sided-long-edge", landscape, PdPpdCodes_t{{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        {"sides", "two-sided-short-edge", portrait, PdPpdCodes_t{{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        {"sides", "two-sided-short-edge", landscape, PdPpdCodes_t{{"QXDuplex", "True"}, {"QXBinding", "LeftBinding"}}},
        {"sides", "both", portrait, std::nullopt},
        // Enumerations by number or keyword.
        {"finishings", "4", portrait, PdPpdCodes_t{{"QXStaple", "1Staple(Left)"}}},
        {"finishings", "staple", portrait, PdPpdCodes_t{{"QXStaple", "1Staple(Left)"}}},
        {"finishings", "5", portrait, PdPpdCodes_t{{"QXPunch", "2holes"}}},
        {"finishings", "93", portrait, PdPpdCodes_t{{"QXFoldMode", "CenterFold"}}},
        {"finishings", "8", portrait, PdPpdCodes_t{{"QXLayout", "Booklet"}, {"QXFoldStitch", "2Positions"}}},
        {"finishings", "11", portrait, PdPpdCodes_t{{"QXFoldTrim", "True"}}},
        {"finishings", "7", portrait, PdPpdCodes_t{{"QXLayout", "AdhBinding"}}},
        {"finishings", "29", portrait, PdPpdCodes_t{{"QXBinding", "TopBinding"}, {"QXStaple", "2StapleNormal"}}},
        {"finishings", "3", portrait, PdPpdCodes_t{}},
        {"finishings", "12", portrait, std::nullopt},  // bale
        {"finishings", "99999", portrait, std::nullopt},
        {"print-quality", "3", portrait, PdPpdCodes_t{{"Resolution", "600dpi"}}},
        {"print-quality", "high", portrait, PdPpdCodes_t{{"Resolution", "1200dpi"}}},
        {"print-color-mode", "monochrome", portrait, PdPpdCodes_t{{"QXColorMode", "GrayScale"}}},
        {"print-color-mode", "color", portrait, PdPpdCodes_t{}},
        {"multiple-document-handling", "separate-documents-uncollated-copies", portrait,
         PdPpdCodes_t{{"QXCollate", "Group"}}},
        // The print system's name for the quality is an option of its PPD, not an attribute.
        {"cupsPrintQuality", "High", portrait, std::nullopt},
        // Keywords of the standard, and the driver's own choice names however they are written.
        {"media-type", "stationery", portrait, PdPpdCodes_t{{"QXMediaType", "Plain"}}},
        {"media-type", "stationery-prepunched", portrait,
         PdPpdCodes_t{{"QXMediaType", "Plain"}, {"QXMediaPrepunched", "True"}}},
        {"media-type", "coated-g", portrait, PdPpdCodes_t{{"QXMediaType", "CoatedG"}}},
        {"media-type", "transparency", portrait, std::nullopt},
        {"media-source", "tray-2", portrait, PdPpdCodes_t{{"InputSlot", "Tray2"}}},
        {"media-source", "Tray9", portrait, PdPpdCodes_t{{"InputSlot", "Tray9"}}},
        {"media-source", "by-pass-tray", portrait, PdPpdCodes_t{{"InputSlot", "MBT"}}},
        {"media-source", "auto", portrait, PdPpdCodes_t{}},
        {"media-source", "tray-10", portrait, std::nullopt},
        {"output-bin", "stacker-1-main", portrait, PdPpdCodes_t{{"OutputBin", "Stacker1Main"}}},
        {"output-bin", "stacker-1", portrait, PdPpdCodes_t{{"OutputBin", "Stacker1Main"}}},
        {"output-bin", "stacker", portrait, PdPpdCodes_t{{"OutputBin", "StackerAuto"}}},
        {"output-bin", "face-up", portrait, std::nullopt},
        // What the print system's own filter did is not asked again.
        {"number-up", "2", portrait, std::nullopt},
        {"page-ranges", "1-2", portrait, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mapped(c.attribute, c.value, c.orientation), c.expected) << c.attribute << "=" << c.value;
    EXPECT_FALSE(PdIsMappedIppAttribute("number-up"));
    EXPECT_FALSE(PdIsMappedIppAttribute("mirror"));
}

TEST(JobOptionMappingTest, MediaNamesGiveTheDriversSizeOrACustomOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"iso_a4_210x297mm", "A4"},
        {"iso_a5_148x210mm", "A5"},
        {"jis_b5_182x257mm", "OVB5"},
        {"na_letter_8.5x11in", "Letter"},
        {"na_legal_8.5x14in", "Legal"},
        {"jpn_hagaki_100x148mm", "OVPostcard"},
        {"om_8k_270x390mm", "8K"},
        // Two of the driver's sizes have these extents: the earlier one.
        {"na_9x11_9x11in", "9x11"},
        {"custom_100x150mm", "Custom.100.00x150.00mm"},
        {"custom_label_100x150mm", "Custom.100.00x150.00mm"},
        {"custom_4x6in", "Custom.101.60x152.40mm"},
        {"A4", "A4"},
        {"tray-1", ""},
        {"custom_", ""},
        {"", ""},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(PdMediaTextOfSizeName(name), text) << name;
    // Extents in hundredths of a millimetre, either way round, within a millimetre of a size.
    EXPECT_EQ(PdMediaTextOfExtents(21000, 29700), "A4");
    EXPECT_EQ(PdMediaTextOfExtents(29700, 21000), "A4");
    EXPECT_EQ(PdMediaTextOfExtents(20950, 29750), "A4");
    EXPECT_EQ(PdMediaTextOfExtents(20800, 29700), "Custom.208.00x297.00mm");
    EXPECT_EQ(PdMediaTextOfExtents(0, 29700), "");
    EXPECT_EQ(PdMediaTextOfExtents(-5, 29700), "");
}

// A job without the driver's record takes its PPD options and attributes into the record; a job
// with it keeps the record as it is.
TEST(JobOptionMappingTest, AJobWithoutTheRecordTakesItsOptionsIntoOne)
{
    struct Case {
        const char* name;
        PdFilterOptionList_t options;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    const Case cases[] = {
        {"a staple", {{"QXStaple", "1Staple(Left)"}}, {{"QXStaple", "1Staple(Left)"}}},
        {"a punch in other letter case", {{"qxpunch", "3HOLES"}}, {{"QXPunch", "3holes"}}},
        {"one-sided against the queue's default duplex", {{"sides", "one-sided"}}, {{"QXDuplex", "False"}}},
        {"no duplex, as the printing library writes it", {{"QXDuplex", "false"}}, {{"QXDuplex", "False"}}},
        {"short edge", {{"sides", "two-sided-short-edge"}}, {{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        // A corner staple asks for the top binding; the sheet's sides say the job is bound on
        // the long edge, and the staple follows.
        {"corner staple, long edge", {{"finishings", "4"}, {"sides", "two-sided-long-edge"}},
         {{"QXStaple", "1Staple(Left)"}, {"QXDuplex", "True"}, {"QXBinding", "LeftBinding"}}},
        {"size by PWG name", {{"media", "iso_a5_148x210mm"}}, {{"PageSize", "A5"}}},
        {"size by PPD name", {{"PageSize", "OVB5"}}, {{"PageSize", "OVB5"}}},
        {"size and source in one media", {{"media", "na_letter_8.5x11in,tray-3"}},
         {{"PageSize", "Letter"}, {"InputSlot", "Tray3"}}},
        {"size and type in one media", {{"media", "iso_a4_210x297mm,stationery"}},
         {{"PageSize", "A4"}, {"QXMediaType", "Plain"}}},
        {"media-col", {{"media-col", "{media-size={x-dimension=14800 y-dimension=21000} media-source=tray-2}"}},
         {{"PageSize", "A5"}, {"InputSlot", "Tray2"}}},
        {"several finishings", {{"finishings", "5,14"}}, {{"QXPunch", "2holes"}, {"QXOffset", "True"}}},
        {"saddle stitch", {{"finishings", "8"}},
         {{"QXLayout", "Booklet"}, {"QXFoldStitch", "2Positions"}, {"QXFoldMode", "MultiCenterFold"}}},
        {"quality and colour", {{"print-quality", "3"}, {"print-color-mode", "monochrome"}},
         {{"Resolution", "600dpi"}, {"QXColorMode", "GrayScale"}}},
        {"output bin", {{"output-bin", "stacker"}}, {{"OutputBin", "StackerAuto"}}},
        // The print system names the quality its own way, and gives every job of a colour queue
        // "color", which asks for no more than the record's automatic colour.
        {"the print system's quality", {{"cupsPrintQuality", "Draft"}}, {{"Resolution", "600dpi"}}},
        // The print system's options by the names its PPD gives their choices, as a desktop dialog
        // hands them over, and the driver's own names under the keywords they share.
        {"the print system's sides", {{"Duplex", "DuplexTumble"}}, {{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        {"one-sided", {{"Duplex", "None"}}, {{"QXDuplex", "False"}}},
        {"a right binding on the long edge stays", {{"QXBinding", "RightBinding"}, {"Duplex", "DuplexNoTumble"}},
         {{"QXDuplex", "True"}, {"QXBinding", "RightBinding"}}},
        {"a top binding is no long edge", {{"QXBinding", "TopBinding"}, {"sides", "two-sided-long-edge"}},
         {{"QXDuplex", "True"}, {"QXBinding", "TopBinding"}}},
        {"the print system's media type", {{"MediaType", "stationery-fine"}}, {{"QXMediaType", "Fine"}}},
        {"the print system's tray", {{"InputSlot", "by-pass-tray"}}, {{"InputSlot", "MBT"}}},
        {"the driver's tray", {{"InputSlot", "Tray4"}}, {{"InputSlot", "Tray4"}}},
        {"the printer's own tray", {{"InputSlot", "auto"}}, {{"InputSlot", ""}}},
        {"the print system's output tray", {{"OutputBin", "stapler-main"}}, {{"OutputBin", "StaplerMain"}}},
        // Collation as the printing library hands it over, and as IPP names it.
        {"uncollated", {{"collate", "false"}}, {{"QXCollate", "Group"}}},
        {"collated", {{"Collate", "True"}}, {{"QXCollate", "Sort"}}},
        {"uncollated by IPP", {{"multiple-document-handling", "separate-documents-uncollated-copies"}},
         {{"QXCollate", "Group"}}},
        {"the job's own collation first", {{"QXCollate", "Sort"}, {"multiple-document-handling",
                                                                   "separate-documents-uncollated-copies"}},
         {{"QXCollate", "Sort"}}},
        {"every job's colour", {{"print-color-mode", "color"}}, {{"QXColorMode", "Auto"}}},
        // An attribute leaves the options the job names itself alone.
        {"own options first", {{"QXColorMode", "GrayScale"}, {"print-color-mode", "auto"}, {"QXDuplex", "False"},
                               {"sides", "two-sided-short-edge"}, {"PageSize", "A5"}, {"media", "iso_a4_210x297mm"}},
         {{"QXColorMode", "GrayScale"}, {"QXDuplex", "False"}, {"QXBinding", "TopBinding"}, {"PageSize", "A5"}}},
        // The queue's installable options and the page setup's own work are no job settings.
        {"number-up", {{"number-up", "2"}, {"page-ranges", "1"}}, {{"QXNup", "None"}}},
    };
    for (const Case& c : cases) {
        const Intake intake = Take(c.options);
        for (const auto& [keyword, choice] : c.expected)
            EXPECT_EQ(Choice(intake.record, keyword), choice) << c.name << ": " << keyword;
        EXPECT_TRUE(intake.messages.empty()) << c.name << ": " << intake.messages.front();
    }
    // The settings dialog's record wins whole: nothing of the job's own options is mixed in.
    const std::string image = TlBase64Encode(PdGetCoreDefaults().GetImage(), sizeof(PdCoreData));
    PdFilterOptionList_t withRecord = {{"QXStaple", "1Staple(Left)"}, {"sides", "one-sided"}, {"finishings", "5"}};
    for (std::size_t at = 0, piece = 1; at < image.size(); at += 255, ++piece) {
        char name[16];
        std::snprintf(name, sizeof name, "S_PCD%04zu", piece);
        withRecord.emplace_back(name, image.substr(at, 255));
    }
    const Intake recorded = Take(withRecord);
    EXPECT_EQ(std::memcmp(recorded.record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
    EXPECT_TRUE(recorded.pending.empty());
    EXPECT_TRUE(recorded.messages.empty());
}

// The PPD's order decides between two options, whatever order the job lists them in; the one the
// record could not keep is named, and the record's own choice replaces what the print system
// wrote for it.
TEST(JobOptionMappingTest, ThePpdsOrderDecidesAndTheLoserIsNamed)
{
    for (const PdFilterOptionList_t& options :
         {PdFilterOptionList_t{{"QXLayout", "Booklet"}, {"QXStaple", "1Staple(Left)"}},
          PdFilterOptionList_t{{"QXStaple", "1Staple(Left)"}, {"QXLayout", "Booklet"}}}) {
        const Intake intake = Take(options);
        EXPECT_EQ(Choice(intake.record, "QXStaple"), "1Staple(Left)");
        EXPECT_EQ(Choice(intake.record, "QXLayout"), "None");
        ASSERT_EQ(intake.messages.size(), 1u);
        EXPECT_NE(intake.messages[0].find("\"QXLayout=Booklet\""), std::string::npos) << intake.messages[0];
        EXPECT_TRUE(Pending(intake, "QXLayout", "None"));
        EXPECT_TRUE(Pending(intake, "QXStaple", "1Staple(Left)"));
    }
}

// The print system wrote its options' blocks with the choices the job's options marked, or the
// queue's defaults: where the record ended elsewhere, the record's choice replaces the block, and
// where it holds what was written, nothing does.
TEST(JobOptionMappingTest, ThePrintSystemsBlocksAreReplacedWhereTheRecordEndedElsewhere)
{
    // The driver's duplex, which the PPD leaves to the print system's option, against its default.
    const Intake driversOwn = Take({{"QXDuplex", "False"}});
    EXPECT_TRUE(Pending(driversOwn, "Duplex", "None"));
    // The print system's own reading of the attribute, which the record follows.
    for (const PdFilterOptionList_t& options : {PdFilterOptionList_t{{"sides", "one-sided"}},
                                                PdFilterOptionList_t{{"collate", "false"}},
                                                PdFilterOptionList_t{{"MediaType", "stationery-fine"}},
                                                PdFilterOptionList_t{{"InputSlot", "tray-2"}}}) {
        const Intake intake = Take(options);
        for (const char* option : {"Duplex", "Collate", "MediaType", "InputSlot"}) {
            EXPECT_TRUE(std::none_of(intake.pending.begin(), intake.pending.end(),
                                     [&](const PdPpdCode_t& pair) { return pair.first == option; }))
                << options[0].first << ": " << option;
        }
    }
    // The driver's tray by its own name: the print system marked none of its choices for it.
    const Intake tray = Take({{"InputSlot", "Tray2"}});
    EXPECT_TRUE(Pending(tray, "InputSlot", "tray-2"));
    // Envelopes are printed one-sided: the sides the print system wrote give way too.
    const Intake envelope = Take({{"MediaType", "envelope"}});
    EXPECT_EQ(Choice(envelope.record, "QXDuplex"), "False");
    EXPECT_TRUE(Pending(envelope, "Duplex", "None"));
}

TEST(JobOptionMappingTest, WhatTheRecordCannotTakeIsNamedAndLeftOut)
{
    struct Case {
        PdFilterOptionList_t options;
        const char* named;
    };
    const Case cases[] = {
        {{{"QXStaple", "Bogus"}}, "\"QXStaple=Bogus\""},
        {{{"Resolution", "300dpi"}}, "\"Resolution=300dpi\""},
        {{{"QXCbJobCharSize", "3"}}, "\"QXCbJobCharSize=3\""},
        {{{"sides", "both"}}, "\"sides=both\""},
        {{{"finishings", "12"}}, "\"finishings=bale\""},
        {{{"media", "tray-99"}}, "\"media=tray-99\""},
        {{{"media", "custom_70000x70000mm"}}, "\"media=custom_70000x70000mm\""},
        {{{"print-quality", "7"}}, "\"print-quality=7\""},
        {{{"media-type", "transparency"}}, "\"media-type=transparency\""},
        {{{"Duplex", "Sideways"}}, "\"Duplex=Sideways\""},
        {{{"collate", "maybe"}}, "\"collate=maybe\""},
        // A contradiction inside the job's attributes: the fold takes the punch away.
        {{{"finishings", "5,93"}}, "\"finishings=punch\""},
        // The printer's units are the queue's, not the job's.
        {{{"QXOpStapler", "ZV-207"}}, "\"QXOpStapler=ZV-207\""},
    };
    for (const Case& c : cases) {
        const Intake intake = Take(c.options);
        ASSERT_EQ(intake.messages.size(), 1u) << c.named;
        EXPECT_EQ(intake.messages[0].rfind("INFO: ", 0), 0u) << intake.messages[0];
        EXPECT_NE(intake.messages[0].find(c.named), std::string::npos) << intake.messages[0];
        EXPECT_EQ(intake.messages[0].find('\n'), intake.messages[0].size() - 1) << intake.messages[0];
    }
    // A value of the job is repeated without what could start another message.
    const Intake injected = Take({{"QXStaple", "x\nERROR: y\r"}});
    ASSERT_EQ(injected.messages.size(), 1u);
    EXPECT_EQ(injected.messages[0].find('\n'), injected.messages[0].size() - 1) << injected.messages[0];
    EXPECT_EQ(injected.messages[0].find('\r'), std::string::npos);
    const Intake longValue = Take({{"QXStaple", std::string(5000, 'v')}});
    ASSERT_EQ(longValue.messages.size(), 1u);
    EXPECT_LT(longValue.messages[0].size(), 400u);
}

// What a scheduler's log can hold: a value the printer cannot take is named once however often the
// job lists it, a job that lists thousands of different ones gets a bounded number of lines, and a
// value is cut after a whole UTF-8 character.
TEST(JobOptionMappingTest, EachValueIsNamedOnceAndCutAtAWholeCharacter)
{
    std::string bogus;
    for (int index = 0; index < 20000; ++index)
        bogus += index == 0 ? "bogus" : ",bogus";
    const Intake repeated = Take({{"finishings", bogus}, {"sides", "both"}});
    ASSERT_EQ(repeated.messages.size(), 2u);
    EXPECT_NE(repeated.messages[0].find("\"finishings=bogus\""), std::string::npos) << repeated.messages[0];
    EXPECT_NE(repeated.messages[1].find("\"sides=both\""), std::string::npos) << repeated.messages[1];

    // A finishing listed again asks for nothing new, and is not taken again each time.
    std::string staples;
    for (int index = 0; index < 20000; ++index)
        staples += index == 0 ? "4" : ",4";
    const Intake stapled = Take({{"finishings", staples}});
    EXPECT_EQ(Choice(stapled.record, "QXStaple"), "1Staple(Left)");
    EXPECT_TRUE(stapled.messages.empty());

    std::string many;
    for (int index = 0; index < 5000; ++index)
        many += (index == 0 ? "" : ",") + std::string("bogus") + std::to_string(index);
    const Intake different = Take({{"finishings", many}});
    ASSERT_GT(different.messages.size(), 10u);
    EXPECT_LT(different.messages.size(), 100u);
    EXPECT_NE(different.messages.back().find("more options and values"), std::string::npos) << different.messages.back();

    // 113 letters and ten two-byte characters: the cut comes inside the fourth of them.
    std::string size(113, 'a');
    for (int index = 0; index < 10; ++index)
        size += "\xC3\xA9";
    const Intake cut = Take({{"media", size}});
    ASSERT_EQ(cut.messages.size(), 1u);
    const std::string& line = cut.messages[0];
    const std::string::size_type at = line.find(size.substr(0, 113));
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(line.compare(at, 113 + 6 + 3, size.substr(0, 113 + 6) + "..."), 0) << line;
    EXPECT_EQ(line.find('\xC3', at + 113 + 6), std::string::npos) << line;
    // A byte that begins no character is replaced, as a control character is.
    const Intake broken = Take({{"media", "a\xC3" "b\xFF"}});
    ASSERT_EQ(broken.messages.size(), 1u);
    EXPECT_NE(broken.messages[0].find("\"media=a?b?\""), std::string::npos) << broken.messages[0];
}

// A media type goes with the tray the printer chooses itself. A job that picks a tray takes that
// tray's own paper, whose type the ticket then carries: the job's type is named as given way, with
// the tray and its type, whichever option or attribute asked for either. Without a tray the type
// arrives, and a type the tray holds anyway needs no word.
TEST(JobOptionMappingTest, AMediaTypeGivesWayToTheTraysOwnPaper)
{
    const struct {
        const char* name;
        PdFilterOptionList_t options;
    } withTray[] = {
        {"attributes", {{"media-source", "tray-3"}, {"media-type", "stationery-fine"}}},
        {"the driver's options", {{"InputSlot", "Tray3"}, {"QXMediaType", "Fine"}}},
        {"the print system's options", {{"InputSlot", "tray-3"}, {"MediaType", "stationery-fine"}}},
        {"media-col", {{"media-col", "{media-source=tray-3 media-type=stationery-fine}"}}},
        {"media", {{"media", "iso_a4_210x297mm,tray-3,stationery-fine"}}},
    };
    for (const auto& c : withTray) {
        const Intake intake = Take(c.options);
        EXPECT_EQ(Choice(intake.record, "InputSlot"), "Tray3") << c.name;
        ASSERT_EQ(intake.messages.size(), 1u) << c.name;
        const std::string& line = intake.messages[0];
        EXPECT_EQ(line.rfind("INFO: \"", 0), 0u) << line;
        EXPECT_NE(line.find("\" gives way to the media type of tray-3 (auto): the job takes its paper from tray-3"),
                  std::string::npos)
            << c.name << ": " << line;
    }
    const Intake bypass = Take({{"media-source", "by-pass-tray"}, {"media-type", "envelope"}});
    ASSERT_EQ(bypass.messages.size(), 1u);
    EXPECT_NE(bypass.messages[0].find("of by-pass-tray (auto)"), std::string::npos) << bypass.messages[0];

    const Intake automatic = Take({{"media-type", "stationery-fine"}});
    EXPECT_EQ(Choice(automatic.record, "QXMediaType"), "Fine");
    EXPECT_TRUE(automatic.messages.empty()) << automatic.messages.front();
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtMediaTypeTray3>().SetVal(PdMediaTypeAuto_Fine);
    PdAskedPpdChoices_t asked = {{"QXMediaType", "Fine", "", true, "media-type", "stationery-fine"}};
    record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray3);
    std::vector<std::string> lines;
    PdTellMediaTypeOfTray(record, asked, [&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// A queue whose PPD names the printer's units: what they cannot do is left out, what a unit of
// the queue's (or, for this job, of the job's marks) can do is taken.
TEST(JobOptionMappingTest, TheQueuesInstallableOptionsDecideWhatTheUnitsCanDo)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    std::string text = ReadWholeFile(PD_MODEL_PPD);
    const std::string group = "*CloseGroup: InstallableOptions";
    const std::string::size_type at = text.find(group);
    ASSERT_NE(at, std::string::npos);
    text.insert(at, "*OpenUI *QXOpStapler/Stapler: PickOne\n*DefaultQXOpStapler: None\n*QXOpStapler None/None: \"\"\n"
                    "*QXOpStapler ZV-207/Stapler: \"\"\n*CloseUI: *QXOpStapler\n");
    const std::string path = folder.Path() + "/units.ppd";
    WriteWholeFile(path, text);

    PdInstallableOptions options;
    ASSERT_TRUE(PdReadQueueInstalledOptions(OpenMarked(path, {}).get(), options));
    EXPECT_EQ(options.Member<DtStapler>().Val(), 0);
    EXPECT_EQ(options.Member<DtInstallableOptionsConfigured>().Val(), 1);
    EXPECT_FALSE(PdReadQueueInstalledOptions(OpenMarked(PD_MODEL_PPD, {}).get(), options));

    const Intake bare = Take({{"QXStaple", "1Staple(Left)"}}, path);
    EXPECT_EQ(Choice(bare.record, "QXStaple"), "None");
    ASSERT_EQ(bare.messages.size(), 1u);
    EXPECT_NE(bare.messages[0].find("\"QXStaple=1Staple(Left)\""), std::string::npos);
    EXPECT_TRUE(Pending(bare, "QXStaple", "None"));

    const Intake stapler = Take({{"QXOpStapler", "ZV-207"}, {"QXStaple", "1Staple(Left)"}}, path);
    EXPECT_EQ(Choice(stapler.record, "QXStaple"), "1Staple(Left)");
    EXPECT_TRUE(stapler.messages.empty());
}

}  // namespace
