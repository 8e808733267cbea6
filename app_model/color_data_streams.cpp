#include "app_model/color_data_streams.h"

#include <cstring>
#include <string>

namespace {

// A name longer than any field is read to its end but only this much of it is kept, so that a
// damaged count never makes the reader allocate what the stream does not hold.
constexpr std::size_t sc_keptNameBytes = 4096;

// Byte by byte: a read that starts at the end of the stream is what marks the stream failed, and a
// read of several bytes that runs past the end does not.
wxUint8 ReadByte(wxDataInputStream& in)
{
    return in.IsOk() ? in.Read8() : 0;
}

wxUint32 ReadU32(wxDataInputStream& in)
{
    wxUint32 value = 0;
    for (int k = 0; k < 4; ++k)
        value |= static_cast<wxUint32>(ReadByte(in)) << (8 * k);
    return value;
}

// The name's bytes as stored, up to sc_keptNameBytes; a kept part that was cut loses a character
// it cut through, so that a valid UTF-8 name stays valid.
std::string ReadName(wxDataInputStream& in)
{
    const wxUint32 count = ReadU32(in);
    std::string name;
    for (wxUint32 k = 0; k < count && in.IsOk(); ++k) {
        const wxUint8 byte = ReadByte(in);
        if (in.IsOk() && name.size() < sc_keptNameBytes)
            name.push_back(static_cast<char>(byte));
    }
    if (count > sc_keptNameBytes) {
        std::size_t end = name.size();
        while (end > 0 && (static_cast<unsigned char>(name[end - 1]) & 0xC0) == 0x80)
            --end;
        if (end > 0 && static_cast<unsigned char>(name[end - 1]) >= 0xC0)
            name.resize(end - 1);
    }
    return name;
}

void WriteName(const char* name, wxDataOutputStream& out)
{
    const std::size_t length = std::strlen(name);
    out.Write32(static_cast<wxUint32>(length));
    if (length > 0)
        out.Write8(reinterpret_cast<const wxUint8*>(name), length);
}

}  // namespace

bool FromStream(PdColorProfileData& profile, wxDataInputStream& in)
{
    profile.type = static_cast<PdColorProfileData::ProfileType_e>(ReadU32(in));
    const std::string name = ReadName(in);
    if (!in.IsOk())
        return false;
    TlUtf8Copy(profile.name, name.c_str(), sizeof profile.name);
    return profile.IsValid();
}

void ToStream(const PdColorProfileData& profile, wxDataOutputStream& out)
{
    out.Write32(profile.type);
    WriteName(profile.name, out);
}

bool FromStream(PdColorManagementDefaults& defaults, wxDataInputStream& in)
{
    bool failed = false;
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        using Dt = typename Info::Trait_t;
        if (failed)
            return;
        PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
        const wxUint32 flags = ReadU32(in);
        if constexpr (Info::sc_isChoice) {
            const wxUint32 value = ReadU32(in);
            if (value >= Info::sc_optionCount) {
                failed = true;
                return;
            }
            entry.value.SetVal(static_cast<unsigned char>(value));
        } else {
            const std::string name = ReadName(in);
            // Empty as it will be stored: a name that starts with a NUL byte is no name either.
            if (flags != 0 && name.c_str()[0] == '\0') {
                failed = true;
                return;
            }
            PdStoreColorManagementName(entry.value, name.c_str());
        }
        entry.flags.SetTo(static_cast<ColorManagementFeatureFlags_e>(flags));
    });
    return !failed && in.IsOk();
}

void ToStream(const PdColorManagementDefaults& defaults, wxDataOutputStream& out)
{
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        using Dt = typename Info::Trait_t;
        const PdColorManagementEntry<Dt>& entry = defaults.Entry<Dt>();
        out.Write32(entry.flags.Get());
        if constexpr (Info::sc_isChoice)
            out.Write32(entry.value.Val());
        else
            WriteName(entry.value.Val(), out);
    });
}
