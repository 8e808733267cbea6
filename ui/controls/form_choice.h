#pragma once
// The choice of a form stored on the printer for the job's every page, a page put before the job
// or one after it (DtJobForm, DtPrepend, DtAppend): "Off", then the forms of the forms panel's
// cache, those that do not suit the job's resolution, colour mode and screening greyed. A choice
// writes the form's id with its page count, resolution, screening and colour mode in one change.
// The forms panel keeps the cache; the choice finds it by the panel's class name, "FormsPanel",
// and without it holds no forms.

#include "app_model/device_data/device_forms_queries.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/value_set_catalogue.h"
#include "ui/controls/bound_choice.h"

#include <wx/stattext.h>

#include <cstdint>

// What a form choice needs of the forms panel, which implements it.
class PdFormsPanelAccess {
public:
    enum UpdateForms_e : int {
        UpdateForms_FromCache = 0,    // choices and list rebuilt from the cache
        UpdateForms_QueryDevice = 1,  // the printer is asked first (a read only)
    };
    // What AcceptedByFilter takes for the job's current resolution, colour mode and screening.
    static constexpr PdResolution_e sc_jobResolution = static_cast<PdResolution_e>(2);
    static constexpr PdColorMode_e sc_jobColorMode = static_cast<PdColorMode_e>(3);
    static constexpr PdScreeningMode_e sc_jobScreeningMode = static_cast<PdScreeningMode_e>(2);

    virtual ~PdFormsPanelAccess() = default;

    // The printer's forms, ascending by id.
    virtual const Communication::FormDatas& GetFormsCache() const = 0;
    // Whether the form suits the job (PdIsFormAcceptedForJob, the job's values in place of the
    // stand-ins above); no form always does.
    virtual bool AcceptedByFilter(const Communication::FormData* form, PdResolution_e resolution,
                                  PdColorMode_e colorMode, PdScreeningMode_e screeningMode) const = 0;
    virtual void UpdateForms(UpdateForms_e kind) = 0;
    // Shows the form (none: no preview) as chosen in the source window.
    virtual void UpdatePreviewData(const Communication::FormData* form, wxWindow* source) = 0;

protected:
    PdFormsPanelAccess() = default;
    PdFormsPanelAccess(const PdFormsPanelAccess&) = default;
    PdFormsPanelAccess& operator=(const PdFormsPanelAccess&) = default;
};

// The filter's rule: no form passes; a form passes when its resolution and its screening are the
// job's, and its colour mode is the job's or, for a job in automatic colour, colour.
bool PdIsFormAcceptedForJob(const Communication::FormData* form, PdResolution_e resolution, PdColorMode_e colorMode,
                            PdScreeningMode_e screeningMode);

// A form's resolution, colour mode and screening as the forms panel and the form tooltips show
// them; empty for any other value.
wxString PdFormResolutionText(const PdUiContext& app, Communication::FormData::Resolution_e resolution);
wxString PdFormColorModeText(const PdUiContext& app, Communication::FormData::ColorMode_e colorMode);
wxString PdFormScreeningText(const PdUiContext& app, Communication::FormData::Screening_e screening);

// The feature group a form choice writes, and its "Off" text.
template <class Dt>
struct PdFormChoiceFamily;
#define PD_FORM_CHOICE_FAMILY(Name, OffTextId)               \
    template <>                                              \
    struct PdFormChoiceFamily<Dt##Name> {                    \
        using MultiVals_t = Pd##Name##MultiVals_t;           \
        static constexpr PdTextId_t sc_offTextId = OffTextId; \
    };
PD_FORM_CHOICE_FAMILY(JobForm, 296)  // "Off" (L10N_OPT_JOBFORM_NOFORM)
PD_FORM_CHOICE_FAMILY(Prepend, 297)  // "Off" (L10N_OPT_PREPEND_NOFORM)
PD_FORM_CHOICE_FAMILY(Append, 298)   // "Off" (L10N_OPT_APPEND_NOFORM)
#undef PD_FORM_CHOICE_FAMILY

class PdCcFormChoice : public PdCcChoice {
public:
    // The id of no form, also the value of the "Off" item.
    static constexpr std::uint32_t sc_noForm = 0xFFFFFFFFu;

    PdCcFormChoice();
    PdCcFormChoice(wxWindow* parent, wxWindowID id);
    ~PdCcFormChoice() override;

    using PdCcChoice::MakeNewClientData;

    // With a forms panel: "Off" first (with a listener that keeps its text in the language), the
    // panel asked for its forms when its cache is empty, and the cache's forms with `value`
    // selected; -1, the selection being made. Without a panel, the feature's own options (the
    // form features have none). Nothing without an application.
    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;
    // The binding, and a secondary listener that refills the choice from the cache on 8192.
    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override;

    // The panel a choice bound to no feature shows (a list's cell editor).
    void SetFormsPanel(PdFormsPanelAccess* panel) { m_panel = panel; }
    PdFormsPanelAccess* GetFormsPanel() const { return m_panel; }
    // The form of the item; none for "Off" or an index outside the items.
    const Communication::FormData* GetFormData(unsigned int index) const;
    const Communication::FormData* GetCurrentSelectedFormData() const;
    static std::uint32_t GetIdentifier(const Communication::FormData* form);
    // Five "label: value" lines (pages, page size, resolution, colour mode, screening) without a
    // final line feed; empty without panel or application.
    wxString GetToolTiptext(const Communication::FormData& form) const;
    // Value the form's id, pointer an owned copy of the form, tooltip its text; for no form the
    // "Off" item's.
    TlCcChoiceContainer* MakeNewClientData(const Communication::FormData* form) const;

