/*
 * Fills a choice with the feature's own options, then the main paper profiles, then the favorite
 * and the special entries, each of these two sections under a disabled heading. Sync plans the
 * items from the model and refills the control only when the list differs from the plan or the
 * caller forces it. Item values are encoded per section by FeatureValueToOption, and enabling,
 * hiding and selecting work on these values, so that one profile index reaches the main item and
 * the entries alike. The three filter buttons decide which sections are planned.
 */
#include "ui/controls/paper_profile_choice.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/page_size_text.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/text_table/text_table.h"
#include "ui/widgets/bitmap_button.h"
#include "util/conversions/string_conversions.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Text ids of the built-in text table.
constexpr PdTextId_t sc_numberTextId = 1343;          // "No." (L10N_PAPER_LIST_PAPERPROFILES_NUMBER)
constexpr PdTextId_t sc_nameTextId = 1346;            // "Paper Profile"
constexpr PdTextId_t sc_sizeTextId = 1348;            // "Size"
constexpr PdTextId_t sc_feedDirectionTextId = 1059;   // "Feed Direction"
constexpr PdTextId_t sc_mediaTypeTextId = 221;        // "Type" (L10N_PAPER_LBL_MEDIATYPE)
constexpr PdTextId_t sc_weightTextId = 224;           // "Weight"
constexpr PdTextId_t sc_colorTextId = 225;            // "Color"
constexpr PdTextId_t sc_prepunchedTextId = 269;       // "Pre-Punched"
constexpr PdTextId_t sc_favoritesTextId = 1997;       // "Favorite Paper" (L10N_PAPER_LIST_PAPERPROFILES_FAVORITE)
constexpr PdTextId_t sc_specialsTextId = 2000;        // "Special Paper" (L10N_PAPER_LIST_PAPERPROFILES_SPECIAL)
constexpr PdTextId_t sc_customTextId = 889;           // "Custom" (L10N_OPT_PAGESIZE_CUSTOM)
constexpr PdTextId_t sc_inchTextId = 726;             // "inch"
constexpr PdTextId_t sc_millimetreTextId = 710;       // "mm"
constexpr PdTextId_t sc_noSizeTextId = 258;           // "No Setting" (L10N_OPT_PAGESIZE_NOSETTING)
constexpr PdTextId_t sc_noFeedDirectionTextId = 263;  // "No Setting" (L10N_OPT_FEEDDIR_NOSETTING)
constexpr PdTextId_t sc_prepunchedOnTextId = 29;      // "On"
constexpr PdTextId_t sc_prepunchedOffTextId = 287;    // "Off"
constexpr PdTextId_t sc_allButtonTextId = 1778;       // "All" (L10N_PAPERPROFILE_TT_ALLBUTTON)
constexpr PdTextId_t sc_specialButtonTextId = 2001;   // "Special Paper"
constexpr PdTextId_t sc_favoriteButtonTextId = 1998;  // "Favorite Paper"
constexpr PdTextId_t sc_favoritesDelimiterTextId = 1999;  // "Favorite Paper" (L10N_PAPERPROFILE_FAVORITESDELIM)
constexpr PdTextId_t sc_specialsDelimiterTextId = 2002;   // "Special Paper" (L10N_PAPERPROFILE_SPECIALSDELIM)

// A profile that carries no feed direction and the codes of the properties a tooltip leaves out.
constexpr std::uint32_t sc_noFeedDirection = 3;
// Media types 0 to 7 get a line in the tooltip; a negative or higher code gets none.
constexpr int sc_lastNamedMediaType = 7;
// 0 is shown as "Off" and 1 as "On"; 2 leaves the line out.
constexpr int sc_noPrepunched = 2;
// With this color a custom name, if there is one, stands before the option's text, as in "name
// (color)".
constexpr int sc_customColor = 13;
// The profile's lengths, in micrometres.
constexpr std::uint32_t sc_micrometres = 1000;
// A delimiter never grows longer than this, whatever a font measures.
constexpr std::size_t sc_maxDelimiterPadding = 256;

