// The forms panel: its rows, the forms cache and its refresh, the preview with its slider, the
// copy and the delete of a form, and the drawing. The page-specific list is in
// forms_page_specific_list.cpp.

#include "ui/panels/forms_panel.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app_model/device_data/device_forms_queries.h"
#include "core/pjl/pjl_password_cipher.h"
#include "device/device_deadlines.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_slider.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/device_image.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/panel_button_rules.h"
#include "ui/previews/preview_manager.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(FormsPanel, Base4Panels);

namespace {

// The windows of the layout that show a fixed text, with its text id.
struct LocalizedWindow {
    const char* name;
    PdTextId_t textId;
};
constexpr LocalizedWindow sc_localizedWindows[] = {
    {"FORMS_GRP_FORMS", 637},                  // "Forms"
    {"FORMS_BTN_GATHER", 1470},                // "Acquire Form Data"
    {"FORMS_GRP_FORMSPERPAGESETTINGS", 802},   // "Page Settings"
    {"FORMS_LBL_FORMREPEATMODE", 1827},        // "Repeat Pages"
    {"FORMS_GRP_PREVIEW", 664},                // "Preview"
    {"FORMS_LBL_CURRENTPAGENUMBER", 797},      // "Page"
    {"FORMS_LBL_CURRENTPAGESIZE", 801},        // "Page Size"
    {"FORMS_LBL_CURRENTRESOLUTION", 476},      // "Resolution"
    {"FORMS_LBL_CURRENTCOLORMODE", 1243},      // "Output Color"
    {"FORMS_LBL_CURRENTSCREENTYPE", 1379},     // "Screen Type"
    {"FORMS_BTN_COPYTOCLIPBOARD", 795},        // "Copy to Clipboard"
    {"FORMS_LBL_PASSWORD", 823},               // "Password"
    {"FORMS_BTN_DELETEFORM", 796},             // "Clear Form"
};

// A form's password: letters and digits only, at most this many.
constexpr unsigned long sc_passwordMaxLength = 64;
// Where a row's icon stands beside its control.
const PdConstraintIconAlignment_t sc_iconLeft =
    PdConstraintIconAlignment_t(ConstraintIconAlignLeft) | ConstraintIconAlignVCenter;
const PdConstraintIconAlignment_t sc_iconRight =
    PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter;
constexpr unsigned long sc_noUnitText = static_cast<unsigned long>(sc_noTextId);
// The grid behind the page image.
constexpr int sc_gridStep = 20;

// Decrements the counter once, however the scope is left.
class DecOnDestruct {
public:
    explicit DecOnDestruct(unsigned int& counter) : m_counter(counter) {}
    ~DecOnDestruct() { --m_counter; }
    DecOnDestruct(const DecOnDestruct&) = delete;
    DecOnDestruct& operator=(const DecOnDestruct&) = delete;

private:
    unsigned int& m_counter;
};

// A PLIX host's dialog has no forms page: the button is hidden by constraint from the start.
PdPanelButtonDecision DecideButton(const PdAppModel& model, const CoreDataUpdateFlags_t* flags)
{
    if (flags != nullptr || !model.IsPlixMode())
        return {};
    return {false, std::nullopt};
}

const PdPanelButtonRulesRegistration s_buttonRules("FormsPanel", {{{nullptr, &DecideButton}}});

constexpr Base4Panels::Description sc_description{"FORMS", Base4Panels::Offers_e::Unconditional};

}  // namespace

// ---- FormPreview ----

void FormsPanel::FormPreview::SetPreviewData(const FormData* form, wxWindow* source)
{
    m_source = source;
    if (form != nullptr && m_form != nullptr && m_form->id == form->id)
        return;
    m_image.reset();
    m_form.reset();
    if (form == nullptr)
        return;
    m_form = std::make_unique<FormData>(*form);
    m_image = std::make_unique<wxImage>();
}

void FormsPanel::FormPreview::Invalidate()
{
    m_image.reset();
    m_form.reset();
    m_source = nullptr;
}

// ---- Construction ----

