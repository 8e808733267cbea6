/*
 * Checks which tray supplies a perfect-bind cover and which post-inserter tray is offered first.
 * The cover test starts from a record in which no tray qualifies and then fills trays one by one,
 * so each expectation depends on the record state left by the lines above it. The post-inserter
 * test shares one list between its calls, so the order of calls and the point where the list is
 * emptied matter as well.
 */
#include "core/allowances/tray_choice.h"

#include <gtest/gtest.h>

namespace {

// Envelopes everywhere: no tray suits a cover.
PdCoreData EnvelopesOnly()
{
    PdCoreData record;
    const unsigned char envelope = PdMediaTypeAuto_Envelope;
    record.Member<DtMediaTypeTray1>().SetVal(envelope);
    record.Member<DtMediaTypeTray2>().SetVal(envelope);
    record.Member<DtMediaTypeTray3>().SetVal(envelope);
    record.Member<DtMediaTypeTray4>().SetVal(envelope);
    record.Member<DtMediaTypeTray5>().SetVal(envelope);
    record.Member<DtMediaTypeTray6>().SetVal(envelope);
    record.Member<DtMediaTypeTray7>().SetVal(envelope);
    record.Member<DtMediaTypeTray8>().SetVal(envelope);
    record.Member<DtMediaTypeTray9>().SetVal(envelope);
    record.Member<DtMediaTypeMBT>().SetVal(envelope);
    return record;
}

// Plain, normal-weight white media in one tray.
template <class Type, class Weight, class Color>
void Fill(PdCoreData& record)
{
    record.Member<Type>().SetVal(PdMediaTypeAuto_Plain);
    record.Member<Weight>().SetVal(PdMediaWeightAuto_Normal);
    record.Member<Color>().SetVal(1);
}

}  // namespace

TEST(TrayChoice, PerfectBindCoverPrefersTheGivenQualifyingTray)
{
    PdCoreData record = EnvelopesOnly();
    EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, PdPerfectBindTray_Tray3, false), sc_noPerfectBindTray);
    // Blank stays set for the rest of the test, so a call that finds no qualifying tray now ends
    // at PBTray instead of no tray. The creased call at the end relies on this.
    record.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
    EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, PdPerfectBindTray_Tray3, false), PdPerfectBindTray_PBTray);

    Fill<DtMediaTypeTray1, DtMediaWeightTray1, DtMediaColorTray1>(record);
    EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, PdPerfectBindTray_Tray3, false), PdPerfectBindTray_Tray1);
    // Tray1 still qualifies and is scanned first, so getting Tray3 shows that the preference beats
    // the scan order.
    Fill<DtMediaTypeTray3, DtMediaWeightTray3, DtMediaColorTray3>(record);
    EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, PdPerfectBindTray_Tray3, false), PdPerfectBindTray_Tray3);
    EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, sc_noPerfectBindTray, false), PdPerfectBindTray_Tray1);
    // Creased covers refuse normal weight.
    EXPECT_EQ(PdGetBestNormalPerfectBindTray(record, nullptr, PdPerfectBindTray_Tray3, true), PdPerfectBindTray_PBTray);
}

TEST(TrayChoice, PostInserterTraysUnavailableAreListedInOrder)
{
    const PdInstallableOptions none;
    std::list<PdUniversalTray_e> unavailable;
    EXPECT_EQ(PdGetFirstAvailablePostInserter(none, &unavailable, GetFirstAvailablePostInserter_PostInserterCover),
              PdUniversalTray_None);
    EXPECT_EQ(unavailable, (std::list<PdUniversalTray_e>{PdUniversalTray_PITray1, PdUniversalTray_PITray2}));

    PdInstallableOptions folder;
    folder.Member<DtMultiFolder>().SetVal(1);
    // The function appends without clearing, so the two trays from the first call would otherwise
    // fail the empty check below.
    unavailable.clear();
    EXPECT_EQ(PdGetFirstAvailablePostInserter(folder, &unavailable, GetFirstAvailablePostInserter_PostInserterCover),
              PdUniversalTray_PITray1);
    EXPECT_TRUE(unavailable.empty());

    // 7 matches neither purpose, so both trays count as unavailable although this folder provides
    // them for covers.
    EXPECT_EQ(PdGetFirstAvailablePostInserter(folder, &unavailable, static_cast<GetFirstAvailablePostInserter_e>(7)),
              PdUniversalTray_None);
    EXPECT_EQ(unavailable.size(), 2u);
}
