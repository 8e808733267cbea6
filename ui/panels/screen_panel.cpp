/*
 * Completes the imaging page after the base class has set it up, then keeps it in step with the
 * resolution, the installed screen names and the language. A resolution change asks the engine for
 * the matching frequencies and sends them to the model as one combined set. Both naming listeners
 * of a screen-type choice end in the same relabelling routine and carry the same pair of feature
 * definition and choice. All of this goes through the UI context; without one, the additions and
 * reactions here do nothing.
 */
#include "ui/panels/screen_panel.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/allowances/feature_defaults.h"
#include "core/engine/value_set_catalogue.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/option_fill.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/screen_type_names.h"
#include "ui/widgets/window_helpers.h"

// Lets wxWidgets create the panel by its class name, for which it needs the default constructor.
// PrepareControl looks up the offered row under the same name, so renaming the class changes that
// lookup too.
wxIMPLEMENT_DYNAMIC_CLASS(ScreenPanel, Base4Panels);

namespace {

// The windows of the layout that carry a text of their own.
struct LocalizedWindow {
    const char* name;
    std::uint64_t textId;
};
// The seven labels listed here appear again in Initialize, where they are tied to their features;
// a renamed layout window has to be changed in both places.
constexpr LocalizedWindow sc_localizedWindows[] = {
    {"SCREEN_GRP_SCREEN", 635},       {"SCREEN_GRP_SCREENING", 754},   {"SCREEN_LBL_SCREENDOT", 1382},
    {"SCREEN_LBL_SCREENFREQ", 1380},  {"SCREEN_LBL_SCREENANGLE", 1381}, {"SCREEN_LBL_CYAN", 1221},
    {"SCREEN_LBL_MAGENTA", 1215},     {"SCREEN_LBL_YELLOW", 1209},     {"SCREEN_LBL_BLACK", 1194},
    {"SCREEN_GRP_OUTLINE", 1081},
};

// The custom screen's three features of each colour, in the column headers' order.
template <class Dot, class Freq, class Angle>
std::list<PdDataTraitReference> ColourFeatures(const PdCoreData& r)
{
    return {r.Member<Dot>(), r.Member<Freq>(), r.Member<Angle>()};
}

// The installed screen-name options behind a screen type's items.
template <class Dt>
std::list<PdDataTraitReference> ScreenNameOptions(const PdInstallableOptions& options);
// These must be the options PdLocalizeScreenTypeName reads for the same feature. One left out here
// would still be shown in the brackets, but a change of it would not relabel the choice.
template <>
std::list<PdDataTraitReference> ScreenNameOptions<DtScreenTypeImage>(const PdInstallableOptions& options)
{
    return {options.Member<DtScreenTypeNameImageDot1>(), options.Member<DtScreenTypeNameImageDot2>(),
            options.Member<DtScreenTypeNameImageError>()};
}
template <>
std::list<PdDataTraitReference> ScreenNameOptions<DtScreenTypeTextGraphics>(const PdInstallableOptions& options)
{
    return {options.Member<DtScreenTypeNameTextGraphicsDot1>(), options.Member<DtScreenTypeNameTextGraphicsDot2>()};
}

// A frequency default: a colour that keeps its frequency comes back as the option count.
template <class Dt>
bool Moves(typename Dt::ConstEnumMember_t value)
{
    // With two options, 0 and 1 move the colour and 2 keeps it. The unsigned cast also turns a
    // negative value into one far past the count.
    return static_cast<unsigned long>(value) < Dt::GetFeatureData().optionCount;
}

template <class Dt>
PdSlotValue_t<Dt> SlotValue(typename Dt::ConstEnumMember_t value)
{
    return static_cast<PdSlotValue_t<Dt>>(value);
}

// The screening-mode radio button of one value, with its own icon for that value.
void BindScreeningModeButton(ScreenPanel& panel, PdUiContext* app, PdScreeningMode_e value)
{
    const DtScreeningMode& mode = app->GetCoreData().Member<DtScreeningMode>();
    PdCcRadioButton* button = panel.BindRadioButton(wxString("SCREENINGMODE"), mode, value);
    if (button == nullptr)
        return;
    // Held by a unique_ptr so that an icon whose Create fails is deleted on the early return.
    auto made = std::make_unique<PdCcConstraintIcon>();
    if (!made->Create(button, PdConstraintIconAlignment_t(ConstraintIconAlignRight) | ConstraintIconAlignVCenter))
        return;
    // Its parent window owns it from now on.
    made.release()->BindToPrinterDriver(mode, app, static_cast<unsigned char>(value));
}

constexpr Base4Panels::Description sc_description{"SCREEN", Base4Panels::Offers_e::Unconditional};

}  // namespace

