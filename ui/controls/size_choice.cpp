/*
 * Keeps a choice of paper sizes in step with the model's paper list and finds the item that fits
 * the platform's page setup. Every item made from a paper owns a copy of it, and these copies are
 * what later comparisons, sorting and tooltips read. Synchronising first compares the list with
 * the model's papers and rebuilds it only on a difference, then the page-size choice selects the
 * best match without an event. In the other direction a user's selection hands the item's paper to
 * the model.
 */
#include "ui/controls/size_choice.h"

#include "app_model/set/set_operation.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/feature_definitions.h"
#include "core/paper/added_custom_papers.h"
#include "core/paper/page_size_text.h"
#include "util/base/unit_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

// The container stores its data as an untyped pointer, so this deleter casts back to the real type
// before freeing it. It belongs only with pointers made by MakeNewClientData.
void DeletePaper(void* paper)
{
    std::unique_ptr<PdPageSizeData> owned(static_cast<PdPageSizeData*>(paper));
}

const PdPageSizeData* PaperOf(const TlCcChoiceContainer* container)
{
    return container != nullptr ? static_cast<const PdPageSizeData*>(container->m_pointer) : nullptr;
}

bool IsKept(const std::vector<std::uint64_t>& keepValues, std::uint64_t value)
{
    return std::find(keepValues.begin(), keepValues.end(), value) != keepValues.end();
}

bool Accepts(const PdCcSizeChoice& choice, PdCcSizeChoice::PaperFilter_t filter, const PdPageSizeData& paper)
{
    return filter == nullptr || (choice.*filter)(&paper);
}

// The length is bounded by the array, so a name that fills it without a terminating zero is still
// read correctly.
wxString NameOf(const PdPageSizeData& paper)
{
    return wxString::FromUTF8(std::string(paper.name, strnlen(paper.name, sizeof(paper.name))).c_str());
}

// The papers' micrometres against the page setup: exactly, within 1 mm, within three points.
constexpr std::uint64_t sc_matchTolerances[] = {0, 1000, 1058};
static_assert(sc_matchTolerances[2] == 1058, "three points are 1058.33 micrometres");

}  // namespace

// ---- PdCcSizeChoice ----

TlCcChoiceContainer* PdCcSizeChoice::MakeNewClientData(std::uint64_t value, void* paper, const wxString& toolTip) const
{
    if (paper == nullptr)
        return PdCcChoice::MakeNewClientData(value, static_cast<void*>(nullptr), toolTip);
    // The item gets its own copy, so the caller's paper is only read and may go away afterwards.
    // Ownership passes to the container together with DeletePaper; an item without paper gets no
    // deleter.
    auto copy = std::make_unique<PdPageSizeData>(*static_cast<const PdPageSizeData*>(paper));
    return PdCcChoice::MakeNewClientData(value, copy.release(), DeletePaper, toolTip);
}

bool PdCcSizeChoice::Show(std::uint64_t value)
{
    const auto hidden = FindHidden(value);
    if (hidden == GetHiddenItems().end())
        return false;
    OldSelectionRestorerTlCcChoice restorer(this);
    // The saved data is moved out before the entry is erased, since erasing would destroy the text
    // and container that the insertion below needs.
    SafedClientData saved = std::move(hidden->second);
    GetHiddenItems().erase(hidden);
    unsigned int position = GetCount();
    if (saved.container != nullptr) {
        const PdPageSizeData* savedPaper = PaperOf(saved.container.get());
        for (unsigned int i = 0; i < GetCount(); ++i) {
            const TlCcChoiceContainer* container = ContainerAt(static_cast<int>(i));
            if (container == nullptr)
                continue;
            const PdPageSizeData* paper = PaperOf(container);
            // The item goes before the first one that sorts after it, by paper if it has one, else
            // by value. Without a paper, value 5 shown among 2, 4 and 8 lands at position 2. Items
            // lacking a paper are passed over when the saved one has a paper, and with no larger
            // item it goes to the end.
            const bool before =
                savedPaper != nullptr ? paper != nullptr && *savedPaper < *paper : value < container->m_value;
            if (before) {
                position = i;
                break;
            }
        }
    }
    Insert(saved.text, position, saved.container.release());
    if (saved.disabled)
        Disable(value);
    return true;
}

