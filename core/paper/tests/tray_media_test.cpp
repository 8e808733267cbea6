#include "core/paper/tray_media.h"

#include <gtest/gtest.h>

namespace {

void SetAutoMedia(PdCoreData& record)
{
    record.Member<DtMediaTypeAuto>().SetVal(3);
    record.Member<DtMediaWeightAuto>().SetVal(5);
    record.Member<DtMediaColorAuto>().SetVal(13);
    record.Member<DtCustomMediaColorNameAuto>().Set("Sky");
    record.Member<DtMediaPrepunchedAuto>().SetVal(1);
    record.Member<DtWeightUnitAuto>().SetVal(6);
}

}  // namespace

TEST(TrayMedia, TraysWithoutMediaFeaturesReadTheAutomaticTray)
{
    PdCoreData record;
    SetAutoMedia(record);
    for (PdUniversalTray_e tray : {PdUniversalTray_Auto, PdUniversalTray_PBTray, PdUniversalTray_None,
                                   static_cast<PdUniversalTray_e>(-1), static_cast<PdUniversalTray_e>(99)}) {
        const PdMediaData media = PdGetMediaData(tray, record);
        EXPECT_EQ(media.mediaType, 3) << tray;
        EXPECT_EQ(media.mediaWeight, 5);
        EXPECT_EQ(media.mediaColor, 13);
        EXPECT_STREQ(media.customColorName, "Sky");
        EXPECT_EQ(media.prepunched, 1);
        EXPECT_EQ(media.weightUnit, 6);
    }
}

TEST(TrayMedia, EachTrayReadsItsOwnFeatures)
{
    PdCoreData record;
    SetAutoMedia(record);
    record.Member<DtMediaTypeTray1>().SetVal(1);
    record.Member<DtMediaTypeTray9>().SetVal(2);
    record.Member<DtMediaTypeMBT>().SetVal(4);
    record.Member<DtMediaTypePITray1>().SetVal(5);
    record.Member<DtMediaTypePITray2>().SetVal(6);
    record.Member<DtCustomMediaColorNamePITray2>().Set("Rose");
    record.Member<DtWeightUnitMBT>().SetVal(9);
    EXPECT_EQ(PdGetMediaData(PdUniversalTray_Tray1, record).mediaType, 1);
    EXPECT_EQ(PdGetMediaData(PdUniversalTray_Tray9, record).mediaType, 2);
    EXPECT_EQ(PdGetMediaData(PdUniversalTray_Tray5, record).mediaType, 0);
    EXPECT_EQ(PdGetMediaData(PdUniversalTray_MBT, record).mediaType, 4);
    EXPECT_EQ(PdGetMediaData(PdUniversalTray_MBT, record).weightUnit, 9);
    EXPECT_EQ(PdGetMediaData(PdUniversalTray_PITray1, record).mediaType, 5);
    EXPECT_STREQ(PdGetMediaData(PdUniversalTray_PITray2, record).customColorName, "Rose");
}

TEST(TrayMedia, PaperProfileMediaNeedsAChosenProfile)
{
    PdCoreData record;
    record.Member<DtMainPaperProfileMediaType>().SetVal(6);
    record.Member<DtMainPaperProfileCustomMediaColorName>().Set("Gold");
    EXPECT_EQ(PdGetPaperProfileMediaData(record, PaperProfileType_Main), PdMediaData());

    record.Member<DtMainPaperProfileIndex>().SetVal(7);
    PdMediaData media = PdGetPaperProfileMediaData(record, PaperProfileType_Main);
    EXPECT_EQ(media.mediaType, 6);
    EXPECT_STREQ(media.customColorName, "Gold");
    EXPECT_EQ(media.weightUnit, 11);

    record.Member<DtPIBackCoverPaperProfileIndex>().SetVal(2);
    record.Member<DtPIBackCoverPaperProfileMediaColor>().SetVal(4);
    EXPECT_EQ(PdGetPaperProfileMediaData(record, PaperProfileType_PIBackCover).mediaColor, 4);
    EXPECT_EQ(PdGetPaperProfileMediaData(record, static_cast<PaperProfileType_e>(6)), PdMediaData());
}

TEST(TrayMedia, CurrentMediaPrefersTheMainProfileInModeZero)
{
    PdCoreData record;
    SetAutoMedia(record);
    record.Member<DtInputSlot>().SetVal(0);  // Auto
    EXPECT_EQ(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType, 3);

    record.Member<DtMainPaperProfileIndex>().SetVal(1);
    record.Member<DtMainPaperProfileMediaType>().SetVal(4);
    EXPECT_EQ(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType, 4);
    EXPECT_EQ(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_TrayOnly).mediaType, 3);
}
