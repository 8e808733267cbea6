/*
 * Runs image bytes held in memory through a fixed sequence of wxWidgets loaders.
 */
#include "ui/controls/device_image.h"

#include <wx/log.h>
#include <wx/mstream.h>

bool PdDecodeDeviceImage(const PdDeviceImage& file, wxImage& image)
{
    if (file.bytes.empty())
        return false;
    // The order the printer's pictures have always been tried in: its thumbnails are TIFF.
    static const wxBitmapType sc_tries[] = {wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_PNG,
                                            wxBITMAP_TYPE_JPEG};
    wxLogNull quiet;
    for (wxBitmapType type : sc_tries) {
        // Each try gets a new stream, because a loader that failed may have moved the read
        // position.
        wxMemoryInputStream stream(file.bytes.data(), file.bytes.size());
        wxImage decoded;
        if (!decoded.LoadFile(stream, type))
            continue;
        if (!decoded.IsOk())
            return false;
        image = decoded;
        return true;
    }
    return false;
}
