#pragma once
// The per-printer caches of the device lists: a u32 version word and the records one after
// another (no count, no end mark), as Base64 text, which the configuration store encodes once more.
// A stored value with another version word is ignored whole; a record cut short ends the list.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <wx/datstrm.h>
#include <wx/mstream.h>
#include <wx/string.h>

#include "app_model/device_data/color_data_streams.h"
#include "app_model/device_data/data_stream_fields.h"
#include "app_model/device_data/device_data_streams.h"
#include "util/wx/base64_wx.h"

enum PdDeviceCache_e : int {
    PdDeviceCache_PaperProfiles = 0,
    PdDeviceCache_TrimmingProfiles,
    PdDeviceCache_ColorProfiles,
    PdDeviceCache_ColorManagementDefaults,
    PdDeviceCache_TargetSettings,
    PdDeviceCache_Count,
};

struct PdDeviceCacheInfo {
    const wchar_t* key;  // at the top of the printer's group
    wxUint32 version;
};

inline constexpr PdDeviceCacheInfo sc_deviceCaches[PdDeviceCache_Count] = {
    {L"LastPaperProfiles", 312},
    {L"LastTrimmingProfiles", 208},
    {L"LastColorProfiles", 129},
    {L"LastColorManagementDefaults", 2},
    {L"LastTargetSettings", 204},
};

// The stored bytes past a matching version word: `read(in)` reads what follows and gives the
// result. False, with nothing read, for no bytes or another version word.
template <class Read>
bool PdReadCache(const unsigned char* bytes, std::size_t size, wxUint32 version, Read&& read)
{
    if (bytes == nullptr || size == 0)
        return false;
    wxMemoryInputStream memory(bytes, size);
    wxDataInputStream in(memory, wxConvUTF8);
    if (!in.IsOk() || PdReadStreamU32(in) != version || !in.IsOk())
        return false;
    return read(in);
}

// Appends the records after a matching version word until one cannot be read; the records read
// before it stay. True when the version word matched.
template <class List>
bool PdReadCacheRecords(const unsigned char* bytes, std::size_t size, wxUint32 version, List& list)
{
    return PdReadCache(bytes, size, version, [&](wxDataInputStream& in) {
        while (in.IsOk()) {
            typename List::value_type record;
            if (!FromStream(record, in))
                break;
            list.push_back(record);
        }
        return true;
    });
}

// The one record after a matching version word; false, `record` untouched, otherwise.
template <class Record>
bool PdReadCacheRecord(const unsigned char* bytes, std::size_t size, wxUint32 version, Record& record)
{
    return PdReadCache(bytes, size, version, [&](wxDataInputStream& in) {
        Record read;
        if (!FromStream(read, in))
            return false;
        record = read;
        return true;
    });
}

// The stored text decoded from Base64; empty for text that is no Base64 or decodes to nothing.
std::unique_ptr<unsigned char[]> PdDecodeCacheText(const wxString& text, std::size_t& size);

// The Base64 text of the version word and the records `write` puts out; none when the stream
// reports an error.
template <class Write>
std::optional<wxString> PdEncodeCache(wxUint32 version, Write&& write)
{
    wxMemoryOutputStream memory;
    wxDataOutputStream out(memory, wxConvUTF8);
    out.Write32(version);
    write(out);
    if (!memory.IsOk())
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(memory.GetLength()));
    if (!bytes.empty())
        memory.CopyTo(bytes.data(), bytes.size());
    return TlBase64EncodeX(bytes.data(), static_cast<unsigned long>(bytes.size()));
}

template <class List>
std::optional<wxString> PdEncodeCacheRecords(wxUint32 version, const List& list)
{
    return PdEncodeCache(version, [&](wxDataOutputStream& out) {
        for (const auto& record : list)
            ToStream(record, out);
    });
}
