/*
 * Runs the app model's paper calls and checks what reaches the paper lists, the record and the
 * page setup. The fixture swaps in a localisation source whose labels carry their text row and
 * writes a file with two custom papers; both must stand before the papers are read, which happens
 * at the first GetPapers. The tests then compare names, converted lengths and description texts,
 * while recorded seam calls show which reads and notifications took place. References taken from
 * GetCoreData stay live, whereas plain PdCoreData variables are copies.
 */
#include "app_model/tests/app_model_start_fixture.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/special_defaults/special_default_settings.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/test_papers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Traits = std::list<PdDataTraitReference>;

// English labels that name their text row, so that a test can tell which row gave a name.
class RowLabels : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e, unsigned long textId) const override
    {
        if (textId == 889)
            return "Custom";
        if (textId == 710)
            return "mm";
        if (textId == 726)
            return "inch";
        // Every other row shows its number, so an expected name is built from the definition's
        // textId and a wrong row cannot pass for the right one.
        return "#" + std::to_string(textId);
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(0); }
};

std::string QueuePpd()
{
    // One standard size and one of the queue's own. PPD dimensions are points of 1/72 inch: 595 by
    // 842 is about 210 by 297 mm, and 1000 by 1500 is 352.778 by 529.167 mm.
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
           "*ModelName: \"Test\"\n*NickName: \"Test\"\n"
           "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"\"\n*PageSize Poster: \"\"\n"
           "*CloseUI: *PageSize\n"
           "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n*PaperDimension Poster: \"1000 1500\"\n";
}

class PapersTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        AppModelStartTest::SetUp();
        m_previous = PdInstallLocalizationSource(&m_labels);
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before a test starts the model.
        std::ofstream(m_folder.Path() + "/user/print-custom-papers.ini")
            << "[Mine]\nname=Mine\nwidth=500\nheight=700\n[Engine Z]\nname=Engine Z\nwidth=400\nheight=600\n"
               "fromengine=true\n";
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp. The source must go back before the fixture is
        // destroyed, as m_labels is a member and the installed pointer to it would dangle.
        PdInstallLocalizationSource(m_previous);
        AppModelStartTest::TearDown();
    }

    std::vector<std::string> Names(const std::list<PdPageSizeData>& papers) const
    {
        std::vector<std::string> names;
        for (const PdPageSizeData& paper : papers)
            names.emplace_back(paper.name);
        return names;
    }

    RowLabels m_labels;
    const PdLocalizationSource* m_previous = nullptr;
};

TEST_F(PapersTest, AnUnknownQueueGivesTheBuiltInSizesThenTheCustomPapersSorted)
{
    Start(OfficeStart());
    const std::list<PdPageSizeData>& papers = m_model->GetPapers();
    // 26 built-in sizes and the two custom papers of the fixture's file; the sort puts those two
    // last here.
    ASSERT_EQ(papers.size(), 28u);
    const std::vector<std::string> names = Names(papers);
    EXPECT_EQ(names[26], "Engine Z");  // from the engine before this computer's
    EXPECT_EQ(names[27], "Mine");
    EXPECT_TRUE(std::is_sorted(papers.begin(), papers.end()));
    const auto a4 = std::find_if(papers.begin(), papers.end(), [](const PdPageSizeData& p) { return p.pageSize == 1; });
    ASSERT_NE(a4, papers.end());
    EXPECT_EQ(a4->width, 210000u);
    EXPECT_EQ(a4->height, 297000u);
    EXPECT_EQ(std::string(a4->name), "#" + std::to_string(gc_dfPageSize.options[1].textId));
    EXPECT_EQ(Names(m_model->GetTrimLinePapers()), names);
}

TEST_F(PapersTest, TheQueuesPapersComeFromItsPpd)
{
    PdPrivateCupsd cupsd;
    PdPrivateCupsd::Setup setup;
    setup.queues = {{"Office", "", "socket://127.0.0.1", QueuePpd()}};
    std::string error;
    ASSERT_TRUE(cupsd.Start(setup, error)) << error;
    const PdScopedCupsServer server(cupsd.Server());
    Start(OfficeStart());
    const std::vector<std::string> names = Names(m_model->GetPapers());
    const std::string a4Label = "#" + std::to_string(gc_dfPageSize.options[1].textId);
    // Four names rather than 28 show that the PPD's papers replaced the built-in ones. A4 carries
    // the localised label instead of the PPD's own text, and Poster lands after the custom papers
    // because all are sorted together.
    EXPECT_EQ(names, (std::vector<std::string>{a4Label, "Engine Z", "Mine", "Poster"}));
}

