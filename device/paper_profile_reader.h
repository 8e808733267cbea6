#pragma once
// The printer's paper profiles, each with the favourite- and special-paper entries that name it.

#include "core/paper/paper_profile_data.h"
#include "device/snmp_answer.h"
#include "device/snmp_host.h"

// The profiles that every accepted binding of a read describes, in row order: a row counts when its
// number is 1 to 500 and its name is not empty. Sizes end with width ≤ height except for a custom
// size, which keeps the printer's order; a value the printer did not send, or one that names no
// choice, is 0. Every profile is shown (hidden false).
PdPaperProfiles_t PdPaperProfilesFromAnswers(const PdSnmpBindings_t& answers);

// Starts with the engine test. False, `profiles` untouched, when the engine does not answer or a
// query goes unanswered; else true with `profiles` replaced (empty when the printer has no profile
// table).
bool PdReadPaperProfiles(const PdSnmpHost& host, PdPaperProfiles_t& profiles);
