#include "filter/byte_source.h"

#include <climits>

long FilterFileSource::Read(char* buffer, std::size_t size)
{
    if (m_file == nullptr || buffer == nullptr)
        return -1;
    if (size > static_cast<std::size_t>(LONG_MAX))
        size = static_cast<std::size_t>(LONG_MAX);
    const std::size_t count = std::fread(buffer, 1, size, m_file);
    if (count == 0 && std::ferror(m_file) != 0)
        return -1;
    return static_cast<long>(count);
}
