/*
 * Checks that each trait hands out the one shared definition object and that options sit in the
 * slot their enumeration value names.
 */
#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FeatureDefinitions, TraitReachesItsDefinition)
{
    // Compares addresses: an equal copy would not do.
    EXPECT_EQ(&DtPageSize::GetFeatureData(), &gc_dfPageSize);
    EXPECT_EQ(&DtSlitMargin::GetFeatureData(), &gc_dfSlitMargin);
    EXPECT_EQ(&DtPageSizeName::GetFeatureData(), &gc_dfPageSizeName);
}

TEST(FeatureDefinitions, EnumeratedDefinitionFillsItsSlotsInOrder)
{
    const PdEnumFeature& pageSize = DtPageSize::GetFeatureData();
    EXPECT_EQ(pageSize.optionCount, 26u);
    EXPECT_EQ(pageSize.defaultIndex, PdPageSize_A4);
    EXPECT_STREQ(pageSize.options[PdPageSize_13x19].name, "13x19");
    EXPECT_STREQ(pageSize.options[PdPageSize_OVLetterTab].languages.pjlCode, "LETTERTAB");
    // The slot after the 26 options exists but is empty, so optionCount sets the limit.
    EXPECT_EQ(pageSize.options[26].name, nullptr);
    EXPECT_EQ(pageSize.options[26].textId, 0u);
    EXPECT_EQ(gc_dfPageSizeType.labelTextId, sc_noTextId);
}
