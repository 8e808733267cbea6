#include "core/checks/page_size_check.h"

#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/engine/paper_size_dependence.h"
#include "core/paper/page_size_data.h"
#include "core/paper/vexa_printer_data.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/device_lists.h"

#include <gtest/gtest.h>

namespace {

// Table facts the cases lean on. With paper sources 16 the trays' tables 41 to 43 refuse A5, A6,
// B6 and B5 fed short edge first; without options they refuse nothing. A3 may only be fed short
// edge first. Table 0 (envelopes) refuses every standard size, 20 (four stitch positions, no slit)
// SRA3, 21 (with slitting) does not; 26 (staples) and 70 (target settings) refuse A5; 28 with a
// multi-folder alone refuses A6; 35 refuses every standard size but SRA3 and TabloidExtra.
constexpr unsigned int sc_singleSource = 16;

class PageSizeCheck : public ::testing::Test {
protected:
    PageSizeCheck() : m_record(PdGetCoreDefaults())
    {
        m_record.Member<DtPageSize>().Set(PdPageSize_A4);
        m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
    }

    // Requested in this cascade: no rule may change it.
    template <class Dt>
    void Fix()
    {
        m_fixed.push_back(PdDataTraitReference(m_record.Member<Dt>()));
    }

    void AddTrimmingProfile(unsigned short index, PdTrimmingMode_e mode) { m_lists.AddTrimmingProfile(index, mode); }

    void Run()
    {
        PdConstrainedSetExParams params(m_changed, m_withOptions ? &m_options : nullptr, m_record);
        params.m_touched = m_fixed;
        const VexaPrinterData view = m_lists.View();
        if (m_withDeviceData)
            params.m_printerData = &view;
        PdCheckWholeJobPageSize(m_record, params);
    }

    template <class Dt>
    bool Changed() const
    {
        return PdIsTraitInTraits(m_changed, m_record.Member<Dt>());
    }

    // A trimming profile feature Dt against the tables of the profiles' modes.
    template <class Dt>
    void CheckProfileFollowsItsModesTable();

    // The constraint of every best-size search the check started, in order.
    static std::list<long long> SearchedConstraints()
    {
        std::list<long long> constraints;
        for (const SeamRecorder::Call& call : SeamRecorder::Calls())
            if (call.name == "SetBestMatchingPaperSize")
                constraints.push_back(call.constraint);
        return constraints;
    }

