/*
 * Checks the print settings store, whose values carry a kind, and PMGetCopies, which reads the
 * copy count from it.
 */
#include "platform/print_dialog.h"

#include <gtest/gtest.h>

#include <string>

TEST(PrintSettings, ANullValueRemovesTheKeyAndAValueReplacesItsKind)
{
    PmPrintSettings settings;
    PmValue_t value;
    EXPECT_FALSE(settings.GetValue("Key", value));
    settings.SetString("Key", "text");
    // The LL suffix picks the long long kind, which std::get asks for below; std::get throws when
    // another kind is held.
    const PmValue_t number(5LL);
    settings.SetValue("Number", &number);
    ASSERT_TRUE(settings.GetValue("Key", value));
    EXPECT_EQ(std::get<std::string>(value), "text");
    settings.SetValue("Key", &number);
    ASSERT_TRUE(settings.GetValue("Key", value));
    EXPECT_EQ(std::get<long long>(value), 5);
    settings.SetValue("Key", nullptr);
    EXPECT_FALSE(settings.GetValue("Key", value));
    settings.Remove("Missing");
    // "Number" alone is left, so removing the absent key changed nothing.
    EXPECT_EQ(settings.Values().size(), 1u);
}

TEST(PrintSettings, CopiesAreOnlyANumberUnderTheCopiesKey)
{
    PmPrintSettings settings;
    // A start value of 9 shows that a failed read leaves the output alone.
    unsigned long long copies = 9;
    EXPECT_FALSE(PMGetCopies(settings, copies));
    EXPECT_EQ(copies, 9u);
    settings.SetString(sc_pmCopiesKey, "3");
    EXPECT_FALSE(PMGetCopies(settings, copies));
    const PmValue_t number(3LL);
    settings.SetValue(sc_pmCopiesKey, &number);
    EXPECT_TRUE(PMGetCopies(settings, copies));
    EXPECT_EQ(copies, 3u);
}
