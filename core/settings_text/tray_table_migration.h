#pragma once
// Page-specific tray tables written before entries carried a custom media colour name, rewritten
// into the current layout.

#include <cstddef>
#include <string>

// Reads the `length` bytes at `data` in the earlier layout and writes the same entries in the
// current layout into the `targetLength` bytes at `target` (zero-filled behind the table). False
// when the old table does not decode whole or the new one does not fit; `target` then holds no
// usable table. A null `data` with a length of 0 is an empty table.
bool MapPageSpecificTraySettings(const unsigned char* data, std::size_t length, unsigned char* target,
                                 std::size_t targetLength);

// The "PageSpecificTrays" value of such a text, in place: the hexadecimal table rewritten for the
// whole member. False, with the value unchanged, when the table cannot be carried over whole.
bool MigratePageSpecificTraysValue(std::string& value);
