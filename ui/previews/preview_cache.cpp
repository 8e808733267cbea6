/*
 * Makes the pictures the cache templates store; the fitting size is worked out apart from the
 * scaling, so a held copy can be matched by size before anything is resampled.
 */
#include "ui/previews/preview_cache.h"

#include <algorithm>

#include "ui/previews/image_composition.h"
#include "ui/widgets/image_helpers.h"

namespace pd_previews_detail {

wxImage MakeBlankPicture()
{
    wxImage picture(1, 1, true);
    TlMakeAlpha(picture);
    return picture;
}

wxSize GetFittingSize(const wxSize& picture, const wxSize& target)
{
    const wxSize fitting = CalcTargetSizePreservingAspect(picture, target);
    return wxSize(std::max(fitting.x, 1), std::max(fitting.y, 1));
}

wxImage ScaleToFittingSize(const wxImage& picture, const wxSize& fitting)
{
    // An invalid picture also comes back as it is, having no pixels to resample.
    if (!picture.IsOk() || picture.GetSize() == fitting)
        return picture;
    return TlResampleBicubic(picture, fitting.x, fitting.y);
}

}  // namespace pd_previews_detail
