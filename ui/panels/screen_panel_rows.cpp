// The screen panel's rows: which it lists (the offers table, general_panel_offers.cpp) and how each
// is made, on the panel's own page from its layout or on a row of the general panel.

#include "ui/panels/screen_panel.h"

#include <iterator>

#include "app_model/app_model.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/general_panel_offers.h"

namespace {

// How a row's control is prepared; a check box's icon stands right of it, every other left,
// centred on the control's height.
enum class RowKind { Choice, ScreenTypeChoice, CheckBox, RadioPanel };

const PdConstraintIconAlignment_t sc_iconLeft =
    PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter;
const PdConstraintIconAlignment_t sc_iconRight =
    PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter;

using PrepareRow_t = PrepareControlData (*)(ScreenPanel& panel, const char* stem, wxWindow* parent);

struct ScreenRow {
    CustomGeneralPanelFeature_e id;
    const char* stem;  // the feature's name: the layout names carry it in upper case
    PrepareRow_t prepare;
};

template <class Dt, RowKind Kind>
PrepareControlData PrepareRow(ScreenPanel& panel, const char* stem, wxWindow* parent)
{
    const Dt& trait = panel.GetUiContext()->GetCoreData().template Member<Dt>();
    const wxString name = wxString(stem).Upper();
    PrepareControlData data;
    PdConstraintIconAlignment_t icon = sc_iconLeft;
    if constexpr (Kind == RowKind::CheckBox) {
        icon = sc_iconRight;
        data = Base4Panels::PrepareControlWrapperCheckBox(&panel, icon, icon).prepare(name, trait, parent);
    } else if constexpr (Kind == RowKind::RadioPanel) {
        data = Base4Panels::PrepareControlWrapperRadioPanel(&panel, icon, icon).prepare(name, trait, parent);
    } else {
        data = Base4Panels::PrepareControlWrapperChoice(&panel, icon, icon).prepare(name, trait, parent);
    }
    panel.AddRowIcon(trait, icon, data);
    if constexpr (Kind == RowKind::ScreenTypeChoice)
        panel.template AttachScreenTypeNames<Dt>(data);
    return data;
}

#define PD_ROW(Name, Kind) {GeneralPanelFeature_##Name, #Name, &PrepareRow<Dt##Name, RowKind::Kind>}

// Row for row the panel's offers, in their order: the screening mode is a choice on the general
// panel only (its page has the two radio buttons Initialize binds), the outline mode the page's
// radio panel and the general panel's choice.
const ScreenRow sc_rows[] = {
    PD_ROW(Resolution, RadioPanel),
    PD_ROW(ScreeningMode, Choice),
    PD_ROW(ScreenTypeImage, ScreenTypeChoice),
    PD_ROW(ScreenTypeTextGraphics, ScreenTypeChoice),
    PD_ROW(ScreenDotCyan, Choice),
    PD_ROW(ScreenDotMagenta, Choice),
    PD_ROW(ScreenDotYellow, Choice),
    PD_ROW(ScreenDotBlack, Choice),
    PD_ROW(ScreenFreqCyan, Choice),
    PD_ROW(ScreenFreqMagenta, Choice),
    PD_ROW(ScreenFreqYellow, Choice),
    PD_ROW(ScreenFreqBlack, Choice),
    PD_ROW(ScreenAngleCyan, Choice),
    PD_ROW(ScreenAngleMagenta, Choice),
    PD_ROW(ScreenAngleYellow, Choice),
    PD_ROW(ScreenAngleBlack, Choice),
    PD_ROW(Thinning, CheckBox),
    PD_ROW(Smoothing, CheckBox),
    PD_ROW(BlurPrevention, CheckBox),
    PD_ROW(Enhancement, CheckBox),
    PD_ROW(AutoTrapping, CheckBox),
    PD_ROW(OutlineMode, RadioPanel),
    PD_ROW(OutlineMode, Choice),
    PD_ROW(DotLineEmphasis, CheckBox),
    PD_ROW(UseCieColor, CheckBox),
    PD_ROW(PdfRip, RadioPanel),
};
#undef PD_ROW
static_assert(std::size(sc_rows) == 26, "the screen panel has 26 rows, the outline mode's two among them");

}  // namespace

PrepareControlData ScreenPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                               const CustomGeneralPanelControlDatas_t& entries)
{
    PrepareControlData data = Base4Panels::PrepareControl(id, parent, entries);
    if (GetUiContext() == nullptr)
        return data;
    // The row the general panel, or the page, is offered.
    const PrepareFeatureFlags_e offeredTo =
        parent != nullptr ? PrepareFeatureFlag_GeneralPanel : PrepareFeatureFlag_OwnPanel;
    const int row = PdFindPanelOfferRow(GetClassInfo()->GetClassName(), id, offeredTo);
    if (row < 0 || static_cast<std::size_t>(row) >= std::size(sc_rows) || sc_rows[row].id != id)
        return data;
    data = sc_rows[row].prepare(*this, sc_rows[row].stem, parent);
    LocalizeRowLabel(id, parent, data);
    return data;
}
