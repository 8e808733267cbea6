#pragma once
// The byte forms the device-data stream and cache tests write their expectations in: numbers
// little-endian, a text after its u32 length, and the bytes a record's stream writes.

#include <cstdint>
#include <string>

#include <wx/datstrm.h>
#include <wx/mstream.h>

inline std::string U16(std::uint16_t value)
{
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

inline std::string U32(std::uint32_t value)
{
    std::string bytes;
    for (int k = 0; k < 4; ++k)
        bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
    return bytes;
}

inline std::string Text(const std::string& text)
{
    return U32(static_cast<std::uint32_t>(text.size())) + text;
}

inline std::string Byte(unsigned int value)
{
    return std::string(1, static_cast<char>(value));
}

template <class Record>
std::string StreamOf(const Record& record)
{
    wxMemoryOutputStream memory;
    wxDataOutputStream out(memory, wxConvUTF8);
    ToStream(record, out);
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
