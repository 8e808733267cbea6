/*
 * Decides whether a row's icon is forced to show because the user's change switched an allowance
 * that entries in the record's page-specific list depend on. Each constructor takes the current
 * allowances as a baseline. PreShow then reads them again, compares them with the baseline and
 * looks into the list if they differ. Scope guards write the new state back when PreShow returns,
 * so a flip counts for one decision and the next call compares with the state this one saw.
 */
#include "ui/panels/page_specific_icon_functors.h"

#include "core/ranges/tray_list_bytes.h"
#include "ui/controls/ui_context.h"

namespace {

// Stores a value into a remembered state on every way out of a decision.
template <class T>
class SetOnReturn {
public:
    // The target is held by reference and must outlive the guard, while the value is copied. The
    // write happens in the destructor, after the return expression has been evaluated, so a
    // decision can still compare with the old state.
    SetOnReturn(T& target, const T& value) : m_target(target), m_value(value) {}
    ~SetOnReturn() { m_target = m_value; }
    // A copy would write to the target a second time when it is destroyed.
    SetOnReturn(const SetOnReturn&) = delete;
    SetOnReturn& operator=(const SetOnReturn&) = delete;

private:
    T& m_target;
    T m_value;
};

// The change is the user's own change of the icon's feature: the bound feature first in the record
// was requested.
bool IsUsersOwnChange(const PdChangedTraitFlags_t& changed)
{
    // The emptiness test must come first, because begin() of an empty container may not be
    // dereferenced. Only the first entry is looked at: if it lacks the requested flag, a later
    // entry that has it does not count.
    return !changed.empty() && changed.begin()->second.IsSet(PdAppModel::TraitRequested);
}

// The record's page-specific entries; an unreadable list counts with what was read of it.
PdTrayRanges_t PageSpecificList(const PdCoreData& record)
{
    PdTrayRanges_t list;
    // The decoder's success result is dropped on purpose here. PpsOrTabsAllowedIconPreShowFunctor
    // decodes the list itself because it needs that result.
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                                     false, false));
    return list;
}

}  // namespace

std::uint64_t PdAllowanceIconPreShowFunctor::GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t /*toBeSet*/,
                                                    PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    return key;
}

// The baseline is the record's state at construction, so the first PreShow can already detect a
// flip. Without a context it starts as allowed and stays so, since PreShow then returns before its
// guard exists.
TabsAllowedIconPreShowFunctor::TabsAllowedIconPreShowFunctor(const PdUiContext* app)
    : PdAllowanceIconPreShowFunctor(app), m_tabsAllowed(app == nullptr || PdAreTabsGenerallyAllowed(app->GetCoreData()))
{
}

bool TabsAllowedIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags,
                                            const PdChangedTraitFlags_t& changed,
                                            PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    if (m_app == nullptr)
        return wouldShow;
    const PdCoreData& record = m_app->GetCoreData();
    const bool now = PdAreTabsGenerallyAllowed(record);
    // From here on each return stores the new state, including those that show nothing. A flip
    // during a full refresh is thus absorbed and does not force the icon at the user's next
    // change.
    const SetOnReturn<bool> remember(m_tabsAllowed, now);
    if (wouldShow)
        return true;
    // This still reads the old state, as the guard has not yet written. Both directions count as a
    // flip, from allowed to forbidden and back.
    if (now == m_tabsAllowed)
        return false;
    if (flags.IsSet(CoreDataFullRefresh) || !IsUsersOwnChange(changed))
        return false;
    for (const auto& entry : PageSpecificList(record)) {
        if (entry.value.IsTab())
            return true;
    }
    return false;
}

PpsAllowedIconPreShowFunctor::PpsAllowedIconPreShowFunctor(const PdUiContext* app)
    : PdAllowanceIconPreShowFunctor(app),
      m_perPageAllowed(app == nullptr || PdArePerPageSettingsGenerallyAllowed(app->GetCoreData())),
      m_allowedPrintTypes(app != nullptr ? PdGetAllowedPrintTypes(app->GetCoreData()) : PdPPSPrintTypes_t())
{
}

bool PpsAllowedIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags,
                                           const PdChangedTraitFlags_t& changed,
                                           PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    if (m_app == nullptr)
        return wouldShow;
    const PdCoreData& record = m_app->GetCoreData();
    const bool now = PdArePerPageSettingsGenerallyAllowed(record);
    const PdPPSPrintTypes_t nowTypes = PdGetAllowedPrintTypes(record);
    // Read before the guards: they store the new state on the way out.
    const bool before = m_perPageAllowed;
    const PdPPSPrintTypes_t typesBefore = m_allowedPrintTypes;
    const SetOnReturn<bool> rememberAllowed(m_perPageAllowed, now);
    const SetOnReturn<PdPPSPrintTypes_t> rememberTypes(m_allowedPrintTypes, nowTypes);
    if (wouldShow)
        return true;
    // With per-page settings forbidden both before and now, a change of the print types has no
    // effect on the icon, but it is still remembered.
    if (!before && !now)
        return false;
    const bool allowedFlipped = before != now;
    // Print type 1: a blank sheet before the first page.
    const PdPPSPrintType_e onlyType = PdPPSPrintType_InsertBlankBeforeFstPage;
    // Other changes of the print types are ignored. Going from type 1 alone to type 1 plus another
    // sets this; going from two other types to three does not.
    const bool onlyOneFlipped =
        PdIsOnlyThisPrintTypeAllowed(nowTypes, onlyType) != PdIsOnlyThisPrintTypeAllowed(typesBefore, onlyType);
    if (!allowedFlipped && !onlyOneFlipped)
        return false;
    if (flags.IsSet(CoreDataFullRefresh) || !IsUsersOwnChange(changed))
        return false;
    const PdTrayRanges_t list = PageSpecificList(record);
    if (list.empty())
        return false;
    // A flip of the general allowance concerns any entry, so a list that is not empty is enough.
    if (allowedFlipped)
        return true;
    // Only "print type 1 alone" flipped: a single blank sheet before the first page still fits.
    return !(list.size() == 1 &&
             PdTrayData::IsInsertionBeforeFirstPage(static_cast<PdPPSPrintType_e>(list.front().value.printType)));
}

