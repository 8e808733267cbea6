#include "platform/library_on_demand.h"

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using StringLength_t = std::size_t (*)(const char*);

// A loader of the row of the printing library, pointed at another file: the C library, which
// every process has loaded already (opening it again only counts it once more), or none at all.
struct TestLibrary {
    explicit TestLibrary(const char* fileName, std::vector<const char*> functionNames,
                         PdLibraryOnDemand::Check_t check = nullptr)
        : names(std::move(functionNames)), entries(names.size(), nullptr),
          library(PdLibrary_e::Printing, names.data(), entries.data(), names.size(), check)
    {
        library.OpenFileForTest(fileName);
    }
    std::vector<const char*> names;
    std::vector<void*> entries;
    PdLibraryOnDemand library;
};

PdLibraryFailure_e RefuseTheVersion(void* handle, const PdOnDemandLibraryRow& /*row*/)
{
    return handle != nullptr ? PdLibraryFailure_e::OtherVersion : PdLibraryFailure_e::None;
}

TEST(LibraryOnDemand, EveryFunctionIsResolvedWhenTheLibraryFirstOpens)
{
    TestLibrary c("libc.so.6", {"strlen", "strcmp"});
    EXPECT_EQ(c.entries[0], nullptr) << "nothing is opened before the first use";
    ASSERT_EQ(c.library.Open(), PdLibraryFailure_e::None);
    EXPECT_NE(c.entries[0], nullptr);
    EXPECT_NE(c.entries[1], nullptr);
    const auto length = reinterpret_cast<StringLength_t>(c.library.Entry(0));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("sheets"), 6u);
    EXPECT_NE(c.library.Entry(0), c.library.Entry(1));
    EXPECT_EQ(c.library.Open(), PdLibraryFailure_e::None);
}

// A library that is not there, lacks a function or fails its check is a failure every call gives
// the same, with one line on standard error that names the library, and no function at all: never
// the end of the program.
TEST(LibraryOnDemand, AMissingLibraryFunctionOrVersionIsAFailureWithItsReason)
{
    const struct {
        const char* name;
        const char* fileName;
        std::vector<const char*> functions;
        PdLibraryOnDemand::Check_t check;
        PdLibraryFailure_e failure;
        const char* message;
    } cases[] = {
        {"not installed", "libpd-no-such-library.so.9", {"strlen"}, nullptr, PdLibraryFailure_e::NotInstalled,
         "the printing library libpd-no-such-library.so.9 cannot be loaded"},
        {"a function missing", "libc.so.6", {"strlen", "pd_no_such_function"}, nullptr,
         PdLibraryFailure_e::Incomplete, "the printing library libc.so.6 has no pd_no_such_function"},
        {"refused by its check", "libc.so.6", {"strlen"}, &RefuseTheVersion, PdLibraryFailure_e::OtherVersion, ""},
    };
    for (const auto& c : cases) {
        TestLibrary library(c.fileName, c.functions, c.check);
        testing::internal::CaptureStderr();
        EXPECT_EQ(library.library.Open(), c.failure) << c.name;
        EXPECT_EQ(library.library.Open(), c.failure) << c.name;
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(c.message), std::string::npos) << c.name << ": " << told;
        EXPECT_EQ(told.find('\n'), told.empty() ? std::string::npos : told.size() - 1) << c.name << ": one line";
        EXPECT_EQ(library.library.Entry(0), nullptr) << c.name;
    }
}

TEST(LibraryOnDemand, ATestsFileNameIsOpenedInsteadAndTheOwnAgainAfterIt)
{
    TestLibrary c("libc.so.6", {"strlen"});
    ASSERT_EQ(c.library.Open(), PdLibraryFailure_e::None);
    testing::internal::CaptureStderr();
    c.library.OpenFileForTest("libpd-no-such-library.so.9");
    EXPECT_EQ(c.library.Entry(0), nullptr);
    EXPECT_EQ(c.library.Open(), PdLibraryFailure_e::NotInstalled);
    testing::internal::GetCapturedStderr();
    c.library.OpenFileForTest("libc.so.6");
    EXPECT_EQ(c.library.Open(), PdLibraryFailure_e::None);
    EXPECT_NE(c.library.Entry(0), nullptr);
}

TEST(LibraryOnDemand, ThreadsThatOpenItAtOnceFindTheSameFunctions)
{
    TestLibrary c("libc.so.6", {"strlen", "strcmp"});
    constexpr int sc_threads = 8;
    std::vector<void*> found(sc_threads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < sc_threads; ++i)
        threads.emplace_back([&c, &found, i] { found[i] = c.library.Entry(1); });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < sc_threads; ++i)
        EXPECT_EQ(found[i], c.entries[1]) << i;
    EXPECT_NE(found[0], nullptr);
}

// The table's rows as the notes and the messages read them: every library has its soname from the
// configure step and words that the note's JSON can carry as they stand.
TEST(LibraryOnDemand, EveryRowHasASonameAndTextsTheNoteCarriesAsTheyStand)
{
    for (const PdOnDemandLibraryRow& row : sc_pdOnDemandLibraries) {
        const std::string soname = row.soname;
        EXPECT_EQ(soname.rfind("lib", 0), 0u) << soname;
        EXPECT_NE(soname.find(".so."), std::string::npos) << soname;
        for (const char* text : {row.soname, row.feature, row.priority, row.what, row.description})
            for (const char* c = text; *c != '\0'; ++c)
                EXPECT_TRUE(*c != '"' && *c != '\\' && static_cast<unsigned char>(*c) >= 0x20) << text;
        const std::string priority = row.priority;
        EXPECT_TRUE(priority == "required" || priority == "recommended" || priority == "suggested") << priority;
    }
}

}  // namespace
