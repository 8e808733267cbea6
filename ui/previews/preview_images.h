#pragma once
// The fixed images of a preview picture, decoded together at the picture's first composition and
// kept for the life of the process; every composition hands out copies sharing their pixels. A
// function-level static of the caller holds them, so pictures composing under their own locks on
// different threads never share a container.

#include <wx/image.h>

#include <array>
#include <cstddef>
#include <cwchar>

#include "ui/widgets/xml_resources.h"

// A working copy of a picture to draw on that keeps its pixels under pastes with alpha: a picture
// without an alpha plane gets an opaque one (a paste with alpha clears a destination without one).
inline wxImage PdMakeOpaqueWorkingCopy(const wxImage& image)
{
    wxImage copy = image.Copy();
    if (copy.IsOk() && !copy.HasAlpha())
        copy.InitAlpha();
    return copy;
}

template <std::size_t N>
std::array<wxImage, N> PdLoadPreviewImages(const std::array<const wchar_t*, N>& names)
{
    std::array<wxImage, N> images;
    for (std::size_t i = 0; i < N; ++i)
        images[i] = TlLoadImage(names[i]);
    return images;
}

// The loaded image of `name`, one of `names`; the null image for any other name (null included).
template <std::size_t N>
const wxImage& PdGetLoadedPreviewImage(const std::array<wxImage, N>& images,
                                       const std::array<const wchar_t*, N>& names, const wchar_t* name)
{
    static const wxImage s_none;
    if (name == nullptr)
        return s_none;
    for (std::size_t i = 0; i < N; ++i) {
        if (std::wcscmp(names[i], name) == 0)
            return images[i];
    }
    return s_none;
}
