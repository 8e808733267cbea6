/*
 * Judges whether the icon on the panel's toolbar button should appear for an update that would not
 * show it by itself. Each PreShow with a panel and application reads the present allowances, lets
 * Decide compare them with the ones kept in m_last, and then replaces m_last. Decide first turns
 * away updates that cannot matter, then matches the allowances that changed with the kinds of
 * entries the stored list holds. The changes are kept as marker flags between calls, so a
 * follow-up update is judged by the change before it.
 */
#include "ui/panels/trays_pps_button_icon.h"

#include "core/ranges/tray_list_bytes.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"

namespace {

// What the stored list holds, as far as the allowances concern it.
struct ListedKinds {
    explicit ListedKinds(const PdCoreData& record)
    {
        PdTrayRanges_t list;
        // The result of the decode is dropped: the kinds are judged from whatever entries it
        // leaves in the list.
        static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count,
                                         list, false, false));
        empty = list.empty();
        for (const PdRangeOf<PdTrayData>& entry : list) {
            const PdTrayData& tray = entry.value;
            if (tray.IsTab())
                tab = true;
            else if (tray.printType == PdPPSPrintType_InsertBlankBeforeFstPage)
                blankBeforeFirst = true;
            else if (tray.printType == PdPPSPrintType_PrintSingleSided)
                singleSided = true;
            else if (tray.printType == PdPPSPrintType_InsertBlankSheet)
                blankSheet = true;
            else
                other = true;
            // Once all five kinds are found, no further entry can alter the result.
            if (tab && blankBeforeFirst && singleSided && blankSheet && other)
                break;
        }
    }

    bool empty = true;
    bool tab = false;
    bool blankBeforeFirst = false;
    bool singleSided = false;
    bool blankSheet = false;
    bool other = false;
};

bool OnlyBlankBeforeFirst(const PdPPSPrintTypes_t& types)
{
    return PdIsOnlyThisPrintTypeAllowed(types, PdPPSPrintType_InsertBlankBeforeFstPage);
}

}  // namespace

TraysPpsButtonIconPreShowFunctor::TraysPpsButtonIconPreShowFunctor(Base4Panels* panel) : m_panel(panel)
{
    m_last = ReadAllowed();
}

TraysPpsButtonIconPreShowFunctor::Allowed TraysPpsButtonIconPreShowFunctor::ReadAllowed() const
{
    Allowed allowed;
    const PdUiContext* app = m_panel ? m_panel->GetUiContext() : nullptr;
    if (app == nullptr)
        return allowed;
    const PdCoreData& record = app->GetCoreData();
    allowed.perPage = PdArePerPageSettingsGenerallyAllowed(record);
    allowed.printTypes = PdGetAllowedPrintTypes(record);
    allowed.tabs = PdAreTabsGenerallyAllowed(record);
    return allowed;
}

std::uint64_t TraysPpsButtonIconPreShowFunctor::GetKey(std::uint64_t /*key*/, PdAppModel::TraitToBeSet_t /*toBeSet*/,
                                                       PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    return sc_panelIconTextId;
}

bool TraysPpsButtonIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags,
                                               const PdChangedTraitFlags_t& /*changed*/,
                                               PdConstraintIconOtherTraitUpdate_t other)
{
    if (!m_panel || m_panel->GetUiContext() == nullptr)
        return wouldShow;
    const Allowed now = ReadAllowed();
    // Decide and UpdateMarkers both compare with m_last, so it may be replaced only after they
    // have run.
    const bool show = Decide(wouldShow, flags, other, now);
    m_last = now;
    return show;
}

