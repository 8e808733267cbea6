#include "platform/library_on_demand.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

using StringLength_t = std::size_t (*)(const char*);

// The C library, which every process has loaded already: opening it again only counts it once more.
PdLibraryOnDemand s_cLibrary("libc.so.6", "the C library");

}  // namespace

TEST(LibraryOnDemand, AFunctionIsResolvedFromTheLibraryAndEachNameOnItsOwn)
{
    const auto length = s_cLibrary.EntryAs<StringLength_t>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("sheets"), 6u);
    EXPECT_EQ(s_cLibrary.Entry("strlen"), s_cLibrary.Entry("strlen"));
    EXPECT_NE(s_cLibrary.Entry("strlen"), s_cLibrary.Entry("strcmp"));
}

// As the loader would end a program linked with a library that is missing or lacks a function:
// with a message naming the library and what is missing, never with a null function called later.
TEST(LibraryOnDemandDeathTest, AMissingLibraryOrFunctionEndsTheProgramWithAMessage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            PdLibraryOnDemand missing("libpd-no-such-library.so.9", "the test library");
            missing.Entry("anything");
        },
        "cannot load the test library libpd-no-such-library.so.9");
    EXPECT_DEATH(s_cLibrary.Entry("pd_no_such_function"), "the C library libc.so.6 has no pd_no_such_function");
}
