#include "core/ranges/corrected_tray_list.h"

#include "core/allowances/general_allowances.h"
#include "core/paper/tray_media.h"
#include "util/base/value_helpers.h"

#include <algorithm>
#include <iterator>

namespace
{
using Entry_t = PdRangeOf<PdTrayData>;

// Job files handled through the plug-in interface keep the stored pages of inserted tabs.
bool IsJobFileMode(PdSetupCodeMode_e mode)
{
    return mode == PdSetupCodeMode_JobFile;
}

bool IsPostInserterSlot(unsigned int slot)
{
    return slot == PdPPSInputSlot_PITray1 || slot == PdPPSInputSlot_PITray2;
}

bool IsBeforeFirstPage(const PdTrayData& entry)
{
    return PdTrayData::IsInsertionBeforeFirstPage(static_cast<PdPPSPrintType_e>(entry.printType));
}

// Only a record that restricts tabs or print types removes anything here.
void RemoveDisallowedEntries(const PdCoreData& record, PdTrayRanges_t& list)
{
    const bool tabsAllowed = PdAreTabsGenerallyAllowed(record);
    const PdPPSPrintTypes_t types = PdGetAllowedPrintTypes(record);
    const bool onlyBeforeFirstPage = PdIsOnlyThisPrintTypeAllowed(types, PdPPSPrintType_InsertBlankBeforeFstPage);
    const bool singleSidedAllowed = PdIsPrintTypeAllowed(types, PdPPSPrintType_PrintSingleSided);
    const bool blankSheetAllowed = PdIsPrintTypeAllowed(types, PdPPSPrintType_InsertBlankSheet);
    if (tabsAllowed && !onlyBeforeFirstPage && singleSidedAllowed && blankSheetAllowed)
        return;

    const unsigned int layout = record.Member<DtLayout>().Val();
    const bool multiUp = layout == PdLayout_2in1 || layout == PdLayout_4in1Horizontal || layout == PdLayout_4in1Vertical;
    const bool envelope = PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType ==
                          PdMediaTypeAuto_Envelope;
    list.remove_if([&](const Entry_t& entry) {
        const PdTrayData& tray = entry.value;
        return (tray.IsTab() && !tabsAllowed) || (onlyBeforeFirstPage && !IsBeforeFirstPage(tray)) ||
               (tray.printType == PdPPSPrintType_PrintSingleSided && !singleSidedAllowed) ||
               (tray.printType == PdPPSPrintType_InsertBlankSheet && !blankSheetAllowed) ||
               (multiUp && IsBeforeFirstPage(tray) && tray.inputSlot != PdPPSInputSlot_Auto &&
                !IsPostInserterSlot(tray.inputSlot)) ||
               (!IsPostInserterSlot(tray.inputSlot) && envelope);
    });
}

// Page shifts beyond the last page make the pages invalid rather than wrap.
unsigned short ShiftOf(unsigned int sheets)
{
    return static_cast<unsigned short>(TlMin(sheets, 0xFFFFu));
}

class TabExpander
{
public:
    TabExpander(const PdCoreData& record, PdTrayRanges_t& list, ePPSCorrectionType correction, PdSetupCodeMode_e mode)
        : m_record(record), m_list(list), m_correction(correction), m_mode(mode),
          m_shifting(correction < PPSCorrection_TabDictionary && !IsJobFileMode(mode))
    {
    }

    void Run()
    {
        for (auto entry = m_list.begin(); entry != m_list.end();)
            entry = Expand(entry);
    }

private:
    using Iterator_t = PdTrayRanges_t::iterator;

    void Place(Entry_t& entry)
    {
        entry.value.inputSlot =
            static_cast<std::uint8_t>(GetTabInputSlot(m_record, static_cast<PdTPPSTabType_e>(entry.value.tab.tabType)));
        FixTabPosition(m_record, entry, m_nextTab1, m_nextTab2);
    }

    PdPageRange FirstRange(const Entry_t& entry) const
    {
        return entry.ranges.empty() ? PdPageRange() : PdPageRange(entry.ranges.front());
    }

    Entry_t SheetEntry(const Entry_t& entry, const PdTrayData& sheet, unsigned char insert) const
    {
        Entry_t copy(sheet, entry.ranges);
        copy.value.insertedTabSheets.clear();
        copy.value.tab.insert = insert;
        return copy;
    }

    // Returns the entry after the ones this entry became.
    Iterator_t Expand(Iterator_t entry)
    {
        PdTrayData& tray = entry->value;
        if (!tray.IsTab())
        {
            if (m_correction < PPSCorrection_TabDictionary)
                entry->ranges += ShiftOf(m_sheets);
            return std::next(entry);
        }
        if (tray.tab.insert == PdTPPSInsert_Off)
        {
            Place(*entry);
            if (m_shifting)
                entry->ranges += ShiftOf(m_sheets);
            return std::next(entry);
        }
        if (tray.insertedTabSheets.empty())
            return m_list.erase(entry);
        return tray.tab.insert == PdTPPSInsert_After ? ExpandAfter(entry) : ExpandBefore(entry);
    }

