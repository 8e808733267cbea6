// The tab settings page's rows: which it lists (the offers table, general_panel_offers.cpp), how
// each is made on the page from its layout or on a row of another panel, and the two kinds of
// control that need more than their binding: the font-name choices over the tab font table and the
// font-size spins, whose steps and decimals follow the value.

#include "ui/panels/tab_settings_panel.h"

#include <cstring>

#include "core/defaults/core_defaults.h"
#include "core/tabs/tab_fonts.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/feature_rows.h"
#include "ui/widgets/window_helpers.h"

namespace {

// Every row but the font names: the spins of the image shift's range and of the font sizes stand
// among check boxes, their icons right of them as a check box's.
using TabSettingsRows = PdFeatureRows<
    PD_FEATURE_ROW(Tab1Tray, Choice, Choice), PD_FEATURE_ROW(Tab2Tray, Choice, Choice),
    PD_FEATURE_ROW(TabImageShift, CheckBox, CheckBox),
    PdOwnPageIconRight<PD_FEATURE_ROW(TabImageShiftRange, Spin, Spin)>,
    PD_FEATURE_ROW(TabEject, CheckBox, CheckBox), PD_FEATURE_ROW(Tab1PageSize, Choice, Choice),
    PD_FEATURE_ROW(Tab2PageSize, Choice, Choice), PD_FEATURE_ROW(Tab1NumOfTabs, Spin, Spin),
    PD_FEATURE_ROW(Tab2NumOfTabs, Spin, Spin), PD_FEATURE_ROW(Tab1SpaceAbove, Spin, Spin),
    PD_FEATURE_ROW(Tab2SpaceAbove, Spin, Spin), PD_FEATURE_ROW(Tab1Height, Spin, Spin),
    PD_FEATURE_ROW(Tab2Height, Spin, Spin), PD_FEATURE_ROW(Tab1SpaceBelow, Spin, Spin),
    PD_FEATURE_ROW(Tab2SpaceBelow, Spin, Spin), PD_FEATURE_ROW(Tab1FontBold, CheckBox, CheckBox),
    PD_FEATURE_ROW(Tab2FontBold, CheckBox, CheckBox), PD_FEATURE_ROW(Tab1FontItalic, CheckBox, CheckBox),
    PD_FEATURE_ROW(Tab2FontItalic, CheckBox, CheckBox), PD_FEATURE_ROW(Tab1LineSpacing, Spin, Spin),
    PD_FEATURE_ROW(Tab2LineSpacing, Spin, Spin), PD_FEATURE_ROW(Tab1Orientation, Choice, Choice),
    PD_FEATURE_ROW(Tab2Orientation, Choice, Choice), PD_FEATURE_ROW(Tab1Position, Choice, Choice),
    PD_FEATURE_ROW(Tab2Position, Choice, Choice), PD_FEATURE_ROW(Tab1TextPosition, Spin, Spin),
    PD_FEATURE_ROW(Tab2TextPosition, Spin, Spin),
    PdOwnPageIconRight<PD_FEATURE_ROW(Tab1FontSize, Spin, Spin)>,
    PdOwnPageIconRight<PD_FEATURE_ROW(Tab2FontSize, Spin, Spin)>>;

// The language setting as the default tab font reads it, automatic detection included.
PdLanguage_e FontLanguage(const PdAppModel& model)
{
    return static_cast<PdLanguage_e>(model.GetCurrentLanguage().Val());
}

bool SameText(const char* a, const char* b)
{
    return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}

}  // namespace