    PdCoreData m_record;
    PdInstallableOptions m_options;
    bool m_withOptions = false;
    bool m_withDeviceData = false;
    DeviceLists m_lists;
    std::list<PdDataTraitReference> m_fixed;
    std::list<PdDataTraitReference> m_changed;
};

TEST_F(PageSizeCheck, PlainJobWithoutOptionsStaysAsItIs)
{
    SeamRecorder seams;
    const PdCoreData before = m_record;
    Run();
    EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    EXPECT_TRUE(m_changed.empty());
    EXPECT_TRUE(SearchedConstraints().empty());
}

// Before any pairing the check repairs full bleed, the print position and postcard full bleed
// against the sheet directly: an A4 page on an A4 sheet leaves no room for a bleed or an
// off-centre position, and is larger than a postcard; an A3 sheet has room for both.
TEST_F(PageSizeCheck, SheetDependentFeaturesAreRepairedDirectly)
{
    struct Case {
        const char* name;
        PdTargetPaperSize_e target;
        std::function<void(PdCoreData&)> put;
        bool bleedsRequested;  // both bleed features requested in this cascade: no rule may change them
        long long fullBleed;
        long long printPosition;
        long long postcardFullBleed;
    };
    const Case cases[] = {
        {"full bleed on A4", PdTargetPaperSize_Auto,
         [](PdCoreData& r) { r.Member<DtFullBleed>().Set(PdFullBleed_True); }, false, PdFullBleed_False,
         PdPrintPosition_Middle, PdPostcardFullBleed_False},
        {"full bleed on A3", PdTargetPaperSize_A3,
         [](PdCoreData& r) { r.Member<DtFullBleed>().Set(PdFullBleed_True); }, false, PdFullBleed_True,
         PdPrintPosition_Middle, PdPostcardFullBleed_False},
        {"requested full bleed", PdTargetPaperSize_Auto,
         [](PdCoreData& r) { r.Member<DtFullBleed>().Set(PdFullBleed_True); },
         true, PdFullBleed_True, PdPrintPosition_Middle,
         PdPostcardFullBleed_False},
        {"left on A4", PdTargetPaperSize_Auto,
         [](PdCoreData& r) { r.Member<DtPrintPosition>().Set(PdPrintPosition_Left); }, false, PdFullBleed_False,
         PdPrintPosition_Middle, PdPostcardFullBleed_False},
        {"left on A3", PdTargetPaperSize_A3,
         [](PdCoreData& r) { r.Member<DtPrintPosition>().Set(PdPrintPosition_Left); }, false, PdFullBleed_False,
         PdPrintPosition_Left, PdPostcardFullBleed_False},
        // Postcard full bleed shelters the position until it gives way itself; the check that its
        // setter runs then takes the position to the middle.
        {"left with postcard bleed", PdTargetPaperSize_Auto,
         [](PdCoreData& r) {
             r.Member<DtPrintPosition>().Set(PdPrintPosition_Left);
             r.Member<DtPostcardFullBleed>().Set(PdPostcardFullBleed_True);
         },
         false, PdFullBleed_False, PdPrintPosition_Middle, PdPostcardFullBleed_False},
        // Requested, it keeps sheltering the position.
        {"left with requested postcard bleed", PdTargetPaperSize_Auto,
         [](PdCoreData& r) {
             r.Member<DtPrintPosition>().Set(PdPrintPosition_Left);
             r.Member<DtPostcardFullBleed>().Set(PdPostcardFullBleed_True);
         },
         true, PdFullBleed_False, PdPrintPosition_Left, PdPostcardFullBleed_True},
        {"requested postcard bleed", PdTargetPaperSize_Auto,
         [](PdCoreData& r) { r.Member<DtPostcardFullBleed>().Set(PdPostcardFullBleed_True); },
         true, PdFullBleed_False, PdPrintPosition_Middle,
         PdPostcardFullBleed_True},
    };
    for (const Case& c : cases) {
        m_record = PdGetCoreDefaults();
        m_record.Member<DtPageSize>().Set(PdPageSize_A4);
        m_record.Member<DtTargetPaperSize>().Set(c.target);
        m_record.Member<DtPrintPosition>().Set(PdPrintPosition_Middle);
        m_fixed.clear();
        m_changed.clear();
        c.put(m_record);
        if (c.bleedsRequested)
            for (const PdDataTrait* trait : {static_cast<const PdDataTrait*>(&m_record.Member<DtFullBleed>()),
                                             static_cast<const PdDataTrait*>(&m_record.Member<DtPostcardFullBleed>())})
                m_fixed.push_back(PdDataTraitReference(*trait));
        Run();
        EXPECT_EQ(m_record.Member<DtFullBleed>().Val(), c.fullBleed) << c.name;
        EXPECT_EQ(m_record.Member<DtPrintPosition>().Val(), c.printPosition) << c.name;
        EXPECT_EQ(m_record.Member<DtPostcardFullBleed>().Val(), c.postcardFullBleed) << c.name;
    }
}

// The tray's table refuses the sheet in one feed direction only: the direction gives way.
TEST_F(PageSizeCheck, TrayKeptByFeedingAutomatically)
{
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(sc_singleSource);
    m_record.Member<DtPageSize>().Set(PdPageSize_A3);
    m_record.Member<DtFeedDir>().Set(PdFeedDir_LongEdge);
    m_record.Member<DtInputSlot>().Set(PdInputSlot_Tray3);
    Run();
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray3);
    EXPECT_FALSE(Changed<DtTargetPaperSize>());
}

// Stapling or punching makes the binding decide the feed direction of an automatic feed.
TEST_F(PageSizeCheck, TrayKeptByTheOtherBindingSide)
{
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(sc_singleSource);
    m_record.Member<DtPageSize>().Set(PdPageSize_B5);
    m_record.Member<DtOrientation>().Set(PdOrientation_Port);
    m_record.Member<DtBinding>().Set(PdBinding_Top);
    m_record.Member<DtPunch>().Set(PdPunch_2Holes);
    m_record.Member<DtInputSlot>().Set(PdInputSlot_Tray3);
    const PdBinding_e other = PdGetBestOtherBindingSide(PdBinding_Top, PdStaple_None,
                                                        static_cast<PdNUpCount_e>(m_record.Member<DtNUpCount>().Val()),
                                                        PdLayout_None);
    ASSERT_NE(other, PdBinding_Top);
    Run();
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), other);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray3);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);
}