TEST_F(PapersTest, UpdatePapersEmptiesBothListsAndTellsThePaperFeatures)
{
    Start(OfficeStart());
    // Fills the lists at their first use; without this, finding them empty after UpdatePapers
    // would prove nothing.
    ASSERT_FALSE(m_model->GetPapers().empty());
    ASSERT_FALSE(m_model->GetTrimLinePapers().empty());
    Traits announced;
    long long flags = 0;
    m_seams.OnCall([&](const PdAppSeamCall& call) {
        if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr) {
            // Copied during the call, so the later check does not hang on how long call.changed
            // stays valid.
            announced = *call.changed;
            flags = call.value;
        }
    });
    // Drops the calls recorded by Start and the reads above, so that the ReadNormalPapers counts
    // below start from UpdatePapers.
    m_seams.Clear();
    m_model->UpdatePapers();
    // GetNormalPaperList gives the list as it stands. GetPapers would read it again and hide that
    // it was emptied.
    EXPECT_TRUE(m_model->GetNormalPaperList().empty());
    EXPECT_TRUE(m_model->GetTrimLinePaperList().empty());
    EXPECT_EQ(flags, 8192);
    const PdCoreData& r = m_model->GetCoreData();
    EXPECT_EQ(announced, (Traits{r.Member<DtPageSize>(), r.Member<DtTargetPaperSize>(),
                                 r.Member<DtPerfectBindPaperSize>(), r.Member<DtTrimLineSize>()}));
    EXPECT_TRUE(m_seams.CallsOf("ReadNormalPapers").empty());
    EXPECT_EQ(m_model->GetPapers().size(), 28u);
    EXPECT_EQ(m_seams.CallsOf("ReadNormalPapers").size(), 1u);
}

TEST_F(PapersTest, TargetPaperSizeNeedsAMatchingPaper)
{
    Start(OfficeStart());
    const PdPageSizeData a4 = PdTestPaper("A4 of the queue", 1, 0, 210000, 297000);
    // 141111 by 211667 micrometres is 400 by 600 points of 1/72 inch, the numbers the fixture's
    // file gives for Engine Z.
    const PdPageSizeData custom = PdTestPaper("Engine Z", 26, 1, 141111, 211667);
    const PdPageSizeData b5 = PdTestPaper("B5", 3, 0, 182000, 257000);
    struct Case {
        int value;
        const PdPageSizeData* paper;
    };
    // Each pair is one that PdTargetPaperSizeValuesOf gives no values for: 0 and 1 take no paper,
    // 5 and 28 need one, and 28 needs a custom one.
    const Case unchanged[] = {{0, &a4}, {5, nullptr}, {28, &b5}, {28, nullptr}, {1, &custom}};
    for (const Case& c : unchanged) {
        // A copy, since GetCoreData refers to the live record; the byte comparison of the whole
        // image then catches a change to any feature, not just to the target size group.
        const PdCoreData before = m_model->GetCoreData();
        m_model->SetTargetPaperSize(static_cast<PdTargetPaperSize_e>(c.value), c.paper);
        EXPECT_EQ(std::memcmp(before.GetImage(), m_model->GetCoreData().GetImage(), sizeof(PdCoreData)), 0)
            << c.value;
    }

    m_model->SetTargetPaperSize(static_cast<PdTargetPaperSize_e>(28), &custom);
    const PdCoreData& r = m_model->GetCoreData();
    EXPECT_EQ(r.Member<DtTargetPaperSize>().Val(), 28);
    EXPECT_EQ(r.Member<DtTargetPaperSizeType>().Val(), 1);
    EXPECT_EQ(r.Member<DtCustomTargetPaperSizeWidth>().Val(), 1411110u);
    EXPECT_EQ(r.Member<DtCustomTargetPaperSizeHeight>().Val(), 2116670u);
    EXPECT_STREQ(r.Member<DtTargetPaperSizeName>().Val(), "Engine Z");

    // Mapped rather than written as 1, because target sizes are numbered differently from page
    // sizes: a custom paper is 26 there and 28 here, and target 1 takes no paper.
    const PdTargetPaperSize_e a4Target = PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(1));
    m_model->SetTargetPaperSize(a4Target, &a4);
    EXPECT_EQ(r.Member<DtTargetPaperSize>().Val(), a4Target);
    EXPECT_EQ(r.Member<DtTargetPaperSizeType>().Val(), 0);
    // Going back to a standard size must also wipe the custom extents set above.
    EXPECT_EQ(r.Member<DtCustomTargetPaperSizeWidth>().Val(), 0u);
}

