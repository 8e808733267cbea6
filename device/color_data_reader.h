#pragma once
// The printer's colour data: the names of its tone curves, alternative and spot colour tables and
// colour-management profiles, and its colour-management defaults.

#include <string>
#include <vector>

#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"

// The entries every accepted binding of a read describes, table by table and in row order; each
// table's other columns are read at the number its row gave. Never empty: a printer that reports
// nothing gives one empty entry.
PdColorProfiles_t PdColorProfilesFromAnswers(const PdSnmpBindings_t& answers);

// The colour-management defaults objects, in the order they are asked.
std::vector<std::string> PdColorManagementDefaultObjects();

// Every entry unset, then each object answered with a value its entry takes stored as the
// printer's; the spot-colour table is never among them.
PdColorManagementDefaults PdColorManagementDefaultsFromAnswers(const PdSnmpBindings_t& answers);

// Both start with the engine test. False, the caller's list or record untouched, when the engine
// does not answer or a query goes unanswered; else true with it replaced.
bool PdReadColorProfiles(const PdSnmpHost& host, PdColorProfiles_t& profiles);
bool PdReadColorManagementDefaults(const PdSnmpHost& host, PdColorManagementDefaults& defaults);