TEST_F(PageSizeCheck, FixedSheetSizeGivesUpTheTray)
{
    SeamRecorder seams;
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(sc_singleSource);
    m_record.Member<DtPageSize>().Set(PdPageSize_A5);
    m_record.Member<DtInputSlot>().Set(PdInputSlot_Tray3);
    Fix<DtPageSize>();
    Run();
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Auto);
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_Auto);
    EXPECT_TRUE(SearchedConstraints().empty());
}

TEST_F(PageSizeCheck, FixedTrayGetsTheBestTargetSize)
{
    SeamRecorder seams;
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(sc_singleSource);
    m_record.Member<DtPageSize>().Set(PdPageSize_A5);
    m_record.Member<DtInputSlot>().Set(PdInputSlot_Tray3);
    Fix<DtInputSlot>();
    Run();
    ASSERT_FALSE(SeamRecorder::Calls().empty());
    const SeamRecorder::Call* search = nullptr;
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (search == nullptr && call.name == "SetBestMatchingPaperSize")
            search = &call;
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->value, BestSizeStandard);
    EXPECT_EQ(search->constraint, 43);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray3);
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A4);
}

// The multi-hole punch unit prints the small sizes on A4, before any pairing is tested: the tray
// that refuses A6 is kept.
TEST_F(PageSizeCheck, MultiHolePunchUnitPrintsSmallSizesOnA4)
{
    const struct {
        const char* name;
        PdPageSize_e pageSize;
        bool pelion;
        bool targetFixed;
        PdTargetPaperSize_e expected;
    } cases[] = {
        {"A6", PdPageSize_A6, true, false, PdTargetPaperSize_A4},
        {"B6", PdPageSize_B6, true, false, PdTargetPaperSize_A4},
        {"ISO B6", PdPageSize_ISOB6, true, false, PdTargetPaperSize_A4},
        {"Postcard", PdPageSize_Postcard, true, false, PdTargetPaperSize_A4},
        {"A5 is punched as it is", PdPageSize_A5, true, false, PdTargetPaperSize_Auto},
        {"target size requested", PdPageSize_A6, true, true, PdTargetPaperSize_Auto},
        {"no multi-hole punch unit", PdPageSize_Statement, false, false, PdTargetPaperSize_Auto},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_record = PdCoreData(PdGetCoreDefaults());
        m_record.Member<DtPageSize>().Set(c.pageSize);
        m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
        m_changed.clear();
        m_fixed.clear();
        if (c.targetFixed)
            Fix<DtTargetPaperSize>();
        m_withOptions = true;
        m_options = PdInstallableOptions();
        m_options.Member<DtMultiHolePunch>().SetVal(c.pelion ? 1 : 0);
        Run();
        EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), c.expected);
    }
}

TEST_F(PageSizeCheck, MultiHolePunchUnitRunsBeforeTheTrayPairing)
{
    m_withOptions = true;
    m_options.Member<DtPaperSources>().SetVal(sc_singleSource);
    m_options.Member<DtMultiHolePunch>().SetVal(1);
    m_record.Member<DtPageSize>().Set(PdPageSize_A6);
    m_record.Member<DtInputSlot>().Set(PdInputSlot_Tray3);
    Run();
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A4);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray3);
    ASSERT_FALSE(m_changed.empty());
    EXPECT_TRUE(m_changed.front() == PdDataTraitReference(m_record.Member<DtTargetPaperSize>()));
}

TEST_F(PageSizeCheck, FourStitchPositionsTableDependsOnSlitting)
{
    const struct {
        PdSlit_e slit;
        PdStitch_e expected;
    } cases[] = {
        {PdSlit_Off, PdStitch_None},
        {PdSlit_All, PdStitch_4Positions},
        {PdSlit_FirstOnly, PdStitch_4Positions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slit));
        m_record = PdCoreData(PdGetCoreDefaults());
        m_record.Member<DtPageSize>().Set(PdPageSize_SRA3);
        m_record.Member<DtStitch>().Set(PdStitch_4Positions);
        m_record.Member<DtSlit>().Set(c.slit);
        Fix<DtSlit>();
        Run();
        EXPECT_EQ(m_record.Member<DtStitch>().Val(), c.expected);
        m_fixed.clear();
    }
}

