/*
 * Fills four size choices with fixed items and papers, and for the three that are bound to a
 * feature keeps the selected item in step with the record. Filling returns the index to select;
 * ShowSynchronizedValue later updates the paper items and then looks for the item that fits the
 * record, and ApplySelection carries a choice the other way, into the model. The target and
 * trim-line choices share the search in SelectedSize, while the cover choice compares sizes
 * itself. The page-specific choice just fills, and needs SetInitialPaperExtensions to be called
 * first.
 */
#include "ui/controls/feature_size_choices.h"

#include "app_model/set/set_operation.h"
#include "core/definitions/feature_definitions.h"
#include "core/engine/value_set_catalogue.h"
#include "core/paper/paper_profile_helpers.h"
#include "util/base/unit_scaling.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetPaperSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTrimLineSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPerfectBindPaperSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPpsPaperSizeChoice, PdCcChoice);

namespace {

// Rows of the built-in text table: the fixed items.
constexpr std::uint64_t sc_textDefault = 455;              // "Default"
constexpr std::uint64_t sc_textTargetPaperProfile = 1100;  // "Use Paper Profile"
constexpr std::uint64_t sc_textTrimLineCustomSize = 1865;  // "Trim Line Custom Size"
constexpr std::uint64_t sc_textSameAsBody = 959;           // "Same as Body"
constexpr std::uint64_t sc_textPpsPaperProfile = 1099;     // "Use Paper Profile"
constexpr std::uint64_t sc_textCoverCustomSize = 1392;     // "Cover Custom Size"
constexpr std::uint64_t sc_textCoverPaperProfile = 1098;   // "Use Paper Profile"

constexpr std::uint64_t sc_targetDefault = 0;
constexpr std::uint64_t sc_targetPaperProfile = 1;
constexpr std::uint64_t sc_trimLineCustom = PdTrimLineSize_Custom;
constexpr std::uint64_t sc_coverCustomSize = PdPerfectBindPaperSize_CustomSize;
constexpr std::uint64_t sc_coverPaperProfile = PdPerfectBindPaperSize_PaperProfile;
constexpr std::uint64_t sc_coverListedSize = 2;
constexpr std::uint64_t sc_ppsSameAsBody = 0;
constexpr std::uint64_t sc_ppsPaperProfile = 1;
constexpr unsigned int sc_micrometres = 1000;

std::string NameOf(const PdPageSizeData& paper)
{
    // Bounds the length by the array, so a name that fills it with no terminator is still read
    // correctly.
    return std::string(paper.name, strnlen(paper.name, sizeof(paper.name)));
}

// The paper's size is the record's custom size of the two members, compared at the finest of their
// unit values and micrometres.
template <class DtWidth, class DtHeight>
bool MatchesCustomSize(const PdPageSizeData& paper, const PdCoreData& record)
{
    const unsigned int widthUnit = DtWidth::GetFeatureData().unitValue;
    const unsigned int heightUnit = DtHeight::GetFeatureData().unitValue;
    // Scaling both sides up to the largest factor keeps the finer value from losing digits. If a
    // member had 100 units per millimetre, a record value of 2100 and a paper width of 21000
    // micrometres would both be 21000 at factor 1000, and so match.
    const unsigned int factor = std::max({widthUnit, heightUnit, sc_micrometres});
    return TlConvertFactor(static_cast<unsigned int>(paper.width), sc_micrometres, factor) ==
               TlConvertFactor(static_cast<unsigned int>(record.Member<DtWidth>().Val()), widthUnit, factor) &&
           TlConvertFactor(static_cast<unsigned int>(paper.height), sc_micrometres, factor) ==
               TlConvertFactor(static_cast<unsigned int>(record.Member<DtHeight>().Val()), heightUnit, factor);
}

// A record length in micrometres, and a paper's in the member's unit.
template <class Dt>
std::uint32_t Micrometres(const PdCoreData& record)
{
    return TlConvertFactor(static_cast<unsigned int>(record.Member<Dt>().Val()), Dt::GetFeatureData().unitValue,
                           sc_micrometres);
}
template <class Dt>
unsigned int InUnitOf(std::uint32_t micrometres)
{
    return TlConvertFactor(static_cast<unsigned int>(micrometres), sc_micrometres, Dt::GetFeatureData().unitValue);
}

// What the target and trim-line choices select after a value notification.
struct SizeSelection {
    std::uint64_t value;        // the record's value
    std::uint64_t customValue;  // the value of a listed custom paper
    PdPageSize_e pageSize;      // the page size of the value
    std::string name;           // the record's size name
    bool fixedItemsFirst;       // the fixed items answer for their own values first (target)
    std::function<bool(const PdPageSizeData&)> matchesCustomSize;
};

// The item to select, or none when the selection stays.
std::optional<int> SelectedSize(const PdCcSizeChoice& choice, const SizeSelection& s)
{
    const bool custom = s.value == s.customValue;
    // A missing name on either side counts as a match here. This loose test serves just to keep
    // the current selection; the first search below asks for equal names.
    const auto namesMatch = [&s](const PdPageSizeData& paper) {
        const std::string name = NameOf(paper);
        return name.empty() || s.name.empty() || name == s.name;
    };
    const int selected = choice.GetSelection();
    const bool fixedValue = s.value == sc_targetDefault || s.value == sc_targetPaperProfile;
    // For the target choice 0 and 1 are fixed items, told apart by their client data. The
    // trim-line choice has no fixed items with these values and passes false.
    if (s.fixedItemsFirst && fixedValue && choice.GetClientDataOption(selected) == s.value)
        return std::nullopt;
    // With a fixed value the paper test is skipped, so a selected paper whose page size happens to
    // equal the one derived from 0 or 1 can't hold the selection.
    if (!(s.fixedItemsFirst && fixedValue)) {
        // The current item stays while it still fits, even if an earlier one fits too. With two
        // custom papers of the same name and size at items 4 and 6 and item 6 selected, the search
        // below would jump to 4.
        if (const PdPageSizeData* paper = choice.GetPageSizeData(selected)) {
            if (!custom && paper->pageSize != sc_customPageSize && paper->pageSize == s.pageSize)
                return std::nullopt;
            if (custom && paper->pageSize == sc_customPageSize && namesMatch(*paper) && s.matchesCustomSize(*paper))
                return std::nullopt;
        }
    }
    const int count = static_cast<int>(choice.GetCount());
    // First search: fixed items answer by client data, standard papers by page size, and custom
    // papers need both the exact name and the size.
    for (int i = 0; i < count; ++i) {
        const PdPageSizeData* paper = choice.GetPageSizeData(i);
        if (paper == nullptr) {
            if (choice.GetClientDataOption(i) == s.value)
                return i;
        } else if (!custom ? paper->pageSize == s.pageSize
                           : paper->pageSize == sc_customPageSize && NameOf(*paper) == s.name &&
                                 s.matchesCustomSize(*paper)) {
            return i;
        }
    }
    if (custom) {
        // Second search, for custom values: where both sides have a name, the name alone decides,
        // whatever the size; where one is missing, the size decides. For a record "Card" of 100 x
        // 150, a paper "Card" of 100 x 148 is taken, and so is an unnamed one of 100 x 150,
        // whichever comes first. A paper "Flyer" of 100 x 150 is passed over here and left to the
        // last search.
        for (int i = 0; i < count; ++i) {
            const PdPageSizeData* paper = choice.GetPageSizeData(i);
            if (paper == nullptr || paper->pageSize != sc_customPageSize)
                continue;
            const std::string name = NameOf(*paper);
            if (!name.empty() && !s.name.empty()) {
                if (name == s.name)
                    return i;
                continue;
            }
            if (s.matchesCustomSize(*paper))
                return i;
        }
    }
    // The last search ignores names and page sizes, and also runs for values that are not custom:
    // the first paper with the record's custom size is taken. If there is none, the first item is.
    for (int i = 0; i < count; ++i)
        if (const PdPageSizeData* paper = choice.GetPageSizeData(i); paper != nullptr && s.matchesCustomSize(*paper))
            return i;
    return 0;
}

// The selection of a feature whose custom papers match the record's custom size of the two members.
template <class DtWidth, class DtHeight>
SizeSelection SelectionOf(const PdCoreData& record, std::uint64_t value, std::uint64_t customValue,
                          PdPageSize_e pageSize, const char* name, bool fixedItemsFirst)
{
    // The lambda holds a reference to the record, so the selection must not outlive it. Both
    // callers use it up before they return.
    return {value, customValue, pageSize, name, fixedItemsFirst, [&record](const PdPageSizeData& paper) {
                return MatchesCustomSize<DtWidth, DtHeight>(paper, record);
            }};
}

void SelectItem(PdCcSizeChoice& choice, const std::optional<int>& item)
{
    // Selecting without an event keeps a display update from being treated as the user's choice
    // and written back to the model.
    if (item && *item != choice.GetSelection())
        choice.SetSelection(*item, false);
}

template <class Filter>
PdCcSizeChoice::PaperFilter_t AsFilter(Filter filter)
{
    // Turns a pointer to a derived choice's member into the filter type of the base class. It may
    // be called just on an object of that derived class, which holds here because each caller
    // passes its own class's method for itself.
    return static_cast<PdCcSizeChoice::PaperFilter_t>(filter);
}

}  // namespace

