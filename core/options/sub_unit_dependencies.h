#pragma once
// Units that hang on or exclude each other: a creasing, slitting or spine-corner forming unit only
// on the saddle stitcher "ZV_226", a punch kit, cover sheet feeder or saddle unit only on the
// stapler unit, the creasers and perforation units only on the trimmer, and folder and punch kit
// of the same hole type. When one option has just changed it wins wherever it takes part.
//
// The changed option is named by identity: the very member of the very options object.

#include <list>

#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

// A list of option traits; the order is the order in which a dependency clears them.
template <class... Dt>
struct PdOptionGroup {};

// The units that make the saddle, stapler and trimmer groups besides their main unit.
using PdSaddleStitcherUnits_t = PdOptionGroup<DtCreasingUnit, DtSquareFoldUnit, DtTrimUnit>;
using PdStaplerUnits_t = PdOptionGroup<DtPunchUnit, DtPostInserter, DtSaddleUnit>;
using PdTrimmerUnits_t = PdOptionGroup<DtTrimmerSubUnit, DtCreaserDeboss, DtCreaserEmboss, DtJobSeparator,
                                       DtLongPaperUnit, DtFdPerforationUnit, DtCdPerforationUnit>;

// Any option of the group is not "None" (0).
template <class... Dt>
bool PdIsAnyInstalled(const PdInstallableOptions& options, PdOptionGroup<Dt...> = {})
{
    return ((options.Member<Dt>().Val() != 0) || ...);
}

// `trait` is one of the group's members of `options`.
template <class... Dt>
bool PdIsAnyOf(const PdInstallableOptions& options, const PdDataTrait& trait, PdOptionGroup<Dt...> = {})
{
    return ((&trait == &options.Member<Dt>()) || ...);
}

// Sets one option; an actual change is appended to the changed list (when given) as it happens,
// so every option appears once per change, in the order of the changes.
template <class Dt>
void PdSetOptionRecorded(PdInstallableOptions& options, unsigned char value, std::list<PdDataTraitReference>* changed)
{
    Dt& member = options.Member<Dt>();
    if (member.Val() == value)
        return;
    if (changed != nullptr)
        changed->push_back(PdDataTraitReference(member));
    member.SetVal(value);
}

// Applies the seven sub-unit dependencies in their fixed order, each on what the earlier ones left.
void HandleSubUnits(PdInstallableOptions& options, const PdDataTrait& changed,
                    std::list<PdDataTraitReference>* changedList);
