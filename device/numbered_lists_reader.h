#pragma once
// The printer's trimming profiles and target settings: two tables of numbered, named entries that
// a printer without the unit or the feature does not have.

#include <list>

#include "core/paper/device_data_lists.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"

// The trimming profiles every accepted binding of a read describes, in row order, each read at the
// number its row gave (1 to 100). An entry needs a profile index whose low 16 bits are not 0, a
// name and a mode from 0 to 4.
std::list<PdTrimmingProfile> PdTrimmingProfilesFromAnswers(const PdSnmpBindings_t& answers);

// The target settings likewise: numbers 1 to 256, each with a name.
std::list<PdTargetSettings> PdTargetSettingsFromAnswers(const PdSnmpBindings_t& answers);

// Both start with the engine test. False, the caller's list untouched, when the engine does not
// answer or a query goes unanswered; else true with the list replaced (empty when the printer has
// no such table).
bool PdReadTrimmingProfiles(const PdSnmpHost& host, std::list<PdTrimmingProfile>& profiles);
bool PdReadTargetSettings(const PdSnmpHost& host, std::list<PdTargetSettings>& settings);