    // Brings the items after "Off" to the forms, in their order, greys those the filter rejects,
    // and selects the form `selectId` (SetFormSelection). Nothing without a panel.
    void FillChoiceWithForms(const Communication::FormDatas& forms, std::uint32_t selectId);
    // Keeps a selection of that form, or selects its item without an event; when the form is not
    // offered or rejected, "Off" with an event, which writes no form.
    void SetFormSelection(std::uint32_t id);
    // The language listener of "Off".
    void RelocalizeForms(PdUiContext* app, std::uint64_t textId);
    void ApplySecondaryCoreDataUpdateToUi(CoreDataUpdateFlags_t flags);

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    // By the exact flags: the value, the control's enabled and its shown state; nothing else.
    template <class Dt>
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values,
                                 BindablePrivateDataEx<Dt>& data);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);

private:
    static constexpr int sc_jobResolution = PdFormsPanelAccess::sc_jobResolution;
    static constexpr int sc_jobScreeningMode = PdFormsPanelAccess::sc_jobScreeningMode;
    static constexpr int sc_jobColorMode = PdFormsPanelAccess::sc_jobColorMode;

    template <class MV, std::size_t K, class V>
    static PdSlotValue_t<typename MV::template Trait_t<K>> SlotValue(V value)
    {
        return static_cast<PdSlotValue_t<typename MV::template Trait_t<K>>>(value);
    }
    bool IsAccepted(const Communication::FormData* form) const;
    // Every form item greyed or not by the filter.
    void ApplyFilter();
    // The forms panel of the main dialog, or null.
    static PdFormsPanelAccess* FindFormsPanel(PdUiContext& app);

    std::uint64_t m_offTextId = sc_noTextId;
    PdFormsPanelAccess* m_panel = nullptr;
    PdUiContext* m_app = nullptr;
    PdOptionListeners m_offListener;

    wxDECLARE_DYNAMIC_CLASS(PdCcFormChoice);
};

// ---- The per-feature templates ----

template <class Dt>
void PdCcFormChoice::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    m_offTextId = PdFormChoiceFamily<Dt>::sc_offTextId;
    const PdEnumFeature& definition = Dt::GetFeatureData();
    SetLabel(label, app, definition.labelTextId);
    FillWithFeature(definition, app, static_cast<unsigned long>(trait.Val()));
    PdBindControl<Dt>(this, app, trait);
}

template <class Dt>
void PdCcFormChoice::ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& /*values*/,
                                             BindablePrivateDataEx<Dt>& data)
{
    switch (flags.Get()) {
    case CoreDataValueChanged:
        if (data.GetUiContext() == nullptr)
            return;
        SetFormSelection(static_cast<std::uint32_t>(data.Trait().Val()));
        if (m_panel != nullptr)
            m_panel->UpdatePreviewData(GetCurrentSelectedFormData(), this);
        return;
    case CoreDataEnabled:
    case CoreDataDisabled:
        // Enabled as a whole, every item is, but the forms that do not suit the job.
        if (flags.Get() == CoreDataEnabled) {
            EnableAll();
            ApplyFilter();
        }
        Enable(flags.Get() == CoreDataEnabled);
        return;
    case CoreDataShown:
    case CoreDataHidden:
        if (flags.Get() == CoreDataShown)
            ShowAll();
        PdShowBoundControl(this, GetLabelWindow(), flags.Get() == CoreDataShown);
        return;
    default:
        return;
    }
}

template <class Dt>
void PdCcFormChoice::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    const int selection = GetSelection();
    if (selection < 0 || static_cast<unsigned int>(selection) >= GetCount())
        return;
    const auto stored = static_cast<std::uint32_t>(data->Trait().Val());
    // A disabled form reached by keys or the wheel: the record's form is shown again.
    if (IsItemDisabled(selection)) {
        const int item = FindByValue(std::uint64_t{stored});
        SetSelection(item != wxNOT_FOUND && !IsItemDisabled(item) ? item : 0, false);
        return;
    }
    using MV = typename PdFormChoiceFamily<Dt>::MultiVals_t;
    const Communication::FormData* form = GetFormData(static_cast<unsigned int>(selection));
    const std::uint32_t id = GetIdentifier(form);
    // No form: no pages, and the job's resolution, screening and colour mode.
    MV values(SlotValue<MV, 0>(id), SlotValue<MV, 1>(form != nullptr ? form->pageCount : 0u),
              SlotValue<MV, 2>(form != nullptr ? static_cast<int>(form->resolution) : sc_jobResolution),
              SlotValue<MV, 3>(form != nullptr ? static_cast<int>(form->screening) : sc_jobScreeningMode),
              SlotValue<MV, 4>(form != nullptr ? static_cast<int>(form->colorMode) : sc_jobColorMode), nullptr,
              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The form stored already: only its companions are written.
    if (id == stored)
        PdSetMultiValueMemberValidity<0>(values, false);
    data->GetUiContext()->GetModel().Set(PdAppModel::AutoUndoRecord, values);
    if (m_panel != nullptr)
        m_panel->UpdatePreviewData(GetCurrentSelectedFormData(), this);
}