std::uint64_t PageSizeToTargetPaperSize(PdPageSize_e pageSize)
{
    return static_cast<std::uint64_t>(PdPageSizeToTargetPaperSize(pageSize));
}

std::uint64_t PageSizeToTrimLineSize(PdPageSize_e pageSize)
{
    return static_cast<std::uint64_t>(PdPageSizeToTrimLineSize(pageSize));
}

std::uint64_t PageSizeToPerfectBindPaperSize(PdPageSize_e /*pageSize*/)
{
    // Since the value is the same for each paper, listed covers can be told apart only by width
    // and height.
    return sc_coverListedSize;
}

// ---- Target paper size ----

int PdCcTargetPaperSizeChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app,
                                                   unsigned long value)
{
    // The definition is compared by address, so a copy with the same contents would go to the base
    // fill as well.
    if (app == nullptr || &definition != &gc_dfTargetPaperSize || app->GetModel().GetPapers().empty())
        return PdCcBoundSizeChoice::FillWithFeatureLoop(definition, app, value);
    const PdCoreData& record = app->GetModel().GetCoreData();
    InsertLocalizedItem(app, GetCount(), sc_targetDefault, sc_textDefault);
    InsertLocalizedItem(app, GetCount(), sc_targetPaperProfile, sc_textTargetPaperProfile);
    // The indexes 0 and 1 stand for the two items just added, so the control has to be empty when
    // the fill starts. Index 0 is also the answer when no paper fits the value.
    int result = value == sc_targetPaperProfile ? 1 : 0;
    const std::string recordName = record.Member<DtTargetPaperSizeName>().Val();
    bool matched = false;
    bool nameMatched = false;
    for (const PdPageSizeData& paper : app->GetModel().GetPapers()) {
        const int item = AppendPaper(paper, PageSizeToTargetPaperSize(paper.pageSize), app);
        if (value == sc_targetDefault || value == sc_targetPaperProfile)
            continue;
        if (value == sc_customTargetPaperSize) {
            // The first paper of the right size is held until one that also has the record's name
            // turns up, and after that nothing replaces it. With papers A, B and C of the same
            // size and the record name B, A is taken first, B replaces it and C is skipped.
            if (paper.pageSize != sc_customPageSize || nameMatched ||
                !MatchesCustomSize<DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight>(paper, record))
                continue;
            const bool sameName = NameOf(paper) == recordName;
            if (!matched || sameName) {
                result = item;
                matched = true;
                nameMatched = sameName;
            }
        } else if (paper.pageSize == PdTargetPaperSizeToPageSize(static_cast<PdTargetPaperSize_e>(value))) {
            result = item;
        }
    }
    return result;
}

