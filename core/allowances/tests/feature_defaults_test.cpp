/*
 * Checks the defaults that are derived from other settings: finishing from layout and crease,
 * screening from resolution and frequency, colour codes from a choice, and the binding from
 * orientation and feed direction. Most tests fill a record, ask for the default and compare it
 * with a fixed value. Several of them go on changing the same record, so a later expectation also
 * depends on the settings made above it.
 */
#include "core/allowances/feature_defaults.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"

#include <gtest/gtest.h>

TEST(FeatureDefaults, LayoutDefaultsOfABooklet)
{
    // The expected values are plain numbers, so a renumbered enumerator shows up here. A booklet
    // has its own defaults with crease off or in one piece; a crease in two pieces gives the same
    // set as no layout at all.
    const struct {
        PdLayout_e layout;
        PdCrease_e crease;
        int fold, direction, stitch, trim;
    } cases[] = {{PdLayout_Booklet, PdCrease_Off, 8, 1, 1, 1},
                 {PdLayout_Booklet, PdCrease_1Piece, 8, 1, 1, 1},
                 {PdLayout_Booklet, PdCrease_2Pieces, 9, 2, 3, 2},
                 {PdLayout_None, PdCrease_Off, 9, 2, 3, 2}};
    for (const auto& c : cases) {
        // Reset for each case, so a value left by the previous row cannot satisfy this one.
        PdFold_e fold{};
        PdFoldDirection_e direction{};
        PdStitch_e stitch{};
        PdTrim_e trim{};
        PdGetLayoutDefaults(c.layout, c.crease, fold, direction, stitch, trim);
        EXPECT_EQ(fold, c.fold) << c.layout << " " << c.crease;
        EXPECT_EQ(direction, c.direction);
        EXPECT_EQ(stitch, c.stitch);
        EXPECT_EQ(trim, c.trim);
    }
}

TEST(FeatureDefaults, ScreeningDefaultsFollowTheResolution)
{
    PdCoreData record;
    record.Member<DtResolution>().Set(PdResolution_600dpi);
    record.Member<DtScreenFreqBlack>().Set(PdScreenFreqBlack_120);
    record.Member<DtScreenFreqCyan>().Set(PdScreenFreqCyan_120);
    record.Member<DtScreenFreqMagenta>().Set(PdScreenFreqMagenta_120);
    record.Member<DtScreenFreqYellow>().Set(PdScreenFreqYellow_120);
    PdScreenFreqBlack_e black{};
    PdScreenFreqCyan_e cyan{};
    PdScreenFreqMagenta_e magenta{};
    PdScreenFreqYellow_e yellow{};
    PdGetScreeningDefaults(record, black, cyan, magenta, yellow);
    EXPECT_EQ(black, 18);
    EXPECT_EQ(cyan, 18);
    EXPECT_EQ(magenta, 18);
    EXPECT_EQ(yellow, 18);

    // Each colour is looked up by its own frequency: at 600 dpi 133 gives 27 for magenta while
    // black, still at 120, stays at 18.
    record.Member<DtScreenFreqMagenta>().Set(PdScreenFreqMagenta_133);
    PdGetScreeningDefaults(record, black, cyan, magenta, yellow);
    EXPECT_EQ(magenta, 27);
    EXPECT_EQ(black, 18);

    // Black keeps its frequency of 120, yet its default moves from 18 to 27 with the resolution
    // alone.
    record.Member<DtResolution>().Set(PdResolution_1200dpi);
    record.Member<DtScreenFreqCyan>().Set(PdScreenFreqCyan_100);
    PdGetScreeningDefaults(record, black, cyan, magenta, yellow);
    EXPECT_EQ(cyan, 20);
    EXPECT_EQ(black, 27);
}

TEST(FeatureDefaults, ColorStrings)
{
    // Values outside the choices, above or below, give black and do not read past the table.
    EXPECT_EQ(PdGetColorString(gc_dfTPPSTabTextColor, 20), "000000");
    EXPECT_EQ(PdGetColorString(gc_dfTPPSTabTextColor, -1), "000000");
    EXPECT_EQ(PdGetColorString(PdTPPSTabTextColor_Red), "FF0000");
    EXPECT_EQ(PdGetColorString(PdTPPSTabTextColor_Black), "000000");
    // A choice without a code falls back to black.
    EXPECT_EQ(PdGetColorString(gc_dfCrease, PdCrease_1Piece), "000000");
}

namespace {

// Sets the size and the binding; orientation, n-up and target size stay at the record's defaults,
// which the binding tests rely on.
PdCoreData PortraitA4(PdBinding_e binding)
{
    PdCoreData record;
    record.Member<DtPageSize>().Set(PdPageSize_A4);
    record.Member<DtBinding>().Set(binding);
    return record;
}

}  // namespace

TEST(FeatureDefaults, BindingDefaultKeepsAFittingBinding)
{
    // A standard size allows every direction: portrait without n-up suits a side binding.
    EXPECT_EQ(PdGetBindingDefault(PortraitA4(PdBinding_Left)), PdBinding_Left);
    EXPECT_EQ(PdGetBindingDefault(PortraitA4(PdBinding_Right)), PdBinding_Right);
    // A top binding does not suit this page, so the side binding Left replaces it. Landscape below
    // is the reverse: Left gives way to Top.
    EXPECT_EQ(PdGetBindingDefault(PortraitA4(PdBinding_Top)), PdBinding_Left);

    PdCoreData record = PortraitA4(PdBinding_Left);
    record.Member<DtOrientation>().Set(PdOrientation_Land);
    EXPECT_EQ(PdGetBindingDefault(record), PdBinding_Top);
    record.Member<DtBinding>().Set(PdBinding_Top);
    EXPECT_EQ(PdGetBindingDefault(record), PdBinding_Top);
    record.Member<DtOrientation>().SetVal(2);
    EXPECT_EQ(PdGetBindingDefault(record), 3);  // no row for an undetermined orientation
}

TEST(FeatureDefaults, BindingDefaultOfAPaperProfileFollowsItsFeed)
{
    // The record stays the same throughout except for the profile's feed direction, so that alone
    // turns the answer from Left to Top.
    PdCoreData record = PortraitA4(PdBinding_Left);
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_PaperProfile);
    record.Member<DtMainPaperProfileSize>().SetVal(26);
    record.Member<DtMainPaperProfileWidth>().SetVal(2000000);
    record.Member<DtMainPaperProfileHeight>().SetVal(3000000);
    record.Member<DtMainPaperProfileFeedDir>().SetVal(PdFeedDir_LongEdge);
    // Only long edge allowed, portrait: row 2 ("short edge not allowed"), side binding fits.
    EXPECT_EQ(PdGetBindingDefault(record), PdBinding_Left);
    record.Member<DtMainPaperProfileFeedDir>().SetVal(PdFeedDir_ShortEdge);
    // Only short edge allowed, portrait: row 4, side binding does not fit.
    EXPECT_EQ(PdGetBindingDefault(record), PdBinding_Top);
}
