#pragma once
// Trial cascades run one setter on a copy of the record with the state of the running
// cascade re-pointed to the copy (PdConstrainedSetExParams::ChangeRelativeCoreData). Nothing of
// a trial reaches the real record or the real lists.

#include <list>

#include "core/engine/constrained_set_params.h"

// Appends to targetList, in record order and once each, the target record's member of every
// feature whose member of the source record is on sourceList. Entries naming anything else (an
// installed option, the filler, another record) are not carried over.
void TranscodeCoreDataTraits(const PdCoreData& source, const std::list<PdDataTraitReference>& sourceList,
                             PdCoreData& target, std::list<PdDataTraitReference>& targetList);
