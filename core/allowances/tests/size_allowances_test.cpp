/*
 * Checks three rules that compare a document page with the sheet it is printed on: full bleed,
 * print position and postcard full bleed. CustomDocument fills a record, Sheet describes the
 * paper, and the wrappers FullBleed, PrintPosition and Postcard take the needed members out of the
 * record and call the rule. Normal mode is the default; PdConstraintsMode_Plix lifts the size
 * comparisons, but not the postcard rule's need for A6 or Postcard paper.
 */
#include "core/allowances/size_allowances.h"

#include <gtest/gtest.h>

namespace {

// Takes the size name and the measurements separately, so a test can keep the measurements and
// change only the name.
PdFinalPageSize Sheet(PdPageSize_e size, unsigned int width, unsigned int height)
{
    PdFinalPageSize page;
    page.pageSize = size;
    page.width = width;
    page.height = height;
    page.source = PdFinalPageSize::Source_PageSize;
    return page;
}

// A record whose document page is custom, in micrometres.
PdCoreData CustomDocument(unsigned int width, unsigned int height)
{
    PdCoreData record;
    record.Member<DtPageSize>().SetVal(26);
    // The record stores custom sizes in tenths of a micrometre, hence the factor: 210000 becomes
    // 2100000. Sheets stay in micrometres.
    record.Member<DtCustomPageSizeWidth>().SetVal(width * 10);
    record.Member<DtCustomPageSizeHeight>().SetVal(height * 10);
    // At 100 percent the document keeps its size, so tests compare the plain measurements unless
    // they change the zoom.
    record.Member<DtZoom>().SetVal(100);
    return record;
}

bool FullBleed(const PdCoreData& r, const PdFinalPageSize& sheet, PdConstraintsMode_e mode = PdConstraintsMode_Normal)
{
    return PdIsFullBleedAllowed(r.Member<DtPageSize>(), r.Member<DtCustomPageSizeWidth>(),
                                r.Member<DtCustomPageSizeHeight>(), r.Member<DtPageSizeType>(), sheet,
                                r.Member<DtImposQuality>(), r.Member<DtLayout>(), r.Member<DtZoom>(), mode);
}

bool PrintPosition(const PdCoreData& r, const PdFinalPageSize& sheet,
                   PdConstraintsMode_e mode = PdConstraintsMode_Normal)
{
    return PdIsPrintPositionAllowed(r.Member<DtPageSize>(), r.Member<DtCustomPageSizeWidth>(),
                                    r.Member<DtCustomPageSizeHeight>(), sheet, mode);
}

bool Postcard(const PdCoreData& r, const PdFinalPageSize& sheet, const PdInstallableOptions* options,
              PdConstraintsMode_e mode = PdConstraintsMode_Normal)
{
    return PdIsPostcardFullBleedAllowed(r.Member<DtPageSize>(), r.Member<DtCustomPageSizeWidth>(),
                                        r.Member<DtCustomPageSizeHeight>(), sheet, options, mode);
}

// 14 / 72 inch times 25400 is 4938.9 micrometres, rounded up so that the margin is just reached.
constexpr unsigned int sc_14pt = 4939;  // micrometres, a little over 14 pt

}  // namespace

TEST(SizeAllowances, PostcardFullBleedLimitsTheDocumentTo117By164Millimetres)
{
    // The sheet stays A4 and the options null, so only the document size decides the results
    // below.
    const PdFinalPageSize sheet = Sheet(PdPageSize_A4, 210000, 297000);
    EXPECT_TRUE(Postcard(CustomDocument(117000, 164000), sheet, nullptr));
    // One micrometre too long is enough to fail. The 164000 by 117000 document further down passes
    // because the limit also holds when turned.
    EXPECT_FALSE(Postcard(CustomDocument(117000, 164001), sheet, nullptr));
    EXPECT_FALSE(Postcard(CustomDocument(118000, 150000), sheet, nullptr));
    EXPECT_TRUE(Postcard(CustomDocument(164000, 117000), sheet, nullptr));
    EXPECT_TRUE(Postcard(CustomDocument(118000, 150000), sheet, nullptr, PdConstraintsMode_Plix));
}

