#include "app_model/plix/ppd_lookup.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/private_cupsd.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "util/text/utf8_converter.h"

namespace {

std::wstring Wide(const std::string& text)
{
    return TlUtf8Converter(text.c_str()).wc_str();
}

std::string Utf8(const std::wstring& text)
{
    return TlUtf8Converter(text.c_str()).c_str();
}

class PpdInvocationCodesTest : public ::testing::Test {
protected:
    PdPpdInvocationCodes_t Codes(const std::string& ppd)
    {
        const std::string path = m_folder.Path() + "/test.ppd";
        WriteWholeFile(path, ppd);
        PdPpdInvocationCodes_t codes;
        GetPpdInvocationCodes(Wide(path).c_str(), codes);
        return codes;
    }
    TempFolder m_folder;
};

TEST_F(PpdInvocationCodesTest, ChoicesOfEveryUiOptionWithTheirQuotedCodes)
{
    const PdPpdInvocationCodes_t codes = Codes(
        "*PPD-Adobe: \"4.3\"\r\n"
        "*OpenUI *QXStaple/Staple: PickOne\r\n"
        "*OrderDependency: 50 AnySetup *QXStaple\r\n"
        "*DefaultQXStaple: None\r\n"
        "*QXStaple None/Off: \"\"\r\n"
        "*QXStaple Left/Top left: \"<< /Staple 1 >>\r\n"
        "  setpagedevice\"\r\n"
        "*End\r\n"
        "*CloseUI: *QXStaple\r\n"
        "*OpenUI *QXTrim: Boolean\r\n"
        "*QXTrim True: \"(on) print\" trailing\r\n"
        "*QXTrim False: \"(off) print\"\r\n"
        "*CloseUI: *QXTrim\r\n");
    ASSERT_EQ(codes.size(), 2U);
    const PdPpdOptionValues_t& staple = codes.at("QXStaple");
    ASSERT_EQ(staple.size(), 2U);
    EXPECT_EQ(staple.at("None").invocationCode, "");
    EXPECT_EQ(staple.at("Left").invocationCode, "<< /Staple 1 >>\r\n  setpagedevice");
    EXPECT_EQ(codes.at("QXTrim").at("True").invocationCode, "(on) print");
    EXPECT_EQ(codes.at("QXTrim").at("False").invocationCode, "(off) print");
}

TEST_F(PpdInvocationCodesTest, CloseLinesDecideWhatIsStored)
{
    const PdPpdInvocationCodes_t codes = Codes(
        // A close line before any choice: the empty choice with an empty code.
        "*OpenUI *Empty: PickOne\n*CloseUI: *Empty\n"
        // Another option's close line ends the option without storing the pending choice.
        "*OpenUI *Broken: PickOne\n*Broken A: \"a\"\n*Broken B: \"b\"\n*CloseUI: *Other\n"
        // A keyword with the expression's own operators is matched literally.
        "*OpenUI *Q.X+: PickOne\n*Q.X+ One: \"1\"\n*QAX+ Two: \"2\"\n*CloseUI: *Q.X+\n"
        // A code without quotation marks is empty; the end of the file ends an open option.
        "*OpenUI *Unquoted: PickOne\n*Unquoted On: none\n*CloseUI: *Unquoted\n"
        "*OpenUI *Open: PickOne\n*Open X: \"x\"\n");
    ASSERT_EQ(codes.size(), 5U);
    ASSERT_EQ(codes.at("Empty").size(), 1U);
    EXPECT_EQ(codes.at("Empty").at("").invocationCode, "");
    ASSERT_EQ(codes.at("Broken").size(), 1U);
    EXPECT_EQ(codes.at("Broken").at("A").invocationCode, "a");
    ASSERT_EQ(codes.at("Q.X+").size(), 1U);
    // The foreign line is not a choice of the option: it belongs to the pending code.
    EXPECT_EQ(codes.at("Q.X+").at("One").invocationCode, "1");
    EXPECT_EQ(codes.at("Unquoted").at("On").invocationCode, "");
    EXPECT_TRUE(codes.at("Open").empty());
}

TEST_F(PpdInvocationCodesTest, AnUnreadableFileGivesNothing)
{
    PdPpdInvocationCodes_t codes;
    GetPpdInvocationCodes(Wide(m_folder.Path() + "/missing.ppd").c_str(), codes);
    EXPECT_TRUE(codes.empty());
    GetPpdInvocationCodes(nullptr, codes);
    EXPECT_TRUE(codes.empty());
}

class ModelPpdTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = PdSetModelPpdFolder(Wide(m_folder.Path() + "/")); }
    void TearDown() override { PdSetModelPpdFolder(m_previous); }
    TempFolder m_folder;
    std::wstring m_previous;
};