bool TraysPpsButtonIconPreShowFunctor::Decide(bool wouldShow, CoreDataUpdateFlags_t flags,
                                              PdConstraintIconOtherTraitUpdate_t other, const Allowed& now)
{
    const PdPanelHost* host = m_panel->GetMainDialog();
    // Comes before the test of wouldShow, so the shown panel suppresses the icon even when it
    // would otherwise appear.
    if (host != nullptr && host->GetCurrentActive() == m_panel.get())
        return false;
    if (wouldShow)
        return true;
    if (flags.IsSet(CoreDataFullRefresh))
        return false;
    // A change that only followed from others keeps the markers of the change that caused it.
    const bool followUpOnly = other.IsEqual(PdConstraintIconOtherTraitUpdate_t(OtherTraitInFollowUpSet));
    // A direct change goes on when the right to page-specific settings flipped, or when it holds
    // before and after while the print types or tabs differ. If it holds neither before nor now, a
    // change in tabs alone ends here.
    if (!followUpOnly) {
        if (now.perPage && m_last.perPage && now.printTypes == m_last.printTypes && now.tabs == m_last.tabs)
            return false;
        if (!now.perPage && !m_last.perPage)
            return false;
    }
    const PdAppModel& model = m_panel->GetUiContext()->GetModel();
    const PdCoreData& record = model.GetCoreData();
    const PdDataTrait* const causes[] = {
        &record.Member<DtLayout>(), &record.Member<DtCollate>(),        &record.Member<DtNUpCount>(),
        &record.Member<DtFold>(),   &record.Member<DtPunch>(),          &record.Member<DtPerfectBindMode>(),
        &record.Member<DtCrease>(), &record.Member<DtSlit>(),           &record.Member<DtInputSlot>(),
    };
    bool caused = false;
    for (const PdDataTrait* cause : causes)
        caused = caused || model.IsTraitToBeSet(*cause).Get() != 0;
    if (!caused)
        return false;
    const ListedKinds listed(record);
    if (listed.empty)
        return false;
    // Runs only past the returns above, so a change that ended earlier leaves the markers as they
    // were.
    if (!followUpOnly)
        UpdateMarkers(now);
    if ((listed.tab && m_tabsChanged) || (listed.blankBeforeFirst && m_perPageChanged) ||
        (listed.singleSided && m_singleSidedChanged))
        return true;
    // With blank sheets listed, their own marker is enough. If it is unset, the rule marker counts
    // only when other kinds are listed too: blankSheet and other listed, m_blankSheetChanged false
    // and m_blankBeforeRuleChanged true gives true, but without other it gives false.
    if (listed.blankSheet)
        return !listed.other || m_blankSheetChanged ? m_blankSheetChanged : m_blankBeforeRuleChanged;
    return listed.other && m_blankBeforeRuleChanged;
}

void TraysPpsButtonIconPreShowFunctor::UpdateMarkers(const Allowed& now)
{
    m_tabsChanged = now.tabs != m_last.tabs;
    m_perPageChanged = now.perPage != m_last.perPage;
    m_singleSidedChanged = now.printTypes.Contains(PdPPSPrintType_PrintSingleSided) !=
                           m_last.printTypes.Contains(PdPPSPrintType_PrintSingleSided);
    m_blankSheetChanged =
        now.printTypes.Contains(PdPPSPrintType_InsertBlankSheet) != m_last.printTypes.Contains(PdPPSPrintType_InsertBlankSheet);
    const bool onlyNow = OnlyBlankBeforeFirst(now.printTypes);
    const bool onlyBefore = OnlyBlankBeforeFirst(m_last.printTypes);
    // The rule counts only while page-specific settings are allowed. If they are allowed on both
    // sides, a flip of the rule sets the marker. If they were just withdrawn or granted, the
    // marker is set when the rule was not in force on the allowed side: perPage going from true to
    // false with onlyBefore false gives true.
    if (m_last.perPage && now.perPage)
        m_blankBeforeRuleChanged = onlyNow != onlyBefore;
    else if (m_last.perPage)
        m_blankBeforeRuleChanged = !onlyBefore;
    else if (now.perPage)
        m_blankBeforeRuleChanged = !onlyNow;
    else
        m_blankBeforeRuleChanged = false;
}