    Iterator_t ExpandAfter(Iterator_t entry)
    {
        PdTrayData& tray = entry->value;
        const bool pageOnTab = tray.tab.pageMode != 1;
        if (pageOnTab)
        {
            tray.tab.insert = PdTPPSInsert_Off;
            Place(*entry);
        }
        const Iterator_t after = std::next(entry);
        const PdPageRange first = FirstRange(*entry) + ShiftOf(m_sheets);
        unsigned int k = 1;
        for (const PdTrayData& sheet : tray.insertedTabSheets)
        {
            Entry_t added;
            if (m_correction < PPSCorrection_TabDictionary)
            {
                added = SheetEntry(*entry, sheet, PdTPPSInsert_After);
                if (!IsJobFileMode(m_mode))
                    added.ranges = {first + ShiftOf(k)};
            }
            else
            {
                added = SheetEntry(*entry, sheet, PdTPPSInsert_Before);
                added.ranges += 1;
            }
            Place(added);
            m_list.insert(after, std::move(added));
            ++k;
        }
        const unsigned int count = static_cast<unsigned int>(tray.insertedTabSheets.size());
        if (!pageOnTab)
        {
            m_list.erase(entry);
        }
        else
        {
            if (m_shifting)
                entry->ranges += ShiftOf(m_sheets);
            tray.insertedTabSheets.clear();
        }
        m_sheets += count;
        return after;
    }

    Iterator_t ExpandBefore(Iterator_t entry)
    {
        PdTrayData& tray = entry->value;
        const PdPageRange first = FirstRange(*entry) + ShiftOf(m_sheets);
        unsigned int k = 0;
        for (const PdTrayData& sheet : tray.insertedTabSheets)
        {
            Entry_t added = SheetEntry(*entry, sheet, PdTPPSInsert_Before);
            if (m_shifting)
                added.ranges = {first + ShiftOf(k)};
            Place(added);
            m_list.insert(entry, std::move(added));
            ++k;
        }
        m_sheets += static_cast<unsigned int>(tray.insertedTabSheets.size());
        tray.insertedTabSheets.clear();
        if (tray.tab.pageMode == 1)
            return m_list.erase(entry);
        tray.tab.insert = PdTPPSInsert_Off;
        Place(*entry);
        if (m_shifting)
            entry->ranges += ShiftOf(m_sheets);
        return std::next(entry);
    }

    const PdCoreData& m_record;
    PdTrayRanges_t& m_list;
    const ePPSCorrectionType m_correction;
    const PdSetupCodeMode_e m_mode;
    const bool m_shifting;
    unsigned int m_sheets = 0;
    unsigned char m_nextTab1 = 0;
    unsigned char m_nextTab2 = 0;
};

void MergeInto(Entry_t& target, const Entry_t& merged)
{
    target.ranges.insert(target.ranges.end(), merged.ranges.begin(), merged.ranges.end());
    PdNormalizeRanges(target.ranges);
}

// For each entry, every later one that the decision accepts is merged into it.
template <typename Decide>
void MergeLaterEntries(PdTrayRanges_t& list, Decide decide)
{
    for (auto target = list.begin(); target != list.end(); ++target)
        for (auto later = std::next(target); later != list.end();)
        {
            if (decide(*target, *later))
                later = list.erase(later);
            else
                ++later;
        }
}

void MergeOutputEntries(PdTrayRanges_t& list, PdSetupCodeMode_e mode)
{
    const bool jobFile = IsJobFileMode(mode);
    for (Entry_t& entry : list)
        entry.value.insertedTabSheets.clear();
    MergeLaterEntries(list, [jobFile](Entry_t& n, const Entry_t& m) {
        const unsigned char insert = n.value.tab.insert;
        const bool sameCount = n.value.multiInsertionCount == m.value.multiInsertionCount;
        const bool samePages = n.ranges == m.ranges;
        const bool first = !jobFile || (insert == m.value.tab.insert && (insert == PdTPPSInsert_Off || samePages));
        const bool second = jobFile ? (insert != PdTPPSInsert_Off || sameCount) : sameCount;
        if (!ShouldMergePpsTrays(n, m, first, second, true))
            return false;
        // The same tab inserted twice on the same pages is one entry inserted more often.
        if (jobFile && n.value.IsTab() && insert != PdTPPSInsert_Off && samePages)
            n.value.multiInsertionCount =
                static_cast<std::uint16_t>(TlMin<unsigned int>(TlMax<unsigned int>(n.value.multiInsertionCount, 1u) + 1u, 0xFFFFu));
        MergeInto(n, m);
        return true;
    });
    if (!jobFile)
        return;
    MergeLaterEntries(list, [](Entry_t& n, const Entry_t& m) {
        const unsigned char insert = n.value.tab.insert;
        const bool beforeFirstPage = insert == PdTPPSInsert_Before && !n.ranges.empty() && n.ranges.front().from == 1;
        if (!ShouldMergePpsTrays(n, m, insert != PdTPPSInsert_Off && insert == m.value.tab.insert,
                                 n.value.multiInsertionCount == m.value.multiInsertionCount, !beforeFirstPage))
            return false;
        MergeInto(n, m);
        return true;
    });
}
} // namespace

