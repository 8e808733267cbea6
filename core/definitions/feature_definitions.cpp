// Builds every definition record as a compile-time constant, so all are complete before any
// reader runs, and gives each trait its GetFeatureData().

#include "core/definitions/feature_definitions.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/definitions/definition_macros.h"
#include "core/definitions/pjl_definition_view.h"
#include "core/record/feature_list.h"
#include "core/record/feature_traits.h"

// The trait lookup exists where a trait carries the value. Application settings get theirs with
// the application object; installed options that nothing reads through the trait get none.
#define PD_LOOKUP_Record(Name, Kind) \
    const Dt##Name::Definition_t& Dt##Name::GetFeatureData() { return gc_df##Name; }
#define PD_LOOKUP_Option(Name, Kind) PD_LOOKUP_Record(Name, Kind)
#define PD_LOOKUP_OptionWithoutLookup(Name, Kind)
#define PD_LOOKUP_App(Name, Kind)
#define PD_LOOKUP_None(Name, Kind)

#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default)                                      \
    PD_LOOKUP_##Where(Name, PdEnumFeature) constexpr PdEnumFeature gc_df##Name = PdMakeEnumFeature( \
        PdPdlLanguages::Codes, PdTextId_t(Label), Pd##Name##_##Default, {
#define PD_CHOICE(Name, Choice, TextId, Codes) PdEnumChoice{PdTextId_t(TextId), #Choice, PdPdlLanguages::Codes},
#define PD_ENUM_END(Name) });
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) \
    PD_LOOKUP_##Where(Name, PdEnumFeature) constexpr PdEnumFeature gc_df##Name = \
        PdMakeEnumFeature(PdPdlLanguages::Codes, PdTextId_t(Label), 0, {});
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    PD_LOOKUP_##Where(Name, PdRangeFeature<T>) constexpr PdRangeFeature<T> gc_df##Name = {                 \
        PdPdlLanguages::Codes, PdTextId_t(Label), PdPdlFactors(Factor), Unit, Min, Max, Default, PpdValues,  \
        PdRangeOptions::Options};
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default)                \
    PD_LOOKUP_##Where(Name, PdStringFeature) constexpr PdStringFeature gc_df##Name = { \
        PdPdlLanguages::Codes, PdTextId_t(Label), Default};
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_FEATURE
#undef PD_CHOICE
#undef PD_ENUM_END
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES
#undef PD_RANGE_FEATURE
#undef PD_STRING_FEATURE

// The job ticket's view of the record members' definitions. Only here are the definitions
// constants, so only here can the view be computed from them at compile time.
namespace {

template <class Dt>
struct ConstantDefinitionOf;

#define PD_CONSTANT_Record(Name)                                                    \
    template <>                                                                     \
    struct ConstantDefinitionOf<Dt##Name> {                                         \
        static constexpr const Dt##Name::Definition_t& sc_definition = gc_df##Name; \
    };
#define PD_CONSTANT_Option(Name)
#define PD_CONSTANT_OptionWithoutLookup(Name)
#define PD_CONSTANT_App(Name)
#define PD_CONSTANT_None(Name)
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_CONSTANT_##Where(Name)
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) PD_CONSTANT_##Where(Name)
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    PD_CONSTANT_##Where(Name)
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default) PD_CONSTANT_##Where(Name)
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES
#undef PD_RANGE_FEATURE
#undef PD_STRING_FEATURE
#undef PD_CONSTANT_None
#undef PD_CONSTANT_App
#undef PD_CONSTANT_OptionWithoutLookup
#undef PD_CONSTANT_Option
#undef PD_CONSTANT_Record

constexpr std::size_t ChoiceCodeCountOf(const PdEnumFeature& definition)
{
    return definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount
                                                                  : PdEnumFeature::sc_maxOptions;
}
template <class Definition>
constexpr std::size_t ChoiceCodeCountOf(const Definition&)
{
    return 0;
}

template <class... Dt>
constexpr std::size_t CountChoiceCodes(PdTraitList<Dt...>)
{
    return (std::size_t{0} + ... + ChoiceCodeCountOf(ConstantDefinitionOf<Dt>::sc_definition));
}

constexpr std::size_t sc_choiceCodeCount = CountChoiceCodes(PdCoreDataFeatures_t{});
static_assert(sc_choiceCodeCount <= 0xFFFF, "a member's first code fits its 16 bits");

struct PjlTables {
    std::array<PdPjlMemberFacts, PdCoreDataFeatures_t::sc_count> members{};
    std::array<const char*, sc_choiceCodeCount> choiceCodes{};
};

// Not constexpr: reaching it while the view is built fails the build.
void DefaultChoiceHasACodeOutsideTheChoices() {}

constexpr PdPjlMemberFacts PjlFactsOf(const PdEnumFeature& definition, PjlTables& tables, std::size_t& code)
{
    PdPjlMemberFacts facts = PdPjlFactsOf(definition.languages);
    const std::size_t count = ChoiceCodeCountOf(definition);
    facts.firstCode = static_cast<std::uint16_t>(code);
    facts.codeCount = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < count; ++i)
        tables.choiceCodes[code++] = definition.options[i].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl);
    if (definition.defaultIndex < count)
        facts.defaultChoice = definition.defaultIndex;
    else if (definition.defaultIndex < PdEnumFeature::sc_maxOptions &&
             definition.options[definition.defaultIndex].languages.pjlCode != nullptr)
        DefaultChoiceHasACodeOutsideTheChoices();
    return facts;
}
template <class T>
constexpr PdPjlMemberFacts PjlFactsOf(const PdRangeFeature<T>& definition, PjlTables&, std::size_t&)
{
    return PdPjlFactsOf(definition);
}
constexpr PdPjlMemberFacts PjlFactsOf(const PdStringFeature& definition, PjlTables&, std::size_t&)
{
    return PdPjlFactsOf(definition.languages);
}

template <class... Dt>
constexpr PjlTables MakePjlTables(PdTraitList<Dt...>)
{
    PjlTables tables;
    std::size_t member = 0;
    std::size_t code = 0;
    ((tables.members[member++] = PjlFactsOf(ConstantDefinitionOf<Dt>::sc_definition, tables, code)), ...);
    return tables;
}

constexpr PjlTables sc_pjlTables = MakePjlTables(PdCoreDataFeatures_t{});

// A member's facts are its own definition's: checked at a few members, so a view that slipped by
// one against the record fails the build.
template <class Dt>
constexpr bool HoldsFactsOf()
{
    const auto& definition = ConstantDefinitionOf<Dt>::sc_definition;
    const PdPjlMemberFacts& facts = sc_pjlTables.members[PdFeatureIndexOf<Dt>()];
    return facts.keyword == definition.languages.pjlCode && facts.mode == definition.languages.pjlMode;
}
static_assert(HoldsFactsOf<DtPageSize>() && HoldsFactsOf<DtStaple>() && HoldsFactsOf<DtZoom>() &&
                  HoldsFactsOf<DtCustomMediaColorNameTray8>() && HoldsFactsOf<DtCoreDataLoadedFromPdUi>(),
              "the view is in record order");
static_assert(sc_pjlTables.choiceCodes[sc_pjlTables.members[PdFeatureIndexOf<DtStaple>()].firstCode + 1] ==
                  gc_dfStaple.options[1].languages.pjlCode,
              "each member's codes are its own");

}  // namespace

constexpr PdPjlDefinitionView gc_pjlDefinitionView = {sc_pjlTables.members.data(), sc_pjlTables.choiceCodes.data(),
                                                      sc_pjlTables.choiceCodes.size()};
