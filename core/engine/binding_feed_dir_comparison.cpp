#include "core/engine/binding_feed_dir_comparison.h"

#include <type_traits>

#include "core/definitions/definition_enums.h"
#include "core/paper/final_page_size.h"
#include "core/record/feature_list.h"

namespace {
// `single` holds 1Staple and `other` the staple that may name the same side.
bool IsSingleStapleOfBindingSide(const PdCoreData& single, const PdCoreData& other)
{
    if (single.Member<DtStaple>().Val() != PdStaple_1Staple)
        return false;
    const unsigned int binding = single.Member<DtBinding>().Val();
    const unsigned int staple = other.Member<DtStaple>().Val();
    return (binding == PdBinding_Left && staple == PdStaple_1StapleLeft) ||
           (binding == PdBinding_Right && staple == PdStaple_1StapleRight);
}
}  // namespace

template <>
bool IsBindingOrFeedDirOrIsEqual<DtStaple>(const PdCoreData& reference, const PdCoreData& changed)
{
    return reference.Member<DtStaple>() == changed.Member<DtStaple>() ||
           IsSingleStapleOfBindingSide(reference, changed) || IsSingleStapleOfBindingSide(changed, reference);
}

bool IsBindingOrFeedDirOrIsEqual(const PdCoreData& changed, const PdCoreData& reference,
                                 const PdInstallableOptions* options, PdPaperSizeConstraint_e constraint)
{
    bool alike = true;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (!std::is_same<Dt, DtBinding>::value && !std::is_same<Dt, DtFeedDir>::value) {
            if (alike)
                alike = IsBindingOrFeedDirOrIsEqual<Dt>(reference, changed);
        }
    });
    if (!alike)
        return false;
    return PdIsPageSizeAllowed(PdGetFinalPageSize(changed), constraint, options);
}