PrepareControlData TabSettingsPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                    const CustomGeneralPanelControlDatas_t& entries)
{
    PrepareControlData row = Base4Panels::PrepareControl(id, parent, entries);
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return row;
    const PdCoreData& record = app->GetCoreData();
    if (id == GeneralPanelFeature_Tab1FontName || id == GeneralPanelFeature_Tab2FontName) {
        // The font names are the page's own: a parent gets no row of them.
        if (parent != nullptr)
            return row;
        FontChoice* choice =
            id == GeneralPanelFeature_Tab1FontName
                ? BindFont("TAB1FONTNAME", record.Member<DtTab1FontName>(), DtTab1FontName::GetFeatureData(), app)
                : BindFont("TAB2FONTNAME", record.Member<DtTab2FontName>(), DtTab2FontName::GetFeatureData(), app);
        if (choice == nullptr)
            return row;
        row = PrepareControlData(choice, choice, choice->GetLabelWindow(),
                                 PrepareControlData::GetDefaultFlags(PdCcChoice::GetControlBaseName()));
        const PdDataTrait& trait = id == GeneralPanelFeature_Tab1FontName
                                       ? static_cast<const PdDataTrait&>(record.Member<DtTab1FontName>())
                                       : static_cast<const PdDataTrait&>(record.Member<DtTab2FontName>());
        PdAddRowConstraintIcon(row, trait, PdGetRowIconAlignment(PdRowControl_e::Choice), *app);
        return row;
    }
    if (!TabSettingsRows::Prepare(*this, id, parent, row))
        return row;
    AddRowExtras(id, parent, row);
    return row;
}

// ---- The font-name choices ----

template <class Dt>
TabSettingsPanel::FontChoice* TabSettingsPanel::BindFont(const wxString& name, const Dt& trait,
                                                         const PdStringFeature& definition, PdUiContext* app)
{
    auto* choice = dynamic_cast<FontChoice*>(
        FindInPanel<wxWindow>(MakeFeatureControlName(name, PdCcChoice::GetControlBaseName())));
    if (choice == nullptr || app == nullptr)
        return nullptr;
    const unsigned int first = choice->GetCount();
    const std::string defaultFont = PdGetDefaultTabFont(FontLanguage(app->GetModel()));
    unsigned int count = 0;
    const TabSettingsFont* fonts = GetTabSettingsFontList(count);

    choice->Freeze();
    int current = -1;
    int fallback = -1;
    unsigned int appended = 0;
    for (unsigned int index = 0; index < count; ++index) {
        const TabSettingsFont& font = fonts[index];
        if (font.displayName == nullptr || *font.displayName == '\0' || font.postScriptName == nullptr ||
            *font.postScriptName == '\0')
            continue;
        const wxString display = wxString::FromUTF8(font.displayName);
        const int item =
            choice->Append(display, choice->MakeNewClientData(first + appended, font.postScriptName, wxString()));
        ++appended;
        if (item < 0)
            continue;
        if (SameText(trait.Val(), font.postScriptName))
            current = item;
        if (fallback == -1 && display.IsSameAs("Arial", false))
            fallback = item;
        if (defaultFont == font.postScriptName)
            fallback = item;
    }
    choice->Thaw();

    // A record font the table does not hold shows the language's default (or Arial, or the first
    // font); the selection event goes out before the choice's listener exists, so the record keeps
    // its font until the user or a value update picks one.
    const int items = static_cast<int>(choice->GetCount());
    if (current >= 0 && current < items)
        choice->SetSelection(current, false);
    else if (fallback >= 0 && fallback < items)
        choice->SetSelection(fallback, true);
    else if (items > 0)
        choice->SetSelection(0, true);

    wxStaticText* label = GetFeatureLabel(name);
    choice->SetLabel(label, app, definition.labelTextId);

    using Listened_t = std::pair<BindablePrivateDataEx<Dt>, wxStaticText*>;
    const TlSharedPointer<CoreDataListener> coreDataListener = PdNewMemberListener<CoreDataListener>(
        this, &TabSettingsPanel::OnUpdateFontFromExtern<Dt>, Listened_t(BindablePrivateDataEx<Dt>(app, choice), label));
    choice->BindToPrinterDriverAndConnectAllEvents(
        app, trait, coreDataListener,
        PdCcBindable::NewEventListener(this, &TabSettingsPanel::OnFontChange<Dt>, new BindablePrivateDataEx<Dt>(app, choice)));
    return choice;
}