const wchar_t* const sc_emDash = L"\u2014";

wxString FromUtf8Field(const char* text, std::size_t size)
{
    // The field may be full and lack a terminating null, so the search for its end stops at the
    // size.
    return wxString::FromUTF8(text, strnlen(text, size));
}

// Single values are judged only while the feature as a whole is enabled: a disabled choice keeps
// showing the record's profile instead of writing "No Setting" over it.
bool IsProfileEnabled(const PdUiState& state, const PdDataTrait& indexTrait, unsigned long number)
{
    return !state.IsEnabled(indexTrait) || state.IsEnabled(indexTrait, number);
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPaperProfileChoice, PdCcChoice);

void PdCcPaperProfileChoice::DeletePaperProfileValues(void* values)
{
    // Runs on the void pointer kept with an item, so it may only be paired with an object that
    // Fill created as PaperProfileValues.
    delete static_cast<PaperProfileValues*>(values);
}

PdCcPaperProfileChoice::PdCcPaperProfileChoice() = default;

PdCcPaperProfileChoice::PdCcPaperProfileChoice(wxWindow* parent, wxWindowID id) : PdCcChoice(parent, id) {}

PdCcPaperProfileChoice::~PdCcPaperProfileChoice() = default;

// ---- Values, sections and filter ----

std::uint64_t PdCcPaperProfileChoice::FeatureValueToOption(std::uint64_t value, PdMainPaperProfileType_e type)
{
    // 0 stays the value of "No Setting". Values that are already encoded and the two delimiters
    // come back unchanged, so encoding twice does no harm.
    if (value == 0 || (value & sc_profileBit) != 0 || value == sc_favoritesDelimiter || value == sc_specialsDelimiter)
        return value;
    std::uint64_t offset = 0;
    if (type == PdMainPaperProfileType_Favorite)
        offset = sc_favoritesDelimiter;
    else if (type == PdMainPaperProfileType_Special)
        offset = sc_specialsDelimiter;
    // The bit keeps a profile apart from the feature's options, whose values are plain indexes.
    // The offset keeps the sections apart: number 5 becomes 5 with the bit as a main profile, but
    // sc_favoritesDelimiter + 5 with the bit as a favorite.
    return (value + offset) | sc_profileBit;
}

bool PdCcPaperProfileChoice::ShallBeShown(PdMainPaperProfileType_e type) const
{
    // Until all three buttons are set, the list offers the main profiles alone.
    if (m_allButton == nullptr || m_specialButton == nullptr || m_favoriteButton == nullptr)
        return type == PdMainPaperProfileType_General;
    // "All" overrides the other two buttons; without it, main profiles are not shown.
    if (m_allButton->IsSelected())
        return true;
    if (type == PdMainPaperProfileType_Special)
        return m_specialButton->IsSelected();
    if (type == PdMainPaperProfileType_Favorite)
        return m_favoriteButton->IsSelected();
    return false;
}

int PdCcPaperProfileChoice::GetShowMode() const
{
    // A missing button counts like a selected "All": mode 0. Otherwise favorites alone give 1,
    // specials alone 2 and both together 3.
    if (m_allButton == nullptr || m_specialButton == nullptr || m_favoriteButton == nullptr ||
        m_allButton->IsSelected())
        return 0;
    const bool special = m_specialButton->IsSelected();
    const bool favorite = m_favoriteButton->IsSelected();
    if (special && favorite)
        return 3;
    if (special)
        return 2;
    return favorite ? 1 : 0;
}

void PdCcPaperProfileChoice::SetFilterButtons(TlCcBitmapButton* all, TlCcBitmapButton* special,
                                              TlCcBitmapButton* favorite, PdUiContext* app)
{
    // Only stores the pointers; the list follows the buttons at the next Sync. Without the
    // application ApplyToProfile cannot look up a profile's entries and UpdateTooltip cannot set
    // the buttons' texts.
    m_allButton = all;
    m_specialButton = special;
    m_favoriteButton = favorite;
    m_app = app;
}

