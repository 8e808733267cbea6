#include "core/definitions/feature_definitions.h"
#include "core/record/feature_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

TEST(FeatureDefinitions, TraitReachesItsDefinition)
{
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
    EXPECT_EQ(pageSize.options[26].name, nullptr);
    EXPECT_EQ(pageSize.options[26].textId, 0u);
    EXPECT_EQ(gc_dfPageSizeType.labelTextId, sc_noTextId);
}

namespace {
template <class Definition>
void CountShape(const Definition&, std::map<unsigned int, int>&, int&, int&)
{
}

void CountShape(const PdEnumFeature& definition, std::map<unsigned int, int>&, int& choices, int& withoutChoices)
{
    choices += static_cast<int>(definition.optionCount);
    withoutChoices += definition.optionCount == 0 ? 1 : 0;
}

template <class T>
void CountShape(const PdRangeFeature<T>& definition, std::map<unsigned int, int>& units, int&, int&)
{
    ++units[definition.unitValue];
}
}  // namespace

// The record's vocabulary as a whole, across every definition table: the totals that its schema
// description and version depend on.
TEST(FeatureDefinitions, RecordVocabularyTotals)
{
    std::map<unsigned int, int> units;
    int choices = 0;
    int withoutChoices = 0;
    int textChoices = 0;
    int textWithoutChoices = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const bool isText = Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text;
        CountShape(Dt::GetFeatureData(), units, isText ? textChoices : choices,
                   isText ? textWithoutChoices : withoutChoices);
    });
    // Enumerated members; the profile and table names stored as text add their own choices.
    EXPECT_EQ(choices, 1695);
    EXPECT_EQ(withoutChoices, 97);
    EXPECT_EQ(textChoices, 32);
    EXPECT_EQ(textWithoutChoices, 0);
    EXPECT_EQ(units, (std::map<unsigned int, int>{{1, 24}, {10, 5}, {10000, 52}}));
}
