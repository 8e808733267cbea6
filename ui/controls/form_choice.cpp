#include "ui/controls/form_choice.h"

#include "util/conversions/string_conversions.h"

#include <memory>

namespace {

// Text ids of the built-in text table.
constexpr PdTextId_t sc_pagesTextId = 799;          // "Pages" (L10N_FORMS_LBL_PAGECOUNT)
constexpr PdTextId_t sc_pageSizeTextId = 801;       // "Page Size" (L10N_FORMS_LBL_CURRENTPAGESIZE)
constexpr PdTextId_t sc_resolutionTextId = 476;     // "Resolution" (L10N_FORMS_LBL_CURRENTRESOLUTION)
constexpr PdTextId_t sc_colorModeTextId = 1243;     // "Output Color" (L10N_FORMS_LBL_CURRENTCOLORMODE)
constexpr PdTextId_t sc_screeningTextId = 1379;     // "Screen Type" (L10N_FORMS_LBL_CURRENTSCREENTYPE)

// The value texts, by the field's value.
constexpr PdTextId_t sc_resolutionTexts[] = {478, 480};       // "600 dpi", "1200 dpi"
constexpr PdTextId_t sc_colorModeTexts[] = {1245, 1247, 1249};  // "-", "Color", "Grayscale"
constexpr PdTextId_t sc_screeningTexts[] = {1376, 1378};      // "Fixed Screen", "Custom Screen"

template <class Field, std::size_t N>
wxString ValueText(const PdUiContext& app, const PdTextId_t (&texts)[N], Field value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? app.Localize(texts[index]) : wxString();
}

void DeleteFormData(void* form)
{
    delete static_cast<Communication::FormData*>(form);
}

}  // namespace

bool PdIsFormAcceptedForJob(const Communication::FormData* form, PdResolution_e resolution, PdColorMode_e colorMode,
                            PdScreeningMode_e screeningMode)
{
    if (form == nullptr)
        return true;
    using Form = Communication::FormData;
    const bool colorFits = static_cast<int>(form->colorMode) == static_cast<int>(colorMode) ||
                           (colorMode == PdColorMode_Auto && form->colorMode == Form::ColorMode_e::Color);
    return static_cast<int>(form->resolution) == static_cast<int>(resolution) && colorFits &&
           static_cast<int>(form->screening) == static_cast<int>(screeningMode);
}

wxString PdFormResolutionText(const PdUiContext& app, Communication::FormData::Resolution_e resolution)
{
    return ValueText(app, sc_resolutionTexts, resolution);
}

wxString PdFormColorModeText(const PdUiContext& app, Communication::FormData::ColorMode_e colorMode)
{
    return ValueText(app, sc_colorModeTexts, colorMode);
}

wxString PdFormScreeningText(const PdUiContext& app, Communication::FormData::Screening_e screening)
{
    return ValueText(app, sc_screeningTexts, screening);
}

// ---- PdCcFormChoice ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcFormChoice, PdCcChoice);

PdCcFormChoice::PdCcFormChoice() = default;

PdCcFormChoice::PdCcFormChoice(wxWindow* parent, wxWindowID id) : PdCcChoice(parent, id) {}

PdCcFormChoice::~PdCcFormChoice() = default;

PdFormsPanelAccess* PdCcFormChoice::FindFormsPanel(PdUiContext& app)
{
    return dynamic_cast<PdFormsPanelAccess*>(app.FindPanelWindow("FormsPanel"));
}

const Communication::FormData* PdCcFormChoice::GetFormData(unsigned int index) const
{
    return static_cast<const Communication::FormData*>(GetClientDataPointer(static_cast<int>(index)));
}

const Communication::FormData* PdCcFormChoice::GetCurrentSelectedFormData() const
{
    const int selection = GetSelection();
    return selection >= 0 ? GetFormData(static_cast<unsigned int>(selection)) : nullptr;
}

std::uint32_t PdCcFormChoice::GetIdentifier(const Communication::FormData* form)
{
    return form != nullptr ? form->id : sc_noForm;
}

wxString PdCcFormChoice::GetToolTiptext(const Communication::FormData& form) const
{
    if (m_panel == nullptr || m_app == nullptr)
        return wxString();
    const PdUiContext& app = *m_app;
    const auto line = [&app](PdTextId_t label, const wxString& value) { return app.Localize(label) + ": " + value; };
    return line(sc_pagesTextId, wxString::FromUTF8(TlConvertToString(static_cast<unsigned int>(form.pageCount)))) +
           "\n" + line(sc_pageSizeTextId, wxString::FromUTF8(form.pageSize)) + "\n" +
           line(sc_resolutionTextId, PdFormResolutionText(app, form.resolution)) + "\n" +
           line(sc_colorModeTextId, PdFormColorModeText(app, form.colorMode)) + "\n" +
           line(sc_screeningTextId, PdFormScreeningText(app, form.screening));
}

TlCcChoiceContainer* PdCcFormChoice::MakeNewClientData(const Communication::FormData* form) const
{
    if (form == nullptr)
        return MakeNewClientData(std::uint64_t{sc_noForm}, static_cast<void*>(nullptr), wxString());
    auto copy = std::make_unique<Communication::FormData>(*form);
    const wxString toolTip = GetToolTiptext(*copy);
    return MakeNewClientData(std::uint64_t{form->id}, copy.release(), &DeleteFormData, toolTip);
}

