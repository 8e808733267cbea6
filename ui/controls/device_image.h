#pragma once
// Pictures the printer sends (form thumbnails) turned into a wxImage for the panels and dialogs.

#include <wx/image.h>

#include "device/host_manager.h"

// Decodes the image file's bytes, trying TIFF, then every registered kind, then PNG and JPEG; the
// first loader that succeeds decides. True with a valid image in `image`; `image` is untouched
// otherwise. The loaders' own complaints about data that is not theirs are not shown.
bool PdDecodeDeviceImage(const PdDeviceImage& file, wxImage& image);
