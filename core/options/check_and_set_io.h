#pragma once
// Keeping the installed options a configuration the printer can really have after one option has
// changed, the changed option winning wherever it can: the sub-unit dependencies, then the closest of the
// valid configurations is taken over, the sub-unit dependencies once more, and finally the settings
// record is adjusted to the options. Every option and feature that changes is appended to the
// caller's changed list. The settings dialog's alone, on its user-interface thread.
//
// The search for the closest configuration starts after the entry the previous search chose; that
// position is one for the whole process, so the device query holds PdGetCheckAndSetIoLock()
// around its series of checks.

#include <cstddef>
#include <list>
#include <type_traits>

#include "core/defaults/locale_defaults.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

class TlCriticalSection;

// `changed` names the option that has just changed, by identity: a member of `options`. A trait
// that stands in no column of the configurations (or belongs to another object) leaves the
// configuration search out.
void CheckAndSetIO(PdCoreData& record, PdInstallableOptions& options, const PdDataTrait& changed,
                   std::list<PdDataTraitReference>* changedList);

// Sets one option as the user or the device chose it and lets the rest follow. The option itself
// is appended to the changed list first, whether or not its value differs.
template <class Dt>
void ConstrainedIOSet(PdInstallableOptions& options, PdCoreData& record, unsigned char value,
                      std::list<PdDataTraitReference>* changedList)
{
    static_assert(!std::is_same<Dt, DtInstallableOptionsConfigured>::value,
                  "the configured flag is no option unit and has no sub-unit dependencies");
    Dt& member = options.Member<Dt>();
    if (changedList != nullptr)
        changedList->push_back(PdDataTraitReference(member));
    member.SetVal(value);
    CheckAndSetIO(record, options, member, changedList);
}

// The lock the device query holds around its series of CheckAndSetIO calls.
TlCriticalSection& PdGetCheckAndSetIoLock();

// The entry the last search chose (0 at start and after the options matched an entry exactly).
std::size_t PdGetValidCombinationSearchPosition();
// Back to the start position; for tests, which otherwise depend on the searches run before them.
void PdResetValidCombinationSearch();

// Where the new folder's hole type comes from when a configuration brings a folder: the user's
// measuring unit (inch: the 2/3-hole type). Null restores PdGetDefaultMeasuringUnit; tests pin it,
// because the locale's answer is decided once per process.
using PdMeasuringUnitSource_t = PdMeasureUnit_e (*)(PdDefault_e);
void PdSetCheckAndSetIoMeasuringUnitSource(PdMeasuringUnitSource_t source);
// The measuring unit that source gives now: the one the checks and the device's folder variant
// follow alike.
PdMeasureUnit_e PdGetCheckAndSetIoMeasuringUnit();
