/*
 * Maps each settings snapshot to an image name and turns that name into a picture. The
 * Get…ImageName functions decide from option values alone and load nothing; the Compose…Preview
 * functions call them and fetch the images. Collate, perfect binding, poster and forms choose from
 * fixed arrays whose order their index arithmetic depends on, and each array is loaded on the
 * first composition that needs it. Fold and cover names are assembled from parts, so those images
 * are loaded at each composition, with a fallback when one is not usable.
 */
#include "ui/previews/finishing_previews.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "core/definitions/definition_enums.h"
#include "ui/previews/image_composition.h"
#include "ui/previews/preview_composition.h"
#include "ui/previews/preview_images.h"
#include "ui/widgets/image_helpers.h"
#include "ui/widgets/xml_resources.h"

// The extern declaration in the header gives this constant external linkage; a const pointer
// defined here alone would be local to this file.
const wchar_t* const sc_noFoldPreviewImageName = L"FOLDPREVIEW_IMG_NOFOLD";

namespace {

// --- Fold ----------------------------------------------------------------------------------------

enum class FoldStitching { Any, Stitched, Unstitched };

// One row of the fold name table: the suffix for an inside fold and for every other direction. A
// stitched row's suffix follows the number of stitches ("2" or "4").
struct FoldImageRow {
    PdFold_e fold;
    FoldStitching stitching;
    const char* inside;
    const char* outside;
};

// At most one row matches any options: a fold that depends on stitching has a Stitched and an
// Unstitched row, the others a single Any row. A fold listed with only one of the pair would fall
// through to NOFOLD for the other case.
constexpr FoldImageRow sc_foldImageRows[] = {
    {PdFold_CenterFold, FoldStitching::Stitched, "STAPLEHALFINSIDE", "STAPLEHALFOUTSIDE"},
    {PdFold_CenterFold, FoldStitching::Unstitched, "TWOINSIDE", "TWOOUTSIDE"},
    {PdFold_ZFold, FoldStitching::Any, "ZLEFTINSIDE", "ZLEFTINSIDE"},  // one picture for both directions
    {PdFold_LetterFold, FoldStitching::Any, "LETTERINSIDE", "LETTEROUTSIDE"},
    {PdFold_ZigZag, FoldStitching::Any, "ZIGZAGINSIDE", "ZIGZAGOUTSIDE"},
    {PdFold_DoubleParallel, FoldStitching::Any, "DOUBLEPARALLELINSIDE", "DOUBLEPARALLELOUTSIDE"},
    {PdFold_GateFold, FoldStitching::Any, "GATEINSIDE", "GATEOUTSIDE"},
    {PdFold_MultiLetterFold, FoldStitching::Any, "MULTILETTERINSIDE", "MULTILETTEROUTSIDE"},
    {PdFold_MultiCenterFold, FoldStitching::Stitched, "STAPLEHALFINSIDE", "STAPLEHALFOUTSIDE"},
    {PdFold_MultiCenterFold, FoldStitching::Unstitched, "HALFINSIDE", "HALFOUTSIDE"},
};
// The table's last row: no fold, and every fold value the rows above do not know.
constexpr const char* sc_noFoldSuffix = "NOFOLD";
static_assert(std::size(sc_foldImageRows) + 1 == 11, "ten fold rows and the row of every other value");

// Any takes the default branch, so such a row matches with and without stitches.
bool MatchesStitching(FoldStitching stitching, bool stitched)
{
    switch (stitching) {
    case FoldStitching::Stitched: return stitched;
    case FoldStitching::Unstitched: return !stitched;
    default: return true;
    }
}

// --- Cover ---------------------------------------------------------------------------------------

// The front and back features share their values: 0 no tray, 1 printed.
static_assert(PdFrontCoverTray_None == 0 && PdBackCoverTray_None == 0 && PdPIFrontCoverTray_None == 0 &&
              PdPIBackCoverTray_None == 0 && PdFrontCoverPrinted_True == 1 && PdBackCoverPrinted_True == 1);

// The side is chosen by the template arguments, which name the tray, printed and post-inserter
// options of one cover. The comparisons with 0 and 1 hold for front and back alike only because of
// the assertion above.
template <class DtTray, class DtPrinted, class DtPITray>
wxString GetCoverImageName(const CoverOptions& options, const wchar_t* side)
{
    static const wxString s_stem = L"COVER_IMG_";
    wxString name = s_stem;
    // Without a tray the printed option is not consulted. The later parts are still added: no
    // tray, simplex, a post-inserter tray and side "B" give "COVER_IMG_OFFPIB".
    if (options.Get<DtTray>().Val() == 0)
        name += L"OFF";
    else
        name += options.Get<DtPrinted>().Val() == 1 ? L"PRINTED" : L"BLANK";
    if (options.Get<DtDuplex>() == PdDuplex_True)
        name += L"DUPLEX";
    if (options.Get<DtPITray>().Val() != 0)
        name += L"PI";
    return name + side;
}

// --- Images loaded once --------------------------------------------------------------------------

constexpr std::array<const wchar_t*, 2> sc_collateImages = {L"COLLATEPREVIEW_IMG_SORT", L"COLLATEPREVIEW_IMG_GROUP"};
// GetPerfectBindingPreviewImageName picks by position: 0 for empty, 1 for blank covers, then one
// pair for each pages-per-side mode with duplex at the even index and simplex at the odd one.
constexpr std::array<const wchar_t*, 8> sc_perfectBindingImages = {
    L"PERFECTBINDINGPREVIEW_IMG_EMPTY",    L"PERFECTBINDINGPREVIEW_IMG_UNPRINTET",
    L"PERFECTBINDINGPREVIEW_IMG_1IN1DPLX", L"PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL",
    L"PERFECTBINDINGPREVIEW_IMG_2IN1DPLX", L"PERFECTBINDINGPREVIEW_IMG_2IN1SIMPL",
    L"PERFECTBINDINGPREVIEW_IMG_3IN1DPLX", L"PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL"};
// By poster mode.
static_assert(PdPosterPrint_Off == 0 && PdPosterPrint_Central == 1 && PdPosterPrint_Partial == 2 &&
              PdPosterPrint_Divided == 3 && PdPosterPrint_CentralDivided == 4);
// The mode value itself is the index, so the order must follow the values asserted above.
constexpr std::array<const wchar_t*, 5> sc_posterImages = {L"POSTERPRINT_IMG_OFF", L"POSTERPRINT_IMG_CENTRAL",
                                                           L"POSTERPRINT_IMG_PARTIAL", L"POSTERPRINT_IMG_DIVIDED",
                                                           L"POSTERPRINT_IMG_CENTRALDIVIDED"};
// Index 0 is no form, 1 to 4 are the forms printed once and 5 to 6 the repeated ones;
// GetFormsPatternPreviewImageName has these positions written in.
constexpr std::array<const wchar_t*, 7> sc_formsImages = {L"FORMS_IMG_NONE",  L"FORMS_IMG_ONCE1",   L"FORMS_IMG_ONCE2",
                                                          L"FORMS_IMG_ONCE3", L"FORMS_IMG_ONCEN",   L"FORMS_IMG_REPEAT1",
                                                          L"FORMS_IMG_REPEAT2"};

// The form id that means no form.
constexpr std::uint32_t sc_noJobForm = 0xFFFFFFFF;

}  // namespace

