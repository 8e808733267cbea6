/*
 * Checks the option snapshots that key the preview pictures: which features of a record each kind
 * lists, and when two snapshots count as equal. A table pairs each kind's Usage function with the
 * members it must list, and the lists are compared by address, so a feature taken from another
 * record or put in another place fails. Equality is tested by changing members of default records
 * and comparing the snapshots built from them. Each test makes its own records, so the tests can
 * run in any order.
 */
#include "ui/previews/preview_snapshots.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using Usage_t = void (*)(const PdCoreData&, std::list<PdDataTraitReference>&);

// The pack expands from left to right, so the order of the template arguments is the order
// expected of Usage. The pointers lead into the record and are good only while it lives.
template <class... Dt>
std::vector<const PdDataTrait*> MembersOf(const PdCoreData& record)
{
    return {&record.Member<Dt>()...};
}

// Reduces the references to addresses, so that comparing two lists asks for the same members and
// not merely for equal values. Order and duplicates are kept.
std::vector<const PdDataTrait*> Listed(const std::list<PdDataTraitReference>& features)
{
    std::vector<const PdDataTrait*> traits;
    for (const PdDataTraitReference& feature : features)
        traits.push_back(feature.Get());
    return traits;
}

// Makes a member differ from its former value by one step. The sum of a narrow type is an int,
// hence the cast back to the member's own value type.
template <class Dt>
void Bump(PdCoreData& record)
{
    Dt& member = record.Member<Dt>();
    member.SetVal(static_cast<typename Dt::CoreData_t>(member.Val() + 1));
}

// The expected members are given as a function because their addresses exist only once a test has
// its record.
struct KindUsage {
    const char* kind;
    Usage_t usage;
    std::function<std::vector<const PdDataTrait*>(const PdCoreData&)> expected;
};

// The order within a row counts: a feature added to a kind's Usage must be added here at the same
// position.
const KindUsage sc_kindUsages[] = {
    {"Print", PrintOptions::Usage,
     MembersOf<DtLayout, DtBinding, DtOrientation, DtDuplex, DtPunch, DtStaple, DtStitch, DtNUpCount, DtNTo1,
               DtColorMode, DtTargetPaperSize, DtPageSize, DtCustomPageSizeWidth, DtCustomPageSizeHeight>},
    {"Fold", FoldOptions::Usage, MembersOf<DtFold, DtFoldDirection, DtStitch, DtTrim>},
    {"Collate", CollateOptions::Usage, MembersOf<DtCollate>},
    {"Shifting", ShiftingOptions::Usage,
     MembersOf<DtImageShiftType, DtHorizontalShift, DtVerticalShift, DtHorizontalShiftBack, DtVerticalShiftBack,
               DtDuplex, DtNUpCount, DtLayout, DtOrientation, DtBinding>},
    {"PrintPosition", PrintPositionOptions::Usage, MembersOf<DtPrintPosition>},
    // The PDF trim box before the trim-line page size, unlike the members.
    {"CutMark", CutMarkOptions::Usage,
     MembersOf<DtCutMarks, DtCutMarkScope, DtCutMarkType, DtCutLength, DtCutMarkHoriShift, DtCutMarkVertShift,
               DtOrientation, DtLayout, DtNUpCount, DtTrimLine, DtTrimUsePdfTrimBox, DtTrimLineSize,
               DtTrimLineCustomPageSizeWidth, DtTrimLineCustomPageSizeHeight, DtTrimLineColor, DtTrimLineMargin>},
    {"FormsPattern", FormsPatternOptions::Usage, MembersOf<DtFormPrintPattern, DtJobForm, DtJobFormPageCount>},
    {"Cover", CoverOptions::Usage,
     MembersOf<DtPIFrontCoverTray, DtFrontCoverTray, DtFrontCoverPrinted, DtPIBackCoverTray, DtBackCoverTray,
               DtBackCoverPrinted, DtDuplex>},
    {"PerfectBinding", PerfectBindingOptions::Usage, MembersOf<DtPerfectBindMode, DtPerfectBindDuplex>},
    {"PosterPrint", PosterPrintOptions::Usage, MembersOf<DtPosterPrint>},
};

}  // namespace

