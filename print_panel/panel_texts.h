#pragma once
// The texts the panel shows, from the built-in text table: the one place the panel reaches the
// table, so that the table's own lookups stay behind these functions.

#include "core/definitions/definition_enums.h"

#include <string>

class PdLocalizationSource;

// Row `textId` in that language as UTF-8; empty for rows without a text.
std::string PdPanelText(PdLanguage_e language, unsigned long textId);

// The row under which a label or choice text is shown outside its own panel.
unsigned long PdPanelSummaryTextId(unsigned long textId);

// Makes the built-in texts the core's text source (paper names among them) and returns the
// source installed before, which the caller puts back when the panel's library is done.
const PdLocalizationSource* PdInstallPanelTexts();

// The driver maker's notice (shown as it stands, in US English) and the printer maker's line (in
// the PPD's language).
constexpr unsigned long sc_panelCopyrightTextId = 659;
constexpr unsigned long sc_panelCopyrightLine2TextId = 660;

// The unit texts after a custom target size in the summary.
constexpr unsigned long sc_panelUnitCentimetreTextId = 937;
constexpr unsigned long sc_panelUnitInchTextId = 725;