// A value in use on a sheet its table refuses falls back to the feature's first choice.
TEST_F(PageSizeCheck, RefusedValuesFallBackToTheirFirstChoice)
{
    const struct {
        const char* name;
        PdPageSize_e pageSize;
        std::function<void(PdCoreData&)> use;
        std::function<bool(const PdCoreData&)> fellBack;
    } cases[] = {
        {"staple", PdPageSize_A5, [](PdCoreData& r) { r.Member<DtStaple>().Set(PdStaple_1Staple); },
         [](const PdCoreData& r) { return r.Member<DtStaple>().Val() == PdStaple_None; }},
        {"centre fold", PdPageSize_A5, [](PdCoreData& r) { r.Member<DtFold>().Set(PdFold_CenterFold); },
         [](const PdCoreData& r) { return r.Member<DtFold>().Val() == PdFold_None; }},
        {"perfect binding", PdPageSize_A6, [](PdCoreData& r) { r.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_Blank); },
         [](const PdCoreData& r) { return r.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_None; }},
        {"automatic image adjustment", PdPageSize_A5,
         [](PdCoreData& r) { r.Member<DtAutoImageAdjustment>().Set(PdAutoImageAdjustment_Position); },
         [](const PdCoreData& r) { return r.Member<DtAutoImageAdjustment>().Val() == PdAutoImageAdjustment_Off; }},
        {"automatic position and gradation adjustment", PdPageSize_A5,
         [](PdCoreData& r) { r.Member<DtAutoImageAdjustment>().Set(PdAutoImageAdjustment_PositionGradation); },
         [](const PdCoreData& r) { return r.Member<DtAutoImageAdjustment>().Val() == PdAutoImageAdjustment_Off; }},
        {"envelope in the automatic tray", PdPageSize_A4,
         [](PdCoreData& r) { r.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_Envelope); },
         [](const PdCoreData& r) { return r.Member<DtMediaTypeAuto>().Val() == PdMediaTypeAuto_NoSet; }},
        {"envelope in tray 2", PdPageSize_A4,
         [](PdCoreData& r) {
             r.Member<DtMediaTypeTray2>().Set(PdMediaTypeTray2_Envelope);
             r.Member<DtInputSlot>().Set(PdInputSlot_Tray2);
         },
         [](const PdCoreData& r) { return r.Member<DtInputSlot>().Val() == PdInputSlot_Auto; }},
        {"any target settings text", PdPageSize_A5,
         [](PdCoreData& r) { r.Member<DtTargetSettings>().SetVal("SomeTarget"); },
         [](const PdCoreData& r) { return r.Member<DtTargetSettings>() == "OFF"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_record = PdCoreData(PdGetCoreDefaults());
        m_record.Member<DtPageSize>().Set(c.pageSize);
        m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
        c.use(m_record);
        Run();
        EXPECT_TRUE(c.fellBack(m_record));
    }
}

TEST_F(PageSizeCheck, TargetSettingsOffIsNotInUse)
{
    m_record.Member<DtPageSize>().Set(PdPageSize_A5);
    m_record.Member<DtTargetSettings>().SetVal("OFF");
    Run();
    EXPECT_TRUE(m_changed.empty());
}

