/*
 * Asks for a paper size in a modal dialog and, on OK, stores it as a custom paper, a perfect-bind
 * cover size or a trim line size, depending on the kind asked for. ShowCustomSizeDialog lets one
 * dialog run at a time. PaperExtensionsDialog::Create loads the layout, sets up a CustomSizePanel
 * per notebook page and removes the pages the kind does not need. The pages share the dialog's OK
 * button, so they act on it only while selected. Lengths in the spin controls are whole 1/9000 mm;
 * texts, papers and the record are converted from and to that. Closing first takes over typed
 * text, then calls the pages' AboutToClose, which writes the result, and last ends the modal loop.
 */
#include "ui/dialogs/paper_extensions_dialog.h"

#include "app_model/set/set_operation.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/engine/value_set_catalogue.h"
#include "core/paper/added_custom_papers.h"
#include "core/text_table/text_table.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/toolkit/view_fitting.h"
#include "ui/widgets/dialog_keys.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/fixed_width.h"
#include "util/text/utf8_text.h"
#include "util/threading/critical_section.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

// The page classes can be created by class name through wxWidgets' run-time class information,
// which needs them dynamic; the base is abstract and can only be asked for its type.
wxIMPLEMENT_ABSTRACT_CLASS(CustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(AddCustomSizePanel, CustomSizePanel);
wxIMPLEMENT_DYNAMIC_CLASS(PostScriptPanel, CustomSizePanel);
wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindCustomSizePanel, CustomSizePanel);
wxIMPLEMENT_DYNAMIC_CLASS(TrimLineCustomSizePanel, CustomSizePanel);
wxIMPLEMENT_DYNAMIC_CLASS(PaperExtensionsDialog, wxDialog);

// The unit belongs to the page class and not to the window, so a page opened again later in the
// same run starts with the unit last chosen there. UnitMode_None means not chosen yet, and Create
// then fills in the unit it is given.
UnitMode_e AddCustomSizePanel::ms_unitMode = UnitMode_None;
// In 1/9000 mm. Zero until GetDefaultWidth first fills it or a dialog is closed with OK.
TlDimension AddCustomSizePanel::ms_nLastDimension;
UnitMode_e PostScriptPanel::ms_unitMode = UnitMode_None;
UnitMode_e PerfectBindCustomSizePanel::ms_unitMode = UnitMode_None;
UnitMode_e TrimLineCustomSizePanel::ms_unitMode = UnitMode_None;

namespace {

// Units per millimetre. Each length here travels with such a number, and TlConvertFactor(length,
// from, to) takes it from one scale to another.
constexpr unsigned int sc_micrometres = 1000;
// A custom paper's name fills its 128-byte field with the terminator.
constexpr unsigned long sc_paperNameBytes = 127;

// In 1/9000 mm: a millimetre, a centimetre, an inch (25.4 mm) and a point (1/72 inch), all whole.
constexpr std::array<UiModeData, sc_unitModeCount> sc_uiModes = {{
    {UnitMode_Mm, "MM", L"L10N_CUSTOMPAPER_LBL_UNITMM", 1, 1, 9000, 10},
    {UnitMode_Cm, "CM", L"L10N_CUSTOMPAPER_LBL_UNITCM", 2, 2, 90000, 100},
    {UnitMode_Inch, "INCH", L"L10N_CUSTOMPAPER_LBL_UNITINCH", 2, 3, 228600, 100},
    {UnitMode_Pt, "PT", L"L10N_CUSTOMPAPER_LBL_UNITPT", 0, 0, 3175, 1},
}};
// 254 * 9000 / 10 is 228600, and 72 * 3175 is 228600 too. A change of sc_customSizeDenominator
// that makes one of these lengths wrong stops the build here.
static_assert(sc_uiModes[2].unitLength == 254 * sc_customSizeDenominator / 10, "an inch is 25.4 mm");
static_assert(sc_uiModes[3].unitLength * 72 == sc_uiModes[2].unitLength, "a point is 1/72 inch");

// The dialog's texts, by their keys in the built-in text table.
std::uint64_t TextId(const wxString& key)
{
    return PdTextTable::FindI18nIdForKey(key.wc_str());
}
wxString Localize(PdUiContext& app, const wxString& key)
{
    return app.Localize(TextId(key));
}
// The window gets the text whose key is "L10N_" and its name.
void AutoLocalizeByName(PdUiContext& app, wxWindow* root, const wxString& name)
{
    // A layout without the named window is no error: the text is just not set.
    if (wxWindow* window = TlFindWindowByNameAndClass(name, root, nullptr))
        app.AutoLocalize(window, TextId("L10N_" + name));
}

// The pages in the notebook's order, with their layout objects.
const char* const sc_pageObjects[] = {"CUSTOMSIZE_PNL_POSTSCRIPT", "CUSTOMSIZE_PNL_ADDCUSTOMSIZE",
                                      "CUSTOMSIZE_PNL_PERFECT", "CUSTOMSIZE_PNL_TRIMLINE"};
// The controls of a page are named by this prefix and a suffix, as in POSTSCRIPT_RB_MM or
// TRIMLINE_LBL_WIDTH.
const char* const sc_pageBaseNames[] = {"POSTSCRIPT", "ADDCUSTOMSIZE", "PERFECT", "TRIMLINE"};

// Micrometres to 1/9000 mm, a factor of 9: an A4 width of 210000 becomes 1890000.
TlDimension ToDialogUnit(const TlDimension& micrometres)
{
    return TlConvertFactor(micrometres, sc_micrometres, sc_customSizeDenominator);
}

// The record keeps each of these lengths in its own scale, unitValue to the millimetre. Were
// unitValue 100, a stored 21000 (210 mm) would give 1890000.
template <class Dt>
unsigned int FromRecord(const PdCoreData& record)
{
    return TlConvertFactor(static_cast<unsigned int>(record.Member<Dt>().Val()), Dt::GetFeatureData().unitValue,
                           sc_customSizeDenominator);
}
// The way back from FromRecord. Where unitValue is coarser than 9000 to the millimetre, a length
// may not survive the round trip exactly.
template <class Dt>
unsigned int ToRecord(unsigned int length)
{
    return TlConvertFactor(length, sc_customSizeDenominator, Dt::GetFeatureData().unitValue);
}

// A negative value becomes 0; cast as it is, it would turn into a huge unsigned length.
unsigned int SpinValue(const PdCcSpinCtrl* spin)
{
    return static_cast<unsigned int>(std::max(spin->GetValue(), 0));
}

// Stands before the lock, which takes its address. The lock guards s_bInShowCustomSizeDialog,
// which is read and written only while it is held.
TlCriticalSection::CreationWord s_showLockCreation{0};
TlCriticalSection s_csShowCustomSizeDialog(&s_showLockCreation);
bool s_bInShowCustomSizeDialog = false;

}  // namespace