std::list<wxWindow*> ScreenPanel::LocalizationChangeData::GetWindows() const
{
    // A null choice gives an empty list, so nobody walking the list meets a null window.
    if (m_choice == nullptr)
        return {};
    return {m_choice};
}

ScreenPanel::ScreenPanel() : Base4Panels(sc_description) {}

ScreenPanel::~ScreenPanel() = default;

void ScreenPanel::Initialize()
{
    Base4Panels::Initialize();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    const PdCoreData& r = app->GetCoreData();

    // Runs after each button's own binding has applied the new resolution.
    BindAllEvents(FindInPanel<PdCcRadioPanel>("SCREEN_PNL_RESOLUTION"),
                  PdCcBindable::NewEventListener(this, &ScreenPanel::OnResolutionChanged));

    BindScreeningModeButton(*this, app, PdScreeningMode_Fixed);
    BindScreeningModeButton(*this, app, PdScreeningMode_Custom);

    for (const LocalizedWindow& window : sc_localizedWindows)
        app->AutoLocalize(FindInPanel<wxWindow>(window.name), window.textId);

    // The first four labels each follow one colour's dot, frequency and angle, the last three each
    // follow one property over all four colours. Each of the twelve features therefore belongs to
    // two labels, its row's and its column's.
    const struct {
        const char* name;
        std::list<PdDataTraitReference> features;
    } tiedLabels[] = {
        {"SCREEN_LBL_CYAN", ColourFeatures<DtScreenDotCyan, DtScreenFreqCyan, DtScreenAngleCyan>(r)},
        {"SCREEN_LBL_MAGENTA", ColourFeatures<DtScreenDotMagenta, DtScreenFreqMagenta, DtScreenAngleMagenta>(r)},
        {"SCREEN_LBL_YELLOW", ColourFeatures<DtScreenDotYellow, DtScreenFreqYellow, DtScreenAngleYellow>(r)},
        {"SCREEN_LBL_BLACK", ColourFeatures<DtScreenDotBlack, DtScreenFreqBlack, DtScreenAngleBlack>(r)},
        {"SCREEN_LBL_SCREENDOT",
         {r.Member<DtScreenDotCyan>(), r.Member<DtScreenDotMagenta>(), r.Member<DtScreenDotYellow>(),
          r.Member<DtScreenDotBlack>()}},
        {"SCREEN_LBL_SCREENFREQ",
         {r.Member<DtScreenFreqCyan>(), r.Member<DtScreenFreqMagenta>(), r.Member<DtScreenFreqYellow>(),
          r.Member<DtScreenFreqBlack>()}},
        {"SCREEN_LBL_SCREENANGLE",
         {r.Member<DtScreenAngleCyan>(), r.Member<DtScreenAngleMagenta>(), r.Member<DtScreenAngleYellow>(),
          r.Member<DtScreenAngleBlack>()}},
    };
    // A label the layout does not have is passed over.
    for (const auto& label : tiedLabels)
        if (wxWindow* window = FindInPanel<wxWindow>(label.name))
            EnforceSameState(label.features, window);

    // No feature stands behind the layout's glossy check box.
    TlVerifiedShow(FindInPanel<wxWindow>("SCREEN_CHK_GLOSSY"), false);
}

