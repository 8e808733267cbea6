#include "core/checks/pps_constraints_check.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/engine/whole_job_checks.h"
#include "core/ranges/tray_list_bytes.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/pps_test_support.h"

namespace {

class PpsListCheck : public PpsTest {
protected:
    void Store(const PdTrayRanges_t& list)
    {
        std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
        ASSERT_TRUE(PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr));
        m_record.Member<DtPageSpecificTrays>().SetVal(bytes.data());
    }

    PdTrayRanges_t Load() const
    {
        PdTrayRanges_t list;
        EXPECT_TRUE(PdDecodeToList(m_record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                                   false, false));
        return list;
    }

    // Runs the check in a cascade of its own; device data only when asked for.
    void Check(PdConstraintsMode_e mode = PdConstraintsMode_Normal, bool touched = false)
    {
        m_before = std::make_unique<PdCoreData>(m_record);
        PdConstrainedSetExParams params(m_changed, Options(), m_record);
        const VexaPrinterData view = View(mode);
        if (m_withDevice)
            params.m_printerData = &view;
        if (touched)
            params.m_touched.push_back(PdDataTraitReference(m_record.Member<DtPageSpecificTrays>()));
        CheckPpsConstraintsOfList(m_record, params);
    }

    bool RecordUntouched() const
    {
        return std::memcmp(m_before->GetImage(), m_record.GetImage(), sizeof(PdCoreData)) == 0 && m_changed.empty();
    }

    bool Stored() const
    {
        const PdDataTraitReference trays(m_record.Member<DtPageSpecificTrays>());
        for (const PdDataTraitReference& reference : m_changed)
            if (reference == trays)
                return true;
        return false;
    }

    static PdPpsEntry_t TabEntry()
    {
        PdPpsEntry_t entry = Entry(PdPPSPrintType_Tab);
        entry.value.punch = PdPPSPunch_4Holes;
        entry.value.tab.textColor = PdTPPSTabTextColor_Red;
        for (int i = 0; i < 2; ++i) {
            PdTrayData sheet;
            sheet.printType = PdPPSPrintType_Tab;
            sheet.punch = PdPPSPunch_4Holes;
            sheet.tab.textColor = PdTPPSTabTextColor_Blue;
            entry.value.insertedTabSheets.push_back(sheet);
        }
        return entry;
    }

    std::list<PdDataTraitReference> m_changed;
    std::unique_ptr<PdCoreData> m_before;
};

PdPpsEntry_t BookletBlankSheet()
{
    PdPpsEntry_t entry;
    entry.value.printType = PdPPSPrintType_InsertBlankBeforeFstPage;
    entry.value.inputSlot = PdPPSInputSlot_Tray2;
    entry.value.staple = PdPPSStaple_1StapleLeft;
    entry.value.punch = PdPPSPunch_3Holes;
    entry.value.multiInsertionCount = 3;
    return entry;
}

TEST_F(PpsListCheck, NothingIsStoredWhenTheListMayNotChangeOrNeedNot)
{
    Put<DtLayout>(PdLayout_Booklet);
    Store({BookletBlankSheet()});
    Check(PdConstraintsMode_Normal, true);
    EXPECT_TRUE(RecordUntouched()) << "not touchable";

    Put<DtLayout>(PdLayout_CutInTwo);
    Check();
    EXPECT_TRUE(RecordUntouched()) << "per-page settings not allowed";

    Put<DtLayout>(PdLayout_None);
    Store({});
    Check();
    EXPECT_TRUE(RecordUntouched()) << "empty list";

    Store({Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2)});
    Check();
    EXPECT_TRUE(RecordUntouched()) << "nothing to repair";
}

TEST_F(PpsListCheck, AListReadOnlyInPartIsNotStoredBack)
{
    Put<DtLayout>(PdLayout_Booklet);
    Store({BookletBlankSheet()});
    // The header claims more entries than the bytes hold.
    std::vector<unsigned char> bytes(m_record.Member<DtPageSpecificTrays>().Val(),
                                     m_record.Member<DtPageSpecificTrays>().Val() + DtPageSpecificTrays::sc_count);
    bytes[3] = 0xFF;
    bytes[4] = 0xF0;
    m_record.Member<DtPageSpecificTrays>().SetVal(bytes.data());
    Check();
    EXPECT_TRUE(RecordUntouched());
}

