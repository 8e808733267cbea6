/*
 * Puts the stamp settings on a page purely through a table of rows: the constructor gives the base
 * the table's Prepare function under one base name, and the base's Initialize binds the controls.
 * The only step added here is the localized title of the group box, so a new setting means a new
 * row in the table and no new method.
 */
#include "ui/panels/post_processing_panel.h"

#include "ui/panels/feature_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(PostProcessingPanel, Base4Panels);

namespace {

// In record order, as the offers table lists them.
using StampRows = PdFeatureRows<
    PD_FEATURE_ROW(DateStamp, Choice, Choice), PD_FEATURE_ROW(DateStyle, Choice, Choice),
    PD_FEATURE_ROW(TimeStyle, Choice, Choice), PD_FEATURE_ROW(DatePosition, Choice, Choice),
    PD_FEATURE_ROW(DateFont, Choice, Choice), PD_FEATURE_ROW(DatePrintOnOutside, CheckBox, CheckBox),
    PD_FEATURE_ROW(DateColor, Choice, Choice), PD_FEATURE_ROW(PageNumberingMode, Choice, Choice),
    PD_FEATURE_ROW(PageNumberingStartPage, Spin, Spin), PD_FEATURE_ROW(PageNumberingStartingNumber, Spin, Spin),
    PD_FEATURE_ROW(PageNumberingStyle, Choice, Choice), PD_FEATURE_ROW(PageNumberingPosition, Choice, Choice),
    PD_FEATURE_ROW(PageNumberingFont, Choice, Choice),
    PD_FEATURE_ROW(PageNumberingPrintOnOutside, CheckBox, CheckBox),
    PD_FEATURE_ROW(PageNumberingColor, Choice, Choice), PD_FEATURE_ROW(SetNumberingMode, Choice, Choice),
    PD_FEATURE_ROW(SetNumberingStartingNumber, Spin, Spin), PD_FEATURE_ROW(SetNumberingStyle, Choice, Choice),
    PD_FEATURE_ROW(SetNumberingPosition, Choice, Choice), PD_FEATURE_ROW(SetNumberingFontSize, Choice, Choice),
    PD_FEATURE_ROW(SetNumberingPrintOnOutside, CheckBox, CheckBox),
    PD_FEATURE_ROW(SetNumberingColor, Choice, Choice), PD_FEATURE_ROW(CopyProtection, CheckBox, CheckBox),
    PD_FEATURE_ROW(BackPattern, Choice, Choice), PD_FEATURE_ROW(PatternIndex, Choice, Choice),
    PD_FEATURE_ROW(CopyProtectLanguage, Choice, Choice)>;
// Both ends are checked: 491 - 466 + 1 = 26 ids, one for each row above. An id swapped inside the
// range would still pass the build.
static_assert(GeneralPanelFeature_DateStamp == 466 && GeneralPanelFeature_CopyProtectLanguage == 491,
              "the stamp rows are ids 466 to 491");

// The description is shared by all instances and has static storage, so it outlives them.
constexpr Base4Panels::Description sc_description{"POSTPROCESSING", Base4Panels::Offers_e::Unconditional,
                                                    &StampRows::Prepare};

}  // namespace

PostProcessingPanel::PostProcessingPanel() : Base4Panels(sc_description) {}

PostProcessingPanel::~PostProcessingPanel() = default;

void PostProcessingPanel::Initialize()
{
    Base4Panels::Initialize();
    // The base has run first; without a context the title is left as the layout gives it.
    if (PdUiContext* app = GetUiContext())
        app->AutoLocalize(FindInPanel<wxWindow>("POSTPROCESSING_GRP_POSTPROCESSING"), 805);
}
