#include "core/record/trait_reference.h"

#include <algorithm>

#include "core/record/feature_traits.h"

const PdDataTrait gc_invalidDataTrait{};
DtInvalidCoreData g_invalidCoreDataTrait;

bool PdIsTraitInTraits(const std::list<PdDataTraitReference>& traits, const PdDataTrait& trait)
{
    const PdDataTraitReference wanted(trait);
    if (!wanted.Valid())
        return false;
    return std::find(traits.begin(), traits.end(), wanted) != traits.end();
}
