#pragma once
// The state of one constraint cascade: the record being edited, the touched list (features the
// cascade must no longer change), the caller's changed list, the device data, a snapshot of the
// record as the cascade began, and the installed options. It lives for one cascade on the stack
// of the entry and is passed by reference to every setter, predicate and check.

#include <list>
#include <memory>

#include "core/paper/vexa_printer_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

class PdConstrainedSetExParams {
public:
    // A cascade on `record`: nothing touched, no device data, the snapshot copied from the record.
    PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed, const PdInstallableOptions* options,
                             PdCoreData& record);
    // An empty state over a changed list alone, completed by ChangeRelativeCoreData.
    explicit PdConstrainedSetExParams(std::list<PdDataTraitReference>& changed);

    PdConstrainedSetExParams(PdConstrainedSetExParams&&) = default;
    PdConstrainedSetExParams(const PdConstrainedSetExParams&) = delete;
    PdConstrainedSetExParams& operator=(const PdConstrainedSetExParams&) = delete;
    PdConstrainedSetExParams& operator=(PdConstrainedSetExParams&&) = delete;
    ~PdConstrainedSetExParams() = default;

    // Whether steps may still change Dt of `record` in this cascade.
    template <class Dt>
    bool IsTouchable(const PdCoreData& record) const
    {
        return !PdIsTraitInTraits(m_touched, record.Member<Dt>());
    }

    // The state of a trial on `copy`: what this cascade protects stays protected on the copy, with
    // the same options, device data and a copy of the same snapshot; `changed` becomes its changed
    // list. This state is not changed.
    PdConstrainedSetExParams ChangeRelativeCoreData(PdCoreData& copy, std::list<PdDataTraitReference>& changed) const;

    PdCoreData* m_coreData = nullptr;
    std::list<PdDataTraitReference> m_touched;
    std::list<PdDataTraitReference>* m_changed;
    const VexaPrinterData* m_printerData = nullptr;
    std::unique_ptr<PdCoreData> m_snapshot;
    const PdInstallableOptions* m_installableOptions = nullptr;
};

// The feed direction is fixed while the main paper profile brings its own page size.
template <>
bool PdConstrainedSetExParams::IsTouchable<DtFeedDir>(const PdCoreData& record) const;

