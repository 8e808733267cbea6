#pragma once
// The two halves of adjusting a record, and the one way they set a feature back. The first half
// judges the record by the installed options alone; the second by the lists the device delivered.
// Both change the record only through the constraint cascade and append what changed.

#include <list>

#include "core/engine/constrained_set.h"
#include "core/paper/vexa_printer_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

// Sets Dt to `value` through the cascade unless the record already holds it. No installed options
// and no device data: the value was chosen because the options allow it, so the engine must not
// drop it.
template <class Dt>
void SetDefault(PdCoreData& record, const Dt& value, std::list<PdDataTraitReference>* changed)
{
    if (record.Member<Dt>() == value)
        return;
    if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Bytes) {
        // The slot takes the whole array; a trait's bytes are exactly that array.
        const auto* bytes = reinterpret_cast<PdSlotValue_t<Dt>>(value.Val());
        PdConstrainedSet<Dt>(record, bytes, changed, nullptr, PdConstrainedSetFlags_Verification, nullptr);
    } else {
        PdConstrainedSet<Dt>(record, value.Val(), changed, nullptr, PdConstrainedSetFlags_Verification, nullptr);
    }
}

// Every feature the options make unavailable, the media of trays that are not there, and the
// output method and perfect-binding tray the options force.
void PdAdjustToInstalledOptions(const PdInstallableOptions& options, PdCoreData& record,
                                std::list<PdDataTraitReference>* changed);

// Every selected paper profile, trimming profile, colour profile and target setting the device
// does not offer goes back to its default.
void PdAdjustToDeviceData(const PdInstallableOptions& options, PdCoreData& record,
                          std::list<PdDataTraitReference>* changed, const VexaPrinterData& deviceData);