// ---- Units ----

const std::array<UiModeData, sc_unitModeCount>& GetUiModeTable()
{
    return sc_uiModes;
}

// Always gives a row of the table: a mode without a row, such as UnitMode_None, gets millimetres.
// Row() depends on this, as it subtracts the table's start from the address returned.
const UiModeData& GetUiModeData(UnitMode_e mode)
{
    for (const UiModeData& data : sc_uiModes)
        if (data.mode == mode)
            return data;
    return sc_uiModes[0];
}

// The length goes through whole micrometres first, the scale in which a custom paper is stored,
// and is then divided by the unit's length. For 1890000 at 9000 to the millimetre that is 210000
// micrometres, times 9 over 9000: 210.0 mm. In inches it is 1890000 / 228600, about 8.268, and in
// points 1890000 / 3175, about 595.
wxString UiModeDataFormatter::FormatValue(unsigned int length, unsigned int denominator, const UiModeData& data)
{
    const unsigned int micrometres = TlConvertFactor(length, denominator, sc_micrometres);
    return wxString::FromUTF8(TlFixedWidth::FormatNumber(micrometres, sc_customSizeDenominator / sc_micrometres,
                                                         data.unitLength, data.fewestDecimals, data.mostDecimals, 0)
                                  .c_str());
}

wxString UiModeDataFormatter::GetFormatedString(unsigned int width, unsigned int height, unsigned int denominator,
                                                const UiModeData& data)
{
    return "(" + FormatValue(width, denominator, data) + " x " + FormatValue(height, denominator, data) + ")";
}

void UiModeDataFormatter::operator()(wxStaticText* label, unsigned int width, unsigned int height,
                                     unsigned int denominator, const UiModeData& data) const
{
    TlVerifiedSetLabel(label, GetFormatedString(width, height, denominator, data));
}

// ---- The page base ----

std::size_t CustomSizePanel::Row(UnitMode_e mode)
{
    // The index that the table, m_unitButtons, m_currentSizes and the minimum label widths have in
    // common. Reordering the table therefore moves all of them together.
    return static_cast<std::size_t>(&GetUiModeData(mode) - sc_uiModes.data());
}

PdCcRadioButton* CustomSizePanel::GetUnitButton(UnitMode_e mode) const
{
    return m_unitButtons[Row(mode)];
}

wxStaticText* CustomSizePanel::GetCurrentSizeLabel(UnitMode_e mode) const
{
    return m_currentSizes[Row(mode)];
}

TlDimension CustomSizePanel::PdGetMinimumSize() const
{
    return ToDialogUnit(PdGetMinimumCustomPaperSize(sc_micrometres));
}

// The trim line has its own upper limit only in Plix mode; otherwise it shares the limit of custom
// papers. Create must have set m_kind and m_app before the answer counts, which is why it asks for
// the limits after storing both.
TlDimension CustomSizePanel::PdGetMaximumSize() const
{
    const bool trimLine = m_kind == ShowCustomSizeDialog_TrimLine && m_app != nullptr && m_app->GetModel().IsPlixMode();
    return ToDialogUnit(trimLine ? PdGetMaximumCustomTrimLineSize(sc_micrometres)
                                 : PdGetMaximumCustomPaperSize(sc_micrometres));
}

void CustomSizePanel::AboutToClose(int /*result*/) {}

// Needs m_app, which Create has checked by then. A custom or absent trim line size is read from
// the record's custom members. Any other value is looked up as a page size.
TlDimension CustomSizePanel::TrimLineStartingSize() const
{
    PdAppModel& model = m_app->GetModel();
    const PdCoreData& record = model.GetCoreData();
    const auto value = static_cast<PdTrimLineSize_e>(record.Member<DtTrimLineSize>().Val());
    // A custom paper of the list keeps its size in the custom members too.
    if (value == PdTrimLineSize_Custom || value == sc_noTrimLineSize)
        return {FromRecord<DtTrimLineCustomPageSizeWidth>(record), FromRecord<DtTrimLineCustomPageSizeHeight>(record)};
    // The model's own list comes first, so a paper listed there gives its listed measures; the
    // general table answers only for a page size that the list does not hold.
    const PdPageSize_e pageSize = PdTrimLineSizeToPageSize(value);
    for (const PdPageSizeData& paper : model.GetPapers())
        if (paper.pageSize == pageSize)
            return ToDialogUnit(TlDimension(paper.width, paper.height));
    return ToDialogUnit(PdGetPaperSizeExtensions(pageSize, sc_micrometres, PdGetPaperSizeAccuracy_PointsToo));
}