TEST_F(ModelPpdTest, TheModelTableNamesTheFilesTriedInOrder)
{
    const wchar_t* model = L"ORVANTI Dravopress X7700 RX-310";
    EXPECT_TRUE(FindPpdPath(model, nullptr).Get().empty());
    WriteWholeFile(m_folder.Path() + "/QAVX7700J.ppd", "*PPD-Adobe: \"4.3\"\n");
    EXPECT_EQ(FindPpdPath(model, L"AnyQueue").Get(), Wide(m_folder.Path() + "/QAVX7700J.ppd"));
    WriteWholeFile(m_folder.Path() + "/QAVX7700_.ppd", "*PPD-Adobe: \"4.3\"\n");
    const PdPpdPath found = FindPpdPath(model, nullptr);
    EXPECT_EQ(found.Get(), Wide(m_folder.Path() + "/QAVX7700_.ppd"));
    EXPECT_FALSE(found.IsTemporary());
    // Names compare exactly; a model name wins over the queue even when it names no model.
    EXPECT_TRUE(FindPpdPath(L"orvanti dravopress x7700 rx-310", nullptr).Get().empty());
    EXPECT_TRUE(FindPpdPath(L"Unknown", L"AnyQueue").Get().empty());
    EXPECT_TRUE(FindPpdPath(nullptr, nullptr).Get().empty());
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() + "/QAVX7700_.ppd"));
}

TEST(PpdLinkTest, LinkTargetsResolveWholeAndRelativeToTheirFolder)
{
    TempFolder folder;
    const std::string sub = folder.Path() + "/sub";
    std::filesystem::create_directories(sub);
    WriteWholeFile(sub + "/target.ppd", "x");
    ASSERT_EQ(::symlink("sub/target.ppd", (folder.Path() + "/relative").c_str()), 0);
    ASSERT_EQ(::symlink((sub + "/target.ppd").c_str(), (folder.Path() + "/absolute").c_str()), 0);
    EXPECT_EQ(PdResolvePpdLink(folder.Path() + "/relative"), folder.Path() + "/sub/target.ppd");
    EXPECT_EQ(PdResolvePpdLink(folder.Path() + "/absolute"), sub + "/target.ppd");
    EXPECT_EQ(PdResolvePpdLink(sub + "/target.ppd"), sub + "/target.ppd");
    // A target longer than 1024 bytes is not cut.
    const std::string longTarget = "/" + std::string(1500, 'd') + "/x.ppd";
    ASSERT_EQ(::symlink(longTarget.c_str(), (folder.Path() + "/long").c_str()), 0);
    EXPECT_EQ(PdResolvePpdLink(folder.Path() + "/long"), longTarget);
}

// The queue's PPD from a print scheduler of the test's own.
class QueuePpdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_temporary.Path().empty());
        PdPrivateCupsd::Setup setup;
        setup.queues = {{"Office", "", "socket://127.0.0.1",
                         "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n"
                         "*LanguageEncoding: ISOLatin1\n*ModelName: \"Test\"\n*NickName: \"Test\"\n"
                         "*OpenUI *QXTrim: PickOne\n*DefaultQXTrim: Off\n*QXTrim Off: \"(queue-off)\"\n"
                         "*CloseUI: *QXTrim\n"},
                        {"NoPpd", "", "socket://127.0.0.1"}};
        std::string error;
        ASSERT_TRUE(m_cupsd.Start(setup, error)) << error;
        m_server = std::make_unique<PdScopedCupsServer>(m_cupsd.Server());
        m_tmpdir.emplace("TMPDIR", m_temporary.Path().c_str());
    }
    void TearDown() override
    {
        m_tmpdir.reset();
        m_server.reset();
        m_cupsd.Stop();
    }

    TempFolder m_temporary;
    PdPrivateCupsd m_cupsd;
    std::optional<ScopedEnvironmentVariable> m_tmpdir;
    std::unique_ptr<PdScopedCupsServer> m_server;
};

TEST_F(QueuePpdTest, TheQueuesPpdIsATemporaryCopyRemovedAfterUse)
{
    {
        const PdPpdPath ppd = FindPpdPath(nullptr, L"Office");
        ASSERT_FALSE(ppd.Get().empty());
        PdPpdInvocationCodes_t codes;
        GetPpdInvocationCodes(ppd.Get().c_str(), codes);
        EXPECT_EQ(codes["QXTrim"]["Off"].invocationCode, "(queue-off)");
        EXPECT_TRUE(std::filesystem::exists(Utf8(ppd.Get())));
        if (ppd.IsTemporary())
            EXPECT_EQ(std::filesystem::path(Utf8(ppd.Get())).parent_path(), std::filesystem::path(m_temporary.Path()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_temporary.Path()));
    EXPECT_TRUE(FindPpdPath(L"", L"NoPpd").Get().empty());
    EXPECT_TRUE(FindPpdPath(nullptr, L"Unknown").Get().empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_temporary.Path()));
}

}  // namespace
