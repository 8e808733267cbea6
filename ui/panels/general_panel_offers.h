#pragma once
// Which panel offers which general-panel id, as one table in the main dialog's default panel order,
// and the rule by which a panel answers Base4Panels::GetShownFeatures from its rows.

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

#include "ui/panels/general_panel_features.h"

class PdAppModel;

// A row's fixed offer: for the general panel, for the panel's own page, or both; a row may also
// be listed whatever the flags, or only while its panel lists its conditional rows.
enum PdPanelOffer_e : std::uint8_t {
    PanelOffer_GeneralPanel = PrepareFeatureFlag_GeneralPanel,
    PanelOffer_OwnPanel = PrepareFeatureFlag_OwnPanel,
    PanelOffer_Both = PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel,
    PanelOffer_WhateverTheFlags = 4,
    PanelOffer_Conditional = 8,
};

struct PdPanelOffer {
    const char* panel;  // the panel's run-time class name
    std::uint16_t id;
    std::uint8_t offer;  // PdPanelOffer_e bits
};

// Every panel's rows, panel by panel in the default panel order, each panel's in its own order.
extern const PdPanelOffer sc_generalPanelOffers[];
extern const std::size_t sc_generalPanelOfferCount;

// Appends the entries of `panelName`'s rows that the flags ask for, in row order: a row is listed
// when the flags and its offer share a bit, or whatever the flags when it says so; conditional
// rows only when `conditionalRowsListed`. Each entry records whether its row is shown now.
void PdAppendPanelOffers(const wxString& panelName, PrepareFeatureFlags_t flags, const PdAppModel& model,
                         bool conditionalRowsListed, CustomGeneralPanelControlDatas_t& entries);

// The position among `panelName`'s rows, counted in row order from 0, of the first row of `id` whose
// offer holds the flag: the row a panel builds for the general panel or for its own page. -1 when
// the panel offers none.
int PdFindPanelOfferRow(const wxString& panelName, std::uint32_t id, PrepareFeatureFlags_e flag);