// The punch rows of the trimming unit: 35 to 37 after a square-cut profile cutting in two, 28
// to 30 unless the profile cuts in two; none without device data.
TEST_F(PageSizeCheck, TrimmingProfileChoosesThePunchRows)
{
    const struct {
        const char* name;
        bool deviceData;
        unsigned short profile;
        PdTrimmingMode_e mode;
        PdPageSize_e pageSize;
        PdLayout_e layout;
        PdPunch_e expected;
    } cases[] = {
        {"no device data", false, 0, PdTrimmingMode_Bypass, PdPageSize_A6, PdLayout_None, PdPunch_2Holes},
        {"no profile", true, 0, PdTrimmingMode_Bypass, PdPageSize_A6, PdLayout_None, PdPunch_None},
        {"bypass profile", true, 5, PdTrimmingMode_Bypass, PdPageSize_A6, PdLayout_None, PdPunch_None},
        {"profile cutting in two", true, 5, PdTrimmingMode_CutInTwo, PdPageSize_A6, PdLayout_None, PdPunch_2Holes},
        {"square cut, layout cut in two", true, 5, PdTrimmingMode_SquareCut, PdPageSize_A4, PdLayout_CutInTwo,
         PdPunch_None},
        {"profile and layout cutting in two", true, 5, PdTrimmingMode_CutInTwo, PdPageSize_A4, PdLayout_CutInTwo,
         PdPunch_2Holes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_record = PdCoreData(PdGetCoreDefaults());
        m_record.Member<DtPageSize>().Set(c.pageSize);
        m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
        m_record.Member<DtLayout>().Set(c.layout);
        m_record.Member<DtPunch>().Set(PdPunch_2Holes);
        m_record.Member<DtTrimUnitProfileId>().SetVal(c.profile);
        m_fixed.clear();
        Fix<DtTargetPaperSize>();
        Fix<DtLayout>();
        Fix<DtTrimUnitProfileId>();
        m_withOptions = true;
        m_options = PdInstallableOptions();
        m_options.Member<DtMultiFolder>().SetVal(1);
        m_lists.trimmingProfiles.clear();
        AddTrimmingProfile(5, c.mode);
        m_withDeviceData = c.deviceData;
        Run();
        EXPECT_EQ(m_record.Member<DtPunch>().Val(), c.expected);
    }
}

template <class Dt>
PdDataTraitReference TraitOf(const PdCoreData& record)
{
    return PdDataTraitReference(record.Member<Dt>());
}

// A feature requested in this cascade cannot fall back: the target size is sought with the
// row's candidate sizes and table.
TEST_F(PageSizeCheck, RequestedFeatureSeeksTheRowsSizes)
{
    const struct {
        const char* name;
        PdPageSize_e pageSize;
        std::function<void(PdCoreData&)> use;
        PdDataTraitReference (*requested)(const PdCoreData&);
        PdBestSizeFlags_e sizes;
        long long constraint;
    } cases[] = {
        {"staple", PdPageSize_A5, [](PdCoreData& r) { r.Member<DtStaple>().Set(PdStaple_1Staple); },
         TraitOf<DtStaple>, BestSizeStandard, 26},
        {"cut in two", PdPageSize_A4, [](PdCoreData& r) { r.Member<DtLayout>().Set(PdLayout_CutInTwo); },
         TraitOf<DtLayout>, BestSizeLarge, 2},
        {"postcard full bleed", PdPageSize_A4,
         [](PdCoreData& r) { r.Member<DtPostcardFullBleed>().Set(PdPostcardFullBleed_True); },
         TraitOf<DtPostcardFullBleed>, BestSizePostcard, 7},
        {"envelope in the automatic tray", PdPageSize_A4,
         [](PdCoreData& r) { r.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_Envelope); },
         TraitOf<DtMediaTypeAuto>, BestSizeCustom, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeamRecorder seams;
        m_record = PdCoreData(PdGetCoreDefaults());
        m_record.Member<DtPageSize>().Set(c.pageSize);
        m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
        m_changed.clear();
        m_fixed.clear();
        c.use(m_record);
        m_fixed.push_back(c.requested(m_record));
        Run();
        const SeamRecorder::Call* search = nullptr;
        for (const SeamRecorder::Call& call : SeamRecorder::Calls())
            if (search == nullptr && call.record == &m_record && call.name == "SetBestMatchingPaperSize")
                search = &call;
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->value, c.sizes);
        EXPECT_EQ(search->constraint, c.constraint);
    }
}

