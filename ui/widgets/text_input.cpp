#include "ui/widgets/text_input.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

#include <atomic>

namespace {

std::atomic<std::uint64_t> s_alertSounds{0};

}  // namespace

void TlPlayAlertSound()
{
    ++s_alertSounds;
    wxBell();
}

std::uint64_t TlGetAlertSoundCount()
{
    return s_alertSounds.load();
}

bool TlReadClipboardText(wxString& text)
{
    if (wxTheClipboard == nullptr || !wxTheClipboard->Open())
        return false;
    wxTextDataObject data;
    const bool read = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    if (read)
        text = data.GetText();
    return read;
}

std::uint64_t TlUtf8CharLength(wxUniChar ch)
{
    const wxUint32 value = ch.GetValue();
    if (value < 0x80)
        return 1;
    if (value < 0x800)
        return 2;
    if (value >= 0xD800 && value <= 0xDFFF)
        return 0;
    if (value < 0x10000)
        return 3;
    return value <= 0x10FFFF ? 4 : 0;
}

std::uint64_t TlUtf8Length(const wxString& text)
{
    std::uint64_t bytes = 0;
    for (const wxUniChar ch : text) {
        const std::uint64_t length = TlUtf8CharLength(ch);
        if (length == 0)
            return ~std::uint64_t{0};
        bytes += length;
    }
    return bytes;
}

std::size_t TlUtf8FittingChars(const wxString& text, std::uint64_t maxBytes)
{
    std::uint64_t bytes = 0;
    std::size_t chars = 0;
    for (const wxUniChar ch : text) {
        const std::uint64_t length = TlUtf8CharLength(ch);
        if (length == 0 || bytes + length > maxBytes)
            break;
        bytes += length;
        ++chars;
    }
    return chars;
}