const PdPageSizeData* PdCcSizeChoice::GetPageSizeData(int index) const
{
    return PaperOf(ContainerAt(index));
}

wxString PdCcSizeChoice::GetPaperSizeToolTip(const PdPageSizeData* paper, PdUiContext* app)
{
    if (paper == nullptr || app == nullptr)
        return wxString();
    const PdAppModel& model = app->GetModel();
    return wxString::FromUTF8(
        ::GetPaperSizeToolTip(paper, model.GetCurrentLanguage().Enum(), model.GetCurrentMeasureUnit().Val()).c_str());
}

int PdCcSizeChoice::AppendPaper(const PdPageSizeData& paper, std::uint64_t value, PdUiContext* app)
{
    return Append(NameOf(paper),
                  MakeNewClientData(value, const_cast<PdPageSizeData*>(&paper), GetPaperSizeToolTip(&paper, app)));
}

const std::list<PdPageSizeData>& PdCcSizeChoice::GetSynchronizedPapers(PdUiContext& app) const
{
    PdAppModel& model = app.GetModel();
    return IsTrimLineSizeChoice() && model.IsPlixMode() ? model.GetTrimLinePapers() : model.GetPapers();
}

void PdCcSizeChoice::SynchronizePapers(PdUiContext* app, const std::vector<std::uint64_t>& keepValues,
                                       PageSizeMapping_t mapping, PaperFilter_t filter)
{
    if (app == nullptr || mapping == nullptr)
        return;
    if (PapersDiffer(*app, keepValues, mapping, filter))
        RebuildPapers(*app, keepValues, mapping, filter);
}

// Walks papers and items side by side and compares the papers' contents, not the item values.
// Order matters too: the same papers in another sequence count as a difference.
bool PdCcSizeChoice::PapersDiffer(PdUiContext& app, const std::vector<std::uint64_t>& keepValues,
                                  PageSizeMapping_t mapping, PaperFilter_t filter)
{
    const std::list<PdPageSizeData>& papers = GetSynchronizedPapers(app);
    // Quick answer by count, with each kept value taken as one item: 10 papers and 1 kept value
    // need 11 items, shown or hidden. With a filter the number of accepted papers is not known
    // yet, so the walk has to decide.
    if (filter == nullptr && papers.size() + keepValues.size() != GetCount() + GetHiddenItems().size())
        return true;
    const auto skipKept = [&](unsigned int index) {
        while (index < GetCount() && IsKept(keepValues, GetClientDataOption(static_cast<int>(index))))
            ++index;
        return index;
    };
    unsigned int index = 0;
    auto paper = papers.begin();
    for (; paper != papers.end(); ++paper) {
        if (!Accepts(*this, filter, *paper))
            continue;
        const std::uint64_t value = mapping(paper->pageSize);
        const PdPageSizeData* itemPaper = nullptr;
        // A hidden paper is compared with its saved copy and does not advance the index, because
        // it takes up no place in the visible list.
        const auto hidden = FindHidden(value);
        if (hidden != GetHiddenItems().end()) {
            itemPaper = PaperOf(hidden->second.container.get());
        } else {
            index = skipKept(index);
            // The items ran out while an accepted paper is still unmatched. The iterator stays on
            // that paper, so the loop below reports the difference.
            if (index >= GetCount())
                break;
            itemPaper = GetPageSizeData(static_cast<int>(index++));
        }
        if (itemPaper == nullptr || *itemPaper != *paper)
            return true;
    }
    for (; paper != papers.end(); ++paper)
        if (Accepts(*this, filter, *paper))
            return true;
    // All papers are matched; any item left that is not a kept one belongs to a paper no longer in
    // the list.
    return skipKept(index) < GetCount();
}

