#include "ui/controls/bound_choice.h"

#include "core/definitions/feature_definitions.h"
#include "util/conversions/string_conversions.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr PdTextId_t sc_profileNumberTextId = 1344;  // "No." (L10N_FINISHING_TT_TRIMUNITPROFILEID_NUMBER)
constexpr PdTextId_t sc_profileModeTextId = 473;     // "Mode" (L10N_FINISHING_TT_TRIMUNITPROFILEID_MODE)
// Modes above it are those the device reported outside the known ones.
constexpr std::uint32_t sc_lastKnownTrimmingMode = 4;

unsigned long OptionCount(const PdEnumFeature& definition)
{
    return std::min<unsigned long>(definition.optionCount, PdEnumFeature::sc_maxOptions);
}

}  // namespace

PdTextId_t PdSafeGetLocId(const PdEnumFeature& feature, unsigned long index)
{
    const unsigned long count = OptionCount(feature);
    if (index < count)
        return feature.options[index].textId;
    if (feature.defaultIndex < count)
        return feature.options[feature.defaultIndex].textId;
    return sc_noTextId;
}

// ---- PdCcChoice ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcChoice, TlCcChoice);

PdCcChoice::PdCcChoice()
{
    PrepareAtEnd(this, wxEVT_CHOICE);
}

PdCcChoice::PdCcChoice(wxWindow* parent, wxWindowID id) : TlCcChoice(parent, id)
{
    PrepareAtEnd(this, wxEVT_CHOICE);
}

PdCcChoice::~PdCcChoice() = default;

wxString PdCcChoice::GetControlBaseName()
{
    static const wxString s_baseName("CH");
    return s_baseName;
}

void PdCcChoice::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    BindAtEnd(wxEVT_CHOICE, listener);
}

void PdCcChoice::ShowBound(bool show)
{
    if (show)
        ShowAll();
    PdShowBoundControl(this, GetLabelWindow(), show);
}

void PdCcChoice::EnableValues(const std::list<unsigned long>& values, bool enable)
{
    for (unsigned long value : values) {
        if (enable)
            Enable(static_cast<std::uint64_t>(value));
        else
            Disable(static_cast<std::uint64_t>(value));
    }
}

void PdCcChoice::ShowValues(const std::list<unsigned long>& values, bool show)
{
    for (unsigned long value : values) {
        if (show)
            Show(static_cast<std::uint64_t>(value));
        else
            Hide(static_cast<std::uint64_t>(value));
    }
}

void PdCcChoice::SetLabel(wxStaticText* label, PdUiContext* app, std::uint64_t textId)
{
    TlCcChoice::SetLabel(label);
    if (app != nullptr && GetLabelWindow() != nullptr)
        app->AutoLocalize(GetLabelWindow(), textId);
}

bool PdCcChoice::FillWithFeatureInitalization(FillWithFeatureInitalization_e mode)
{
    const bool handlerWasEnabled = GetEvtHandlerEnabled();
    if (handlerWasEnabled)
        SetEvtHandlerEnabled(false);
    Freeze();
    if (mode == FillWithFeatureInitalization_Clear) {
        TlCcChoiceLocker locker;
        LockUpdate(locker);
        UnbindOptionListeners();
        Clear();
    }
    return handlerWasEnabled;
}

int PdCcChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr)
        return wxNOT_FOUND;
    const unsigned long count = OptionCount(definition);
    const unsigned long target = value < count ? value : definition.defaultIndex;
    int position = wxNOT_FOUND;
    m_optionListenersApp = app;
    for (unsigned long index = 0; index < count; ++index) {
        const PdEnumChoice& option = definition.options[index];
        const TlSharedPointer<LocalizationListener> listener =
            PdNewMemberListener<LocalizationListener>(this, &PdCcChoice::ReLocalize, std::uint64_t{index});
        const wxString text = app->BindLocalizationListener(listener, false, option.textId);
        m_optionListeners.push_back(listener);
        const char* code = option.languages.GetFirstAvailablePdlCode();
        const int item = Append(text, MakeNewClientData(std::uint64_t{index}, code, wxString()));
        if (index == target)
            position = item;
    }
    return position;
}

void PdCcChoice::FillWithFeatureClosure(int position, bool handlerWasEnabled)
{
    const int count = static_cast<int>(GetCount());
    if (position >= 0 && position < count)
        SetSelection(position, false);
    else if (count > 0 && GetSelection() == wxNOT_FOUND)
        SetSelection(0, false);
    Thaw();
    if (handlerWasEnabled)
        SetEvtHandlerEnabled(true);
}

void PdCcChoice::FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    const bool handlerWasEnabled = FillWithFeatureInitalization(FillWithFeatureInitalization_Clear);
    const int position = FillWithFeatureLoop(definition, app, value);
    FillWithFeatureClosure(position, handlerWasEnabled);
}

void PdCcChoice::FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, const char* code)
{
    unsigned long index = definition.defaultIndex;
    const unsigned long count = OptionCount(definition);
    for (unsigned long i = 0; code != nullptr && i < count; ++i) {
        const char* optionCode = definition.options[i].languages.GetFirstAvailablePdlCode();
        if (optionCode != nullptr && std::strcmp(optionCode, code) == 0) {
            index = i;
            break;
        }
    }
    FillWithFeature(definition, app, index);
}

void PdCcChoice::ReLocalize(PdUiContext* app, std::uint64_t textId, std::uint64_t& value)
{
    if (app == nullptr)
        return;
    const wxString text = app->Localize(textId);
    const auto hidden = FindHidden(value);
    if (hidden != GetHiddenItems().end()) {
        hidden->second.text = text;
        return;
    }
    DefaultReLocalize(this, FindByValue(value), text);
}

void PdCcChoice::UnbindOptionListeners()
{
    if (m_optionListenersApp != nullptr)
        for (const TlSharedPointer<LocalizationListener>& listener : m_optionListeners)
            m_optionListenersApp->UnbindLocalizationListener(listener);
    m_optionListeners.clear();
}

// ---- Subclasses ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcColorChoice, PdCcChoice);

int PdCcColorChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    return PdCcChoice::FillWithFeatureLoop(definition, app, value);
}

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTrimmingProfileChoice, PdCcChoice);

wxString PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(const PdTrimmingProfile& profile,
                                                                  PdUiContext* app)
{
    if (app == nullptr)
        return wxString();
    wxString text = app->Localize(sc_profileNumberTextId) + ": " +
                    wxString::FromUTF8(TlConvertToString(static_cast<unsigned int>(profile.index))) + "\n";
    const auto mode = static_cast<std::uint32_t>(profile.mode);
    if (mode <= sc_lastKnownTrimmingMode)
        text += app->Localize(sc_profileModeTextId) + ": " + app->Localize(PdSafeGetLocId(gc_dfTrimmingMode, mode)) +
                "\n";
    if (text.EndsWith("\n"))
        text.RemoveLast();
    return text;
}