FormsPanel::FormsPanel() : Base4Panels(sc_description) {}

FormsPanel::~FormsPanel()
{
    // The model lets go of the panel's listeners while the panel is still whole.
    SendDestroyEvent();
    if (m_list != nullptr)
        m_list->DeleteAllItems();
}

const FormsPanel::FormData* FormsPanel::FindForm(const FormDatas& forms, std::uint32_t id)
{
    if (id == PdCcFormChoice::sc_noForm)
        return nullptr;
    const auto found =
        std::find_if(forms.begin(), forms.end(), [id](const FormData& form) { return form.id == id; });
    return found != forms.end() ? &*found : nullptr;
}

wxString FormsPanel::FormattedPageNumberString(unsigned long page, unsigned long maximum)
{
    return wxString::Format("%lu / %lu", page, maximum);
}

bool FormsPanel::IsReadOnlyOrPlix() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr && (app->GetModel().IsReadOnlyMode() || app->GetModel().IsPlixMode());
}

// ---- The filter ----

PdResolution_e FormsPanel::GetCurrentResolution() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr ? static_cast<PdResolution_e>(app->GetCoreData().Member<DtResolution>().Val())
                          : sc_jobResolution;
}

PdColorMode_e FormsPanel::GetCurrentColorMode() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr ? static_cast<PdColorMode_e>(app->GetCoreData().Member<DtColorMode>().Val())
                          : sc_jobColorMode;
}

PdScreeningMode_e FormsPanel::GetCurrentScreeningMode() const
{
    const PdUiContext* app = GetUiContext();
    return app != nullptr ? static_cast<PdScreeningMode_e>(app->GetCoreData().Member<DtScreeningMode>().Val())
                          : sc_jobScreeningMode;
}

bool FormsPanel::AcceptedByFilter(const FormData* form, PdResolution_e resolution, PdColorMode_e colorMode,
                                  PdScreeningMode_e screeningMode) const
{
    if (resolution == sc_jobResolution)
        resolution = GetCurrentResolution();
    if (colorMode == sc_jobColorMode)
        colorMode = GetCurrentColorMode();
    if (screeningMode == sc_jobScreeningMode)
        screeningMode = GetCurrentScreeningMode();
    return PdIsFormAcceptedForJob(form, resolution, colorMode, screeningMode);
}

// ---- Rows ----

void FormsPanel::GetPanelButtonFeatures(std::list<PdDataTraitReference>& features)
{
    Base4Panels::GetPanelButtonFeatures(features);
    if (const PdUiContext* app = GetUiContext())
        features.emplace_back(app->GetCoreData().Member<DtPageSpecificForms>());
}

template <class Dt>
PrepareControlData FormsPanel::PrepareFormChoice(const wxString& stem, wxWindow* parent)
{
    // The own choices reach this panel directly; those of the general panel find it by name.
    if (parent == nullptr) {
        if (auto* own = FindInPanel<PdCcFormChoice>(MakeFeatureControlName(stem, PdCcFormChoice::GetControlBaseName())))
            own->SetFormsPanel(this);
    }
    const Dt& feature = GetUiContext()->GetCoreData().Member<Dt>();
    PrepareControlData data = PrepareChoice<PdCcFormChoice>(stem, feature, parent);
    // On the general panel each form row has a refresh button of its own, which gathers as the
    // page's gather button does.
    if (parent != nullptr && data.GetControl() != nullptr)
        AddAndBindRefreshButton(feature, parent, data, wxEmptyString, &FormsPanel::OnGather, this);
    return data;
}

