/*
 * Measures a text through a platform string, but cuts one by walking its characters and counting
 * their UTF-16 units.
 */
#include "ui/toolkit/text_units.h"

#include "platform/cf_string.h"
#include "util/base/scoped_helpers.h"

unsigned long GetCocoaStringLength(const wxString& text)
{
    const TlCfReleaser<CfStringRef> platform(CfStringCreateWithCString(text.utf8_str().data()));
    return static_cast<unsigned long>(CfStringGetLength(platform.Get()));
}

wxString GetCocoaSubString(const wxString& text, unsigned long start, unsigned long length)
{
    wxString part;
    // Clamped, as a huge length would wrap the sum round to a small end.
    const unsigned long end = length > ~0ul - start ? ~0ul : start + length;
    unsigned long unit = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end() && unit < end; ++it) {
        const wxUniChar character = *it;
        const unsigned long units = character.GetValue() > 0xFFFF ? 2 : 1;
        // A pair at units 1 and 2 is dropped for a start of 2 or an end of 2.
        if (unit >= start && unit + units <= end)
            part += character;
        unit += units;
    }
    return part;
}
