#include "ui/previews/preview_cache.h"

#include <algorithm>

#include "ui/widgets/image_helpers.h"

namespace pd_previews_detail {

wxImage MakeBlankPicture()
{
    wxImage picture(1, 1, true);
    TlMakeAlpha(picture);
    return picture;
}

wxSize GetFittingSize(const wxImage& picture, const wxSize& target)
{
    const wxSize natural = picture.IsOk() ? wxSize(std::max(picture.GetWidth(), 1), std::max(picture.GetHeight(), 1))
                                          : wxSize(1, 1);
    wxSize fitting = target;
    if (natural != target) {
        // Widths and heights truncate toward zero, as the pictures' own sizing does.
        const double height = static_cast<double>(target.x) / natural.x * natural.y;
        if (height > target.y)
            fitting = wxSize(static_cast<int>(static_cast<double>(target.y) / natural.y * natural.x), target.y);
        else
            fitting = wxSize(target.x, static_cast<int>(height));
    }
    return wxSize(std::max(fitting.x, 1), std::max(fitting.y, 1));
}

wxImage ScaleToFittingSize(const wxImage& picture, const wxSize& fitting)
{
    if (!picture.IsOk() || picture.GetSize() == fitting)
        return picture;
    return TlResampleBicubic(picture, fitting.x, fitting.y);
}

}  // namespace pd_previews_detail