std::list<PdDataTraitReference> PdCcTargetPaperSizeChoice::SecondaryFeatures(const PdCoreData& record)
{
    // Beside the main value, these members decide which item is shown: custom papers share one
    // main value and differ in name and extents.
    return {record.Member<DtTargetPaperSizeName>(), record.Member<DtCustomTargetPaperSizeWidth>(),
            record.Member<DtCustomTargetPaperSizeHeight>()};
}

void PdCcTargetPaperSizeChoice::ShowSynchronizedValue(PdUiContext& app)
{
    // The items have to be up to date first, because the search returns an index into them.
    SynchronizePapers(&app, {sc_targetDefault, sc_targetPaperProfile}, PageSizeToTargetPaperSize, nullptr);
    const PdCoreData& record = app.GetModel().GetCoreData();
    const auto value = static_cast<PdTargetPaperSize_e>(record.Member<DtTargetPaperSize>().Val());
    const SizeSelection selection = SelectionOf<DtCustomTargetPaperSizeWidth, DtCustomTargetPaperSizeHeight>(
        record, static_cast<std::uint64_t>(value), sc_customTargetPaperSize, PdTargetPaperSizeToPageSize(value),
        record.Member<DtTargetPaperSizeName>().Val(), true);
    SelectItem(*this, SelectedSize(*this, selection));
}