bool PdCcFormChoice::IsAccepted(const Communication::FormData* form) const
{
    return m_panel != nullptr && m_panel->AcceptedByFilter(form, PdFormsPanelAccess::sc_jobResolution,
                                                           PdFormsPanelAccess::sc_jobColorMode,
                                                           PdFormsPanelAccess::sc_jobScreeningMode);
}

void PdCcFormChoice::ApplyFilter()
{
    for (unsigned int index = 0; index < GetCount(); ++index) {
        const Communication::FormData* form = GetFormData(index);
        if (form == nullptr)
            continue;
        if (IsAccepted(form))
            Enable(std::uint64_t{form->id});
        else
            Disable(std::uint64_t{form->id});
    }
}

// ---- Filling and selecting ----

int PdCcFormChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr)
        return wxNOT_FOUND;
    m_app = app;
    PdFormsPanelAccess* panel = m_panel != nullptr ? m_panel : FindFormsPanel(*app);
    if (panel == nullptr)
        return PdCcChoice::FillWithFeatureLoop(definition, app, value);
    m_panel = panel;
    if (GetCount() == 0) {
        // A refill drops the listener of the "Off" it replaces.
        m_offListener.UnbindAll();
        const TlSharedPointer<LocalizationListener> listener =
            PdNewMemberListener<LocalizationListener>(this, &PdCcFormChoice::RelocalizeForms);
        const wxString off = app->BindLocalizationListener(listener, false, m_offTextId);
        m_offListener.Add(app, listener);
        Append(off, MakeNewClientData(nullptr));
    }
    if (panel->GetFormsCache().empty())
        panel->UpdateForms(PdFormsPanelAccess::UpdateForms_QueryDevice);
    FillChoiceWithForms(panel->GetFormsCache(), static_cast<std::uint32_t>(value));
    return wxNOT_FOUND;
}

void PdCcFormChoice::FillChoiceWithForms(const Communication::FormDatas& forms, std::uint32_t selectId)
{
    if (m_panel == nullptr)
        return;
    const bool handlerWasEnabled = GetEvtHandlerEnabled();
    if (handlerWasEnabled)
        SetEvtHandlerEnabled(false);
    {
        TlCcChoiceLocker locker;
        LockUpdate(locker);
        unsigned int index = GetCount() > 0 && HasClientData(0) && GetFormData(0) == nullptr ? 1 : 0;
        for (const Communication::FormData& form : forms) {
            const wxString name = wxString::FromUTF8(form.name);
            if (index < GetCount()) {
                const Communication::FormData* held = GetFormData(index);
                if (held == nullptr || !PdIsSameDeviceForm(*held, form)) {
                    SetClientObject(index, MakeNewClientData(&form));
                    SetString(index, name);
                }
            } else {
                Append(name, MakeNewClientData(&form));
            }
            if (IsAccepted(&form))
                Enable(std::uint64_t{form.id});
            else
                Disable(std::uint64_t{form.id});
            ++index;
        }
        while (GetCount() > index)
            Delete(GetCount() - 1);
    }
    if (handlerWasEnabled)
        SetEvtHandlerEnabled(true);
    SetFormSelection(selectId);
    // The selected item's data may be new: its tooltip is shown.
    SetSelection(GetSelection(), false);
}

void PdCcFormChoice::SetFormSelection(std::uint32_t id)
{
    const int selection = GetSelection();
    if (selection >= 0) {
        const Communication::FormData* form = GetFormData(static_cast<unsigned int>(selection));
        if (form != nullptr && form->id == id && IsAccepted(form))
            return;
        if (selection == 0 && form == nullptr && id == sc_noForm)
            return;
    }
    for (unsigned int index = 1; index < GetCount(); ++index) {
        const Communication::FormData* form = GetFormData(index);
        if (form != nullptr && form->id == id && IsAccepted(form)) {
            SetSelection(static_cast<int>(index), false);
            return;
        }
    }
    // Not offered, or rejected by the filter: the record takes no form through the selection's path.
    if (GetCount() > 0)
        SetSelection(0, true);
}

void PdCcFormChoice::RelocalizeForms(PdUiContext* app, std::uint64_t textId)
{
    if (app == nullptr || GetCount() == 0 || GetFormData(0) != nullptr)
        return;
    DefaultReLocalize(this, 0, app->Localize(textId));
}

// ---- Binding ----

void PdCcFormChoice::BindToPrinterDriverAndConnectAllEvents(
    PdUiContext* app, const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& coreDataListener,
    const TlSharedPointer<EventListener>& eventListener)
{
    PdCcBindable::BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
    if (app != nullptr)
        app->GetModel().BindSecondary(trait, PdNewMemberListener<SecondaryCoreDataListener>(
                                                 this, &PdCcFormChoice::ApplySecondaryCoreDataUpdateToUi));
}

void PdCcFormChoice::ApplySecondaryCoreDataUpdateToUi(CoreDataUpdateFlags_t flags)
{
    if (m_panel == nullptr || !flags.IsSet(CoreDataExternalRefresh))
        return;
    const Communication::FormData* selected = GetCurrentSelectedFormData();
    FillChoiceWithForms(m_panel->GetFormsCache(), GetIdentifier(selected));
}
