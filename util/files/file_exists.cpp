#include "util/files/file_exists.h"

#include "util/text/utf8_converter.h"

#include <sys/stat.h>

namespace {
// The mode bits of the file the UTF-8 path names; false when it cannot be examined.
bool RetrieveFileMode(const char* path, mode_t& mode)
{
    struct stat status {};
    if (stat(path, &status) != 0)
        return false;
    mode = status.st_mode;
    return true;
}
}  // namespace

bool TlFileExists(const wchar_t* path)
{
    if (path == nullptr)
        return false;
    const TlUtf8Converter utf8(path);
    mode_t mode = 0;
    return RetrieveFileMode(utf8.c_str(), mode) && S_ISREG(mode);
}