PrepareControlData FormsPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                              const CustomGeneralPanelControlDatas_t& /*entries*/)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return PrepareControlData();
    const PdCoreData& record = app->GetCoreData();
    PrepareControlData data;
    const PdDataTrait* feature = nullptr;
    switch (id) {
    case GeneralPanelFeature_JobForm:
        data = PrepareFormChoice<DtJobForm>("JOBFORM", parent);
        feature = &record.Member<DtJobForm>();
        break;
    case GeneralPanelFeature_Prepend:
        data = PrepareFormChoice<DtPrepend>("PREPEND", parent);
        feature = &record.Member<DtPrepend>();
        break;
    case GeneralPanelFeature_Append:
        data = PrepareFormChoice<DtAppend>("APPEND", parent);
        feature = &record.Member<DtAppend>();
        break;
    case GeneralPanelFeature_FormPrintPattern:
        data = PrepareRadioPanel("FORMPRINTPATTERN", record.Member<DtFormPrintPattern>(), parent);
        feature = &record.Member<DtFormPrintPattern>();
        break;
    case GeneralPanelFeature_FormRepeatMode:
        data = PrepareChoice("FORMREPEATMODE", record.Member<DtFormRepeatMode>(), parent);
        feature = &record.Member<DtFormRepeatMode>();
        break;
    default:
        return PrepareControlData();
    }
    AddRowIcon(*feature, sc_iconLeft, data);
    if (parent == nullptr || data.GetControl() == nullptr)
        return data;
    LocalizeRowLabel(id, parent, data);
    // The repeat mode's last page follows its choice on the general panel, with its (empty) unit.
    if (id == GeneralPanelFeature_FormRepeatMode) {
        auto* spin = CreateControl<PdCcSpinCtrl>(parent);
        auto* unit = CreateControl<PdCcStaticText>(parent);
        if (spin != nullptr && unit != nullptr) {
            spin->BindCoreDataListener(record.Member<DtFormRepeatToPage>(), app, nullptr, unit, sc_noUnitText, 1, 0,
                                       0);
            data.AddRight(spin, PrepareControlData::GetDefaultSizerItemFlags().GetBorderInPixels());
            data.AddRight(unit, PrepareControlData::GetDefaultSizerItemFlags().GetBorderInPixels());
        }
    }
    return data;
}

// ---- Life cycle ----

void FormsPanel::PreInitialize()
{
    Base4Panels::PreInitialize();
    if (m_forms.empty())
        UpdateForms(UpdateForms_QueryDevice);
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    if (app->GetModel().IsPlixMode()) {
        PdPanelHost* host = GetMainDialog();
        if (const std::optional<bool> show = DecideButton(app->GetModel(), nullptr).shown; show && host != nullptr)
            host->ShowPanel(GetClassInfo()->GetClassName(), *show, PdPanelHost::eConstraint);
        return;
    }
    const PdCoreData& record = app->GetCoreData();
    app->GetModel().BindSecondary(
        {record.Member<DtResolution>(), record.Member<DtScreeningMode>(), record.Member<DtColorMode>()},
        PdNewMemberListener<SecondaryCoreDataListener>(this, &FormsPanel::OnFilterFeaturesChanged));
}

void FormsPanel::OnFilterFeaturesChanged(CoreDataUpdateFlags_t flags)
{
    if (flags.IsSet(CoreDataValueChanged))
        UpdateForms(UpdateForms_FromCache);
}