// The second step of making a page, after the layout has created the window. It returns false
// without an app, an OK button or one of the two spin controls; code that gets true may use both
// spins unchecked. The remaining controls are optional and stay null when the layout lacks them.
bool CustomSizePanel::Create(PdUiContext* app, wxButton* ok, UnitMode_e unitMode, ShowCustomSizeDialogKind_e kind)
{
    m_app = app;
    if (m_app == nullptr)
        return false;
    // A unit remembered from an earlier dialog wins over the one passed in.
    if (GetUnitMode() == UnitMode_None)
        SetUnitMode(unitMode);
    if (ok == nullptr)
        return false;
    m_ok = ok;
    m_kind = kind;
    const wxString base = GetBaseName();
    // Looks only below this page. The dynamic_casts that follow turn both a missing control and
    // one of another class into null.
    const auto find = [this, &base](const char* suffix) {
        return TlFindWindowByNameAndClass(base + suffix, this, nullptr);
    };
    m_widthUnit = dynamic_cast<wxStaticText*>(find("_LBL_WIDTHUNIT"));
    m_heightUnit = dynamic_cast<wxStaticText*>(find("_LBL_HEIGHTUNIT"));
    for (std::size_t i = 0; i < sc_unitModeCount; ++i) {
        m_unitButtons[i] = dynamic_cast<PdCcRadioButton*>(find((std::string("_RB_") + sc_uiModes[i].suffix).c_str()));
        m_currentSizes[i] =
            dynamic_cast<wxStaticText*>(find((std::string("_LBL_CURRENTIN") + sc_uiModes[i].suffix).c_str()));
    }
    m_width = dynamic_cast<PdCcSpinCtrl*>(find("_SPIN_WIDTH"));
    m_height = dynamic_cast<PdCcSpinCtrl*>(find("_SPIN_HEIGHT"));
    m_name = dynamic_cast<PdCcTextCtrl*>(find("_TXT_PAPERNAME"));
    if (m_width == nullptr || m_height == nullptr)
        return false;

    // The limit counts characters, while the paper's field counts bytes, so a name with non-ASCII
    // letters can still be cut when AddCustomSizePanel copies it. A text control sends
    // wxEVT_TEXT_ENTER only with wxTE_PROCESS_ENTER, and the dialog binds that event to OnOk.
    if (m_name != nullptr) {
        m_name->SetMaxLength(sc_paperNameBytes);
        m_name->SetWindowStyleFlag(m_name->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    }

    const TlDimension minimum = PdGetMinimumSize();
    const TlDimension maximum = PdGetMaximumSize();
    const bool trimLine = m_kind == ShowCustomSizeDialog_TrimLine;
    // With the trim line kind every page starts from the current trim line size; with the other
    // kinds each page gives its own default.
    const TlDimension start = trimLine ? TrimLineStartingSize() : TlDimension(GetDefaultWidth(), GetDefaultHeight());
    const struct {
        PdCcSpinCtrl* spin;
        unsigned int minimum;
        unsigned int maximum;
        unsigned int value;
    } spins[] = {{m_width, minimum.width, maximum.width, start.width},
                 {m_height, minimum.height, maximum.height, start.height}};
    for (const auto& s : spins) {
        // The controls hold an int: at 9000 to the millimetre that reaches to about 238 metres.
        s.spin->SetRange(static_cast<int>(s.minimum), static_cast<int>(s.maximum));
        // Halving before adding keeps the middle of the range from overflowing. It can come out
        // one lower when both limits are odd: 3 and 5 give 1 + 2 = 3.
        s.spin->SetFormat(sc_customSizeDenominator, static_cast<int>(s.minimum / 2 + s.maximum / 2), 10, 10, 3, 3, 0);
        s.spin->SetValue(static_cast<int>(s.value), false);
        // Bound after the start value is set, so that setting it does not run the handler while
        // the page is still being made.
        s.spin->Bind(TlCc_SPINCTRL_UPDATED, &CustomSizePanel::UpdateValuesToUnitMode, this);
    }
    if (m_name != nullptr)
        m_name->Bind(wxEVT_TEXT, &CustomSizePanel::UpdateValuesToUnitMode, this);
    for (std::size_t i = 0; i < sc_unitModeCount; ++i) {
        if (m_unitButtons[i] == nullptr)
            continue;
        m_unitButtons[i]->Bind(wxEVT_RADIOBUTTON, &CustomSizePanel::UpdateValuesToUnitMode, this);
        // Shows the unit passed in, which may differ from the remembered one. The dialog calls
        // UpdateUi(true) on its pages afterwards, and that sets the buttons by GetUnitMode().
        m_unitButtons[i]->SetValue(sc_uiModes[i].mode == unitMode);
    }
    return true;
}

// One handler for the spin controls, the name field and the unit buttons. Only a radio event
// changes the unit; the others lead to fresh size labels and a fresh state of the OK button.
void CustomSizePanel::UpdateValuesToUnitMode(wxCommandEvent& event)
{
    event.Skip();
    const UnitMode_e previous = GetUnitMode();
    if (event.GetEventType() == wxEVT_RADIOBUTTON) {
        const auto* source = dynamic_cast<const wxWindow*>(event.GetEventObject());
        UnitMode_e mode = UnitMode_Mm;
        for (std::size_t i = 0; i < sc_unitModeCount; ++i) {
            const wxWindow* button = m_unitButtons[i];
            // The event may name the button itself as its source or a TlCcRadioPanel related to
            // it. A source that fits no button leaves the mode at millimetres.
            const bool isSource = button != nullptr && source != nullptr &&
                                  (source == button || (dynamic_cast<const TlCcRadioPanel*>(source) != nullptr &&
                                                        TlIsChild(source, button)));
            if (isSource)
                mode = sc_uiModes[i].mode;
        }
        SetUnitMode(mode);
    }
    // The unit is compared with the one before the event, so typing in a field does not reformat
    // the spin controls under the user's hands.
    UpdateUi(GetUnitMode() != previous);
}

// With unitChanged the buttons, the range texts and the number format of the spin controls follow
// the unit too. The values stay as they are, since they are kept in 1/9000 mm whatever unit is
// shown.
void CustomSizePanel::UpdateUi(bool unitChanged)
{
    const UiModeData& unit = GetUiModeData(GetUnitMode());
    if (unitChanged) {
        for (std::size_t i = 0; i < sc_unitModeCount; ++i)
            if (m_unitButtons[i] != nullptr)
                m_unitButtons[i]->SetValue(sc_uiModes[i].mode == unit.mode);
        UpdateMinMaxUnitText();
        for (PdCcSpinCtrl* spin : {m_width, m_height})
            if (spin != nullptr)
                spin->UpdateFormat(unit.unitLength, unit.stepDivisor, static_cast<unsigned long>(unit.fewestDecimals),
                                   static_cast<unsigned long>(unit.mostDecimals), nullptr,
                                   static_cast<unsigned long>(-1));
    }
    UpdateOkButton();
    if (m_width == nullptr || m_height == nullptr)
        return;
    // Measured once for the page, since the limits and the fonts are taken as fixed from here on.
    // Each label then keeps the width of its widest text and the layout does not jump while the
    // size changes.
    if (!m_minLabelWidth.computed)
        CalculateMinLabelWidth(PdGetMinimumSize(), PdGetMaximumSize());
    const UiModeDataFormatter show;
    for (std::size_t i = 0; i < sc_unitModeCount; ++i) {
        wxStaticText* label = m_currentSizes[i];
        if (label == nullptr)
            continue;
        // Each label shows the same size in its own unit, whichever unit is chosen for editing.
        show(label, SpinValue(m_width), SpinValue(m_height), sc_customSizeDenominator, sc_uiModes[i]);
        label->SetMinSize(wxSize(m_minLabelWidth.widths[i], label->GetMinSize().GetHeight()));
    }
}

void CustomSizePanel::UpdateOkButton()
{
    // The OK button is shared: without this check a page that is not selected could enable or
    // disable it for the one that is.
    if (!m_selected || m_ok == nullptr)
        return;
    bool enable = true;
    // A name is asked for only here: it must not be empty nor match a listed paper, upper and
    // lower case being the same. Names of custom papers are passed over, so "My Paper" may be
    // entered again, while the name of a built-in paper disables OK.
    if (GetKind() == 0 && m_name != nullptr) {
        const wxString name = m_name->GetValue();
        enable = !name.empty();
        if (enable && m_app != nullptr) {
            for (const PdPageSizeData& paper : m_app->GetModel().GetPapers()) {
                // The name is read up to the end of its field at most, so that a field filled
                // without a terminator is not read past its end.
                const wxString listed =
                    wxString::FromUTF8(std::string(paper.name, strnlen(paper.name, sizeof(paper.name))).c_str());
                const bool custom = paper.kind == 1 || paper.pageSize == sc_customPageSize;
                if (!custom && listed.IsSameAs(name, false))
                    enable = false;
            }
        }
    }
    TlVerifiedEnable(m_ok, enable);
}

// Tries the four pairings of least and greatest width and height in each unit and keeps the widest
// text. It measures with the label itself where there is one, as the label's font decides the
// width.
void CustomSizePanel::CalculateMinLabelWidth(const TlDimension& minimum, const TlDimension& maximum)
{
    for (std::size_t i = 0; i < sc_unitModeCount; ++i) {
        const wxWindow* measure = m_currentSizes[i] != nullptr ? static_cast<const wxWindow*>(m_currentSizes[i]) : this;
        int widest = 0;
        for (unsigned int width : {minimum.width, maximum.width})
            for (unsigned int height : {minimum.height, maximum.height})
                widest = std::max(widest, measure
                                              ->GetTextExtent(UiModeDataFormatter::GetFormatedString(
                                                  width, height, sc_customSizeDenominator, sc_uiModes[i]))
                                              .GetWidth());
        m_minLabelWidth.widths[i] = widest;
    }
    m_minLabelWidth.computed = true;
}

void CustomSizePanel::UpdateMinMaxUnitText()
{
    if (m_app == nullptr)
        return;
    const UiModeData& unit = GetUiModeData(GetUnitMode());
    const wxString unitText = Localize(*m_app, unit.unitTextKey);
    const TlDimension minimum = PdGetMinimumSize();
    const TlDimension maximum = PdGetMaximumSize();
    // Gives the unit's text and the limits in that unit: limits of 50 mm and 1200 mm would end in
    // [50.0…1200.0]. The ellipsis is written as UTF-8 bytes and converted explicitly, so it does
    // not depend on the locale.
    const auto range = [&](unsigned int low, unsigned int high) {
        return unitText + " [" + UiModeDataFormatter::FormatValue(low, sc_customSizeDenominator, unit) +
               wxString::FromUTF8("\xE2\x80\xA6") +
               UiModeDataFormatter::FormatValue(high, sc_customSizeDenominator, unit) + "]";
    };
    TlVerifiedSetLabel(m_widthUnit, range(minimum.width, maximum.width));
    TlVerifiedSetLabel(m_heightUnit, range(minimum.height, maximum.height));
    // The new text may be longer or shorter than the last, so the sizers around the labels have to
    // be told.
    TlUpdateContainingSizer(m_widthUnit);
    TlUpdateContainingSizer(m_heightUnit);
}

// Refreshes the page at once, so the newly selected page sets the OK button by its own rules. The
// pages being deselected leave the button alone, whatever order the calls come in.
void CustomSizePanel::SetSelected(bool selected)
{
    m_selected = selected;
    UpdateUi(false);
}

// Text typed into a spin control need not have reached its value yet; this must run before
// GetValue() is used for the result.
void CustomSizePanel::TakeOverPendingEdits()
{
    for (PdCcSpinCtrl* spin : {m_width, m_height})
        if (spin != nullptr)
            spin->UpdateFromText();
}

// Swaps the wider unit label's share of the width for the widest pair of unit button and size
// label. With a base width of 400, unit labels of 120 and a pair of 180, the page asks for 460.
// Controls the layout lacks count as 0; the height stays the base class's.
wxSize CustomSizePanel::DoGetBestSize() const
{
    wxSize best = wxPanel::DoGetBestSize();
    const auto widthOf = [](const wxWindow* window) {
        return window != nullptr ? window->GetBestSize().GetWidth() : 0;
    };
    const int unitLabels = std::max(widthOf(m_widthUnit), widthOf(m_heightUnit));
    int widestPair = 0;
    for (std::size_t i = 0; i < sc_unitModeCount; ++i) {
        const int label = m_currentSizes[i] != nullptr
                              ? std::max(m_currentSizes[i]->GetMinSize().GetWidth(), widthOf(m_currentSizes[i]))
                              : 0;
        widestPair = std::max(widestPair, widthOf(m_unitButtons[i]) + label);
    }
    best.SetWidth(best.GetWidth() - unitLabels + widestPair);
    return best;
}

// ---- The pages ----

void AddCustomSizePanel::ResetForTests()
{
    ms_unitMode = UnitMode_None;
    ms_nLastDimension = TlDimension();
}

// Fills the shared last size on first use from the default page size, and from then on returns
// what the last OK left there. GetDefaultHeight calls it for that effect alone, so the two may be
// asked in either order.
unsigned int AddCustomSizePanel::GetDefaultWidth() const
{
    if (ms_nLastDimension.IsZero())
        ms_nLastDimension = ToDialogUnit(
            PdGetPaperSizeExtensions(PdGetDefaultPageSize(), sc_micrometres, PdGetPaperSizeAccuracy_Micrometres));
    return ms_nLastDimension.width;
}

unsigned int AddCustomSizePanel::GetDefaultHeight() const
{
    GetDefaultWidth();
    return ms_nLastDimension.height;
}

// Remembers the size after every OK, but adds a paper only if this page is selected and has a name
// field. The paper is built in micrometres, added, and then looked for in the model's renewed
// list.
void AddCustomSizePanel::AboutToClose(int result)
{
    PdUiContext* app = GetApp();
    if (result != wxID_OK || app == nullptr || GetWidthSpin() == nullptr || GetHeightSpin() == nullptr)
        return;
    ms_nLastDimension = TlDimension(SpinValue(GetWidthSpin()), SpinValue(GetHeightSpin()));
    if (!IsSelected() || GetNameField() == nullptr)
        return;
    const wxString name = GetNameField()->GetValue();
    PdPageSizeData paper;
    paper.kind = 0;
    paper.pageSize = sc_customPageSize;
    // Copies into the 128-byte field, terminator included. The search below compares with this
    // copy and not with the text typed, so a shortened name is still found.
    TlUtf8Copy(paper.name, name.utf8_string().c_str(), sc_paperNameBytes + 1);
    // Back from the dialog's scale: 1890000 becomes 210000 micrometres.
    paper.width = TlConvertFactor(ms_nLastDimension.width, sc_customSizeDenominator, sc_micrometres);
    paper.height = TlConvertFactor(ms_nLastDimension.height, sc_customSizeDenominator, sc_micrometres);
    if (!PdAddCustomPaper(name.wc_str(), paper))
        return;
    PdAppModel& model = app->GetModel();
    // The new paper has to be in the model's list before the search: the listed entry carries the
    // page size that the target paper is set from, while the local one holds just the general
    // custom value.
    model.UpdatePapers();
    for (const PdPageSizeData& listed : model.GetPapers()) {
        if (std::strncmp(listed.name, paper.name, sizeof(listed.name)) != 0)
            continue;
        if (GetDialogKind() == ShowCustomSizeDialog_AddCustomPaper) {
            const PdPageSizeData added = listed;  // the Set's listeners may read the lists anew
            model.SetTargetPaperSize(PdPageSizeToTargetPaperSize(added.pageSize), &added);
        }
        break;
    }
}

// Starts from the cover size in the record, or from 0 when the page has no app.
unsigned int PerfectBindCustomSizePanel::GetDefaultWidth() const
{
    return GetApp() != nullptr ? FromRecord<DtPerfectBindCustomPageSizeWidth>(GetApp()->GetCoreData()) : 0;
}

unsigned int PerfectBindCustomSizePanel::GetDefaultHeight() const
{
    return GetApp() != nullptr ? FromRecord<DtPerfectBindCustomPageSizeHeight>(GetApp()->GetCoreData()) : 0;
}

TlDimension PerfectBindCustomSizePanel::PdGetMinimumSize() const
{
    return ToDialogUnit(PdGetMinimumCustomCoverSize(sc_micrometres));
}

TlDimension PerfectBindCustomSizePanel::PdGetMaximumSize() const
{
    return ToDialogUnit(PdGetMaximumCustomCoverSize(sc_micrometres));
}

void PerfectBindCustomSizePanel::AboutToClose(int result)
{
    PdUiContext* app = GetApp();
    if (result != wxID_OK || app == nullptr || GetWidthSpin() == nullptr || GetHeightSpin() == nullptr || !IsSelected())
        return;
    // The choice of a custom size and both measures go to the model in a single Set, so the choice
    // is not made with the old measures still in place.
    app->GetModel().Set(PdAppModel::AutoUndoRecord,
                        PdMakeValueSet<PdPerfectBindPaperSizeMultiVals_t>(
                            static_cast<PdSlotValue_t<DtPerfectBindPaperSize>>(PdPerfectBindPaperSize_CustomSize),
                            ToRecord<DtPerfectBindCustomPageSizeWidth>(SpinValue(GetWidthSpin())),
                            ToRecord<DtPerfectBindCustomPageSizeHeight>(SpinValue(GetHeightSpin()))));
}

unsigned int TrimLineCustomSizePanel::GetDefaultWidth() const
{
    return GetApp() != nullptr ? FromRecord<DtTrimLineCustomPageSizeWidth>(GetApp()->GetCoreData()) : 0;
}

unsigned int TrimLineCustomSizePanel::GetDefaultHeight() const
{
    return GetApp() != nullptr ? FromRecord<DtTrimLineCustomPageSizeHeight>(GetApp()->GetCoreData()) : 0;
}

void TrimLineCustomSizePanel::AboutToClose(int result)
{
    PdUiContext* app = GetApp();
    if (result != wxID_OK || app == nullptr || GetWidthSpin() == nullptr || GetHeightSpin() == nullptr || !IsSelected())
        return;
    // As for the cover, the custom choice travels together with its measures, converted to the
    // scales of their own members.
    app->GetModel().Set(PdAppModel::AutoUndoRecord,
                        PdMakeValueSet<PdTrimLineCustomSizeMultiVals_t>(
                            static_cast<PdSlotValue_t<DtTrimLineSize>>(PdTrimLineSize_Custom),
                            ToRecord<DtTrimLineCustomPageSizeWidth>(SpinValue(GetWidthSpin())),
                            ToRecord<DtTrimLineCustomPageSizeHeight>(SpinValue(GetHeightSpin())), ""));
}

// ---- The dialog ----

PaperExtensionsDialog::PaperExtensionsDialog(wxWindow* parent, PdDialogHost* app, ShowCustomSizeDialogKind_e kind)
{
    // The result is dropped, as a constructor cannot return it. Callers have to ask IsValid()
    // before they show the dialog.
    Create(parent, app, kind);
}

// Any entry may be null: a page not found, not set up or removed. Callers check each one.
std::array<CustomSizePanel*, 4> PaperExtensionsDialog::Pages() const
{
    return {m_postScript, m_add, m_perfectBind, m_trimLine};
}

// The order matters: load the layout, find and set up the pages, drop those the kind does not
// need, bind the events, and size the dialog last. Each early return leaves m_valid unset.
bool PaperExtensionsDialog::Create(wxWindow* parent, PdDialogHost* app, ShowCustomSizeDialogKind_e kind)
{
    m_host = app;
    m_app = app != nullptr ? app->GetUiContext() : nullptr;
    if (m_app == nullptr)
        return false;
    if (!wxDialog::Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE))
        return false;
    auto* content = new wxPanel();
    bool loaded = false;
    {
        // The locker lives only for this block, so the resources are held no longer than the load
        // takes.
        TlXmlResourceLocker resources = TlXmlResourceGet();
        resources.Prepare("PaperExtensionsDialog");
        loaded = resources->LoadPanel(content, this, "PaperExtensionsDialog");
    }
    if (!loaded) {
        // A panel that failed to load was not created and has no parent that would delete it. Once
        // loaded it belongs to the dialog.
        delete content;
        return false;
    }
    CocoaForceAquaMode(GetHandle());

    m_notebook = dynamic_cast<PdCcNotebook*>(TlFindWindowByNameAndClass("CUSTOMSIZE_NTB_CUSTOMSIZES", this, nullptr));
    if (m_notebook == nullptr)
        return false;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(content, 1, wxEXPAND);
    // Sized once its pages stand: GTK keeps a dialog's first size as the least it shows.
    SetSizer(sizer);

    for (const char* base : {"ADDCUSTOMSIZE", "POSTSCRIPT", "PERFECT"})
        for (const UiModeData& unit : sc_uiModes)
            if (auto* button = dynamic_cast<PdCcRadioButton*>(
                    TlFindWindowByNameAndClass(wxString(base) + "_RB_" + unit.suffix, this, nullptr)))
                button->SetAutoMultiLine(false);
    for (const char* base : sc_pageBaseNames) {
        AutoLocalizeByName(*m_app, this, wxString(base) + "_LBL_WIDTH");
        AutoLocalizeByName(*m_app, this, wxString(base) + "_LBL_HEIGHT");
        for (const UiModeData& unit : sc_uiModes)
            AutoLocalizeByName(*m_app, this, wxString(base) + "_RB_" + unit.suffix);
    }
    AutoLocalizeByName(*m_app, this, "ADDCUSTOMSIZE_LBL_PAPERNAME");

    m_ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    m_cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL));
    if (m_ok == nullptr || m_cancel == nullptr)
        return false;

    // Measure unit 0 means millimetres and any other value inches. It is only a first suggestion,
    // as a page that remembers a unit keeps it.
    const UnitMode_e unitMode = m_app->GetModel().GetCurrentMeasureUnit().Val() == 0 ? UnitMode_Mm : UnitMode_Inch;
    const auto findPage = [this](const char* object) {
        return dynamic_cast<CustomSizePanel*>(TlFindWindowByNameAndClass(object, this, nullptr));
    };
    m_postScript = dynamic_cast<PostScriptPanel*>(findPage(sc_pageObjects[0]));
    m_add = dynamic_cast<AddCustomSizePanel*>(findPage(sc_pageObjects[1]));
    m_perfectBind = dynamic_cast<PerfectBindCustomSizePanel*>(findPage(sc_pageObjects[2]));
    m_trimLine = dynamic_cast<TrimLineCustomSizePanel*>(findPage(sc_pageObjects[3]));
    const auto create = [&](CustomSizePanel* page) {
        return page != nullptr && page->Create(m_app, m_ok, unitMode, kind);
    };
    // These two pages must stand for every kind, even where they are removed further down. The
    // cover and trim line pages may fail: the dialog then goes on without them.
    if (!create(m_postScript) || !create(m_add))
        return false;
    if (!create(m_perfectBind))
        m_perfectBind = nullptr;
    if (!create(m_trimLine))
        m_trimLine = nullptr;
    for (CustomSizePanel* page : Pages()) {
        if (page == nullptr)
            continue;
        // Neither spin can be null: a page whose Create failed for lack of one is no longer among
        // Pages(). Return typed in the text part is caught here so that it acts as OK.
        for (PdCcSpinCtrl* spin : {page->GetWidthSpin(), page->GetHeightSpin()})
            if (spin->GetTextPart() != nullptr)
                spin->GetTextPart()->Bind(wxEVT_CHAR, &PaperExtensionsDialog::OnSpinChar, this);
        if (page->GetNameField() != nullptr)
            page->GetNameField()->Bind(wxEVT_TEXT_ENTER, &PaperExtensionsDialog::OnOk, this);
    }

    // One page per kind; the notebook's pages that stay are titled by their purpose.
    const struct {
        CustomSizePanel* page;
        bool remove;
        // Null only for the page that is removed for every kind; a page that stays needs a key
        // here.
        const wchar_t* titleKey;
    } pages[] = {
        {m_postScript, true, nullptr},
        {m_add, kind >= ShowCustomSizeDialog_PerfectBindCover, L"L10N_CUSTOMPAPER_LBL_ADDCUSTOMSIZETITLE"},
        {m_perfectBind, kind != ShowCustomSizeDialog_PerfectBindCover, L"L10N_CUSTOMPAPER_LBL_COVERTITLE"},
        {m_trimLine, kind != ShowCustomSizeDialog_TrimLine, L"L10N_CUSTOMPAPER_LBL_TRIMLINETITLE"},
    };
    // For ShowCustomSizeDialog_TrimLine, say, the first three rows are removed and only the trim
    // line page stays. The rows hold their own copies of the pointers, so the notebook's pages can
    // still be matched after the members are cleared.
    for (const auto& p : pages) {
        if (!p.remove)
            continue;
        // The dialog forgets the page before it goes.
        if (p.page == m_postScript)
            m_postScript = nullptr;
        if (p.page == m_add)
            m_add = nullptr;
        if (p.page == m_perfectBind)
            m_perfectBind = nullptr;
        if (p.page == m_trimLine)
            m_trimLine = nullptr;
    }
    // Runs from the last page to the first, because deleting a page moves the later ones down:
    // after deleting page 0 the old page 1 would be at 0 and a rising index would skip it.
    for (int index = static_cast<int>(m_notebook->GetPageCount()) - 1; index >= 0; --index) {
        const auto position = static_cast<std::size_t>(index);
        for (const auto& p : pages) {
            if (p.page == nullptr || p.page != m_notebook->GetPage(position))
                continue;
            if (p.remove)
                m_notebook->DeletePage(position);
            else
                m_notebook->SetPageText(position, Localize(*m_app, p.titleKey));
            break;
        }
    }

    m_ok->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnOk, this);
    m_app->AutoLocalize(m_ok, TextId("L10N_CUSTOMPAPER_BTN_OK"));
    m_cancel->Bind(wxEVT_BUTTON, &PaperExtensionsDialog::OnCancel, this);
    m_app->AutoLocalize(m_cancel, TextId("L10N_CUSTOMPAPER_BTN_CANCEL"));
    Bind(wxEVT_CLOSE_WINDOW, &PaperExtensionsDialog::OnClose, this);
    TlHandleDialogKeys(*this);
    // Brings the buttons, ranges and number formats to each page's remembered unit, which Create
    // did not do.
    for (CustomSizePanel* page : Pages())
        if (page != nullptr)
            page->UpdateUi(true);

    wxString title = Localize(*m_app, "L10N_CUSTOMPAPER_LBL_TITLE");
    if (m_notebook->GetPageCount() == 0)
        return false;
    wxWindow* current = m_notebook->GetCurrentPage();
    if (m_notebook->GetPageCount() == 1) {
        // A single page stands in the notebook's place, without tabs.
        title = m_notebook->GetPageText(0);
        // The page's text is read before this, as it goes with the tab. RemovePage takes the page
        // out without destroying it; it then moves to the notebook's parent and takes over the
        // notebook's place in the sizer. Show() is needed since a notebook may keep a page hidden.
        wxWindow* page = m_notebook->GetPage(0);
        m_notebook->RemovePage(0);
        m_notebook->Hide();
        wxWindow* holder = m_notebook->GetParent();
        page->Reparent(holder);
        if (wxSizer* notebookSizer = m_notebook->GetContainingSizer())
            notebookSizer->Replace(m_notebook, page, true);
        page->Show();
        current = page;
    }
    if (GetTitle() != title)
        SetTitle(title);
    // Bound once the pages stand: removing them changes the notebook's page too.
    m_notebook->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PaperExtensionsDialog::OnPageChanged, this);

    for (CustomSizePanel* page : Pages())
        if (page != nullptr)
            page->UpdateMinMaxUnitText();
    // Selects the page by hand: no page event has reached the dialog, as the handler was bound
    // only just before. Without this no page would count as selected and OK would store nothing.
    UpdateBasedOnSelectedPage(current);
    SetMinSize(wxDefaultSize);
    // Up to the dialog, the best sizes the notebook gave are gone.
    current->InvalidateBestSize();
    // The width comes from the sizer's least size and is laid out first. The height is asked for
    // again after that, when the contents stand at this width.
    SetInitialSize(wxSize(GetEffectiveMinSize().GetWidth(), -1));
    Layout();
    SetSize(wxSize(GetSize().GetWidth(), GetEffectiveMinSize().GetHeight()));
    // Set as the very last step, so a dialog that is valid has been through all the steps above.
    m_valid = true;
    return true;
}

