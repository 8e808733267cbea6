#pragma once
// The six chosen preview pictures: fold, collate, cover, perfect binding, poster and forms pattern.
// Each is an image of the embedded preview set picked by name from its snapshot; the cover joins a
// front and a back image side by side. The choice of names is kept apart from the loading, so
// that it can be checked without images. The compositions themselves (Compose<Name>Preview of
// preview_composition.h) load the chosen images: the fixed images once per process, the composed
// fold and cover names at each composition.

#include <wx/image.h>
#include <wx/string.h>

#include "ui/previews/preview_snapshots.h"

// The fold image by fold type, direction and stitching: "FOLDPREVIEW_IMG_" and the suffix of the
// fold name table ("FOLDPREVIEW_IMG_4STAPLEHALFOUTSIDE"); "…_NOFOLD" for no fold and for a value
// the table does not know. Trimming does not change it.
wxString GetFoldPreviewImageName(const FoldOptions& options);
// The image shown in place of a fold image that is missing.
extern const wchar_t* const sc_noFoldPreviewImageName;

// "COLLATEPREVIEW_IMG_GROUP" for group collation, "…_SORT" for every other value.
const wchar_t* GetCollatePreviewImageName(const CollateOptions& options);

// The front and the back cover image: "COVER_IMG_", then "OFF" without a cover tray, else
// "PRINTED" or "BLANK"; "DUPLEX" for duplex jobs; "PI" when a post-inserter tray is chosen; and
// "F" or "B" ("COVER_IMG_PRINTEDDUPLEXPIF").
struct CoverPreviewImageNames {
    wxString front;
    wxString back;
};
CoverPreviewImageNames GetCoverPreviewImageNames(const CoverOptions& options);

// The cover picture: a transparent canvas as wide as both images and as high as the higher, the
// front at the left and the back right of it, each centred vertically (its top at half the
// difference of the heights, rounded down). When either image is missing, one opaque white pixel
// without alpha.
wxImage JoinCoverImages(const wxImage& front, const wxImage& back);

// By binding mode, the duplex or simplex image of the 1-in-1, 2-in-1 and 3-in-1 modes;
// "PERFECTBINDINGPREVIEW_IMG_UNPRINTET" (the set's own spelling) for blank covers, "…_EMPTY" for
// no perfect binding and for an unknown mode.
const wchar_t* GetPerfectBindingPreviewImageName(const PerfectBindingOptions& options);

// "POSTERPRINT_IMG_" and the poster mode; "…_OFF" for off and for an unknown mode.
const wchar_t* GetPosterPrintPreviewImageName(const PosterPrintOptions& options);

// "FORMS_IMG_NONE" without a form (form id 0xFFFFFFFF); a form printed once by its page count
// ("…_ONCE1" up to 1 page, "…_ONCE2", "…_ONCE3", "…_ONCEN" beyond); a repeated form "…_REPEAT2"
// for forms of more than one page, else "…_REPEAT1".
const wchar_t* GetFormsPatternPreviewImageName(const FormsPatternOptions& options);
