#pragma once
// The general panel's rows as the printer's group keeps them, in the sub-group "CustomPanel":
// "Count", then per row from index 0 "Feature%%%" (the general-panel id) and "Name%%%" (the owning
// panel's class name in the store's encoded form). The shown flag is not kept: a row read back is
// shown. The default rows store nothing, so that a later change of the defaults reaches every user
// who kept them.

#include <functional>

#include <wx/string.h>

#include "ui/panels/general_panel_features.h"

class TlConfig;

// At most this many indexes are read, and removed before a save: a list names each id once, so
// no save writes more than 517 rows, and a damaged "Count" must not make the dialog walk billions
// of keys.
constexpr unsigned long sc_generalPanelStoredRowLimit = 1024;

// Whether a class name is one of the main dialog's panels.
using PdIsKnownPanel_t = std::function<bool(const wxString& className)>;

// The stored rows in index order, each shown. An index is skipped when one of its keys is missing,
// its id lies outside 1 to 517, its panel is not known (a name that is not Base64 reads as empty)
// or its id was read already. Empty without "Count" or when every index is skipped.
CustomGeneralPanelControlDatas_t PdReadGeneralPanelRows(const TlConfig& store, const PdIsKnownPanel_t& isKnownPanel);

// Removes the stored rows (the indexes below the stored "Count", within the limit) and "Count";
// then, unless the rows equal the defaults row by row, stores them.
void PdWriteGeneralPanelRows(const TlConfig& store, const CustomGeneralPanelControlDatas_t& rows,
                             const CustomGeneralPanelControlDatas_t& defaults);