void PdCcTargetPaperSizeChoice::ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper)
{
    app.GetModel().SetTargetPaperSize(static_cast<PdTargetPaperSize_e>(value), paper);
}

// ---- Trim-line size ----

bool PdCcTrimLineSizeChoice::ShouldAddPageSize(const PdPageSizeData* paper) const
{
    return paper != nullptr;
}

int PdCcTrimLineSizeChoice::InsertTrimLineCustomSize(PdUiContext* app, int index)
{
    if (app == nullptr)
        return wxNOT_FOUND;
    // A negative index is raised to 0; cast to unsigned as it is, it would become a huge position.
    const int inserted = InsertLocalizedItem(app, static_cast<unsigned int>(std::max(index, 0)), sc_trimLineCustom,
                                             sc_textTrimLineCustomSize);
    PdAppModel& model = app->GetModel();
    const PdCoreData& record = model.GetCoreData();
    // The height's unit is used for the limits of both extents, so the width member must have the
    // same unit value.
    const unsigned int unit = gc_dfTrimLineCustomPageSizeHeight.unitValue;
    const TlDimension minimum = PdGetMinimumCustomPaperSize(unit);
    const TlDimension maximum =
        model.IsPlixMode() ? PdGetMaximumCustomTrimLineSize(unit) : PdGetMaximumCustomPaperSize(unit);
    const unsigned int width = record.Member<DtTrimLineCustomPageSizeWidth>().Val();
    const unsigned int height = record.Member<DtTrimLineCustomPageSizeHeight>().Val();
    const unsigned int limitedWidth = std::clamp(width, minimum.width, maximum.width);
    const unsigned int limitedHeight = std::clamp(height, minimum.height, maximum.height);
    // Nothing is set when the size is already within the limits, so an ordinary fill leaves no
    // recorded change behind.
    if (limitedWidth != width || limitedHeight != height)
        model.Set(PdAppModel::AutoUndoRecord,
                  PdMakeValueSet<PdTrimLineCustomSizeLimitMultiVals_t>(limitedWidth, limitedHeight));
    return inserted;
}

int PdCcTrimLineSizeChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr || &definition != &gc_dfTrimLineSize || app->GetModel().GetPapers().empty())
        return PdCcBoundSizeChoice::FillWithFeatureLoop(definition, app, value);
    const PdCoreData& record = app->GetModel().GetCoreData();
    // Remembers where the first custom paper landed. The fixed item goes in at that place after
    // the loop, so the indexes gathered in the loop are provisional.
    int customPosition = wxNOT_FOUND;
    int result = wxNOT_FOUND;
    for (const PdPageSizeData& paper : app->GetModel().GetTrimLinePapers()) {
        if (!ShouldAddPageSize(&paper))
            continue;
        const int item = AppendPaper(paper, PageSizeToTrimLineSize(paper.pageSize), app);
        if (paper.pageSize == sc_customPageSize && customPosition == wxNOT_FOUND)
            customPosition = item;
        if (value == sc_trimLineCustom)
            continue;
        // A record value of sc_noTrimLineSize stands for a listed custom paper, which is found by
        // its extents alone, without its name. Other values are compared by page size.
        const bool match =
            value == sc_noTrimLineSize
                ? paper.pageSize == sc_customPageSize &&
                      MatchesCustomSize<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(paper, record)
                : paper.pageSize == PdTrimLineSizeToPageSize(static_cast<PdTrimLineSize_e>(value));
        if (match)
            result = item;
    }
    // Inserting moves the items from that position on down by one, and the result has to follow.
    // With two standard papers at 0 and 1 and custom ones at 2 and 3, the fixed item takes 2; a
    // result of 3 becomes 4, while a result of 1 stays. Without a custom paper the item goes to
    // the end and no result moves.
    const int inserted =
        InsertTrimLineCustomSize(app, customPosition != wxNOT_FOUND ? customPosition : static_cast<int>(GetCount()));
    if (value == sc_trimLineCustom)
        result = inserted;
    else if (result >= inserted)
        ++result;
    // If nothing matched, the result is still -1 and becomes the first item.
    return std::max(result, 0);
}

std::list<PdDataTraitReference> PdCcTrimLineSizeChoice::SecondaryFeatures(const PdCoreData& record)
{
    return {record.Member<DtTrimLineSizeName>(), record.Member<DtTrimLineCustomPageSizeWidth>(),
            record.Member<DtTrimLineCustomPageSizeHeight>()};
}

void PdCcTrimLineSizeChoice::ShowSynchronizedValue(PdUiContext& app)
{
    SynchronizePapers(&app, {sc_trimLineCustom}, PageSizeToTrimLineSize,
                      AsFilter(&PdCcTrimLineSizeChoice::ShouldAddPageSize));
    const PdCoreData& record = app.GetModel().GetCoreData();
    const auto value = static_cast<PdTrimLineSize_e>(record.Member<DtTrimLineSize>().Val());
    // The custom value passed is sc_noTrimLineSize, the one that stands for a listed custom paper.
    // sc_trimLineCustom belongs to the fixed item, which has no paper and is compared by its
    // client data.
    const SizeSelection selection = SelectionOf<DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight>(
        record, static_cast<std::uint64_t>(value), sc_noTrimLineSize, PdTrimLineSizeToPageSize(value),
        record.Member<DtTrimLineSizeName>().Val(), false);
    SelectItem(*this, SelectedSize(*this, selection));
}

void PdCcTrimLineSizeChoice::ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper)
{
    PdAppModel& model = app.GetModel();
    const PdCoreData& record = model.GetCoreData();
    const bool custom = paper != nullptr && paper->pageSize == sc_customPageSize;
    const unsigned int width = custom ? InUnitOf<DtTrimLineCustomPageSizeWidth>(paper->width)
                                      : record.Member<DtTrimLineCustomPageSizeWidth>().Val();
    const unsigned int height = custom ? InUnitOf<DtTrimLineCustomPageSizeHeight>(paper->height)
                                       : record.Member<DtTrimLineCustomPageSizeHeight>().Val();
    // The fixed item comes without a paper and so sets an empty size name. The string is kept in a
    // local so that the pointer from c_str() stays valid until Set has returned.
    const std::string name = paper != nullptr ? NameOf(*paper) : std::string();
    model.Set(PdAppModel::AutoUndoRecord, PdMakeValueSet<PdTrimLineSizeMultiVals_t>(
                                              width, height, static_cast<unsigned char>(value), name.c_str()));
}

// ---- Perfect-binding cover size ----

