#pragma once
// Single values of key=value text files, read and set without a parser of groups: the filter reads
// them without the configuration store. Lines are separated by "\n"; a line with "=" is an entry
// whose key is the text before its first "=".

#include <string>

// True at the first entry whose key equals `key` byte for byte; `value` then receives the text after
// the "=" (left as it was when the line ends with the "="). False for an unreadable file or no entry.
bool GetValueFromIniFile(const std::string& path, const std::string& key, std::string& value);

// Replaces the first entry of `key` and drops later ones, or inserts "key=value" before the first
// line that starts with "[" (appends without one). The file must exist; it is never created. The
// new contents replace the file atomically (temporary file in the same folder, then rename), so a
// reader sees the old or the new file. Keys or values that would break the line format (a "=" in the
// key, a key starting with "[", CR or LF in either, an empty key) are refused.
bool SetValueToIniFile(const std::string& path, const std::string& key, const std::string& value);

// Writes again every value this process set in the file at `path` (its latest value per key). The
// configuration store calls it after it rewrote that file from its own copy, so values set here
// while that copy was open survive. True when there was nothing to do or every write succeeded.
bool TlReapplyIniValuesSetByThisProcess(const std::string& path);

// Replaces the file's contents atomically: a temporary file in the same folder, flushed to disk
// and renamed over `path`, so a reader sees the old file or the new one, never a part. The file
// keeps its mode; a missing file is created with `modeWhenNew`, or not at all when it is negative.
bool TlReplaceFileAtomically(const std::string& path, const std::string& contents, int modeWhenNew = -1);