void FormsPanel::FindLayoutWindows()
{
    PdUiContext* app = GetUiContext();
    for (const LocalizedWindow& entry : sc_localizedWindows) {
        if (wxWindow* window = FindWindowByName(entry.name, this))
            app->AutoLocalize(window, entry.textId);
    }
    m_resultPanel = FindInPanel<PdCcSuccessFailurePanel>("FORMS_PNL_RESULT");
    m_gatherButton = FindInPanel<wxButton>("FORMS_BTN_GATHER");
    m_jobFormChoice = FindInPanel<PdCcFormChoice>("FORMS_CH_JOBFORM");
    m_prependChoice = FindInPanel<PdCcFormChoice>("FORMS_CH_PREPEND");
    m_appendChoice = FindInPanel<PdCcFormChoice>("FORMS_CH_APPEND");
    m_printPatternPreview = FindInPanel<PdCcParentDrawnPanel>("FORMS_IMG_PRINTPATTERNPREVIEW");
    m_list = FindInPanel<PdCcListCtrl>("FORMS_LIST_FORMSPERPAGESETTINGS");
    m_formNameLabel = FindInPanel<wxStaticText>("FORMS_LBL_CURRENTFORMNAME");
    m_scroll = FindInPanel<wxScrolledWindow>("FORMS_SCROLL_PREVIEW");
    m_imagePanel = FindInPanel<PdCcParentDrawnPanel>("FORMS_IMG_PREVIEW");
    m_slider = FindInPanel<PdCcSlider>("FORMS_SLID_CURRENTPAGE");
    m_pageNumberValue = FindInPanel<wxStaticText>("FORMS_LBL_CURRENTPAGENUMBERVALUE");
    m_pageSizeValue = FindInPanel<wxStaticText>("FORMS_LBL_CURRENTPAGESIZEVALUE");
    m_resolutionValue = FindInPanel<wxStaticText>("FORMS_LBL_CURRENTRESOLUTIONVALUE");
    m_colorModeValue = FindInPanel<wxStaticText>("FORMS_LBL_CURRENTCOLORMODEVALUE");
    m_screenTypeValue = FindInPanel<wxStaticText>("FORMS_LBL_CURRENTSCREENTYPEVALUE");
    m_copyButton = FindInPanel<wxButton>("FORMS_BTN_COPYTOCLIPBOARD");
    m_deleteButton = FindInPanel<wxButton>("FORMS_BTN_DELETEFORM");
    m_password = FindInPanel<PdCcTextCtrl>("FORMS_TXT_PASSWORD");
}

void FormsPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    FindLayoutWindows();

    if (m_gatherButton != nullptr)
        m_gatherButton->Bind(wxEVT_BUTTON, &FormsPanel::OnGather, this);
    if (m_copyButton != nullptr)
        m_copyButton->Bind(wxEVT_BUTTON, &FormsPanel::OnCopy2Clipboard, this);
    if (m_deleteButton != nullptr)
        m_deleteButton->Bind(wxEVT_BUTTON, &FormsPanel::OnDeleteForm, this);
    for (PdCcFormChoice* choice : {m_jobFormChoice, m_prependChoice, m_appendChoice}) {
        if (choice != nullptr)
            choice->Bind(wxEVT_SET_FOCUS, &FormsPanel::OnSetFocusToForm, this);
    }
    // Every movement, dragging included, fetches the page it shows.
    BindAllEvents(m_slider, PdCcBindable::NewEventListener(this, &FormsPanel::OnCurrentPageChange));
    if (m_password != nullptr) {
        m_password->SetMaxLength(sc_passwordMaxLength);
        m_password->SetValidator(*TlGetExtendedValidator(TlExtValAlphaNumeric));
        m_password->Bind(wxEVT_TEXT, &FormsPanel::OnPasswordChanged, this);
        // The layout's field does not report Enter by itself.
        m_password->SetWindowStyleFlag(m_password->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        m_password->Bind(wxEVT_TEXT_ENTER, &FormsPanel::OnPasswordChanged, this);
    }
    if (m_scroll != nullptr) {
        m_scroll->SetScrollRate(1, 1);
        // GTK sends erase events only to windows of this style; the grid is drawn in them.
        m_scroll->SetBackgroundStyle(wxBG_STYLE_ERASE);
        m_scroll->Bind(wxEVT_ERASE_BACKGROUND, &FormsPanel::OnDrawBackground, this);
    }
    if (m_imagePanel != nullptr) {
        ConnectPaintHandlers(m_imagePanel, &FormsPanel::OnDrawPreview, this);
        m_imagePanel->Hide();
        ConnectRepaintHandlers(
            {record.Member<DtJobForm>(), record.Member<DtPrepend>(), record.Member<DtAppend>()}, m_imagePanel);
    }
    ConnectPaintAndNeedRepaintHandlers(m_printPatternPreview, &FormsPanel::OnDrawPrintPattern, this,
                                       &PreviewManager::GetFormsPatternPreviewUsage);
    InitializePpsList();
    UpdatePreviewData(nullptr, nullptr);
    if (m_list != nullptr) {
        auto icon = std::make_unique<PdCcConstraintIcon>();
        if (icon->Create(m_list, wxPoint(-7, -7)))
            icon.release()->BindToPrinterDriver(record.Member<DtPageSpecificForms>(), app);
    }
    for (const long mode : {long{PdFormRepeatMode_Off}, long{PdFormRepeatMode_On}}) {
        if (auto* button = BindRadioButton("FORMREPEATMODE", record.Member<DtFormRepeatMode>(), mode))
            button->SetAutoMultiLine(false);
    }
    auto* spin = BindSpin("FORMREPEATTOPAGE", record.Member<DtFormRepeatToPage>(), sc_noUnitText, 1ul, 0ul, 0ul);
    // The repeat mode's icon stands beside the last page's spin, the row's last control.
    PrepareControlData spinRow(spin, spin, nullptr, wxSizerFlags());
    AddRowIcon(record.Member<DtFormRepeatMode>(), sc_iconRight, spinRow);
}

void FormsPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    if (m_list != nullptr && !m_columnWidthsSet && m_formColumn >= 0 && m_pagesColumn >= 0) {
        const int half = m_list->GetClientSize().GetWidth() / 2;
        m_list->SetColumnWidth(static_cast<unsigned long>(m_formColumn), half);
        m_list->SetColumnWidth(static_cast<unsigned long>(m_pagesColumn), half - 2);
        m_columnWidthsSet = true;
    }
    UpdateForms(UpdateForms_QueryDevice);
    if (firstActivation)
        PreviewFirstValidFormData();
    if (m_list != nullptr && IsReadOnlyOrPlix()) {
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item) {
            for (unsigned long column = 0; column < m_list->GetColumnCount(); ++column)
                m_list->EnableCell(item, column, false);
        }
    }
}

void FormsPanel::SettingsLoaded(bool flag)
{
    Base4Panels::SettingsLoaded(flag);
    PreviewFirstValidFormData();
}

// ---- Refresh ----

void FormsPanel::UpdateForms(UpdateForms_e kind)
{
    wxWindow* source = nullptr;
    {
        ++m_updateCounter;
        const DecOnDestruct counted(m_updateCounter);
        source = m_preview.GetSourceOfPreview();
        PdUiContext* app = GetUiContext();
        if (kind == UpdateForms_QueryDevice) {
            if (m_list != nullptr)
                m_list->FinishControl(TlCcListCtrl::eFinishByKind);
            const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
            const bool read = app != nullptr && Communication::GetFormsList(app->GetModel().GetHostData(), &m_forms);
            if (m_resultPanel != nullptr)
                m_resultPanel->SetResult(app, read, gather.Failure());
        }
        if (app != nullptr) {
            const PdCoreData& record = app->GetCoreData();
            app->GetModel().UpdateBoundListeners(
                {record.Member<DtJobForm>(), record.Member<DtAppend>(), record.Member<DtPrepend>()},
                CoreDataExternalRefresh);
        }
        RebuildPpsList();
    }
    if (source != nullptr && (source == m_jobFormChoice || source == m_prependChoice || source == m_appendChoice)) {
        auto* choice = static_cast<PdCcFormChoice*>(source);
        UpdatePreviewData(SelectedFormOf(choice), choice);
    } else if (source != nullptr && source == m_list) {
        UpdatePreviewData(GetLastValidPpsFormsData(), m_list);
    } else {
        UpdatePreviewData(nullptr, nullptr);
    }
}

// ---- Preview ----

const FormsPanel::FormData* FormsPanel::SelectedFormOf(const PdCcFormChoice* choice) const
{
    return choice != nullptr ? choice->GetCurrentSelectedFormData() : nullptr;
}

