#include "ui/panels/post_processing_panel.h"

#include <iterator>

#include "ui/panels/bound_rows.h"
#include "ui/panels/general_panel_offers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PostProcessingPanel, Base4Panels);

namespace {

// In record order, as the offers table lists them.
const PdBoundRow sc_rows[] = {
    PD_BOUND_ROW(DateStamp, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(DateStyle, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(TimeStyle, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(DatePosition, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(DateFont, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(DatePrintOnOutside, CheckBox, sc_rowIconRight),
    PD_BOUND_ROW(DateColor, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(PageNumberingMode, Choice, sc_rowIconLeft),
    PD_BOUND_SPIN_ROW(PageNumberingStartPage, sc_rowIconLeft, sc_rowNoUnitText),
    PD_BOUND_SPIN_ROW(PageNumberingStartingNumber, sc_rowIconLeft, sc_rowNoUnitText),
    PD_BOUND_ROW(PageNumberingStyle, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(PageNumberingPosition, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(PageNumberingFont, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(PageNumberingPrintOnOutside, CheckBox, sc_rowIconRight),
    PD_BOUND_ROW(PageNumberingColor, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(SetNumberingMode, Choice, sc_rowIconLeft),
    PD_BOUND_SPIN_ROW(SetNumberingStartingNumber, sc_rowIconLeft, sc_rowNoUnitText),
    PD_BOUND_ROW(SetNumberingStyle, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(SetNumberingPosition, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(SetNumberingFontSize, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(SetNumberingPrintOnOutside, CheckBox, sc_rowIconRight),
    PD_BOUND_ROW(SetNumberingColor, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(CopyProtection, CheckBox, sc_rowIconRight),
    PD_BOUND_ROW(BackPattern, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(PatternIndex, Choice, sc_rowIconLeft),
    PD_BOUND_ROW(CopyProtectLanguage, Choice, sc_rowIconLeft),
};
static_assert(std::size(sc_rows) == 26, "the stamp page has 26 rows");
static_assert(GeneralPanelFeature_DateStamp == 466 && GeneralPanelFeature_CopyProtectLanguage == 491,
              "the stamp rows are ids 466 to 491");

}  // namespace

PostProcessingPanel::PostProcessingPanel() = default;

PostProcessingPanel::~PostProcessingPanel() = default;

wxString PostProcessingPanel::GetPanelBaseName() const
{
    static const wxString s_baseName("POSTPROCESSING");
    return s_baseName;
}

void PostProcessingPanel::GetShownFeatures(CustomGeneralPanelControlDatas_t& entries,
                                           PrepareFeatureFlags_t flags) const
{
    if (const PdUiContext* app = GetUiContext())
        PdAppendPanelOffers(GetClassInfo()->GetClassName(), flags, app->GetModel(), true, entries);
}

PrepareControlData PostProcessingPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                       const CustomGeneralPanelControlDatas_t& /*entries*/)
{
    const PdBoundRow* row = PdFindBoundRow(sc_rows, std::size(sc_rows), id);
    return row != nullptr ? PdPrepareBoundRow(*this, *row, parent) : PrepareControlData();
}

void PostProcessingPanel::Initialize()
{
    Base4Panels::Initialize();
    if (PdUiContext* app = GetUiContext())
        app->AutoLocalize(FindInPanel<wxWindow>("POSTPROCESSING_GRP_POSTPROCESSING"), 805);
}