void ScreenPanel::OnResolutionChanged(wxEvent& event)
{
    // Comes before the early return, so that other handlers receive the event in either case.
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    PdScreenFreqBlack_e black;
    PdScreenFreqCyan_e cyan;
    PdScreenFreqMagenta_e magenta;
    PdScreenFreqYellow_e yellow;
    // Fills all four variables, which have no value before this call. The order black, cyan,
    // magenta, yellow holds from here on: the value set and the flags below are matched by slot
    // number alone.
    PdGetScreeningDefaults(app->GetCoreData(), black, cyan, magenta, yellow);
    PdScreenFrequencyMultiVals_t values = PdMakeValueSet<PdScreenFrequencyMultiVals_t>(
        SlotValue<DtScreenFreqBlack>(black), SlotValue<DtScreenFreqCyan>(cyan),
        SlotValue<DtScreenFreqMagenta>(magenta), SlotValue<DtScreenFreqYellow>(yellow));
    const bool moves[] = {Moves<DtScreenFreqBlack>(black), Moves<DtScreenFreqCyan>(cyan),
                          Moves<DtScreenFreqMagenta>(magenta), Moves<DtScreenFreqYellow>(yellow)};
    bool any = false;
    for (std::size_t slot = 0; slot < std::size(moves); ++slot) {
        // A colour that keeps its frequency carries the option count, which is no real option, so
        // its slot must not be applied. If only black moves, slot 0 stays valid, slots 1 to 3 are
        // marked invalid and the set is still sent.
        values.MarkInvalid(slot, !moves[slot]);
        any = any || moves[slot];
    }
    // Part of the user's resolution change: its undo entry takes the frequencies too.
    if (any)
        app->GetModel().Set(PdAppModel::AutoUndoAddToLast, values);
}

template <class Dt>
void ScreenPanel::AttachScreenTypeNames(const PrepareControlData& data)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // The cast gives null for a missing control as well as for one that is not a choice; the
    // relabelling routine checks for that.
    const LocalizationChangeData names(&Dt::GetFeatureData(), dynamic_cast<PdCcChoice*>(data.GetControl()));
    app->GetModel().BindSecondary(
        ScreenNameOptions<Dt>(app->GetInstallableOptions()),
        PdNewMemberListener<SecondaryCoreDataListener>(this, &ScreenPanel::UpdateByInstallableOptions<Dt>, names));
    // No single text id fits here, since each item has its own text; the routine looks them up
    // itself.
    app->BindLocalizationListener(
        PdNewMemberListener<LocalizationListener>(this, &ScreenPanel::UpdateScreenTypeLocalization<Dt>, names), true,
        sc_noTextId);
}

template <class Dt>
void ScreenPanel::UpdateByInstallableOptions(CoreDataUpdateFlags_t flags, LocalizationChangeData& data)
{
    // Notifications that do not report a changed value are ignored, as the names would come out
    // the same.
    if (flags.IsSet(CoreDataValueChanged))
        UpdateScreenTypeLocalization<Dt>(GetUiContext(), sc_noTextId, data);
}

template <class Dt>
void ScreenPanel::UpdateScreenTypeLocalization(PdUiContext* app, std::uint64_t /*textId*/, LocalizationChangeData& data)
{
    PdCcChoice* choice = data.GetChoice();
    if (app == nullptr || choice == nullptr || data.GetFeature() == nullptr)
        return;
    const PdEnumFeature& definition = *data.GetFeature();
    for (unsigned long option = 0; option < PdOptionCount(definition); ++option) {
        // Each text is built afresh from the definition, so repeated relabelling never piles up
        // brackets.
        wxString text = app->Localize(definition.options[option].textId);
        // For the image type's first dot screen, an installed value of 3 finds text 1678, which
        // goes into the brackets. A value of 0 matches no row and 10 or more is rejected, so both
        // leave the plain option text.
        const PdTextId_t name = PdLocalizeScreenTypeName(static_cast<typename Dt::ConstEnumMember_t>(option),
                                                         app->GetInstallableOptions());
        const wxString addition = name != sc_noTextId ? app->Localize(name) : wxString();
        if (!addition.empty())
            text << " (" << addition << ")";
        // The item is found by the option's value, so its position in the list does not matter.
        DefaultReLocalize(choice, choice->FindByValue(option), text);
    }
}

// The template bodies are in this source file while the calls are in screen_panel_rows.cpp, so
// linking depends on these two lines. Another screen type would need its own line here, a
// ScreenNameOptions specialisation and a PdLocalizeScreenTypeName overload.
template void ScreenPanel::AttachScreenTypeNames<DtScreenTypeImage>(const PrepareControlData& data);
template void ScreenPanel::AttachScreenTypeNames<DtScreenTypeTextGraphics>(const PrepareControlData& data);
