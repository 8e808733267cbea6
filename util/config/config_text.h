#pragma once
// The text of a preferences file put into the form the configuration store reads it in. The store
// reads this form and never writes it back on its own: the file itself changes only when a value
// changes (config_cache.cpp). wxFileConfig keeps a hand-edited file's lines as they stand while it
// reads the values, so some forms would lose, bring back or take over values:
// - a group whose header appears twice (also spelt another way: letter case, "//") keeps the first
//   header as a stray line: removing the group's values leaves it behind, and the next write brings
//   the header back a second time;
// - a key that appears twice in a group keeps the earlier line: removing the value brings that
//   earlier value back on the next read;
// - a key written with the immutable prefix "!" is the key itself to the file, locked against
//   every write: such a row would take over the value of the key the store writes without it;
// - a header naming "." or ".." (or a name the store refuses otherwise, TlIsStorableConfigPath) is
//   a step of the path to the file: its rows would land in the group around it, the top level for
//   "[.]" and "[..]";
// - a byte sequence of the UTF-8 form for a code point beyond Unicode (above U+10FFFF) reads as a
//   character that no text can be written back with: every later save of the file fails.
// The repair moves the lines of a repeated header under the group's first header, keeps the last
// line of a repeated key (the value the file reads), drops the rows with the immutable prefix
// (no row of the store: it locks no value), drops the header of a group the store refuses with the
// rows under it, drops entries without a name and replaces each character beyond Unicode by
// U+FFFD. Comments, blank lines and lines the file does not read stay where they are.

#include <string>

// Repairs `text` in place; false, with `text` untouched, when it needed no repair. A line is read
// up to its first zero byte, as the file reads it; a text that begins with a UTF-16 or UTF-32 byte
// order mark is left as it is.
bool TlRepairConfigText(std::string& text);