// The references point into the record given, one per feature, in the kind's order.
TEST(PreviewSnapshotsTest, EveryKindsUsageListsItsFeaturesOfTheGivenRecordInOrder)
{
    const PdCoreData record = PdGetCoreDefaults();
    for (const KindUsage& row : sc_kindUsages) {
        // A new list for each row, since Usage appends to what it is given.
        std::list<PdDataTraitReference> features;
        row.usage(record, features);
        EXPECT_EQ(Listed(features), row.expected(record)) << row.kind;
    }
    // The count is written out apart from the table, so a feature lost from both the table and
    // Usage still shows.
    std::list<PdDataTraitReference> features;
    PrintOptions::Usage(record, features);
    EXPECT_EQ(features.size(), 14u);
}

TEST(PreviewSnapshotsTest, UsageAppendsWithoutClearingOrRemovingDuplicates)
{
    const PdCoreData record = PdGetCoreDefaults();
    // DtLayout is put in beforehand although the print kind lists it too, and DtStitch is listed
    // by both kinds. Each must therefore appear twice, giving 2 + 14 + 4 = 20 entries with the two
    // initial ones still in front.
    std::list<PdDataTraitReference> features{record.Member<DtLayout>(), gc_invalidDataTrait};
    PrintOptions::Usage(record, features);
    FoldOptions::Usage(record, features);

    std::vector<const PdDataTrait*> expected{&record.Member<DtLayout>(), &gc_invalidDataTrait};
    for (const Usage_t usage : {Usage_t(PrintOptions::Usage), Usage_t(FoldOptions::Usage)}) {
        std::list<PdDataTraitReference> alone;
        usage(record, alone);
        for (const PdDataTrait* trait : Listed(alone))
            expected.push_back(trait);
    }
    EXPECT_EQ(Listed(features), expected);
}

TEST(PreviewSnapshotsTest, DefaultSnapshotHoldsTheDefaultRecordsValues)
{
    PdCoreData changed = PdGetCoreDefaults();
    Bump<DtLayout>(changed);
    Bump<DtCustomPageSizeHeight>(changed);

    const PrintOptions defaults;
    EXPECT_EQ(defaults, PrintOptions(PdGetCoreDefaults()));
    // Without an unequal case, a comparison that is true for everything would pass the check
    // above.
    EXPECT_NE(defaults, PrintOptions(changed));
    EXPECT_EQ(defaults.Get<DtLayout>(), PdGetCoreDefaults().Member<DtLayout>());
    EXPECT_EQ(defaults.Get<DtCustomPageSizeHeight>(), PdGetCoreDefaults().Member<DtCustomPageSizeHeight>());
    EXPECT_EQ(CutMarkOptions(), CutMarkOptions(PdGetCoreDefaults()));
    EXPECT_EQ(FormsPatternOptions().Get<DtJobForm>(), PdGetCoreDefaults().Member<DtJobForm>());
}

// Every one of the fourteen features keys the page picture; a feature outside it does not.
TEST(PreviewSnapshotsTest, PrintOptionsDifferExactlyWhenOneOfItsFeaturesDiffers)
{
    struct Change {
        const char* feature;
        void (*change)(PdCoreData&);
        bool keyed;
    };
    const Change changes[] = {
        {"Layout", Bump<DtLayout>, true},
        {"Binding", Bump<DtBinding>, true},
        {"Orientation", Bump<DtOrientation>, true},
        {"Duplex", Bump<DtDuplex>, true},
        {"Punch", Bump<DtPunch>, true},
        {"Staple", Bump<DtStaple>, true},
        {"Stitch", Bump<DtStitch>, true},
        {"NUpCount", Bump<DtNUpCount>, true},
        {"NTo1", Bump<DtNTo1>, true},
        {"ColorMode", Bump<DtColorMode>, true},
        {"TargetPaperSize", Bump<DtTargetPaperSize>, true},
        {"PageSize", Bump<DtPageSize>, true},
        {"CustomPageSizeWidth", Bump<DtCustomPageSizeWidth>, true},
        {"CustomPageSizeHeight", Bump<DtCustomPageSizeHeight>, true},
        {"NumCopies", Bump<DtNumCopies>, false},
        {"Collate", Bump<DtCollate>, false},
        {"FoldDirection", Bump<DtFoldDirection>, false},
    };
    const PdCoreData base = PdGetCoreDefaults();
    const PrintOptions snapshot(base);
    for (const Change& row : changes) {
        // Each row starts from the base again, so exactly one feature differs. With changes piling
        // up, the rows that are not keyed would compare unequal because of earlier ones.
        PdCoreData record = base;
        row.change(record);
        EXPECT_EQ(PrintOptions(record) == snapshot, !row.keyed) << row.feature;
        EXPECT_EQ(PrintOptions(record) != snapshot, row.keyed) << row.feature;
    }
}