bool PdCcPerfectBindPaperSizeChoice::ShouldAddPageSize(const PdPageSizeData* paper) const
{
    // The limits are taken in micrometres, the unit of the paper's extents, so they compare
    // without conversion, and they are worked out once, on the first call. A custom paper of
    // 210000 x 297000 is accepted and one of 210000 x 210000 is too short; a standard paper is
    // refused whatever its size.
    static const TlDimension s_minimum = PdGetMinimumCustomCoverSize(sc_micrometres);
    static const TlDimension s_maximum = PdGetMaximumCustomCoverSize(sc_micrometres);
    return paper != nullptr && paper->pageSize == sc_customPageSize && paper->width >= s_minimum.width &&
           paper->width <= s_maximum.width && paper->height >= s_minimum.height && paper->height <= s_maximum.height;
}

int PdCcPerfectBindPaperSizeChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app,
                                                        unsigned long value)
{
    if (app == nullptr || &definition != &gc_dfPerfectBindPaperSize || app->GetModel().GetPapers().empty())
        return PdCcBoundSizeChoice::FillWithFeatureLoop(definition, app, value);
    const PdCoreData& record = app->GetModel().GetCoreData();
    InsertLocalizedItem(app, GetCount(), sc_coverCustomSize, sc_textCoverCustomSize);
    InsertLocalizedItem(app, GetCount(), sc_coverPaperProfile, sc_textCoverPaperProfile);
    // Item 0, the custom size, also stands in when the record holds a listed size that no accepted
    // paper has.
    int result = value == sc_coverPaperProfile ? 1 : 0;
    const std::uint32_t width = Micrometres<DtPerfectBindCustomPageSizeWidth>(record);
    const std::uint32_t height = Micrometres<DtPerfectBindCustomPageSizeHeight>(record);
    for (const PdPageSizeData& paper : app->GetModel().GetPapers()) {
        if (!ShouldAddPageSize(&paper))
            continue;
        const int item = AppendPaper(paper, sc_coverListedSize, app);
        if (value == sc_coverListedSize && paper.width == width && paper.height == height)
            result = item;
    }
    return result;
}

std::list<PdDataTraitReference> PdCcPerfectBindPaperSizeChoice::SecondaryFeatures(const PdCoreData& record)
{
    return {record.Member<DtPerfectBindCustomPageSizeWidth>(), record.Member<DtPerfectBindCustomPageSizeHeight>()};
}

void PdCcPerfectBindPaperSizeChoice::BindMoreSecondaries(PdUiContext* app)
{
    // The profile index gets a listener of its own because a change of it has to write the cover's
    // size to the record, not just move the selection. The application must not be null here.
    PdAppModel& model = app->GetModel();
    model.BindSecondary(
        model.GetCoreData().Member<DtPerfectBindPaperProfileIndex>(),
        PdNewMemberListener<SecondaryCoreDataListener>(
            this, &PdCcPerfectBindPaperSizeChoice::OnPerfectBindPaperProfileSelected, Data_t(app, this)));
}

void PdCcPerfectBindPaperSizeChoice::ShowSynchronizedValue(PdUiContext& app)
{
    SynchronizePapers(&app, {sc_coverCustomSize, sc_coverPaperProfile}, PageSizeToPerfectBindPaperSize,
                      AsFilter(&PdCcPerfectBindPaperSizeChoice::ShouldAddPageSize));
    const PdCoreData& record = app.GetModel().GetCoreData();
    const std::uint64_t value = record.Member<DtPerfectBindPaperSize>().Val();
    const std::uint32_t width = Micrometres<DtPerfectBindCustomPageSizeWidth>(record);
    const std::uint32_t height = Micrometres<DtPerfectBindCustomPageSizeHeight>(record);
    const auto isRecordsSize = [&](int item) {
        const PdPageSizeData* paper = GetPageSizeData(item);
        return paper != nullptr && paper->width == width && paper->height == height;
    };
    const int selected = GetSelection();
    // Equal client data proves the selection right just for the fixed items, as the listed papers
    // all carry 2. If the record goes from the size of item 2 to that of item 3, both values are
    // still 2, and the size test below is what notices the change.
    if (value == GetClientDataOption(selected) && value != sc_coverListedSize)
        return;
    if (value == sc_coverListedSize && isRecordsSize(selected))
        return;
    // If this stays wxNOT_FOUND, item 0 is selected as a user's choice, so showing the value can
    // change the record in that case.
    int item = wxNOT_FOUND;
    if (value == sc_coverCustomSize || value == sc_coverPaperProfile) {
        item = FindByValue(value);
    } else {
        for (int i = 0; i < static_cast<int>(GetCount()) && item == wxNOT_FOUND; ++i)
            if (isRecordsSize(i))
                item = i;
    }
    // No item for the record's value: back to the custom cover size, as if the user chose it.
    if (item == wxNOT_FOUND)
        SetSelection(0, true);
    else
        SetSelection(item, false);
}

