#pragma once
// The text of a preferences file put into the form the configuration store reads and writes back
// faithfully. wxFileConfig keeps a hand-edited file's lines as they stand while it reads the
// values, so some forms lose or bring back values on the next save:
// - a group whose header appears twice (also spelt another way: letter case, "x/..", "//") keeps
//   the first header as a stray line: removing the group's values leaves it behind, and the next
//   write brings the header back a second time;
// - a key that appears twice in a group keeps the earlier line: removing the value brings that
//   earlier value back on the next read;
// - a key written with the immutable prefix "!" takes no new value: every write of it is dropped;
// - a byte sequence of the UTF-8 form for a code point beyond Unicode (above U+10FFFF) reads as a
//   character that no text can be written back with: every later save of the file fails.
// The repair moves the lines of a repeated header under the group's first header, keeps the last
// line of a repeated key (the value the file reads), takes "!" off the front of keys (the store
// locks no value), drops entries without a name and replaces each character beyond Unicode by
// U+FFFD. Comments, blank lines and lines the file
// does not read stay where they are.

#include <string>

// Repairs `text` in place; false, with `text` untouched, when it needed no repair. A line is read
// up to its first zero byte, as the file reads it; a text that begins with a UTF-16 or UTF-32 byte
// order mark is left as it is.
bool TlRepairConfigText(std::string& text);

// Repairs the regular file at `path` in place when its text needs it, replacing it atomically
// and keeping its mode. True when the file needed no repair, does not exist or was repaired.
bool TlRepairConfigFile(const std::string& path);
