#pragma once
// The rows of a panel whose every row is one control bound to one feature: a table of rows (the
// id, the feature's name stem, how its control is prepared, where its icon stands, the limits of a
// text) and the one PrepareControl that serves the whole table, on the panel's own page and on a
// row of the general panel.

#include <cstddef>
#include <cstdint>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/constraint_icon.h"

enum class PdBoundRowKind {
    Choice,
    CheckBox,
    RadioPanel,
    Spin,
    Text,
    Password,
    // A choice on the general panel, the radio panel of the layout on the own page.
    ChoiceOrRadioPanel,
};

// Left of choices, radio panels, spins and texts, right of check boxes, centred on the control.
inline constexpr unsigned int sc_rowIconLeft = ConstraintIconAlignLeft | ConstraintIconAlignVCenter;
inline constexpr unsigned int sc_rowIconRight = ConstraintIconAlignRight | ConstraintIconAlignVCenter;
// A spin row without a unit text.
inline constexpr unsigned long sc_rowNoUnitText = ~0UL;

struct PdBoundRow;
using PdPrepareBoundRow_t = PrepareControlData (*)(const Base4Panels& panel, const PdBoundRow& row,
                                                   wxWindow* parent);

struct PdBoundRow {
    CustomGeneralPanelFeature_e id;
    const char* stem;  // the feature's name: the layout names carry it in upper case
    PdPrepareBoundRow_t prepare;
    unsigned int iconAlignment;  // the same on the general panel and on the own page
    // Texts and passwords: the fewest and most characters and the characters admitted.
    unsigned long minLength = 0;
    unsigned long maxLength = 0;
    TlExtendedValidators_e validator = TlExtValAny;
    // A password's re-entry label, a spin's unit label.
    unsigned long textId = sc_rowNoUnitText;
};

// The row of the id in the table; null when the table has none.
const PdBoundRow* PdFindBoundRow(const PdBoundRow* rows, std::size_t count, std::uint32_t id);

// A constraint icon beside the prepared control, bound to the whole feature; none without a control.
void PdAddBoundRowIcon(const Base4Panels& panel, const PdDataTrait& trait, unsigned int alignment,
                       PrepareControlData& data);

// The row's control found on the page (no parent) or made on the general panel's row, bound, with
// its icon; there its separate label reads the id's general-panel text.
PrepareControlData PdPrepareBoundRow(const Base4Panels& panel, const PdBoundRow& row, wxWindow* parent);

// A choice row may name a choice class of its own.
template <class Dt, PdBoundRowKind Kind, class ChoiceControl = PdCcChoice>
PrepareControlData PdPrepareBoundRowControl(const Base4Panels& panel, const PdBoundRow& row, wxWindow* parent)
{
    const Dt& trait = panel.GetUiContext()->GetCoreData().template Member<Dt>();
    const wxString stem = wxString(row.stem).Upper();
    const PdConstraintIconAlignment_t alignment(static_cast<PdConstraintIconAlignment_e>(row.iconAlignment));
    PrepareControlData data;
    if constexpr (Kind == PdBoundRowKind::Choice) {
        data = Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment)
                   .template prepare<ChoiceControl>(stem, trait, parent);
    } else if constexpr (Kind == PdBoundRowKind::ChoiceOrRadioPanel) {
        if (parent != nullptr)
            data = Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment).prepare(stem, trait, parent);
        else
            data = Base4Panels::PrepareControlWrapperRadioPanel(&panel, alignment, alignment)
                       .prepare(stem, trait, parent);
    } else if constexpr (Kind == PdBoundRowKind::RadioPanel) {
        data = Base4Panels::PrepareControlWrapperRadioPanel(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == PdBoundRowKind::CheckBox) {
        data = Base4Panels::PrepareControlWrapperCheckBox(&panel, alignment, alignment).prepare(stem, trait, parent);
    } else if constexpr (Kind == PdBoundRowKind::Spin) {
        data = Base4Panels::PrepareControlWrapperSpin(&panel, row.textId, 1, 0, 0, alignment, alignment)
                   .prepare(stem, trait, parent);
    } else if constexpr (Kind == PdBoundRowKind::Text) {
        data = Base4Panels::PrepareControlWrapperText(&panel, row.minLength, row.maxLength,
                                                      TlGetExtendedValidator(row.validator), alignment, alignment)
                   .prepare(stem, trait, parent);
    } else {
        static_assert(Kind == PdBoundRowKind::Password);
        data = Base4Panels::PrepareControlWrapperPassword(&panel, row.minLength, row.maxLength,
                                                          TlGetExtendedValidator(row.validator), row.textId,
                                                          alignment, alignment)
                   .prepare(stem, trait, parent);
    }
    PdAddBoundRowIcon(panel, trait, row.iconAlignment, data);
    return data;
}

// Table entries: the id and the feature named alike, the kind, the icon's side.
#define PD_BOUND_ROW(Name, Kind, Icon)                                                                            \
    PdBoundRow { GeneralPanelFeature_##Name, #Name, &PdPrepareBoundRowControl<Dt##Name, PdBoundRowKind::Kind>,   \
                 Icon }
#define PD_BOUND_SPIN_ROW(Name, Icon, UnitTextId)                                                                 \
    PdBoundRow { GeneralPanelFeature_##Name, #Name, &PdPrepareBoundRowControl<Dt##Name, PdBoundRowKind::Spin>,   \
                 Icon, 0, 0, TlExtValAny, UnitTextId }
#define PD_BOUND_TEXT_ROW(Name, Kind, Icon, Min, Max, Validator, RepeatTextId)                                    \
    PdBoundRow { GeneralPanelFeature_##Name, #Name, &PdPrepareBoundRowControl<Dt##Name, PdBoundRowKind::Kind>,   \
                 Icon, Min, Max, Validator, RepeatTextId }