void PdCcSizeChoice::RebuildPapers(PdUiContext& app, const std::vector<std::uint64_t>& keepValues,
                                   PageSizeMapping_t mapping, PaperFilter_t filter)
{
    // What was selected: a kept item's value, or the item's text.
    const int selected = GetSelection();
    const std::uint64_t selectedValue = GetClientDataOption(selected);
    const bool keptSelection = selected != wxNOT_FOUND && IsKept(keepValues, selectedValue);
    // The text is copied now because the item is deleted below. Values would not do for finding a
    // custom paper again, as PageSizeToChoiceOption gives it a new one at each call.
    const wxString selectedText = selected != wxNOT_FOUND && !keptSelection ? GetString(selected) : wxString();

    Freeze();
    if (keepValues.empty()) {
        Clear();
    } else {
        // Backwards, so that a deletion does not shift the items still to be visited.
        for (int i = static_cast<int>(GetCount()) - 1; i >= 0; --i)
            if (!IsKept(keepValues, GetClientDataOption(i)))
                Delete(static_cast<unsigned int>(i));
        HiddenItems_t& hiddenItems = GetHiddenItems();
        for (auto hidden = hiddenItems.begin(); hidden != hiddenItems.end();)
            hidden = IsKept(keepValues, hidden->first) ? std::next(hidden) : hiddenItems.erase(hidden);
    }

    const PdPageSize_e defaultSize = PdGetDefaultPageSize(PdDefault_Default);
    const TlCcChoiceContainer* chosen = nullptr;
    for (const PdPageSizeData& paper : GetSynchronizedPapers(app)) {
        if (!Accepts(*this, filter, paper))
            continue;
        const std::uint64_t value = mapping(paper.pageSize);
        const wxString text = NameOf(paper);
        TlCcChoiceContainer* container =
            MakeNewClientData(value, const_cast<PdPageSizeData*>(&paper), GetPaperSizeToolTip(&paper, &app));
        // For trim lines, fixed sizes go before the Custom item and custom papers after it. Its
        // position is looked up for each paper because every insertion moves it: with Custom at 0,
        // the first size goes in at 0 and the next at 1, which keeps their order.
        const int customItem = IsTrimLineSizeChoice() && paper.pageSize != sc_customPageSize
                                   ? FindByValue(static_cast<std::uint64_t>(PdTrimLineSize_Custom))
                                   : wxNOT_FOUND;
        if (customItem != wxNOT_FOUND)
            Insert(text, static_cast<unsigned int>(customItem), container);
        else
            Append(text, container);
        if (keptSelection)
            continue;
        // The item with the former text wins, even over a default size found earlier; the default
        // size is taken only while nothing else is chosen.
        if (!selectedText.empty() && text == selectedText)
            chosen = container;
        else if (chosen == nullptr && paper.pageSize == defaultSize)
            chosen = container;
    }

    int selection = keptSelection ? FindByValue(selectedValue) : wxNOT_FOUND;
    // The container's address identifies the chosen item, since later insertions may have moved it
    // from where it was added.
    for (unsigned int i = 0; chosen != nullptr && i < GetCount(); ++i)
        if (ContainerAt(static_cast<int>(i)) == chosen)
            selection = static_cast<int>(i);
    if (selection != wxNOT_FOUND && selection != GetSelection())
        SetSelection(selection, false);
    Thaw();
}

void PdCcSizeChoice::SynchronizeToolTips(PdUiContext* app)
{
    if (app == nullptr)
        return;
    for (unsigned int i = 0; i < GetCount(); ++i)
        if (const PdPageSizeData* paper = GetPageSizeData(static_cast<int>(i)))
            SetClientDataToolTip(static_cast<int>(i), GetPaperSizeToolTip(paper, app));
    // Hidden items are updated as well, so that one shown again later does not bring back a
    // tooltip in the former language or unit.
    for (auto& [value, saved] : GetHiddenItems())
        if (const PdPageSizeData* paper = PaperOf(saved.container.get()))
            saved.container->m_toolTip = GetPaperSizeToolTip(paper, app);
}

// ---- The page-size choice ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeChoice, PdCcChoice);

// Custom papers share one page size, so each call for one returns the next number, starting at
// sc_customPageSize itself, then one more, and so on. The counter is shared by all choices and
// never reset, and it stops at the largest value instead of wrapping round into the standard
// sizes.
std::uint64_t PageSizeToChoiceOption(PdPageSize_e pageSize)
{
    static std::uint64_t s_lastCustomValue = sc_customPageSize - 1;
    if (pageSize != sc_customPageSize)
        return static_cast<std::uint64_t>(pageSize);
    if (s_lastCustomValue != std::numeric_limits<std::uint64_t>::max())
        ++s_lastCustomValue;
    return s_lastCustomValue;
}

