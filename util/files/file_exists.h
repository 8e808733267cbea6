#pragma once

// True when the path names an existing regular file; false for null, a path that cannot be
// examined, a directory or any other kind of file.
bool TlFileExists(const wchar_t* path);