TEST(SizeAllowances, PostcardFullBleedNeedsA6OrPostcardFromTheOptionsEvenInPlugInMode)
{
    PdInstallableOptions options;
    options.Member<DtPaperSources>().SetVal(PdPaperSources_ZV_219);
    // 100 mm by 148 mm lies within the document limit, so a refusal below can only come from the
    // paper that the options offer.
    const PdCoreData document = CustomDocument(100000, 148000);
    const PdFinalPageSize a4 = Sheet(PdPageSize_A4, 210000, 297000);
    EXPECT_FALSE(Postcard(document, a4, &options));
    EXPECT_FALSE(Postcard(document, a4, &options, PdConstraintsMode_Plix));
    // A custom postcard sheet does not need the standard sizes.
    EXPECT_TRUE(Postcard(document, Sheet(sc_noPageSize, 105000, 148000), &options));
    // The same document and A4 sheet pass once the paper source value changes.
    options.Member<DtPaperSources>().SetVal(PdPaperSources_None);
    EXPECT_TRUE(Postcard(document, a4, &options));
}

TEST(SizeAllowances, PrintPositionNeedsALongerSheetOnOneSide)
{
    const PdCoreData document = CustomDocument(210000, 297000);
    EXPECT_FALSE(PrintPosition(document, Sheet(sc_noPageSize, 210000, 297000)));
    // Turning the sheet gains nothing: 297000 is wider than the document's 210000, but the long
    // and short sides are still equal to its own.
    EXPECT_FALSE(PrintPosition(document, Sheet(sc_noPageSize, 297000, 210000)));
    EXPECT_TRUE(PrintPosition(document, Sheet(sc_noPageSize, 210001, 297000)));
    EXPECT_TRUE(PrintPosition(document, Sheet(sc_noPageSize, 210000, 297001)));
    EXPECT_TRUE(PrintPosition(document, Sheet(sc_noPageSize, 210000, 297000), PdConstraintsMode_Plix));

    // For a standard size the document's measurements come from DtPageSize, with no custom width
    // or height set.
    PdCoreData a4;
    a4.Member<DtPageSize>().SetVal(PdPageSize_A4);
    EXPECT_FALSE(PrintPosition(a4, Sheet(PdPageSize_A4, 210000, 297000)));
    EXPECT_TRUE(PrintPosition(a4, Sheet(PdPageSize_A3, 297000, 420000)));
}

TEST(SizeAllowances, FullBleedNeedsFourteenPointsMoreOnEachSide)
{
    PdCoreData document = CustomDocument(200000, 280000);
    EXPECT_FALSE(FullBleed(document, Sheet(sc_noPageSize, 200000, 280000)));
    // Both sides need the margin: 204939 by 284939 passes, while the next sheet has it in width
    // only and fails.
    EXPECT_TRUE(FullBleed(document, Sheet(sc_noPageSize, 200000 + sc_14pt, 280000 + sc_14pt)));
    EXPECT_FALSE(FullBleed(document, Sheet(sc_noPageSize, 200000 + sc_14pt, 280000)));
    EXPECT_TRUE(FullBleed(document, Sheet(sc_noPageSize, 200000, 280000), PdConstraintsMode_Plix));
    // Tab paper and 9x11 sheets are exempt.
    EXPECT_TRUE(FullBleed(document, Sheet(PdPageSize_OVA4Tab1, 200000, 280000)));
    EXPECT_TRUE(FullBleed(document, Sheet(PdPageSize_9x11, 200000, 280000)));
    // A zoom shrinks the document page.
    document.Member<DtZoom>().SetVal(90);
    // At 90 percent the document measures 180000 by 252000, which leaves 20000 and 28000 on the
    // sheet that was refused at full size.
    EXPECT_TRUE(FullBleed(document, Sheet(sc_noPageSize, 200000, 280000)));
    // Zoom goes back to 100 first, so that the pass below is due to the high imposition quality
    // alone.
    document.Member<DtZoom>().SetVal(100);
    document.Member<DtImposQuality>().SetVal(PdImposQuality_High);
    EXPECT_TRUE(FullBleed(document, Sheet(sc_noPageSize, 200000, 280000)));
}