void PdCcPerfectBindPaperSizeChoice::ApplySelection(PdUiContext& app, std::uint64_t value, const PdPageSizeData* paper)
{
    PdAppModel& model = app.GetModel();
    using Size_t = PdSetValueOf<DtPerfectBindPaperSize>::type;
    using Index_t = PdSetValueOf<DtPerfectBindPaperProfileIndex>::type;
    if (value == sc_coverCustomSize) {
        // The profile index is cleared as part of the same undo step as the size. Clearing it
        // notifies OnPerfectBindPaperProfileSelected, which ignores index 0; otherwise the choice
        // would be switched back to the paper profile.
        model.Set<DtPerfectBindPaperSize>(static_cast<Size_t>(sc_coverCustomSize));
        model.Set<DtPerfectBindPaperProfileIndex>(static_cast<Index_t>(0), PdAppModel::AutoUndoAddToLast);
        return;
    }
    if (value == sc_coverPaperProfile) {
        model.Set<DtPerfectBindPaperSize>(static_cast<Size_t>(sc_coverPaperProfile));
        const PdCoreData& record = model.GetCoreData();
        // A profile that is already chosen is kept. One is looked for only when the index is 0.
        if (record.Member<DtPerfectBindPaperProfileIndex>().Val() != 0)
            return;
        const std::uint32_t width = Micrometres<DtPerfectBindCustomPageSizeWidth>(record);
        const std::uint32_t height = Micrometres<DtPerfectBindCustomPageSizeHeight>(record);
        const PdPaperProfiles_t& profiles = model.GetPaperProfiles();
        const auto visible = [](const PdPaperProfileData& profile) { return !profile.hidden; };
        // A visible profile of exactly the cover's size is preferred; failing that, the first
        // visible one allowed for the cover is taken. For a cover of 300 x 450, with profile 1
        // hidden at 300 x 450, 3 visible at 320 x 450 and 5 visible at 300 x 450, number 5 is
        // chosen. Without 5 it would be 3, if allowed.
        auto found = std::find_if(profiles.begin(), profiles.end(), [&](const PdPaperProfileData& profile) {
            return visible(profile) && profile.width == width && profile.height == height;
        });
        if (found == profiles.end())
            found = std::find_if(profiles.begin(), profiles.end(), [&](const PdPaperProfileData& profile) {
                return visible(profile) && IsPaperProfileAllowed(gc_dfPerfectBindPaperProfileIndex, profile);
            });
        // Setting the index notifies the listener below, which copies the profile's size into the
        // record. With no suitable profile the index stays 0 and the cover keeps its extents.
        if (found != profiles.end())
            model.Set<DtPerfectBindPaperProfileIndex>(static_cast<Index_t>(found->number),
                                                      PdAppModel::AutoUndoAddToLast);
        return;
    }
    // The value 2 says nothing about which paper was chosen, so it is set together with the
    // extents in one change. Without a paper there are no extents to store and nothing is set.
    if (paper != nullptr)
        model.Set(PdAppModel::AutoUndoRecord,
                  PdMakeValueSet<PdPerfectBindPaperSizeMultiVals_t>(
                      static_cast<Size_t>(sc_coverListedSize), InUnitOf<DtPerfectBindCustomPageSizeWidth>(paper->width),
                      InUnitOf<DtPerfectBindCustomPageSizeHeight>(paper->height)));
}