template <class Dt>
void TabSettingsPanel::OnUpdateFontFromExtern(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& /*items*/,
                                              std::pair<BindablePrivateDataEx<Dt>, wxStaticText*>& data)
{
    auto* choice = dynamic_cast<FontChoice*>(data.first.GetWindow());
    if (choice == nullptr)
        return;
    switch (flags.Get()) {
    case CoreDataValueChanged:
        if (data.first.GetUiContext() != nullptr)
            SetFontSelection(choice, data.first.Trait().Val());
        break;
    case CoreDataDisabled:
    case CoreDataEnabled: {
        const bool enable = flags.Get() == CoreDataEnabled;
        if (choice->IsThisEnabled() != enable)
            choice->Enable(enable);
        break;
    }
    case CoreDataShown:
    case CoreDataHidden: {
        const bool show = flags.Get() == CoreDataShown;
        if (choice->IsShown() == show)
            break;
        choice->Show(show);
        if (data.second != nullptr)
            data.second->Show(show);
        TlShowAll(choice->GetContainingSizer(), show, true);
        break;
    }
    default:
        break;
    }
}

template <class Dt>
void TabSettingsPanel::OnFontChange(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    event.Skip();
    if (data == nullptr || event.GetEventObject() == this || data->GetUiContext() == nullptr)
        return;
    auto* choice = dynamic_cast<FontChoice*>(data->GetWindow());
    if (choice == nullptr || event.GetEventObject() != choice)
        return;
    const int selection = choice->GetSelection();
    if (!choice->HasClientData(selection))
        return;
    const std::string font = choice->GetClientDataString(selection);
    data->GetUiContext()->GetModel().template Set<Dt>(font.c_str());
}

void TabSettingsPanel::SetFontSelection(FontChoice* choice, const char* fontName) const
{
    const PdUiContext* app = GetUiContext();
    if (choice == nullptr)
        return;
    const char* const font = fontName != nullptr ? fontName : "";
    const int selection = choice->GetSelection();
    if (choice->HasClientData(selection) && choice->GetClientDataString(selection) == font)
        return;
    const int item = choice->FindByValue(font);
    if (item != -1) {
        choice->SetSelection(item, false);
        return;
    }
    // No "Arial" step here: the record's font becomes the language's default, or the first font.
    const int fallback =
        app != nullptr ? choice->FindByValue(PdGetDefaultTabFont(FontLanguage(app->GetModel())).c_str()) : -1;
    if (fallback != -1)
        choice->SetSelection(fallback, true);
    else if (choice->GetCount() > 0)
        choice->SetSelection(0, true);
}

// ---- The font-size spins ----

void TabSettingsPanel::UpdateFontSizeFormat(PdCcSpinCtrl* spin, int value, bool refresh)
{
    if (spin == nullptr)
        return;
    unsigned long factor = 0;
    int fallback = 0;
    unsigned long stepsUp = 0;
    unsigned long stepsDown = 0;
    unsigned long minDecimals = 0;
    unsigned long maxDecimals = 0;
    unsigned long extra = 0;
    spin->GetFormat(factor, fallback, stepsUp, stepsDown, minDecimals, maxDecimals, extra);
    const PdFontSizeFormat format = PdGetFontSizeFormat(value, factor);
    spin->SetFormat(factor, fallback, format.stepsUp, format.stepsDown, format.minDecimals, format.maxDecimals, extra);
    if (refresh)
        spin->SetValue(spin->GetValue());
}

void TabSettingsPanel::OnFontSizeUpdate(wxCommandEvent& event)
{
    event.Skip();
    UpdateFontSizeFormat(dynamic_cast<PdCcSpinCtrl*>(event.GetEventObject()), event.GetInt(), false);
}
