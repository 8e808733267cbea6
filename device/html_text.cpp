// Decoding a printer's text page. Printers send UTF-8, but older firmware puts texts in the
// panel's local encoding into otherwise UTF-8 pages, so a page without a UTF-8 label is decoded
// line by line and only the lines that are not UTF-8 go through the locale.

#include <wx/stream.h>
#include <wx/string.h>

#include <cstring>
#include <cwchar>

#include "device/host_manager.h"

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool NamesUtf8(const std::string& value)
{
    const std::string lower = Lower(value);
    return lower.find("utf8") != std::string::npos || lower.find("utf-8") != std::string::npos;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(const char* text, std::size_t length)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < length) {
        const unsigned char lead = p[i];
        std::size_t extra = 0;
        unsigned int min = 0;
        unsigned int code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            min = 0x80;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            min = 0x800;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            min = 0x10000;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (length - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i + k] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// A piece that is not UTF-8, character by character in the locale's multibyte encoding; a byte
// that starts no character is dropped.
void AppendLocalePiece(wxString& text, const char* piece, std::size_t length, std::mbstate_t& state)
{
    std::size_t position = 0;
    while (position < length) {
        wchar_t character = 0;
        const std::size_t used = std::mbrtowc(&character, piece + position, length - position, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            state = std::mbstate_t();
            ++position;
            continue;
        }
        text += wxUniChar(static_cast<wxUint32>(character));
        position += used == 0 ? 1 : used;
    }
}

}  // namespace

bool HostManager::ReadHtmlStream(wxString& text, wxInputStream* stream, const std::string& contentType,
                                 const std::string& charset)
{
    if (stream == nullptr)
        return false;
    std::string bytes;
    char buffer[4096];
    do {
        std::memset(buffer, 0, sizeof buffer);
        stream->Read(buffer, sizeof buffer - 1);
        // Each chunk is taken as zero-terminated text: a zero byte ends the chunk's text.
        const std::size_t length = ::strnlen(buffer, stream->LastRead());
        if (bytes.size() + length > sc_maxTextPageBytes)
            return false;
        bytes.append(buffer, length);
    } while (stream->IsOk() && stream->LastRead() != 0);
    text.clear();

    if (NamesUtf8(contentType) || NamesUtf8(charset)) {
        text = wxString::FromUTF8(bytes.data(), bytes.size());
        return true;
    }

    std::mbstate_t state = std::mbstate_t();
    std::size_t start = 0;
    while (start < bytes.size()) {
        // A piece ends before the next CR or LF after its first byte, so every piece but the
        // first begins with its line break.
        std::size_t end = bytes.find_first_of("\r\n", start + 1);
        if (end == std::string::npos)
            end = bytes.size();
        const char* piece = bytes.data() + start;
        if (IsValidUtf8(piece, end - start))
            text += wxString::FromUTF8(piece, end - start);
        else
            AppendLocalePiece(text, piece, end - start, state);
        start = end;
    }
    return true;
}
