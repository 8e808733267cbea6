#pragma once
// Whether a trial that set the feed direction or the binding side changed nothing else of the job,
// and whether the trial's final page size passes a paper-size constraint.

#include "core/allowances/page_size_allowance.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// One feature alike in both records: the trait's equality, symmetric in its arguments.
template <class Dt>
bool IsBindingOrFeedDirOrIsEqual(const PdCoreData& reference, const PdCoreData& changed)
{
    return reference.Member<Dt>() == changed.Member<Dt>();
}

// A single staple may be expressed by its side or by the binding of the record holding 1Staple.
template <>
bool IsBindingOrFeedDirOrIsEqual<DtStaple>(const PdCoreData& reference, const PdCoreData& changed);

// True when every feature but DtBinding and DtFeedDir is alike in both records and the changed
// record's final page size is allowed under the constraint. Neither record is changed.
bool IsBindingOrFeedDirOrIsEqual(const PdCoreData& changed, const PdCoreData& reference,
                                 const PdInstallableOptions* options, PdPaperSizeConstraint_e constraint);