wxWindow* FormsPanel::OwnSourceOf(wxWindow* source) const
{
    auto* choice = dynamic_cast<PdCcFormChoice*>(source);
    if (choice == nullptr || choice == m_jobFormChoice || choice == m_prependChoice || choice == m_appendChoice)
        return source;
    // The three choices' "Off" texts are alike: the feature the choice is bound to tells them apart.
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return source;
    const PdCoreData& record = app->GetCoreData();
    const std::pair<const PdDataTrait*, PdCcFormChoice*> owners[] = {
        {&record.Member<DtJobForm>(), m_jobFormChoice},
        {&record.Member<DtPrepend>(), m_prependChoice},
        {&record.Member<DtAppend>(), m_appendChoice},
    };
    for (const PdAppModel::PrimaryBound_t& bound : app->GetModel().GetPrimaryBindings()) {
        if (!bound.IsValid() || !bound.listener->HasWindow(choice) || bound.traits.empty())
            continue;
        for (const auto& [trait, own] : owners) {
            if (bound.traits.front() == PdDataTraitReference(*trait) && own != nullptr)
                return own;
        }
    }
    return source;
}

void FormsPanel::UpdatePreviewData(const FormData* form, wxWindow* source)
{
    if (m_updateCounter != 0 || m_formNameLabel == nullptr || m_jobFormChoice == nullptr ||
        m_prependChoice == nullptr || m_appendChoice == nullptr || m_list == nullptr)
        return;
    source = OwnSourceOf(source);
    UpdateFormsPpsValidity();
    if (form != nullptr && m_preview.IsValid() && m_preview.GetFormData()->id == form->id &&
        m_preview.GetSourceOfPreview() == source)
        return;
    m_preview.SetPreviewData(form, source);
    const bool valid = m_preview.IsValid();
    const FormData* shown = m_preview.GetFormData();
    m_formNameLabel->SetLabel(shown != nullptr ? wxString::FromUTF8(shown->name) : wxString());
    if (m_copyButton != nullptr)
        m_copyButton->Enable(valid);

    const PdUiContext* app = GetUiContext();
    const auto setValue = [](wxStaticText* label, const wxString& text) {
        if (label != nullptr)
            label->SetLabel(text);
    };
    if (valid && app != nullptr) {
        setValue(m_pageSizeValue, wxString::FromUTF8(shown->pageSize));
        setValue(m_resolutionValue, PdFormResolutionText(*app, shown->resolution));
        setValue(m_colorModeValue, PdFormColorModeText(*app, shown->colorMode));
        setValue(m_screenTypeValue, PdFormScreeningText(*app, shown->screening));
    } else {
        for (wxStaticText* label : {m_pageSizeValue, m_resolutionValue, m_colorModeValue, m_screenTypeValue})
            setValue(label, wxString());
    }
    // The rows take the new texts' widths.
    for (wxStaticText* label :
         {m_formNameLabel, m_pageSizeValue, m_resolutionValue, m_colorModeValue, m_screenTypeValue}) {
        if (label != nullptr && label->GetContainingSizer() != nullptr)
            label->GetContainingSizer()->Layout();
    }
    if (m_slider != nullptr) {
        const unsigned long pages = valid ? shown->pageCount : 1;
        m_slider->SetRange(1, static_cast<int>(std::min<unsigned long>(pages, 0x7FFFFFFF)));
        m_slider->SetPageSize(pages < 10 ? 1 : static_cast<int>(std::min<unsigned long>(pages / 10, 0x7FFFFFFF)));
        m_slider->Enable(valid && pages > 1);
        m_slider->SetValue(1, true);
    }
    UpdateDeleteButtonState();
}

void FormsPanel::PreviewFirstValidFormData()
{
    m_preview.Invalidate();
    const std::pair<const FormData*, wxWindow*> candidates[] = {
        {SelectedFormOf(m_jobFormChoice), m_jobFormChoice},
        {m_list != nullptr ? GetLastValidPpsFormsData() : nullptr, m_list},
        {SelectedFormOf(m_prependChoice), m_prependChoice},
        {SelectedFormOf(m_appendChoice), m_appendChoice},
    };
    for (const auto& [form, source] : candidates) {
        if (form != nullptr) {
            UpdatePreviewData(form, source);
            return;
        }
    }
}

bool FormsPanel::FetchPage(const FormData& form, unsigned long page, bool preview, wxImage& image) const
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr || page == 0)
        return false;
    PdDeviceImage file;
    const Communication::eFormSize size = preview ? PdFormThumbnailSize_e::Preview : PdFormThumbnailSize_e::Small;
    return Communication::GetImage(app->GetModel().GetHostData(), form.id, static_cast<std::uint32_t>(page), size,
                                   &file) &&
           PdDecodeDeviceImage(file, image);
}

