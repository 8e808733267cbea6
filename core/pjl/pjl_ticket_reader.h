#pragma once
// Setting a record from the "@PJL SET" lines of a job ticket: the reverse of the ticket's feature
// lines, used for job files that carry a ticket but no settings record.

#include <string>

#include "core/pjl/pjl_types.h"

class PdCoreData;

// Every feature whose keyword the text sets is taken from its first line; all others keep their
// value, so the caller fills the record first. The record is not verified or adjusted: callers
// must verify it before use, as values may lie outside a range or break a constraint.
void PdSetCoreDataFromPjl(const std::string& pjl, PdCoreData& record, PdSetupCodeMode_e mode);
