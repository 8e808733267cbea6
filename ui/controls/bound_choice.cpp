/*
 * Fills a choice from a feature's options and carries label, language and per-value changes to its
 * items. A fill runs through three virtual steps, begin, append and close, so a derived choice can
 * replace one and keep the rest. Items are addressed by their value and not by position, which
 * lets states and translations reach them after insertions. The language listeners of a fill and
 * of fixed items share m_optionListeners, which the next fill starts by passing to
 * PdBeginOptionFill.
 */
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

}  // namespace

PdTextId_t PdSafeGetLocId(const PdEnumFeature& feature, unsigned long index)
{
    const unsigned long count = PdOptionCount(feature);
    if (index < count)
        return feature.options[index].textId;
    // With three options and default 1, index 7 gives option 1's text; a default of 3 would fall
    // through to sc_noTextId.
    if (feature.defaultIndex < count)
        return feature.options[feature.defaultIndex].textId;
    return sc_noTextId;
}

// ---- PdCcChoice ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcChoice, TlCcChoice);

PdCcChoice::PdCcChoice()
{
    // Both constructors prepare the same event type that BindAllEvents binds, so the three must
    // change together.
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
    // Showing the control also brings back items hidden one by one; hiding it leaves the items'
    // own states alone.
    if (show)
        ShowAll();
    PdShowBoundControl(this, GetLabelWindow(), show);
}

void PdCcChoice::EnableValues(const std::list<unsigned long>& values, bool enable)
{
    // The cast selects the per-item call taking a value; Enable with a bool acts on the whole
    // control, as in EnableBound.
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
    // The label is read back after being stored, so a null label simply leaves nothing to
    // localize.
    if (app != nullptr && GetLabelWindow() != nullptr)
        app->AutoLocalize(GetLabelWindow(), textId);
}

bool PdCcChoice::FillWithFeatureInitalization(FillWithFeatureInitalization_e mode)
{
    return PdBeginOptionFill(*this, mode == FillWithFeatureInitalization_Clear, m_optionListeners);
}

int PdCcChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    return PdAppendOptions(*this, definition, app, value, m_optionListeners);
}

void PdCcChoice::FillWithFeatureClosure(int position, bool handlerWasEnabled)
{
    PdEndOptionFill(*this, position, handlerWasEnabled);
}

// The steps must run in this order: the first reports whether the event handler was on, and the
// last needs that answer together with the position found while appending.
void PdCcChoice::FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    const bool handlerWasEnabled = FillWithFeatureInitalization(FillWithFeatureInitalization_Clear);
    const int position = FillWithFeatureLoop(definition, app, value);
    FillWithFeatureClosure(position, handlerWasEnabled);
}

void PdCcChoice::FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, const char* code)
{
    // Starting from the default covers a null or unknown code. For options with codes A, B, B, the
    // code "B" gives index 1, and an option without a code never matches.
    unsigned long index = definition.defaultIndex;
    const unsigned long count = PdOptionCount(definition);
    for (unsigned long i = 0; code != nullptr && i < count; ++i) {
        const char* optionCode = definition.options[i].languages.GetFirstAvailablePdlCode();
        if (optionCode != nullptr && std::strcmp(optionCode, code) == 0) {
            index = i;
            break;
        }
    }
    // The index is an unsigned long, so this calls the overload taking a value and does not
    // recurse.
    FillWithFeature(definition, app, index);
}

void PdCcChoice::ReLocalize(PdUiContext* app, std::uint64_t textId, std::uint64_t& value)
{
    // Hidden items are passed along because they also need the new text, or they would return in
    // the old language when shown again.
    PdReLocalizeOption(*this, GetHiddenItems(), app, textId, value);
}

int PdCcChoice::InsertLocalizedItem(PdUiContext* app, unsigned int position, std::uint64_t value, std::uint64_t textId)
{
    if (app == nullptr)
        return wxNOT_FOUND;
    // The listener carries the item's value and not its position, since later insertions can move
    // the item.
    const TlSharedPointer<LocalizationListener> listener =
        PdNewMemberListener<LocalizationListener>(this, &PdCcChoice::ReLocalize, value);
    const wxString text = app->BindLocalizationListener(listener, false, textId);
    m_optionListeners.Add(app, listener);
    // The position is clamped to the item count: with 3 items, position 10 inserts at 3.
    return Insert(text, std::min(position, GetCount()),
                  MakeNewClientData(value, static_cast<const char*>(nullptr), wxString()));
}

// ---- Subclasses ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcColorChoice, PdCcChoice);

int PdCcColorChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    return PdCcChoice::FillWithFeatureLoop(definition, app, value);
}

wxIMPLEMENT_DYNAMIC_CLASS(PdCcDeviceListChoice, PdCcChoice);

void PdCcDeviceListChoice::BindToPrinterDriverAndConnectAllEvents(
    PdUiContext* app, const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& coreDataListener,
    const TlSharedPointer<EventListener>& eventListener)
{
    // The event listener is skipped along with the data listener, so without an application this
    // call connects neither direction.
    if (app != nullptr)
        PdCcChoice::BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
}

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTrimmingProfileChoice, PdCcDeviceListChoice);

wxString PdCcTrimmingProfileChoice::GetTrimmingProfileToolTipText(const PdTrimmingProfile& profile,
                                                                  PdUiContext* app)
{
    if (app == nullptr)
        return wxString();
    wxString text = app->Localize(sc_profileNumberTextId) + ": " +
                    wxString::FromUTF8(TlConvertToString(static_cast<unsigned int>(profile.index))) + "\n";
    // As an unsigned number, a negative mode would become a large one and fail the range check
    // below.
    const auto mode = static_cast<std::uint32_t>(profile.mode);
    // The check is needed because PdSafeGetLocId falls back to the default option, which would
    // give an unknown mode the default's name. Profile 3 with mode 2 gets a number line and a mode
    // line; with mode 5 it gets just "No.: 3" in the current language.
    if (mode <= sc_lastKnownTrimmingMode)
        text += app->Localize(sc_profileModeTextId) + ": " + app->Localize(PdSafeGetLocId(gc_dfTrimmingMode, mode)) +
                "\n";
    // Each line is appended with its own line feed, so whichever came last leaves one to remove.
    if (text.EndsWith("\n"))
        text.RemoveLast();
    return text;
}