PpsOrTabsAllowedIconPreShowFunctor::PpsOrTabsAllowedIconPreShowFunctor(const PdUiContext* app)
    : PdAllowanceIconPreShowFunctor(app),
      m_perPageAllowed(app == nullptr || PdArePerPageSettingsGenerallyAllowed(app->GetCoreData())),
      m_allowedPrintTypes(app != nullptr ? PdGetAllowedPrintTypes(app->GetCoreData()) : PdPPSPrintTypes_t()),
      m_tabsAllowed(app == nullptr || PdAreTabsGenerallyAllowed(app->GetCoreData()))
{
}

bool PpsOrTabsAllowedIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags,
                                                 const PdChangedTraitFlags_t& changed,
                                                 PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    if (m_app == nullptr)
        return wouldShow;
    const PdCoreData& record = m_app->GetCoreData();
    const bool ppsNow = PdArePerPageSettingsGenerallyAllowed(record);
    const PdPPSPrintTypes_t typesNow = PdGetAllowedPrintTypes(record);
    const bool tabsNow = PdAreTabsGenerallyAllowed(record);
    // Read before the guards: they store the new state on the way out.
    const bool ppsBefore = m_perPageAllowed;
    const PdPPSPrintTypes_t typesBefore = m_allowedPrintTypes;
    const bool tabsBefore = m_tabsAllowed;
    const SetOnReturn<bool> rememberPps(m_perPageAllowed, ppsNow);
    const SetOnReturn<PdPPSPrintTypes_t> rememberTypes(m_allowedPrintTypes, typesNow);
    const SetOnReturn<bool> rememberTabs(m_tabsAllowed, tabsNow);
    if (wouldShow)
        return true;
    if (flags.IsSet(CoreDataFullRefresh) || !IsUsersOwnChange(changed))
        return false;
    const bool ppsFlipped = ppsNow != ppsBefore;
    // When the general allowance did not flip, it must be on and the types or tabs must have
    // changed. If it is off before and now, a tab flip alone shows nothing.
    if (!ppsFlipped && (!ppsNow || (typesNow == typesBefore && tabsNow == tabsBefore)))
        return false;

    // A list read only in part tells nothing reliable about its entries.
    PdTrayRanges_t list;
    if (!PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list, false,
                        false) ||
        list.empty())
        return false;
    bool tabs = false, insertionsBeforeFirstPage = false, singleSided = false, blankSheets = false, others = false;
    for (const auto& entry : list) {
        const auto type = static_cast<PdPPSPrintType_e>(entry.value.printType);
        // The tab test comes first, so a tab entry is counted as a tab whatever its print type
        // says.
        if (entry.value.IsTab())
            tabs = true;
        else if (PdTrayData::IsInsertionBeforeFirstPage(type))
            insertionsBeforeFirstPage = true;
        else if (type == PdPPSPrintType_PrintSingleSided)
            singleSided = true;
        else if (type == PdPPSPrintType_InsertBlankSheet)
            blankSheets = true;
        else
            others = true;
    }

    // Print type 1 alone: a blank sheet before the first page is all per-page settings may do.
    const PdPPSPrintType_e onlyType = PdPPSPrintType_InsertBlankBeforeFstPage;
    const bool onlyBefore = PdIsOnlyThisPrintTypeAllowed(typesBefore, onlyType);
    const bool onlyNow = PdIsOnlyThisPrintTypeAllowed(typesNow, onlyType);
    // Tells whether the remaining entries gained or lost their permission. If per-page settings go
    // off while type 1 alone was allowed, those entries were already unusable and nothing changes
    // for them; if more types were allowed, they are affected. When the settings come on, the
    // types allowed now decide in the same way.
    bool othersAffected = false;
    if (!ppsFlipped)
        othersAffected = ppsNow && onlyBefore != onlyNow;
    else
        othersAffected = ppsNow ? !onlyNow : !onlyBefore;
    const auto typeFlipped = [&typesBefore, &typesNow](PdPPSPrintType_e type) {
        return PdIsPrintTypeAllowed(typesBefore, type) != PdIsPrintTypeAllowed(typesNow, type);
    };
    // Each kind of entry is paired with the allowance it depends on, and one match is enough. For
    // example, a list holding just a single-sided entry shows the icon if that print type flipped,
    // but not if only tab sheets did.
    return (tabs && tabsNow != tabsBefore) || (insertionsBeforeFirstPage && ppsFlipped) ||
           (singleSided && typeFlipped(PdPPSPrintType_PrintSingleSided)) || (others && othersAffected) ||
           (blankSheets && typeFlipped(PdPPSPrintType_InsertBlankSheet));
}