void FormsPanel::GetPreviewForCurrentForm(unsigned long page)
{
    if (!m_preview.IsValid() || m_preview.GetImage() == nullptr)
        return;
    wxImage fetched;
    if (FetchPage(*m_preview.GetFormData(), page, true, fetched))
        *m_preview.GetImage() = fetched;
}

void FormsPanel::OnCurrentPageChange(wxEvent& /*event*/)
{
    if (m_slider == nullptr)
        return;
    const unsigned long page = static_cast<unsigned long>(std::max(m_slider->GetValue(), 0));
    GetPreviewForCurrentForm(page);
    AdjustScrollbars();
    if (m_imagePanel != nullptr) {
        m_imagePanel->Refresh();
        m_imagePanel->Update();
    }
    if (m_pageNumberValue == nullptr)
        return;
    // The slider cannot show a range of one page: the form's count is the maximum.
    const unsigned long maximum = m_preview.IsValid() ? m_preview.GetFormData()->pageCount : 1;
    m_pageNumberValue->SetLabel(FormattedPageNumberString(page, maximum));
    // As wide as the widest text of this form, so that it keeps its width while the slider moves.
    const wxSize widest = m_pageNumberValue->GetTextExtent(FormattedPageNumberString(maximum, maximum));
    if (widest != m_pageNumberValue->GetMinSize()) {
        m_pageNumberValue->SetMinSize(widest);
        if (wxSizer* sizer = m_pageNumberValue->GetContainingSizer())
            sizer->Layout();
    }
}

void FormsPanel::AdjustScrollbars()
{
    if (m_imagePanel == nullptr || m_scroll == nullptr)
        return;
    const wxImage* image = m_preview.GetImage();
    if (m_preview.IsValid() && image != nullptr && image->IsOk()) {
        m_imagePanel->SetMinSize(image->GetSize());
        m_imagePanel->Show();
    } else {
        m_imagePanel->Hide();
        m_imagePanel->SetMinSize(wxSize(0, 0));
    }
    m_scroll->Layout();
    m_scroll->FitInside();
}

void FormsPanel::OnSetFocusToForm(wxFocusEvent& event)
{
    event.Skip();
    auto* choice = dynamic_cast<PdCcFormChoice*>(event.GetEventObject());
    if (choice != nullptr)
        UpdatePreviewData(SelectedFormOf(choice), choice);
}

// ---- Gather, copy and delete ----

void FormsPanel::OnGather(wxCommandEvent& event)
{
    if (GetUiContext() == nullptr || IsReadOnlyOrPlix())
        return;
    const wxBusyCursor busy;
    wxWindow* clicked = dynamic_cast<wxWindow*>(event.GetEventObject());
    const wxWeakRef<wxWindow> button = clicked != nullptr ? clicked : m_gatherButton;
    if (button)
        button->Disable();
    UpdateForms(UpdateForms_QueryDevice);
    if (button)
        button->Enable();
}

void FormsPanel::OnCopy2Clipboard(wxCommandEvent& /*event*/)
{
    if (!m_preview.IsValid() || m_slider == nullptr)
        return;
    wxImage page;
    if (!FetchPage(*m_preview.GetFormData(), static_cast<unsigned long>(std::max(m_slider->GetValue(), 0)), false,
                   page))
        return;
    const wxClipboardLocker clipboard;
    if (!clipboard)
        return;
    // The clipboard owns the data object.
    wxTheClipboard->SetData(std::make_unique<wxBitmapDataObject>(wxBitmap(page)).release());
}

