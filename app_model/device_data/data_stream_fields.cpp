#include "app_model/device_data/data_stream_fields.h"

#include <cstring>

namespace {

constexpr std::size_t sc_keptTextBytes = 4096;

}  // namespace

wxUint8 PdReadStreamU8(wxDataInputStream& in)
{
    return in.IsOk() ? in.Read8() : 0;
}

wxUint16 PdReadStreamU16(wxDataInputStream& in)
{
    const wxUint16 low = PdReadStreamU8(in);
    return static_cast<wxUint16>(low | (PdReadStreamU8(in) << 8));
}

wxUint32 PdReadStreamU32(wxDataInputStream& in)
{
    wxUint32 value = 0;
    for (int k = 0; k < 4; ++k)
        value |= static_cast<wxUint32>(PdReadStreamU8(in)) << (8 * k);
    return value;
}

std::string PdReadStreamText(wxDataInputStream& in)
{
    const wxUint32 count = PdReadStreamU32(in);
    std::string text;
    for (wxUint32 k = 0; k < count && in.IsOk(); ++k) {
        const wxUint8 byte = PdReadStreamU8(in);
        if (in.IsOk() && text.size() < sc_keptTextBytes)
            text.push_back(static_cast<char>(byte));
    }
    if (count > sc_keptTextBytes) {
        std::size_t end = text.size();
        while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80)
            --end;
        if (end > 0 && static_cast<unsigned char>(text[end - 1]) >= 0xC0)
            text.resize(end - 1);
    }
    return text;
}

void PdWriteStreamText(const char* text, wxDataOutputStream& out)
{
    PdWriteStreamText(text, std::strlen(text), out);
}

void PdWriteStreamText(const char* field, std::size_t capacity, wxDataOutputStream& out)
{
    const std::size_t length = strnlen(field, capacity);
    out.Write32(static_cast<wxUint32>(length));
    if (length > 0)
        out.Write8(reinterpret_cast<const wxUint8*>(field), length);
}
