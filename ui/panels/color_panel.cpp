#include "ui/panels/color_panel.h"

#include <utility>

#include <wx/statbox.h>

#include "ui/controls/bound_text_ctrl.h"
#include "ui/panels/feature_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(ColorPanel, Base4Panels);

namespace {

// A process colour's name: at most 62 characters, none that the printer's job ticket cannot carry.
template <class Dt, CustomGeneralPanelFeature_e Id>
using ColorNameRow = PdFeatureTextRow<Dt, Id, PdRowControl_e::Text, 0, 62, TlExtValExcludePathSpecialsBmp>;

// A process colour: its check box's row and its colour name's.
template <class Check, class Name>
struct ProcessColor {
    using Check_t = Check;
    using Name_t = Name;
};
#define PD_PROCESS_COLOR(Name)                                \
    ProcessColor<PD_FEATURE_ROW(Name##Mapping, CheckBox, CheckBox), \
                 ColorNameRow<Dt##Name##MappingColor, GeneralPanelFeature_##Name##MappingColor>>
using Cyan = PD_PROCESS_COLOR(Cyan);
using Magenta = PD_PROCESS_COLOR(Magenta);
using Yellow = PD_PROCESS_COLOR(Yellow);
using Black = PD_PROCESS_COLOR(Black);
#undef PD_PROCESS_COLOR

// The multi-line comment's icon stands at its top left on the page.
struct CommentRow : PD_FEATURE_TEXT_ROW(PIComment, Text, 0, 200, TlExtValExcludeQuote) {
    static constexpr unsigned int sc_ownPageIconAlignment = ConstraintIconAlignLeft | ConstraintIconAlignTop;
};
static_assert(CommentRow::sc_ownPageIconAlignment == 17);

using ColorRows = PdFeatureRows<
    PD_FEATURE_ROW(ColorMode, RadioPanel, Choice), Cyan::Check_t, Cyan::Name_t, Magenta::Check_t, Magenta::Name_t,
    Yellow::Check_t, Yellow::Name_t, Black::Check_t, Black::Name_t, PD_FEATURE_ROW(Separation, CheckBox, CheckBox),
    PD_FEATURE_ROW(ColorPatch, Choice, Choice), PD_FEATURE_ROW(JobInfo, Choice, Choice),
    PD_FEATURE_ROW(NumLines, Spin, Spin), PD_FEATURE_ROW(JobCharSize, Spin, Spin),
    PD_FEATURE_ROW(BackgroundTransparency, CheckBox, CheckBox), PD_FEATURE_ROW(PIDateTime, CheckBox, CheckBox),
    PD_FEATURE_ROW(PIJobName, CheckBox, CheckBox), PD_FEATURE_ROW(PIUserName, CheckBox, CheckBox),
    PD_FEATURE_ROW(PIPrinterAndDeviceName, CheckBox, CheckBox), PD_FEATURE_ROW(PIRomVersion, CheckBox, CheckBox),
    PD_FEATURE_ROW(PILastCalDate, CheckBox, CheckBox), PD_FEATURE_ROW(PIRGBProcess, CheckBox, CheckBox),
    PD_FEATURE_ROW(PICMYKProcess, CheckBox, CheckBox), PD_FEATURE_ROW(PIToneCurve, CheckBox, CheckBox),
    PD_FEATURE_ROW(PIPureBlack, CheckBox, CheckBox), PD_FEATURE_ROW(PIBlackOverprint, CheckBox, CheckBox),
    PD_FEATURE_ROW(PISpotColor, CheckBox, CheckBox), PD_FEATURE_ROW(PIAltColor, CheckBox, CheckBox),
    PD_FEATURE_ROW(PIScreen, CheckBox, CheckBox), PD_FEATURE_ROW(PIDocumentId, CheckBox, CheckBox),
    PD_FEATURE_ROW(PIPdfCreationDate, CheckBox, CheckBox), CommentRow>;

// On the general panel a process colour's row is its name's text box, made and bound on the
// parent, with the check box as its label, which keeps its icon. Nothing for another id; the row
// stays the check box's when the text box cannot be made.
template <class Color>
void MakeColorNameTheRowControl(const Base4Panels& panel, CustomGeneralPanelFeature_e id, wxWindow* parent,
                                PrepareControlData& row)
{
    using Name = typename Color::Name_t;
    if (id != Color::Check_t::sc_id)
        return;
    PdUiContext* app = panel.GetUiContext();
    if (row.GetControl() == nullptr || app == nullptr)
        return;
    auto* text = Base4Panels::CreateControl<PdCcTextCtrl>(parent);
    if (text == nullptr)
        return;
    text->BindCoreDataListener(app->GetCoreData().template Member<typename Name::Trait_t>(), app, nullptr,
                               Name::sc_minLength, Name::sc_maxLength, TlGetExtendedValidator(Name::sc_validator));
    PrepareControlData rebuilt(text, text, row.GetControl(),
                               PrepareControlData::GetDefaultFlags(PdCcTextCtrl::GetControlBaseName()));
    if (!row.GetIcons().empty())
        rebuilt.AddIcon(row.GetIcons().front());
    row = rebuilt;
}

// The page's group boxes with their texts.
constexpr std::pair<const char*, PdTextId_t> sc_groupTexts[] = {
    {"COLOR_GRP_COLOR", 1314},          // "Color Mode"
    {"COLOR_GRP_COLORMAPPING", 1364},   // "2-Color Printing"
    {"COLOR_GRP_CONTROLBAR", 1365},     // "Color Verification"
    {"COLOR_GRP_PRINTEDITEMS", 1366},   // "Printed Items"
};

constexpr Base4Panels::Description sc_description{"COLOR", Base4Panels::Offers_e::Unconditional, &ColorRows::Prepare};

}  // namespace

ColorPanel::ColorPanel() : Base4Panels(sc_description) {}

void ColorPanel::CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row)
{
    if (parent == nullptr)
        return;
    MakeColorNameTheRowControl<Cyan>(*this, id, parent, row);
    MakeColorNameTheRowControl<Magenta>(*this, id, parent, row);
    MakeColorNameTheRowControl<Yellow>(*this, id, parent, row);
    MakeColorNameTheRowControl<Black>(*this, id, parent, row);
}

void ColorPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    for (const auto& [name, textId] : sc_groupTexts)
        app->AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
}