// ---- Per-value operations ----

template <class Apply>
bool PdCcPaperProfileChoice::ApplyToProfile(std::uint64_t value, Apply apply)
{
    bool changed = false;
    // Applies the operation to a value whose section is shown, even if its item is not in the list
    // yet, or whose item is in the list despite the filter.
    const auto reach = [&](std::uint64_t item, bool sectionShown) {
        if (sectionShown || FindByValue(item) != wxNOT_FOUND)
            changed = apply(item) || changed;
    };
    reach(FeatureValueToOption(value, PdMainPaperProfileType_General), ShallBeShown(PdMainPaperProfileType_General));
    // Only a profile index has entries; item values and the delimiters reach their own item.
    if (m_app == nullptr || value > 0xFFFFu)
        return changed;
    // The check above keeps the cast from cutting a larger value down to a foreign index: 0x10005
    // would become profile 5.
    const PdPaperProfileData* profile = m_app->GetModel().GetPaperProfileList().find(static_cast<std::uint16_t>(value));
    if (profile == nullptr)
        return changed;
    // Favorites and specials are found by the entry's own number, not by the number of the profile
    // they belong to.
    const auto reachEntries = [&](const std::vector<PdPaperProfileData::FavoriteSpecialData>& entries,
                                  PdMainPaperProfileType_e type) {
        for (const PdPaperProfileData::FavoriteSpecialData& entry : entries)
            if (entry.number != 0)  // 0 would be "No Setting"'s value
                reach(FeatureValueToOption(entry.number, type), ShallBeShown(type));
    };
    reachEntries(profile->favorites, PdMainPaperProfileType_Favorite);
    reachEntries(profile->specials, PdMainPaperProfileType_Special);
    return changed;
}

bool PdCcPaperProfileChoice::Enable(std::uint64_t value)
{
    // The base's method must be named: an unqualified call would come back here through
    // ApplyToProfile with the same encoded value and never end. The same holds for the three
    // operations below.
    return ApplyToProfile(value, [this](std::uint64_t item) { return TlCcChoice::Enable(item); });
}

bool PdCcPaperProfileChoice::Disable(std::uint64_t value)
{
    return ApplyToProfile(value, [this](std::uint64_t item) { return TlCcChoice::Disable(item); });
}

bool PdCcPaperProfileChoice::Show(std::uint64_t value)
{
    // True when the base reported a change for at least one of the profile's items.
    return ApplyToProfile(value, [this](std::uint64_t item) { return TlCcChoice::Show(item); });
}

bool PdCcPaperProfileChoice::Hide(std::uint64_t value)
{
    return ApplyToProfile(value, [this](std::uint64_t item) { return TlCcChoice::Hide(item); });
}

void PdCcPaperProfileChoice::KeepDelimitersDisabled()
{
    // Enable called with a delimiter's value would make the heading selectable; this turns it off
    // again. A heading that is not in the list is left alone.
    for (std::uint64_t delimiter : {sc_favoritesDelimiter, sc_specialsDelimiter})
        if (FindByValue(delimiter) != wxNOT_FOUND)
            TlCcChoice::Disable(delimiter);
}

int PdCcPaperProfileChoice::FindSelectableItem(std::uint64_t value) const
{
    // Searching from the end makes the last of equal values win, as in Fill. With the value at
    // positions 4 and 9 the result is 9, or 4 if 9 is disabled.
    for (int item = static_cast<int>(GetCount()) - 1; item >= 0; --item)
        if (GetClientDataOption(item) == value && !IsItemDisabled(item))
            return item;
    return wxNOT_FOUND;
}

bool PdCcPaperProfileChoice::SelectItemOf(std::uint64_t value)
{
    const int item = FindSelectableItem(value);
    // A value that is missing or only present as a disabled item leaves the selection as it was.
    if (item == wxNOT_FOUND)
        return false;
    SetSelection(item);
    return true;
}