TEST_F(PapersTest, PageSizeDataReachesThePageSetupOnly)
{
    Start(OfficeStart());
    const PdCoreData before = m_model->GetCoreData();
    long long flags = 0;
    m_seams.OnCall([&](const PdAppSeamCall& call) {
        // A result of 0 would mean that the call did not come, -1 that core data came along with
        // the platform data.
        if (std::string(call.name) == "SetPlatformDataAndCoreData")
            flags = call.data == nullptr ? 1 : -1;
    });
    const PdPageSizeData poster = PdTestPaper("Poster", 26, 0, 352778, 529167);
    m_model->SetPageSizeData(&poster);
    EXPECT_EQ(flags, 1) << "the page setup alone went through the intake";
    const PdPlatformData& platform = m_model->GetPlatformData();
    EXPECT_EQ(platform.m_pageSize.Val(), 26);
    EXPECT_STREQ(platform.m_pageSizeName.Val(), "Poster");
    EXPECT_EQ(platform.m_customPageSizeWidth.Val(), 3527780u);
    EXPECT_EQ(m_model->GetCoreData().Member<DtPageSize>().Val(), before.Member<DtPageSize>().Val());
    m_model->SetPageSizeData(nullptr);
    EXPECT_STREQ(m_model->GetPlatformData().m_pageSizeName.Val(), "Poster");
}

TEST_F(PapersTest, DescriptionNamesTheQueuesPaperOrCustomAndGivesTheSizeByUnit)
{
    Start(OfficeStart());
    using F = PdAppModel::PageSizeDescriptionFormat_e;
    PdCoreData record = m_model->GetCoreData();
    // Set on a copy, so the description has to follow the record passed in and not the model's
    // own.
    record.Member<DtPageSize>().SetVal(1);
    const std::string a4Label = "#" + std::to_string(gc_dfPageSize.options[1].textId);
    EXPECT_EQ(m_model->GetPreviewPageSizeDescription(&record, F::PageSizeDescription_Name).utf8_string(), a4Label);
    EXPECT_EQ(m_model->GetPreviewPageSizeDescription(&record, F::PageSizeDescription_NameAndSize).utf8_string(),
              a4Label + "\n210.0x297.0 mm");
    // The unit comes from the model, not from the record passed in. 210 / 25.4 is 8.268 and 297 /
    // 25.4 is 11.693, hence 8.27 and 11.69.
    m_model->Set<DtMeasureUnit>(1);
    EXPECT_EQ(m_model->GetPreviewPageSizeDescription(&record, F::PageSizeDescription_Size).utf8_string(),
              "8.27x11.69 inch");
    m_model->Set<DtMeasureUnit>(0);
    EXPECT_EQ(m_model->GetPreviewPageSizeDescription(&record, static_cast<F>(3)).utf8_string(), "");

    // A standard size missing from the list: "Custom" with the final page size's own size.
    m_model->GetNormalPaperList().remove_if([](const PdPageSizeData& p) { return p.pageSize == 1; });
    EXPECT_EQ(m_model->GetPreviewPageSizeDescription(&record, F::PageSizeDescription_NameAndSize).utf8_string(),
              "Custom\n210.0x297.0 mm");
}

TEST_F(PapersTest, TheDescriptionDependsOnItsTwentyTwoFeatures)
{
    const PdCoreData& r = m_model->GetCoreData();
    // An entry already there, to show that the usage is appended and the list not replaced.
    Traits usage{r.Member<DtDuplex>()};
    m_model->GetPreviewPageSizeDescriptionUsage(nullptr, usage);
    const Traits expected{r.Member<DtDuplex>(),
                          r.Member<DtPageSize>(), r.Member<DtCustomPageSizeWidth>(), r.Member<DtCustomPageSizeHeight>(),
                          r.Member<DtPageSizeName>(), r.Member<DtPageSizeType>(), r.Member<DtFeedDir>(),
                          r.Member<DtTargetPaperSize>(), r.Member<DtCustomTargetPaperSizeWidth>(),
                          r.Member<DtCustomTargetPaperSizeHeight>(), r.Member<DtTargetPaperSizeName>(),
                          r.Member<DtTargetPaperSizeType>(), r.Member<DtMainPaperProfileSize>(),
                          r.Member<DtMainPaperProfileWidth>(), r.Member<DtMainPaperProfileHeight>(),
                          r.Member<DtMainPaperProfileIndex>(), r.Member<DtMainPaperProfileFeedDir>(),
                          r.Member<DtLayout>(), r.Member<DtNUpCount>(), r.Member<DtOrientation>(),
                          r.Member<DtBinding>(), r.Member<DtStaple>(), r.Member<DtPunch>()};
    EXPECT_EQ(usage, expected);
}

