/*
 * Checks how finishing options turn into preview pictures, at two levels: first the image name
 * chosen for a record, then the picture that PreviewManager returns for the same kind of record.
 * The tests start from the default record, overwrite just the members under test through
 * SetMember, and wrap the record in an options type or pass it whole. Colours are looked up by
 * image name with TestChosenColour, so one pixel shows which image was used. Where an image cannot
 * be loaded, the fallback differs by preview: the no-fold image, one white pixel or one
 * transparent pixel. Repeated requests are compared with IsSameAs, which tests for shared data and
 * so shows that the cache answered.
 */
#include "ui/previews/finishing_previews.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/definitions/definition_enums.h"
#include "ui/previews/preview_manager.h"
#include "ui/previews/tests/preview_test_images.h"

namespace {

// Writes one member picked by its tag type. The cast goes to the tag's own CoreData_t, so the
// tables can hold enums, bytes or 32-bit numbers alike, and values outside an enum, such as 255,
// still reach the record. A value too wide for the member would be cut without a message.
template <class Dt, class V>
void SetMember(PdCoreData& record, V value)
{
    record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(value));
}

// One row of the fold table: three inputs and the name they must give. Stitching matters only for
// some folds: a centre fold inside gives TWOINSIDE unstitched but 2STAPLEHALFINSIDE with two
// positions, while a letter fold with four positions keeps LETTEROUTSIDE.
struct FoldCase {
    PdFold_e fold;
    PdFoldDirection_e direction;
    PdStitch_e stitch;
    const char* expected;
};