int FindBestMatchingIndex(const PdCcSizeChoice* choice, const PdPlatformData& platform)
{
    if (choice == nullptr || choice->GetCount() == 0)
        return wxNOT_FOUND;
    const int count = static_cast<int>(choice->GetCount());
    for (int i = 0; i < count; ++i)
        if (choice->GetPageSizeData(i) != nullptr && platform.IsPageSizeEqual(choice->GetString(i).wc_str()))
            return i;
    // The tolerance is the outer loop, so an exact size anywhere in the list beats a near one
    // further up. If item 0 is 900 micrometres off and item 3 fits exactly, the result is 3.
    for (std::uint64_t tolerance : sc_matchTolerances) {
        for (int i = 0; i < count; ++i) {
            const PdPageSizeData* paper = choice->GetPageSizeData(i);
            if (paper != nullptr && platform.IsPageSizeEqual(paper->width, paper->height, 1000, tolerance))
                return i;
        }
    }
    return wxNOT_FOUND;
}

// The returned paper still belongs to the item, so the pointer must not be used after the list is
// rebuilt. An item without paper yields its value and null.
std::pair<std::uint64_t, const PdPageSizeData*> GetPageSizeDataOfSelected(const PdCcSizeChoice* choice)
{
    static const std::pair<std::uint64_t, const PdPageSizeData*> s_none(TlCcChoice::sc_none, nullptr);
    if (choice == nullptr || !choice->HasClientData(choice->GetSelection()))
        return s_none;
    const int selection = choice->GetSelection();
    return {choice->GetClientDataOption(selection), choice->GetPageSizeData(selection)};
}

int PdCcPageSizeChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    // The definition is recognised by its address; any other feature, or an empty paper list, gets
    // the base class's filling.
    if (app == nullptr || &definition != &gc_dfPageSize || app->GetModel().GetPapers().empty())
        return PdCcSizeChoice::FillWithFeatureLoop(definition, app, value);
    for (const PdPageSizeData& paper : app->GetModel().GetPapers())
        AppendPaper(paper, static_cast<std::uint64_t>(paper.pageSize), app);
    return FindBestMatchingIndex(this, app->GetModel().GetPlatformData());
}

std::list<unsigned long> PdCcPageSizeChoice::PdPageSizeOptionsToChoiceOptions(const std::list<unsigned long>& values,
                                                                              CoreDataUpdateFlags_t flags) const
{
    std::list<unsigned long> converted;
    for (unsigned long value : values) {
        // Standard sizes pass unchanged, while a custom value stands for every custom item in the
        // list, whatever number each carries. With no such item it converts to nothing.
        if (value < sc_customPageSize) {
            converted.push_back(value);
            continue;
        }
        for (unsigned int i = 0; i < GetCount(); ++i) {
            const PdPageSizeData* paper = GetPageSizeData(static_cast<int>(i));
            const std::uint64_t itemValue = GetClientDataOption(static_cast<int>(i));
            if (paper == nullptr || paper->pageSize != sc_customPageSize || itemValue < sc_customPageSize)
                continue;
            // Papers added in this instance are left out when values are enabled, so an enabling
            // update does not reach them.
            if (flags.IsSet(CoreDataValuesEnabled) && PdPaperWasAddedInThisInstance(paper->name))
                continue;
            converted.push_back(static_cast<unsigned long>(itemValue));
        }
    }
    return converted;
}

std::list<PdDataTraitReference> PdCcPageSizeChoice::SecondaryFeatures(const PdCoreData& record)
{
    // All custom papers have the same page size, so a change from one to another may show only in
    // the name, width or height.
    return {record.Member<DtPageSizeName>(), record.Member<DtCustomPageSizeWidth>(),
            record.Member<DtCustomPageSizeHeight>()};
}

void PdCcPageSizeChoice::ShowSynchronizedValue(PdUiContext& app)
{
    // The list must be current before the search, which reads the items' names and papers. Without
    // a match, the selection stays as synchronising left it.
    SynchronizePapers(&app, {}, PageSizeToChoiceOption, nullptr);
    const int best = FindBestMatchingIndex(this, app.GetModel().GetPlatformData());
    if (best != wxNOT_FOUND)
        SetSelection(best, false);
}

void PdCcPageSizeChoice::ApplySelection(PdUiContext& app, std::uint64_t /*value*/, const PdPageSizeData* paper)
{
    // The paper is written rather than the value, because a custom item's value is only a running
    // number. An item without paper changes nothing.
    if (paper != nullptr)
        app.GetModel().SetPageSizeData(paper);
}