// Exactly the page given counts as selected, and none does if it is null or not one of the
// dialog's pages. The OK button's text follows the page too.
void PaperExtensionsDialog::UpdateBasedOnSelectedPage(wxWindow* page)
{
    for (CustomSizePanel* each : Pages())
        if (each != nullptr)
            each->SetSelected(each == page);
    // The null check is needed: when the add page was removed, m_add is null as well and a null
    // page would otherwise get its button text.
    if (m_app != nullptr && m_ok != nullptr)
        m_app->AutoLocalize(m_ok, TextId(page != nullptr && page == m_add ? "L10N_CUSTOMPAPER_BTN_ADDCUSTOMSIZETITLE"
                                                                          : "L10N_CUSTOMPAPER_BTN_OK"));
}

// Takes the keyboard from a focused text field first, so that the field can finish its edit, and
// then has the pages read what was typed into their spin controls.
void PaperExtensionsDialog::EnableMainWindow()
{
    if (auto* focused = dynamic_cast<wxControl*>(TlGetFocussedChildCtrl(this, wxCLASSINFO(wxTextCtrl))))
        TlRemoveKeyboardFocus(focused);
    for (CustomSizePanel* page : Pages())
        if (page != nullptr)
            page->TakeOverPendingEdits();
}

// The common end for OK, Cancel and the close box; it sends no close event, unlike
// wxWindow::Close(bool), which it hides. Edits are taken over first, because AboutToClose reads
// the spin values. The pages get the result even on Cancel and store nothing then.
void PaperExtensionsDialog::Close(int result)
{
    EnableMainWindow();
    for (CustomSizePanel* page : {static_cast<CustomSizePanel*>(m_add), static_cast<CustomSizePanel*>(m_perfectBind),
                                  static_cast<CustomSizePanel*>(m_trimLine)})
        if (page != nullptr)
            page->AboutToClose(result);
    // EndModal may be called only while the dialog is shown modally.
    if (IsModal())
        EndModal(result);
}