void FormsPanel::OnDeleteForm(wxCommandEvent& /*event*/)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || app->GetModel().IsReadOnlyMode() || !m_preview.IsValid() || m_password == nullptr ||
        m_password->GetValue().empty())
        return;
    std::string plain = m_password->GetValue().utf8_string();
    const std::string enciphered = OVEncrypt(plain, static_cast<OvProductModel_e>(PdGetEncryptionModel()));
    std::fill(plain.begin(), plain.end(), '\0');
    const bool deleted = !enciphered.empty() && Communication::DeleteForm(app->GetModel().GetHostData(),
                                                                           m_preview.GetFormData()->id,
                                                                           wxString::FromAscii(enciphered.c_str()));
    // The refresh shows what the printer holds now; a refused delete only rings.
    if (!deleted)
        TlPlayAlertSound();
    UpdateForms(UpdateForms_QueryDevice);
}

void FormsPanel::OnPasswordChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_password == nullptr)
        return;
    const wxString text = m_password->GetValue();
    wxString kept = TlExtendedTextValidator::GetValidatedString(text, m_password->GetValidator());
    if (kept.length() > sc_passwordMaxLength)
        kept.Truncate(sc_passwordMaxLength);
    if (kept != text) {
        long from = 0;
        long to = 0;
        m_password->GetSelection(&from, &to);
        TlPlayAlertSound();
        m_password->SetValue(kept, false);
        // A caret inside the text moves back by what was removed before it.
        const long removed = static_cast<long>(text.length() - kept.length());
        if (from == to && from > 0 && static_cast<std::size_t>(from) < text.length() && from >= removed) {
            from -= removed;
            to = from;
        }
        const long end = static_cast<long>(kept.length());
        m_password->SetSelection(std::min(from, end), std::min(to, end));
    }
    UpdateDeleteButtonState();
}

void FormsPanel::UpdateDeleteButtonState()
{
    if (m_deleteButton == nullptr)
        return;
    const PdUiContext* app = GetUiContext();
    const bool readOnly = app == nullptr || app->GetModel().IsReadOnlyMode();
    m_deleteButton->Enable(!readOnly && m_preview.IsValid() && m_password != nullptr &&
                           !m_password->GetValue().empty());
}

// ---- Drawing ----

void FormsPanel::OnDrawPreview(wxPaintEvent& /*event*/)
{
    if (m_imagePanel == nullptr)
        return;
    wxBufferedPaintDC dc(m_imagePanel);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxImage* image = m_preview.GetImage();
    if (image != nullptr && image->IsOk())
        dc.DrawBitmap(wxBitmap(*image), 0, 0);
}

void FormsPanel::OnDrawBackground(wxEraseEvent& event)
{
    wxDC* target = event.GetDC();
    if (target == nullptr || m_scroll == nullptr)
        return;
    const wxSize size = m_scroll->GetClientSize();
    // The toolkit buffers the window's drawing itself (a buffer over the erase DC breaks its
    // transformation under GTK 3).
    wxDC& dc = *target;
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(*wxLIGHT_GREY, 1, wxPENSTYLE_SOLID));
    for (int x = sc_gridStep; x < size.GetWidth(); x += sc_gridStep)
        dc.DrawLine(x, 0, x, size.GetHeight());
    for (int y = sc_gridStep; y < size.GetHeight(); y += sc_gridStep)
        dc.DrawLine(0, y, size.GetWidth(), y);
    const wxImage* image = m_preview.GetImage();
    if (image != nullptr && image->IsOk() && m_imagePanel != nullptr)
        dc.DrawBitmap(wxBitmap(*image), m_imagePanel->GetPosition());
}

void FormsPanel::OnDrawPrintPattern(wxPaintEvent& /*event*/)
{
    if (m_printPatternPreview == nullptr)
        return;
    wxBufferedPaintDC dc(m_printPatternPreview);
    dc.SetBackground(wxBrush(m_printPatternPreview->GetBackgroundColour()));
    dc.Clear();
    const PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const wxImage picture = PreviewManager::GetFormsPatternPreview(app->GetCoreData());
    if (!picture.IsOk())
        return;
    const wxSize area = m_printPatternPreview->GetClientSize();
    dc.DrawBitmap(wxBitmap(picture), (area.GetWidth() - picture.GetWidth()) / 2,
                  (area.GetHeight() - picture.GetHeight()) / 2, true);
}