void PdCcPaperProfileChoice::BindToPrinterDriverAndConnectAllEvents(
    PdUiContext* app, const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& coreDataListener,
    const TlSharedPointer<EventListener>& eventListener)
{
    // Without an application nothing is bound and no event is connected.
    if (app != nullptr)
        PdCcBindable::BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
}

// ---- Texts ----

void PdCcPaperProfileChoice::UpdateTooltip()
{
    const wxString toolTip = GetClientDataToolTip(GetSelection());
    // The tooltip is replaced only when its text differs, and removed when the selected item has
    // none.
    if (toolTip.empty() || GetToolTip() == nullptr || GetToolTipText() != toolTip) {
        UnsetToolTip();
        if (!toolTip.empty())
            SetToolTip(toolTip);
    }
    // The choice's own tooltip is already renewed here; only the buttons' texts need the
    // application to localize them.
    if (m_app == nullptr)
        return;
    const std::pair<TlCcBitmapButton*, PdTextId_t> buttons[] = {
        {m_allButton, sc_allButtonTextId},
        {m_specialButton, sc_specialButtonTextId},
        {m_favoriteButton, sc_favoriteButtonTextId},
    };
    // Set on every call, so the buttons take up a changed language.
    for (const auto& [button, textId] : buttons)
        if (button != nullptr)
            button->SetToolTip(m_app->Localize(textId));
}

wxString PdCcPaperProfileChoice::MakeDelimiterString(const wxString& text, int minWidth) const
{
    const auto width = [this](const wxString& shown) { return GetTextExtent(shown).GetWidth(); };
    const wxSize client = GetClientSize();
    // A client area of 200 by 20 pixels gives 200 - 2 * 20 = 160; a wider minimum, say 180, takes
    // precedence.
    const int target = std::max(minWidth, client.GetWidth() - 2 * client.GetHeight());
    // One dash stands on each side even when the text alone is wider than the target.
    wxString left = wxString(sc_emDash) + " ";
    wxString right = " " + wxString(sc_emDash);
    // Dashes go on the left only.
    while (left.length() < sc_maxDelimiterPadding && width(sc_emDash + left + text + right) <= target)
        left.Prepend(sc_emDash);
    // Then spaces, one at a time on alternate sides, as long as the text stays narrower.
    for (bool leftSide = true; left.length() + right.length() < 2 * sc_maxDelimiterPadding; leftSide = !leftSide) {
        // Spaces go next to the text, so the dashes stay at the outer ends. Both sides are tried
        // as copies first, and the last pair that was narrower than the target is kept.
        const wxString tryLeft = leftSide ? left + " " : left;
        const wxString tryRight = leftSide ? right : " " + right;
        if (width(tryLeft + text + tryRight) >= target)
            break;
        left = tryLeft;
        right = tryRight;
    }
    return left + text + right;
}

