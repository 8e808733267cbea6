#pragma once
// The stream forms of the printer's paper profiles, trimming profiles and target settings, as the
// caches keep them: little-endian integers, bytes, and texts as a u32 byte count followed by the
// UTF-8 bytes. The records live in the core, which knows no wxWidgets; their stream forms live here.

#include <wx/datstrm.h>

#include "core/paper/device_data_lists.h"
#include "core/paper/paper_profile_data.h"

// Number (u16), name, page size (byte), width and height (u32, micrometres), feed direction, media
// type, weight and colour (bytes), custom colour name, prepunched and weight unit (bytes), hidden
// (byte: written 0 or 1, read true for any non-zero byte), then the favourite and the special
// groups, each a u16 count and per group a u16 number and a name. On a stream error returns false
// with the names and both group lists as they were; the numbers may already be taken.
bool FromStream(PdPaperProfileData& profile, wxDataInputStream& in);
void ToStream(const PdPaperProfileData& profile, wxDataOutputStream& out);

// Index (u16), name, mode (byte; a mode beyond 4 is held as 5). False on a stream error, the name
// then as it was.
bool FromStream(PdTrimmingProfile& profile, wxDataInputStream& in);
void ToStream(const PdTrimmingProfile& profile, wxDataOutputStream& out);

// Number (u16), name. False on a stream error, the name then as it was.
bool FromStream(PdTargetSettings& settings, wxDataInputStream& in);
void ToStream(const PdTargetSettings& settings, wxDataOutputStream& out);