TEST_F(PapersTest, TheTrimLineSizeReadsAsItsNameAndTheCustomOrListedSize)
{
    Start(OfficeStart());
    using F = PdAppModel::PageSizeDescriptionFormat_e;
    PdCoreData& r = m_model->GetCoreData();
    // 27 comes after the custom option, index 26, and reads as row 889, the one row that RowLabels
    // spells "Custom".
    r.Member<DtTrimLineSize>().SetVal(27);
    // At 10000 to the millimetre these extents are 210 by 297 mm. They differ from the A3 used
    // below, so the text tells whether a size came from the record or from the list.
    r.Member<DtTrimLineCustomPageSizeWidth>().SetVal(2100000);
    r.Member<DtTrimLineCustomPageSizeHeight>().SetVal(2970000);
    const auto describe = [this](int format) {
        return PdGetPreviewTrimLineSizeDescription(m_model.get(), static_cast<F>(format)).utf8_string();
    };
    EXPECT_EQ(describe(F::PageSizeDescription_Name), "Custom");
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "210.0x297.0 mm");
    EXPECT_EQ(describe(F::PageSizeDescription_NameAndSize), "Custom\n210.0x297.0 mm");
    EXPECT_EQ(describe(3), "");
    m_model->Set<DtMeasureUnit>(1);
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "8.27x11.69 inch");
    m_model->GetCurrentMeasureUnit().SetVal(2);
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "") << "no size in any other unit";
    m_model->GetCurrentMeasureUnit().SetVal(0);

    // The custom trim-line choice is named by its option; a standard size takes the listed paper's size.
    r.Member<DtTrimLineSize>().Set(PdTrimLineSize_Custom);
    // The custom choice shows its own option text, unlike 27 above, yet takes its size from the
    // record as well.
    EXPECT_EQ(describe(F::PageSizeDescription_Name), "#" + std::to_string(gc_dfTrimLineSize.options[26].textId));
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "210.0x297.0 mm");
    r.Member<DtTrimLineSize>().Set(PdTrimLineSize_A3);
    EXPECT_EQ(describe(F::PageSizeDescription_NameAndSize),
              "#" + std::to_string(gc_dfTrimLineSize.options[0].textId) + "\n297.0x420.0 mm");
    m_model->GetNormalPaperList().remove_if(
        [](const PdPageSizeData& p) { return p.pageSize == PdTrimLineSizeToPageSize(PdTrimLineSize_A3); });
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "210.0x297.0 mm") << "not listed: the custom size stays";
    EXPECT_EQ(PdGetPreviewTrimLineSizeDescription(nullptr, F::PageSizeDescription_Name), "");
}

TEST_F(PapersTest, TheCoverSizeReadsAsCoverSizeAndTheRecordsSizeOnlyWithPerfectBinding)
{
    using F = PdAppModel::PageSizeDescriptionFormat_e;
    PdCoreData& r = m_model->GetCoreData();
    // 215.9 by 279.4 mm is exactly 8.5 by 11 inches, so the texts in both units are exact without
    // rounding.
    r.Member<DtPerfectBindCustomPageSizeWidth>().SetVal(2159000);
    r.Member<DtPerfectBindCustomPageSizeHeight>().SetVal(2794000);
    r.Member<DtPerfectBindMode>().SetVal(0);
    const auto describe = [this](int format) {
        return PdGetFormattedPerfectBindingCoverSize(m_model.get(), static_cast<F>(format)).utf8_string();
    };
    // The extents are already set, so the empty text comes from the mode alone, label included.
    for (int format : {0, 1, 2})
        EXPECT_EQ(describe(format), "") << "perfect binding off, format " << format;
    r.Member<DtPerfectBindMode>().SetVal(1);
    const std::string label = "#1097";
    EXPECT_EQ(describe(F::PageSizeDescription_Name), label);
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "215.9x279.4 mm");
    EXPECT_EQ(describe(F::PageSizeDescription_NameAndSize), label + "\n215.9x279.4 mm");
    EXPECT_EQ(describe(3), "");
    m_model->GetCurrentMeasureUnit().SetVal(1);
    EXPECT_EQ(describe(F::PageSizeDescription_Size), "8.50x11.00 inch");
    m_model->GetCurrentMeasureUnit().SetVal(0);
    EXPECT_EQ(PdGetFormattedPerfectBindingCoverSize(nullptr, F::PageSizeDescription_Name), "");
}

TEST_F(PapersTest, TheDialogLanguageGivesTheCopyProtectionLanguage)
{
    // The update below gets a record and null pointers but no model, so the language 3 has to
    // reach it through state outside its arguments.
    m_model->GetCurrentLanguage().SetVal(3);
    PdCoreData record = PdGetCoreDefaults();
    EXPECT_TRUE(PdUpdateSpecialDefaultSettings(record, nullptr, PdUpdateSpecialDefaultSettingSource_PrintDialog,
                                               nullptr, nullptr));
    EXPECT_EQ(record.Member<DtCopyProtectLanguage>().Val(), 3);
}

}  // namespace
