/*
 * Looks up a row by id, runs the row's own prepare function, which adds the icon through
 * PdAddBoundRowIcon, and then gives a separate label its text.
 */
#include "ui/panels/bound_rows.h"

#include <memory>

const PdBoundRow* PdFindBoundRow(const PdBoundRow* rows, std::size_t count, std::uint32_t id)
{
    for (std::size_t i = 0; i < count; ++i)
        if (rows[i].id == id)
            return &rows[i];
    return nullptr;
}

void PdAddBoundRowIcon(const Base4Panels& panel, const PdDataTrait& trait, unsigned int alignment,
                       PrepareControlData& data)
{
    if (data.GetControl() == nullptr)
        return;
    auto icon = std::make_unique<PdCcConstraintIcon>();
    // When Create fails, the unique_ptr still owns the icon and deletes it, and the control stays
    // without one.
    if (!icon->Create(data.GetControl(),
                      PdConstraintIconAlignment_t(static_cast<PdConstraintIconAlignment_e>(alignment))))
        return;
    // Its parent window owns it from now on.
    PdCcConstraintIcon* made = icon.release();
    made->BindToPrinterDriver(trait, panel.GetUiContext(), PdCcConstraintIcon::sc_wholeFeature);
    data.AddIcon(made);
}

PrepareControlData PdPrepareBoundRow(const Base4Panels& panel, const PdBoundRow& row, wxWindow* parent)
{
    PdUiContext* app = panel.GetUiContext();
    // Tested before row.prepare, because PdPrepareBoundRowControl uses the context without a test
    // of its own.
    if (app == nullptr)
        return PrepareControlData();
    PrepareControlData data = row.prepare(panel, row, parent);
    // On the general panel a check box is its own label and reads the id's text too.
    if (parent != nullptr && data.GetLabel() != nullptr) {
        const PdTextId_t textId = CustomGeneralPanelControlData::GetLocalization(row.id);
        if (textId != sc_noTextId)
            app->AutoLocalize(data.GetLabel(), textId);
    }
    return data;
}