// Each repaired entry's size code grows from "A5" to "Letter"; a list that then no longer fits
// is not stored cut short.
TEST_F(PpsListCheck, AListThatNoLongerFitsIsNotStored)
{
    Put<DtPageSize>(PdPageSize_Legal);
    PdPpsEntry_t entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    GiveSize(entry, PdPageSize_A5);
    entry.value.staple = PdPPSStaple_1StapleLeft;
    std::vector<unsigned char> bytes(DtPageSpecificTrays::sc_count);
    PdTrayRanges_t list;
    while (PdEncodeFromList(list, bytes.data(), bytes.size(), nullptr))
        list.push_back(entry);
    list.pop_back();
    Store(list);

    PdTrayRanges_t one = {entry};
    Check();
    EXPECT_TRUE(RecordUntouched());

    Store(one);
    Check();
    ASSERT_EQ(Load().size(), 1u);
    EXPECT_EQ(Load().front().value.pageSize, PdPageSize_Letter);
}

TEST_F(PpsListCheck, BookletBlankSheetFollowsTheBodyForFinishing)
{
    Put<DtLayout>(PdLayout_Booklet);
    Store({BookletBlankSheet()});
    Check();
    EXPECT_TRUE(Stored());
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().value.staple, PdPPSStaple_SameAsBody);
    EXPECT_EQ(list.front().value.punch, PdPPSPunch_SameAsBody);
    EXPECT_EQ(list.front().value.multiInsertionCount, 1);
    EXPECT_EQ(list.front().value.inputSlot, PdPPSInputSlot_Tray2);
}

TEST_F(PpsListCheck, ExplicitPunchesFollowTheJobsPunch)
{
    Put<DtPunch>(PdPunch_2Holes);
    PdPpsEntry_t printing = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    printing.value.punch = PdPPSPunch_4Holes;
    Store({printing, TabEntry()});
    Check();
    EXPECT_TRUE(Stored());
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().value.punch, PdPPSPunch_2Holes);
    EXPECT_EQ(list.back().value.punch, PdPPSPunch_2Holes);
    ASSERT_EQ(list.back().value.insertedTabSheets.size(), 2u);
    for (const PdTrayData& sheet : list.back().value.insertedTabSheets)
        EXPECT_EQ(sheet.punch, PdPPSPunch_2Holes);
}

TEST_F(PpsListCheck, GrayScaleTurnsTabTextBlack)
{
    Put<DtColorMode>(PdColorMode_GrayScale);
    Store({TabEntry()});
    Check();
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().value.tab.textColor, PdTPPSTabTextColor_Black);
    for (const PdTrayData& sheet : list.front().value.insertedTabSheets)
        EXPECT_EQ(sheet.tab.textColor, PdTPPSTabTextColor_Black);
}

TEST_F(PpsListCheck, TabEntriesStayAsTheyAreWhileTabsAreNotAllowed)
{
    Put<DtFold>(PdFold_CenterFold);
    PdPpsEntry_t printing = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    printing.value.punch = PdPPSPunch_4Holes;
    const PdPpsEntry_t tab = TabEntry();
    Store({printing, tab});
    Check();
    EXPECT_TRUE(Stored());
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().value.punch, PdPPSPunch_SameAsBody);
    EXPECT_TRUE(list.back().value == tab.value);
}

TEST_F(PpsListCheck, BlankSheetBeforeTheFirstPageGoesWithAFrontCover)
{
    Put<DtFrontCoverTray>(PdFrontCoverTray_Tray1);
    PdPpsEntry_t onTray = BookletBlankSheet();
    onTray.value.inputSlot = PdPPSInputSlot_Tray1;
    PdPpsEntry_t onPostInserter = onTray;
    onPostInserter.value.inputSlot = PdPPSInputSlot_PITray1;
    Store({onTray, onPostInserter});
    Check();
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().value.inputSlot, PdPPSInputSlot_PITray1);
}

TEST_F(PpsListCheck, NUpBlankSheetNeedsAPostInserterTray)
{
    m_withOptions = true;
    Put<DtLayout>(PdLayout_2in1);
    PdPpsEntry_t blank = BookletBlankSheet();
    blank.value.staple = PdPPSStaple_SameAsBody;
    blank.value.punch = PdPPSPunch_SameAsBody;
    Store({blank});
    Check();
    EXPECT_TRUE(Stored());
    EXPECT_TRUE(Load().empty());

    m_changed.clear();
    m_options.Member<DtPostInserter>().SetVal(PdPostInserter_ZV_220);
    Store({blank});
    Check();
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list.front().value.IsPITray());
}

