#pragma once
// The fields the device-data streams are made of: little-endian integers, and texts as a u32 byte
// count followed by the bytes. The readers never trust a count: a text longer than any field is
// read to its end but only a bounded part of it is kept.

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/datstrm.h>

// Byte by byte: a read that starts at the end of the stream marks the stream failed, and a read
// of several bytes that runs past the end would not. 0 once the stream has failed.
wxUint8 PdReadStreamU8(wxDataInputStream& in);
wxUint16 PdReadStreamU16(wxDataInputStream& in);
wxUint32 PdReadStreamU32(wxDataInputStream& in);

// The text's bytes as stored, up to 4096; a kept part that was cut loses a character it cut
// through, so that a valid UTF-8 text stays valid.
std::string PdReadStreamText(wxDataInputStream& in);
// The bytes up to the terminator, unconverted, so that texts that are no UTF-8 survive.
void PdWriteStreamText(const char* text, wxDataOutputStream& out);
// The same for a text field of `capacity` bytes, which may lack its terminator.
void PdWriteStreamText(const char* field, std::size_t capacity, wxDataOutputStream& out);