void PdCcPerfectBindPaperSizeChoice::OnPerfectBindPaperProfileSelected(CoreDataUpdateFlags_t flags, Data_t& data)
{
    PdUiContext* app = data.GetUiContext();
    if (app == nullptr || !flags.IsSet(CoreDataValueChanged))
        return;
    PdAppModel& model = app->GetModel();
    const unsigned int index = model.GetCoreData().Member<DtPerfectBindPaperProfileIndex>().Val();
    // Index 0 means that no profile is chosen, so there is no size to copy and the cover size
    // stays as it is.
    if (index == 0)
        return;
    using Size_t = PdSetValueOf<DtPerfectBindPaperSize>::type;
    const PdPaperProfileData* profile = model.GetPaperProfiles().find(static_cast<std::uint16_t>(index));
    // The index may name a profile that is not in the list; the cover then goes back to its custom
    // size and keeps its extents.
    if (profile == nullptr) {
        model.Set<DtPerfectBindPaperSize>(static_cast<Size_t>(sc_coverCustomSize), PdAppModel::AutoUndoAddToLast);
        return;
    }
    // Both extents are copied out before the first Set, so nothing after it depends on the profile
    // pointer.
    const std::uint32_t width = profile->width;
    const std::uint32_t height = profile->height;
    // The three changes join the undo step that chose the profile, so undoing that step takes back
    // the index, the extents and the choice together.
    model.Set<DtPerfectBindCustomPageSizeWidth>(InUnitOf<DtPerfectBindCustomPageSizeWidth>(width),
                                                PdAppModel::AutoUndoAddToLast);
    model.Set<DtPerfectBindCustomPageSizeHeight>(InUnitOf<DtPerfectBindCustomPageSizeHeight>(height),
                                                 PdAppModel::AutoUndoAddToLast);
    model.Set<DtPerfectBindPaperSize>(static_cast<Size_t>(sc_coverPaperProfile), PdAppModel::AutoUndoAddToLast);
}

// ---- Page-specific paper size ----

void PdCcPpsPaperSizeChoice::SetInitialPaperExtensions(const std::string& name, std::uint32_t width,
                                                       std::uint32_t height)
{
    m_initialName = name;
    m_initialWidth = width;
    m_initialHeight = height;
}

int PdCcPpsPaperSizeChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr || &definition != &gc_dfPPSPaperSize || app->GetModel().GetPapers().empty())
        return PdCcSizeChoice::FillWithFeatureLoop(definition, app, value);
    PdAppModel& model = app->GetModel();
    Append(app->Localize(sc_textSameAsBody),
           MakeNewClientData(sc_ppsSameAsBody, static_cast<void*>(nullptr), wxString()));
    // The selection comes from the initial name and size, and the value argument plays no part in
    // it here. "Same as Body" needs no test: it is what remains when nothing else matches.
    int result = 0;
    const PdPaperProfiles_t& profiles = model.GetPaperProfiles();
    if (std::any_of(profiles.begin(), profiles.end(),
                    [](const PdPaperProfileData& profile) { return !profile.hidden; })) {
        const int item = Append(app->Localize(sc_textPpsPaperProfile),
                                MakeNewClientData(sc_ppsPaperProfile, static_cast<void*>(nullptr), wxString()));
        // The option's code is what the entry stores as its name when it uses the paper profile.
        // The null test has to come first, because comparing a std::string with a null pointer is
        // undefined.
        const char* code = definition.options[PdPPSPaperSize_PaperProfile].languages.GetFirstAvailablePdlCode();
        if (code != nullptr && m_initialName == code)
            result = item;
    }
    for (const PdPageSizeData& paper : model.GetPapers()) {
        const int item = AppendPaper(paper, PageSizeToTargetPaperSize(paper.pageSize), app);
        // Name, width and height must all be equal, in whole micrometres. A paper with the right
        // name but another size is not taken, and the entry falls back to the result found so far.
        if (NameOf(paper) == m_initialName && paper.width == m_initialWidth && paper.height == m_initialHeight)
            result = item;
    }
    return result;
}
