#pragma once
// The columns of the paper panel's two lists, each list's as one table in column order: title
// text, alignment, the cells' default type and how the column sorts. The panel adds a table's
// columns to its list in one walk and keeps each column's index by the column's name below. With
// them the cell texts both lists write alike.

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "core/record/definition_records.h"
#include "ui/controls/list_ctrl.h"

class PdUiContext;

// The tray list's columns, in order.
enum PdTrayListColumn_e : unsigned int {
    TrayColumn_Tray,
    TrayColumn_ProfileNumber,
    TrayColumn_ProfileName,
    TrayColumn_PaperSize,
    TrayColumn_FeedDirection,
    TrayColumn_MediaType,
    TrayColumn_MediaWeight,
    TrayColumn_WeightUnit,
    TrayColumn_MediaColor,
    TrayColumn_CustomMediaColorName,
    TrayColumn_MediaPrepunched,
    TrayColumn_Count
};

// The profile list's columns, in order.
enum PdProfileListColumn_e : unsigned int {
    ProfileColumn_Number,
    ProfileColumn_Name,
    ProfileColumn_Size,
    ProfileColumn_FeedDirection,
    ProfileColumn_WidthMm,
    ProfileColumn_HeightMm,
    ProfileColumn_WidthInch,
    ProfileColumn_HeightInch,
    ProfileColumn_MediaType,
    ProfileColumn_MediaWeight,
    ProfileColumn_WeightUnit,
    ProfileColumn_MediaColor,
    ProfileColumn_CustomMediaColorName,
    ProfileColumn_Prepunched,
    ProfileColumn_Favorite,
    ProfileColumn_Special,
    ProfileColumn_Show,
    ProfileColumn_Count
};

struct PdPaperListColumn {
    PdTextId_t titleId;
    TlCcListCtrl::Alignment_e alignment;
    TlCcListCtrl::ItemType_e cellType;  // the column's default item type
    TlCcListCtrl::SortMode_e sortMode;  // text or numeric; a sorter, when there is one, wins
    // A new sorter of the column, read through the context; null for none.
    TlCcListCtrl::UserSort* (*makeSorter)(const PdUiContext* app);
};

using PdTrayListColumns_t = std::array<PdPaperListColumn, TrayColumn_Count>;
using PdProfileListColumns_t = std::array<PdPaperListColumn, ProfileColumn_Count>;
extern const PdTrayListColumns_t sc_trayListColumns;
extern const PdProfileListColumns_t sc_profileListColumns;

// The index of each column in its list, -1 while the column is missing.
template <std::size_t N>
using PdPaperListColumnIndexes_t = std::array<long, N>;

// Adds the columns in table order through the context (titles that follow the language), with
// their default cell types and sorts; the indexes become the columns'. Without a list or context
// nothing is added and every index is -1.
template <std::size_t N>
void PdAddPaperListColumns(PdUiContext* app, TlCcListCtrl* list, const std::array<PdPaperListColumn, N>& table,
                           PdPaperListColumnIndexes_t<N>& indexes);

// ---- Cell texts both lists share ----

// The text of a value of an enumerated feature in the language; a value outside the choices shows
// the default's.
wxString PdPaperListValueText(const PdUiContext& app, const PdEnumFeature& definition, unsigned long value);
// A weight in its unit without the unit's text, which has a column of its own.
wxString PdPaperListWeightText(const PdUiContext& app, const PdEnumFeature& weights, unsigned long weight,
                               const PdEnumFeature& units, unsigned long unit);

constexpr PdTextId_t sc_paperListCustomSizeTextId = 889;  // "Custom"
// The measure unit of inches; sizes of the printer's in micrometres.
constexpr unsigned int sc_paperListInchUnit = 1;
constexpr std::uint32_t sc_paperListMicrometres = 1000;
// The feed direction that is none.
constexpr std::uint32_t sc_paperListNoFeedDirection = 3;