// Shifts, cut lengths and the trim-line margin key their pictures by sign only; the other members
// of the same snapshots compare exactly.
TEST(PreviewSnapshotsTest, SignOnlyMembersCompareByTheirSign)
{
    struct Case {
        int a;
        int b;
        bool equal;
    };
    // Zero is a sign of its own: 5 and 7 are equal, 0 and 1 are not. INT_MIN is among the values
    // because negating it, or multiplying it by -1, would overflow.
    const Case cases[] = {
        {5, 7, true}, {-3, -100, true}, {0, 0, true}, {INT_MIN, -1, true}, {INT_MAX, 1, true},
        {5, -5, false}, {0, 1, false}, {0, -1, false},
    };
    for (const Case& c : cases) {
        PdCoreData a = PdGetCoreDefaults();
        PdCoreData b = PdGetCoreDefaults();
        // One pair of records serves both kinds: the first member is in the shifting snapshot, the
        // other two in the cut-mark one. In an equal row both cut-mark members have to ignore the
        // magnitude.
        a.Member<DtHorizontalShiftBack>().SetVal(c.a);
        b.Member<DtHorizontalShiftBack>().SetVal(c.b);
        a.Member<DtCutLength>().SetVal(c.a);
        b.Member<DtCutLength>().SetVal(c.b);
        a.Member<DtTrimLineMargin>().SetVal(c.a);
        b.Member<DtTrimLineMargin>().SetVal(c.b);
        EXPECT_EQ(ShiftingOptions(a) == ShiftingOptions(b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(CutMarkOptions(a) == CutMarkOptions(b), c.equal) << c.a << " " << c.b;
        // A sign-only snapshot still holds the value itself.
        EXPECT_EQ(ShiftingOptions(a).Get<DtHorizontalShiftBack>().Val(), c.a);
    }

    // A difference of one must be enough here, in the same snapshot that takes cut lengths of 5
    // and 7 as equal.
    PdCoreData wider = PdGetCoreDefaults();
    Bump<DtTrimLineCustomPageSizeWidth>(wider);
    EXPECT_NE(CutMarkOptions(wider), CutMarkOptions(PdGetCoreDefaults()));
    PdCoreData patterned = PdGetCoreDefaults();
    Bump<DtJobFormPageCount>(patterned);
    EXPECT_NE(FormsPatternOptions(patterned), FormsPatternOptions(PdGetCoreDefaults()));
}

TEST(PreviewSnapshotsTest, AssigningARecordCopiesItsValuesAgainAndKeepsNoLinkToIt)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPosterPrint>().SetVal(3);
    PosterPrintOptions snapshot;
    snapshot = record;
    EXPECT_EQ(snapshot.Get<DtPosterPrint>().Val(), 3);
    EXPECT_EQ(snapshot, PosterPrintOptions(record));

    // A snapshot that referred to the record would now read 4.
    record.Member<DtPosterPrint>().SetVal(4);
    EXPECT_EQ(snapshot.Get<DtPosterPrint>().Val(), 3);
    EXPECT_NE(snapshot, PosterPrintOptions(record));
    const PosterPrintOptions& same = snapshot;
    EXPECT_TRUE(snapshot == same);
}