// Every row of the fold name table, each stitched row with both stitch counts, both directions.
constexpr FoldCase sc_foldCases[] = {
    {PdFold_None, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_NOFOLD"},
    {PdFold_None, PdFoldDirection_Outside, PdStitch_2Positions, "FOLDPREVIEW_IMG_NOFOLD"},
    {PdFold_CenterFold, PdFoldDirection_Outside, PdStitch_4Positions, "FOLDPREVIEW_IMG_4STAPLEHALFOUTSIDE"},
    {PdFold_CenterFold, PdFoldDirection_Inside, PdStitch_2Positions, "FOLDPREVIEW_IMG_2STAPLEHALFINSIDE"},
    {PdFold_CenterFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_TWOINSIDE"},
    {PdFold_CenterFold, PdFoldDirection_Outside, PdStitch_None, "FOLDPREVIEW_IMG_TWOOUTSIDE"},
    {PdFold_ZFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_ZLEFTINSIDE"},
    {PdFold_ZFold, PdFoldDirection_Outside, PdStitch_2Positions, "FOLDPREVIEW_IMG_ZLEFTINSIDE"},
    {PdFold_LetterFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_LETTERINSIDE"},
    {PdFold_LetterFold, PdFoldDirection_Outside, PdStitch_4Positions, "FOLDPREVIEW_IMG_LETTEROUTSIDE"},
    {PdFold_ZigZag, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_ZIGZAGINSIDE"},
    {PdFold_ZigZag, PdFoldDirection_Outside, PdStitch_None, "FOLDPREVIEW_IMG_ZIGZAGOUTSIDE"},
    {PdFold_DoubleParallel, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_DOUBLEPARALLELINSIDE"},
    {PdFold_DoubleParallel, PdFoldDirection_Outside, PdStitch_None, "FOLDPREVIEW_IMG_DOUBLEPARALLELOUTSIDE"},
    {PdFold_GateFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_GATEINSIDE"},
    {PdFold_GateFold, PdFoldDirection_Outside, PdStitch_None, "FOLDPREVIEW_IMG_GATEOUTSIDE"},
    {PdFold_MultiLetterFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_MULTILETTERINSIDE"},
    {PdFold_MultiLetterFold, PdFoldDirection_Outside, PdStitch_None, "FOLDPREVIEW_IMG_MULTILETTEROUTSIDE"},
    {PdFold_MultiCenterFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_HALFINSIDE"},
    {PdFold_MultiCenterFold, PdFoldDirection_Outside, PdStitch_None, "FOLDPREVIEW_IMG_HALFOUTSIDE"},
    {PdFold_MultiCenterFold, PdFoldDirection_Inside, PdStitch_2Positions, "FOLDPREVIEW_IMG_2STAPLEHALFINSIDE"},
    {PdFold_MultiCenterFold, PdFoldDirection_Outside, PdStitch_4Positions, "FOLDPREVIEW_IMG_4STAPLEHALFOUTSIDE"},
    // A value beyond the choices, and an unknown direction that counts as outside.
    {static_cast<PdFold_e>(9), PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_NOFOLD"},
    {PdFold_GateFold, static_cast<PdFoldDirection_e>(7), PdStitch_None, "FOLDPREVIEW_IMG_GATEOUTSIDE"},
};

// Puts the row's three choices and the trim over the defaults. Trim is a separate argument because
// it is not part of the table: the same row can then be run with either value against one expected
// name.
PdCoreData FoldRecord(const FoldCase& c, unsigned char trim)
{
    PdCoreData record = PdGetCoreDefaults();
    SetMember<DtFold>(record, c.fold);
    SetMember<DtFoldDirection>(record, c.direction);
    SetMember<DtStitch>(record, c.stitch);
    SetMember<DtTrim>(record, trim);
    return record;
}

}  // namespace

// Runs each row twice, with trim 0 and 1, and expects the same name both times, so a name that
// began to depend on trim would fail one of the two runs.
TEST(FoldPreview, NameFollowsTheFoldTableWhateverTheTrim)
{
    for (const FoldCase& c : sc_foldCases) {
        for (unsigned char trim : {0, 1}) {
            // The message prints trim as an int, since an unsigned char would be streamed as a
            // control character.
            EXPECT_EQ(GetFoldPreviewImageName(FoldOptions(FoldRecord(c, trim))), c.expected)
                << c.fold << " " << c.direction << " " << c.stitch << " trim " << int(trim);
        }
    }
}

// The fold picture is the chosen image; a missing one gives the no-fold image. Each is loaded at
// the composition, so a second request of an equal snapshot hands out the cached picture itself.
TEST(FoldPreview, PictureIsTheChosenImageOrTheNoFoldImage)
{
    const FoldCase chosen = {PdFold_CenterFold, PdFoldDirection_Inside, PdStitch_None, "FOLDPREVIEW_IMG_TWOINSIDE"};
    // This fold has a name in the table but no test image behind it. The assertion below ties it
    // to that gap: if the name or the image set changed, the fallback check further down would
    // otherwise pass or fail for the wrong reason.
    const FoldCase missing = {PdFold_MultiLetterFold, PdFoldDirection_Outside, PdStitch_None, ""};
    ASSERT_EQ(GetFoldPreviewImageName(FoldOptions(FoldRecord(missing, 0))), sc_testMissingFoldImage);

    // The rows hold their fold by reference, so both cases above must outlive this array. The
    // second row expects the colour of the no-fold image, not one for its own name.
    const struct {
        const FoldCase& fold;
        wxColour colour;
    } cases[] = {{chosen, TestChosenColour(chosen.expected)}, {missing, TestChosenColour(sc_noFoldPreviewImageName)}};
    for (const auto& c : cases) {
        const wxImage picture = PreviewManager::GetFoldPreview(FoldRecord(c.fold, 1));
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(picture.GetSize(), wxSize(sc_testChosenWidth, sc_testChosenHeight));
        EXPECT_EQ(PixelAt(picture, 5, 5), c.colour);
        // IsSameAs compares the shared data of two wxImage objects, not their pixels, so a newly
        // built picture with equal pixels would fail. The record is built afresh here, which means
        // that the cache has to find its entry by value and not by the identity of the record.
        EXPECT_TRUE(PreviewManager::GetFoldPreview(FoldRecord(c.fold, 1)).IsSameAs(picture));
    }
}

// Only the group value selects the group picture. The values 2 and 255 stand for numbers outside
// the two choices and must fall back to sorting, in the name as well as in the picture.
TEST(CollatePreview, GroupHasItsPictureEveryOtherValueSorts)
{
    const struct {
        unsigned char collate;
        const char* expected;
    } cases[] = {{PdCollate_Sort, "COLLATEPREVIEW_IMG_SORT"},
                 {PdCollate_Group, "COLLATEPREVIEW_IMG_GROUP"},
                 {2, "COLLATEPREVIEW_IMG_SORT"},
                 {255, "COLLATEPREVIEW_IMG_SORT"}};
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        SetMember<DtCollate>(record, c.collate);
        // The name is converted to UTF-8 so that EXPECT_STREQ compares text and not pointers. The
        // temporary buffer lives until the end of the full expression, which covers the
        // comparison.
        EXPECT_STREQ(wxString(GetCollatePreviewImageName(CollateOptions(record))).utf8_str(), c.expected)
            << int(c.collate);
        EXPECT_EQ(PixelAt(PreviewManager::GetCollatePreview(record), 3, 3), TestChosenColour(c.expected))
            << int(c.collate);
    }
}

namespace {

// Inputs for both covers and the two names they must give. The seven bytes are filled by position
// and share one type, so the compiler will not notice two swapped values in a row.
struct CoverCase {
    unsigned char piFront, front, frontPrinted, piBack, back, backPrinted, duplex;
    const char* expectedFront;
    const char* expectedBack;
};

// The printed flag counts only when a cover tray is chosen: the first row has a printed front but
// no front tray, and gives OFF, not PRINTED. A post-inserter tray other than none adds PI to the
// name of its own side only, as in OFFDUPLEXPIF beside OFFDUPLEXB. The picture test below picks
// the rows at index 1 and 2, so inserting a row before them changes what it checks.
constexpr CoverCase sc_coverCases[] = {
    {PdPIFrontCoverTray_PITray1, PdFrontCoverTray_None, PdFrontCoverPrinted_True, PdPIBackCoverTray_None,
     PdBackCoverTray_None, PdBackCoverPrinted_False, PdDuplex_True, "COVER_IMG_OFFDUPLEXPIF", "COVER_IMG_OFFDUPLEXB"},
    {PdPIFrontCoverTray_PITray2, PdFrontCoverTray_Tray3, PdFrontCoverPrinted_True, PdPIBackCoverTray_PITray1,
     PdBackCoverTray_MBT, PdBackCoverPrinted_True, PdDuplex_True, "COVER_IMG_PRINTEDDUPLEXPIF",
     "COVER_IMG_PRINTEDDUPLEXPIB"},
    {PdPIFrontCoverTray_None, PdFrontCoverTray_Tray1, PdFrontCoverPrinted_False, PdPIBackCoverTray_PITray2,
     PdBackCoverTray_Tray9, PdBackCoverPrinted_False, PdDuplex_False, "COVER_IMG_BLANKF", "COVER_IMG_BLANKPIB"},
    {PdPIFrontCoverTray_None, PdFrontCoverTray_None, PdFrontCoverPrinted_False, PdPIBackCoverTray_PITray1,
     PdBackCoverTray_None, PdBackCoverPrinted_True, PdDuplex_False, "COVER_IMG_OFFF", "COVER_IMG_OFFPIB"},
};

// Sets all seven inputs, even those that equal none or false, so the expected names do not hang on
// what the defaults hold for them.
PdCoreData CoverRecord(const CoverCase& c)
{
    PdCoreData record = PdGetCoreDefaults();
    SetMember<DtPIFrontCoverTray>(record, c.piFront);
    SetMember<DtFrontCoverTray>(record, c.front);
    SetMember<DtFrontCoverPrinted>(record, c.frontPrinted);
    SetMember<DtPIBackCoverTray>(record, c.piBack);
    SetMember<DtBackCoverTray>(record, c.back);
    SetMember<DtBackCoverPrinted>(record, c.backPrinted);
    SetMember<DtDuplex>(record, c.duplex);
    return record;
}

}  // namespace

// One call yields both names, and both are checked for each row, so an input of one side that
// leaked into the other would show. In the third row the front is BLANKF without an inserter while
// the back is BLANKPIB with one.
TEST(CoverPreview, NamesFollowTrayPrintingDuplexAndPostInserter)
{
    for (const CoverCase& c : sc_coverCases) {
        const CoverPreviewImageNames names = GetCoverPreviewImageNames(CoverOptions(CoverRecord(c)));
        EXPECT_EQ(names.front, c.expectedFront);
        EXPECT_EQ(names.back, c.expectedBack);
    }
}

// Front and back side by side on a transparent canvas, each centred in the canvas's height (the
// odd pixel of the difference below).
TEST(CoverPreview, JoinsFrontAndBackCentredOnATransparentCanvas)
{
    // Two different colours, so that swapped sides cannot pass.
    const wxColour frontColour(200, 10, 10);
    const wxColour backColour(10, 10, 200);
    // The canvas is as wide as both images together and as high as the taller one. In the first
    // row that is 120 + 100 = 220 by 100, and the front starts at (100 - 80) / 2 = 10. In the
    // second, the back starts at (41 - 20) / 2 = 10 and ends at row 29, which leaves 10 rows above
    // it and 11 below.
    const struct {
        wxSize front, back;
        wxSize canvas;
        wxPoint frontAt, backAt;
    } cases[] = {
        {{120, 80}, {100, 100}, {220, 100}, {0, 10}, {120, 0}},
        {{30, 41}, {50, 20}, {80, 41}, {0, 0}, {30, 10}},
        {{10, 10}, {10, 10}, {20, 10}, {0, 0}, {10, 0}},
    };
    for (const auto& c : cases) {
        const wxImage front = SolidImage(c.front.x, c.front.y, frontColour);
        const wxImage back = SolidImage(c.back.x, c.back.y, backColour);
        const wxImage canvas = JoinCoverImages(front, back);
        // Size and alpha are asserted, not just expected, because the reads below need pixels at
        // these positions and an alpha plane.
        ASSERT_EQ(canvas.GetSize(), c.canvas);
        ASSERT_TRUE(canvas.HasAlpha());
        const struct {
            wxPoint at;
            wxSize size;
            wxColour colour;
        } parts[] = {{c.frontAt, c.front, frontColour}, {c.backAt, c.back, backColour}};
        for (const auto& part : parts) {
            // The last pixel inside the part, hence the minus one: a back at (120, 0) of 100 by
            // 100 ends at (219, 99).
            const wxPoint last = part.at + part.size - wxSize(1, 1);
            for (const wxPoint& p : {part.at, last}) {
                EXPECT_EQ(PixelAt(canvas, p.x, p.y), part.colour) << p.x << ", " << p.y;
                EXPECT_EQ(canvas.GetAlpha(p.x, p.y), 255) << p.x << ", " << p.y;
            }
            // The rows directly above and below a part must be transparent, which pins its
            // vertical position exactly. A part that touches the canvas edge has no such row, and
            // reading it would go outside the image.
            if (part.at.y > 0)
                EXPECT_EQ(canvas.GetAlpha(part.at.x, part.at.y - 1), 0);
            if (last.y + 1 < canvas.GetHeight())
                EXPECT_EQ(canvas.GetAlpha(last.x, last.y + 1), 0);
        }
    }
}

// A default-constructed wxImage holds no data and plays the part of a failed load. It is tried as
// front, as back and as both; one good side is not enough to get a canvas.
TEST(CoverPreview, AMissingImageGivesOneWhitePixelWithoutAlpha)
{
    const wxImage side = SolidImage(12, 8, wxColour(1, 2, 3));
    for (const auto& [front, back] : {std::pair(wxImage(), side), std::pair(side, wxImage()),
                                      std::pair(wxImage(), wxImage())}) {
        const wxImage picture = JoinCoverImages(front, back);
        ASSERT_EQ(picture.GetSize(), wxSize(1, 1));
        EXPECT_FALSE(picture.HasAlpha());
        EXPECT_EQ(PixelAt(picture, 0, 0), wxColour(255, 255, 255));
    }
}

// Through the preview: the loaded test covers (fronts 120 × 80, backs 100 × 100) joined, and the
// white pixel where the back cover's image is missing.
TEST(CoverPreview, PictureJoinsTheLoadedCoversOrIsWhiteWhenOneIsMissing)
{
    // In this row both covers have images. The front starts at row 10, so (0, 10) is its first
    // pixel and (0, 9) is still transparent; the back begins at column 120, right after the
    // front's 120 columns.
    const CoverCase& joined = sc_coverCases[1];
    const wxImage picture = PreviewManager::GetCoverPreview(CoverRecord(joined));
    ASSERT_EQ(picture.GetSize(), wxSize(220, 100));
    EXPECT_EQ(PixelAt(picture, 0, 10), TestChosenColour(joined.expectedFront));
    EXPECT_EQ(PixelAt(picture, 120, 0), TestChosenColour(joined.expectedBack));
    EXPECT_EQ(picture.GetAlpha(0, 9), 0);
    EXPECT_TRUE(PreviewManager::GetCoverPreview(CoverRecord(joined)).IsSameAs(picture));

    const CoverCase& missing = sc_coverCases[2];
    // Makes sure that this row really asks for the image that the test set lacks. Without it, the
    // white pixel below could have some other cause.
    ASSERT_EQ(wxString(missing.expectedBack), sc_testMissingCoverImage);
    const wxImage white = PreviewManager::GetCoverPreview(CoverRecord(missing));
    ASSERT_EQ(white.GetSize(), wxSize(1, 1));
    EXPECT_FALSE(white.HasAlpha());
    EXPECT_EQ(PixelAt(white, 0, 0), wxColour(255, 255, 255));
}

// Duplex matters only for the modes that print on the cover: blank gives one name for both duplex
// values, and the portrait and landscape 1-in-1 modes share their names. The values 6 and 255 fall
// back to the empty picture, like mode none. Mode and duplex are plain bytes here so that such
// values fit the table.
TEST(PerfectBindingPreview, NameByModeAndDuplex)
{
    const struct {
        unsigned char mode;
        unsigned char duplex;
        const char* expected;
    } cases[] = {
        {PdPerfectBindMode_None, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_EMPTY"},
        {PdPerfectBindMode_Blank, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_UNPRINTET"},
        {PdPerfectBindMode_Blank, PdPerfectBindDuplex_False, "PERFECTBINDINGPREVIEW_IMG_UNPRINTET"},
        {PdPerfectBindMode_1In1Port, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_1IN1DPLX"},
        {PdPerfectBindMode_1In1Port, PdPerfectBindDuplex_False, "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL"},
        {PdPerfectBindMode_1In1Land, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_1IN1DPLX"},
        {PdPerfectBindMode_1In1Land, PdPerfectBindDuplex_False, "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL"},
        {PdPerfectBindMode_2In1, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_2IN1DPLX"},
        {PdPerfectBindMode_2In1, PdPerfectBindDuplex_False, "PERFECTBINDINGPREVIEW_IMG_2IN1SIMPL"},
        {PdPerfectBindMode_3In1, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_3IN1DPLX"},
        {PdPerfectBindMode_3In1, PdPerfectBindDuplex_False, "PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL"},
        {6, PdPerfectBindDuplex_False, "PERFECTBINDINGPREVIEW_IMG_EMPTY"},
        {255, PdPerfectBindDuplex_True, "PERFECTBINDINGPREVIEW_IMG_EMPTY"},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        SetMember<DtPerfectBindMode>(record, c.mode);
        SetMember<DtPerfectBindDuplex>(record, c.duplex);
        EXPECT_STREQ(wxString(GetPerfectBindingPreviewImageName(PerfectBindingOptions(record))).utf8_str(),
                     c.expected)
            << int(c.mode) << " " << int(c.duplex);
        // Kept for the comparison below, where the same record is requested with a 300 by 3
        // window. Sharing its data proves that the picture was neither scaled nor composed again
        // for that size.
        const wxImage picture = PreviewManager::GetPerfectBindingPreview(record);
        EXPECT_EQ(PixelAt(picture, 3, 3), TestChosenColour(c.expected)) << int(c.mode) << " " << int(c.duplex);
        // A window's size changes nothing.
        EXPECT_TRUE(PreviewManager::GetPerfectBindingPreview(record, wxSize(300, 3)).IsSameAs(picture));
    }
}

// Checks names only, because one of these modes has no test image and is treated separately below.
// The two arrays are paired by index and must stay equally long, as the loop is bounded by the
// modes alone. Modes 5 and 255 give the same name as 0.
TEST(PosterPrintPreview, NameByModeOffForOthers)
{
    const char* const expected[] = {"POSTERPRINT_IMG_OFF",     "POSTERPRINT_IMG_CENTRAL",
                                    "POSTERPRINT_IMG_PARTIAL", "POSTERPRINT_IMG_DIVIDED",
                                    "POSTERPRINT_IMG_CENTRALDIVIDED", "POSTERPRINT_IMG_OFF",
                                    "POSTERPRINT_IMG_OFF"};
    const unsigned char modes[] = {0, 1, 2, 3, 4, 5, 255};
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        PdCoreData record = PdGetCoreDefaults();
        SetMember<DtPosterPrint>(record, modes[i]);
        EXPECT_STREQ(wxString(GetPosterPrintPreviewImageName(PosterPrintOptions(record))).utf8_str(), expected[i])
            << int(modes[i]);
    }
}

// The picture is the loaded image; where the image is missing, the cached transparent pixel.
TEST(PosterPrintPreview, PictureIsTheLoadedImageOrATransparentPixel)
{
    PdCoreData record = PdGetCoreDefaults();
    SetMember<DtPosterPrint>(record, PdPosterPrint_Divided);
    const wxImage divided = PreviewManager::GetPosterPrintPreview(record);
    EXPECT_EQ(divided.GetSize(), wxSize(sc_testChosenWidth, sc_testChosenHeight));
    EXPECT_EQ(PixelAt(divided, 11, 7), TestChosenColour(L"POSTERPRINT_IMG_DIVIDED"));
    // A window's size changes nothing.
    EXPECT_TRUE(PreviewManager::GetPosterPrintPreview(record, wxSize(300, 3)).IsSameAs(divided));

    // The same record goes on with another mode, one whose image the test set lacks; the assertion
    // confirms that.
    SetMember<DtPosterPrint>(record, PdPosterPrint_CentralDivided);
    ASSERT_EQ(wxString(GetPosterPrintPreviewImageName(PosterPrintOptions(record))), sc_testMissingPosterImage);
    const wxImage blank = PreviewManager::GetPosterPrintPreview(record);
    ASSERT_EQ(blank.GetSize(), wxSize(1, 1));
    // The fallback here is transparent, unlike the opaque white pixel of the covers. The alpha
    // plane has to exist before GetAlpha may be read.
    ASSERT_TRUE(blank.HasAlpha());
    EXPECT_EQ(blank.GetAlpha(0, 0), 0);
}

// A form number of all ones means no form and overrides pattern and page count; 0 and 0xFFFFFFFE
// are ordinary forms. Printed once, the name follows the pages up to three and then stays at
// ONCEN, so 4 and 0xFFFFFFFF agree. Repeated, it stops at REPEAT2. A page count of 0 is treated as
// one page in both patterns.
TEST(FormsPatternPreview, NameByFormPatternAndPageCount)
{
    constexpr std::uint32_t noForm = 0xFFFFFFFF;
    const struct {
        std::uint32_t form;
        unsigned char pattern;
        std::uint32_t pages;
        const char* expected;
    } cases[] = {
        {noForm, PdFormPrintPattern_Once, 3, "FORMS_IMG_NONE"},
        {noForm, PdFormPrintPattern_Repeated, 0, "FORMS_IMG_NONE"},
        {noForm, PdFormPrintPattern_Repeated, 9, "FORMS_IMG_NONE"},
        {0, PdFormPrintPattern_Once, 0, "FORMS_IMG_ONCE1"},
        {7, PdFormPrintPattern_Once, 1, "FORMS_IMG_ONCE1"},
        {7, PdFormPrintPattern_Once, 2, "FORMS_IMG_ONCE2"},
        {7, PdFormPrintPattern_Once, 3, "FORMS_IMG_ONCE3"},
        {7, PdFormPrintPattern_Once, 4, "FORMS_IMG_ONCEN"},
        {0xFFFFFFFE, PdFormPrintPattern_Once, 0xFFFFFFFF, "FORMS_IMG_ONCEN"},
        {7, PdFormPrintPattern_Repeated, 0, "FORMS_IMG_REPEAT1"},
        {7, PdFormPrintPattern_Repeated, 1, "FORMS_IMG_REPEAT1"},
        {7, PdFormPrintPattern_Repeated, 2, "FORMS_IMG_REPEAT2"},
        {7, PdFormPrintPattern_Repeated, 0xFFFFFFFF, "FORMS_IMG_REPEAT2"},
        // Any pattern but once repeats.
        {7, 5, 1, "FORMS_IMG_REPEAT1"},
    };
    // All three members are set even where there is no form, so those rows show that pattern and
    // page count are really ignored. The form's page count is what decides between the numbered
    // names.
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        SetMember<DtJobForm>(record, c.form);
        SetMember<DtFormPrintPattern>(record, c.pattern);
        SetMember<DtJobFormPageCount>(record, c.pages);
        EXPECT_STREQ(wxString(GetFormsPatternPreviewImageName(FormsPatternOptions(record))).utf8_str(), c.expected)
            << c.form << " " << int(c.pattern) << " " << c.pages;
        EXPECT_EQ(PixelAt(PreviewManager::GetFormsPatternPreview(record), 0, 0), TestChosenColour(c.expected))
            << c.form << " " << int(c.pattern) << " " << c.pages;
    }
}
