/*
 * Reads job bytes straight from a stream's descriptor, starting again when a signal interrupts the
 * read.
 */
#include "filter/byte_source.h"

#include <unistd.h>

#include <cerrno>
#include <climits>

long FilterFileSource::Read(char* buffer, std::size_t size)
{
    if (m_file == nullptr || buffer == nullptr)
        return -1;
    const int descriptor = fileno(m_file);
    if (descriptor < 0)
        return -1;
    // POSIX leaves larger requests implementation-defined; the cap merely makes the read shorter.
    if (size > static_cast<std::size_t>(SSIZE_MAX))
        size = static_cast<std::size_t>(SSIZE_MAX);
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, size);
        if (count >= 0 || errno != EINTR)
            return count < 0 ? -1 : static_cast<long>(count);
    }
}