wxString PdCcPaperProfileChoice::GetPaperProfileToolTipText(const PdPaperProfileData* profile,
                                                           const PdUiContext* app)
{
    // The empty result means "no tooltip" to UpdateTooltip.
    if (profile == nullptr || app == nullptr)
        return wxString();
    wxString text;
    // Each property becomes one line of the form "label: value".
    const auto line = [&](PdTextId_t label, const wxString& value) {
        text += app->Localize(label) + ": " + value + "\n";
    };
    // A negative code would turn into a huge index when converted to unsigned, so it is mapped to
    // the id for no text beforehand.
    const auto option = [app](const PdEnumFeature& definition, long long value) {
        return app->Localize(value < 0 ? sc_noTextId : PdSafeGetLocId(definition, static_cast<unsigned long>(value)));
    };
    const PdMediaData& media = profile->media;
    // False only when page sizes are optional and this profile has none. It decides the size line
    // of a custom size and the feed direction line of any size.
    const bool hasSize = PdIsPageSizeInPaperProfileRequired() ||
                         !PdIsPaperProfileWithoutPageSize(profile->number, profile->pageSize, profile->width,
                                                          profile->height);

    line(sc_numberTextId, wxString::FromUTF8(TlConvertToString(profile->number)));
    line(sc_nameTextId, FromUtf8Field(profile->name, sizeof profile->name));
    // A standard size shows its option's name, a custom size its measurements, as in "Custom
    // (210.0x297.0 mm)", and a custom size without measurements "No Setting".
    if (profile->pageSize != sc_customPageSize) {
        line(sc_sizeTextId, option(gc_dfPageSize, profile->pageSize));
    } else if (hasSize) {
        const bool imperial = app->GetModel().GetCurrentMeasureUnit().Val() == PdMeasureUnit_Imperial;
        const wxString prefix = app->Localize(sc_customTextId) + " (";
        const wxString suffix = " " + app->Localize(imperial ? sc_inchTextId : sc_millimetreTextId) + ")";
        // Width and height are in micrometres, so 210000 is 210 mm; the scale is passed along for
        // the conversion to the user's unit.
        line(sc_sizeTextId, wxString::FromUTF8(FormatPageSize(
                                profile->width, profile->height, sc_micrometres,
                                imperial ? FormatPageSize_Inches : FormatPageSize_Millimetres,
                                std::string(prefix.utf8_str()), "x", std::string(suffix.utf8_str()))));
    } else {
        line(sc_sizeTextId, app->Localize(sc_noSizeTextId));
    }
    if (profile->feedDirection != sc_noFeedDirection)
        line(sc_feedDirectionTextId,
             hasSize ? option(gc_dfFeedDir, profile->feedDirection) : app->Localize(sc_noFeedDirectionTextId));
    if (media.mediaType >= 0 && media.mediaType <= sc_lastNamedMediaType)
        line(sc_mediaTypeTextId, option(gc_dfMediaTypeAuto, media.mediaType));

    const unsigned long weightId =
        media.mediaWeight < 0 ? sc_noTextId : PdSafeGetLocId(gc_dfMediaWeightAuto, media.mediaWeight);
    // The weight's text depends on the unit too, so its id is converted for the profile's unit
    // before it is localized.
    const wxString weight = app->Localize(PdTextTable::PdConvertMediaWeightLocalizationId(weightId, media.weightUnit));
    const wxString unit = option(gc_dfWeightUnitAuto, media.weightUnit);
    // Keeps the unit from appearing twice: a weight text that already ends with the unit stands
    // alone, any other gets the unit in parentheses. Weight code 0 never gets one.
    line(sc_weightTextId, media.mediaWeight == 0 || (unit.length() < weight.length() && weight.EndsWith(unit))
                              ? weight
                              : weight + " (" + unit + ")");

    const wxString color = option(gc_dfMediaColorAuto, media.mediaColor);
    const wxString colorName = FromUtf8Field(media.customColorName, sizeof media.customColorName);
    // A custom color named "Ivory" reads "Ivory (Custom)" if that is the option's text; without a
    // name only the option's text is shown.
    line(sc_colorTextId, media.mediaColor == sc_customColor && !colorName.empty() ? colorName + " (" + color + ")"
                                                                                  : color);
    if (media.prepunched != sc_noPrepunched)
        line(sc_prepunchedTextId, app->Localize(media.prepunched != 0 ? sc_prepunchedOnTextId : sc_prepunchedOffTextId));
    // The favorite and special lines are written even when the profile has no such entries; their
    // values are then empty.
    line(sc_favoritesTextId,
         profile->IsFavorite() ? wxString::FromUTF8(profile->GetConcatenatedFavoriteString()) : wxString());
    line(sc_specialsTextId,
         profile->IsSpecial() ? wxString::FromUTF8(profile->GetConcatenatedSpecialString()) : wxString());
    // Drops the line break after the last property. The number line is always written, so there is
    // a character to remove.
    text.RemoveLast();
    return text;
}

// ---- The list ----