wxString GetFoldPreviewImageName(const FoldOptions& options)
{
    static const wxString s_stem = L"FOLDPREVIEW_IMG_";
    const auto fold = options.Get<DtFold>().Enum();
    const PdStitch_e stitch = options.Get<DtStitch>().Enum();
    const bool stitched = stitch != PdStitch_None;
    const bool inside = options.Get<DtFoldDirection>() == PdFoldDirection_Inside;
    for (const FoldImageRow& row : sc_foldImageRows) {
        if (row.fold != fold || !MatchesStitching(row.stitching, stitched))
            continue;
        // Only a Stitched row gets a digit, and every stitch other than none and four positions
        // counts as "2". A stitched multi centre fold at four positions, folded inside, gives
        // "FOLDPREVIEW_IMG_4STAPLEHALFINSIDE"; a stitched Z fold gets no digit because its row is
        // Any.
        const wxString stitches = row.stitching == FoldStitching::Stitched
                                      ? wxString(stitch == PdStitch_4Positions ? L"4" : L"2")
                                      : wxString();
        return s_stem + stitches + (inside ? row.inside : row.outside);
    }
    return s_stem + sc_noFoldSuffix;
}

const wchar_t* GetCollatePreviewImageName(const CollateOptions& options)
{
    return options.Get<DtCollate>() == PdCollate_Group ? sc_collateImages[1] : sc_collateImages[0];
}

CoverPreviewImageNames GetCoverPreviewImageNames(const CoverOptions& options)
{
    return {GetCoverImageName<DtFrontCoverTray, DtFrontCoverPrinted, DtPIFrontCoverTray>(options, L"F"),
            GetCoverImageName<DtBackCoverTray, DtBackCoverPrinted, DtPIBackCoverTray>(options, L"B")};
}

wxImage JoinCoverImages(const wxImage& front, const wxImage& back)
{
    // Both images must be usable, since their sizes determine the canvas; one good cover alone is
    // not shown.
    if (!front.IsOk() || !back.IsOk()) {
        wxImage white(1, 1, false);
        white.SetRGB(0, 0, 255, 255, 255);
        return white;
    }
    // With a front 100 high and a back 61 high the canvas is 100 high, the front starts at 0 and
    // the back at (100 - 61) / 2 = 19.
    const int height = std::max(front.GetHeight(), back.GetHeight());
    wxImage canvas(front.GetWidth() + back.GetWidth(), height, false);
    TlMakeAlpha(canvas);
    PasteEx(front, canvas, 0, (height - front.GetHeight()) / 2, false);
    PasteEx(back, canvas, front.GetWidth(), (height - back.GetHeight()) / 2, false);
    return canvas;
}

