#pragma once
// The built-in text table behind the core's lookup seam, so that the core's own text lookups
// (paper names among them) read the table's texts as UTF-8 in the programs that carry it.

#include "core/localization/localization.h"

// The table's source: texts as PdTextTable::LocalizeFeature gives them, in UTF-8; the detected
// language is that of the user's preference list (PdDetectDriverLanguage).
const PdLocalizationSource& PdGetTextTableSource();

// Installs the table's source and returns the source installed before, which the caller puts back
// with PdInstallLocalizationSource to leave the table again.
const PdLocalizationSource* PdInstallTextTableSource();
