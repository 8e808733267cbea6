/*
 * Checks the general rules for page-specific settings, for tabs and for the print types a job may
 * use. All of them read a core data record, and the set of print types shrinks as layout, media
 * and collation rule types out. The tests start from a record on which everything is allowed and
 * then change one setting or several in turn. Where a record is reused, the earlier changes still
 * apply.
 */
#include "core/allowances/general_allowances.h"

#include <gtest/gtest.h>

namespace {

// Page-specific settings and tabs allowed: no layout, no n-up, plain media.
PdCoreData TabFriendlyRecord()
{
    PdCoreData record;
    record.Member<DtMediaTypeAuto>().SetVal(1);
    return record;
}

}  // namespace

TEST(GeneralAllowances, PerPageSettingsNeedAPlainLayoutAndSorting)
{
    PdCoreData record = TabFriendlyRecord();
    EXPECT_TRUE(PdArePerPageSettingsGenerallyAllowed(record));
    record.Member<DtLayout>().Set(PdLayout_AdhBinding);
    EXPECT_FALSE(PdArePerPageSettingsGenerallyAllowed(record));
    record.Member<DtLayout>().Set(PdLayout_CutInTwo);
    EXPECT_FALSE(PdArePerPageSettingsGenerallyAllowed(record));
    // A booklet still takes page-specific settings although it rules out tabs. It also restores an
    // allowed layout, so the refusal below is due to grouping alone.
    record.Member<DtLayout>().Set(PdLayout_Booklet);
    EXPECT_TRUE(PdArePerPageSettingsGenerallyAllowed(record));
    record.Member<DtCollate>().Set(PdCollate_Group);
    EXPECT_FALSE(PdArePerPageSettingsGenerallyAllowed(record));
}

TEST(GeneralAllowances, TabsAreBlockedByEachCondition)
{
    EXPECT_TRUE(PdAreTabsGenerallyAllowed(TabFriendlyRecord()));
    // Builds a new record for each call, so every condition is tried by itself and cannot hide
    // behind an earlier one. The lambdas passed in capture nothing, which lets them convert to the
    // plain function pointer.
    const auto blocked = [](void (*change)(PdCoreData&)) {
        PdCoreData record = TabFriendlyRecord();
        change(record);
        return !PdAreTabsGenerallyAllowed(record);
    };
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtLayout>().Set(PdLayout_Booklet); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtNUpCount>().Set(PdNUpCount_2); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtCollate>().Set(PdCollate_Group); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtFold>().Set(PdFold_CenterFold); }));
    // Z-fold is the exception among the folds tried here, as GBCStreampunch is among the punches
    // below.
    EXPECT_FALSE(blocked([](PdCoreData& r) { r.Member<DtFold>().Set(PdFold_ZFold); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtPerfectBindMode>().SetVal(1); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtCrease>().SetVal(1); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtSlit>().SetVal(1); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtPunch>().Set(PdPunch_GBCDoubleStreampunch); }));
    EXPECT_FALSE(blocked([](PdCoreData& r) { r.Member<DtPunch>().Set(PdPunch_GBCStreampunch); }));
    EXPECT_TRUE(blocked([](PdCoreData& r) { r.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_Envelope); }));
    // The main paper profile's media decides before the tray's.
    EXPECT_TRUE(blocked([](PdCoreData& r) {
        // The tray still holds the plain medium of the starting record, so the envelope of the
        // profile must be what blocks.
        r.Member<DtMainPaperProfileIndex>().SetVal(3);
        r.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeAuto_Envelope);
    }));
}

TEST(GeneralAllowances, AllowedPrintTypes)
{
    PdCoreData record = TabFriendlyRecord();
    PdPPSPrintTypes_t types = PdGetAllowedPrintTypes(record);
    EXPECT_EQ(types.Size(), 8u);

    // Without tabs three of the eight types drop out, Tab among them. The envelope stays in the
    // record for the steps below.
    record.Member<DtMediaTypeAuto>().Set(PdMediaTypeAuto_Envelope);  // no tabs
    types = PdGetAllowedPrintTypes(record);
    EXPECT_EQ(types.Size(), 5u);
    EXPECT_TRUE(PdIsPrintTypeAllowed(types, PdPPSPrintType_PrintDoubleSided));
    EXPECT_FALSE(PdIsPrintTypeAllowed(types, PdPPSPrintType_Tab));

    record.Member<DtLayout>().Set(PdLayout_Booklet);
    types = PdGetAllowedPrintTypes(record);
    EXPECT_EQ(types.Size(), 3u);
    EXPECT_FALSE(PdIsPrintTypeAllowed(types, PdPPSPrintType_InsertBlankSheet));
    EXPECT_FALSE(PdIsPrintTypeAllowed(types, PdPPSPrintType_PrintSingleSided));

    // These layouts leave a single type. The second check makes sure that the question is about
    // this very type and not just about a set of size one.
    for (PdLayout_e layout : {PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical}) {
        record.Member<DtLayout>().Set(layout);
        types = PdGetAllowedPrintTypes(record);
        EXPECT_TRUE(PdIsOnlyThisPrintTypeAllowed(types, PdPPSPrintType_InsertBlankBeforeFstPage)) << layout;
        EXPECT_FALSE(PdIsOnlyThisPrintTypeAllowed(types, PdPPSPrintType_SameAsBody));
    }

    record.Member<DtLayout>().Set(PdLayout_AdhBinding);
    EXPECT_TRUE(PdGetAllowedPrintTypes(record).IsEmpty());
    // An empty set is not a set with only this type, so the answer is false and not vacuously
    // true.
    EXPECT_FALSE(PdIsOnlyThisPrintTypeAllowed(PdGetAllowedPrintTypes(record), PdPPSPrintType_SameAsBody));
}

TEST(GeneralAllowances, PrintTypeSetIgnoresValuesOutsideTheChoices)
{
    PdPPSPrintTypes_t types;
    // There are eight choices numbered from 0, so 8 is the first value past them. Values on either
    // side of the range are dropped on insertion, and a lookup of 200 answers false.
    types.Insert(static_cast<PdPPSPrintType_e>(8));
    types.Insert(static_cast<PdPPSPrintType_e>(-1));
    EXPECT_TRUE(types.IsEmpty());
    EXPECT_FALSE(PdIsPrintTypeAllowed(types, static_cast<PdPPSPrintType_e>(200)));
}

TEST(GeneralAllowances, BookletKeepsThreePrintTypesAndGroupingNone)
{
    PdCoreData record = TabFriendlyRecord();
    record.Member<DtLayout>().Set(PdLayout_Booklet);
    PdPPSPrintTypes_t booklet;
    for (PdPPSPrintType_e type :
         {PdPPSPrintType_SameAsBody, PdPPSPrintType_InsertBlankBeforeFstPage, PdPPSPrintType_PrintDoubleSided})
        booklet.Insert(type);
    // Compares the members, where the test above compares little more than the size. The medium is
    // plain here, so the booklet alone brings the set down to three.
    EXPECT_EQ(PdGetAllowedPrintTypes(record), booklet);

    // Puts the layout back to None, so the empty set is caused by grouping.
    record.Member<DtLayout>().Set(PdLayout_None);
    record.Member<DtCollate>().Set(PdCollate_Group);
    EXPECT_TRUE(PdGetAllowedPrintTypes(record).IsEmpty());
    EXPECT_FALSE(PdAreTabsGenerallyAllowed(record));
}