TEST_F(PpsListCheck, DeviceProfilesDecideTheEntrysProfile)
{
    m_withDevice = true;
    PdPaperProfileData visible;
    visible.number = 5;
    visible.hidden = false;
    visible.pageSize = PdPageSize_A4;
    visible.width = 210000;
    visible.height = 297000;
    m_lists.paperProfiles = {visible};

    PdPpsEntry_t gone = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    PdPaperProfileData old = visible;
    old.number = 9;
    old.pageSize = PdPageSize_A5;
    gone.value.SetToPaperProfile(&old);
    PdPpsEntry_t marker = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2);
    marker.value.paperSizeCode = PdTrayData::PaperProfilePaperSizeCode();
    Store({gone, marker});
    Check();
    const PdTrayRanges_t list = Load();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().value.paperProfileIndex, 0);
    EXPECT_TRUE(list.front().value.IsPageSizeSameAsBody());
    EXPECT_EQ(list.back().value.paperProfileIndex, 5);
}

TEST_F(PpsListCheck, RepeatedTabsAreRemovedOutsideTheExtendedMode)
{
    m_withDevice = true;
    Put<DtPageSpecificRepeatMode>(PdPageSpecificRepeatMode_On);
    Store({TabEntry()});
    Check(PdConstraintsMode_Extended);
    EXPECT_EQ(Load().size(), 1u);
    Check(PdConstraintsMode_Normal);
    EXPECT_TRUE(Load().empty());
}

struct JobRuleCase {
    const char* name;
    void (*setJob)(PdCoreData&);
    PdPPSPrintType_e type;
    std::uint8_t PdTrayData::*field;
    std::uint8_t value;
    std::uint8_t expected;
    PdConstraintsMode_e mode;
};

template <class Dt, long long V>
void SetJob(PdCoreData& record)
{
    record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(V));
}

TEST_F(PpsListCheck, JobFeaturesRepairTheEntryField)
{
    const JobRuleCase cases[] = {
        {"separation prints one-sided", &SetJob<DtSeparation, PdSeparation_True>, PdPPSPrintType_PrintDoubleSided,
         &PdTrayData::printType, PdPPSPrintType_PrintDoubleSided, PdPPSPrintType_SameAsBody, PdConstraintsMode_Normal},
        {"high imposition quality", &SetJob<DtImposQuality, PdImposQuality_High>, PdPPSPrintType_PrintSingleSided,
         &PdTrayData::printType, PdPPSPrintType_PrintSingleSided, PdPPSPrintType_SameAsBody, PdConstraintsMode_Normal},
        {"face up cannot punch", &SetJob<DtFaceUp, PdFaceUp_True>, PdPPSPrintType_PrintSingleSided,
         &PdTrayData::punch, PdPPSPunch_2Holes, PdPPSPunch_SameAsBody, PdConstraintsMode_Normal},
        {"crease drops the staple", &SetJob<DtCrease, PdCrease_1Piece>, PdPPSPrintType_PrintSingleSided,
         &PdTrayData::staple, PdPPSStaple_1StapleLeft, PdPPSStaple_SameAsBody, PdConstraintsMode_Normal},
        {"poster in the plug-in mode", &SetJob<DtPosterPrint, PdPosterPrint_Central>,
         PdPPSPrintType_InsertBlankBeforeFstPage, &PdTrayData::printType, PdPPSPrintType_InsertBlankBeforeFstPage,
         PdPPSPrintType_SameAsBody, PdConstraintsMode_Plix},
        {"poster in the normal mode", &SetJob<DtPosterPrint, PdPosterPrint_Central>,
         PdPPSPrintType_InsertBlankBeforeFstPage, &PdTrayData::printType, PdPPSPrintType_InsertBlankBeforeFstPage,
         PdPPSPrintType_InsertBlankBeforeFstPage, PdConstraintsMode_Normal},
    };
    for (const JobRuleCase& c : cases) {
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        m_withDevice = c.mode != PdConstraintsMode_Normal;
        Put<DtDuplex>(PdDuplex_False);
        c.setJob(m_record);
        PdPpsEntry_t entry = Entry(c.type, PdPPSInputSlot_Tray2);
        entry.value.*c.field = c.value;
        Store({entry});
        Check(c.mode);
        const PdTrayRanges_t list = Load();
        ASSERT_EQ(list.size(), 1u) << c.name;
        EXPECT_EQ(list.front().value.*c.field, c.expected) << c.name;
    }
}

TEST_F(PpsListCheck, TheWholeJobCheckReportsItsCallAndStores)
{
    SeamRecorder seams;
    Put<DtLayout>(PdLayout_Booklet);
    Store({BookletBlankSheet()});
    PdConstrainedSetExParams params(m_changed, nullptr, m_record);
    CheckPpsConstraints(m_record, params);
    ASSERT_EQ(SeamRecorder::Calls().size(), 1u);
    EXPECT_EQ(SeamRecorder::Calls()[0].name, "CheckPpsConstraints");
    EXPECT_EQ(SeamRecorder::Calls()[0].params, &params);
    EXPECT_EQ(Load().front().value.staple, PdPPSStaple_SameAsBody);
}

}  // namespace