PdCcPaperProfileChoice::Plan_t PdCcPaperProfileChoice::PlanItems(const PdEnumFeature& definition, PdUiContext& app,
                                                                 const PdDataTrait& indexTrait,
                                                                 std::uint64_t current) const
{
    // Three separate plans group the entries by section whatever profile they come from. Profile A
    // with favorite x and profile B with special y give A, B, heading, x, heading, y.
    Plan_t mains;
    Plan_t favorites;
    Plan_t specials;
    const PdUiState& state = app.GetModel().GetTargetUiStates();
    for (const PdPaperProfileData& profile : app.GetModel().GetPaperProfiles()) {
        // A hidden or disallowed profile drops out with all its favorites and specials, even if
        // one of them is the current value.
        if (profile.hidden || !IsPaperProfileAllowed(definition, profile))
            continue;
        // One item serves the main profile and then its entries, which thereby share its tooltip,
        // enabled state and profile index. The main item must be copied into its plan first,
        // because the entries overwrite value, label and type.
        PlannedItem item;
        item.toolTip = GetPaperProfileToolTipText(&profile, &app);
        item.enabled = IsProfileEnabled(state, indexTrait, profile.number);
        item.values.profileIndex = profile.number;
        item.value = FeatureValueToOption(profile.number, PdMainPaperProfileType_General);
        // The current item is planned even when the filter excludes its section, so switching a
        // button does not take the selection out of the list.
        if (ShallBeShown(PdMainPaperProfileType_General) || item.value == current) {
            item.label = FromUtf8Field(profile.name, sizeof profile.name);
            mains.push_back(item);
        }
        const auto planEntries = [&](const std::vector<PdPaperProfileData::FavoriteSpecialData>& entries,
                                     PdMainPaperProfileType_e type, Plan_t& into) {
            for (const PdPaperProfileData::FavoriteSpecialData& entry : entries) {
                item.value = FeatureValueToOption(entry.number, type);
                if (!ShallBeShown(type) && item.value != current)
                    continue;
                item.label = FromUtf8Field(entry.name, sizeof entry.name);
                // The entry's number is kept beside the profile index, since the two can differ.
                item.values.entryId = entry.number;
                item.values.type = type;
                into.push_back(item);
            }
        };
        if (profile.IsFavorite())
            planEntries(profile.favorites, PdMainPaperProfileType_Favorite, favorites);
        if (profile.IsSpecial())
            planEntries(profile.specials, PdMainPaperProfileType_Special, specials);
    }
    Plan_t plan = std::move(mains);
    const auto section = [&](Plan_t& entries, std::uint64_t delimiter, PdTextId_t textId) {
        // A section without entries gets no heading either.
        if (entries.empty())
            return;
        PlannedItem item;
        item.kind = PlannedItem::Delimiter;
        item.value = delimiter;
        item.label = app.Localize(textId);
        plan.push_back(item);
        plan.insert(plan.end(), entries.begin(), entries.end());
    };
    section(favorites, sc_favoritesDelimiter, sc_favoritesDelimiterTextId);
    section(specials, sc_specialsDelimiter, sc_specialsDelimiterTextId);
    return plan;
}

bool PdCcPaperProfileChoice::IsListAsPlanned(const PdEnumFeature& definition, const Plan_t& plan) const
{
    const unsigned long options = PdOptionCount(definition);
    // The feature's own options are checked by their number only. The enabled states are not
    // compared at all: Enable and Disable change them in place, without a refill.
    if (GetCount() != options + plan.size())
        return false;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // The plan starts behind the options: with one option, its first entry belongs at position
        // 1.
        const int position = static_cast<int>(options + i);
        const PlannedItem& item = plan[i];
        if (GetClientDataOption(position) != item.value)
            return false;
        // A heading's text in the list is padded with dashes and spaces and would not match the
        // plan's bare label; its value is enough.
        if (item.kind == PlannedItem::Delimiter)
            continue;
        if (GetString(static_cast<unsigned int>(position)) != item.label ||
            GetClientDataToolTip(position) != item.toolTip)
            return false;
    }
    return true;
}

