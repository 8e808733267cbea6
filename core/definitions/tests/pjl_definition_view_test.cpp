#include "core/definitions/pjl_definition_view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/definitions/feature_definitions.h"
#include "core/record/feature_list.h"

namespace {

const PdPjlDefinitionView& View()
{
    return gc_pjlDefinitionView;
}

// The same keyword object (or both none) and mode; a row copied into the wrong member rarely
// shares its keyword's pointer.
void ExpectKeywordAndMode(const PdPjlMemberFacts& facts, const PdPdlLanguages& languages, const std::string& name)
{
    EXPECT_EQ(facts.keyword, languages.pjlCode) << name;
    EXPECT_EQ(facts.mode, languages.pjlMode) << name;
}

void ExpectFactsOf(const PdEnumFeature& definition, const PdPjlMemberFacts& facts, const std::string& name)
{
    ExpectKeywordAndMode(facts, definition.languages, name);
    const unsigned int slots =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    ASSERT_EQ(facts.codeCount, slots) << name;
    ASSERT_LE(facts.firstCode + slots, View().choiceCodeCount) << name;
    for (unsigned int i = 0; i < slots; ++i) {
        EXPECT_EQ(View().choiceCodes[facts.firstCode + i], definition.options[i].languages.pjlCode) << name << " " << i;
        EXPECT_EQ(View().ChoiceCode(facts, i), definition.options[i].languages.pjlCode) << name << " " << i;
    }
    const char* defaultCode = definition.defaultIndex < PdEnumFeature::sc_maxOptions
                                  ? definition.options[definition.defaultIndex].languages.pjlCode
                                  : nullptr;
    for (unsigned int past : {slots, slots + 1, 255u, 65535u, 4294967295u})
        EXPECT_EQ(View().ChoiceCode(facts, past), defaultCode) << name << " " << past;
}

template <class T>
void ExpectFactsOf(const PdRangeFeature<T>& definition, const PdPjlMemberFacts& facts, const std::string& name)
{
    ExpectKeywordAndMode(facts, definition.languages, name);
    EXPECT_EQ(facts.unitValue, definition.unitValue) << name;
    EXPECT_EQ(facts.pjlFactor, definition.factors.pjl) << name;
    EXPECT_EQ(facts.codeCount, 0u) << name;
}

void ExpectFactsOf(const PdStringFeature& definition, const PdPjlMemberFacts& facts, const std::string& name)
{
    ExpectKeywordAndMode(facts, definition.languages, name);
    EXPECT_EQ(facts.codeCount, 0u) << name;
}

}  // namespace

TEST(PjlDefinitionView, EveryMemberHoldsItsOwnDefinitionsFactsInRecordOrder)
{
    std::size_t member = 0;
    std::size_t nextCode = 0;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const PdPjlMemberFacts& facts = View().members[member++];
        ExpectFactsOf(Dt::GetFeatureData(), facts, Dt::GetFeatureName());
        if (facts.codeCount != 0) {
            EXPECT_EQ(facts.firstCode, nextCode) << Dt::GetFeatureName();  // runs follow each other
            nextCode = facts.firstCode + facts.codeCount;
        }
    });
    EXPECT_EQ(nextCode, View().choiceCodeCount);
}