const wchar_t* GetPerfectBindingPreviewImageName(const PerfectBindingOptions& options)
{
    const bool duplex = options.Get<DtPerfectBindDuplex>() == PdPerfectBindDuplex_True;
    switch (options.Get<DtPerfectBindMode>().Enum()) {
    // Blank covers have one picture, so the duplex option is ignored here as in the default
    // branch.
    case PdPerfectBindMode_Blank: return sc_perfectBindingImages[1];
    case PdPerfectBindMode_1In1Port:
    case PdPerfectBindMode_1In1Land: return sc_perfectBindingImages[duplex ? 2 : 3];
    case PdPerfectBindMode_2In1: return sc_perfectBindingImages[duplex ? 4 : 5];
    case PdPerfectBindMode_3In1: return sc_perfectBindingImages[duplex ? 6 : 7];
    default: return sc_perfectBindingImages[0];
    }
}

const wchar_t* GetPosterPrintPreviewImageName(const PosterPrintOptions& options)
{
    const unsigned int mode = options.Get<DtPosterPrint>().Val();
    // The bound check keeps a mode beyond the table from reading past its end; such a mode shows
    // the picture for off.
    return sc_posterImages[mode < sc_posterImages.size() ? mode : 0];
}

const wchar_t* GetFormsPatternPreviewImageName(const FormsPatternOptions& options)
{
    // Tested before the page count and pattern, which play no part when there is no form.
    if (options.Get<DtJobForm>().Val() == sc_noJobForm)
        return sc_formsImages[0];
    const std::uint32_t pages = options.Get<DtJobFormPageCount>().Val();
    // A page count of 0 is treated like 1, here and for the repeated form below: once gives index
    // 1, repeated gives index 5. Four pages printed once give index 4.
    if (options.Get<DtFormPrintPattern>() == PdFormPrintPattern_Once)
        return sc_formsImages[pages < 2 ? 1 : pages == 2 ? 2 : pages == 3 ? 3 : 4];
    return sc_formsImages[pages > 1 ? 6 : 5];
}

// The compositions of the six kinds: the chosen images, loaded.

wxImage ComposeFoldPreview(const FoldOptions& options, const PdCoreData& /*record*/)
{
    const wxImage image = TlLoadImage(GetFoldPreviewImageName(options).wc_str());
    if (image.IsOk())
        return image;
    // Loaded the first time a fold image turns out unusable, then kept. The returned wxImage
    // shares its pixels with the static one, so a caller must unshare it before writing through
    // raw pointers.
    static const wxImage s_noFold = TlLoadImage(sc_noFoldPreviewImageName);
    return s_noFold;
}

wxImage ComposeCollatePreview(const CollateOptions& options, const PdCoreData& /*record*/)
{
    // The static is filled on the first call and reused after that. The name looked up below comes
    // out of the same array that was loaded; an image name added to the choice must therefore be
    // added to the array too.
    static const auto s_images = PdLoadPreviewImages(sc_collateImages);
    return PdGetLoadedPreviewImage(s_images, sc_collateImages, GetCollatePreviewImageName(options));
}

wxImage ComposeCoverPreview(const CoverOptions& options, const PdCoreData& /*record*/)
{
    const CoverPreviewImageNames names = GetCoverPreviewImageNames(options);
    // Nothing is cached here, and no check is needed: JoinCoverImages handles an image that could
    // not be used.
    return JoinCoverImages(TlLoadImage(names.front.wc_str()), TlLoadImage(names.back.wc_str()));
}

wxImage ComposePerfectBindingPreview(const PerfectBindingOptions& options, const PdCoreData& /*record*/)
{
    static const auto s_images = PdLoadPreviewImages(sc_perfectBindingImages);
    return PdGetLoadedPreviewImage(s_images, sc_perfectBindingImages, GetPerfectBindingPreviewImageName(options));
}

wxImage ComposePosterPrintPreview(const PosterPrintOptions& options, const PdCoreData& /*record*/)
{
    static const auto s_images = PdLoadPreviewImages(sc_posterImages);
    return PdGetLoadedPreviewImage(s_images, sc_posterImages, GetPosterPrintPreviewImageName(options));
}

wxImage ComposeFormsPatternPreview(const FormsPatternOptions& options, const PdCoreData& /*record*/)
{
    static const auto s_images = PdLoadPreviewImages(sc_formsImages);
    return PdGetLoadedPreviewImage(s_images, sc_formsImages, GetFormsPatternPreviewImageName(options));
}