void PdCcPaperProfileChoice::Fill(const PdEnumFeature& definition, PdUiContext& app, const PdDataTrait& indexTrait,
                                  std::uint64_t current, const Plan_t& plan)
{
    // Clears the list. The result has to reach FillWithFeatureClosure, which needs to know whether
    // the handler was on before the fill.
    const bool handlerWasEnabled = FillWithFeatureInitalization(FillWithFeatureInitalization_Clear);
    int selected = wxNOT_FOUND;
    {
        // The inner block ends this locker's life before the closure runs.
        TlCcChoiceLocker locker;
        LockUpdate(locker);
        PdCcChoice::FillWithFeatureLoop(definition, &app, static_cast<unsigned long>(current));
        // At this point the list holds the feature's options only, so this finds a current value
        // that is no profile, such as "No Setting".
        for (unsigned int option = 0; option < GetCount(); ++option)
            if (GetClientDataOption(static_cast<int>(option)) == current)
                selected = static_cast<int>(option);

        int widest = 0;
        std::vector<std::pair<int, wxString>> delimiters;
        for (const PlannedItem& item : plan) {
            if (item.kind == PlannedItem::Delimiter) {
                // The widest label is not known yet, so the heading gets a provisional text and
                // its position is remembered for the second pass.
                const int position = Append(MakeDelimiterString(item.label, 0),
                                            MakeNewClientData(item.value, static_cast<void*>(nullptr), wxString()));
                TlCcChoice::Disable(item.value);
                if (position >= 0)
                    delimiters.emplace_back(position, item.label);
                continue;
            }
            auto* values = new PaperProfileValues(item.values);  // the item's container owns it
            const int position =
                Append(item.label, MakeNewClientData(item.value, values, &DeletePaperProfileValues, item.toolTip));
            // Without a position there is nothing to measure or select.
            if (position < 0)
                continue;
            // Only profile labels count here; the headings are fitted to them afterwards.
            widest = std::max(widest, GetTextExtent(item.label).GetWidth());
            // Of equal values the last wins.
            if (item.value == current && item.enabled)
                selected = position;
        }
        // Replaces the provisional headings with ones padded for the widest profile label.
        for (const auto& [position, text] : delimiters)
            SetString(static_cast<unsigned int>(position), MakeDelimiterString(text, widest));

        // Hidden and unlisted profiles too: their values stay disabled for the items that come.
        const PdUiState& state = app.GetModel().GetTargetUiStates();
        // Disable is this class's own, so each profile's main item and its entries are reached,
        // not just one of them.
        for (const PdPaperProfileData& profile : app.GetModel().GetPaperProfiles())
            if (!IsProfileEnabled(state, indexTrait, profile.number))
                Disable(std::uint64_t{profile.number});
    }
    // The position is still wxNOT_FOUND when the current value is missing or its item is disabled.
    FillWithFeatureClosure(selected, handlerWasEnabled);
    // The record's selection is not offered: "No Setting" is written through the selection's path.
    if (selected == wxNOT_FOUND && GetCount() > 0)
        SetSelection(0, true);
}

void PdCcPaperProfileChoice::Sync(const PdEnumFeature& definition, PdUiContext* app, const PdDataTrait& indexTrait,
                                  std::uint64_t current, bool force)
{
    if (app == nullptr)
        return;
    // The plan is made before the control is touched, so an unchanged list is neither cleared nor
    // redrawn by a refill.
    const Plan_t plan = PlanItems(definition, *app, indexTrait, current);
    if (force || !IsListAsPlanned(definition, plan)) {
        // This lock covers the whole of Fill, including the closure and the final selection, which
        // run after Fill's own lock has ended.
        TlCcChoiceLocker locker;
        LockUpdate(locker);
        Fill(definition, *app, indexTrait, current, plan);
    }
    // Needed without a refill too, since the selection may have moved to an item with another
    // tooltip.
    UpdateTooltip();
}
