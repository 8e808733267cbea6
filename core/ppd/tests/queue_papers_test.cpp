#include "core/ppd/queue_papers.h"

#include "core/localization/localization.h"
#include "core/ppd/ppd_language.h"
#include "core/ppd/queue_ppd.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"

#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Labels that name their language and text row; the detection answers German.
class LabelSource : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        return "L" + std::to_string(static_cast<int>(language)) + "#" + std::to_string(textId);
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(3); }
};

std::string Ppd(const std::string& language)
{
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: " + language +
           "\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(Test)\"\n*ModelName: \"Test\"\n*ShortNickName: \"Test\"\n*NickName: \"Test\"\n"
           "*PSVersion: \"(3010.000) 0\"\n"
           "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: A4\n"
           "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
           "*PageSize Poster/Poster: \"<</PageSize[1000 1500.5]>>setpagedevice\"\n"
           "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
           "*CloseUI: *PageSize\n"
           "*DefaultImageableArea: A4\n*ImageableArea A4: \"0 0 595 842\"\n"
           "*ImageableArea Poster: \"0 0 1000 1500.5\"\n*ImageableArea Letter: \"0 0 612 792\"\n"
           "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n*PaperDimension Poster: \"1000 1500.5\"\n"
           "*PaperDimension Letter: \"612 792\"\n";
}

std::string SizesOnlyCustom()
{
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*ModelName: \"Test\"\n*NickName: \"Test\"\n";
}

std::size_t FilesIn(const std::string& folder)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

class QueuePpdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_cupsd = new PdPrivateCupsd;
        PdPrivateCupsd::Setup setup;
        setup.queues = {{"Japanese", "", "socket://127.0.0.1", Ppd("Japanese")},
                        {"English", "", "socket://127.0.0.1", Ppd("English")},
                        {"Klingon", "", "socket://127.0.0.1", Ppd("Klingon")},
                        {"Empty", "", "socket://127.0.0.1", SizesOnlyCustom()},
                        {"Broken", "", "socket://127.0.0.1", "this is no PPD\n"},
                        {"NoPpd", "", "socket://127.0.0.1"}};
        s_started = s_cupsd->Start(setup, s_error);
    }
    static void TearDownTestSuite()
    {
        delete s_cupsd;
        s_cupsd = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_started) << s_error;
        ASSERT_FALSE(m_temporary.Path().empty());
        m_server = std::make_unique<PdScopedCupsServer>(s_cupsd->Server());
        m_previous = PdInstallLocalizationSource(&m_labels);
    }
    void TearDown() override
    {
        PdInstallLocalizationSource(m_previous);
        m_server.reset();
        // Every temporary copy of a PPD is gone again.
        EXPECT_EQ(FilesIn(m_temporary.Path()), 0u);
    }

    static PdPrivateCupsd* s_cupsd;
    static bool s_started;
    static std::string s_error;
    TempFolder m_temporary;
    ScopedEnvironmentVariable m_tmpdir{"TMPDIR", m_temporary.Path().c_str()};
    std::unique_ptr<PdScopedCupsServer> m_server;
    LabelSource m_labels;
    const PdLocalizationSource* m_previous = nullptr;
};

PdPrivateCupsd* QueuePpdTest::s_cupsd = nullptr;
bool QueuePpdTest::s_started = false;
std::string QueuePpdTest::s_error;

TEST_F(QueuePpdTest, LanguageByQueue)
{
    struct Case {
        const char* queue;
        int expected;
    };
    const Case cases[] = {{"Japanese", 8}, {"English", 3}, {"Klingon", 3}, {"NoPpd", 0},
                          {"Broken", 0},   {"Missing", 0}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(PdGetPpdLanguage(c.queue)), c.expected) << c.queue;
    EXPECT_EQ(static_cast<int>(PdGetPpdLanguage(static_cast<const char*>(nullptr))), 0);
}

TEST_F(QueuePpdTest, TheQueuesCopyIsOpenedWithItsDefaultsMarkedAndRemoved)
{
    std::string path;
    {
        const PdQueuePpd ppd("English");
        ASSERT_TRUE(ppd.HasFile());
        ASSERT_NE(ppd.Get(), nullptr);
        EXPECT_NE(ppdIsMarked(ppd.Get(), "PageSize", "A4"), 0);
        EXPECT_EQ(FilesIn(m_temporary.Path()), 1u);
    }
    const PdQueuePpd broken("Broken");
    EXPECT_TRUE(broken.HasFile());
    EXPECT_EQ(broken.Get(), nullptr);
    const PdQueuePpd none("NoPpd");
    EXPECT_FALSE(none.HasFile());
}

TEST_F(QueuePpdTest, KnownSizesTakeTheirIdAndLabelOthersKeepTheirName)
{
    std::list<PdPageSizeData> papers;
    ASSERT_TRUE(PdPrinter("Japanese").EnumPaperData(papers));
    ASSERT_EQ(papers.size(), 3u);
    const std::vector<PdPageSizeData> list(papers.begin(), papers.end());
    // A4 is choice 1 of the page size; its label is looked up in the PPD's language (8).
    EXPECT_EQ(list[0].pageSize, 1);
    EXPECT_EQ(std::string(list[0].name).rfind("L8#", 0), 0u) << list[0].name;
    EXPECT_EQ(list[0].width, 209903u);   // 595 pt
    EXPECT_EQ(list[0].height, 297039u);  // 842 pt
    EXPECT_EQ(list[0].kind, 0u);
    EXPECT_EQ(list[1].pageSize, 26);
    EXPECT_STREQ(list[1].name, "Poster");
    EXPECT_EQ(list[1].width, 352778u);
    EXPECT_EQ(list[1].height, 529343u);  // 1500.5 pt
    EXPECT_EQ(list[2].pageSize, 19);
    EXPECT_EQ(list[2].width, 215900u);
    EXPECT_EQ(list[2].height, 279400u);

    ASSERT_TRUE(PdPrinter("English").EnumPaperData(papers));
    EXPECT_EQ(std::string(papers.front().name).rfind("L3#", 0), 0u) << papers.front().name;
}

TEST_F(QueuePpdTest, AQueueWithoutPapersOrPpdLeavesTheListAsTheCallerHadIt)
{
    PdPageSizeData kept;
    kept.width = 1;
    for (const char* queue : {"Missing", "NoPpd", "Broken"}) {
        std::list<PdPageSizeData> papers{kept};
        const PdPrinter printer(queue);
        EXPECT_FALSE(printer.EnumPaperData(papers)) << queue;
        EXPECT_EQ(papers.size(), 1u) << queue;
    }
    EXPECT_FALSE(PdPrinter("Missing").IsValid());
    std::list<PdPageSizeData> papers{kept};
    EXPECT_TRUE(PdPrinter("Empty").EnumPaperData(papers));
    EXPECT_TRUE(papers.empty());
}

}  // namespace