bool PdDecodeToCorrectedList(const PdCoreData& record, PdTrayRanges_t& list, ePPSCorrectionType correction,
                             PdSetupCodeMode_e mode)
{
    if (!PdArePerPageSettingsGenerallyAllowed(record))
    {
        list.clear();
        return true;
    }
    const DtPageSpecificTrays& trays = record.Member<DtPageSpecificTrays>();
    const bool stripTabDetails = record.Member<DtTabImageShift>().Val() == PdTabImageShift_True;
    const bool decoded = PdDecodeToList(trays.Val(), DtPageSpecificTrays::sc_count, list, stripTabDetails, false);

    RemoveDisallowedEntries(record, list);
    TabExpander(record, list, correction, mode).Run();
    list.remove_if([](const Entry_t& entry) { return entry.ranges.empty() && !IsBeforeFirstPage(entry.value); });
    if (correction == PPSCorrection_Output)
        MergeOutputEntries(list, mode);
    return decoded;
}

bool ShouldMergePpsTrays(const PdRangeOf<PdTrayData>& a, const PdRangeOf<PdTrayData>& b, bool first, bool second,
                         bool third)
{
    if (!first || !second || !third)
        return false;
    const PdTrayData& x = a.value;
    const PdTrayData& y = b.value;
    if (x.finishStapling == PdPPSFinishStapling_On || y.finishStapling == PdPPSFinishStapling_On)
        return false;
    if (x.printType != y.printType || (x.printType == PdPPSPrintType_Tab && x.tab.tabType != y.tab.tabType))
        return false;
    return x.inputSlot == y.inputSlot && !x.IsPITray() && x.punch == y.punch && x.staple == y.staple &&
           x.feedDirection == y.feedDirection && x.paperProfileIndex == y.paperProfileIndex &&
           x.pageSize == y.pageSize && x.width == y.width && x.height == y.height &&
           x.paperSizeCode == y.paperSizeCode;
}

PdPPSInputSlot_e GetTabInputSlot(const PdCoreData& record, PdTPPSTabType_e tabType)
{
    static_assert(PdPPSInputSlot_Tray1 == PdTab1Tray_Tray1 + 1 && PdPPSInputSlot_MBT == PdTab1Tray_MBT + 1 &&
                      PdPPSInputSlot_MBT == PdTab2Tray_MBT + 1,
                  "tab trays are the page-specific slots one lower");
    unsigned int tray = 0;
    unsigned int last = 0;
    if (tabType == PdTPPSTabType_Tab1)
    {
        tray = record.Member<DtTab1Tray>().Val();
        last = PdTab1Tray_MBT;
    }
    else if (tabType == PdTPPSTabType_Tab2)
    {
        tray = record.Member<DtTab2Tray>().Val();
        last = PdTab2Tray_MBT;
    }
    else
    {
        return PdPPSInputSlot_Tray1;
    }
    if (tray > last)
        return PdPPSInputSlot_Tray1;
    return static_cast<PdPPSInputSlot_e>(tray + 1);
}

namespace
{
void NextTabPosition(PdTabSubData& tab, unsigned char& next, unsigned int numberOfTabs)
{
    if (tab.tabPosition != 0)
    {
        next = tab.tabPosition;
        return;
    }
    unsigned int position = next + 1u;
    if (position > numberOfTabs || position > 0xFFu)
        position = 1;
    next = static_cast<unsigned char>(position);
    tab.tabPosition = next;
}
} // namespace

void FixTabPosition(const PdCoreData& record, PdRangeOf<PdTrayData>& entry, unsigned char& nextTab1,
                    unsigned char& nextTab2)
{
    PdTabSubData& tab = entry.value.tab;
    if (tab.tabType == PdTPPSTabType_Tab1)
        NextTabPosition(tab, nextTab1, record.Member<DtTab1NumOfTabs>().Val());
    else if (tab.tabType == PdTPPSTabType_Tab2)
        NextTabPosition(tab, nextTab2, record.Member<DtTab2NumOfTabs>().Val());
}