// The dialog ends here: the toolkit's own handlers of the buttons and of closing would end it a
// second time.
void PaperExtensionsDialog::OnOk(wxCommandEvent& /*event*/)
{
    // A disabled button sends no click, but Return in the name field or a spin control also leads
    // here and must not get round the check in UpdateOkButton.
    if (m_ok != nullptr && !m_ok->IsEnabled())
        return;
    Close(wxID_OK);
}

void PaperExtensionsDialog::OnCancel(wxCommandEvent& /*event*/)
{
    Close(wxID_CANCEL);
}

void PaperExtensionsDialog::OnClose(wxCloseEvent& /*event*/)
{
    Close(wxID_CANCEL);
}

void PaperExtensionsDialog::OnPageChanged(wxBookCtrlEvent& event)
{
    // Skipped so that the notebook's own handling of the page change still runs.
    event.Skip();
    if (m_notebook != nullptr)
        UpdateBasedOnSelectedPage(m_notebook->GetCurrentPage());
}

void PaperExtensionsDialog::OnSpinChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Other keys are passed on, or nothing could be typed into the field. The two Return keys are
    // kept from it and handled as OK.
    if (key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    OnOk(ok);
}

// Returns at once without an app or while another such dialog is up. It blocks until the dialog is
// closed.
void ShowCustomSizeDialog(PdDialogHost* app, ShowCustomSizeDialogKind_e kind)
{
    if (app == nullptr)
        return;
    {
        // Held just to test and set the flag. ShowModal runs its own event loop, from which this
        // function can be called again; that call finds the flag set and returns.
        TlCriticalSectionLocker lock(s_csShowCustomSizeDialog);
        if (s_bInShowCustomSizeDialog)
            return;
        s_bInShowCustomSizeDialog = true;
    }
    {
        PaperExtensionsDialog dialog(app->GetMainDialog(), app, kind);
        // A dialog that could not be made is not shown; the flag is cleared below all the same, so
        // the next call can try again.
        if (dialog.IsValid())
            dialog.ShowModal();
    }
    // The dialog has been destroyed at the end of the block above, so a new one cannot start while
    // the old one still exists.
    TlCriticalSectionLocker lock(s_csShowCustomSizeDialog);
    s_bInShowCustomSizeDialog = false;
}