// The body and the cover profile are each held to the table of their trimming mode, with device
// data only. Tables: square cut (3) and advanced (6) allow A4 and refuse A6; cutting in two (4)
// and card cutting (5) refuse A4.
template <class Dt>
void PageSizeCheck::CheckProfileFollowsItsModesTable()
{
    const struct {
        const char* name;
        bool deviceData;
        bool requested;
        unsigned short profile;
        PdPageSize_e pageSize;
        bool kept;
        long long searched;  // the table of the size search, -1: none
    } cases[] = {
        {"square cut on A4", true, false, 1, PdPageSize_A4, true, -1},
        {"square cut on A6", true, false, 1, PdPageSize_A6, false, -1},
        {"cutting in two on A4", true, false, 2, PdPageSize_A4, false, -1},
        {"card cutting on A4", true, false, 4, PdPageSize_A4, false, -1},
        {"advanced on A4", true, false, 3, PdPageSize_A4, true, -1},
        {"advanced on A6", true, false, 3, PdPageSize_A6, false, -1},
        {"bypass on A6", true, false, 5, PdPageSize_A6, true, -1},
        {"unreported profile on A6", true, false, 9, PdPageSize_A6, true, -1},
        {"no device data", false, false, 2, PdPageSize_A4, true, -1},
        {"requested, cutting in two on A4", true, true, 2, PdPageSize_A4, true, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeamRecorder seams;
        m_record = PdCoreData(PdGetCoreDefaults());
        m_record.Member<DtPageSize>().Set(c.pageSize);
        m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_Auto);
        m_record.Member<Dt>().SetVal(c.profile);
        m_changed.clear();
        m_fixed.clear();
        if (c.requested)
            Fix<Dt>();
        m_withDeviceData = c.deviceData;
        Run();
        EXPECT_EQ(m_record.Member<Dt>().Val(), c.kept ? c.profile : 0);
        const std::list<long long> searched = SearchedConstraints();
        if (c.searched < 0)
            EXPECT_TRUE(searched.empty());
        else
            EXPECT_EQ(searched.empty() ? -1 : searched.front(), c.searched);
    }
}

TEST_F(PageSizeCheck, TrimmingProfilesFollowTheTableOfTheirMode)
{
    AddTrimmingProfile(1, PdTrimmingMode_SquareCut);
    AddTrimmingProfile(2, PdTrimmingMode_CutInTwo);
    AddTrimmingProfile(3, PdTrimmingMode_Advanced);
    AddTrimmingProfile(4, PdTrimmingMode_CardCutting);
    AddTrimmingProfile(5, PdTrimmingMode_Bypass);
    {
        SCOPED_TRACE("body profile");
        CheckProfileFollowsItsModesTable<DtTrimUnitProfileId>();
    }
    {
        SCOPED_TRACE("cover profile");
        CheckProfileFollowsItsModesTable<DtTrimUnitCoverProfileId>();
    }
}

class PaperSizeDependence : public ::testing::Test {
protected:
    PaperSizeDependence() : m_record(PdGetCoreDefaults()), m_params(m_changed, nullptr, m_record) {}

    PdCoreData m_record;
    std::list<PdDataTraitReference> m_changed;
    PdConstrainedSetExParams m_params;
};

TEST_F(PaperSizeDependence, ResetThatKeepsTheSheetSize)
{
    m_record.Member<DtPageSize>().Set(PdPageSize_A4);
    m_record.Member<DtStaple>().Set(PdStaple_1Staple);
    const PdCoreData before = m_record;
    EXPECT_FALSE(PdDoesResetChangeFinalPageSize<DtStaple>(m_record, 0, m_params));
    EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    EXPECT_TRUE(m_changed.empty());
    EXPECT_TRUE(m_params.m_touched.empty());
}

TEST_F(PaperSizeDependence, ResetThatChangesTheSheetSize)
{
    m_record.Member<DtPageSize>().Set(PdPageSize_A4);
    m_record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_A3);
    ASSERT_EQ(PdGetFinalPageSize(m_record).pageSize, PdPageSize_A3);
    EXPECT_TRUE(PdDoesResetChangeFinalPageSize<DtTargetPaperSize>(m_record, 0, m_params));
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_A3);
    EXPECT_TRUE(m_changed.empty());
}

// Two custom sheets of the same extents are the same sheet, also for the test the rules call.
TEST_F(PaperSizeDependence, CustomSheetsCompareByExtents)
{
    m_record.Member<DtPageSize>().Set(static_cast<PdPageSize_e>(26));
    m_record.Member<DtCustomPageSizeWidth>().SetVal(2000000);
    m_record.Member<DtCustomPageSizeHeight>().SetVal(2500000);
    m_record.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_Plain);
    ASSERT_EQ(static_cast<unsigned int>(PdGetFinalPageSize(m_record).pageSize), 26u);
    EXPECT_FALSE(PdDoesResetChangeFinalPageSize<DtMediaTypeAuto>(m_record, 0, m_params));
    EXPECT_FALSE(IsConstrainedToPaperSize<DtMediaTypeAuto>(m_record, 0, m_params));
    EXPECT_EQ(m_record.Member<DtMediaTypeAuto>().Val(), PdMediaTypeAuto_Plain);
    EXPECT_TRUE(m_changed.empty());
}

}  // namespace
