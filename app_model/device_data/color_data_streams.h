#pragma once
// The stream forms of the device's colour profiles and colour-management defaults, as the caches
// keep them: little-endian u32 values, and texts as a u32 byte count followed by the bytes. The
// records live in the core, which knows no wxWidgets; their stream forms live here.
//
// A name is written as the bytes it holds, without conversion, so names that are no UTF-8 (the
// one-byte markers) survive a write and a read.

#include <wx/datstrm.h>

#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"

// The kind, then the name. False on a stream error (the kind is already taken) or for an entry
// that is not valid.
bool FromStream(PdColorProfileData& profile, wxDataInputStream& in);
void ToStream(const PdColorProfileData& profile, wxDataOutputStream& out);

// Per entry in entry order the flags, then the value: a u32 for a choice, a text for a name. Stops
// with false at a choice beyond the entry's options or a flagged entry with an empty name; the
// entries read before stay changed, so callers read into a fresh record and copy it on success.
bool FromStream(PdColorManagementDefaults& defaults, wxDataInputStream& in);
void ToStream(const PdColorManagementDefaults& defaults, wxDataOutputStream& out);
