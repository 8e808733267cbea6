#pragma once
// A settings record as the PPD option choices it stands for: (main keyword without the asterisk,
// choice code) pairs in record order, for marking a PPD and for replacing PostScript feature code.

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/record/core_data.h"
#include "core/record/trait_reference.h"

using PdPpdCode_t = std::pair<std::string, std::string>;
using PdPpdCodes_t = std::vector<PdPpdCode_t>;

// Empties `pairs`, then appends the pair of every feature in record order (the page size and the
// input slot excepted) and last the offset option. With `only`, just the listed features take
// part, so an empty list gives nothing. A feature without a PPD keyword, or whose choice has no
// PPD code, gives no pair.
void PdConvertToPpdCode(const PdCoreData& record, PdPpdCodes_t& pairs, const std::list<PdDataTraitReference>* only);
